/*
 * Turns choices in the shared settings panel into register writes and fills that panel from
 * register reads. initialize() raises the frame's initialising flag, selects the output size,
 * reads the other settings one by one and enables the panel; rv500SettingFormShow lowers the flag,
 * after which a size choice is obeyed. The change slots emit WriteASIC_RV500Signals with a
 * register, a value and a kind. An output size choice also stops the preview, closes the panel and
 * asks for a reboot.
 */
#include "settings/RV500SettingForm.h"

#include "netcam/WirelessRegisterRequest.h"
#include "platform/Log.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

using Req = WirelessRegisterRequest;

constexpr uint kExposureManual = 1;
constexpr uint kExposureAutomatic = 3;
constexpr uint kFrameRate30Code = 2;
constexpr uint kFrameRate25Code = 3;

void showRebootBox(QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, QObject::tr("Warning"),
        QObject::tr("Please reboot device to apply setting."), QMessageBox::Yes, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.exec();
}

} // namespace

RV500SettingForm::RV500SettingForm(QWidget *parent)
    : QWidget(parent)
    , m_frame(this, QStringLiteral("RV500SettingForm"), QStringLiteral("rv500mainframe"))
{
    baseCameraSettingForm *base = panel();
    base->setReducedLayout();
    connect(base, &baseCameraSettingForm::signal_ClickAWB, this,
        &RV500SettingForm::autoWhiteBalanceMouseUp);
    connect(base, &baseCameraSettingForm::signal_RotateChanged, this,
        &RV500SettingForm::rotateComboBoxOnChange);
    connect(base, &baseCameraSettingForm::signal_PhotoTextChanged, this,
        &RV500SettingForm::imageComboBoxOnChange);
    connect(base, &baseCameraSettingForm::signal_AutoExposureChanged, this,
        &RV500SettingForm::autoExposureComboBoxOnChange);
    connect(base, &baseCameraSettingForm::signal_OutputSizeChanged, this,
        &RV500SettingForm::resolutionComboBoxOnChange);
}

RV500SettingForm::~RV500SettingForm() = default;

void RV500SettingForm::setRebootNotice(RebootNotice notice)
{
    m_rebootNotice = std::move(notice);
}

const std::vector<RV500SettingForm::OutputFormat> &RV500SettingForm::outputFormats()
{
    // The row order is shared: outputFormatTexts fills the list from it, and initialize and
    // resolutionComboBoxOnChange use the list row as index here. Both rates of a size carry the
    // same formatValue, so the rate needs a write of its own.
    static const std::vector<OutputFormat> formats = {
        { 1920, 1080, 30, 0 },
        { 1920, 1080, 25, 0 },
        { 1280, 720, 30, 1 },
        { 1280, 720, 25, 1 },
        { 1024, 768, 30, 3 },
        { 1024, 768, 25, 3 },
        { 3840, 2160, 30, 6 },
        { 3840, 2160, 25, 6 },
    };
    return formats;
}

QStringList RV500SettingForm::outputFormatTexts()
{
    QStringList texts;
    for (const OutputFormat &format : outputFormats()) {
        texts << QStringLiteral("H264, %1x%2, %3fps")
                     .arg(format.width)
                     .arg(format.height)
                     .arg(format.frameRate, 0, 'g');
    }
    return texts;
}

void RV500SettingForm::rv500SettingFormShow()
{
    m_frame.setInitialising(false);
    m_frame.show();
}

void RV500SettingForm::rv500SettingFormClose()
{
    m_frame.close([this] { emit CloseRV500SettingForm(); });
}

int RV500SettingForm::readRegister(uint reg, int kind)
{
    QString answer;
    // The receiver has to fill answer before the emit returns, since it is a local; a queued
    // connection would be too late.
    emit ReadASIC_RV500Signals(reg, 1, &answer, kind);
    return answer.trimmed().toInt();
}

