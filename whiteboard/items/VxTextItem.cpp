/*
 * Rich-text editor item on top of QGraphicsTextItem, driven by string keys from an owning item
 * found by casting the parent. While the status is 2, format keys act on the selection; otherwise
 * they act on the whole document. Font sizes are divided by m_contentScale on their way into the
 * document and multiplied by it on their way out, for keys and HTML alike. Document signals drive
 * the rest: a text change refits the list indents and reports to the owner, and a caret move
 * records the current format and announces it. Status changes also switch focus, the mouse grab
 * and the undo history.
 */
#include "whiteboard/items/VxTextItem.h"

#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/IVxBaseTextUser.h"
#include "whiteboard/items/VxCoverLayer.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>

namespace {

// One full-width ideograph: the measure of one character in every font.
const QChar kMeasureCharacter(0x554A);

// A block's line height for the "line_spacing" value: 20 pixels per step above single spacing.
constexpr double kLineSpacingStep = 20.0;

// The index of an entry is its "list_style" code, so reordering the table would change what
// callers' codes mean.
const QTextListFormat::Style kListStyles[9] = { QTextListFormat::ListStyleUndefined,
    QTextListFormat::ListDisc, QTextListFormat::ListSquare, QTextListFormat::ListCircle,
    QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha, QTextListFormat::ListDecimal,
    QTextListFormat::ListUpperRoman, QTextListFormat::ListLowerRoman };

// A code outside the table counts as 0: 6 gives decimal numbers, while 9 and -1 give the undefined
// style.
QTextListFormat::Style listStyleOf(int code)
{
    return code >= 0 && code < 9 ? kListStyles[code] : QTextListFormat::ListStyleUndefined;
}

// The search starts at 1 because 0 is already the answer for an undefined style and for one not in
// the table.
int listCodeOf(QTextListFormat::Style style)
{
    for (int code = 1; code < 9; ++code) {
        if (kListStyles[code] == style)
            return code;
    }
    return 0;
}

// The block alignment of an alignment code; 0 for codes outside 1-4.
Qt::Alignment alignmentOf(int code)
{
    switch (code) {
    case 1:
        // Without AlignAbsolute, Qt swaps left and right in right-to-left paragraphs; with it,
        // code 1 stays on the left there too.
        return Qt::AlignLeft | Qt::AlignAbsolute;
    case 2:
        return Qt::AlignHCenter | Qt::AlignAbsolute;
    case 3:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case 4:
        return Qt::AlignJustify | Qt::AlignAbsolute;
    default:
        // Callers test for this empty value and leave the blocks as they are.
        return Qt::Alignment();
    }
}

// Tests single flags, so the AlignAbsolute bit that alignmentOf() adds does not disturb the way
// back to a code.
int alignmentCodeOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        return 1;
    if (alignment & Qt::AlignHCenter)
        return 2;
    if (alignment & Qt::AlignRight)
        return 3;
    if (alignment & Qt::AlignJustify)
        return 4;
    return int(alignment);
}

// Undo/redo switched off (which also drops the history) for a programmatic change, and put back
// as it was.
class UndoOff
{
public:
    // The old state is read before undo is switched off. Guards can therefore nest: an inner one
    // finds undo off and puts back off, and only the outer one restores the original state.
    explicit UndoOff(QTextDocument *doc)
        : m_doc(doc)
        , m_wasOn(doc->isUndoRedoEnabled())
    {
        m_doc->setUndoRedoEnabled(false);
    }
    ~UndoOff() { m_doc->setUndoRedoEnabled(m_wasOn); }
    // A copy would restore the state a second time, possibly after someone else had changed it.
    UndoOff(const UndoOff &) = delete;
    UndoOff &operator=(const UndoOff &) = delete;

private:
    // Borrowed, not owned; the document has to outlive the guard.
    QTextDocument *m_doc;
    bool m_wasOn;
};

} // namespace

