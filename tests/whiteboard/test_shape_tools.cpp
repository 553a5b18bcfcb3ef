// The shape tools: the 32 tool ids and what each draws, the style, segment and label records they
// take from the annotation settings, the template document each tool reads once, and shapes
// drawn through a real canvas.
#include "CanvasTestHost.h"
#include "ShapeItemTestSupport.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/shapes/IAnnotationToolSettings.h"
#include "whiteboard/shapes/VxBasicEllipseItem.h"
#include "whiteboard/shapes/VxBasicRectangleItem.h"
#include "whiteboard/shapes/VxBasicSegmentItem.h"
#include "whiteboard/shapes/VxModuleBasicGraph.h"
#include "whiteboard/shapes/VxModuleRegistry.h"

#include <QJsonObject>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands in for the palette's settings. The getters return the public fields as they are at the
// moment of the call, so a test can change a field between two strokes and see which of the two
// picks it up.
class ShapeToolSettings : public IAnnotationToolSettings
{
public:
    int annotationColourIndex() const override { return colourIndex; }
    int annotationPenWidth() const override { return penWidth; }
    QString currentFontFamily() const override { return family; }
    int currentFontSize() const override { return fontSize; }

    // The tests below rely on what the tools make of an index: 3 gives #000000, 12 gives #0d3efd
    // and 99 gives #ff0000.
    int colourIndex = 3;
    int penWidth = 8;
    QString family = QStringLiteral("Liberation Serif");
    int fontSize = 20;
};

// The ids the palette draws shapes with.
const char *const kDrawingIds[] = { "ID_BASIC_2D_RECTANGLE", "ID_BASIC_2D_ELLIPSE",
    "ID_BASIC_2D_SEGMENT", "ID_BASIC_2D_SEGMENT_WITH1ARROW" };

// Lends its settings to the tools through a static pointer for the length of one test. The pointer
// is set after the member has been constructed and cleared before the member is destroyed, so it
// never dangles between tests.
class ShapeToolTest : public ::testing::Test
{
protected:
    ShapeToolTest() { VxModule::setToolSettings(&settings); }
    ~ShapeToolTest() override { VxModule::setToolSettings(nullptr); }

    ShapeToolSettings settings;
};

// A canvas with the shape tools and the settings of the test.
class ShapesOnCanvasTest : public ShapeToolTest
{
protected:
    // The shapes a stroke of the tool left on the slide.
    QVector<VxBasicGraphItem *> draw(const char *toolId, QPoint from, QPoint to)
    {
        // The result holds the shapes of earlier strokes too, because shapes() walks the whole
        // scene. A test that expects a single shape has to start from an empty slide or undo
        // first.
        host.canvas->slot_switchModule(QLatin1String(toolId));
        host.stroke(from, to);
        return shapes();
    }
    QVector<VxBasicGraphItem *> shapes()
    {
        QVector<VxBasicGraphItem *> found;
        for (VxPrimitiveItem *item : host.scene->allItems()) {
            // Items of other kinds are left out by the cast, so an empty result does not by itself
            // mean an empty slide.
            if (auto *shape = dynamic_cast<VxBasicGraphItem *>(item))
                found.append(shape);
        }
        return found;
    }
    VxModuleBasicGraph *tool(const char *toolId)
    {
        host.canvas->slot_switchModule(QLatin1String(toolId));
        // Null if the current tool is not a shape tool, which the caller has to check.
        return dynamic_cast<VxModuleBasicGraph *>(host.canvas->currentModule());
    }
    VxCommandPump *pump() { return host.presentation->commandPump(); }
    static QString text(VxPrimitiveItem *item, const char *key)
    {
        return item->getParameters(QLatin1String(key)).toString();
    }

    // As a member of the derived class the host is built after the settings are registered and
    // destroyed before they are withdrawn, so the canvas has them for its whole life.
    CanvasHost host;
};

