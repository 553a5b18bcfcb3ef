#include "settings/NV900SettingForm.h"

#include "CameraModels.h"
#include "DC_Recv.h"
#include "settings/baseCameraSettingForm.h"

#include <QChar>
#include <QComboBox>

namespace {

constexpr int kModelWithoutMicroscope = CameraModel::NV900Usb6017;
constexpr int kImageModesWithoutMicroscope = 3;
constexpr int kAutoExposureOnRow = 41;
constexpr int kAutoExposureOffRow = 42;
constexpr int kImageModeFirstRow = 66;
constexpr int kPanModeOn = 2;
constexpr int kNoCamera = -254;
constexpr int kNoCameraObject = -252;

} // namespace

NV900SettingForm::NV900SettingForm(QWidget *parent)
    : QWidget(parent)
    , m_frame(this, QStringLiteral("NV900SettingForm"), QStringLiteral("NV900mainframe"))
{
    baseCameraSettingForm *panel = m_frame.panel();
    connect(panel, &baseCameraSettingForm::signal_ClickAWB, this,
        &NV900SettingForm::autoWhiteBalanceMouseUp);
    connect(panel, &baseCameraSettingForm::signal_ClickFactoryReset, this,
        &NV900SettingForm::factoryResetMouseUp);
    connect(panel, &baseCameraSettingForm::signal_OutputSizeChanged, this,
        &NV900SettingForm::resolutionComboBoxOnChange);
    connect(panel, &baseCameraSettingForm::signal_RotateChanged, this,
        &NV900SettingForm::rotateComboBoxOnChange);
    connect(panel, &baseCameraSettingForm::signal_PhotoTextChanged, this,
        &NV900SettingForm::imageStateComboBoxOnChange);
    connect(panel, &baseCameraSettingForm::signal_ImageModeChanged, this,
        &NV900SettingForm::imageModeComboBoxOnChange);
    connect(panel, &baseCameraSettingForm::signal_AutoExposureChanged, this,
        &NV900SettingForm::autoExposureComboBoxOnChange);
}

NV900SettingForm::~NV900SettingForm() = default;

void NV900SettingForm::nv900SettingFormShow(int model)
{
    m_model = model;
    // Everything the lists become is settled while initialising: a list changed after the
    // flag is cleared would report the change, and the camera would be switched to it.
    initialise();
    m_frame.setInitialising(false);
    m_frame.show();
}

void NV900SettingForm::nv900SettingFormClose()
{
    m_frame.close([this] { emit closeNV900SettingForm(); });
}

void NV900SettingForm::setCameraControl(DC_Recv *camera)
{
    m_frame.setCamera(camera);
}

void NV900SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_frame.followWindow(x, y, width, height);
}

