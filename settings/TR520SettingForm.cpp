/*
 * Reads the camera into member values, shows them in the settings panel, and sends the user's
 * changes back as camera commands. Show first asks for the device model: an image-sharing source
 * gets two remote queries, another model goes through initialise. Most results pass through
 * commandOutcome, which logs failures and reduces accepted results to 0. Changing the output size
 * stores the list index, emits StopPreview_4K and closes the window; a successful factory reset
 * does the same with index 0. The frame's initialising mark keeps the filling of the lists from
 * triggering that path.
 */
#include "settings/TR520SettingForm.h"

#include "CameraModels.h"
#include "DC_Recv.h"
#include "platform/Log.h"
#include "settings/baseCameraSettingForm.h"

#include <QChar>
#include <QComboBox>

namespace {

// Pan mode is written and read in different numbers: the off command is 28, while the camera then
// reads 3. The row constants below are likewise arguments for the camera's setters, not list
// positions.
constexpr int kPanModeOffRow = 28;
constexpr int kPanModeOff = 3; // what the camera reads once pan mode is off
constexpr int kPanModeOn = 2;
constexpr int kAutoExposureOnRow = 41;
constexpr int kAutoExposureOffRow = 42;
constexpr int kImageModeFirstRow = 66;
constexpr int kNoCameraObject = -252;

// The camera's rotation command for each position of the rotate list: the two HDMI
// orientations sit between the others in the camera's own order.
int rotationSetting(int position)
{
    // Position 4 (HDMI 90°) gives command 1 and position 5 (HDMI 270°) gives 3, while position 1
    // (180°) gives 2. A position outside 0 to 5 is passed on unchanged.
    static const int settings[] = { 0, 2, 4, 5, 1, 3 };
    return position >= 0 && position < 6 ? settings[position] : position;
}

} // namespace

TR520SettingForm::TR520SettingForm(QWidget *parent)
    : QWidget(parent)
    , m_frame(this, QStringLiteral("TR520SettingForm"), QStringLiteral("tr520mainframe"))
{
    baseCameraSettingForm *panel = m_frame.panel();
    connect(panel, &baseCameraSettingForm::signal_ClickAWB, this,
        &TR520SettingForm::AutoWhiteBalanceMouseUp);
    connect(panel, &baseCameraSettingForm::signal_ClickFactoryReset, this,
        &TR520SettingForm::FactoryResetButtonMouseUp);
    connect(panel, &baseCameraSettingForm::signal_OutputSizeChanged, this,
        &TR520SettingForm::ResolutionComboBoxOnChange);
    connect(panel, &baseCameraSettingForm::signal_RotateChanged, this,
        &TR520SettingForm::RotateButtonMouseUp);
    connect(panel, &baseCameraSettingForm::signal_PhotoTextChanged, this,
        &TR520SettingForm::PhotoTextButtonMouseUp);
    connect(panel, &baseCameraSettingForm::signal_AutoExposureChanged, this,
        &TR520SettingForm::AEComboBoxOnChange);
    connect(panel, &baseCameraSettingForm::signal_ImageModeChanged, this,
        &TR520SettingForm::ImageModeComboBoxChange);
}

TR520SettingForm::~TR520SettingForm() = default;

void TR520SettingForm::TR520SettingFormShow()
{
    // The receiver writes the model through the reference, and the next line tests it, so the
    // connection must be direct. With no receiver the model of the previous show stays in use.
    emit SynDeviceModel(m_deviceModel);
    if (m_deviceModel == CameraModel::ImageSharing) {
        // The camera belongs to the serving copy: ask it for the current values.
        emit RTSPClientCommand(kPhotoTextQuery, 0);
        emit RTSPClientCommand(kStateQuery, 0);
    } else {
        initialise();
    }
    // Needed after both branches, since the output-size handler ignores changes while the mark is
    // set.
    m_frame.setInitialising(false);
    m_frame.show();
}

void TR520SettingForm::CloseTR520SettingForm()
{
    m_frame.close([this] { emit TR520SettingFormClose(); });
}

void TR520SettingForm::SetCameraControl(DC_Recv *camera)
{
    m_frame.setCamera(camera);
}

void TR520SettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_frame.followWindow(x, y, width, height);
}

