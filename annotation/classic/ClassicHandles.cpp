/*
 * Draws the handles, frame and property button around a classic annotation item, and answers where
 * a handle sits, which box sides it drags and which cursor it shows. Handles and button are
 * children of the item, start hidden and accept no mouse buttons, so their item has to test
 * presses itself, with hits(), and can turn a position number into sides with sidesOf(). On hover
 * the base handle asks the virtual hoverCursor() for its cursor. Within one class a position
 * number means the same place in cornerOf, sidesOf and cursorFor, but the numbering differs
 * between classes.
 */
#include "annotation/classic/ClassicHandles.h"

#include "annotation/classic/EObject.h"
#include "whiteboard/core/VxSlideScene.h"
#include "widgets/ButtonPictures.h"

#include <QBrush>
#include <QPen>
#include <cmath>

namespace {

QCursor rotateCursor()
{
    // The hot spot defaults to the picture's centre.
    return QCursor(ButtonPictures::pixmap(QStringLiteral("BMP/AnnotationWnd/Rotate.png")));
}

} // namespace

EFocusHandle::EFocusHandle(QGraphicsItem *parent, int position, qreal size, bool rotates)
    : QGraphicsEllipseItem(0, 0, size, size, parent)
    , myPosition(position)
    , myRotates(rotates)
{
    const QColor colour = ClassicLook::handleColour();
    // The rotate handle swaps fill and outline colours to stand out from the others. The pen is
    // centred on the circle's edge, so at size 12 its width of 2 reaches 1 beyond the circle.
    if (rotates) {
        setPen(QPen(QBrush(Qt::white), size / 6));
        setBrush(colour);
    } else {
        setPen(QPen(QBrush(colour), size / 6));
        setBrush(Qt::white);
    }
    // The item under the handle takes the press and finds the handle itself.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(true);
    hide();
}

void EFocusHandle::placeAt(QPointF corner)
{
    setPos(corner);
}

void EFocusHandle::centreAt(QPointF centre)
{
    // setPos places the corner of the circle's rectangle, so half the size comes off: size 12
    // centred at (50, 50) goes to (44, 44).
    setPos(centre - rect().center());
}

bool EFocusHandle::hits(QPointF scenePoint) const
{
    // The test uses the round shape with its outline, in the handle's own coordinates, so it also
    // holds on a turned parent. Visibility is not looked at: a hidden handle can be hit too.
    return contains(mapFromScene(scenePoint));
}

void EFrameRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (!VxSlideScene::paintsPicture(this))
        QGraphicsRectItem::paint(painter, option, widget);
}

void EFocusHandle::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (!VxSlideScene::paintsPicture(this))
        QGraphicsEllipseItem::paint(painter, option, widget);
}

void EProperty::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (!VxSlideScene::paintsPicture(this))
        QGraphicsPixmapItem::paint(painter, option, widget);
}

void EFocusHandle::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    // The cursor is worked out on entry, so a new angle of the item shows only when the pointer
    // next enters.
    setCursor(hoverCursor());
}

void EFocusHandle::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    unsetCursor();
}

QCursor EFocusHandle::hoverCursor() const
{
    return myRotates ? rotateCursor() : QCursor(Qt::SizeAllCursor);
}

EResizeFocus::EResizeFocus(QGraphicsItem *parent, int position, qreal size)
    : EFocusHandle(parent, position, size, position == 8)
{ }

EResizeFocus::~EResizeFocus() = default;

Qt::CursorShape EResizeFocus::cursorFor(int position, qreal angleDegrees)
{
    // Resize cursors look the same after half a turn, so the angle is folded to one half turn and
    // sorted into five bands, the last equal to the first. At -45 degrees a becomes 135, which is
    // band 3, and the top middle handle (1) gets SizeFDiagCursor, as it now points up and left.
    qreal a = std::fmod(angleDegrees, 180.0);
    if (a < 0)
        a += 180.0;
    const int band = a <= 30 ? 0 : a <= 80 ? 1 : a <= 100 ? 2 : a <= 150 ? 3 : 4;
    constexpr Qt::CursorShape V = Qt::SizeVerCursor, H = Qt::SizeHorCursor,
                              Slash = Qt::SizeBDiagCursor, Back = Qt::SizeFDiagCursor;
    static const Qt::CursorShape middles[5] = { V, Slash, H, Back, V }; // 1 and 4
    static const Qt::CursorShape sides[5] = { H, Back, V, Slash, H }; // 2 and 6
    static const Qt::CursorShape falling[5] = { Back, V, Slash, H, Back }; // 3 and 7
    static const Qt::CursorShape rising[5] = { Slash, H, Back, V, Slash }; // 0 and 5
    switch (position) {
    case 1:
    case 4:
        return middles[band];
    case 2:
    case 6:
        return sides[band];
    case 3:
    case 7:
        return falling[band];
    case 0:
    case 5:
        return rising[band];
    default:
        return Qt::ArrowCursor;
    }
}

// Position 0 is the top right corner, 1 the top middle, and 2 to 7 run clockwise from the right
// middle to the top left. Position 8 sets no side.
ClassicLook::BoxSides EResizeFocus::sidesOf(int position)
{
    ClassicLook::BoxSides sides;
    sides.right = position == 0 || position == 2 || position == 3;
    sides.left = position == 5 || position == 6 || position == 7;
    sides.top = position == 0 || position == 1 || position == 7;
    sides.bottom = position == 3 || position == 4 || position == 5;
    return sides;
}

