// The TR410 settings form over a virtual TR410 with the recording extension unit behind it.

#include "UsbCameraBench.h"
#include "settings/TR410SettingForm.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace kx::test;
using Failure = FakeUvcExtensionUnit::Failure;

namespace {

constexpr uint16_t kTR410 = 0x6016; // model 15
constexpr int kSelector = 13;
constexpr uint16_t kExposureMode = 219;
constexpr uint16_t kRotate = 231;
constexpr uint16_t kPhotoText = 18;
constexpr uint16_t kWhiteBalance = 3;
constexpr uint16_t kFactoryReset = 5;

Sent sent(uint16_t command, uint16_t value)
{
    return { kSelector, command, value };
}

} // namespace

// Each test builds a new bench and form with makeForm(), presets what the virtual camera answers,
// then drives the form by opening it, by changing a list or clicking the reset button, or by
// calling a handler directly. The results are read from three places: the commands the extension
// unit recorded, the form's widgets and signals, and the pauses the form asked for.
class TR410SettingFormTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<UsbCameraBench> m_camera;
    std::unique_ptr<TR410SettingForm> m_form;
    // Milliseconds of each pause the form asked for, in order; the wait function set in makeForm()
    // fills it.
    QList<int> m_pauses;

    void makeForm()
    {
        // The old form goes first because it was given the old bench's recv() and must not outlive
        // that bench.
        m_form.reset();
        m_camera = std::make_unique<UsbCameraBench>(kTR410);
        QVERIFY(m_camera->opened());
        m_form = std::make_unique<TR410SettingForm>();
        m_pauses.clear();
        // The form's pauses are recorded instead of slept, so tests run without delay and can
        // check their length.
        m_form->setWait([this](int ms) { m_pauses << ms; });
        m_form->SetCameraControl(m_camera->recv());
        // Drops what opening and attaching the camera recorded, so that a test sees only requests
        // it caused itself.
        m_camera->unit().clear();
    }
    // The name must match the widget's object name in the panel, for example "rotate_comboBox";
    // findChild returns null for an unknown name.
    QComboBox *list(const char *name) const
    {
        return m_form->panel()->findChild<QComboBox *>(QString::fromLatin1(name));
    }
    // Opens the form and discards the reads and the pause that opening causes, so later checks on
    // writes() and m_pauses cover only the action under test.
    void showAndForget(int model = 15)
    {
        m_form->TR410SettingFormShow(model);
        m_camera->unit().clear();
        m_pauses.clear();
    }

