/*
 * Runs the settings loader against real files in a throwaway home and compares two results: the
 * raw text left in PIVRA.ini and the fields of the global record g_RegIniInfo. A typical test
 * prepares the file or folder, calls PivraInitialize or readSettingsFile, then checks both sides,
 * because the text kept in the file and the value read from it may differ. One table of
 * first-start expectations serves both sides. The environment variables and the record are shared
 * by the whole process, so the fixture restores the former after a test, and the load at the start
 * of a test refreshes the latter. The last test needs no file and checks a record of its own under
 * two threads.
 */
#include "fixtures/LogCapture.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <thread>

// Readable failure messages.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Each test runs with a HOME of its own, empty at the start, and no XDG_CONFIG_HOME.
class SettingsStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp before anything is saved or changed, so TearDown then
        // has nothing to restore.
        ASSERT_TRUE(home_.isValid());
        // Both variables must be saved before the calls below overwrite them, or TearDown would
        // put back the test's own values.
        saveEnv("HOME");
        saveEnv("XDG_CONFIG_HOME");
        qputenv("HOME", home_.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }

    void TearDown() override
    {
        for (auto it = savedEnv_.begin(); it != savedEnv_.end(); ++it) {
            // A null value marks a variable that was not set before the test. It is removed again
            // instead of being set to an empty text, which other code could tell apart from unset.
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }

    void saveEnv(const char *name)
    {
        savedEnv_[name] = qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
    }

    // Points the settings somewhere new, so no earlier file of the same name is in play.
    void useConfigHome(const QString &configHome)
    {
        // The member and the variable must change together: folder() works out the expected path
        // from the member, while the loader goes by the environment.
        configHome_ = configHome;
        qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    }

    // Works out the expected folder independently of the loader, so that settingsFolderString()
    // can be checked against it. Without a config home, a home of /tmp/x gives
    // /tmp/x/.config/Kestrix4K.
    QString folder() const
    {
        return (configHome_.isEmpty() ? home_.path() + "/.config" : configHome_) + "/Kestrix4K";
    }
    QString iniPath() const { return folder() + "/PIVRA.ini"; }
    QString defaultCapturePath() const { return home_.path() + "/Documents/Kestrix 4K"; }

    // Replaces the whole file, creating the folder if needed. The ASSERTs leave only this helper,
    // not the calling test. The content is flushed when the local QFile is destroyed, so a load
    // after the call sees all of it.
    void writeIni(const QByteArray &content) const
    {
        ASSERT_TRUE(QDir().mkpath(folder()));
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The lines of [BASIC_INFO] as they stand in the file, value text untouched.
    QMap<QString, QString> fileBasicInfo() const
    {
        // Parsed by hand rather than through the settings code, so that quotes and odd number
        // texts show exactly as written. A file that cannot be opened gives an empty map, and a
        // key that occurs twice keeps its last value.
        QMap<QString, QString> values;
        QFile file(iniPath());
        if (!file.open(QIODevice::ReadOnly))
            return values;
        bool inGroup = false;
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
            // Any line starting with a bracket ends the current group, so keys of later sections
            // are not mixed in.
            if (line.startsWith('[')) {
                inGroup = line.trimmed() == "[BASIC_INFO]";
                continue;
            }
            // Splits at the first equals sign, so "Probe=x=y" gives the key Probe with the value
            // x=y. Lines without one (-1) or with an empty key (0) are skipped.
            const int equals = line.indexOf('=');
            if (inGroup && equals > 0)
                values[line.left(equals)] = line.mid(equals + 1);
        }
        return values;
    }

    // Removes the directory tree when the fixture object is destroyed, which happens after
    // TearDown.
    QTemporaryDir home_;
    // Empty as long as the settings are expected under HOME; set only by useConfigHome.
    QString configHome_;
    // Values as they were before the test, by variable name; null stands for "was not set".
    QMap<QByteArray, QByteArray> savedEnv_;
};

