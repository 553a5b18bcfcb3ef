// The controller's streaming sources: the file layouts of "VideoStreaming.ini" and
// "RV300_PWD.ini", the tag scanner, the image-sharing record read at its offsets and checked
// before it becomes a stream address, and switching to a server or a wireless or network camera.

#include "app/CameraCgiServer.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "app/StreamSourceCheck.h"
#include "app/WirelessAccountFile.h"
#include "store/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using kx::test::CameraCgiServer;
using kx::test::FakePreviewWindow;
using kx::test::MainFormRig;

// The path is built anew on each call because the settings folder is redirected only once main()
// runs, so a stored path could point at the wrong folder.
QString settingsFile(const char *name)
{
    return QDir(QString::fromUtf8(settingsFolderString())).filePath(QString::fromLatin1(name));
}

// A file that is missing or cannot be opened reads as empty, so a check that some text is absent
// also passes when there is no file. Pair such a check with one that expects content.
QByteArray fileBytes(const char *name)
{
    QFile file(settingsFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's groups and keys as "group/key=value", sorted.
QStringList iniEntries(const char *name)
{
    QSettings ini(settingsFile(name), QSettings::IniFormat);
    // The codec has to be set before the first key is read. Without it QSettings would not decode
    // the raw UTF-8 bytes of a name such as the one in serverRecord() as UTF-8.
    ini.setIniCodec("UTF-8");
    QStringList entries;
    for (const QString &key : ini.allKeys())
        entries << key + QLatin1Char('=') + ini.value(key).toString();
    // Sorting makes the expected lists independent of the order in the file. The comparison is by
    // character code: "VideoStreaming_0" comes before "VideoStreaming_INFO", and "VidSizeW" before
    // "cameraGeneration", because capitals sort before small letters.
    entries.sort();
    return entries;
}

// Only the address and port vary between tests. The path is "live" on purpose: the controller
// switches to "vp8", so a test can tell a replaced path from one taken over unchanged. The name
// holds a non-ASCII letter to carry the encoding through to the file.
ImageSharingServerInfo serverRecord(const char *address, quint32 port = 8554)
{
    ImageSharingServerInfo record;
    record.setAddress(address);
    record.setRtspPort(port);
    record.setVideoWidth(1920);
    record.setVideoHeight(1080);
    record.setPath("live");
    record.setCameraGeneration(2);
    record.setServerName(QStringLiteral("Room 3 \u00fcber"));
    return record;
}

// Port and sizes are texts, as in the record itself, so a test can also pass a port that is no
// number. The account fields are not set here; TypedLoginWaitsForItsCheck relies on acctpwd
// staying empty.
DiscoverInfo wirelessCamera(const char *mac, const char *address, const char *port = "8557")
{
    DiscoverInfo record;
    DiscoverInfo::setText(record.MAC_address, mac);
    DiscoverInfo::setText(record.ip_address, address);
    DiscoverInfo::setText(record.rtsport, port);
    DiscoverInfo::setText(record.vidresw, "1280");
    DiscoverInfo::setText(record.vidresh, "720");
    return record;
}

// Each test starts without a server list, a camera list or an account file. The form that make()
// returns is a local of the test body, so it is destroyed before TearDown() runs and before the
// rig and preview members go.
class MainFormSources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kx::test::resetSettings();
        // The result of remove() is ignored, since a file that does not exist is the usual case.
        // Tests that expect a file not to be created depend on this cleaning.
        QFile::remove(settingsFile("VideoStreaming.ini"));
        QFile::remove(settingsFile("RV300_PWD.ini"));
        QFile::remove(settingsFile("RV300.ini"));
    }
    void TearDown() override { kx::test::resetSettings(); }

    // Settings that choose the start state, such as g_RegIniInfo.DeviceModel, must be written
    // before this call because the form takes its model while it is constructed. The preview is
    // attached afterwards, so its events do not include those of construction. A second call
    // replaces the preview.
    std::unique_ptr<MainForm> make(int model = 0)
    {
        auto form = rig.make(model);
        preview = std::make_unique<FakePreviewWindow>(*form);
        return form;
    }

    // Saves a wireless camera's account through the controller, as the login window does.
    static void saveAccount(
        MainForm &form, int position, const QString &user, const QString &password)
    {
        // The discovery record at this position must be set first, since its MAC address names the
        // group in the account file. The 0 passed as mode is what stores the account; with 1 no
        // account file is written.
        NV900DeviceInfo_t login;
        login.index = position;
        login.userName = user;
        login.password = password;
        form.ChangeStateModeBitmapImage_WL(position, 0, login);
    }

    MainFormRig rig;
    std::unique_ptr<FakePreviewWindow> preview;
};

// ---- The tag scanner.

