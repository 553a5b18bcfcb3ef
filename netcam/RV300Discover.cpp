/*
 * Runs the UDP side of a camera search and matches answers to pings by a random token.
 * sendPingRequest makes the token, stores it as the current one and sends the same text to a list
 * of addresses. An answer is fetched with receiveReply, tested with isPongForUs or isTokenForUs,
 * and a tag answer is read by parsePongReply. A failed bind leaves the object without a socket;
 * then nothing is sent or received, which isOpen tells.
 */
#include "netcam/RV300Discover.h"

#include "netcam/DiscoverReply.h"
#include "platform/Log.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QUdpSocket>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

const char kPingHead[] = " <discover version=dizade1.3 action=ping_request>\r\n";
const char kPingTail[] = "</discover>\r\n\r\n";
const char kPongHead[] = "<discover version=dizade1.3 action=pong_response>";

// The token of the previous ping, process-wide: two searches in a row never share a token.
char g_previousToken[18] = {};

void systemRandom(unsigned char *bytes, std::size_t count)
{
    // QRandomGenerator::system() reads the kernel's random source (getrandom).
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(QRandomGenerator::system()->bounded(256));
}

} // namespace

RV300Discover::RV300Discover(RandomBytes random)
    : m_random(random ? std::move(random) : RandomBytes(systemRandom))
{
    auto socket = std::make_unique<QUdpSocket>();
    // ShareAddress sets SO_REUSEADDR; Qt turns SO_BROADCAST on for every UDP socket it opens.
    if (!socket->bind(QHostAddress::AnyIPv4, kPort,
            QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        qCWarning(kxApp, "bind fail: %s", qUtf8Printable(socket->errorString()));
        return;
    }
    m_socket = std::move(socket);
}

// Defined here because the header only declares QUdpSocket, and unique_ptr needs the full type to
// delete it.
RV300Discover::~RV300Discover() = default;

const char *RV300Discover::makeRequestToken()
{
    // Draws again while the token equals the previous one, so a random source that keeps giving
    // the same six bytes would not get past the second call.
    do {
        unsigned char bytes[6] = {};
        m_random(bytes, sizeof bytes);
        for (unsigned char &byte : bytes)
            byte &= 0x7f; // the text keeps the form of the cameras' own tokens
        // Six two-digit pairs and five dashes make 17 characters, which with the zero fill the
        // 18-byte array; a random 0xc3 is masked to 0x43 and printed as 43.
        std::snprintf(m_newToken, sizeof m_newToken, "%02x-%02x-%02x-%02x-%02x-%02x", bytes[0],
            bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]);
    } while (std::strcmp(m_newToken, g_previousToken) == 0);
    std::memcpy(g_previousToken, m_newToken, sizeof g_previousToken);
    return m_newToken;
}

char *RV300Discover::appendTag(char *at, const char *tag, const char *value)
{
    // The caller's buffer has room for the ping's few tags.
    const int written = std::sprintf(at, "<%s>%s</%s>\r\n", tag, value, tag);
    return at + written;
}

bool RV300Discover::readTagValue(const char *text, const char *tag, char *out, std::size_t outSize)
{
    return ::readTagValue(text, tag, out, outSize);
}

void RV300Discover::sendPingRequest(const IP_INFO *list, int count)
{
    char text[1400] = {};
    char *end = text + std::strlen(std::strcpy(text, kPingHead));
    end = appendTag(end, "from Mac", makeRequestToken());
    std::strcpy(end, kPingTail);
    // The new token counts from here, before the first send, so late answers to an earlier ping no
    // longer match.
    std::memcpy(m_currentToken, m_newToken, sizeof m_currentToken);
    // The terminating zero is part of the datagram.
    const qint64 length = qint64(std::strlen(text)) + 1;

    for (int i = 0; list && i < count; ++i) {
        if (!m_socket)
            continue;
        const QHostAddress address(QString::fromLatin1(
            list[i].address, int(qstrnlen(list[i].address, sizeof list[i].address))));
        if (address.protocol() != QAbstractSocket::IPv4Protocol) {
            qCWarning(kxApp, "It is failed to send the discover request.");
            continue;
        }
        qint64 sent = 0;
        // A UDP datagram normally goes out whole, so one pass per address is usual; the 1 ms pause
        // also spaces the sends, and ten addresses block the caller for at least 10 ms.
        while (sent < length) {
            const qint64 n = m_socket->writeDatagram(text + sent, length - sent, address, kPort);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (n <= 0) {
                qCWarning(kxApp, "It is failed to send the discover request.");
                break;
            }
            sent += n;
        }
    }
}

void RV300Discover::receiveReply(char *buffer, int size, int *received, QByteArray *source)
{
    if (!m_socket || !buffer || size <= 0 || !received)
        return;
    if (!m_socket->hasPendingDatagrams() && !m_socket->waitForReadyRead(1))
        return;
    if (!m_socket->hasPendingDatagrams())
        return;
    QHostAddress sender;
    // Bytes beyond size are lost with the datagram, and no zero is added to what came, while
    // isPongForUs needs zero-terminated text.
    const qint64 n = m_socket->readDatagram(buffer, size, &sender);
    *received = int(n);
    if (source) {
        bool ok = false;
        const quint32 v4 = sender.toIPv4Address(&ok);
        *source = ok ? QHostAddress(v4).toString().toLatin1() : QByteArray();
    }
}

bool RV300Discover::isPongForUs(const char *text) const
{
    if (!text || !std::strstr(text, kPongHead))
        return false;
    char toMac[32] = {};
    readTagValue(text, "to Mac", toMac, sizeof toMac);
    return std::strcmp(toMac, m_currentToken) == 0;
}

bool RV300Discover::isTokenForUs(const QByteArray &toMac) const
{
    // Before the first ping the current token is empty, and the first test keeps an empty to_Mac
    // from matching it.
    return m_currentToken[0] != '\0' && toMac == QByteArray(m_currentToken);
}

void RV300Discover::parsePongReply(const char *text, DiscoverInfo *out)
{
    // Starts from an empty record, so tags missing from this answer do not keep values of the one
    // before.
    m_record = DiscoverInfo();
    readDiscoverTags(text, &m_record);
    if (out)
        *out = m_record;
}
