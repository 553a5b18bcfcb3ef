// The controller's wireless and network camera list: the search on UDP port 3455 (the ping to
// every local network's broadcast address and the answers that fill the list), the quick list
// from "RV300.ini", and the account check against the chosen camera.

#include "CameraModels.h"
#include "app/MainForm.h"
#include "app/WaitCursor.h"
#include "app/WirelessAccountFile.h"
#include "app/WirelessListFile.h"
#include "netcam/DiscoverReply.h"
#include "netcam/NV900_EthernetCommend.h"
#include "netcam/RV300Discover.h"
#include "platform/Log.h"
#include "store/NumberText.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>
#include <cstring>

namespace {

const char *const kWirelessListFile = "RV300.ini";
const char *const kWirelessInfoGroup = "RV300_INFO";
// Cameras take records 1 to 7 of m_discoverRecords, so that array needs at least eight entries.
// Raising this limit means enlarging the array too.
constexpr int kListedCameras = 7;
constexpr int kBroadcastEntries = 10;
// The receive call gets one byte less than this, so a full answer of 1599 bytes still ends in a
// zero and can be read as text.
constexpr int kReplyBytes = 1600;
constexpr int kPollsPerPing = 10;
constexpr int kPingPauseMs = 200;
constexpr int kSearchSeconds = 3;
constexpr int kListTimerMs = 5000;
// Room for a protected value of an older file, which is longer than the value itself.
constexpr std::size_t kWirelessValueBytes = 2048;

QByteArray wirelessGroup(int n)
{
    return QByteArrayLiteral("RV300_") + QByteArray::number(n);
}

// A key of the camera list file; empty when the file, group or key is missing.
QByteArray readWirelessKey(const QByteArray &folder, const QByteArray &group, const char *key)
{
    // A missing key comes back as a null array, while a key that is present but has no value comes
    // back empty and not null. GetWirelessIP_FastChange relies on that difference for
    // DeviceNumber. The text ends at the first zero byte of the buffer.
    QByteArray value(int(kWirelessValueBytes), '\0');
    if (GetBasicInfoFromINI_File(group.constData(), key, value.data(), folder.constData(),
            kWirelessListFile, kWirelessValueBytes)
        != 0)
        return {};
    return QByteArray(value.constData());
}

void writeWirelessKey(
    const QByteArray &folder, const QByteArray &group, const char *key, const QByteArray &value)
{
    SetIniData_File(
        group.constData(), key, value.constData(), folder.constData(), kWirelessListFile);
}

QString dotted(quint32 address)
{
    return QHostAddress(address).toString();
}

bool positiveDecimal(const QByteArray &text)
{
    return NumberText::leadingDecimal(QString::fromLatin1(text)) != 0;
}

} // namespace

// ---- Adapters and broadcast addresses.

bool MainForm::isLocalAdapterAddress(const char *address)
{
    // The adapter list is read afresh on every call, and the text is compared as a number. Null,
    // empty or non-IPv4 text gives false.
    const auto adapters = m_network->networkAdapters();
    if (!adapters) {
        // The list could not be read: the address is not known as one of ours.
        qCWarning(kxApp, "\tError: the network adapters cannot be read");
        return false;
    }
    const QHostAddress wanted(QString::fromLatin1(address ? address : ""));
    bool ok = false;
    const quint32 value = wanted.toIPv4Address(&ok);
    if (!ok)
        return false;
    if (adapters->empty()) {
        qCDebug(kxApp, "\tNo addresses were found for the requested parameters");
        return false;
    }
    return std::any_of(
        adapters->begin(), adapters->end(), [value](const kx::platform::NetworkAdapter &a) {
            return a.address != 0 && a.address == value;
        });
}