TEST(MainFormTags, FindTagValueCases)
{
    // A row with found 0 also expects the output buffer to keep its old text, so callers may
    // preset a default and ignore a tag that is not there.
    struct Row
    {
        const char *text;
        const char *name;
        int found;
        const char *value;
    };
    // A value runs from its opening tag to the next "<" of whatever tag, or to the end of the
    // text, and loses the blanks around it: "<12>  34  <13>" gives "34" although "<13>" does not
    // close "<12>". A tag followed by nothing is still found, with an empty value.
    const Row rows[] = {
        { "<12>  34  <13>", "12", 1, "34" },
        { "<zoom>5</zoom><12>7</12>", "12", 1, "7" },
        { "<1>a</1><12>b</12>", "12", 1, "b" },
        { "<12>b</12><1>a</1>", "1", 1, "a" }, // "<1>" is not the start of "<12>"
        { "<12>   ", "12", 1, "" },
        { "<12>tail without end", "12", 1, "tail without end" },
        { "<12><13>", "12", 1, "" },
        { "<13>34</13>", "12", 0, "untouched" },
        { "", "12", 0, "untouched" },
        { "<a name that is far too long for the tag>x", "a name that is far too long for the tag",
            0, "untouched" },
    };
    for (const Row &row : rows) {
        QByteArray text(row.text);
        char out[32];
        // The buffer is preset anew for each row, so that a write by a failed search shows up and
        // no value carries over from the row before.
        std::strcpy(out, "untouched");
        EXPECT_EQ(MainForm::FindTagValue(text.data(), row.name, out), row.found) << row.text;
        EXPECT_STREQ(out, row.value) << row.text;
    }

    // A value longer than the output is cut, and terminated.
    QByteArray longValue = "<12>" + QByteArray(100, 'x') + "</12>";
    // Eight bytes leave room for seven characters and the terminating zero, so the 100 characters
    // of the value come back as seven.
    char small[8];
    EXPECT_EQ(MainForm::FindTagValue(longValue.data(), "12", small, sizeof small), 1);
    EXPECT_STREQ(small, "xxxxxxx");

    EXPECT_STREQ(MainForm::OpenTag("589824"), "<589824>");
}

TEST_F(MainFormSources, ZoomReplyGivesTheSliderRange)
{
    // The reply holds 7, 1 and 32 in that order while the signal must carry 1, 32, 7. The handler
    // therefore has to pick the values by tag and not by position, and the blanks around the 1
    // must not spoil the number.
    auto form = make();
    QList<int> values;
    QObject::connect(form.get(), &MainForm::InitialZoomSliderValue,
        [&](int a, int b, int c) { values << a << b << c; });
    form->ReadZoomFinished_QString(
        QStringLiteral("<60426509>7</60426509><26872077> 1 </26872077><43649293>32</43649293>"));
    EXPECT_EQ(values, (QList<int> { 1, 32, 7 }));
}

// ---- The image-sharing record.

TEST(ImageSharingRecord, ReadAtItsOffsets)
{
    // The zero filling matters: the texts below are copied without their terminating zero, and the
    // zero bytes after them end them.
    unsigned char bytes[924] = {};
    std::memcpy(bytes, "192.168.5.20", 12);
    std::memcpy(bytes + 33, "10.0.0.1", 8); // second address slot: not the server's
    // Numbers are stored with the highest byte first: 0x214a is 33 * 256 + 74 = 8522. Read in the
    // order of a little-endian machine, the four bytes would give a quite different number.
    const unsigned char port[] = { 0x00, 0x00, 0x21, 0x4a }; // 8522
    std::memcpy(bytes + 332, port, 4);
    // The length counts bytes, not characters: 13 for "Lecture hall " with its blank and 2 for the
    // accented letter in UTF-8.
    std::memcpy(bytes + 336, "Lecture hall \xc3\xa9", 15);
    const unsigned char width[] = { 0x00, 0x00, 0x07, 0x80 }; // 1920
    const unsigned char height[] = { 0x00, 0x00, 0x04, 0x38 }; // 1080
    std::memcpy(bytes + 880, width, 4);
    std::memcpy(bytes + 884, height, 4);
    std::memcpy(bytes + 888, "cam1", 4);
    const unsigned char generation[] = { 0x00, 0x00, 0x00, 0x02 };
    std::memcpy(bytes + 920, generation, 4);

    ImageSharingServerInfo record;
    // The copy below lays raw bytes over the record, so its size must match exactly. Padding or a
    // new field would shift the offsets, and this stops the build instead; 924 is the last offset,
    // 920, plus four bytes.
    static_assert(sizeof record == 924);
    std::memcpy(&record, bytes, sizeof bytes);
    EXPECT_EQ(record.address(), QByteArray("192.168.5.20"));
    EXPECT_EQ(record.rtspPort(), 8522u);
    EXPECT_EQ(record.serverName(), QStringLiteral("Lecture hall \u00e9"));
    EXPECT_EQ(record.videoWidth(), 1920u);
    EXPECT_EQ(record.videoHeight(), 1080u);
    EXPECT_EQ(record.path(), QByteArray("cam1"));
    EXPECT_EQ(record.cameraGeneration(), 2u);

    // Texts without their end stop at their field.
    std::memset(bytes, 'A', 330);
    // The path field spans the bytes from 888 up to 920, where the generation begins. Filled to
    // its last byte it holds no end mark, so the reader has to stop by the field's length.
    std::memset(bytes + 888, 'p', 32);
    std::memcpy(&record, bytes, sizeof bytes);
    // The run of 330 letters covers both address slots, yet only 32 come back: the 33rd byte of
    // the slot is not counted as text. The path may use all 32 of its bytes.
    EXPECT_EQ(record.address().size(), 32);
    EXPECT_EQ(record.path().size(), 32);
}

