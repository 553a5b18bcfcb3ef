/*
 * Runs the floating pan, zoom and focus panel and translates each button into the command form of
 * the connected camera: library calls for USB models, register writes for wireless ones, numbered
 * commands for network ones. A table indexed by movement holds the values for these paths, and
 * press() and release() pick the column by model number. Showing the panel first reads the
 * camera's pan mode, which decides whether the arrows or the zoom buttons respond; the home button
 * toggles that mode or, on models 15 and 20, recentres. Enabled state lives in a button property,
 * which the slots and the event filter both consult.
 */
#include "settings/PTZControlForm.h"

#include "DC_Recv.h"
#include "netcam/EthernetCommandRow.h"
#include "netcam/NV900_EthernetCommend.h"
#include "netcam/WirelessRegisterRequest.h"
#include "platform/Log.h"
#include "settings/longPressPushButton.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/ButtonPictures.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QThread>
#include <QVBoxLayout>
#include <QVariantMap>

namespace {

using Req = WirelessRegisterRequest;

// Pause after a movement, stop or auto-focus command before the handler returns.
constexpr int kCommandWaitMs = 200;
// Model 11 gets this longer pause after its pan-mode reads and writes, whether or not the call
// succeeded.
constexpr int kModel11PanModeWaitMs = 360;
constexpr int kPanModeSwitchWaitMs = 400;
constexpr int kPanModePollMs = 50;
// With the 50 ms interval, a switch to pan mode is polled for at most 5 x 50 = 250 ms, after the
// initial 400 ms wait.
constexpr int kPanModePolls = 5;

// Rows of the camera library's command table for the pan mode.
constexpr int kPanModeOffRow = 28;
constexpr int kPanModeOnRow = 29;
// Rows of the network camera's command table.
constexpr int kNetAutoFocus = 8;
// What the row does depends on the call: sendCommand() with a reply map reads the mode,
// sendCommandWithValue() switches it off.
constexpr int kNetPanModeOff = 28; // also the pan-mode query
constexpr int kNetPanModeOn = 29;

constexpr uint kAutoFocusValue = 0x1000e;

const char *const kButtonStyle = "background-color: rgba(0,0,0,255);\n"
                                 "border: none;\n"
                                 "border-radius: 3px;\n"
                                 "padding:0px;\n"
                                 "margin: 0px;\n"
                                 "icon-size: 39px;";
const char *const kAutoFocusStyle
    = "QPushButton{color: black; font-family: 'Arial'; font-weight: bold; font-size: 12px;"
      " border-radius: 5px; border: none;"
      " background-color: qlineargradient(spread:pad, x1:0.478, y1:1, x2:0.5, y2:0,"
      " stop:0 rgba(0, 100, 100, 255), stop:0.505932 rgba(39, 199, 187, 255));}"
      "QPushButton:pressed{background-color: qlineargradient(spread:pad, x1:0.517548, y1:1,"
      " x2:0.494, y2:0, stop:0 rgba(39, 199, 187, 255), stop:0.754765 rgba(0, 50, 50, 255));}";
const char *const kBoxOnStyle
    = "QCheckBox{color: #ffffff;font - family: 'Arial';font - weight: bold;font - size: 12px;}";
const char *const kBoxOffStyle
    = "QCheckBox{color: gray;font - family: 'Arial';font - weight: bold;font - size: 12px;}"
      "QCheckBox::indicator{background: gray;}";

// The model groups below do not overlap, so the order in which the handlers test them does not
// matter. A model number outside all groups sends no movement command.
bool isModel11(ulong m)
{
    return m == 11;
}
bool isModel12Group(ulong m)
{
    return m == 12 || m == 16 || m == 18;
}
bool isDigitalZoomModel(ulong m)
{
    return m == 15 || m == 20;
}
bool isWireless(ulong m)
{
    return m == 13 || m == 14;
}
bool isNetwork(ulong m)
{
    return m == 17 || m == 19;
}
// Covers the models driven through DC_Recv calls. It overlaps the three groups it is built from,
// so where a handler tests it together with them, the position of the test matters.
bool isUsb(ulong m)
{
    return isModel11(m) || isModel12Group(m) || isDigitalZoomModel(m);
}

// What each movement button does on every path.
struct MoveRow
{
    const char *objectName;
    const char *icon;
    int row;
    int column;
    // Used by the USB models; models 15 and 20 fall back to it when digital zoom is off or the row
    // has no digital start.
    int (DC_Recv::*start)();
    void (DC_Recv::*digitalStart)(); // models 15, 20 with digital zoom on; null: none
    // The stop columns hold command-table rows passed to setPanStop() or setZoomStop(). Releasing
    // Left, for example, passes 25 on models 12, 16 and 18, but 19 on model 11 and 21 on models 15
    // and 20.
    int stopRow11; // model 11's stop row (0: setFocusStop)
    int stopRow12; // models 12, 16, 18
    int stopRow15; // models 15, 20 with digital zoom off
    // The same register serves press and release; only the value encoded by extensionValue()
    // differs, 1 to start and 0 to stop.
    uint reg; // wireless register
    // Network cameras have a start row for each movement but share stop rows: the four directions
    // stop with 19, both zooms with 31 and both focus movements with 16.
    int netStart;
    int netStop;
    const char *failText; // model 11's log line of a refused start (directions only)
    const char *doneText;
};

// Indexed by Move, so the rows must stay in the order of that enum, as must the slot arrays in the
// constructor. A swapped row would put one button's picture and command on another's slots.
const MoveRow kMoves[] = {
    { "PTZUpPushButton", "up", 1, 1, &DC_Recv::setPanUp, &DC_Recv::setDigitalZoomMoveUp, 19, 21, 21,
        Req::kPanUp, 20, 19, "fail to set Pan up!!!", "set Pan Up" },
    { "PTZDownPushButton", "down", 3, 1, &DC_Recv::setPanDown, &DC_Recv::setDigitalZoomMoveDown, 19,
        23, 21, Req::kPanDown, 22, 19, "fail to set Pan bottom!!!", "set Pan Down" },
    { "PTZLeftPushButton", "left", 2, 0, &DC_Recv::setPanLeft, &DC_Recv::setDigitalZoomMoveLeft, 19,
        25, 21, Req::kPanLeft, 24, 19, "fail to set Pan left!!!", "set Pan Left" },
    { "PTZRightPushButton", "right", 2, 2, &DC_Recv::setPanRight, &DC_Recv::setDigitalZoomMoveRight,
        19, 27, 21, Req::kPanRight, 26, 19, "fail to set Pan right!!!", "set Pan Right" },
    { "zoomInPushButton", "zoom+", 1, 4, &DC_Recv::setZoomIn, &DC_Recv::setDigitalZoomIn, 31, 33,
        31, Req::kZoomIn, 32, 31, nullptr, nullptr },
    { "zoomOutPushButton", "zoom-", 2, 4, &DC_Recv::setZoomOut, &DC_Recv::setDigitalZoomOut, 31, 35,
        31, Req::kZoomOut, 34, 31, nullptr, nullptr },
    { "focusInPushButton", "focus+", 1, 5, &DC_Recv::setFocusNear, nullptr, 0, 0, 0,
        Req::kFocusNear, 17, 16, nullptr, nullptr },
    { "focusOutPushButton", "focus-", 2, 5, &DC_Recv::setFocusFar, nullptr, 0, 0, 0, Req::kFocusFar,
        18, 16, nullptr, nullptr },
};

// Builds a resource path from picture and variant: "zoom+" and "N" give
// ":/BMP/PTZButton/zoom+_N.png". The variants in use are N for normal, P for pressed and D for
// disabled.
QString iconPath(const char *base, const char *variant)
{
    return QStringLiteral(":/BMP/PTZButton/%1_%2.png")
        .arg(QLatin1String(base), QLatin1String(variant));
}

} // namespace

