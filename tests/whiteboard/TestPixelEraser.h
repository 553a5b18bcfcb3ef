#pragma once

#include "whiteboard/core/VxCommandItemsPixelDelete.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxDeletePixelImpl.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QGraphicsItem>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPair>
#include <QVector>
#include <cmath>

// The pixel eraser's side of a drag, as the eraser tool does it: every step is offered to the items
// under it that can be cut, covers are scratched, and the release commits the cut items and pushes
// one pixel-erase command built from what they answer.
class TestPixelEraser
{
public:
    TestPixelEraser(VxSlideScene *scene, int size)
        : m_scene(scene)
        , m_size(size)
    {
    }

    void press(QPointF p) { m_last = p; }

    void moveTo(QPointF p)
    {
        QRectF reach = QRectF(m_last, p).normalized();
        reach.adjust(-m_size, -m_size, m_size, m_size);
        for (QGraphicsItem *graphicsItem : m_scene->items(reach, Qt::IntersectsItemBoundingRect)) {
            VxPrimitiveItem *item = VxSlideScene::engineItem(graphicsItem);
            if (!item || item != graphicsItem)
                continue;
            if (item->isCoverOn() && item->scratchEnabled()) {
                item->scratch(m_last, p, m_size);
                if (!m_covered.contains(item))
                    m_covered.append(item);
            }
            if (!item->getParameters(QStringLiteral("CanPixelDelete")).toBool())
                continue;
            auto *cutter = qobject_cast<VxDeletePixelImpl *>(item->asObject());
            if (cutter && cutter->erasePixels(m_last, p, m_size) && !m_hit.contains(item))
                m_hit.append(item);
        }
        m_last = p;
    }

    // Commits the erase and pushes it; answers the pieces made for each erased item.
    QMap<VxPrimitiveItem *, QVector<VxPrimitiveItem *>> release()
    {
        QMap<VxPrimitiveItem *, QVector<VxPrimitiveItem *>> replacements;
        for (VxPrimitiveItem *item : qAsConst(m_hit)) {
            auto *cutter = qobject_cast<VxDeletePixelImpl *>(item->asObject());
            replacements.insert(item, cutter->commitErase());
        }
        QMap<VxPrimitiveItem *, QPair<QPainterPath, QPainterPath>> coverPaths;
        for (VxPrimitiveItem *item : qAsConst(m_covered)) {
            const QPainterPath before = item->takeEditedPath();
            coverPaths.insert(item, qMakePair(before, item->coverPath()));
        }
        m_hit.clear();
        m_covered.clear();
        if (!replacements.isEmpty() || !coverPaths.isEmpty())
            m_scene->pushCommand(new VxCommandItemsPixelDelete(m_scene, replacements, coverPaths));
        return replacements;
    }

    // One straight drag in steps of at most stepLength.
    QMap<VxPrimitiveItem *, QVector<VxPrimitiveItem *>> drag(
        QPointF from, QPointF to, double stepLength = 10)
    {
        press(from);
        const int steps = qMax(1, int(std::ceil(QLineF(from, to).length() / stepLength)));
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * (double(i) / steps));
        return release();
    }

private:
    VxSlideScene *m_scene;
    int m_size;
    QPointF m_last;
    QVector<VxPrimitiveItem *> m_hit;
    QVector<VxPrimitiveItem *> m_covered;
};
