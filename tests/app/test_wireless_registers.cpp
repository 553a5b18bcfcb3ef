// The wireless camera's register access against a camera's web side on loopback: the request of
// each write and read, the status readers' signals, the lamp steps, and the order of writes that
// meet a slow camera.

#include "app/CameraNetwork.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "fixtures/FakeWirelessCgi.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

using kx::test::FakeWirelessCgi;
using kx::test::MainFormRig;
using Req = WirelessRegisterRequest;

constexpr char kUser[] = "admin";
// The colon matters: Basic authentication joins user and password with one and splits at the
// first, so a later colon must stay part of the password.
constexpr char kPassword[] = "pa:ss@word";

// Joins a form with a real CameraNetwork to a fake camera on loopback, so what the tests check are
// requests that really travelled over a socket.
class WirelessRegisters : public ::testing::Test
{
protected:
    // The order counts: the camera must be listening before its address is known, and the network
    // factory and device model must be set before the form is made. If the camera fails to start,
    // the fatal assertion ends SetUp and googletest skips the test body, which would otherwise use
    // a null form.
    void SetUp() override
    {
        kx::test::resetSettings();
        ASSERT_TRUE(camera.start());
        rig.makeNetwork = [] { return std::make_unique<CameraNetwork>(); };
        g_RegIniInfo.DeviceModel = 13;
        form = rig.make(0);
        login(QString::fromStdString(camera.address()), kUser, kPassword);
    }
    void TearDown() override { kx::test::resetSettings(); }

    // Hands over address and account the way the form takes them for a camera. A second call
    // replaces the first, which lets a test switch to a wrong password or another address midway.
    void login(const QString &address, const char *user, const char *password)
    {
        RV300DeviceInfo info;
        std::strcpy(info.savedAccount, user);
        std::strcpy(info.savedPassword, password);
        form->SyncRV300Account(1, address.toLatin1(), info);
    }

    // Members are destroyed in reverse order, so the form goes first, while the rig and the camera
    // it talks to still exist.
    FakeWirelessCgi camera { kUser, kPassword };
    MainFormRig rig;
    std::unique_ptr<MainForm> form;
};

// The last argument of WriteASIC_RV300 picks the camera program: 1 the V4L2 controls, 2 the
// extension registers, 4 the video size, 5 the frame rate, and the unlisted 9 falls back to the
// extension registers. Sizes and frame rates leave the id out of the request.
TEST_F(WirelessRegisters, EachRequestReachesItsProgram)
{
    struct Case
    {
        const char *name;
        std::function<void(MainForm &)> call;
        // Ids and values travel in decimal. An extension id is the register number shifted left by
        // 16, and its value carries that number in the low half and the state in the high half:
        // rotation is register 8, so the id is 8 * 65536 = 524288, and state 2 is 0x20008 =
        // 131080.
        std::string target;
    };
    // Declared ahead of the table because the register-read case captures it by reference.
    QString out;
    const Case cases[] = {
        { "brightness write (V4L2 control)",
            [](MainForm &f) { f.WriteASIC_RV300(Req::kBrightness, 40, 1); },
            "/cgi-bin/admin/cgiIoctlPropietary.cgi?id=9963776,value=40" },
        { "rotation write (extension register)",
            [](MainForm &f) { f.WriteASIC_RV300(Req::kRotate, 0x20008, 2); },
            "/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=524288,value=131080" },
        { "resolution write sends the bare code", [](MainForm &f) { f.WriteASIC_RV300(0, 6, 4); },
            "/cgi-bin/admin/cgiApiVSize.cgi?6" },
        { "frame-rate write sends the bare code", [](MainForm &f) { f.WriteASIC_RV300(0, 3, 5); },
            "/cgi-bin/admin/cgiApiVFRate.cgi?3" },
        { "unknown kind goes to the extension program",
            [](MainForm &f) { f.WriteASIC_RV300(Req::kPanUp, 0x10015, 9); },
            "/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=1376256,value=65557" },
        { "register read", [&out](MainForm &f) { f.ReadASIC_RV300(Req::kPanMode, 1, &out, 2); },
            "/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=1310720" },
        { "control table of every control", [](MainForm &f) { f.ReadPropertyStatus_RV300(2); },
            "/cgi-bin/admin/cgiV4lCtl.cgiid=ff" },
        { "control table", [](MainForm &f) { f.ReadPropertyStatus_RV500(7); },
            "/cgi-bin/admin/cgiV4lCtl.cgi" },
        { "video size", [](MainForm &f) { f.ReadResolutionStatus_RV300(); },
            "/cgi-bin/admin/cgiApiVSize.cgi" },
    };
    for (const Case &c : cases) {
        camera.clearRequests();
        c.call(*form);
        // Comparing the whole list also catches a second, unwanted request. It can be read at once
        // because the call returns only after its request is done.
        EXPECT_EQ(camera.targets(), std::vector<std::string> { c.target }) << c.name;
    }
    EXPECT_EQ(camera.refused(), 0); // the account went as Basic authentication
    // The camera's own state shows that the writes were accepted as well as sent.
    EXPECT_EQ(camera.registerValue(Req::kRotate), 0x20008u);
    EXPECT_EQ(camera.resolution(), 6);
    EXPECT_EQ(camera.frameRateCode(), 3);
}

