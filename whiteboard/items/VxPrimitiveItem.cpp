/*
 * Gives a whiteboard item its geometry, touch handling, parameters and link icon. The geometry is
 * an unrotated box, an angle in radians and a stored matrix; the matrix Qt draws with is rebuilt
 * as a rotation about the box's centre, so moves, turns and scalings must update these together. A
 * touch is first given to actionAtPoint, which picks an action, and the performTouch methods then
 * pass events to the current one. The selection frame is made on demand and owned by the item.
 * Parameters arrive by string key, and keys not handled here go on to VxPrimitiveItemImpl.
 */
#include "whiteboard/items/VxPrimitiveItem.h"

#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/CLocalPixmapItem.h"
#include "whiteboard/items/VxCSelectSprite.h"
#include "whiteboard/items/VxItemMenuButtonAction.h"
#include "whiteboard/items/VxItemTransformActionAdjust.h"
#include "whiteboard/items/VxItemTransformActionClone.h"
#include "whiteboard/items/VxItemTransformActionDirectMove.h"
#include "whiteboard/items/VxItemTransformActionTopLevelTransform.h"
#include "whiteboard/items/VxItem_Selection.h"
#include "whiteboard/shapes/PlaneTransforms.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QJsonValue>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace {

// QMatrix products apply the left factor first, so the products below read from left to right in
// the order the steps happen.
QMatrix translation(double dx, double dy)
{
    QMatrix m;
    m.translate(dx, dy);
    return m;
}

// The matrix a parameter value carries: a QMatrix, else the identity.
QMatrix matrixOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QMatrix)
        return value.value<QMatrix>();
    return QMatrix();
}

// The link icon: two chain links, drawn here since no picture file carries it.
QPixmap drawLinkIcon()
{
    // Twice the 22 by 10 that updateInteractiveIcon scales it to at factor 1. The second link
    // starts at 21 and the first ends at 23, so the two overlap.
    QPixmap picture(44, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 120, 220), 3));
    painter.drawRoundedRect(QRectF(3, 4, 20, 12), 6, 6);
    painter.drawRoundedRect(QRectF(21, 4, 20, 12), 6, 6);
    return picture;
}

} // namespace

VxPrimitiveItem::VxPrimitiveItem(const QString &kindId)
    : VxPrimitiveItemImpl(kindId)
{
    // Hover events are wanted only while a cover lies on the item; the CoverLayer parameter
    // switches them on.
    setAcceptHoverEvents(false);
}

// QGraphicsObject cannot be copied, so the Qt side starts afresh, outside any scene, and its
// matrix, visibility and hover setting are carried over by hand. The selection frame and the
// current action stay with the original.
VxPrimitiveItem::VxPrimitiveItem(const VxPrimitiveItem &other)
    : QGraphicsObject()
    , VxPrimitiveItemImpl(other)
    , VxCoverLayer(other)
{
    setAcceptHoverEvents(other.m_coverOn);
    m_storedMatrix = other.m_storedMatrix;
    setGraphicsMatrix(other.graphicsMatrix());
    setVisible(other.isVisible());
    if (other.m_linkIcon) {
        m_interactiveType = other.m_interactiveType;
        m_interactiveValue = other.m_interactiveValue;
        // Builds a separate icon for the copy, since the original's belongs to the original.
        updateInteractiveIcon();
    }
}

VxPrimitiveItem::~VxPrimitiveItem()
{
    // The scene is told first, while the frame and the action still exist. For an item in no
    // scene, or in another kind of scene, the cast gives null and this step is passed over.
    if (auto *slide = dynamic_cast<VxSlideScene *>(scene()))
        slide->forgetDestroyedItem(this);
    delete m_currentAction;
    m_currentAction = nullptr;
    delete m_selection;
    m_selection = nullptr;
}

// Creates the frame on first use and so does not answer null. Code that merely passes on a change
// should test m_selection instead. The item keeps ownership, and a pointer taken here ends with
// deleteSelection.
VxItem_Selection *VxPrimitiveItem::itemSelection()
{
    if (!m_selection) {
        m_selection = new VxItem_Selection(this);
        // The flags set before the frame existed, in the order an item read from JSON sets them.
        if (m_infiniteClone)
            m_selection->refreshInfiniteClone();
        if (m_lockIn)
            m_selection->refreshLockIn();
        if (!isVisible())
            m_selection->refreshVisible();
    }
    return m_selection;
}

// The frame may be needed again later: itemSelection then makes a new one and applies the clone,
// lock and visibility flags to it.
void VxPrimitiveItem::deleteSelection()
{
    delete m_selection;
    m_selection = nullptr;
}