// Appends to list at *count, so the caller must set *count to 0 first and provide room for
// kBroadcastEntries entries. The result is 1 only for a null argument. Adapters that can't be read
// still give 0, with *count left as it was.
int MainForm::GetBroadcaseIPAddress(IP_INFO *list, int *count)
{
    if (!list || !count)
        return 1;
    const auto adapters = m_network->networkAdapters();
    const std::vector<kx::platform::NetworkAdapter> seen
        = adapters ? *adapters : std::vector<kx::platform::NetworkAdapter> {};
    if (!adapters)
        qCWarning(kxApp, "GetAdaptersInfo failed: the network adapters cannot be read");
    // The cap matches the size of the caller's array; adapters after the tenth are ignored.
    const int listed = std::min<int>(int(seen.size()), kBroadcastEntries);
    std::vector<QByteArray> broadcasts;
    for (int i = 0; i < listed; ++i) {
        const kx::platform::NetworkAdapter &adapter = seen[size_t(i)];
        const quint32 broadcast = (adapter.address & adapter.mask) | ~adapter.mask;
        const QByteArray text = dotted(broadcast).toLatin1();
        // Stored for every adapter, whether or not it passes the test below, so that index i here
        // stays the adapter's index for the fallback.
        broadcasts.push_back(text);
        const QByteArray own = dotted(adapter.address).toLatin1();
        if (isLocalAdapterAddress(own.constData())) {
            DiscoverInfo::setText(list[*count].address, text);
            ++*count;
            qCDebug(kxApp, "RV300 AP Device");
        }
        qCDebug(kxApp, "Search AP Device %d %s, %s, %s", i, text.constData(), own.constData(),
            qUtf8Printable(adapter.description));
    }
    // No adapter had a usable address of its own, so the broadcast address of every listed adapter
    // is taken instead. With no adapters at all, the count stays 0.
    if (*count == 0) {
        qCDebug(kxApp, "Infrastructure AP Device");
        for (int i = 0; i < listed; ++i) {
            DiscoverInfo::setText(list[i].address, broadcasts[size_t(i)]);
            qCDebug(kxApp, "Infrastructure AP Device %d %s", i, broadcasts[size_t(i)].constData());
        }
        *count = listed;
    }
    return 0;
}

// ---- Answers.

bool MainForm::isNV900Header(const char *text, QVariantMap *out)
{
    // Null text is parsed as empty text, which fails and gives false.
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text ? text : ""), &error);
    if (error.error != QJsonParseError::NoError)
        qCDebug(kxApp) << error.errorString();
    if (document.isNull() || !document.isObject()) {
        qCDebug(kxApp, "Failed to create JSON doc.");
        return false;
    }
    const QJsonObject object = document.object();
    if (object.isEmpty()) {
        qCDebug(kxApp, "JSON object is empty.");
        return false;
    }
    // The map is filled for any non-empty JSON object, even one whose action is wrong, so a caller
    // may use it only after a true result.
    if (out)
        *out = object.toVariantMap();
    return object.value(QStringLiteral("action")).toVariant().toString()
        == QStringLiteral("pong_response");
}

void MainForm::getDiscoverReply(DiscoverInfo *target, const char *text)
{
    // m_discover exists only while GetWirelessIP is running its search, and both answer formats
    // are checked against it. Outside a search the target is left alone.
    if (!target || !text || !m_discover)
        return;
    // The pong format is tried first, and JSON only when that fails. Text that fits neither leaves
    // the target unchanged, which GetWirelessIP uses to recognise an answer to drop.
    if (m_discover->isPongForUs(text)) {
        qCDebug(kxApp, "isRV500Header");
        m_discover->parsePongReply(text, target);
        return;
    }
    QVariantMap map;
    if (!isNV900Header(text, &map))
        return;
    const QVariantMap discover = map.value(QStringLiteral("discover")).toMap();
    // A JSON answer must name this search's token too, or any host could add itself.
    if (!m_discover->isTokenForUs(discover.value(QStringLiteral("to_Mac")).toString().toLatin1())) {
        qCDebug(kxApp, "isNV900Header: answer to another search ignored");
        return;
    }
    qCDebug(kxApp, "isNV900Header");
    parseDiscoverReply(discover, target);
}

// ---- The search.