// The style of colour index 3 and pen width 8: black, 8 wide, solid, opaque, not filled.
void expectStyledBlack8Unfilled(VxPrimitiveItem *shape)
{
    for (const char *key : { "LineColor", "ArtObj_Color" })
        EXPECT_EQ(shape->getParameters(QLatin1String(key)).toString(), "#000000") << key;
    // The shape answers its width under "Width", while the style record writes it as
    // "ArtObj_Width".
    EXPECT_FLOAT_EQ(shape->getParameters("Width").toFloat(), 8.0f);
    EXPECT_FALSE(shape->getParameters("ArtObj_Fill").toBool());
    EXPECT_EQ(shape->getParameters("ArtObject_LineMode").toInt(), 0);
    // The key to read is "Opacity", whereas styleRecord() writes its 0 under "Opaticy". Each name
    // has to be used on its own side.
    EXPECT_DOUBLE_EQ(shape->getParameters("Opacity").toDouble(), 0.0);
}

} // namespace

TEST_F(ShapeToolTest, TheStyleRecordIsThePalettesColourAndWidthUnfilled)
{
    const QJsonObject style = VxModuleBasicGraph::styleRecord();
    // The whole object is compared, so an extra or missing key fails as well. The types count too:
    // the fill is the string "false" and not a boolean, while widths and modes are numbers.
    EXPECT_EQ(style,
        (QJsonObject { { "ArtObj_Width", 8 }, { "Segment_LineWidth", 8 },
            { "ArtObject_LineMode", 0 }, { "Segment_LineMode", 0 }, { "ArtObj_Fill", "false" },
            { "Opaticy", 0 }, { "ArtObj_Color", "#000000" }, { "LineColor", "#000000" },
            { "Segment_LineColor", "#000000" } }));

    // Read again at each call: a later palette choice is the next shape's.
    settings.colourIndex = 99;
    settings.penWidth = 2;
    const QJsonObject later = VxModuleBasicGraph::styleRecord();
    EXPECT_EQ(later.value("LineColor").toString(), QStringLiteral("#ff0000"));
    EXPECT_EQ(later.value("ArtObj_Width").toInt(), 2);

    // A segment sees only its line colour, width and mode.
    EXPECT_EQ(VxModuleBasicGraph::segmentRecord(later),
        (QJsonObject { { "LineColor", "#ff0000" }, { "ArtObj_Width", 2 },
            { "ArtObject_LineMode", 0 } }));
}

TEST_F(ShapeToolTest, TheLabelFormatIsThePalettesColourAndRunTimeFont)
{
    // Only the colour differs from the fixture's defaults here; the family and the size of 20 come
    // from its fields unchanged. The pen width has no place in this record.
    settings.colourIndex = 12;
    const QJsonObject label = VxModuleBasicGraph::labelFormatRecord();
    EXPECT_EQ(label,
        (QJsonObject { { "alignment", 2 }, { "clear_format_painter", false },
            { "font_alpha", 0 }, { "font_bold", false }, { "font_color", "#0d3efd" },
            { "font_family", "Liberation Serif" }, { "font_italic", false },
            { "font_size", 20 }, { "font_strikeOut", false }, { "font_underline", false },
            { "format_painter", false }, { "is_can_format", false }, { "line_spacing", 1 },
            { "list_style", 0 }, { "script", 0 } }));
}

