/*
 * Implements a text box item: this class keeps the box, its rotation, audio link and stored form,
 * while a child editor holds and draws the text. Sizes travel both ways: placing, scaling and
 * loading hand a box to the editor through fitToRect, and textRectChanged brings the size of the
 * text back into the box. A flag, m_initialising, closes that return path while a box is being
 * built or loaded. The box itself is kept unrotated, and the graphics matrix is rebuilt from the
 * angle and the box's centre when either changes. Audio state lives in a few strings that
 * setAudioPath, the text-change slot and the JSON code share, and refreshIcon turns them into the
 * icon.
 */
#include "whiteboard/items/VxTextBoxItem.h"

#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/items/VxTextItem.h"
#include "whiteboard/shapes/PlaneTransforms.h"

#include <QCursor>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGuiApplication>
#include <QHash>
#include <QJsonValue>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>
#include <algorithm>

namespace {

// Pictures are scaled to fit a square of this side with their proportions kept, so one side may
// come out shorter.
constexpr int kIconSide = 44;
// The loading pictures are numbered from 1 to this value, and 1 follows the last.
constexpr int kLoadingFrames = 25;
// The widest and tallest box a stored or pasted record may give a text box: far past any slide,
// yet a whole number of pixels the text can be laid out in.
constexpr double kMaxStoredSide = 100000;
// One string with three uses: the name of the emitted signal, the value of m_textPlay once the
// text no longer matches its audio, and the value stored in JSON. Changing it would make boxes
// stored earlier unreadable in this respect.
const QString kTextChange = QStringLiteral("textChange");

QMatrix translation(double dx, double dy)
{
    QMatrix m;
    m.translate(dx, dy);
    return m;
}

// The text's visible characters: what an attached audio reads out.
QString visibleCharacters(QString text)
{
    // Only line breaks and plain spaces go, so "a b" and "ab" count as the same text, while a tab
    // still makes a difference.
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.remove(QChar::LineSeparator);
    text.remove(QChar::ParagraphSeparator);
    text.remove(QLatin1Char(' '));
    return text;
}

// The keys a text box writes through the item base, read back from its JSON (with "TextHtml");
// no other key of a stored object reaches the box's parameters.
const QStringList &storedItemKeys()
{
    // Audio keys are absent because readAudioKeys takes them from the full object and checks them
    // itself. The order here has no effect, since the copies go into a QJsonObject.
    static const QStringList keys { QStringLiteral("ID"), QStringLiteral("Angle"),
        QStringLiteral("BoundingBox"), QStringLiteral("InteractiveType"),
        QStringLiteral("InteractiveValue"), QStringLiteral("LockIn"),
        QStringLiteral("InfiniteClone"), QStringLiteral("VerticalFlip"),
        QStringLiteral("HorizonFlip"), QStringLiteral("Editable"), QStringLiteral("Visible"),
        QStringLiteral("CoverLayer"), QStringLiteral("TextHtml") };
    return keys;
}

} // namespace

VxTextBoxItem::VxTextBoxItem(const QString &type)
    : VxPrimitiveItem(type)
{
    m_editable = true;
    // Must be set before makeEditor, so that a size reported by the half-built editor is ignored
    // by textRectChanged.
    m_initialising = true;
    makeEditor();
    m_playLoading = QStringLiteral("false");
    m_fromJson = false;
    m_initialising = false;
}

// The copy gets an editor of its own and starts in state 0, as makeEditor sets it, so it shows no
// audio icon until its state becomes 1. m_lastTextPlay is not carried over, so the first audio
// path set on the copy emits no audio signal.
VxTextBoxItem::VxTextBoxItem(const VxTextBoxItem &other)
    : VxPrimitiveItem(other)
    , IVxBaseTextUser()
{
    m_initialising = true;
    makeEditor();
    m_textItem->setTextRect(other.m_textItem->textRect());
    m_textItem->fitToRect(other.m_boundingBox, false);
    m_textItem->setDefaultTextColor(other.m_textItem->defaultTextColor());
    // The document is cloned with the new editor as its parent, so editing one box leaves the
    // other's text alone.
    m_textItem->attachDocument(other.m_textItem->document()->clone(m_textItem));
    m_playLoading = other.m_playLoading;
    m_textPlay = other.m_textPlay;
    // Without the snapshot, the copy's first text notification would compare against an empty
    // string and mark the audio as outdated.
    m_plainTextSnapshot = other.m_plainTextSnapshot;
    m_fromJson = other.m_fromJson;
    m_audioId = other.m_audioId;
    refreshIcon();
    m_initialising = false;
}

