/*
 * Connects a whiteboard item to the template layout held in m_center, which supplies the outline,
 * the adjust handles and the box. A geometry change has a fixed order: m_storedMatrix changes,
 * applyDataMatrix hands it to the template, the template is rebuilt or refreshed, and
 * takeBoundingBox reads the resulting box back. The graphics matrix is separate and maps between
 * item and scene coordinates, so hit tests go through its inverse. Parameters are offered to the
 * template before the base class. Press, move and release size a new item, while JSON restores the
 * colours, handle positions and box of a saved one.
 */
#include "whiteboard/shapes/VxDisciplineItem.h"

#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/shapes/PlaneTransforms.h"
#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGDefineElement.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QPolygonF>
#include <QtMath>
#include <cmath>

namespace {

// Compared with each axis on its own: a pointer within 10 units of the press on both axes counts
// as a click, not a drag.
const float kDragThreshold = 10.0f;

QMatrix translation(qreal dx, qreal dy)
{
    return QMatrix(1, 0, 0, 1, dx, dy);
}

// Kinds of apparatus drawn larger (or smaller) than their template.
float kindScale(const QString &type)
{
    static const QHash<QString, float> factors {
        { "ZtChemistryWenDuJi", 2.0f }, { "ZtChemistryShiMianWang", 2.0f },
        { "ZtChemistryFama", 2.0f }, { "ZtChemistryHuoyan", 2.0f }, { "ZtChemistryMuSai", 2.0f },
        { "ZtChemistryBoLiSai", 2.0f }, { "ZtChemistryNieZi", 1.5f }, { "ZtChemistryJian", 5.0f },
        { "ZtPhysicsAnpeibiao", 1.5f }, { "ZtPhysicsDianLiuJi", 1.5f },
        { "ZtPhysicsFutebiao", 1.5f }, { "ZtPhysicsSuiYiBiao", 1.5f },
        { "ZtPhysicsTanhuangcheng", 1.5f }, { "ZtPhysicsDianChi", 1.5f },
        { "ZtPhysicsXDianChi", 1.5f }, { "ZtPhysicsDianHe", 1.5f }, { "ZtPhysicsTanHuang", 2.5f },
        { "ZtPhysicsDianZi", 5.0f }, { "ZtPhysicsXiaoqiu", 0.5f }, { "ZtPhysicsDianLing", 2.0f },
        { "ZtPhysicsZLDianDongJi", 2.0f }, { "ZtPhysicsJLDianDongJi", 2.0f },
        { "ZtPhysicsAnPere", 2.0f }, { "ZtPhysicsVot", 2.0f }, { "ZtPhysicsJieDi", 2.0f },
        { "ZtPhysicsLaBa", 2.0f },
    };
    // An unlisted kind gives 0, which applyKindScale takes as "leave the size alone". Factors
    // below 1 shrink, so 0.5 halves the item.
    return factors.value(type, 0.0f);
}

// The "bits,alpha" form of a colour: the signed 32-bit QRgb value and an alpha fraction.
QColor colourFromBits(const QStringList &parts)
{
    bool ok = false;
    // The number must fit a signed int; other text counts as 0. The alpha inside the bits is then
    // overwritten by the second part: "-65536,0.5" is 0xFFFF0000, opaque red, and ends as
    // half-transparent red. A missing second part reads as 0, fully transparent.
    const int bits = parts.value(0).trimmed().toInt(&ok);
    QColor colour = QColor::fromRgba(QRgb(ok ? bits : 0));
    colour.setAlphaF(qBound(0.0, parts.value(1).trimmed().toDouble(), 1.0));
    return colour;
}

} // namespace

