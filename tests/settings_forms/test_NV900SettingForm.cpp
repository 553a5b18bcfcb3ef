// The settings form of the NV900 on USB over a virtual NV900 with the recording extension unit
// behind it.

#include "UsbCameraBench.h"
#include "fixtures/LogCapture.h"
#include "settings/NV900SettingForm.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace kx::test;
using Failure = FakeUvcExtensionUnit::Failure;

namespace {

// Product ids that choose which camera the bench imitates. The form is told its model separately,
// through the argument of its show method.
constexpr uint16_t kModel16 = 0x600d;
constexpr uint16_t kModel18 = 0x6017;
// The same selector goes into all expected writes; the command number tells them apart.
constexpr int kSelector = 13;
// These command numbers serve both directions: tests use them to prepare the answers to reads and
// to describe the expected writes.
constexpr uint16_t kExposure = 219;
constexpr uint16_t kRotate = 231;
constexpr uint16_t kPhotoText = 18;
constexpr uint16_t kImageMode = 17;
constexpr uint16_t kPanMode = 22;
constexpr uint16_t kWhiteBalance = 3;
constexpr uint16_t kFactoryReset = 5;

Sent sent(uint16_t command, uint16_t value)
{
    return { kSelector, command, value };
}

} // namespace

class NV900SettingFormTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<UsbCameraBench> m_camera;
    // Declared after the camera, so it is destroyed first. The form holds a pointer obtained from
    // the bench and must not outlive it.
    std::unique_ptr<NV900SettingForm> m_form;

    void makeForm(uint16_t productId = kModel16)
    {
        // The old form goes before its bench is replaced, for it still points into that bench.
        m_form.reset();
        m_camera = std::make_unique<UsbCameraBench>(productId);
        QVERIFY(m_camera->opened());
        m_form = std::make_unique<NV900SettingForm>();
        // Any pause makes the test fail, so a wait added to this form is noticed at once.
        m_form->setWait([](int) { QFAIL("the NV900 form makes no pauses"); });
        // All three formats are of a kind that is offered, so list positions 0 to 2 match the
        // order given here.
        connect(m_form.get(), &NV900SettingForm::getResolutionList, this,
            [](std::list<DC_VideoFormat> &formats) {
                formats = videoFormats(
                    { { 4, 320, 240, 30 }, { 4, 640, 480, 30 }, { 1, 1280, 720, 30 } });
            });
        m_form->setCameraControl(m_camera->recv());
        // Drops whatever was recorded while the camera was opened and attached, so the tests count
        // their own requests.
        m_camera->unit().clear();
    }
    QComboBox *list(const char *name) const
    {
        return m_form->panel()->findChild<QComboBox *>(QString::fromLatin1(name));
    }
    // For tests about later choices: the reads made by the showing are removed from the record,
    // and what remains afterwards comes from the test's own action.
    void showAndForget(int model = 16)
    {
        m_form->nv900SettingFormShow(model);
        m_camera->unit().clear();
    }