// What the record holds, by key; numbers and flags as text so one table covers every field.
QString recordValue(const QString &key)
{
    // Static because the table below is built once and its functions refer to this name on every
    // later call. They read the field when called, so a result is always the current value and not
    // the one at the time the table was built.
    static RegIniInfo &r = g_RegIniInfo;
    static const QMap<QString, std::function<QString()>> fields = {
        { "EnableVideoCodec", [&] { return QString::number(r.EnableVideoCodec); } },
        { "VideoCodec", [&] { return r.VideoCodec.get(); } },
        { "EnableAudioRecorder", [&] { return QString::number(r.EnableAudioRecorder); } },
        { "AudioName", [&] { return r.AudioName.get(); } },
        { "CapturePath", [&] { return r.CapturePath.get(); } },
        { "SimpleMode", [&] { return QString::number(r.SimpleMode); } },
        { "AutoExposure", [&] { return QString::number(r.AutoExposure); } },
        { "AutoWhiteBalance", [&] { return QString::number(r.AutoWhiteBalance); } },
        { "PhotoText", [&] { return QString::number(r.PhotoText); } },
        { "Rotate", [&] { return QString::number(r.Rotate); } },
        { "PowerFrequency", [&] { return QString::number(r.PowerFrequency); } },
        { "BrightnessForTR150", [&] { return QString::number(r.BrightnessForTR150); } },
        { "Zoom", [&] { return QString::number(r.Zoom); } },
        { "Resolution", [&] { return QString::number(r.Resolution); } },
        { "Resolution2", [&] { return r.Resolution2.get(); } },
        { "Count", [&] { return QString::number(r.Count); } },
        { "Language", [&] { return QString::number(r.Language); } },
        { "AnyTimeAF", [&] { return QString::number(r.AnyTimeAF); } },
        { "DeviceModel", [&] { return QString::number(r.DeviceModel); } },
        { "FrameRate", [&] { return QString::number(r.FrameRate); } },
        { "TimeLapseInterval", [&] { return QString::number(r.TimeLapseInterval); } },
        { "TimeLapseFrame", [&] { return QString::number(r.TimeLapseFrame); } },
        { "TimeLapseTime", [&] { return QString::number(r.TimeLapseTime); } },
        { "TimeLapseFileName", [&] { return r.TimeLapseFileName.get(); } },
        { "Annotation_ColorState", [&] { return QString::number(r.Annotation_ColorState); } },
        { "Annotation_Transparency", [&] { return QString::number(r.Annotation_Transparency); } },
        { "Annotation_PenWidth", [&] { return QString::number(r.Annotation_PenWidth); } },
        { "Annotation_Tool_Index", [&] { return QString::number(r.Annotation_Tool_Index); } },
        { "Annotation_FontSize_index",
            [&] { return QString::number(r.Annotation_FontSize_index); } },
        { "Annotation_FontType_index",
            [&] { return QString::number(r.Annotation_FontType_index); } },
        { "RTSPIPAddress", [&] { return r.RTSPIPAddress.get(); } },
        { "ShareImage", [&] { return QString::number(r.ShareImage); } },
        { "RTSPPort", [&] { return QString::number(r.RTSPPort); } },
        { "ImageQuality", [&] { return QString::number(r.ImageQuality); } },
        { "UMCast", [&] { return QString::number(r.UMCast); } },
        { "RV300Port", [&] { return r.RV300Port.get(); } },
        { "RV300Width", [&] { return r.RV300Width.get(); } },
        { "RV300Height", [&] { return r.RV300Height.get(); } },
        { "RV300PowerFrequency", [&] { return QString::number(r.RV300PowerFrequency); } },
        { "RV300Mac", [&] { return r.RV300Mac.get(); } },
        { "AudioIndex", [&] { return QString::number(r.AudioIndex); } },
        { "DebugMode", [&] { return QString::number(r.DebugMode); } },
        { "DigitalZoom", [&] { return QString::number(r.DigitalZoom); } },
    };
    // An unknown key gives a text that no expectation uses, so a misspelled key fails the
    // comparison instead of passing as an empty value.
    return fields.value(key, [] { return QStringLiteral("<no such field>"); })();
}

// One key with the text expected in the file and the value expected in the record. They are kept
// apart because the two differ for some keys: a first start writes DebugMode as "false", while the
// record's flag shows as "0".
struct KeyExpectation
{
    const char *key;
    const char *inFile; // nullptr: the key must be absent
    // nullptr: the key exists in the file only and has no field in recordValue, so the record
    // check skips it.
    const char *inRecord;
};