VxTextBoxItem::~VxTextBoxItem()
{
    // The editor goes first, while this box can still take what its document tells its owner;
    // as a plain child it would die after this box's own part.
    delete m_textItem;
    // Cleared so that the null checks throughout this class hold for calls that still arrive
    // during destruction.
    m_textItem = nullptr;
    // The icon is a child of the editor and was deleted with it; only the pointer is left to
    // reset.
    m_iconItem = nullptr;
}

// The setup both constructors share. It resets state and name to their starting values, so the
// copy constructor copies what it needs afterwards.
void VxTextBoxItem::makeEditor()
{
    m_textItem = new VxTextItem(this);
    m_textItem->setCoverLayer(this);
    m_textItem->setDocumentMargin(18.0);
    m_state = 0;
    m_showName = QStringLiteral("ID_ITEM_TEXT_KEYBOARD");
    m_supportsCoverLayer = true;
    m_iconItem = nullptr;
    m_loadingFrame = 1;
}

// ---- placement --------------------------------------------------------------------------------

QRectF VxTextBoxItem::fitRect(QRectF r)
{
    // The requested size is cut to whole pixels and then raised to the content's size: 120.9 x 10
    // with content of 80 x 46 gives 120 x 46. Without an editor the minimum is an invalid size of
    // -1 x -1, so the request stands.
    const QSize minimum = m_textItem ? m_textItem->contentSize() : QSize();
    return QRectF(r.topLeft(),
        QSizeF(qMax(int(r.width()), minimum.width()), qMax(int(r.height()), minimum.height())));
}

void VxTextBoxItem::placeAt(QPointF p)
{
    // A zero size makes fitRect fall back to the size of the content, and without a wrap width the
    // box can widen with the text.
    place(QRectF(p, QSizeF(0, 0)), false);
}

void VxTextBoxItem::placeInRect(QRectF r)
{
    place(r, true);
}

// Box and editor receive the same rectangle, already raised to the content's size, so the two
// agree. wrapAtWidth decides whether the width also limits the lines.
void VxTextBoxItem::place(QRectF r, bool wrapAtWidth)
{
    if (!m_textItem)
        return;
    const QRectF box = fitRect(r);
    setBoundingBox(box, true);
    m_textItem->fitToRect(box, wrapAtWidth);
    setParameters(QStringLiteral("ResetSymbolIconsPosition"), true);
}

void VxTextBoxItem::setDefaultFont(QVariantMap m)
{
    // Keys missing from the map reach the editor as an empty string or as 0.
    if (!m_textItem)
        return;
    m_textItem->setTextFont(m.value(QStringLiteral("font_family")).toString(),
        m.value(QStringLiteral("font_size")).toInt(),
        m.value(QStringLiteral("font_color")).toString(), 1);
}

// ---- owner interface --------------------------------------------------------------------------

void VxTextBoxItem::notifyPropertyChange(const QString &name)
{
    emit sigalItemPropertyChange(name);
}

QRectF VxTextBoxItem::boundingBox()
{
    return VxPrimitiveItem::boundingBox();
}

// The way back from editor to box: the box takes the size of the content, and the editor is then
// aligned with the result.
void VxTextBoxItem::textRectChanged(QRectF textRect)
{
    // While a box is built or loaded, the rectangle given by the caller wins over the size of the
    // text.
    if (m_initialising || !m_textItem)
        return;
    const QRectF content = m_textItem->contentRect();
    const QRectF old = boundingBox();
    setBoundingBox(QRectF(old.topLeft(), content.size()), true);
    moveCenterTo(old);
    // Read again because moveCenterTo works on the resized box; the rectangle computed before that
    // call may no longer be its position.
    const QRectF box = boundingBox();
    m_textItem->setPos(box.topLeft());
    m_textItem->setTextRect(QRectF(textRect.topLeft(), box.size()));
    refreshIcon();
    setParameters(QStringLiteral("ResetSymbolIconsPosition"), true);
    prepareGeometryChange();
}

QObject *VxTextBoxItem::asQObject()
{
    return this;
}

// ---- parameters -------------------------------------------------------------------------------

bool VxTextBoxItem::isTyping()
{
    // Status 2 in the editor means the user is typing; endTyping sets it back to 1.
    return m_textItem && m_textItem->getParameters(QStringLiteral("Status")).toInt() == 2;
}

void VxTextBoxItem::endTyping()
{
    if (m_textItem)
        m_textItem->setParameters(QStringLiteral("Status"), 1);
}

VxTextBoxItem *VxTextBoxItem::clone()
{
    return new VxTextBoxItem(*this);
}

