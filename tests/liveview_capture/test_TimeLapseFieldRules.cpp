// The checks of the time-lapse settings: field ranges, the name, blank fields and the start time.

#include "liveview/TimeLapseFieldRules.h"

#include <QTest>

// Runs the field checks of the time-lapse settings on plain values, without a window. Each check
// answers with the message to show, and an empty answer means the value is accepted. The _data()
// functions supply rows whose column names must match those fetched in the test of the same name.
// Range, name, blank and start-time checks are separate calls, so a value one of them lets through
// can still be refused by another.
class TimeLapseFieldRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void names_data();
    void names();
    void blankFieldsInOrder();
    void startTime_data();
    void startTime();
};

void TimeLapseFieldRulesTest::fields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString interval = QStringLiteral("Capture interval time must be between 1~3600.");
    const QString time = QStringLiteral("Capture time must be between 1~1000.");
    const QString frame = QStringLiteral("Frame Number must be between 1~1000.");
    QTest::newRow("interval 0") << "interval"
                                << "0" << interval;
    QTest::newRow("interval 3601") << "interval"
                                   << "3601" << interval;
    QTest::newRow("interval 1") << "interval"
                                << "1"
                                << "";
    QTest::newRow("interval 3600") << "interval"
                                   << "3600"
                                   << "";
    // Fractions are accepted, so the text is not read as a whole number.
    QTest::newRow("interval 2.5") << "interval"
                                  << "2.5"
                                  << "";
    // An empty field passes the range check; refusing it is the job of blankMessage(). Otherwise
    // clearing a field to type a new number would already raise a message.
    QTest::newRow("interval empty") << "interval"
                                    << ""
                                    << "";
    // Text that is no number gets the same message as a number out of range.
    QTest::newRow("interval letters") << "interval"
                                      << "ab" << interval;
    QTest::newRow("time 1001") << "time"
                               << "1001" << time;
    QTest::newRow("time 1000") << "time"
                               << "1000"
                               << "";
    // Fractions count at the lower end as well: 0.5 is below 1 and is refused, not rounded up.
    QTest::newRow("time 0.5") << "time"
                              << "0.5" << time;
    QTest::newRow("frame 0") << "frame"
                             << "0" << frame;
    QTest::newRow("frame 1") << "frame"
                             << "1"
                             << "";
    QTest::newRow("frame -5") << "frame"
                              << "-5" << frame;
}

void TimeLapseFieldRulesTest::fields()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QString answer;
    // A field name other than interval or time ends up at the frame check, so a misspelt row would
    // be tested against the wrong rule.
    if (field == QLatin1String("interval"))
        answer = TimeLapseFieldRules::intervalMessage(text);
    else if (field == QLatin1String("time"))
        answer = TimeLapseFieldRules::timeMessage(text);
    else
        answer = TimeLapseFieldRules::frameMessage(text);
    QCOMPARE(answer, message);
}

void TimeLapseFieldRulesTest::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("letters and digits") << "Vosmar42" << true;
    // No name at all is accepted here, and blankMessage() does not take the name either.
    QTest::newRow("empty") << "" << true;
    // The form takes what the time-lapse runner can make a file name of.
    QTest::newRow("space, underscore, dash and dot") << "a b_c-d.e" << true;
    // A dot is fine inside a name, as in the row above, but not at its start. That also rules out
    // the dot dot row.
    QTest::newRow("leading dot") << ".hidden" << false;
    QTest::newRow("dot dot") << ".." << false;
    // Written as UTF-8 bytes so that the row does not depend on the source encoding. The last
    // character is a letter to Unicode, so the check has to be limited to the English ones.
    QTest::newRow("accent") << QString::fromUtf8("caf\xc3\xa9") << false;
    QTest::newRow("separator") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
}

void TimeLapseFieldRulesTest::names()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // One message serves all refusals, and it is narrower than the rule: a space, underscore, dash
    // or dot also passes.
    QCOMPARE(TimeLapseFieldRules::nameMessage(name),
        accepted ? QString() : QStringLiteral("Only allow English characters and numbers."));
}

void TimeLapseFieldRulesTest::blankFieldsInOrder()
{
    // With all three blank the interval is named first. Filling the fields one by one moves the
    // message on to the time and then the frame, so the user is told about one field at a time.
    QCOMPARE(TimeLapseFieldRules::blankMessage("", "", ""),
        QStringLiteral("Capture Interval can't be blank."));
    QCOMPARE(TimeLapseFieldRules::blankMessage("5", "", ""),
        QStringLiteral("Capture Time can't be blank."));
    QCOMPARE(TimeLapseFieldRules::blankMessage("5", "1", ""),
        QStringLiteral("Capture Frame can't be blank."));
    QCOMPARE(TimeLapseFieldRules::blankMessage("5", "1", "100"), QString());
}

void TimeLapseFieldRulesTest::startTime_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("refused");
    QTest::newRow("today earlier") << QDate(2024, 5, 6) << QTime(10, 0, 0) << true;
    // Equal to the current time to the second is still accepted; a start must lie before it to be
    // refused.
    QTest::newRow("today now") << QDate(2024, 5, 6) << QTime(10, 0, 30) << false;
    // Date and time are compared as one moment. 23:00 is later than 10:00:30 on the clock, but the
    // day before has passed; the next row is the reverse case.
    QTest::newRow("yesterday later") << QDate(2024, 5, 5) << QTime(23, 0, 0) << true;
    QTest::newRow("tomorrow earlier") << QDate(2024, 5, 7) << QTime(9, 0, 0) << false;
}

void TimeLapseFieldRulesTest::startTime()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(bool, refused);
    const QDateTime now(QDate(2024, 5, 6), QTime(10, 0, 30));
    QCOMPARE(TimeLapseFieldRules::startTimeMessage(date, time, now),
        refused ? QStringLiteral("Please reelect the start time.") : QString());
}

QTEST_MAIN(TimeLapseFieldRulesTest)
#include "test_TimeLapseFieldRules.moc"
