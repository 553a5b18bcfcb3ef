// The FX200 settings form over a virtual FX200 with the recording extension unit behind it.

#include "UsbCameraBench.h"
#include "fixtures/LogCapture.h"
#include "settings/FX200SettingForm.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace kx::test;
using Failure = FakeUvcExtensionUnit::Failure;

namespace {

constexpr uint16_t kFX200 = 0x6011; // model 12
constexpr int kSelector = 5;
constexpr uint16_t kExposure = 27;
constexpr uint16_t kRotate = 26;
constexpr uint16_t kPhotoText = 15;
constexpr uint16_t kPanMode = 20;
constexpr uint16_t kWhiteBalance = 16;
constexpr uint16_t kFactoryReset = 28;

// Builds an expected request with the shared selector: sent(kRotate, 3) is { 5, 26, 3 }.
Sent sent(uint16_t command, uint16_t value)
{
    return { kSelector, command, value };
}

// The lines the form's result log writes (the library logs on its own too).
QStringList resultLines(const LogCapture &log)
{
    QStringList lines;
    for (const QString &line : log.messages()) {
        // Matches the endings only, since the text in front names the control, as in "RotateChange
        // set success".
        if (line.endsWith(QLatin1String(" set success"))
            || line.endsWith(QLatin1String(" cannot get filter !!!"))
            || line.endsWith(QLatin1String(" set fail !!!")))
            lines << line;
    }
    return lines;
}

} // namespace

class FX200SettingFormTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<UsbCameraBench> m_camera;
    // Declared after m_camera, so it is destroyed first and never outlives the camera whose
    // control it was given.
    std::unique_ptr<FX200SettingForm> m_form;

    // Starts a case with a new camera and a new form. The old form goes before its camera is
    // replaced, and the final clear() drops the requests made during set-up, so a case sees only
    // its own traffic.
    void makeForm()
    {
        m_form.reset();
        m_camera = std::make_unique<UsbCameraBench>(kFX200);
        QVERIFY(m_camera->opened());
        m_form = std::make_unique<FX200SettingForm>();
        // Replaces the form's waiting function, so any pause the form asks for is reported as a
        // failure instead of slowing the run.
        m_form->setWait([](int) { QFAIL("the FX200 form makes no pauses"); });
        m_form->setCameraControl(m_camera->recv());
        m_camera->unit().clear();
    }
    // Finds a list by its object name inside the panel. An unknown name gives a null pointer, so
    // the names in the cases must match the panel's exactly.
    QComboBox *list(const char *name) const
    {
        return m_form->panel()->findChild<QComboBox *>(QString::fromLatin1(name));
    }
    // Showing the form reads from the camera; clearing afterwards leaves only what the following
    // action sends.
    void showAndForget()
    {
        m_form->fx200SettingFormShow();
        m_camera->unit().clear();
    }

