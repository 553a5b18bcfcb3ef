/*
 * Turns the steps of one template build into a painter path and paints that path with the item's
 * colours, pen and stored matrix. Steps and segments are added first; run() then rebuilds
 * m_outline and m_box, and paint() only maps the finished outline, so moved points or new steps
 * show in it after another run(). Points and parts are looked up by id through the centre, while
 * the item supplies the colours and, for a customised build, the path itself.
 */
#include "whiteboard/shapes/VxSVGBuild.h"

#include "whiteboard/shapes/IVxTemplateItem.h"
#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGPartElement.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <QPainter>
#include <cmath>

// Neither pointer is owned, so both must outlive this object. Steps and segments are not read from
// the element here; addStep() and addSegment() bring them. A missing customize attribute counts as
// "0", an outline drawn by steps.
VxSVGBuild::VxSVGBuild(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : m_center(center)
    , m_item(item)
    , m_element(element)
    , m_outline(std::make_unique<QPainterPath>())
    , m_id(element.attribute(QStringLiteral("id")))
    , m_customize(element.hasAttribute(QStringLiteral("customize"))
              ? element.attribute(QStringLiteral("customize"))
              : QStringLiteral("0"))
{ }

VxSVGBuild::~VxSVGBuild() = default;

// The four points are found for a unit arc lying evenly about the x axis, then turned to the arc's
// middle angle, scaled by the radii and moved to the centre. For a unit circle from 0 through a
// quarter turn, c and s are 0.7071, k is 0.3905 and t is 0.3166, and the turn by 45 degrees gives
// (1, 0), (1, 0.5523), (0.5523, 1), (0, 1).
QVector<float> arcToCubic(float cx, float cy, float rx, float ry, float start, float sweep)
{
    const float phi = sweep * 0.5f;
    const float c = float(std::cos(phi));
    const float s = float(std::sin(phi));
    const float k = (1.0f - c) * 4.0f / 3.0f;
    // A zero sweep has no arc; its four points all lie at the start.
    const float t = s != 0.0f ? s - k * c / s : 0.0f;
    const float unit[8] = { c, -s, c + k, -t, c + k, t, c, s };
    const float turn = start + phi;
    const float cosTurn = float(std::cos(turn));
    const float sinTurn = float(std::sin(turn));
    QVector<float> points;
    for (int i = 0; i < 8; i += 2) {
        const float x = unit[i];
        const float y = unit[i + 1];
        points << (x * cosTurn - y * sinTurn) * rx + cx << (y * cosTurn + x * sinTurn) * ry + cy;
    }
    return points;
}

void VxSVGBuild::addStep(const QString &action, const QString &para)
{
    m_steps.append(
        QVariantMap { { QStringLiteral("action"), action }, { QStringLiteral("para"), para } });
}

void VxSVGBuild::run()
{
    // A fresh path replaces the old one, so a reference from outline() does not survive a run.
    m_outline = std::make_unique<QPainterPath>();
    QPainterPath &outline = *m_outline;
    if (m_customize == QLatin1String("1")) {
        if (m_item)
            m_item->customizeBuild(this, m_outline.get());
    } else {
        // An arc names only its end; its start is the para of the step before, whatever that
        // step's action was.
        QString previousPara;
        for (const QVariantMap &step : qAsConst(m_steps)) {
            const QString action = step.value(QStringLiteral("action")).toString();
            const QString para = step.value(QStringLiteral("para")).toString();
            if (action == QLatin1String("M")) {
                outline.moveTo(referencePoint(m_center, para));
            } else if (action == QLatin1String("L") || action == QLatin1String("LA")) {
                outline.lineTo(referencePoint(m_center, para));
            } else if (action == QLatin1String("A")) {
                VxSVGElement *from = m_center ? m_center->findElement(previousPara) : nullptr;
                VxSVGElement *to = m_center ? m_center->findElement(para) : nullptr;
                const QVariantMap startArc
                    = from ? from->property(QStringLiteral("ArcPara")).toMap() : QVariantMap();
                const QVariantMap endArc
                    = to ? to->property(QStringLiteral("ArcPara")).toMap() : QVariantMap();
                // Both ends must lie on a circle that reports its arc; else nothing is drawn.
                if (!startArc.isEmpty() && !endArc.isEmpty()) {
                    const float startAngle = startArc.value(QStringLiteral("angle")).toFloat();
                    // The arc runs towards rising angles: from 6.10 to 0.20 the difference is
                    // -5.90, and adding a full turn gives a sweep of 0.38.
                    float sweep = endArc.value(QStringLiteral("angle")).toFloat() - startAngle;
                    if (sweep < 0)
                        sweep += 6.2831852f;
                    const QVector<float> p
                        = arcToCubic(endArc.value(QStringLiteral("cx")).toFloat(),
                            endArc.value(QStringLiteral("cy")).toFloat(),
                            endArc.value(QStringLiteral("rx")).toFloat(),
                            endArc.value(QStringLiteral("ry")).toFloat(), startAngle, sweep);
                    // p[0] and p[1] are left out because the path continues from its current
                    // point, which the step before has to have put at the arc's start.
                    outline.cubicTo(p[2], p[3], p[4], p[5], p[6], p[7]);
                }
            } else if (action == QLatin1String("SAME") && m_center) {
                if (para == QLatin1String("SvgSegment")) {
                    for (VxSVGPartElement *part : m_center->parts()) {
                        if (const QPainterPath *path = part->buildPath(part->matrix()))
                            outline.addPath(*path);
                    }
                } else if (auto *part
                    = qobject_cast<VxSVGPartElement *>(m_center->findElement(para))) {
                    if (const QPainterPath *path = part->buildPath(part->matrix()))
                        outline.addPath(*path);
                }
            }
            previousPara = para;
        }
    }
    m_box = outline.boundingRect();
    // A level line from (0, 0) to (100, 0) gets a box of 100 by 2 instead of one with no height; a
    // path of one element or none keeps its box.
    if (outline.elementCount() > 1) {
        if (std::abs(m_box.width()) <= 1e-6)
            m_box.setWidth(2);
        if (std::abs(m_box.height()) <= 1e-6)
            m_box.setHeight(2);
    }
}

QVariant VxSVGBuild::property(const QString &key) const
{
    if (key == QLatin1String("Visible"))
        return m_visible;
    if (key == QLatin1String("ID"))
        return m_id;
    return QVariant();
}

void VxSVGBuild::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Visible")) {
        m_visible = value.toBool();
        return;
    }
    // Matrices are not kept here but passed to the elements the segments name; a value of another
    // type, such as QTransform, is ignored.
    if ((key == QLatin1String("Matrix") || key == QLatin1String("GroupMatrix")
            || key == QLatin1String("DataMatrix"))
        && value.userType() == QMetaType::QMatrix && m_center) {
        for (const QVariantMap &segment : qAsConst(m_segments)) {
            if (VxSVGElement *element
                = m_center->findElement(segment.value(QStringLiteral("id")).toString()))
                element->setProperty(key, value);
        }
    }
}