TEST(StreamSourceCheck, HostsPathsAndPorts)
{
    // Plain names, names with dots and hyphens, a single letter and full IPv4 addresses pass.
    for (const char *good : { "192.168.1.10", "camera-3.local", "a", "10.0.0.1" })
        EXPECT_TRUE(StreamSourceCheck::isHost(good)) << good;
    for (const char *bad : { "", "user:pw@10.0.0.1", "10.0.0.1/x", "10.0.0.1:554", "host?x",
             "host name", "-host", "1.2.3", "999.1.1.1", "a..b", "[::1]", "h\xc3\xa9" })
        EXPECT_FALSE(StreamSourceCheck::isHost(bad)) << bad;
    for (const char *good : { "vp8", "live/stream_1", "a.b-c" })
        EXPECT_TRUE(StreamSourceCheck::isStreamPath(good)) << good;
    // An empty part between slashes, a leading slash and ".." are refused, as are characters that
    // would start a query or credentials. The last entry has 34 characters, two more than the 32
    // bytes of the record's path field.
    for (const char *bad : { "", "/abs", "../up", "a//b", "a/..", "x?y=1", "x@y", "a b",
             "0123456789012345678901234567890123" })
        EXPECT_FALSE(StreamSourceCheck::isStreamPath(bad)) << bad;
    // Valid ports run from 1 to 65535, with both neighbours of the range refused. For a text,
    // trailing letters make the whole port invalid: "8554x" is not read as 8554.
    EXPECT_FALSE(StreamSourceCheck::isPort(0));
    EXPECT_TRUE(StreamSourceCheck::isPort(65535));
    EXPECT_FALSE(StreamSourceCheck::isPort(65536));
    EXPECT_FALSE(StreamSourceCheck::isPortText("8554x"));
    EXPECT_TRUE(StreamSourceCheck::isPortText("8554"));
}

// ---- "VideoStreaming.ini".

TEST_F(MainFormSources, ServerListLayoutAndDuplicates)
{
    auto form = make();
    // AddManualIPList() takes a position in the form's own records, so the record has to be set at
    // that position first.
    form->setServerRecord(0, serverRecord("192.168.5.20"));
    form->AddManualIPList(0);
    // The whole list is compared, so an additional or renamed key fails here. The count lives in a
    // group of its own, beside the numbered ones.
    EXPECT_EQ(iniEntries("VideoStreaming.ini"),
        (QStringList { "VideoStreaming_0/DevName=Room 3 \u00fcber",
            "VideoStreaming_0/IP=192.168.5.20", "VideoStreaming_0/RtspPort=8554",
            "VideoStreaming_0/VidSizeH=1080", "VideoStreaming_0/VidSizeW=1920",
            "VideoStreaming_0/cameraGeneration=2", "VideoStreaming_0/streamName=live",
            "VideoStreaming_INFO/DeviceNumber=1" }));

    // Comparing bytes instead of entries also catches a rewrite that keeps the values but changes
    // the layout.
    const QByteArray before = fileBytes("VideoStreaming.ini");
    form->AddManualIPList(0); // listed already: nothing is written
    EXPECT_EQ(fileBytes("VideoStreaming.ini"), before);

    // The record sits at position 3 of the form but lands in group 1 of the file. Groups are
    // numbered by the count in the file and not by the form's position.
    form->setServerRecord(3, serverRecord("192.168.5.21", 9000));
    form->AddManualIPList(3);
    const QStringList entries = iniEntries("VideoStreaming.ini");
    EXPECT_TRUE(entries.contains("VideoStreaming_1/IP=192.168.5.21"));
    EXPECT_TRUE(entries.contains("VideoStreaming_1/RtspPort=9000"));
    EXPECT_TRUE(entries.contains("VideoStreaming_INFO/DeviceNumber=2"));
}

TEST_F(MainFormSources, NewServerTakesTheNextGroupAfterTheCount)
{
    const char *folder = settingsFolderString();
    SetIniData_File("VideoStreaming_INFO", "DeviceNumber", "3", folder, "VideoStreaming.ini");
    for (int n = 0; n < 3; ++n)
        SetIniData_File(QByteArray("VideoStreaming_" + QByteArray::number(n)).constData(), "IP",
            QByteArray("10.0.0." + QByteArray::number(n + 1)).constData(), folder,
            "VideoStreaming.ini");

    auto form = make();
    // The duplicate is in the last counted group, so the search has to go through all three groups
    // and not stop early.
    form->setServerRecord(1, serverRecord("10.0.0.3")); // listed under group 2
    form->AddManualIPList(1);
    EXPECT_TRUE(iniEntries("VideoStreaming.ini").contains("VideoStreaming_INFO/DeviceNumber=3"));

    // The old count of 3 becomes the new group's number, and the count then grows to 4.
    form->setServerRecord(1, serverRecord("10.0.0.9"));
    form->AddManualIPList(1);
    const QStringList entries = iniEntries("VideoStreaming.ini");
    EXPECT_TRUE(entries.contains("VideoStreaming_INFO/DeviceNumber=4"));
    EXPECT_TRUE(entries.contains("VideoStreaming_3/IP=10.0.0.9"));
}