// Builds the widgets before connecting them, since the connections need the button pointers. The
// form is made a frameless tool window, so its geometry is in screen coordinates although it has a
// parent.
PTZControlForm::PTZControlForm(QWidget *parent)
    : QWidget(parent)
{
    buildUi();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    hide();
    // Lets the half-transparent colour of the inner frame show what lies behind the window.
    setAttribute(Qt::WA_TranslucentBackground);

    // Both arrays are listed in Move order, because the loop pairs entry m with button m.
    void (PTZControlForm::*presses[])()
        = { &PTZControlForm::slot_pressPanUpBtn, &PTZControlForm::slot_pressPanDownBtn,
              &PTZControlForm::slot_pressPanLeftBtn, &PTZControlForm::slot_pressPanRightBtn,
              &PTZControlForm::slot_pressZoomInBtn, &PTZControlForm::slot_pressZoomOutBtn,
              &PTZControlForm::slot_pressFocusNear, &PTZControlForm::slot_pressFocusFar };
    void (PTZControlForm::*releases[])() = { &PTZControlForm::slot_releasePanUpBtn,
        &PTZControlForm::slot_releasePanDownBtn, &PTZControlForm::slot_releasePanLeftBtn,
        &PTZControlForm::slot_releasePanRightBtn, &PTZControlForm::slot_releaseZoomInBtnControl,
        &PTZControlForm::slot_releaseZoomOutBtnControl, &PTZControlForm::slot_releaseFocusNear,
        &PTZControlForm::slot_releaseFocusFar };
    for (int m = 0; m < MoveCount; ++m) {
        connect(mMoveButtons[m], &longPressPushButton::signal_Pressed, this, presses[m]);
        connect(mMoveButtons[m], &longPressPushButton::signal_Released, this, releases[m]);
    }
    connect(mHomeButton, &QPushButton::clicked, this, &PTZControlForm::slot_pressPanHomeBtn);
    connect(mAutoFocusButton, &QPushButton::clicked, this, &PTZControlForm::slot_clickAutoFocus);
}

