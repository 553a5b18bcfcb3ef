// The controller's streaming sources: the image-sharing server list ("VideoStreaming.ini"), the
// saved wireless camera list ("RV300.ini") and accounts ("RV300_PWD.ini"), switching the live view
// to a server or a wireless or network camera of the lists, the login kept for them, and the tag
// scanner of their replies.

#include "CameraModels.h"
#include "app/MainForm.h"
#include "app/StreamSourceCheck.h"
#include "app/WaitCursor.h"
#include "app/WirelessAccountFile.h"
#include "netcam/DIPThread.h"
#include "netcam/DiscoverReply.h"
#include "netcam/NV900_EthernetCommend.h"
#include "platform/AppPaths.h"
#include "platform/Log.h"
#include "platform/NetSocket.h"
#include "store/NumberText.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Keeps the sources that the live view can be switched to and carries out the switch. Servers and
// wireless cameras sit in two fixed arrays, m_serverRecords and m_discoverRecords, addressed by
// position. The server array is filled from the numbered ini groups or, when none are saved, by a
// timed scan that ShowListIPTimerTimer ends. A chosen source must pass the host and port checks
// before its address is written to the settings and the view restarts. PreviewButtonPress works as
// a toggle here, so the tests of m_NavState.Preview and m_BarMode around it decide whether a press
// starts or stops.
const char *const kStreamingFile = "VideoStreaming.ini";
const char *const kStreamingInfoGroup = "VideoStreaming_INFO";
const char *const kWirelessListFile = "RV300.ini";
// Room for the brackets, the terminating zero and a name of up to 29 characters.
constexpr int kTagBufferBytes = 32;
// A server query: the answer came, but its record was not taken (after the exchange's own
// codes, IControllerNetwork::ExchangeResult).
constexpr int kRecordRefused = 14;
// The image-sharing scan's widths that count: 1 to 9999.
constexpr quint32 kWidthLimit = 10000;

// "DeviceNumber" of "VideoStreaming.ini" in folder, written "0" first when it is missing.
int savedServerCount(const QByteArray &folder)
{
    char text[256] = {};
    if (GetBasicInfoFromINI_File(kStreamingInfoGroup, "DeviceNumber", text, folder.constData(),
            kStreamingFile, sizeof text)
        != 0) {
        SetIniData_File(
            kStreamingInfoGroup, "DeviceNumber", "0", folder.constData(), kStreamingFile);
        return 0;
    }
    // This is only what the file claims; both callers bound it by the number of groups that really
    // exist.
    return NumberText::leadingDecimal(QString::fromUtf8(text));
}

QByteArray streamingGroup(int n)
{
    // Groups count from 0: three saved servers are VideoStreaming_0 to VideoStreaming_2.
    return QByteArrayLiteral("VideoStreaming_") + QByteArray::number(n);
}

// One key of "BASIC_INFO": the file and the settings record together.
void writeSetting(const char *folder, const char *key, const QByteArray &value, SettingText &field)
{
    SetIniData_Standard("BASIC_INFO", key, value.constData(), folder);
    field = QString::fromUtf8(value);
}

} // namespace

// ---- Helpers.

QString MainForm::GetAPPDATALocation()
{
    // The settings store's folder comes first. Only while that is empty does the platform's
    // configuration folder take its place, with a slash added.
    const QString folder = QString::fromUtf8(settingsFolderString());
    if (!folder.isEmpty())
        return folder;
    return kx::platform::AppPaths::configFolder() + QLatin1Char('/');
}

QString MainForm::settingsFolder() const
{
    return GetAPPDATALocation();
}

// The result points into one buffer per thread: the next call on the same thread overwrites it,
// and the caller must not free it. A null name gives "<>", and an overlong one is cut to fit.
char *MainForm::OpenTag(const char *name)
{
    thread_local char tag[kTagBufferBytes];
    std::snprintf(tag, sizeof tag, "<%s>", name ? name : "");
    return tag;
}

