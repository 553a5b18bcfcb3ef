/*
 * Implements a styled, template-driven shape with an optional text label. Line and fill colours,
 * width, line mode and opacity live here and reach the drawing through the pen style and colour
 * key methods. Creation runs through touchBegin, touchMove and touchEnd: the first shrinks the
 * template to a tiny box at the press, moves rescale the stored matrix from there, and the end
 * falls back to a natural size after a short drag. The bounding box follows from the stored
 * matrix, so it is taken again after that matrix changes, and the label is then centred on it.
 */
#include "whiteboard/shapes/VxBasicGraphItem.h"

#include "whiteboard/items/KeyboardModifierSource.h"
#include "whiteboard/items/VxItem_Selection.h"
#include "whiteboard/items/VxTextItem.h"
#include "whiteboard/shapes/PlaneTransforms.h"
#include "whiteboard/shapes/VxSVGCenter.h"

#include <QJsonValue>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>
#include <cmath>

namespace {

// Below these a creation drag counts as a click: either side at most 2, or both at most 20.
const float kThinDrag = 2.0f;
const float kShortDrag = 20.0f;
// The smallest box a scaling may leave.
const int kMinimumSide = 50;

QMatrix translation(qreal dx, qreal dy)
{
    return QMatrix(1, 0, 0, 1, dx, dy);
}

} // namespace

