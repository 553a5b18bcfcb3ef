// The keyboard text box on a real canvas: placed by the text-box tool with a click or a dragged
// rectangle, typed into, resized and turned with its height always following its text, format
// keys applied once, and the undo steps of its deletion and of format changes.
#include "CanvasTestHost.h"
#include "TextToolSettings.h"
#include "WhiteboardTestItems.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/items/VxActionParams.h"
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/items/VxTextBoxItem.h"
#include "whiteboard/items/VxTextItem.h"
#include "whiteboard/shapes/PlaneTransforms.h"
#include "whiteboard/shapes/VxModuleTextBox.h"
#include "whiteboard/shapes/VxTransformCenter.h"

#include <QFontMetricsF>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>
#include <QPolygonF>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The smallest box of an empty text in the font: one ideograph U+554A plus the margins of 18.
QSize emptyBoxSize(const QFont &font)
{
    // Each side takes 18 of margin, hence the 36 in both directions. The sums are cut to whole
    // numbers, as QSize holds no fractions.
    const QFontMetricsF metrics(font);
    return QSize(int(metrics.horizontalAdvance(QChar(0x554A)) + 36), int(metrics.height() + 36));
}

// The default of 24 points is what the tool's settings hold until a test changes them, so
// emptyBoxSize(toolFont()) is the size expected of a clicked box.
QFont toolFont(int pointSize = 24)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    return font;
}

// Shared set-up: a canvas with the text-box tool already switched on, and helpers that act on it
// through mouse strokes and keys. Tests read the result from the scene and count steps on the
// command pump.
class TextBoxTest : public ::testing::Test
{
protected:
    TextBoxTest()
    {
        // Keyboard focus needs an active window, and typing depends on focus. A window that stays
        // inactive only gives a warning here, so a later focus check may be the one that fails.
        QApplication::setActiveWindow(&host.window);
        if (!QTest::qWaitForWindowActive(&host.window))
            qWarning("the canvas window did not become active");
        // Tests switch to the tool again before each further box, so that the next stroke belongs
        // to it whatever module is current by then.
        host.canvas->slot_switchModule(QStringLiteral("ID_ITEM_TEXT_KEYBOARD"));
    }

    // Reads the scene afresh on each call, so a box that was deleted or undone is missing from the
    // result. Items of other types are skipped by the cast.
    QVector<VxTextBoxItem *> boxes()
    {
        QVector<VxTextBoxItem *> found;
        for (VxPrimitiveItem *item : host.scene->allItems()) {
            if (auto *box = dynamic_cast<VxTextBoxItem *>(item))
                found.append(box);
        }
        return found;
    }
    // The box a stroke of the text-box tool made.
    VxTextBoxItem *place(QPoint from, QPoint to)
    {
        // The snapshot must be taken before the stroke, because the new box is known only by being
        // absent from it. With no new box the result is null, which callers check before using it.
        const QVector<VxTextBoxItem *> before = boxes();
        host.stroke(from, to);
        for (VxTextBoxItem *box : boxes()) {
            if (!before.contains(box))
                return box;
        }
        return nullptr;
    }
    // The keys go to the canvas widget, not to the text item, so they reach the text only while a
    // box holds the focus.
    void type(const QString &keys) { QTest::keyClicks(host.canvas, keys); }
    // The text's laid-out height as the box takes it.
    static int textHeight(VxTextBoxItem *box)
    {
        // The document's height is fractional and is cut to a whole number before the comparison.
        // The larger of the two heights wins.
        return qMax(int(box->textItem()->document()->size().height()),
            box->textItem()->contentSize().height());
    }
    VxCommandPump *pump() { return host.presentation->commandPump(); }

    // Declared before the host so that the settings are in place while the canvas is built and are
    // still there while it is destroyed.
    TextToolSettingsInstalled tool;
    CanvasHost host;
};