TEST_F(WirelessRegisters, ReadsFillTheOutputOnlyOnSuccess)
{
    camera.setRegister(Req::kPanMode, 0x10014);
    // A marker text that no register read yields, so an untouched output can be told from an
    // emptied one.
    QString out = QStringLiteral("kept");
    form->ReadASIC_RV300(Req::kPanMode, 1, &out, 2);
    // 0x10014 is 65536 + 20, handed on as decimal text.
    EXPECT_EQ(out, QStringLiteral("65556"));

    camera.setBroken("cgiIoctlDcCtrl.cgi", true);
    out = QStringLiteral("kept");
    form->ReadASIC_RV300(Req::kPanMode, 1, &out, 2);
    EXPECT_EQ(out, QStringLiteral("kept"));

    // A refused account fails the same way, and nothing is emitted.
    camera.setBroken("cgiIoctlDcCtrl.cgi", false);
    login(QString::fromStdString(camera.address()), kUser, "wrong");
    int emitted = 0;
    QObject::connect(form.get(), &MainForm::InitialBrightnessSliderValue, [&] { ++emitted; });
    form->ReadASIC_RV300(Req::kPanMode, 1, &out, 2);
    // With argument 0 this emits the brightness signal when the read succeeds, so the counter
    // staying at 0 means something.
    form->ReadPropertyStatus_RV300(0);
    EXPECT_EQ(out, QStringLiteral("kept"));
    EXPECT_EQ(emitted, 0);
    // Shows that the requests did reach the camera and were turned away, rather than never being
    // sent.
    EXPECT_GT(camera.refused(), 0);

    // An address that is no plain host is never asked.
    camera.clearRequests();
    // The text holds a path and a query beside the host, so reads and writes must both drop it
    // before a request is built.
    login(QStringLiteral("127.0.0.1/evil?x"), kUser, kPassword);
    form->ReadASIC_RV300(Req::kPanMode, 1, &out, 2);
    form->WriteASIC_RV300(Req::kRotate, 8, 2);
    EXPECT_TRUE(camera.targets().empty());
}

