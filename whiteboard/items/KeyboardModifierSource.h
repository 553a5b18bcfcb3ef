#pragma once

#include <Qt>

// Where the select tool's parameter objects read the keyboard: the state asked of the window
// system now (Ctrl at a release) and the state of the last input event (Shift during a resize).
// On X11 the first is a round trip to the server, offscreen it answers from the last event, so
// tests put fixed keys behind it.
class IKeyboardModifierSource
{
public:
    virtual ~IKeyboardModifierSource() = default;
    virtual Qt::KeyboardModifiers queriedModifiers() const = 0;
    virtual Qt::KeyboardModifiers eventModifiers() const = 0;
};

// The keyboard as Qt reports it, and the process-wide choice of source.
class KeyboardModifierSource : public IKeyboardModifierSource
{
public:
    Qt::KeyboardModifiers queriedModifiers() const override;
    Qt::KeyboardModifiers eventModifiers() const override;

    // The source in force: an installed one, else the real keyboard.
    static const IKeyboardModifierSource &current();
    // Installs a source (not owned); nullptr goes back to the real keyboard. GUI thread only.
    static void install(const IKeyboardModifierSource *source);
};