TEST_F(TextBoxTest, AClickPlacesABoxOfTheEmptyEditorsSizeThatStartsTyping)
{
    // Press and release at the same point make a click, and that point becomes the box's top left
    // corner.
    VxTextBoxItem *box = place(QPoint(100, 80), QPoint(100, 80));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->boundingBox(), QRectF(QPointF(100, 80), QSizeF(emptyBoxSize(toolFont()))));
    EXPECT_EQ(box->getParameters("Type").toString(), QStringLiteral("ZtTextBoard"));
    EXPECT_TRUE(box->getParameters("showName").toString().startsWith("ID_ITEM_TEXT_KEYBOARD"));
    EXPECT_EQ(host.scene->selectedItemList(), QVector<VxPrimitiveItem *> { box });
    // Status 2 means the box is being typed into; it goes back to 1 when typing ends.
    EXPECT_EQ(box->getParameters("Status").toInt(), 2);
    EXPECT_TRUE(box->textItem()->hasFocus());
    EXPECT_EQ(box->getParameters("font_color").toString(), QStringLiteral("#ffff0000"));
    EXPECT_EQ(pump()->undoCount(), 1);

    // Typing widens the box line by line: it does not wrap.
    type(QStringLiteral("H"));
    // The height is taken after the first letter, not from the empty box, so that the next check
    // compares one line of text with one line of text.
    const double height = box->boundingBox().height();
    EXPECT_EQ(height, textHeight(box));
    type(QStringLiteral("ello there, a wide line"));
    EXPECT_EQ(
        box->getParameters("plainText").toString(), QStringLiteral("Hello there, a wide line"));
    EXPECT_GT(box->boundingBox().width(), 200);
    EXPECT_EQ(box->boundingBox().height(), height);
    EXPECT_EQ(box->boundingBox().width(), int(box->textItem()->document()->size().width()));
    EXPECT_EQ(box->boundingBox().topLeft(), QPointF(100, 80));

    // Deselected, it keeps the width it had and wraps from then on.
    host.scene->clearItemSelection();
    // The text goes in through a cursor because the box no longer has the keyboard. The width must
    // now hold, so the extra words can only add height.
    const double width = box->boundingBox().width();
    box->textItem()->textCursor().insertText(QStringLiteral(" and more words after it"));
    EXPECT_EQ(box->boundingBox().width(), width);
    EXPECT_GT(box->boundingBox().height(), height);
}

TEST_F(TextBoxTest, ADraggedBoxWrapsAtItsWidthWhicheverWayItWasDragged)
{
    // Dragged up and to the left: the box runs from the smaller x and y, 50 and 60, and is 300 -
    // 50 = 250 wide and 200 - 60 = 140 high.
    VxTextBoxItem *box = place(QPoint(300, 200), QPoint(50, 60));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->boundingBox(), QRectF(50, 60, 250, 140));
    type(QStringLiteral("Words that are far too many for one line of this box"));
    EXPECT_EQ(box->boundingBox().width(), 250);
    EXPECT_EQ(box->textItem()->document()->textWidth(), 250);
    // Once text is typed the dragged height of 140 no longer counts; the height is that of the
    // wrapped text.
    EXPECT_EQ(box->boundingBox().height(), textHeight(box));
    EXPECT_GT(box->boundingBox().height(), emptyBoxSize(toolFont()).height());

    // A drag of 50 by 8 is a click.
    host.canvas->slot_switchModule(QStringLiteral("ID_ITEM_TEXT_KEYBOARD"));
    VxTextBoxItem *clicked = place(QPoint(20, 250), QPoint(70, 258));
    ASSERT_NE(clicked, box);
    // The box sits at the press point, (20, 250), and not at the release point, and it takes the
    // empty size instead of 50 by 8.
    EXPECT_EQ(clicked->boundingBox(), QRectF(QPointF(20, 250), QSizeF(emptyBoxSize(toolFont()))));
    // A negative text width is how QTextDocument says that no wrap width is set, so this box
    // widens as one types.
    EXPECT_LT(clicked->textItem()->document()->textWidth(), 0);
}

TEST_F(TextBoxTest, ADraggedFrameSmallerThanTheTextIsEnlarged)
{
    // A frame of 20 by 20 is smaller than the margins of 36 alone, so the box must take the empty
    // size. Its top left corner stays at the press.
    VxTextBoxItem *box = place(QPoint(40, 40), QPoint(60, 60));
    ASSERT_NE(box, nullptr);
    const QSize least = emptyBoxSize(toolFont());
    EXPECT_EQ(box->boundingBox(), QRectF(QPointF(40, 40), QSizeF(least)));
}

TEST_F(TextBoxTest, TheToolShowsADottedFrameOnlyWhileDragging)
{
    auto *module = dynamic_cast<VxModuleTextBox *>(host.canvas->currentModule());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->cursor().shape(), Qt::IBeamCursor);
    host.press(QPoint(200, 150));
    // The press alone puts the frame into the scene; the release takes it out again.
    ASSERT_EQ(module->frame()->scene(), host.scene);
    EXPECT_EQ(module->frame()->pen().style(), Qt::DotLine);
    EXPECT_EQ(module->frame()->pen().color(), QColor(Qt::gray));
    // The pointer is above and left of the press, so the expected rectangle has a width of 80 -
    // 200 = -120 and a height of 60 - 150 = -90.
    host.drag(QPoint(80, 60));
    // Not normalised while dragging: it runs from the press to the pointer.
    EXPECT_EQ(module->frame()->rect(), QRectF(QPointF(200, 150), QPointF(80, 60)));
    // The box is made at the release, so none may exist during the drag.
    EXPECT_TRUE(boxes().isEmpty());
    host.release(QPoint(80, 60));
    EXPECT_EQ(module->frame()->scene(), nullptr);
    EXPECT_EQ(boxes().size(), 1);
}