void VxPrimitiveItem::paintSelection(QPainter *painter)
{
    VxItem_Selection *frame = itemSelection();
    frame->loadSettings(true);
    frame->paint(painter);
}

// Works on the action chosen earlier by actionAtPoint or createActionByName; without one it does
// nothing and answers null.
VxItemTransformAction *VxPrimitiveItem::performTouchStart(QPointF p, const QVariantMap &params)
{
    if (m_currentAction)
        m_currentAction->performTouchStart(p, params);
    return m_currentAction;
}

VxItemTransformAction *VxPrimitiveItem::performTouchMove(QPointF p, const QVariantMap &params)
{
    if (m_currentAction)
        m_currentAction->performTouchMove(p, params);
    return m_currentAction;
}

// The action stays current after the touch ends; it is deleted when the next one is chosen or the
// item goes.
VxItemTransformAction *VxPrimitiveItem::performTouchEnd(QPointF p, const QVariantMap &params)
{
    if (m_currentAction)
        m_currentAction->performTouchEnd(p, params);
    return m_currentAction;
}

namespace {

// The result is not stored as the current action, so the performTouch methods do not reach it and
// the next choice does not delete it.
VxItemTransformAction *menuButtonAction(VxPrimitiveItem *item, const QString &type, QPointF p)
{
    auto *action = new VxItemMenuButtonAction(item);
    action->setProperty(QStringLiteral("MenuActionType"), type);
    action->setProperty(QStringLiteral("MenuShowPtn"), p);
    return action;
}

} // namespace

// The order of the tests decides what wins where targets overlap. On a selected item it is the
// frame's menu button, the link icon, the text board, an adjust point, the clone drag, the handles
// and last the frame's bottom item. The previous action is deleted first, so a pointer from an
// earlier call must not be used after this one, even if the answer is null.
VxItemTransformAction *VxPrimitiveItem::actionAtPoint(QPointF p, const QVariantMap &params)
{
    delete m_currentAction;
    m_currentAction = nullptr;
    if (!isVisible())
        return nullptr;
    const QString linkInfo = QStringLiteral("HyperfLinkInfoType");

    if (getParameters(QStringLiteral("State")).toInt() == 1) {
        const QMatrix view = VxItem_Selection::viewMatrix();
        // The menu button is tested in the item's own coordinates, while the handles and the
        // bottom item below take the point as it came.
        const QPointF local = graphicsMatrix().inverted().map(p);
        VxItem_Selection *frame = itemSelection();
        if (frame->menuButtonAt(local, view)) {
            // The first flag that holds names the button: an item that is both a clone source and
            // locked gets the clone button.
            QString type = QStringLiteral("GeneralMenuButton");
            if (getParameters(QStringLiteral("InfiniteClone")).toBool())
                type = QStringLiteral("InfiniteCloneMenuButton");
            else if (getParameters(QStringLiteral("LockIn")).toBool())
                type = QStringLiteral("LockInMenuButton");
            else if (!getParameters(QStringLiteral("Visible")).toBool())
                type = QStringLiteral("VisibleMenuButton");
            return menuButtonAction(this, type, p);
        }
        if (!isEditable()) {
            if (hitInteractiveIcon(p, view)) {
                m_isLink = false;
                return menuButtonAction(this, linkInfo, p);
            }
            // Only notes that the touch fell on the link's box; the search for an action goes on.
            m_isLink = hitLinkBox(p, view);
        } else {
            m_isLink = false;
            if (hitInteractiveIcon(p, view))
                return menuButtonAction(this, linkInfo, p);
        }
        if (getParameters(QStringLiteral("isPickedHyperplayItem")).toBool()
            && getParameters(QStringLiteral("Type"))
                   .toString()
                   .contains(QLatin1String("ZtTextBoard")))
            return menuButtonAction(this, QStringLiteral("HyperfPlayInfoType"), p);
        // Tried before the handles and the body, so an adjust point lying over either can still be
        // grabbed.
        const QString adjustName = adjustPointAt(p);
        if (!adjustName.isEmpty()) {
            m_currentAction = new VxItemTransformActionAdjust(this, adjustName);
            return m_currentAction;
        }
        const bool infiniteClone = getParameters(QStringLiteral("InfiniteClone")).toBool();
        if ((containsPoint(p, params) || frame->bottomItemContains(p)) && infiniteClone) {
            m_currentAction = new VxItemTransformActionClone(this);
            return m_currentAction;
        }
        // A negative answer means no handle; 0 is a valid one, hence the test against -1.
        const int handle = frame->handleAtPoint(p, true, view);
        if (handle > -1 && !infiniteClone) {
            m_currentAction = new VxItemTransformActionTopLevelTransform(this, handle);
            return m_currentAction;
        }
        // A clone source answers nothing on its handles: a drag there is never a resize.
        if (!infiniteClone && frame->bottomItemContains(p)) {
            // A drag on the bottom item runs as a transform with handle 0.
            m_currentAction = new VxItemTransformActionTopLevelTransform(this, 0);
            return m_currentAction;
        }
        return nullptr;
    }

    // An item that is not selected takes the view from the caller; without a CanvasMatrix the view
    // is the identity.
    const QVariant canvasMatrix = params.value(QStringLiteral("CanvasMatrix"));
    const QMatrix view
        = canvasMatrix.userType() == QMetaType::QMatrix ? canvasMatrix.value<QMatrix>() : QMatrix();
    if (!isEditable()) {
        // The box is tried before the icon here, the other way round from the selected case. A
        // touch inside it sets m_isLink and still goes on to the clone or move below.
        if (hitLinkBox(p, view)) {
            m_isLink = true;
        } else {
            m_isLink = false;
            if (hitInteractiveIcon(p, view))
                return menuButtonAction(this, linkInfo, p);
        }
    } else {
        m_isLink = false;
        if (hitInteractiveIcon(p, view))
            return menuButtonAction(this, linkInfo, p);
    }
    if (containsPoint(p, params)) {
        if (getParameters(QStringLiteral("InfiniteClone")).toBool())
            m_currentAction = new VxItemTransformActionClone(this);
        else
            m_currentAction = new VxItemTransformActionDirectMove(this);
        return m_currentAction;
    }
    return nullptr;
}

