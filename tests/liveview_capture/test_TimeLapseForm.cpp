// The time-lapse settings window: fields from the settings, checks while typing, Start and
// Cancel, the scheduled start and placement.

#include "liveview/TimeLapseForm.h"
#include "liveview_bars/SignalLog.h"
#include "store/RegIniInfo.h"
#include "widgets/TBButton.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <memory>

namespace {

// The current time for every form built here. The 30 seconds matter: a start set to 10:00 on the
// same day is already past.
const QDateTime kNow(QDate(2024, 5, 6), QTime(10, 0, 30));

} // namespace

class TimeLapseFormTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name before each test function and again before each data
    // row.
    void init();

    void showFillsFieldsFromSettings();
    void typingOutOfRangeRestores_data();
    void typingOutOfRangeRestores();
    void savedValueOutOfRangeReadsAsItsDefault_data();
    void savedValueOutOfRangeReadsAsItsDefault();
    void startRightNowHandsOverAndSaves();
    void startRefusals_data();
    void startRefusals();
    void scheduledStart_data();
    void scheduledStart();
    void cancelEmitsCloseTwice();
    void radioPairs();
    void placement();
    void ownWindowWithTheDesignedLayout();

private:
    std::unique_ptr<TimeLapseForm> makeForm();

    // Texts the form wanted to show, in order. Comparing the whole list also catches a message
    // that comes twice.
    QStringList m_messages;
    // Last value written under each setting name. It stays empty as long as the form saves
    // nothing.
    QMap<QString, QByteArray> m_written;
};

void TimeLapseFormTest::init()
{
    m_messages.clear();
    m_written.clear();
    // These are global and outlive a form: without the reset, a row that saved 3600 would hand it
    // to the next test.
    g_RegIniInfo.TimeLapseInterval = 5;
    g_RegIniInfo.TimeLapseTime = 1;
    g_RegIniInfo.TimeLapseFrame = 100;
    g_RegIniInfo.TimeLapseFileName = QStringLiteral("Vosmar");
    // The texts compared below, such as Start and File Name:, are those of language 0.
    g_RegIniInfo.Language = 0;
}

std::unique_ptr<TimeLapseForm> TimeLapseFormTest::makeForm()
{
    // The functions capture this test object and fill its members, so nothing is written to real
    // settings and no message box halts the run. The form is returned unshown; most tests call
    // TimeLapseFormShow(true) themselves, which fills the fields.
    TimeLapseForm::Services services;
    services.message = [this](const QString &text) { m_messages << text; };
    services.writeSetting = [this](const char *key, const QByteArray &value) {
        m_written[QString::fromLatin1(key)] = value;
    };
    services.now = [] { return kNow; };
    return std::make_unique<TimeLapseForm>(nullptr, services);
}

void TimeLapseFormTest::showFillsFieldsFromSettings()
{
    auto form = makeForm();
    QVERIFY(form->isHidden());
    form->TimeLapseFormShow(true);
    QVERIFY(form->isVisible());
    QCOMPARE(form->nameEdit()->text(), QStringLiteral("Vosmar"));
    QCOMPARE(form->intervalEdit()->text(), QStringLiteral("5"));
    QCOMPARE(form->timeEdit()->text(), QStringLiteral("1"));
    QCOMPARE(form->frameEdit()->text(), QStringLiteral("100"));
    // Four characters are enough for the largest interval, 3600.
    QCOMPARE(form->intervalEdit()->maxLength(), 4);
    QCOMPARE(form->dateButton()->text(), QStringLiteral("2024-05-06"));
    // Date and time are preset from the clock passed in, although both controls stay disabled
    // until a scheduled start is chosen.
    QCOMPARE(form->startTimeEdit()->time(), QTime(10, 0, 30));
    // Right Now and Time are checked at first.
    QVERIFY(!form->dateButton()->isEnabled());
    QVERIFY(!form->startTimeEdit()->isEnabled());
    QVERIFY(form->timeEdit()->isEnabled());
    QVERIFY(!form->frameEdit()->isEnabled());
    // Filling the fields runs through the same edits as typing, yet it must not raise a range
    // message.
    QVERIFY(m_messages.isEmpty());
}

