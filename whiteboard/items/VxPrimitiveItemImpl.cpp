/*
 * Stores an item's identity, box, angle and flags as plain members and gives access to them by
 * string key. Loading runs from fromJSONObj through setParameters, key by key; values that may
 * arrive as text or JSON go through shared parsers, which refuse malformed boxes and non-finite
 * angles so that the old value stays. A box change stores the new box first and then calls
 * onBoundingBoxChanged, which is how a derived item learns of it. The geometry, touch and
 * content-edit methods are empty hooks here, so calling them has an effect only where a derived
 * class overrides them.
 */
#include "whiteboard/items/VxPrimitiveItemImpl.h"

#include "whiteboard/items/ItemIdGenerator.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QJsonValue>
#include <QStringList>
#include <QVector>
#include <cmath>

namespace {

// Text of a value that arrives as text, either a QString or a JSON string.
bool textOf(const QVariant &value, QString *text)
{
    // fromVariant turns a QString into a JSON string and unwraps a variant that already holds a
    // QJsonValue, so one isString() test covers both. Numbers and booleans fail it, and text is
    // then left untouched.
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (!json.isString())
        return false;
    *text = json.toString();
    return true;
}

QString numberText(double value)
{
    // Six significant digits: 1234.5678 is written as 1234.57, and 1234567 as 1.23457e+06, which
    // toFloat reads back.
    return QString::number(value, 'g', 6);
}

} // namespace

VxPrimitiveItemImpl::VxPrimitiveItemImpl(const QString &kindId)
    : m_type(kindId)
{ }

// A copy gets an id of its own, so it never shares one with its source, and starts with state 0
// and infinite cloning off. Members absent from this list, such as m_savedBoundingBox, are not
// taken from other; a new field has to be added here to be copied.
VxPrimitiveItemImpl::VxPrimitiveItemImpl(const VxPrimitiveItemImpl &other)
    : m_verticalFlip(other.m_verticalFlip)
    , m_horizonFlip(other.m_horizonFlip)
    , m_editable(other.m_editable)
    , m_boundingBox(other.m_boundingBox)
    , m_type(other.m_type)
    , m_id(ItemIdGenerator::nextId())
    , m_width(other.m_width)
    , m_opacity(other.m_opacity)
    , m_angle(other.m_angle)
    , m_state(0)
    , m_deleted(other.m_deleted)
    , m_lockIn(other.m_lockIn)
    , m_infiniteClone(false)
    , m_paintInThumbnail(other.m_paintInThumbnail)
    , m_convertToImage(other.m_convertToImage)
    , m_allowSelectMore(other.m_allowSelectMore)
    , m_allowDirectMove(other.m_allowDirectMove)
    , m_allowSelect(other.m_allowSelect)
    , m_extraFlag(other.m_extraFlag)
{ }

VxPrimitiveItemImpl::~VxPrimitiveItemImpl() = default;

void VxPrimitiveItemImpl::setBoundingBox(const QRectF &box, bool notify)
{
    // Stored before the hook runs, so an override sees the new box; a caller that needs the old
    // one must save it beforehand.
    m_boundingBox = box;
    onBoundingBoxChanged(notify);
}

// Reads "left,top,right,bottom", the edges rather than a size: "10,20,110,70" becomes a box at
// (10, 20), 100 wide and 50 high. On false, *box is unchanged.
bool VxPrimitiveItemImpl::boxFromValue(const QVariant &value, QRectF *box)
{
    QString text;
    if (!textOf(value, &text))
        return false;
    const QStringList parts = text.split(QLatin1Char(','));
    // Parts beyond the fourth are ignored.
    if (parts.size() < 4)
        return false;
    // toFloat gives 0 for a part that is not a number, so such a part does not reject the box.
    const float left = parts.at(0).toFloat();
    const float top = parts.at(1).toFloat();
    const float right = parts.at(2).toFloat();
    const float bottom = parts.at(3).toFloat();
    // Testing the differences covers both edges at once, since inf - inf is nan, and also catches
    // a width or height that overflows from finite edges. A right edge left of the left one passes
    // and gives a negative width.
    if (!std::isfinite(right - left) || !std::isfinite(bottom - top))
        return false; // "nan" or "inf" would reach every geometry computed from the box
    *box = QRectF(left, top, right - left, bottom - top);
    return true;
}