// The caller names the action and no hit test decides, so the adjust name may be empty and the
// handle -1 if nothing lies at the point. A name not listed leaves no current action and answers
// null.
VxItemTransformAction *VxPrimitiveItem::createActionByName(
    const QString &className, QPointF p, const QVariantMap &)
{
    delete m_currentAction;
    m_currentAction = nullptr;
    if (className == QLatin1String("VxItemTransformActionAdjust"))
        m_currentAction = new VxItemTransformActionAdjust(this, adjustPointAt(p));
    else if (className == QLatin1String("VxItemTransformActionTopLevelTransform"))
        m_currentAction = new VxItemTransformActionTopLevelTransform(
            this, itemSelection()->handleAtPoint(p, true, QMatrix()));
    else if (className == QLatin1String("VxItemTransformActionDirectMove"))
        m_currentAction = new VxItemTransformActionDirectMove(this);
    else if (className == QLatin1String("VxItemTransformActionClone"))
        m_currentAction = new VxItemTransformActionClone(this);
    return m_currentAction;
}

VxItemTransformAction *VxPrimitiveItem::currentAction()
{
    return m_currentAction;
}

float VxPrimitiveItem::scaleFactor()
{
    const QCoreApplication *app = QCoreApplication::instance();
    // A missing property reads as an empty string and so as 0, which like a negative or unreadable
    // value falls back to 1.
    const float factor = app ? app->property("scalefactor").toString().toFloat() : 0.0f;
    return factor > 0 ? factor : 1.0f;
}

// m_angle is kept in radians, while the rotation matrices here are built from degrees.
float VxPrimitiveItem::degreesOf(float radians)
{
    return float(double(radians) * 180.0 / 3.1415926);
}

QObject *VxPrimitiveItem::asObject()
{
    return this;
}

void VxPrimitiveItem::takeSelectionPath(const QPainterPath &) { }