// Returns 1 when the tag was found and 0 otherwise. The 3 added to the length stands for "<", ">"
// and the terminating zero: 29 characters make exactly 32 and pass, 30 do not. A null name counts
// as not found.
int MainForm::FindTagValue(char *text, const char *name, char *output, size_t outputSize)
{
    // Tags longer than the tag buffer of the replies are not looked for.
    if (!name || std::strlen(name) + 3 > size_t(kTagBufferBytes))
        return 0;
    return readTagValue(text, name, output, outputSize) ? 1 : 0;
}

// ---- The records of the two lists.

const ImageSharingServerInfo &MainForm::serverRecord(int position) const
{
    // A position out of range is clamped, so the reference is valid in every case: -1 yields the
    // first record. A caller that must tell a bad position apart has to check it beforehand.
    return m_serverRecords.at(size_t(std::clamp(position, 0, kServerRecordCount - 1)));
}

void MainForm::setServerRecord(int position, const ImageSharingServerInfo &record)
{
    // Ignored rather than clamped when out of range, so that a wrong position cannot overwrite the
    // first or last record.
    if (position >= 0 && position < kServerRecordCount)
        m_serverRecords[size_t(position)] = record;
}

const DiscoverInfo &MainForm::discoverRecord(int position) const
{
    return m_discoverRecords.at(size_t(std::clamp(position, 0, kDiscoverRecordCount - 1)));
}

void MainForm::setDiscoverRecord(int position, const DiscoverInfo &record)
{
    if (position >= 0 && position < kDiscoverRecordCount)
        m_discoverRecords[size_t(position)] = record;
}

// ---- "VideoStreaming.ini".

void MainForm::AddManualIPList(int position)
{
    // Appends the record at this position to the saved list unless its address is already there. A
    // duplicate leaves the file as it is, including the port and size stored earlier.
    if (position < 0 || position >= kServerRecordCount)
        return;
    const QByteArray folder = settingsFolder().toUtf8();
    const int saved = savedServerCount(folder);
    // The count is only as good as the file: a corrupt one may claim far more entries than it
    // holds, and each would be a read of the whole file.
    const int count = std::clamp(
        saved, 0, CountIniGroups_File("VideoStreaming_", folder.constData(), kStreamingFile));
    const QByteArray address = m_serverRecords[size_t(position)].address();

    // Compared with the file and not with m_serverRecords, since RTSPClientGetServerInfo has just
    // put the very server being looked for into record 0.
    for (int n = 0; n < count; ++n) {
        char listed[256] = {};
        if (GetBasicInfoFromINI_File(streamingGroup(n).constData(), "IP", listed,
                folder.constData(), kStreamingFile, sizeof listed)
                == 0
            && address == listed)
            return;
    }
    // With count 3 the groups 0 to 2 are taken, so DeviceNumber becomes 4 and the new server goes
    // into VideoStreaming_3.
    SetIniData_File(kStreamingInfoGroup, "DeviceNumber", QByteArray::number(count + 1).constData(),
        folder.constData(), kStreamingFile);
    AddVideoStreamingInfo(position, count, count);
}

void MainForm::AddVideoStreamingInfo(int position, int, int group)
{
    // position picks the record in memory and group the section in the file. They differ when
    // AddManualIPList appends record 0 as, say, group 3.
    if (position < 0 || position >= kServerRecordCount)
        return;
    const ImageSharingServerInfo &record = m_serverRecords[size_t(position)];
    const QByteArray folder = settingsFolder().toUtf8();
    const QByteArray name = streamingGroup(group);
    const auto write = [&](const char *key, const QByteArray &value) {
        SetIniData_File(
            name.constData(), key, value.constData(), folder.constData(), kStreamingFile);
    };
    // GetRTSPIP_FastChange reads these same keys back. A key renamed on one side only would read
    // as "0" from then on.
    write("IP", record.address());
    write("RtspPort", QByteArray::number(record.rtspPort()));
    write("VidSizeW", QByteArray::number(record.videoWidth()));
    write("VidSizeH", QByteArray::number(record.videoHeight()));
    write("streamName", record.path());
    write("cameraGeneration", QByteArray::number(record.cameraGeneration()));
    write("DevName", record.serverName().toUtf8());
}

