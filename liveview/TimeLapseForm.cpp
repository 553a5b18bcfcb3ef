/*
 * Builds the time-lapse settings window at fixed positions and drives it from two flags,
 * m_nowChecked and m_timeChecked, which applyRadioStates turns into pictures and enabled fields.
 * TimeLapseFormShow fills the fields from g_RegIniInfo, the edit slots judge typed text through
 * TimeLapseFieldRules, and OkButtonPress checks the name and blanks, signals the settings and then
 * the start, saves them and closes. Message boxes, setting writes and the clock go through
 * m_services, so a caller can replace them. closeEvent reports a close to the outside unless Start
 * caused it.
 */
#include "liveview/TimeLapseForm.h"

#include "liveview/TimeLapseFieldRules.h"
#include "platform/Log.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/ButtonPictures.h"
#include "widgets/PanelLook.h"
#include "widgets/TBButton.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QWindow>

namespace {

const char *const kRadioOn = "BMP/RadioBtn/radio_btn_on_N.png";
const char *const kRadioOff = "BMP/RadioBtn/radio_btn_off_N.png";
constexpr int kArabic = 15;

void showTimeLapseBox(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, TimeLapseForm::tr("Time Lapse"), text, QMessageBox::Yes);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    // Holds the caller until the box is answered, so checkField puts the old text back only
    // afterwards.
    box.exec();
}

void writeToSettingsFile(const char *key, const QByteArray &value)
{
    SetIniData_Standard("BASIC_INFO", key, value.constData(), settingsFolderString());
}

// The window's own look: it opens over the live picture, so it paints all of itself on black,
// with white texts and the program's dark-teal fields.
const char *const kWindowStyle
    = "QLabel, QGroupBox { color: white; }"
      "QGroupBox { border: 1px solid rgb(90, 90, 90); margin-top: 12px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; }"
      "QLineEdit, QTimeEdit, QPushButton#DateButton { color: white; border-radius: 5px;"
      " background-color: rgb(19, 50, 51); padding: 0 4px; }"
      "QLineEdit:disabled, QTimeEdit:disabled, QPushButton#DateButton:disabled"
      " { color: gray; background-color: rgb(35, 35, 35); }";
const char *const kStartStyle
    = "QPushButton:flat { border: none;} QPushButton{font: Normal 12pt \"Arial\"; color: white;"
      " border-radius: 5px; background-color: rgb(19, 50, 51);}";

// A radio picture of the window: a flat picture button whose state 0/1 is the checked flag.
TBButton *makeRadio(QWidget *parent, QPoint place, const char *name)
{
    auto *radio = new TBButton(nullptr, 19, 0);
    radio->setParent(parent);
    radio->setObjectName(QLatin1String(name));
    radio->setFlat(true);
    // Without focus a click on the radio leaves the keyboard in the field being edited. Picture
    // and state are not set here; they come from applyRadioStates.
    radio->setFocusPolicy(Qt::NoFocus);
    radio->setGeometry(QRect(place, QSize(24, 24)));
    radio->setIconSize(QSize(24, 24));
    return radio;
}

QLabel *makeLabel(QWidget *parent, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    return label;
}

} // namespace

