// The canvas: mouse input to the current tool, presses that belong to Qt items, the tool factory,
// the select tool's hover cursors and the canvas matrix.
#include "CanvasTestHost.h"
#include "whiteboard/core/VxDispatcher.h"
#include "whiteboard/items/PictureFolder.h"
#include "whiteboard/items/VxCSelectSprite.h"
#include "whiteboard/items/VxItem_Selection.h"

#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reduces the log to phase names, so one list comparison checks which calls came, in what order
// and how many. An empty list means the tool was never called.
QStringList phasesOf(const QVector<ToolCall> &calls)
{
    QStringList phases;
    for (const ToolCall &call : calls)
        phases << call.phase;
    return phases;
}

// Counts by dynamic type, so plain Qt items in the scene are left out and only whiteboard items
// are counted.
int engineItemCount(VxSlideScene *scene)
{
    int count = 0;
    for (QGraphicsItem *item : scene->items()) {
        if (dynamic_cast<VxPrimitiveItem *>(item))
            ++count;
    }
    return count;
}

// An engine item that says a press at any point belongs to its own editor.
class TypingItem : public VxPrimitiveItem
{
public:
    TypingItem()
        : VxPrimitiveItem(QStringLiteral("ID_TEST_TYPING"))
    { }
    bool passEventToItem(QPointF) override { return true; }
};

// Members are built in the order they are declared, so the recorder exists before the host and its
// canvas, and outlives them. Keep tools above host.
class CanvasInputTest : public ::testing::Test
{
protected:
    RecordingTools tools;
    CanvasHost host { QSize(800, 600) };

    // Tests switch to a tool before they look it up here. An id the factory refuses gives nullptr,
    // which the factory test relies on.
    VxModule *tool(const char *toolId) { return host.canvas->cachedModule(toolId); }
};

} // namespace

TEST_F(CanvasInputTest, MouseBecomesTouchesOfTheCurrentTool)
{
    host.canvas->slot_switchModule("ID_ITEM_STROKE_SMOOTH");
    VxModule *pen = tool("ID_ITEM_STROKE_SMOOTH");
    ASSERT_NE(pen, nullptr);
    host.hover(QPoint(5, 5)); // no button: a hover, never a touch
    host.press(QPoint(10, 20));
    host.drag(QPoint(30, 40));
    host.release(QPoint(31, 41));

    const QVector<ToolCall> calls = tools.callsOf(pen);
    // An assertion, because the loop below indexes calls 0 to 2 and a shorter list would be read
    // out of range. It also shows that the hover before the press added no entry.
    ASSERT_EQ(phasesOf(calls), QStringList({ "start", "move", "end" }));
    // The release point differs from the last move, so the end call must carry its own position
    // and not repeat the move's.
    const QPointF points[] = { { 10, 20 }, { 30, 40 }, { 31, 41 } };
    for (int i = 0; i < 3; ++i) {
        const QVariantMap &params = calls.at(i).params;
        EXPECT_EQ(calls.at(i).point, points[i]);
        EXPECT_EQ(params.value("ItemID").toString(), "ID_ITEM_STROKE_SMOOTH");
        EXPECT_EQ(params.value("fun").toString(), "createItem");
        EXPECT_EQ(params.value("penID").toInt(), 0);
        // Checks the stored type itself, since toInt() would also accept a string or a double.
        EXPECT_EQ(params.value("time").userType(), QMetaType::Int);
        EXPECT_NE(params.value("extraData").value<void *>(), nullptr);
        EXPECT_FALSE(params.contains("width"));
        EXPECT_FALSE(params.contains("height"));
    }
    // The tool's stroke was recorded on the slide as one undo step.
    EXPECT_EQ(engineItemCount(host.scene), 1);
    EXPECT_EQ(host.presentation->commandPump()->undoCount(), 1);
}