int MainForm::GetWirelessIP()
{
    // Runs the whole search before returning, a little over three to about four seconds by the
    // clock. Returns 0 when a camera was found or there was no network to ask, 2 when two networks
    // share a broadcast address, and 1 when an address shows that there is no working connection.
    emit DisableAllButton(true);
    emit InitialWirelessIPForm();
    const qint64 t0 = m_now().toSecsSinceEpoch();

    // A repeated search replaces the timer of the last one, so that only one of them calls
    // RunWirelessIPTimerTimer.
    if (m_wirelessSearchTimer)
        delete m_wirelessSearchTimer;
    m_wirelessSearchTimer = new QTimer(this);
    connect(m_wirelessSearchTimer, &QTimer::timeout, this, &MainForm::RunWirelessIPTimerTimer);
    m_wirelessSearchTimer->start(kListTimerMs);

    // Blank records matter to the loop: a slot that no answer has filled has no vidresw and is
    // therefore not listed.
    m_discoverRecords.fill(DiscoverInfo());
    IP_INFO list[kBroadcastEntries];
    int n = 0;
    GetBroadcaseIPAddress(list, &n);

    m_discover = m_network->openWirelessDiscovery();
    if (!m_discover)
        qCWarning(kxApp, "the wireless camera search cannot open its socket");
    WaitCursor::setBusyOverrideCursor();

    const QByteArray folder = settingsFolder().toUtf8();
    WirelessAccountFile accounts(folder, *m_secrets);
    WirelessListFile file(settingsFolder());
    int found = 0;
    // Each cycle sends one ping, pauses 200 ms and polls up to ten times. The clock is compared in
    // whole seconds, so a start at second 10 ends once second 14 is reached. If the clock doesn't
    // advance, cycle 21 ends the run, as 21 * 200 = 4200 exceeds 4000. Without a socket the cycles
    // still run, but nothing is sent or received.
    for (int cycle = 1;; ++cycle) {
        if (m_discover)
            m_discover->sendPingRequest(list, n);
        m_sleep(kPingPauseMs);
        // Checking found here keeps the slot index below at 7 or less. Once the list is full, the
        // pings go on until the time is up, but no answers are read.
        for (int poll = 0; poll < kPollsPerPing && found < kListedCameras; ++poll) {
            char buffer[kReplyBytes] = {};
            int received = 0;
            QByteArray source;
            if (m_discover)
                m_discover->receiveReply(buffer, kReplyBytes - 1, &received, &source);
            // The next free record. It is only claimed when found goes up, so an answer from a
            // camera already listed can sit here until a later one replaces it.
            DiscoverInfo &slot = m_discoverRecords[size_t(found + 1)];
            if (received > 0) {
                // Parsing works on a copy, so comparing it with the slot shows whether the answer
                // changed anything, and a refused answer never reaches the record.
                DiscoverInfo answer = slot;
                getDiscoverReply(&answer, buffer);
                // Only the camera that sent the answer is believed: its address is where the
                // user's password goes.
                if (std::memcmp(&answer, &slot, sizeof answer) != 0) {
                    if (DiscoverInfo::text(answer.ip_address) == source)
                        slot = answer;
                    else
                        qCWarning(kxApp,
                            "wireless camera answer from %s names another address; "
                            "ignored",
                            source.constData());
                }
            }
            // Cameras answer every ping, so the same one is seen many times. The IP address
            // decides whether it is already listed.
            const QByteArray address = DiscoverInfo::text(slot.ip_address);
            bool known = false;
            for (int k = 1; k <= found; ++k)
                known = known
                    || DiscoverInfo::text(m_discoverRecords[size_t(k)].ip_address) == address;
            if (!positiveDecimal(DiscoverInfo::text(slot.vidresw)) || known)
                continue;

            const QByteArray mac = DiscoverInfo::text(slot.MAC_address);
            // The account saved on this computer is looked up by MAC address, so it still fits
            // when the camera has got another IP address.
            const WirelessAccountFile::Account saved = accounts.read(QString::fromLatin1(mac));
            RV300DeviceInfo info;
            DiscoverInfo::setText(info.ip, address);
            DiscoverInfo::setText(info.cameraPassword, DiscoverInfo::text(slot.acctpwd));
            DiscoverInfo::setText(info.savedPassword, saved.password.toUtf8());
            DiscoverInfo::setText(info.mac, mac);
            DiscoverInfo::setText(info.savedAccount, saved.name.toUtf8());
            QByteArray name = DiscoverInfo::text(slot.devname);
            // The row passed here counts from 0 while the records count from 1: row 0 belongs to
            // record 1. The name pointer is valid only during this pass, so a receiver has to copy
            // the text.
            emit AddNewWirelessIPAddress(name.data(), found, info);
            // The password the camera reports is never kept: its key stays, empty.
            file.addCamera({ { "MAC", mac }, { "IP", address },
                { "DevName", DiscoverInfo::text(slot.devname) },
                { "RtspPort", DiscoverInfo::text(slot.rtsport) },
                { "VidSizeW", DiscoverInfo::text(slot.vidresw) },
                { "VidSizeH", DiscoverInfo::text(slot.vidresh) },
                { "AccName", DiscoverInfo::text(slot.acctnam) }, { "AccPwd", QByteArray() },
                { "CameraPID", DiscoverInfo::text(slot.camprid) },
                { "CameraVID", DiscoverInfo::text(slot.camvrid) } });
            // Written after each camera, so the ones found so far are already in the file while
            // the search goes on.
            file.write();
            ++found;
        }
        // The clock ends the run; the count of pauses ends it too, should the clock stand still
        // or go back.
        if (m_now().toSecsSinceEpoch() - t0 > kSearchSeconds
            || cycle * kPingPauseMs > (kSearchSeconds + 1) * 1000)
            break;
    }
    file.write();
    // From here on getDiscoverReply ignores whatever it is given.
    m_discover.reset();

    // Only a search that had networks to ask and found nothing is examined for a cause. Having no
    // broadcast address at all also returns 0, so the caller shows no message for it.
    if (found > 0 || n == 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        const QByteArray entry(list[i].address);
        bool repeated = false;
        for (int j = i + 1; j < n; ++j)
            repeated = repeated || entry == QByteArray(list[j].address);
        if (repeated)
            return 2;
        // 169.254 is the range a computer assigns itself when it gets no address from the network,
        // and 255.255 comes from an adapter without address and mask.
        if (entry.startsWith("169.254") || entry.startsWith("255.255"))
            return 1;
    }
    return 0;
}