TimeLapseForm::TimeLapseForm(QWidget *parent, Services services)
    : QWidget(parent)
    , m_services(std::move(services))
{
    // Empty services get their defaults first, because the constructor itself already calls now()
    // below.
    if (!m_services.message)
        m_services.message = showTimeLapseBox;
    if (!m_services.writeSetting)
        m_services.writeSetting = writeToSettingsFile;
    if (!m_services.now)
        m_services.now = [] { return QDateTime::currentDateTime(); };
    // Today is only the first choice. The date is then kept between openings until dateChanged
    // replaces it, whereas TimeLapseFormShow sets the time field anew.
    m_chosenDate = m_services.now().date();

    setObjectName(QStringLiteral("TimeLapseForm"));
    // A window of its own above the annotation layer, centred on the main window: inside the
    // layer it would be cut off at the picture's edges and show the picture through.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setWindowTitle(tr("Time Lapse"));
    setWindowIcon(ButtonPictures::icon(QStringLiteral("BMP/Kestrix3.ico")));
    PanelLook::paintOwnBackground(this);
    setStyleSheet(QLatin1String(kWindowStyle));
    resize(456, 459);

    m_cancelButton = new TBButton(nullptr, -1, 0);
    m_cancelButton->setParent(this);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    m_cancelButton->setGeometry(406, 0, 50, 50);
    m_cancelButton->setIconSize(QSize(50, 50));
    m_cancelButton->setFlat(true);
    m_cancelButton->setFocusPolicy(Qt::NoFocus);
    m_cancelButton->setPicture(QStringLiteral("BMP/TopBar/close_btn_N.png"));

    m_nameLabel = makeLabel(this, QRect(20, 55, 125, 30));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("FileNameEdit"));
    m_nameEdit->setGeometry(150, 55, 280, 30);

    // Start time: Right Now and Start at with the date button and the time field.
    m_startGroup = new QGroupBox(this);
    m_startGroup->setGeometry(15, 92, 426, 104);
    m_nowRadio = makeRadio(m_startGroup, QPoint(15, 30), "NowRadioButton");
    m_orderRadio = makeRadio(m_startGroup, QPoint(15, 66), "OrderRadioButton");
    QLabel *nowLabel = makeLabel(m_startGroup, QRect(45, 27, 170, 30));
    QLabel *orderLabel = makeLabel(m_startGroup, QRect(45, 63, 100, 30));
    m_dateButton = new QPushButton(m_startGroup);
    m_dateButton->setObjectName(QStringLiteral("DateButton"));
    m_dateButton->setGeometry(150, 63, 125, 30);
    m_startTime = new QTimeEdit(m_startGroup);
    m_startTime->setObjectName(QStringLiteral("StartTimeEdit"));
    m_startTime->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    m_startTime->setMaximumTime(QTime(23, 59, 59));
    m_startTime->setGeometry(285, 63, 125, 30);

    // How long: the interval, then hours (Time) or a number of stills (Frame).
    m_settingsGroup = new QGroupBox(this);
    m_settingsGroup->setGeometry(15, 206, 426, 152);
    auto field = [this](int y, const char *name) {
        auto *edit = new QLineEdit(m_settingsGroup);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(200, y, 100, 30);
        // Four characters are enough for the largest accepted values, 3600 and 1000, and also
        // admit a fraction such as 12.5.
        edit->setMaxLength(4);
        return edit;
    };
    m_intervalEdit = field(33, "IntervalEdit");
    m_timeEdit = field(72, "TimeEdit");
    m_frameEdit = field(111, "FrameEdit");
    m_timeRadio = makeRadio(m_settingsGroup, QPoint(15, 75), "TimeRadioButton");
    m_frameRadio = makeRadio(m_settingsGroup, QPoint(15, 114), "FrameRadioButton");
    QLabel *intervalLabel = makeLabel(m_settingsGroup, QRect(45, 33, 150, 30));
    QLabel *timeLabel = makeLabel(m_settingsGroup, QRect(45, 72, 150, 30));
    QLabel *frameLabel = makeLabel(m_settingsGroup, QRect(45, 111, 150, 30));
    QLabel *secondsLabel = makeLabel(m_settingsGroup, QRect(310, 33, 100, 30));
    QLabel *hoursLabel = makeLabel(m_settingsGroup, QRect(310, 72, 100, 30));
    QLabel *framesLabel = makeLabel(m_settingsGroup, QRect(310, 111, 100, 30));
    // The order must match the texts array in applyTexts, which pairs label and text by index.
    m_labels = { m_nameLabel, nowLabel, orderLabel, intervalLabel, timeLabel, frameLabel,
        secondsLabel, hoursLabel, framesLabel };

    auto *start = new TBButton(nullptr, 20, 0);
    start->setParent(this);
    start->setObjectName(QStringLiteral("StartButton"));
    start->setGeometry(152, 400, 125, 31);
    start->setFocusPolicy(Qt::NoFocus);
    start->setStyleSheet(QLatin1String(kStartStyle));
    m_startButton = start;

    // The calendar has no parent widget, so the unique_ptr alone owns it and deletes it with the
    // form.
    m_calendar = std::make_unique<QCalendarWidget>();
    m_calendar->setWindowModality(Qt::ApplicationModal);
    // A pop-up of this window's: a window manager keeps it above the window (dateChangedButton).
    m_calendar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    // These connections are looked up by name at run time: a renamed slot or changed parameter
    // still compiles and only leaves a warning and a dead button.
    connect(m_cancelButton, SIGNAL(clicked()), this, SLOT(CancelButtonPress()));
    connect(m_startButton, SIGNAL(clicked()), this, SLOT(OkButtonPress()));
    connect(
        m_intervalEdit, SIGNAL(textChanged(QString)), this, SLOT(IntervalEditOnChanged(QString)));
    connect(m_timeEdit, SIGNAL(textChanged(QString)), this, SLOT(TimeEditOnChanged(QString)));
    connect(m_frameEdit, SIGNAL(textChanged(QString)), this, SLOT(FrameEditOnChanged(QString)));
    connect(m_nowRadio, SIGNAL(clicked()), this, SLOT(NowRadioButtonClicked()));
    connect(m_orderRadio, SIGNAL(clicked()), this, SLOT(OrderRadioButtonClicked()));
    connect(m_timeRadio, SIGNAL(clicked()), this, SLOT(TimeRadioButtonClicked()));
    connect(m_frameRadio, SIGNAL(clicked()), this, SLOT(FrameRadioButtonClicked()));
    connect(m_dateButton, SIGNAL(clicked()), this, SLOT(dateChangedButton()));
    connect(m_calendar.get(), SIGNAL(clicked(QDate)), this, SLOT(dateChanged(QDate)));

    applyRadioStates();
    hide();
}

