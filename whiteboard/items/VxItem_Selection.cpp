/*
 * Keeps one item's selection frame: its points, drawing, hit testing and the drags made through
 * it. updateGeometry derives the points from the item's box in item coordinates, and layOutSprite
 * places the handle items in the scene from them. A drag runs beginTransform, then moveTo,
 * resizeByHandle or rotateTo for each touch, then endTransform. Each step changes the item at once
 * and is remembered, so that transformParam can pass it to the frames of other selected items,
 * which repeat it through itemSelectionActionTransform.
 */
#include "whiteboard/items/VxItem_Selection.h"

#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/CLocalPixmapItem.h"
#include "whiteboard/items/PictureFolder.h"
#include "whiteboard/items/SelectionGeometry.h"
#include "whiteboard/items/VxCSelectBottomCur.h"
#include "whiteboard/items/VxCSelectSprite.h"
#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/shapes/PlaneTransforms.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

namespace {

const QColor kFrameColour(12, 223, 208, 255);
const QColor kLockedColour(220, 220, 220);
const QColor kHandleFill(242, 243, 249);
// The rotate handle sits this many units (pixels on screen) above the top side.
const double kRotateHandleDistance = 25;

// Falls back when there is no application object, or when the property is missing, not a number,
// zero or negative.
int settingInt(const char *name, int fallback)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return fallback;
    const QVariant value = app->property(name);
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok && number > 0 ? number : fallback;
}

// The point distance units from `from` towards `to` (computed in single precision).
QPointF pointTowards(QPointF from, QPointF to, double distance)
{
    const float dx = float(to.x() - from.x());
    const float dy = float(to.y() - from.y());
    const float length = float(std::sqrt(double(dx * dx + dy * dy)));
    // Points that coincide give no direction, and the division below would be by zero.
    if (length == 0)
        return from;
    // The distance may exceed the gap between the points: from (0, 0) towards (0, 10) with
    // distance 25 gives (0, 25).
    const float k = float(distance) / length;
    return QPointF(float(from.x()) + dx * k, float(from.y()) + dy * k);
}

float distanceBetween(QPointF a, QPointF b)
{
    const float dx = float(b.x() - a.x());
    const float dy = float(b.y() - a.y());
    return float(std::sqrt(double(dx * dx + dy * dy)));
}

// Which side of the line through a and b the point lies on (sign of A*x + B*y + C).
float sideOf(QPointF a, QPointF b, QPointF p)
{
    const QVariantMap line = lineEquation(a, b);
    return line.value(QStringLiteral("A")).toFloat() * float(p.x())
        + line.value(QStringLiteral("B")).toFloat() * float(p.y())
        + line.value(QStringLiteral("C")).toFloat();
}

// Handles are numbered clockwise from the top left: 1 top left, 2 top middle, 3 top right, and so
// on to 8, left middle. Corners are therefore odd and sides even; handle n lies at index n - 1 of
// the point lists.
bool isCorner(int handle)
{
    return handle == 1 || handle == 3 || handle == 5 || handle == 7;
}

bool isSide(int handle)
{
    return handle == 2 || handle == 4 || handle == 6 || handle == 8;
}

// The handle opposite k: (k + 4) mod 8, with 0 read as 8.
int oppositeHandle(int handle)
{
    // Handle 1 gives 5 and 6 gives 10 mod 8 = 2; handle 4 gives 0, which is read as 8.
    const int opposite = (handle + 4) % 8;
    return opposite == 0 ? 8 : opposite;
}

// The corners next to a corner along the box's top or bottom side, and along its left or right
// side. A distance from the first line measures the box's height, from the second its width.
int horizontalNeighbour(int corner)
{
    // Pairs 1 with 3 along the top and 5 with 7 along the bottom.
    return (corner == 1 || corner == 5) ? corner + 2 : corner - 2;
}

// Pairs 1 with 7 along the left side and 3 with 5 along the right.
int verticalNeighbour(int corner)
{
    switch (corner) {
    case 1:
        return 7;
    case 3:
        return 5;
    case 5:
        return 3;
    default:
        return 1;
    }
}

bool isSegment(VxPrimitiveItem *item)
{
    const QString type = item->getParameters(QStringLiteral("Type")).toString();
    return type == QLatin1String("VxBasicSegmentItem")
        || type == QLatin1String("VxBasicSegmentItemWith1Arrow");
}

// A limit counts only when it is valid; a default QSize is -1 by -1 and so sets none. A size equal
// to a limit passes.
bool withinSize(QSizeF size, QSize minimum, QSize maximum)
{
    if (minimum.isValid() && (size.width() < minimum.width() || size.height() < minimum.height()))
        return false;
    if (maximum.isValid() && (size.width() > maximum.width() || size.height() > maximum.height()))
        return false;
    return true;
}

} // namespace

