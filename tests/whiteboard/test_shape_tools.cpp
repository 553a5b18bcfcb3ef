// The shape tools: the 32 tool ids and what each draws, the style, segment and label records they
// take from the annotation settings, the template document each tool reads once, and shapes
// drawn through a real canvas.
#include "CanvasTestHost.h"
#include "whiteboard/shapes/IAnnotationToolSettings.h"
#include "whiteboard/shapes/VxModuleBasicGraph.h"

#include <QJsonObject>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ShapeToolSettings : public IAnnotationToolSettings
{
public:
    int annotationColourIndex() const override { return colourIndex; }
    int annotationPenWidth() const override { return penWidth; }
    QString currentFontFamily() const override { return family; }
    int currentFontSize() const override { return fontSize; }

    int colourIndex = 3;
    int penWidth = 8;
    QString family = QStringLiteral("Liberation Serif");
    int fontSize = 20;
};

// The ids the palette draws shapes with.
const char *const kDrawingIds[] = { "ID_BASIC_2D_RECTANGLE", "ID_BASIC_2D_ELLIPSE",
    "ID_BASIC_2D_SEGMENT", "ID_BASIC_2D_SEGMENT_WITH1ARROW" };

class ShapeToolTest : public ::testing::Test
{
protected:
    ShapeToolTest() { VxModule::setToolSettings(&settings); }
    ~ShapeToolTest() override { VxModule::setToolSettings(nullptr); }

    ShapeToolSettings settings;
};

} // namespace

TEST_F(ShapeToolTest, TheStyleRecordIsThePalettesColourAndWidthUnfilled)
{
    const QJsonObject style = VxModuleBasicGraph::styleRecord();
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
    EXPECT_EQ(VxModuleBasicGraph::shapeRowFor("ID_BASIC_FreeDraw")->kind, K::None);
    EXPECT_EQ(VxModuleBasicGraph::shapeRowFor("ID_BASIC_2D_SEGMENT_WITH2ARROW")->kind, K::None);
    EXPECT_EQ(VxModuleBasicGraph::shapeRowFor("ID_BASIC_2D_CIRCLE"), nullptr);
    EXPECT_EQ(VxModuleBasicGraph::shapeRowFor("id_basic_2d_rectangle"), nullptr);
}

TEST(ShapeToolTemplates, EachToolReadsTheTemplateDocumentOrWorksWithout)
{
    VxModuleBasicGraph tool;
    EXPECT_EQ(tool.moduleId(), QStringLiteral("ID_MODULE_SHAPE"));
    EXPECT_EQ(tool.cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(tool.templateFileName(), QStringLiteral(":/NewAnnotation/resource/VxSvgGraph.svg"));
    ASSERT_FALSE(tool.templateRoot().isNull());
    EXPECT_EQ(tool.templateRoot().tagName(), QStringLiteral("svg"));

    VxModuleDiscipline base;
    EXPECT_TRUE(base.moduleId().isEmpty());
    EXPECT_EQ(base.cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(base.templateRoot().isNull());

    QTemporaryFile broken;
    ASSERT_TRUE(broken.open());
    broken.write("<svg><g id=\"VxBasicRectangleItem\"></svg");
    broken.close();
    for (const QString &path : { broken.fileName(), QStringLiteral(":/no/such/templates.svg") }) {
        VxModuleBasicGraph unread(path);
        EXPECT_TRUE(unread.templateRoot().isNull()) << path.toStdString();
        EXPECT_EQ(unread.moduleId(), QStringLiteral("ID_MODULE_SHAPE"));
    }
}

TEST_F(ShapeToolTest, WithoutACurrentSlideNothingIsMade)
{
    VxModuleBasicGraph tool;
    tool.setItemId(QStringLiteral("ID_BASIC_2D_RECTANGLE"));
    for (const char *id : kDrawingIds) {
        tool.createItem(QLatin1String(id), {});
        EXPECT_EQ(tool.currentItem(), nullptr) << id;
    }
    tool.performTouchStart(QPointF(10, 10), {});
    tool.performTouchMove(QPointF(90, 90), {});
    tool.performTouchEnd(QPointF(90, 90), {});
    EXPECT_EQ(tool.currentItem(), nullptr);
}

// Every shape tool id of the canvas gets its own shape tool, with that id as its item id.
TEST_F(ShapeToolTest, TheCanvasMakesAShapeToolForEachShapeId)
{
    CanvasHost host;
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
    CanvasHost host;
    for (const VxModuleBasicGraph::ShapeRow &row : VxModuleBasicGraph::shapeRows()) {
        if (row.kind != VxModuleBasicGraph::ShapeKind::None)
            continue;
        host.canvas->slot_switchModule(QLatin1String(row.toolId));
        host.press(QPoint(40, 40));
        host.drag(QPoint(120, 90));
        EXPECT_TRUE(host.scene->items().isEmpty()) << row.toolId;
        host.release(QPoint(200, 160));
        host.stroke(QPoint(60, 60), QPoint(60, 60));
        EXPECT_TRUE(host.scene->items().isEmpty()) << row.toolId;
        EXPECT_TRUE(host.scene->allItems().isEmpty()) << row.toolId;
        EXPECT_EQ(host.presentation->commandPump()->undoCount(), 0) << row.toolId;
        EXPECT_EQ(host.canvas->currentModule()->currentItem(), nullptr) << row.toolId;
    }
}