void TimeLapseFormTest::typingOutOfRangeRestores_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");
    QTest::newRow("interval 0") << "interval"
                                << "0"
                                << "Capture interval time must be between 1~3600."
                                << "5";
    QTest::newRow("interval 3601") << "interval"
                                   << "3601"
                                   << "Capture interval time must be between 1~3600."
                                   << "5";
    // An emptied field stays empty and raises nothing, so the user can clear it before typing
    // another number. Start refuses it later.
    QTest::newRow("interval empty") << "interval"
                                    << ""
                                    << ""
                                    << "";
    QTest::newRow("hours 1001") << "time"
                                << "1001"
                                << "Capture time must be between 1~1000."
                                << "1";
    QTest::newRow("frames 0") << "frame"
                              << "0"
                              << "Frame Number must be between 1~1000."
                              << "100";
    QTest::newRow("frames 12") << "frame"
                               << "12"
                               << ""
                               << "12";
}

void TimeLapseFormTest::typingOutOfRangeRestores()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, after);
    auto form = makeForm();
    form->TimeLapseFormShow(true);
    QLineEdit *edit = field == QLatin1String("interval") ? form->intervalEdit()
        : field == QLatin1String("time")                 ? form->timeEdit()
                                                         : form->frameEdit();
    // Setting the text from code triggers the check too, and it works on the frame edit even
    // though that one is disabled while Time is checked.
    edit->setText(typed);
    // Exactly one message: putting the old value back changes the text again and must not report a
    // second time.
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList { message });
    QCOMPARE(edit->text(), after);
}

void TimeLapseFormTest::savedValueOutOfRangeReadsAsItsDefault_data()
{
    // A hand-edited settings file: "abc" reads as 0.
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("all 0") << 0 << 0 << 0 << QStringList({ "5", "1", "100" });
    QTest::newRow("negative") << -3 << -1 << -7 << QStringList({ "5", "1", "100" });
    QTest::newRow("above the ranges") << 3601 << 1001 << 1001 << QStringList({ "5", "1", "100" });
    // Together with the next row this puts each field at both ends of its range; all of these
    // values are kept as saved.
    QTest::newRow("the ranges' ends") << 3600 << 1000 << 1 << QStringList({ "3600", "1000", "1" });
    QTest::newRow("lowest") << 1 << 1 << 1000 << QStringList({ "1", "1", "1000" });
}

