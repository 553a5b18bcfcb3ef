// The frame-rate measurement, its label, and the logo and placeholder of a pending start.
#include "LiveViewTestSupport.h"
#include "liveview/FrameRateForm.h"
#include "liveview/FrameRateThread.h"
#include "liveview/PreviewForm.h"

#include <QLabel>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <mutex>

using kx::test::RecordingBox;
using kx::test::waitUntil;

namespace {

// The share is rounded to the nearest whole number (29 of 30 is 96.67, shown as 97) and capped at
// 100 (31 of 30). An expected rate of 0 must not be divided by: it gives 100 when pictures were
// drawn and 0 when none were.
TEST(FrameRateThread, TextIsThePercentageOfTheExpectedRate)
{
    struct Case
    {
        qint64 delta;
        int expected;
        const char *text;
    } cases[] = {
        { 25, 30, " 83 %" },
        { 30, 30, " 100 %" },
        { 31, 30, " 100 %" },
        { 0, 30, " 0 %" },
        { 10, 20, " 50 %" },
        { 29, 30, " 97 %" },
        { 5, 0, " 100 %" },
        { 0, 0, " 0 %" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FrameRateThread::frameRateText(c.delta, c.expected), QString(c.text))
            << c.delta << "/" << c.expected;
}

TEST(FrameRateThread, MeasuresTheRenderersPicturesEverySecond)
{
    // The renderer's counter advances by a known number of pictures per measuring period.
    auto counter = std::make_shared<std::atomic<quint64>>(40); // drawn before the start
    const quint64 perSecond[] = { 25, 31, 0 };
    // Counter, expected rate and wait are all set before start(), so the first measurement already
    // uses them.
    FrameRateThread thread;
    thread.setFrameCounter(counter);
    thread.UpdateFrameRateRV300(30);
    std::atomic<int> rounds { 0 };
    // The replaced wait runs on the measuring thread after each text, so what it adds shows up in
    // the next one. The 40 gives the first text, then 25, 31 and 0 of 30 give 83, 100 and 0. The
    // fourth wait stops the thread, and no fifth text follows.
    thread.setWait([&](FrameRateThread &self) {
        const int round = rounds++;
        if (round < 3)
            counter->fetch_add(perSecond[round]);
        else
            self.Stop();
    });
    QStringList texts;
    // A connection without a context object runs the lambda on the emitting thread, so texts is
    // read only after wait() has returned.
    QObject::connect(&thread, &FrameRateThread::UpdateFrameRateText1,
        [&](const QString &text) { texts.append(text); });
    thread.start();
    ASSERT_TRUE(thread.wait(5000));
    QCoreApplication::processEvents();
    // The first second counts every picture drawn since the start (40 > 30).
    EXPECT_EQ(texts, QStringList({ " 100 %", " 83 %", " 100 %", " 0 %" }));
}

TEST(FrameRateThread, StopEndsTheStandardWaitEarly)
{
    FrameRateThread thread;
    thread.start();
    // Gives the thread time to enter its wait. Of a full second about 950 ms would then be left,
    // so ending in under 900 ms shows that Stop() woke it.
    QThread::msleep(50);
    QElapsedTimer timer;
    timer.start();
    thread.Stop();
    ASSERT_TRUE(thread.wait(3000));
    EXPECT_LT(timer.elapsed(), 900);
}

TEST(FrameRateThread, AStopRightAfterTheStartEndsTheThread)
{
    // The stop may come before the new thread has run a single line.
    for (int round = 0; round < 200; ++round) {
        FrameRateThread thread;
        thread.start();
        thread.Stop();
        ASSERT_TRUE(thread.wait(5000)) << "round " << round;
    }
    // And a stopped thread measures again after the next start.
    FrameRateThread thread;
    std::atomic<int> periods { 0 };
    // Counts the periods and keeps each to 5 ms, while waitForStop still lets Stop() end it.
    thread.setWait([&](FrameRateThread &self) {
        ++periods;
        self.waitForStop(5);
    });
    thread.start();
    thread.Stop();
    ASSERT_TRUE(thread.wait(5000));
    // The early stop may come before or after the first period, so the count here is not fixed,
    // and progress is measured from it. The next start must clear the old stop, or the count would
    // stay where it is.
    const int before = periods.load();
    thread.start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (periods.load() < before + 3 && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(1);
    EXPECT_GE(periods.load(), before + 3);
    thread.Stop();
    ASSERT_TRUE(thread.wait(5000));
}

TEST(FrameRateThread, ExpectedRatesOfResolutionTexts)
{
    FrameRateThread thread;
    struct Case
    {
        // The flag chooses between two tables, and neither is simply the slower one: 1600x1200
        // expects 10 with it and 6 without, but 1920x1080 expects 8 with it and 12 without.
        bool kv110;
        const char *resolution;
        int rate;
    } cases[] = {
        { true, "MJPG,1920x1080", 8 },
        { true, "MJPG,1600x1200", 10 },
        { true, "MJPG,1280x720", 15 },
        { true, "MJPG,640x480", 20 },
        { false, "MJPG,640x480", 30 },
        { false, "MJPG,800x600", 25 },
        { false, "MJPG,1600x1200", 6 },
        { false, "MJPG,1920x1080", 12 },
    };
    for (const auto &c : cases) {
        thread.UpdateFrameRateInformation(c.kv110, c.resolution);
        // No valid rate is -1, so a call that leaves the variable unwritten fails the check.
        int rate = -1;
        thread.ResolutionFrameRate(&rate);
        EXPECT_EQ(rate, c.rate) << c.resolution << " kv110 " << c.kv110;
    }
}

TEST(FrameRateForm, LabelShowsTheTextNearTheLowerRightCornerOfThePicture)
{
    QWidget window;
    window.resize(1920, 1080);
    // Declared after its parent so that it is destroyed first and leaves the parent's child list.
    // Otherwise the window would delete an object that lives on the stack.
    FrameRateForm form;
    form.setParent(&window);
    EXPECT_EQ(form.objectName(), QStringLiteral("FrameRateForm"));
    ASSERT_NE(form.label(), nullptr);
    EXPECT_EQ(form.label()->objectName(), QStringLiteral("FrameRateLabel"));

    // The left edge is x + width * ratio - 175: 10 + 1920 * 0.5 - 175 = 795. The ratio scales the
    // picture but not the label form, which stays 90 by 40.
    struct Case
    {
        double x, y, ratio;
        int width, height;
        QRect geometry;
    } cases[] = {
        { 0, 0, 1.0, 1920, 1080, QRect(1745, 994, 90, 40) },
        { 0, 55, 1.0, 1022, 575, QRect(847, 577, 90, 40) },
        { 10, 20, 0.5, 1920, 1080, QRect(795, 513, 90, 40) },
    };
    for (const auto &c : cases) {
        form.UpdateStatusFormPos(c.x, c.y, c.ratio, c.ratio, c.width, c.height);
        form.UpdateFrameRateText(FrameRateThread::frameRateText(25, 30));
        EXPECT_EQ(form.geometry(), c.geometry) << c.width << "x" << c.height;
    }
    EXPECT_EQ(form.label()->text(), QStringLiteral(" 83 %"));
    EXPECT_EQ(form.label()->geometry(), QRect(0, 0, 100, 40));
    EXPECT_EQ(form.label()->font().pointSize(), 20);

    // The style is set along with the text, so each change of the mode needs another call to show.
    // The setting is global to the process and goes back to 0 for the tests that follow.
    g_RegIniInfo.SimpleMode = 1;
    form.UpdateFrameRateText(QStringLiteral(" 50 %"));
    EXPECT_EQ(form.label()->styleSheet(),
        QStringLiteral("QLabel { background-color: black; color: #00FF00 }"));
    g_RegIniInfo.SimpleMode = 0;
    form.UpdateFrameRateText(QStringLiteral(" 50 %"));
    EXPECT_EQ(form.label()->styleSheet(), QStringLiteral("QLabel { color: #00FF00 }"));
}

TEST(FrameRateForm, ThePreviewWindowsTextReachesTheLabel)
{
    // As main wires them: the thread's text is relayed by the main window to the label.
    PreviewFormServices services;
    services.warningBox = std::make_unique<RecordingBox>();
    services.renderPath = LiveVideoWidget::RenderPath::Software;
    PreviewForm preview(nullptr, std::move(services));
    FrameRateForm form;
    form.setParent(&preview);
    QObject::connect(
        &preview, &PreviewForm::UpdateFrameRateText1, &form, &FrameRateForm::UpdateFrameRateText);
    QObject::connect(&preview, &PreviewForm::PreviewFormResizeTrigger, &form,
        &FrameRateForm::UpdateStatusFormPos);
    // Emitted by hand to place the label without resizing the window. The values are those of the
    // first geometry case above.
    emit preview.PreviewFormResizeTrigger(0, 0, 1.0, 1.0, 1920, 1080);

    FrameRateThread *thread = preview.frameRateThread();
    auto counter = std::make_shared<std::atomic<quint64>>(25);
    thread->setFrameCounter(counter);
    thread->UpdateFrameRateRV300(30);
    // Stops in the first wait, so exactly one text is sent, 25 of 30.
    thread->setWait([](FrameRateThread &self) { self.Stop(); });
    thread->start();
    ASSERT_TRUE(thread->wait(3000));
    // wait() blocks this thread without handling events, so a text posted from the measuring
    // thread can reach the label only while events are handled here.
    ASSERT_TRUE(waitUntil([&] { return form.label()->text() == " 83 %"; }, 2000));
    EXPECT_EQ(form.geometry(), QRect(1745, 994, 90, 40));
}

class PendingStart : public ::testing::Test
{
protected:
    PendingStart()
    {
        PreviewFormServices services;
        services.warningBox = std::make_unique<RecordingBox>();
        services.renderPath = LiveVideoWidget::RenderPath::Software;
        // Pauses are noted instead of slept, so the tests run at once and can still check the
        // length asked for.
        services.sleepMs = [this](int ms) { sleeps.append(ms); };
        preview = std::make_unique<PreviewForm>(nullptr, std::move(services));
    }

    // Must stay declared before preview: the window is then destroyed first, and its sleepMs can
    // never write to a list that is gone.
    QList<int> sleeps;
    std::unique_ptr<PreviewForm> preview;
};

TEST_F(PendingStart, StopFrameNumberTimerWithoutStopOnlyShowsABlackPicture)
{
    preview->StartLogoTimer();
    preview->StartFrameNumberTimer();
    // The window is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the label itself was hidden.
    EXPECT_FALSE(preview->logoLabel()->isHidden());

    QList<bool> logo;
    QObject::connect(
        preview.get(), &PreviewForm::UpdateLogoStatus, [&](bool busy) { logo.append(busy); });
    // With false the start is still pending: both timers go on and no logo status is sent. With
    // true, below, both timers end, the logo is hidden and a single false is sent.
    preview->StopFrameNumberTimer(false);
    EXPECT_TRUE(preview->isLogoTimerRunning());
    EXPECT_TRUE(preview->isFrameNumberTimerRunning());
    EXPECT_FALSE(preview->pictureLabel()->isHidden());
    const QImage picture = preview->pictureLabel()->pixmap(Qt::ReturnByValue).toImage();
    EXPECT_EQ(picture.size(), QSize(preview->pictureWidth(), preview->pictureHeight()));
    // The mask drops the alpha byte, so only the colour has to be black.
    EXPECT_EQ(picture.pixel(0, 0) & 0xffffff, 0u);
    EXPECT_TRUE(logo.isEmpty());

    preview->StopFrameNumberTimer(true);
    EXPECT_FALSE(preview->isLogoTimerRunning());
    EXPECT_FALSE(preview->isFrameNumberTimerRunning());
    EXPECT_TRUE(preview->logoLabel()->isHidden());
    EXPECT_EQ(logo, QList<bool>({ false }));
}

TEST_F(PendingStart, FrameNumberTickWaitsForTheFirstPictureDrawn)
{
    preview->StartLogoTimer();
    preview->StartFrameNumberTimer();
    int grab = 0;
    QObject::connect(preview.get(), &PreviewForm::StartGrabFrameFromTR1XX, [&] { ++grab; });
    // No renderer has drawn anything: the tick keeps waiting.
    preview->FrameNumberTimerTimer();
    EXPECT_EQ(grab, 0);
    EXPECT_TRUE(preview->isFrameNumberTimerRunning());
    EXPECT_FALSE(preview->logoLabel()->isHidden());

    // The logo time-out starts the picture anyway and hides the logo.
    QList<bool> logo;
    QObject::connect(
        preview.get(), &PreviewForm::UpdateLogoStatus, [&](bool busy) { logo.append(busy); });
    // Called directly in place of waiting for the timer to run out. It ends only its own timer.
    preview->LogoTimerTimer();
    EXPECT_EQ(grab, 1);
    EXPECT_TRUE(preview->logoLabel()->isHidden());
    EXPECT_FALSE(preview->isLogoTimerRunning());
    EXPECT_TRUE(preview->isFrameNumberTimerRunning()) << "the frame-number timer keeps running";
    // The pause is asked for through sleepMs, so the recorder holds it and the test does not wait
    // two seconds.
    EXPECT_TRUE(sleeps.contains(2000));
    EXPECT_EQ(logo, QList<bool>({ false }));
}

} // namespace

// Supplies main. The offscreen platform has to be set before QApplication is made, and the widgets
// of these tests need that application to exist.
KX_LIVEVIEW_TEST_MAIN()