// A first start: every "created" value, plus the keys the loader adds.
const KeyExpectation kFirstStart[] = {
    { "EnableVideoCodec", "1", "1" },
    { "VideoCodec", "Microsoft Video 1", "Microsoft Video 1" },
    { "EnableAudioRecorder", "1", "1" },
    { "AudioName", nullptr, "" },
    { "SimpleMode", "1", "1" },
    { "AutoExposure", "0", "0" },
    { "AutoWhiteBalance", "1", "1" },
    { "PhotoText", "0", "0" },
    { "Rotate", "0", "0" },
    { "PowerFrequency", "1", "1" },
    { "BrightnessForTR150", "128", "128" },
    { "Zoom", "0", "0" },
    { "Resolution", "0", "0" },
    // QSettings quotes a value holding a comma when it writes one, as every copy of the program
    // always has.
    { "Resolution2", "\"MJPG,1024x768\"", "MJPG,1024x768" },
    { "Count", "0", "0" },
    { "Language", "0", "0" },
    { "AnyTimeAF", "0", "0" },
    { "DeviceModel", "0", "0" },
    { "FrameRate", "20", "20" },
    { "TimeLapseInterval", "5", "5" },
    { "TimeLapseFrame", "100", "100" },
    { "TimeLapseTime", "1", "1" },
    { "TimeLapseFileName", "Vosmar", "Vosmar" },
    { "Annotation_ColorState", "4", "4" },
    { "Annotation_Transparency", "0", "0" },
    { "Annotation_PenWidth", "8", "8" },
    { "Annotation_Tool_Index", "0", "0" },
    { "Annotation_FontSize_index", "8", "8" },
    { "Annotation_FontType_index", "7", "7" },
    { "RTSPIPAddress", "0", "0" },
    { "ShareImage", "0", "0" },
    { "RTSPPort", "8554", "8554" },
    { "ImageQuality", "1", "1" },
    { "UMCast", "0", "0" },
    { "RV300Port", "0", "0" },
    { "RV300Width", "0", "0" },
    { "RV300Height", "0", "0" },
    { "RV300PowerFrequency", "1", "1" },
    { "RV300Mac", "0", "0" },
    { "AudioIndex", "0", "0" },
    { "DebugMode", "false", "0" },
    { "DigitalZoom", "0", "0" },
    { "Brightness", "0", nullptr },
    { "CurrentStreamingAudioIndex", "0", nullptr },
    { "VideoIndex", "0", nullptr },
    { "VideoIndexForResolution", "0", nullptr },
};

// The record after a first start. When nothing could be written, the loader found every key
// missing, so Resolution holds its when-missing value 1 instead of the created 0.
void expectDefaultsInRecord(const QString &capturePath, bool written = true)
{
    for (const KeyExpectation &e : kFirstStart) {
        if (!e.inRecord)
            continue;
        const QString expected
            = (!written && e.key == QLatin1String("Resolution")) ? "1" : e.inRecord;
        // Not fatal, so one run lists every key that is off, each with its name.
        EXPECT_EQ(recordValue(e.key), expected) << e.key;
    }
    // Checked apart from the table because the path depends on the temporary home and is not a
    // constant.
    EXPECT_EQ(g_RegIniInfo.CapturePath.get(), capturePath);
}

TEST_F(SettingsStore, FirstStartCreatesThePrivateFolderWithEveryDefault)
{
    // Makes sure that the folders found later were created by the loader and not by the fixture.
    ASSERT_FALSE(QFileInfo::exists(home_.path() + "/.config"));
    g_RegIniInfo.Zoom = 77; // left over from an earlier load: cleared first

    EXPECT_EQ(PivraInitialize(), 0);
    EXPECT_TRUE(lastSettingsWriteFailure().isEmpty());

    ASSERT_TRUE(QFileInfo(folder()).isDir());
    // The mask covers the group bits (0x0070) and the bits for others (0x0007) of Qt's permission
    // flags. A folder with mode 0700 leaves nothing under it; mode 0755 would leave read and
    // execute bits for both and fail.
    EXPECT_EQ(QFileInfo(folder()).permissions() & 0x0077, QFileDevice::Permissions());
    // The returned folder ends in a slash, which callers hand back unchanged as the folder
    // argument of the readers and writers.
    EXPECT_EQ(QString::fromUtf8(settingsFolderString()), folder() + "/");

    const QMap<QString, QString> file = fileBasicInfo();
    QMap<QString, QString> expectedFile;
    for (const KeyExpectation &e : kFirstStart)
        if (e.inFile)
            expectedFile[e.key] = e.inFile;
    expectedFile["CapturePath"] = defaultCapturePath();
    // Compares whole maps, so an unexpected extra key fails just as a missing one does. A new
    // default in the loader therefore needs a new row in kFirstStart.
    EXPECT_EQ(file, expectedFile);

    expectDefaultsInRecord(defaultCapturePath());
    EXPECT_FALSE(QFileInfo::exists(defaultCapturePath())) << "the loader creates no capture folder";
}