TEST_F(TextBoxTest, EitherDragDirectionGivesTheSameBoxAndOneUndoRemovesIt)
{
    VxTextBoxItem *downRight = place(QPoint(50, 60), QPoint(300, 200));
    ASSERT_NE(downRight, nullptr);
    const QRectF placed = downRight->boundingBox();
    EXPECT_EQ(placed, QRectF(50, 60, 250, 140));
    EXPECT_EQ(pump()->undoCount(), 1);
    // Placing the box was one command, so one undo empties the scene and the second drag starts
    // from the same state as the first.
    pump()->undo();
    EXPECT_TRUE(boxes().isEmpty());

    host.canvas->slot_switchModule(QStringLiteral("ID_ITEM_TEXT_KEYBOARD"));
    VxTextBoxItem *upLeft = place(QPoint(300, 200), QPoint(50, 60));
    ASSERT_NE(upLeft, nullptr);
    EXPECT_EQ(upLeft->boundingBox(), placed);
    EXPECT_EQ(boxes(), QVector<VxTextBoxItem *> { upLeft });
    EXPECT_EQ(host.scene->selectedItemList(), QVector<VxPrimitiveItem *> { upLeft });
    EXPECT_TRUE(upLeft->textItem()->hasFocus());
}

TEST_F(TextBoxTest, TheBoxTakesThePalettesColourAndFontAtTheRelease)
{
    struct Row
    {
        int colourIndex;
        const char *family;
        int size;
        const char *colour;
    };
    const Row rows[] = {
        { 99, "Liberation Sans", 24, "#ffff0000" },
        { 12, "Liberation Serif", 18, "#ff0d3efd" },
        { 3, "Liberation Mono", 30, "#ff000000" },
    };
    int y = 40;
    for (const Row &row : rows) {
        // The settings change while the canvas is running, so the tool has to read them anew for
        // each box rather than keep those it started with.
        tool.settings.colourIndex = row.colourIndex;
        tool.settings.family = row.family;
        tool.settings.size = row.size;
        host.canvas->slot_switchModule(QStringLiteral("ID_ITEM_TEXT_KEYBOARD"));
        VxTextBoxItem *box = place(QPoint(40, y), QPoint(40, y));
        ASSERT_NE(box, nullptr) << row.colourIndex;
        EXPECT_EQ(box->getParameters("font_color").toString(), QString(row.colour))
            << row.colourIndex;
        EXPECT_EQ(box->getParameters("font_family").toString(), QString(row.family))
            << row.colourIndex;
        EXPECT_DOUBLE_EQ(box->getParameters("font_size").toDouble(), row.size) << row.colourIndex;
        // Clicks land at y = 40, 160 and 280, which keeps each new box clear of the one before.
        y += 120;
    }
}

TEST_F(TextBoxTest, TypingKeepsTheHeightEqualToTheTextsAtAnyRotation)
{
    for (const float angle : { 0.0f, 0.5f, 1.3f, 3.0f, -2.2f }) {
        host.scene->clearItemSelection();
        host.canvas->slot_switchModule(QStringLiteral("ID_ITEM_TEXT_KEYBOARD"));
        VxTextBoxItem *box = place(QPoint(100, 100), QPoint(300, 150));
        ASSERT_NE(box, nullptr);
        // The box is turned before typing, so each refit to the text has to work with a matrix
        // that is no longer the identity.
        box->rotateBy(box->boundingBox().center(), angle);
        // boundingBox() is in the item's own unturned frame; mapToScene() adds the turn. Both are
        // needed to tell growth of the box from movement on screen.
        const QRectF before = box->boundingBox();
        const QPointF topBefore = box->mapToScene(QPointF(before.center().x(), before.top()));
        type(QStringLiteral("Typing into a turned box that has to wrap twice or more"));
        const QRectF shown = box->boundingBox();
        EXPECT_EQ(shown.height(), textHeight(box)) << angle;
        EXPECT_EQ(shown.width(), 200) << angle;
        EXPECT_EQ(box->textItem()->pos(), shown.topLeft()) << angle;
        // The box grew downwards in its own turned frame: its top edge stayed put.
        const QPointF topMiddle = box->mapToScene(QPointF(shown.center().x(), shown.top()));
        // Growth by d moves the box's centre down by d/2 in its own frame. A turn simply redone
        // about the new centre would shift the top edge: at 3.0 radians by d/2 * (1 - cos 3.0),
        // which is almost the whole of d. The tolerance of 0.6 leaves room for rounding only.
        EXPECT_NEAR(topMiddle.x(), topBefore.x(), 0.6) << angle;
        EXPECT_NEAR(topMiddle.y(), topBefore.y(), 0.6) << angle;
        host.scene->deleteItems({ box });
    }
}