TEST_F(MainFormSources, MissingCountIsCreatedAsZero)
{
    auto form = make();
    form->setServerRecord(0, serverRecord("10.0.0.1"));
    // A count that is no number is taken as 0: the server goes into group 0 and the count becomes
    // 1.
    SetIniData_File("VideoStreaming_INFO", "DeviceNumber", "junk", settingsFolderString(),
        "VideoStreaming.ini");
    form->AddManualIPList(0);
    EXPECT_TRUE(iniEntries("VideoStreaming.ini").contains("VideoStreaming_0/IP=10.0.0.1"));
    EXPECT_TRUE(iniEntries("VideoStreaming.ini").contains("VideoStreaming_INFO/DeviceNumber=1"));
}

TEST_F(MainFormSources, ACorruptCountIsBoundedByTheGroupsTheFileHolds)
{
    // A count near INT_MAX once meant as many reads of the file: the program hung (here: the
    // test would run into its time-out).
    const char *folder = settingsFolderString();
    // This is one less than INT_MAX, so it still parses as a valid int. Only the comparison with
    // the groups in the file can show that it is wrong.
    SetIniData_File(
        "VideoStreaming_INFO", "DeviceNumber", "2147483646", folder, "VideoStreaming.ini");
    SetIniData_File("VideoStreaming_0", "IP", "10.0.0.1", folder, "VideoStreaming.ini");
    // "VideoStreaming_INFO" starts with the same prefix, yet the answer is 1: the group of the
    // count is not counted as a server.
    EXPECT_EQ(CountIniGroups_File("VideoStreaming_", folder, "VideoStreaming.ini"), 1);

    auto form = make();
    // With the count cut down to the one group that exists, the new server takes group 1 and the
    // count is repaired to 2. The entry already in the file is kept.
    form->setServerRecord(0, serverRecord("10.0.0.2"));
    form->AddManualIPList(0);
    const QStringList entries = iniEntries("VideoStreaming.ini");
    EXPECT_TRUE(entries.contains("VideoStreaming_0/IP=10.0.0.1"));
    EXPECT_TRUE(entries.contains("VideoStreaming_1/IP=10.0.0.2"));
    EXPECT_TRUE(entries.contains("VideoStreaming_INFO/DeviceNumber=2"));
}

TEST_F(MainFormSources, RefreshDeletesTheListAndSearchesAgain)
{
    auto form = make();
    form->setServerRecord(0, serverRecord("10.0.0.1"));
    form->AddManualIPList(0);
    // An empty file is enough to show whether a refresh touches it. Refreshing with 1 must leave
    // it in place; refreshing with 0 must end with a list that has a count.
    QFile wireless(settingsFile("RV300.ini"));
    ASSERT_TRUE(wireless.open(QIODevice::WriteOnly));
    wireless.close();

    // The argument chooses the list: 1 for image-sharing servers, 0 for wireless cameras. Each
    // refresh clears only its own file and starts its own search, as the calls at the end show.
    EXPECT_EQ(form->RefreshWindowList(1), 0);
    // The old list is gone; the search starts a new, empty one.
    EXPECT_FALSE(fileBytes("VideoStreaming.ini").contains("VideoStreaming_0"));
    EXPECT_TRUE(fileBytes("VideoStreaming.ini").contains("DeviceNumber=0"));
    EXPECT_TRUE(QFile::exists(settingsFile("RV300.ini")));
    EXPECT_EQ(form->RefreshWindowList(0), 0);
    // The old list is gone; the search wrote its own, empty here.
    EXPECT_TRUE(fileBytes("RV300.ini").contains("DeviceNumber=0"));
    EXPECT_EQ(
        rig.network->calls, (QStringList { "openImageSharingScan", "openWirelessDiscovery" }));
}

// ---- Switching to an image-sharing server.