void RV500SettingForm::initialize(RV500Parameter parameter)
{
    qCDebug(kxApp) << "RV500SettingForm::initialize"
                   << " get RV500 Parameters";
    m_parameter = parameter;
    m_frame.setInitialising(true);
    baseCameraSettingForm *base = panel();

    // Filled directly: the change this causes is held back by the initialising flag.
    QComboBox *sizes = base->outputSizeComboBox();
    sizes->clear();
    sizes->addItems(outputFormatTexts());
    // Without a match the first row is shown. A camera at 1280x720 and 25 selects row 3.
    int row = 0;
    const auto &formats = outputFormats();
    for (size_t i = 0; i < formats.size(); ++i) {
        if (formats[i].width == parameter.videoWidth && formats[i].height == parameter.videoHeight
            && formats[i].frameRate == parameter.frameRate) {
            row = int(i);
            break;
        }
    }
    sizes->setCurrentIndex(row);

    const int exposure = readRegister(Req::kExposureAuto, Req::kPropietary);
    // Keeps the window responsive between the reads, but also lets other events and slots run in
    // the middle of the filling.
    QCoreApplication::processEvents();
    qCDebug(kxApp) << "RV500SettingForm::getAutoExposureMode"
                   << " ReadASIC_RV500Signals PROPERTY_AE:" << exposure;
    // A value other than 1 shows On, including the 0 that an unreadable answer gives.
    base->setAutoExposureList({ tr("Off"), tr("On") }, exposure == int(kExposureManual) ? 0 : 1);

    const int rotate = readRegister(Req::kRotate, Req::kDcCtrl);
    QCoreApplication::processEvents();
    qCDebug(kxApp) << "RV500SettingForm::getRotate"
                   << " index:" << rotate;
    const QString degree(QChar(0x00B0));
    base->setRotateList({ tr("0") + degree, tr("90") + degree, tr("180") + degree,
                            tr("270") + degree, tr("Flip"), tr("Mirror") },
        rotate, true);

    const int photoText = readRegister(Req::kPhotoText, Req::kDcCtrl);
    base->setPhotoTextList({ tr("Photo"), tr("Text"), tr("Gray") }, photoText);

    // The picture cannot be turned while the camera pans.
    const int panMode = readRegister(Req::kPanMode, Req::kDcCtrl);
    // An unreadable answer gives 0 too and leaves the rotate list enabled.
    base->setRotateEnabled(panMode == 0);

    base->setImageModeList({ tr("Normal") }, 0, false);
    setEnabled(true);
}

void RV500SettingForm::setSettingEnable(bool enabled)
{
    setEnabled(enabled);
}

void RV500SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_frame.followWindow(x, y, width, height);
}

void RV500SettingForm::rotateComboBoxOnChange(int index)
{
    if (index < 0)
        return;
    // The list position goes into the upper 16 bits: index 2 writes 0x20008.
    emit WriteASIC_RV500Signals(Req::kRotate, rotateValue(index), Req::kDcCtrl);
}

void RV500SettingForm::imageComboBoxOnChange(int index)
{
    if (index < 0)
        return;
    emit WriteASIC_RV500Signals(Req::kPhotoText, photoTextValue(index), Req::kDcCtrl);
}

void RV500SettingForm::autoExposureComboBoxOnChange(int index)
{
    // Position 1 writes 3; other positions, -1 included, write 1.
    emit WriteASIC_RV500Signals(
        Req::kExposureAuto, index == 1 ? kExposureAutomatic : kExposureManual, Req::kPropietary);
}

void RV500SettingForm::autoWhiteBalanceMouseUp()
{
    emit WriteASIC_RV500Signals(Req::kAutoWhiteBalance, 0, Req::kPropietary);
    emit WriteASIC_RV500Signals(Req::kAutoWhiteBalance, 2, Req::kPropietary);
}

void RV500SettingForm::resolutionComboBoxOnChange(int index)
{
    const auto &formats = outputFormats();
    // Filling the list in initialize fires this slot too; without the flag, showing the camera's
    // state would write to it and ask for a reboot. The bounds test protects the table lookup.
    if (m_frame.initialising() || index < 0 || index >= int(formats.size()))
        return;
    const OutputFormat &format = formats[size_t(index)];
    // Row 3 (1280x720, 25) writes 1 as the size and then 3 as the rate. Both writes name register
    // 0, and the kind tells them apart.
    emit WriteASIC_RV500Signals(0, format.formatValue, Req::kVideoSize);
    emit WriteASIC_RV500Signals(
        0, format.frameRate == 30 ? kFrameRate30Code : kFrameRate25Code, Req::kFrameRate);
    // The notice comes last because the default box waits for the user: by then the writes are
    // out, the preview has been told to stop and the panel has been told to close.
    emit StopPreview_4K();
    rv500SettingFormClose();
    if (m_rebootNotice)
        m_rebootNotice(this);
    else
        showRebootBox(this);
}