// A value that cannot become a colour, such as the empty one a map returns for a missing key,
// gives an invalid colour.
QColor VxBasicGraphItem::colourOf(const QVariant &value)
{
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

VxBasicGraphItem::VxBasicGraphItem(const QString &type, const QDomElement &templateRoot)
    : VxDisciplineItem(type, templateRoot)
{
    m_needFill = false;
    m_flatLine = false;
    setAcceptHoverEvents(true);
    m_width = 3.0f;
    m_minimumSizeHint = QSize(kMinimumSide, kMinimumSide);
    setScaleEqual(false);
    m_showName = QStringLiteral("ID_ITEM_GRAPH");
}

VxBasicGraphItem::VxBasicGraphItem(const VxBasicGraphItem &other)
    : VxDisciplineItem(other)
    , IVxBaseTextUser()
    , m_tooSmall(other.m_tooSmall)
    , m_opacityPercent(other.m_opacityPercent)
    , m_fill(other.m_fill)
    , m_textEditing(other.m_textEditing)
    , m_lineMode(other.m_lineMode)
{
    m_width = other.m_width;
    m_minimumSizeHint = QSize(kMinimumSide, kMinimumSide);
    // The copy draws with the source's line and fill colours (an entry the source lacks is
    // copied as an invalid value, which paints nothing).
    for (const QString &key : { QStringLiteral("ArtObj_Color"), QStringLiteral("LineColor") })
        m_colours.insert(key, other.m_colours.value(key));
    setScaleEqual(false);
    m_showName = QStringLiteral("ID_ITEM_GRAPH");
}

VxBasicGraphItem::~VxBasicGraphItem() = default;

VxBasicGraphItem *VxBasicGraphItem::clone()
{
    return new VxBasicGraphItem(*this);
}

// Mode 0 and unknown numbers fall to the solid line, so a value that failed to parse still leaves
// a visible outline; only 5 hides it.
Qt::PenStyle VxBasicGraphItem::penStyleOfMode(int mode)
{
    switch (mode) {
    case 1:
        return Qt::DashDotDotLine;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// Alpha comes first: opaque red becomes "255,255,0,0", the same order the four-part colour form in
// setParameters expects.
QString VxBasicGraphItem::argbText(const QColor &colour)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(colour.alpha())
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

// Opens a QJsonValue carried in a QVariant and passes other values through unchanged, so the key
// handling sees one form of number, text or flag.
QVariant VxBasicGraphItem::plainValue(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QJsonValue>())
        return value.value<QJsonValue>().toVariant();
    return value;
}

// ---- label ------------------------------------------------------------------------------------

void VxBasicGraphItem::setLabel(VxTextItem *label)
{
    // Null is a valid label: the layout below then does nothing, and the other methods test the
    // pointer before using it.
    m_label = label;
    relayoutLabel();
}

void VxBasicGraphItem::applyTextFont(const QJsonObject &format)
{
    if (!m_label)
        return;
    // Missing keys are not caught here: they reach the label as an empty family, size 0 and an
    // empty colour text.
    const QString family = format.value(QStringLiteral("font_family")).toString();
    const float size = float(format.value(QStringLiteral("font_size")).toDouble());
    const QString colour = format.value(QStringLiteral("font_color")).toString();
    m_label->setTextFont(family, qRound(size), colour, 2);
}

void VxBasicGraphItem::endTextEditing()
{
    // Editing survives only while the pointer is over the label and m_state is not 0; otherwise
    // the label goes back to status 1.
    if (m_label && !(m_label->isUnderMouse() && m_state != 0))
        m_label->setParameters(QStringLiteral("Status"), 1);
}

void VxBasicGraphItem::layoutText(QRectF area)
{
    if (!m_label)
        return;
    // The wrap width has to be set before the content is measured, because it decides the number
    // of lines and so the height. Content of 80 by 20 in an area centred at (100, 50) is then
    // placed at (60, 40).
    m_label->document()->setTextWidth(area.width());
    const QRectF content = m_label->contentRect();
    m_label->setTextRect(content);
    m_label->setPos(area.center() - QPointF(content.width() / 2, content.height() / 2));
}

QRectF VxBasicGraphItem::textArea()
{
    // The text gets the middle half of the width and loses 10 at top and bottom: a 200 by 100 box
    // leaves 100 by 80. At a height of 20 or less those insets would use up the whole box, so it
    // keeps its full height.
    const QRectF box = VxPrimitiveItem::boundingBox();
    const qreal side = box.width() / 4;
    const qreal edge = box.height() > 20 ? 10 : 0;
    return box.adjusted(side, edge, -side, -edge);
}

void VxBasicGraphItem::relayoutLabel()
{
    if (m_label)
        layoutText(textArea());
}

void VxBasicGraphItem::sltTextChanged()
{
    relayoutLabel();
}

bool VxBasicGraphItem::isEditingTextUnderMouse()
{
    return m_label && m_label->getParameters(QStringLiteral("Status")).toInt() == 2
        && m_label->isUnderMouse() && m_state != 0;
}

void VxBasicGraphItem::snapEndPoint(const QString &, bool) { }

void VxBasicGraphItem::notifyPropertyChange(const QString &name)
{
    emit sigalItemPropertyChange(name);
}

QRectF VxBasicGraphItem::boundingBox()
{
    return VxPrimitiveItem::boundingBox();
}

// Ignores the rectangle passed in and measures the content anew. Unlike relayoutLabel it leaves
// the document's wrap width alone and only recentres the label on the box.
void VxBasicGraphItem::textRectChanged(QRectF)
{
    if (!m_label)
        return;
    const QRectF content = m_label->contentRect();
    m_label->setTextRect(content);
    m_label->setPos(boundingBox().center() - QPointF(content.width() / 2, content.height() / 2));
}

QObject *VxBasicGraphItem::asQObject()
{
    return this;
}

void VxBasicGraphItem::moveContentToThread(QThread *thread)
{
    if (m_label)
        m_label->moveToThread(thread);
}

// ---- parameters -------------------------------------------------------------------------------

QSet<int> VxBasicGraphItem::handleSet()
{
    return VxPrimitiveItemImpl::handleSet();
}

void VxBasicGraphItem::setLineMode(int mode)
{
    m_lineMode = mode;
    update();
}

// Keys are tested from top to bottom and a handled key returns at once, so the order matters: a
// key containing "DEP" goes to the template before the colour and text keys are tried. Keys not
// matched here end in the base class.
void VxBasicGraphItem::setParameters(const QString &key, const QVariant &value)
{
    const QVariant plain = plainValue(value);
    // Matrix writes are swallowed, although "Matrix" can be read; the geometry changes through the
    // translate, rotate, scale and restore methods instead.
    if (key == QLatin1String("Matrix") || key == QLatin1String("MatrixCombine"))
        return;
    if (key == QLatin1String("InteractiveType")) {
        m_interactiveType = plain.toString();
        return;
    }
    // A click toggles the label: the first opens it with its whole text selected, the next one
    // ends the editing. m_textEditing remembers which comes next, so code that ends editing by
    // another route has to clear it too.
    if (key == QLatin1String("MouseClicked")) {
        if (!m_label || !m_editable || isCoverOn() || m_state == 0)
            return;
        if (m_textEditing) {
            m_label->setParameters(QStringLiteral("Status"), 1);
            m_textEditing = false;
        } else {
            m_label->setParameters(QStringLiteral("Status"), 2);
            m_textEditing = true;
            m_label->selectAll();
            emit sigalItemPropertyChange(QStringLiteral("Status"));
        }
        return;
    }
    if (key.contains(QLatin1String("DEP"))) {
        m_center->setParameter(graphicsMatrix(), key, plain);
        // A template parameter can change the outline, so the symbol icons and the label are
        // placed again after it has been applied.
        setParameters(QStringLiteral("ResetSymbolIconsPosition"), true);
        relayoutLabel();
        return;
    }
    // The number is a transparency in percent: 0 is opaque, 30 gives alpha 0.7 and 100 is
    // invisible. It is applied to the line and the fill alike. Only the alpha is clamped; the
    // stored percentage keeps the value as given.
    if (key == QLatin1String("Opacity")) {
        m_opacityPercent = double(plain.toFloat());
        const double alpha = 1.0 - m_opacityPercent / 100.0;
        for (const QString &colourKey :
            { QStringLiteral("LineColor"), QStringLiteral("ArtObj_Color") }) {
            QColor colour = colourOf(m_colours.value(colourKey));
            colour.setAlphaF(qBound(0.0, alpha, 1.0));
            m_colours.insert(colourKey, colour);
        }
        update();
        return;
    }
    if (key == QLatin1String("Width")) {
        m_width = float(plain.toInt());
        return;
    }
    // Accepts "A,R,G,B", "R,G,B" or a name that QColor understands. The comma forms also decide
    // the opacity: "128,255,0,0" is red with alpha 128 and stores about 49.8 percent, while three
    // parts store 0. A name takes its alpha from the opacity already set.
    if (colourKeys().contains(key)) {
        const QString text = plain.toString();
        const QStringList parts = text.split(QLatin1Char(','));
        QColor colour;
        if (parts.size() == 4) {
            colour = QColor(parts[1].trimmed().toInt(), parts[2].trimmed().toInt(),
                parts[3].trimmed().toInt(), parts[0].trimmed().toInt());
            m_opacityPercent = (1.0 - colour.alphaF()) * 100.0;
        } else if (parts.size() == 3) {
            colour = QColor(
                parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
            m_opacityPercent = 0.0;
        } else if (text.contains(QLatin1String("#00000000"))) {
            colour = QColor::fromRgba(0);
        } else {
            colour.setNamedColor(text);
            // Text that names no colour stays invalid and is stored like that, replacing the
            // earlier colour.
            if (colour.isValid())
                colour.setAlphaF(qBound(0.0, 1.0 - m_opacityPercent / 100.0, 1.0));
        }
        m_colours.insert(key, colour);
        update();
        return;
    }
    if (key == QLatin1String("State")) {
        // A state change closes the label's editor first, whatever the new state is, and the flag
        // is cleared so that the next click opens it again.
        if (m_label) {
            m_label->setParameters(QStringLiteral("Status"), 1);
            m_textEditing = false;
        }
        m_state = plain.toInt();
        return;
    }
    // Without a label the format key is still consumed here and never reaches the base class.
    if (VxTextItem::isFormatParameter(key)) {
        if (m_label)
            m_label->setParameters(key, value);
        return;
    }
    // Only opens the editor and never toggles it. Unlike a click it asks neither m_editable nor
    // m_state, and it does not call selectAll.
    if (key == QLatin1String("EDIT_TEXT")) {
        if (m_label && !isCoverOn()) {
            m_textEditing = true;
            m_label->setParameters(QStringLiteral("Status"), 2);
            emit sigalItemPropertyChange(QStringLiteral("Status"));
        }
        return;
    }
    if (key == QLatin1String("Visible")) {
        setVisible(flagFromValue(plain));
        // The frame is refreshed after the item itself has changed, so it can pick up the new
        // state; an item may have no frame at all.
        if (m_selection)
            m_selection->refreshVisible();
        return;
    }
    if (key == QLatin1String("LockIn")) {
        m_lockIn = flagFromValue(plain);
        if (m_selection)
            m_selection->refreshLockIn();
        return;
    }
    if (key == QLatin1String("showName")) {
        m_showName = plain.toString();
        return;
    }
    if (key == QLatin1String("ArtObj_Fill")) {
        m_fill = plain.toBool();
        update();
        return;
    }
    // There is no return here on purpose: switching the key on first ends label editing, and the
    // base class then handles the key itself.
    if (key == QLatin1String("InfiniteClone") && m_label
        && m_label->getParameters(QStringLiteral("Status")).toInt() == 2 && plain.toBool())
        m_label->setParameters(QStringLiteral("Status"), 1);
    VxDisciplineItem::setParameters(key, value);
}

QVariant VxBasicGraphItem::getParameters(const QString &key)
{
    if (key == QLatin1String("Matrix"))
        return QVariant(graphicsMatrix());
    // Goes straight to VxPrimitiveItem, passing over whatever VxDisciplineItem would answer for
    // this key.
    if (key == QLatin1String("GroupInitPoints"))
        return VxPrimitiveItem::getParameters(key);
    if (key == QLatin1String("Visible"))
        return isVisible();
    if (key == QLatin1String("Opacity"))
        return m_opacityPercent;
    if (key == QLatin1String("Width"))
        return QVariant(m_width);
    if (key == QLatin1String("BoundingBox"))
        return boundingBox();
    // The name has the form "#rrggbb" and carries no alpha; a caller that needs the transparency
    // has to read "Opacity" as well.
    if (colourKeys().contains(key))
        return colourOf(m_colours.value(key)).name();
    if (key == QLatin1String("ArtObject_LineMode"))
        return m_lineMode;
    // Without a label every format key answers 1.
    if (VxTextItem::isFormatParameter(key))
        return m_label ? m_label->getParameters(key) : QVariant(1);
    if (key == QLatin1String("showName"))
        return m_showName;
    if (key == QLatin1String("ArtObj_Fill"))
        return m_fill;
    return VxDisciplineItem::getParameters(key);
}

// ---- JSON -------------------------------------------------------------------------------------

void VxBasicGraphItem::toJSONObj(QJsonObject &json)
{
    // The colour texts include the alpha, unlike the names that getParameters returns.
    json.insert(QStringLiteral("ArtObj_Color"),
        argbText(colourOf(m_colours.value(QStringLiteral("ArtObj_Color")))));
    json.insert(QStringLiteral("LineColor"),
        argbText(colourOf(m_colours.value(QStringLiteral("LineColor")))));
    json.insert(QStringLiteral("ArtObj_Width"), QString::number(m_width, 'g', 6));
    json.insert(QStringLiteral("ArtObj_Mode"), QString::number(m_lineMode));
    if (m_label)
        json.insert(QStringLiteral("TextHtml"), m_label->toHtml());
    // Written as text because fromJSONObj compares with the string "true"; a JSON boolean there
    // would load as not filled.
    json.insert(
        QStringLiteral("ArtObj_Fill"), m_fill ? QStringLiteral("true") : QStringLiteral("false"));
    VxDisciplineItem::toJSONObj(json);
}

void VxBasicGraphItem::fromJSONObj(QJsonObject &json)
{
    // Going through a variant and a string accepts both the number 2 and the text "2"; text that
    // is no number gives 0, the solid line.
    if (json.contains(QStringLiteral("ArtObj_Mode")))
        m_lineMode
            = json.value(QStringLiteral("ArtObj_Mode")).toVariant().toString().toInt(nullptr, 10);
    for (const QString &key : colourKeys()) {
        if (!json.contains(key))
            continue;
        const QJsonValue value = json.value(key);
        m_colours.insert(key, colourFromJson(value));
        // An object carries "Alpha" from 0 to 1: 0.75 becomes 25 percent, and a missing one counts
        // as 0 and so becomes 100. If several colours are objects, the last one read decides.
        if (!value.isString())
            m_opacityPercent
                = (1.0 - value.toObject().value(QStringLiteral("Alpha")).toDouble(0.0)) * 100.0;
    }
    VxDisciplineItem::fromJSONObj(json);
    setParameters(QStringLiteral("Opacity"), m_opacityPercent);
    // The label comes after the base class has loaded its part, and its HTML goes in before the
    // layout, which measures the text to centre it.
    if (m_label) {
        if (json.contains(QStringLiteral("TextHtml")))
            m_label->setHtml(json.value(QStringLiteral("TextHtml")).toString());
        relayoutLabel();
    }
    if (json.contains(QStringLiteral("ArtObj_Fill")))
        m_fill = json.value(QStringLiteral("ArtObj_Fill")).toString() == QLatin1String("true");
}

// ---- geometry ---------------------------------------------------------------------------------

void VxBasicGraphItem::translateBy(float dx, float dy)
{
    VxDisciplineItem::translateBy(dx, dy);
    relayoutLabel();
}

void VxBasicGraphItem::rotateBy(QPointF centre, float radians)
{
    VxDisciplineItem::rotateBy(centre, radians);
    relayoutLabel();
}

void VxBasicGraphItem::scaleBy(QPointF anchor, float sx, float sy)
{
    const QRectF box = boundingBox();
    // The anchor arrives in the coordinates outside the item and is mapped into its own frame,
    // where the box lives. The scaled box is only a trial used for the size test; nothing has
    // changed yet.
    const QPointF local = graphicsMatrix().inverted().map(anchor);
    const QRectF scaled = matrixScaleAt(sx, sy, float(local.x()), float(local.y())).mapRect(box);
    VxItem_Selection *frame = itemSelection();
    // The frame is brought up to date first, because the anchor is then matched against its
    // handles.
    frame->updateGeometry();
    const int handle = frame->handleAtPoint(anchor, false, VxItem_Selection::viewMatrix());
    const bool tooLow = scaled.height() < kMinimumSide;
    const bool tooNarrow = scaled.width() < kMinimumSide;
    bool refused = false;
    // Handles 2 and 6 test only the height, 4 and 8 only the width, and other results test both. A
    // 200 by 40 box can thus still be narrowed to 100 through handle 4, though its height is
    // already under 50.
    if (handle == 2 || handle == 6)
        refused = tooLow;
    else if (handle == 4 || handle == 8)
        refused = tooNarrow;
    else
        refused = tooLow || tooNarrow;
    // A refused scaling is dropped whole, not clamped: a 60 high box scaled by 0.8 would be 48
    // high, so it stays at 60 instead of stopping at 50.
    if (refused) {
        prepareGeometryChange();
        setBoundingBox(box, true);
    } else {
        VxDisciplineItem::scaleBy(anchor, sx, sy);
    }
    relayoutLabel();
}

void VxBasicGraphItem::restoreGeometry(float angle, QMatrix matrix, QRectF box)
{
    m_storedMatrix = matrix;
    m_angle = angle;
    // The item matrix becomes a pure rotation about the given box's centre, so size and position
    // have to be contained in the stored matrix passed along with it.
    setGraphicsMatrix(matrixRotateAt(degreesOf(angle), box.center()));
    takeBoundingBox();
    prepareGeometryChange();
    relayoutLabel();
}

void VxBasicGraphItem::moveItemBy(QPointF)
{
    // The offset is not used; the move is worked out from the current bounding box.
    moveCenterTo(boundingBox());
}

QSize VxBasicGraphItem::minimumSize()
{
    return QSize(kMinimumSide, kMinimumSide);
}

// ---- creation ---------------------------------------------------------------------------------

void VxBasicGraphItem::anchorAt(QPointF p)
{
    // Starting from the identity discards the size of an earlier anchoring, so the box read below
    // is the template's own size, which both size members then record.
    setStoredMatrix(QMatrix());
    applyTemplateTexts();
    m_center->rebuild();
    takeBoundingBox();
    const QRectF box = boundingBox();
    m_createTargetSize = box.size();
    m_anchoredSize = box.size();
    // A shape without template geometry has nothing to size.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    // The box's top-left corner is first moved to p, then the box is scaled about p to 2 by 2. For
    // a 100 by 50 box at (10, 10) and p at (300, 200) the shift is (290, 190) and the factors are
    // 0.02 and 0.04. Starting above zero matters, because touchMove divides by this box's sides.
    setStoredMatrix(translation(p.x() - box.left(), p.y() - box.top())
        * matrixScaleAt(
            float(2 / box.width()), float(2 / box.height()), float(p.x()), float(p.y())));
    prepareGeometryChange();
    takeBoundingBox();
}

void VxBasicGraphItem::touchBegin(QPointF p, const QVariantMap &)
{
    m_createStart = p;
    m_anchorPoint = p;
    m_createCurrent = p;
    m_tooSmall = false;
    anchorAt(p);
}

void VxBasicGraphItem::touchMove(QPointF p, const QVariantMap &)
{
    m_tooSmall = false;
    m_createCurrent = p;
    const float dx = std::fabs(float(p.x() - m_createStart.x()));
    const float dy = std::fabs(float(p.y() - m_createStart.y()));
    // Drags of 100 by 2 and 15 by 15 are refused, 25 by 5 is accepted. A refused move leaves the
    // last accepted size in place and only sets the flag that touchEnd reads.
    if (dx <= kThinDrag || dy <= kThinDrag || (dx <= kShortDrag && dy <= kShortDrag)) {
        m_tooSmall = true;
        return;
    }
    // The box grows from the corner nearest the origin among the press and this point, so a
    // drag up or to the left lands exactly between the two.
    const QPointF corner(qMin(m_createStart.x(), p.x()), qMin(m_createStart.y(), p.y()));
    if (corner != m_createStart)
        anchorAt(corner);
    m_anchorPoint = p;
    const QRectF box = boundingBox();
    if (box.width() <= 0 || box.height() <= 0)
        return;
    // With Shift the shape keeps its current ratio r and takes the largest size that fits the
    // drag. For a drag of 120 by 80, r = 1 gives 80 by 80 and r = 2 gives 120 by 60. The
    // comparison is exact, so Shift together with another modifier sizes freely.
    const qreal r = box.width() / box.height();
    if (KeyboardModifierSource::current().eventModifiers() == Qt::ShiftModifier)
        m_createTargetSize = r >= dx / dy ? QSizeF(dx, dx / r) : QSizeF(r * dy, dy);
    else
        m_createTargetSize = QSizeF(dx, dy);
    // The factors are relative to the current box, not to the template: from 2 by 2 a drag of 120
    // by 80 needs 60 and 40, and going on to 240 by 80 needs 2 and 1. Multiplying on the right
    // applies the scaling after the existing matrix, and using the top-left corner as centre keeps
    // that corner in place.
    setStoredMatrix(m_storedMatrix
        * matrixScaleAt(float(m_createTargetSize.width() / box.width()),
            float(m_createTargetSize.height() / box.height()), float(box.left()),
            float(box.top())));
    m_center->rebuild();
    prepareGeometryChange();
    takeBoundingBox();
}

void VxBasicGraphItem::touchEnd(QPointF p, const QVariantMap &)
{
    // The distance test catches a plain click, which had no move to set the flag; the flag catches
    // long but thin drags such as 100 by 1.
    if ((std::fabs(p.x() - m_createStart.x()) <= kShortDrag
            && std::fabs(p.y() - m_createStart.y()) <= kShortDrag)
        || m_tooSmall)
        scaleToNaturalSize();
    relayout();
    relayoutLabel();
}

// ---- hit tests and painting -------------------------------------------------------------------

QPainterPath VxBasicGraphItem::outlinePath() const
{
    return m_storedMatrix.map(m_center->shapePath());
}

bool VxBasicGraphItem::containsPoint(QPointF p, const QVariantMap &)
{
    const QPointF local = graphicsMatrix().inverted().map(p);
    if (isCoverOn())
        return QPolygonF(boundingRect()).containsPoint(local, Qt::WindingFill);
    const QPainterPath outline = outlinePath();
    // The fill polygon closes open outlines, and m_fill is not asked, so a press inside an
    // unfilled shape also hits it.
    if (outline.toFillPolygon().containsPoint(local, Qt::WindingFill))
        return true;
    // The outline path is the ink's centre line: the ink's outer half, and a little room beyond
    // it, lie outside the area it encloses.
    QPainterPathStroker stroker;
    // A stroke spreads to both sides of its line, so the reach on each side is half of m_width
    // plus half of kHitMargin.
    stroker.setWidth(qreal(m_width) + qreal(kHitMargin));
    return stroker.createStroke(outline).contains(local);
}

bool VxBasicGraphItem::intersectsPath(const QPainterPath &path, const QVariantMap &)
{
    const QPainterPath local = graphicsMatrix().inverted().map(path);
    const QRectF box = boundingBox();
    // The box test is the cheap filter. With the cover on it decides alone; otherwise the path
    // must also meet the outline, so crossing an empty corner of the box is not enough.
    const bool meetsBox = local.boundingRect().intersects(box) && local.intersects(box);
    if (isCoverOn())
        return meetsBox;
    return meetsBox && outlinePath().intersects(local);
}

bool VxBasicGraphItem::hitTest(QPointF p)
{
    // This test has a side effect: a point outside the label ends its editing. While the label is
    // being edited, a point inside it is not claimed by the shape, which leaves it to the text.
    if (m_label) {
        if (!m_label->contains(m_label->mapFromItem(this, p))) {
            m_label->setParameters(QStringLiteral("Status"), 1);
            m_textEditing = false;
        }
        if (m_label->getParameters(QStringLiteral("Status")).toInt() == 2)
            return false;
    }
    return VxPrimitiveItem::hitTest(p);
}

VxItemTransformAction *VxBasicGraphItem::performTouchStart(QPointF p, const QVariantMap &params)
{
    // Editing is settled before the base class starts its transform for this touch.
    endTextEditing();
    return VxPrimitiveItem::performTouchStart(p, params);
}

Qt::PenStyle VxBasicGraphItem::penStyleFor(const QString &)
{
    return penStyleOfMode(m_lineMode);
}

QString VxBasicGraphItem::fillColorKey(const QString &)
{
    // Switching the fill off keeps the colour in m_colours, so switching it on again brings the
    // same colour back.
    return m_fill ? QStringLiteral("ArtObj_Color") : QString();
}

QString VxBasicGraphItem::lineColorKey(const QString &)
{
    return QStringLiteral("LineColor");
}

QRectF VxBasicGraphItem::boundingRect() const
{
    QRectF rect = VxDisciplineItem::boundingRect();
    if (m_label) {
        // A label taller than the shape extends the rectangle equally above and below, as the
        // label is centred: a label 100 high on a shape 60 high adds 20 at each end. The width is
        // not extended.
        const qreal extra = m_label->boundingRect().height() - rect.height();
        if (extra > 0)
            rect.adjust(0, -extra / 2, 0, extra / 2);
    }
    return rect;
}

QPainterPath VxBasicGraphItem::shape() const
{
    if (isCoverOn())
        return QGraphicsItem::shape();
    return outlinePath();
}

void VxBasicGraphItem::paint(
    QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->save();
    // Passing true combines the flip with the matrix already on the painter instead of replacing
    // it. The save and restore around it confine the flip to this shape, so a child label painted
    // afterwards is not mirrored.
    painter->setMatrix(flipMatrix(m_boundingBox.center()), true);
    VxDisciplineItem::paint(painter, option, widget);
    painter->restore();
}

// Returns a new pixmap that the caller has to delete. The pointer is not null even when the pixmap
// is.
QPixmap *VxBasicGraphItem::renderToPixmap()
{
    const QPolygonF corners = getParameters(QStringLiteral("GroupInitPoints")).value<QPolygonF>();
    const QRectF area = corners.isEmpty() ? QRectF() : corners.boundingRect();
    // Fractions are cut off, so a width of 100.7 gives 100 pixels. Sides under 1 give a null
    // pixmap, which is returned before a painter is opened on it.
    auto *picture = new QPixmap(int(area.width()), int(area.height()));
    if (picture->isNull())
        return picture;
    picture->fill(Qt::transparent);
    QPainter painter(picture);
    // The item's matrix is applied first, then the shift that brings the area's top-left corner to
    // pixel (0, 0): with the area at (300, 200), a point mapped to (310, 220) lands on (10, 20).
    painter.setMatrix(graphicsMatrix() * translation(-area.left(), -area.top()));
    QStyleOptionGraphicsItem option;
    paint(&painter, &option, nullptr);
    return picture;
}