VxTextItem::VxTextItem(QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
{
    setAcceptDrops(false);
    // Stays null when there is no parent or the parent does not implement the interface; the
    // notifications are then skipped.
    m_owner = dynamic_cast<IVxBaseTextUser *>(parent);
    m_textRect = QRectF(0, 0, 100, 100);
    // Comes after the cast because the owner's slot is connected only if m_owner is already set.
    attachDocument(document());
}

VxTextItem::~VxTextItem() = default;

QRectF VxTextItem::textRect()
{
    return m_textRect;
}

// Wires a document to this item and its owner, prepares it and installs it. Slots run in the order
// they were connected, so the owner's sltTextChanged() runs before this item's own.
void VxTextItem::attachDocument(QTextDocument *doc)
{
    // The interface only hands out a QObject, so the slot is looked up by name at run time: an
    // owner without a slot sltTextChanged() compiles but is never called.
    if (m_owner)
        connect(doc, SIGNAL(contentsChanged()), m_owner->asQObject(), SLOT(sltTextChanged()));
    // Two overloads share this name: the one without arguments refits and notifies, the one with
    // three numbers watches for the text being emptied.
    connect(doc, &QTextDocument::contentsChanged, this, qOverload<>(&VxTextItem::sltTextChanged));
    connect(doc, &QTextDocument::contentsChange, this,
        qOverload<int, int, int>(&VxTextItem::sltTextChanged));
    connect(doc, &QTextDocument::cursorPositionChanged, this, &VxTextItem::sltCursorPositionChange);
    connect(doc, &QTextDocument::undoCommandAdded, this, &VxTextItem::sltUndoCommandAdded);
    {
        // The inner scope ends the guard before undo is switched on below; a later destructor
        // would put the earlier state back over it.
        UndoOff undoOff(doc);
        // A list's indent then counts pixels, which fitListIndents relies on.
        doc->setIndentWidth(1);
    }
    doc->setUndoRedoEnabled(true);
    readFrameMargins(doc);
    QGraphicsTextItem::setDocument(doc);
}

// Keeps the margins as whole numbers in the order left, right, top, bottom. The top one is the
// baseline for vertical alignment, so reading it after sltDocumentSizeChanged() has moved the
// margin would make the moved value the new baseline.
void VxTextItem::readFrameMargins(QTextDocument *doc)
{
    const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    m_frameMargins[0] = int(frame.leftMargin());
    m_frameMargins[1] = int(frame.rightMargin());
    m_frameMargins[2] = int(frame.topMargin());
    m_frameMargins[3] = int(frame.bottomMargin());
}

// ---- format keys ----------------------------------------------------------------------------

bool VxTextItem::isFormatParameter(const QString &key)
{
    static const QStringList keys { QStringLiteral("font_size"), QStringLiteral("font_family"),
        QStringLiteral("font_color"), QStringLiteral("font_alpha"), QStringLiteral("line_spacing"),
        QStringLiteral("font_bold"), QStringLiteral("font_italic"),
        QStringLiteral("font_underline"), QStringLiteral("font_strikeOut"),
        QStringLiteral("script"), QStringLiteral("alignment"), QStringLiteral("list_style"),
        QStringLiteral("clear_format_painter"), QStringLiteral("defaultFontColor"),
        QStringLiteral("defaultFontFamily"), QStringLiteral("defaultFontSize"),
        QStringLiteral("currentFormat"), QStringLiteral("Status") };
    // Only an exact, case-sensitive match counts.
    return keys.contains(key);
}

// A character format holds only the attributes set on it explicitly; the rest come from the
// document's default font. Text that is merely bold thus reports the default family and size.
QFont VxTextItem::effectiveFont(const QTextCharFormat &format)
{
    return format.font().resolve(document()->defaultFont());
}

QColor VxTextItem::foregroundColour(const QTextCharFormat &format)
{
    // Text never given a colour has no brush property, and its empty brush would not tell the
    // colour it is drawn in.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        return format.foreground().color();
    return defaultTextColor();
}

// Reads at the caret, where Qt reports the character before the position, or the one after it at
// the start of a non-empty block. An unknown key gives an invalid QVariant.
QVariant VxTextItem::getParameters(const QString &key)
{
    const QTextCursor cursor = textCursor();
    const QTextCharFormat format = cursor.charFormat();
    if (key == QLatin1String("font_family"))
        return effectiveFont(format).family();
    // Document size to shown size: 12 points at a content scale of 2 are reported as 24.
    if (key == QLatin1String("font_size"))
        return effectiveFont(format).pointSizeF() * m_contentScale;
    if (key == QLatin1String("font_color"))
        return foregroundColour(format).name(QColor::HexArgb);
    // The key counts transparency, not opacity: an alpha of 0.75 is reported as 0.25, and 0 means
    // opaque.
    if (key == QLatin1String("font_alpha"))
        return 1.0 - foregroundColour(format).alphaF();
    // In Qt 5's weight scale 57 is Medium, so DemiBold (63) and heavier count as bold.
    if (key == QLatin1String("font_bold"))
        return effectiveFont(format).weight() > 57;
    if (key == QLatin1String("font_italic"))
        return effectiveFont(format).italic();
    if (key == QLatin1String("font_underline"))
        return effectiveFont(format).underline();
    if (key == QLatin1String("font_strikeOut"))
        return effectiveFont(format).strikeOut();
    if (key == QLatin1String("script"))
        return int(format.verticalAlignment());
    if (key == QLatin1String("alignment"))
        return alignmentCodeOf(cursor.blockFormat().alignment());
    // Inverse of the setter: a line height of 10 reads as 1.5, and a block without one reads as
    // 1.0.
    if (key == QLatin1String("line_spacing"))
        return cursor.blockFormat().lineHeight() / kLineSpacingStep + 1.0;
    if (key == QLatin1String("list_style")) {
        const QTextList *list = cursor.currentList();
        return list ? listCodeOf(list->format().style()) : 0;
    }
    if (key == QLatin1String("verticalAlign"))
        return m_verticalAlign >= 0 && m_verticalAlign <= 2 ? m_verticalAlign : 0;
    if (key == QLatin1String("Status"))
        return m_nState;
    if (key == QLatin1String("currentFormat"))
        return currentFormat();
    return QVariant();
}

// Status 2 means typing is on. In any other status there is no meaningful selection to respect, so
// the whole text takes the format.
void VxTextItem::applyCharFormat(const QTextCharFormat &format)
{
    if (m_nState == 2)
        mergeFormatOnSelection(format);
    else
        mergeFormatOnWholeText(format);
}

// Applies one key. Unusable values return early and leave the text unchanged, and a key without a
// branch here is only logged.
void VxTextItem::setParameters(const QString &key, const QVariant &value)
{
    qCDebug(kxWhiteboard).noquote() << "VxTextItem::setParameters: " + key;
    const bool editing = m_nState == 2;
    QTextCharFormat format;
    if (key == QLatin1String("font_family")) {
        format.setFontFamily(value.toString());
        applyCharFormat(format);
    } else if (key == QLatin1String("font_size")) {
        // Shown size to document size: 24 at a content scale of 2 is stored as 12. The negated
        // comparison below also refuses NaN, and text that is not a number arrives as 0.
        const double size = value.toDouble() / m_contentScale;
        if (!(size > 0))
            return; // not a size a font can have
        format.setFontPointSize(size);
        applyCharFormat(format);
    } else if (key == QLatin1String("font_color")) {
        QColor colour(value.toString());
        if (!colour.isValid())
            return;
        // An alpha set earlier through "font_alpha" replaces the one in the given colour, so
        // picking a new colour keeps the transparency.
        if (m_alpha >= 0)
            colour.setAlphaF(qBound(0.0, double(m_alpha), 1.0));
        if (editing) {
            format.setForeground(QBrush(colour));
            mergeFormatOnSelection(format);
        } else {
            applyTextColorToAll(colour);
        }
    } else if (key == QLatin1String("font_alpha")) {
        // The key is a transparency and the member an opacity: 0.25 becomes 0.75.
        m_alpha = float(1.0 - value.toDouble());
        // The small margin lets float rounding around 1 pass; a transparency of -0.5, giving 1.5,
        // stops here.
        if (m_alpha > 1.0001f)
            return;
        if (editing) {
            // setTextAlpha() formats one character at a time; with the signals blocked, neither
            // the owner nor this item's slots run for each step.
            const QSignalBlocker blocker(document());
            setTextAlpha(m_alpha);
        } else {
            const QSignalBlocker blocker(document());
            const QTextCursor before = textCursor();
            QTextCursor all(document());
            // The edit block belongs to the document, not to this cursor, so it also groups the
            // changes setTextAlpha() makes through its own cursors.
            all.beginEditBlock();
            all.select(QTextCursor::Document);
            // setTextAlpha() works on the item's own cursor, so the selection has to be installed
            // there; with none it would change only the format of the next typed text.
            setTextCursor(all);
            setTextAlpha(m_alpha);
            all.endEditBlock();
            QTextCursor after = textCursor();
            after.clearSelection();
            setTextCursor(after);
        }
    } else if (key == QLatin1String("font_bold")) {
        format.setFontWeight(value.toBool() ? 75 : 50);
        applyCharFormat(format);
    } else if (key == QLatin1String("font_italic")) {
        format.setFontItalic(value.toBool());
        applyCharFormat(format);
    } else if (key == QLatin1String("font_underline")) {
        format.setUnderlineStyle(
            value.toBool() ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
        applyCharFormat(format);
    } else if (key == QLatin1String("font_strikeOut")) {
        format.setFontStrikeOut(value.toBool());
        applyCharFormat(format);
    } else if (key == QLatin1String("script")) {
        const int code = value.toInt();
        // The codes are Qt's own values: 0 normal, 1 superscript, 2 subscript. Qt's higher values
        // are other kinds of alignment and are refused.
        if (code < 0 || code > 2)
            return;
        if (editing) {
            format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(code));
            mergeFormatOnSelection(format);
        } else {
            setScriptAll(code);
        }
    } else if (key == QLatin1String("alignment")) {
        const int code = value.toInt();
        if (!editing) {
            setTextAlignmentNoEditable(code);
            return;
        }
        qCDebug(kxWhiteboard) << "VxTextItem::setTextAlignmentEditable:" << code;
        const Qt::Alignment alignment = alignmentOf(code);
        if (!alignment)
            return;
        QTextBlockFormat block;
        block.setAlignment(alignment);
        QTextCursor cursor = textCursor();
        // Merging touches just the alignment, so indents and line heights of the selected blocks
        // survive. Without a selection the caret's block changes.
        cursor.mergeBlockFormat(block);
        setTextCursor(cursor);
    } else if (key == QLatin1String("line_spacing")) {
        // Only the line height: the other block properties (alignment, indents) of the caret's
        // block must not spread to the blocks the change reaches.
        QTextBlockFormat block;
        // This height type adds pixels between lines: 1.0 adds nothing, 1.5 adds 10 and 2.0 adds
        // 20.
        block.setLineHeight(
            (value.toDouble() - 1.0) * kLineSpacingStep, QTextBlockFormat::LineDistanceHeight);
        QTextCursor cursor = textCursor();
        if (editing) {
            cursor.mergeBlockFormat(block);
        } else {
            QTextCursor all(document());
            all.select(QTextCursor::Document);
            all.mergeBlockFormat(block);
        }
        setTextCursor(cursor);
    } else if (key == QLatin1String("list_style")) {
        if (editing)
            setListStyle(value.toInt());
        else
            setListStyleAll(value.toInt());
    } else if (key == QLatin1String("verticalAlign")) {
        const int align = value.toInt();
        // Only stored here; sltDocumentSizeChanged() turns it into a top margin when it runs.
        // Other values keep the previous choice.
        if (align >= 0 && align <= 2)
            m_verticalAlign = align;
    } else if (key == QLatin1String("Status")) {
        setStatus(value.toInt());
    }
}

// 2 starts typing and 1 ends it. Any other value is stored without touching focus, grab or undo,
// and setParameters() then treats the text as not being edited.
void VxTextItem::setStatus(int state)
{
    m_nState = state;
    qCDebug(kxWhiteboard) << "VxTextItem::setParameters: m_nState" << state;
    if (state == 2) {
        // Has to precede setFocus(): a QGraphicsTextItem becomes focusable only once it has text
        // interaction.
        setTextInteractionFlags(Qt::TextEditorInteraction);
        setFocus(Qt::NoFocusReason);
        setCursor(Qt::IBeamCursor);
        // Qt refuses a mouse grab by an item that is hidden or outside a scene.
        if (scene() && isVisible())
            grabMouse();
        document()->setUndoRedoEnabled(true);
        // With everything selected, the first character typed replaces the old text.
        selectAll();
    } else if (state == 1) {
        setCursor(Qt::SizeAllCursor);
        setTextInteractionFlags(Qt::NoTextInteraction);
        // Only the current grabber may release the mouse, and another item may have taken the grab
        // since.
        if (scene() && scene()->mouseGrabberItem() == this)
            ungrabMouse();
        // This drops the history, so a typing session cannot be undone once it has ended.
        document()->setUndoRedoEnabled(false);
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
}

// Collects the format values in one map. Character values come from the start of the selection, or
// from the caret without one; alignment, line spacing and list style come from the caret's block.
QVariantMap VxTextItem::currentFormat()
{
    const QTextCursor cursor = textCursor();
    QTextCharFormat format = cursor.charFormat();
    const QTextList *list = cursor.currentList();
    // List style code 0 leaves a list object with indent 0 and an undefined style behind, so
    // having a list is not enough to count as being in one.
    const bool inList
        = list && list->format().indent() != 0 && listCodeOf(list->format().style()) != 0;
    // The caret's format depends on which end of the selection it stands at. Copying the selection
    // into a scratch document lets the format be read at its start, whichever way it was selected.
    if (cursor.hasSelection()) {
        QTextDocument scratch;
        scratch.setDefaultFont(document()->defaultFont());
        QTextCursor insert(&scratch);
        insert.insertFragment(cursor.selection());
        QTextCursor at(&scratch);
        at.setPosition(inList ? 1 : 0);
        format = at.charFormat();
    }
    const QFont font = effectiveFont(format);
    QVariantMap map;
    QString family = font.family();
    if (family.isEmpty())
        family = document()->defaultFont().family();
    map.insert(QStringLiteral("font_family"), family);
    // Rounded to a whole number, unlike the "font_size" key: 12.4 points at scale 2 give 25, not
    // 24.8. A font set in pixels has a point size of -1 and is read through its pixel size
    // instead.
    int size = qRound(font.pointSizeF() * m_contentScale);
    if (font.pointSizeF() < 0)
        size = qRound(font.pixelSize() * m_contentScale);
    map.insert(QStringLiteral("font_size"), double(size));
    const QColor colour = foregroundColour(format);
    // Written without alpha, which the map carries separately as "font_alpha".
    map.insert(QStringLiteral("font_color"), colour.name(QColor::HexRgb));
    map.insert(QStringLiteral("font_bold"), font.weight() > 57);
    map.insert(QStringLiteral("font_italic"), font.style() != QFont::StyleNormal);
    map.insert(QStringLiteral("font_underline"), font.underline());
    map.insert(QStringLiteral("font_strikeOut"), font.strikeOut());
    map.insert(QStringLiteral("alignment"), getParameters(QStringLiteral("alignment")));
    map.insert(QStringLiteral("line_spacing"), getParameters(QStringLiteral("line_spacing")));
    map.insert(QStringLiteral("list_style"), inList ? listCodeOf(list->format().style()) : 0);
    map.insert(QStringLiteral("font_alpha"), 1.0 - colour.alphaF());
    map.insert(QStringLiteral("script"), int(format.verticalAlignment()));
    map.insert(QStringLiteral("select_size"), 1);
    qCDebug(kxWhiteboard) << "aCursor.blockFormat().alignment(): "
                          << getParameters(QStringLiteral("alignment")).toInt();
    return map;
}

// ---- geometry ---------------------------------------------------------------------------------

QSize VxTextItem::contentSize()
{
    const QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    const double horizontal = frame.leftMargin() + frame.rightMargin();
    const double vertical = frame.topMargin() + frame.bottomMargin();
    int w = 0;
    int h = 0;
    int indent = 0;
    const auto measure = [&](const QFont &font) {
        const QFontMetricsF metrics(font);
        w = qMax(w, int(metrics.horizontalAdvance(kMeasureCharacter) + horizontal));
        h = qMax(h, int(metrics.height() + vertical));
    };
    // An empty document has no fragments to measure, so the format at the caret stands in.
    if (document()->isEmpty())
        measure(effectiveFont(textCursor().charFormat()));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (const QTextList *list = block.textList())
            indent = qMax(indent, list->format().indent());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                measure(effectiveFont(fragment.charFormat()));
        }
    }
    // The indent can be added directly because attachDocument() makes one indent unit one pixel.
    return QSize(indent + w, h);
}

