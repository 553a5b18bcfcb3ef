/*
 * Undo commands for moves, resizes, dragged line ends and turns of classic items. The caller
 * changes the item first and then builds the command with the old values; the constructor reads
 * the new ones from the item, so building it before the change would record the same state twice.
 * Three templates and LineResizeCommand hold the behaviour, and the other classes bind a template
 * to an item type. Items are kept as plain pointers, so an item must still exist whenever undo or
 * redo runs.
 */
#pragma once

#include "annotation/classic/ClassicLook.h"
#include "annotation/classic/EFreeHandObject.h"
#include "annotation/classic/ELaserObject.h"
#include "annotation/classic/ELineObject.h"
#include "annotation/classic/EMaskObject.h"
#include "annotation/classic/EObject.h"
#include "annotation/classic/ESpotObject.h"
#include "annotation/classic/ETextObject.h"

#include <QGraphicsScene>
#include <QPointF>
#include <QRectF>
#include <QUndoCommand>

// The move, resize and rotate commands of the classic items. Each records a change the user has
// already made to an item, so that undo and redo replay it; none owns its item.

namespace ClassicCommand {

// An item that is out of its scene, as AddCommand::undo leaves it, has a null scene().
inline void updateSceneOf(QGraphicsItem *item)
{
    if (item->scene())
        item->scene()->update();
}

} // namespace ClassicCommand

// Records a move: the item is already at its new position.
template <typename Item> class ClassicMoveCommand : public QUndoCommand
{
public:
    ClassicMoveCommand(Item *item, QPointF oldPos, QUndoCommand *parent = nullptr)
        : QUndoCommand(parent)
        , myItem(item)
        , myOldPos(oldPos)
        , myNewPos(item->pos())
    { }

    // On the push this sets the position the item already has, so no first-redo flag is needed.
    void redo() override { myItem->setPos(myNewPos); }
    void undo() override
    {
        myItem->setPos(myOldPos);
        ClassicCommand::updateSceneOf(myItem);
    }

protected:
    Item *myItem;
    QPointF myOldPos;
    QPointF myNewPos;
};

// The named classes inherit the constructors and add nothing, so a change to the template reaches
// all the item types bound to it.
class RectangleMoveCommand : public ClassicMoveCommand<EObject>
{
public:
    using ClassicMoveCommand::ClassicMoveCommand;
};
class LineMoveCommand : public ClassicMoveCommand<ELineObject>
{
public:
    using ClassicMoveCommand::ClassicMoveCommand;
};
class LaserMoveCommand : public ClassicMoveCommand<ELaserObject>
{
public:
    using ClassicMoveCommand::ClassicMoveCommand;
};
class TextMoveCommand : public ClassicMoveCommand<ETextObject>
{
public:
    using ClassicMoveCommand::ClassicMoveCommand;
};
class MaskMoveCommand : public ClassicMoveCommand<EMaskObject>
{
public:
    using ClassicMoveCommand::ClassicMoveCommand;
};
class SpotMoveCommand : public ClassicMoveCommand<ESpotObject>
{
public:
    using ClassicMoveCommand::ClassicMoveCommand;
};
class FreeMoveCommand : public ClassicMoveCommand<EFreeHandObject>
{
public:
    using ClassicMoveCommand::ClassicMoveCommand;
};

// Records a resize of a boxed item: it already has its new position, width and height. The
// first redo (the push) leaves the position alone.
template <typename Item> class ClassicResizeCommand : public QUndoCommand
{
public:
    // Only the width and height of oldRect are used; the old position comes from oldPos alone.
    ClassicResizeCommand(Item *item, QPointF oldPos, QRectF oldRect, QUndoCommand *parent = nullptr)
        : QUndoCommand(parent)
        , myItem(item)
        , myOldRect(oldRect)
        , myOldPos(oldPos)
        , myNewPos(item->pos() + item->boundingRect().topLeft())
        , myNewWidth(item->width())
        , myNewHeight(item->height())
    { }

    void redo() override
    {
        if (!myFirstRedo)
            myItem->setPos(myNewPos);
        myFirstRedo = false;
        myItem->setWidth(myNewWidth);
        myItem->setHeight(myNewHeight);
        ClassicCommand::updateSceneOf(myItem);
    }
    void undo() override
    {
        // The position goes back along with the size because dragging a left or top side changes
        // both: a box 100 wide whose left side went 30 to the left is 130 wide and also starts 30
        // further left.
        myItem->setPos(myOldPos);
        myItem->setWidth(myOldRect.width());
        myItem->setHeight(myOldRect.height());
        ClassicCommand::updateSceneOf(myItem);
    }

protected:
    Item *myItem;
    QRectF myOldRect;
    QPointF myOldPos;
    QPointF myNewPos;
    double myNewWidth;
    double myNewHeight;
    bool myFirstRedo = true;
};

