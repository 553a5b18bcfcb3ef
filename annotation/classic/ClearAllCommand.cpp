/*
 * Gathers the scene's classic items once, when the command is built, and lets redo and undo carry
 * that same list out of and back into the scene, with myHoldsItems recording which side owns them.
 */
#include "annotation/classic/ClearAllCommand.h"

#include "annotation/classic/AddCommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

ClearAllCommand::ClearAllCommand(QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent)
    , myScene(scene)
{
    if (myScene)
        myAllItems = myScene->items(Qt::DescendingOrder);
    itemZCounter = 0.0;
    for (QGraphicsItem *item : qAsConst(myAllItems)) {
        if (isClearedType(item->type()))
            myClassicItems.append(item);
    }
}

ClearAllCommand::~ClearAllCommand()
{
    if (!myHoldsItems)
        return;
    for (QGraphicsItem *item : qAsConst(myClassicItems)) {
        // An item that is in a scene belongs to that scene and is left to it.
        if (!item->scene())
            delete item;
    }
}

bool ClearAllCommand::isClearedType(int type)
{
    // Example: a line has type UserType + 102 and is taken; a curtain, at UserType + 105, is left.
    const int offset = type - QGraphicsItem::UserType;
    return (offset >= 101 && offset <= 104) || offset == 107;
}

void ClearAllCommand::redo()
{
    if (!myScene)
        return;
    for (QGraphicsItem *item : qAsConst(myClassicItems))
        myScene->removeItem(item);
    myHoldsItems = true;
}

void ClearAllCommand::undo()
{
    if (!myScene)
        return;
    for (QGraphicsItem *item : qAsConst(myClassicItems))
        myScene->addItem(item);
    myHoldsItems = false;
    myScene->update();
}