const QStringList &VxDisciplineItem::colourKeys()
{
    // Built on the first call and shared afterwards. fromJSONObj reads only the colours named
    // here, so a key left out of this list is not loaded from JSON.
    static const QStringList keys = [] {
        QStringList k { "ArtObj_Color" };
        for (int i = 0; i <= 10; ++i)
            k << QStringLiteral("ArtObj_Color%1").arg(i);
        k << "DisciplineObj_Color";
        for (int i = 0; i <= 10; ++i)
            k << QStringLiteral("DisciplineObj_Color%1").arg(i);
        k << "ArtObj_LiquidColor";
        for (int i = 0; i <= 3; ++i)
            k << QStringLiteral("ArtObj_LiquidColor%1").arg(i);
        k << "ArtVectObj_RegionColor" << "ArtVectObj_FrameColor" << "ArtObj_LineColor"
          << "ArtObj_FillColor" << "LineColor" << "FillColor" << "ArtVectObj_BKColor";
        return k;
    }();
    return keys;
}

QColor VxDisciplineItem::colourFromJson(const QJsonValue &value)
{
    if (value.isString()) {
        // The number of parts picks the form. Four parts put alpha first, while QColor takes it
        // last: "128,255,0,0" becomes red with alpha 128. Any count other than four or three is
        // tried as a colour name, and an unknown name gives an invalid colour.
        const QStringList parts = value.toString().split(QLatin1Char(','));
        if (parts.size() == 4)
            return QColor(parts[1].trimmed().toInt(), parts[2].trimmed().toInt(),
                parts[3].trimmed().toInt(), parts[0].trimmed().toInt());
        if (parts.size() == 3)
            return QColor(
                parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
        QColor named;
        named.setNamedColor(value.toString());
        return named;
    }
    const QJsonObject object = value.toObject();
    const double solid = object.value(QStringLiteral("Solid")).toDouble(0.0);
    // The range is checked before the cast because converting a double outside the qint32 range is
    // undefined. A missing, fractional or oversized number falls back to 0.
    const bool whole = object.value(QStringLiteral("Solid")).isDouble() && solid == std::floor(solid)
        && solid >= -2147483648.0 && solid <= 2147483647.0;
    QColor colour = QColor::fromRgba(QRgb(whole ? qint32(solid) : 0));
    // Alpha replaces the one held in the Solid bits, and a missing Alpha means 0. A value that is
    // neither text nor an object therefore ends as fully transparent black.
    colour.setAlphaF(qBound(0.0, object.value(QStringLiteral("Alpha")).toDouble(0.0), 1.0));
    return colour;
}

VxDisciplineItem::VxDisciplineItem(const QString &templateId, const QDomElement &root)
    : VxPrimitiveItem(templateId), m_root(root)
{
    m_showName = QStringLiteral("ID_ITEM_DISCIPLINE");
    m_minimumSizeHint = QSize(1, 1);
    m_center = std::make_unique<VxSVGCenter>(this, root);
    // Subclasses are not constructed yet, so a virtual hook reached from here runs this class's
    // version. settleTemplate and touchBegin call applyTemplateTexts later, when the overrides are
    // in place.
    m_center->rebuild();
    setScaleEqual(true);
}

VxDisciplineItem::VxDisciplineItem(const VxDisciplineItem &other)
    : VxPrimitiveItem(other), IVxTemplateItem(), m_xCreate(other.m_xCreate),
      m_yCreate(other.m_yCreate), m_root(other.m_root), m_needFill(other.m_needFill),
      m_flatLine(other.m_flatLine), m_showAdjust(other.m_showAdjust)
{
    m_showName = QStringLiteral("ID_ITEM_DISCIPLINE");
    m_minimumSizeHint = QSize(1, 1);
    m_editable = other.m_editable;
    // m_center is still null at this point, so the key passes straight to the base class and the
    // copy starts in state 0.
    setParameters(QStringLiteral("State"), 0);
    m_center = std::make_unique<VxSVGCenter>(this, m_root);
    setGraphicsMatrix(other.graphicsMatrix());
    m_storedMatrix = other.m_storedMatrix;
    applyDataMatrix();
    // Handle positions live in the template's editors, so they are carried over one by one by ID.
    // Reading and dragging both use the identity matrix, which keeps the scene transform out of
    // the copied points. The two kinds named here keep the handles of their fresh template.
    if (m_type != QLatin1String("ZtPhysicsLi") && m_type != QLatin1String("ZtPhysicsAotoujing")) {
        for (VxSVGDefineElement *editor : other.m_center->editors()) {
            const QString id = editor->property("ID").toString();
            const QVariant point = other.m_center->editorPoint(QMatrix(), id);
            if (point.isValid())
                m_center->dragEditor(QMatrix(), id, point.toPointF());
        }
    }
    m_center->rebuild();
    setBoundingBox(other.m_center->boundingRect(), true);
    setScaleEqual(true);
    // Comes last because it walks the editors of m_center, which must exist by then.
    setEditable(m_editable);
}

VxDisciplineItem::~VxDisciplineItem() = default;

VxDisciplineItem *VxDisciplineItem::clone()
{
    return new VxDisciplineItem(*this);
}

void VxDisciplineItem::applyDataMatrix()
{
    // The template works from the matrix it was last given, so a change to m_storedMatrix must be
    // followed by this call before the next layout. The key differs from "Matrix" and
    // "GroupMatrix", so setParameters leaves the graphics matrix untouched.
    setParameters(QStringLiteral("DataMatrix"), QVariant(m_storedMatrix));
}

void VxDisciplineItem::refreshTemplate()
{
    if (m_center->isGeometryStale())
        m_center->rebuild();
    else
        m_center->applyJson(QJsonObject());
}

void VxDisciplineItem::relayout()
{
    // The order matters: the rebuild uses the matrix just handed over, and the box is read from
    // the finished rebuild.
    applyDataMatrix();
    m_center->rebuild();
    takeBoundingBox();
}

void VxDisciplineItem::takeBoundingBox()
{
    setBoundingBox(m_center->boundingRect(), true);
}

void VxDisciplineItem::applyKindScale()
{
    const float factor = kindScale(m_type);
    // Calls the base version on purpose: this class's scaleBy would also refresh the template and
    // take its box. Here the caller must run relayout afterwards for the new scale to reach the
    // template.
    if (factor > 0.0f)
        VxPrimitiveItem::scaleBy(m_center->boundingRect().center(), factor, factor);
}

void VxDisciplineItem::settleTemplate()
{
    applyTemplateTexts();
    // The first relayout gives applyKindScale an up-to-date centre to scale about; the second lays
    // the template out at the scaled size.
    relayout();
    applyKindScale();
    relayout();
}

void VxDisciplineItem::scaleToNaturalSize()
{
    const QRectF r = m_center->boundingRect();
    const QRectF n = m_center->templateRect();
    // An empty box has no usable ratio and would divide by zero. Otherwise the factor is template
    // size over current size: a template 100 wide now shown 50 wide is scaled by 2. As in
    // applyKindScale, the caller has to lay the template out again.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    VxPrimitiveItem::scaleBy(
        r.center(), float(n.width() / r.width()), float(n.height() / r.height()));
}

