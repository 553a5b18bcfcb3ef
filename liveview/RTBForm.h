#pragma once

#include "store/Dword.h"

#include <QWidget>
#include <array>
#include <functional>

class QPushButton;
class TBButton;

// The record mode the recording form reports; the name is the one its signal uses.
using UCHAR = unsigned char;

// The vertical tool bar along the right edge of the main window: page switch, camera settings,
// lamp, pan-tilt-zoom, brightness, record and the annotation tools. Two pages share the bar;
// "Next" switches them. Button looks follow the left bar's scheme (enabled flag, state 0 normal /
// 1 active / 2 disabled, "_N" or "_D" picture). GUI thread only.
class RTBForm : public QWidget
{
    Q_OBJECT

public:
    enum Button {
        Next,
        CameraSetting,
        Lamp,
        Ptz,
        Brightness,
        Record,
        FreeHand,
        Arrow,
        Ellipse,
        Eraser,
        Rectangle,
        Line,
        Text,
        Mask,
        SpotLight,
        FirstBlank,
        ButtonCount = FirstBlank + 4
    };

    explicit RTBForm(QWidget *parent = nullptr);

    // Where the "ShareImage" setting is read; without one it counts as 0.
    void setShareImageSource(std::function<int()> source);

    TBButton *button(int index) const { return m_buttons.at(index); }
    int currentPage() const { return m_page; }
    int deviceModel() const { return m_deviceModel; }
    bool is4K() const { return m_is4K; }
    bool isRecordAllowed() const { return m_recordAllowed; }
    int recordMode() const { return m_recordMode; }

    // "BMP/RightBar/<base>_N.png" or "..._D.png"; the empty places always show "blank.png".
    static QString pictureFor(int index, bool usable);
    // The annotation tool id a drawing button sends when it is switched on; 0 for other buttons.
    static int toolIdFor(int index);

signals:
    void ShowCameraSettingclickd(bool on);
    void RecordButtonclicked(bool on);
    void LampButtonclicked();
    void AnnotationToolChanged(int tool);
    void ClearButtonTriggered();
    void MaskButtonClicked(bool on);
    void SpotLightButtonClicked(bool on);
    void ClearLeftButton();
    void BrightnessButtonClicked(bool on);
    void signal_PTZButtonClicked(bool on);
    void LeftButtonEnable(bool enable);
    void SynDeviceModel(DWORD &model);

public slots:
    void UpdateFormSizeGloabPos(int x, int y, int width, int height);
    void RightButton_00_clicked();
    void hiddenRightTab(bool hide);
    void ShowCameraSetting();
    void ShowLampButton();
    void ShowBrightnessButton();
    void ShowRecordButton();
    void ShowArrowButton();
    void ShowEraserButton();
    void ShowPencilButton();
    void ShowEllipseButton();
    void ShowRectangleButton();
    void ShowLineButton();
    void ShowTxtInputButton();
    void ShowMaskButton();
    void ShowSpotLightButton();
    void ClearRightButton();
    void RightButtonRecordEnable(bool enable);
    void ChangeLeftRightBarStateMode(int mode, int model);
    void SetRecordButton(bool enable);
    void ConnectLeftRightButton();
    void ClearRightButtonforAnnotation();
    void UpdateRecordMode(UCHAR mode);
    void DisableAllButton(bool disable);
    void DisableAnnotation();
    void ResetRightButtonForRecord();
    void ResetRightButton();
    void ResetRightButtonForImageSharingServer();
    void SetRecordIsAllowed(bool allowed);
    // The press that emitted RecordButtonclicked(true) was refused: the button goes back.
    void RecordStartRefused();
    void DisableAnnotation(bool disable);
    void EnableAnnotation();
    void Is4KDevice(int model);
    void slot_EnableCameraSetting(bool enable);
    void slot_ShowPTZControlButton();

private:
    void setUsable(int index, bool usable);
    void setLook(int index, int state, const char *style);
    void toggleCameraPanel(int index, void (RTBForm::*signal)(bool));
    void toggleDrawingTool(int index);
    void toggleLayerTool(int index, void (RTBForm::*signal)(bool));
    void recordOff();
    void emitOffSignal(int index);
    void resetActiveButtons();
    int shareImage() const;

    std::array<TBButton *, ButtonCount> m_buttons {};
    QPushButton *m_filler = nullptr;
    std::function<int()> m_shareImage;

    int m_page = 0;
    int m_deviceModel = 0;
    bool m_is4K = false;
    bool m_recordAllowed = true;
    UCHAR m_recordMode = 0;
    bool m_recordRefused = false;
    bool m_buttonsConnected = false;
    bool m_hidden = false;
    int m_width = 0;
    int m_height = 0;
    int m_rightEdge = 0;
    int m_top = 0;
    int m_barHeight = 0;
};
