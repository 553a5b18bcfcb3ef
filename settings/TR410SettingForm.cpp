/*
 * Fills the settings panel from the camera on each show and turns the user's changes into camera
 * commands. Show runs initialise, which reads the camera and fills the lists while the frame is
 * marked as initialising, then clears the mark and shows the window. After that the panel's
 * signals drive the handlers. A new output size is not sent to the camera here: its list index is
 * stored, StopPreview_4K is emitted and the window closes. A factory reset ends the same way with
 * index 0.
 */
#include "settings/TR410SettingForm.h"

#include "CameraModels.h"
#include "DC_Recv.h"
#include "settings/baseCameraSettingForm.h"

#include <QChar>

namespace {

constexpr int kAutoExposureOnRow = 41;
constexpr int kAutoExposureOffRow = 42;
constexpr int kFocusMaximum = 900;

// The camera's rotation command for each position of the rotate list (0°, 180°, flip, mirror).
int rotationSetting(int position)
{
    // Position 1 (180°) gives command 2 and position 3 (mirror) gives 5; commands 1 and 3 have no
    // row in this list. A position outside 0 to 3 is passed on unchanged.
    static const int settings[] = { 0, 2, 4, 5 };
    return position >= 0 && position < 4 ? settings[position] : position;
}

bool isTR410(int model)
{
    return model == CameraModel::TR410 || model == CameraModel::TR410_6019;
}

} // namespace

TR410SettingForm::TR410SettingForm(QWidget *parent)
    : QWidget(parent)
    , m_frame(this, QStringLiteral("TR410SettingForm"), QStringLiteral("tr410mainframe"))
{
    // The connections need the panel, so the frame has to provide it as soon as it is constructed.
    // The image mode signal gets no handler because that row is disabled.
    baseCameraSettingForm *panel = m_frame.panel();
    connect(panel, &baseCameraSettingForm::signal_ClickAWB, this,
        &TR410SettingForm::AutoWhiteBalanceMouseUp);
    connect(panel, &baseCameraSettingForm::signal_ClickFactoryReset, this,
        &TR410SettingForm::FactoryResetButtonMouseUp);
    connect(panel, &baseCameraSettingForm::signal_OutputSizeChanged, this,
        &TR410SettingForm::ResolutionComboBoxOnChange);
    connect(panel, &baseCameraSettingForm::signal_RotateChanged, this,
        &TR410SettingForm::RotateButtonMouseUp);
    connect(panel, &baseCameraSettingForm::signal_PhotoTextChanged, this,
        &TR410SettingForm::PhotoTextButtonMouseUp);
    connect(panel, &baseCameraSettingForm::signal_AutoExposureChanged, this,
        &TR410SettingForm::AEComboBoxOnChange);
}

TR410SettingForm::~TR410SettingForm() = default;

void TR410SettingForm::TR410SettingFormShow(int model)
{
    m_model = model;
    initialise();
    // Cleared only after the lists are filled, so an output-size signal raised by the filling
    // cannot store a resolution or close the window.
    m_frame.setInitialising(false);
    m_frame.show();
}

void TR410SettingForm::CloseTR410SettingForm()
{
    m_frame.close([this] { emit TR410SettingFormClose(); });
}

void TR410SettingForm::SetCameraControl(DC_Recv *camera)
{
    m_frame.setCamera(camera);
}

void TR410SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_frame.followWindow(x, y, width, height);
}

void TR410SettingForm::initialise()
{
    // Without a camera the lists are filled from these zeros, not from the values of an earlier
    // show: auto exposure then stands on On and photo/text on Photo.
    m_autoExposureValue = 0;
    m_rotateValue = 0;
    m_photoTextValue = 0;
    m_frame.setInitialising(true);
    m_focusRange.max = kFocusMaximum;
    m_focusRange.min = 0;

    UpdateResolutionComboBoxList();

    if (DC_Recv *camera = m_frame.camera()) {
        camera->getAutoExposure(&m_autoExposureValue);
        camera->getRotate(&m_rotateValue);
        camera->getPhotoText(&m_photoTextValue);
    }
    m_frame.wait(kReadWaitMs);
    // Nothing here shows the focus range; the read brings the library's focus steps up to date.
    if (DC_Recv *camera = m_frame.camera())
        camera->getFocusRange(&m_focusRange);

    UpdateComboBoxValue();

    m_frame.showFirmwareVersion();
}

