#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class IWindowMover;
class QTimer;
class TBButton;
class QPushButton;

// The small record window: a record and a stop button under a title. Its mode byte is 0 idle,
// 1 recording, 2 stopping (the cool-down after a stop, during which a record press is ignored).
class RecordForm : public QWidget
{
    Q_OBJECT

public:
    // coolDownMs: how long a stop keeps the window in mode 2. mover (borrowed, may be null)
    // starts the title drag.
    explicit RecordForm(
        QWidget *parent = nullptr, int coolDownMs = 2000, IWindowMover *mover = nullptr);
    ~RecordForm() override;

    uchar recordMode() const { return m_recordMode; }
    bool isFormVisible() const { return m_visible; }
    // The record and stop buttons' state characters: "12" idle, "21" recording.
    QString stateChars() const { return m_stateChars; }
    TBButton *recordButton() const { return m_recordButton; }
    TBButton *stopButton() const { return m_stopButton; }
    QPushButton *titleButton() const { return m_titleButton; }

    // The title picture for a language index: "BMP/RecWnd/Record_TB.bmp" with its prefix.
    static QString titlePicture(int language);

signals:
    void StartRecord();
    void StopRecord();
    void UpdateRecordStatus(bool);
    void UpdateRecordMode(uchar);
    void ChangeRTSPServerButtonState(bool);

public slots:
    void RecordFormVisible(bool visible);
    void RecordImagePress();
    void StopImagePress();
    void CloseRecordForm();
    void ShowRecordForm(bool visible);
    void HiddenState(int hidden);
    void UpdateFormSizeGloabPos(int x, int y, int w, int h);
    void ChangeToSTOP_MODE();
    void SwitchToStopStatus();
    void TitleImagePress();

private:
    void showIdleImages();
    void showRecordingImages();

    const int m_coolDownMs;
    IWindowMover *m_mover;
    uchar m_recordMode = 0;
    bool m_visible = false;
    QString m_stateChars = QStringLiteral("11");
    std::unique_ptr<QTimer> m_coolDownTimer;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    QPushButton *m_titleButton = nullptr;
    TBButton *m_recordButton = nullptr;
    TBButton *m_stopButton = nullptr;
};
