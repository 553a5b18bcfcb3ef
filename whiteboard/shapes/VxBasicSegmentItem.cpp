/*
 * Draws a straight segment between two movable ends, DEP0 and DEP1, with optional arrow heads and
 * a text at either end. The ends live in the template behind m_center: touches, parameters and
 * mirroring move them there, and customizeBuild turns them into the outline that hit tests stroke.
 * Most changes follow one order, change then rebuild then takeBoundingBox, so that the box is
 * taken from the new outline. A press puts both ends on one point, a move drags DEP1 and snaps it
 * near an axis, and a release fixes both ends or, after a mere click, lays down a default
 * diagonal.
 */
#include "whiteboard/shapes/VxBasicSegmentItem.h"

#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/items/VxItem_Selection.h"
#include "whiteboard/shapes/PlaneTransforms.h"
#include "whiteboard/shapes/VxSVGBuild.h"
#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGElement.h"

#include <QPainterPathStroker>
#include <QToolTip>
#include <cmath>

namespace {

// A release within this distance of the press on both axes is a click.
const float kClickDistance = 20.0f;
// Ends within this many degrees (after rounding) of the horizontal or vertical snap to it.
const int kSnapDegrees = 2;
// Angle between the line and each barb, so a head opens 60 degrees in all.
const float kArrowBarbDegrees = 30.0f;
// Barb length in pen widths: a width of 3 gives barbs 18 long.
const int kArrowLengthPerWidth = 6;
const QString kLineColour = QStringLiteral("LineColor");

} // namespace

VxBasicSegmentItem::VxBasicSegmentItem(
    const QString &type, const QDomElement &templateRoot, int arrowType)
    : VxBasicGraphItem(type, templateRoot)
    , m_arrowType(arrowType)
{
    // While the base constructor runs, virtual calls do not reach this class, so the segment's own
    // settings and texts are applied here and the template is rebuilt with them.
    m_needFill = false;
    m_flatLine = true;
    m_colours.insert(kLineColour, QColor(QStringLiteral("#333333")));
    setScaleEqual(false);
    applyTemplateTexts();
    m_center->rebuild();
}

VxBasicSegmentItem::VxBasicSegmentItem(const VxBasicSegmentItem &other)
    : VxBasicGraphItem(other)
    , m_firstEndLabel(other.m_firstEndLabel)
    , m_secondEndLabel(other.m_secondEndLabel)
    , m_arrowType(other.m_arrowType)
    , m_style(other.m_style)
{
    m_colours.insert(kLineColour, other.m_colours.value(kLineColour));
    // The base copy constructor ran before m_arrowType was copied. Heads reach out to the sides of
    // the line, so a copy that has them is rebuilt and its box taken again.
    if (m_arrowType > 0) {
        m_center->rebuild();
        takeBoundingBox();
    }
    applyTemplateTexts();
    m_center->rebuild();
    setScaleEqual(false);
}

VxBasicSegmentItem *VxBasicSegmentItem::clone()
{
    return new VxBasicSegmentItem(*this);
}

QPointF VxBasicSegmentItem::endPoint(const QString &key)
{
    // An end the template does not have reads as (0, 0) rather than failing.
    VxSVGElement *end = m_center->findElement(key);
    return end ? end->property(QStringLiteral("Point")).toPointF() : QPointF();
}

void VxBasicSegmentItem::placeEnd(const QString &key, QPointF p)
{
    // The identity matrix means p is taken as it stands, without the item's own matrix; the "DEP"
    // parameters and snapEndPoint pass graphicsMatrix() instead.
    m_center->setParameter(QMatrix(), key, p);
}

void VxBasicSegmentItem::showEndTexts(bool visible)
{
    for (const QString &id : { QStringLiteral("DET0"), QStringLiteral("DET1") }) {
        if (VxSVGElement *text = m_center->findElement(id))
            text->setProperty(QStringLiteral("Visible"), visible);
    }
}

// ---- parameters -------------------------------------------------------------------------------

