/*
 * Drives the dialog that asks for 50 or 60 Hz and compares the camera writes it causes with the
 * settings it stores. The frequency cases seed the global record and the file with saved(), build
 * a Shown, which wires the form to a recording camera and shows it, then operate the buttons and
 * read the results back. PowerFrequency 1 stands for 60 Hz and 0 for 50 Hz; Count 0 means the
 * question is still unanswered. Seeding has to come before Shown, because its constructor already
 * shows the dialog. The settings folder is shared by the cases, so each frequency case seeds
 * again.
 */
#include "FakeCaptureCamera.h"
#include "dc_lib/CameraModels.h"
#include "settings/ConfigForm.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/TBButton.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

// The power-frequency question against a recording camera, with the settings in PIVRA.ini of a
// settings folder of its own (XDG_CONFIG_HOME in a temporary folder). What it checks throughout:
// after Save, Cancel or a close, the camera's last write and "PowerFrequency" agree.
class ConfigFormTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    // Reads the file instead of g_RegIniInfo, so a value that was changed only in memory is
    // noticed. A failed read gives "<missing>", which cannot be confused with an empty or numeric
    // value.
    QByteArray storedValue(const char *key) const
    {
        char value[64] = {};
        if (GetBasicInfoFromINI_Standard(
                "BASIC_INFO", key, value, settingsFolderString(), sizeof value)
            != 0)
            return QByteArray("<missing>");
        return QByteArray(value);
    }

    QString iniPath() const
    {
        return QDir(QString::fromUtf8(settingsFolderString()))
            .filePath(QStringLiteral("PIVRA.ini"));
    }

    // Puts the global record and the file in the same starting state. If only one were set, a
    // later comparison could pass or fail on a leftover from the case before.
    static void saved(int powerFrequency, int count)
    {
        g_RegIniInfo.PowerFrequency = powerFrequency;
        g_RegIniInfo.Count = count;
        SetIniData_Standard("BASIC_INFO", "PowerFrequency",
            QByteArray::number(powerFrequency).constData(), settingsFolderString());
        SetIniData_Standard(
            "BASIC_INFO", "Count", QByteArray::number(count).constData(), settingsFolderString());
    }

    // A shown dialog of model with its camera and a record of the controller's wireless writes.
    struct Shown
    {
        // Declared before form, so it is destroyed after it and the pointer given to setCamera()
        // stays valid for the form's whole life.
        FakeCaptureCamera camera;
        ConfigForm form;
        QStringList wireless;
        // The connections are made before ConfigFormShow(), so a signal the form emits while
        // showing already finds its receiver.
        Shown(int model, bool kv110 = false)
        {
            form.setCamera(&camera);
            form.UpdateDeviceInformation(kv110);
            // The model is returned through the reference argument. A connection to a plain lambda
            // without a context object runs directly, so m is filled in before the emit returns.
            QObject::connect(&form, &ConfigForm::SynDeviceModel, [model](DWORD &m) { m = DWORD(model); });
            QObject::connect(&form, &ConfigForm::WriteASIC_RV300Signals,
                [this](uint reg, uint value, int kind) {
                    // Register and value are written in hexadecimal and kind in decimal: 0xd0000,
                    // 0x2000d and 2 become "d0000,2000d,2", the form used in the row for model 9.
                    wireless << QStringLiteral("%1,%2,%3").arg(reg, 0, 16).arg(value, 0, 16).arg(kind);
                });
            form.ConfigFormShow();
        }
        // The camera's and the controller's writes in one list.
        QStringList writes() const { return camera.calls + wireless; }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Has to be set before PivraInitialize(), so that the settings folder is set up under the
        // temporary one.
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        QCOMPARE(PivraInitialize(), 0);
        // A failure here stops the whole run before any case can write settings outside the
        // temporary folder.
        QVERIFY(QString::fromUtf8(settingsFolderString()).startsWith(m_home.path()));
    }

    void aChoiceReachesTheCameraOfEachModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("kv110");
        QTest::addColumn<QString>("sixty");
        QTest::addColumn<QString>("fifty");
        QTest::newRow("3") << 3 << false << "WriteToASIC(2304,4)" << "WriteToASIC(2304,12)";
        QTest::newRow("4") << 4 << false << "WriteToASIC(2304,4)" << "WriteToASIC(2304,12)";
        QTest::newRow("4 KV110") << 4 << true << "WriteToASIC_KV110_TR100(13,2)"
                                 << "WriteToASIC_KV110_TR100(13,1)";
        QTest::newRow("6") << 6 << false << "WriteToASIC_TR100(13,2)" << "WriteToASIC_TR100(13,1)";
        QTest::newRow("9") << 9 << false << "d0000,2000d,2" << "d0000,1000d,2";
        // Empty texts mean that this model gets no write at all for either choice.
        QTest::newRow("11") << 11 << false << "" << "";
    }

    // Calls the two click slots directly, first 50 Hz and then 60 Hz, and expects exactly one
    // write for each in that order. Because the full list is compared, a write made while the
    // dialog is being shown would fail the case too.
    void aChoiceReachesTheCameraOfEachModel()
    {
        QFETCH(int, model);
        QFETCH(bool, kv110);
        QFETCH(QString, sixty);
        QFETCH(QString, fifty);
        saved(1, 0);
        Shown shown(model, kv110);
        shown.form.RadioButton50HzClick();
        QCOMPARE(shown.form.button50Hz()->state(), 1);
        QCOMPARE(shown.form.button60Hz()->state(), 0);
        shown.form.RadioButton60HzClick();
        QCOMPARE(shown.form.button60Hz()->state(), 1);
        const QStringList expected = sixty.isEmpty() ? QStringList() : QStringList { fifty, sixty };
        // writes() puts the camera's calls before the wireless ones whatever their real order.
        // That does no harm here, as each row expects writes on one of the two paths only.
        QCOMPARE(shown.writes(), expected);
        QCOMPARE(storedValue("PowerFrequency"), QByteArray("1")); // choosing saves nothing
        QCOMPARE(storedValue("Count"), QByteArray("0"));
    }

    void everyWayOutLeavesCameraAndSettingsAgreeing_data()
    {
        QTest::addColumn<int>("savedFrequency");
        QTest::addColumn<QString>("choice"); // "", "50" or "60"
        QTest::addColumn<QString>("leave"); // "save", "cancel" or "close"
        QTest::addColumn<QString>("lastWrite");
        QTest::addColumn<int>("frequencyAfter");
        // With nothing chosen, Save gives 60 Hz although 0 was stored: an unanswered question
        // starts at 60 Hz, not at the stored value.
        QTest::newRow("save untouched") << 0 << "" << "save" << "WriteToASIC_TR100(13,2)" << 1;
        QTest::newRow("save 50") << 1 << "50" << "save" << "WriteToASIC_TR100(13,1)" << 0;
        // Cancel goes back to the stored frequency: 0 is stored, 60 is clicked, and the last write
        // is the 50 Hz one, (13,1).
        QTest::newRow("cancel over 50 saved") << 0 << "60" << "cancel" << "WriteToASIC_TR100(13,1)" << 0;
        QTest::newRow("cancel 50 over 60") << 1 << "50" << "cancel" << "WriteToASIC_TR100(13,2)" << 1;
        QTest::newRow("close unanswered") << 0 << "60" << "close" << "WriteToASIC_TR100(13,1)" << 0;
    }

    void everyWayOutLeavesCameraAndSettingsAgreeing()
    {
        QFETCH(int, savedFrequency);
        QFETCH(QString, choice);
        QFETCH(QString, leave);
        QFETCH(QString, lastWrite);
        QFETCH(int, frequencyAfter);
        saved(savedFrequency, 0);
        Shown shown(CameraModel::GraphCamera6);
        if (choice == QLatin1String("50"))
            QTest::mouseClick(shown.form.button50Hz(), Qt::LeftButton);
        else if (choice == QLatin1String("60"))
            QTest::mouseClick(shown.form.button60Hz(), Qt::LeftButton);
        if (leave == QLatin1String("save"))
            QTest::mouseClick(shown.form.saveButton(), Qt::LeftButton);
        else if (leave == QLatin1String("cancel"))
            QTest::mouseClick(shown.form.cancelButton(), Qt::LeftButton);
        else
            shown.form.close();
        QVERIFY(!shown.form.isVisible());
        // last() must not be called on an empty list, so this check has to come first.
        QVERIFY(!shown.camera.calls.isEmpty());
        QCOMPARE(shown.camera.calls.last(), lastWrite);
        QCOMPARE(storedValue("PowerFrequency"), QByteArray::number(frequencyAfter));
        QCOMPARE(int(g_RegIniInfo.PowerFrequency), frequencyAfter);
        // Cancel and close count as answers too, so Count becomes 1 on every way out tested here.
        QCOMPARE(storedValue("Count"), QByteArray("1"));
        QCOMPARE(int(g_RegIniInfo.Count), 1);
        // The buttons show what the camera has.
        QCOMPARE(shown.form.button60Hz()->state(), frequencyAfter);
    }

    void aRefusedSaveKeepsTheSavedFrequency()
    {
        saved(1, 0);
        Shown shown(CameraModel::GraphCamera6);
        // The failure is keyed by the call's recorded text, so only the 50 Hz write is refused and
        // the 60 Hz one still works. The cast turns the code into a negative int32_t.
        shown.camera.failures[QStringLiteral("WriteToASIC_TR100(13,1)")] = int32_t(0x80004005);
        QTest::mouseClick(shown.form.button50Hz(), Qt::LeftButton);
        QTest::mouseClick(shown.form.saveButton(), Qt::LeftButton);
        QCOMPARE(storedValue("PowerFrequency"), QByteArray("1"));
        // The question counts as answered although the choice was refused, and the button goes
        // back to 60 Hz.
        QCOMPARE(storedValue("Count"), QByteArray("1"));
        QCOMPARE(shown.form.button60Hz()->state(), 1);
    }

    // CloseConfigForm() only hides the dialog. Unlike close() in the case above, it writes nothing
    // to the camera and leaves Count at 0.
    void hidingLeavesTheQuestionOpen()
    {
        saved(1, 0);
        Shown shown(CameraModel::GraphCamera6);
        shown.form.CloseConfigForm();
        QVERIFY(!shown.form.isVisible());
        QVERIFY(shown.form.unanswered());
        QCOMPARE(storedValue("Count"), QByteArray("0"));
        QVERIFY(shown.camera.calls.isEmpty());
    }

    void unwritableSettingsFileIsReportedAndPageStaysOpen()
    {
        saved(1, 0);
        // A folder in place of the file: no write can succeed, for any user.
        const QString path = iniPath();
        // saved() has just written the file, so it must exist; without it the rename below would
        // have nothing to move.
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::rename(path, path + QStringLiteral(".kept")));
        QVERIFY(QDir().mkdir(path));

        Shown shown(CameraModel::GraphCamera6);
        QTest::mouseClick(shown.form.button50Hz(), Qt::LeftButton);
        QTest::mouseClick(shown.form.saveButton(), Qt::LeftButton);
        QCOMPARE(int(g_RegIniInfo.PowerFrequency), 0); // this run follows the choice
        QVERIFY(shown.form.isVisible());
        QVERIFY(!lastSettingsWriteFailure().isEmpty());
        QCOMPARE(shown.form.status(), lastSettingsWriteFailure());

        // Puts the real file back, because the settings folder is shared with the other cases.
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(QFile::rename(path + QStringLiteral(".kept"), path));
    }

    void theDialogHasItsSizeAndPlace()
    {
        ConfigForm form;
        QCOMPARE(form.size(), QSize(381, 262));
        form.UpdateFormSize(1280, 720);
        QCOMPARE(form.geometry(), QRect(450, 260, 381, 262));
        form.UpdateFormSize(1001, 777);
        // The expected x centres the dialog: (1001 - 381) / 2 = 310. For a width of 1280 the half,
        // 449.5, is expected as 450.
        QCOMPARE(form.geometry(), QRect(310, 290, 381, 262));
        for (TBButton *button : { form.button60Hz(), form.button50Hz(), form.saveButton(), form.cancelButton() })
            QCOMPARE(button->parentWidget(), form.findChild<QGroupBox *>(QStringLiteral("groupBox")));
    }
};

QTEST_MAIN(ConfigFormTest)
#include "test_ConfigForm.moc"