// Drags a selection by one of its items, the leader, and checks what the text box beside it does.
// The touch calls are made directly on the action parameters, without mouse events.
class TextBoxDragTest : public TextBoxTest
{
protected:
    ContentItem *addLeader(QRectF rect)
    {
        auto *item = new ContentItem(rect);
        item->setParameters("ID", QStringLiteral("leader"));
        host.scene->addSlideItem(item, false);
        return item;
    }
    VxTextBoxItem *addBox(QRectF rect, int pointSize)
    {
        auto *box = new VxTextBoxItem(QStringLiteral("ZtTextBoard"));
        // The font is set before the box is placed and filled, so that both the fit to the
        // rectangle and the inserted text use it. The rectangles passed in are only 10 high; the
        // text decides the real height.
        box->setDefaultFont({ { "font_family", "Liberation Sans" }, { "font_size", pointSize },
            { "font_color", "#000000" } });
        box->placeInRect(rect);
        box->textItem()->textCursor().insertText(QStringLiteral("Text"));
        host.scene->addSlideItem(box, false);
        return box;
    }
    void drag(VxPrimitiveItem *leader, int handle, QPointF from, const QList<QPointF> &path)
    {
        // The selection is read here, so a test must select its items before calling drag(). The
        // path holds scene positions and must not be empty, as its last point is also the release.
        centre.setSelectedItems(host.scene->selectedItemList());
        VxItemTransformAction *action
            = leader->createActionByName("VxItemTransformActionTopLevelTransform", from, {});
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(action, nullptr);
        action->setHandler(handle);
        VxActionParamsTopLevelTransform params(&centre, leader, action);
        params.performTouchStart(host.canvas, host.scene, from);
        for (const QPointF &p : path)
            params.performTouchMove(host.canvas, host.scene, p);
        params.performTouchEnd(host.canvas, host.scene, path.last());
    }

    // Kept between drags of one test, but given the current selection at the start of each.
    VxTransformCenter centre;
};

TEST_F(TextBoxDragTest, ASideHandleDragBelowTheMinimumSnapsBack)
{
    ContentItem *leader = addLeader(QRectF(20, 20, 200, 40));
    VxTextBoxItem *box = addBox(QRectF(20, 100, 200, 10), 72);
    const QRectF start = box->boundingBox();
    // Makes sure the drag below really passes the minimum: a leader pulled from 200 to 50 wide is
    // a factor of 0.25, which would leave the box only 50 wide.
    ASSERT_GT(box->minimumSize().width(), 100);
    host.scene->selectItems({ leader, box });
    // Handle 4 is the middle of the right side, so the pointer starts at the leader's right edge,
    // x = 220, and ends at 70, which leaves a width of 50.
    drag(leader, 4, QPointF(220, 40), { QPointF(150, 40), QPointF(70, 40) });
    EXPECT_NEAR(leader->boundingBox().width(), 50, 0.5);
    EXPECT_EQ(box->boundingBox(), start);

    // Widening follows the leader and re-wraps the text at the new width.
    drag(leader, 4, QPointF(70, 40), { QPointF(170, 40) });
    // The leader goes from 50 to 150 wide, a factor of 3, which takes the box from 200 to about
    // 600. The wrap width below is the box's width cut to a whole number.
    EXPECT_NEAR(box->boundingBox().width(), 600.5, 0.01);
    EXPECT_EQ(box->textItem()->document()->textWidth(), int(box->boundingBox().width()));
    EXPECT_EQ(box->boundingBox().height(), textHeight(box));
}

TEST_F(TextBoxDragTest, AKeepRatioResizeOfASelectionHoldingATextBoxResizes)
{
    EXPECT_EQ(VxTextBoxItem(QStringLiteral("ZtTextBoard")).maximumSize(), QSize(3000, 3000));
    ContentItem *leader = addLeader(QRectF(20, 20, 200, 100));
    // The leader keeps its ratio of 2 to 1, and the drag follows that diagonal: 60 across and 30
    // down takes 200 by 100 to 260 by 130.
    leader->setScaleEqual(true);
    VxTextBoxItem *box = addBox(QRectF(20, 150, 200, 10), 20);
    host.scene->selectItems({ leader, box });
    drag(leader, 5, QPointF(220, 120), { QPointF(250, 135), QPointF(280, 150) });
    EXPECT_GT(leader->boundingBox().width(), 240);
    // A text box offers no corner handles: it keeps its size.
    EXPECT_EQ(box->boundingBox().width(), 200);

    // The limit grows with this application-wide property: 3000 * 2 = 6000 per side.
    qApp->setProperty("scalefactor", QStringLiteral("2"));
    EXPECT_EQ(box->maximumSize(), QSize(6000, 6000));
    EXPECT_TRUE(box->canScale(box->boundingBox().topLeft(), 2.5f, 2.5f));
    // An invalid value removes the property. Without this the next check would be wrong, since 200
    // * 20 = 4000 exceeds 3000 but not 6000, and later tests would see the larger limit too.
    qApp->setProperty("scalefactor", QVariant());
    EXPECT_FALSE(box->canScale(box->boundingBox().topLeft(), 20.0f, 1.0f));
    // A tenth of 200 is 20, less than the margins alone, so the scale is refused.
    EXPECT_FALSE(box->canScale(box->boundingBox().topLeft(), 0.1f, 1.0f));
    box->setParameters("Editable", false);
    EXPECT_FALSE(box->canScale(box->boundingBox().topLeft(), 1.1f, 1.0f));
}

