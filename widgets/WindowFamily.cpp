#include "widgets/WindowFamily.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

WindowFamily::WindowFamily(QWidget *mainWindow)
    : m_mainWindow(mainWindow)
{
    // Members come and go (panels are made on demand): the application's Show and Hide events
    // reach every one of them without a filter on each.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

WindowFamily::~WindowFamily()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void WindowFamily::adopt(QWidget *window)
{
    if (!window || !window->isWindow() || window == m_mainWindow)
        return;
    m_adopted.append(window);
    // Mapped before it joined: mapped again naming the main window once that is up.
    if (window->isVisible())
        queue({ window }, true);
}

QWidget *WindowFamily::ownerOf(const QWidget *window) const
{
    if (!window || !m_mainWindow || window == m_mainWindow)
        return nullptr;
    for (const QPointer<QWidget> &adopted : m_adopted) {
        if (adopted == window)
            return m_mainWindow;
    }
    // Up through the Qt parents' windows to the first shown one, the main window when none is;
    // a window whose parents do not lead to the main window is not of the family.
    QWidget *shownAncestor = nullptr;
    for (QWidget *parent = window->parentWidget(); parent;) {
        QWidget *candidate = parent->window();
        if (candidate == m_mainWindow)
            return shownAncestor ? shownAncestor : m_mainWindow.data();
        if (!shownAncestor && candidate->isVisible())
            shownAncestor = candidate;
        parent = candidate->parentWidget();
    }
    return nullptr;
}

void WindowFamily::nameOwner(QWidget *window) const
{
    QWidget *owner = ownerOf(window);
    QWindow *handle = window->windowHandle();
    // An owner never shown has no native window yet; its first show maps the member again.
    if (owner && handle && owner->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

bool WindowFamily::namesItsOwner(QWidget *window) const
{
    QWidget *owner = ownerOf(window);
    return owner && window->windowHandle() && owner->windowHandle()
        && window->windowHandle()->transientParent() == owner->windowHandle();
}

QVector<QWidget *> WindowFamily::shownMembersOwnedBy(QWidget *owner) const
{
    QVector<QWidget *> members;
    const auto consider = [&](QWidget *window) {
        if (window && window != owner && window->isWindow() && window->isVisible()
            && ownerOf(window) == owner)
            members.append(window);
    };
    const QList<QWidget *> descendants = owner->findChildren<QWidget *>();
    for (QWidget *window : descendants)
        consider(window);
    if (owner == m_mainWindow) {
        for (const QPointer<QWidget> &adopted : m_adopted)
            consider(adopted.data());
    }
    return members;
}

bool WindowFamily::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Spontaneous ones come from the window system (minimised and restored): nothing changes in
    // the family then.
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !m_mainWindow
        || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow())
        return false;
    const bool member = ownerOf(window) != nullptr;
    if (!member && window != m_mainWindow)
        return false;

    if (type == QEvent::Show) {
        if (member) {
            // Sent before the window is mapped: the hint it is mapped with names the owner.
            nameOwner(window);
            // Minimised with the main window and hidden meanwhile, it would ask to be mapped
            // minimised, and a window manager minimises the whole family for it.
            if (window->isMinimized() && !m_mainWindow->isMinimized())
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        }
        // Those shown before it were mapped before their owner was.
        queue(shownMembersOwnedBy(window), true);
    } else {
        // Those it owned name a window that is gone for the window manager.
        QVector<QWidget *> orphans;
        const QList<QWidget *> descendants = window->findChildren<QWidget *>();
        for (QWidget *descendant : descendants) {
            if (descendant->isWindow() && descendant->isVisible())
                orphans.append(descendant);
        }
        if (window == m_mainWindow) {
            for (const QPointer<QWidget> &adopted : m_adopted) {
                if (adopted && adopted->isVisible())
                    orphans.append(adopted.data());
            }
        }
        queue(orphans, false);
    }
    return false;
}

void WindowFamily::queue(const QVector<QWidget *> &windows, bool mappedBeforeOwner)
{
    for (QWidget *window : windows) {
        auto known = std::find_if(m_pending.begin(), m_pending.end(),
            [window](const Pending &pending) { return pending.window == window; });
        if (known != m_pending.end())
            known->mappedBeforeOwner = known->mappedBeforeOwner || mappedBeforeOwner;
        else
            m_pending.append({ window, mappedBeforeOwner });
    }
    if (m_pending.isEmpty() || m_remapQueued)
        return;
    // After the show or hide under way has reached the window system, so the owner's map comes
    // first.
    m_remapQueued = true;
    QTimer::singleShot(0, this, &WindowFamily::remapPending);
}

void WindowFamily::remapPending()
{
    m_remapQueued = false;
    const QVector<Pending> pending = std::exchange(m_pending, {});
    for (const Pending &entry : pending) {
        QWidget *window = entry.window.data();
        if (!window || !window->isVisible() || !m_mainWindow || !m_mainWindow->isVisible())
            continue;
        if (!entry.mappedBeforeOwner && namesItsOwner(window))
            continue;
        // Only the family's own tool windows: hiding a dialog or a modal window would end it.
        if (window->windowType() != Qt::Tool || window->isModal())
            continue;
        // Mapped again, its Show names the owner; the focus stays where it is.
        const bool withoutActivating = window->testAttribute(Qt::WA_ShowWithoutActivating);
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->hide();
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, withoutActivating);
    }
}