class RectangleResizeCommand : public ClassicResizeCommand<EObject>
{
public:
    using ClassicResizeCommand::ClassicResizeCommand;
};
class TextResizeCommand : public ClassicResizeCommand<ETextObject>
{
public:
    using ClassicResizeCommand::ClassicResizeCommand;
};
class FreeResizeCommand : public ClassicResizeCommand<EFreeHandObject>
{
public:
    using ClassicResizeCommand::ClassicResizeCommand;
};

// Records a drag of a line's ends: the line already has its new ends.
class LineResizeCommand : public QUndoCommand
{
public:
    // Both new ends are read even if only one was dragged, so oldStart and oldEnd must both be
    // given; for the end that stayed, pass its present value.
    LineResizeCommand(
        ELineObject *item, QPointF oldStart, QPointF oldEnd, QUndoCommand *parent = nullptr)
        : QUndoCommand(parent)
        , myItem(item)
        , myOldStart(oldStart)
        , myNewStart(item->startPoint())
        , myOldEnd(oldEnd)
        , myNewEnd(item->endPoint())
    { }

    void redo() override
    {
        myFirstRedo = false;
        myItem->setStartPoint(myNewStart);
        myItem->setEndPoint(myNewEnd);
        ClassicCommand::updateSceneOf(myItem);
    }
    void undo() override
    {
        myItem->setStartPoint(myOldStart);
        myItem->setEndPoint(myOldEnd);
        ClassicCommand::updateSceneOf(myItem);
    }

private:
    ELineObject *myItem;
    QPointF myOldStart;
    QPointF myNewStart;
    QPointF myOldEnd;
    QPointF myNewEnd;
    bool myFirstRedo = true;
};

// Records a rotation about centre (item coordinates): the item is already turned to its new
// angle, so the first redo (the push) changes nothing.
template <typename Item> class ClassicRotateCommand : public QUndoCommand
{
public:
    // centre must be the point the item was really turned about. With another point undo would
    // restore the angle but leave the item in a different place.
    ClassicRotateCommand(Item *item, QPointF centre, double oldAngle)
        : myItem(item)
        , myCenter(centre)
        , myOldAngle(oldAngle)
        , myNewAngle(item->angle())
    { }

    void redo() override
    {
        // turnItemAbout adds to the present rotation, whereas setPos and the like take final
        // values. Running it on the push would turn the item twice: one taken from 30 to 75
        // degrees would end at 120.
        if (myFirstRedo) {
            myFirstRedo = false;
            return;
        }
        myItem->setAngle(myNewAngle);
        ClassicLook::turnItemAbout(myItem, myCenter, myNewAngle - myOldAngle);
        ClassicCommand::updateSceneOf(myItem);
    }
    void undo() override
    {
        myItem->setAngle(myOldAngle);
        // The difference can be the long way round: after a turn from 350 to 10, undo turns by
        // +340, which gives the same orientation as -20.
        ClassicLook::turnItemAbout(myItem, myCenter, -(myNewAngle - myOldAngle));
        ClassicCommand::updateSceneOf(myItem);
    }

protected:
    Item *myItem;
    QPointF myCenter;
    double myOldAngle;
    double myNewAngle;
    // Cleared by the push and never set again, since each later redo follows an undo that did turn
    // the item back.
    bool myFirstRedo = true;
};

class RectangleRotateCommand : public ClassicRotateCommand<EObject>
{
public:
    using ClassicRotateCommand::ClassicRotateCommand;
};
class TextRotateCommand : public ClassicRotateCommand<ETextObject>
{
public:
    using ClassicRotateCommand::ClassicRotateCommand;
};
class FreeRotateCommand : public ClassicRotateCommand<EFreeHandObject>
{
public:
    using ClassicRotateCommand::ClassicRotateCommand;
};