// The upper handles start 2 * s below the box's top, which leaves the strip above to the rotate
// handle. With s 10 and a box of 100 by 80 at (0, 0) they start at y 20 and the lower ones at 70;
// a side handle starts at 45, so its centre, 50, is halfway between 20 and 80.
QPointF EResizeFocus::cornerOf(int position, const QRectF &box, qreal s)
{
    const qreal L = box.left(), T = box.top(), W = box.width(), H = box.height();
    switch (position) {
    case 0:
        return { L + W - s, T + 2 * s };
    case 1:
        return { L + W / 2 - s / 2, T + 2 * s };
    case 2:
        return { L + W - s, T + H / 2 + s / 2 };
    case 3:
        return { L + W - s, T + H - s };
    case 4:
        return { L + W / 2 - s / 2, T + H - s };
    case 5:
        return { L, T + H - s };
    case 6:
        return { L, T + H / 2 + s / 2 };
    case 7:
        return { L, T + 2 * s };
    default:
        return { L + W / 2 - s / 2, T };
    }
}

QCursor EResizeFocus::hoverCursor() const
{
    if (rotates())
        return rotateCursor();
    // The cast gives null for a parent that is not an EObject, and the cursor is then the one for
    // an unturned box.
    const auto *owner = qgraphicsitem_cast<const EObject *>(parentItem());
    return QCursor(cursorFor(position(), owner ? owner->angle() : 0.0));
}

EArrowResizeFocus::EArrowResizeFocus(QGraphicsItem *parent, int end, qreal size)
    : EFocusHandle(parent, end, size, false)
{ }

EArrowResizeFocus::~EArrowResizeFocus() = default;

ELineResizeFocus::ELineResizeFocus(QGraphicsItem *parent, int end, qreal size)
    : EFocusHandle(parent, end, size, false)
{ }

ELineResizeFocus::~ELineResizeFocus() = default;

ETextResizeFocus::ETextResizeFocus(QGraphicsItem *parent, int position, qreal size)
    : EFocusHandle(parent, position, size, position == 8)
{ }

ETextResizeFocus::~ETextResizeFocus() = default;

EMaskResizeFocus::EMaskResizeFocus(QGraphicsItem *parent, int position, qreal size)
    : EFocusHandle(parent, position, size, false)
{ }

EMaskResizeFocus::~EMaskResizeFocus() = default;

// Here 0 is the top middle and 1 the top right, the reverse of EResizeFocus, while 2 to 7 agree.
// Mixing the two classes' functions would drag the wrong sides for 0 and 1.
ClassicLook::BoxSides EMaskResizeFocus::sidesOf(int position)
{
    ClassicLook::BoxSides sides;
    sides.top = position == 7 || position == 0 || position == 1;
    sides.right = position == 1 || position == 2 || position == 3;
    sides.bottom = position == 3 || position == 4 || position == 5;
    sides.left = position == 5 || position == 6 || position == 7;
    return sides;
}

QPointF EMaskResizeFocus::cornerOf(int position, const QRectF &box, qreal s)
{
    const qreal L = box.left(), T = box.top(), W = box.width(), H = box.height();
    switch (position) {
    case 0:
        return { L + W / 2 - s / 2, T };
    case 1:
        return { L + W - s, T };
    case 2:
        return { L + W - s, T + H / 2 - s / 2 };
    case 3:
        return { L + W - s, T + H - s };
    case 4:
        return { L + W / 2 - s / 2, T + H - s };
    case 5:
        return { L, T + H - s };
    case 6:
        return { L, T + H / 2 - s / 2 };
    default:
        return { L, T };
    }
}

// Takes no angle, so the cursors suit a box with upright sides. ESpotResizeFocus shares this
// table, so its positions must keep the same numbering.
Qt::CursorShape EMaskResizeFocus::cursorFor(int position)
{
    switch (position) {
    case 0:
    case 4:
        return Qt::SizeVerCursor;
    case 2:
    case 6:
        return Qt::SizeHorCursor;
    case 1:
    case 5:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeFDiagCursor;
    }
}

QCursor EMaskResizeFocus::hoverCursor() const
{
    return QCursor(cursorFor(position()));
}

ESpotResizeFocus::ESpotResizeFocus(QGraphicsItem *parent, int position, qreal size)
    : EFocusHandle(parent, position, size, false)
{ }

ESpotResizeFocus::~ESpotResizeFocus() = default;

QCursor ESpotResizeFocus::hoverCursor() const
{
    return QCursor(EMaskResizeFocus::cursorFor(position()));
}

EFreeHandResizeFocus::EFreeHandResizeFocus(QGraphicsItem *parent, int position, qreal size)
    : EFocusHandle(parent, position, size, position == 8)
{ }

EFreeHandResizeFocus::~EFreeHandResizeFocus() = default;

EProperty::EProperty(QGraphicsItem *parent, int kind, qreal size)
    : QGraphicsPixmapItem(parent)
    , myKind(kind)
{
    const int side = int(size + 6);
    setPixmap(ButtonPictures::pixmap(QStringLiteral("BMP/PreviewWnd/property_handle_N.png"))
                  .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Lifts the picture above siblings at the default z of 0, such as the handles, which it can
    // overlap.
    setZValue(0.01);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(true);
    hide();
}

EProperty::~EProperty() = default;

void EProperty::placeOn(const QRectF &box, qreal s)
{
    switch (myKind) {
    case 0:
        // With s 10 and a box 100 wide at (0, 0) the picture lies at (87, 16) and is 16 wide. Its
        // middle is at x 95, the same as for the place EResizeFocus::cornerOf gives position 0.
        setPos(box.left() + box.width() - 3 - s, box.top() + 2 * s - 4);
        break;
    case 1:
        setPos(box.center() - QPointF((s + 6) / 2, (s + 6) / 2));
        break;
    default:
        setPos(box.left() + box.width() - s / 2, box.top());
        break;
    }
}

void EProperty::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void EProperty::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    unsetCursor();
}