// Defined here, where QCalendarWidget is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TimeLapseForm::~TimeLapseForm() = default;

void TimeLapseForm::applyRadioStates()
{
    // The two flags are the only source, so exactly one radio of each pair is on. A field that
    // gets disabled keeps its text. Any change of a flag must be followed by this call, or
    // pictures and fields no longer agree with what Start sends.
    m_dateButton->setEnabled(!m_nowChecked);
    m_startTime->setEnabled(!m_nowChecked);
    m_timeEdit->setEnabled(m_timeChecked);
    m_frameEdit->setEnabled(!m_timeChecked);
    const QString on = QLatin1String(kRadioOn);
    const QString off = QLatin1String(kRadioOff);
    m_nowRadio->setPicture(m_nowChecked ? on : off);
    m_orderRadio->setPicture(m_nowChecked ? off : on);
    m_timeRadio->setPicture(m_timeChecked ? on : off);
    m_frameRadio->setPicture(m_timeChecked ? off : on);
    m_nowRadio->setState(m_nowChecked ? 1 : 0);
    m_orderRadio->setState(m_nowChecked ? 0 : 1);
    m_timeRadio->setState(m_timeChecked ? 1 : 0);
    m_frameRadio->setState(m_timeChecked ? 0 : 1);
}

void TimeLapseForm::applyTexts()
{
    m_nameLabel->setText(tr("File Name:"));
    m_startGroup->setTitle(tr("Select the start time"));
    m_settingsGroup->setTitle(tr("Time Lapse Settings"));
    // Entry i belongs to m_labels[i]. QT_TR_NOOP marks the literals for the translation tools,
    // which cannot see them through tr(texts[i]).
    const char *const texts[] = { QT_TR_NOOP("File Name:"), QT_TR_NOOP("Right Now"),
        QT_TR_NOOP("Start at"), QT_TR_NOOP("Capture Interval"), QT_TR_NOOP("Capture Time"),
        QT_TR_NOOP("Capture Frame"), QT_TR_NOOP("Seconds"), QT_TR_NOOP("Hours"),
        QT_TR_NOOP("Frames") };
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(tr(texts[i]));
    m_startButton->setText(tr("Start"));
    m_startButton->setFont(QFont(QStringLiteral("Arial"), 12));
    if (g_RegIniInfo.Language == kArabic) {
        for (QLabel *label : m_labels) {
            label->setFont(QFont(QStringLiteral("Arial"), 12));
            // AlignAbsolute keeps the text at the physical right; without it Qt swaps left and
            // right in a right-to-left layout.
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        }
    }
}

