#pragma once

// A USB camera of one model for the settings forms: a virtual camera with the model's USB ids,
// opened by a real DC_Recv as the main window opens it, with the recording extension unit behind
// it. The settings live in a temporary folder of their own.

#include "DC_Find.h"
#include "DC_Recv.h"
#include "fixtures/SimulatedCameraControls.h"
#include "fixtures/VirtualCameraFixture.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <list>
#include <memory>
#include <tuple>
#include <vector>

namespace kx::test {

using Sent = FakeUvcExtensionUnit::Sent;

// The settings folder of a test program: call once from initTestCase.
inline bool useTemporarySettings(QTemporaryDir &home)
{
    if (!home.isValid())
        return false;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    return PivraInitialize() == 0;
}

inline QByteArray storedSetting(const char *key)
{
    char value[64] = {};
    if (GetBasicInfoFromINI_Standard("BASIC_INFO", key, value, settingsFolderString(), sizeof value)
        != 0)
        return QByteArray("<missing>");
    return QByteArray(value);
}

inline void storeSetting(const char *key, int value)
{
    SetIniData_Standard(
        "BASIC_INFO", key, QByteArray::number(value).constData(), settingsFolderString());
}

class UsbCameraBench
{
public:
    // productId: 0x600b TR520 (11), 0x6011 FX200 (12), 0x6016 TR410 (15), 0x6019 TR410 (20),
    // 0x600d NV900 (16), 0x6017 NV900 (18).
    explicit UsbCameraBench(uint16_t productId)
        : devices_(
            { VirtualCameraFixture::lavfiCamera("Virtual camera", 0x1d4d, productId, "virtual-1",
                { VirtualCameraFixture::format(320, 240, kx::platform::VideoCoding::Mjpeg, 30) }) })
    {
        formats_.networkAddress = &names_[0];
        formats_.videoDevice = &names_[1];
        formats_.audioDevice = &names_[2];
        formats_.audioIndex = -1;
        DC_Find finder;
        finder.initialize();
        finder.getSources(&formats_);
        formats_.formatIndex = formats_.videoFormats.empty() ? -1 : 0;
        recv_ = std::make_unique<DC_Recv>(formats_);
        bool hasAudio = false;
        opened_ = recv_->initialize(&hasAudio);
    }
    ~UsbCameraBench()
    {
        recv_.reset();
        for (DC_NameBuffer &name : names_)
            std::free(name.text);
    }
    UsbCameraBench(const UsbCameraBench &) = delete;
    UsbCameraBench &operator=(const UsbCameraBench &) = delete;

    bool opened() const { return opened_ && controls_.opened() == 1; }
    DC_Recv *recv() const { return recv_.get(); }
    FakeUvcExtensionUnit &unit() { return controls_.extensionUnit(); }
    FakeV4l2Controls &standardControls() { return controls_.controls(); }
    std::vector<Sent> writes() { return unit().writes(); }

private:
    SimulatedCameraControls controls_; // before the stream, which asks for them when it opens
    VirtualCameraFixture devices_;
    DC_NameBuffer names_[3];
    DC_CaptureFormats formats_;
    std::unique_ptr<DC_Recv> recv_;
    bool opened_ = false;
};

// Commands as text, "selector/command:value", so a failed comparison shows them.
inline QStringList describe(const std::vector<Sent> &sent)
{
    QStringList lines;
    for (const Sent &s : sent)
        lines << QStringLiteral("%1/%2:0x%3")
                     .arg(s.selector)
                     .arg(s.command)
                     .arg(s.value, 4, 16, QLatin1Char('0'));
    return lines;
}

// What the main window answers GetResolutionList with: a camera's formats in its order.
inline std::list<DC_VideoFormat> videoFormats(
    std::initializer_list<std::tuple<int, int, int, double>> entries)
{
    std::list<DC_VideoFormat> formats;
    int index = 0;
    for (const auto &[codec, width, height, rate] : entries) {
        DC_VideoFormat format;
        format.codec = codec;
        format.width = width;
        format.height = height;
        format.frameRate = rate;
        format.index = index++;
        formats.push_back(format);
    }
    return formats;
}

} // namespace kx::test