// Draws the item into a new picture that the caller owns, with a margin of 50 on each side for
// what reaches beyond the box, such as a wide pen.
QPixmap *VxPrimitiveItem::renderToPixmap()
{
    const QPolygonF corners = getParameters(QStringLiteral("GroupInitPoints")).value<QPolygonF>();
    QRectF area;
    if (!corners.isEmpty()) {
        float left = float(corners.first().x());
        float top = float(corners.first().y());
        float right = left;
        float bottom = top;
        // A turned item has any of its corners outermost, so all of them are taken.
        for (const QPointF &corner : corners) {
            left = qMin(left, float(corner.x()));
            top = qMin(top, float(corner.y()));
            right = qMax(right, float(corner.x()));
            bottom = qMax(bottom, float(corner.y()));
        }
        area = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    auto *picture = new QPixmap(int(area.width() + 100), int(area.height() + 100));
    picture->fill(Qt::transparent);
    QPainter painter(picture);
    // First the item's own matrix, then a shift that brings the area's corner to (50, 50). An 80
    // by 40 area at (200, 300) gives a 180 by 140 picture and a shift of (-150, -250).
    painter.setMatrix(graphicsMatrix() * translation(50 - area.x(), 50 - area.y()));
    QStyleOptionGraphicsItem option;
    // Called without a widget, so a paint used here must cope with a null one.
    paint(&painter, &option, nullptr);
    return picture;
}

float VxPrimitiveItem::penWidth()
{
    return getParameters(QStringLiteral("Width")).toFloat();
}

void VxPrimitiveItem::restoreGeometry(float, QMatrix, QRectF) { }

void VxPrimitiveItem::updateAdjustPoint(const QString &, const QVariant &) { }

void VxPrimitiveItem::setMinimumSize(QSize size)
{
    m_minimumSizeHint = size;
}

QSize VxPrimitiveItem::minimumSize()
{
    return QSize(9, 9);
}

void VxPrimitiveItem::setMaximumSize(QSize size)
{
    m_maximumSizeHint = size;
}

QSize VxPrimitiveItem::maximumSize()
{
    return QSize(5000, 5000);
}

// The icon ignores zoom and rotation, so it is tested in view coordinates: a rectangle of the
// pixmap's size from where the box's bottom left corner is seen. For a box at (10, 20) of 100 by
// 50, an identity matrix and view and a 22 by 10 icon, it spans (10, 70) to (32, 80).
bool VxPrimitiveItem::hitInteractiveIcon(QPointF p, QMatrix view)
{
    // The icon object outlives its link, merely hidden, so its existence alone does not mean there
    // is a link.
    if (!m_linkIcon || m_interactiveType.isEmpty() || m_interactiveValue.isEmpty())
        return false;
    const QMatrix toView = graphicsMatrix() * view;
    const QRectF box = boundingBox();
    const QPointF corner = toView.map(QPointF(box.left(), box.top() + box.height()));
    return QRectF(corner, QSizeF(m_iconPixmap.size())).contains(view.map(p));
}

bool VxPrimitiveItem::hitLinkBox(QPointF p, QMatrix view)
{
    if (!m_linkIcon || m_interactiveType.isEmpty() || m_interactiveValue.isEmpty())
        return false;
    const QMatrix toView = graphicsMatrix() * view;
    // For a turned item this is the upright rectangle round it: a 100 by 100 box at 45 degrees
    // answers over about 141 by 141.
    return toView.mapRect(boundingBox()).contains(view.map(p));
}

bool VxPrimitiveItem::containsPoint(QPointF p, const QVariantMap &)
{
    // Mapping the point back, rather than the box forward, keeps the test exact for turned items.
    return boundingBox().contains(graphicsMatrix().inverted().map(p));
}

bool VxPrimitiveItem::intersectsPath(const QPainterPath &path, const QVariantMap &)
{
    const QPainterPath local = graphicsMatrix().inverted().map(path);
    const QRectF box = boundingBox();
    // The cheap test of the two rectangles comes first. The path's inside counts too, so a path
    // drawn right round the item hits it without touching its box.
    return local.boundingRect().intersects(box) && local.intersects(box);
}

QMatrix VxPrimitiveItem::storedMatrix()
{
    return m_storedMatrix;
}

// Tells storedMatrixChanged after the new matrix is in place. The move, turn and scale methods
// below assign m_storedMatrix directly and so do not trigger it.
void VxPrimitiveItem::setStoredMatrix(const QMatrix &matrix)
{
    m_storedMatrix = matrix;
    storedMatrixChanged();
}

void VxPrimitiveItem::storedMatrixChanged() { }

// Replaces the stored matrix with one that carries the first rectangle onto the second: the top
// left corners are brought together, then the scale is applied about that corner. From (0, 0) 10
// by 10 to (20, 30) 40 by 20 the factors are 4 and 2, and (10, 10) goes to (30, 40) and on to (60,
// 50). The first rectangle needs a width and height other than zero, as both are divisors.
void VxPrimitiveItem::setMatrixFromRects(QRectF from, QRectF to)
{
    const float sx = float(to.width() / from.width());
    const float sy = float(to.height() / from.height());
    setStoredMatrix(QMatrix() * translation(to.left() - from.left(), to.top() - from.top())
        * matrixScaleAt(sx, sy, float(to.left()), float(to.top())));
}

// The rectangle passed in is not used. An offset held in the drawn matrix is moved into the box:
// with centre (50, 50), angle 0 and a matrix shifting by (30, 0), the box moves 30 to the right
// and the matrix becomes the identity, so the item stays where it was seen.
void VxPrimitiveItem::moveCenterTo(QRectF)
{
    QRectF box = boundingBox();
    const QPointF centre = box.center();
    const QPointF onScreen = graphicsMatrix().map(centre);
    const QPointF shift = onScreen - centre;
    setStoredMatrix(m_storedMatrix * translation(shift.x(), shift.y()));
    box.translate(shift);
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), onScreen));
    // Qt has to hear of it before boundingRect changes, so this comes before setBoundingBox;
    // otherwise the scene would go on looking for the item at its old place.
    prepareGeometryChange();
    setBoundingBox(box, false);
}

