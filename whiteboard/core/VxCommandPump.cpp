/*
 * Wraps the two command stacks, marks which operation is running and turns their reports into
 * signals of the owning presentation. Actions handed over while the pump is busy wait in a queue,
 * which a push empties once the phase is back to Idle.
 */
#include "whiteboard/core/VxCommandPump.h"

#include "whiteboard/core/VxCommand.h"
#include "whiteboard/core/VxCommandLocal.h"
#include "whiteboard/core/VxPresentation.h"

// The stacks receive the pump before it is fully built; their constructor merely stores the
// pointer.
VxCommandPump::VxCommandPump(VxPresentation *owner)
    : local(new VxCommandLocal(this))
    , owner(owner)
{ }

VxCommandPump::~VxCommandPump()
{
    delete local;
}

namespace {

// Sets the pump's phase for the length of one operation.
class PhaseScope
{
public:
    PhaseScope(VxCommandPump::Phase &phase, VxCommandPump::Phase during)
        : m_phase(phase)
        , m_before(phase)
    {
        m_phase = during;
    }
    // Restores the earlier phase, not Idle, so a push made during an undo ends in Undoing again.
    ~PhaseScope() { m_phase = m_before; }

private:
    VxCommandPump::Phase &m_phase;
    VxCommandPump::Phase m_before;
};

} // namespace

int VxCommandPump::redo()
{
    PhaseScope scope(m_phase, Phase::Redoing);
    return local->redo();
}

int VxCommandPump::undo()
{
    PhaseScope scope(m_phase, Phase::Undoing);
    return local->undo();
}

void VxCommandPump::clear()
{
    local->clear();
}

VxCommand *VxCommandPump::takeFromUndo(int unused)
{
    return local->takeFromUndo(unused);
}

VxCommand *VxCommandPump::takeFromRedo(int unused)
{
    return local->takeFromRedo(unused);
}

void VxCommandPump::push(VxCommand *command)
{
    {
        // The inner block ends the Pushing phase before the queue is looked at.
        PhaseScope scope(m_phase, Phase::Pushing);
        local->push(command);
    }
    // A nested push leaves the queue alone, as the outer operation is still unfinished.
    if (m_phase != Phase::Idle)
        return;
    while (!m_afterPush.isEmpty()) {
        // Taken off before it runs, because the action may push again, and that push would then
        // empty the rest of the queue itself.
        const std::function<void()> action = m_afterPush.takeFirst();
        action();
    }
}

void VxCommandPump::afterPush(std::function<void()> action)
{
    if (m_phase == Phase::Idle)
        action();
    else
        m_afterPush.append(std::move(action));
}

int VxCommandPump::undoCount() const
{
    return local->undoCount();
}

int VxCommandPump::redoCount() const
{
    return local->redoCount();
}

void VxCommandPump::announce(int undoCount, int redoCount)
{
    if (owner)
        emit owner->signalCmdPumpChanged(undoCount, redoCount);
}

void VxCommandPump::applied(bool onlyAddedItems)
{
    if (owner)
        emit owner->signalCommandApplied(onlyAddedItems);
}