void TimeLapseForm::TimeLapseFormShow(bool showIt)
{
    // Hiding goes through close(), not hide(), so that closeEvent runs and the close is reported.
    if (!showIt) {
        close();
        return;
    }
    applyRadioStates();
    m_nameEdit->setText(g_RegIniInfo.TimeLapseFileName);
    // A saved value the fields would not take reads as its default.
    m_restoreInterval = TimeLapseFieldRules::storedInterval(int(g_RegIniInfo.TimeLapseInterval));
    m_restoreTime = TimeLapseFieldRules::storedTime(int(g_RegIniInfo.TimeLapseTime));
    m_restoreFrame = TimeLapseFieldRules::storedFrame(int(g_RegIniInfo.TimeLapseFrame));
    // The three texts also stay behind as what checkField puts back until the next opening. A
    // stored interval of 0, for example, shows as 5 and a refused edit returns to 5. Signals are
    // blocked because filling the fields is not an edit to be judged.
    for (auto pair : { qMakePair(m_intervalEdit, m_restoreInterval),
             qMakePair(m_timeEdit, m_restoreTime), qMakePair(m_frameEdit, m_restoreFrame) }) {
        const QSignalBlocker blocker(pair.first);
        pair.first->setText(pair.second);
    }
    m_calendar->setSelectedDate(m_chosenDate);
    m_dateButton->setText(m_chosenDate.toString(QStringLiteral("yyyy-MM-dd")));
    // The field shows the moment of opening and does not run on. With "Start at" and today's date
    // it has to be moved forward, since a second later it already lies before now.
    m_startTime->setTime(m_services.now().time());
    applyTexts();
    show();
}

void TimeLapseForm::CloseTimeLapseForm()
{
    close();
}

// Runs on each change of a field's text, so half-typed numbers are judged too. With 5 as the
// restore text, typing 3, 36, 360 passes, but a final 1 makes 3601: the box appears and the field
// returns to 5. An emptied field has no message and stays empty.
void TimeLapseForm::checkField(QLineEdit *edit, const QString &message, const QString &restore)
{
    if (message.isEmpty())
        return;
    m_services.message(message);
    // Blocked, so that a saved value outside the range cannot bring the box back again.
    const QSignalBlocker blocker(edit);
    edit->setText(restore);
}

void TimeLapseForm::IntervalEditOnChanged(const QString &text)
{
    checkField(m_intervalEdit, TimeLapseFieldRules::intervalMessage(text), m_restoreInterval);
}

void TimeLapseForm::TimeEditOnChanged(const QString &text)
{
    checkField(m_timeEdit, TimeLapseFieldRules::timeMessage(text), m_restoreTime);
}

void TimeLapseForm::FrameEditOnChanged(const QString &text)
{
    checkField(m_frameEdit, TimeLapseFieldRules::frameMessage(text), m_restoreFrame);
}

void TimeLapseForm::NowRadioButtonClicked()
{
    m_nowChecked = true;
    applyRadioStates();
}

void TimeLapseForm::OrderRadioButtonClicked()
{
    m_nowChecked = false;
    applyRadioStates();
}

void TimeLapseForm::TimeRadioButtonClicked()
{
    m_timeChecked = true;
    applyRadioStates();
}

void TimeLapseForm::FrameRadioButtonClicked()
{
    m_timeChecked = false;
    applyRadioStates();
}