TEST_F(WirelessRegisters, StatusReadersEmitFromTheControlTable)
{
    // The numbers are minimum, maximum and current value, in that order.
    camera.setControl(Req::kBrightness, { 0, 255, 128 });
    camera.setControl(Req::kExposureAuto, { 1, 3, 3 });
    camera.setControl(Req::kFocusAbsolute, { 10, 900, 450 });
    camera.setControl(Req::kZoomAbsolute, { 100, 400, 150 });

    // One list for all four signals, so the comparison at the end also fixes their order relative
    // to each other.
    QStringList seen;
    QObject::connect(
        form.get(), &MainForm::InitialBrightnessSliderValue, [&](int min, int max, int value) {
            seen << QStringLiteral("brightness %1 %2 %3").arg(min).arg(max).arg(value);
        });
    QObject::connect(
        form.get(), &MainForm::InitialZoomSliderValue, [&](int min, int max, int value) {
            seen << QStringLiteral("zoom %1 %2 %3").arg(min).arg(max).arg(value);
        });
    QObject::connect(
        form.get(), &MainForm::SignalForCameraSettingRV500_PROPERTY, [&](RV500Parameter p) {
            seen << QStringLiteral("state %1 %2 %3 %4 %5x%6@%7")
                        .arg(p.exposureAuto)
                        .arg(p.focusMin)
                        .arg(p.focusMax)
                        .arg(p.focusValue)
                        .arg(p.videoWidth)
                        .arg(p.videoHeight)
                        .arg(p.frameRate);
        });
    QObject::connect(form.get(), &MainForm::SetSettingEnable,
        [&](bool on) { seen << QStringLiteral("enable %1").arg(on); });

    // The camera in use is the one chosen from list position 2, not the one at position 1.
    DiscoverInfo first;
    DiscoverInfo::setText(first.ip_address, "127.0.0.9");
    DiscoverInfo::setText(first.rtsport, "8557");
    DiscoverInfo::setText(first.vidresw, "1920");
    DiscoverInfo::setText(first.vidresh, "1080");
    DiscoverInfo::setText(first.vidfrrt, "30");
    // The copy differs from the first record in address, size and frame rate, so 1280x720@25 in
    // the result can only come from position 2, while position 1 would give 1920x1080@30.
    DiscoverInfo chosen = first;
    DiscoverInfo::setText(chosen.ip_address, "127.0.0.1");
    DiscoverInfo::setText(chosen.vidresw, "1280");
    DiscoverInfo::setText(chosen.vidresh, "720");
    DiscoverInfo::setText(chosen.vidfrrt, "25");
    form->setDiscoverRecord(1, first);
    form->setDiscoverRecord(2, chosen);
    kx::test::FakePreviewWindow preview(*form);
    NV900DeviceInfo_t account;
    account.index = 2;
    form->ChangeStateModeBitmapImage_WL(2, 1, account);

    // The RV300 reader takes a step number here, the RV500 reader the id of a control.
    form->ReadPropertyStatus_RV300(0);
    form->ReadPropertyStatus_RV300(1);
    form->ReadPropertyStatus_RV500(int(Req::kZoomAbsolute));
    form->ReadPropertyStatus_RV500(int(Req::kBrightness));
    form->ReadPropertyStatus_RV300(2); // asks, emits nothing
    EXPECT_EQ(seen,
        (QStringList { "brightness 0 255 128", "state 3 10 900 450 1280x720@25", "enable 1",
            "zoom 100 400 150", "brightness 0 255 128" }));
}

TEST_F(WirelessRegisters, ExtensionStatusReadsEachRegisterAlone)
{
    struct Case
    {
        // Raw register values; the state to be decoded is in the high half.
        uint photo, rotate, power;
        QList<int> expected;
    };
    // Rotation states are not passed on as they are: 0 gives 0, 3 gives 1, 2 gives 2 and 1 gives
    // 3, so 0x30008 is reported as 1. For the photo text both 1 and 2 give 1, and the power
    // frequency is reported as its state less one.
    const Case cases[] = {
        { 15, 8, 0x1000d, { 0, 0, 0 } }, { 0x1000f, 0x30008, 0x2000d, { 1, 1, 1 } },
        { 0x2000f, 0x20008, 0x1000d, { 1, 2, 0 } }, { 15, 0x10008, 0x1000d, { 0, 3, 0 } },
        { 15, 0x50008, 0x1000d, { 0, 0, 0 } }, // an unexpected rotation reads as 0
    };
    QList<int> got;
    QObject::connect(form.get(), &MainForm::InitializeFormRV300_Extension,
        [&](int photo, int rotate, int power) {
            got = { photo, rotate, power };
        });
    for (const Case &c : cases) {
        camera.setRegister(Req::kPhotoText, c.photo);
        camera.setRegister(Req::kRotate, c.rotate);
        camera.setRegister(Req::kPowerFrequency, c.power);
        // Without this, a call that emits nothing could pass on the values of the case before.
        got.clear();
        form->ReadExtensionStatus_RV300();
        EXPECT_EQ(got, c.expected) << c.rotate;
    }
    // Failed reads are reported as -1 (leave as is), never as the previous read's value.
    camera.setBroken("cgiIoctlDcCtrl.cgi", true);
    // The last case left 0, 0, 0 behind, so -1 cannot be a leftover.
    form->ReadExtensionStatus_RV300();
    EXPECT_EQ(got, (QList<int> { -1, -1, -1 }));

    int resolution = -1;
    QObject::connect(form.get(), &MainForm::InitializeFormRV300_RESOLUTION,
        [&](int value) { resolution = value; });
    // The size comes from another program than the one just broken, so it still answers. 0x1a (26)
    // would come out wrong if the number were read in another base than it was written in, which a
    // code below 10 would not reveal.
    camera.setResolution(0x1a);
    form->ReadResolutionStatus_RV300();
    EXPECT_EQ(resolution, 0x1a);
}

