/*
 * Pushes and pops Qt's stack of override cursors, through an object's lifetime or the static pair;
 * each push needs one matching restore.
 */
#include "app/WaitCursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace {

bool haveGui()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

WaitCursor::WaitCursor()
{
    if (haveGui()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_shown = true;
    }
}

WaitCursor::~WaitCursor()
{
    // Without a push by this object there is nothing of its own to pop.
    if (m_shown && haveGui())
        QGuiApplication::restoreOverrideCursor();
}

void WaitCursor::restoreOverrideCursor()
{
    if (haveGui())
        QGuiApplication::restoreOverrideCursor();
}

void WaitCursor::setBusyOverrideCursor()
{
    if (haveGui())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