TEST_F(SettingsStore, ConfigFolderFollowsXdgConfigHome)
{
    const QString configHome = home_.path() + "/elsewhere";
    useConfigHome(configHome);

    EXPECT_EQ(PivraInitialize(), 0);
    EXPECT_TRUE(QFileInfo::exists(configHome + "/Kestrix4K/PIVRA.ini"));
    EXPECT_EQ(QString::fromUtf8(settingsFolderString()), configHome + "/Kestrix4K/");
    // With a config home set, nothing may be left behind in the usual place under HOME.
    EXPECT_FALSE(QFileInfo::exists(home_.path() + "/.config"));
}

TEST_F(SettingsStore, HandWrittenValuesFollowTheReadAsRules)
{
    const QString captures = home_.path() + "/Caps 100% done";
    // The folder has to exist, since a capture path that does not is replaced by the default, as
    // BoundaryValuesAndMissingKeys shows.
    ASSERT_TRUE(QDir().mkpath(captures));
    writeIni("; written by hand\n"
             "[BASIC_INFO]\n"
             "Rotate=10\n"
             "AutoExposure=1Az\n"
             "PowerFrequency=zz\n"
             "FrameRate=10\n"
             "TimeLapseFrame=12abc\n"
             "Count=-3\n"
             "Annotation_ColorState=-3\n"
             "Zoom=abc\n"
             "AnyTimeAF=99999999999\n"
             "Resolution=150\n"
             "Language=19\n"
             "TimeLapseInterval=\n"
             "ShareImage=1\n"
             "DebugMode=1\n"
             "DigitalZoom=2\n"
             "Resolution2=MJPG,1920x1080\n"
             "TimeLapseFileName=Lab, Tuesday\n"
             "AudioName=USB Mic (2ch)\n"
             "RV300Mac=00:11:22:33:44:55\n"
             "RTSPIPAddress=192.0.2.7\n"
             "CapturePath="
        + captures.toUtf8() + "\n");

    EXPECT_EQ(PivraInitialize(), 0);

    // The middle column is the file after the load. Values that are reset or added are rewritten
    // there: Resolution=150 becomes 1 and the empty TimeLapseInterval becomes 5. Text that merely
    // reads oddly stays as typed: Count keeps -3 although the record holds 0, and 1Az stays
    // although only 1A is read, 1*16+10 = 26.
    const KeyExpectation cases[] = {
        { "Rotate", "10", "16" }, // hexadecimal
        { "AutoExposure", "1Az", "26" }, // leading hexadecimal digits
        { "PowerFrequency", "zz", "0" }, // no number: 0, the text stays
        { "FrameRate", "10", "10" }, // decimal
        { "TimeLapseFrame", "12abc", "12" }, { "Count", "-3", "0" }, // decimal digits only
        { "Annotation_ColorState", "-3", "-3" }, // int takes a sign
        { "Zoom", "abc", "0" }, { "AnyTimeAF", "99999999999", "2147483647" }, // stops at INT_MAX
        { "Resolution", "1", "1" }, // above 100: reset
        { "Language", "19", "19" }, { "TimeLapseInterval", "5", "5" }, // empty counts as missing
        { "ShareImage", "0", "0" }, // never kept over a start
        { "DebugMode", "1", "1" }, { "DigitalZoom", "2", "1" },
        // Plain texts with commas read whole; once the file is written again they stand quoted,
        // as the program itself writes every text with a comma.
        { "Resolution2", "\"MJPG,1920x1080\"", "MJPG,1920x1080" },
        { "TimeLapseFileName", "\"Lab, Tuesday\"", "Lab, Tuesday" },
        { "AudioName", "USB Mic (2ch)", "USB Mic (2ch)" },
        { "RV300Mac", "00:11:22:33:44:55", "00:11:22:33:44:55" },
        { "RTSPIPAddress", "192.0.2.7", "192.0.2.7" },
        { "Annotation_PenWidth", "8", "8" }, // missing: added
    };
    const QMap<QString, QString> file = fileBasicInfo();
    for (const KeyExpectation &c : cases) {
        EXPECT_EQ(file.value(c.key), QString(c.inFile)) << c.key;
        EXPECT_EQ(recordValue(c.key), QString(c.inRecord)) << c.key;
    }
    EXPECT_EQ(g_RegIniInfo.CapturePath.get(), captures) << "an existing folder, percent sign kept";
    EXPECT_EQ(file.value("CapturePath"), captures);
}