private slots:
    // Settings go to a temporary directory; if that fails here, Qt Test skips the test functions
    // of the class.
    void initTestCase() { QVERIFY(useTemporarySettings(m_home)); }
    // Runs before each test and each data row. The stored and the in-memory resolution are both
    // put back to 0 because some tests set the global to 1.
    void init()
    {
        storeSetting("Resolution", 0);
        g_RegIniInfo.Resolution = 0;
    }
    // Same order as in makeForm(): the form is destroyed before the camera it was given.
    void cleanup()
    {
        m_form.reset();
        m_camera.reset();
    }

    void openingShowsWhatTheCameraReportsAndSendsNothing_data()
    {
        QTest::addColumn<int>("exposure");
        QTest::addColumn<int>("rotate");
        QTest::addColumn<int>("photoText");
        QTest::addColumn<bool>("readsFail");
        QTest::addColumn<QString>("shownExposure");
        QTest::addColumn<QString>("shownRotate");
        QTest::addColumn<QString>("shownPhotoText");
        QTest::newRow("on, mirror, text") << 2 << 0x1103 << 0x1101 << false << "On"
                                          << "Mirror"
                                          << "Text";
        QTest::newRow("off, 180, photo")
            << 1 << 0x1101 << 0x1100 << false << "Off" << QString::fromUtf8("180\u00b0") << "Photo";
        // These answers would show "Off" and "Text" if they were read (compare 1 and 0x1101 in the
        // rows above), so "On", 0° and "Photo" prove that the form falls back to defaults.
        QTest::newRow("failed reads")
            << 1 << 3 << 0x1101 << true << "On" << QString::fromUtf8("0\u00b0") << "Photo";
    }
    void openingShowsWhatTheCameraReportsAndSendsNothing()
    {
        QFETCH(int, exposure);
        QFETCH(int, rotate);
        QFETCH(int, photoText);
        QFETCH(bool, readsFail);
        makeForm();
        FakeUvcExtensionUnit &unit = m_camera->unit();
        unit.setAnswer(kExposureMode, uint16_t(exposure));
        unit.setAnswer(kRotate, uint16_t(rotate));
        unit.setAnswer(kPhotoText, uint16_t(photoText));
        if (readsFail) {
            for (uint16_t command : { kExposureMode, kRotate, kPhotoText })
                unit.setFailure(command, Failure::OnGet);
        }
        m_form->TR410SettingFormShow(15);
        QVERIFY(m_form->isVisible());
        // Changing a list's index normally sends a command, so opening must select the reported
        // items without that being taken for a choice.
        QCOMPARE(describe(unit.writes()), QStringList());
        QTEST(list("autoexposure_comboBox")->currentText(), "shownExposure");
        QTEST(list("rotate_comboBox")->currentText(), "shownRotate");
        QTEST(list("phototext_comboBox")->currentText(), "shownPhotoText");
        QCOMPARE(list("rotate_comboBox")->count(), 4);
        QCOMPARE(list("phototext_comboBox")->count(), 2);
        // The image mode row is fixed on this model: it shows "Normal" and cannot be changed.
        QCOMPARE(list("imagemodel_comboBox")->currentText(), QStringLiteral("Normal"));
        QVERIFY(!list("imagemodel_comboBox")->isEnabled());
        QCOMPARE(m_pauses, QList<int>({ 200 }));
    }

    // Model 20 reads the orientation, so 0x1103 selects "Mirror". The camera then answers 0x1100,
    // which would select 0°, but opening for model 11 neither refills the list nor changes its
    // selection.
    void anotherModelLeavesTheRotateListAsItWas()
    {
        makeForm();
        m_camera->unit().setAnswer(kRotate, 0x1103);
        showAndForget(20);
        QCOMPARE(list("rotate_comboBox")->currentText(), QStringLiteral("Mirror"));
        m_camera->unit().setAnswer(kRotate, 0x1100);
        m_form->TR410SettingFormShow(11);
        QCOMPARE(list("rotate_comboBox")->count(), 4);
        QCOMPARE(list("rotate_comboBox")->currentText(), QStringLiteral("Mirror"));
    }

    // A rotate position is sent as 0x1100 plus its index, so index 3 gives 0x1103. Exposure is
    // different: "Off" is index 1 in this form and is sent as plain 1.
    void eachChoiceSendsTheCameraItsCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("180") << "rotate" << 1 << describe({ sent(kRotate, 0x1101) });
        QTest::newRow("flip") << "rotate" << 2 << describe({ sent(kRotate, 0x1102) });
        QTest::newRow("mirror") << "rotate" << 3 << describe({ sent(kRotate, 0x1103) });
        QTest::newRow("text") << "phototext" << 1 << describe({ sent(kPhotoText, 0x1101) });
        QTest::newRow("exposure off")
            << "autoexposure" << 1 << describe({ sent(kExposureMode, 1) });
    }
    void eachChoiceSendsTheCameraItsCommand()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        makeForm();
        // Answer 2 opens the exposure list on "On", index 0. Choosing index 1 is then a real
        // change; QComboBox emits no change signal when the index stays the same.
        m_camera->unit().setAnswer(kExposureMode, 2);
        showAndForget();
        list(qPrintable(name + QStringLiteral("_comboBox")))->setCurrentIndex(index);
        QTEST(describe(m_camera->writes()), "commands");
        // Only rotating is followed by a pause; the other choices return at once.
        QCOMPARE(m_pauses, name == QLatin1String("rotate") ? QList<int>({ 200 }) : QList<int>());
    }

    // Calls the handlers directly, so no list has to change first. "Photo" and "Text" are two
    // positions, so position 2 wraps to 0 and sends 0x1100.
    void exposureOnAndWhiteBalanceSendTheirCommands()
    {
        makeForm();
        QCOMPARE(m_form->AEComboBoxOnChange(0), 0);
        QCOMPARE(m_form->PhotoTextButtonMouseUp(2), 0); // positions past "Text" wrap
        QCOMPARE(m_form->AutoWhiteBalanceMouseUp(), 0);
        QCOMPARE(describe(m_camera->writes()),
            describe(
                { sent(kExposureMode, 2), sent(kPhotoText, 0x1100), sent(kWhiteBalance, 170) }));
        // A refused white balance still answers 0.
        m_camera->unit().setFailure(kWhiteBalance, Failure::OnSet);
        QCOMPARE(m_form->AutoWhiteBalanceMouseUp(), 0);
        m_camera->unit().setFailure(kRotate, Failure::OnSet);
        // Unlike white balance, a refused rotate command reaches the caller as -1.
        QCOMPARE(m_form->RotateButtonMouseUp(1), -1);
    }

    void factoryResetDisablesRecordingAndStartsAgainAtTheFirstSize()
    {
        makeForm();
        // Starts from a value other than 0, so that the 0 checked below must come from the reset.
        g_RegIniInfo.Resolution = 1;
        showAndForget();
        // The spies are created after the form is open, so they count only signals from the reset.
        QSignalSpy record(m_form.get(), &TR410SettingForm::SignalTR410ResetUpdateRecord);
        QSignalSpy stopped(m_form.get(), &TR410SettingForm::StopPreview_4K);
        QSignalSpy closed(m_form.get(), &TR410SettingForm::TR410SettingFormClose);
        QTest::mouseClick(m_form->panel()->factoryResetButton(), Qt::LeftButton);
        QCOMPARE(describe(m_camera->writes()), describe({ sent(kFactoryReset, 170) }));
        QCOMPARE(m_pauses, QList<int>({ 1200 }));
        QCOMPARE(record.count(), 1);
        // The signal's argument false tells listeners that recording is disabled.
        QCOMPARE(record.at(0).at(0).toBool(), false);
        QCOMPARE(storedSetting("Resolution"), QByteArray("0"));
        QCOMPARE(int(g_RegIniInfo.Resolution), 0);
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_form->isVisible());
    }

    // With a null control the form still opens, on its default items. Rotate, exposure and
    // photo/text return -252, while white balance and factory reset return 0 although they did
    // nothing.
    void withoutAStreamNothingIsSentAndTheResetDoesNothing()
    {
        makeForm();
        m_form->SetCameraControl(nullptr);
        m_camera->unit().setAnswer(kExposureMode, 1);
        g_RegIniInfo.Resolution = 1;
        m_form->TR410SettingFormShow(15);
        // The unit would answer 1, "Off"; "On" shows that it was not asked.
        QCOMPARE(list("autoexposure_comboBox")->currentText(), QStringLiteral("On"));
        QCOMPARE(list("rotate_comboBox")->currentIndex(), 0);
        QCOMPARE(list("phototext_comboBox")->currentText(), QStringLiteral("Photo"));
        m_pauses.clear();
        QSignalSpy record(m_form.get(), &TR410SettingForm::SignalTR410ResetUpdateRecord);
        QSignalSpy stopped(m_form.get(), &TR410SettingForm::StopPreview_4K);
        QCOMPARE(m_form->FactoryResetButtonMouseUp(), 0);
        QCOMPARE(m_form->AutoWhiteBalanceMouseUp(), 0);
        QCOMPARE(m_form->AEComboBoxOnChange(1), -252);
        QCOMPARE(m_form->RotateButtonMouseUp(1), -252);
        QCOMPARE(m_form->PhotoTextButtonMouseUp(1), -252);
        QCOMPARE(m_pauses, QList<int>());
        QCOMPARE(record.count(), 0);
        QCOMPARE(stopped.count(), 0);
        // The resolution keeps its 1 and the form stays open: without a stream the reset stops
        // before any of its side effects.
        QCOMPARE(int(g_RegIniInfo.Resolution), 1);
        QVERIFY(m_form->isVisible());
        // requests() is checked here rather than writes(), so that reads count as well.
        QCOMPARE(m_camera->unit().requests().size(), size_t(0));
    }
};

QTEST_MAIN(TR410SettingFormTest)
#include "test_TR410SettingForm.moc"