TEST_F(MainFormSources, ServerAnswerSwitchesToItAndListsIt)
{
    auto form = make();
    // A query result of 0 means success; other values are failures that the caller gets back.
    rig.network->queryResult = 0;
    // The answer names another address and its own path: the server is reached where it was
    // asked, with the path "vp8".
    rig.network->serverAnswer = serverRecord("10.9.9.9", 8600);

    EXPECT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("192.168.5.20"), true), 0);
    // Model 8 is the image-sharing client, and Preview '2' means that the live view is running, so
    // the switch has also started the stream.
    EXPECT_EQ(form->deviceModel(), 8);
    EXPECT_EQ(form->navState().Preview, '2');
    EXPECT_EQ(QString(g_RegIniInfo.RTSPIPAddress), QStringLiteral("192.168.5.20"));
    ASSERT_EQ(rig.capture->rtspRecords.size(), 1u);
    EXPECT_EQ(rig.capture->rtspRecords[0].address(), QByteArray("192.168.5.20"));
    EXPECT_EQ(rig.capture->rtspRecords[0].path(), QByteArray("vp8"));
    // The port is the part of the reached address that does come from the answer: 8600, not the
    // 8554 that serverRecord() uses by default.
    EXPECT_EQ(rig.capture->rtspRecords[0].rtspPort(), 8600u);
    EXPECT_EQ(form->remoteServerAddress(), QByteArray("192.168.5.20"));
    EXPECT_EQ(form->remoteServerGeneration(), 2);
    EXPECT_TRUE(iniEntries("VideoStreaming.ini").contains("VideoStreaming_0/IP=192.168.5.20"));
    EXPECT_TRUE(iniEntries("VideoStreaming.ini").contains("VideoStreaming_0/streamName=vp8"));
    EXPECT_TRUE(preview->events.contains(QStringLiteral("SWUSBButtonState(true)")));
}

TEST_F(MainFormSources, ServerQueryFailuresAndRefusedAnswers)
{
    auto form = make();
    // The failure code is handed through unchanged. The second argument decides only whether the
    // user sees a message: with false the same failure stays silent.
    rig.network->queryResult = 4;
    EXPECT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("192.168.5.20"), false), 4);
    EXPECT_TRUE(preview->only({ "setErrorMessageToPreview" }).isEmpty());
    EXPECT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("192.168.5.20"), true), 4);
    EXPECT_EQ(preview->only({ "setErrorMessageToPreview" }),
        QStringList { "setErrorMessageToPreview(Connect IP,Failed to connect to server.)" });

    // An address that is no host, or an answer with no usable port, never reaches the stream.
    rig.network->queryResult = 0;
    // Here the query itself succeeds, so the refusal must come from the check of the answer, whose
    // port is 0. Next the port is fine, and the typed address is what fails.
    rig.network->serverAnswer = serverRecord("10.0.0.1", 0);
    EXPECT_NE(form->RTSPClientGetServerInfo(QStringLiteral("192.168.5.20"), false), 0);
    rig.network->serverAnswer = serverRecord("10.0.0.1");
    EXPECT_NE(form->RTSPClientGetServerInfo(QStringLiteral("x@evil/../y"), false), 0);
    // A refusal leaves no trace: no stream record, no change of model and no server list, not even
    // an empty one.
    EXPECT_TRUE(rig.capture->rtspRecords.empty());
    EXPECT_EQ(form->deviceModel(), 0);
    EXPECT_FALSE(QFile::exists(settingsFile("VideoStreaming.ini")));
}

TEST_F(MainFormSources, ChoosingAListedServer)
{
    // Showing one server's picture, the user picks another of the list.
    auto form = make();
    rig.network->queryResult = 0;
    rig.network->serverAnswer = serverRecord("192.168.5.20");
    ASSERT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("192.168.5.20"), false), 0);
    // The first connection has left a record and events behind. Clearing both lets the checks
    // below count only what the switch causes.
    rig.capture->rtspRecords.clear();
    preview->events.clear();

    // The list form names the position counting from 1.
    form->setServerRecord(2, serverRecord("192.168.5.30", 8700));
    // Position 3 counted from 1 is the record set at index 2.
    form->ChangeStateModeBitmapImage_RTSP(3);
    ASSERT_EQ(rig.capture->rtspRecords.size(), 1u);
    EXPECT_EQ(rig.capture->rtspRecords[0].address(), QByteArray("192.168.5.30"));
    EXPECT_EQ(rig.capture->rtspRecords[0].path(), QByteArray("vp8"));
    // The order matters, since the running stream has to end before the new one starts.
    EXPECT_EQ(preview->only({ "StopPreviewVideo", "StartPreviewVideo" }),
        (QStringList { "StopPreviewVideo", "StartPreviewVideo" }));
    EXPECT_EQ(QString(g_RegIniInfo.RTSPIPAddress), QStringLiteral("192.168.5.30"));
    EXPECT_EQ(form->remoteServerAddress(), QByteArray("192.168.5.30"));
    EXPECT_EQ(form->barMode(), 2);
    EXPECT_EQ(form->navState().Preview, '2');
    EXPECT_EQ(form->linkRetryCount(), 0);

    // A record from the network whose address would add credentials or a path is refused.
    for (const char *hostile : { "user:pw@10.0.0.1", "10.0.0.1/other", "10.0.0.1?x=1", "" }) {
        // Index 4 is position 5 in the call that follows. The record is replaced in each round, so
        // one slot serves the four addresses.
        form->setServerRecord(4, serverRecord(hostile));
        form->ChangeStateModeBitmapImage_RTSP(5);
    }
    // The one record left is that of the switch above. Each of the four refused addresses, the
    // empty one included, gives its own message.
    EXPECT_EQ(rig.capture->rtspRecords.size(), 1u);
    EXPECT_EQ(preview->only({ "setErrorMessageToPreview" }).size(), 4);
}