// Combines the position of m_textRect with the laid-out size, cut to whole pixels and raised to
// the minimum. It stores nothing.
QRectF VxTextItem::contentRect()
{
    const QSize minimum = contentSize();
    const QSizeF laidOut = document()->size();
    QRectF rect = m_textRect;
    rect.setWidth(qMax(int(laidOut.width()), minimum.width()));
    rect.setHeight(qMax(int(laidOut.height()), minimum.height()));
    return rect;
}

// Only records the rectangle; unlike fitToRect(), it neither moves the item nor wraps the text.
void VxTextItem::setTextRect(QRectF rect)
{
    m_textRect = rect;
}

// The rectangle's corner becomes the item's position, while m_textRect takes over only the size. A
// width of 10 with a minimum of 28 gives 28.
void VxTextItem::fitToRect(QRectF rect, bool fixWidth)
{
    setPos(rect.topLeft());
    prepareGeometryChange();
    const QSize minimum = contentSize();
    const int width = qMax(int(rect.width()), minimum.width());
    const int height = qMax(int(rect.height()), minimum.height());
    m_textRect.setSize(QSizeF(width, height));
    // A negative text width means lines grow without wrapping. Such a text stays that way unless
    // fixWidth asks for wrapping; one that already wraps follows the new width.
    if (fixWidth || document()->textWidth() >= 0)
        setTextWidth(width);
}

