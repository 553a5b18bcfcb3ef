// The microphone-volume exports over sound cards in memory: which card, which control, what a
// set and a get do to its channels, and calls without a mixer.

#include "Grabnel.h"
#include "MicVolume.h"
#include "fixtures/FakeAudioMixer.h"

#include <gtest/gtest.h>

using grabnel::micVolume;
using kx::platform::MixerControl;
using kx::test::FakeAudioMixer;

namespace {

// Puts the exports' shared micVolume() object over a board of fake cards. A test adds cards,
// initialises by card name and then compares the results with the board: openCard is the number of
// the card whose mixer is open, or -1, and volumes holds the channel values by control name and
// index.
class MicVolumeExports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        board_ = std::make_shared<FakeAudioMixer::Board>();
        // Every mixer made here works on the same board. Change the board's contents after this,
        // not board_ itself, or the mixers would keep using the old one.
        micVolume().setMixerFactory(
            [board = board_] { return std::make_unique<FakeAudioMixer>(board); });
    }
    void TearDown() override
    {
        // Closes a mixer the test left open while its factory is still in place. Without an open
        // mixer the call simply answers 0.
        UninitializeMicVolume();
        micVolume().setMixerFactory(nullptr);
    }

    void addCard(int number, const std::string &name, std::vector<MixerControl> controls)
    {
        FakeAudioMixer::FakeCard card;
        card.card = { number, name };
        card.controls = std::move(controls);
        board_->cards.push_back(card);
    }
    std::vector<long> &volumes(const std::string &name, unsigned index = 0)
    {
        // A control that was never written reads as an empty list, which tests use to show that no
        // set reached it.
        return board_->volumes[{ name, index }];
    }

    std::shared_ptr<FakeAudioMixer::Board> board_;
};

// Takes a copy, so a control can be built and disabled within a case's initialiser list.
MixerControl disabled(MixerControl control)
{
    control.active = false;
    return control;
}

TEST_F(MicVolumeExports, TheCardAndControlChosen)
{
    struct Case
    {
        const char *what;
        std::vector<MixerControl> controls;
        int result;
        const char *control; // chosen on success
        unsigned index;
    };
    // The rows expect a recording control with "mic" as a whole word, in any case, and of its
    // volumes the last enabled one. If it has none, Capture's volume is used. Without such a
    // microphone the result is 3 even if Capture has a volume; with one but no usable volume
    // anywhere it is 4.
    const Case cases[] = {
        { "the microphone after a line input",
            { FakeAudioMixer::volumeControl("Line"), FakeAudioMixer::volumeControl("Mic"),
                FakeAudioMixer::volumeControl("Capture") },
            0, "Mic", 0 },
        { "a microphone without volume: the capture destination's",
            { FakeAudioMixer::switchControl("Front Mic"),
                FakeAudioMixer::volumeControl("Capture") },
            0, "Capture", 0 },
        { "the microphone's volume disabled: the capture destination's",
            { disabled(FakeAudioMixer::volumeControl("Mic")),
                FakeAudioMixer::volumeControl("Capture") },
            0, "Capture", 0 },
        { "the last enabled volume of the microphone",
            { FakeAudioMixer::volumeControl("Mic", 0), FakeAudioMixer::volumeControl("Mic", 1),
                disabled(FakeAudioMixer::volumeControl("Mic", 2)) },
            0, "Mic", 1 },
        { "a name in other case, as one word of several",
            { FakeAudioMixer::volumeControl("Headset MIC") }, 0, "Headset MIC", 0 },
        { "no recording microphone",
            { FakeAudioMixer::volumeControl("Line"), FakeAudioMixer::volumeControl("Capture"),
                [] {
                    // Only the name is set. A control left at its other defaults does not count as
                    // a recording one, so the name Mic alone must not get it chosen.
                    MixerControl playbackOnly;
                    playbackOnly.name = "Mic";
                    return playbackOnly;
                }(),
                FakeAudioMixer::volumeControl("Micro") },
            3, nullptr, 0 },
        { "no usable volume",
            { FakeAudioMixer::switchControl("Mic"),
                disabled(FakeAudioMixer::volumeControl("Capture")) },
            4, nullptr, 0 },
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        board_->cards.clear();
        // This card comes first and has a usable microphone, so a search that ignored the card's
        // name would open it instead of card 2.
        addCard(0, "HDA Intel PCH", { FakeAudioMixer::volumeControl("Mic") });
        addCard(2, "USB Camera Audio", row.controls);
        EXPECT_EQ(InitializeMicVolume(nullptr, "usb camera AUDIO"), row.result);
        if (row.result == 0) {
            EXPECT_EQ(board_->openCard, 2) << "another card's mixer";
            EXPECT_EQ(micVolume().controlName(), row.control);
            EXPECT_EQ(SetMicVolume(42), 0);
            EXPECT_EQ(volumes(row.control, row.index), std::vector<long> { 42 });
            int volume = -1;
            EXPECT_EQ(GetMicVolume(&volume), 0);
            EXPECT_EQ(volume, 42);
        } else {
            EXPECT_EQ(SetMicVolume(42), 1);
        }
        UninitializeMicVolume();
        // Without this, the 42 written in one row could satisfy the check in the next.
        board_->volumes.clear();
    }
}