// ---- Wireless and network cameras, "RV300_PWD.ini".

TEST_F(MainFormSources, AccountFileLayoutKeepsThePasswordUnreadable)
{
    auto form = make();
    // The account file names its groups by MAC address, so both cameras need a discovery record
    // before an account can be saved for them.
    form->setDiscoverRecord(1, wirelessCamera("00-11-22-33-44-55", "192.168.7.2"));
    form->setDiscoverRecord(2, wirelessCamera("00-11-22-33-44-66", "192.168.7.3"));

    saveAccount(*form, 1, QStringLiteral("teacher"), QStringLiteral("Very$ecret1"));
    QStringList entries = iniEntries("RV300_PWD.ini");
    // The sorted order is fixed because the digits of the MAC address come before the "R" of the
    // count's group.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0], QStringLiteral("00-11-22-33-44-55/AccName=teacher"));
    // Only the marker in front of the protected value is compared. That the value itself is right
    // is shown by reading it back at the end.
    EXPECT_TRUE(entries[1].startsWith(QLatin1String("00-11-22-33-44-55/UserPwd=aes-gcm:v1:")));
    EXPECT_EQ(entries[2], QStringLiteral("RV300PWD_INFO/PWDNumber=1"));
    EXPECT_FALSE(fileBytes("RV300_PWD.ini").contains("Very$ecret1"));
    // Base64 hides nothing, so the encoded form of the password must not appear in the file
    // either.
    EXPECT_FALSE(fileBytes("RV300_PWD.ini").contains(QByteArray("Very$ecret1").toBase64()));

    // The same camera again: the count stays; another camera: it grows.
    saveAccount(*form, 1, QStringLiteral("teacher"), QStringLiteral("Changed2"));
    EXPECT_TRUE(iniEntries("RV300_PWD.ini").contains("RV300PWD_INFO/PWDNumber=1"));
    saveAccount(*form, 2, QStringLiteral("guest"), QStringLiteral("Other3"));
    EXPECT_TRUE(iniEntries("RV300_PWD.ini").contains("RV300PWD_INFO/PWDNumber=2"));
    EXPECT_FALSE(fileBytes("RV300_PWD.ini").contains("Changed2"));
    EXPECT_FALSE(fileBytes("RV300_PWD.ini").contains("Other3"));

    // The accounts are read through a store made here, over the same configuration folder, and not
    // through the form's. The password can come back only if what is needed to unlock it outlives
    // the form's own objects.
    kx::platform::SecretStore secrets(nullptr,
        std::make_unique<kx::platform::LocalKeySecrets>(kx::platform::AppPaths::configFolder()));
    WirelessAccountFile accounts(settingsFolderString(), secrets);
    EXPECT_EQ(
        accounts.read(QStringLiteral("00-11-22-33-44-55")).password, QStringLiteral("Changed2"));
    EXPECT_EQ(accounts.read(QStringLiteral("00-11-22-33-44-66")).name, QStringLiteral("guest"));
    // A camera without an account reads as empty texts, which is the normal case for one used for
    // the first time.
    EXPECT_EQ(accounts.read(QStringLiteral("00-11-22-33-44-77")).password, QString());
}

TEST_F(MainFormSources, ChoosingAWirelessCameraStoresItsSource)
{
    // This has to come before make(): the saved model puts the form into the network state, where
    // Preview is '1' and no stream runs yet. The choice below then needs just one start and no
    // stop.
    g_RegIniInfo.DeviceModel = 13; // a wireless camera was used last time
    auto form = make(0);
    ASSERT_EQ(form->navState().Preview, '1');
    form->setDiscoverRecord(3, wirelessCamera("AA-BB-CC-DD-EE-FF", "192.168.7.9", "8555"));
    NV900DeviceInfo_t login;
    login.index = 3;
    form->ChangeStateModeBitmapImage_WL(3, 1, login);
    // Choosing from the list changes the model from 13 to 14, and the source moves from the
    // discovery record into the settings as texts.
    EXPECT_EQ(form->deviceModel(), 14);
    EXPECT_EQ(QString(g_RegIniInfo.RTSPIPAddress), QStringLiteral("192.168.7.9"));
    EXPECT_EQ(QString(g_RegIniInfo.RV300Port), QStringLiteral("8555"));
    EXPECT_EQ(QString(g_RegIniInfo.RV300Width), QStringLiteral("1280"));
    EXPECT_EQ(QString(g_RegIniInfo.RV300Height), QStringLiteral("720"));
    EXPECT_EQ(QString(g_RegIniInfo.RV300Mac), QStringLiteral("AA-BB-CC-DD-EE-FF"));
    // The settings in memory and those on disk must agree, because the next start reads the file.
    const QStringList basic = iniEntries("PIVRA.ini");
    EXPECT_TRUE(basic.contains("BASIC_INFO/RV300Port=8555"));
    EXPECT_TRUE(basic.contains("BASIC_INFO/RV300Mac=AA-BB-CC-DD-EE-FF"));
    EXPECT_FALSE(QFile::exists(settingsFile("RV300_PWD.ini"))); // mode 1 keeps no account
    EXPECT_EQ(preview->only({ "StartPreviewVideo" }).size(), 1);

    // A discovery answer whose address or port is not plain is not used.
    form->setDiscoverRecord(4, wirelessCamera("AA-BB-CC-DD-EE-00", "192.168.7.10/x?y"));
    // Record 4 has a bad address with a good port, record 5 a good address with a bad port, so
    // each check is tried by itself. After both the earlier source is still in place.
    form->setDiscoverRecord(5, wirelessCamera("AA-BB-CC-DD-EE-01", "192.168.7.11", "85a"));
    form->ChangeStateModeBitmapImage_WL(4, 1, login);
    form->ChangeStateModeBitmapImage_WL(5, 1, login);
    EXPECT_EQ(QString(g_RegIniInfo.RTSPIPAddress), QStringLiteral("192.168.7.9"));
    EXPECT_EQ(preview->only({ "setErrorMessageToPreview" }).size(), 2);

    // Nor is a MAC text that is no MAC address a group of the account file.
    form->setDiscoverRecord(6, wirelessCamera("../x/y", "192.168.7.12"));
    saveAccount(*form, 6, QStringLiteral("u"), QStringLiteral("p"));
    EXPECT_FALSE(fileBytes("RV300_PWD.ini").contains("../x"));
}