void TimeLapseFormTest::savedValueOutOfRangeReadsAsItsDefault()
{
    QFETCH(int, interval);
    QFETCH(int, hours);
    QFETCH(int, frames);
    QFETCH(QStringList, shown);
    // Replaces the values from init() before the form is built. The 5, 1 and 100 expected for bad
    // values therefore come from the form's defaults, not from the settings.
    g_RegIniInfo.TimeLapseInterval = interval;
    g_RegIniInfo.TimeLapseTime = hours;
    g_RegIniInfo.TimeLapseFrame = frames;
    auto form = makeForm();
    form->TimeLapseFormShow(true);
    QCOMPARE(QStringList({ form->intervalEdit()->text(), form->timeEdit()->text(),
                 form->frameEdit()->text() }),
        shown);
    QVERIFY(m_messages.isEmpty());

    // Start as it is hands over what is shown: a run with an end.
    QSignalSpy info(form.get(), &TimeLapseForm::TimeLapseInformation);
    QTest::mouseClick(form->startButton(), Qt::LeftButton);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(info.size(), 1);
    // Argument 0 tells which limit applies; interval, hours and frames follow as 1, 2 and 3. For a
    // saved 0, 0, 0 the signal must carry 5, 1 and 100.
    QCOMPARE(info.at(0).at(1).toDouble(), shown.at(0).toDouble());
    QCOMPARE(info.at(0).at(2).toDouble(), shown.at(1).toDouble());
    QCOMPARE(info.at(0).at(3).toDouble(), shown.at(2).toDouble());
    // Start also writes the corrected value, so a bad entry in the settings is replaced by the one
    // shown.
    QCOMPARE(m_written.value(QStringLiteral("TimeLapseInterval")), shown.at(0).toLatin1());

    // A typed value out of range goes back to what was shown, once.
    form->TimeLapseFormShow(true);
    // 9999 fits the limit of four characters and so reaches the range check whole.
    form->intervalEdit()->setText(QStringLiteral("9999"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(form->intervalEdit()->text(), shown.at(0));
}

void TimeLapseFormTest::startRightNowHandsOverAndSaves()
{
    auto form = makeForm();
    form->TimeLapseFormShow(true);
    // Takes a fraction through both ways out: the signal below keeps 2.5, while the setting is
    // written as 2.
    form->intervalEdit()->setText(QStringLiteral("2.5"));
    form->nameEdit()->setText(QStringLiteral("Lab7"));
    SignalLog log(form.get());
    QSignalSpy info(form.get(), &TimeLapseForm::TimeLapseInformation);
    QSignalSpy enable(form.get(), &TimeLapseForm::EnableTimeLapse);
    QTest::mouseClick(form->startButton(), Qt::LeftButton);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!form->isVisible());
    // The order is fixed: the run's figures go out before the call that enables it. The 1 in each
    // signal stands for the Time limit and for Right Now; date and time travel as the numbers
    // 20240506 and 100030. No TimeLapseFormClose is among them.
    QCOMPARE(log.take(),
        QStringList({ "TimeLapseInformation(1, 2.5, 1, 100)",
            "EnableTimeLapse(1, QString, 20240506, 100030)", "DisableTimelapseClose()" }));
    // The log prints just the type for this argument, so the name itself is read from the spy.
    QCOMPARE(enable.at(0).at(1).toString(), QStringLiteral("Lab7"));
    QCOMPARE(info.size(), 1);
    QCOMPARE(m_written.value("TimeLapseInterval"), QByteArray("2"));
    QCOMPARE(m_written.value("TimeLapseTime"), QByteArray("1"));
    QCOMPARE(m_written.value("TimeLapseFrame"), QByteArray("100"));
    QCOMPARE(m_written.value("TimeLapseFileName"), QByteArray("Lab7"));
    // The values in memory are updated along with the written ones, so both agree the next time
    // the window opens.
    QCOMPARE(int(g_RegIniInfo.TimeLapseInterval), 2);
    QCOMPARE(QString(g_RegIniInfo.TimeLapseFileName), QStringLiteral("Lab7"));
    // Closed by Start: no close signal. The next plain close sends it again.
    form->TimeLapseFormShow(true);
    QSignalSpy closed(form.get(), &TimeLapseForm::TimeLapseFormClose);
    form->CloseTimeLapseForm();
    // Start holds back the close signal for its own closing and no longer; if that stuck,
    // listeners would miss later closings.
    QCOMPARE(closed.size(), 1);
}

void TimeLapseFormTest::startRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("message");
    QTest::newRow("accent") << QString::fromUtf8("caf\xc3\xa9") << "5"
                            << "1"
                            << "100"
                            << "Only allow English characters and numbers.";
    QTest::newRow("leading dot") << ".x"
                                 << "5"
                                 << "1"
                                 << "100"
                                 << "Only allow English characters and numbers.";
    QTest::newRow("parent path") << "../x"
                                 << "5"
                                 << "1"
                                 << "100"
                                 << "Only allow English characters and numbers.";
    QTest::newRow("no interval") << "a"
                                 << ""
                                 << "1"
                                 << "100"
                                 << "Capture Interval can't be blank.";
    // Hours and frames are both blank, and the hours are reported first.
    QTest::newRow("no hours") << "a"
                              << "5"
                              << ""
                              << ""
                              << "Capture Time can't be blank.";
    // Frames are required even though Time is checked and the frame edit is disabled, because the
    // signal carries all three figures.
    QTest::newRow("no frames") << "a"
                               << "5"
                               << "1"
                               << ""
                               << "Capture Frame can't be blank.";
}

void TimeLapseFormTest::startRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, interval);
    QFETCH(QString, hours);
    QFETCH(QString, frames);
    QFETCH(QString, message);
    auto form = makeForm();
    form->TimeLapseFormShow(true);
    form->nameEdit()->setText(name);
    form->intervalEdit()->setText(interval);
    form->timeEdit()->setText(hours);
    form->frameEdit()->setText(frames);
    QSignalSpy enable(form.get(), &TimeLapseForm::EnableTimeLapse);
    form->OkButtonPress();
    // The list covers the typing above as well as Start, so a bad name is reported once, when
    // Start is pressed.
    QCOMPARE(m_messages, QStringList { message });
    QCOMPARE(enable.size(), 0);
    QVERIFY(form->isVisible());
    // Every check comes before the first write: a refused start leaves the window open and the
    // settings as they were.
    QVERIFY(m_written.isEmpty());
}