// Sends the same press, drag and release with different buttons and event sources. Of the
// synthesised events, those made by Qt are dropped while those from the system or the application
// still count as real input.
TEST_F(CanvasInputTest, RightButtonAndTouchSynthesisedEventsNeverReachATool)
{
    struct Case
    {
        const char *name;
        Qt::MouseButton button;
        Qt::MouseEventSource source;
        bool reaches;
    };
    const Case cases[] = {
        { "real left", Qt::LeftButton, Qt::MouseEventNotSynthesized, true },
        { "right", Qt::RightButton, Qt::MouseEventNotSynthesized, false },
        { "synthesised by Qt", Qt::LeftButton, Qt::MouseEventSynthesizedByQt, false },
        { "synthesised by the system", Qt::LeftButton, Qt::MouseEventSynthesizedBySystem, true },
        { "synthesised by the application", Qt::LeftButton, Qt::MouseEventSynthesizedByApplication,
            true },
    };
    host.canvas->slot_switchModule("ID_ITEM_STROKE_SMOOTH");
    VxModule *pen = tool("ID_ITEM_STROKE_SMOOTH");
    for (const Case &c : cases) {
        // Each case starts with an empty log, so an empty result means this case reached no tool
        // and cannot be confused with the calls of the case before.
        tools.log.clear();
        host.press(QPoint(50, 50), c.button, c.source);
        host.drag(QPoint(60, 60), c.button, c.source);
        host.release(QPoint(60, 60), c.button, c.source);
        const QStringList expected
            = c.reaches ? QStringList({ "start", "move", "end" }) : QStringList();
        EXPECT_EQ(phasesOf(tools.callsOf(pen)), expected) << c.name;
    }
}

// Puts one item at a time under the mouse and checks who gets the gesture. Each item covers 80 by
// 30 from (200, 200), so the press at (220, 210) lands inside it at (20, 10) in its own
// coordinates.
TEST_F(CanvasInputTest, PressesThatBelongToQtItemsGoToQt)
{
    host.canvas->slot_switchModule("ID_ITEM_STROKE_SMOOTH");
    VxModule *pen = tool("ID_ITEM_STROKE_SMOOTH");
    auto *button = new QPushButton("take me");
    button->resize(80, 30);
    int clicks = 0;
    // Only the proxy case can raise this count. Press and release both fall within the button, at
    // (20, 10) and (25, 12), which Qt turns into one click.
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });

    struct Case
    {
        const char *name;
        // A function and not a ready item, because the loop deletes each item once its case is
        // done.
        std::function<QGraphicsItem *()> make;
        bool toQt;
    };
    const Case cases[] = {
        { "plain Qt item", [] { return new QGraphicsRectItem(0, 0, 80, 30); }, true },
        { "marked for the tool",
            [] {
                auto *item = new QGraphicsRectItem(0, 0, 80, 30);
                // Key 2 with value 0 hands the press to the tool, although the item is an ordinary
                // Qt item.
                item->setData(2, 0);
                return item;
            },
            false },
        { "marked for Qt under other tools only",
            [] {
                auto *item = new QGraphicsRectItem(0, 0, 80, 30);
                item->setData(1, 0);
                // With key 2 set to 1 the press stays with Qt, even though key 1 is 0. Compare the
                // case above, where key 2 is 0.
                item->setData(2, 1);
                return item;
            },
            true },
        { "item being drawn",
            [] {
                auto *item = new QGraphicsRectItem(0, 0, 80, 30);
                // Key -1 marks an item that is still being drawn, and presses on it must go on to
                // the tool that draws it.
                item->setData(-1, true);
                return item;
            },
            false },
        { "whiteboard item typing",
            [] {
                auto *item = new TypingItem;
                item->setParameters("BoundingBox", QStringLiteral("0,0,80,30"));
                // QVariant records the static type of the pointer, so the cast stores it as a
                // VxPrimitiveItem pointer and not as a TypingItem pointer.
                item->setData(0, QVariant::fromValue(static_cast<VxPrimitiveItem *>(item)));
                return item;
            },
            true },
        { "proxy widget",
            [button] {
                auto *proxy = new QGraphicsProxyWidget;
                proxy->setWidget(button);
                return proxy;
            },
            true },
    };
    for (const Case &c : cases) {
        tools.log.clear();
        QGraphicsItem *item = c.make();
        item->setPos(200, 200);
        host.scene->addItem(item);
        host.press(QPoint(220, 210));
        host.drag(QPoint(225, 212));
        host.release(QPoint(225, 212));
        const QStringList expected
            = c.toQt ? QStringList() : QStringList({ "start", "move", "end" });
        EXPECT_EQ(phasesOf(tools.callsOf(pen)), expected) << c.name;
        // Removing an item from the scene passes its ownership back to the caller, hence the
        // delete below.
        host.scene->removeItem(item);
        // A proxy deletes the widget it holds. Detaching the button first keeps it alive for the
        // click count and for the single delete at the end of the test.
        if (QGraphicsProxyWidget *proxy = dynamic_cast<QGraphicsProxyWidget *>(item))
            proxy->setWidget(nullptr);
        delete item;
        // The next press, on empty ground, is decided afresh and reaches the tool.
        tools.log.clear();
        host.stroke(QPoint(600, 500), QPoint(610, 510));
        EXPECT_EQ(phasesOf(tools.callsOf(pen)), QStringList({ "start", "move", "end" })) << c.name;
    }
    EXPECT_EQ(clicks, 1);
    delete button;
}