// Keys are tried in order: format keys for the editor, then the keys this class handles, then the
// base class. A key handled here reaches the base only where its branch passes it on.
void VxTextBoxItem::setParameters(const QString &key, const QVariant &value)
{
    qCDebug(kxWhiteboard).noquote()
        << "VxTextBoxItem::setParameters" << key << "isRecog:" << m_recog;
    // A format key is applied once, by the editor, which knows whether the user is typing (then
    // it formats the selection) and keeps the text's alpha.
    if (!m_recog && m_textItem && VxTextItem::isFormatParameter(key)) {
        m_textItem->setParameters(key, value);
        return;
    }
    if (key == QLatin1String("State")) {
        // Typing ends before the state changes, whatever the new state is.
        endTyping();
        m_state = value.toInt();
        // QTextDocument reports a negative text width as long as no wrap width is set, so a width
        // fixed earlier is left alone.
        if (m_state == 0 && m_textItem && m_textItem->document()->textWidth() < 0) {
            // From now on typing wraps instead of widening the box.
            m_textItem->setTextWidth(m_textItem->document()->size().width());
        }
        refreshIcon();
    } else if (m_textItem && applyFormatRow(key, value)) {
        // a recognised text's format key, applied by the editor's direct setters
    } else if (key == QLatin1String("MouseClicked")) {
        // A click starts typing only in state 1, and not for an infinite clone, a locked-down
        // text, a covered box or a hidden one. Selecting everything means the first typed
        // character replaces the old text.
        if (m_textItem && m_state == 1 && !m_infiniteClone && m_editable && !m_coverOn
            && isVisible()) {
            m_textItem->setParameters(QStringLiteral("Status"), 2);
            m_textItem->selectAll();
        }
    } else if (key == QLatin1String("TextHtml")) {
        if (m_textItem)
            m_textItem->setScaledHtml(value.toString());
    } else if (key == QLatin1String("BoundingBox")) {
        // The base reads the value first; the box is then read back, limited and rounded. A width
        // of 250.6 becomes 251, -5 becomes 0 and 200000 becomes 100000. Limiting comes before the
        // conversion to int, which a huge length would overflow.
        VxPrimitiveItem::setParameters(key, value);
        const QRectF stored = boundingBox();
        const auto side
            = [](double length) { return int(std::clamp(length, 0.0, kMaxStoredSide) + 0.5); };
        const QRectF box(stored.topLeft(), QSizeF(side(stored.width()), side(stored.height())));
        setBoundingBox(box, true);
        refreshIcon();
        if (m_textItem)
            m_textItem->fitToRect(box, true);
    } else if (key == QLatin1String("plainText")) {
        if (m_textItem)
            m_textItem->setPlainText(value.toString());
    } else if (key == QLatin1String("Matrix") || key == QLatin1String("MatrixChanged")) {
        VxPrimitiveItem::setParameters(key, value);
    } else if (key == QLatin1String("Visible")) {
        VxPrimitiveItem::setParameters(key, value);
        // Hiding the box ends typing; showing it leaves the editor's status as it is.
        if (isTyping() && !flagFromValue(value))
            endTyping();
    } else if (key == QLatin1String("InfiniteClone")) {
        // Typing has to end first, because a click can no longer start it once the box is an
        // infinite clone.
        if (isTyping())
            endTyping();
        VxPrimitiveItem::setParameters(key, value);
    } else if (key.compare(QLatin1String("showName"), Qt::CaseInsensitive) == 0) {
        m_showName = value.toString();
    } else if (key == QLatin1String("TextPlay")) {
        setAudioPath(value.toString());
    } else if (key == QLatin1String("Playloading")) {
        // Kept as text and compared with "true"; a boolean value converts to the same word. Each
        // call with "true" also moves the loading animation one picture on, through refreshIcon.
        m_playLoading = value.toString();
        emit sigalItemPropertyChange(m_playLoading == QLatin1String("true")
                ? QStringLiteral("voiceDisEnble")
                : QStringLiteral("voiceEnble"));
        refreshIcon();
    } else {
        VxPrimitiveItem::setParameters(key, value);
    }
}