private slots:
    void initTestCase() { QVERIFY(useTemporarySettings(m_home)); }
    void init()
    {
        storeSetting("Resolution", 0);
        g_RegIniInfo.Resolution = 0;
        g_RegIniInfo.DebugMode = false;
    }
    // The form is dropped before the camera it points to. Debug mode is switched off here as well,
    // since a test that fails half way does not reach its own end.
    void cleanup()
    {
        m_form.reset();
        m_camera.reset();
        g_RegIniInfo.DebugMode = false;
    }

    // The reported numbers do not share one base. Exposure is 1 for off and 2 for on, image modes
    // count from 1, so 4 is the fourth entry, and rotation and photo text count from 0x1100, so
    // 0x1105 is position 5. Pan mode 2 locks the rotation list and 3 leaves it free.
    void openingShowsWhatTheCameraReportsAndSendsNothing_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("exposure");
        QTest::addColumn<int>("rotate");
        QTest::addColumn<int>("photoText");
        QTest::addColumn<int>("imageMode");
        QTest::addColumn<int>("panMode");
        QTest::addColumn<bool>("readsFail");
        QTest::addColumn<QString>("shownExposure");
        QTest::addColumn<QString>("shownRotate");
        QTest::addColumn<QString>("shownPhotoText");
        QTest::addColumn<QString>("shownImageMode");
        QTest::addColumn<bool>("rotateEnabled");
        QTest::addColumn<int>("imageModes");
        QTest::newRow("16: on, HDMI 270, gray, microscope, panning")
            << 16 << 2 << 0x1105 << 0x1102 << 4 << 2 << false << "On"
            << QString::fromUtf8("0\u00b0 (HDMI 270\u00b0)") << "Gray"
            << "Microscope" << false << 4;
        QTest::newRow("18: off, flip, text, slide")
            << 18 << 1 << 0x1102 << 0x1101 << 3 << 3 << false << "Off"
            << "Flip"
            << "Text"
            << "Slide" << true << 3;
        // Model 18 has no microscope mode: no mode is chosen, rather than one the camera is
        // not in.
        QTest::newRow("18: microscope") << 18 << 1 << 0x1100 << 0x1100 << 4 << 3 << false << "Off"
                                        << QString::fromUtf8("0\u00b0") << "Photo"
                                        << "" << true << 3;
        // The prepared answers say on, microscope and panning, but none of them can be read. The
        // form then shows exposure off and the first entry of the other lists, and leaves rotation
        // enabled.
        QTest::newRow("16: failed reads") << 16 << 2 << 5 << 1 << 4 << 2 << true << "Off"
                                          << QString::fromUtf8("0\u00b0") << "Photo"
                                          << "Normal" << true << 4;
    }
    void openingShowsWhatTheCameraReportsAndSendsNothing()
    {
        QFETCH(int, model);
        QFETCH(int, exposure);
        QFETCH(int, rotate);
        QFETCH(int, photoText);
        QFETCH(int, imageMode);
        QFETCH(int, panMode);
        QFETCH(bool, readsFail);
        makeForm(model == 16 ? kModel16 : kModel18);
        FakeUvcExtensionUnit &unit = m_camera->unit();
        unit.setAnswer(kExposure, uint16_t(exposure));
        unit.setAnswer(kRotate, uint16_t(rotate));
        unit.setAnswer(kPhotoText, uint16_t(photoText));
        unit.setAnswer(kImageMode, uint16_t(imageMode));
        unit.setAnswer(kPanMode, uint16_t(panMode));
        // Just the reads fail; a write would still succeed and be recorded, so the check for no
        // writes keeps its meaning in this row.
        if (readsFail) {
            for (uint16_t command : { kExposure, kRotate, kPhotoText, kImageMode, kPanMode })
                unit.setFailure(command, Failure::OnGet);
        }
        // Connected before the showing, so a stop caused by filling the output sizes would be
        // counted.
        QSignalSpy stopped(m_form.get(), &NV900SettingForm::stopPreview_4K);
        m_form->nv900SettingFormShow(model);
        QVERIFY(m_form->isVisible());
        // Setting the lists to the reported state must not be taken for a choice by the user.
        // Otherwise opening the form would send the camera its own settings again.
        QCOMPARE(describe(unit.writes()), QStringList());
        QCOMPARE(stopped.count(), 0);
        QTEST(list("autoexposure_comboBox")->currentText(), "shownExposure");
        QTEST(list("rotate_comboBox")->currentText(), "shownRotate");
        QTEST(list("phototext_comboBox")->currentText(), "shownPhotoText");
        QTEST(list("imagemodel_comboBox")->currentText(), "shownImageMode");
        QTEST(list("rotate_comboBox")->isEnabled(), "rotateEnabled");
        QTEST(list("imagemodel_comboBox")->count(), "imageModes");
        // Holds even in the row where no mode is selected, so the user can still pick one.
        QVERIFY(list("imagemodel_comboBox")->isEnabled());
    }

    // One form serves both models in turn, so the entry removed for model 18 has to be put back.
    // The camera stays the same throughout, which shows that the list follows the argument and not
    // the connected device.
    void microscopeComesBackForModel16AfterModel18()
    {
        makeForm();
        m_form->nv900SettingFormShow(18);
        QCOMPARE(list("imagemodel_comboBox")->count(), 3);
        m_form->nv900SettingFormShow(16);
        QCOMPARE(list("imagemodel_comboBox")->count(), 4);
        QCOMPARE(list("imagemodel_comboBox")->itemText(3), QStringLiteral("Microscope"));
    }

    // What is sent follows from the list position. Rotation and photo text add it to 0x1100, so
    // position 4 gives 0x1104. Image modes start at 0x1101, so film at position 1 gives 0x1102.
    // Exposure sends position plus 1.
    void eachChoiceSendsTheCameraItsCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("180") << "rotate" << 1 << describe({ sent(kRotate, 0x1101) });
        QTest::newRow("HDMI 90") << "rotate" << 4 << describe({ sent(kRotate, 0x1104) });
        QTest::newRow("gray") << "phototext" << 2 << describe({ sent(kPhotoText, 0x1102) });
        QTest::newRow("film") << "imagemodel" << 1 << describe({ sent(kImageMode, 0x1102) });
        QTest::newRow("microscope") << "imagemodel" << 3 << describe({ sent(kImageMode, 0x1104) });
        QTest::newRow("exposure off") << "autoexposure" << 0 << describe({ sent(kExposure, 1) });
    }
    void eachChoiceSendsTheCameraItsCommand()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        makeForm();
        // Exposure starts as on and the image mode as the first entry, so the rows that choose
        // off, film or microscope are real changes. Setting a list to its present position would
        // send nothing.
        m_camera->unit().setAnswer(kExposure, 2);
        m_camera->unit().setAnswer(kImageMode, 1);
        showAndForget();
        list(qPrintable(name + QStringLiteral("_comboBox")))->setCurrentIndex(index);
        // The whole record is compared, so a choice that sent its command twice, or another one
        // with it, fails too.
        QTEST(describe(m_camera->writes()), "commands");
    }

    void whiteBalanceAndResultsInDebugMode()
    {
        makeForm();
        showAndForget();
        // Switched on after the showing and before the log is captured, so the messages found
        // below come from the two calls that follow.
        g_RegIniInfo.DebugMode = true;
        LogCapture log;
        QCOMPARE(m_form->autoWhiteBalanceMouseUp(), 0);
        // Calls the handler directly and leaves the list alone, so the rotation is sent once and
        // its result can be checked.
        QCOMPARE(m_form->rotateComboBoxOnChange(1), 0);
        QCOMPARE(describe(m_camera->writes()),
            describe({ sent(kWhiteBalance, 170), sent(kRotate, 0x1101) }));
        QVERIFY(log.contains(QStringLiteral("awb_pushButton set success")));
        QVERIFY(log.contains(QStringLiteral("rotateComboBoxOnChange set success")));
    }

    // The reset returns the output size to the first entry, and it is this change that stops the
    // preview. From position 2 there is a change and one stop; from position 0 nothing changes and
    // the preview is left running.
    void factoryResetStopsThePreviewOnlyThroughTheOutputSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("stops");
        QTest::newRow("third size") << 2 << 1;
        QTest::newRow("first size already") << 0 << 0;
    }
    void factoryResetStopsThePreviewOnlyThroughTheOutputSize()
    {
        QFETCH(int, size);
        QFETCH(int, stops);
        makeForm();
        // Must be set before the showing, which reads it to select the entry.
        g_RegIniInfo.Resolution = size;
        showAndForget();
        QCOMPARE(list("outputsize_comboBox")->currentIndex(), size);
        QSignalSpy stopped(m_form.get(), &NV900SettingForm::stopPreview_4K);
        QSignalSpy closed(m_form.get(), &NV900SettingForm::closeNV900SettingForm);
        QTest::mouseClick(m_form->panel()->factoryResetButton(), Qt::LeftButton);
        QCOMPARE(describe(m_camera->writes()), describe({ sent(kFactoryReset, 170) }));
        QCOMPARE(storedSetting("Resolution"), QByteArray("0"));
        QCOMPARE(int(g_RegIniInfo.Resolution), 0);
        QCOMPARE(stopped.count(), stops);
        // Closing is announced once in both rows, although in the first one the changed output
        // size is itself a reason to close.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_form->isVisible());
        // After a reset the rotation list has to be usable in state and in look, so the style is
        // checked along with the enabled flag.
        QVERIFY(list("rotate_comboBox")->isEnabled());
        QVERIFY(
            list("rotate_comboBox")->styleSheet().contains(QStringLiteral("border-radius: 5px;")));
    }

    // The form must work without camera control: it opens with the first entries shown, and each
    // action returns an error code. The list handlers give -246 and the two buttons -252, so
    // callers can tell them apart.
    void withoutAStreamNothingIsSent()
    {
        makeForm();
        m_form->setCameraControl(nullptr);
        m_form->nv900SettingFormShow(16);
        QCOMPARE(list("rotate_comboBox")->currentIndex(), 0);
        QCOMPARE(list("imagemodel_comboBox")->currentIndex(), 0);
        QCOMPARE(m_form->rotateComboBoxOnChange(1), -246);
        QCOMPARE(m_form->imageModeComboBoxOnChange(1), -246);
        QCOMPARE(m_form->imageStateComboBoxOnChange(1), -246);
        QCOMPARE(m_form->autoExposureComboBoxOnChange(1), -246);
        QCOMPARE(m_form->autoWhiteBalanceMouseUp(), -252);
        QCOMPARE(m_form->factoryResetMouseUp(), -252);
        // The bench is still alive and its record was cleared by makeForm, so zero means that the
        // showing did not even try to read.
        QCOMPARE(m_camera->unit().requests().size(), size_t(0));
    }
};

QTEST_MAIN(NV900SettingFormTest)
#include "test_NV900SettingForm.moc"