int MainForm::RefreshWindowList(int imageSharing)
{
    const QString path = QDir(GetAPPDATALocation())
                             .filePath(QString::fromLatin1(
                                 imageSharing != 0 ? kStreamingFile : kWirelessListFile));
    // Removing the saved list is what leads to a fresh search: GetRTSPIP_FastChange scans only
    // when the file yields no entries.
    if (QFile::exists(path) && !QFile::remove(path))
        qCWarning(kxApp, "MainForm::RefreshWindowList: %s cannot be removed; searching anyway",
            qUtf8Printable(path));
    if (imageSharing != 0)
        GetRTSPIP_FastChange();
    else
        GetWirelessIP_FastChange();
    return 0;
}

// Shows a saved list at once. With nothing saved it starts a scan and returns without waiting for
// it; m_listTimer runs for m_scanMs, and ShowListIPTimerTimer then collects and shows what was
// heard.
void MainForm::GetRTSPIP_FastChange()
{
    if (m_scanRunning)
        return; // one scan at a time; its end shows the list
    const QByteArray folder = settingsFolder().toUtf8();
    const int saved = savedServerCount(folder);
    // A corrupt count may claim more entries than the file holds; the list shows seven at most.
    const int count = std::min(
        { saved, CountIniGroups_File("VideoStreaming_", folder.constData(), kStreamingFile),
            kListedServerCount });

    // A file that claims 12 servers and has 9 groups gives min(12, 9, 7) = 7. A count of 0 or less
    // leads to the scan below.
    if (count > 0) {
        // The form expects the same sequence here as after a scan: initialise, add the entries,
        // enable the list, show.
        emit InitialRtspipver2Form();
        for (int i = 0; i < count; ++i) {
            const QByteArray group = streamingGroup(i);
            // A missing or empty key reads as "0", each text bounded by its buffer.
            const auto read = [&](const char *key, std::size_t size) {
                // The size passed in for a text is that of the record field it is meant for, so a
                // longer text in the file is cut before it reaches the record.
                std::vector<char> buffer(size, '\0');
                if (GetBasicInfoFromINI_File(group.constData(), key, buffer.data(),
                        folder.constData(), kStreamingFile, size)
                        != 0
                    || buffer[0] == '\0')
                    return QByteArrayLiteral("0");
                return QByteArray(buffer.data());
            };
            const auto number = [&](const char *key) {
                return quint32(NumberText::leadingDecimal(QString::fromUtf8(read(key, 256))));
            };
            ImageSharingServerInfo &record = m_serverRecords[size_t(i)];
            // Reset first, so that fields without a key of their own, such as the further address
            // slots, keep nothing of an earlier server.
            record = ImageSharingServerInfo();
            record.setAddress(read("IP", ImageSharingServerInfo::kAddressReadSize));
            record.setServerName(QString::fromUtf8(read("DevName", sizeof record.name)));
            record.setRtspPort(number("RtspPort"));
            record.setVideoWidth(number("VidSizeW"));
            record.setVideoHeight(number("VidSizeH"));
            record.setCameraGeneration(number("cameraGeneration"));
            record.setPath(read("streamName", sizeof record.streamPath));
            emit AddNewIPAddress(record.serverName(), i);
        }
        emit EnableListIP();
        emit RTSPIPVerFormShow();
        return;
    }

    // listHeardServers overwrites only the positions it fills, so without this the remaining ones
    // would still hold servers of an earlier list.
    for (ImageSharingServerInfo &record : m_serverRecords)
        record = ImageSharingServerInfo();
    emit InitialRtspipver2Form();
    m_scanThread = m_network->openImageSharingScan();
    if (m_scanThread)
        m_scanThread->start(QThread::InheritPriority);
    else
        qCWarning(kxApp, "image-sharing scan: no listener; the list stays empty");
    // Set even without a listener: the timer then still goes through the normal end, which enables
    // the buttons, restores the cursor and shows an empty list.
    m_scanRunning = true;
    emit DisableAllButton(true);
    WaitCursor::setBusyOverrideCursor();
    m_listTimer->start(m_scanMs);
}