bool VxPrimitiveItemImpl::angleFromValue(const QVariant &value, float *angle)
{
    QString text;
    float read;
    // Text that is not a number reads as 0 and is accepted as an angle; only nan and infinity are
    // refused below.
    if (value.userType() == QMetaType::QString)
        read = value.toString().toFloat();
    else if (textOf(value, &text))
        read = text.toFloat();
    else
        read = value.toFloat();
    if (!std::isfinite(read))
        return false;
    *angle = read;
    return true;
}

bool VxPrimitiveItemImpl::flagFromValue(const QVariant &value)
{
    QString text;
    // Only these two spellings, in this case, count as true. QVariant's own toBool() would take
    // nearly any non-empty text, "no" for example, as true.
    if (textOf(value, &text))
        return text == QLatin1String("1") || text == QLatin1String("true");
    return value.toBool();
}

void VxPrimitiveItemImpl::initItemState() { }

QVariantMap VxPrimitiveItemImpl::extraParameters()
{
    return QVariantMap();
}

VxPrimitiveItemImpl *VxPrimitiveItemImpl::clone()
{
    // There is nothing to copy at this level; a concrete item overrides this to return a real
    // copy.
    return nullptr;
}

// Keys match exactly, including case, and a key without a branch changes nothing here.
void VxPrimitiveItemImpl::setParameters(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("ID")) {
        m_id = value.toString();
    } else if (key == QLatin1String("Width")) {
        // Always a whole number: the text 2.5 reads as 0, the double 2.6 rounds to 3.
        if (value.userType() == QMetaType::QString)
            m_width = float(value.toString().toInt());
        else
            m_width = float(value.toInt());
    } else if (key == QLatin1String("BoundingBox")) {
        QRectF box;
        if (!boxFromValue(value, &box))
            return; // not a box: keep the one we have
        m_boundingBox = box;
        onBoundingBoxChanged(true);
    } else if (key == QLatin1String("State")) {
        m_state = value.toInt();
    } else if (key == QLatin1String("Delete")) {
        // Only marks the item; permission("AllowSelect") then answers false.
        m_deleted = value.toBool();
    } else if (key == QLatin1String("Angle")) {
        float angle = 0;
        if (angleFromValue(value, &angle))
            m_angle = angle; // a non-finite angle would turn the item into nothing: keep ours
    } else if (key == QLatin1String("convertToImage")) {
        m_convertToImage = value.toBool();
    } else if (key == QLatin1String("VerticalFlip")) {
        m_verticalFlip = flagFromValue(value);
    } else if (key == QLatin1String("HorizonFlip")) {
        m_horizonFlip = flagFromValue(value);
    } else if (key == QLatin1String("Editable")) {
        m_editable = flagFromValue(value);
    } else if (key == QLatin1String("isDrawChildBoundingBox")) {
        m_drawChildBoundingBox = value.toBool();
    } else if (key == QLatin1String("SaveCurrentBoundingBox")) {
        // The value is ignored: the key works as a command that takes a snapshot of the current
        // box.
        m_savedBoundingBox = m_boundingBox;
    } else if (key == QLatin1String("isExportImage")) {
        m_exportImage = value.toBool();
    }
}

QString VxPrimitiveItemImpl::adjustPointAt(QPointF)
{
    return QString();
}