bool VxPrimitiveItem::handlesVisible()
{
    return m_handlesVisible;
}

void VxPrimitiveItem::setHandlesVisible(bool visible)
{
    m_handlesVisible = visible;
    if (m_selection)
        m_selection->setHandlesVisible(visible);
}

QRectF VxPrimitiveItem::boundingRect() const
{
    const double w = m_width;
    // Qt repaints and looks up the item by this rectangle, so nothing may be painted outside it. A
    // 100 by 50 box with m_width 4 answers 108 by 58.
    return m_boundingBox.adjusted(-w, -w, w, w);
}

void VxPrimitiveItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) { }

// For an item that has no icon, frame or action yet: the pointers are set to null without deleting
// what they held.
void VxPrimitiveItem::initItemState()
{
    m_supportsCoverLayer = false;
    setAcceptHoverEvents(false);
    m_linkIcon = nullptr;
    m_selection = nullptr;
    m_currentAction = nullptr;
    m_handlesVisible = true;
    m_rotatable = true;
    m_movable = true;
    m_scaleEqual = false;
}

// The caller owns the copy, which is in no scene yet.
VxPrimitiveItem *VxPrimitiveItem::clone()
{
    return new VxPrimitiveItem(*this);
}

// Values come from code or from JSON, so several keys accept text as well as the native type. A
// matrix or angle that cannot be used leaves the item as it was.
void VxPrimitiveItem::setParameters(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("State")) {
        m_state = value.toInt();
        if (m_coverOn) {
            setSelectedLock(value.toBool());
            setHoverOpacity(0.0);
            update(boundingRect());
        }
    } else if (key == QLatin1String("ID_ITEM_COVER_LAYER") || key == QLatin1String("CoverLayer")) {
        const QJsonValue json = QJsonValue::fromVariant(value);
        // As text only "true" switches the cover on, which is how toJSONObj writes it. The string
        // "1" therefore means off, while the number 1 means on.
        m_coverOn = json.isString() ? json.toString() == QLatin1String("true") : value.toBool();
        // Runs on every set, even with the same value, so each one starts with an empty cover
        // path.
        clearCoverPath();
        // An item under a cover is there to be scratched free by the eraser.
        setScratchEnabled(m_coverOn);
        setAcceptHoverEvents(m_coverOn);
        update();
    } else if (key == QLatin1String("Matrix")) {
        const QJsonValue json = QJsonValue::fromVariant(value);
        if (json.isString()) {
            const QStringList parts = json.toString().split(QLatin1Char(','));
            if (parts.size() < 6)
                return; // not a matrix: keep the one we have
            float m[6];
            // The text holds m11, m12, m21, m22, dx and dy: "1,0,0,1,50,20" shifts by (50, 20).
            // All six are checked before the matrix is set, so a bad one cannot leave it half
            // changed; further parts are ignored.
            for (int i = 0; i < 6; ++i) {
                m[i] = parts.at(i).toFloat();
                if (!std::isfinite(m[i]))
                    return; // "nan" or "inf": keep the matrix we have
            }
            setGraphicsMatrix(QMatrix(m[0], m[1], m[2], m[3], m[4], m[5]));
        } else if (value.userType() == QMetaType::QMatrix) {
            setGraphicsMatrix(value.value<QMatrix>());
        }
    } else if (key == QLatin1String("MatrixCombine")) {
        // Applied after the present matrix, so it works in the parent's coordinates and not along
        // the item's own axes.
        setGraphicsMatrix(graphicsMatrix() * matrixOf(value));
    } else if (key == QLatin1String("InteractiveType")) {
        m_interactiveType = value.toString();
    } else if (key == QLatin1String("InteractiveValue")) {
        const QString text = value.toString();
        // The same text again leaves the icon alone; an emptied one goes through the same call,
        // which hides it.
        if (text != m_interactiveValue) {
            m_interactiveValue = text;
            updateInteractiveIcon();
        }
    } else if (key == QLatin1String("ResetSymbolIconsPosition")) {
        // The value is ignored: this only puts the icon back at the box's present corner.
        if (!m_interactiveValue.isEmpty())
            updateInteractiveIcon();
    } else if (key == QLatin1String("PaintHyperlink")) {
        if (m_linkIcon)
            m_linkIcon->setVisible(value.toBool());
    } else if (key == QLatin1String("itemOpacity")) {
        asObject()->setProperty("opacity", value);
    } else if (key == QLatin1String("LockIn")) {
        m_lockIn = flagFromValue(value);
        // A frame not made yet takes the flag when it is made (itemSelection): reading many
        // items makes no frames.
        if (m_selection)
            m_selection->refreshLockIn();
    } else if (key == QLatin1String("isPickedHyperplayItem")) {
        m_pickedHyperplay = value.toBool();
    } else if (key == QLatin1String("Visible")) {
        setVisible(flagFromValue(value));
        if (m_selection)
            m_selection->refreshVisible();
    } else if (key == QLatin1String("ChangeBoundingbox")) {
        // accepted and ignored
    } else if (key == QLatin1String("isLink")) {
        m_isLink = value.toBool();
    } else if (key == QLatin1String("InfiniteClone")) {
        m_infiniteClone = flagFromValue(value);
        if (m_selection)
            m_selection->refreshInfiniteClone();
    } else if (key == QLatin1String("MatrixUnGroup")) {
        const QMatrix m = matrixOf(value);
        // Only the shift of the box's centre is taken from the matrix, not its scale or turn.
        // Doubling about the origin takes a centre of (50, 30) to (100, 60), so the item moves by
        // (50, 30) and keeps its size.
        const QPointF centre = boundingBox().center();
        const QPointF moved = m.map(centre);
        translateBy(float(moved.x() - centre.x()), float(moved.y() - centre.y()));
    } else if (key == QLatin1String("showName")) {
        m_showName = value.toString();
    } else if (key == QLatin1String("Angle")) {
        float angle = 0;
        if (!angleFromValue(value, &angle))
            return; // "nan" or "inf": keep the angle and the matrix we have
        // Stores the angle in m_angle, which the rotation below reads, so it has to run first.
        VxPrimitiveItemImpl::setParameters(key, value);
        // A box still empty (an item being read back) gets its rotation once the box is read
        // (fromJSONObj).
        const QRectF box = boundingBox();
        if (!box.isEmpty())
            setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), box.center()));
    } else {
        VxPrimitiveItemImpl::setParameters(key, value);
    }
}

