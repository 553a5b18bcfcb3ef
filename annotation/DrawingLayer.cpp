#include "annotation/DrawingLayer.h"

#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSlideScene.h"

#include <QGraphicsItem>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

// A full render rounds the covered rectangles' tops and bottoms out to bands of this many rows. An
// item is painted once for every rectangle it reaches, and rectangles cut at every other item's
// edge would paint a stroke ten times over; in bands of 128 rows a stroke is painted about twice.
constexpr int kBandRows = 128;
// Room around an item's bounding rect for its antialiased edge.
constexpr int kEdgePixels = 2;

const char *const kLayerName = "kx-drawing-layer";

// The picture pixels an item can change: its bounding rect with room for the antialiased edge.
QRect reachOf(QGraphicsItem *item, const QPointF &origin, const QRect &all)
{
    return item->sceneBoundingRect().translated(-origin).toAlignedRect().adjusted(
               -kEdgePixels, -kEdgePixels, kEdgePixels, kEdgePixels)
        & all;
}

// The bounding rect of the pixels in rect that are not fully transparent; empty when none are.
QRect inkBounds(const QImage &argb, const QRect &rect)
{
    int left = rect.right() + 1, right = rect.left() - 1, top = -1, bottom = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        int first = rect.left();
        while (first <= rect.right() && qAlpha(line[first]) == 0)
            ++first;
        if (first > rect.right())
            continue;
        int last = rect.right();
        while (qAlpha(line[last]) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void clearRect(QImage &argb, const QRect &rect)
{
    const size_t bytes = size_t(rect.width()) * sizeof(QRgb);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memset(argb.scanLine(y) + rect.left() * int(sizeof(QRgb)), 0, bytes);
}

} // namespace

bool DrawingLayer::Seen::operator==(const Seen &other) const
{
    return item == other.item && object == other.object && visible == other.visible
        && transform == other.transform && bounds == other.bounds && opacity == other.opacity;
}

DrawingLayer *DrawingLayer::of(VxSlideScene *scene)
{
    if (!scene)
        return nullptr;
    for (QObject *child : scene->children()) {
        if (child->objectName() == QLatin1String(kLayerName)) {
            if (auto *layer = qobject_cast<DrawingLayer *>(child))
                return layer;
        }
    }
    return new DrawingLayer(scene);
}

DrawingLayer::DrawingLayer(VxSlideScene *scene)
    : QObject(scene)
    , m_scene(scene)
    , m_sceneRect(scene->sceneRect())
    , m_painted(seeNow())
{
    setObjectName(QLatin1String(kLayerName));
    // A scene with items already on it when the layer is made renders them at the first still.
    m_stale = !scene->items().isEmpty();
    follow(scene->presentation());
    connect(scene, &QGraphicsScene::sceneRectChanged, this, &DrawingLayer::sceneRectChanged);
}

void DrawingLayer::sceneRectChanged()
{
    // A scene given its size before anything shows on it (as a new annotation scene is) keeps
    // its layer; any other change of size or place renders the drawing again at the next still.
    const bool nothingShown = std::none_of(
        m_painted.begin(), m_painted.end(), [](const Seen &seen) { return seen.visible; });
    if (m_stale || !nothingShown) {
        m_stale = true;
        return;
    }
    m_sceneRect = m_scene->sceneRect();
    m_image = QImage();
    m_touched = QRegion();
    m_inked = QRegion();
}

void DrawingLayer::follow(VxPresentation *presentation)
{
    if (presentation == m_presentation)
        return;
    disconnect(m_pumpConnection);
    m_presentation = presentation;
    if (presentation)
        m_pumpConnection = connect(presentation, &VxPresentation::signalCommandApplied, this,
            &DrawingLayer::commandApplied);
}

QVector<DrawingLayer::Seen> DrawingLayer::seeNow() const
{
    const QList<QGraphicsItem *> items = m_scene->items(Qt::AscendingOrder);
    QVector<Seen> seen;
    seen.reserve(items.size());
    for (QGraphicsItem *item : items) {
        Seen one;
        one.item = item;
        one.object = item->toGraphicsObject();
        one.visible = item->isVisible();
        one.transform = item->sceneTransform();
        one.bounds = item->boundingRect();
        one.opacity = item->effectiveOpacity();
        seen.append(one);
    }
    return seen;
}

bool DrawingLayer::matchesScene(const QVector<Seen> &now) const
{
    return m_scene->sceneRect() == m_sceneRect && m_scene->presentation() == m_presentation
        && now == m_painted;
}

bool DrawingLayer::isStale()
{
    return m_stale || !matchesScene(seeNow());
}

void DrawingLayer::commandApplied(bool onlyAddedItems)
{
    if (m_stale)
        return;
    const QVector<Seen> now = seeNow();
    // Only added items on top: the items painted before are still there, first, unchanged.
    const bool appended = onlyAddedItems && m_scene->sceneRect() == m_sceneRect
        && now.size() >= m_painted.size()
        && std::equal(m_painted.begin(), m_painted.end(), now.begin());
    if (!appended) {
        m_stale = true;
        return;
    }
    const QRect all(QPoint(0, 0), m_sceneRect.size().toSize());
    const QPointF origin = m_sceneRect.topLeft();
    QRegion reached;
    for (int i = m_painted.size(); i < now.size(); ++i) {
        if (now.at(i).visible)
            reached += reachOf(now.at(i).item, origin, all);
    }
    for (const QRect &rect : reached)
        renderRect(rect);
    m_painted = now;
}

void DrawingLayer::renderRect(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    if (m_image.isNull()) {
        m_image = QImage(m_sceneRect.size().toSize(), QImage::Format_ARGB32);
        m_image.fill(Qt::transparent);
        m_touched = QRegion();
    }
    if (m_touched.intersects(rect))
        clearRect(m_image, rect);
    {
        QPainter painter(&m_image);
        const VxSlideScene::PictureRender picture(m_scene);
        m_scene->render(&painter, QRectF(rect), QRectF(rect).translated(m_sceneRect.topLeft()),
            Qt::IgnoreAspectRatio);
    }
    m_touched += rect;
    m_inked -= rect;
    const QRect inked = inkBounds(m_image, rect);
    if (!inked.isEmpty())
        m_inked += inked;
}

void DrawingLayer::rebuild()
{
    m_sceneRect = m_scene->sceneRect();
    follow(m_scene->presentation());
    const QSize size = m_sceneRect.size().toSize();
    if (m_image.size() != size) {
        m_image = QImage();
    } else {
        for (const QRect &rect : m_touched)
            clearRect(m_image, rect);
    }
    m_touched = QRegion();
    m_inked = QRegion();
    m_painted = seeNow();
    m_stale = false;

    const QRect all(QPoint(0, 0), size);
    const QPointF origin = m_sceneRect.topLeft();
    QRegion covered;
    for (const Seen &seen : m_painted) {
        if (!seen.visible)
            continue;
        const QRect reach = reachOf(seen.item, origin, all);
        if (reach.isEmpty())
            continue;
        const int top = reach.top() / kBandRows * kBandRows;
        const int bottom = std::min(size.height(), (reach.bottom() / kBandRows + 1) * kBandRows);
        covered += QRect(reach.left(), top, reach.width(), bottom - top);
    }
    for (const QRect &rect : covered)
        renderRect(rect);
}

bool DrawingLayer::layOnto(QImage &picture)
{
    if (picture.isNull() || m_scene->sceneRect().size().toSize().isEmpty())
        return false;
    if (isStale())
        rebuild();
    if (m_inked.isEmpty())
        return false;
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter onto(&picture);
    for (const QRect &rect : m_inked)
        onto.drawImage(rect.topLeft(), m_image, rect);
    return true;
}