// Fills the list from the file without asking the network. When the file lists no cameras, it runs
// the full search instead and turns that result into a message.
void MainForm::GetWirelessIP_FastChange()
{
    emit InitialWirelessIPForm();
    const QByteArray folder = settingsFolder().toUtf8();
    QByteArray countText = readWirelessKey(folder, kWirelessInfoGroup, "DeviceNumber");
    // Only a missing key is created, with "0", which then leads to the search below. A key that is
    // present is not overwritten here.
    if (countText.isNull()) {
        writeWirelessKey(folder, kWirelessInfoGroup, "DeviceNumber", "0");
        countText = readWirelessKey(folder, kWirelessInfoGroup, "DeviceNumber");
    }
    const int count = NumberText::leadingDecimal(QString::fromUtf8(countText));
    if (count <= 0) {
        const int result = GetWirelessIP();
        if (result == 2)
            emitError(QT_TR_NOOP("Network Disconnect"),
                QT_TR_NOOP("Please check your network domain (network segment)."));
        else if (result == 1)
            emitError(QT_TR_NOOP("Network Disconnect"),
                QT_TR_NOOP("Please check your network connection."));
        return;
    }

    WirelessAccountFile accounts(folder, *m_secrets);
    // The file's count isn't trusted beyond seven, since record n + 1 is written below. Groups are
    // numbered from 0, so RV300_0 fills record 1.
    for (int n = 0; n < count && n < kListedCameras; ++n) {
        const QByteArray group = wirelessGroup(n);
        const auto key = [&](const char *name) { return readWirelessKey(folder, group, name); };
        const QByteArray mac = key("MAC");
        const QByteArray address = key("IP");
        // Only files of earlier versions hold the camera's password; it stays in memory.
        const QString stored = QString::fromUtf8(key("AccPwd"));
        const QString context
            = QString::fromLatin1(kWirelessListFile) + QLatin1Char('/') + QString::fromUtf8(mac);
        // A stored value that can't be revealed gives an empty password, not the protected text.
        const QString cameraPassword
            = stored.isEmpty() ? QString() : m_secrets->reveal(context, stored).value_or(QString());
        const WirelessAccountFile::Account saved = accounts.read(QString::fromUtf8(mac));

        RV300DeviceInfo info;
        DiscoverInfo::setText(info.ip, address);
        DiscoverInfo::setText(info.cameraPassword, cameraPassword.toUtf8());
        DiscoverInfo::setText(info.savedPassword, saved.password.toUtf8());
        DiscoverInfo::setText(info.mac, mac);
        DiscoverInfo::setText(info.savedAccount, saved.name.toUtf8());
        QByteArray name = key("DevName");
        emit AddNewWirelessIPAddress(name.data(), n, info);

        DiscoverInfo &record = m_discoverRecords[size_t(n + 1)];
        // Clearing first removes fields the file doesn't supply here, such as camconn and the
        // camera's account, which could otherwise remain from an earlier search.
        record = DiscoverInfo();
        DiscoverInfo::setText(record.ip_address, address);
        DiscoverInfo::setText(record.MAC_address, mac);
        DiscoverInfo::setText(record.rtsport, key("RtspPort"));
        DiscoverInfo::setText(record.vidresw, key("VidSizeW"));
        DiscoverInfo::setText(record.vidresh, key("VidSizeH"));
        DiscoverInfo::setText(record.camprid, key("CameraPID"));
        DiscoverInfo::setText(record.camvrid, key("CameraVID"));
    }
    emit ShowWirelessIPForm();
}

