/*
 * Binds the settings panel of the FX200 window to a borrowed DC_Recv camera: a show fills the
 * lists from the camera, and a user's change goes back as a camera command. Both ways run through
 * ModelFormFrame, whose initialising flag covers the whole fill, so selecting a value just read
 * does not send it again. A new output size or a factory reset also stores the resolution,
 * announces StopPreview_4K and closes the window.
 */
#include "settings/FX200SettingForm.h"

#include "DC_Recv.h"
#include "platform/Log.h"
#include "settings/baseCameraSettingForm.h"
#include "store/RegIniInfo.h"

#include <QChar>
#include <QComboBox>

namespace {

// Auto exposure is written with these two values but read back as a list position: On is sent as
// 41, yet sits at position 1.
constexpr int kAutoExposureOnRow = 41;
constexpr int kAutoExposureOffRow = 42;
constexpr int kPanModeOn = 1;
// logControlResult has no message for -254, so list reads without a camera write no line there;
// -252 does have one.
constexpr int kNoCamera = -254;
constexpr int kNoCameraObject = -252;

} // namespace

FX200SettingForm::FX200SettingForm(QWidget *parent)
    : QWidget(parent)
    , m_frame(this, QStringLiteral("FX200SettingForm"), QStringLiteral("fx200mainframe"))
{
    baseCameraSettingForm *panel = m_frame.panel();
    connect(panel, &baseCameraSettingForm::signal_ClickAWB, this,
        &FX200SettingForm::autoWhiteBalanceMouseUp);
    connect(panel, &baseCameraSettingForm::signal_ClickFactoryReset, this,
        &FX200SettingForm::factoryResetMouseUp);
    connect(panel, &baseCameraSettingForm::signal_OutputSizeChanged, this,
        &FX200SettingForm::resolutionComboBoxOnChange);
    connect(panel, &baseCameraSettingForm::signal_RotateChanged, this,
        &FX200SettingForm::rotateComboBoxOnChange);
    connect(panel, &baseCameraSettingForm::signal_PhotoTextChanged, this,
        &FX200SettingForm::imageComboBoxOnChange);
    connect(panel, &baseCameraSettingForm::signal_AutoExposureChanged, this,
        &FX200SettingForm::autoExposureComboBoxOnChange);
}

FX200SettingForm::~FX200SettingForm() = default;

void FX200SettingForm::fx200SettingFormShow()
{
    // initialise() leaves the flag set. It is cleared only after the last list is filled; left
    // set, the change handlers would ignore the user.
    initialise();
    m_frame.setInitialising(false);
    m_frame.show();
}

void FX200SettingForm::fx200SettingFormClose()
{
    m_frame.close([this] { emit CloseFX200SettingForm(); });
}

void FX200SettingForm::setCameraControl(DC_Recv *camera)
{
    m_frame.setCamera(camera);
}

void FX200SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_frame.followWindow(x, y, width, height);
}

void FX200SettingForm::initialise()
{
    m_frame.setInitialising(true);
    baseCameraSettingForm *panel = m_frame.panel();

    std::list<DC_VideoFormat> formats;
    emit GetResolutionList(formats);
    // The direct fill makes the combo box emit. Without the flag, resolutionComboBoxOnChange would
    // store a resolution, stop the preview and close the form about to be shown.
    m_frame.fillOutputSizes(formats, true);

    if (DC_Recv *camera = m_frame.camera()) {
        int value = 0;
        const int result = camera->getAutoExposure(&value);
        qCDebug(kxApp) << " getAutoExposure:"
                       << "result:" << result << " value:" << value;
        // The value is used whatever the result was; it starts at 0, so a read that leaves it
        // alone shows Off.
        panel->setAutoExposureList({ tr("Off"), tr("On") }, value);
        ModelFormFrame::logControlResult(result, QStringLiteral("autoExposure_ComboBox"));
    } else {
        ModelFormFrame::logControlResult(kNoCamera, QStringLiteral("autoExposure_ComboBox"));
    }

    const QString degree(QChar(0x00B0));
    panel->setRotateList({ QStringLiteral("0") + degree, QStringLiteral("90") + degree,
                             QStringLiteral("180") + degree, QStringLiteral("270") + degree,
                             tr("Flip"), tr("Mirror") },
        0, true);
    m_frame.loggedRead(panel->rotateComboBox(), 0, QStringLiteral("rotate_comboBox"), kNoCamera,
        [](DC_Recv &camera, int *value) { return camera.getRotate(value); });

    panel->setPhotoTextList({ tr("Photo"), tr("Text"), tr("Gray") }, 0);
    m_frame.loggedRead(panel->photoTextComboBox(), 0, QStringLiteral("phototext_comboBox"),
        kNoCamera, [](DC_Recv &camera, int *value) { return camera.getPhotoText(value); });

    // Has to follow the rotate list, which is filled as enabled; a pan mode of 1 then greys the
    // row.
    m_frame.loggedPanModeRead(kPanModeOn, QStringLiteral("GetPenMode"));
    ModelFormFrame::logControlResult(m_frame.showFirmwareVersion(), QStringLiteral("GetFWVersion"));

    panel->setImageModeList({ tr("Normal") }, 0, false);
}

int FX200SettingForm::autoWhiteBalanceMouseUp()
{
    return m_frame.loggedAutoWhiteBalance();
}

int FX200SettingForm::factoryResetMouseUp()
{
    // The reset is sent before StopPreview_4K, as the engine may be gone once the preview stops;
    // the pointer is not used after the signal. Without a camera the result is -252, but the
    // stored size still becomes 0 and the window closes.
    DC_Recv *camera = m_frame.camera();
    const int result = camera ? camera->setFactoryResetTrigger() : kNoCameraObject;
    // The camera is back at its first output size; the key and the record change together.
    ModelFormFrame::storeResolution(0);
    if (!m_frame.initialising())
        emit StopPreview_4K();
    fx200SettingFormClose();
    return result;
}

void FX200SettingForm::resolutionComboBoxOnChange(int index)
{
    if (m_frame.initialising())
        return;
    // Stored before the signal, so a receiver of StopPreview_4K already finds the new choice in
    // the settings record.
    ModelFormFrame::storeResolution(index);
    emit StopPreview_4K();
    fx200SettingFormClose();
}

int FX200SettingForm::rotateComboBoxOnChange(int index)
{
    // The list position is the camera's own rotation value.
    return m_frame.loggedCommand(QStringLiteral("RotateChange"),
        [index](DC_Recv &camera) { return camera.setRotate(index); });
}

int FX200SettingForm::imageComboBoxOnChange(int index)
{
    return m_frame.loggedCommand(QStringLiteral("ImageStateChange"),
        [index](DC_Recv &camera) { return camera.setPhotoText(index); });
}

int FX200SettingForm::autoExposureComboBoxOnChange(int index)
{
    if (m_frame.initialising())
        return ModelFormFrame::kNotSent;
    DC_Recv *camera = m_frame.camera();
    // Position 0 (Off) sends 42, position 1 (On) sends 41. The debug line logs the position, not
    // the value sent.
    const int result = camera
        ? camera->setAutoExposure(index == 0 ? kAutoExposureOffRow : kAutoExposureOnRow)
        : ModelFormFrame::kNotSent;
    qCDebug(kxApp) << " setAutoExposure:"
                   << "result:" << result << " value:" << index;
    ModelFormFrame::logControlResult(result, QStringLiteral("AutoExposureChange"));
    return result;
}