// Null switches the clipping in paint() off.
void VxTextItem::setCoverLayer(VxCoverLayer *layer)
{
    m_coverLayer = layer;
}

void VxTextItem::setDocumentMargin(double margin)
{
    document()->setDocumentMargin(margin);
    // The margins the owner chose are the ones vertical alignment comes back to.
    readFrameMargins(document());
}

void VxTextItem::selectAll()
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::Document);
    setTextCursor(cursor);
}

// Sets the base look of the text without leaving an undo step; any earlier history is dropped. A
// size of 0 or less keeps QFont's own default size, and an invalid colour or alignment code leaves
// that part unchanged.
void VxTextItem::setTextFont(QString family, int size, QString color, int alignment)
{
    QTextDocument *doc = document();
    UndoOff undoOff(doc);
    QTextCursor block(doc);
    block.beginEditBlock();
    QFont font(family);
    if (size > 0)
        font.setPointSizeF(size / m_contentScale);
    // Reaches only text whose family or size was not set explicitly.
    doc->setDefaultFont(font);
    const QColor colour(color);
    if (colour.isValid()) {
        // Existing text gets the colour explicitly; the default colour below serves text that
        // carries no brush of its own.
        applyTextColorToAll(colour);
        setDefaultTextColor(colour);
    }
    setTextAlignmentNoEditable(alignment);
    block.endEditBlock();
}

