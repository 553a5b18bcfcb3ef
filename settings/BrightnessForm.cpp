/*
 * Runs a brightness slider that reads from and writes to a camera over one of several paths. The
 * slots that read, show or send a value first call classifyModel(), which refreshes the model and
 * the connection kind that the branches test. Opening the form either reads the range on the spot
 * or sends a request whose reply enters through InitialBrightnessSliderValue(). Slider moves go
 * straight to a local camera, or through sendToRemote() to the others.
 */
#include "settings/BrightnessForm.h"

#include "CameraModels.h"
#include "DC_Recv.h"
#include "platform/AppPaths.h"
#include "platform/Log.h"

#include <QFrame>
#include <QIcon>
#include <QPalette>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr int kTickInterval = 10;

QFrame *verticalLine(QWidget *parent, const char *name, int x)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(x, 10, 3, 70);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The sun pictures at both ends: decoration, not buttons to press.
QPushButton *endPicture(QWidget *parent, const char *name, int x, const char *picture)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 5, 80, 80);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("border: none;"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(kx::platform::AppPaths::besideProgram(QString::fromLatin1(picture))));
    button->setIconSize(QSize(115, 104));
    return button;
}

} // namespace

BrightnessForm::BrightnessForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BrightnessForm"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(kWidth, kHeight);
    setWindowTitle(tr("Form"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("BrightnessSlider"));
    m_slider->setGeometry(99, 30, 401, 31);
    m_slider->setRange(0, 100);
    m_slider->setValue(0);
    m_slider->setFocusPolicy(Qt::NoFocus);
    verticalLine(this, "line", 90);
    verticalLine(this, "line_2", 510);
    m_leftButton = endPicture(this, "LeftButton", 5, "BMP/Brightness/brightness_S_N.png");
    m_rightButton = endPicture(this, "RightButton", 516, "BMP/Brightness/brightness_L_N.png");

    // Connected only after the range and value are set, so building the form sends nothing to a
    // camera.
    connectSlider();
    connect(
        m_slider, &QSlider::sliderReleased, this, &BrightnessForm::slot_BrightnessSliderRelease);
    hide();
}

BrightnessForm::~BrightnessForm() = default;

int BrightnessForm::minimum() const
{
    return m_slider->minimum();
}

int BrightnessForm::maximum() const
{
    return m_slider->maximum();
}

int BrightnessForm::value() const
{
    return m_slider->value();
}

void BrightnessForm::setDeviceModel(int model)
{
    m_model = model;
}

void BrightnessForm::connectSlider()
{
    // The handle is kept so that showRange() can cut this one link; the release connection stays
    // in place.
    m_sliderConnection = connect(
        m_slider, &QSlider::valueChanged, this, &BrightnessForm::BrightnessSliderOnChangedL3);
}

void BrightnessForm::classifyModel()
{
    // The model goes out by reference and is read back on the next line, so a receiver must answer
    // before emit returns. If nobody changes it, the model from setDeviceModel() stands.
    DWORD model = DWORD(m_model);
    emit SynDeviceModel(model);
    m_model = int(model);
    m_connectionKind = CameraModel::row(m_model).commandKind;
}

bool BrightnessForm::isLocal() const
{
    return CameraModel::has(m_model, CameraModel::Usb);
}

bool BrightnessForm::isImageSharingClient() const
{
    return m_model == CameraModel::ImageSharing;
}

void BrightnessForm::BrightnessButtonPress(bool showForm)
{
    classifyModel();
    if (!showForm) {
        close();
        return;
    }
    if (isLocal()) {
        if (!m_camera)
            return;
        const int result = m_camera->getBrightnessRange(&m_range);
        // On an error the form is not shown and the slider keeps its old range and value.
        if (result != 0) {
            qCWarning(kxApp).noquote() << QString::asprintf("get Brightness Error:%x", result);
            return;
        }
        showRange(m_range.min, m_range.max, m_range.value);
        if (m_model != CameraModel::TR410)
            m_slider->setTickInterval(kTickInterval);
        show();
        raise();
        return;
    }
    if (m_connectionKind == 2) {
        // The receiver gets a pointer to m_range, which is read right afterwards, so it must fill
        // it before emit returns. A field it leaves alone keeps its earlier value.
        emit getBrightnessValue_NV900(&m_range);
        showRange(m_range.min, m_range.max, m_range.value);
        m_slider->setTickInterval(kTickInterval);
        show();
        raise();
        return;
    }
    if (m_model == CameraModel::NoCamera)
        return; // no stream: nothing to ask
    // The answer arrives through InitialBrightnessSliderValue, which shows the pop-up.
    if (isImageSharingClient())
        emit RTSPClientCommand(kRemoteBrightnessQuery, 0);
    else
        emit ReadPropertyStatus_RV500(int(kBrightnessControl));
    // The form is not shown on this path; that is left to the reply.
    m_slider->setTickInterval(kTickInterval);
}

