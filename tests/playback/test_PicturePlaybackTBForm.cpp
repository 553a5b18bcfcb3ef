// The picture bar: its fourteen buttons in bar order, the toggling tools, the settings button
// beside them, the signal sequences of closing, and the styles each state shows.
#include "playback/PicturePlaybackTBForm.h"
#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Bar = PicturePlaybackTBForm;

// The bar's signals in the order they came.
class SignalLog : public QObject
{
public:
    // Each connection has the log as its context object, so it ends with the log. Tests declare
    // the log after the bar, so it is destroyed first. Signals arrive by direct call in the same
    // thread: once a click returns, its lines are already here and no test has to wait. Whatever
    // the bar announced before the log was made is not recorded.
    explicit SignalLog(Bar &bar)
    {
        connect(&bar, &Bar::AnnotationToolChanged, this,
            [this](int tool) { lines << QStringLiteral("tool %1").arg(tool); });
        // The bool is written as a number, so opening reads "palette 1" and closing "palette 0".
        connect(&bar, &Bar::AnnotationButtonclicked, this,
            [this](bool open) { lines << QStringLiteral("palette %1").arg(open); });
        connect(&bar, &Bar::ClearButtonTriggered, this, [this] { lines << QStringLiteral("clear"); });
        connect(&bar, &Bar::UndoButtonTriggered, this, [this] { lines << QStringLiteral("undo"); });
        connect(&bar, &Bar::RedoButtonTriggered, this, [this] { lines << QStringLiteral("redo"); });
        connect(&bar, &Bar::SaveButton, this, [this] { lines << QStringLiteral("save"); });
        connect(&bar, &Bar::SaveAsButton, this, [this] { lines << QStringLiteral("save as"); });
        connect(&bar, &Bar::DeleteButtonClicked, this, [this] { lines << QStringLiteral("delete"); });
        connect(&bar, &Bar::ShowFilmButton, this, [this] { lines << QStringLiteral("invert"); });
    }

    // Hands over the lines and empties the log, so the next comparison sees only what came after
    // this call.
    QStringList take()
    {
        const QStringList taken = lines;
        lines.clear();
        return taken;
    }

    QStringList lines;
};

// Sends press and release straight to the button, so the bar need not be shown. The button has
// reacted by the time this returns.
void click(Bar &bar, Bar::Button which)
{
    QTest::mouseClick(bar.button(which), Qt::LeftButton);
}