void VxTextItem::setTextAlignmentNoEditable(int code)
{
    qCDebug(kxWhiteboard) << "VxTextItem::setTextAlignmentNoEditable:" << code;
    const Qt::Alignment alignment = alignmentOf(code);
    if (!alignment)
        return;
    QTextBlockFormat block;
    block.setAlignment(alignment);
    // A separate cursor does the work, so the user's caret and selection stay where they are.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(block);
}

// ---- format setters ---------------------------------------------------------------------------

void VxTextItem::mergeFormatOnSelection(const QTextCharFormat &format)
{
    // textCursor() returns a copy. Without a selection the merge changes only the format for the
    // next typed text, which is lost unless the cursor is set back.
    QTextCursor cursor = textCursor();
    cursor.mergeCharFormat(format);
    setTextCursor(cursor);
}

void VxTextItem::mergeFormatOnWholeText(const QTextCharFormat &format)
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    // The caret ends up at the end of the text, and an earlier selection is gone.
    cursor.clearSelection();
    setTextCursor(cursor);
}

// This and the following setters act on the selection in any status; the switch to the whole text
// exists only in setParameters().
void VxTextItem::setFontBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? 75 : 50);
    mergeFormatOnSelection(format);
}

void VxTextItem::setFontItalic(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    mergeFormatOnSelection(format);
}

