// The wireless camera's register access: writes, reads, the lamp step and the status readers that
// fill the settings forms. Every request is one GET to the current camera with the current
// account; everything runs on the GUI thread, but a request waits in a nested event loop, so
// further writes may arrive while one is in flight.

#include "app/MainForm.h"
#include "app/WaitCursor.h"
#include "platform/Log.h"

namespace {

using Req = WirelessRegisterRequest;

// The number in a value text, 0 for an empty or non-numeric one.
int decimal(const QString &text)
{
    return text.trimmed().toInt();
}

} // namespace

QString MainForm::findRV300Value(const QString &text, uint reg)
{
    QByteArray bytes = text.toLatin1();
    char value[32] = {};
    if (!FindTagValue(bytes.data(), QByteArray::number(reg).constData(), value, sizeof value))
        return QString();
    return QString::fromLatin1(value);
}

QString MainForm::wirelessGet(const WirelessRegisterRequest::Target &target)
{
    return m_network->requestWireless(CameraLogin { m_address, m_userName, m_password }, target);
}

std::optional<uint> MainForm::readRegisterNumber(uint reg, int kind)
{
    const QString answer = wirelessGet(Req::read(reg, kind));
    if (answer.isNull())
        return std::nullopt;
    return findRV300Value(answer, reg).trimmed().toUInt();
}

void MainForm::WriteASIC_RV300(uint reg, uint value, int kind)
{
    if (m_writeBusy) {
        // A slider sends many values while a request runs: only the latest still waiting counts.
        // Every other write (a rotation, the release of a movement) keeps its place.
        if (Req::isSliderRegister(reg)) {
            for (RegisterWrite &waiting : m_pendingWrites) {
                if (waiting.reg == reg && waiting.kind == kind) {
                    waiting.value = value;
                    return;
                }
            }
        }
        m_pendingWrites.push_back(RegisterWrite { reg, value, kind });
        return;
    }
    m_writeBusy = true;
    RegisterWrite next { reg, value, kind };
    for (;;) {
        // The answer is not looked at: a camera that refused is asked again only by the user.
        wirelessGet(Req::write(next.reg, next.value, next.kind));
        if (m_pendingWrites.empty())
            break;
        next = m_pendingWrites.front();
        m_pendingWrites.pop_front();
    }
    m_writeBusy = false;
}

void MainForm::ReadASIC_RV300(uint reg, int len, QString *out, int kind)
{
    const QString answer = wirelessGet(Req::read(reg, kind));
    if (answer.isNull())
        return;
    if (len != 0) {
        if (out)
            *out = findRV300Value(answer, reg);
        return;
    }
    ReadAndWriteFinished_QString(answer, reg, kind);
}

void MainForm::ReadAndWriteFinished_QString(QString answer, uint reg, int kind)
{
    bool ok = false;
    const uint current = findRV300Value(answer, reg).trimmed().toUInt(&ok);
    const std::optional<uint> next = ok ? Req::nextLampValue(current) : std::nullopt;
    if (!next) {
        qCWarning(kxApp, "MainForm: the lamp answered no state it has; it is left as it is");
        return;
    }
    WriteASIC_RV300(reg, *next, kind);
}

void MainForm::ReadPropertyStatus_RV300(int which)
{
    const QString answer = wirelessGet(Req::controlTable(true));
    if (answer.isNull())
        return;
    if (which == 0)
        ReadBrightnessFinished_QString(answer);
    else if (which == 1)
        ReadCamerSettingFinished_QString(answer);
}

void MainForm::ReadPropertyStatus_RV500(int which)
{
    const QString answer = wirelessGet(Req::controlTable(false));
    if (answer.isNull())
        return;
    if (which == 1)
        ReadCamerSettingFinished_QString(answer);
    else if (uint(which) == Req::kBrightness)
        ReadBrightnessFinished_QString(answer);
    else if (uint(which) == Req::kZoomAbsolute)
        ReadZoomFinished_QString(answer);
}

void MainForm::ReadBrightnessFinished_QString(QString answer)
{
    int values[3] = {};
    for (int element = 1; element <= 3; ++element) {
        const uint tag = (uint(element) << 24) | Req::kBrightness;
        values[element - 1] = decimal(findRV300Value(answer, tag));
    }
    emit InitialBrightnessSliderValue(values[0], values[1], values[2]);
}

void MainForm::ReadCamerSettingFinished_QString(QString answer)
{
    auto element = [&answer](int which, uint control) {
        return decimal(findRV300Value(answer, (uint(which) << 24) | control));
    };
    RV500Parameter record;
    record.exposureAuto = element(3, Req::kExposureAuto);
    record.focusMin = element(1, Req::kFocusAbsolute);
    record.focusMax = element(2, Req::kFocusAbsolute);
    record.focusValue = element(3, Req::kFocusAbsolute);
    // The camera in use, not whichever the list holds first.
    record.videoWidth = DiscoverInfo::text(m_currentCamera.vidresw).trimmed().toInt();
    record.videoHeight = DiscoverInfo::text(m_currentCamera.vidresh).trimmed().toInt();
    record.frameRate = DiscoverInfo::text(m_currentCamera.vidfrrt).trimmed().toDouble();
    emit SignalForCameraSettingRV500_PROPERTY(record);
    emit SetSettingEnable(true);
    WaitCursor::restoreOverrideCursor();
}

void MainForm::ReadExtensionStatus_RV300()
{
    // Each read stands alone: a failed one reports -1, which the form takes as "leave as is".
    int photo = -1;
    int rotate = -1;
    int powerFrequency = -1;
    if (const auto value = readRegisterNumber(Req::kPhotoText, Req::kDcCtrl))
        photo = *value != Req::extensionValue(Req::kPhotoText, 0) ? 1 : 0;
    if (const auto value = readRegisterNumber(Req::kRotate, Req::kDcCtrl)) {
        switch (*value) {
        case 0x30008:
            rotate = 1;
            break;
        case 0x20008:
            rotate = 2;
            break;
        case 0x10008:
            rotate = 3;
            break;
        default:
            rotate = 0;
            break;
        }
    }
    if (const auto value = readRegisterNumber(Req::kPowerFrequency, Req::kDcCtrl))
        powerFrequency = *value != Req::extensionValue(Req::kPowerFrequency, 1) ? 1 : 0;
    emit InitializeFormRV300_Extension(photo, rotate, powerFrequency);
}

void MainForm::ReadResolutionStatus_RV300()
{
    const QString answer = wirelessGet(Req::videoSize());
    if (answer.isNull())
        return;
    QByteArray bytes = answer.toLatin1();
    char text[32] = {};
    FindTagValue(bytes.data(), "Resolution", text, sizeof text);
    bool ok = false;
    const int value = QByteArray(text).trimmed().toInt(&ok, 16);
    emit InitializeFormRV300_RESOLUTION(ok ? value : 0);
}
