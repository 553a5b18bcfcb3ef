/*
 * Reads the modifier keys from Qt unless another source is installed. current() looks at the
 * installed pointer on each call, so a change takes effect at the next read.
 */
#include "whiteboard/items/KeyboardModifierSource.h"

#include <QGuiApplication>

namespace {
const IKeyboardModifierSource *installedSource = nullptr;
}

Qt::KeyboardModifiers KeyboardModifierSource::queriedModifiers() const
{
    // Without a QGuiApplication there is no keyboard state to ask for.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return Qt::NoModifier;
    return QGuiApplication::queryKeyboardModifiers();
}

Qt::KeyboardModifiers KeyboardModifierSource::eventModifiers() const
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return Qt::NoModifier;
    return QGuiApplication::keyboardModifiers();
}

const IKeyboardModifierSource &KeyboardModifierSource::current()
{
    static const KeyboardModifierSource realKeyboard;
    return installedSource ? *installedSource : realKeyboard;
}

void KeyboardModifierSource::install(const IKeyboardModifierSource *source)
{
    // Only the pointer is kept, so the source must outlive its installation.
    installedSource = source;
}