void VxSVGBuild::addSegment(const QString &id)
{
    m_segments.append(QVariantMap { { QStringLiteral("id"), id },
        { QStringLiteral("rect"), QRectF() }, { QStringLiteral("transform"), QMatrix() } });
}

// Fills in the entry that addSegment() made with an empty rectangle and an identity matrix. If an
// id was added twice only the first entry changes, and an unknown id changes nothing.
void VxSVGBuild::setSegmentGeometry(const QString &id, const QRectF &rect, const QMatrix &transform)
{
    for (QVariantMap &segment : m_segments) {
        if (segment.value(QStringLiteral("id")).toString() == id) {
            segment.insert(QStringLiteral("rect"), rect);
            segment.insert(QStringLiteral("transform"), transform);
            return;
        }
    }
}

void VxSVGBuild::paintSegments(QPainter *painter, const QPainterPath &mapped)
{
    if (m_segments.isEmpty() || !m_item)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A cover layer narrows the clip already on the painter, other items replace it. The clip is
    // set before the segments' own matrices, so it stays in the coordinates of the mapped outline;
    // the outer restore() brings back the former clip.
    if (m_item->itemParameter(QStringLiteral("ID_ITEM_COVER_LAYER")).toBool())
        painter->setClipPath(painter->clipPath().intersected(mapped), Qt::ReplaceClip);
    else
        painter->setClipPath(mapped);
    for (const QVariantMap &segment : qAsConst(m_segments)) {
        const QString key
            = m_item->liquidColorKey(m_id, segment.value(QStringLiteral("id")).toString());
        if (key.isEmpty())
            continue;
        painter->save();
        painter->setMatrix(segment.value(QStringLiteral("transform")).value<QMatrix>(), true);
        painter->fillRect(segment.value(QStringLiteral("rect")).toRectF(),
            m_item->colorFor(QStringLiteral("liquid"), key));
        painter->restore();
    }
    painter->restore();
}