// The application properties are written first because loadSettings reads them, and the sprite is
// made before that call so that its handles get the loaded sizes.
VxItem_Selection::VxItem_Selection(VxPrimitiveItem *item)
    : m_item(item)
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->setProperty("nSmallRadius", 6);
        app->setProperty("nNormalRadius", 8);
        app->setProperty("nRotateHandleRadius", 8);
        app->setProperty("nRotateHandleDistance", 10);
        app->setProperty("showMenuButton", true);
        app->setProperty("nMenuButtonWidth", 32);
        app->setProperty("ShowOuterBoundary", true);
    }
    m_sprite = new VxCSelectSprite(this, item);
    m_bottomItem = new VxCSelectBottomCur(item);
    loadSettings(false);
    m_menuButtonSizeScene = QSizeF(32.0, 32.0);
    m_drawHandles = true;
}

// The frame owns both items and deletes them itself; Qt takes an item out of its scene when it is
// deleted.
VxItem_Selection::~VxItem_Selection()
{
    delete m_sprite;
    delete m_bottomItem;
}

QMatrix VxItem_Selection::viewMatrix()
{
    const QCoreApplication *app = QCoreApplication::instance();
    const QVariant value = app ? app->property("matrixWhole") : QVariant();
    if (value.userType() != QMetaType::QMatrix)
        return QMatrix();
    const QMatrix view = value.value<QMatrix>();
    // A determinant under 0.001 also covers mirrored views. The identity is used instead, since
    // layOutSprite has to invert this matrix. A zoom of 0.03 gives 0.0009 and is treated this way.
    if (view.m11() * view.m22() - view.m12() * view.m21() < 0.001)
        return QMatrix();
    return view;
}

