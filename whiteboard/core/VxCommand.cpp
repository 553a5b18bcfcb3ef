/*
 * Do-nothing defaults, so a command overrides just the steps it needs.
 */
#include "whiteboard/core/VxCommand.h"

VxCommand::VxCommand() = default;
VxCommand::~VxCommand() = default;
void VxCommand::execute() { }
void VxCommand::undo() { }
void VxCommand::redo() { }
void VxCommand::discard() { }

bool VxCommand::query()
{
    return true;
}

bool VxCommand::onlyAddsItems() const
{
    // False is the cautious default: a command must opt in to the cheaper repaint.
    return false;
}