QMatrix VxDisciplineItem::itemFlipMatrix()
{
    return flipMatrix(boundingBox().center());
}

void VxDisciplineItem::moveItemBy(QPointF offset)
{
    // Multiplying on the right applies the offset after the stored matrix, so an offset of 10
    // moves the item by 10 whatever its scale.
    setStoredMatrix(m_storedMatrix * translation(offset.x(), offset.y()));
    applyDataMatrix();
    takeBoundingBox();
}

float VxDisciplineItem::lineWidthFor(const QString &)
{
    return m_width;
}

Qt::PenStyle VxDisciplineItem::penStyleFor(const QString &)
{
    return Qt::SolidLine;
}

QString VxDisciplineItem::fillColorKey(const QString &)
{
    // The fill, line and liquid keys are the same for every build; a subclass overrides these
    // methods to tell builds apart.
    return QStringLiteral("ArtObj_Color1");
}

QString VxDisciplineItem::lineColorKey(const QString &)
{
    return QStringLiteral("ArtObj_Color0");
}

QString VxDisciplineItem::liquidColorKey(const QString &, const QString &)
{
    return QStringLiteral("ArtObj_LiquidColor");
}

QColor VxDisciplineItem::colorFor(const QString &kind, const QString &key)
{
    // A colour stored under the key wins, and a stored value that is no colour gives an invalid
    // one. Without an entry the key itself may be a "bits,alpha" literal. A plain name such as
    // "ArtObj_Color0" has no second part, so drawing falls back to opaque black while filling gets
    // an invalid colour.
    if (m_colours.contains(key)) {
        const QVariant value = m_colours.value(key);
        return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    }
    const QStringList parts = key.split(QLatin1Char(','));
    if (kind == QLatin1String("draw")) {
        if (parts.size() < 2)
            return QColor::fromRgba(qRgba(0, 0, 0, 255));
        return colourFromBits(parts);
    }
    if (kind == QLatin1String("fill") && parts.size() > 1)
        return colourFromBits(parts);
    return QColor();
}

