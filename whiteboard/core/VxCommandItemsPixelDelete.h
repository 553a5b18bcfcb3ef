#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPair>
#include <QPointer>
#include <QVector>

class QGraphicsItem;
class VxPrimitiveItem;
class VxSlideScene;

// One pixel-erase drag: each erased stroke is replaced by the pieces left of it (possibly none), in
// its place in the stacking order and under its parent, and the cover paths the eraser edited are
// put back on undo. Erased strokes are handled from the topmost down, so the outcome does not
// depend on where the items live in memory. The command owns exactly what its state holds out of
// the scene: the erased strokes while in effect, the pieces before the push and while undone (and
// always the pieces of a stroke that was no longer in the slide at the push). Pieces in the slide
// belong to the slide, or to whichever later command took them out: that one frees them.
class VxCommandItemsPixelDelete : public VxCommand
{
public:
    VxCommandItemsPixelDelete(VxSlideScene *scene,
        QMap<VxPrimitiveItem *, QVector<VxPrimitiveItem *>> replacements,
        QMap<VxPrimitiveItem *, QPair<QPainterPath, QPainterPath>> coverPaths);
    ~VxCommandItemsPixelDelete() override;

    void execute() override;
    void undo() override;
    void redo() override;

    // The erased items in the order they are handled (topmost first) and the pieces put in.
    QVector<VxPrimitiveItem *> removedItems() const { return removed; }
    QVector<VxPrimitiveItem *> addedItems() const { return added; }

private:
    // Takes erased item i out and puts its pieces in below the item that was above it.
    void replace(int i, bool first);
    void applyCoverPaths(bool edited);
    void repaint(const QVector<VxPrimitiveItem *> &items);
    // The items this command owns in its present state.
    QVector<VxPrimitiveItem *> heldItems() const;

    QPointer<VxSlideScene> scene;
    QVector<VxPrimitiveItem *> removed;
    QList<QGraphicsItem *> removedParents;
    // For each erased item, the graphics item stacked just above it among its siblings, or null.
    QList<QGraphicsItem *> aboveItems;
    QVector<VxPrimitiveItem *> added;
    QList<QGraphicsItem *> addedParents;
    QMap<VxPrimitiveItem *, QVector<VxPrimitiveItem *>> replacements;
    QMap<VxPrimitiveItem *, QPair<QPainterPath, QPainterPath>> coverPaths;
    bool m_inEffect = false;
};