void VxTextItem::setFontUnderline(bool underline)
{
    QTextCharFormat format;
    format.setUnderlineStyle(
        underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeFormatOnSelection(format);
}

void VxTextItem::setFontStrikeOut(bool strikeOut)
{
    QTextCharFormat format;
    format.setFontStrikeOut(strikeOut);
    mergeFormatOnSelection(format);
}

void VxTextItem::setFontFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormatOnSelection(format);
}

// Takes a shown size: 30 at a content scale of 2 is stored as 15. Zero, negative and NaN results
// are refused.
void VxTextItem::setFontPointSize(double size)
{
    if (!(size / m_contentScale > 0))
        return;
    QTextCharFormat format;
    format.setFontPointSize(size / m_contentScale);
    mergeFormatOnSelection(format);
}

// Uses the colour's own alpha; m_alpha is not applied here as it is for the "font_color" key.
void VxTextItem::setTextColor(const QColor &colour)
{
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    mergeFormatOnSelection(format);
}

void VxTextItem::applyTextColorToAll(const QColor &colour)
{
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    QTextCursor cursor = textCursor();
    // An empty block has no characters to colour, so the caret's block also gets the colour as the
    // format its first typed text takes. This must happen before the selection spans the document.
    cursor.mergeBlockCharFormat(format);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    cursor.clearSelection();
    setTextCursor(cursor);
}

void VxTextItem::setScriptAll(int code)
{
    if (code < 0 || code > 2)
        return;
    QTextCharFormat format;
    format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(code));
    mergeFormatOnWholeText(format);
}

// Turns the selected blocks, or the caret's block, into a list. A block already in a list passes
// on that list's format and changes only the style.
void VxTextItem::setListStyle(int code)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    QTextBlockFormat block = cursor.blockFormat();
    QTextListFormat list;
    if (cursor.currentList()) {
        list = cursor.currentList()->format();
    } else {
        // The block's indent moves into the list so that it is not counted twice: a block indented
        // by 2 becomes a list indented by 3 and a block by 0.
        list.setIndent(block.indent() + 1);
        block.setIndent(0);
        cursor.setBlockFormat(block);
    }
    list.setStyle(listStyleOf(code));
    // Indent 0 with the undefined style is what currentFormat() reports as no list.
    if (code == 0)
        list.setIndent(0);
    // Creates a new list instead of altering the old one, so items outside the selection keep
    // theirs.
    cursor.createList(list);
    cursor.endEditBlock();
}