void VxDisciplineItem::customizeBuild(VxSVGBuild *, QPainterPath *) { }

void VxDisciplineItem::setParameters(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("needFill")) {
        m_needFill = value.toBool();
    } else if (key == QLatin1String("bFlatLine")) {
        m_flatLine = value.toBool();
    }
    // "Matrix" replaces the graphics matrix, while "GroupMatrix" is applied after the existing
    // one. This happens before the template is asked, so it receives the updated matrix.
    if (value.userType() == QMetaType::QMatrix) {
        const QMatrix matrix = value.value<QMatrix>();
        if (key == QLatin1String("Matrix"))
            setGraphicsMatrix(matrix);
        else if (key == QLatin1String("GroupMatrix"))
            setGraphicsMatrix(graphicsMatrix() * matrix);
    }
    if (key == QLatin1String("ShowAdjust")) {
        m_showAdjust = value.toBool();
    } else if (key == QLatin1String("showName")) {
        m_showName = value.toString();
    }
    // A valid result means the template took the parameter, and the base class does not see it.
    if (m_center && m_center->setParameter(graphicsMatrix(), key, value).isValid())
        return;
    // The two matrix keys were already applied above, so they stop here. Values of another type
    // under the same keys still go on to the base class.
    if (key == QLatin1String("Matrix") && value.userType() == QMetaType::QMatrix)
        return;
    if (key == QLatin1String("GroupMatrix") && value.userType() == QMetaType::QMatrix)
        return;
    VxPrimitiveItem::setParameters(key, value);
}

QVariant VxDisciplineItem::getParameters(const QString &key)
{
    if (key == QLatin1String("needFill"))
        return m_needFill;
    if (key == QLatin1String("bFlatLine"))
        return m_flatLine;
    if (key == QLatin1String("ShowAdjust"))
        return m_showAdjust;
    if (m_center) {
        // Handle ids are looked up before the general keys below, so a handle named like one of
        // those keys answers in its place.
        const QVariant point = m_center->editorPoint(graphicsMatrix(), key);
        if (point.isValid())
            return point;
    }
    if (key == QLatin1String("GroupInitPoints")) {
        // Uses the padded rectangle, clockwise from the top left, mapped by the graphics matrix so
        // that a rotated item yields its turned corners.
        const QRectF r = boundingRect();
        QPolygonF corners;
        corners << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft();
        const QMatrix m = graphicsMatrix();
        return QVariant::fromValue(m.isIdentity() ? corners : m.map(corners));
    }
    if (key == QLatin1String("BoundingBox")) {
        // The query also updates the item's own box, so the answer follows the template's current
        // layout.
        if (m_center)
            setBoundingBox(m_center->boundingRect(), true);
        return boundingBox();
    }
    if (key == QLatin1String("showName"))
        return m_showName;
    if (key == QLatin1String("isSelectionInflate"))
        return false;
    return VxPrimitiveItem::getParameters(key);
}

