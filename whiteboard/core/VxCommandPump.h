#pragma once

#include <QVector>
#include <functional>

class VxCommand;
class VxCommandLocal;
class VxPresentation;

// The undo pump of one presentation. Every push executes the command at once, drops the redo
// stack and announces the stack sizes through the presentation's signalCmdPumpChanged(int,int).
class VxCommandPump
{
public:
    explicit VxCommandPump(VxPresentation *owner);
    VxCommandPump(const VxCommandPump &) = delete;
    VxCommandPump &operator=(const VxCommandPump &) = delete;
    virtual ~VxCommandPump();

    virtual int redo();
    virtual int undo();
    virtual void clear();
    // Take the last command of kind 1 out of a stack; the caller owns it (null when none).
    virtual VxCommand *takeFromUndo(int unused);
    virtual VxCommand *takeFromRedo(int unused);

    // Takes ownership of a non-null command and executes it.
    void push(VxCommand *command);

    // What the pump is doing: commands that want to push while it is busy ask this.
    enum class Phase { Idle, Pushing, Undoing, Redoing };
    Phase phase() const { return m_phase; }
    // Runs once the push in progress is complete (at once when the pump is idle).
    void afterPush(std::function<void()> action);

    int undoCount() const;
    int redoCount() const;

    // Emits the owner's signal with the current sizes.
    void announce(int undoCount, int redoCount);
    // Tells the owner that a command was executed, undone or redone, and whether that only added
    // items on top of a slide.
    void applied(bool onlyAddedItems);

private:
    VxCommandLocal *local = nullptr;
    VxPresentation *owner = nullptr;
    Phase m_phase = Phase::Idle;
    QVector<std::function<void()>> m_afterPush;
};
