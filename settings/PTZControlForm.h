#pragma once

#include "netcam/NV900DeviceInfo_t.h"
#include "netcam/RV500Parameter.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class DC_Recv;
class NV900_EthernetCommend;
class QCheckBox;
class QPushButton;
class longPressPushButton;

// The pan, tilt, zoom and focus panel: a frameless, translucent window of 240 x 192 floating 20
// pixels from the right and bottom edges of the main window (left of the right tool bar while
// that is shown). One panel serves every camera kind, choosing by the model number:
//   11            USB, camera library calls, direction results checked
//   12, 16, 18    USB, camera library calls, one stop row per direction
//   15, 20        USB, camera library calls, digital zoom available
//   13, 14        wireless camera, register writes and reads (through the main window)
//   17, 19        network camera, its CGI command channel
// The direction, zoom and focus buttons start a movement when pressed and stop it 500 ms after
// they are let go. The nine picture buttons are enabled logically, through their "isEnable"
// property and a greyed icon, never through QWidget's enabled state.
class PTZControlForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 192;
    // Blocks the GUI thread for a camera's pause (tests record instead).
    using Wait = std::function<void(int milliseconds)>;

    explicit PTZControlForm(QWidget *parent = nullptr);
    ~PTZControlForm() override;

    // Top-left corner of the panel for the main window's geometry.
    static QPoint panelTopLeft(bool rightBarHidden, const QRect &window, int rightBarWidth);

    void initialize();
    void setEthernetCommend(NV900DeviceInfo_t *info);
    void setDeviceModel(ulong model) { mDeviceModelUlong = ulong(uint32_t(model)); }
    ulong deviceModel() const { return mDeviceModelUlong; }
    void setWait(Wait wait);

    DC_Recv *cameraControl() const { return mCameraControl; }
    bool hasChannel() const { return mEthernetCommend != nullptr; }
    NV900_EthernetCommend *channel() const { return mEthernetCommend; }
    const NV900DeviceInfo_t *login() const { return mLoginInfo.get(); }
    bool digitalZoomOn() const { return mDigitalZoomOn; }
    QCheckBox *digitalZoomCheckBox() const { return mDigitalZoomBox; }
    // The picture button of an object name ("PTZUpPushButton" ...), null for another name.
    QPushButton *button(const QString &objectName) const;

public slots:
    void slot_PTZControlFormShow(bool showForm);
    void slot_initialize(RV500Parameter parameter);
    void slot_SetCameraControl(DC_Recv *camera);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);
    void slot_UpdatePosForHiddenRTB(bool hidden, QRect geometry, int barWidth);

    void slot_pressPanUpBtn();
    void slot_releasePanUpBtn();
    void slot_pressPanDownBtn();
    void slot_releasePanDownBtn();
    void slot_pressPanLeftBtn();
    void slot_releasePanLeftBtn();
    void slot_pressPanRightBtn();
    void slot_releasePanRightBtn();
    void slot_pressZoomInBtn();
    void slot_releaseZoomInBtnControl();
    void slot_pressZoomOutBtn();
    void slot_releaseZoomOutBtnControl();
    void slot_pressFocusNear();
    void slot_releaseFocusNear();
    void slot_pressFocusFar();
    void slot_releaseFocusFar();
    void slot_pressPanHomeBtn();
    void slot_clickAutoFocus(bool checked = false);
    void slot_setDigitalZoom();

signals:
    void WriteASIC_RV500Signals(uint reg, uint value, int kind);
    void ReadASIC_RV500Signals(uint reg, int len, QString *out, int kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Move { Up, Down, Left, Right, ZoomIn, ZoomOut, FocusNear, FocusFar, MoveCount };
    struct Group;

    void buildUi();
    void press(Move move);
    void release(Move move);
    void place();
    void setPTZControlButtonEnable(bool on);
    void setZoomControlButtonEnable(bool on);
    void setButtonIcon(QPushButton *button, const char *variant);
    void setLogicalEnable(QPushButton *button, bool on, bool changeIcon);
    void applyPanMode(bool on);
    void updateDigitalZoomBox();
    void wait(int milliseconds);
    // The wireless camera's pan mode register; nullopt when the read failed.
    std::optional<int> readPanModeRegister();
    // The network camera's pan mode ("value" of its query); nullopt when the query failed.
    std::optional<int> queryPanMode();
    int sendCommand(int number);
    bool senderIsEnabled() const;

    DC_Recv *mCameraControl = nullptr;
    ulong mDeviceModelUlong = 0;
    int mRightBarWidth = 55;
    bool mRightBarHidden = false;
    int mLastX = 0;
    int mLastY = 0;
    int mLastWidth = 0;
    int mLastHeight = 0;
    NV900_EthernetCommend *mEthernetCommend = nullptr; // a child of the panel
    std::unique_ptr<NV900DeviceInfo_t> mLoginInfo;
    bool mDigitalZoomOn = false;

    QCheckBox *mDigitalZoomBox = nullptr;
    QPushButton *mHomeButton = nullptr;
    QPushButton *mAutoFocusButton = nullptr;
    longPressPushButton *mMoveButtons[MoveCount] = {};
    Wait mWait;
};