TEST_F(CanvasInputTest, FactoryMakesCachesAndRefusesByExactId)
{
    struct Case
    {
        const char *id;
        const char *className; // nullptr: refused
    };
    // The refused rows come last, so a real tool, the one for ID_BASIC_FreeDraw, is current when
    // they are tried. Two of them differ from accepted ids only in letter case, which shows that
    // the match is case-sensitive.
    const Case cases[] = {
        { "ID_ITEM_STROKE_SELECT", "VxModuleSelect" },
        { "ID_ITEM_DELETE_PIXEL", "VxModuleDelete" },
        { "ID_ITEM_DELETE_ITEM", "VxModuleDelete" },
        { "ID_ITEM_STROKE_SMOOTH", "VxModuleSmooth" },
        { "ID_ITEM_TEXT_KEYBOARD", "VxModuleTextBox" },
        { "ID_ITEM_PENTACLE", "VxModuleBasicGraph" },
        { "ID_ITEM_HEART", "VxModuleBasicGraph" },
        { "ID_ITEM_MULTYPLY", "VxModuleBasicGraph" },
        { "ID_ITEM_WRONG", "VxModuleBasicGraph" },
        { "ID_BASIC_2D_SEGMENT", "VxModuleBasicGraph" },
        { "ID_BASIC_2D_NormalTrilateral", "VxModuleBasicGraph" },
        { "ID_BASIC_2D_NormalOctagon", "VxModuleBasicGraph" },
        { "ID_BASIC_FreeDraw", "VxModuleBasicGraph" },
        { "ID_ITEM_STROKE_FLUORESCENT", nullptr },
        { "ID_ITEM_STROKE_TEXTURE", nullptr },
        { "id_item_stroke_smooth", nullptr },
        { "ID_BASIC_2D_NORMALOCTAGON", nullptr },
        { "", nullptr },
    };
    // Several ids share the class VxModuleBasicGraph, so the class name cannot tell their tools
    // apart. The pointers can: a tool seen before means two ids share one object.
    QSet<VxModule *> made;
    for (const Case &c : cases) {
        VxModule *before = host.canvas->currentModule();
        const QString idBefore = host.canvas->currentToolId();
        host.canvas->slot_switchModule(c.id);
        VxModule *module = tool(c.id);
        // A refused id must leave the canvas as it was, with both the tool and its id unchanged.
        if (!c.className) {
            EXPECT_EQ(module, nullptr) << c.id;
            EXPECT_EQ(host.canvas->currentModule(), before) << c.id;
            EXPECT_EQ(host.canvas->currentToolId(), idBefore) << c.id;
            continue;
        }
        ASSERT_NE(module, nullptr) << c.id;
        EXPECT_EQ(tools.classOf.value(module), c.className) << c.id;
        EXPECT_FALSE(made.contains(module)) << c.id << ": every id has its own tool";
        made.insert(module);
        EXPECT_EQ(module->itemId(), c.id);
        EXPECT_EQ(module->property("Canvas").value<VxSimpleCanvas *>(), host.canvas);
        EXPECT_EQ(host.canvas->currentModule(), module);
        // The canvas and its dispatcher each report a current tool, and the two must agree after
        // every switch.
        EXPECT_EQ(host.canvas->dispatcher()->currentModule(), module);
        EXPECT_EQ(host.canvas->currentToolId(), c.id);
        // A second switch reuses the cached tool.
        host.canvas->slot_switchModule(c.id);
        EXPECT_EQ(tool(c.id), module) << c.id;
    }
    // The pen was the only pen chosen; the tools chosen after it left it the current pen.
    EXPECT_EQ(host.canvas->dispatcher()->property("currentPenModule").toString(),
        "ID_ITEM_STROKE_SMOOTH");
}

