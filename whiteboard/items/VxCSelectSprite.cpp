/*
 * Builds the nine handles and the menu button around a selected item and keeps the rectangle that
 * the scene is told they cover. Handle sizes come from the frame's size settings, and the refresh
 * methods turn parameters of the item into handle visibility. The covered rectangle is cached: it
 * is computed at the end of construction and afterwards only in geometryChanging(), so a change of
 * box, matrix, pen width or handle positions reaches boundingRect() through that call.
 */
#include "whiteboard/items/VxCSelectSprite.h"

#include "whiteboard/items/CHandleItem.h"
#include "whiteboard/items/CItemCursorManager.h"
#include "whiteboard/items/VxItem_Selection.h"
#include "whiteboard/items/VxMenuItem.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QCursor>
#include <QPainter>
#include <cmath>

namespace {
const QRectF kMenuRect(5, 5, 22, 22);
}

VxCSelectSprite::VxCSelectSprite(VxItem_Selection *frame, VxPrimitiveItem *item)
    : m_frame(frame)
    , m_item(item)
{
    setAcceptHoverEvents(true);
    // Has to come before the loop, because handleRect() works from the radii.
    readRadii();
    const CItemCursorManager cursorManager;
    const QVector<QCursor> &cursors = cursorManager.cursors();
    for (int i = 0; i < 9; ++i) {
        auto *handle = new CHandleItem(handleRect(i));
        handle->setAcceptHoverEvents(true);
        // Keeps the handle's size on screen constant while the view zooms.
        handle->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        // Without the rotate picture the rotate handle keeps the arrow.
        handle->setCursor(i + 1 < cursors.size() ? cursors.at(i + 1) : QCursor(Qt::ArrowCursor));
        handle->setZValue(5000);
        m_handleItems.append(handle);
    }
    auto *menu = new VxMenuItem(kMenuRect);
    menu->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    menu->setCursor(Qt::ArrowCursor);
    menu->setZValue(5000);
    menu->hide();
    m_menuItem = menu;
    setZValue(10000);
    // Comes last because the computation walks the finished handle list.
    m_bounds = computeBoundingRect();
}

// The handles and the menu are not child items of the sprite, so Qt would not delete them along
// with it.
VxCSelectSprite::~VxCSelectSprite()
{
    // Deleting a graphics item also takes it out of its scene.
    qDeleteAll(m_handleItems);
    m_handleItems.clear();
    delete m_menuItem;
    m_menuItem = nullptr;
}

QRectF VxCSelectSprite::boundingRect() const
{
    return m_bounds;
}

// An empty path contains no point, so hit tests by shape pass through to the items below although
// the bounds span the whole frame.
QPainterPath VxCSelectSprite::shape() const
{
    return QPainterPath();
}

void VxCSelectSprite::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_dataSet) {
        setData(1, 0);
        setData(2, 0);
        m_dataSet = true;
    }
}

void VxCSelectSprite::resizeHandles()
{
    if (m_handleItems.size() <= 8)
        return;
    readRadii();
    for (int i = 0; i < m_handleItems.size(); ++i)
        static_cast<CHandleItem *>(m_handleItems.at(i))->setRect(handleRect(i));
    static_cast<VxMenuItem *>(m_menuItem)->setRect(kMenuRect);
}

void VxCSelectSprite::paintFor(QPainter *painter)
{
    if (!m_frame || !m_item)
        return;
    painter->save();
    // Combined with the painter's current matrix, so the frame is drawn in the item's own
    // coordinates.
    painter->setMatrix(m_item->graphicsMatrix(), true);
    m_frame->paintFrame(painter);
    painter->restore();
}

void VxCSelectSprite::refreshInfiniteClone()
{
    if (!m_item)
        return;
    const bool hidden = m_item->getParameters(QStringLiteral("InfiniteClone")).toBool();
    for (QGraphicsItem *handle : m_handleItems)
        handle->setVisible(!hidden);
}

void VxCSelectSprite::refreshLockIn()
{
    if (!m_item)
        return;
    const bool hidden = m_item->getParameters(QStringLiteral("LockIn")).toBool();
    for (QGraphicsItem *handle : m_handleItems)
        handle->setVisible(!hidden);
}

// Sets the ninth handle alone; refreshInfiniteClone() and refreshLockIn() set it too, so the
// latest call decides.
void VxCSelectSprite::refreshVisible()
{
    if (!m_item || m_handleItems.size() <= 8)
        return;
    m_handleItems.at(8)->setVisible(m_item->getParameters(QStringLiteral("Visible")).toBool());
}

void VxCSelectSprite::geometryChanging()
{
    const QRectF bounds = computeBoundingRect();
    if (bounds == m_bounds)
        return;
    // Must run before m_bounds changes, while boundingRect() still returns the old area.
    prepareGeometryChange();
    m_bounds = bounds;
}

QRectF VxCSelectSprite::computeBoundingRect() const
{
    if (!m_item || !m_frame)
        return QRectF();
    QRectF bounds = m_item->graphicsMatrix().mapRect(m_item->boundingBox());
    const QSet<int> handles = m_item->handleSet();
    for (int i = 0; i < m_handleItems.size(); ++i) {
        // The item's set numbers handles from 1 and the list counts from 0, so number 9 is entry
        // 8.
        if (handles.contains(i + 1))
            bounds |= m_handleItems.at(i)->boundingRect().translated(m_handleItems.at(i)->pos());
    }
    bounds |= m_frame->menuRect();
    // The frame's margin follows the pen; a width read from a record may be anything.
    const float pen = m_item->getParameters(QStringLiteral("Width")).toFloat();
    // A width of 3.7 gives 3, a negative one 0, and NaN or infinity 0; the cap keeps the
    // conversion to int in range.
    const int width = std::isfinite(pen) ? int(qBound(0.0f, pen, 100000.0f)) : 0;
    return bounds.adjusted(-width, -width, width, width);
}

void VxCSelectSprite::readRadii()
{
    const QVariantMap settings = m_frame ? m_frame->sizeSettings() : QVariantMap();
    m_smallRadius = settings.value(QStringLiteral("nSmallRadius"), 4).toInt();
    m_normalRadius = settings.value(QStringLiteral("nNormalRadius"), 5).toInt();
    m_rotateRadius = settings.value(QStringLiteral("nRotateHandleRadius"), 5).toInt();
}

QRectF VxCSelectSprite::handleRect(int index) const
{
    // Index 8 is tested first, as it would otherwise count as even. With the default radii, index
    // 0 gives a side of 13 (from -6.5 to 6.5) and index 1 a side of 12.
    const int radius
        = index == 8 ? m_rotateRadius : (index % 2 == 0 ? m_normalRadius : m_smallRadius);
    const qreal side = radius + 8;
    return QRectF(-side / 2, -side / 2, side, side);
}