// Each release reads the lamp register and writes the next state into its high half, keeping the 9
// in the low half. The fifth expected value shows that the cycle goes on after wrapping from 3 to
// 0.
TEST_F(WirelessRegisters, LampStepsThroughItsFourStates)
{
    camera.setAnswerStates(true);
    camera.setRegister(Req::kLamp, 0x9);
    const uint expected[] = { 0x10009, 0x20009, 0x30009, 0x9, 0x10009 };
    for (const uint value : expected) {
        form->LampButtonRelease();
        EXPECT_EQ(camera.registerValue(Req::kLamp), value);
    }
    // A state the lamp does not have sends nothing (never an empty value).
    camera.setRegister(Req::kLamp, 7u << 16);
    camera.clearRequests();
    form->LampButtonRelease();
    // The single request is the read of register 9 (9 * 65536 = 589824); no write follows it.
    EXPECT_EQ(camera.targets(),
        std::vector<std::string> { "/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=589824" });
    EXPECT_EQ(camera.registerValue(Req::kLamp), 7u << 16);
}

TEST_F(WirelessRegisters, SlowCameraCoalescesSliderWritesAndKeepsEveryOtherInOrder)
{
    // Long enough for the timer at 50 ms to fire while the first request is still unanswered.
    camera.setDelayMs(250);
    // While the first brightness request is in flight the user drags on, turns the picture and
    // lets go of a pan button.
    QTimer::singleShot(50, form.get(), [this] {
        form->WriteASIC_RV300(Req::kBrightness, 41, 1);
        form->WriteASIC_RV300(Req::kRotate, 0x20008, 2);
        form->WriteASIC_RV300(Req::kBrightness, 42, 1);
        form->WriteASIC_RV300(Req::kFocusAbsolute, 300, 1);
        form->WriteASIC_RV300(Req::kPanUp, 0x15, 2);
        form->WriteASIC_RV300(Req::kFocusAbsolute, 310, 1);
        // Six writes leave four: brightness 42 replaces 41 and focus 310 replaces 300, while the
        // rotation and the pan write are each kept.
        EXPECT_EQ(form->pendingRegisterWrites(), 4);
    });
    // The timer must be armed before this call, which keeps handling events while it waits and
    // returns only once the queued writes have gone out too. That is why nothing is pending on the
    // next line.
    form->WriteASIC_RV300(Req::kBrightness, 40, 1);
    EXPECT_EQ(form->pendingRegisterWrites(), 0);
    // A replaced value keeps the place of the one it replaces: brightness 42 goes out before the
    // rotation and focus 310 before the pan write, although both were issued later.
    EXPECT_EQ(camera.targets(),
        (std::vector<std::string> {
            "/cgi-bin/admin/cgiIoctlPropietary.cgi?id=9963776,value=40",
            "/cgi-bin/admin/cgiIoctlPropietary.cgi?id=9963776,value=42",
            "/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=524288,value=131080",
            "/cgi-bin/admin/cgiIoctlPropietary.cgi?id=10094858,value=310",
            "/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=1376256,value=21",
        }));
    // One request in flight at a time.
    const auto requests = camera.requests();
    // Each answer takes 250 ms, so requests sent one after another arrive at least that far apart;
    // the limit of 200 leaves room for timer jitter.
    for (size_t i = 1; i < requests.size(); ++i)
        EXPECT_GE(requests[i].at - requests[i - 1].at, std::chrono::milliseconds(200)) << i;
    EXPECT_EQ(camera.control(Req::kBrightness).value, 42);
    EXPECT_EQ(camera.registerValue(Req::kPanUp), 0x15u);
}

// Needs no camera, as the function is static. The suite has its own name because googletest does
// not allow TEST and TEST_F in one suite.
TEST(WirelessRegisterValues, FindValueTakesTheWholeElement)
{
    // The first id is the beginning of the second, so a search for the digits alone could take the
    // wrong element.
    const QString answer = QStringLiteral("<589824>2</589824><5898240>9</5898240>");
    EXPECT_EQ(MainForm::findRV300Value(answer, 589824), QStringLiteral("2"));
    EXPECT_EQ(MainForm::findRV300Value(answer, 5898240), QStringLiteral("9"));
    EXPECT_EQ(MainForm::findRV300Value(answer, 1), QString());
    const QString longer = QStringLiteral("<1>") + QString(40, QLatin1Char('7')) + "</1>";
    // Of the 40 digits only 31 are kept: a longer value is cut, not refused.
    EXPECT_EQ(MainForm::findRV300Value(longer, 1).size(), 31);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    // Must come before the tests run, since each SetUp resets the settings. The folder is a local
    // of main, so it outlasts every test.
    kx::test::useTemporarySettingsFolder(settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
