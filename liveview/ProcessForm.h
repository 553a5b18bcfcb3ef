/*
 * Declares a progress window that reports to the rest of the program through signals alone and
 * keeps a closed flag separate from its visibility.
 */
#pragma once

#include "store/Dword.h"

#include <QWidget>

class QLabel;
class QPushButton;
class IWindowMover;
class TBButton;

// The small time-lapse progress window: "count/total" and a stop button.
class ProcessForm : public QWidget
{
    Q_OBJECT

public:
    // mover (borrowed, may be null) starts the title drag.
    explicit ProcessForm(QWidget *parent = nullptr, IWindowMover *mover = nullptr);

    // Can be false while the window is invisible, since HiddenState closes it without setting the
    // flag.
    bool isClosedFlag() const { return m_closed; }
    QString statusText() const;
    // The form keeps ownership of the button.
    TBButton *stopButton() const { return m_stopButton; }

signals:
    void SignalForStopTimeLapse();
    void UpdateTimeLapseStatus(bool);
    void StartTimeLapse();
    void StopTimeLapse();
    void ChangeRTSPServerButtonState(bool);
    void SynDeviceModel(DWORD &model);

public slots:
    void ProcessFormShow();
    void CloseProcessForm();
    void StopImagePress();
    void StopImageClick();
    void UpdateStatus(int count, int total);
    void UpdateFormSizeGloabPos(int x, int y, int w, int h);
    void HiddenState(int hidden);
    void TimeLapseInformation(int, double, double, double);
    void TitleImagePress();

private:
    IWindowMover *m_mover;
    QPushButton *m_titleButton = nullptr;
    QLabel *m_statusLabel = nullptr;
    TBButton *m_stopButton = nullptr;
    // Starts true so that HiddenState(0) cannot show the window before ProcessFormShow.
    bool m_closed = true;
    // Last positive size received, kept for calls that bring none.
    int m_lastWidth = 0;
    int m_lastHeight = 0;
};