// Returns false for a key that is no format key, which lets the chain in setParameters go on; on
// true the work is already done. The caller has checked that the editor exists.
bool VxTextBoxItem::applyFormatRow(const QString &key, const QVariant &value)
{
    using FlagSetter = void (VxTextItem::*)(bool);
    static const QHash<QString, FlagSetter> flags {
        { QStringLiteral("font_bold"), &VxTextItem::setFontBold },
        { QStringLiteral("font_italic"), &VxTextItem::setFontItalic },
        { QStringLiteral("font_underline"), &VxTextItem::setFontUnderline },
        { QStringLiteral("font_strikeOut"), &VxTextItem::setFontStrikeOut },
    };
    // An unknown key yields a null member pointer, which leads on to the keys that need a value
    // conversion.
    if (const FlagSetter flag = flags.value(key)) {
        (m_textItem->*flag)(value.toBool());
    } else if (key == QLatin1String("fontsize")) {
        m_textItem->setFontPointSize(value.toReal());
    } else if (key == QLatin1String("font_color")) {
        const QColor colour(value.toString());
        // A name QColor cannot read leaves the present text colour unchanged.
        if (colour.isValid())
            m_textItem->setTextColor(colour);
    } else if (key == QLatin1String("font_family")) {
        m_textItem->setFontFamily(value.toString());
    } else if (key == QLatin1String("script")) {
        m_textItem->setScriptAll(value.toInt());
    } else if (key == QLatin1String("alignment")) {
        qCDebug(kxWhiteboard) << "VxTextBoxItem::setParameterssetTextAlignmentEditable: "
                              << value.toInt();
        m_textItem->setTextAlignmentNoEditable(value.toInt());
    } else {
        return false;
    }
    return true;
}

QVariant VxTextBoxItem::getParameters(const QString &key)
{
    // Format keys are answered by the editor. Without one they fall through to the base, while the
    // text keys below have fallbacks of their own.
    if (m_textItem && (VxTextItem::isFormatParameter(key) || key == QLatin1String("verticalAlign")))
        return m_textItem->getParameters(key);
    if (key == QLatin1String("isWidget") || key == QLatin1String("NeedDrawBoundBox")
        || key == QLatin1String("CanScaleWhenSlave"))
        return true;
    if (key == QLatin1String("plainTextLength"))
        return m_textItem ? m_textItem->toPlainText().size() : 0;
    if (key == QLatin1String("State"))
        return m_state;
    if (key == QLatin1String("convertToImage"))
        return false;
    if (key == QLatin1String("LocalGroupInitPoints")) {
        // The corners are relative to the box's top left corner, not to its position: a 100 x 40
        // box gives (0,0), (100,0), (100,40), (0,40). They then pass through the graphics matrix,
        // and renderToPixmap takes its picture area from them.
        const QRectF box = boundingBox();
        QPolygonF corners;
        corners << QPointF(0, 0) << QPointF(box.width(), 0) << QPointF(box.width(), box.height())
                << QPointF(0, box.height());
        const QMatrix m = graphicsMatrix();
        if (!m.isIdentity())
            corners = m.map(corners);
        return QVariant::fromValue(corners);
    }
    if (key == QLatin1String("plainText"))
        return m_textItem ? m_textItem->toPlainText() : QString();
    if (key == QLatin1String("isSelectionInflate"))
        return false;
    if (key == QLatin1String("NeedDelete"))
        return !m_textItem || m_textItem->toPlainText().isEmpty();
    if (key.compare(QLatin1String("showName"), Qt::CaseInsensitive) == 0)
        return m_showName;
    if (key == QLatin1String("TextPlay"))
        return m_textPlay;
    if (key == QLatin1String("Playloading"))
        return m_playLoading;
    return VxPrimitiveItem::getParameters(key);
}

QSet<int> VxTextBoxItem::handleSet()
{
    // Locking leaves handle 0 alone.
    if (m_lockIn)
        return { 0 };
    return { 0, 4, 8, 9 };
}

// ---- geometry ---------------------------------------------------------------------------------

void VxTextBoxItem::translateBy(float dx, float dy)
{
    const QRectF box = boundingBox().translated(dx, dy);
    // The matrix turns about the box's centre, so it is rebuilt for the moved centre; with the old
    // one a rotated box would swing about the place it left.
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), box.center()));
    setBoundingBox(box, true);
    setParameters(QStringLiteral("ResetSymbolIconsPosition"), true);
    if (m_textItem)
        m_textItem->setPos(box.topLeft());
    refreshIcon();
    prepareGeometryChange();
    // The cover's path is kept apart from the box and has to be shifted by the same amount.
    if (m_coverOn)
        translateCoverPath(dx, dy);
    endTyping();
}

// The centre of rotation need not be the box's own. The box stays upright and only its centre is
// carried around, while the angle grows by the same turn. A 100 x 40 box at (0,0), turned by half
// a circle about (0,0), ends with its top left corner at (-100,-40).
void VxTextBoxItem::rotateBy(QPointF centre, float radians)
{
    m_angle += radians;
    const QMatrix rotation = matrixRotateAt(degreesOf(radians), centre);
    const QRectF box = boundingBox();
    const QPointF c = box.center();
    const QRectF moved = box.translated(rotation.map(c) - c);
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), moved.center()));
    prepareGeometryChange();
    setBoundingBox(moved, false);
    // The text goes with its box at once, also while a rotation is being dragged.
    if (m_textItem)
        m_textItem->setPos(moved.topLeft());
    refreshIcon();
}