QString VxDisciplineItem::adjustPointAt(QPointF p)
{
    // An empty name means no handle was hit; a covered item, one that is not editable, or one with
    // its handles switched off answers that for every point.
    if (isCoverOn() || !m_editable || !m_showAdjust)
        return QString();
    return m_center->editorAt(graphicsMatrix(), p);
}

void VxDisciplineItem::updateAdjustPoint(const QString &name, const QVariant &value)
{
    setParameters(name, value);
    prepareGeometryChange();
}

QSet<int> VxDisciplineItem::handleSet()
{
    // Handle 0 stays available on a locked item; the other eight are added only when it is
    // unlocked.
    QSet<int> handles { 0 };
    if (!m_lockIn)
        handles.unite(QSet<int> { 1, 2, 4, 5, 6, 7, 8, 9 });
    return handles;
}

void VxDisciplineItem::translateBy(float dx, float dy)
{
    if (!coverPath().isEmpty())
        setCoverPath(coverPath().translated(dx, dy));
    setStoredMatrix(m_storedMatrix * translation(dx, dy));
    applyDataMatrix();
    refreshTemplate();
    takeBoundingBox();
    updateInteractiveIcon();
    const QRectF box = boundingBox();
    // The rotation turns about the box centre, which has just moved, so the matrix is made anew
    // from the angle. If the centre goes from (100, 50) to (110, 50), the item must now turn about
    // (110, 50).
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), box.center()));
    setBoundingBox(box, false);
    prepareGeometryChange();
}

void VxDisciplineItem::rotateBy(QPointF centre, float radians)
{
    // The base class updates the matrices first; only then can the new stored matrix go to the
    // template and the box be read back. scaleBy keeps the same order.
    VxPrimitiveItem::rotateBy(centre, radians);
    applyDataMatrix();
    refreshTemplate();
    takeBoundingBox();
}

void VxDisciplineItem::scaleBy(QPointF anchor, float sx, float sy)
{
    VxPrimitiveItem::scaleBy(anchor, sx, sy);
    applyDataMatrix();
    refreshTemplate();
    takeBoundingBox();
}

void VxDisciplineItem::restoreGeometry(float angle, QMatrix matrix, QRectF box)
{
    m_storedMatrix = matrix;
    m_angle = angle;
    // The saved angle, matrix and box are put back as given. The box comes from the argument
    // rather than from the rebuilt template, and its centre fixes the rotation.
    setGraphicsMatrix(matrixRotateAt(degreesOf(angle), box.center()));
    applyDataMatrix();
    m_center->rebuild();
    setBoundingBox(box, true);
    prepareGeometryChange();
}

void VxDisciplineItem::toJSONObj(QJsonObject &json)
{
    VxPrimitiveItem::toJSONObj(json);
    QStringList numbers;
    // Writes a flat list "x0,y0,x1,y1" without ids, so the order of the editors is all that tells
    // the points apart. Six significant digits are kept: 1234.5678 is written as 1234.57.
    for (VxSVGDefineElement *editor : m_center->editors()) {
        const QPointF p = editor->property("Point").toPointF();
        numbers << QString::number(p.x(), 'g', 6) << QString::number(p.y(), 'g', 6);
    }
    if (!numbers.isEmpty())
        json.insert(QStringLiteral("Control"), numbers.join(QLatin1Char(',')));
    json.insert(QStringLiteral("InitBound"), QStringLiteral("0,0"));
}

