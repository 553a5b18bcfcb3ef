#pragma once

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Takes every classic rectangle, ellipse, line, arrow, laser dot, text and free-hand path out of
// the scene; curtains, spotlights, handles and the whiteboard's items stay. Building it sets
// itemZCounter back to 0.
//
// Ownership: while its redo is in effect the command holds the items it took out and deletes
// them when it is destroyed; after its undo they belong to the scene again.
class ClearAllCommand : public QUndoCommand
{
public:
    explicit ClearAllCommand(QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~ClearAllCommand() override;

    void undo() override;
    void redo() override;

    // The classic item types it takes out.
    static bool isClearedType(int type);
    const QList<QGraphicsItem *> &classicItems() const { return myClassicItems; }

private:
    QList<QGraphicsItem *> myAllItems;
    QList<QGraphicsItem *> myClassicItems;
    QGraphicsScene *myScene;
    bool myHoldsItems = false;
};
