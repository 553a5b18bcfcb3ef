#include "whiteboard/core/VxCommandPump.h"

#include "whiteboard/core/VxCommand.h"
#include "whiteboard/core/VxCommandLocal.h"
#include "whiteboard/core/VxPresentation.h"

VxCommandPump::VxCommandPump(VxPresentation *owner)
    : local(new VxCommandLocal(this))
    , owner(owner)
{ }

VxCommandPump::~VxCommandPump()
{
    delete local;
}

int VxCommandPump::redo()
{
    return local->redo();
}

int VxCommandPump::undo()
{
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
    local->push(command);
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