QVariant VxPrimitiveItemImpl::getParameters(const QString &key)
{
    // Type is the one key compared without regard to case.
    if (key.compare(QLatin1String("Type"), Qt::CaseInsensitive) == 0)
        return m_type;
    if (key == QLatin1String("ID"))
        return m_id;
    if (key == QLatin1String("Width"))
        return QVariant(m_width);
    // Answers a QRectF, not the comma-separated text that setParameters reads.
    if (key == QLatin1String("BoundingBox"))
        return boundingBox();
    if (key == QLatin1String("State"))
        return m_state;
    if (key == QLatin1String("Delete"))
        return m_deleted;
    if (key == QLatin1String("CanPixelDelete"))
        return false;
    // An empty list of the right type, so callers can extract and loop over it without a special
    // case.
    if (key == QLatin1String("PixelDeleteItems"))
        return QVariant::fromValue(QVector<VxPrimitiveItem *>());
    if (key == QLatin1String("Opacity"))
        return QVariant(m_opacity);
    if (key == QLatin1String("GeneralTool") || key == QLatin1String("isWidget")
        || key == QLatin1String("isStroke"))
        return false;
    if (key == QLatin1String("LockIn"))
        return m_lockIn;
    if (key == QLatin1String("InfiniteClone"))
        return m_infiniteClone;
    if (key == QLatin1String("isSelectionInflate"))
        return false;
    if (key == QLatin1String("InteractiveType"))
        return m_interactiveType;
    if (key == QLatin1String("InteractiveValue"))
        return m_interactiveValue;
    if (key == QLatin1String("Angle"))
        return QVariant(m_angle);
    if (key == QLatin1String("convertToImage"))
        return m_convertToImage;
    if (key == QLatin1String("isPickedHyperplayItem"))
        return m_pickedHyperplay;
    if (key == QLatin1String("NeedDelete"))
        return false;
    if (key == QLatin1String("isDrawChildBoundingBox"))
        return m_drawChildBoundingBox;
    if (key == QLatin1String("isTempGroup"))
        return m_tempGroup;
    // An unknown key yields an invalid variant, whose toBool() is false; permission() is affected
    // by this for "Visible".
    return QVariant();
}

QSet<int> VxPrimitiveItemImpl::handleSet()
{
    // Handle 3 carries the menu button; the body (0) moves through the frame's bottom item.
    if (m_lockIn)
        return { 0 };
    return { 1, 2, 4, 5, 6, 7, 8, 9 };
}

