// The power-frequency question of the cameras shown through the capture library's window and of
// the older wireless camera: the first picture of a new user's camera opens it over the main
// window, the way out of it answers it for good, and no other camera is asked.

#include "DoubledProgram.h"
#include "settings/ConfigForm.h"
#include "settings_forms/FakeCaptureCamera.h"
#include "widgets/TBButton.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class FirstPreviewQuestion : public QObject
{
    Q_OBJECT
private slots:
    void askedOnceForItsCamerasOnly_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("asked");
        for (const int model : { 3, 4, 6, 9 })
            QTest::addRow("model %d", model) << model << true;
        for (const int model : { 0, 7, 8, 11, 12, 13, 15, 16, 17 })
            QTest::addRow("model %d", model) << model << false;
    }

    void askedOnceForItsCamerasOnly()
    {
        QFETCH(int, model);
        QFETCH(bool, asked);
        kx::test::resetSettings();
        QCOMPARE(int(g_RegIniInfo.Count), 0);
        kx::test::DoubledProgram program(std::make_unique<kx::test::FakeControllerNetwork>(),
            model, QStringLiteral("1-2"), std::make_unique<FakeCaptureCamera>());
        PreviewForm &window = program.window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ConfigForm &question = program.forms->configForm();
        QSignalSpy asks(&window, &PreviewForm::ShowConfigForm);

        bool started = false;
        window.StartPreview(started); // learns the camera's model
        QCOMPARE(window.deviceModel(), model);
        // The first picture's time-out.
        window.LogoTimerTimer();
        QCOMPARE(asks.count(), asked ? 1 : 0);
        QCOMPARE(question.isVisible(), asked);
        if (!asked)
            return;
        QTest::mouseClick(question.cancelButton(), Qt::LeftButton);
        QVERIFY(!question.isVisible());
        QCOMPARE(int(g_RegIniInfo.Count), 1);

        // The next start, by either of its two ways, asks nothing.
        window.LogoTimerTimer();
        QVERIFY(!question.isVisible());
        window.FrameNumberTimerTimer();
        QVERIFY(!question.isVisible());
        QCOMPARE(asks.count(), 1);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    kx::test::useTemporarySettingsFolder(home.path() + QStringLiteral("/config"));
    FirstPreviewQuestion test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_FirstPreviewQuestion.moc"