void VxDisciplineItem::fromJSONObj(QJsonObject &json)
{
    VxPrimitiveItem::fromJSONObj(json);
    // Going through a variant and text accepts the offset both as a JSON number and as a string.
    if (json.contains(QStringLiteral("Discipline_xCreate")))
        m_xCreate = json.value(QStringLiteral("Discipline_xCreate")).toVariant().toString().toFloat();
    if (json.contains(QStringLiteral("Discipline_yCreate")))
        m_yCreate = json.value(QStringLiteral("Discipline_yCreate")).toVariant().toString().toFloat();
    if (json.contains(QStringLiteral("Discipline_xCreate")))
        setStoredMatrix(m_storedMatrix * translation(m_xCreate, m_yCreate));
    if (json.contains(QStringLiteral("ArtObj_Width"))) {
        const QJsonValue w = json.value(QStringLiteral("ArtObj_Width"));
        m_width = w.isString() ? w.toString().toFloat() : float(w.toInt(0));
    }
    // The colours must be in place before colorsLoaded, so that an override of the hook can use
    // them, and before the rebuilds below.
    for (const QString &key : colourKeys()) {
        if (json.contains(key))
            m_colours.insert(key, colourFromJson(json.value(key)));
    }
    colorsLoaded();
    if (json.contains(QStringLiteral("Control"))) {
        QJsonArray values;
        const QJsonValue control = json.value(QStringLiteral("Control"));
        if (control.isString()) {
            for (const QString &part : control.toString().split(QLatin1Char(',')))
                values.append(part.toDouble());
            // The caller's object is changed too: a text "Control" is replaced by the array of its
            // numbers.
            json.insert(QStringLiteral("Control"), values);
        } else {
            values = control.toArray();
        }
        m_center->applyControl(values, m_xCreate, m_yCreate, &m_controlPoints, true);
    }
    // The handles have just moved, so the template is laid out again before its rectangle is
    // compared with the saved box.
    m_center->rebuild();
    if (json.contains(QStringLiteral("BoundingBox"))) {
        const QStringList parts
            = json.value(QStringLiteral("BoundingBox")).toString().split(QLatin1Char(','));
        if (parts.size() == 4) {
            // The four numbers are two corners, not a corner and a size: "10,20,110,70" is a box
            // 100 wide and 50 high.
            const QRectF box(QPointF(parts[0].toDouble(), parts[1].toDouble()),
                QPointF(parts[2].toDouble(), parts[3].toDouble()));
            setBoundingBox(box, true);
            setMatrixFromRects(m_center->boundingRect(), box);
        }
    }
    // The presence of the key counts, not its value. With it the box set above stays; without it
    // the template is rebuilt and the box is taken from the result.
    if (json.contains(QStringLiteral("Not_Need_Start_Build")))
        return;
    m_center->rebuild();
    takeBoundingBox();
}

void VxDisciplineItem::touchBegin(QPointF p, const QVariantMap &)
{
    m_startPoint = p;
    m_currentPoint = p;
    applyTemplateTexts();
    m_center->rebuild();
    // Kept for the whole gesture: touchMove takes the proportions from this rectangle, not from
    // the box that changes during the drag.
    m_templateRect = m_center->boundingRect();
    takeBoundingBox();
    const QRectF box = boundingBox();
    m_startSize = box.size();
    // An empty template has no proportions, so the matrix stays as it is; touchMove makes the same
    // check.
    if (m_templateRect.width() <= 0 || m_templateRect.height() <= 0)
        return;
    const qreal r = m_templateRect.width() / m_templateRect.height();
    m_targetSize = QSizeF(2, 2 / r);
    // Moves the box's top left corner to the press point, then scales about that point so the
    // corner stays there. The item starts 2 units wide: a 100 by 50 template has r = 2, both
    // factors are 0.02, and it starts 2 by 1.
    setStoredMatrix(m_storedMatrix * translation(p.x() - box.left(), p.y() - box.top())
        * matrixScaleAt(float(2 / m_templateRect.width()),
            float((2 / r) / m_templateRect.height()), float(p.x()), float(p.y())));
    relayout();
    prepareGeometryChange();
}