TEST_F(CanvasInputTest, SwitchingClearsTheSlidesSelectionAndSetsTheToolsCursor)
{
    auto *item = new VxPrimitiveItem("ID_TEST");
    item->setParameters("BoundingBox", QStringLiteral("100,100,300,200"));
    host.scene->addSlideItem(item, false);
    host.scene->selectItems({ item });
    // Without this check the test below could pass on a selection that was never made.
    ASSERT_EQ(host.scene->selectedItemList().size(), 1);
    host.canvas->slot_switchModule("ID_ITEM_STROKE_SELECT"); // already current
    EXPECT_TRUE(host.scene->selectedItemList().isEmpty());

    // The cast is unchecked and holds only because the tools made under the recorder are
    // RecordingTool objects. Switching to the same tool again is what applies the new cursor to
    // the viewport.
    static_cast<RecordingTool *>(tool("ID_ITEM_STROKE_SELECT"))->setCursorShape(Qt::CrossCursor);
    host.canvas->slot_switchModule("ID_ITEM_STROKE_SELECT");
    EXPECT_EQ(host.canvas->viewportCursor().shape(), Qt::CrossCursor);
}

// A switch between press and release cancels the stroke: the old tool gets "cancel" in place of
// "end", the half-drawn item leaves the scene and no undo step is recorded.
TEST_F(CanvasInputTest, ASwitchInMidStrokeLeavesNoItemBehind)
{
    host.canvas->slot_switchModule("ID_ITEM_STROKE_SMOOTH");
    VxModule *pen = tool("ID_ITEM_STROKE_SMOOTH");
    host.press(QPoint(10, 10));
    host.drag(QPoint(50, 50));
    ASSERT_EQ(engineItemCount(host.scene), 1); // the stroke being drawn
    host.canvas->slot_switchModule("ID_ITEM_DELETE_PIXEL");
    VxModule *eraser = tool("ID_ITEM_DELETE_PIXEL");
    // The rest of the gesture belongs to neither tool. The pen is already cancelled, and the
    // eraser never saw a start, so it must not get a move or an end.
    host.drag(QPoint(60, 60));
    host.release(QPoint(60, 60));
    EXPECT_EQ(engineItemCount(host.scene), 0);
    EXPECT_EQ(host.presentation->commandPump()->undoCount(), 0);
    EXPECT_EQ(phasesOf(tools.callsOf(pen)), QStringList({ "start", "move", "cancel" }));
    EXPECT_TRUE(tools.callsOf(eraser).isEmpty());

    // The next stroke with the eraser is its own again.
    host.stroke(QPoint(70, 70), QPoint(80, 80));
    EXPECT_EQ(phasesOf(tools.callsOf(eraser)), QStringList({ "start", "move", "end" }));
}