TEST_F(MainFormSources, PlainPasswordOfAnOldFileIsReadThenProtected)
{
    const char *folder = settingsFolderString();
    // This writes the account as an older file holds it, with the password in plain text and
    // without the "aes-gcm:v1:" marker.
    SetIniData_File("RV300PWD_INFO", "PWDNumber", "1", folder, "RV300_PWD.ini");
    SetIniData_File("00-11-22-33-44-55", "AccName", "admin", folder, "RV300_PWD.ini");
    SetIniData_File("00-11-22-33-44-55", "UserPwd", "plainOld9", folder, "RV300_PWD.ini");
    // The saved MAC address finds the account before the camera is asked, which is how the query
    // can already carry the name "admin".
    g_RegIniInfo.RV300Mac = QStringLiteral("00-11-22-33-44-55");
    g_RegIniInfo.DeviceModel = 13;

    auto form = make(0);
    rig.network->discoverSucceeds = true;
    rig.network->discoverAnswer = wirelessCamera("00-11-22-33-44-55", "192.168.7.2");
    // The camera reports a password different from the saved one, so the signal check below can
    // tell cameraPassword from savedPassword.
    DiscoverInfo::setText(rig.network->discoverAnswer.acctpwd, "reported");
    QStringList synced;
    QObject::connect(form.get(), &MainForm::SignalSyncRV300Account,
        [&](int index, const QByteArray &address, const RV300DeviceInfo &record) {
            // Index, address, camera IP, reported password, saved password and saved account are
            // joined in that order. The five texts go into one arg() call, which replaces them
            // together, so a "%" in one of them is not taken for a further placeholder.
            synced << QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(index)
                          .arg(QString::fromLatin1(address), QString::fromLatin1(record.ip),
                              QString::fromLatin1(record.cameraPassword),
                              QString::fromLatin1(record.savedPassword),
                              QString::fromLatin1(record.savedAccount));
        });

    EXPECT_EQ(form->RV300ClientGetServerInfo(QStringLiteral("192.168.7.2")), 0);
    EXPECT_EQ(rig.network->calls, QStringList { "discover(192.168.7.2,admin)" });
    EXPECT_EQ(form->loginUserName(), QStringLiteral("admin"));
    EXPECT_EQ(form->loginPassword(), QStringLiteral("plainOld9"));
    EXPECT_EQ(synced, QStringList { "1 192.168.7.2 192.168.7.2 reported plainOld9 admin" });
    // A single read is enough to replace the plain password. The account keeps its group, so the
    // count stays 1.
    EXPECT_FALSE(fileBytes("RV300_PWD.ini").contains("plainOld9"));
    EXPECT_TRUE(iniEntries("RV300_PWD.ini").contains("RV300PWD_INFO/PWDNumber=1"));

    // The protected value reads back the same the next time.
    rig.network->calls.clear();
    // The second query finds the protected value instead of the plain one, and both ways must give
    // the same password.
    EXPECT_EQ(form->RV300ClientGetServerInfo(QStringLiteral("192.168.7.2")), 0);
    EXPECT_EQ(form->loginPassword(), QStringLiteral("plainOld9"));
}