void VxBasicSegmentItem::setParameters(const QString &key, const QVariant &value)
{
    // Only the branches here use the unwrapped value; a key that falls through goes to the base
    // with the value as it came.
    const QVariant plain = plainValue(value);
    if (key == QLatin1String("ArtObj_Point1") || key == QLatin1String("ArtObj_Point2")) {
        (key == QLatin1String("ArtObj_Point1") ? m_firstEndLabel : m_secondEndLabel)
            = plain.toString();
        // The label must be in the template before the rebuild, and the box is taken last because
        // a text that appears or vanishes can change its extent.
        applyTemplateTexts();
        m_center->rebuild();
        takeBoundingBox();
        return;
    }
    if (key == QLatin1String("State")) {
        m_state = plain.toInt();
        setBoundingBox(boundingBox(), true);
        return;
    }
    if (key == QLatin1String("ArtObject_LineMode")) {
        // The segment keeps its mode in m_style, which penStyleFor reads, and not in the base's
        // m_lineMode.
        m_style = plain.toInt();
        m_center->rebuild();
        takeBoundingBox();
        return;
    }
    if (key == QLatin1String("Width")) {
        m_width = float(plain.toDouble());
        qCDebug(kxWhiteboard) << "VxBasicSegmentItem::setParameters"
                              << " m_nWidth:" << m_width;
        if (m_width < 1.0f)
            m_width = float(plain.toString().toDouble());
        m_center->rebuild();
        return;
    }
    if (key == QLatin1String("Opacity")) {
        // The percentage counts transparency: 25 gives an alpha of 0.75 and 100 makes the line
        // invisible. The clamp keeps values outside 0 to 100 within what setAlphaF accepts. Only
        // the line colour changes, as a segment has no fill.
        m_opacityPercent = double(plain.toFloat());
        QColor colour = colourOf(m_colours.value(kLineColour));
        colour.setAlphaF(qBound(0.0, 1.0 - m_opacityPercent / 100.0, 1.0));
        m_colours.insert(kLineColour, colour);
        update();
        return;
    }
    if (key.contains(QLatin1String("DEP"))) {
        // Here the end is given in the coordinates that graphicsMatrix() maps to, as when a handle
        // is dragged on the board.
        m_center->setParameter(graphicsMatrix(), key, plain);
        takeBoundingBox();
        // This nested call does not loop: the key matches no branch here, so it goes straight on
        // to the base.
        setParameters(QStringLiteral("ResetSymbolIconsPosition"), true);
        return;
    }
    VxBasicGraphItem::setParameters(key, value);
}

QVariant VxBasicSegmentItem::getParameters(const QString &key)
{
    // Whichever colour key is asked for, the answer is the line colour, the one colour a segment
    // has.
    if (colourKeys().contains(key)) {
        if (!m_colours.contains(kLineColour))
            return QStringLiteral("#333333");
        return m_colours.value(kLineColour).toString();
    }
    if (key == QLatin1String("ArtObj_Point1"))
        return m_firstEndLabel;
    if (key == QLatin1String("ArtObj_Point2"))
        return m_secondEndLabel;
    if (key == QLatin1String("ArtObject_LineMode"))
        return m_style;
    return VxBasicGraphItem::getParameters(key);
}

void VxBasicSegmentItem::toJSONObj(QJsonObject &json)
{
    json.insert(QStringLiteral("ArtObj_Point1"), m_firstEndLabel);
    json.insert(QStringLiteral("ArtObj_Point2"), m_secondEndLabel);
    // Arrow type and style are written as decimal text, so type 2 is stored as "2"; fromJSONObj
    // parses them back in base 10.
    json.insert(QStringLiteral("ArtObj_ArrowType"), QString::number(m_arrowType));
    json.insert(QStringLiteral("ArtObj_Style"), QString::number(m_style));
    json.insert(kLineColour, argbText(colourOf(m_colours.value(kLineColour))));
    VxBasicGraphItem::toJSONObj(json);
}

