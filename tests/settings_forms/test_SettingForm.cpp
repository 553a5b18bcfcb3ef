/*
 * Drives a SettingForm through its lists, buttons, slider and slots, and compares the text of what
 * leaves it. A command leaves either as a call on the FakeCaptureCamera or as a signal, which the
 * lambdas of Panel turn into text; saved values are read back from the ini with stored(). The
 * config folder is moved once, before the settings are initialised, and the saved keys are reset
 * before each test and data row. Panel empties both records after the first show, so a test sees
 * only what its own steps caused. Tests about the filling itself build their form by hand.
 */
#include "FakeCaptureCamera.h"
#include "settings/SettingForm.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/TBButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

// The generic settings panel against a recording camera, the controller's signals recorded, and
// the settings in a folder of its own: which path each control takes per model, which keys are
// written and when, and what the panel shows after filling itself.
class SettingFormTest : public QObject
{
    Q_OBJECT

private:
    // XDG_CONFIG_HOME is pointed here, so the ini that the form and the helpers write lies in this
    // folder, which QTemporaryDir removes when the test object is destroyed.
    QTemporaryDir m_home;

    // Reads a key back from the ini itself, not from g_RegIniInfo, so a test sees what was really
    // written. A read that returns nonzero gives "<missing>", which differs from an empty value
    // and makes a comparison fail with a readable text.
    static QByteArray stored(const char *key)
    {
        char value[64] = {};
        if (GetBasicInfoFromINI_Standard("BASIC_INFO", key, value, settingsFolderString(), sizeof value) != 0)
            return QByteArray("<missing>");
        return QByteArray(value);
    }
    // Puts one value both in the memory field and in the ini. The two have to agree before a test
    // starts: the form works with the fields of g_RegIniInfo, while the checks mostly read the
    // file.
    static void saved(const char *key, std::atomic<int> &field, int value)
    {
        field = value;
        SetIniData_Standard("BASIC_INFO", key, QByteArray::number(value).constData(), settingsFolderString());
    }

    // A panel of model with its camera; every signal it sends out is one text of sent.
    struct Panel
    {
        // Declared before form, so it is destroyed after it: the form holds a pointer to this
        // camera for its whole life.
        FakeCaptureCamera camera;
        SettingForm form;
        QStringList sent;
        int model;
        // The camera, the KV110 flag and the connections have to be in place before
        // SettingFormShow(), because the form asks for its model through a signal and reads the
        // camera while it fills itself.
        Panel(int m, bool kv110 = false)
            : model(m)
        {
            form.setCamera(&camera);
            form.UpdateDeviceInformation(kv110);
            // Takes the place of the warning window: the text is recorded in order with the
            // signals, and no window waits for a click during the run.
            form.setWarningBox([this](const QString &title, const QString &text) {
                sent << QStringLiteral("box(%1,%2)").arg(title, text);
            });
            // The form asks for the model through a DWORD reference. A lambda connected without a
            // context object runs inside the emit, so the answer is in v as soon as the emit
            // returns.
            QObject::connect(&form, &SettingForm::SynDeviceModelSignals, [this](DWORD &v) { v = DWORD(model); });
            QObject::connect(&form, &SettingForm::RTSPClientCommandSignals,
                [this](int c, int v) { sent << QStringLiteral("remote(%1,%2)").arg(c).arg(v); });
            // Register and value are written in hexadecimal and the third number in decimal, so a
            // focus of 77 reads as 4d in the expected text.
            QObject::connect(&form, &SettingForm::WriteASIC_RV300Signals, [this](uint r, uint v, int k) {
                sent << QStringLiteral("wireless(%1,%2,%3)").arg(r, 0, 16).arg(v, 0, 16).arg(k);
            });
            QObject::connect(&form, &SettingForm::StopGrabBeforeSwitchResolutionSignals,
                [this](bool) { sent << QStringLiteral("stop"); });
            QObject::connect(&form, &SettingForm::SwitchResolutionTriggerSignals,
                [this](int i) { sent << QStringLiteral("restart(%1)").arg(i); });
            QObject::connect(&form, &SettingForm::FactoryResetForRV300Signals,
                [this] { sent << QStringLiteral("reset9"); });
            form.SettingFormShow();
            // What the first show read or sent is dropped here. A test that wants to prove that
            // showing writes nothing cannot use Panel for it and has to set up its own form.
            camera.calls.clear();
            sent.clear();
        }
        // Camera calls come first and signals after them, whatever their real order was. That is
        // enough for one command per step; where order between signals matters, compare sent
        // alone.
        QStringList all() const { return camera.calls + sent; }
    };

private slots:
    void initTestCase()
    {
        // The environment variable is set before PivraInitialize() and before any form exists, so
        // that later look-ups of the config folder find the temporary one.
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        QCOMPARE(PivraInitialize(), 0);
    }