void VxSVGBuild::paint(
    QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget, bool flag)
{
    if (!painter || !m_item)
        return;
    const QPainterPath mapped = m_item->itemStoredMatrix().map(*m_outline);
    const QString fillKey = m_item->fillColorKey(m_id);
    const QColor drawColour = m_item->colorFor(QStringLiteral("draw"), m_item->lineColorKey(m_id));
    auto strokeWith = [&](Qt::PenCapStyle cap) {
        QPen pen(drawColour);
        pen.setStyle(m_item->penStyleFor(m_id));
        // The fraction is dropped: 2.7 gives 2, and a width below 1 gives 0, which Qt draws as a
        // one-pixel line at any scale.
        pen.setWidth(int(m_item->lineWidthFor(m_id)));
        pen.setCapStyle(cap);
        pen.setJoinStyle(Qt::RoundJoin);
        const QPen previous = painter->pen();
        painter->strokePath(mapped, pen);
        painter->setPen(previous);
    };
    if (m_customize == QLatin1String("1")) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        paintSegments(painter, mapped);
        if (!fillKey.isEmpty() && m_item->itemParameter(QStringLiteral("needFill")).toBool())
            painter->fillPath(mapped, QBrush(m_item->colorFor(QStringLiteral("fill"), fillKey)));
        const bool flat = m_item->itemParameter(QStringLiteral("bFlatLine")).toBool();
        strokeWith(flat ? Qt::FlatCap : Qt::RoundCap);
        painter->restore();
        return;
    }
    paintSegments(painter, mapped);
    const QColor fillColour
        = fillKey.isEmpty() ? QColor() : m_item->colorFor(QStringLiteral("fill"), fillKey);
    for (const QVariantMap &step : qAsConst(m_steps)) {
        const QString action = step.value(QStringLiteral("action")).toString();
        const QString para = step.value(QStringLiteral("para")).toString();
        if (action == QLatin1String("SAME") && m_center) {
            if (para == QLatin1String("SvgSegment")) {
                for (VxSVGPartElement *part : m_center->parts())
                    part->paint(painter, option, widget, drawColour, fillColour, flag);
            } else if (auto *part = qobject_cast<VxSVGPartElement *>(m_center->findElement(para))) {
                part->paint(painter, option, widget, drawColour, fillColour, flag);
            }
        } else if (action == QLatin1String("M")) {
            // A move step fills and strokes the whole outline, not just the part it opens; L, LA
            // and A steps paint nothing themselves. Steps with neither an M nor a SAME therefore
            // show no line.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
            if (!fillKey.isEmpty())
                painter->fillPath(mapped, QBrush(fillColour));
            strokeWith(Qt::RoundCap);
            painter->restore();
        }
    }
}