TEST_F(TextBoxDragTest, ScalingBelowTheMinimumGoesBackToTheSavedBox)
{
    VxTextBoxItem *box = addBox(QRectF(40, 40, 300, 10), 30);
    const QRectF saved = box->boundingBox();
    // Records the box at 300 wide as the one to go back to; the value passed with the key is
    // empty.
    box->setParameters("SaveCurrentBoundingBox", QVariant());
    box->scaleBy(QPointF(40, 40), 0.6f, 1.0f);
    EXPECT_NEAR(box->boundingBox().width(), 180 - 0.5, 0.01);
    // Even a tenth of the saved width is only 30, less than the margins of 36. The box returns to
    // the saved 300, not to the width the first scale left, and the text wraps at 300 again.
    box->scaleBy(QPointF(40, 40), 0.1f, 1.0f);
    EXPECT_EQ(box->boundingBox(), saved);
    EXPECT_EQ(box->textItem()->document()->textWidth(), 300);
}

TEST_F(TextBoxTest, TheBoundingBoxIsRoundedAndTheHandlesAreTheSidesAndTheTurn)
{
    auto *box = new VxTextBoxItem(QStringLiteral("ZtTextBoard"));
    host.scene->addSlideItem(box, false);
    // The four numbers are left, top, right and bottom. The sides are rounded, not cut: 110.4 - 10
    // = 100.4 gives 100, and 40.6 - 20 = 20.6 gives 21.
    box->setParameters("BoundingBox", QStringLiteral("10,20,110.4,40.6"));
    EXPECT_EQ(box->boundingBox(), QRectF(10, 20, 100, 21));
    // A stored box past any slide (or turned inside out) is cut to whole sides it can hold.
    for (const auto &[text, size] : std::vector<std::pair<QString, QSizeF>> {
             { QStringLiteral("0,0,1e38,2e38"), QSizeF(100000, 100000) },
             { QStringLiteral("50,50,10,10"), QSizeF(0, 0) } }) {
        // The first text is far too large and stops at 100000 per side. The second has its right
        // edge left of its left edge, 10 - 50 = -40, and becomes 0.
        box->setParameters("BoundingBox", text);
        EXPECT_EQ(box->boundingBox().size(), size) << text.toStdString();
    }
    // The loop left the box with no size, so the first box is set again before its text and
    // handles are checked.
    box->setParameters("BoundingBox", QStringLiteral("10,20,110.4,40.6"));
    EXPECT_EQ(box->textItem()->pos(), QPointF(10, 20));
    EXPECT_EQ(box->handleSet(), (QSet<int> { 0, 4, 8, 9 }));
    // The cast by name yields an untyped pointer, so it has to be exactly the address of the
    // interface part, which need not be that of the box itself.
    EXPECT_EQ(box->qt_metacast("IVxBaseTextUser"), static_cast<IVxBaseTextUser *>(box));
    EXPECT_NE(box->qt_metacast("VxTextBoxItem"), nullptr);
    box->setParameters("LockIn", true);
    EXPECT_EQ(box->handleSet(), QSet<int> { 0 });
    EXPECT_TRUE(box->getParameters("isWidget").toBool());
    EXPECT_FALSE(box->getParameters("convertToImage").toBool());
    // True while the box has no text, and false as soon as it has some.
    EXPECT_TRUE(box->getParameters("NeedDelete").toBool());
    box->setParameters("plainText", QStringLiteral("abc"));
    EXPECT_FALSE(box->getParameters("NeedDelete").toBool());
    EXPECT_EQ(box->getParameters("plainTextLength").toInt(), 3);
}