void VxBasicSegmentItem::fromJSONObj(QJsonObject &json)
{
    // Going through a variant to text accepts both forms of a number: "2" and 2 each end up as 2.
    // A key that is absent leaves its field as it was.
    const auto text = [&json](const char *key) {
        return json.value(QLatin1String(key)).toVariant().toString();
    };
    if (json.contains(QStringLiteral("ArtObj_Point1")))
        m_firstEndLabel = text("ArtObj_Point1");
    if (json.contains(QStringLiteral("ArtObj_Point2")))
        m_secondEndLabel = text("ArtObj_Point2");
    if (json.contains(QStringLiteral("ArtObj_ArrowType")))
        m_arrowType = text("ArtObj_ArrowType").toInt(nullptr, 10);
    if (json.contains(QStringLiteral("ArtObj_Style")))
        m_style = text("ArtObj_Style").toInt(nullptr, 10);
    // The base comes last, so any rebuild it sets off already sees the labels, arrow type and
    // style read above.
    VxBasicGraphItem::fromJSONObj(json);
}

// ---- creation and snapping --------------------------------------------------------------------

void VxBasicSegmentItem::touchBegin(QPointF p, const QVariantMap &)
{
    m_createStart = p;
    m_createCurrent = p;
    // Both ends start on the press, which gives a line of no length; addArrowHead draws nothing
    // until they part. The end texts are hidden so that they do not show during the drag.
    placeEnd(QStringLiteral("DEP0"), p);
    placeEnd(QStringLiteral("DEP1"), p);
    showEndTexts(false);
    m_center->rebuild();
    takeBoundingBox();
}

void VxBasicSegmentItem::touchMove(QPointF p, const QVariantMap &)
{
    m_createCurrent = p;
    // QGraphicsItem needs this notice before its bounds change, so it precedes the move of the
    // end.
    prepareGeometryChange();
    placeEnd(QStringLiteral("DEP1"), p);
    m_center->rebuild();
    takeBoundingBox();
    // Snapping comes after the end has been put at the pointer, since it judges the angle from the
    // ends as they now stand.
    snapEndPoint(QStringLiteral("DEP1"), true);
}

void VxBasicSegmentItem::touchEnd(QPointF p, const QVariantMap &)
{
    // With false this only hides the tool tip; it moves no end.
    snapEndPoint(QStringLiteral("DEP1"), false);
    // The line ends where it is released, even where the drag showed it snapped.
    placeEnd(QStringLiteral("DEP1"), p);
    placeEnd(QStringLiteral("DEP0"), m_createStart);
    if (std::fabs(p.x() - m_createStart.x()) <= kClickDistance
        && std::fabs(p.y() - m_createStart.y()) <= kClickDistance) {
        // A click gives no usable length, so a default diagonal is centred on the origin and then
        // shifted to the press: a click at (200, 100) puts the ends at (150, 50) and (250, 150)
        // before scaleToNaturalSize. The qualified call goes past the translateBy of
        // VxBasicGraphItem.
        placeEnd(QStringLiteral("DEP1"), QPointF(50, 50));
        placeEnd(QStringLiteral("DEP0"), QPointF(-50, -50));
        VxDisciplineItem::translateBy(float(m_createStart.x()), float(m_createStart.y()));
        scaleToNaturalSize();
    }
    relayout();
}