TEST_F(MainFormSources, CameraThatCannotBeQueriedIsReported)
{
    g_RegIniInfo.DeviceModel = 13;
    auto form = make(0);
    rig.network->discoverSucceeds = false;
    // A failed query returns -1 and tells the user, while -255 below means that the model has no
    // camera to ask over the network.
    EXPECT_EQ(form->RV300ClientGetServerInfo(QStringLiteral("192.168.7.2")), -1);
    EXPECT_EQ(preview->only({ "setErrorMessageToPreview" }),
        QStringList { "setErrorMessageToPreview(Connect IP,Failed to connect to server.)" });

    // Not a network model: nothing to ask.
    MainFormRig usb;
    // The saved model must be cleared before the second form is made. With 13 still saved, the
    // form would start as a network camera and never identify the USB model 12.
    g_RegIniInfo.DeviceModel = 0;
    auto other = usb.make(12);
    EXPECT_EQ(other->RV300ClientGetServerInfo(QStringLiteral("192.168.7.2")), -255);
}

TEST_F(MainFormSources, NetworkCameraDiscoveryOverItsWebServer)
{
    CameraCgiServer camera("admin", "pw");
    ASSERT_TRUE(camera.start());
    // The sizes come as JSON numbers and the port as a string, and both have to end up as texts in
    // the record. The netmask is 40 characters long, to run past its field.
    camera.setDiscoverReply(R"({"discover":{"MAC_address":"00-11-22-33-44-99",)"
                            R"("ip_address":"127.0.0.1","rtsport":"8557","vidresw":1920,)"
                            R"("vidresh":1080,"acctpwd":"pw","netmask":")"
        + std::string(40, '2') + R"("}})");
    g_RegIniInfo.DeviceModel = 19;
    g_RegIniInfo.RV300Mac = QStringLiteral("00-11-22-33-44-99");
    auto form = make(0);
    // The record and the account must be saved under the MAC address set in the settings, since
    // that is how the query finds the name and password the server expects.
    form->setDiscoverRecord(1, wirelessCamera("00-11-22-33-44-99", "127.0.0.1"));
    saveAccount(*form, 1, QStringLiteral("admin"), QStringLiteral("pw"));

    EXPECT_EQ(form->RV300ClientGetServerInfo(camera.address()), 0);
    EXPECT_EQ(camera.requests(), QStringList { "/cgi-bin/Discover.cgi" });
    const DiscoverInfo &record = form->discoverRecord(1);
    // The record held "1280" before, so "1920" shows that the answer has replaced it at position
    // 1.
    EXPECT_STREQ(record.vidresw, "1920");
    EXPECT_EQ(std::strlen(record.netmask), 29u); // cut to its field
    EXPECT_EQ(QString(g_RegIniInfo.RV300Width), QStringLiteral("1920"));

    // The wrong account: the camera refuses, the user is told.
    g_RegIniInfo.RV300Mac = QStringLiteral("00-00-00-00-00-01");
    EXPECT_LT(form->RV300ClientGetServerInfo(camera.address()), 0);
    EXPECT_EQ(camera.refusedForAccount(), 1);
    EXPECT_EQ(preview->only({ "setErrorMessageToPreview" }).size(), 1);
}

TEST_F(MainFormSources, TypedLoginWaitsForItsCheck)
{
    auto form = make();
    form->setDiscoverRecord(2, wirelessCamera("00-11-22-33-44-02", "192.168.7.4"));
    NV900DeviceInfo_t login;
    login.index = 2;
    // Neither this name of 80 characters nor "pw2" may appear in the results below, since a typed
    // login is held back until it has been checked.
    login.userName = QString(80, QLatin1Char('u'));
    login.password = QStringLiteral("pw2");
    form->SendLoginInfo(login);

    RV300DeviceInfo info;
    std::strcpy(info.savedAccount, "admin");
    std::strcpy(info.savedPassword, "pw9");
    QByteArray address("192.168.7.4");
    int relayed = 0;
    QObject::connect(form.get(), &MainForm::SignalSyncRV300Account,
        [&](int index, const QByteArray &, const RV300DeviceInfo &) {
            // The index is passed on as it was given; 4 is unrelated to the record at position 2.
            EXPECT_EQ(index, 4);
            ++relayed;
        });
    form->SyncRV300Account(4, address, info);
    EXPECT_EQ(relayed, 1);

    // The chosen camera is reached with its saved account; the typed one waits for its check,
    // and the listed record keeps what the camera reported.
    NV900DeviceInfo_t out;
    // The index belongs to the caller: the form fills in name, password and address around it and
    // must leave the 7 alone.
    out.index = 7;
    form->getNV900deviceinfo(&out);
    EXPECT_EQ(out.userName, QStringLiteral("admin"));
    EXPECT_EQ(out.password, QStringLiteral("pw9"));
    EXPECT_EQ(out.address, QStringLiteral("192.168.7.4"));
    EXPECT_EQ(out.index, 7);
    // Sending the typed login once more, now that a saved account is in use, must not overwrite
    // that account.
    form->SendLoginInfo(login);
    EXPECT_EQ(form->loginPassword(), QStringLiteral("pw9"));
    EXPECT_STREQ(form->discoverRecord(2).acctpwd, "");
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the QApplication is constructed, so the variable has to be
    // set before that. It lets the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The folder must outlive the tests and is deleted with this object when main() returns. The
    // redirection has to come before the first test, or the tests would work on the user's own
    // settings.
    QTemporaryDir settings;
    kx::test::useTemporarySettingsFolder(settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