int TR520SettingForm::commandOutcome(int result, const char *failureLine)
{
    // 255 is positive, so it must be caught before the test for negative results or it would count
    // as success. For example, 255 returns 255, -252 logs the caller's line and returns -252, and
    // 3 returns 0.
    if (result == kConnectFail) {
        qCDebug(kxApp, "connect fail!!!");
        return kConnectFail;
    }
    // Every negative result is a failure: the camera refused, has no such control, or there
    // is no control object.
    if (result < 0) {
        qCDebug(kxApp, "%s", failureLine);
        return result;
    }
    return 0;
}

void TR520SettingForm::initialise()
{
    // A read that fails leaves its member at zero, so nothing from an earlier show or another
    // camera is displayed.
    m_autoExposureValue = 0;
    m_imageModeValue = 0;
    m_rotateValue = 0;
    m_photoTextValue = 0;
    m_focusValue = 0;
    m_panModeValue = 0;
    // Set before the first list is filled, because filling can raise the same change signals as a
    // user's choice. Show clears it.
    m_frame.setInitialising(true);

    UpdateResolutionComboBoxList();

    if (DC_Recv *camera = m_frame.camera()) {
        int panMode = 0;
        // The result is kept over the wait and judged afterwards, so the pause follows a failed
        // read too.
        const int result = camera->getPanMode(&panMode);
        m_frame.wait(kPanModeWaitMs);
        if (commandOutcome(result, "fail to get pan mode!!!") == 0) {
            m_frame.panel()->setRotateEnabled(panMode != kPanModeOn);
            m_panModeValue = panMode;
        }
    }
    if (DC_Recv *camera = m_frame.camera())
        camera->getAutoExposure(&m_autoExposureValue);
    if (DC_Recv *camera = m_frame.camera()) {
        // Read into a local first, so a failed call cannot leave a partial value in the member.
        int imageMode = 0;
        if (commandOutcome(camera->getImageMode(&imageMode), "fail to get image mode!!!") == 0)
            m_imageModeValue = imageMode;
    }
    readRotate();
    if (DC_Recv *camera = m_frame.camera()) {
        int photoText = 0;
        if (commandOutcome(camera->getPhotoText(&photoText), "fail to get image prefer!!!") == 0)
            m_photoTextValue = photoText;
    }
    if (DC_Recv *camera = m_frame.camera()) {
        // Nothing here shows the focus; the reads bring the library's focus state up to date.
        int focus = 0;
        // The range is requested only when the focus read succeeded, and the focus value is kept
        // only when both calls did.
        if (commandOutcome(camera->getFocusValue(&focus), "fail to get focus!!!") == 0
            && commandOutcome(camera->getFocusRange(&m_focusRange), "fail to get focus range!!!")
                == 0)
            m_focusValue = focus;
    }

    UpdateComboBoxValue();

    m_frame.showFirmwareVersion();
}

void TR520SettingForm::readRotate()
{
    // On failure the member keeps its earlier value, and no error reaches the caller.
    DC_Recv *camera = m_frame.camera();
    if (!camera)
        return;
    int rotate = 0;
    if (commandOutcome(camera->getRotate(&rotate), "fail to get rotate!!!") == 0)
        m_rotateValue = rotate;
}

void TR520SettingForm::UpdateResolutionComboBoxList()
{
    // The receiver has to fill this local list before the emit returns, which takes a direct
    // connection; otherwise the size list is filled from nothing.
    std::list<DC_VideoFormat> formats;
    emit GetResolutionList(formats);
    m_frame.fillOutputSizes(formats, false);
}

void TR520SettingForm::UpdateComboBoxValue()
{
    const QString degree(QChar(0x00B0));
    baseCameraSettingForm *panel = m_frame.panel();
    // The camera counts from 1 and the list from 0: 1 gives position 0, Off, and 2 gives position
    // 1, On. After a failed read the value is 0 and the position -1, which is no entry.
    panel->setAutoExposureList({ tr("Off"), tr("On") }, m_autoExposureValue - 1);
    panel->setRotateList({ QStringLiteral("0") + degree, QStringLiteral("180") + degree, tr("Flip"),
                             tr("Mirror"), QStringLiteral("0%1 (HDMI 90%1)").arg(degree),
                             QStringLiteral("0%1 (HDMI 270%1)").arg(degree) },
        m_rotateValue, true);
    panel->setPhotoTextList({ tr("Photo"), tr("Text"), tr("Gray") }, m_photoTextValue);
    // Image modes also count from 1, so a camera value of 4 selects position 3, Microscope.
    panel->setImageModeList(
        { tr("Normal"), tr("Film"), tr("Slide"), tr("Microscope") }, m_imageModeValue - 1, true);
}

