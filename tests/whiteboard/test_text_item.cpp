// The rich-text editor item: format keys on the selection while typing and on the whole text
// otherwise, the alpha of each character's own colour, list indents that follow their markers,
// the minimum size, the editing state and the font sizes of its HTML.
#include "whiteboard/items/IVxBaseTextUser.h"
#include "whiteboard/items/VxTextItem.h"

#include <QCursor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

// An owner that records what its editor tells it.
class RecordingOwner : public QGraphicsObject, public IVxBaseTextUser
{
    Q_OBJECT

public:
    // A small fixed rectangle is enough, because these tests never draw the owner. QGraphicsItem
    // requires both this and paint to be defined.
    QRectF boundingRect() const override { return QRectF(0, 0, 10, 10); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { }
    void notifyPropertyChange(const QString &name) override { properties.append(name); }
    QRectF boundingBox() override { return boundingRect(); }
    void textRectChanged(QRectF rect) override { textRects.append(rect); }
    QObject *asQObject() override { return this; }

    QStringList properties;
    QVector<QRectF> textRects;
    int textChanges = 0;

public slots:
    // Being a slot, this can be reached by name through the object that asQObject returns, so its
    // name and empty parameter list should stay as they are.
    void sltTextChanged() { ++textChanges; }
};

// The first line fills positions 0 to 11, the second starts at 12, and the whole string has 23
// characters. A caret at 15 therefore stands after "Sec" and reads a different paragraph from the
// caret at 3.
const QString kTwoLines = QStringLiteral("Hello world\nSecond line");
constexpr int kInsideSelection = 3; // caret after the third character of the selection 0-5
constexpr int kOutsideSelection = 15; // in the second line

class TextItemTest : public ::testing::Test
{
protected:
    // Besides running before each test, this is called again inside tests to get a fresh owner and
    // text. The earlier owner stays in the scene, which deletes it at the end, while the two
    // pointers move on to the new pair.
    void SetUp() override
    {
        owner = new RecordingOwner;
        scene.addItem(owner);
        text = new VxTextItem(owner);
        // A margin of 18 on each side is where the 36 in the size and height checks comes from.
        text->setDocumentMargin(18.0);
        // The arguments are family, size, colour and alignment. The tests rely on these starting
        // values, above all on size 20 and alignment 1.
        text->setTextFont(QStringLiteral("Liberation Sans"), 20, QStringLiteral("#ff0000"), 1);
        QTextCursor cursor(text->document());
        cursor.insertText(kTwoLines);
    }