void VxPrimitiveItemImpl::setExtraParameters(const QVariantMap &) { }
void VxPrimitiveItemImpl::translateBy(float, float) { }
void VxPrimitiveItemImpl::rotateBy(QPointF, float) { }
void VxPrimitiveItemImpl::scaleBy(QPointF, float, float) { }
void VxPrimitiveItemImpl::scaleContent(QPointF, float, float) { }
void VxPrimitiveItemImpl::contentScaled() { }
void VxPrimitiveItemImpl::applyRotation() { }
void VxPrimitiveItemImpl::rotationApplied() { }
void VxPrimitiveItemImpl::prepareGeometryChange() { }
void VxPrimitiveItemImpl::paintInteractiveIcon(
    QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{ }

bool VxPrimitiveItemImpl::canScale(QPointF, float, float)
{
    // Scaling is never refused unless a derived class overrides this.
    return true;
}

void VxPrimitiveItemImpl::scaleOrMove(QPointF, float, float) { }

void VxPrimitiveItemImpl::setExtraFlag(bool flag)
{
    m_extraFlag = flag;
}

void VxPrimitiveItemImpl::toJSONObj(QJsonObject &json)
{
    // Flags are written as the text "1" or "0", a form flagFromValue reads.
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    json.insert(QStringLiteral("Type"), m_type);
    json.insert(QStringLiteral("ID"), m_id);
    json.insert(QStringLiteral("Angle"), numberText(m_angle));
    // Writes the right and bottom edges, not width and height, in the order boxFromValue expects.
    json.insert(QStringLiteral("BoundingBox"),
        numberText(m_boundingBox.left()) + QLatin1Char(',') + numberText(m_boundingBox.top())
            + QLatin1Char(',') + numberText(m_boundingBox.right()) + QLatin1Char(',')
            + numberText(m_boundingBox.bottom()));
    json.insert(QStringLiteral("InteractiveType"), m_interactiveType);
    json.insert(QStringLiteral("InteractiveValue"), m_interactiveValue);
    json.insert(QStringLiteral("LockIn"), flag(m_lockIn));
    json.insert(QStringLiteral("InfiniteClone"), flag(m_infiniteClone));
    json.insert(QStringLiteral("VerticalFlip"), flag(m_verticalFlip));
    json.insert(QStringLiteral("HorizonFlip"), flag(m_horizonFlip));
    json.insert(QStringLiteral("Editable"), flag(m_editable));
}

// Each value travels as a QJsonValue inside a QVariant, which is why the parsers unwrap JSON
// strings. Keys missing from json leave their members as they were.
void VxPrimitiveItemImpl::fromJSONObj(QJsonObject &json)
{
    // QJsonObject iterates in sorted key order, so "Angle" is applied before "BoundingBox".
    for (auto it = json.constBegin(); it != json.constEnd(); ++it)
        setParameters(it.key(), QVariant::fromValue(it.value()));
}

void VxPrimitiveItemImpl::moveContentToThread(QThread *) { }

QMatrix VxPrimitiveItemImpl::flipMatrix(QPointF centre)
{
    QMatrix toOrigin;
    toOrigin.translate(-centre.x(), -centre.y());
    QMatrix flip;
    flip.scale(m_horizonFlip ? -1 : 1, m_verticalFlip ? -1 : 1);
    QMatrix back;
    back.translate(centre.x(), centre.y());
    // QMatrix products apply the left factor first: move the centre to the origin, mirror, move
    // back. With centre (50, 20) and a horizontal flip, x = 10 goes to -40, then 40, then 90,
    // while y is unchanged. Without flips the result is the identity.
    return toOrigin * flip * back;
}

void VxPrimitiveItemImpl::touchBegin(QPointF, const QVariantMap &) { }
void VxPrimitiveItemImpl::touchMove(QPointF, const QVariantMap &) { }
void VxPrimitiveItemImpl::touchEnd(QPointF, const QVariantMap &) { }

void VxPrimitiveItemImpl::setEditable(bool editable)
{
    m_editable = editable;
}

bool VxPrimitiveItemImpl::isEditable()
{
    return m_editable;
}

QRectF VxPrimitiveItemImpl::boundingBox()
{
    return m_boundingBox;
}

void VxPrimitiveItemImpl::beginContentEdit() { }
void VxPrimitiveItemImpl::endContentEdit() { }

// Changes only the stored grant; permission() still combines it with the item's state. Other names
// are ignored.
void VxPrimitiveItemImpl::setPermission(const QString &name, bool allowed)
{
    if (name == QLatin1String("AllowSelectMore"))
        m_allowSelectMore = allowed;
    else if (name == QLatin1String("AllowDirectMove"))
        m_allowDirectMove = allowed;
    else if (name == QLatin1String("AllowSelect"))
        m_allowSelect = allowed;
}

bool VxPrimitiveItemImpl::permission(const QString &name)
{
    // "Visible" has no branch in the base getParameters, so this can be true only when an override
    // answers that key.
    if (name == QLatin1String("AllowSelectMore"))
        return m_allowSelectMore && getParameters(QStringLiteral("Visible")).toBool() && !m_lockIn
            && !m_infiniteClone;
    if (name == QLatin1String("AllowDirectMove"))
        return m_allowDirectMove && !m_lockIn;
    // The lock is not consulted: a locked item can still be selected, though not moved directly.
    if (name == QLatin1String("AllowSelect"))
        return m_allowSelect && !m_deleted;
    // Any name not handled above is allowed.
    return true;
}

bool VxPrimitiveItemImpl::passEventToItem(QPointF)
{
    return false;
}

bool VxPrimitiveItemImpl::hitExtraArea(QPointF)
{
    return false;
}

bool VxPrimitiveItemImpl::hitTest(QPointF p)
{
    // Tests the unrotated box, since m_angle plays no part, so p must be in the box's own
    // coordinates. Points on the edge count as hits; a box of zero width or height contains
    // nothing.
    return m_boundingBox.contains(p);
}

// Called after the box has been replaced, by setBoundingBox with the caller's notify and by
// setParameters with true.
void VxPrimitiveItemImpl::onBoundingBoxChanged(bool) { }