TEST_F(TextBoxTest, AFormatKeyLandsOnceOnTheSelectionWhileTyping)
{
    VxTextBoxItem *box = place(QPoint(50, 50), QPoint(350, 200));
    ASSERT_NE(box, nullptr);
    type(QStringLiteral("Hello world"));
    VxTextItem *text = box->textItem();
    // The cursor is handed back to the text item because a selection on a separate cursor would
    // not be seen by the format keys.
    const auto select = [text](int from, int to) {
        QTextCursor cursor(text->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
    };
    // QTextCursor::charFormat() describes the character before the cursor, so the character at an
    // index is read from the position after it.
    const auto formatAt = [text](int index) {
        QTextCursor cursor(text->document());
        cursor.setPosition(index + 1);
        return cursor.charFormat();
    };
    select(0, 5);
    box->setParameters("script", 1);
    // Index 2 lies in "Hello", which was selected; index 8 is the "r" of "world", which was not
    // and must stay normal.
    EXPECT_EQ(formatAt(2).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatAt(8).verticalAlignment(), QTextCharFormat::AlignNormal);

    select(0, 5);
    box->setParameters("font_alpha", 0.5);
    select(0, 5);
    box->setParameters("font_color", QStringLiteral("#0000ff"));
    EXPECT_EQ(formatAt(2).foreground().color().rgb(), QColor(0, 0, 255).rgb());
    // The colour was set last and names no alpha, yet the alpha of 0.5 set before it must remain.
    EXPECT_NEAR(formatAt(2).foreground().color().alphaF(), 0.5, 0.005);
    EXPECT_EQ(formatAt(8).foreground().color(), QColor(255, 0, 0));

    // Not typing: the whole text.
    host.scene->clearItemSelection();
    // With the box deselected there is no selection to honour, so the key also reaches index 8,
    // which the earlier keys left alone.
    box->setParameters("script", 2);
    EXPECT_EQ(formatAt(8).verticalAlignment(), QTextCharFormat::AlignSubScript);
}

TEST_F(TextBoxTest, AClickStartsTypingOnlyOnASelectedVisibleEditableUncoveredBox)
{
    const struct
    {
        const char *name;
        std::function<void(VxTextBoxItem *)> setUp;
        bool typing;
    } rows[] = {
        { "selected", [](VxTextBoxItem *) {}, true },
        { "not selected", [](VxTextBoxItem *box) { box->setParameters("State", 0); }, false },
        { "infinite clone", [](VxTextBoxItem *box) { box->setParameters("InfiniteClone", true); },
            false },
        { "not editable", [](VxTextBoxItem *box) { box->setParameters("Editable", false); },
            false },
        { "covered", [](VxTextBoxItem *box) { box->setParameters("CoverLayer", true); }, false },
        { "hidden", [](VxTextBoxItem *box) { box->setParameters("Visible", false); }, false },
    };
    for (const auto &row : rows) {
        auto *box = new VxTextBoxItem(QStringLiteral("ZtTextBoard"));
        host.scene->addSlideItem(box, false);
        box->placeInRect(QRectF(30, 30, 200, 50));
        box->setParameters("plainText", QStringLiteral("Some text"));
        // Each row starts from a selected box with text, which a click would start typing into,
        // and then changes one condition. The set-up therefore has to run after this line.
        box->setParameters("State", 1);
        row.setUp(box);
        box->setParameters("MouseClicked", QPointF(40, 40));
        EXPECT_EQ(box->getParameters("Status").toInt() == 2, row.typing) << row.name;
        const QPointF inside(60, 50);
        // Exactly one of the two takes a point inside the box: the text while typing, otherwise
        // the box itself.
        EXPECT_EQ(box->passEventToItem(inside), row.typing) << row.name;
        EXPECT_EQ(box->hitTest(inside), !row.typing) << row.name;
        if (row.typing) {
            // A click that starts typing selects the whole text.
            EXPECT_EQ(box->textItem()->textCursor().selectedText(), QStringLiteral("Some text"));
            EXPECT_FALSE(box->passEventToItem(QPointF(300, 300)));
            // Moving ends typing.
            box->translateBy(5, 5);
            EXPECT_EQ(box->getParameters("Status").toInt(), 1);
            // The text item moves along with the box: 30 + 5 = 35 both ways.
            EXPECT_EQ(box->textItem()->pos(), QPointF(35, 35));
        }
        host.scene->deleteItems({ box });
    }
}

TEST_F(TextBoxTest, AnEmptyBoxDisappearsOnDeselectionInOneUndoStep)
{
    VxTextBoxItem *empty = place(QPoint(100, 80), QPoint(100, 80));
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(pump()->undoCount(), 1);
    host.scene->clearItemSelection();
    EXPECT_TRUE(boxes().isEmpty());
    // One step for placing the box and one for its removal by the deselection.
    EXPECT_EQ(pump()->undoCount(), 2);
    pump()->undo();
    // Compares pointers: undo brings back the same object, not a new one with the same content.
    EXPECT_EQ(boxes(), QVector<VxTextBoxItem *> { empty });

    // A box with text stays.
    host.canvas->slot_switchModule(QStringLiteral("ID_ITEM_TEXT_KEYBOARD"));
    VxTextBoxItem *written = place(QPoint(100, 200), QPoint(100, 200));
    type(QStringLiteral("kept"));
    host.scene->clearItemSelection();
    EXPECT_TRUE(boxes().contains(written));
}

TEST_F(TextBoxTest, AColourOrFontChangeThroughTheSceneIsUndoneInOneStep)
{
    VxTextBoxItem *box = place(QPoint(40, 40), QPoint(340, 140));
    ASSERT_NE(box, nullptr);
    type(QStringLiteral("Hello"));
    host.scene->clearItemSelection();
    // Counted after typing and deselecting, so that only the step made by updateItems() is
    // measured.
    const int before = pump()->undoCount();
    const QString id = box->getParameters("ID").toString();
    // Each key carries a list of values, here with one entry for the one item. Three format keys
    // in one call must still make one undo step.
    host.scene->updateItems({ box },
        { { "ID", QVariantList { id } }, { "font_color", QVariantList { "#00ff00" } },
            { "font_size", QVariantList { 40.0 } },
            { "font_family", QVariantList { "Liberation Serif" } } });
    ASSERT_EQ(pump()->undoCount(), before + 1);
    // The format getters answer for the place of the text cursor, so it is moved through positions
    // 1, 3 and 5 of "Hello". Equal answers collapse into one, so a list with a single entry means
    // the format is uniform at those places.
    const auto everyCharacter = [box](const char *key) {
        QStringList values;
        for (int position : { 1, 3, 5 }) {
            QTextCursor cursor(box->textItem()->document());
            cursor.setPosition(position);
            box->textItem()->setTextCursor(cursor);
            values << box->getParameters(QString::fromLatin1(key)).toString();
        }
        values.removeDuplicates();
        return values;
    };
    EXPECT_EQ(everyCharacter("font_color"), QStringList { "#ff00ff00" });
    EXPECT_EQ(everyCharacter("font_size"), QStringList { "40" });
    EXPECT_EQ(everyCharacter("font_family"), QStringList { "Liberation Serif" });
    pump()->undo();
    EXPECT_EQ(everyCharacter("font_color"), QStringList { "#ffff0000" });
    EXPECT_EQ(everyCharacter("font_size"), QStringList { "24" });
    EXPECT_EQ(everyCharacter("font_family"), QStringList { "Liberation Sans" });
    pump()->redo();
    EXPECT_EQ(everyCharacter("font_color"), QStringList { "#ff00ff00" });
}

// What the log received while a test ran.
QStringList *g_logLines = nullptr;
// Qt may call a message handler from any thread, so the list is only appended to under this lock.
QMutex g_logMutex;

// Qt takes a plain function as handler, which is why the list is reached through a global pointer.
// While that pointer is null, lines are dropped.
void keepLogLine(QtMsgType, const QMessageLogContext &, const QString &line)
{
    QMutexLocker lock(&g_logMutex);
    if (g_logLines)
        g_logLines->append(line);
}

TEST_F(TextBoxTest, TheLogHoldsNoneOfTheTypedText)
{
    QStringList lines;
    g_logLines = &lines;
    // Debug lines are switched on so that the most talkative logging is checked as well.
    QLoggingCategory::setFilterRules(QStringLiteral("kestrix.whiteboard.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(keepLogLine);

    VxTextBoxItem *box = place(QPoint(40, 40), QPoint(340, 140));
    ASSERT_NE(box, nullptr);
    type(QStringLiteral("Zebrafish"));
    box->setParameters("font_bold", true);
    box->setParameters("TextHtml", QStringLiteral("<p>Zebrafish <b>swim</b></p>"));
    box->setParameters("plainText", QStringLiteral("Zebrafish again"));
    // Writing the box to JSON and reading it into another box are run here because both handle the
    // typed text and might log it.
    QJsonObject json;
    box->toJSONObj(json);
    VxTextBoxItem copy(QStringLiteral("ZtTextBoard"));
    copy.fromJSONObj(json);
    host.scene->clearItemSelection();

    // The handler and the filter are put back before the checks, so that nothing is added to the
    // list while it is read. The pointer is cleared because the list lives only in this test.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    g_logLines = nullptr;
    // An empty log would pass every check below without proving anything.
    EXPECT_FALSE(lines.isEmpty());
    for (const QString &line : lines) {
        EXPECT_FALSE(line.contains(QStringLiteral("Zebrafish"), Qt::CaseInsensitive))
            << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("swim"))) << line.toStdString();
    }
}

TEST_F(TextBoxTest, ACopyKeepsTextFormatAndPlace)
{
    VxTextBoxItem *box = place(QPoint(40, 40), QPoint(340, 140));
    ASSERT_NE(box, nullptr);
    type(QStringLiteral("Copied words"));
    host.scene->clearItemSelection();
    box->rotateBy(box->boundingBox().center(), 0.4f);
    // The clone is not put into the scene, so the test owns and deletes it.
    std::unique_ptr<VxTextBoxItem> copy(box->clone());
    // The copy needs an ID of its own, while text, format, box and turn must match the source.
    EXPECT_NE(copy->getParameters("ID"), box->getParameters("ID"));
    EXPECT_EQ(copy->getParameters("plainText"), box->getParameters("plainText"));
    EXPECT_EQ(copy->boundingBox(), box->boundingBox());
    EXPECT_EQ(copy->graphicsMatrix(), box->graphicsMatrix());
    EXPECT_EQ(copy->textItem()->pos(), box->textItem()->pos());
    EXPECT_EQ(copy->textItem()->document()->textWidth(), 300);
    EXPECT_EQ(copy->getParameters("font_color"), box->getParameters("font_color"));
    EXPECT_EQ(copy->getParameters("showName").toString(), QStringLiteral("ID_ITEM_TEXT_KEYBOARD"));
    // The copy's own text changes refit the copy, not the source.
    copy->textItem()->textCursor().insertText(QStringLiteral(" with many more words to wrap"));
    EXPECT_GT(copy->boundingBox().height(), box->boundingBox().height());
}

} // namespace