int TR520SettingForm::AutoWhiteBalanceMouseUp()
{
    DC_Recv *camera = m_frame.camera();
    if (!camera)
        return kConnectFail;
    const int outcome = commandOutcome(camera->setAutoWhitebalanceTrigger(), "fail to set AWB!!!");
    if (outcome == 0)
        qCDebug(kxApp, "AWB ok");
    return outcome;
}

int TR520SettingForm::FactoryResetButtonMouseUp()
{
    DC_Recv *camera = m_frame.camera();
    if (!camera)
        return kConnectFail;
    const int outcome
        = commandOutcome(camera->setFactoryResetTrigger(), "fail to set factory reset!!!");
    // A refused reset leaves the stored resolution, the preview and the window untouched.
    if (outcome != 0)
        return outcome;
    qCDebug(kxApp, "set Factory reset ok");
    m_frame.wait(kFactoryResetWaitMs);
    if (!m_frame.initialising()) {
        // The camera is back at its first output size: open it there.
        ModelFormFrame::storeResolution(0);
        emit StopPreview_4K();
        CloseTR520SettingForm();
    }
    m_frame.wait(kAfterResetWaitMs);
    return 0;
}

void TR520SettingForm::ResolutionComboBoxOnChange(int index)
{
    if (m_frame.initialising())
        return;
    // The index must be in the settings before StopPreview_4K goes out, so a receiver that reopens
    // the preview reads the new size.
    ModelFormFrame::storeResolution(index);
    emit StopPreview_4K();
    CloseTR520SettingForm();
}

int TR520SettingForm::RotateButtonMouseUp(int index)
{
    if (!m_frame.camera())
        return kConnectFail;
    readRotate();
    DC_Recv *camera = m_frame.camera();
    // Starts at 0, which differs from the off value 3. If the read fails without writing it, the
    // off command is still sent before the rotation.
    int panMode = 0;
    camera->getPanMode(&panMode);
    m_frame.wait(kRotateWaitMs);
    // The camera does not rotate a panned picture.
    if (panMode != kPanModeOff)
        camera->setPanMode(kPanModeOffRow);
    return commandOutcome(camera->setRotate(rotationSetting(index)), "fail to set rotate!!!");
}

int TR520SettingForm::PhotoTextButtonMouseUp(int index)
{
    DC_Recv *camera = m_frame.camera();
    if (!camera)
        return kConnectFail;
    // Photo, Text and Gray are sent as 0, 1 and 2; the remainder keeps a larger index in that
    // range, so 3 becomes 0.
    const int mode = index % 3;
    const int outcome = commandOutcome(camera->setPhotoText(mode), "fail to set PhotoText!!!");
    if (outcome == 0)
        qCDebug(kxApp) << ">>>set Photo / Text :" << mode;
    return outcome;
}

int TR520SettingForm::AEComboBoxOnChange(int index)
{
    qCDebug(kxApp) << "TR520SettingForm::AEComboBoxOnChange"
                   << " setting:" << index;
    DC_Recv *camera = m_frame.camera();
    if (!camera)
        return kConnectFail;
    // The list order here is Off, On, so position 0 sends 42 and position 1 sends 41.
    const int row = index == 0 ? kAutoExposureOffRow : kAutoExposureOnRow;
    return commandOutcome(camera->setAutoExposure(row), "fail to set AE mode!!!");
}

int TR520SettingForm::ImageModeComboBoxChange(int index)
{
    DC_Recv *camera = m_frame.camera();
    if (!camera)
        return kNoStream;
    // The four modes are consecutive commands: Normal at position 0 sends 66 and Microscope at
    // position 3 sends 69.
    const int result = camera->setImageMode(kImageModeFirstRow + index);
    if (result == kNoCameraObject)
        qCDebug(kxApp, "connect fail!!!");
    else if (result < 0)
        qCDebug(kxApp, "fail to set image mode!!!");
    // The camera's result is returned as it came, whereas commandOutcome would turn an accepted
    // positive result into 0.
    return result;
}