// The numbers passed here apply only when the property has no usable value. The picture is loaded
// only on request.
void VxItem_Selection::loadSettings(bool reloadPixmap)
{
    m_smallRadius = settingInt("nSmallRadius", 7);
    m_normalRadius = settingInt("nNormalRadius", 8);
    m_rotateRadius = settingInt("nRotateHandleRadius", 8);
    m_rotateDistance = settingInt("nRotateHandleDistance", 27);
    const QCoreApplication *app = QCoreApplication::instance();
    m_showMenuButton = app && app->property("showMenuButton").toBool();
    m_menuButtonWidth = settingInt("nMenuButtonWidth", 16);
    if (m_sprite)
        m_sprite->resizeHandles();
    if (!reloadPixmap)
        return;
    const int w = m_menuButtonWidth;
    // A picture already of the wanted size is kept. After a failed load the pixmap is empty, so
    // the next request tries again.
    if (m_handlePixmap.size() == QSize(w, w))
        return;
    QPixmap picture;
    if (picture.load(PictureFolder::path(QStringLiteral("BMP/PreviewWnd/property_handle_N.png")),
            nullptr, Qt::ThresholdDither | Qt::AvoidDither))
        m_handlePixmap = picture.scaled(w, w, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else
        m_handlePixmap = QPixmap();
}

void VxItem_Selection::setDrawHandles(bool draw)
{
    m_drawHandles = draw;
}

void VxItem_Selection::adjustFramePen(QPen *pen)
{
    // A text box being typed into shows a dashed frame.
    if (m_item && m_item->getParameters(QStringLiteral("Status")).toInt() == 2)
        pen->setStyle(Qt::DashLine);
}

void VxItem_Selection::paint(QPainter *painter)
{
    if (m_sprite)
        m_sprite->paintFor(painter);
}

void VxItem_Selection::paintFrame(QPainter *painter)
{
    if (m_points.isEmpty() || !m_item)
        return;
    const QSet<int> handles = m_item->handleSet();
    painter->save();
    const QMatrix m = painter->matrix();
    // With the matrix reset, pen widths and radii are in device pixels whatever the zoom;
    // positions are mapped through the saved matrix m instead.
    painter->resetMatrix();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPen previousPen = painter->pen();

    const bool locked = m_item->getParameters(QStringLiteral("LockIn")).toBool();
    QPen pen(locked ? kLockedColour : kFrameColour, 2, Qt::SolidLine);
    adjustFramePen(&pen);
    painter->setPen(pen);
    if (m_drawHandles)
        paintHandles(painter, handles, m);

    if (m_item->getParameters(QStringLiteral("Visible")).toBool()
        && m_item->permission(QStringLiteral("AllowSelect")) && m_points.size() > 7) {
        const int w = m_menuButtonWidth;
        const QPixmap button
            = m_handlePixmap.scaled(w / 2, w / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QPointF at;
        // For a segment the middle of the left and right side points, the centre of its box, is
        // used; other items use the top right corner. With a width of 32 the button is 16 wide and
        // shifted by 5 - 8 = -3 both ways.
        if (isSegment(m_item))
            at = (m.map(m_points.at(7)) + m.map(m_points.at(3))) / 2;
        else
            at = m.map(m_points.at(2)) + QPointF(5 - w / 4, 5 - w / 4);
        painter->drawPixmap(at, button);
    }
    painter->setPen(previousPen);
    painter->restore();
}

bool VxItem_Selection::handlesVisible()
{
    return m_handlesVisible;
}

// Handles outside the item's handle set keep their state, so showing the frame does not bring up a
// handle the item does not offer.
void VxItem_Selection::setHandlesVisible(bool visible)
{
    m_handlesVisible = visible;
    if (!m_item)
        return;
    const QSet<int> handles = m_item->handleSet();
    if (m_sprite) {
        const QVector<QGraphicsItem *> items = m_sprite->handleItems();
        for (int i = 0; i < items.size(); ++i) {
            if (handles.contains(i + 1))
                items.at(i)->setVisible(visible);
        }
        m_sprite->setVisible(visible);
    }
    if (m_bottomItem)
        m_bottomItem->setVisible(visible);
}

void VxItem_Selection::paintHandles(QPainter *painter, const QSet<int> &handles, const QMatrix &m)
{
    if (m_points.size() < 9)
        return;
    const bool locked = m_item->getParameters(QStringLiteral("LockIn")).toBool();
    const bool infiniteClone = m_item->getParameters(QStringLiteral("InfiniteClone")).toBool();
    const bool visible = m_item->getParameters(QStringLiteral("Visible")).toBool();
    // Runs before the points are mapped, so that any change it makes to them is already drawn in
    // this pass.
    refresh();
    QVector<QPointF> mapped;
    for (const QPointF &point : qAsConst(m_points))
        mapped.append(m.map(point));

    // The modulo closes the outline from the eighth point back to the first; the ninth, the rotate
    // handle's, is left out.
    for (int i = 0; i < 8; ++i)
        painter->drawLine(mapped.at(i), mapped.at((i + 1) % 8));

    QPen solid = painter->pen();
    solid.setStyle(Qt::SolidLine);
    if (visible && !infiniteClone && !locked && handles.contains(9)) {
        QPen ring = solid;
        ring.setColor(Qt::white);
        ring.setWidth(3);
        painter->setPen(ring);
        QPainterPath circle;
        // m_rotateHandleView is already in view coordinates, so it is used as it is while the
        // other points go through m.
        circle.addEllipse(m_rotateHandleView, m_rotateRadius, m_rotateRadius);
        painter->drawPath(circle);
        painter->fillPath(circle, kFrameColour);
        painter->setPen(QPen(kFrameColour, 1));
        painter->drawLine(mapped.at(1), m_rotateHandleView);
    }
    painter->setPen(QPen(kFrameColour, 3, Qt::SolidLine));
    // An item set to infinite clone shows its outline but no resize handles.
    if (infiniteClone)
        return;
    for (int handle = 1; handle <= 8; ++handle) {
        if (!handles.contains(handle))
            continue;
        // Corners, the odd handles, get the larger radius.
        const int radius = handle % 2 == 1 ? m_normalRadius : m_smallRadius;
        QPainterPath circle;
        circle.addEllipse(mapped.at(handle - 1), radius, radius);
        painter->drawPath(circle);
        painter->fillPath(circle, kHandleFill);
    }
}

QList<QGraphicsItem *> VxItem_Selection::graphicsItems()
{
    QList<QGraphicsItem *> items = handleItems();
    if (!m_item)
        return items;
    if (m_sprite)
        items.append(m_sprite);
    if (m_bottomItem)
        items.append(m_bottomItem);
    return items;
}

// Leaves out the handles that the item's handle set does not contain; the sprite's list is indexed
// by handle number less one.
QList<QGraphicsItem *> VxItem_Selection::handleItems()
{
    QList<QGraphicsItem *> items;
    if (!m_item || !m_sprite)
        return items;
    const QSet<int> handles = m_item->handleSet();
    const QVector<QGraphicsItem *> all = m_sprite->handleItems();
    for (int i = 0; i < all.size(); ++i) {
        if (handles.contains(i + 1))
            items.append(all.at(i));
    }
    return items;
}

void VxItem_Selection::refresh()
{
    if (m_item)
        m_item->onBoundingBoxChanged(true);
}

bool VxItem_Selection::bottomItemContains(QPointF p)
{
    return m_bottomItem && m_bottomItem->contains(p);
}

// Rebuilds the nine frame points in item coordinates: eight clockwise round the box, starting at
// the top left, then the rotate handle's. Must run after the box changes, as drawing, hit testing
// and resizing all read the stored points.
void VxItem_Selection::updateGeometry()
{
    if (!m_item)
        return;
    const QRectF box = m_item->boundingBox();
    const QPointF topLeft = box.topLeft(), topRight = box.topRight();
    const QPointF bottomRight = box.bottomRight(), bottomLeft = box.bottomLeft();
    const QPointF topMiddle = (topLeft + topRight) / 2;
    const QPointF bottomMiddle = (bottomLeft + bottomRight) / 2;
    QVector<QPointF> points { topLeft, topMiddle, topRight, (topRight + bottomRight) / 2,
        bottomRight, bottomMiddle, bottomLeft, (bottomLeft + topLeft) / 2 };
    // The line from bottom middle to top middle is lengthened by 25 units: at a height of 100 the
    // factor is 125 / 100 = 1.25. A box without height gives no direction, so the point is put
    // straight above.
    const double h = std::hypot(topMiddle.x() - bottomMiddle.x(), topMiddle.y() - bottomMiddle.y());
    if (h > 0)
        points.append(
            bottomMiddle + (topMiddle - bottomMiddle) * ((h + kRotateHandleDistance) / h));
    else
        points.append(topMiddle - QPointF(0, kRotateHandleDistance));
    m_geometryPoints = points;

    const QMatrix view = viewMatrix();
    // A first value from the view alone; layOutSprite replaces it with one that includes the
    // item's matrix, unless it returns early.
    m_rotateHandleView
        = pointTowards(view.map(topMiddle), view.map(points.at(8)), kRotateHandleDistance);
    if (CLocalPixmapItem *icon = m_item->linkIcon())
        icon->setPos(topLeft);
    // Stored before layOutSprite, which reads m_points and not the local list.
    m_points = points;
    layOutSprite();
}

void VxItem_Selection::layOutSprite()
{
    if (m_points.size() <= 8 || !m_sprite || !m_item || m_sprite->handleItems().size() < 9)
        return;
    const QMatrix view = viewMatrix();
    const QMatrix graphics = m_item->graphicsMatrix();
    // The item's matrix acts first, then the view's, which takes item coordinates through the
    // scene to the screen.
    const QMatrix toView = graphics * view;
    const QMatrix fromView = view.inverted();
    const QVector<QGraphicsItem *> handleItems = m_sprite->handleItems();

    const QPointF topMiddleView = toView.map(m_points.at(1));
    // The distance is measured on screen and then mapped back to the scene, so the handle looks
    // equally far away at every zoom. At a zoom of 2 its 25 pixels become 12.5 scene units.
    const QPointF rotateView
        = pointTowards(topMiddleView, toView.map(m_points.at(8)), kRotateHandleDistance);
    handleItems.at(8)->setPos(fromView.map(rotateView));
    const QSet<int> handles = m_item->handleSet();
    for (int handle = 1; handle <= 8; ++handle) {
        if (handles.contains(handle))
            handleItems.at(handle - 1)->setPos(graphics.map(m_points.at(handle - 1)));
    }
    const QPointF topRightView = toView.map(m_points.at(2));
    // The anchor lies 4 screen units beyond the top right corner, on the line of the top side, so
    // it follows the item's rotation.
    m_menuAnchorView = pointTowards(
        topMiddleView, topRightView, distanceBetween(topMiddleView, topRightView) + 4);
    m_menuAnchorScene = fromView.map(m_menuAnchorView);
    if (QGraphicsItem *menu = m_sprite->menuItem())
        menu->setPos(m_menuAnchorScene);
    m_rotateHandleView = rotateView;

    // Dividing pixels by the zoom gives the scene size that fills them: a 32 pixel picture at zoom
    // 2 takes 16 units. When m11 is zero, as in a view turned by a quarter, no zoom can be read
    // from it and three times the button width is used.
    if (view.m11() > 0.0001) {
        m_menuButtonSizeScene
            = QSizeF(m_handlePixmap.width() / view.m11(), m_handlePixmap.height() / view.m11());
    } else {
        const double side
            = view.m11() != 0 ? m_menuButtonWidth / view.m11() * 3 : m_menuButtonWidth * 3;
        m_menuButtonSizeScene = QSizeF(side, side);
    }
    geometryChanging();
}

void VxItem_Selection::geometryChanging()
{
    if (m_sprite)
        m_sprite->geometryChanging();
    if (m_bottomItem)
        m_bottomItem->geometryChanging();
}

// Answers the handle at scene point p, 0 for the body or frame line, or -1 for nothing. The tests
// run from the smallest target to the largest, so a handle lying over the body wins.
int VxItem_Selection::handleAtPoint(QPointF p, bool allowBody, QMatrix viewMatrix)
{
    if (m_points.isEmpty() || !m_item)
        return -1;
    const QMatrix graphics = m_item->graphicsMatrix();
    const QPointF pItem = graphics.inverted().map(p);
    const QMatrix toView = graphics * viewMatrix;
    const QPointF pView = toView.map(pItem);
    const QSet<int> handles = m_item->handleSet();

    int nearest = -1;
    float nearestDistance = 10000;
    for (int handle = 1; handle <= 8; ++handle) {
        if (!handles.contains(handle))
            continue;
        const float d = distanceBetween(toView.map(m_points.at(handle - 1)), pView);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = handle;
        }
    }
    // Distances are in view units, so the reach does not change with the zoom. A normal radius of
    // 8 catches touches less than 16 away, for the smaller side handles too.
    if (nearest > 0 && nearestDistance < m_normalRadius + 8)
        return nearest;

    // The rotate handle's place is worked out as in layOutSprite, so the touch target stays where
    // the handle is put. It comes after the resize handles, which win where the two overlap.
    if (m_item->getParameters(QStringLiteral("Visible")).toBool() && handles.contains(9)
        && m_points.size() > 8) {
        const QPointF rotateView = pointTowards(
            toView.map(m_points.at(1)), toView.map(m_points.at(8)), kRotateHandleDistance);
        if (distanceBetween(rotateView, pView) <= m_rotateRadius + 8)
            return 9;
    }
    // Handle 0 stands for moving; without it in the set, neither the body nor the frame line can
    // be hit.
    if (!handles.contains(0))
        return -1;
    if (allowBody && m_item->containsPoint(p, QVariantMap()))
        return 0;
    // These are the indices of the four corners, with the first repeated to close the ring.
    const int corners[5] = { 0, 2, 4, 6, 0 };
    for (int i = 0; i < 4; ++i) {
        const QPointF a = m_points.at(corners[i]);
        const QPointF b = m_points.at(corners[i + 1]);
        const float dx = float(b.x() - a.x());
        const float dy = float(b.y() - a.y());
        // The limit of 5 is in item coordinates, so on screen it grows and shrinks with the zoom,
        // unlike the reach of the handles.
        if (dx * dx + dy * dy > 1e-6f && pointLineDistance(a, b, pItem) > 5)
            continue;
        // The foot of the perpendicular must lie on the side.
        float t = 0;
        // t is the foot's place along the side, 0 at a and 1 at b. On a level side from x 0 to 10,
        // a point at x 12 gives 1.2 and is rejected, though it is close to the extended line.
        if (std::fabs(dx) > 1e-6f) {
            const float dot = float(pItem.x() - a.x()) * dx + float(pItem.y() - a.y()) * dy;
            const float footX = float(a.x()) + dx * (dot / (dx * dx + dy * dy));
            t = (footX - float(a.x())) / dx;
        } else if (std::fabs(dy) > 1e-6f) {
            t = float(pItem.y() - a.y()) / dy;
        }
        if (t >= 0 && t <= 1)
            return 0;
    }
    return -1;
}

// Follows the same choice as paintFrame: the box centre for a segment, the top right corner for
// other items.
QPointF VxItem_Selection::menuButtonAnchor(const QMatrix &m) const
{
    if (isSegment(m_item))
        return (m.map(m_points.at(7)) + m.map(m_points.at(3))) / 2;
    return m.map(m_points.at(2));
}

bool VxItem_Selection::menuButtonAt(QPointF p, QMatrix viewMatrix)
{
    if (m_points.size() < 8 || !m_item)
        return false;
    const QMatrix m = viewMatrix * m_item->graphicsMatrix();
    const double w = m_menuButtonWidth;
    // The target reaches one width left of and above the anchor and half a width past it: for a
    // width of 32, a square of 48 from -32 to +16.
    const QPointF corner = menuButtonAnchor(m) - QPointF(w, w);
    return QRectF(corner, QSizeF(1.5 * w, 1.5 * w)).contains(m.map(p));
}

QGraphicsItem *VxItem_Selection::menuItem()
{
    return m_sprite ? m_sprite->menuItem() : nullptr;
}

// The area is three times the button's size each way, in scene units: a button of 16 gives 48.
QRectF VxItem_Selection::menuRect() const
{
    return QRectF(m_menuAnchorScene, m_menuButtonSizeScene * 3);
}

QVector<QPointF> VxItem_Selection::mappedGeometryPoints(const QMatrix &m) const
{
    QVector<QPointF> mapped;
    for (const QPointF &point : m_geometryPoints)
        mapped.append(m.map(point));
    return mapped;
}

// Fixes what the whole drag is measured against: the touch point, the item's matrix and angle, and
// for a resize the anchor and starting distances that later become the divisors of the total
// scale.
void VxItem_Selection::beginTransform(int handle, float x, float y)
{
    const QPointF touch(x, y);
    m_startPoint = m_lastPoint = m_downPoint = touch;
    // Totals count from this drag's start; a refused first step must not report the last drag's.
    m_totalOffset = QPointF();
    m_totalScale = QPointF(1.0, 1.0);
    m_currentHandle = handle;
    m_startMatrix = m_item ? m_item->graphicsMatrix() : QMatrix();
    m_startAngle = m_item ? m_item->getParameters(QStringLiteral("Angle")).toFloat() : 0;
    geometryChanging();
    const QVector<QPointF> pts = mappedGeometryPoints(m_startMatrix);
    // Without all nine points no anchor is set; resizeByHandle refuses such a frame too.
    if (pts.size() < 9)
        return;
    if (isCorner(handle)) {
        const int anchor = oppositeHandle(handle);
        m_scaleAnchor = pts.at(anchor - 1);
        const QPointF grabbed = pts.at(handle - 1);
        m_initialDistance2
            = pointLineDistance(m_scaleAnchor, pts.at(horizontalNeighbour(anchor) - 1), grabbed);
        m_initialDistance1
            = pointLineDistance(m_scaleAnchor, pts.at(verticalNeighbour(anchor) - 1), grabbed);
    } else if (isSide(handle)) {
        const int anchor = oppositeHandle(handle);
        m_scaleAnchor = pts.at(anchor - 1);
        // The opposite side: the corners numbered anchor - 1 and anchor + 1.
        const QPointF c1 = pts.at(anchor - 2);
        // The modulo matters for anchor 8, whose next corner is 1. A side drag changes one size,
        // and its starting value is kept in m_initialDistance2 whether it is a height or a width.
        const QPointF c2 = pts.at(anchor % 8);
        m_initialDistance2 = pointLineDistance(c1, c2, pts.at(handle - 1));
    } else if (handle == 9) {
        // The centre is set once at the press, so that all steps of the drag turn about the same
        // point.
        m_rotateCentre = m_startMatrix.map((m_geometryPoints.at(0) + m_geometryPoints.at(4)) / 2);
    }
}

void VxItem_Selection::endTransform(float, float)
{
    if (m_item)
        m_item->setBoundingBox(m_item->boundingBox(), true);
    geometryChanging();
    // Only the handle is cleared. Totals, anchor and start angle stay, so the command parameters
    // can still be read after the release.
    m_currentHandle = -1;
}

// The item moves by the step since the last touch, while the total counts from the press: pressed
// at 10 and moved to 13 and then 18, the steps are 3 and 5 and the total is 8.
void VxItem_Selection::moveTo(float x, float y)
{
    const QPointF touch(x, y);
    m_lastStep = touch - m_lastPoint;
    m_totalOffset = touch - m_startPoint;
    if (m_item)
        m_item->translateBy(float(m_lastStep.x()), float(m_lastStep.y()));
    geometryChanging();
    m_lastPoint = touch;
}

// Turns about this frame's own centre, so a follower takes the leader's angle but not its centre.
void VxItem_Selection::rotateByStep(QVariant angle)
{
    m_lastAngleStep = angle.toFloat();
    if (m_item)
        m_item->rotateBy(m_rotateCentre, m_lastAngleStep);
    geometryChanging();
}

// The step is the difference between the directions from the centre to the last touch and to this
// one, so the finger's distance from the centre has no effect. m_lastPoint must advance, or the
// same angle would be applied again.
float VxItem_Selection::rotateTo(float x, float y)
{
    const float cx = float(m_rotateCentre.x()), cy = float(m_rotateCentre.y());
    const float step = directionAngle(cx, cy, float(m_lastPoint.x()), float(m_lastPoint.y()), true)
        - directionAngle(cx, cy, x, y, true);
    m_lastAngleStep = step;
    if (m_item)
        m_item->rotateBy(m_rotateCentre, step);
    geometryChanging();
    m_lastPoint = QPointF(x, y);
    return step;
}

// kNoScaleStep marks an axis without a step. If both are so marked nothing happens; if one is, it
// becomes 1 and keeps its size while the other scales.
void VxItem_Selection::scaleAsFollower(QVariant params)
{
    const QVariantMap map = params.toMap();
    QPointF rate = map.value(QStringLiteral("scaleRate")).toPointF();
    if (rate.x() <= kNoScaleStep && rate.y() <= kNoScaleStep)
        return;
    if (rate.x() <= kNoScaleStep)
        rate.setX(1);
    if (rate.y() <= kNoScaleStep)
        rate.setY(1);
    const int handler = map.value(QStringLiteral("handler")).toInt();
    if (handler < 1 || handler > 8 || !m_item || m_geometryPoints.size() < 8)
        return;
    // The fixed point is the follower's own opposite handle, mapped with its present matrix at
    // each step since earlier steps may have changed it.
    m_scaleAnchor = m_item->graphicsMatrix().map(m_geometryPoints.at(oppositeHandle(handler) - 1));
    m_item->scaleBy(m_scaleAnchor, float(rate.x()), float(rate.y()));
    geometryChanging();
}

// Scales the item so that the dragged handle meets the touch while the opposite one stays. A
// refused step leaves the item alone and answers kNoScaleStep.
double VxItem_Selection::resizeByHandle(
    int handle, float x, float y, bool keepRatio, QSize sizeMin, QSize sizeMax)
{
    // Set before anything can be refused, so that followers asking after a refused step are not
    // given the previous one again.
    m_scaleRate = QPointF(kNoScaleStep, kNoScaleStep);
    if (!m_item)
        return kNoScaleStep;
    const QVector<QPointF> pts = mappedGeometryPoints(m_item->graphicsMatrix());
    if (pts.size() < 9)
        return kNoScaleStep;
    const QPointF touch(x, y);
    const QRectF box = m_item->boundingBox();

    if (isSide(handle)) {
        const int anchorHandle = oppositeHandle(handle);
        const QPointF anchor = pts.at(anchorHandle - 1);
        const QPointF c1 = pts.at(anchorHandle - 2);
        const QPointF c2 = pts.at(anchorHandle % 8);
        // The two signs multiply to a positive number only while the touch is on the side where
        // the drag began.
        if (sideOf(c1, c2, m_downPoint) * sideOf(c1, c2, touch) <= 0)
            return kNoScaleStep; // reached or crossed the opposite side
        const float d = pointLineDistance(c1, c2, touch);
        const QSize minimum = m_item->minimumSize();
        if (handle == 2 || handle == 6) {
            // s relates the touch to the present box, the total below to the box at the press.
            // Starting at a height of 100 and now at 150, a touch at distance 180 scales by 1.2
            // and gives a total of 1.8.
            const float s = float(d / box.height());
            // The height may not fall under 5, or under the item's own minimum where that is
            // larger.
            if (d < qMax(5, minimum.height()))
                return kNoScaleStep;
            m_scaleRate = QPointF(1, s);
            m_item->scaleBy(anchor, 1, s);
            m_totalScale = QPointF(1, d / m_initialDistance2);
            geometryChanging();
            return s;
        }
        const float s = float(d / box.width());
        // This is the same floor as for the height: 5 or the minimum width, whichever is larger.
        if (d < (minimum.width() < 6 ? 5 : minimum.width()))
            return kNoScaleStep;
        m_scaleRate = QPointF(s, 1);
        m_item->scaleBy(anchor, s, 1);
        m_totalScale = QPointF(d / m_initialDistance2, 1);
        geometryChanging();
        return s;
    }
    if (isCorner(handle)) {
        const int anchorHandle = oppositeHandle(handle);
        const QPointF anchor = pts.at(anchorHandle - 1);
        const QPointF heightLineEnd = pts.at(horizontalNeighbour(anchorHandle) - 1);
        const QPointF widthLineEnd = pts.at(verticalNeighbour(anchorHandle) - 1);
        // The touch must stay on its starting side of both lines through the anchor; past either
        // one the box would have to turn inside out.
        if (sideOf(anchor, heightLineEnd, m_downPoint) * sideOf(anchor, heightLineEnd, touch) <= 0)
            return kNoScaleStep;
        if (sideOf(anchor, widthLineEnd, m_downPoint) * sideOf(anchor, widthLineEnd, touch) <= 0)
            return kNoScaleStep;
        const float widthDistance = pointLineDistance(anchor, widthLineEnd, touch);
        const float heightDistance = pointLineDistance(anchor, heightLineEnd, touch);
        if (widthDistance < 5 || heightDistance < 5)
            return kNoScaleStep;
        if (keepRatio)
            return resizeKeepRatio(widthDistance, heightDistance, anchor, sizeMin, sizeMax);
        return resizeFree(widthDistance, heightDistance, anchor);
    }
    return kNoScaleStep;
}

// Scales both ways by one factor, taken from the axis that grew less. From 200 by 100 with the
// touch at 300 and 120, the ratios are 1.5 and 1.2, so the total is 1.2 and the step is 120
// divided by the present height.
double VxItem_Selection::resizeKeepRatio(
    float d1, float d2, QPointF anchor, QSize sizeMin, QSize sizeMax)
{
    const QRectF before = m_item->boundingBox();
    const double r1 = d1 / m_initialDistance1;
    const double r2 = d2 / m_initialDistance2;
    const QPointF previousTotal = m_totalScale;
    m_totalScale = QPointF(qMin(r1, r2), qMin(r1, r2));
    float s = r1 <= r2 ? float(d1 / before.width()) : float(d2 / before.height());
    // The scaled box is worked out on paper first, about the anchor in item coordinates, so the
    // limits are checked before the item changes.
    const QPointF localAnchor = m_item->graphicsMatrix().inverted().map(anchor);
    const QRectF scaled
        = matrixScaleAt(s, s, float(localAnchor.x()), float(localAnchor.y())).mapRect(before);
    // A size outside the limits turns this step into a scale of 1, which leaves the box as it is.
    if (!withinSize(scaled.size(), sizeMin, sizeMax))
        s = 1;
    m_scaleRate = QPointF(s, s);
    m_item->scaleBy(anchor, s, s);
    const QRectF after = m_item->boundingBox();
    // An unchanged box means the step was not taken, so the total goes back to the last one that
    // was; otherwise the undo command would report a size the item never had.
    if (qFuzzyCompare(after.left(), before.left()) && qFuzzyCompare(after.top(), before.top())
        && qFuzzyCompare(after.right(), before.right())
        && qFuzzyCompare(after.bottom(), before.bottom()))
        m_totalScale = previousTotal;
    geometryChanging();
    return s;
}

// Scales width and height independently. At a present size of 200 by 100, a touch 250 and 80 from
// the anchor's lines gives steps of 1.25 and 0.8.
double VxItem_Selection::resizeFree(float d1, float d2, QPointF anchor)
{
    m_totalScale = QPointF(d1 / m_initialDistance1, d2 / m_initialDistance2);
    const QRectF before = m_item->boundingBox();
    const float sx = float(d1 / before.width());
    const float sy = float(d2 / before.height());
    m_scaleRate = QPointF(sx, sy);
    m_item->scaleBy(anchor, sx, sy);
    geometryChanging();
    // Items with their own size rules (text boxes) may take another size than asked: report the
    // step they really took.
    const QRectF after = m_item->boundingBox();
    // The tolerance is a thousandth of the size asked for and at least 0.001, so rounding in
    // single precision does not count as a refusal: at 200 a difference up to 0.2 is ignored.
    if (std::fabs(after.width() - d1) > 1e-3 * qMax(1.0, double(d1))
        || std::fabs(after.height() - d2) > 1e-3 * qMax(1.0, double(d2))) {
        // Both values are corrected, since the step goes to the followers and the total to the
        // undo command.
        m_scaleRate = QPointF(after.width() / before.width(), after.height() / before.height());
        m_totalScale
            = QPointF(after.width() / m_initialDistance1, after.height() / m_initialDistance2);
    }
    // The vertical step alone is returned; m_scaleRate holds both.
    return sy;
}

// Replays one phase of another item's drag on this one. The map holds a single step, and the phase
// under "phrase" decides what is done; an unknown phase does nothing.
void VxItem_Selection::itemSelectionActionTransform(QVariantMap params)
{
    const QString phrase = params.value(QStringLiteral("phrase")).toString();
    qCDebug(kxWhiteboard) << "VxItem_Selection::itemSelectionActionTransform"
                          << " strPhrase:" << phrase;
    if (!m_item)
        return;
    if (phrase == QLatin1String("performTouchStart")) {
        m_startMatrix = m_item->graphicsMatrix();
        m_startAngle = m_item->getParameters(QStringLiteral("Angle")).toFloat();
        // The centre of this item's own box is taken, so each follower turns in place and not
        // about the leader.
        if (m_geometryPoints.size() > 4)
            m_rotateCentre
                = m_startMatrix.map((m_geometryPoints.at(0) + m_geometryPoints.at(4)) / 2);
    } else if (phrase == QLatin1String("performTouchMove")) {
        const int handler = params.value(QStringLiteral("handler")).toInt();
        if (handler == 0) {
            // Each kind of step asks this item's own permission first, so one that cannot move,
            // turn or scale stays as it is while the rest of the selection changes.
            if (m_item->isMovable()) {
                const QPointF offset = params.value(QStringLiteral("offset")).toPointF();
                m_item->translateBy(float(offset.x()), float(offset.y()));
                geometryChanging();
            }
        } else if (handler == 9) {
            if (m_item->isRotatable())
                rotateByStep(params.value(QStringLiteral("angle")));
        } else if (handler >= 1 && handler <= 8) {
            if (m_item->getParameters(QStringLiteral("CanScaleWhenSlave")).toBool()
                && m_item->handleSet().contains(handler))
                scaleAsFollower(params);
        }
    } else if (phrase == QLatin1String("performTouchEnd")) {
        geometryChanging();
        m_currentHandle = -1;
    }
}

// Gives the last step in the form itemSelectionActionTransform reads. Handles other than 0 and 9
// get the scale, and so does -1 when no drag is running, so a reader must look at "handler" first.
QVariant VxItem_Selection::transformParam(const QString &name)
{
    if (name != QLatin1String("itemActionTransformParam"))
        return QVariant();
    QVariantMap map;
    map.insert(QStringLiteral("handler"), m_currentHandle);
    if (m_currentHandle == 0)
        map.insert(QStringLiteral("offset"), m_lastStep);
    else if (m_currentHandle == 9)
        map.insert(QStringLiteral("angle"), m_lastAngleStep);
    else
        map.insert(QStringLiteral("scaleRate"), m_scaleRate);
    return map;
}

// Taken from the item's angle and not summed from the steps, so it shows the rotation the item
// really holds.
float VxItem_Selection::angleSinceStart()
{
    return m_item ? m_item->getParameters(QStringLiteral("Angle")).toFloat() - m_startAngle : 0;
}

// The keys are the names of the application properties that loadSettings reads; the values are
// those in use, fallbacks included.
QVariantMap VxItem_Selection::sizeSettings() const
{
    return { { QStringLiteral("nSmallRadius"), m_smallRadius },
        { QStringLiteral("nNormalRadius"), m_normalRadius },
        { QStringLiteral("nRotateHandleRadius"), m_rotateRadius },
        { QStringLiteral("nRotateHandleDistance"), m_rotateDistance },
        { QStringLiteral("nMenuButtonWidth"), m_menuButtonWidth },
        { QStringLiteral("showMenuButton"), m_showMenuButton } };
}

void VxItem_Selection::refreshInfiniteClone()
{
    if (m_sprite)
        m_sprite->refreshInfiniteClone();
}

void VxItem_Selection::refreshLockIn()
{
    if (m_sprite)
        m_sprite->refreshLockIn();
}

void VxItem_Selection::refreshVisible()
{
    if (m_sprite)
        m_sprite->refreshVisible();
}