void VxBasicSegmentItem::snapEndPoint(const QString &key, bool on)
{
    if (key != QLatin1String("DEP0") && key != QLatin1String("DEP1"))
        return;
    if (!on) {
        QToolTip::hideText();
        return;
    }
    const QPointF d0 = m_center->editorPoint(graphicsMatrix(), QStringLiteral("DEP0")).toPointF();
    const QPointF d1 = m_center->editorPoint(graphicsMatrix(), QStringLiteral("DEP1")).toPointF();
    const bool movingFirst = key == QLatin1String("DEP0");
    const QPointF moving = movingFirst ? d0 : d1;
    // The end that is not dragged stays put, and the angle is measured from it.
    const QPointF anchor = movingFirst ? d1 : d0;
    float degrees = directionAngle(float(anchor.x()), float(anchor.y()), float(moving.x()),
                        float(moving.y()), false)
        * 180.0f / 3.1415926f;
    // Folding the lower half turn onto the upper lets one test serve both sides: 359 becomes 1 and
    // 270 becomes 90. Up or down is told apart later by comparing y.
    if (degrees > 180.0f)
        degrees = 360.0f - degrees;
    // Rounded first: 1.4 degrees off snaps, 1.6 (rounded to 2) does not.
    const int rounded = qRound(degrees);
    const bool nearHorizontal = std::abs(rounded) < kSnapDegrees;
    const bool nearVertical = std::abs(rounded - 90) < kSnapDegrees;
    const bool nearBack = std::abs(rounded - 180) < kSnapDegrees;
    if (!nearHorizontal && !nearVertical && !nearBack)
        return;
    // The dragged end swings onto the axis at its full distance instead of being projected. With
    // the anchor at (0, 0) and the end at (100, 1), the angle rounds to 1 and the end goes to
    // about (100.005, 0).
    const float length = pointDistance(d0, d1);
    QPointF snapped;
    if (nearBack)
        snapped = QPointF(anchor.x() - length, anchor.y());
    else if (nearVertical)
        snapped = anchor.y() > moving.y() ? QPointF(anchor.x(), anchor.y() - length)
                                          : QPointF(anchor.x(), anchor.y() + length);
    else
        snapped = QPointF(anchor.x() + length, anchor.y());
    m_center->setParameter(graphicsMatrix(), key, snapped);
}

// ---- template ---------------------------------------------------------------------------------

void VxBasicSegmentItem::applyTemplateTexts()
{
    // Sets properties only, so a caller has to rebuild afterwards. An empty label hides its text
    // element, and elements the template does not have are skipped.
    const QString labels[2] = { m_firstEndLabel, m_secondEndLabel };
    const QString ids[2] = { QStringLiteral("DET0"), QStringLiteral("DET1") };
    for (int i = 0; i < 2; ++i) {
        VxSVGElement *text = m_center ? m_center->findElement(ids[i]) : nullptr;
        if (!text)
            continue;
        text->setProperty(QStringLiteral("Text"), labels[i]);
        text->setProperty(QStringLiteral("Visible"), !labels[i].isEmpty());
    }
}

void VxBasicSegmentItem::customizeBuild(VxSVGBuild *build, QPainterPath *outline)
{
    // Only the build "bd1" gets the segment's outline; others are left untouched.
    if (!build || !outline || build->id() != QLatin1String("bd1"))
        return;
    const QPointF first = endPoint(QStringLiteral("DEP0"));
    const QPointF second = endPoint(QStringLiteral("DEP1"));
    outline->moveTo(first);
    outline->lineTo(second);
    // Type 1 puts a head on the second end, type 2 on both; other values leave a plain line.
    if (m_arrowType == 1 || m_arrowType == 2)
        addArrowHead(outline, first, second);
    if (m_arrowType == 2)
        addArrowHead(outline, second, first);
}

void VxBasicSegmentItem::addArrowHead(QPainterPath *path, QPointF tail, QPointF tip)
{
    // While the ends coincide (at the press) the head has no direction: no head rather than a
    // division by zero that would turn the whole outline and box into NaN.
    if (pointDistance(tail, tip) < kArrowMinimumLength)
        return;
    // A width below 1 counts as 1, so a head never has barbs shorter than 6.
    const int width = qMax(1, getParameters(QStringLiteral("Width")).toInt());
    const float length = float(kArrowLengthPerWidth * width);
    // Turning the tail about the tip by 30 degrees either way gives the two barb directions; the
    // barbs are then measured from the tip along them.
    const QPointF left = matrixRotateAt(kArrowBarbDegrees, tip).map(tail);
    const QPointF right = matrixRotateAt(-kArrowBarbDegrees, tip).map(tail);
    const QPointF barb1
        = pointAtDistance(float(tip.x()), float(tip.y()), float(left.x()), float(left.y()), length);
    const QPointF barb2 = pointAtDistance(
        float(tip.x()), float(tip.y()), float(right.x()), float(right.y()), length);
    // The head is a subpath of its own, drawn barb, tip, barb, so the two strokes join at the tip.
    path->moveTo(barb1);
    path->lineTo(tip);
    path->lineTo(barb2);
}