void TimeLapseForm::OkButtonPress()
{
    const QString name = m_nameEdit->text();
    // The name comes before the blanks and only the first message is shown. The blank check covers
    // all three numbers, including the field its radio has disabled, because all three are read
    // and saved below.
    QString message = TimeLapseFieldRules::nameMessage(name);
    if (message.isEmpty())
        message = TimeLapseFieldRules::blankMessage(
            m_intervalEdit->text(), m_timeEdit->text(), m_frameEdit->text());
    if (!message.isEmpty()) {
        m_services.message(message);
        return;
    }
    m_interval = m_intervalEdit->text().toDouble();
    m_hours = m_timeEdit->text().toDouble();
    m_frames = m_frameEdit->text().toDouble();
    // 1 plans by hours and 2 by frames, the same meaning as in TimeLapseRunner::totalFor.
    const int kind = m_timeChecked ? 1 : 2;
    // Has to go out before EnableTimeLapse: a runner works out its total from these values and
    // refuses to start while the total is below 1.
    emit TimeLapseInformation(kind, m_interval, m_hours, m_frames);

    m_startDateText = m_chosenDate.toString(QStringLiteral("yyyyMMdd"));
    m_startTimeText = m_startTime->time().toString(QStringLiteral("HHmmss"));
    m_fileName = name;
    // This kind is a different one from that above: 1 starts now, 2 at the chosen moment. Date and
    // time travel as plain numbers without leading zeros, so 08:05:09 is sent as 80509.
    if (m_nowChecked) {
        emit EnableTimeLapse(1, name, m_startDateText.toInt(), m_startTimeText.toInt());
    } else {
        // The clock is read again at the press, since the window may have been open for a while. A
        // refusal keeps the window open and saves nothing.
        message = TimeLapseFieldRules::startTimeMessage(
            m_chosenDate, m_startTime->time(), m_services.now());
        if (!message.isEmpty()) {
            m_services.message(message);
            return;
        }
        emit EnableTimeLapse(2, name, m_startDateText.toInt(), m_startTimeText.toInt());
    }

    // Set after the last early return, so a refused start cannot leave it on and silence the
    // report of a later close.
    m_closingByStart = true;
    // The signal carried the fractions, the settings keep whole numbers: 2.5 hours is saved as 2.
    // As the ranges begin at 1, cutting never takes an accepted value below its range.
    const int interval = int(m_interval);
    const int hours = int(m_hours);
    const int frames = int(m_frames);
    // Each value goes both to the file and to g_RegIniInfo; the next opening reads the latter, so
    // leaving it out would bring the old values back.
    m_services.writeSetting("TimeLapseInterval", QByteArray::number(interval));
    g_RegIniInfo.TimeLapseInterval = interval;
    m_services.writeSetting("TimeLapseTime", QByteArray::number(hours));
    g_RegIniInfo.TimeLapseTime = hours;
    m_services.writeSetting("TimeLapseFrame", QByteArray::number(frames));
    g_RegIniInfo.TimeLapseFrame = frames;
    // The name has passed nameMessage and is plain ASCII, so the local encoding loses nothing.
    m_services.writeSetting("TimeLapseFileName", name.toLocal8Bit());
    g_RegIniInfo.TimeLapseFileName = name;

    emit DisableTimelapseClose();
    close();
}

void TimeLapseForm::CancelButtonPress()
{
    emit TimeLapseFormClose();
    // Sent by this button only; a close by another way does not emit it.
    emit signal_SetCameraSettingEnableOrDisable(true);
    close();
}

void TimeLapseForm::closeEvent(QCloseEvent *event)
{
    // Covers the closes that do not come from Start, such as CloseTimeLapseForm or one by the
    // window system. The flag is cleared afterwards, so it holds for a single close.
    if (!m_closingByStart)
        emit TimeLapseFormClose();
    m_closingByStart = false;
    QWidget::closeEvent(event);
}

void TimeLapseForm::slot_UpdateFormSizeGloab(int x, int y, int w, int h)
{
    // An empty size keeps the last real one, so the window stays centred while only the origin
    // changes.
    if (w > 0 && h > 0) {
        m_lastWidth = w;
        m_lastHeight = h;
    }
    // Centres the 456 by 459 window in the given rectangle: 100, 50, 1280, 720 gives x = 100 + 412
    // = 512 and y = 50 + 130 = 180.
    setGeometry(x + (m_lastWidth - 456) / 2, y + (m_lastHeight - 459) / 2, 456, 459);
}

void TimeLapseForm::UpdateFormSize(int w, int h)
{
    // Centres without an origin and sits lower by half of h / 11.52. For 1920 by 1080, x is 960 -
    // 228 = 732 and y is 46.875 + 540 - 229, cut to 357.
    setGeometry(w / 2 - 228, int(h / 11.52 * 0.5 + h / 2 - 229), 456, 459);
}

void TimeLapseForm::dateChanged(const QDate &date)
{
    m_chosenDate = date;
    qCDebug(kxLiveView, "CurrentDate %s", qPrintable(date.toString(QStringLiteral("yyyy-MM-dd"))));
    m_dateButton->setText(date.toString(QStringLiteral("yyyy-MM-dd")));
    m_calendar->close();
}

void TimeLapseForm::dateChangedButton()
{
    const QPoint group = m_startGroup->pos();
    const QPoint button = m_dateButton->pos();
    // Adds up the nested positions, button in group, group in form, form on screen, and goes 10
    // pixels below the button. With the form at 500, 300 the calendar opens at 665, 495.
    m_calendar->move(
        button.x() + group.x() + x(), m_dateButton->height() + button.y() + group.y() + y() + 10);
    m_calendar->setSelectedDate(m_chosenDate);
    // Asking for the id creates the native window; before that windowHandle() is null on the first
    // opening and the transient parent could not be set ahead of show().
    m_calendar->winId();
    if (QWindow *calendar = m_calendar->windowHandle())
        calendar->setTransientParent(window()->windowHandle());
    m_calendar->show();
}
