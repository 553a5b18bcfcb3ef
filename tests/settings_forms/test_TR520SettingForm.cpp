// The TR520 settings form over a virtual TR520 with the recording extension unit behind it:
// what opening it reads and shows, and the command each choice sends.

#include "UsbCameraBench.h"
#include "fixtures/LogCapture.h"
#include "settings/TR520SettingForm.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace kx::test;
using Failure = FakeUvcExtensionUnit::Failure;

namespace {

constexpr uint16_t kTR520 = 0x600b;
// A second product id, for the test that needs a camera without some of the TR520's controls.
constexpr uint16_t kTR410 = 0x6016;
constexpr int kSelector = 13;
// The TR520's commands.
constexpr uint16_t kPanMode = 22;
constexpr uint16_t kExposureMode = 219;
constexpr uint16_t kImageMode = 17;
constexpr uint16_t kRotate = 231;
constexpr uint16_t kPhotoText = 18;
constexpr uint16_t kWhiteBalance = 3;
constexpr uint16_t kFactoryReset = 5;

// Builds an expected command in the shape the unit records, so that describe() turns expected and
// recorded commands into string lists that QCOMPARE can compare and print.
Sent sent(uint16_t command, uint16_t value)
{
    return { kSelector, command, value };
}

// Finds this list by object name; the tests reach the rotate, image mode and photo/text lists
// through the panel's own accessors.
QComboBox *autoExposure(TR520SettingForm &form)
{
    return form.panel()->findChild<QComboBox *>(QStringLiteral("autoexposure_comboBox"));
}

} // namespace

// Tests prepare the virtual camera's answers, act on the form through its widgets or handlers, and
// compare the commands that reached the extension unit, in order. The form asks its surroundings
// for the device model and the resolution list through signals, so makeForm() plays the main
// window and answers them. Log output, returned codes and recorded pauses show how failures are
// reported.
class TR520SettingFormTest : public QObject
{
    Q_OBJECT

private:
    // Holds the settings for the whole run; QTemporaryDir removes the directory when the test
    // object is destroyed.
    QTemporaryDir m_home;
    std::unique_ptr<UsbCameraBench> m_camera;
    std::unique_ptr<TR520SettingForm> m_form;
    // Pauses in milliseconds, in the order the form asked for them; no test really waits.
    QList<int> m_pauses;

    // A form as the main window makes it, holding the stream of a camera with these ids.
    void makeForm(uint16_t productId = kTR520)
    {
        // Release the form before replacing the bench whose recv() it was given.
        m_form.reset();
        m_camera = std::make_unique<UsbCameraBench>(productId);
        QVERIFY(m_camera->opened());
        m_form = std::make_unique<TR520SettingForm>();
        m_pauses.clear();
        m_form->setWait([this](int ms) { m_pauses << ms; });
        // The form emits this signal with a reference and the listener writes the answer into it.
        // Sender and receiver live in one thread, so the slot runs directly and the model is
        // filled in when the emit returns. Model 11 makes the form read the attached camera; model
        // 8, used in the last test, does not.
        connect(m_form.get(), &TR520SettingForm::SynDeviceModel, this,
            [](DWORD &model) { model = 11; });
        // Answered by reference in the same way, with two sizes: 320x240 first, then 640x480.
        connect(m_form.get(), &TR520SettingForm::GetResolutionList, this,
            [](std::list<DC_VideoFormat> &formats) {
                formats = videoFormats({ { 4, 320, 240, 30 }, { 4, 640, 480, 30 } });
            });
        m_form->SetCameraControl(m_camera->recv());
        // Forgets the requests made so far, so that tests start from an empty record.
        m_camera->unit().clear();
    }

    // Opening reads the camera and pauses; both records are emptied so that a test sees only the
    // effect of its own action.
    void showAndForget()
    {
        m_form->TR520SettingFormShow();
        m_camera->unit().clear();
        m_pauses.clear();
    }

private slots:
    void initTestCase() { QVERIFY(useTemporarySettings(m_home)); }
    // Puts both copies of the resolution, stored and in memory, back to 0 before each test or data
    // row, since the reset tests change the global.
    void init()
    {
        storeSetting("Resolution", 0);
        g_RegIniInfo.Resolution = 0;
    }
    void cleanup()
    {
        m_form.reset();
        m_camera.reset();
    }