TEST_F(MicVolumeExports, NoCardOfThatNameOrItsMixerWillNotOpen)
{
    addCard(1, "USB Camera Audio", { FakeAudioMixer::volumeControl("Mic") });
    // The start of a card's name is not enough, and a null name finds nothing either: both give 1.
    // A card that is found but whose mixer will not open gives 2.
    EXPECT_EQ(InitializeMicVolume(nullptr, "USB Camera"), 1);
    EXPECT_EQ(InitializeMicVolume(nullptr, nullptr), 1);
    board_->cards[0].openFails = true;
    EXPECT_EQ(InitializeMicVolume(nullptr, "USB Camera Audio"), 2);
    EXPECT_EQ(SetMicVolume(10), 1);
}

TEST_F(MicVolumeExports, StereoSetsBothChannelsAndGetsTheFirst)
{
    addCard(3, "USB Camera Audio",
        { FakeAudioMixer::volumeControl("Mic", 0, 2, /*joined=*/false, 127) });
    // Different values show which channel is read: 10 is the first, not 70 or an average of 40.
    // After the set to 55 both must have changed.
    volumes("Mic") = { 10, 70 };
    ASSERT_EQ(InitializeMicVolume(nullptr, "USB Camera Audio"), 0);
    int volume = -1;
    EXPECT_EQ(GetMicVolume(&volume), 0);
    EXPECT_EQ(volume, 10);
    EXPECT_EQ(SetMicVolume(55), 0);
    EXPECT_EQ(volumes("Mic"), (std::vector<long> { 55, 55 }));
    EXPECT_EQ(GetMicVolume(&volume), 0);
    EXPECT_EQ(volume, 55);
    // Not scaled: the control's own range, held to it.
    EXPECT_EQ(SetMicVolume(500), 0);
    // 500 is above the control's maximum of 127, so 127 is written to both channels and the call
    // still succeeds.
    EXPECT_EQ(volumes("Mic"), (std::vector<long> { 127, 127 }));
}

TEST_F(MicVolumeExports, CallsWithoutAMixerAnswerOne)
{
    addCard(0, "USB Camera Audio", { FakeAudioMixer::volumeControl("Mic") });
    // Must survive every failed get below, so a caller's variable keeps its old value when the
    // answer is 1.
    int volume = 33;
    // Before any initialisation, after a failed one and after the uninitialisation.
    EXPECT_EQ(SetMicVolume(5), 1);
    EXPECT_EQ(GetMicVolume(&volume), 1);
    EXPECT_EQ(InitializeMicVolume(nullptr, "other"), 1);
    EXPECT_EQ(SetMicVolume(5), 1);
    EXPECT_EQ(GetMicVolume(&volume), 1);
    ASSERT_EQ(InitializeMicVolume(nullptr, "USB Camera Audio"), 0);
    // A null pointer is refused with 1 even though a mixer is open at this point.
    EXPECT_EQ(GetMicVolume(nullptr), 1);
    EXPECT_EQ(UninitializeMicVolume(), 0);
    EXPECT_EQ(board_->openCard, -1) << "the mixer stayed open";
    EXPECT_EQ(SetMicVolume(5), 1);
    EXPECT_EQ(GetMicVolume(&volume), 1);
    EXPECT_EQ(volume, 33);
    EXPECT_EQ(UninitializeMicVolume(), 0);
    EXPECT_TRUE(volumes("Mic").empty());
}

TEST_F(MicVolumeExports, FailedReadsAndWrites)
{
    addCard(0, "USB Camera Audio", { FakeAudioMixer::volumeControl("Mic") });
    ASSERT_EQ(InitializeMicVolume(nullptr, "USB Camera Audio"), 0);
    board_->writesFail = true;
    EXPECT_EQ(SetMicVolume(5), 2);
    board_->readsFail = true;
    // Writes still fail, yet the result changes from 2 to 1 once reads fail too: a set meets the
    // read first, so 1 means the channels could not be read and 2 that they could not be written.
    EXPECT_EQ(SetMicVolume(5), 1);
    int volume = 33;
    EXPECT_EQ(GetMicVolume(&volume), 1);
    EXPECT_EQ(volume, 33);
}

TEST_F(MicVolumeExports, ASecondInitialisationReplacesTheFirst)
{
    addCard(0, "Camera One", { FakeAudioMixer::volumeControl("Mic") });
    addCard(1, "Camera Two",
        { FakeAudioMixer::volumeControl("Capture"), FakeAudioMixer::switchControl("Mic") });
    // Only its address matters: it stands for a window handle that is stored and compared.
    int window = 0;
    ASSERT_EQ(InitializeMicVolume(&window, "Camera One"), 0);
    EXPECT_EQ(micVolume().notifyWindow(), &window);
    // No uninitialisation in between: the second call must replace the card, the control and the
    // window, which goes back to null. Camera Two's Mic has just a switch, so Capture is chosen.
    ASSERT_EQ(InitializeMicVolume(nullptr, "Camera Two"), 0);
    EXPECT_EQ(board_->openCard, 1);
    EXPECT_EQ(micVolume().controlName(), "Capture");
    EXPECT_EQ(micVolume().notifyWindow(), nullptr);
    EXPECT_EQ(SetMicVolume(9), 0);
    EXPECT_EQ(volumes("Capture"), std::vector<long> { 9 });
    EXPECT_TRUE(volumes("Mic").empty());
}

} // namespace