// Ends the scan and hands its records over. When abandonImageSharingScan came first, m_scanRunning
// is already false and a late call does nothing more than stop the timer.
void MainForm::ShowListIPTimerTimer()
{
    m_listTimer->stop();
    if (!m_scanRunning)
        return;
    m_scanRunning = false;
    std::array<ImageSharingServerInfo, kServerRecordCount> heard {};
    if (m_scanThread) {
        // The order matters: close the socket so the thread can finish, wait for it, and only then
        // copy its records, when it no longer writes to them. The thread object goes last because
        // the records live in it.
        m_scanThread->closeSocket();
        m_scanThread->wait();
        for (int d = 0; d < DIPThread::kRecordCount; ++d)
            m_scanThread->getServerRecord(d, &heard[size_t(d)]);
        m_scanThread.reset();
    }
    listHeardServers(heard);

    emit DisableAllButton(false);
    WaitCursor::restoreOverrideCursor();
    emit EnableListIP();
    emit RTSPIPVerFormShow();
}

// Packs the usable records without gaps from position 0, in memory, in the form and in the file
// alike. If record 0 is good, 1 repeats its address and 2 is good, then 0 and 2 end up at
// positions 0 and 1.
void MainForm::listHeardServers(const std::array<ImageSharingServerInfo, kServerRecordCount> &heard)
{
    static_assert(int(DIPThread::kRecordCount) == kServerRecordCount,
        "a scan hears as many records as the list keeps");
    const QByteArray folder = settingsFolder().toUtf8();
    QList<QByteArray> listed;
    for (const ImageSharingServerInfo &record : heard) {
        if (listed.size() >= kListedServerCount)
            break;
        const QByteArray address = record.address();
        const quint32 width = record.videoWidth();
        // An unused record has width 0 or no address; a width of 9999 still counts, 10000 does
        // not. Addresses already listed and those of this machine's own adapters are passed over,
        // so that a copy does not offer itself.
        if (width == 0 || width >= kWidthLimit || address.isEmpty() || listed.contains(address)
            || isLocalAdapterAddress(address.constData()))
            continue;
        const int position = int(listed.size());
        // Stored before AddVideoStreamingInfo is called, which takes its values from
        // m_serverRecords and not from the heard records.
        m_serverRecords[size_t(position)] = record;
        listed.append(address);
        emit AddNewIPAddress(record.serverName(), position);
        AddVideoStreamingInfo(position, position + 1, position);
    }
    // Written after the groups and also when nothing was heard; the 0 then makes the next
    // GetRTSPIP_FastChange scan again.
    SetIniData_File(kStreamingInfoGroup, "DeviceNumber",
        QByteArray::number(listed.size()).constData(), folder.constData(), kStreamingFile);
}

// Ends a scan without showing a list: what was heard is dropped and the form gets no signal. It
// may also be called when no scan is running.
void MainForm::abandonImageSharingScan()
{
    m_listTimer->stop();
    if (m_scanThread) {
        m_scanThread->closeSocket();
        m_scanThread->wait();
        m_scanThread.reset();
    }
    // Only a running scan has set the busy cursor, so only then is there one to take back.
    if (m_scanRunning)
        WaitCursor::restoreOverrideCursor();
    m_scanRunning = false;
}

// ---- Image-sharing servers.

bool MainForm::acceptableServerRecord(const ImageSharingServerInfo &record) const
{
    // The address and port become "rtsp://address:port/path": only a host and a port, nothing
    // that adds credentials, another path or a query.
    if (!StreamSourceCheck::isHost(record.address())) {
        qCWarning(
            kxApp, "image-sharing record refused: its address is no IPv4 address or host name");
        return false;
    }
    if (!StreamSourceCheck::isPort(record.rtspPort())) {
        qCWarning(kxApp, "image-sharing record refused: RTSP port %u", record.rtspPort());
        return false;
    }
    return true;
}