void VxTextItem::setListStyleAll(int code)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    // With everything selected the cursor stands in the last block, so that block's format and
    // list serve as the pattern.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat block = cursor.blockFormat();
    QTextListFormat list;
    if (cursor.currentList()) {
        list = cursor.currentList()->format();
    } else {
        block.setIndent(0);
        cursor.setBlockFormat(block);
    }
    // A starting value: for numbers and bullets fitListIndents() replaces it with a width in
    // pixels. It must be at least 1, because bullet lists below that are not fitted.
    list.setIndent(1);
    list.setStyle(listStyleOf(code));
    if (code == 0)
        list.setIndent(0);
    // All paragraphs join one list, so numbering runs through the whole text.
    cursor.createList(list);
    cursor.endEditBlock();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void VxTextItem::setTextAlpha(double alpha)
{
    alpha = qBound(0.0, alpha, 1.0);
    QTextCursor cursor = textCursor();
    // Nothing is selected, so only the format of the next typed text changes.
    if (!cursor.hasSelection()) {
        QTextCharFormat format;
        QColor colour = foregroundColour(cursor.charFormat());
        colour.setAlphaF(alpha);
        format.setForeground(QBrush(colour));
        mergeFormatOnSelection(format);
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const bool positionAtStart = cursor.position() == start;
    QTextCursor one(document());
    // Goes character by character so that each keeps its own colour and changes only its alpha. A
    // selection from 3 to 6 handles positions 3, 4 and 5; the cursor then stands after the
    // character, whose format Qt reports.
    for (int i = start; i < end; ++i) {
        one.setPosition(i);
        one.setPosition(i + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format = one.charFormat();
        QColor colour = foregroundColour(format);
        colour.setAlphaF(alpha);
        format.setForeground(QBrush(colour));
        one.setCharFormat(format);
    }
    QTextCursor restored(document());
    // Anchor first, caret second: a selection made backwards keeps its caret at the start, so
    // extending it with the keyboard continues as before.
    restored.setPosition(positionAtStart ? end : start);
    restored.setPosition(positionAtStart ? start : end, QTextCursor::KeepAnchor);
    setTextCursor(restored);
}

// ---- HTML -------------------------------------------------------------------------------------

QString VxTextItem::rescaledFontSizes(const QString &html, bool toShown)
{
    // The dot stays unescaped and matches any character, as in every stored drawing.
    static const QRegularExpression declaration(QStringLiteral("font-size:\\d+(.\\d+)?(pt|px);"),
        QRegularExpression::DotMatchesEverythingOption);
    // Picks the number out of one matched declaration, leaving its unit alone. At a content scale
    // of 2, "font-size:12pt;" becomes "font-size:24pt;" when shown and "font-size:6pt;" when
    // stored.
    static const QRegularExpression number(
        QStringLiteral("\\d+(.\\d+)?"), QRegularExpression::DotMatchesEverythingOption);
    // One pass over the text: each declaration is rewritten where it stands, so a declaration
    // whose result equals another one is never scaled twice.
    QString out;
    out.reserve(html.size());
    int from = 0;
    auto matches = declaration.globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Copies the text between the previous declaration and this one unchanged.
        out += html.midRef(from, match.capturedStart() - from);
        QString text = match.captured(0);
        const QRegularExpressionMatch value = number.match(text);
        if (value.hasMatch()) {
            const float size = value.captured(0).toFloat();
            const double scaled = toShown ? size * m_contentScale : size / m_contentScale;
            // Six significant digits: 20 divided by 1.5 is written as 13.3333, so a round trip can
            // differ in the last digits.
            text.replace(value.captured(0), QString::number(scaled, 'g', 6));
        }
        out += text;
        from = match.capturedEnd();
    }
    // The rest after the last declaration, or the whole text if there was none.
    out += html.midRef(from);
    return out;
}

QString VxTextItem::toScaledHtml()
{
    return rescaledFontSizes(document()->toHtml(), true);
}

void VxTextItem::setScaledHtml(const QString &html)
{
    setHtml(rescaledFontSizes(html, false));
    // Emitted by hand so that listeners hear of the new text even if the document's modified flag
    // did not change; the flag itself is not set by this.
    emit document()->modificationChanged(true);
}

// ---- slots ------------------------------------------------------------------------------------

void VxTextItem::sltUndoCommandAdded() { }

void VxTextItem::sltTextChanged()
{
    // Comes first so that the owner reacts to the final indents. The refit blocks the document's
    // signals, so it does not call this slot again.
    fitListIndents();
    if (m_owner)
        m_owner->textRectChanged(m_textRect);
}

// Works in two passes: it measures every list's markers while walking the blocks, then changes the
// formats that differ.
void VxTextItem::fitListIndents()
{
    QTextDocument *doc = document();
    // One indent per list, fitted to its widest marker: the blocks of a list share its format.
    QVector<QTextList *> lists;
    QHash<QTextList *, int> wanted;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextList *list = block.textList();
        if (!list)
            continue;
        // The marker is measured in the font of the item's first text; an empty item has no
        // fragment and uses its block's character format.
        QTextCharFormat first = block.charFormat();
        const auto it = block.begin();
        if (!it.atEnd() && it.fragment().isValid())
            first = it.fragment().charFormat();
        const QFontMetrics metrics(effectiveFont(first));
        const QTextListFormat format = list->format();
        int indent = -1;
        switch (format.style()) {
        case QTextListFormat::ListDecimal:
            // Measures the real number text, so a list reaching item 10 is indented for "10. "
            // rather than "9. ".
            indent = metrics.horizontalAdvance(list->itemText(block) + QLatin1Char(' '));
            break;
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare:
            // A bullet list with indent 0 keeps it. Otherwise a space of 4 pixels and a line
            // spacing of 21 give 4 + 7 = 11.
            if (format.indent() >= 1)
                indent = metrics.horizontalAdvance(QLatin1Char(' ')) + metrics.lineSpacing() / 3;
            break;
        default:
            break;
        }
        if (indent < 0)
            continue;
        // The hash has no fixed order, so the vector lists each list once, in document order.
        if (!wanted.contains(list))
            lists.append(list);
        wanted[list] = qMax(wanted.value(list, 0), indent);
    }
    QVector<QTextList *> changed;
    for (QTextList *list : qAsConst(lists)) {
        if (list->format().indent() != wanted.value(list))
            changed.append(list);
    }
    // Matters for undo: the guard below drops the history, so keystrokes that leave the marker
    // widths unchanged must return here to keep it.
    if (changed.isEmpty())
        return;
    // Layout fixes leave no trace in the history and send no change notifications.
    UndoOff undoOff(doc);
    const QSignalBlocker blocker(doc);
    for (QTextList *list : qAsConst(changed)) {
        QTextListFormat format = list->format();
        format.setIndent(wanted.value(list));
        list->setFormat(format);
    }
}

void VxTextItem::sltTextChanged(int, int charsRemoved, int charsAdded)
{
    // Passes only a pure deletion that left the document empty, such as selecting everything and
    // pressing Delete.
    if (charsRemoved <= 0 || charsAdded != 0 || !document()->isEmpty())
        return;
    // The next typed text keeps the format the text had last.
    mergeFormatOnSelection(m_lastFormat);
    // The default font follows as well, so that the empty text is measured at the size just used
    // instead of jumping to the old default.
    document()->setDefaultFont(effectiveFont(m_lastFormat));
}

