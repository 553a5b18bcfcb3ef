// The wireless camera's CGI answers, tag texts read whole from an HTTP body: the discovery
// answer (CameraNetwork::readWirelessDiscovery's readDiscoverTags), a register's value
// (MainForm::findRV300Value, as ReadAndWriteFinished_QString and the settings readers take it:
// trimmed, as a number, the lamp's next state) and the resolution (FindTagValue, hexadecimal).
// Caps: 32 bytes of a register's value, each record field's width.
#include "FuzzSupport.h"
#include "app/MainForm.h"
#include "netcam/DiscoverReply.h"
#include "netcam/WirelessRegisterRequest.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using Req = WirelessRegisterRequest;
    // The HTTP client hands the body over decoded as UTF-8.
    const QString answer = QString::fromUtf8(kx::fuzz::bytes(data, size));
    const QByteArray utf8 = answer.toUtf8();

    DiscoverInfo record;
    readDiscoverTags(utf8.constData(), &record);
    if (record.acctpwd[sizeof record.acctpwd - 1] != '\0')
        std::abort();

    // The lamp (ReadAndWriteFinished_QString), the camera settings table
    // (ReadCamerSettingFinished_QString) and the brightness elements.
    bool ok = false;
    const uint lamp = MainForm::findRV300Value(answer, Req::kLamp).trimmed().toUInt(&ok);
    if (ok)
        (void)Req::nextLampValue(lamp);
    for (const uint control : { Req::kExposureAuto, Req::kFocusAbsolute, Req::kBrightness }) {
        for (int element = 1; element <= 3; ++element) {
            const QString value = MainForm::findRV300Value(answer, (uint(element) << 24) | control);
            if (value.size() > 31)
                std::abort();
            (void)value.trimmed().toInt();
        }
    }
    QByteArray bytes = answer.toLatin1();
    char text[32] = {};
    MainForm::FindTagValue(bytes.data(), "Resolution", text, sizeof text);
    (void)QByteArray(text).trimmed().toInt(&ok, 16);
    return 0;
}