void BrightnessForm::InitialBrightnessSliderValue(int min, int max, int value)
{
    // The model is refreshed before the reply is used. A reply that comes in after a change to a
    // model outside the list below neither moves the slider nor opens the form.
    classifyModel();
    qCDebug(kxApp) << "BrightnessForm::InitialBrightnessSliderValue"
                   << QString::asprintf("min %d, max %d, value %d", min, max, value);
    switch (m_model) {
    case CameraModel::ImageSharing:
    case CameraModel::Wireless9:
    case CameraModel::RV300:
    case CameraModel::Network14:
        break;
    default:
        return;
    }
    showRange(min, max, value);
    show();
    raise();
}

void BrightnessForm::showRange(int minimum, int maximum, int value)
{
    // Each step may move the slider (a new minimum pulls the old value up with it); the camera
    // hears none of them. Anything else listening to the slider still does.
    disconnect(m_sliderConnection);
    // The order matters. From a range of 0 to 100 at 0, a reply of 10, 200, 150 first lifts the
    // value to 10, then widens the range, and 150 fits. Set before the maximum, 150 would be cut
    // to 100.
    m_slider->setMinimum(minimum);
    m_slider->setMaximum(maximum);
    m_slider->setValue(value);
    connectSlider();
}

void BrightnessForm::BrightnessSliderOnChangedL3(int value)
{
    classifyModel();
    if (isLocal()) {
        // With no camera lent, the slider still moves but nothing is sent.
        if (m_camera)
            m_camera->setBrightnessValue(value);
        return;
    }
    sendToRemote(value);
}

void BrightnessForm::sendToRemote(int value)
{
    // A request waits in a nested event loop: a value arriving meanwhile is dropped.
    if (m_sending)
        return;
    // If 41 and 42 arrive while 40 is being sent, both are dropped here; the release handler sends
    // the slider's last position. The nested loop re-enters on the same thread, so a plain bool is
    // enough.
    m_sending = true;
    emitRemoteValue(value);
    m_sending = false;
}

void BrightnessForm::emitRemoteValue(int value)
{
    // The connection kind is tested before the model, as in BrightnessButtonPress(), so that
    // reading and writing take the same path.
    if (m_connectionKind == 2)
        emit setBrightnessValue_NV900(value);
    else if (isImageSharingClient())
        emit RTSPClientCommand(kRemoteBrightnessValue, value);
    else
        emit WriteASIC_RV300(kBrightnessControl, uint(value), 1);
}

// Goes past the m_sending guard on purpose of the final value: it is sent even while an earlier
// send is still under way. A local camera has already had each change directly.
void BrightnessForm::slot_BrightnessSliderRelease()
{
    classifyModel();
    if (isLocal())
        return;
    // The network camera gets the final value again when the user lets go.
    emitRemoteValue(m_slider->value());
}

void BrightnessForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    // An empty size keeps the last good one, so the form can still be centred when only a position
    // is known.
    if (width > 0 && height > 0) {
        m_lastWidth = width;
        m_lastHeight = height;
    }
    qCDebug(kxApp) << "BrightnessForm::slot_UpdateFormSizeGloab"
                   << " gx:" << x << " gY:" << y;
    qCDebug(kxApp) << "BrightnessForm::slot_UpdateFormSizeGloab"
                   << " width:" << width << " height:" << height;
    // For a window at 100, 50 of 1280 x 720 this gives x = 100 + 340 = 440 and y = 50 + 315 = 365.
    // Before a size is known the offsets are -300 and -45, which centres the form on the given
    // point.
    setGeometry(x + (m_lastWidth - kWidth) / 2, y + (m_lastHeight - kHeight) / 2, kWidth, kHeight);
}

void BrightnessForm::SetCameraControl(DC_Recv *camera)
{
    // Null arrives just before the main window deletes the stream: never keep a stale one.
    m_camera = camera;
}