void VxTextBoxItem::scaleBy(QPointF anchor, float sx, float sy)
{
    if (!m_textItem)
        return;
    const QRectF box = boundingBox();
    // Scaling happens in the box's unrotated coordinates, so the anchor is first taken back
    // through the rotation.
    const QPointF a = graphicsMatrix().inverted().map(anchor);
    const QMatrix scaling = matrixScaleAt(sx, sy, float(a.x()), float(a.y()));
    QRectF r = scaling.mapRect(box);
    const QSize minimum = minimumSize();
    // Keeps the box's centre where the item's rotation shows it.
    const auto reanchor = [this](QRectF rect) {
        const QPointF c = rect.center();
        // Resizing moves the centre while the matrix still turns about the old one. The old matrix
        // tells where the new centre is shown; the box is shifted there and the matrix rebuilt
        // about it. Without this a rotated box would jump while being dragged. For an unrotated
        // box the shift is zero.
        const QPointF m = graphicsMatrix().map(c);
        rect.translate(float(m.x() - c.x()), float(m.y() - c.y()));
        setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), rect.center()));
        prepareGeometryChange();
        return rect;
    };
    if (r.width() < minimum.width() || r.height() < minimum.height()) {
        // Smaller than the text allows: back to the box at the start of the drag.
        const QRectF moved = reanchor(m_savedBoundingBox);
        setBoundingBox(moved, true);
        setParameters(QStringLiteral("ResetSymbolIconsPosition"), true);
        m_textItem->fitToRect(moved, true);
    } else {
        // The height is cut to whole pixels but does not go below the content: with content 46
        // high, 60.7 becomes 60 and 30 becomes 46.
        int h = int(m_textItem->contentRect().height());
        if (r.height() > h)
            h = int(r.height());
        // The width is moved half a pixel further in the direction of the drag. At a factor of
        // exactly 1 the scaled rectangle passes on unchanged.
        if (sx > 1)
            r = QRectF(r.x(), r.y(), r.width() + 0.5, h);
        else if (sx < 1)
            r = QRectF(r.x(), r.y(), r.width() - 0.5, h);
        r = reanchor(r);
        setBoundingBox(r, true);
        m_textItem->fitToRect(r, true);
        // Only after wrapping at the new width is the text's height known, and the box takes it
        // over. If a box made 100 wide and 60 high wraps its text to 90, it becomes 90 high, and
        // the editor needs a second fit for that. Dragging only in height therefore leaves no
        // blank space below the text.
        const double textHeight = m_textItem->document()->size().height();
        if (r.height() != textHeight) {
            r.setHeight(textHeight);
            setBoundingBox(r, true);
            prepareGeometryChange();
            m_textItem->fitToRect(r, true);
            refreshIcon();
        }
        setParameters(QStringLiteral("ResetSymbolIconsPosition"), true);
    }
    refreshIcon();
}

void VxTextBoxItem::applyRotation()
{
    VxPrimitiveItem::applyRotation();
    prepareGeometryChange();
    setParameters(QStringLiteral("ResetSymbolIconsPosition"), true);
}

bool VxTextBoxItem::canScale(QPointF anchor, float sx, float sy)
{
    if (!m_editable)
        return false;
    // The same arithmetic as in scaleBy, but nothing is changed. The limits themselves are still
    // allowed.
    const QPointF a = graphicsMatrix().inverted().map(anchor);
    const QRectF r = matrixScaleAt(sx, sy, float(a.x()), float(a.y())).mapRect(boundingBox());
    const QSize least = minimumSize();
    const QSize most = maximumSize();
    return r.width() >= least.width() && r.height() >= least.height() && r.width() <= most.width()
        && r.height() <= most.height();
}

// The matrix argument is ignored: the angle and the box's centre determine the matrix completely,
// so the three cannot disagree.
void VxTextBoxItem::restoreGeometry(float angle, QMatrix, QRectF box)
{
    m_angle = angle;
    setGraphicsMatrix(matrixRotateAt(degreesOf(angle), box.center()));
    setBoundingBox(box, true);
    if (m_textItem)
        m_textItem->fitToRect(box, true);
    setParameters(QStringLiteral("ResetSymbolIconsPosition"), true);
    refreshIcon();
}

QSize VxTextBoxItem::minimumSize()
{
    // Without an editor this is an invalid size of -1 x -1, which any scaled rectangle exceeds.
    return m_textItem ? m_textItem->contentSize() : QSize();
}

