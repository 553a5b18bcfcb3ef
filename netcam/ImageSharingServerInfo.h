#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The 924-byte record another running copy of the program announces and answers queries with: where
// its RTSP stream is and what it shows. Texts are 8-bit and NUL-terminated within their field;
// integers are unsigned 32-bit big-endian. The record arrives from the network: every reader stops
// at the end of its field, whatever the bytes hold.
struct ImageSharingServerInfo
{
    static constexpr int kSize = 924;
    static constexpr int kAddressSlotSize = 33;
    // Of the first address slot, only this many bytes are read.
    static constexpr int kAddressReadSize = 32;
    static constexpr int kAddressSlotCount = 10;
    // Marks a record as one of this program's: its servers and clients write it at 848 and a
    // reply without it is not believed.
    static constexpr char kProductId[8] = "Kestrix";

    char addresses[330] = {}; // ten address slots of 33 bytes; the first is the server's
    char reserved0[2] = {};
    unsigned char rtspPortBE[4] = {};
    char name[512] = {}; // UTF-8
    char productId[8] = {};
    char reserved1[24] = {};
    unsigned char videoWidthBE[4] = {};
    unsigned char videoHeightBE[4] = {};
    char streamPath[32] = {};
    unsigned char cameraGenerationBE[4] = {};

    // The first address slot as text (at most 32 bytes).
    QByteArray address() const { return textOf(addresses, kAddressReadSize); }
    void setAddress(const QByteArray &text) { setText(addresses, kAddressSlotSize, text); }
    // Address slot i (0 to 9) as text, at most 32 bytes; empty outside the slots.
    QByteArray addressSlot(int i) const
    {
        return i >= 0 && i < kAddressSlotCount
            ? textOf(addresses + i * kAddressSlotSize, kAddressReadSize)
            : QByteArray();
    }
    void setAddressSlot(int i, const QByteArray &text)
    {
        if (i >= 0 && i < kAddressSlotCount)
            setText(addresses + i * kAddressSlotSize, kAddressSlotSize, text);
    }
    void setProductId() { setText(productId, sizeof productId, QByteArray(kProductId)); }
    bool hasProductId() const { return textOf(productId, sizeof productId) == kProductId; }
    QString serverName() const { return QString::fromUtf8(textOf(name, sizeof name)); }
    void setServerName(const QString &text) { setText(name, sizeof name, text.toUtf8()); }
    QByteArray path() const { return textOf(streamPath, sizeof streamPath); }
    void setPath(const QByteArray &text) { setText(streamPath, sizeof streamPath, text); }

    quint32 rtspPort() const { return qFromBigEndian<quint32>(rtspPortBE); }
    void setRtspPort(quint32 value) { qToBigEndian(value, rtspPortBE); }
    quint32 videoWidth() const { return qFromBigEndian<quint32>(videoWidthBE); }
    void setVideoWidth(quint32 value) { qToBigEndian(value, videoWidthBE); }
    quint32 videoHeight() const { return qFromBigEndian<quint32>(videoHeightBE); }
    void setVideoHeight(quint32 value) { qToBigEndian(value, videoHeightBE); }
    quint32 cameraGeneration() const { return qFromBigEndian<quint32>(cameraGenerationBE); }
    void setCameraGeneration(quint32 value) { qToBigEndian(value, cameraGenerationBE); }

    const void *data() const { return this; }
    void *data() { return this; }

    static QByteArray textOf(const char *field, std::size_t size)
    {
        const void *end = std::memchr(field, 0, size);
        return QByteArray(field, end ? int(static_cast<const char *>(end) - field) : int(size));
    }
    static void setText(char *field, std::size_t size, const QByteArray &text)
    {
        std::memset(field, 0, size);
        std::memcpy(
            field, text.constData(), std::min<std::size_t>(std::size_t(text.size()), size - 1));
    }
};

static_assert(sizeof(ImageSharingServerInfo) == ImageSharingServerInfo::kSize,
    "ImageSharingServerInfo is a fixed 924-byte record");
static_assert(offsetof(ImageSharingServerInfo, rtspPortBE) == 332, "RTSP port at 332");
static_assert(offsetof(ImageSharingServerInfo, name) == 336, "name at 336");
static_assert(offsetof(ImageSharingServerInfo, productId) == 848, "product id at 848");
static_assert(offsetof(ImageSharingServerInfo, videoWidthBE) == 880, "width at 880");
static_assert(offsetof(ImageSharingServerInfo, videoHeightBE) == 884, "height at 884");
static_assert(offsetof(ImageSharingServerInfo, streamPath) == 888, "stream path at 888");
static_assert(offsetof(ImageSharingServerInfo, cameraGenerationBE) == 920, "generation at 920");

Q_DECLARE_METATYPE(ImageSharingServerInfo)