// The last step before the capture library sees a server. The path is set to "vp8" whatever the
// record held, and the checks are repeated here, so each caller passes through them. On false the
// library keeps its earlier parameters.
bool MainForm::useImageSharingRecord(ImageSharingServerInfo &record)
{
    record.setPath(QByteArrayLiteral("vp8"));
    if (!acceptableServerRecord(record) || !StreamSourceCheck::isStreamPath(record.path()))
        return false;
    m_capture->SetRTSPParameter(record.data());
    return true;
}

void MainForm::keepQueriedAddress(ImageSharingServerInfo &record, const QByteArray &address)
{
    // One byte less than the read size leaves room for the terminating zero.
    record.setAddress(address.left(ImageSharingServerInfo::kAddressReadSize - 1));
    // The other slots may still hold addresses from the server's answer, so they are emptied and
    // the queried one is the only one left.
    for (int i = 1; i < ImageSharingServerInfo::kAddressSlotCount; ++i)
        record.setAddressSlot(i, QByteArray());
}

// Only a connection that timed out and an answer that broke off have a message. Any other code
// reaches the user through no box; the caller logs it and returns it.
void MainForm::reportQueryFailure(int result)
{
    if (result == kx::platform::NetSocket::NoConnectionInTime)
        emitError(QT_TR_NOOP("Connect IP"), QT_TR_NOOP("Failed to connect to server."));
    else if (result == IControllerNetwork::ShortReceive)
        emitError(QT_TR_NOOP("Connect IP"), QT_TR_NOOP("Failed to receive socket."));
}

// Asks the server at address for its record and, if that is acceptable, makes it the current
// source and starts the view. Returns 0, the step at which the exchange failed, or kRecordRefused.
// Until the record is accepted the current source stays as it was; only the frame-rate forms of
// two wireless models are closed beforehand. The heartbeat passes reportErrors as false to retry
// without a message per attempt.
int MainForm::RTSPClientGetServerInfo(QString address, bool reportErrors)
{
    if (m_DeviceModel == CameraModel::Wireless9 || m_DeviceModel == CameraModel::Wireless10) {
        emit CloseFrameRateForm();
        emit CloseFrameRatethread();
    }
    const QByteArray typed = address.trimmed().toLocal8Bit();
    ImageSharingServerInfo record;
    const int result = m_network->queryImageSharingServer(QString::fromLocal8Bit(typed), record);
    if (result != 0) {
        qCDebug(kxApp) << "MainForm::RTSPClientGetServerInfo failed at step" << result;
        if (reportErrors)
            reportQueryFailure(result);
        return result;
    }
    // The server is reached at the address it was asked at, not at one its answer names.
    keepQueriedAddress(record, typed);
    record.setPath(QByteArrayLiteral("vp8"));
    if (!acceptableServerRecord(record)) {
        if (reportErrors)
            emitError(QT_TR_NOOP("Connect IP"), QT_TR_NOOP("Failed to connect to server."));
        return kRecordRefused;
    }

    m_DeviceModel = 8;
    emit SWUSBButtonState(true);
    // A press starts the view from state '1', so '0' is raised to it first.
    if (m_NavState.Preview == '0')
        m_NavState.Preview = '1';
    writeSetting(
        settingsFolderString(), "RTSPIPAddress", record.address(), g_RegIniInfo.RTSPIPAddress);
    emit CloseListIPForm();
    // A running view is stopped before the capture library gets the new address, and the press
    // further down starts it again. Without this test a view at '1' would be started here and
    // stopped there.
    if (m_NavState.Preview == '2')
        PreviewButtonPress();
    useImageSharingRecord(record);
    PreviewButtonPress();
    // applyRemoteReply chooses its signals by this generation and RTSPClientCommand sends to this
    // address, so both have to describe the same server.
    m_remoteGeneration = int(record.cameraGeneration());
    m_remoteAddress = record.address();
    // AddManualIPList takes a position, not a record, so the server is put into slot 0 first.
    m_serverRecords[0] = record;
    AddManualIPList(0);
    return 0;
}