TEST_F(SettingsStore, BoundaryValuesAndMissingKeys)
{
    writeIni("[BASIC_INFO]\n"
             "Resolution=100\n"
             "DebugMode=false\n"
             "UMCast=3\n"
             "CapturePath=/nonexistent/folder/of/captures\n");
    // Has to exist before the load, since the check further down looks for a message that the load
    // itself would write.
    kx::test::LogCapture log;

    EXPECT_EQ(PivraInitialize(), 0);

    // 100 is kept, while the 150 of the previous test is reset to 1: the limit itself is still a
    // valid value.
    EXPECT_EQ(g_RegIniInfo.Resolution, 100);
    EXPECT_FALSE(g_RegIniInfo.DebugMode);
    EXPECT_EQ(g_RegIniInfo.UMCast, 3);
    EXPECT_FALSE(log.contains("GetBasicInfoFromINI_Standard ret != 0"));
    EXPECT_EQ(g_RegIniInfo.CapturePath.get(), defaultCapturePath());
    const QMap<QString, QString> file = fileBasicInfo();
    EXPECT_EQ(file.value("Resolution"), "100");
    EXPECT_EQ(file.value("CapturePath"), defaultCapturePath());
    // AudioName is the exception among the missing keys: it is not added to the file and stays
    // empty in the record, whereas BrightnessForTR150 below is filled in with its default.
    EXPECT_FALSE(file.contains("AudioName"));
    EXPECT_TRUE(g_RegIniInfo.AudioName.isEmpty());
    EXPECT_EQ(file.value("BrightnessForTR150"), "128");

    // UMCast missing is the one key whose absence is logged.
    ASSERT_EQ(SetIniData_Standard("BASIC_INFO", "UMCast", "", settingsFolderString()), 1);
    // UMCast was just emptied, which counts as missing. Clearing the log first makes sure that the
    // message found afterwards comes from the reread.
    log.clear();
    readSettingsFile();
    EXPECT_TRUE(log.contains("GetBasicInfoFromINI_Standard ret != 0"));
    // The reread also repairs the file: the emptied key is back with its default.
    EXPECT_EQ(fileBasicInfo().value("UMCast"), "0");
}

TEST_F(SettingsStore, CorruptFilesGiveDefaults)
{
    QByteArray binary;
    // Repeatable noise instead of random bytes, so a failure can be reproduced. As 7919 is odd,
    // each run of 256 steps yields every byte value once: 0, 239, 222 and so on, zeros and line
    // breaks included.
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 7919) % 256));
    const QByteArray corrupt[] = {
        binary,
        QByteArray(1000, '\0'),
        "[BASIC_INFO\nFrameRate=",
        "[BASIC_INFO]\n=\n==\n=x\nFrameRate\n[]\n[[[\n\"\n\\\n",
        "[BASIC_INFO]\nVideoCodec=\"unterminated\nResolution2=@Variant(\\0\\0\\0\\x7f)\n",
        QByteArray(200000, '['),
    };
    int round = 0;
    for (const QByteArray &content : corrupt) {
        useConfigHome(home_.path() + "/config" + QString::number(round++));
        writeIni(content);
        // The message shows the first 40 bytes in hexadecimal, since the content itself may hold
        // zeros and control characters.
        EXPECT_EQ(PivraInitialize(), 0) << content.left(40).toHex().constData();
        // The defaults of these four keys are 20, 100, 8554 and 8, so a 0 would mean that damaged
        // text was taken for a number.
        for (const char *key : { "FrameRate", "TimeLapseFrame", "RTSPPort", "Annotation_PenWidth" })
            EXPECT_NE(recordValue(key), "0") << key << " for " << content.left(40).toHex().data();
        // One of the inputs carries a broken @Variant text for this very key, which must be
        // dropped in favour of the default.
        EXPECT_EQ(g_RegIniInfo.Resolution2.get(), "MJPG,1024x768");
        EXPECT_EQ(g_RegIniInfo.TimeLapseFileName.get(), "Vosmar");
        EXPECT_EQ(g_RegIniInfo.CapturePath.get(), defaultCapturePath());
        // And the file is usable again.
        EXPECT_EQ(fileBasicInfo().value("RTSPPort"), "8554");
    }
}

