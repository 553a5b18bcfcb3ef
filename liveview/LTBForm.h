#pragma once

#include "liveview/IQuestionBox.h"
#include "store/Dword.h"

#include <QWidget>
#include <array>
#include <memory>

class QPushButton;
class TBButton;

// The vertical tool bar along the left edge of the main window: video-source search, power, auto
// tune, freeze, capture, time lapse, annotation settings, clear all, undo and redo. It turns
// clicks into signals, keeps each button's look (enabled flag, state 0 normal / 1 active /
// 2 disabled, "_N" or "_D" picture) in step, and applies the per-model rules when the controller
// changes the bar mode. GUI thread only.
class LTBForm : public QWidget
{
    Q_OBJECT

public:
    enum Button {
        Search,
        Power,
        AutoTune,
        FreezeButton,
        Capture,
        TimeLapse,
        AnnotationSettings,
        ClearAll,
        Undo,
        Redo,
        ButtonCount
    };

    // questionBox asks whether a running time lapse or recording may stop; null gives the modal
    // message box.
    explicit LTBForm(
        QWidget *parent = nullptr, std::unique_ptr<IQuestionBox> questionBox = nullptr);
    ~LTBForm() override;

    TBButton *button(int index) const { return m_buttons.at(index); }
    bool isFrozen() const { return m_frozen; }
    int deviceModel() const { return m_deviceModel; }
    bool isPowerCapable() const { return m_powerCapable; }

    // The picture of a button: "BMP/LeftBar/<base>_N.png" or "..._D.png".
    static QString pictureFor(int index, bool usable);

signals:
    void SearchWindowButtonclicked(bool on);
    void TimeLapseButtonclicked(bool on);
    void SignalSetRecordEnableOrDisable(bool enable);
    void signal_SetCameraSettingEnableOrDisable(bool enable);
    void PowerButtonclicked();
    void AutoTuneButtonclicked();
    void CaptureButtonclicked();
    void FreezeButtonclicked();
    void ClearButtonTriggered();
    void UndoButtonTriggered();
    void RedoButtonTriggered();
    void ClearRightButton();
    void AnnotationButtonclicked(bool on);
    void RightButtonEnable(bool enable);
    void CloseListIPForm();
    void ShowRecordButton();
    void SetDelayShowSearchWindow();
    void QueryTimerRecordState(bool &timeLapsing, bool &recording);
    void SynDeviceModel(DWORD &model);
    void CloseSearchWindowFromLTB();
    void LTBFreezeKeypadSignal();
    void LTBCaptureKeypadSignal();

public slots:
    void UpdateFormSizeGloabPos(int x, int y, int width, int height);
    void hiddenLeftTab(bool hide);
    void ShowSearchWindow();
    void ShowTimeLapse();
    void ShowPowerButton();
    void ShowAutoTuneButton();
    void ShowFreezeButton();
    void ShowCaptureButton();
    void ClearLeftButton();
    void ShowAnnotationButton();
    void ShowClearButton();
    void ShowUndoButton();
    void ShowRedoButton();
    void LeftButtonEnable(bool enable);
    void ChangeLeftRightBarStateMode(int mode, int model);
    void DisableTimelapseClose();
    void ConnectLeftRightButton();
    void ConnectSerchWindowForm();
    void DisconnectSerchWindowForm();
    void SetRecordButton(bool enable);
    void DisableAllButton(bool disable);
    void DisableTimelapseClose(bool lock);
    void DisableAnnotation();
    void DisableCaptureTimeLapse(bool disable);
    void Freeze();
    void UnFreeze();
    void ResetLeftButtonForTimeLapse();
    void ResetLeftButtonForRecord();
    void ResetLeftButtonForImageSharingServer();
    void EnableLeftButtonForTimeLapse();
    // The press that emitted TimeLapseButtonclicked(true) was refused: the button goes back as
    // if pressed again.
    void TimeLapseStartRefused();
    void UpdateDeviceModel(DWORD model);

private:
    static bool isPowerControlModel(int model);

    // Enabled flag, state and picture together: usable = enabled, state 0, "_N";
    // otherwise disabled, state 2, "_D".
    void setUsable(int index, bool usable);
    void setLook(int index, int state, const char *style);
    void setPowerPicture(bool usable);
    void releaseBar(bool forImageSharing);
    void storeModel(int model);

    std::array<TBButton *, ButtonCount> m_buttons {};
    QPushButton *m_filler = nullptr;
    std::unique_ptr<IQuestionBox> m_questionBox;

    int m_deviceModel = 0;
    bool m_powerCapable = false;
    int m_timeLapseCloseLock = 0;
    bool m_timeLapseRefused = false;
    bool m_buttonsConnected = false;
    bool m_searchEnabled = false;
    bool m_frozen = false;
    bool m_hidden = false;
    int m_width = 0;
    int m_height = 0;
    int m_rightEdge = 0;
    int m_top = 0;
    int m_barHeight = 0;
};