void TR410SettingForm::UpdateResolutionComboBoxList()
{
    // The list is passed by reference and read on the next line, so the receiver must fill it
    // during the emit, through a direct connection. With no receiver it stays empty.
    std::list<DC_VideoFormat> formats;
    emit GetResolutionList(formats);
    m_frame.fillOutputSizes(formats, false);
}

void TR410SettingForm::UpdateComboBoxValue()
{
    baseCameraSettingForm *panel = m_frame.panel();
    // The camera reads 2 for on and 1 for off; photo/text 0x1100 and 0x1101.
    panel->setAutoExposureList({ tr("On"), tr("Off") }, m_autoExposureValue % 2);
    // The rotate list is filled only for the two TR410 models; for another model this method
    // leaves it as it was.
    if (isTR410(m_model)) {
        const QString degree(QChar(0x00B0));
        panel->setRotateList({ QStringLiteral("0") + degree, QStringLiteral("180") + degree,
                                 tr("Flip"), tr("Mirror") },
            m_rotateValue, true);
    }
    // The remainder is the list position: 0x1101 leaves 1, Text, and 0x1100 leaves 0, Photo. Auto
    // exposure works alike, 2 leaving 0, which is why On comes first there.
    panel->setPhotoTextList({ tr("Photo"), tr("Text") }, m_photoTextValue % 2);
    panel->setImageModeList({ tr("Normal") }, 0, false);
}

int TR410SettingForm::AutoWhiteBalanceMouseUp()
{
    if (DC_Recv *camera = m_frame.camera())
        camera->setAutoWhitebalanceTrigger();
    return 0;
}

int TR410SettingForm::FactoryResetButtonMouseUp()
{
    DC_Recv *camera = m_frame.camera();
    if (!camera)
        return 0;
    camera->setFactoryResetTrigger();
    m_frame.wait(kFactoryResetWaitMs);
    // Recording stays off until the camera has come back from its reset.
    emit SignalTR410ResetUpdateRecord(false);
    // The reset itself has already been sent; during filling only the restart of the preview and
    // the closing are skipped.
    if (m_frame.initialising())
        return 0;
    ModelFormFrame::storeResolution(0);
    emit StopPreview_4K();
    CloseTR410SettingForm();
    return 0;
}

void TR410SettingForm::ResolutionComboBoxOnChange(int index)
{
    if (m_frame.initialising())
        return;
    // Stored before the signal goes out, so whoever reopens the preview in response finds the new
    // index.
    ModelFormFrame::storeResolution(index);
    emit StopPreview_4K();
    CloseTR410SettingForm();
}

int TR410SettingForm::RotateButtonMouseUp(int index)
{
    DC_Recv *camera = m_frame.camera();
    if (!camera)
        return kNoCameraObject;
    int current = 0;
    camera->getRotate(&current);
    m_frame.wait(kRotateWaitMs);
    return camera->setRotate(rotationSetting(index));
}

int TR410SettingForm::PhotoTextButtonMouseUp(int index)
{
    DC_Recv *camera = m_frame.camera();
    if (!camera)
        return kNoCameraObject;
    return camera->setPhotoText(index % 2);
}

int TR410SettingForm::AEComboBoxOnChange(int index)
{
    DC_Recv *camera = m_frame.camera();
    if (!camera)
        return kNoCameraObject;
    // Position 0 is On in this window, so it sends 41, and every other position sends 42.
    return camera->setAutoExposure(index == 0 ? kAutoExposureOnRow : kAutoExposureOffRow);
}