void VxDisciplineItem::touchMove(QPointF p, const QVariantMap &)
{
    m_currentPoint = p;
    float dx = float(p.x() - m_startPoint.x());
    float dy = float(p.y() - m_startPoint.y());
    // Inside the threshold the item keeps the size it last had, even when the pointer has come
    // back from further away.
    if (std::fabs(dx) <= kDragThreshold && std::fabs(dy) <= kDragThreshold)
        return;
    if (m_templateRect.width() <= 0 || m_templateRect.height() <= 0)
        return;
    // Only the distance counts, not the direction, and a zero distance becomes 1 so that dx / dy
    // is defined.
    dx = std::fabs(dx) == 0.0f ? 1.0f : std::fabs(dx);
    dy = std::fabs(dy) == 0.0f ? 1.0f : std::fabs(dy);
    const qreal r = m_templateRect.width() / m_templateRect.height();
    // Fits the largest box with the template's proportions into the dragged area. With r = 2, a
    // drag of 100 by 100 is limited by its width and gives 100 by 50; a drag of 200 by 50 is
    // limited by its height and also gives 100 by 50.
    m_targetSize = r >= dx / dy ? QSizeF(dx, dx / r) : QSizeF(r * dy, dy);
    const QRectF now = m_center->boundingRect();
    if (now.width() <= 0 || now.height() <= 0)
        return;
    // The factors go from the present size to the target, so each move corrects the result of the
    // last one, with the top left corner held in place.
    setStoredMatrix(m_storedMatrix
        * matrixScaleAt(float(m_targetSize.width() / now.width()),
            float(m_targetSize.height() / now.height()), float(now.left()), float(now.top())));
    relayout();
    prepareGeometryChange();
}

void VxDisciplineItem::touchEnd(QPointF p, const QVariantMap &)
{
    // Only the release and press points are compared, so a drag that ends back near its start is
    // also treated as a click and gets the kind's scale. After a real drag the size from the last
    // move stands.
    if (std::fabs(p.x() - m_startPoint.x()) <= kDragThreshold
        && std::fabs(p.y() - m_startPoint.y()) <= kDragThreshold) {
        relayout();
        applyKindScale();
    }
    relayout();
}

void VxDisciplineItem::setEditable(bool editable)
{
    VxPrimitiveItem::setEditable(editable);
    for (VxSVGDefineElement *editor : m_center->editors())
        editor->setProperty("Visible", editable);
}

bool VxDisciplineItem::containsPoint(QPointF p, const QVariantMap &)
{
    // The point is mapped back to item coordinates. The base contains tests it against shape(), so
    // a subclass changes the hit area by overriding that.
    return QGraphicsItem::contains(graphicsMatrix().inverted().map(p));
}

bool VxDisciplineItem::intersectsPath(const QPainterPath &path, const QVariantMap &)
{
    const QPainterPath local = graphicsMatrix().inverted().map(path);
    // A box that has not been filled yet would intersect nothing, so it is taken from the template
    // first.
    if (boundingBox().isEmpty())
        setBoundingBox(m_center->boundingRect(), true);
    const QRectF box = boundingBox();
    // The cheap rectangle test comes first and spares the path intersection for items far from the
    // path.
    return local.boundingRect().intersects(box) && local.intersects(box);
}

QRectF VxDisciplineItem::boundingRect() const
{
    // A line straddles its outline, so half its width lies outside the box, and handles reach out
    // by their radius. The larger one is enough: width 8 and radius 6 give a margin of 6.
    const qreal margin = qMax(qreal(m_width) / 2, qreal(m_center ? m_center->handleRadius() : 0));
    const QRectF box = m_center ? m_center->boundingRect() : QRectF();
    return box.adjusted(-margin, -margin, margin, margin);
}

void VxDisciplineItem::paint(
    QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The cover is painted first, so the template's drawing lies on top of it.
    if (isCoverOn()) {
        const QRectF box = boundingBox();
        VxCoverLayer::paint(painter, box, flipMatrix(box.center()));
    }
    // A picture of the drawing shows the shape, not the handles a selected one is edited by.
    const int state = VxSlideScene::paintsPicture(this) ? 0 : m_state;
    m_center->paint(painter, option, widget, state, m_paintInThumbnail);
}