TEST(ShapeToolIds, SegmentStylingGoesByTheIdsText)
{
    // Being a segment id says nothing about drawing: the id with two arrows counts as one here,
    // although its row has no shape kind. The comparison respects case.
    const struct
    {
        const char *id;
        bool segment;
    } cases[] = {
        { "ID_BASIC_2D_SEGMENT", true },
        { "ID_BASIC_2D_SEGMENT_WITH1ARROW", true },
        { "ID_BASIC_2D_SEGMENT_WITH2ARROW", true },
        { "ZtBasicSegmentItem", true },
        // The template id of a segment is not a segment id for the styling.
        { "VxBasicSegmentItem", false },
        { "id_basic_2d_segment", false },
        { "ID_BASIC_2D_RECTANGLE", false },
        { "", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(VxModuleBasicGraph::isSegmentId(QLatin1String(c.id)), c.segment) << c.id;
}

TEST(ShapeToolIds, ThirtyTwoRowsOfWhichFourDraw)
{
    using K = VxModuleBasicGraph::ShapeKind;
    const QVector<VxModuleBasicGraph::ShapeRow> &rows = VxModuleBasicGraph::shapeRows();
    // Asserted first, since the loop below proves something about each row only if the table is
    // complete.
    ASSERT_EQ(rows.size(), 32);
    QMap<QString, int> drawing;
    for (const VxModuleBasicGraph::ShapeRow &row : rows) {
        // Either id finds the row.
        EXPECT_EQ(VxModuleBasicGraph::shapeRowFor(QLatin1String(row.toolId)), &row) << row.toolId;
        EXPECT_EQ(VxModuleBasicGraph::shapeRowFor(QLatin1String(row.templateId)), &row)
            << row.templateId;
        if (row.kind != K::None)
            drawing.insert(QLatin1String(row.toolId), int(row.kind) * 10 + row.arrowType);
    }
    const QMap<QString, int> expected { { "ID_BASIC_2D_RECTANGLE", int(K::Rectangle) * 10 },
        { "ID_BASIC_2D_ELLIPSE", int(K::Ellipse) * 10 },
        { "ID_BASIC_2D_SEGMENT", int(K::Segment) * 10 },
        { "ID_BASIC_2D_SEGMENT_WITH1ARROW", int(K::Segment) * 10 + 1 } };
    EXPECT_EQ(drawing, expected);
    // These two ids have a row that draws nothing, so the pointer may be followed. The two after
    // them have no row at all and give null, which a caller must tell apart.
    EXPECT_EQ(VxModuleBasicGraph::shapeRowFor("ID_BASIC_FreeDraw")->kind, K::None);
    EXPECT_EQ(VxModuleBasicGraph::shapeRowFor("ID_BASIC_2D_SEGMENT_WITH2ARROW")->kind, K::None);
    EXPECT_EQ(VxModuleBasicGraph::shapeRowFor("ID_BASIC_2D_CIRCLE"), nullptr);
    EXPECT_EQ(VxModuleBasicGraph::shapeRowFor("id_basic_2d_rectangle"), nullptr);
}

TEST(ShapeToolTemplates, EachToolReadsTheTemplateDocumentOrWorksWithout)
{
    // Without an argument the tool reads the document built into the resources, named a few lines
    // below.
    VxModuleBasicGraph tool;
    EXPECT_EQ(tool.moduleId(), QStringLiteral("ID_MODULE_SHAPE"));
    EXPECT_EQ(tool.cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(tool.templateFileName(), QStringLiteral(":/NewAnnotation/resource/VxSvgGraph.svg"));
    ASSERT_FALSE(tool.templateRoot().isNull());
    EXPECT_EQ(tool.templateRoot().tagName(), QStringLiteral("svg"));

    // The base class reads the document as well but has no module id of its own.
    VxModuleDiscipline base;
    EXPECT_TRUE(base.moduleId().isEmpty());
    EXPECT_EQ(base.cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(base.templateRoot().isNull());

    QTemporaryFile broken;
    ASSERT_TRUE(broken.open());
    // The group is never closed and the last tag has no end, so this is not well-formed XML and
    // the parser has to reject it.
    broken.write("<svg><g id=\"VxBasicRectangleItem\"></svg");
    // Closing writes the buffered text to the disk before the tool opens the file. The file itself
    // remains until the object goes out of scope.
    broken.close();
    // One file exists but cannot be parsed, the other cannot be opened. Both lead to a null root
    // and a tool that is otherwise usable.
    for (const QString &path : { broken.fileName(), QStringLiteral(":/no/such/templates.svg") }) {
        VxModuleBasicGraph unread(path);
        EXPECT_TRUE(unread.templateRoot().isNull()) << path.toStdString();
        EXPECT_EQ(unread.moduleId(), QStringLiteral("ID_MODULE_SHAPE"));
    }
}

TEST_F(ShapeToolTest, WithoutACurrentSlideNothingIsMade)
{
    // This tool belongs to no canvas, so it has no slide to put a shape on.
    VxModuleBasicGraph tool;
    tool.setItemId(QStringLiteral("ID_BASIC_2D_RECTANGLE"));
    for (const char *id : kDrawingIds) {
        tool.createItem(QLatin1String(id), {});
        EXPECT_EQ(tool.currentItem(), nullptr) << id;
    }
    // Since the press makes no item, the move and the release run without one and must cope with
    // that.
    tool.performTouchStart(QPointF(10, 10), {});
    tool.performTouchMove(QPointF(90, 90), {});
    tool.performTouchEnd(QPointF(90, 90), {});
    EXPECT_EQ(tool.currentItem(), nullptr);
}

// Every shape tool id of the canvas gets its own shape tool, with that id as its item id.
TEST_F(ShapeToolTest, TheCanvasMakesAShapeToolForEachShapeId)
{
    CanvasHost host;
    // The set keeps each address once, so two ids sharing a tool would leave fewer than 32
    // entries.
    QSet<VxModule *> tools;
    for (const VxModuleBasicGraph::ShapeRow &row : VxModuleBasicGraph::shapeRows()) {
        host.canvas->slot_switchModule(QLatin1String(row.toolId));
        auto *tool = dynamic_cast<VxModuleBasicGraph *>(host.canvas->currentModule());
        ASSERT_NE(tool, nullptr) << row.toolId;
        EXPECT_EQ(tool->itemId(), QLatin1String(row.toolId));
        EXPECT_EQ(host.canvas->viewport()->cursor().shape(), Qt::CrossCursor) << row.toolId;
        tools.insert(tool);
    }
    EXPECT_EQ(tools.size(), 32);
}

// A press, drag and release (and a click) with a tool that draws nothing leaves the slide and the
// undo list as they were.
TEST_F(ShapeToolTest, ToolsWithoutAShapeLeaveSlideAndUndoListUnchanged)
{
    // One host serves all the ids in turn, so something left behind by one tool would also show up
    // in the checks of the next.
    CanvasHost host;
    for (const VxModuleBasicGraph::ShapeRow &row : VxModuleBasicGraph::shapeRows()) {
        if (row.kind != VxModuleBasicGraph::ShapeKind::None)
            continue;
        host.canvas->slot_switchModule(QLatin1String(row.toolId));
        host.press(QPoint(40, 40));
        host.drag(QPoint(120, 90));
        // Checked in the middle of the drag because a shape in progress is listed by items()
        // before it is listed by allItems().
        EXPECT_TRUE(host.scene->items().isEmpty()) << row.toolId;
        host.release(QPoint(200, 160));
        // A stroke that ends where it began is a click. It is tried separately because a drawing
        // tool makes a shape of the template's size from it.
        host.stroke(QPoint(60, 60), QPoint(60, 60));
        EXPECT_TRUE(host.scene->items().isEmpty()) << row.toolId;
        EXPECT_TRUE(host.scene->allItems().isEmpty()) << row.toolId;
        EXPECT_EQ(host.presentation->commandPump()->undoCount(), 0) << row.toolId;
        EXPECT_EQ(host.canvas->currentModule()->currentItem(), nullptr) << row.toolId;
    }
}

TEST_F(ShapesOnCanvasTest, ADraggedRectangleHasTheDraggedBoxAndThePalettesStyle)
{
    host.canvas->slot_switchModule(QStringLiteral("ID_BASIC_2D_RECTANGLE"));
    host.press(QPoint(60, 50));
    host.drag(QPoint(160, 120));
    // While it is drawn it is in the slide as a drawing in progress, with no undo step yet.
    const QList<QGraphicsItem *> inProgress = host.scene->items();
    // The scene's own items() shows the shape in progress, while shapes(), which goes through
    // allItems(), does not list it until the release.
    ASSERT_EQ(inProgress.size(), 1);
    EXPECT_NE(dynamic_cast<VxBasicRectangleItem *>(inProgress.first()), nullptr);
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_EQ(pump()->undoCount(), 0);
    host.drag(QPoint(260, 200));
    host.release(QPoint(260, 200));

    const QVector<VxBasicGraphItem *> drawn = shapes();
    ASSERT_EQ(drawn.size(), 1);
    auto *rectangle = qobject_cast<VxBasicRectangleItem *>(drawn.first());
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(text(rectangle, "Type"), "VxBasicRectangleItem");
    // From (60,50) to (260,200) is 200 by 150. The pen of 8 does not widen this box.
    EXPECT_TRUE(nearRect(rectangle->boundingBox(), QRectF(60, 50, 200, 150)))
        << ::testing::PrintToString(rectangle->boundingBox());
    expectStyledBlack8Unfilled(rectangle);
    // After the release the tool must have let go of the shape, or the next press could still act
    // on it.
    EXPECT_EQ(host.canvas->currentModule()->currentItem(), nullptr);

    EXPECT_EQ(pump()->undoCount(), 1);
    pump()->undo();
    EXPECT_TRUE(shapes().isEmpty());
    pump()->redo();
    // The pointers are compared, so redo has to bring back the very same object and not a copy.
    EXPECT_EQ(shapes(), drawn);
}

TEST_F(ShapesOnCanvasTest, AClickGivesTheTemplatesSizeAndShiftKeepsItsProportions)
{
    // The rectangle template is a square of 150: a click centres it on the 2 by 2 of the press.
    QVector<VxBasicGraphItem *> drawn = draw("ID_BASIC_2D_RECTANGLE", { 100, 100 }, { 100, 100 });
    ASSERT_EQ(drawn.size(), 1);
    // The press box runs from 100 to 102 with its centre at 101, and half of 150 is 75, so the
    // left and top edges are at 101 - 75 = 26.
    EXPECT_TRUE(nearRect(drawn.first()->boundingBox(), QRectF(26, 26, 150, 150)))
        << ::testing::PrintToString(drawn.first()->boundingBox());
    // Empties the slide again, so that the next stroke leaves one shape and the undo count below
    // is 1 and not 2.
    pump()->undo();

    {
        // The inner block ends the held Shift key right after the stroke, before the checks run.
        HeldKeys shift(Qt::ShiftModifier);
        drawn = draw("ID_BASIC_2D_RECTANGLE", { 20, 20 }, { 220, 120 });
    }
    ASSERT_EQ(drawn.size(), 1);
    // The drag is 200 by 100. The square template keeps its proportions by taking the smaller
    // side, which gives 100 by 100 from the corner of the press.
    EXPECT_TRUE(nearRect(drawn.first()->boundingBox(), QRectF(20, 20, 100, 100)))
        << ::testing::PrintToString(drawn.first()->boundingBox());
    EXPECT_EQ(pump()->undoCount(), 1);
}

TEST_F(ShapesOnCanvasTest, AnEllipseIsOneUndoStep)
{
    host.canvas->slot_switchModule(QStringLiteral("ID_BASIC_2D_ELLIPSE"));
    host.press(QPoint(300, 250));
    // Eight steps of 25 and 20 lead from (300,250) up and left to (100,90). The box must still
    // come out with a positive size, and the eight moves must add no undo steps of their own.
    for (int i = 1; i <= 8; ++i)
        host.drag(QPoint(300 - 25 * i, 250 - 20 * i));
    host.release(QPoint(100, 90));
    const QVector<VxBasicGraphItem *> drawn = shapes();
    ASSERT_EQ(drawn.size(), 1);
    auto *ellipse = qobject_cast<VxBasicEllipseItem *>(drawn.first());
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(text(ellipse, "Type"), "VxBasicEllipseItem");
    EXPECT_TRUE(nearRect(ellipse->boundingBox(), QRectF(100, 90, 200, 160)))
        << ::testing::PrintToString(ellipse->boundingBox());
    expectStyledBlack8Unfilled(ellipse);
    EXPECT_EQ(pump()->undoCount(), 1);
    pump()->undo();
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_EQ(pump()->undoCount(), 0);
}

TEST_F(ShapesOnCanvasTest, TheTemplateIdMakesTheSameShapeAsTheToolId)
{
    VxModuleBasicGraph *rectangles = tool("ID_BASIC_2D_RECTANGLE");
    ASSERT_NE(rectangles, nullptr);
    QJsonObject byTool;
    rectangles->createItem(QStringLiteral("ID_BASIC_2D_RECTANGLE"), {});
    ASSERT_NE(qobject_cast<VxBasicRectangleItem *>(rectangles->currentItem()), nullptr);
    // Written out before the second createItem(), after which currentItem() is a different object.
    rectangles->currentItem()->toJSONObj(byTool);

    QJsonObject byTemplate;
    rectangles->createItem(QStringLiteral("VxBasicRectangleItem"), {});
    auto *made = qobject_cast<VxBasicRectangleItem *>(rectangles->currentItem());
    ASSERT_NE(made, nullptr);
    expectStyledBlack8Unfilled(made);
    made->toJSONObj(byTemplate);
    // The id belongs to the single item and not to its shape or style, so it is taken out on both
    // sides before comparing.
    byTool.remove("ID");
    byTemplate.remove("ID");
    EXPECT_EQ(byTemplate, byTool);
    // Neither item was finished by a release. Cancelling drops the current one and leaves the
    // slide empty.
    rectangles->cancelTouch({});
    EXPECT_EQ(rectangles->currentItem(), nullptr);
    EXPECT_TRUE(host.scene->allItems().isEmpty());
}

TEST_F(ShapesOnCanvasTest, ShapesAreStyledByTheSettingsAtTheirPress)
{
    settings.colourIndex = 12;
    settings.penWidth = 3;
    QVector<VxBasicGraphItem *> drawn = draw("ID_BASIC_2D_ELLIPSE", { 20, 20 }, { 120, 120 });
    // Changed after the first shape is finished: the ellipse has to keep its old colour and width,
    // and the rectangle has to get the new ones.
    settings.colourIndex = 99;
    settings.penWidth = 14;
    drawn = draw("ID_BASIC_2D_RECTANGLE", { 200, 20 }, { 300, 120 });
    // The second call returns both shapes, not only the rectangle.
    ASSERT_EQ(drawn.size(), 2);
    for (VxBasicGraphItem *shape : drawn) {
        // The type tells the two shapes apart, so the check does not depend on the order in which
        // the scene lists them.
        const bool first = qobject_cast<VxBasicEllipseItem *>(shape) != nullptr;
        EXPECT_EQ(text(shape, "LineColor"), first ? "#0d3efd" : "#ff0000");
        EXPECT_FLOAT_EQ(shape->getParameters("Width").toFloat(), first ? 3.0f : 14.0f);
    }
}

TEST_F(ShapesOnCanvasTest, ToolsReadingNoTemplatesStillDrawAShape)
{
    // The registry is shared by the whole program, so the maker is kept to be put back.
    const VxModuleRegistry::Maker saved = VxModuleRegistry::maker("VxModuleBasicGraph");
    VxModuleRegistry::setMaker("VxModuleBasicGraph",
        [] { return new VxModuleBasicGraph(QStringLiteral(":/no/such/templates.svg")); });
    CanvasHost unread;
    unread.canvas->slot_switchModule(QStringLiteral("ID_BASIC_2D_RECTANGLE"));
    // The tool has been made by now. Restoring the maker here, ahead of the first ASSERT, matters
    // because a failed ASSERT leaves the function and would pass the replacement on to later
    // tests.
    VxModuleRegistry::setMaker("VxModuleBasicGraph", saved);
    auto *tool = dynamic_cast<VxModuleBasicGraph *>(unread.canvas->currentModule());
    ASSERT_NE(tool, nullptr);
    // Confirms that the canvas really took its tool from the replaced maker; otherwise the rest
    // would only test the normal case.
    EXPECT_TRUE(tool->templateRoot().isNull());
    unread.stroke(QPoint(60, 50), QPoint(260, 200));
    const QVector<VxPrimitiveItem *> items = unread.scene->allItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_NE(qobject_cast<VxBasicRectangleItem *>(items.first()), nullptr);
    EXPECT_EQ(unread.presentation->commandPump()->undoCount(), 1);
    const QRectF box = items.first()->boundingBox();
    // No particular size is promised without a template. The box just must not be infinite or NaN,
    // as a division by a size of zero would make it.
    EXPECT_TRUE(std::isfinite(box.width()) && std::isfinite(box.height()));
}

// The line and the arrow take only the segment record: its colour, width and line mode.
TEST_F(ShapesOnCanvasTest, LinesAndArrowsAreStyledAsSegments)
{
    const struct
    {
        const char *toolId;
        const char *type;
        int arrowType;
    } cases[] = {
        { "ID_BASIC_2D_SEGMENT", "VxBasicSegmentItem", 0 },
        { "ID_BASIC_2D_SEGMENT_WITH1ARROW", "VxBasicSegmentItemWith1Arrow", 1 },
    };
    // Keyed by arrow type, so that the plain line and the arrow can be compared after the loop.
    QMap<int, QRectF> boxes;
    int y = 60;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.toolId);
        const int undoBefore = pump()->undoCount();
        host.canvas->slot_switchModule(QLatin1String(c.toolId));
        host.press(QPoint(40, y));
        for (int i = 1; i <= 4; ++i)
            host.drag(QPoint(40 + 50 * i, y));
        host.release(QPoint(240, y));
        VxBasicSegmentItem *segment = nullptr;
        for (VxBasicGraphItem *shape : shapes()) {
            auto *found = qobject_cast<VxBasicSegmentItem *>(shape);
            // Both tools make a VxBasicSegmentItem, and the first line is still on the slide in
            // the second round. The "Type" text is what singles out the shape just drawn.
            if (found && text(found, "Type") == QLatin1String(c.type))
                segment = found;
        }
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->arrowType(), c.arrowType);
        EXPECT_EQ(text(segment, "LineColor"), "#000000");
        EXPECT_FLOAT_EQ(segment->getParameters("Width").toFloat(), 8.0f);
        EXPECT_EQ(segment->style(), 0);
        EXPECT_EQ(pump()->undoCount(), undoBefore + 1);
        boxes.insert(c.arrowType, segment->boundingBox());
        // The second line is drawn 120 lower, clear of the first.
        y += 120;
    }
    // Both run from the press to the release; the arrow's head makes its box higher.
    for (const QRectF &box : boxes) {
        EXPECT_NEAR(box.left(), 40, 1) << ::testing::PrintToString(box);
        EXPECT_NEAR(box.right(), 240, 1) << ::testing::PrintToString(box);
    }
    // Both lines are level, so their boxes differ in height by the arrow's head alone.
    EXPECT_GT(boxes.value(1).height(), boxes.value(0).height() + 20);
}

// View points go through the inverse of the whole matrix: the shape lands under the pointer on
// a zoomed and shifted slide.
TEST_F(ShapesOnCanvasTest, AShapeLandsInSlideCoordinatesUnderTheDrag)
{
    host.canvas->setCanvasMatrix(QMatrix().scale(2, 2));
    // The slide is shifted first and zoomed second: slide (20,20) becomes (30,25) and then view
    // (60,50). In the other order the press would land on (25,22.5) and the box below would not
    // fit.
    host.canvas->setSlideMatrix(QMatrix().translate(10, 5), false);
    const QVector<VxBasicGraphItem *> drawn
        = draw("ID_BASIC_2D_RECTANGLE", QPoint(60, 50), QPoint(260, 250));
    ASSERT_EQ(drawn.size(), 1);
    // (60, 50) is slide (20, 20), (260, 250) slide (120, 120).
    EXPECT_TRUE(nearRect(drawn.first()->boundingBox(), QRectF(20, 20, 100, 100)))
        << ::testing::PrintToString(drawn.first()->boundingBox());
}