void TimeLapseFormTest::scheduledStart_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("today 10:00 at 10:00:30") << QDate(2024, 5, 6) << QTime(10, 0) << false;
    QTest::newRow("tomorrow 09:00") << QDate(2024, 5, 7) << QTime(9, 0) << true;
}

void TimeLapseFormTest::scheduledStart()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(bool, accepted);
    auto form = makeForm();
    form->TimeLapseFormShow(true);
    // Choosing the scheduled start enables the date button and the time edit; under Right Now the
    // current time is used instead.
    form->OrderRadioButtonClicked();
    QVERIFY(form->dateButton()->isEnabled());
    form->dateChangedButton();
    QVERIFY(form->calendar()->isVisible());
    // Called as if a day had been picked in the calendar that the date button has just opened.
    form->dateChanged(date);
    QCOMPARE(form->dateButton()->text(), date.toString(QStringLiteral("yyyy-MM-dd")));
    form->startTimeEdit()->setTime(time);
    QSignalSpy enable(form.get(), &TimeLapseForm::EnableTimeLapse);
    form->OkButtonPress();
    if (accepted) {
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(enable.size(), 1);
        // 2 marks a scheduled start, where Right Now sends 1.
        QCOMPARE(enable.at(0).at(0).toInt(), 2);
        QCOMPARE(enable.at(0).at(2).toInt(), date.toString(QStringLiteral("yyyyMMdd")).toInt());
        // As a number the time loses its leading zero: 09:00:00 becomes "090000" and then 90000. A
        // receiver has to pad it to six digits before splitting it.
        QCOMPARE(enable.at(0).at(3).toInt(), time.toString(QStringLiteral("HHmmss")).toInt());
    } else {
        QCOMPARE(m_messages, QStringList { QStringLiteral("Please reelect the start time.") });
        QCOMPARE(enable.size(), 0);
        QVERIFY(form->isVisible());
    }
}

void TimeLapseFormTest::cancelEmitsCloseTwice()
{
    auto form = makeForm();
    form->TimeLapseFormShow(true);
    SignalLog log(form.get());
    QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    // Cancel sends the close signal on both sides of the camera setting signal, so whoever listens
    // must cope with being told twice. The full list is compared, which makes a change in count or
    // order fail here.
    QCOMPARE(log.take(),
        QStringList({ "TimeLapseFormClose()", "signal_SetCameraSettingEnableOrDisable(true)",
            "TimeLapseFormClose()" }));
}

void TimeLapseFormTest::radioPairs()
{
    auto form = makeForm();
    // Chosen before the window is first shown; the 2 in the signal below proves that showing it
    // does not reset the choice to Time.
    form->FrameRadioButtonClicked();
    QVERIFY(!form->isTimeChecked());
    QVERIFY(form->frameEdit()->isEnabled());
    QVERIFY(!form->timeEdit()->isEnabled());
    // Found by object name, so renaming the object in the form breaks this lookup.
    auto *frameRadio = form->findChild<TBButton *>(QStringLiteral("FrameRadioButton"));
    auto *timeRadio = form->findChild<TBButton *>(QStringLiteral("TimeRadioButton"));
    QCOMPARE(frameRadio->pictureName(), QStringLiteral("BMP/RadioBtn/radio_btn_on_N.png"));
    QCOMPARE(timeRadio->pictureName(), QStringLiteral("BMP/RadioBtn/radio_btn_off_N.png"));
    form->TimeLapseFormShow(true);
    form->frameEdit()->setText(QStringLiteral("7"));
    QSignalSpy info(form.get(), &TimeLapseForm::TimeLapseInformation);
    form->OkButtonPress();
    // 2 is the Frame limit, where Time sends 1. The hours are still part of the signal.
    QCOMPARE(info.at(0).at(0).toInt(), 2);
    QCOMPARE(info.at(0).at(3).toDouble(), 7.0);
}