// Refreshes a listed server, with positions counted from 0, and makes it the target for remote
// commands. It does not start or stop the live view. A bad position or an empty slot gives -1
// without a message to the user.
int MainForm::RTSPUpdateServerInfo(int position)
{
    if (position < 0 || position >= kServerRecordCount) {
        qCWarning(kxApp, "MainForm::RTSPUpdateServerInfo: no server at position %d", position);
        return -1;
    }
    ImageSharingServerInfo &listed = m_serverRecords[size_t(position)];
    const QByteArray address = listed.address();
    if (address.isEmpty())
        return -1;
    // The listed record goes out as it was announced; only a complete answer replaces it.
    ImageSharingServerInfo exchanged = listed;
    const int result = m_network->queryImageSharingServer(QString::fromLatin1(address), exchanged);
    if (result != 0) {
        qCDebug(kxApp) << "MainForm::RTSPUpdateServerInfo failed at step" << result;
        reportQueryFailure(result);
        return result;
    }
    keepQueriedAddress(exchanged, address);
    exchanged.setPath(QByteArrayLiteral("vp8"));
    if (!acceptableServerRecord(exchanged)) {
        emitError(QT_TR_NOOP("Connect IP"), QT_TR_NOOP("Failed to connect to server."));
        return kRecordRefused;
    }
    listed = exchanged;
    writeSetting(
        settingsFolderString(), "RTSPIPAddress", listed.address(), g_RegIniInfo.RTSPIPAddress);
    useImageSharingRecord(listed);
    m_remoteGeneration = int(listed.cameraGeneration());
    m_remoteAddress = listed.address();
    return 0;
}

// Switches the view to a listed server using the record as it stands, without querying it again.
// An unusable record is reported before any state has changed.
void MainForm::ChangeStateModeBitmapImage_RTSP(int position1)
{
    // The list's positions count from 1 here.
    if (position1 < 1 || position1 > kServerRecordCount)
        return;
    ImageSharingServerInfo &record = m_serverRecords[size_t(position1 - 1)];
    if (!acceptableServerRecord(record)) {
        emitError(QT_TR_NOOP("Connect IP"), QT_TR_NOOP("Failed to connect to server."));
        return;
    }
    m_DeviceModel = CameraModel::ImageSharing;
    // Both flags belong to the previous source. Cleared, they let tickSuspend stop the new view on
    // a suspend and let a lost link be reported once more.
    m_suspendHandled = false;
    m_linkErrorShown = false;
    if (m_BarMode == 0) {
        m_BarMode = 2;
        ChangeStateModeBitmapImage();
    }
    emit SWUSBButtonState(true);
    emit CloseFrameRatethread();
    emit CloseFrameRateForm();

    writeSetting(
        settingsFolderString(), "RTSPIPAddress", record.address(), g_RegIniInfo.RTSPIPAddress);
    useImageSharingRecord(record);
    m_remoteAddress = record.address();

    // Take a view running with m_BarMode 2 and an intact link: this press stops it, the state
    // falls to '1', m_BarMode becomes 1, and the press below starts the new server. After a broken
    // link the heartbeat has already pressed once, so this press is left out.
    if (m_linkState == 0)
        PreviewButtonPress();
    if (m_NavState.Preview == '1' && m_BarMode == 2)
        m_BarMode = 1;
    if (m_BarMode == 1) {
        ChangeStateModeBitmapImage();
        PreviewButtonPress();
    }
    m_linkState = 0;
    // Gives the new server the heartbeat's full number of reconnection attempts.
    m_linkRetryCount = 0;
}

// ---- Wireless and network cameras.

void MainForm::getNV900deviceinfo(NV900DeviceInfo_t *login)
{
    if (!login)
        return;
    // Only these three fields are filled; the caller's index stays as it was.
    login->userName = m_userName;
    login->password = m_password;
    login->address = m_address;
}

// Restarts the view so that it picks up the settings just written, which is why the caller must
// have saved them already. A stopped view needs one press, a running one at m_BarMode 2 needs two.
// At m_BarMode 0 nothing happens.
void MainForm::restartLiveViewForNewSource()
{
    if (m_NavState.Preview == '1' && m_BarMode == 2)
        m_BarMode = 1;
    if (m_BarMode == 1) {
        ChangeStateModeBitmapImage();
        PreviewButtonPress();
    } else if (m_NavState.Preview == '2' && m_BarMode == 2) {
        PreviewButtonPress();
        m_BarMode = 1;
        ChangeStateModeBitmapImage();
        PreviewButtonPress();
    }
}