TEST_F(SettingsStore, UnwritableSettingsAreReportedOnceAndDefaultsStillApply)
{
    // A file where the folder should be: no write can succeed, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(home_.path() + "/.config"));
    {
        // Opening for writing creates an empty file under the folder's name, and the enclosing
        // braces close it before the load starts.
        QFile blocker(folder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    kx::test::LogCapture log;

    EXPECT_NE(PivraInitialize(), 0);

    EXPECT_TRUE(lastSettingsWriteFailure().contains(iniPath()))
        << lastSettingsWriteFailure().toStdString();
    // A load tries to write many keys, and each attempt fails here. The user should still get a
    // single warning and not one per key.
    int warnings = 0;
    for (const QString &line : log.messages())
        warnings += line.contains("Settings could not be saved") ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    // Passes false because no file could be created: Resolution then falls back to 1 and not to
    // the 0 of a fresh file.
    expectDefaultsInRecord(defaultCapturePath(), false);
    // The writers return 1 for success and 0 for failure, the reverse of PivraInitialize and the
    // readers, where 0 means success.
    EXPECT_EQ(SetIniData_Standard("BASIC_INFO", "Zoom", "2", settingsFolderString()), 0);
    EXPECT_EQ(SetIniCapturePath("/tmp"), 0);

    // A later start with a usable folder starts clean.
    QFile::remove(folder());
    EXPECT_EQ(PivraInitialize(), 0);
    // The failure text belongs to one start: a successful load must clear what the previous one
    // reported.
    EXPECT_TRUE(lastSettingsWriteFailure().isEmpty());
}

TEST_F(SettingsStore, SettingsFileThatIsAFolderGivesDefaults)
{
    // Here the settings folder itself is usable and only the file's own name is taken by a
    // directory, so a different step fails than in the test before.
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    EXPECT_NE(PivraInitialize(), 0);
    EXPECT_FALSE(lastSettingsWriteFailure().isEmpty());
    expectDefaultsInRecord(defaultCapturePath(), false);
}

TEST_F(SettingsStore, WritersAndReadersKeepTextExact)
{
    ASSERT_EQ(PivraInitialize(), 0);
    const char *dir = settingsFolderString();
    char buffer[256] = "unchanged";

    EXPECT_EQ(GetBasicInfoFromINI_Standard("BASIC_INFO", "NoSuchKey", buffer, dir), 1);
    // Callers may put a fallback in the buffer beforehand, since a missing key leaves it as it
    // was.
    EXPECT_STREQ(buffer, "unchanged");

    // Each text holds something with a meaning in the INI format or in QSettings: the comma
    // separates lists, the semicolon starts a comment, outer spaces get trimmed, quotes and
    // backslashes are escapes, and a leading @ marks an encoded type. All must come back
    // unchanged.
    const char *values[] = { "3", "a, b,c", "x=y", "semi;colon", "  padded  ", "\"quoted\"",
        "back\\slash", "@at", "Grüße 東京", "100%" };
    for (const char *value : values) {
        EXPECT_EQ(SetIniData_Standard("BASIC_INFO", "Probe", value, dir), 1) << value;
        EXPECT_EQ(GetBasicInfoFromINI_Standard("BASIC_INFO", "Probe", buffer, dir), 0) << value;
        EXPECT_STREQ(buffer, value);
    }
    // Plain values are written plain.
    SetIniData_Standard("BASIC_INFO", "Probe", "/home/user/My Captures", dir);
    EXPECT_EQ(fileBasicInfo().value("Probe"), "/home/user/My Captures");

    EXPECT_EQ(SetIniData_Standard("BASIC_INFO", "Probe", "", dir), 1);
    EXPECT_EQ(GetBasicInfoFromINI_Standard("BASIC_INFO", "Probe", buffer, dir), 1)
        << "an empty value counts as missing";

    // The home folder exists, so the reread below keeps it instead of falling back to the default
    // path. Rereading shows that the path reached the file.
    EXPECT_EQ(SetIniCapturePath(home_.path()), 1);
    readSettingsFile();
    EXPECT_EQ(g_RegIniInfo.CapturePath.get(), home_.path());
}

TEST_F(SettingsStore, LongValuesAreCutAtACharacterBoundary)
{
    ASSERT_EQ(PivraInitialize(), 0);
    // 266 bytes in all. A buffer of 256 has room for 255 bytes and the terminator, but byte 255 is
    // the first half of the ü. The cut therefore moves back to 254 bytes, so that no broken
    // character is returned.
    const QByteArray value = QByteArray(254, 'a') + "ü" + QByteArray(10, 'b'); // ü is 2 bytes
    ASSERT_EQ(
        SetIniData_Standard("BASIC_INFO", "Long", value.constData(), settingsFolderString()), 1);

    // The 8 extra bytes are a guard zone. The call passes no size, so the reader must stop within
    // its default of 256 and leave the G filling behind that untouched.
    char buffer[256 + 8];
    std::memset(buffer, 'G', sizeof buffer);
    EXPECT_EQ(
        GetBasicInfoFromINI_Standard("BASIC_INFO", "Long", buffer, settingsFolderString()), 0);
    EXPECT_EQ(QByteArray(buffer), QByteArray(254, 'a'));
    for (std::size_t i = 256; i < sizeof buffer; ++i)
        EXPECT_EQ(buffer[i], 'G') << "written past the buffer at " << i;

    // With an explicit size of 4, three characters and the terminator fit.
    char tiny[4];
    EXPECT_EQ(GetBasicInfoFromINI_Standard(
                  "BASIC_INFO", "Long", tiny, settingsFolderString(), sizeof tiny),
        0);
    EXPECT_STREQ(tiny, "aaa");

    // The record keeps the whole text.
    ASSERT_EQ(SetIniData_Standard(
                  "BASIC_INFO", "TimeLapseFileName", value.constData(), settingsFolderString()),
        1);
    readSettingsFile();
    // The cut concerns only the char buffers. The record's field takes the text without that
    // limit, here all 266 bytes.
    EXPECT_EQ(g_RegIniInfo.TimeLapseFileName.toUtf8(), value);
}

TEST_F(SettingsStore, OtherFilesStayInTheSettingsFolder)
{
    ASSERT_EQ(PivraInitialize(), 0);
    const char *dir = settingsFolderString();
    char buffer[256] = "";

    EXPECT_EQ(
        SetIniData_File("VideoStreaming_INFO", "DeviceNumber", "2", dir, "VideoStreaming.ini"), 1);
    EXPECT_TRUE(QFileInfo::exists(folder() + "/VideoStreaming.ini"));
    EXPECT_EQ(GetBasicInfoFromINI_File(
                  "VideoStreaming_INFO", "DeviceNumber", buffer, dir, "VideoStreaming.ini"),
        0);
    EXPECT_STREQ(buffer, "2");

    // A section named by a MAC address, written by the program or by hand, reads the same.
    EXPECT_EQ(SetIniData_File("00:11:22:33:44:55", "AccName", "admin", dir, "RV300_PWD.ini"), 1);
    EXPECT_EQ(
        GetBasicInfoFromINI_File("00:11:22:33:44:55", "AccName", buffer, dir, "RV300_PWD.ini"), 0);
    EXPECT_STREQ(buffer, "admin");
    {
        QFile file(folder() + "/RV300.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Written directly to get the form a person would type: bare colons in the section name
        // and an unquoted comma, which must not split the value into a list.
        file.write("[AA:BB:CC:DD:EE:FF]\nName=Lab camera, east\n");
    }
    EXPECT_EQ(GetBasicInfoFromINI_File("AA:BB:CC:DD:EE:FF", "Name", buffer, dir, "RV300.ini"), 0);
    EXPECT_STREQ(buffer, "Lab camera, east");

    // File names that would leave the folder or name no file in it: a parent path, a subfolder,
    // the parent itself, an empty name and an absolute path. Writing must return 0 and reading 1.
    for (const char *bad : { "../escape.ini", "sub/x.ini", "..", "", "/etc/passwd" }) {
        EXPECT_EQ(SetIniData_File("G", "K", "V", dir, bad), 0) << bad;
        // Refilled in each round so that a rejected read which still touched the buffer would
        // show.
        std::strcpy(buffer, "unchanged");
        EXPECT_EQ(GetBasicInfoFromINI_File("root", "x", buffer, dir, bad), 1) << bad;
        EXPECT_STREQ(buffer, "unchanged");
    }
    // This is where the first name in the list would have landed, one level above the settings
    // folder.
    EXPECT_FALSE(QFileInfo::exists(home_.path() + "/.config/escape.ini"));
}

TEST_F(SettingsStore, FactoryResetRecreatesTheFileOnTheNextLoad)
{
    ASSERT_EQ(PivraInitialize(), 0);
    SetIniData_Standard("BASIC_INFO", "FrameRate", "30", settingsFolderString());
    // Removes the file behind the loader's back, unlike removeSettingsForFactoryReset in the next
    // test, so later writes are not suppressed.
    ASSERT_TRUE(QFile::remove(iniPath()));

    // A plain reread is enough to create the file with all defaults again; no new PivraInitialize
    // is needed.
    EXPECT_EQ(readSettingsFile(), 0);

    const QMap<QString, QString> file = fileBasicInfo();
    EXPECT_EQ(file.value("FrameRate"), "20");
    EXPECT_EQ(file.value("Resolution"), "0") << "the created value, not the when-missing one";
    EXPECT_EQ(file.value("VideoIndex"), "0");
    EXPECT_EQ(g_RegIniInfo.FrameRate, 20);
}

// The options page's factory reset removes the file and the program ends; what the orderly stop
// still writes (camera, tool, capture folder) must not bring the file back with those values.
TEST_F(SettingsStore, AfterAFactoryResetTheNextStartFindsEveryDefault)
{
    ASSERT_EQ(PivraInitialize(), 0);
    // Taken from a real first start, so the comparison at the end covers the whole group without a
    // second list of defaults.
    const QMap<QString, QString> defaults = fileBasicInfo();
    ASSERT_FALSE(defaults.isEmpty());
    for (const char *key : { "FrameRate", "DeviceModel", "Annotation_PenWidth", "Language" })
        ASSERT_EQ(SetIniData_Standard("BASIC_INFO", key, "3", settingsFolderString()), 1);
    const QString elsewhere = home_.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_EQ(SetIniCapturePath(elsewhere), 1);
    // Proves that the values really changed. Without this, the final comparison could pass even if
    // none of the writes had worked.
    ASSERT_NE(fileBasicInfo(), defaults);

    // From here until the next PivraInitialize, writes to the settings file report success but
    // store nothing.
    ASSERT_TRUE(removeSettingsForFactoryReset());
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
    // The orderly stop's writes are taken and dropped: no failure for the user to see.
    EXPECT_EQ(SetIniData_Standard("BASIC_INFO", "DeviceModel", "7", settingsFolderString()), 1);
    EXPECT_EQ(SetIniData_Standard("BASIC_INFO", "Annotation_Tool_Index", "6",
                  settingsFolderString()),
        1);
    EXPECT_EQ(SetIniCapturePath(elsewhere), 1);
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
    EXPECT_TRUE(lastSettingsWriteFailure().isEmpty());
    // Other files of the folder are no part of the reset.
    EXPECT_EQ(SetIniData_File("RV300", "Count", "1", settingsFolderString(), "RV300.ini"), 1);
    EXPECT_TRUE(QFileInfo::exists(folder() + "/RV300.ini"));

    // Stands in for a new process, whose record starts out empty. The PivraInitialize that follows
    // also ends the dropping of writes.
    g_RegIniInfo.clear();
    ASSERT_EQ(PivraInitialize(), 0);
    EXPECT_EQ(fileBasicInfo(), defaults);
    EXPECT_EQ(g_RegIniInfo.DeviceModel, 0);
    EXPECT_EQ(g_RegIniInfo.Annotation_PenWidth, 8);
    // The next start writes again.
    EXPECT_EQ(SetIniData_Standard("BASIC_INFO", "FrameRate", "30", settingsFolderString()), 1);
    // The file has to be checked as well, because a dropped write would also have returned 1.
    EXPECT_EQ(fileBasicInfo().value("FrameRate"), "30");
}

// Uses plain TEST without the fixture, because the record is a local object and neither files nor
// the environment play a part.
TEST(SettingsRecord, FieldsReadWhileWrittenAreAlwaysWhole)
{
    RegIniInfo record;
    // The two texts differ in both length and letter, so a mix of them, such as the length of one
    // with the content of the other, equals neither and is counted as torn.
    const QString a = QString(300, 'a');
    const QString b = QString(200, 'b');
    record.CapturePath = a;
    std::atomic<bool> done { false };
    std::atomic<int> torn { 0 };
    std::thread writer([&] {
        for (int i = 0; i < 20000; ++i) {
            record.CapturePath = (i % 2) ? b : a;
            record.Zoom = i;
        }
        // Set after the last write, so the reader keeps going for as long as values change and
        // then ends.
        done = true;
    });
    std::thread reader([&] {
        while (!done) {
            // Copied once, so both comparisons judge the same snapshot. Reading the field twice
            // could catch a on one side and b on the other and count a whole value as torn.
            const QString seen = record.CapturePath;
            if (seen != a && seen != b)
                ++torn;
            // The writer stores only 0 to 19999, so a negative number could not come from a
            // complete write.
            if (record.Zoom < 0)
                ++torn;
        }
    });
    // Both threads use the locals above by reference and must have ended before the counter is
    // judged and the locals go away.
    writer.join();
    reader.join();
    EXPECT_EQ(torn, 0);

    record.DebugMode = true;
    record.clear();
    EXPECT_FALSE(record.DebugMode);
    EXPECT_EQ(record.Zoom, 0);
    EXPECT_TRUE(record.CapturePath.isEmpty());
}

} // namespace
