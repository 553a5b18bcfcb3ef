#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QEvent;
class QWidget;

// Keeps a main window's own top-level windows with it under a window manager. Each of them (the
// tool bars, the hide tabs, the drawing layer, the panels over the picture) is a Qt::Tool window
// with a Qt parent inside the main window's family, so its WM_TRANSIENT_FOR names an owner: the
// window manager stacks it above that owner and minimises, restores, hides and shows it with it.
//
// A window manager reads that hint when the window is mapped, finds the owner only when that is
// mapped already, and forgets it when the owner is unmapped. So whenever a window of the family is
// shown, its owner becomes its nearest shown ancestor window (the main window when none is shown:
// a bar over a hidden drawing layer is owned by the main window), and a window that was shown
// before its owner, or whose owner was hidden, is mapped again (hidden and shown, without taking
// the focus) once the owner it should name is up; dialogs and modal windows are never hidden for
// that. Windows with no Qt parent that belong to the main window all the same (the resize frame)
// join through adopt(). GUI thread only.
class WindowFamily : public QObject
{
    Q_OBJECT

public:
    explicit WindowFamily(QWidget *mainWindow);
    ~WindowFamily() override;

    // A parentless top-level window of the main window's: owned by the main window.
    void adopt(QWidget *window);

    // The window a member's WM_TRANSIENT_FOR names when it is shown now: its nearest shown
    // ancestor window, or the main window. nullptr for the main window and for a window outside
    // the family.
    QWidget *ownerOf(const QWidget *window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pending
    {
        QPointer<QWidget> window;
        // Mapped before its owner: mapped again even when the hint names the owner already.
        bool mappedBeforeOwner = false;
    };

    void nameOwner(QWidget *window) const;
    // Members that are shown now and would name owner.
    QVector<QWidget *> shownMembersOwnedBy(QWidget *owner) const;
    void queue(const QVector<QWidget *> &windows, bool mappedBeforeOwner);
    void remapPending();
    bool namesItsOwner(QWidget *window) const;

    QPointer<QWidget> m_mainWindow;
    QVector<QPointer<QWidget>> m_adopted;
    QVector<Pending> m_pending;
    bool m_remapQueued = false;
};
