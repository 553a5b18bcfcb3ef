/*
 * Builds one annotation item for a numbered kind and lets an undo stack put it into a scene and
 * take it out again. The constructor creates and places the item without adding it; the first
 * redo, which QUndoStack::push calls, does that. From then on redo and undo pass the same object
 * between scene and command, and myHoldsItem records which of the two must delete it.
 */
#include "annotation/classic/AddCommand.h"

#include "annotation/classic/ClassicLook.h"
#include "annotation/classic/EFreeHandObject.h"
#include "annotation/classic/ELaserObject.h"
#include "annotation/classic/ELineObject.h"
#include "annotation/classic/EMaskObject.h"
#include "annotation/classic/EObject.h"
#include "annotation/classic/ESpotObject.h"
#include "annotation/classic/ETextObject.h"

#include <QGraphicsScene>

double itemZCounter = 0.0;

namespace {

// Kinds 1, 2, 5 and 6 sit their box's margin up and left of the point given, turned by the
// rotation about the frame's centre.
template <typename Boxed>
void placeBoxed(Boxed *item, double x, double y, double size, double rotation)
{
    // With size 10 and the point (100, 50) the item goes to (95, 25). The position is set before
    // the turn because turnItemAbout keeps the centre where it lies at that moment; a later setPos
    // would wipe out its correction.
    item->setPos(x - size * 0.5, y - size * 2.5);
    if (rotation != 0)
        ClassicLook::turnItemAbout(item, item->rotationCentre(), rotation);
}

} // namespace

AddCommand::AddCommand(int kind, QMenu *itemMenu, double x, double y, double width, double height,
    double size, double penWidth, double transparency, QColor colour, double rotation, QFont font,
    QString text, QPainterPath path, QPixmap pixmap, int, QGraphicsScene *scene,
    QUndoCommand *parent)
    : QUndoCommand(parent)
{
    // The counter rises even for kinds 7 and 8, whose items are given no z, and for a kind that
    // builds nothing.
    itemZCounter += 0.1;
    myScene = scene;
    const double z = itemZCounter;
    switch (kind) {
    case 1:
    case 2:
        myRectangleItem = new EObject(kind == 1 ? EObject::Rectangle : EObject::Ellipse, itemMenu,
            z, x, y, width, height, size, penWidth, transparency, colour, rotation);
        placeBoxed(myRectangleItem, x, y, size, rotation);
        myItem = myRectangleItem;
        break;
    case 3:
        myLineItem = new ELineObject(
            0, itemMenu, z, x, y, width, height, size, penWidth, transparency, colour);
        myItem = myLineItem;
        break;
    case 4: {
        // With penWidth 4 and size 10, f is 7, so a dot asked for at (100, 100) is built with (93,
        // 93).
        const double f = (penWidth + size) * 0.5;
        myLaserItem = new ELaserObject(
            itemMenu, z, x - f, y - f, width, height, size, penWidth, transparency, colour);
        myItem = myLaserItem;
        break;
    }
    case 5:
        myTextItem = new ETextObject(0, itemMenu, z, x, y, width, height, size, penWidth,
            transparency, colour, rotation, font, text);
        placeBoxed(myTextItem, x, y, size, rotation);
        myItem = myTextItem;
        break;
    case 6:
        myFreeHandItem = new EFreeHandObject(pixmap, path, itemMenu, z, x, y, width, height, size,
            penWidth, transparency, colour, rotation);
        placeBoxed(myFreeHandItem, x, y, size, rotation);
        myItem = myFreeHandItem;
        break;
    case 7:
        myMaskItem = new EMaskObject(
            0, itemMenu, x, y, width, height, size, penWidth, transparency, colour);
        myMaskItem->setPos(x - size * 0.5, y - size * 0.5);
        myItem = myMaskItem;
        break;
    case 8:
        mySpotItem = new ESpotObject(ESpotObject::Ellipse, itemMenu, x, y, width, height, size,
            penWidth, transparency, colour);
        myItem = mySpotItem;
        break;
    case 14:
        myArrowItem = new EArrowObject(
            1, itemMenu, z, x, y, width, height, size, penWidth, transparency, colour);
        myItem = myArrowItem;
        break;
    default:
        return;
    }
    if (myScene)
        myScene->update();
}

// myHoldsItem is tested first because a scene may already have deleted an item it owned, and then
// the pointer must not be followed.
AddCommand::~AddCommand()
{
    // An item in a scene is the scene's; one that only this command holds goes with it.
    if (myHoldsItem && myItem && !myItem->scene())
        delete myItem;
}

void AddCommand::redo()
{
    if (!myItem || !myScene)
        return;
    myScene->addItem(myItem);
    myHoldsItem = false;
    myItem->setSelected(false);
    myScene->clearSelection();
    myScene->update();
}

void AddCommand::undo()
{
    if (!myItem || !myScene)
        return;
    // removeItem hands ownership to the caller, so the flag has to be set here or the item would
    // leak when an undone command is destroyed.
    myScene->removeItem(myItem);
    myHoldsItem = true;
    myScene->update();
}