    // The camera reports image modes counted from 1, so 4 is "Microscope", the fourth item.
    // Photo/text is understood with or without the 0x1100 base: 2 shows "Gray" and 0x1101 shows
    // "Text". Rotate answers carry the base, so 0x1104 is position 4, the 0° item with HDMI 90°.
    void openingShowsWhatTheCameraReportsAndSendsNothing_data()
    {
        QTest::addColumn<int>("exposure");
        QTest::addColumn<int>("imageMode");
        QTest::addColumn<int>("rotate");
        QTest::addColumn<int>("photoText");
        QTest::addColumn<bool>("readsFail");
        QTest::addColumn<QString>("shownExposure");
        QTest::addColumn<QString>("shownImageMode");
        QTest::addColumn<QString>("shownRotate");
        QTest::addColumn<QString>("shownPhotoText");
        QTest::newRow("on, microscope, mirror, gray") << 2 << 4 << 0x1103 << 2 << false << "On"
                                                      << "Microscope"
                                                      << "Mirror"
                                                      << "Gray";
        QTest::newRow("off, normal, HDMI 90, text")
            << 1 << 1 << 0x1104 << 0x1101 << false << "Off"
            << "Normal" << QString::fromUtf8("0\u00b0 (HDMI 90\u00b0)") << "Text";
        QTest::newRow("180, film") << 2 << 2 << 0x1101 << 0 << false << "On"
                                   << "Film" << QString::fromUtf8("180\u00b0") << "Photo";
        // Nothing read: no exposure or image mode is chosen, rotate and photo/text show their
        // first items.
        QTest::newRow("failed reads") << 2 << 4 << 3 << 2 << true << ""
                                      << "" << QString::fromUtf8("0\u00b0") << "Photo";
    }
    void openingShowsWhatTheCameraReportsAndSendsNothing()
    {
        QFETCH(int, exposure);
        QFETCH(int, imageMode);
        QFETCH(int, rotate);
        QFETCH(int, photoText);
        QFETCH(bool, readsFail);
        makeForm();
        FakeUvcExtensionUnit &unit = m_camera->unit();
        unit.setAnswer(kExposureMode, uint16_t(exposure));
        unit.setAnswer(kImageMode, uint16_t(imageMode));
        unit.setAnswer(kRotate, uint16_t(rotate));
        unit.setAnswer(kPhotoText, uint16_t(photoText));
        unit.setAnswer(kPanMode, 2);
        // The firmware text is put together from single characters, each read with its own
        // command: 'V' from 128 and '2' from 129 give the "V2" in the label checked below.
        unit.setAnswer(128, 'V');
        unit.setAnswer(129, '2');
        if (readsFail) {
            // Only reads fail; the answers set above stay in place, so an item matching them would
            // show that a failed read was used.
            for (uint16_t command : { kExposureMode, kImageMode, kRotate, kPhotoText, kPanMode })
                unit.setFailure(command, Failure::OnGet);
        }
        m_form->TR520SettingFormShow();

        QVERIFY(m_form->isVisible());
        // Selecting the reported items must not send them back to the camera as if the user had
        // chosen them.
        QCOMPARE(describe(unit.writes()), QStringList());
        QTEST(autoExposure(*m_form)->currentText(), "shownExposure");
        QTEST(m_form->panel()->imageModeComboBox()->currentText(), "shownImageMode");
        QTEST(m_form->panel()->rotateComboBox()->currentText(), "shownRotate");
        QTEST(m_form->panel()->photoTextComboBox()->currentText(), "shownPhotoText");
        QCOMPARE(m_form->panel()->rotateComboBox()->count(), 6);
        QCOMPARE(m_form->panel()->imageModeComboBox()->count(), 4);
        // Rotating switches pan mode off first, so the row stays usable while the camera pans.
        QVERIFY(m_form->panel()->rotateComboBox()->isEnabled());
        QVERIFY(m_form->panel()->imageModeComboBox()->isEnabled());
        // Opening asks for one pause of 360 ms, also when the reads fail.
        QCOMPARE(m_pauses, QList<int>({ 360 }));
        if (!readsFail) {
            QCOMPARE(m_form->panel()->findChild<QLabel *>(QStringLiteral("fwverson_label"))->text(),
                QStringLiteral("FW Version: V2 "));
        }
    }