QSize VxTextBoxItem::maximumSize()
{
    // The limit grows with the scale factor: 3000 at 1, 4500 at 1.5.
    const int side = int(3000.0 * double(scaleFactor()));
    return QSize(side, side);
}

VxItemTransformAction *VxTextBoxItem::performTouchEnd(QPointF p, const QVariantMap &params)
{
    VxItemTransformAction *action = VxPrimitiveItem::performTouchEnd(p, params);
    // Once a transform is finished the box is brought back to the size of its text. The action may
    // be null, and other kinds of action leave the box as it is.
    if (action && action->className() == QLatin1String("VxItemTransformActionTopLevelTransform")
        && m_textItem)
        textRectChanged(m_textItem->textRect());
    return action;
}

VxItemTransformAction *VxTextBoxItem::actionAtPoint(QPointF p, const QVariantMap &params)
{
    bool picked = false;
    // p is compared in scene coordinates. For a rotated box this is the upright rectangle around
    // the icon, so the area that reacts is somewhat larger than the picture.
    if (m_state == 1 && !m_textPlay.isEmpty() && m_iconItem)
        picked = m_iconItem->sceneBoundingRect().contains(p);
    // Set on each call, also to false, and before the base chooses the action, so an earlier hit
    // on the icon does not linger.
    setParameters(QStringLiteral("isPickedHyperplayItem"), picked);
    return VxPrimitiveItem::actionAtPoint(p, params);
}

void VxTextBoxItem::moveContentToThread(QThread *thread)
{
    if (m_textItem)
        m_textItem->moveToThread(thread);
}

bool VxTextBoxItem::passEventToItem(QPointF p)
{
    // The counterpart of hitTest: while the user types, the editor gets the events and the box
    // itself does not count as hit.
    return m_editable && isTyping() && containsPoint(p, QVariantMap());
}

bool VxTextBoxItem::hitTest(QPointF p)
{
    if (isTyping())
        return false;
    return VxPrimitiveItem::hitTest(p);
}

// ---- painting ---------------------------------------------------------------------------------

QPixmap *VxTextBoxItem::renderToPixmap()
{
    // The caller owns the returned pixmap.
    const QPolygonF corners
        = getParameters(QStringLiteral("LocalGroupInitPoints")).value<QPolygonF>();
    const QRectF area = corners.boundingRect();
    // At least one pixel each way, because a QPainter cannot draw on an empty pixmap.
    auto *picture = new QPixmap(qMax(1, int(area.width())), qMax(1, int(area.height())));
    picture->fill(Qt::transparent);
    if (m_textItem) {
        QPainter painter(picture);
        // The rotation applies first, then the shift that brings the area's top left corner to
        // pixel (0,0). If a rotated corner lies at x = -20, everything moves 20 to the right
        // instead of being cut off.
        painter.setMatrix(graphicsMatrix() * translation(-area.x(), -area.y()));
        QStyleOptionGraphicsItem option;
        m_textItem->paint(&painter, &option, nullptr);
    }
    return picture;
}

QRectF VxTextBoxItem::boundingRect() const
{
    // Half of m_width is added on each side, so a width of 4 extends the box by 2 all round.
    const double half = m_width / 2.0;
    return m_boundingBox.adjusted(-half, -half, half, half);
}

void VxTextBoxItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Only the cover is drawn here; the text and the icon are child items and paint themselves.
    if (m_coverOn)
        VxCoverLayer::paint(painter, m_boundingBox, QMatrix());
}

// ---- audio ------------------------------------------------------------------------------------

const QString &VxTextBoxItem::documentFolder()
{
    // The closing slash is needed: slotCreateResResp appends an id directly, and isDocumentPath
    // expects a bare name after the prefix.
    static const QString folder = QStringLiteral("curDoc:/document/");
    return folder;
}