namespace {

// A picture folder of the test's own, with or without the rotate cursor's picture.
struct Pictures
{
    explicit Pictures(bool withRotate)
    {
        if (withRotate) {
            QDir(dir.path()).mkpath("BMP/AnnotationWnd");
            QImage picture(48, 48, QImage::Format_ARGB32);
            picture.fill(Qt::blue);
            picture.save(dir.filePath("BMP/AnnotationWnd/Rotate.png"));
        }
        // The folder is a global setting, so it affects every user of PictureFolder while this
        // object lives. The temporary directory already exists here, because members are built
        // before the constructor body runs.
        PictureFolder::setFolder(dir.path());
    }
    // The destructor body runs before the members are destroyed, so the setting is dropped while
    // the directory still exists.
    ~Pictures() { PictureFolder::setFolder(QString()); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(CanvasInputTest, HoverCursorsFollowTheHandlesAtAnyZoom)
{
    auto *item = new VxPrimitiveItem("ID_TEST");
    // The numbers are left, top, right and bottom. That puts (150, 150) inside the item and (350,
    // 280) outside it, as the hovers below need.
    item->setParameters("BoundingBox", QStringLiteral("100,100,300,200"));
    host.scene->addSlideItem(item, false);

    struct Case
    {
        int handle; // index into the frame's handle items; -1 the body
        Qt::CursorShape withRotate;
        Qt::CursorShape withoutRotate;
    };
    // Opposite handles share a cursor: 0 with 4, 1 with 5 and 3 with 7. Handle 2 breaks the
    // pattern because the menu button covers it. Handle 8 shows the rotate picture, or the plain
    // arrow when the folder has none.
    const Case cases[] = {
        { -1, Qt::SizeAllCursor, Qt::SizeAllCursor },
        { 0, Qt::SizeFDiagCursor, Qt::SizeFDiagCursor },
        { 1, Qt::SizeVerCursor, Qt::SizeVerCursor },
        { 2, Qt::ArrowCursor, Qt::ArrowCursor }, // under the frame's menu button
        { 3, Qt::SizeHorCursor, Qt::SizeHorCursor },
        { 4, Qt::SizeFDiagCursor, Qt::SizeFDiagCursor },
        { 5, Qt::SizeVerCursor, Qt::SizeVerCursor },
        { 6, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor },
        { 7, Qt::SizeHorCursor, Qt::SizeHorCursor },
        { 8, Qt::BitmapCursor, Qt::ArrowCursor },
    };
    for (const bool withRotate : { true, false }) {
        Pictures pictures(withRotate);
        for (const qreal zoom : { 1.0, 2.0 }) {
            host.canvas->setCanvasMatrix(QMatrix().scale(zoom, zoom));
            // Selecting comes after the zoom is set, because the frame is laid out through the
            // matrix that the canvas publishes.
            host.scene->selectItems({ item });
            host.paint(); // the frame's decorations mark themselves as the tool's when painted
            const QMatrix whole = host.canvas->wholeMatrix();
            EXPECT_EQ(qApp->property("matrixWhole").value<QMatrix>(), whole);
            EXPECT_EQ(host.canvas->transform().toAffine(), whole);
            // Where the handles are drawn: laid out through the published matrix.
            const QVector<QGraphicsItem *> handles = item->itemSelection()->sprite()->handleItems();
            // The cases index handles up to 8, so the loop must not run on a shorter list.
            ASSERT_EQ(handles.size(), 9);
            for (const Case &c : cases) {
                const QPointF scenePoint
                    = c.handle < 0 ? QPointF(150, 150) : handles.at(c.handle)->scenePos();
                // Both cursors are planted so that the hover has to act: it must clear the
                // override cursor and replace the wait cursor. A hover that did nothing would fail
                // both checks.
                QGuiApplication::setOverrideCursor(Qt::BlankCursor);
                host.canvas->setViewportCursor(Qt::WaitCursor);
                // Handle positions are in scene coordinates, while the mouse works in view
                // coordinates. At zoom 2 with no slide matrix, the body point (150, 150) is
                // hovered at (300, 300).
                host.hover(whole.map(scenePoint).toPoint());
                const Qt::CursorShape expected = withRotate ? c.withRotate : c.withoutRotate;
                EXPECT_EQ(host.canvas->viewportCursor().shape(), expected)
                    << "handle " << c.handle << " zoom " << zoom << " rotate " << withRotate;
                EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "handle " << c.handle;
                // If the check above fails, this removes what is left on the override stack, so
                // the next case does not inherit it.
                while (QGuiApplication::overrideCursor())
                    QGuiApplication::restoreOverrideCursor();
            }
            // Away from the selection the arrow comes back.
            host.hover(whole.map(QPointF(350, 280)).toPoint());
            EXPECT_EQ(host.canvas->viewportCursor().shape(), Qt::ArrowCursor);
        }
    }
    // The property sits on the application and outlives this test, so it is cleared for the tests
    // that follow.
    qApp->setProperty("matrixWhole", QVariant());
}

TEST_F(CanvasInputTest, HoverUnderOtherToolsShowsTheirCursor)
{
    host.canvas->slot_switchModule("ID_ITEM_DELETE_ITEM");
    static_cast<RecordingTool *>(tool("ID_ITEM_DELETE_ITEM"))
        ->setCursorShape(Qt::PointingHandCursor);
    host.canvas->setViewportCursor(Qt::WaitCursor);
    host.hover(QPoint(40, 40));
    EXPECT_EQ(host.canvas->viewportCursor().shape(), Qt::PointingHandCursor);
    // The hover changed the cursor without being logged as a call on any tool.
    EXPECT_TRUE(tools.log.isEmpty());

    // Not transparent: the select tool leaves hovering to the view and sets no cursor.
    host.canvas->slot_switchModule("ID_ITEM_STROKE_SELECT");
    host.canvas->setTransparentMode(false, true);
    host.canvas->setViewportCursor(Qt::WaitCursor);
    host.hover(QPoint(40, 40));
    EXPECT_EQ(host.canvas->viewportCursor().shape(), Qt::WaitCursor);
}

// Uses no fixture, because the first part needs a canvas without a scene, which ignores a slide
// matrix.
TEST(CanvasMatrix, SlideAndCanvasMatricesCombine)
{
    RecordingTools tools;
    VxSimpleCanvas bare;
    bare.setSlideMatrix(QMatrix().translate(5, 5), true); // no scene: nothing changes
    EXPECT_EQ(bare.slideMatrix(), QMatrix());
    EXPECT_EQ(bare.wholeMatrix(), QMatrix());

    CanvasHost host;
    host.canvas->setCanvasMatrix(QMatrix().scale(2, 2));
    host.canvas->setSlideMatrix(QMatrix().translate(10, 0), false);
    // In a QMatrix product the left factor is applied first: slide matrix, then canvas matrix. The
    // point (1, 1) moves to (11, 1) and then scales to (22, 2). The opposite order would give (12,
    // 2).
    const QMatrix expected = QMatrix().translate(10, 0) * QMatrix().scale(2, 2);
    EXPECT_EQ(host.canvas->wholeMatrix(), expected);
    EXPECT_EQ(host.canvas->transform().toAffine(), expected);
    EXPECT_EQ(host.canvas->wholeMatrix().map(QPointF(1, 1)), QPointF(22, 2));
    // With false as the second argument the view uses the new slide matrix, but the published
    // property still holds the canvas scale alone. The same call with true, below, publishes the
    // combined matrix.
    EXPECT_EQ(qApp->property("matrixWhole").value<QMatrix>(), QMatrix().scale(2, 2));
    host.canvas->setSlideMatrix(QMatrix().translate(10, 0), true);
    EXPECT_EQ(qApp->property("matrixWhole").value<QMatrix>(), expected);
    qApp->setProperty("matrixWhole", QVariant());
}