// Switches to a found camera, with positions counted from 0. Mode 0 also saves the account, mode 1
// sets the device model instead, and any other mode does neither. An unusable address or port ends
// the call before any state or setting has changed.
void MainForm::ChangeStateModeBitmapImage_WL(
    int position, int mode, const NV900DeviceInfo_t &account)
{
    if (position < 0 || position >= kDiscoverRecordCount)
        return;
    const DiscoverInfo &record = m_discoverRecords[size_t(position)];
    const QByteArray address = DiscoverInfo::text(record.ip_address);
    const QByteArray port = DiscoverInfo::text(record.rtsport);
    // The camera's answer names where its stream is; it must be a host and a port, no more.
    if (!StreamSourceCheck::isHost(address) || !StreamSourceCheck::isPortText(port)) {
        qCWarning(kxApp,
            "MainForm::ChangeStateModeBitmapImage_WL: camera %d has no usable "
            "address or port",
            position);
        emitError(QT_TR_NOOP("Connect IP"), QT_TR_NOOP("Failed to connect to server."));
        return;
    }
    // A copy, so that a later search refilling the list does not change the camera in use. The
    // settings form takes its picture size and frame rate from here.
    m_currentCamera = record;

    m_suspendHandled = false;
    m_linkErrorShown = false;
    if (m_DeviceModel != CameraModel::TR520 && m_DeviceModel != CameraModel::ImageSharing
        && m_BarMode == 0) {
        // Raised from 0 because restartLiveViewForNewSource acts only on 1 and 2.
        m_BarMode = 2;
        ChangeStateModeBitmapImage();
    }
    const QString mac = QString::fromLatin1(DiscoverInfo::text(record.MAC_address));
    if (mode == 0) {
        // The account is filed under the MAC address, which stays the same when the camera is
        // given another IP address. RV300ClientGetServerInfo finds it again through the RV300Mac
        // setting written below.
        WirelessAccountFile accounts(settingsFolder().toUtf8(), *m_secrets);
        accounts.write(mac, account.userName, account.password);
    } else if (mode == 1) {
        m_DeviceModel = 14;
    }
    emit SWUSBButtonState(true);

    const char *folder = settingsFolderString();
    // The heartbeat reconnects to the address kept here once a network camera has been powered on.
    writeSetting(folder, "RTSPIPAddress", address, g_RegIniInfo.RTSPIPAddress);
    writeSetting(folder, "RV300Port", port, g_RegIniInfo.RV300Port);
    writeSetting(folder, "RV300Width", DiscoverInfo::text(record.vidresw), g_RegIniInfo.RV300Width);
    writeSetting(
        folder, "RV300Height", DiscoverInfo::text(record.vidresh), g_RegIniInfo.RV300Height);
    writeSetting(folder, "RV300Mac", mac.toLatin1(), g_RegIniInfo.RV300Mac);

    restartLiveViewForNewSource();
    m_linkState = 0;
}