QColor VxBasicSegmentItem::colorFor(const QString &, const QString &)
{
    // Every part has the line colour, whatever is asked for; its alpha already carries the
    // opacity.
    return colourOf(m_colours.value(kLineColour));
}

Qt::PenStyle VxBasicSegmentItem::penStyleFor(const QString &)
{
    return penStyleOfMode(m_style);
}

QSet<int> VxBasicSegmentItem::handleSet()
{
    return { 0 };
}

QMatrix VxBasicSegmentItem::flipMatrix(QPointF)
{
    // A mirrored segment holds the flip in its end points, so no flip is added on top of them.
    return QMatrix();
}

// ---- mirroring --------------------------------------------------------------------------------

void VxBasicSegmentItem::mirrorVertically()
{
    // applyMirror takes no argument; the raised flag is what sets this mirror apart from the
    // horizontal one. It is lowered again so that it does not carry over into later work.
    m_verticalFlip = true;
    applyMirror();
    m_verticalFlip = false;
}

void VxBasicSegmentItem::mirrorHorizontally()
{
    m_horizonFlip = true;
    applyMirror();
    m_horizonFlip = false;
}

void VxBasicSegmentItem::applyMirror()
{
    // Both ends and the old box are read before anything moves, so the two ends are mirrored about
    // the same centre.
    const QPointF d0 = m_center->editorPoint(QMatrix(), QStringLiteral("DEP0")).toPointF();
    const QPointF d1 = m_center->editorPoint(QMatrix(), QStringLiteral("DEP1")).toPointF();
    const QRectF old = boundingBox();
    // The qualified call is needed: this class's own flipMatrix answers the identity, which would
    // leave the ends where they are.
    const QMatrix mirror = VxPrimitiveItemImpl::flipMatrix(old.center());
    m_center->dragEditor(QMatrix(), QStringLiteral("DEP0"), mirror.map(d0));
    m_center->dragEditor(QMatrix(), QStringLiteral("DEP1"), mirror.map(d1));
    m_center->rebuild();
    prepareGeometryChange();
    takeBoundingBox();
    // The ends may have moved the box (a flip about the centre of a box grown by end labels):
    // it goes back where it was, then the rotation is re-anchored on it.
    const QPointF back = old.center() - boundingBox().center();
    if (!back.isNull()) {
        // The shift is multiplied on the right, so it applies after the stored matrix and is not
        // turned or scaled by it. If the centre went from (100, 50) to (104, 50), back is (-4, 0).
        setStoredMatrix(m_storedMatrix * QMatrix(1, 0, 0, 1, back.x(), back.y()));
        applyDataMatrix();
        takeBoundingBox();
    }
    moveCenterTo(old);
}

// ---- hit tests and painting -------------------------------------------------------------------

QPainterPath VxBasicSegmentItem::shape() const
{
    QPainterPathStroker stroker;
    // A line encloses no area, so the hit area is a widened stroke of the outline: a width of 4
    // gives 24, that is 12 to either side of the centre line.
    stroker.setWidth(qreal(m_width) + qreal(kHitMargin));
    return stroker.createStroke(outlinePath());
}

bool VxBasicSegmentItem::containsPoint(QPointF p, const QVariantMap &)
{
    // The point is brought into item coordinates, where shape() lives, and tested as a 1 by 1
    // square with its top-left there, since the path is tested against an area.
    const QPointF local = graphicsMatrix().inverted().map(p);
    return shape().intersects(QRectF(local, QSizeF(1, 1)));
}

void VxBasicSegmentItem::paintSelection(QPainter *painter)
{
    VxItem_Selection *frame = itemSelection();
    // Settings are loaded before the handles are switched off, so that nothing loaded can switch
    // them on again for this paint.
    frame->loadSettings(true);
    // The line's own end handles stand in for the frame's resize handles.
    frame->setDrawHandles(false);
    frame->paint(painter);
}