    // Qt Test runs this before each test function and before each data row. With the choices at 0,
    // picking index 1, 2 or 3 is a real change that has to be saved; FrameRate starts at 20 so
    // that a later 15 can only come from the test.
    void init()
    {
        saved("PhotoText", g_RegIniInfo.PhotoText, 0);
        saved("Rotate", g_RegIniInfo.Rotate, 0);
        saved("PowerFrequency", g_RegIniInfo.PowerFrequency, 0);
        saved("RV300PowerFrequency", g_RegIniInfo.RV300PowerFrequency, 0);
        saved("AutoExposure", g_RegIniInfo.AutoExposure, 0);
        saved("AutoWhiteBalance", g_RegIniInfo.AutoWhiteBalance, 0);
        saved("AnyTimeAF", g_RegIniInfo.AnyTimeAF, 0);
        saved("FrameRate", g_RegIniInfo.FrameRate, 20);
    }

    // One row is one user action: index is the list position, or the slider value for focus, and
    // is not used for the AF button. The key column names the ini key that must end up holding
    // index; when it is empty, the row makes no statement about the ini.
    void everyControlReachesItsPath_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("kv110");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("key");
        const QStringList none;
        // photo/text
        QTest::newRow("3 text") << 3 << false << "photo" << 1 << QStringList { "WriteToASIC(2305,12)" } << "PhotoText";
        QTest::newRow("4 text") << 4 << false << "photo" << 1 << QStringList { "WriteToASIC(2305,12)" } << "PhotoText";
        // The same model takes another call when the KV110 flag is set, which is why the flag is a
        // column of its own and not a model number.
        QTest::newRow("4 KV110 text") << 4 << true << "photo" << 1 << QStringList { "WriteToASIC_KV110_TR100(15,1)" } << "PhotoText";
        QTest::newRow("6 text") << 6 << false << "photo" << 1 << QStringList { "WriteToASIC_TR100(15,1)" } << "PhotoText";
        QTest::newRow("8 text") << 8 << false << "photo" << 1 << QStringList { "remote(10,1)" } << "";
        // The value carries the choice in its upper half: 1000f is 1 shifted left by 16 bits, plus
        // f, and f is also the upper half of the register f0000. The power frequency row below
        // gives 2000d for register d0000 in the same way.
        QTest::newRow("9 text") << 9 << false << "photo" << 1 << QStringList { "wireless(f0000,1000f,2)" } << "";
        // Model 11 has no path for this list in the form: nothing is sent, yet the choice is still
        // saved.
        QTest::newRow("11 text") << 11 << false << "photo" << 1 << none << "PhotoText";
        // rotation
        QTest::newRow("3 mirror") << 3 << false << "rotate" << 3 << QStringList { "WriteToASIC(2304,48)" } << "Rotate";
        // The value written is not the list position: position 1 goes out as 3, and in the next
        // row position 2 goes out as 2. The ini keeps the position.
        QTest::newRow("4 KV110 180") << 4 << true << "rotate" << 1 << QStringList { "WriteToASIC_KV110_TR100(8,3)" } << "Rotate";
        QTest::newRow("6 flip") << 6 << false << "rotate" << 2 << QStringList { "WriteToASIC_TR100(8,2)" } << "Rotate";
        QTest::newRow("8 180") << 8 << false << "rotate" << 1 << QStringList { "remote(12,1)" } << "";
        QTest::newRow("9 mirror") << 9 << false << "rotate" << 3 << QStringList { "wireless(80000,10008,2)" } << "";
        // power frequency
        QTest::newRow("3 60") << 3 << false << "power" << 1 << QStringList { "WriteToASIC(2304,4)" } << "PowerFrequency";
        QTest::newRow("4 KV110 60") << 4 << true << "power" << 1 << QStringList { "WriteToASIC_KV110_TR100(13,2)" } << "PowerFrequency";
        QTest::newRow("6 60") << 6 << false << "power" << 1 << QStringList { "WriteToASIC_TR100(13,2)" } << "PowerFrequency";
        QTest::newRow("8 60") << 8 << false << "power" << 1 << QStringList { "remote(8,1)" } << "";
        // The wireless model saves its frequency under its own key, so a choice made for it leaves
        // PowerFrequency alone.
        QTest::newRow("9 60") << 9 << false << "power" << 1 << QStringList { "wireless(d0000,2000d,2)" } << "RV300PowerFrequency";
        // exposure and white balance
        QTest::newRow("6 exposure off") << 6 << false << "exposure" << 1 << QStringList { "SetExposureValue(0,0)" } << "AutoExposure";
        // Position 1 means off here, so the remote command carries 0. Model 9 in the next row
        // sends 1 for the same choice: the sense of the value differs per path and cannot be taken
        // over from one to the other.
        QTest::newRow("8 exposure off") << 8 << false << "exposure" << 1 << QStringList { "remote(14,0)" } << "";
        QTest::newRow("9 exposure off") << 9 << false << "exposure" << 1 << QStringList { "wireless(9a0901,1,1)" } << "";
        QTest::newRow("6 manual wb") << 6 << false << "wb" << 1 << QStringList { "SetWhiteBalanceValue(6500,1)" } << "AutoWhiteBalance";
        QTest::newRow("8 manual wb") << 8 << false << "wb" << 1 << QStringList { "remote(25,0)" } << "";
        QTest::newRow("9 manual wb") << 9 << false << "wb" << 1 << QStringList { "wireless(98090c,0,1)" } << "";
        // one-shot AF
        QTest::newRow("3 AF") << 3 << false << "af" << 0 << QStringList { "WriteToASIC(2304,1)" } << "";
        QTest::newRow("4 KV110 AF") << 4 << true << "af" << 0 << QStringList { "WriteToASIC_KV110_TR100(14,1)" } << "";
        QTest::newRow("6 AF") << 6 << false << "af" << 0 << QStringList { "WriteToASIC_TR100(14,1)" } << "";
        QTest::newRow("8 AF") << 8 << false << "af" << 0 << QStringList { "remote(15,0)" } << "";
        QTest::newRow("9 AF") << 9 << false << "af" << 0 << QStringList { "wireless(e0000,1000e,2)" } << "";
        // focus slider
        QTest::newRow("6 focus") << 6 << false << "focus" << 77 << QStringList { "SetFocusValue(77,0)" } << "";
        QTest::newRow("8 focus") << 8 << false << "focus" << 77 << QStringList { "remote(27,77)" } << "";
        QTest::newRow("9 focus") << 9 << false << "focus" << 77 << QStringList { "wireless(9a090a,4d,1)" } << "";
        // hands-free AF
        QTest::newRow("4 KV110 hands-free") << 4 << true << "handsfree" << 1 << QStringList { "SetKV110FocusMode(1)" } << "AnyTimeAF";
        QTest::newRow("6 hands-free") << 6 << false << "handsfree" << 1 << QStringList { "SetFocusValue(40,1)" } << "AnyTimeAF";
        QTest::newRow("8 hands-free") << 8 << false << "handsfree" << 1 << QStringList { "remote(17,1)" } << "";
        QTest::newRow("9 hands-free") << 9 << false << "handsfree" << 1 << QStringList { "wireless(9a090c,1,1)" } << "";
    }

    // Performs the one action of the row on a freshly shown panel, compares everything that was
    // sent with the expected text, then checks the saved key and that repeating the choice does
    // not write it again.
    void everyControlReachesItsPath()
    {
        QFETCH(int, model);
        QFETCH(bool, kv110);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        QFETCH(QString, key);
        Panel p(model, kv110);
        // Read after the panel has been shown, so the inequality further down also fails if the
        // showing had already saved the new value.
        const QByteArray before = key.isEmpty() ? QByteArray() : stored(qPrintable(key));
        if (control == QLatin1String("photo"))
            p.form.photoCombo()->setCurrentIndex(index);
        else if (control == QLatin1String("rotate"))
            p.form.rotateCombo()->setCurrentIndex(index);
        else if (control == QLatin1String("power"))
            p.form.powerFrequencyCombo()->setCurrentIndex(index);
        else if (control == QLatin1String("exposure"))
            p.form.exposureCombo()->setCurrentIndex(index);
        else if (control == QLatin1String("wb"))
            p.form.whiteBalanceCombo()->setCurrentIndex(index);
        else if (control == QLatin1String("af"))
            QTest::mouseClick(p.form.autoFocusButton(), Qt::LeftButton);
        else if (control == QLatin1String("focus")) {
            // Enabled by hand, since the row tests the path of the value and not when the panel
            // opens its slider. On a disabled wireless panel the same setValue() sends nothing, as
            // a later test shows.
            p.form.focusSlider()->setEnabled(true);
            p.form.focusSlider()->setValue(index);
        } else if (control == QLatin1String("handsfree"))
            p.form.AFCheckBoxOnChange();
        // The whole list is compared, so an additional command fails the row just as a wrong one
        // does.
        QCOMPARE(p.all(), expected);
        if (!key.isEmpty()) {
            QCOMPARE(stored(qPrintable(key)), QByteArray::number(index));
            QVERIFY(before != stored(qPrintable(key)));
        }
        // The same choice again writes no key.
        if (!key.isEmpty() && control != QLatin1String("handsfree")) {
            // Overwrites the key in the file only and leaves the memory field at the chosen value.
            // Each of the five handlers then gets the position its list already shows; if one
            // saved without comparing first, the marker would be replaced by a number. Hands-free
            // rows are left out because their handler is not among the five.
            SetIniData_Standard("BASIC_INFO", qPrintable(key), "marker", settingsFolderString());
            p.form.PhotoComboBoxOnChange(p.form.photoCombo()->currentIndex());
            p.form.RotateComboBoxOnChange(p.form.rotateCombo()->currentIndex());
            p.form.PowerFrequencyComboBoxOnChange(p.form.powerFrequencyCombo()->currentIndex());
            p.form.ExposureComboBoxOnChange(p.form.exposureCombo()->currentIndex());
            p.form.WhiteBalanceComboBoxOnChange(p.form.whiteBalanceCombo()->currentIndex());
            QCOMPARE(stored(qPrintable(key)), QByteArray("marker"));
        }
    }

    void aRefusedWriteSavesNothingAndPutsTheListBack()
    {
        Panel p(6);
        // The key is the start of a recorded call, register 8 with its value left open, so the
        // write is refused whatever value is tried. The cast turns the failure code into a
        // negative int32_t.
        p.camera.failures[QStringLiteral("WriteToASIC_TR100(8,")] = int32_t(0x80004005);
        p.form.rotateCombo()->setCurrentIndex(1);
        QCOMPARE(p.form.rotateCombo()->currentIndex(), 0);
        QCOMPARE(stored("Rotate"), QByteArray("0"));
        // The refused write itself is recorded, so one entry means that setting the list back to 0
        // did not send a second command.
        QCOMPARE(p.camera.calls, QStringList { "WriteToASIC_TR100(8,3)" }); // put back unsent
    }

    void theWirelessPanelDisabledSendsOnlyTheOneShotAF()
    {
        // Declared before the panel so that it outlives it. A QWidget deletes its children, and
        // this child is a member of Panel, which must not be deleted that way.
        QWidget parent;
        Panel p(9);
        p.form.setParent(&parent);
        // Disabling the parent disables the form and its controls with it. Setting an index or a
        // value from code still works on them, so the handlers run and have to decide by
        // themselves not to send.
        parent.setEnabled(false);
        p.form.photoCombo()->setCurrentIndex(1);
        p.form.powerFrequencyCombo()->setCurrentIndex(1);
        p.form.focusSlider()->setValue(12);
        // Called directly, because a disabled button takes no mouse click.
        p.form.AFButtonClicked();
        QCOMPARE(p.sent, QStringList { "wireless(e0000,1000e,2)" });
        // The frequency is saved although nothing was sent for it, so on this model saving does
        // not depend on the command going out.
        QCOMPARE(stored("RV300PowerFrequency"), QByteArray("1"));
        p.form.setParent(nullptr);
    }

    // The setters carry answers from the camera side into the controls. If showing an answer sent
    // it out again, each answer would come back to the camera as a command; the setters therefore
    // have to move the controls without emitting.
    void answersAndWirelessStateAreShownNotEchoed()
    {
        Panel p(8);
        p.form.SetPhototextValue(1);
        p.form.SetPowerFrequencyValue(1);
        p.form.SetRotateValue(2);
        p.form.SetAutoexposureValue(1);
        p.form.SetAutoWhiteBalanceValue(1);
        p.form.InitialFocusSliderValue(10, 90, 50);
        // Both values lie outside their lists. They are ignored and do not clear the choice:
        // rotation stays at 2 and photo/text at 1, as checked below.
        p.form.SetRotateValue(4);
        p.form.SetPhototextValue(-1);
        QVERIFY(p.sent.isEmpty());
        QCOMPARE(p.form.photoCombo()->currentIndex(), 1);
        QCOMPARE(p.form.rotateCombo()->currentIndex(), 2);
        QCOMPARE(p.form.focusSlider()->value(), 50);

        Panel w(9);
        // The second argument lands on the rotation list as position 3. The saved wireless
        // frequency stays as init() left it.
        w.form.InitializeFormRV300_Extension(1, 3, -1);
        QVERIFY(w.sent.isEmpty());
        QCOMPARE(w.form.rotateCombo()->currentIndex(), 3);
        QCOMPARE(stored("RV300PowerFrequency"), QByteArray("0"));
    }

    // For the wireless model the saved frequency wins over the reported one. With 1 saved, a
    // report of 1 needs nothing, while a report of 0 sends the command for position 1, the same
    // text as in the "9 60" row, and leaves both the field and the ini at 1.
    void theSavedWirelessFrequencyIsPutBackAndKept()
    {
        saved("RV300PowerFrequency", g_RegIniInfo.RV300PowerFrequency, 1);
        Panel p(9);
        p.form.InitializeFormRV300_POWERFREQUENCY(1);
        QVERIFY(p.sent.isEmpty());
        p.form.InitializeFormRV300_POWERFREQUENCY(0);
        QCOMPARE(p.sent, QStringList { "wireless(d0000,2000d,2)" });
        QCOMPARE(int(g_RegIniInfo.RV300PowerFrequency), 1);
        QCOMPARE(stored("RV300PowerFrequency"), QByteArray("1"));
    }

    void serverCommandsOfModel6ReachTheCamera()
    {
        Panel p(6);
        p.form.PowerFrequencyComboBoxOnChangeServer(0); // equal to the saved value: nothing
        p.form.PowerFrequencyComboBoxOnChangeServer(1);
        // Position 4 is past the end of the list and is dropped: the only rotation write recorded
        // comes from the next line.
        p.form.RotateComboBoxOnChangeServer(4);
        p.form.RotateComboBoxOnChangeServer(1);
        p.form.WhiteBalanceComboBoxOnChangeServer(0); // manual without a pending auto: setting only
        // The parentheses are needed: the preprocessor splits macro arguments at commas inside
        // braces, so a list of two texts would otherwise count as two arguments.
        QCOMPARE(p.camera.calls, (QStringList { "WriteToASIC_TR100(13,2)", "WriteToASIC_TR100(8,3)" }));
        QCOMPARE(stored("PowerFrequency"), QByteArray("1"));
        QCOMPARE(stored("Rotate"), QByteArray("1"));
        // The server counts the other way round here: its 0 is stored as 1, the position of manual
        // in the panel's list.
        QCOMPARE(stored("AutoWhiteBalance"), QByteArray("1"));
    }

    void model6FillsItsSizesFocusAndFirmware()
    {
        saved("FrameRate", g_RegIniInfo.FrameRate, 15);
        saved("AnyTimeAF", g_RegIniInfo.AnyTimeAF, 0);
        // Set up by hand and not through Panel, because the camera needs its formats, focus and
        // registers before the first show, and because its calls must not be emptied before the
        // last check.
        FakeCaptureCamera camera;
        camera.formats = { "MJPG,640x480", "Invalid", "MJPG,1920x1080", "MJPG,1024x768" };
        // Counts in the camera's own list, where 2 is 1920x1080 with "Invalid" still in its place.
        camera.current = 2;
        camera.focus[0] = 33;
        // Registers 1 to 7 hold one character each, so register 1 answers V and register 7 answers
        // A.
        for (int a = 1; a <= 7; ++a)
            camera.tr100Registers[a] = "V1.2.3A"[a - 1];
        SettingForm form;
        form.setCamera(&camera);
        QObject::connect(&form, &SettingForm::SynDeviceModelSignals, [](DWORD &v) { v = 6; });
        QStringList sent;
        QObject::connect(&form, &SettingForm::RTSPClientCommandSignals, [&](int c, int) { sent << QString::number(c); });
        form.SettingFormShow();
        QStringList items;
        for (int i = 0; i < form.resolutionCombo()->count(); ++i)
            items << form.resolutionCombo()->itemText(i);
        // "Invalid" is dropped, and a size gets one entry per frame rate: 640x480 one, 1920x1080
        // three, 1024x768 two. List positions therefore no longer match the camera's indexes.
        QCOMPARE(items, (QStringList { "MJPG,640x480", "MJPG,1920x1080,High frame rate",
                            "MJPG,1920x1080,Middle frame rate", "MJPG,1920x1080,Low frame rate",
                            "MJPG,1024x768,High frame rate", "MJPG,1024x768,Middle frame rate" }));
        // The camera's size 1920x1080 starts at position 1 and the saved rate of 15 picks its
        // Middle entry, which gives 2.
        QCOMPARE(form.resolutionCombo()->currentIndex(), 2);
        QCOMPARE(form.outputSizeEntry(3).frameRate, 5);
        QCOMPARE(form.focusSlider()->value(), 33);
        QVERIFY(form.focusSlider()->isEnabled());
        QCOMPARE(form.firmwareLabel()->text(), QStringLiteral("V1.2.3A"));
        QVERIFY(form.factoryResetButton()->isHidden());
        QVERIFY(camera.calls.isEmpty()); // filling writes nothing back

        // A silent camera: "NA" after one failed read.
        FakeCaptureCamera silent;
        silent.readsFail = true;
        form.setCamera(&silent);
        form.InitializeForm();
        QCOMPARE(form.firmwareLabel()->text(), QStringLiteral("NA"));
        // A failed read ends the attempt at the first register; only registers that can be read
        // but hold nothing are tried again.
        QCOMPARE(silent.reads, 1);
        // A camera answering zeros: ten tries, then "NA".
        FakeCaptureCamera zeros;
        form.setCamera(&zeros);
        form.InitializeForm();
        QCOMPARE(form.firmwareLabel()->text(), QStringLiteral("NA"));
        // Ten tries over the seven registers.
        QCOMPARE(zeros.reads, 70);
        // This camera offers no formats, so the sizes taken from the first camera must be gone and
        // not merely added to.
        QVERIFY(form.resolutionCombo()->count() == 0);
        QCOMPARE(form.capabilityCount(), 0u);
    }

    // The camera's focus range may be wider than the slider's first 0..255, or narrower than the
    // range a camera shown before had: either way the first show puts the camera's own value on
    // the slider, and a nudge from there writes the value next to it.
    void model6ShowsTheCamerasFocusOnFirstShow_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("afterAWiderCamera");
        // A slider clamps its value to its range, so setting 600 before widening 0..255 would
        // leave it at 255.
        QTest::newRow("600 in 0..1023") << 600 << 0 << 1023 << false;
        QTest::newRow("1023, the top of 0..1023") << 1023 << 0 << 1023 << false;
        QTest::newRow("40 in 0..255") << 40 << 0 << 255 << false;
        // Here the range lies wholly above the first one: raising the minimum drags the old value
        // up to 300 before the camera's 450 can be set.
        QTest::newRow("450 in 300..900, above the first range") << 450 << 300 << 900 << false;
        // Narrowing 0..1023 to 0..10 pulls the old 600 down to 10. That passing value must neither
        // stay on the slider nor be written to the camera.
        QTest::newRow("5 in 0..10 after a 0..1023 camera at 600") << 5 << 0 << 10 << true;
        QTest::newRow("350 in 300..400 after a 0..1023 camera at 600") << 350 << 300 << 400 << true;
    }

    void model6ShowsTheCamerasFocusOnFirstShow()
    {
        QFETCH(int, value);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, afterAWiderCamera);
        SettingForm form;
        QObject::connect(&form, &SettingForm::SynDeviceModelSignals, [](DWORD &v) { v = 6; });
        FakeCaptureCamera wider;
        wider.focus[0] = 600;
        wider.focus[1] = 0;
        wider.focus[2] = 1023;
        // Leaves the slider at 600 in 0..1023, so that the second camera is shown on a form that
        // already carries another range and value.
        if (afterAWiderCamera) {
            form.setCamera(&wider);
            form.SettingFormShow();
            QCOMPARE(form.focusSlider()->value(), 600);
        }
        FakeCaptureCamera camera;
        camera.focus[0] = value;
        camera.focus[1] = minimum;
        camera.focus[2] = maximum;
        form.setCamera(&camera);
        form.SettingFormShow();
        QSlider *slider = form.focusSlider();
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->value(), value);
        QVERIFY(slider->isEnabled());
        // Values the slider passes through while range and value are being set would be recorded
        // here as SetFocusValue calls.
        QVERIFY(camera.calls.isEmpty());

        // At the top of the range the step goes down, 1023 to 1022: one step up would be clamped
        // back to the same value and emit nothing.
        const int nudged = value < maximum ? value + 1 : value - 1;
        slider->setValue(nudged);
        QCOMPARE(camera.calls, QStringList { QStringLiteral("SetFocusValue(%1,0)").arg(nudged) });
    }

    void sizeListsAreBoundedAndFilteredPerModel()
    {
        FakeCaptureCamera camera;
        for (int i = 0; i < 80; ++i)
            camera.formats.push_back("MJPG," + std::to_string(100 + i) + "x100");
        SettingForm form;
        form.setCamera(&camera);
        QObject::connect(&form, &SettingForm::SynDeviceModelSignals, [](DWORD &v) { v = 6; });
        form.InitializeForm();
        // At most 50 of the 80 sizes are taken over. These sizes get one entry each, so the list
        // holds 50 as well.
        QCOMPARE(form.capabilityCount(), 50u);
        QCOMPARE(form.resolutionCombo()->count(), 50);
        QCOMPARE(form.resolutionCombo()->currentIndex(), -1); // no current capability

        FakeCaptureCamera kv;
        kv.formats = { "MJPG,800x600", "INVALID", "MJPG,1280x720", "MJPG,800x600", "YUY2,640x480" };
        kv.current = 3;
        SettingForm four;
        four.setCamera(&kv);
        QObject::connect(&four, &SettingForm::SynDeviceModelSignals, [](DWORD &v) { v = 4; });
        four.InitializeForm();
        QStringList items;
        for (int i = 0; i < four.resolutionCombo()->count(); ++i)
            items << four.resolutionCombo()->itemText(i);
        // Model 4 filters differently from model 6: INVALID stays in the list, 1280x720 is left
        // out, and the repeated 800x600 appears once at its first place.
        QCOMPARE(items, (QStringList { "MJPG,800x600", "INVALID", "YUY2,640x480" }));
    }

    void anOutputSizeChangeStopsSavesAndRestarts()
    {
        Panel p(6);
        p.camera.formats = { "MJPG,640x480", "MJPG,1280x720" };
        p.camera.current = 0;
        p.form.SettingFormShow();
        p.sent.clear();
        // Position 1 is 1280x720 at High and 2 the same size at Middle. Both stand for the
        // camera's format 1, so Resolution and the restart carry 1 and not the list position 2.
        p.form.resolutionCombo()->setCurrentIndex(2); // 1280x720, Middle
        // The grabbing has to be stopped before the restart is asked for, so the order of the two
        // entries is part of the check.
        QCOMPARE(p.sent, (QStringList { "stop", "restart(1)" }));
        QCOMPARE(stored("Resolution"), QByteArray("1"));
        QCOMPARE(stored("FrameRate"), QByteArray("15"));
        QCOMPARE(stored("Resolution2"), QByteArray("MJPG,1280x720,Middle frame rate"));
        QVERIFY(!p.form.isVisible());

        // Model 9 asks for a reboot and saves nothing.
        SetIniData_Standard("BASIC_INFO", "Resolution", "7", settingsFolderString());
        Panel w(9);
        // Fills the size list of the wireless model; what this sends is not under test and is
        // dropped before the choice is made.
        w.form.InitializeFormRV300_RESOLUTION(1);
        w.sent.clear();
        w.form.resolutionCombo()->setCurrentIndex(4);
        QCOMPARE(w.sent, (QStringList { "wireless(0,4,4)", "box(Warning,Please reboot RV-300 to apply setting.)" }));
        // The 7 written before is a marker: it would be overwritten if this model saved its size
        // like model 6.
        QCOMPARE(stored("Resolution"), QByteArray("7"));
        QVERIFY(w.form.isVisible());
    }

    void thePanelHasItsSizeAndPlace()
    {
        SettingForm form;
        QCOMPARE(form.size(), QSize(710, 500));
        form.UpdateFormSize(1280, 720);
        // The panel is centred across the width, (1280 - 710) / 2 = 285. Its top is 141, which is
        // 31 below the centred (720 - 500) / 2 = 110.
        QCOMPARE(form.geometry(), QRect(285, 141, 710, 500));
        // Looked up by object name, so renaming the box in the form breaks this check. The buttons
        // have to be its direct children.
        auto *group = form.findChild<QGroupBox *>(QStringLiteral("groupBox"));
        for (TBButton *b : { form.afCheckButton(), form.factoryResetButton(), form.autoFocusButton() })
            QCOMPARE(b->parentWidget(), group);
    }
};

QTEST_MAIN(SettingFormTest)
#include "test_SettingForm.moc"