// ---- Login.

bool MainForm::ReadDiscoverInfo_RV300(DiscoverInfo *record)
{
    // Uses the account currently in force. GetDiscoverInfo calls the other overload, because it
    // tests an account that has not been accepted yet.
    return ReadDiscoverInfo_RV300(record, CameraLogin { m_address, m_userName, m_password });
}

bool MainForm::ReadDiscoverInfo_RV300(DiscoverInfo *record, const CameraLogin &login)
{
    if (!record)
        return false;
    return m_network->readWirelessDiscovery(login, *record);
}

void MainForm::GetDiscoverInfo(int *result, int index)
{
    // The result is 0 on success, -4 for an index outside the list or a product that isn't
    // recognised, and -2 when the camera answered but doesn't report "Connected". A failed
    // ReadDiscoverInfo_RV300 gives -1; any other value comes straight from the Ethernet command.
    if (!result)
        return;
    // The index counts from 1, like the records, so it is the list row plus one.
    if (index < 1 || index > kListedCameras) {
        *result = -4;
        return;
    }
    DiscoverInfo &listed = m_discoverRecords[size_t(index)];
    const QByteArray address = DiscoverInfo::text(listed.ip_address);
    const int model
        = CameraModel::networkModelOfProductId(DiscoverInfo::text(listed.camprid).constData());
    if (model == CameraModel::NoCamera) {
        *result = -4;
        return;
    }
    // The typed account is tried first; the current camera and account change only once it
    // works.
    const CameraLogin login { QString::fromLatin1(address), m_pendingUserName, m_pendingPassword };
    // The camera's answer goes into a copy, so a failed login leaves the listed record as it was.
    DiscoverInfo fresh = listed;
    int answer = -1;
    // The model decides the protocol: those with Ethernet commands are asked through
    // NV900_EthernetCommend, the others through the wireless discovery read.
    if (CameraModel::has(model, CameraModel::EthernetCommands)) {
        NV900_EthernetCommend command(nullptr, login.address, login.userName, login.password);
        answer = command.discover(&fresh);
    } else {
        answer = ReadDiscoverInfo_RV300(&fresh, login) ? 0 : -1;
    }
    // Checked only after a successful read, so an earlier error code is not replaced by -2.
    if (answer == 0 && DiscoverInfo::text(fresh.camconn) != "Connected")
        answer = -2;
    *result = answer;
    if (answer != 0)
        return;
    // The camera was asked at the listed address; that address stays, whatever it reports.
    DiscoverInfo::setText(fresh.ip_address, address);
    // Record, model, address and account change together, and only after success, so they always
    // describe the same camera.
    listed = fresh;
    m_DeviceModel = model;
    m_address = login.address;
    m_userName = login.userName;
    m_password = login.password;
}