// Matrix and GroupInitPoints are worked out from the present state at each call, so they follow
// every move without being set.
QVariant VxPrimitiveItem::getParameters(const QString &key)
{
    if (key == QLatin1String("Matrix"))
        return QVariant(graphicsMatrix());
    if (key == QLatin1String("GroupInitPoints")) {
        const QRectF box = boundingBox();
        QPolygonF corners;
        // The order goes round the box, so the points still form a closed outline once turned; the
        // matrix takes them to the parent's coordinates.
        corners << box.topLeft() << box.topRight() << box.bottomRight() << box.bottomLeft();
        const QMatrix m = graphicsMatrix();
        if (!m.isIdentity())
            corners = m.map(corners);
        return QVariant::fromValue(corners);
    }
    if (key == QLatin1String("Visible"))
        return isVisible();
    if (key == QLatin1String("PaintInThumbnail"))
        return m_paintInThumbnail;
    if (key == QLatin1String("showName"))
        return m_showName;
    if (key == QLatin1String("CanScaleWhenSlave"))
        return true;
    if (key == QLatin1String("isSupportCoverlayer"))
        return m_supportsCoverLayer;
    if (key == QLatin1String("ID_ITEM_COVER_LAYER"))
        return m_coverOn;
    if (key == QLatin1String("isLink"))
        return m_isLink;
    return VxPrimitiveItemImpl::getParameters(key);
}

// The box is read after the stored matrix has moved, so an item whose boundingBox follows that
// matrix answers the moved box, and the rotation is rebuilt about its new centre.
void VxPrimitiveItem::translateBy(float dx, float dy)
{
    m_storedMatrix = m_storedMatrix * translation(dx, dy);
    const QRectF box = boundingBox();
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), box.center()));
    prepareGeometryChange();
    setBoundingBox(box, false);
    // The cover path is held in the box's coordinates and must make the same move, or the
    // scratched places would slide off the content.
    if (m_coverOn)
        translateCoverPath(dx, dy);
}

// A turn about any point is split into a turn about the box's own centre and a shift of that
// centre. Half a turn about (0, 0) with the box centred on (10, 0) adds pi to m_angle and shifts
// by (-20, 0).
void VxPrimitiveItem::rotateBy(QPointF centre, float radians)
{
    m_angle += radians;
    const QMatrix rotation = matrixRotateAt(degreesOf(radians), centre);
    // Used without mapping: the drawn matrix turns about this very point, so it is the same in the
    // item's and the parent's coordinates.
    const QPointF boxCentre = boundingBox().center();
    const QPointF rotatedCentre = rotation.map(boxCentre);
    m_storedMatrix = m_storedMatrix
        * translation(rotatedCentre.x() - boxCentre.x(), rotatedCentre.y() - boxCentre.y());
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), rotatedCentre));
    prepareGeometryChange();
    setBoundingBox(boundingBox(), false);
}