// Reconnects to the camera at address with the account saved for the last used MAC. The login
// members are set before the query because the request needs them. Returns 0 or a negative result;
// a model with neither command set keeps the initial -255 and is reported as a failed connection.
int MainForm::RV300ClientGetServerInfo(QString address)
{
    m_address = address;
    WirelessAccountFile accounts(settingsFolder().toUtf8(), *m_secrets);
    const WirelessAccountFile::Account saved = accounts.read(g_RegIniInfo.RV300Mac);
    m_userName = saved.name;
    m_password = saved.password;

    // The answer always goes into slot 1, and the same 1 is passed to the account signal and to
    // ChangeStateModeBitmapImage_WL below. All of them must change together.
    DiscoverInfo &record = m_discoverRecords[1];
    int result = -255;
    if (CameraModel::has(m_DeviceModel, CameraModel::WirelessCommands)) {
        result = ReadDiscoverInfo_RV300(&record) ? 0 : -1;
    } else if (CameraModel::has(m_DeviceModel, CameraModel::EthernetCommands)) {
        NV900_EthernetCommend command(nullptr, m_address, m_userName, m_password);
        result = command.discover(&record);
    }
    if (result < 0) {
        emitError(QT_TR_NOOP("Connect IP"), QT_TR_NOOP("Failed to connect to server."));
        return result;
    }
    m_currentCamera = record;

    RV300DeviceInfo info;
    DiscoverInfo::setText(info.ip, DiscoverInfo::text(record.ip_address));
    DiscoverInfo::setText(info.cameraPassword, DiscoverInfo::text(record.acctpwd));
    DiscoverInfo::setText(info.savedPassword, saved.password.toUtf8());
    DiscoverInfo::setText(info.savedAccount, saved.name.toUtf8());
    emit SignalSyncRV300Account(1, address.toLatin1(), info);

    NV900DeviceInfo_t login;
    login.index = 1;
    login.userName = m_userName;
    login.password = m_password;
    // Mode 0 files the account under the MAC that the answer named, which then becomes the saved
    // RV300Mac.
    ChangeStateModeBitmapImage_WL(1, 0, login);
    return 0;
}

void MainForm::SyncRV300Account(int index, const QByteArray &address, const RV300DeviceInfo &info)
{
    // The chosen camera's saved account is what the login window offers, and what the camera
    // is reached with until a login replaces it.
    m_userName = QString::fromUtf8(DiscoverInfo::text(info.savedAccount));
    m_password = QString::fromUtf8(DiscoverInfo::text(info.savedPassword));
    // The pending pair starts out equal to the login in use, and SendLoginInfo replaces only the
    // pending one.
    m_pendingUserName = m_userName;
    m_pendingPassword = m_password;
    m_address = QString::fromLatin1(address);
    emit SignalSyncRV300Account(index, address, info);
}

// Keeps what was entered as pending; the name and password that requests use do not change here.
// Only the user name goes to the log.
void MainForm::SendLoginInfo(NV900DeviceInfo_t login)
{
    m_pendingUserName = login.userName;
    m_pendingPassword = login.password;
    qCDebug(kxApp) << "MainForm::SendLoginInfo"
                   << " UerName:" << login.userName;
}

void MainForm::RunWirelessIPTimerTimer()
{
    if (m_wirelessSearchTimer) {
        m_wirelessSearchTimer->stop();
        m_wirelessSearchTimer->disconnect(this);
        delete m_wirelessSearchTimer;
        // With the pointer cleared, a further call skips the timer but still enables the buttons
        // and shows the form.
        m_wirelessSearchTimer = nullptr;
    }
    emit DisableAllButton(false);
    WaitCursor::restoreOverrideCursor();
    if (m_NavState.Preview == '1')
        ChangeStateModeBitmapImage();
    emit ShowWirelessIPForm();
}

// Works once per timer: the list is enabled, then the timer is deleted and its pointer cleared, so
// a call without a timer only enables the list.
void MainForm::EnableListIPTimerTimer()
{
    emit EnableListIP();
    if (m_enableListIPTimer) {
        m_enableListIPTimer->stop();
        delete m_enableListIPTimer;
        m_enableListIPTimer = nullptr;
    }
}

// Passes elements 1, 2 and 3 to the zoom slider in that order. The tags are the decimal forms:
// 0x01000000 + 0x9A090D is 16777216 + 10094861 = 26872077, and each further element adds another
// 16777216.
void MainForm::ReadZoomFinished_QString(QString reply)
{
    QByteArray text = reply.toLatin1();
    // The zoom control 0x9A090D with the element numbers 1, 2 and 3 in its top byte.
    const char *const tags[] = { "26872077", "43649293", "60426509" };
    // Starts at zero, so an element missing from the answer is reported as 0, as is one whose text
    // is not a number.
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        char value[kTagBufferBytes] = {};
        if (FindTagValue(text.data(), tags[i], value, sizeof value))
            values[i] = std::atoi(value);
    }
    emit InitialZoomSliderValue(values[0], values[1], values[2]);
}