// QCOMPARE wants the same type on both sides, so the style constants become QString here.
QString style(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

// Each test function builds its own bar, so no selection or style carries over from one test to
// the next.
class PicturePlaybackTBFormTest : public QObject
{
    Q_OBJECT

private slots:
    void buttonsInBarOrder()
    {
        Bar bar;
        // Indexed by Bar::Button, as are the tips below: entry 4, "arrow_N", belongs to
        // Bar::Arrow. Reordering the enum means reordering both tables. The names are compared
        // exactly, upper and lower case included.
        const char *const icons[Bar::ButtonCount] = { "save_N", "save_as_N", "delete_N",
            "free_hand_N", "arrow_N", "line_N", "rectangle_N", "ellipse_N", "eraser_N",
            "annotation_setting_N", "clear_all_N", "Invert_n", "undo_N", "redo_N" };
        const char *const tips[Bar::ButtonCount] = { "Save", "Save as", "Delete", "Free hand",
            "Arrow", "Line", "Rectangle", "Ellipse", "Eraser", "Annotation Settings", "Clear All",
            "Positive and Negative", "Undo", "Redo" };
        auto *layout = qobject_cast<QHBoxLayout *>(bar.layout());
        QVERIFY(layout);
        // A layout counts spacers and stretches as items too, so this also proves that nothing but
        // the buttons is in it.
        QCOMPARE(layout->count(), int(Bar::ButtonCount));
        QCOMPARE(layout->spacing(), 0);
        for (int i = 0; i < Bar::ButtonCount; ++i) {
            TBButton *button = bar.button(Bar::Button(i));
            QCOMPARE(layout->itemAt(i)->widget(), button);
            QCOMPARE(button->kind(), 14);
            QCOMPARE(button->state(), 0);
            QCOMPARE(button->pictureName(),
                QStringLiteral(":/BMP/BottmBar/%1.png").arg(QLatin1String(icons[i])));
            QCOMPARE(button->toolTip(), QString::fromLatin1(tips[i]));
            QCOMPARE(button->styleSheet(), style(BarStyles::kPlain));
            // Without focus, a click on the bar leaves the keyboard with the widget that had it.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->isFlat());
        }
        QCOMPARE(bar.palette().color(QPalette::Window), QColor(Qt::black));
        // A child widget does not paint its palette's window colour by itself; the black needs
        // this flag to show.
        QVERIFY(bar.autoFillBackground());
    }

    // The enum travels as int, so it needs no registration with the meta-type system. The signal
    // column holds the words SignalLog writes.
    void plainButtonsAnnounceTheirClick_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("signal");
        QTest::newRow("save") << int(Bar::Save) << "save";
        QTest::newRow("save as") << int(Bar::SaveAs) << "save as";
        QTest::newRow("delete") << int(Bar::Delete) << "delete";
        QTest::newRow("clear") << int(Bar::ClearAll) << "clear";
        QTest::newRow("invert") << int(Bar::Invert) << "invert";
        QTest::newRow("undo") << int(Bar::Undo) << "undo";
        QTest::newRow("redo") << int(Bar::Redo) << "redo";
    }

    void plainButtonsAnnounceTheirClick()
    {
        QFETCH(int, button);
        QFETCH(QString, signal);
        Bar bar;
        SignalLog log(bar);
        click(bar, Bar::Button(button));
        // The second click tells these buttons from the toggling ones: it must give the same
        // signal again and leave the state at 0.
        click(bar, Bar::Button(button));
        QCOMPARE(log.take(), QStringList({ signal, signal }));
        QCOMPARE(bar.button(Bar::Button(button))->state(), 0);
    }

    // The tool numbers are independent of the position in the bar: Arrow comes right after
    // FreeHand, yet they announce 14 and 6.
    void eachToolSelectsItsNumber_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("tool");
        QTest::newRow("free hand") << int(Bar::FreeHand) << 6;
        QTest::newRow("arrow") << int(Bar::Arrow) << 14;
        QTest::newRow("line") << int(Bar::Line) << 3;
        QTest::newRow("rectangle") << int(Bar::Rectangle) << 1;
        QTest::newRow("ellipse") << int(Bar::Ellipse) << 2;
        QTest::newRow("eraser") << int(Bar::Eraser) << 9;
    }

    void eachToolSelectsItsNumber()
    {
        QFETCH(int, button);
        QFETCH(int, tool);
        Bar bar;
        SignalLog log(bar);
        click(bar, Bar::Button(button));
        QCOMPARE(log.take(), QStringList({ QStringLiteral("tool %1").arg(tool) }));
        QCOMPARE(bar.button(Bar::Button(button))->state(), 1);
        QCOMPARE(bar.button(Bar::Button(button))->styleSheet(), style(BarStyles::kActive));
        // Clicked again: back to the pointer, the hovered look under the pointer.
        click(bar, Bar::Button(button));
        QCOMPARE(log.take(), QStringList({ QStringLiteral("tool 0") }));
        QCOMPARE(bar.button(Bar::Button(button))->state(), 0);
        QCOMPARE(bar.button(Bar::Button(button))->styleSheet(), style(BarStyles::kBottomHover));
    }

    void aToolReplacesAnother()
    {
        Bar bar;
        click(bar, Bar::Line);
        SignalLog log(bar);
        click(bar, Bar::Arrow);
        // The old tool is given up before the new one is announced. In the other order a listener
        // that keeps the last number would end at 0 with Arrow still lit.
        QCOMPARE(log.take(), QStringList({ QStringLiteral("tool 0"), QStringLiteral("tool 14") }));
        // Relies on the six tools being consecutive in the enum, from FreeHand to Eraser.
        for (int i = Bar::FreeHand; i <= Bar::Eraser; ++i) {
            const bool arrow = i == Bar::Arrow;
            QCOMPARE(bar.button(Bar::Button(i))->state(), arrow ? 1 : 0);
            // Tools that were never clicked must show kNormal too, no longer the kPlain they
            // started with: a change of tool restyles the whole group.
            QCOMPARE(bar.button(Bar::Button(i))->styleSheet(),
                style(arrow ? BarStyles::kActive : BarStyles::kNormal));
        }
    }

    void settingsButtonAndToolsLeaveEachOtherAlone()
    {
        Bar bar;
        SignalLog log(bar);
        click(bar, Bar::Rectangle);
        click(bar, Bar::AnnotationSettings);
        QCOMPARE(log.take(), QStringList({ QStringLiteral("tool 1"), QStringLiteral("palette 1") }));
        QCOMPARE(bar.button(Bar::Rectangle)->state(), 1);
        click(bar, Bar::Ellipse);
        QCOMPARE(log.take(), QStringList({ QStringLiteral("tool 0"), QStringLiteral("tool 2") }));
        QCOMPARE(bar.button(Bar::AnnotationSettings)->state(), 1);
        QCOMPARE(bar.button(Bar::AnnotationSettings)->styleSheet(), style(BarStyles::kActive));
        click(bar, Bar::AnnotationSettings);
        QCOMPARE(log.take(), QStringList({ QStringLiteral("palette 0") }));
        QCOMPARE(bar.button(Bar::AnnotationSettings)->styleSheet(), style(BarStyles::kBottomHover));
        QCOMPARE(bar.button(Bar::Ellipse)->state(), 1);
    }

    void closingWithAToolAndTheSettingsButton()
    {
        Bar bar;
        click(bar, Bar::FreeHand);
        click(bar, Bar::AnnotationSettings);
        SignalLog log(bar);
        bar.ClosePPButton();
        // The exact sequence is fixed, the repeated "tool 0" included, so a listener must cope
        // with being told twice. ClearPPButton, tested below, announces it once.
        QCOMPARE(log.take(),
            QStringList({ QStringLiteral("tool 0"), QStringLiteral("tool 0"),
                QStringLiteral("palette 0") }));
        for (int i = Bar::FreeHand; i <= Bar::AnnotationSettings; ++i) {
            QCOMPARE(bar.button(Bar::Button(i))->state(), 0);
            QCOMPARE(bar.button(Bar::Button(i))->styleSheet(), style(BarStyles::kNormal));
        }
        // Nothing selected: nothing to announce.
        bar.ClosePPButton();
        QVERIFY(log.lines.isEmpty());
    }

    void closingThePalette()
    {
        Bar bar;
        SignalLog log(bar);
        bar.ClosePPAnnotationButton();
        QVERIFY(log.lines.isEmpty());
        // Still the initial style: with the palette closed the call leaves the button's look alone
        // as well as sending nothing.
        QCOMPARE(bar.button(Bar::AnnotationSettings)->styleSheet(), style(BarStyles::kPlain));

        click(bar, Bar::Eraser);
        click(bar, Bar::AnnotationSettings);
        // Drops "tool 9" and "palette 1" from the two clicks, leaving only what closing announces.
        log.take();
        bar.ClosePPAnnotationButton();
        QCOMPARE(log.take(), QStringList({ QStringLiteral("palette 0") }));
        QCOMPARE(bar.button(Bar::AnnotationSettings)->state(), 0);
        QCOMPARE(bar.button(Bar::AnnotationSettings)->styleSheet(), style(BarStyles::kNormal));
        QCOMPARE(bar.button(Bar::Eraser)->state(), 1);
    }

    void clearingTheToolsOnlyAnnouncesTheSelectedOne()
    {
        Bar bar;
        click(bar, Bar::Line);
        click(bar, Bar::AnnotationSettings);
        SignalLog log(bar);
        bar.ClearPPButton();
        QCOMPARE(log.take(), QStringList({ QStringLiteral("tool 0") }));
        QCOMPARE(bar.button(Bar::AnnotationSettings)->state(), 1);
    }

    void hoverAndLeaveFollowTheState()
    {
        Bar bar;
        TBButton *line = bar.button(Bar::Line);
        // sendEvent delivers at once and does not take ownership, so both events can live on the
        // stack and be sent twice.
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(line, &enter);
        QCOMPARE(line->styleSheet(), style(BarStyles::kBottomHover));
        QApplication::sendEvent(line, &leave);
        QCOMPARE(line->styleSheet(), style(BarStyles::kPlain));
        click(bar, Bar::Line);
        QApplication::sendEvent(line, &enter);
        QCOMPARE(line->styleSheet(), style(BarStyles::kActive));
        QApplication::sendEvent(line, &leave);
        // A selected tool keeps a look of its own after the pointer leaves, where an unselected
        // one returns to kPlain.
        QCOMPARE(line->styleSheet(), style(BarStyles::kActiveTrailing));
    }

    void stripAlongTheBottom()
    {
        QWidget window;
        window.resize(1920, 1080);
        // Owned by the window, which deletes it at the end of the test.
        auto *bar = new Bar(&window);
        bar->UpdateFormSize(1920, 1080);
        QCOMPARE(bar->geometry(), QRect(0, 1026, 1920, 55));
        for (int i = 0; i < Bar::ButtonCount; ++i)
            QCOMPARE(bar->button(Bar::Button(i))->iconSize(), QSize(58, 55));
    }
};

// Supplies the QApplication that widgets need before any bar is built.
QTEST_MAIN(PicturePlaybackTBFormTest)
#include "test_PicturePlaybackTBForm.moc"