void TimeLapseFormTest::placement()
{
    QWidget window;
    TimeLapseForm form(&window);
    form.slot_UpdateFormSizeGloab(10, 20, 1000, 700);
    // Centred in the area: (1000 - 456) / 2 = 272 across, and (700 - 459) / 2 = 120.5, cut to 120,
    // down.
    QCOMPARE(form.geometry(), QRect(10 + 272, 20 + 120, 456, 459));
    // A size of -1 keeps the earlier 1000 by 700, so the offsets stay 272 and 120 and only the
    // corner moves to 0, 0.
    form.slot_UpdateFormSizeGloab(0, 0, -1, -1);
    QCOMPARE(form.geometry(), QRect(272, 120, 456, 459));
}

void TimeLapseFormTest::ownWindowWithTheDesignedLayout()
{
    // Over the annotation layer, yet a window of its own: placed on the screen, not inside the
    // layer, which would cut it off at the picture's edges.
    QWidget layer;
    TimeLapseForm form(&layer);
    // Having a parent normally makes a widget part of it. Being a window as well lets the form
    // reach past the layer while still belonging to it.
    QVERIFY(form.isWindow());
    QCOMPARE(form.parentWidget(), &layer);
    form.TimeLapseFormShow(true);
    QCOMPARE(form.size(), QSize(456, 459));

    auto *start = qobject_cast<TBButton *>(form.startButton());
    QVERIFY(start);
    QCOMPARE(start->kind(), 20);
    QCOMPARE(start->geometry(), QRect(152, 400, 125, 31));
    QCOMPARE(start->text(), QStringLiteral("Start"));
    // Places count from the widget each button sits in. In one common parent, Order at 66 and Time
    // at 75 would overlap, each being 24 high.
    const struct
    {
        const char *name;
        QPoint place;
    } radios[] = { { "NowRadioButton", QPoint(15, 30) }, { "OrderRadioButton", QPoint(15, 66) },
        { "TimeRadioButton", QPoint(15, 75) }, { "FrameRadioButton", QPoint(15, 114) } };
    for (const auto &radio : radios) {
        auto *button = form.findChild<TBButton *>(QLatin1String(radio.name));
        // Leaves the test when a button is missing, before the pointer is used, and names the one
        // concerned.
        QVERIFY2(button, radio.name);
        QCOMPARE(button->kind(), 19);
        QCOMPARE(button->geometry(), QRect(radio.place, QSize(24, 24)));
    }

    // Every control lies inside the widget it sits in: nothing is cut off.
    for (QWidget *child : form.findChildren<QWidget *>()) {
        // A window of its own has screen coordinates, which can't be compared with its parent's
        // rectangle. Controls that would stay hidden with the form shown, such as an unopened
        // calendar, are passed over too.
        if (child->isWindow() || !child->isVisibleTo(&form))
            continue;
        QVERIFY2(child->parentWidget()->rect().contains(child->geometry()),
            qPrintable(child->objectName() + QLatin1Char(' ')
                + QString::fromLatin1(child->metaObject()->className())));
    }

    // Drawn on its own black: every pixel opaque, the corners and the margins black, the texts
    // light.
    const QImage picture = form.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int transparent = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            transparent += qAlpha(picture.pixel(x, y)) < 255;
    QCOMPARE(transparent, 0);
    // Two points lie 2 pixels in from opposite corners, (453, 456) being 2 short of the last pixel
    // (455, 458). The mask drops the alpha, so black compares equal to 0.
    for (const QPoint point : { QPoint(2, 2), QPoint(453, 456), QPoint(5, 300), QPoint(450, 380) })
        QCOMPARE(picture.pixel(point) & 0xffffff, 0u);
    // Takes the first label found, so File Name: has to stay the first one in the form's order of
    // children.
    QLabel *nameLabel = form.findChildren<QLabel *>().first();
    QCOMPARE(nameLabel->text(), QStringLiteral("File Name:"));
    // The label's place is used directly as picture coordinates, which holds as long as it is a
    // direct child of the form and the picture is not scaled.
    const QRect label = nameLabel->geometry();
    int light = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence <= rather than
    // <.
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            light += QColor(picture.pixel(x, y)).lightness() > 200;
    // Counts pixels instead of comparing a picture, so fonts and smoothing may differ. Lightness
    // runs from 0 to 255, and more than 20 pixels above 200 is enough to tell light text from bare
    // black.
    QVERIFY2(light > 20, "the label's text is not light on the black");
}

// Supplies main() with the application object the widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TimeLapseFormTest)
#include "test_TimeLapseForm.moc"