    // The panMode column is the camera's answer when the form asks before rotating; -1 stands for
    // a failed read. Answer 3 means pan mode is already off, so only the rotate command goes out.
    // Answer 2 or a failed read puts the pan-off command 0x1103 in front of it.
    void eachChoiceSendsTheCameraItsCommand_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("panMode");
        QTest::addColumn<QStringList>("commands");
        // Position 4, for example, becomes 0x1104.
        const auto rotateTo
            = [](int position) { return sent(kRotate, uint16_t(0x1100 + position)); };
        const Sent panOff = sent(kPanMode, 0x1103);
        QTest::newRow("180 while panning")
            << "rotate" << 1 << 2 << describe({ panOff, rotateTo(1) });
        QTest::newRow("flip, pan mode off") << "rotate" << 2 << 3 << describe({ rotateTo(2) });
        QTest::newRow("mirror, pan read fails")
            << "rotate" << 3 << -1 << describe({ panOff, rotateTo(3) });
        QTest::newRow("HDMI 90") << "rotate" << 4 << 3 << describe({ rotateTo(4) });
        QTest::newRow("HDMI 270") << "rotate" << 5 << 3 << describe({ rotateTo(5) });
        QTest::newRow("text") << "phototext" << 1 << 3 << describe({ sent(kPhotoText, 0x1101) });
        QTest::newRow("gray") << "phototext" << 2 << 3 << describe({ sent(kPhotoText, 0x1102) });
        // Image modes are sent as 0x1101 plus the index: "Film" at index 1 gives 0x1102,
        // "Microscope" at index 3 gives 0x1104.
        QTest::newRow("film") << "imagemodel" << 1 << 3 << describe({ sent(kImageMode, 0x1102) });
        QTest::newRow("microscope")
            << "imagemodel" << 3 << 3 << describe({ sent(kImageMode, 0x1104) });
        // In this form "Off" is index 0 and "On" is index 1, sent as 1 and 2.
        QTest::newRow("exposure off")
            << "autoexposure" << 0 << 3 << describe({ sent(kExposureMode, 1) });
        QTest::newRow("exposure on")
            << "autoexposure" << 1 << 3 << describe({ sent(kExposureMode, 2) });
    }
    void eachChoiceSendsTheCameraItsCommand()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(int, panMode);
        makeForm();
        // Read as nothing chosen (exposure, image mode) or the first item (rotate, photo/text),
        // so every choice below is a change.
        m_camera->unit().setAnswer(kExposureMode, 0);
        m_camera->unit().setAnswer(kImageMode, 0);
        showAndForget();
        // Set after the form is open, so it affects only the pan mode read that comes with the
        // choice.
        if (panMode < 0)
            m_camera->unit().setFailure(kPanMode, Failure::OnGet);
        else
            m_camera->unit().setAnswer(kPanMode, uint16_t(panMode));
        // Changing the index runs the same path as a user's choice: the list's change signal leads
        // to the handler that sends the command.
        m_form->panel()
            ->findChild<QComboBox *>(list + QStringLiteral("_comboBox"))
            ->setCurrentIndex(index);
        QTEST(describe(m_camera->writes()), "commands");
        // Rotating pauses once for 200 ms, whether or not pan mode had to be switched off first.
        QCOMPARE(m_pauses, list == QLatin1String("rotate") ? QList<int>({ 200 }) : QList<int>());
    }

    void handlersReportTheirResults()
    {
        makeForm();
        // Created before the handlers are called, so that it catches their messages.
        LogCapture log;
        // There are three photo/text positions, so 5 wraps to 2: the log shows 2 and the camera
        // gets 0x1102.
        QCOMPARE(m_form->PhotoTextButtonMouseUp(5), 0);
        QVERIFY(log.contains(QStringLiteral(">>>set Photo / Text : 2")));
        QCOMPARE(m_form->AutoWhiteBalanceMouseUp(), 0);
        QVERIFY(log.contains(QStringLiteral("AWB ok")));
        QCOMPARE(describe(m_camera->writes()),
            describe({ sent(kPhotoText, 0x1102), sent(kWhiteBalance, 170) }));

        // A refused command is a failure, also when the library reports it with its own code
        // (a command sent outside the table: -248).
        m_camera->unit().setFailure(kExposureMode, Failure::OnSet);
        QCOMPARE(m_form->AEComboBoxOnChange(1), -248);
        QVERIFY(log.contains(QStringLiteral("fail to set AE mode!!!")));
        // The failure message also names the handler, which lets a log reader find the failed
        // call.
        QVERIFY(log.contains(QStringLiteral("TR520SettingForm::AEComboBoxOnChange")));
    }

    void aControlTheCameraLacksIsReportedAsAFailure()
    {
        // A TR410 has no HDMI orientations: the library answers "no such control".
        makeForm(kTR410);
        LogCapture log;
        // Pan mode already reads as off, so no pan-off command is needed and the failure below
        // comes from the orientation itself.
        m_camera->unit().setAnswer(kPanMode, 3);
        // Position 4 is the first HDMI orientation. Only the sign is checked here, not a
        // particular code.
        QVERIFY(m_form->RotateButtonMouseUp(4) < 0);
        QVERIFY(log.contains(QStringLiteral("fail to set rotate!!!")));
        QVERIFY(m_form->ImageModeComboBoxChange(0) < 0);
        QVERIFY(log.contains(QStringLiteral("fail to set image mode!!!")));
    }

    // A null control must not stop the form from opening. The handlers then return 255, except
    // image mode, which returns -246, so callers cannot rely on the sign alone to detect this
    // case.
    void withoutAStreamNothingIsSent()
    {
        makeForm();
        m_form->SetCameraControl(nullptr);
        m_form->TR520SettingFormShow();
        QVERIFY(m_form->isVisible());
        // Nothing read: no exposure or image mode chosen, 0° and "Photo".
        QCOMPARE(autoExposure(*m_form)->currentIndex(), -1);
        QCOMPARE(m_form->panel()->imageModeComboBox()->currentIndex(), -1);
        QCOMPARE(m_form->panel()->rotateComboBox()->currentIndex(), 0);
        QCOMPARE(m_form->panel()->photoTextComboBox()->currentIndex(), 0);
        QCOMPARE(m_form->AEComboBoxOnChange(1), 255);
        QCOMPARE(m_form->RotateButtonMouseUp(1), 255);
        QCOMPARE(m_form->PhotoTextButtonMouseUp(1), 255);
        QCOMPARE(m_form->AutoWhiteBalanceMouseUp(), 255);
        // 255 here also means that nothing was reset: the form stays visible, as checked below.
        QCOMPARE(m_form->FactoryResetButtonMouseUp(), 255);
        QCOMPARE(m_form->ImageModeComboBoxChange(1), -246);
        QVERIFY(m_form->isVisible());
        QCOMPARE(m_camera->unit().requests().size(), size_t(0));
        // Without a stream even the 360 ms opening pause is left out.
        QCOMPARE(m_pauses, QList<int>());
    }

    // After the camera accepts the reset, the form waits 1000 ms and then 200 ms, sets the stored
    // and in-memory resolution to 0, asks for the preview to stop, and closes. The test does not
    // fix the order of these steps beyond that of the two pauses.
    void factoryResetStartsTheCameraAgainAtTheFirstSize()
    {
        makeForm();
        // A value other than 0 makes the return to the first size visible.
        g_RegIniInfo.Resolution = 1;
        showAndForget();
        QSignalSpy stopped(m_form.get(), &TR520SettingForm::StopPreview_4K);
        QSignalSpy closed(m_form.get(), &TR520SettingForm::TR520SettingFormClose);
        QTest::mouseClick(m_form->panel()->factoryResetButton(), Qt::LeftButton);
        QCOMPARE(describe(m_camera->writes()), describe({ sent(kFactoryReset, 170) }));
        QCOMPARE(m_pauses, QList<int>({ 1000, 200 }));
        QCOMPARE(storedSetting("Resolution"), QByteArray("0"));
        QCOMPARE(int(g_RegIniInfo.Resolution), 0);
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_form->isVisible());
    }

    // The command's result decides whether anything else happens. When the camera refuses, the
    // handler returns -1 before any pause, resolution change or stop signal, so the running
    // preview is not disturbed.
    void aRefusedFactoryResetKeepsEverything()
    {
        makeForm();
        g_RegIniInfo.Resolution = 1;
        showAndForget();
        // Set after opening, so the form is fully shown when the refusal comes.
        m_camera->unit().setFailure(kFactoryReset, Failure::OnSet);
        QSignalSpy stopped(m_form.get(), &TR520SettingForm::StopPreview_4K);
        QCOMPARE(m_form->FactoryResetButtonMouseUp(), -1);
        QCOMPARE(int(g_RegIniInfo.Resolution), 1);
        QCOMPARE(stopped.count(), 0);
        QVERIFY(m_form->isVisible());
        QCOMPARE(m_pauses, QList<int>());
    }

    void anImageSharingSourceIsAskedRemotelyAndNoCameraIsRead()
    {
        makeForm();
        // The null slot removes every connection of this signal to the test object, so the
        // listener from makeForm() no longer answers 11 and the new one alone decides the model.
        disconnect(m_form.get(), &TR520SettingForm::SynDeviceModel, this, nullptr);
        connect(
            m_form.get(), &TR520SettingForm::SynDeviceModel, this, [](DWORD &model) { model = 8; });
        QSignalSpy commands(m_form.get(), &TR520SettingForm::RTSPClientCommand);
        m_form->TR520SettingFormShow();
        QVERIFY(m_form->isVisible());
        QCOMPARE(commands.count(), 2);
        // Both requests leave through the signal, 13 first and then 24, each with 0 as its second
        // argument.
        QCOMPARE(commands.at(0), (QList<QVariant> { 13, 0 }));
        QCOMPARE(commands.at(1), (QList<QVariant> { 24, 0 }));
        // A camera is still attached, yet not even a read reaches it: the model alone selects the
        // remote path.
        QCOMPARE(m_camera->unit().requests().size(), size_t(0));
    }
};

// Supplies main() with the application object that widgets need. The class is declared in this
// source file, so its moc output is included after it.
QTEST_MAIN(TR520SettingFormTest)
#include "test_TR520SettingForm.moc"