namespace {

TEST_F(TextBoxTest, HidingCloningDeselectingOrMovingEndsTyping)
{
    const struct
    {
        const char *name;
        std::function<void(VxTextBoxItem *)> change;
    } rows[] = {
        { "hidden",
            [](VxTextBoxItem *box) { box->setParameters("Visible", QStringLiteral("0")); } },
        { "infinite clone", [](VxTextBoxItem *box) { box->setParameters("InfiniteClone", true); } },
        { "deselected", [](VxTextBoxItem *box) { box->setParameters("State", 0); } },
        { "moved", [](VxTextBoxItem *box) { box->translateBy(1, 1); } },
    };
    for (const auto &row : rows) {
        host.canvas->slot_switchModule(QStringLiteral("ID_ITEM_TEXT_KEYBOARD"));
        VxTextBoxItem *box = place(QPoint(60, 60), QPoint(260, 160));
        ASSERT_NE(box, nullptr) << row.name;
        EXPECT_TRUE(box->textItem()->hasFocus()) << row.name;
        // The text matters for the end of the loop: an empty box is removed when it is deselected,
        // and then deleteItems() would be given a box no longer in the scene.
        type(QStringLiteral("abc"));
        row.change(box);
        EXPECT_EQ(box->getParameters("Status").toInt(), 1) << row.name;
        // Once typing has ended, the text must not react to mouse or keys on its own.
        EXPECT_EQ(box->textItem()->textInteractionFlags(), Qt::NoTextInteraction) << row.name;
        host.scene->clearItemSelection();
        host.scene->deleteItems({ box });
    }
}

TEST_F(TextBoxTest, RestoringGeometryPutsBoxTurnAndTextBack)
{
    VxTextBoxItem *box = place(QPoint(60, 60), QPoint(260, 160));
    ASSERT_NE(box, nullptr);
    type(QStringLiteral("Some words"));
    box->restoreGeometry(0.7f, QMatrix(), QRectF(30, 40, 320, 80));
    EXPECT_EQ(box->boundingBox(), QRectF(30, 40, 320, 80));
    EXPECT_FLOAT_EQ(box->getParameters("Angle").toFloat(), 0.7f);
    // The turn is about the centre of the restored box: 30 + 320 / 2 = 190 and 40 + 80 / 2 = 80.
    // An angle of 0.7 radians is about 40.1 degrees.
    EXPECT_EQ(
        box->graphicsMatrix(), matrixRotateAt(VxPrimitiveItem::degreesOf(0.7f), QPointF(190, 80)));
    EXPECT_EQ(box->textItem()->pos(), QPointF(30, 40));
    EXPECT_EQ(box->textItem()->document()->textWidth(), 320);
    // The picture of the box is as large as its turned outline.
    std::unique_ptr<QPixmap> picture(box->renderToPixmap());
    const QRectF outline
        = box->getParameters("LocalGroupInitPoints").value<QPolygonF>().boundingRect();
    // A rectangle of 320 by 80 turned by 0.7 radians spans about 296.3 by 267.3, and the picture's
    // sides are cut to whole pixels.
    EXPECT_EQ(picture->size(), QSize(int(outline.width()), int(outline.height())));
}

TEST_F(TextBoxTest, ACopyPastedThroughTheClipboardKeepsItsAudio)
{
    const QString id = QStringLiteral("00112233445566778899aabbccddeeff");
    const QString path = QStringLiteral("curDoc:/document/") + id;
    VxTextBoxItem *box = place(QPoint(60, 60), QPoint(260, 160));
    ASSERT_NE(box, nullptr);
    type(QStringLiteral("Spoken"));
    // Gives the box its audio by calling the slot directly with a path and an id. The path is read
    // back as TextPlay and the id from the JSON form.
    box->slotCreateResResp(path, id, 0);
    // Deselecting ends typing, and the box is then selected again as an item, because copyItems()
    // is given no items and works on the scene's selection.
    host.scene->clearItemSelection();
    host.scene->selectItems({ box });
    ASSERT_TRUE(host.scene->copyItems());
    host.scene->paste();
    const QVector<VxTextBoxItem *> all = boxes();
    ASSERT_EQ(all.size(), 2);
    // The order of the two boxes in the scene is not assumed; the pasted one is whichever is not
    // the original.
    VxTextBoxItem *pasted = all.first() == box ? all.last() : all.first();
    EXPECT_EQ(pasted->getParameters("TextPlay").toString(), path);
    EXPECT_EQ(pasted->getParameters("plainText").toString(), QStringLiteral("Spoken"));
    QJsonObject json;
    pasted->toJSONObj(json);
    EXPECT_EQ(json.value("text_AudioMd5").toString(), id);
}

} // namespace