void VxTextItem::sltCursorPositionChange()
{
    // An emptied document's caret format is not recorded, since it would overwrite the format that
    // the next typed text should get.
    if (!document()->isEmpty())
        m_lastFormat = textCursor().charFormat();
    if (m_owner)
        m_owner->notifyPropertyChange(QStringLiteral("currentFormat"));
}

// Aligns the text vertically by moving the top margin. With a rectangle 100 high, content 40 high
// and margins of 4, centring gives 30 and bottom alignment gives 56. Text too tall for the
// rectangle keeps the baseline margin.
void VxTextItem::sltDocumentSizeChanged(QSizeF)
{
    QTextFrame *root = document()->rootFrame();
    QTextFrameFormat frame = root->frameFormat();
    const double top = frame.topMargin();
    const double bottom = frame.bottomMargin();
    // Taking both margins out keeps an earlier shift from feeding into the next one, so running
    // again gives the same result.
    const double contentHeight = document()->size().height() - top - bottom;
    const double rectHeight = m_textRect.height();
    const double firstTop = m_frameMargins[2];
    switch (m_verticalAlign) {
    case 1:
        frame.setTopMargin(
            rectHeight - contentHeight > firstTop ? (rectHeight - contentHeight) / 2 : firstTop);
        break;
    case 2:
        frame.setTopMargin(qMax(firstTop, rectHeight - contentHeight - bottom));
        break;
    default:
        if (top != firstTop)
            frame.setTopMargin(firstTop);
        break;
    }
    root->setFrameFormat(frame);
}

// ---- events -----------------------------------------------------------------------------------

bool VxTextItem::sceneEvent(QEvent *event)
{
    // Calls the filter directly, so it works without being installed; a true result keeps the
    // event from the text editor.
    if (eventFilter(this, event))
        return true;
    return QGraphicsTextItem::sceneEvent(event);
}

bool VxTextItem::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Swallows Ctrl+Z and Ctrl+Y, on press and release, so the editor's built-in undo and redo
        // never see them. Only the Ctrl bit is tested, so Ctrl+Shift+Z is caught too.
        if ((key->key() == Qt::Key_Z || key->key() == Qt::Key_Y)
            && (key->modifiers() & Qt::ControlModifier))
            return true;
    }
    return QGraphicsTextItem::eventFilter(watched, event);
}

void VxTextItem::keyPressEvent(QKeyEvent *event)
{
    // Pasting is taken over because the base class would bring in the clipboard's formatting.
    if (!event->matches(QKeySequence::Paste)) {
        QGraphicsTextItem::keyPressEvent(event);
        return;
    }
    // Accepted even if nothing gets pasted, so the key does not travel on to a parent item.
    event->accept();
    pasteClipboard(event);
}

void VxTextItem::pasteClipboard(QKeyEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Ordinary text does not parse as JSON, gives no object and falls through to the normal paste.
    const QJsonDocument json
        = QJsonDocument::fromJson(clipboard->text(QClipboard::Clipboard).toUtf8());
    // Copied whiteboard items are pasted by the scene, never into a text.
    if (json.isObject()
        && json.object().value(QStringLiteral("type")).toString() == QLatin1String("zttitem"))
        return;
    // Ctrl+Shift+Insert takes the mouse selection on platforms that have one, such as X11; other
    // paste keys use the clipboard.
    QClipboard::Mode mode = QClipboard::Clipboard;
    if (clipboard->supportsSelection() && event->key() == Qt::Key_Insert
        && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        mode = QClipboard::Selection;
    const QMimeData *data = clipboard->mimeData(mode);
    if (!data)
        return;
    QTextDocumentFragment fragment;
    const QString richText = QStringLiteral("application/x-qrichtext");
    // Tries Qt's own rich text, then HTML, then plain text. The added meta tag marks the data as
    // Qt rich text for the importer.
    if (data->hasFormat(richText)) {
        fragment = QTextDocumentFragment::fromHtml(
            QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />")
                + QString::fromUtf8(data->data(richText)),
            document());
    } else if (data->hasHtml()) {
        fragment = QTextDocumentFragment::fromHtml(data->html(), document());
    } else {
        const QString text = data->text();
        // With no text at all, such as a copied image, this returns before the selection is
        // removed, so nothing is lost.
        if (text.isNull())
            return;
        fragment = QTextDocumentFragment::fromPlainText(text);
    }
    QTextCursor cursor = textCursor();
    // Makes the removal and the insertion a single undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // Only the plain text goes in and takes the format at the caret; pasted fonts, colours and
    // lists are dropped.
    cursor.insertText(fragment.toPlainText());
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void VxTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The cover's path is in the parent's coordinates and has to be mapped before it can clip this
    // item's painting.
    if (m_coverLayer && m_coverLayer->isCoverOn())
        painter->setClipPath(mapFromParent(m_coverLayer->coverPath()));
    QStyleOptionGraphicsItem plain(*option);
    // Without the selected and focus states, the base class does not draw its dashed frame around
    // the text.
    plain.state = QStyle::State_None;
    QGraphicsTextItem::paint(painter, &plain, widget);
}
