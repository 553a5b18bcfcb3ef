/*
 * Keeps the done and the undone commands in two stacks whose last element is the top. Undo and
 * redo take a command off one stack, run it, report it through applied(), file it on the other
 * stack and announce the sizes. A push runs the new command first and then drops the redo stack.
 */
#include "whiteboard/core/VxCommandLocal.h"

#include "whiteboard/core/VxCommand.h"
#include "whiteboard/core/VxCommandPump.h"

#include <utility>

namespace {

// Only push asks for discard(), for the redo commands it makes obsolete; clear() and the
// destructor delete without it.
void destroyAll(QVector<VxCommand *> &list, bool callDiscard)
{
    // Work on a taken list, so that a command's destructor cannot meet a half-emptied one.
    const QVector<VxCommand *> commands = std::exchange(list, {});
    for (VxCommand *command : commands) {
        if (callDiscard)
            command->discard();
        delete command;
    }
}

} // namespace

VxCommandLocal::VxCommandLocal(VxCommandPump *pump)
    : pump(pump)
{ }

VxCommandLocal::~VxCommandLocal()
{
    destroyAll(redoList, false);
    destroyAll(undoList, false);
}

void VxCommandLocal::push(VxCommand *command)
{
    command->execute();
    applied(command->onlyAddsItems());
    clearRedo(true);
    // Filed after it has run, so during execute() the counts do not yet include the command.
    undoList.append(command);
    announce();
}

int VxCommandLocal::undo()
{
    if (undoList.isEmpty())
        return 0;
    VxCommand *command = undoList.takeLast();
    command->undo();
    // An undo is reported as more than adding items, whatever the command says of itself.
    applied(false);
    redoList.append(command);
    announce();
    return undoList.size();
}

int VxCommandLocal::redo()
{
    if (redoList.isEmpty())
        return 0;
    VxCommand *command = redoList.takeLast();
    command->redo();
    applied(command->onlyAddsItems());
    undoList.append(command);
    announce();
    return redoList.size();
}

void VxCommandLocal::clear()
{
    // Both stacks are emptied before the single announcement, so listeners do not see a
    // half-cleared state.
    clearRedo(false);
    clearUndo(false);
    announce();
}

VxCommand *VxCommandLocal::takeFromUndo(int)
{
    return takeKindOne(undoList);
}

VxCommand *VxCommandLocal::takeFromRedo(int)
{
    return takeKindOne(redoList);
}

void VxCommandLocal::clearUndo(bool callDiscard)
{
    destroyAll(undoList, callDiscard);
}

void VxCommandLocal::clearRedo(bool callDiscard)
{
    destroyAll(redoList, callDiscard);
}

VxCommand *VxCommandLocal::takeKindOne(QVector<VxCommand *> &list)
{
    // Searched from the newest, and the hit need not be on top: with kinds 0, 1, 0 the middle
    // command leaves and the other two stay. The sizes are announced only on a hit.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i)->kind == 1) {
            VxCommand *command = list.takeAt(i);
            announce();
            return command;
        }
    }
    return nullptr;
}

void VxCommandLocal::announce()
{
    if (pump)
        pump->announce(undoList.size(), redoList.size());
}

void VxCommandLocal::applied(bool onlyAddedItems)
{
    if (pump)
        pump->applied(onlyAddedItems);
}
