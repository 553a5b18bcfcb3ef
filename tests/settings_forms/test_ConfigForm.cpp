#include "settings/ConfigForm.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The power-frequency page writes its choice through the settings store into PIVRA.ini of a
// settings folder of its own (XDG_CONFIG_HOME in a temporary folder).
class ConfigFormTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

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

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        QCOMPARE(PivraInitialize(), 0);
        QVERIFY(QString::fromUtf8(settingsFolderString()).startsWith(m_home.path()));
    }

    void okWritesPowerFrequencyAndCount_data()
    {
        QTest::addColumn<int>("comboIndex");
        QTest::addColumn<int>("value");
        QTest::newRow("60 Hz") << 1 << 2;
        QTest::newRow("50 Hz") << 0 << 1;
    }

    void okWritesPowerFrequencyAndCount()
    {
        QFETCH(int, comboIndex);
        QFETCH(int, value);
        QVERIFY(SetIniData_Standard("BASIC_INFO", "Count", "0", settingsFolderString()) == 1);
        g_RegIniInfo.Count = 0;

        ConfigForm form;
        form.ConfigFormShow();
        QVERIFY(form.isVisible());
        form.findChild<QComboBox *>(QStringLiteral("powerFrequencyCombo"))
            ->setCurrentIndex(comboIndex);
        QTest::mouseClick(
            form.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);

        QCOMPARE(storedValue("PowerFrequency"), QByteArray::number(value));
        QCOMPARE(storedValue("Count"), QByteArray("1"));
        QCOMPARE(int(g_RegIniInfo.PowerFrequency), value);
        QCOMPARE(int(g_RegIniInfo.Count), 1);
        QVERIFY(!form.isVisible()); // applied and closed
    }

    void showPresentsTheStoredValue()
    {
        g_RegIniInfo.PowerFrequency = 2;
        ConfigForm form;
        form.ConfigFormShow();
        QCOMPARE(form.powerFrequency(), 2);
        g_RegIniInfo.PowerFrequency = 1;
        form.ConfigFormShow();
        QCOMPARE(form.powerFrequency(), 1);
    }

    void unwritableSettingsFileIsReportedAndPageStaysOpen()
    {
        // A folder in place of the file: no write can succeed, for any user.
        const QString path = iniPath();
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::rename(path, path + QStringLiteral(".kept")));
        QVERIFY(QDir().mkdir(path));

        ConfigForm form;
        form.ConfigFormShow();
        QVERIFY(!form.applyPowerFrequency(2));
        QCOMPARE(int(g_RegIniInfo.PowerFrequency), 2); // this run follows the choice
        QVERIFY(form.isVisible());
        const QStringList texts = [&form] {
            QStringList all;
            for (QLabel *label : form.findChildren<QLabel *>())
                all << label->text();
            return all;
        }();
        QVERIFY(!lastSettingsWriteFailure().isEmpty());
        QVERIFY2(
            texts.contains(lastSettingsWriteFailure()), qPrintable(texts.join(QLatin1Char('|'))));

        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(QFile::rename(path + QStringLiteral(".kept"), path));
    }

    void valueOutsideTheChoiceIsRefused()
    {
        ConfigForm form;
        QVERIFY(
            SetIniData_Standard("BASIC_INFO", "PowerFrequency", "1", settingsFolderString()) == 1);
        QVERIFY(!form.applyPowerFrequency(7));
        QCOMPARE(storedValue("PowerFrequency"), QByteArray("1"));
    }

    void closeSlotsHide()
    {
        ConfigForm form;
        form.ConfigFormShow();
        form.CloseConfigForm();
        QVERIFY(!form.isVisible());
        form.ConfigFormShow();
        QTest::mouseClick(
            form.findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(ConfigFormTest)
#include "test_ConfigForm.moc"