void VxPrimitiveItem::scaleBy(QPointF anchor, float sx, float sy)
{
    const QRectF box = boundingBox();
    // The anchor is taken into the item's unrotated coordinates, so the factors act along the
    // item's own sides even when it is turned.
    const QPointF local = graphicsMatrix().inverted().map(anchor);
    const QMatrix scaling = matrixScaleAt(sx, sy, float(local.x()), float(local.y()));
    QRectF scaled = scaling.mapRect(box);
    const QPointF centre = scaled.center();
    // Scaling moves the centre, and turning about the new centre would make the item jump. The old
    // matrix tells where the new centre is seen, and the box is shifted there. Take a 100 by 50
    // box at (0, 0) turned by 180 degrees, doubled in width about the seen point (100, 50): the
    // new centre (100, 25) is seen at (0, 25), the box shifts by (-100, 0), and its corner is
    // still seen at (100, 50).
    const QPointF onScreen = graphicsMatrix().map(centre);
    const float dx = float(onScreen.x() - centre.x());
    const float dy = float(onScreen.y() - centre.y());
    const QMatrix shift = translation(dx, dy);
    m_storedMatrix = m_storedMatrix * scaling * shift;
    scaled.translate(dx, dy);
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), onScreen));
    prepareGeometryChange();
    setBoundingBox(scaled, false);
    // The same steps as for the box, in the same order, keep the scratched places over the same
    // content.
    if (m_coverOn)
        mapCoverPath(scaling * shift);
}

// For when the angle or the box was set without one of the methods above; whatever else the drawn
// matrix held is replaced.
void VxPrimitiveItem::applyRotation()
{
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), boundingBox().center()));
}

void VxPrimitiveItem::prepareGeometryChange()
{
    // The class must be named, or the method would call itself without end.
    QGraphicsItem::prepareGeometryChange();
}

void VxPrimitiveItem::paintInteractiveIcon(
    QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_linkIcon || !m_linkIcon->isVisible())
        return;
    painter->save();
    // Read before resetMatrix below wipes the painter's matrix. Only the icon's origin is mapped
    // through it, so the picture is drawn upright and in its own size however the item is turned
    // or zoomed.
    const QMatrix m = translation(m_linkIcon->pos().x(), m_linkIcon->pos().y()) * graphicsMatrix()
        * painter->matrix();
    painter->resetMatrix();
    painter->drawPixmap(m.map(QPointF(0, 0)), m_iconPixmap);
    painter->restore();
}

void VxPrimitiveItem::scaleOrMove(QPointF anchor, float sx, float sy)
{
    if (canScale(anchor, sx, sy)) {
        scaleBy(anchor, sx, sy);
        return;
    }
    // When the item may not be scaled it keeps its size and moves as its corner would have.
    // Doubling about (0, 0) takes a corner at (30, 10) to (60, 20), so the item moves by (30, 10).
    const QPointF corner = boundingBox().topLeft();
    const QPointF moved = matrixScaleAt(sx, sy, float(anchor.x()), float(anchor.y())).map(corner);
    translateBy(float(moved.x() - corner.x()), float(moved.y() - corner.y()));
}

void VxPrimitiveItem::toJSONObj(QJsonObject &json)
{
    VxPrimitiveItemImpl::toJSONObj(json);
    // Written as true whatever the item's present visibility.
    json.insert(QStringLiteral("Visible"), true);
    json.insert(
        QStringLiteral("CoverLayer"), m_coverOn ? QStringLiteral("true") : QStringLiteral("false"));
}

void VxPrimitiveItem::fromJSONObj(QJsonObject &json)
{
    // The angle may be read while the box is still empty, and then no rotation is built. Comparing
    // both with their former values afterwards catches this in whichever order they came; if
    // neither changed, the matrix is left alone.
    const float angleBefore = m_angle;
    const QRectF boxBefore = m_boundingBox;
    VxPrimitiveItemImpl::fromJSONObj(json);
    if (m_angle != angleBefore || m_boundingBox != boxBefore)
        applyRotation();
}

bool VxPrimitiveItem::hitTest(QPointF p)
{
    if (containsPoint(p, QVariantMap()))
        return true;
    if (m_linkIcon && m_linkIcon->contains(graphicsMatrix().inverted().map(p)))
        return false;
    if (getParameters(QStringLiteral("State")).toInt() <= 0)
        return true;
    VxItem_Selection *frame = itemSelection();
    // Handles are asked before the bottom item, so a point where both lie answers false.
    for (QGraphicsItem *handle : frame->handleItems()) {
        if (handle->contains(handle->mapFromScene(p)))
            return false;
    }
    return frame->bottomItemContains(p);
}

