// The main window's family of top-level windows: each names its nearest shown ancestor window as
// its owner when shown, is shown again once an owner it should name comes up or goes away, does
// not come back minimised on its own, and windows outside the family are left alone.
#include "widgets/WindowFamily.h"

#include <QDialog>
#include <QEvent>
#include <QWindow>
#include <QtTest>

namespace {

// Counts the Show events the program sends a window (not the window system's).
class ShowLog : public QObject
{
public:
    explicit ShowLog(QWidget *window) { window->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            ++shows;
        return false;
    }
};

QWindow *ownerNamed(QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
}

// The queued showing again runs.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class WindowFamilyTest : public QObject
{
    Q_OBJECT

private slots:
    void ownerIsTheNearestShownAncestorWindow();
    void memberComesBackMinimisedOnlyWithTheMainWindow_data();
    void memberComesBackMinimisedOnlyWithTheMainWindow();
    void adoptedWindowsJoinAndOthersAreLeftAlone();
    void dialogsAndModalWindowsAreNeverHiddenToBeShownAgain();
};

void WindowFamilyTest::ownerIsTheNearestShownAncestorWindow()
{
    QWidget main;
    WindowFamily family(&main);
    auto *layer = new QWidget(&main, Qt::Tool | Qt::FramelessWindowHint);
    auto *bar = new QWidget(layer, Qt::Tool | Qt::FramelessWindowHint);
    ShowLog barShows(bar);

    // A bar shown before both its layer and the main window: owned by the main window, and shown
    // again once that is up so that a window manager sees it mapped after its owner.
    bar->show();
    QCOMPARE(family.ownerOf(bar), &main);
    QCOMPARE(family.ownerOf(layer), &main);
    QCOMPARE(family.ownerOf(&main), nullptr);
    main.show();
    settle();
    QCOMPARE(ownerNamed(bar), main.windowHandle());
    QCOMPARE(barShows.shows, 2);

    // The layer comes up: the bar names it and is shown again after it.
    layer->show();
    settle();
    QCOMPARE(ownerNamed(layer), main.windowHandle());
    QCOMPARE(family.ownerOf(bar), layer);
    QCOMPARE(ownerNamed(bar), layer->windowHandle());
    QCOMPARE(barShows.shows, 3);

    // The layer goes: the bar stays, named for the main window.
    layer->hide();
    settle();
    QVERIFY(bar->isVisible());
    QCOMPARE(ownerNamed(bar), main.windowHandle());
    QCOMPARE(barShows.shows, 4);

    // A bar hidden before its layer's show is over is shown once, by its own show.
    layer->show();
    bar->hide();
    settle();
    bar->show();
    settle();
    QCOMPARE(ownerNamed(bar), layer->windowHandle());
    QCOMPARE(barShows.shows, 5);

    // Moving nothing, showing nothing else: nothing is shown again.
    QWidget *panel = new QWidget(layer, Qt::Tool | Qt::FramelessWindowHint);
    panel->show();
    settle();
    QCOMPARE(ownerNamed(panel), layer->windowHandle());
    QCOMPARE(barShows.shows, 5);
}

void WindowFamilyTest::memberComesBackMinimisedOnlyWithTheMainWindow_data()
{
    QTest::addColumn<bool>("mainMinimised");
    QTest::newRow("main window restored") << false;
    QTest::newRow("main window minimised") << true;
}

// A window manager minimises a member with the main window; one the program hid meanwhile and
// shows after the restore would otherwise ask to be mapped minimised, and take the family along.
void WindowFamilyTest::memberComesBackMinimisedOnlyWithTheMainWindow()
{
    QFETCH(bool, mainMinimised);
    QWidget main;
    WindowFamily family(&main);
    auto *frame = new QWidget(&main, Qt::Tool | Qt::FramelessWindowHint);
    main.show();
    frame->show();
    settle();
    frame->setWindowState(Qt::WindowMinimized);
    frame->hide();
    if (mainMinimised)
        main.setWindowState(Qt::WindowMinimized);
    frame->show();
    QCOMPARE(frame->isMinimized(), mainMinimised);
}

void WindowFamilyTest::adoptedWindowsJoinAndOthersAreLeftAlone()
{
    QWidget main;
    WindowFamily family(&main);
    main.show();

    // A parentless window that belongs to the main window, shown before it joined.
    QWidget frame(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    ShowLog frameShows(&frame);
    frame.show();
    QCOMPARE(family.ownerOf(&frame), nullptr);
    family.adopt(&frame);
    settle();
    QCOMPARE(family.ownerOf(&frame), &main);
    QCOMPARE(ownerNamed(&frame), main.windowHandle());
    QCOMPARE(frameShows.shows, 2);

    // Another window's tool window keeps the owner Qt gave it, and is never shown again.
    QWidget other;
    auto *tool = new QWidget(&other, Qt::Tool | Qt::FramelessWindowHint);
    ShowLog toolShows(tool);
    tool->show();
    other.show();
    main.hide();
    main.show();
    settle();
    QCOMPARE(family.ownerOf(tool), nullptr);
    QVERIFY(ownerNamed(tool) != main.windowHandle());
    QCOMPARE(toolShows.shows, 1);
}

// Hiding a dialog ends it (a running exec() returns): one shown before its owner stays as it is.
void WindowFamilyTest::dialogsAndModalWindowsAreNeverHiddenToBeShownAgain()
{
    QWidget main;
    WindowFamily family(&main);
    auto *layer = new QWidget(&main, Qt::Tool | Qt::FramelessWindowHint);
    auto *dialog = new QDialog(layer);
    auto *modal = new QWidget(layer, Qt::Tool | Qt::FramelessWindowHint);
    modal->setWindowModality(Qt::WindowModal);
    main.show();
    dialog->show();
    modal->show();
    ShowLog dialogShows(dialog);
    ShowLog modalShows(modal);
    layer->show();
    settle();
    QCOMPARE(family.ownerOf(dialog), layer);
    QVERIFY(dialog->isVisible());
    QVERIFY(modal->isVisible());
    QCOMPARE(dialogShows.shows, 0);
    QCOMPARE(modalShows.shows, 0);
}

QTEST_MAIN(WindowFamilyTest)
#include "test_WindowFamily.moc"