// Accepts exactly 32 characters, each a digit or a letter from a to f in either case. An empty id
// fails, so a caller that allows one tests for it separately.
bool VxTextBoxItem::isAudioId(const QString &id)
{
    if (id.size() != 32)
        return false;
    for (const QChar c : id) {
        if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            && !(c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            return false;
    }
    return true;
}

bool VxTextBoxItem::isDocumentPath(const QString &path)
{
    if (!path.startsWith(documentFolder()))
        return false;
    const QString inside = path.mid(documentFolder().size());
    // What follows the folder has to be a plain relative path, with no second scheme or drive and
    // no backslash that some platforms read as a separator.
    if (inside.isEmpty() || inside.startsWith(QLatin1Char('/'))
        || inside.contains(QLatin1Char('\\')) || inside.contains(QLatin1Char(':')))
        return false;
    for (const QString &part : inside.split(QLatin1Char('/'))) {
        // "a/b.mp3" inside the folder passes; "../b.mp3", "a//b.mp3" and a path ending in a slash
        // do not, since each has a part that is empty or leads elsewhere.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

void VxTextBoxItem::setAudioPath(const QString &path)
{
    // Setting the same path again does nothing: no signal is sent and the id is kept.
    if (path == m_textPlay)
        return;
    // The id belongs to the previous audio and must not be stored with the new path.
    m_audioId.clear();
    m_textPlay = path;
    refreshIcon();
    // The first path on a box is silent. After a path A, an empty one reports "audioAdd" and a
    // different one "audioAgain".
    if (!m_lastTextPlay.isEmpty())
        emit sigalItemPropertyChange(
            m_textPlay.isEmpty() ? QStringLiteral("audioAdd") : QStringLiteral("audioAgain"));
    // A real path set here ends the loaded state, so slotCreateResResp will take the path it is
    // given instead of building one from the id.
    if (!m_textPlay.isEmpty() && m_textPlay != kTextChange)
        m_fromJson = false;
    m_lastTextPlay = m_textPlay;
}

// Compares only visible characters, so a changed format or an added line break does not outdate
// the audio.
void VxTextBoxItem::sltTextChanged()
{
    if (!m_textItem)
        return;
    const QString visible = visibleCharacters(m_textItem->toPlainText());
    if (!getParameters(QStringLiteral("TextPlay")).toString().isEmpty()
        && visible != m_plainTextSnapshot) {
        // Sent before the parameter changes, so a directly connected receiver can still read the
        // previous value of TextPlay.
        emit sigalItemPropertyChange(kTextChange);
        setParameters(QStringLiteral("TextPlay"), kTextChange);
        refreshIcon();
    }
    // Updated even without audio, so a recording attached later is compared with the text as it
    // then stands.
    m_plainTextSnapshot = visible;
}

// For a loaded box the path is built from the id and the path argument is not used; otherwise both
// arguments are taken as they come.
void VxTextBoxItem::slotCreateResResp(QString path, QString id, int)
{
    if (m_fromJson) {
        if (!isAudioId(id)) {
            qCWarning(kxWhiteboard) << "VxTextBoxItem::slotCreateResResp: refused an audio id";
            return;
        }
        m_textPlay = QFileInfo(documentFolder() + id).filePath();
    } else {
        m_textPlay = path;
        // Recorded as the last path too, so that the next change through setAudioPath is reported
        // as a replacement or removal.
        m_lastTextPlay = path;
        m_audioId = id;
    }
}

// Brings the icon in line with the audio state; it shows only in state 1, with audio attached or
// loading. While loading, every call also advances the animation.
void VxTextBoxItem::refreshIcon()
{
    const bool loading = m_playLoading == QLatin1String("true");
    const bool wanted = (!m_textPlay.isEmpty() || loading) && m_state == 1;
    if (!wanted) {
        // The icon is hidden and disabled rather than deleted, and used again when it is next
        // wanted.
        if (m_iconItem) {
            m_iconItem->hide();
            m_iconItem->setEnabled(false);
        }
        return;
    }
    if (!m_textItem)
        return;
    if (!m_iconItem) {
        // Created on first need, as a child of the editor, so it moves, turns and is deleted
        // together with the text.
        m_iconItem = new QGraphicsPixmapItem(m_textItem);
        m_iconItem->setCursor(Qt::PointingHandCursor);
        m_iconItem->setTransformationMode(Qt::SmoothTransformation);
    }
    const auto scaled = [](const QPixmap &picture) {
        // An empty picture is returned as it is, because QPixmap prints a warning when asked to
        // scale one.
        return picture.isNull()
            ? picture
            : picture.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    if (loading) {
        m_loadingIcon.load(QStringLiteral(":/image/loading_%1.png").arg(m_loadingFrame));
        m_audioIcon = scaled(m_audioIcon);
        m_loadingIcon = scaled(m_loadingIcon);
        m_iconItem->setPixmap(m_loadingIcon);
        // Frame 24 leads to 25, and 25 % 25 + 1 starts again at 1.
        m_loadingFrame = m_loadingFrame % kLoadingFrames + 1;
    } else {
        // The error picture stands for audio that no longer matches the text.
        m_audioIcon.load(m_textPlay == kTextChange ? QStringLiteral(":/image/audio_error.png")
                                                   : QStringLiteral(":/image/audio_play.png"));
        m_audioIcon = scaled(m_audioIcon);
        m_loadingIcon = scaled(m_loadingIcon);
        m_iconItem->setPixmap(m_audioIcon);
    }
    // An icon 44 wide placed at -46 ends 2 to the left of the editor's edge.
    m_iconItem->setPos(-46, -2);
    m_iconItem->show();
    m_iconItem->setEnabled(true);
}

// ---- JSON -------------------------------------------------------------------------------------

void VxTextBoxItem::toJSONObj(QJsonObject &json)
{
    VxPrimitiveItem::toJSONObj(json);
    json.insert(QStringLiteral("TextHtml"), m_textItem ? m_textItem->toScaledHtml() : QString());
    // A real path, as opposed to no audio or the outdated mark; only then are document_path and
    // document written.
    const bool isPath = !m_textPlay.isEmpty() && m_textPlay != kTextChange;
    if (m_textPlay.isEmpty())
        json.insert(QStringLiteral("AudioPath"), QStringLiteral("noAudio"));
    else if (m_textPlay == kTextChange)
        json.insert(QStringLiteral("AudioPath"), kTextChange);
    else
        json.insert(QStringLiteral("AudioPath"), QString());
    if (isPath) {
        json.insert(QStringLiteral("document_path"), m_textPlay);
        json.insert(QStringLiteral("document"), m_audioId);
    }
    // Written for every box, so readAudioKeys takes its first branch for what is stored here and
    // uses copyPath and text_AudioMd5.
    json.insert(QStringLiteral("copyFlag"), QStringLiteral("true"));
    json.insert(QStringLiteral("copyPath"), m_textPlay);
    json.insert(QStringLiteral("text_AudioMd5"), m_audioId);
}

void VxTextBoxItem::fromJSONObj(QJsonObject &json)
{
    qCDebug(kxWhiteboard) << "VxTextBoxItem::fromJSONObj: " << json.size() << "keys";
    // The mere presence of the key counts: "recog": false sets the flag as well.
    m_recog = json.contains(QStringLiteral("recog"));
    m_fromJson = true;
    if (m_textItem)
        m_textItem->setTextFont(QGuiApplication::font().family(), 30, QStringLiteral("#000000"), 1);
    QJsonObject stored;
    // Only keys that are present are copied, so a missing one does not arrive as a null value.
    for (const QString &key : storedItemKeys()) {
        if (json.contains(key))
            stored.insert(key, json.value(key));
    }
    // The stored box is the text's as it was written: the text read into it must not refit it
    // half-turned on the way.
    m_initialising = true;
    VxPrimitiveItem::fromJSONObj(stored);
    m_initialising = false;
    const QRectF box = boundingBox();
    // With text, box and angle all read, a single fit settles the layout.
    if (m_textItem)
        m_textItem->fitToRect(box, true);
    // The matrix is derived from angle and box, since no stored matrix is among the accepted keys.
    // An empty box has nothing to turn and keeps its matrix.
    if (!box.isEmpty())
        setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), box.center()));
    readAudioKeys(json);
}

void VxTextBoxItem::readAudioKeys(const QJsonObject &json)
{
    const auto text
        = [&json](const char *key) { return json.value(QLatin1String(key)).toString(); };
    // The flag is the string "true"; a JSON boolean does not match and leads to the AudioPath form
    // below.
    if (json.value(QStringLiteral("copyFlag")) == QJsonValue(QStringLiteral("true"))) {
        const QString id = text("text_AudioMd5");
        // An empty id is valid and clears the old one, while a malformed id leaves it in place.
        if (id.isEmpty() || isAudioId(id))
            m_audioId = id;
        else
            qCWarning(kxWhiteboard) << "VxTextBoxItem::fromJSONObj: refused an audio id";
        const QString path = text("copyPath");
        if (!path.isEmpty()) {
            if (path == kTextChange || isDocumentPath(path)) {
                // Assigned directly, because setAudioPath would clear the id read just above and
                // could emit signals during loading.
                m_textPlay = path;
                refreshIcon();
            } else {
                qCWarning(kxWhiteboard)
                    << "VxTextBoxItem::fromJSONObj: refused an audio path outside the document";
            }
        }
        return;
    }
    const QString audioPath = text("AudioPath");
    if (audioPath == QLatin1String("noAudio")) {
        setParameters(QStringLiteral("TextPlay"), QString());
    } else if (audioPath == kTextChange) {
        m_textPlay = kTextChange;
        refreshIcon();
    } else {
        // Only the id is taken here; slotCreateResResp later builds the path from the id it
        // receives, as m_fromJson is set.
        const QString id = text("document");
        if (isAudioId(id))
            m_audioId = id;
        else if (!id.isEmpty())
            qCWarning(kxWhiteboard) << "VxTextBoxItem::fromJSONObj: refused an audio id";
    }
}
