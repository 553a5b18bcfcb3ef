#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPixmap>
#include <QString>
#include <QUndoCommand>

class EArrowObject;
class EFreeHandObject;
class ELaserObject;
class ELineObject;
class EMaskObject;
class EObject;
class ESpotObject;
class ETextObject;
class QGraphicsItem;
class QGraphicsScene;
class QMenu;

// The stacking order of the classic items: every AddCommand adds 0.1 before it builds its item,
// every ClearAllCommand sets it back to 0. GUI thread only.
extern double itemZCounter;

// Builds a classic item of a kind (1 rectangle, 2 ellipse, 3 line, 4 laser dot, 5 text, 6
// free-hand path, 7 curtain, 8 spotlight, 14 arrow) and puts it into the scene; undo takes it
// out again. Another kind builds nothing, and then redo and undo change nothing.
//
// Ownership: while the item is out of the scene (before the first redo and after an undo) the
// command holds it and deletes it when it is destroyed; while it is in the scene it belongs to
// the scene.
class AddCommand : public QUndoCommand
{
public:
    AddCommand(int kind, QMenu *itemMenu, double x, double y, double width, double height,
        double size, double penWidth, double transparency, QColor colour, double rotation,
        QFont font, QString text, QPainterPath path, QPixmap pixmap, int unused,
        QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsItem *item() const { return myItem; }

private:
    EObject *myRectangleItem = nullptr;
    ELineObject *myLineItem = nullptr;
    ELaserObject *myLaserItem = nullptr;
    ETextObject *myTextItem = nullptr;
    EMaskObject *myMaskItem = nullptr;
    ESpotObject *mySpotItem = nullptr;
    EFreeHandObject *myFreeHandItem = nullptr;
    QGraphicsScene *myScene = nullptr;
    QGraphicsItem *myItem = nullptr;
    EArrowObject *myArrowItem = nullptr;
    // The item is out of the scene and this command holds it.
    bool myHoldsItem = true;
};
