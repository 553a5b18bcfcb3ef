#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class TBButton;

// The time-lapse settings window: the still names' stem, when to start (now or at a chosen date
// and time), the interval and how long (hours or a number of frames). Start hands the settings
// to the main window and the controller and saves them.
class TimeLapseForm : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        // A warning box titled "Time Lapse" with one Yes button. Default: a modal box.
        std::function<void(const QString &text)> message;
        // Writes one key of the settings file. Default: the program's settings file.
        std::function<void(const char *key, const QByteArray &value)> writeSetting;
        // Local time. Default: QDateTime::currentDateTime.
        std::function<QDateTime()> now;
    };

    explicit TimeLapseForm(QWidget *parent = nullptr, Services services = Services());
    ~TimeLapseForm() override;

    QLineEdit *nameEdit() const { return m_nameEdit; }
    QLineEdit *intervalEdit() const { return m_intervalEdit; }
    QLineEdit *timeEdit() const { return m_timeEdit; }
    QLineEdit *frameEdit() const { return m_frameEdit; }
    QTimeEdit *startTimeEdit() const { return m_startTime; }
    QPushButton *dateButton() const { return m_dateButton; }
    QPushButton *startButton() const { return m_startButton; }
    TBButton *cancelButton() const { return m_cancelButton; }
    QCalendarWidget *calendar() const { return m_calendar.get(); }
    bool isNowChecked() const { return m_nowChecked; }
    bool isTimeChecked() const { return m_timeChecked; }
    QDate chosenDate() const { return m_chosenDate; }

signals:
    void TimeLapseFormClose();
    void EnableTimeLapse(int kind, QString name, int date, int time);
    void TimeLapseInformation(int kind, double interval, double hours, double frames);
    void DisableTimelapseClose();
    void signal_SetCameraSettingEnableOrDisable(bool);

public slots:
    void TimeLapseFormShow(bool show);
    void CloseTimeLapseForm();
    void CancelButtonPress();
    void OkButtonPress();
    void IntervalEditOnChanged(const QString &text);
    void TimeEditOnChanged(const QString &text);
    void FrameEditOnChanged(const QString &text);
    void NowRadioButtonClicked();
    void OrderRadioButtonClicked();
    void TimeRadioButtonClicked();
    void FrameRadioButtonClicked();
    void slot_UpdateFormSizeGloab(int x, int y, int w, int h);
    void dateChanged(const QDate &date);
    void dateChangedButton();
    void UpdateFormSize(int w, int h);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyRadioStates();
    void applyTexts();
    // Shows message and puts the field's restore text back when text is refused.
    void checkField(QLineEdit *edit, const QString &message, const QString &restore);

    Services m_services;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_intervalEdit = nullptr;
    QLineEdit *m_timeEdit = nullptr;
    QLineEdit *m_frameEdit = nullptr;
    QTimeEdit *m_startTime = nullptr;
    QPushButton *m_dateButton = nullptr;
    QPushButton *m_startButton = nullptr;
    TBButton *m_cancelButton = nullptr;
    TBButton *m_nowRadio = nullptr;
    TBButton *m_orderRadio = nullptr;
    TBButton *m_timeRadio = nullptr;
    TBButton *m_frameRadio = nullptr;
    QGroupBox *m_startGroup = nullptr;
    QGroupBox *m_settingsGroup = nullptr;
    QLabel *m_nameLabel = nullptr;
    QList<QLabel *> m_labels;
    std::unique_ptr<QCalendarWidget> m_calendar;

    bool m_nowChecked = true;
    bool m_timeChecked = true;
    bool m_closingByStart = false;
    QDate m_chosenDate;
    QString m_restoreInterval;
    QString m_restoreTime;
    QString m_restoreFrame;
    QString m_startDateText;
    QString m_startTimeText;
    QString m_fileName;
    double m_interval = 0;
    double m_hours = 0;
    double m_frames = 0;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
};