private slots:
    void initTestCase() { QVERIFY(useTemporarySettings(m_home)); }
    // Runs before every case and data row. File and record are reset together because the factory
    // reset case changes both.
    void init()
    {
        storeSetting("Resolution", 0);
        g_RegIniInfo.Resolution = 0;
        g_RegIniInfo.DebugMode = false;
    }
    // Runs even when a case stopped early at a failed check, so a DebugMode left on cannot reach
    // the next one. The form is released before the camera it was connected to.
    void cleanup()
    {
        m_form.reset();
        m_camera.reset();
        g_RegIniInfo.DebugMode = false;
    }

    void openingShowsWhatTheCameraReportsAndSendsNothing_data()
    {
        QTest::addColumn<int>("exposure");
        QTest::addColumn<int>("rotate");
        QTest::addColumn<int>("photoText");
        QTest::addColumn<int>("panMode");
        QTest::addColumn<bool>("readsFail");
        QTest::addColumn<QString>("shownExposure");
        QTest::addColumn<QString>("shownRotate");
        QTest::addColumn<QString>("shownPhotoText");
        QTest::addColumn<bool>("rotateEnabled");
        // Pan mode 1 locks the rotate list, which still shows the reported 270 degrees.
        QTest::newRow("on, 270, gray, panning")
            << 1 << 3 << 2 << 1 << false << "On" << QString::fromUtf8("270\u00b0") << "Gray"
            << false;
        QTest::newRow("off, mirror, text") << 0 << 5 << 1 << 0 << false << "Off"
                                           << "Mirror"
                                           << "Text" << true;
        // The answers are set as well, but the reads fail, so the form must fall back to Off, 0
        // degrees and Photo. The failed pan mode read leaves the rotate list enabled although the
        // answer would have been 1.
        QTest::newRow("failed reads")
            << 1 << 5 << 1 << 1 << true << "Off" << QString::fromUtf8("0\u00b0") << "Photo" << true;
    }
    void openingShowsWhatTheCameraReportsAndSendsNothing()
    {
        QFETCH(int, exposure);
        QFETCH(int, rotate);
        QFETCH(int, photoText);
        QFETCH(int, panMode);
        QFETCH(bool, readsFail);
        makeForm();
        FakeUvcExtensionUnit &unit = m_camera->unit();
        unit.setAnswer(kExposure, uint16_t(exposure));
        unit.setAnswer(kRotate, uint16_t(rotate));
        unit.setAnswer(kPhotoText, uint16_t(photoText));
        unit.setAnswer(kPanMode, uint16_t(panMode));
        // The version is put together from the answers to commands 6, 5 and 4, in that order.
        unit.setAnswer(6, 1); // firmware 1.2.3
        unit.setAnswer(5, 2);
        unit.setAnswer(4, 3);
        if (readsFail) {
            for (uint16_t command : { kExposure, kRotate, kPhotoText, kPanMode })
                unit.setFailure(command, Failure::OnGet);
        }
        // Created before the form is shown, since a spy counts only the signals emitted after it
        // exists.
        QSignalSpy stopped(m_form.get(), &FX200SettingForm::StopPreview_4K);
        m_form->fx200SettingFormShow();
        QVERIFY(m_form->isVisible());
        // Filling the lists with the reported values changes their selection, and that must not be
        // taken for a user's choice and sent back.
        QCOMPARE(describe(unit.writes()), QStringList());
        QCOMPARE(stopped.count(), 0);
        QTEST(list("autoexposure_comboBox")->currentText(), "shownExposure");
        QTEST(list("rotate_comboBox")->currentText(), "shownRotate");
        QTEST(list("phototext_comboBox")->currentText(), "shownPhotoText");
        QTEST(list("rotate_comboBox")->isEnabled(), "rotateEnabled");
        QCOMPARE(list("rotate_comboBox")->count(), 6);
        QCOMPARE(list("imagemodel_comboBox")->currentText(), QStringLiteral("Normal"));
        QVERIFY(!list("imagemodel_comboBox")->isEnabled());
        QCOMPARE(m_form->panel()->findChild<QLabel *>(QStringLiteral("fwverson_label"))->text(),
            QStringLiteral("FW Version: 1.2.3"));
    }

    void eachChoiceSendsTheCameraItsCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("commands");
        // describe() turns the requests into text, so a failed comparison prints readable
        // commands.
        QTest::newRow("90") << "rotate" << 1 << describe({ sent(kRotate, 1) });
        QTest::newRow("270") << "rotate" << 3 << describe({ sent(kRotate, 3) });
        QTest::newRow("mirror") << "rotate" << 5 << describe({ sent(kRotate, 5) });
        QTest::newRow("gray") << "phototext" << 2 << describe({ sent(kPhotoText, 2) });
        QTest::newRow("exposure off") << "autoexposure" << 0 << describe({ sent(kExposure, 0) });
    }
    void eachChoiceSendsTheCameraItsCommand()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        makeForm();
        // The camera reports exposure on, so choosing index 0 in the "exposure off" row is a real
        // change. Setting a combo box to the index it already has emits no change signal, and
        // nothing would be sent.
        m_camera->unit().setAnswer(kExposure, 1);
        showAndForget();
        list(qPrintable(name + QStringLiteral("_comboBox")))->setCurrentIndex(index);
        QTEST(describe(m_camera->writes()), "commands");
    }

    // One click sends value 0 and then value 2; the list comparison checks the order as well.
    void whiteBalanceSendsBothCommands()
    {
        makeForm();
        showAndForget();
        QTest::mouseClick(m_form->panel()->awbButton(), Qt::LeftButton);
        QCOMPARE(describe(m_camera->writes()),
            describe({ sent(kWhiteBalance, 0), sent(kWhiteBalance, 2) }));
    }

    void resultsAreLoggedOnlyInDebugMode()
    {
        makeForm();
        {
            // The inner scope ends this capture before the second one starts, so the two never
            // overlap and the lines made without DebugMode are not counted again.
            LogCapture log;
            showAndForget();
            QCOMPARE(m_form->rotateComboBoxOnChange(2), 0);
            QCOMPARE(m_form->autoExposureComboBoxOnChange(1), 0);
            QCOMPARE(resultLines(log), QStringList());
            // The library's own lines appear even with DebugMode off, which shows that the capture
            // works and that the empty result list above means something.
            QVERIFY(log.contains(QStringLiteral(" getAutoExposure: result: 0  value: 0")));
            QVERIFY(log.contains(QStringLiteral(" setAutoExposure: result: 0  value: 1")));
        }
        g_RegIniInfo.DebugMode = true;
        LogCapture log;
        QCOMPARE(m_form->rotateComboBoxOnChange(2), 0);
        QCOMPARE(m_form->imageComboBoxOnChange(1), 0);
        // Without a camera control, the white balance button returns -252 and logs its line, while
        // the rotate list returns -246 and logs none. That is why three lines are expected from
        // four calls.
        m_form->setCameraControl(nullptr);
        QCOMPARE(m_form->autoWhiteBalanceMouseUp(), -252);
        QCOMPARE(m_form->rotateComboBoxOnChange(1), -246);
        QCOMPARE(resultLines(log),
            QStringList({ "RotateChange set success", "ImageStateChange set success",
                "awb_pushButton cannot get filter !!!" }));
    }

    void factoryResetStoresTheFirstSizeInFileAndRecordAndCloses()
    {
        makeForm();
        // Both places start at 2, so the zeros checked below can only come from the reset.
        g_RegIniInfo.Resolution = 2;
        storeSetting("Resolution", 2);
        showAndForget();
        QSignalSpy stopped(m_form.get(), &FX200SettingForm::StopPreview_4K);
        QSignalSpy closed(m_form.get(), &FX200SettingForm::CloseFX200SettingForm);
        QTest::mouseClick(m_form->panel()->factoryResetButton(), Qt::LeftButton);
        QCOMPARE(describe(m_camera->writes()), describe({ sent(kFactoryReset, 0) }));
        QCOMPARE(storedSetting("Resolution"), QByteArray("0"));
        QCOMPARE(int(g_RegIniInfo.Resolution), 0);
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_form->isVisible());
    }

    void withoutAStreamNothingIsSent()
    {
        makeForm();
        m_form->setCameraControl(nullptr);
        // Called directly and not through showAndForget(), which would clear the requests and hide
        // one made while showing.
        m_form->fx200SettingFormShow();
        QCOMPARE(list("rotate_comboBox")->currentIndex(), 0);
        QVERIFY(list("rotate_comboBox")->isEnabled());
        QCOMPARE(list("phototext_comboBox")->currentIndex(), 0);
        QCOMPARE(m_form->rotateComboBoxOnChange(1), -246);
        QCOMPARE(m_form->imageComboBoxOnChange(1), -246);
        QCOMPARE(m_form->autoExposureComboBoxOnChange(1), -246);
        QCOMPARE(m_form->autoWhiteBalanceMouseUp(), -252);
        QSignalSpy closed(m_form.get(), &FX200SettingForm::CloseFX200SettingForm);
        QCOMPARE(m_form->factoryResetMouseUp(), -252);
        QCOMPARE(closed.count(), 1); // the reset's other steps still run
        // Counts all requests, reads included. The camera itself is still open, so a request sent
        // by mistake would be recorded here.
        QCOMPARE(m_camera->unit().requests().size(), size_t(0));
    }
};

QTEST_MAIN(FX200SettingFormTest)
#include "test_FX200SettingForm.moc"