    void caretAt(int position)
    {
        QTextCursor cursor(text->document());
        cursor.setPosition(position);
        // textCursor and setTextCursor work with copies, so moving a cursor has no effect on the
        // editor until it is handed back.
        text->setTextCursor(cursor);
    }
    // The first setPosition places the anchor and the second moves just the caret, so the caret
    // ends up at the second argument.
    void select(int from, int to)
    {
        QTextCursor cursor(text->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
    }
    // Reading moves the caret and drops any selection, so a test that needs a selection has to
    // make it after its last read.
    QVariant readAt(int position, const QString &key)
    {
        caretAt(position);
        return text->getParameters(key);
    }
    QTextCharFormat formatOfCharacter(int index)
    {
        QTextCursor cursor(text->document());
        // A cursor reports the format of the character before it, so character 0 is read at
        // position 1.
        cursor.setPosition(index + 1);
        return cursor.charFormat();
    }

    QGraphicsScene scene;
    RecordingOwner *owner = nullptr;
    VxTextItem *text = nullptr;
};

struct FormatCase
{
    const char *key;
    QVariant value;
    QVariant expected; // read back where the change landed
    bool characterFormat; // a character format (else a block format)
};

// The values are given in the form in which they are read back, such as a colour with its alpha in
// front. They differ from what SetUp leaves, so a key that does nothing is noticed: alignment
// starts at 1 and is set to 2, 3 and 4.
std::vector<FormatCase> formatCases()
{
    return {
        { "font_family", QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Serif"),
            true },
        { "font_size", 33.0, 33.0, true },
        { "font_color", QStringLiteral("#ff00ff00"), QStringLiteral("#ff00ff00"), true },
        { "font_alpha", 0.25, 0.25, true },
        { "font_bold", true, true, true },
        { "font_italic", true, true, true },
        { "font_underline", true, true, true },
        { "font_strikeOut", true, true, true },
        { "script", 1, 1, true },
        { "script", 2, 2, true },
        { "alignment", 2, 2, false },
        { "alignment", 3, 3, false },
        { "alignment", 4, 4, false },
        { "line_spacing", 1.5, 1.5, false },
        { "list_style", 6, 6, false },
        { "list_style", 1, 1, false },
        { "list_style", 8, 8, false },
    };
}

void expectSame(const QVariant &actual, const QVariant &expected, const char *key)
{
    // An alpha may be rounded to a colour channel on its way, and one step of 8 bits is 1/255,
    // about 0.0039, so 0.005 allows for it. Other values are compared as text, which lets an int
    // match another integer type.
    if (expected.userType() == QMetaType::Double)
        EXPECT_NEAR(actual.toDouble(), expected.toDouble(), 0.005) << key;
    else
        EXPECT_EQ(actual.toString(), expected.toString()) << key;
}

TEST_F(TextItemTest, WhileTypingEveryFormatKeyLandsOnTheSelectionOnly)
{
    for (const FormatCase &row : formatCases()) {
        SetUp();
        const QString key = QString::fromLatin1(row.key);
        const QVariant outsideBefore = readAt(kOutsideSelection, key);
        text->setParameters(QStringLiteral("Status"), 2);
        // The selection has to come after the switch to typing, because entering that state
        // selects the whole text. For the block formats, a selection in the first line reaches the
        // first paragraph and leaves the second alone.
        select(0, 5);
        text->setParameters(key, row.value);
        expectSame(readAt(kInsideSelection, key), row.expected, row.key);
        expectSame(readAt(kOutsideSelection, key), outsideBefore, row.key);
    }
}

TEST_F(TextItemTest, WhenNotTypingEveryFormatKeyLandsOnTheWholeText)
{
    for (const FormatCase &row : formatCases()) {
        SetUp();
        const QString key = QString::fromLatin1(row.key);
        text->setParameters(QStringLiteral("Status"), 1);
        select(0, 5); // a selection left over does not narrow the change
        text->setParameters(key, row.value);
        // These checks come before the reads, which move the caret themselves. A character format
        // applied to the whole text leaves the caret at the end, position 23, with nothing
        // selected.
        if (row.characterFormat) {
            EXPECT_FALSE(text->textCursor().hasSelection()) << row.key;
            EXPECT_EQ(text->textCursor().position(), kTwoLines.size()) << row.key;
        }
        expectSame(readAt(kInsideSelection, key), row.expected, row.key);
        expectSame(readAt(kOutsideSelection, key), row.expected, row.key);
    }
}

TEST_F(TextItemTest, OutOfRangeCodesChangeNothing)
{
    // The codes lie just beyond accepted ones: alignment is used with 1 to 4 and verticalAlign
    // with 0 to 2 elsewhere in these tests, so 0, 5 and 3 are the nearest neighbours.
    const struct
    {
        const char *key;
        int code;
    } rows[] = { { "script", 3 }, { "script", -1 }, { "alignment", 0 }, { "alignment", 5 },
        { "verticalAlign", 3 } };
    for (int state : { 1, 2 }) {
        for (const auto &row : rows) {
            SetUp();
            text->setParameters(QStringLiteral("Status"), state);
            const QString key = QString::fromLatin1(row.key);
            const QVariant before = readAt(kInsideSelection, key);
            // readAt has just dropped the selection, so it is made again for the code to have a
            // range it could wrongly change.
            select(0, 5);
            text->setParameters(key, row.code);
            EXPECT_EQ(readAt(kInsideSelection, key), before) << row.key << " " << row.code;
        }
    }
}

TEST_F(TextItemTest, AlphaKeepsEachCharactersOwnColour)
{
    const QColor colours[3] = { QColor(200, 10, 10), QColor(10, 200, 10), QColor(10, 10, 200) };
    for (int i = 0; i < 3; ++i) {
        select(i, i + 1);
        text->setTextColor(colours[i]);
    }
    // The text is not rebuilt between the states, so the second pass sets the same alpha on
    // characters that already have it. They must stay at 0.75 opacity; a version that multiplied
    // would reach 0.75 * 0.75 = 0.5625.
    for (int state : { 2, 1 }) {
        text->setParameters(QStringLiteral("Status"), state);
        select(0, 3);
        text->setParameters(QStringLiteral("font_alpha"), 0.25);
        for (int i = 0; i < 3; ++i) {
            const QColor shown = formatOfCharacter(i).foreground().color();
            // rgb() leaves the alpha out, so this compares the colour alone. The next check covers
            // the opacity: "font_alpha" is transparency, and 0.25 gives 1 - 0.25 = 0.75.
            EXPECT_EQ(shown.rgb(), colours[i].rgb()) << "state " << state << " char " << i;
            EXPECT_NEAR(shown.alphaF(), 0.75, 0.005) << "state " << state << " char " << i;
        }
        EXPECT_NEAR(readAt(2, QStringLiteral("font_alpha")).toDouble(), 0.25, 0.005);
    }
}

TEST_F(TextItemTest, AColourChangeKeepsTheTransparency)
{
    for (int state : { 2, 1 }) {
        SetUp();
        text->setParameters(QStringLiteral("Status"), state);
        select(0, 5);
        text->setParameters(QStringLiteral("font_alpha"), 0.5);
        select(0, 5);
        // The colour is given without an alpha, so the half transparency found afterwards can come
        // only from the earlier step.
        text->setParameters(QStringLiteral("font_color"), QStringLiteral("#0000ff"));
        const QColor shown = formatOfCharacter(2).foreground().color();
        EXPECT_EQ(shown.rgb(), QColor(0, 0, 255).rgb()) << "state " << state;
        EXPECT_NEAR(shown.alphaF(), 0.5, 0.005) << "state " << state;
    }
}

TEST_F(TextItemTest, AlphaAboveOneStoresButChangesNoText)
{
    // "font_alpha" is transparency, so -0.5 asks for an opacity of 1 - (-0.5) = 1.5. The text
    // stays fully opaque and reads back as 0.
    text->setParameters(QStringLiteral("font_alpha"), -0.5);
    EXPECT_NEAR(readAt(2, QStringLiteral("font_alpha")).toDouble(), 0.0, 0.005);
    // The stored alpha (1.5) is not applied to later colours beyond opaque either.
    text->setParameters(QStringLiteral("font_color"), QStringLiteral("#00ff00"));
    EXPECT_EQ(readAt(2, QStringLiteral("font_color")).toString(), QStringLiteral("#ff00ff00"));
}

TEST_F(TextItemTest, LineSpacingSpreadsOnlyTheLineHeight)
{
    text->setParameters(QStringLiteral("Status"), 2);
    // Switching to typing selected everything. Placing the caret drops that selection, so the
    // alignment and the indent below reach just the first paragraph.
    caretAt(kInsideSelection);
    text->setParameters(QStringLiteral("alignment"), 2);
    QTextCursor cursor = text->textCursor();
    QTextBlockFormat indented;
    indented.setIndent(4);
    // The format holds nothing but the indent, so merging it leaves the alignment set before in
    // place.
    cursor.mergeBlockFormat(indented);
    text->setTextCursor(cursor);

    text->setParameters(QStringLiteral("Status"), 1);
    caretAt(kInsideSelection);
    text->setParameters(QStringLiteral("line_spacing"), 1.5);

    const QTextBlock second = text->document()->findBlock(kOutsideSelection);
    // The line height is stored as extra distance between lines: a spacing of 1.5 at size 20 gives
    // 0.5 * 20 = 10. Reading the key turns it back into 1.5.
    EXPECT_DOUBLE_EQ(second.blockFormat().lineHeight(), 10.0);
    EXPECT_EQ(second.blockFormat().lineHeightType(), int(QTextBlockFormat::LineDistanceHeight));
    // The caret was in the first paragraph, with alignment 2 and indent 4. The second must receive
    // the spacing without these two, and the first must keep them.
    EXPECT_EQ(readAt(kOutsideSelection, QStringLiteral("alignment")).toInt(), 1);
    EXPECT_EQ(second.blockFormat().indent(), 0);
    const QTextBlock first = text->document()->findBlock(kInsideSelection);
    EXPECT_EQ(readAt(kInsideSelection, QStringLiteral("alignment")).toInt(), 2);
    EXPECT_EQ(first.blockFormat().indent(), 4);
    EXPECT_DOUBLE_EQ(readAt(kInsideSelection, QStringLiteral("line_spacing")).toDouble(), 1.5);
}

TEST_F(TextItemTest, ReadingFormatsTellsSizesAndColoursAsEachKeyDoes)
{
    select(0, 5);
    text->setFontPointSize(12.4);
    text->setTextColor(QColor(0x12, 0x34, 0x56));
    caretAt(kInsideSelection);
    EXPECT_NEAR(text->getParameters(QStringLiteral("font_size")).toDouble(), 12.4, 1e-9);
    EXPECT_EQ(
        text->getParameters(QStringLiteral("font_color")).toString(), QStringLiteral("#ff123456"));
    const QVariantMap summary = text->getParameters(QStringLiteral("currentFormat")).toMap();
    // The summary gives whole sizes and colours without alpha, 12 and "#123456", where the single
    // keys give 12.4 and "#ff123456".
    EXPECT_EQ(summary.value(QStringLiteral("font_size")).toDouble(), 12.0);
    EXPECT_EQ(summary.value(QStringLiteral("font_color")).toString(), QStringLiteral("#123456"));
    EXPECT_EQ(
        summary.value(QStringLiteral("font_family")).toString(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(summary.value(QStringLiteral("select_size")).toInt(), 1);
    EXPECT_EQ(summary.value(QStringLiteral("alignment")).toInt(), 1);

    // A selection answers for its first character.
    select(0, 8);
    const QVariantMap selected = text->currentFormat();
    // Characters 0 to 4 have the new colour and 5 to 7 still the red from SetUp. The caret stands
    // at 8, so answering by the caret would give red.
    EXPECT_EQ(selected.value(QStringLiteral("font_color")).toString(), QStringLiteral("#123456"));
}

TEST_F(TextItemTest, FormatKeysAreTheTextKeysOnly)
{
    for (const char *key : { "font_size", "font_family", "font_color", "font_alpha", "line_spacing",
             "font_bold", "font_italic", "font_underline", "font_strikeOut", "script", "alignment",
             "list_style", "clear_format_painter", "defaultFontColor", "defaultFontFamily",
             "defaultFontSize", "currentFormat", "Status" })
        EXPECT_TRUE(VxTextItem::isFormatParameter(QString::fromLatin1(key))) << key;
    // "verticalAlign" can be set on the editor but does not count as a format key, and the
    // comparison is case-sensitive.
    for (const char *key : { "verticalAlign", "State", "BoundingBox", "font_Size", "" })
        EXPECT_FALSE(VxTextItem::isFormatParameter(QString::fromLatin1(key))) << key;
    // A key may be a format key without being readable: "defaultFontColor" passes the check above,
    // yet reading it returns an invalid value, just like an unknown name.
    EXPECT_FALSE(text->getParameters(QStringLiteral("defaultFontColor")).isValid());
    EXPECT_FALSE(text->getParameters(QStringLiteral("nothing")).isValid());
}

TEST_F(TextItemTest, ADecimalListIndentFollowsItsMarkerText)
{
    text->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
    text->setParameters(QStringLiteral("list_style"), 6);
    QTextList *list = text->document()->begin().textList();
    ASSERT_NE(list, nullptr);
    const QFont font = text->document()->defaultFont();
    // With nine entries the last marker, "9. ", sets the indent, measured as its width in the
    // default font.
    EXPECT_EQ(list->format().indent(), QFontMetrics(font).horizontalAdvance(QStringLiteral("9. ")));

    QTextCursor cursor(text->document());
    cursor.movePosition(QTextCursor::End);
    // A new block takes over the format of the one before it, so it joins the list as entry ten.
    // The marker "10. " is one digit wider, and the indent has to grow with it.
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("10"));
    EXPECT_EQ(list->count(), 10);
    EXPECT_EQ(
        list->format().indent(), QFontMetrics(font).horizontalAdvance(QStringLiteral("10. ")));
}

TEST_F(TextItemTest, ABulletListIndentIsABlankAndAThirdOfALine)
{
    text->setParameters(QStringLiteral("list_style"), 1);
    QTextList *list = text->document()->begin().textList();
    ASSERT_NE(list, nullptr);
    const QFontMetrics metrics(text->document()->defaultFont());
    // The division is on integers. With a blank of 5 and a line spacing of 25, for instance, the
    // indent would be 5 + 25 / 3 = 13.
    const int wanted = metrics.horizontalAdvance(QLatin1Char(' ')) + metrics.lineSpacing() / 3;
    EXPECT_EQ(list->format().indent(), wanted);

    // A bullet list without indent keeps none.
    SetUp();
    QTextCursor cursor(text->document());
    QTextListFormat flat;
    flat.setStyle(QTextListFormat::ListDisc);
    flat.setIndent(0);
    QTextList *made = cursor.createList(flat);
    cursor.movePosition(QTextCursor::End);
    // The insertion gives the editor an occasion to adjust the list's indent, so the 0 below shows
    // that a flat list is left alone.
    cursor.insertText(QStringLiteral("!"));
    EXPECT_EQ(made->format().indent(), 0);
}

TEST_F(TextItemTest, TheMinimumSizeIsOneIdeographOfTheLargestFontPlusTheMargins)
{
    text->setPlainText(QString());
    const QFontMetricsF metrics(text->document()->defaultFont());
    // The 36 is added before the cut to whole numbers, so the fraction is dropped once from the
    // full sum.
    const QSize empty(
        int(metrics.horizontalAdvance(QChar(0x554A)) + 36), int(metrics.height() + 36));
    EXPECT_EQ(text->contentSize(), empty);
    // Makes sure that the font really gives the ideograph more width than a Latin letter, as
    // otherwise the size check could not tell which of them was measured.
    EXPECT_GT(metrics.horizontalAdvance(QChar(0x554A)), metrics.horizontalAdvance('x'));

    SetUp();
    select(2, 4);
    // Two characters at size 48 are enough: the minimum follows the largest font in the text, not
    // the default of 20.
    text->setFontPointSize(48);
    QFont large = text->document()->defaultFont();
    large.setPointSizeF(48);
    const QFontMetricsF largeMetrics(large);
    EXPECT_EQ(text->contentSize(),
        QSize(int(largeMetrics.horizontalAdvance(QChar(0x554A)) + 36),
            int(largeMetrics.height() + 36)));
}

TEST_F(TextItemTest, FittingKeepsTheMinimumAndWrapsOnlyWhenAsked)
{
    text->setPlainText(QString());
    const QSize minimum = text->contentSize();
    // A rectangle without size still gives the minimum size, and its position is taken over as the
    // item's position.
    text->fitToRect(QRectF(30, 40, 0, 0), false);
    EXPECT_EQ(text->pos(), QPointF(30, 40));
    EXPECT_EQ(text->textRect().size(), QSizeF(minimum));
    EXPECT_LT(text->document()->textWidth(), 0); // lines grow freely
    text->fitToRect(QRectF(30, 40, 400.7, 10), true);
    // The width 400.7 is cut to 400, and the height 10 is below the minimum, so the minimum height
    // replaces it.
    EXPECT_EQ(text->textRect().size(), QSizeF(400, minimum.height()));
    EXPECT_EQ(text->document()->textWidth(), 400);
}

TEST_F(TextItemTest, TypingStateSwitchesInteractionAndUndo)
{
    // The caret is placed in the middle to show that entering the typing state selects the whole
    // text wherever the caret was.
    caretAt(4);
    text->setParameters(QStringLiteral("Status"), 2);
    EXPECT_EQ(text->getParameters(QStringLiteral("Status")).toInt(), 2);
    EXPECT_EQ(text->textInteractionFlags(), Qt::TextEditorInteraction);
    EXPECT_TRUE(text->document()->isUndoRedoEnabled());
    EXPECT_EQ(text->textCursor().selectedText(),
        text->document()->toPlainText().replace('\n', QChar::ParagraphSeparator));
    EXPECT_EQ(text->cursor().shape(), Qt::IBeamCursor);

    QTextCursor typing = text->textCursor();
    typing.setPosition(6);
    typing.insertText(QStringLiteral("x"));
    text->setTextCursor(typing);
    EXPECT_TRUE(text->document()->isUndoAvailable());
    text->setParameters(QStringLiteral("Status"), 1);
    EXPECT_EQ(text->textInteractionFlags(), Qt::NoTextInteraction);
    // Switching undo off also clears the document's undo stack. The caret stays where typing left
    // it, at 6 + 1 = 7.
    EXPECT_FALSE(text->document()->isUndoRedoEnabled());
    EXPECT_FALSE(text->document()->isUndoAvailable()); // the typing history is gone
    EXPECT_FALSE(text->textCursor().hasSelection());
    EXPECT_EQ(text->textCursor().position(), 7);
    EXPECT_EQ(text->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(TextItemTest, DefaultsOfANewTextLeaveNoUndoHistory)
{
    // The typing state is what enables undo. Setting the defaults must leave no step behind and
    // still have undo enabled afterwards.
    text->setParameters(QStringLiteral("Status"), 2);
    text->setTextFont(QStringLiteral("Liberation Mono"), 40, QStringLiteral("#00ff00"), 3);
    EXPECT_FALSE(text->document()->isUndoAvailable());
    EXPECT_TRUE(text->document()->isUndoRedoEnabled());
    EXPECT_EQ(text->document()->defaultFont().family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(text->document()->defaultFont().pointSizeF(), 40.0);
    EXPECT_EQ(text->defaultTextColor(), QColor(0, 255, 0));
    EXPECT_EQ(readAt(kOutsideSelection, QStringLiteral("alignment")).toInt(), 3);
    EXPECT_EQ(readAt(kOutsideSelection, QStringLiteral("font_color")).toString(),
        QStringLiteral("#ff00ff00"));
}

TEST_F(TextItemTest, TheOwnerHearsOfTextCaretAndRectangle)
{
    // SetUp has already inserted text, so what the owner recorded then is cleared before counting.
    owner->properties.clear();
    owner->textRects.clear();
    owner->textChanges = 0;
    // The cursor is a copy, but an edit made through it changes the shared document, so one
    // character gives one text change and one rectangle.
    text->textCursor().insertText(QStringLiteral("!"));
    EXPECT_EQ(owner->textChanges, 1);
    ASSERT_EQ(owner->textRects.size(), 1);
    EXPECT_EQ(owner->textRects.first(), text->textRect());
    EXPECT_TRUE(owner->properties.contains(QStringLiteral("currentFormat")));
}

TEST_F(TextItemTest, FontSizesInHtmlAreScaledOnceEach)
{
    // Reformatted on the way: 12.50pt comes back as 12.5pt.
    text->setScaledHtml(QStringLiteral("<p><span style=\"font-size:12.50pt;\">a</span></p>"));
    EXPECT_TRUE(text->toScaledHtml().contains(QStringLiteral("font-size:12.5pt;")));

    // With a factor of 2, 12pt is shown as 24pt and 24pt as 48pt: the 24pt that 12pt became is
    // not scaled again.
    text->setContentScale(2.0);
    text->setScaledHtml(QStringLiteral("<p><span style=\"font-size:24pt;\">a</span>"
                                       "<span style=\"font-size:48pt;\">b</span></p>"));
    const QString html = text->toScaledHtml();
    // If the 24pt that came from 12pt were scaled again, the HTML would hold 48pt twice and 24pt
    // not at all. One of each rules that out.
    EXPECT_EQ(html.count(QStringLiteral("font-size:24pt;")), 1) << html.toStdString();
    EXPECT_EQ(html.count(QStringLiteral("font-size:48pt;")), 1) << html.toStdString();
    select(0, 1);
    EXPECT_DOUBLE_EQ(text->getParameters(QStringLiteral("font_size")).toDouble(), 24.0);
}

TEST_F(TextItemTest, VerticalAlignmentMovesTheTopMargin)
{
    text->setTextRect(QRectF(0, 0, 300, 400));
    // Takes the margins of 18 above and below off the document's height, measured while the top
    // margin is still the plain one.
    const double contentHeight = text->document()->size().height() - 36;
    const struct
    {
        int align;
        double top;
    } rows[] = { { 1, (400 - contentHeight) / 2 }, { 2, 400 - contentHeight - 18 }, { 0, 18 } };
    for (const auto &row : rows) {
        text->setParameters(QStringLiteral("verticalAlign"), row.align);
        EXPECT_EQ(text->getParameters(QStringLiteral("verticalAlign")).toInt(), row.align);
        // The slot is called directly with an empty size. The margins still come out right, so
        // they cannot depend on the argument.
        text->sltDocumentSizeChanged(QSizeF());
        EXPECT_NEAR(text->document()->rootFrame()->frameFormat().topMargin(), row.top, 0.01)
            << row.align;
    }
}

} // namespace

#include "test_text_item.moc"