PTZControlForm::~PTZControlForm() = default;

// Lays the controls out in one grid: the digital zoom box across the top, arrows around the home
// button in columns 0 to 2, a spacer in column 3, zoom and focus in columns 4 and 5.
void PTZControlForm::buildUi()
{
    setObjectName(QStringLiteral("PTZControlForm"));
    setWindowTitle(QStringLiteral("Form"));
    setFixedSize(kWidth, kHeight);

    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("ptzform_horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frameLayout = new QVBoxLayout();
    frameLayout->setObjectName(QStringLiteral("mainframe_verticalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(frameLayout);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("mainFrame"));
    frame->setMinimumSize(20, 10);
    frame->setFrameShape(QFrame::StyledPanel);
    // The selector uses the object name, so the name has to be set first. Naming the frame keeps
    // the background off other QFrame descendants.
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1{background-color: rgba(0,0,0,150);}").arg(frame->objectName()));
    frameLayout->addWidget(frame);

    auto *grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("mainGridLayout"));
    grid->setSpacing(5);
    grid->setContentsMargins(5, 5, 5, 5);

    auto *zoomRow = new QHBoxLayout();
    zoomRow->setObjectName(QStringLiteral("dz_horizontalLayout"));
    zoomRow->setContentsMargins(0, 0, 0, 5);
    mDigitalZoomBox = new QCheckBox(tr("Digital Zoom"), frame);
    mDigitalZoomBox->setObjectName(QStringLiteral("digitalZoom_checkBox"));
    mDigitalZoomBox->setFixedHeight(19);
    mDigitalZoomBox->setFocusPolicy(Qt::NoFocus);
    mDigitalZoomBox->setStyleSheet(QString::fromLatin1(kBoxOnStyle));
    zoomRow->addWidget(mDigitalZoomBox);
    grid->addLayout(zoomRow, 0, 0, 1, 6);

    // Gives movement and home buttons the same look and the two properties the rest of the class
    // relies on. "iconBase" must be set before setButtonIcon(), which builds the path from it, and
    // "isEnable" starts true so that a button works until a pan-mode reading says otherwise.
    auto prepare = [this](QPushButton *button, const char *name, const char *icon) {
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(39, 39);
        button->setIconSize(QSize(39, 39));
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QString::fromLatin1(kButtonStyle));
        button->setProperty("iconBase", QString::fromLatin1(icon));
        button->setProperty("isEnable", true);
        setButtonIcon(button, "N");
        button->installEventFilter(this);
    };
    for (int m = 0; m < MoveCount; ++m) {
        mMoveButtons[m] = new longPressPushButton(frame);
        prepare(mMoveButtons[m], kMoves[m].objectName, kMoves[m].icon);
        grid->addWidget(mMoveButtons[m], kMoves[m].row, kMoves[m].column);
    }
    mHomeButton = new QPushButton(frame);
    mHomeButton->setCheckable(true);
    prepare(mHomeButton, "PTZHomePushButton", "home");
    grid->addWidget(mHomeButton, 2, 1);
    grid->addItem(new QSpacerItem(5, 140, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 3, 3, 1);

    auto *focusColumn = new QVBoxLayout();
    focusColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    focusColumn->setContentsMargins(0, 15, 0, 0);
    mAutoFocusButton = new QPushButton(tr("Auto Focus"), frame);
    mAutoFocusButton->setObjectName(QStringLiteral("autoFocusPushButton"));
    mAutoFocusButton->setMinimumHeight(25);
    mAutoFocusButton->setMaximumHeight(30);
    mAutoFocusButton->setFocusPolicy(Qt::NoFocus);
    mAutoFocusButton->setStyleSheet(QString::fromLatin1(kAutoFocusStyle));
    focusColumn->addWidget(mAutoFocusButton);
    grid->addLayout(focusColumn, 3, 4, 1, 2);
}

// Searches the movement buttons and then home. The auto-focus button is not covered, so its name
// gives null, like an unknown one.
QPushButton *PTZControlForm::button(const QString &objectName) const
{
    for (longPressPushButton *b : mMoveButtons) {
        if (b->objectName() == objectName)
            return b;
    }
    return mHomeButton->objectName() == objectName ? mHomeButton : nullptr;
}

// Replaces the blocking sleep used between camera commands; an empty function restores it.
void PTZControlForm::setWait(Wait wait)
{
    mWait = std::move(wait);
}

// Without a replacement this sleeps in the calling thread, so no events are handled there until
// the time is over.
void PTZControlForm::wait(int milliseconds)
{
    if (mWait)
        mWait(milliseconds);
    else
        QThread::msleep(ulong(milliseconds));
}

// Needs the "iconBase" property on the button. The full path is also stored as "iconPath", because
// a QIcon does not tell which picture it came from.
void PTZControlForm::setButtonIcon(QPushButton *button, const char *variant)
{
    const QString path
        = iconPath(button->property("iconBase").toString().toLatin1().constData(), variant);
    button->setIcon(ButtonPictures::icon(path));
    button->setProperty("iconPath", path);
}

// Disabling is done through a property instead of setEnabled(), since Qt gives a disabled widget
// no mouse events and the release that stops a movement could be lost. Handlers therefore have to
// check the property themselves.
void PTZControlForm::setLogicalEnable(QPushButton *button, bool on, bool changeIcon)
{
    button->setProperty("isEnable", on);
    if (changeIcon)
        setButtonIcon(button, on ? "N" : "D");
}

void PTZControlForm::setPTZControlButtonEnable(bool on)
{
    qCDebug(kxApp) << "PTZControlForm::setPTZControlButtonEnable"
                   << " isEnable:" << on;
    for (const Move m : { Up, Down, Left, Right })
        setLogicalEnable(mMoveButtons[m], on, true);
}

void PTZControlForm::setZoomControlButtonEnable(bool on)
{
    qCDebug(kxApp) << "PTZControlForm::setZoomControlButtonEnable"
                   << " isEnable:" << on;
    for (const Move m : { ZoomIn, ZoomOut })
        setLogicalEnable(mMoveButtons[m], on, true);
}

// The two groups are set together so that exactly one of them responds afterwards. The focus
// buttons are not touched and work in both modes.
void PTZControlForm::applyPanMode(bool on)
{
    // In pan mode the arrows move the camera and the zoom buttons rest; otherwise the reverse.
    setPTZControlButtonEnable(on);
    setZoomControlButtonEnable(!on);
}

// The reply comes back through a pointer to a local variable, so the connected slot must run
// before emit returns; a queued connection would write to a dead object. Empty means no answer,
// while text that is no decimal number reads as 0, which callers take as pan mode off.
std::optional<int> PTZControlForm::readPanModeRegister()
{
    QString answer; // stays null when the read fails
    emit ReadASIC_RV500Signals(Req::kPanMode, 1, &answer, Req::kDcCtrl);
    if (answer.isNull())
        return std::nullopt;
    return answer.trimmed().toInt();
}

// Returns nothing when there is no channel, the command fails or the reply holds no integer
// "value", so callers can tell an unknown mode from mode 0.
std::optional<int> PTZControlForm::queryPanMode()
{
    if (!mEthernetCommend)
        return std::nullopt;
    QVariantMap reply;
    if (mEthernetCommend->sendCommand(ethernetCommandRow(kNetPanModeOff), &reply) != 0)
        return std::nullopt;
    bool ok = false;
    const int value = reply.value(QStringLiteral("value")).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Without a channel this reports a network error instead of dereferencing null.
int PTZControlForm::sendCommand(int number)
{
    if (!mEthernetCommend)
        return NV900_EthernetCommend::NetworkError;
    return mEthernetCommend->sendCommandWithValue(ethernetCommandRow(number));
}

// Reads the pan mode in the way the model needs and sets the buttons to match. Each group encodes
// "on" differently: 2 on model 11, 1 or 2 on models 12, 16 and 18, any non-zero value on wireless
// and exactly 1 on network cameras.
void PTZControlForm::initialize()
{
    qCDebug(kxApp) << "PTZControlForm::initialize";
    const ulong model = mDeviceModelUlong;
    std::optional<bool> panMode;
    if (isModel11(model)) {
        if (mCameraControl) {
            int rotation = -1;
            if (mCameraControl->getRotate(&rotation) == 0) {
                // From rotation 4 on, home and arrows are greyed and the pan mode is not read, so
                // the zoom buttons keep their state. A lower rotation enables home again.
                if (rotation >= 4) {
                    // A turned picture cannot be panned.
                    setLogicalEnable(mHomeButton, false, true);
                    setPTZControlButtonEnable(false);
                } else {
                    setLogicalEnable(mHomeButton, true, true);
                    int value = -1;
                    const int result = mCameraControl->getPanMode(&value);
                    wait(kModel11PanModeWaitMs);
                    if (result == 0)
                        panMode = value == 2;
                }
            }
        }
    } else if (isModel12Group(model)) {
        if (mCameraControl) {
            int value = -1;
            if (mCameraControl->getPanMode(&value) == 0)
                panMode = value == 1 || value == 2;
        }
    } else if (isWireless(model)) {
        if (const auto value = readPanModeRegister())
            panMode = *value != 0;
    } else if (isNetwork(model)) {
        if (!mLoginInfo || !mEthernetCommend)
            return;
        if (const auto value = queryPanMode())
            panMode = *value == 1;
    }
    // Stays empty after a failed read and on models 15 and 20, which have no pan mode here; the
    // buttons then keep their present state.
    if (panMode)
        applyPanMode(*panMode);
    updateDigitalZoomBox();
}

// Disconnecting before connecting again leaves exactly one connection however often the panel is
// shown; otherwise one click would run the slot several times.
void PTZControlForm::updateDigitalZoomBox()
{
    disconnect(mDigitalZoomBox, &QCheckBox::clicked, this, &PTZControlForm::slot_setDigitalZoom);
    const bool available = isDigitalZoomModel(mDeviceModelUlong);
    mDigitalZoomBox->setEnabled(available);
    if (available) {
        // Restores the saved choice on models 15 and 20. The other models switch only the member
        // off and leave g_RegIniInfo alone, so the choice survives a change of camera.
        mDigitalZoomOn = g_RegIniInfo.DigitalZoom;
        mDigitalZoomBox->setStyleSheet(QString::fromLatin1(kBoxOnStyle));
    } else {
        mDigitalZoomOn = false;
        mDigitalZoomBox->setStyleSheet(QString::fromLatin1(kBoxOffStyle));
    }
    mDigitalZoomBox->setChecked(mDigitalZoomOn);
    connect(mDigitalZoomBox, &QCheckBox::clicked, this, &PTZControlForm::slot_setDigitalZoom);
}

// Reads the camera before showing, so the buttons appear in their final state.
void PTZControlForm::slot_PTZControlFormShow(bool showForm)
{
    if (!showForm) {
        close();
        return;
    }
    initialize();
    show();
    raise();
}

// The parameter is not used; its arrival makes a wireless model's panel read the pan mode again.
void PTZControlForm::slot_initialize(RV500Parameter)
{
    if (isWireless(mDeviceModelUlong))
        initialize();
}

void PTZControlForm::slot_SetCameraControl(DC_Recv *camera)
{
    // Null arrives when the live view ends and the stream is deleted: never keep a stale one.
    mCameraControl = camera;
}

// Anchors the panel to the lower right corner of the window, left of the right bar when that is
// visible. A 1920 x 1080 window at (0, 0) with a 60 pixel bar gives x = 1920 - 260 - 60 = 1600 and
// y = 1080 - 212 = 868; with the bar hidden x is 1660.
QPoint PTZControlForm::panelTopLeft(bool rightBarHidden, const QRect &window, int rightBarWidth)
{
    const int bar = rightBarHidden ? 0 : rightBarWidth;
    return QPoint(window.x() + window.width() - 260 - bar, window.y() + window.height() - 212);
}

void PTZControlForm::place()
{
    setGeometry(QRect(panelTopLeft(mRightBarHidden, QRect(mLastX, mLastY, mLastWidth, mLastHeight),
                          mRightBarWidth),
        QSize(kWidth, kHeight)));
}

void PTZControlForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    // An empty size keeps the last usable one, while the position is always taken over.
    if (width > 0 && height > 0) {
        mLastWidth = width;
        mLastHeight = height;
    }
    mLastX = x;
    mLastY = y;
    place();
}

void PTZControlForm::slot_UpdatePosForHiddenRTB(bool hidden, QRect geometry, int barWidth)
{
    // The bar state is stored first because the call below places the panel from it.
    mRightBarWidth = barWidth;
    mRightBarHidden = hidden;
    slot_UpdateFormSizeGloab(geometry.x(), geometry.y(), geometry.width(), geometry.height());
}

// Null drops the channel but keeps the stored login. Otherwise an existing channel is reused as
// long as address, user name and password are the same; a different index alone does not replace
// it.
void PTZControlForm::setEthernetCommend(NV900DeviceInfo_t *info)
{
    if (!info) {
        delete mEthernetCommend;
        mEthernetCommend = nullptr;
        return;
    }
    if (!mLoginInfo)
        mLoginInfo = std::make_unique<NV900DeviceInfo_t>();
    // Another camera or account needs a client of its own.
    const bool changed = mLoginInfo->address != info->address
        || mLoginInfo->userName != info->userName || mLoginInfo->password != info->password;
    // The comparison above has to come before these copies, or a changed login would never be
    // noticed.
    mLoginInfo->userName = info->userName;
    mLoginInfo->index = info->index;
    mLoginInfo->address = info->address;
    mLoginInfo->password = info->password;
    if (mEthernetCommend && changed) {
        delete mEthernetCommend;
        mEthernetCommend = nullptr;
    }
    if (!mEthernetCommend) {
        mEthernetCommend = new NV900_EthernetCommend(
            this, mLoginInfo->address, mLoginInfo->userName, mLoginInfo->password);
    }
}

// Valid only while a slot invoked by a signal is running, since it relies on sender(). A direct
// call has no sending button and counts as enabled.
bool PTZControlForm::senderIsEnabled() const
{
    const auto *button = qobject_cast<const QPushButton *>(sender());
    return !button || button->property("isEnable").toBool();
}

// Starts a movement that runs until release() sends the stop. A camera object is required on every
// path, even where the command goes out as a register write or network command.
void PTZControlForm::press(Move move)
{
    const MoveRow &row = kMoves[move];
    const bool isZoom = move == ZoomIn || move == ZoomOut;
    const bool isDirection = move <= Right;
    // Focus buttons skip this check because pan mode does not restrict them.
    if ((isZoom || isDirection) && !senderIsEnabled())
        return;
    // Only the property changes, so the opposite button ignores presses without turning grey.
    // release() sets it back, and both do this before their camera check, so a missing camera
    // cannot leave it blocked.
    if (isZoom) // the two zoom directions never run at once
        mMoveButtons[move == ZoomIn ? ZoomOut : ZoomIn]->setProperty("isEnable", false);
    if (move == ZoomIn)
        qCDebug(kxApp) << "PTZControlForm::slot_pressZoomInBtn"
                       << "mDeviceModelUlong:" << mDeviceModelUlong;
    const ulong model = mDeviceModelUlong;
    if (!mCameraControl)
        return;
    if (isNetwork(model) && !mEthernetCommend)
        return;
    // For directions model 11's result is checked: -1 is a refusal and 255 a lost connection. Both
    // return at once without the closing pause.
    if (isModel11(model) && isDirection) {
        const int result = (mCameraControl->*row.start)();
        if (result == -1) {
            qCWarning(kxApp) << row.failText;
            return;
        }
        if (result == 255) {
            qCWarning(kxApp) << "connect fail!!!";
            return;
        }
        qCDebug(kxApp) << row.doneText;
    } else if (isModel11(model) || isModel12Group(model)) {
        (mCameraControl->*row.start)();
    } else if (isDigitalZoomModel(model)) {
        // The focus rows have no digital start, so focus uses the ordinary call even with digital
        // zoom on. For zoom, the digital home call goes out before the new start.
        if (mDigitalZoomOn && row.digitalStart) {
            if (isZoom)
                mCameraControl->setDigitalZoomHome();
            (mCameraControl->*row.digitalStart)();
        } else {
            (mCameraControl->*row.start)();
        }
    } else if (isWireless(model)) {
        emit WriteASIC_RV500Signals(row.reg, Req::extensionValue(row.reg, 1), Req::kDcCtrl);
    } else if (isNetwork(model)) {
        sendCommand(row.netStart);
    }
    wait(kCommandWaitMs);
}

// Sends the stop that belongs to the start chosen in press(), so the two must pick their branches
// by the same conditions.
void PTZControlForm::release(Move move)
{
    const MoveRow &row = kMoves[move];
    const bool isZoom = move == ZoomIn || move == ZoomOut;
    const bool isFocus = move == FocusNear || move == FocusFar;
    // A release is never ignored, even from a button greyed since its press: the camera would
    // keep moving.
    if (isZoom)
        mMoveButtons[move == ZoomIn ? ZoomOut : ZoomIn]->setProperty("isEnable", true);
    const ulong model = mDeviceModelUlong;
    if (!mCameraControl)
        return;
    if (isNetwork(model) && !mEthernetCommend)
        return;
    // Tested before the model branches because the focus rows carry 0 in all three USB stop
    // columns; further down, that 0 would go to setPanStop().
    if (isUsb(model) && isFocus) {
        mCameraControl->setFocusStop();
    } else if (isModel11(model)) {
        if (isZoom) {
            mCameraControl->setZoomStop(row.stopRow11);
        } else {
            const int result = mCameraControl->setPanStop(row.stopRow11);
            if (result == -1) {
                qCWarning(kxApp) << "fail to set Pan stop!!!";
                return;
            }
            if (result == 255) {
                qCWarning(kxApp) << "connect fail!!!";
                return;
            }
            qCDebug(kxApp) << "Stop Pan Control";
        }
    } else if (isModel12Group(model)) {
        if (isZoom)
            mCameraControl->setZoomStop(row.stopRow12);
        else
            mCameraControl->setPanStop(row.stopRow12);
    } else if (isDigitalZoomModel(model)) {
        // One digital stop call ends both moving and zooming, so no stop row is needed in that
        // mode.
        if (mDigitalZoomOn)
            mCameraControl->setDigitalZoomStop();
        else if (isZoom)
            mCameraControl->setZoomStop(row.stopRow15);
        else
            mCameraControl->setPanStop(row.stopRow15);
    } else if (isWireless(model)) {
        emit WriteASIC_RV500Signals(row.reg, Req::extensionValue(row.reg, 0), Req::kDcCtrl);
    } else if (isNetwork(model)) {
        sendCommand(row.netStop);
    }
    wait(kCommandWaitMs);
}

void PTZControlForm::slot_pressPanUpBtn()
{
    press(Up);
}
void PTZControlForm::slot_releasePanUpBtn()
{
    release(Up);
}
void PTZControlForm::slot_pressPanDownBtn()
{
    press(Down);
}
void PTZControlForm::slot_releasePanDownBtn()
{
    release(Down);
}
void PTZControlForm::slot_pressPanLeftBtn()
{
    press(Left);
}
void PTZControlForm::slot_releasePanLeftBtn()
{
    release(Left);
}
void PTZControlForm::slot_pressPanRightBtn()
{
    press(Right);
}
void PTZControlForm::slot_releasePanRightBtn()
{
    release(Right);
}
void PTZControlForm::slot_pressZoomInBtn()
{
    press(ZoomIn);
}
void PTZControlForm::slot_releaseZoomInBtnControl()
{
    release(ZoomIn);
}
void PTZControlForm::slot_pressZoomOutBtn()
{
    press(ZoomOut);
}
void PTZControlForm::slot_releaseZoomOutBtnControl()
{
    release(ZoomOut);
}
void PTZControlForm::slot_pressFocusNear()
{
    press(FocusNear);
}
void PTZControlForm::slot_releaseFocusNear()
{
    release(FocusNear);
}
void PTZControlForm::slot_pressFocusFar()
{
    press(FocusFar);
}
void PTZControlForm::slot_releaseFocusFar()
{
    release(FocusFar);
}

// Toggles pan mode on models that have one, then swaps the active button group. Unlike the
// movement slots, it ignores a call that does not come from a button.
void PTZControlForm::slot_pressPanHomeBtn()
{
    const auto *home = qobject_cast<const QPushButton *>(sender());
    if (!home || !home->property("isEnable").toBool() || !mCameraControl)
        return;
    const ulong model = mDeviceModelUlong;
    std::optional<bool> panMode; // the new state, when it is known
    if (isModel11(model)) {
        int value = -1;
        const int read = mCameraControl->getPanMode(&value);
        wait(kModel11PanModeWaitMs);
        if (read != 0)
            return; // a failed read changes nothing
        // Kept in its own constant because the later read overwrites value, while the log line and
        // the new state still need the old mode.
        const bool wasOn = value == 2;
        const int result = mCameraControl->setPanMode(wasOn ? kPanModeOffRow : kPanModeOnRow);
        if (wasOn)
            mCameraControl->getPanMode(&value);
        wait(kModel11PanModeWaitMs);
        if (result == -1) {
            qCWarning(kxApp) << "fail to set Pan mode!!!";
            return;
        }
        if (result == 255) {
            qCWarning(kxApp) << "connect fail!!!";
            return;
        }
        qCDebug(kxApp) << (wasOn ? "set Pan mode off" : "set Pan mode on");
        panMode = !wasOn;
    } else if (isModel12Group(model)) {
        int first = -1;
        if (mCameraControl->getPanMode(&first) != 0)
            return;
        if (first == 1 || first == 2) {
            mCameraControl->setPanMode(kPanModeOffRow);
            wait(kPanModeSwitchWaitMs);
            panMode = false;
        } else {
            mCameraControl->setPanMode(kPanModeOnRow);
            wait(kPanModeSwitchWaitMs);
            // Counts as off until a poll reads something other than the first value. If all five
            // polls still read that value, the zoom buttons stay active and the arrows are greyed.
            panMode = false;
            int second = -1;
            for (int poll = 0; poll < kPanModePolls; ++poll) {
                mCameraControl->getPanMode(&second);
                if (second != first) {
                    panMode = true;
                    break;
                }
                wait(kPanModePollMs);
            }
        }
    } else if (isWireless(model)) {
        // A register without an answer ends the toggle here, since the opposite of an unknown mode
        // cannot be chosen.
        const auto value = readPanModeRegister();
        if (!value)
            return;
        if (*value != 0) {
            emit WriteASIC_RV500Signals(
                Req::kPanMode, Req::extensionValue(Req::kPanMode, 0), Req::kDcCtrl);
            panMode = false;
        } else {
            emit WriteASIC_RV500Signals(
                Req::kPanMode, Req::extensionValue(Req::kPanMode, 1), Req::kDcCtrl);
            panMode = true;
        }
    } else if (isNetwork(model)) {
        if (!mEthernetCommend)
            return;
        const auto first = queryPanMode();
        if (!first)
            return; // a failed query changes nothing
        if (*first == 1) {
            sendCommand(kNetPanModeOff);
            panMode = false;
        } else {
            sendCommand(kNetPanModeOn);
            wait(kPanModeSwitchWaitMs);
            const auto second = queryPanMode();
            if (!second)
                return;
            // Switching on is confirmed by a second query: a first value of 0 followed by 1 means
            // on, 0 followed by 0 means the camera did not switch.
            panMode = *second != *first;
        }
    } else if (isDigitalZoomModel(model)) {
        // These models return to the centre instead of toggling a mode, digitally or by the
        // camera's own movement, and leave before the button groups are changed.
        if (mDigitalZoomOn)
            mCameraControl->setDigitalZoomHome();
        else
            mCameraControl->setPanHome();
        return;
    } else {
        return;
    }
    if (!panMode)
        return;
    applyPanMode(*panMode);
    if (isModel11(model)) {
        int value = -1;
        mCameraControl->getPanMode(&value);
        wait(kModel11PanModeWaitMs);
    }
}

// Sends a single trigger with no matching stop. The wireless value is written as it stands,
// without extensionValue().
void PTZControlForm::slot_clickAutoFocus(bool)
{
    if (!mCameraControl)
        return;
    const ulong model = mDeviceModelUlong;
    if (isUsb(model)) {
        mCameraControl->setAutoFocusTrigger();
    } else if (isWireless(model)) {
        emit WriteASIC_RV500Signals(Req::kAutoFocus, kAutoFocusValue, Req::kDcCtrl);
    } else if (isNetwork(model)) {
        if (!mEthernetCommend)
            return;
        sendCommand(kNetAutoFocus);
    }
    wait(kCommandWaitMs);
}

// Stores the choice in the settings file for later runs and in g_RegIniInfo, from which the box is
// filled at the next showing. Without a camera only the stored choice changes.
void PTZControlForm::slot_setDigitalZoom()
{
    mDigitalZoomOn = mDigitalZoomBox->isChecked();
    SetIniData_Standard(
        "BASIC_INFO", "DigitalZoom", mDigitalZoomOn ? "1" : "0", settingsFolderString());
    g_RegIniInfo.DigitalZoom = mDigitalZoomOn;
    if (mCameraControl)
        mCameraControl->setIsEnableDigitalZoom(
            isDigitalZoomModel(mDeviceModelUlong) ? mDigitalZoomOn : false);
}

// Swaps the picture while a button is held. A logically disabled button is skipped, so its grey
// picture is not replaced by the pressed or normal one. The event is passed on, as the button
// still has to emit its own signals.
bool PTZControlForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    if (button && button->property("isEnable").toBool()) {
        if (event->type() == QEvent::MouseButtonPress)
            setButtonIcon(button, "P");
        else if (event->type() == QEvent::MouseButtonRelease)
            setButtonIcon(button, "N");
    }
    return QWidget::eventFilter(watched, event);
}