void VxPrimitiveItem::onBoundingBoxChanged(bool notify)
{
    // Items with State 0 stop here, so that moving or loading many of them makes no frames.
    if (getParameters(QStringLiteral("State")).toInt() == 0)
        return;
    VxItem_Selection *frame = itemSelection();
    frame->updateGeometry();
    if (notify)
        frame->sprite()->geometryChanging();
    updateInteractiveIcon();
}

void VxPrimitiveItem::scratch(QPointF from, QPointF to, int diameter)
{
    // Built from the inside out: the flip about the centre, the item's matrix, then each parent's
    // up to the top. Its inverse takes the scene points into the content's coordinates; the
    // diameter is passed on unscaled.
    QMatrix toScene = flipMatrix(boundingBox().center()) * graphicsMatrix();
    for (QGraphicsItem *parent = parentItem(); parent; parent = parent->parentItem())
        toScene = toScene * parent->matrix();
    const QMatrix toContent = toScene.inverted();
    VxCoverLayer::scratch(toContent.map(from), toContent.map(to), diameter);
    update(boundingRect());
}

void VxPrimitiveItem::updateInteractiveIcon()
{
    // The icon is hidden and disabled but kept, so a later value can show it again without making
    // a new one.
    if (m_interactiveValue.isEmpty()) {
        if (m_linkIcon) {
            m_linkIcon->setVisible(false);
            m_linkIcon->setEnabled(false);
        }
        return;
    }
    const QRectF box = boundingBox();
    const QPointF position(box.left(), box.top() + box.height());
    if (!m_linkIcon) {
        if (m_iconPixmap.isNull())
            m_iconPixmap = drawLinkIcon();
        // Read only when the icon is made, so a later change of the factor does not resize it. A
        // factor of 1.5 gives 33 by 15.
        const float factor = scaleFactor();
        m_iconPixmap = m_iconPixmap.scaledToWidth(int(22 * factor), Qt::SmoothTransformation)
                           .scaledToHeight(int(10 * factor), Qt::SmoothTransformation);
        m_linkIcon = new CLocalPixmapItem(this);
        // Keeps the icon's size and direction on screen under any zoom or turn, which
        // hitInteractiveIcon relies on.
        m_linkIcon->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        m_linkIcon->setCursor(Qt::PointingHandCursor);
        m_linkIcon->setPixmap(m_iconPixmap);
    }
    m_linkIcon->setVisible(true);
    m_linkIcon->setEnabled(true);
    // Set on every call, since the box may have changed since the last one.
    m_linkIcon->setPos(position);
    // Up to 30 characters are shown whole; a longer text is cut to 30 and gets three dots.
    const QString tip = m_interactiveValue.size() > 30
        ? m_interactiveValue.left(30) + QStringLiteral("...")
        : m_interactiveValue;
    m_linkIcon->setToolTip(tip);
}

QMatrix VxPrimitiveItem::itemMatrix()
{
    // Goes through the parameter, as setItemMatrix does, so that both use the same route; a value
    // of another type gives the identity.
    const QVariant value = getParameters(QStringLiteral("Matrix"));
    return value.userType() == QMetaType::QMatrix ? value.value<QMatrix>() : QMatrix();
}

void VxPrimitiveItem::setItemMatrix(const QMatrix &matrix)
{
    setParameters(QStringLiteral("Matrix"), QVariant(matrix));
}

QMatrix VxPrimitiveItem::graphicsMatrix() const
{
    return QGraphicsItem::matrix();
}

void VxPrimitiveItem::setGraphicsMatrix(const QMatrix &matrix)
{
    // The false makes Qt replace the matrix rather than add to it, so callers pass the complete
    // one.
    QGraphicsItem::setMatrix(matrix, false);
}

// Arrives only while hover events are accepted, which the cover switches on and off.
void VxPrimitiveItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setHoverOpacity(1.0);
    update(boundingRect());
    QGraphicsObject::hoverEnterEvent(event);
}

void VxPrimitiveItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    setHoverOpacity(0.0);
    update(boundingRect());
    QGraphicsObject::hoverLeaveEvent(event);
}

void VxPrimitiveItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mousePressEvent(event);
    // Has to follow the base handler, which ignores the press on an item that is neither movable
    // nor selectable in Qt's sense. Without the accept the item would not become the mouse
    // grabber, and the moves and the release would not reach it.
    event->accept();
}