void NV900SettingForm::initialise()
{
    m_frame.setInitialising(true);
    baseCameraSettingForm *panel = m_frame.panel();

    std::list<DC_VideoFormat> formats;
    emit getResolutionList(formats);
    m_frame.fillOutputSizes(formats, true);

    if (DC_Recv *camera = m_frame.camera()) {
        // The camera reads 2 for on and 1 for off; a failed read leaves "Off".
        int value = 1;
        const int result = camera->getAutoExposure(&value);
        panel->setAutoExposureList({ tr("Off"), tr("On") }, value - 1);
        ModelFormFrame::logControlResult(result, QStringLiteral("getAutoExposureMode"));
    } else {
        ModelFormFrame::logControlResult(kNoCamera, QStringLiteral("getAutoExposureMode"));
    }

    const QString degree(QChar(0x00B0));
    panel->setRotateList({ QStringLiteral("0") + degree, QStringLiteral("180") + degree, tr("Flip"),
                             tr("Mirror"), QStringLiteral("0%1 (HDMI 90%1)").arg(degree),
                             QStringLiteral("0%1 (HDMI 270%1)").arg(degree) },
        0, true);
    m_frame.loggedRead(panel->rotateComboBox(), 0, QStringLiteral("rotate_comboBox"), kNoCamera,
        [](DC_Recv &camera, int *value) { return camera.getRotate(value); });

    panel->setPhotoTextList({ tr("Photo"), tr("Text"), tr("Gray") }, 0);
    m_frame.loggedRead(panel->photoTextComboBox(), 0, QStringLiteral("phototext_comboBox"),
        kNoCamera, [](DC_Recv &camera, int *value) { return camera.getPhotoText(value); });

    m_frame.loggedPanModeRead(kPanModeOn, QStringLiteral("getPanMode"));
    ModelFormFrame::logControlResult(
        m_frame.showFirmwareVersion(), QStringLiteral("updateFWVersionValue"));

    // Model 18 has no microscope mode; the list is built for the model on every show, so a
    // form shown for model 18 before still offers "Microscope" for model 16.
    QStringList imageModes { tr("Normal"), tr("Film"), tr("Slide"), tr("Microscope") };
    if (m_model == kModelWithoutMicroscope)
        imageModes = imageModes.mid(0, kImageModesWithoutMicroscope);
    panel->setImageModeList(imageModes, 0, true);
    // The camera counts its image modes from 1. A mode the list does not offer (microscope on
    // model 18) selects nothing rather than a mode the camera is not in.
    m_frame.loggedRead(panel->imageModeComboBox(), -1, QStringLiteral("imagemodel_comboBox"),
        kNoCamera, [](DC_Recv &camera, int *value) { return camera.getImageMode(value); });
}

int NV900SettingForm::autoWhiteBalanceMouseUp()
{
    return m_frame.loggedAutoWhiteBalance();
}

int NV900SettingForm::factoryResetMouseUp()
{
    DC_Recv *camera = m_frame.camera();
    const int result = camera ? camera->setFactoryResetTrigger() : kNoCameraObject;
    baseCameraSettingForm *panel = m_frame.panel();
    QComboBox *rotate = panel->rotateComboBox();
    rotate->setEnabled(true);
    rotate->setStyleSheet(
        QStringLiteral("color: white;\nbackground-color: rgb(19, 50, 51);\nborder-radius: 5px;"));
    ModelFormFrame::storeResolution(0);
    nv900SettingFormClose();
    // The camera is back at its first output size. Only a change of the list runs the
    // output-size change, which stops the preview; at the first size already, it keeps running.
    panel->outputSizeComboBox()->setCurrentIndex(0);
    return result;
}

void NV900SettingForm::resolutionComboBoxOnChange(int index)
{
    if (m_frame.initialising())
        return;
    ModelFormFrame::storeResolution(index);
    emit stopPreview_4K();
    // After a factory reset the form is closed and its close announced already.
    if (isVisible())
        nv900SettingFormClose();
}

int NV900SettingForm::rotateComboBoxOnChange(int index)
{
    // The list position is the camera's own rotation value.
    return m_frame.loggedCommand(QStringLiteral("rotateComboBoxOnChange"),
        [index](DC_Recv &camera) { return camera.setRotate(index); });
}

int NV900SettingForm::imageStateComboBoxOnChange(int index)
{
    return m_frame.loggedCommand(QStringLiteral("imageStateComboBoxOnChange"),
        [index](DC_Recv &camera) { return camera.setPhotoText(index); });
}

int NV900SettingForm::imageModeComboBoxOnChange(int index)
{
    return m_frame.loggedCommand(QStringLiteral("imageModeComboBoxOnChange"),
        [index](DC_Recv &camera) { return camera.setImageMode(kImageModeFirstRow + index); });
}

int NV900SettingForm::autoExposureComboBoxOnChange(int index)
{
    return m_frame.loggedCommand(
        QStringLiteral("autoExposureComboBoxOnChange"), [index](DC_Recv &camera) {
            return camera.setAutoExposure(index == 0 ? kAutoExposureOffRow : kAutoExposureOnRow);
        });
}
