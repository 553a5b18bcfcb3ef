/*
 * Turns a shape tool id into a styled shape that the tool can then drag out. createItem looks the
 * id up in a fixed table, builds the item class chosen by the row's kind from the tool's template
 * document, and makes it the current item. It then hands the item two JSON records, a label format
 * first and a line style second. Both are built on the spot from the shared tool settings, so the
 * settings are read afresh for each shape and nothing is cached between shapes.
 */
#include "whiteboard/shapes/VxModuleBasicGraph.h"

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/shapes/AnnotationColours.h"
#include "whiteboard/shapes/IAnnotationToolSettings.h"
#include "whiteboard/shapes/VxBasicEllipseItem.h"
#include "whiteboard/shapes/VxBasicRectangleItem.h"
#include "whiteboard/shapes/VxBasicSegmentItem.h"

VxModuleBasicGraph::VxModuleBasicGraph(const QString &templateFile)
    : VxModuleDiscipline(templateFile)
{
    m_moduleId = QStringLiteral("ID_MODULE_SHAPE");
}

const QVector<VxModuleBasicGraph::ShapeRow> &VxModuleBasicGraph::shapeRows()
{
    using K = ShapeKind;
    // Built once, on the first call, and constant afterwards. shapeRowFor returns pointers into
    // this vector, and they stay valid because it is never resized or rebuilt. Rows of kind None
    // keep an id known to the lookup although makeShape has no class for it.
    static const QVector<ShapeRow> rows {
        { "ID_ITEM_PENTACLE", "VxBasicPentacleItem", K::None, 0 },
        { "ID_ITEM_HEART", "VxBasicHeartShapeItem", K::None, 0 },
        { "ID_ITEM_ADD", "VxBasicPlusItem", K::None, 0 },
        { "ID_ITEM_SUB", "VxBasicMinusItem", K::None, 0 },
        { "ID_ITEM_MULTYPLY", "VxBasicMultiplicationItem", K::None, 0 },
        { "ID_ITEM_EXCEPT", "VxBasicDivisionItem", K::None, 0 },
        { "ID_ITEM_FLAG", "VxBasicFlagItem", K::None, 0 },
        { "ID_ITEM_DIALOG1", "VxBasicDialog1Item", K::None, 0 },
        { "ID_ITEM_DIALOG2", "VxBasicDialog2Item", K::None, 0 },
        { "ID_ITEM_SINGLE_ARROW", "VxBasicSingleArrowItem", K::None, 0 },
        { "ID_ITEM_DOUBLE_ARROW", "VxBasicDoubleArrowItem", K::None, 0 },
        { "ID_ITEM_BIG_BRACKET", "VxBasicBraceItem", K::None, 0 },
        { "ID_ITEM_MIDDLE_BRACKET", "VxBasicBracketItem", K::None, 0 },
        { "ID_ITEM_EQUAL", "VxBasicEqualItem", K::None, 0 },
        { "ID_ITEM_NO_EQUAL", "VxBasicUnequalItem", K::None, 0 },
        { "ID_ITEM_RIGHT", "VxBasicRightItem", K::None, 0 },
        { "ID_ITEM_WRONG", "VxBasicWrongItem", K::None, 0 },
        { "ID_BASIC_2D_TRIANGLE", "VxBasicTriangleItem", K::None, 0 },
        { "ID_BASIC_2D_TRAPEZOID", "VxBasicTrapezoidItem", K::None, 0 },
        { "ID_BASIC_2D_PARALLELOGRAM", "VxBasicParallelogramItem", K::None, 0 },
        { "ID_BASIC_2D_SEGMENT", "VxBasicSegmentItem", K::Segment, 0 },
        { "ID_BASIC_2D_SEGMENT_WITH1ARROW", "VxBasicSegmentItemWith1Arrow", K::Segment, 1 },
        { "ID_BASIC_2D_SEGMENT_WITH2ARROW", "VxBasicSegmentItemWith2Arrow", K::None, 0 },
        { "ID_BASIC_2D_ELLIPSE", "VxBasicEllipseItem", K::Ellipse, 0 },
        { "ID_BASIC_2D_NormalTrilateral", "VxBasicNormalItemTrilateral", K::None, 0 },
        { "ID_BASIC_2D_RECTANGLE", "VxBasicRectangleItem", K::Rectangle, 0 },
        { "ID_BASIC_2D_RHOMBUS", "VxBasicRhombusItem", K::None, 0 },
        { "ID_BASIC_2D_NormalPentagon", "VxBasicNormalItemPentagon", K::None, 0 },
        { "ID_BASIC_2D_NormalHexagon", "VxBasicNormalItemHexagon", K::None, 0 },
        { "ID_BASIC_2D_NormalHeptagon", "VxBasicNormalItemHeptagon", K::None, 0 },
        { "ID_BASIC_2D_NormalOctagon", "VxBasicNormalItemOctagon", K::None, 0 },
        { "ID_BASIC_FreeDraw", "VxBasicFreeDraw", K::None, 0 },
    };
    return rows;
}

const VxModuleBasicGraph::ShapeRow *VxModuleBasicGraph::shapeRowFor(const QString &id)
{
    for (const ShapeRow &row : shapeRows()) {
        // The comparison is exact and case sensitive, and the first matching row wins.
        // "ID_BASIC_2D_ELLIPSE" and "VxBasicEllipseItem" both lead to the same row. An empty id
        // matches no row.
        if (id == QLatin1String(row.toolId) || id == QLatin1String(row.templateId))
            return &row;
    }
    return nullptr;
}

bool VxModuleBasicGraph::isSegmentId(const QString &id)
{
    // A substring test, so one pattern covers the longer tool ids too:
    // "ID_BASIC_2D_SEGMENT_WITH1ARROW" passes, "ID_BASIC_2D_RECTANGLE" does not.
    return id.contains(QLatin1String("ZtBasicSegment"))
        || id.contains(QLatin1String("ID_BASIC_2D_SEGMENT"));
}

QJsonObject VxModuleBasicGraph::labelFormatRecord()
{
    const IAnnotationToolSettings &settings = VxModule::toolSettings();
    // Only the font colour, family and size come from the settings; the other entries are the same
    // for every shape.
    return QJsonObject {
        { QStringLiteral("alignment"), 2 },
        { QStringLiteral("clear_format_painter"), false },
        { QStringLiteral("font_alpha"), 0 },
        { QStringLiteral("font_bold"), false },
        { QStringLiteral("font_color"), annotationColourText(settings.annotationColourIndex()) },
        { QStringLiteral("font_family"), settings.currentFontFamily() },
        { QStringLiteral("font_italic"), false },
        { QStringLiteral("font_size"), settings.currentFontSize() },
        { QStringLiteral("font_strikeOut"), false },
        { QStringLiteral("font_underline"), false },
        { QStringLiteral("format_painter"), false },
        { QStringLiteral("is_can_format"), false },
        { QStringLiteral("line_spacing"), 1 },
        { QStringLiteral("list_style"), 0 },
        { QStringLiteral("script"), 0 },
    };
}

QJsonObject VxModuleBasicGraph::styleRecord()
{
    const IAnnotationToolSettings &settings = VxModule::toolSettings();
    const int width = settings.annotationPenWidth();
    const QString colour = annotationColourText(settings.annotationColourIndex());
    // Width, line mode and colour are written under both general and "Segment_" keys, because
    // segmentRecord later picks its values from the "Segment_" ones. With a pen width of 4,
    // "ArtObj_Width" and "Segment_LineWidth" both hold 4. The fill entry is the text "false", not
    // a JSON boolean.
    return QJsonObject {
        { QStringLiteral("ArtObj_Width"), width },
        { QStringLiteral("Segment_LineWidth"), width },
        { QStringLiteral("ArtObject_LineMode"), 0 },
        { QStringLiteral("Segment_LineMode"), 0 },
        { QStringLiteral("ArtObj_Fill"), QStringLiteral("false") },
        { QStringLiteral("Opaticy"), 0 },
        { QStringLiteral("ArtObj_Color"), colour },
        { QStringLiteral("LineColor"), colour },
        { QStringLiteral("Segment_LineColor"), colour },
    };
}

QJsonObject VxModuleBasicGraph::segmentRecord(const QJsonObject &style)
{
    // Moves the "Segment_" values to the general keys, for example "Segment_LineWidth" 4 becomes
    // "ArtObj_Width" 4. A key that style lacks yields an undefined value, which QJsonObject leaves
    // out of the result.
    return QJsonObject {
        { QStringLiteral("LineColor"), style.value(QStringLiteral("Segment_LineColor")) },
        { QStringLiteral("ArtObj_Width"), style.value(QStringLiteral("Segment_LineWidth")) },
        { QStringLiteral("ArtObject_LineMode"), style.value(QStringLiteral("Segment_LineMode")) },
    };
}

VxBasicGraphItem *VxModuleBasicGraph::makeShape(const ShapeRow &row) const
{
    // The item gets the template group id even when the row was found by its tool id.
    const QString type = QLatin1String(row.templateId);
    // There is no default branch, so a compiler can warn when a new kind is added without a case
    // here. The caller owns the returned item.
    switch (row.kind) {
    case ShapeKind::Rectangle:
        return new VxBasicRectangleItem(type, m_templateRoot);
    case ShapeKind::Ellipse:
        return new VxBasicEllipseItem(type, m_templateRoot);
    case ShapeKind::Segment:
        return new VxBasicSegmentItem(type, m_templateRoot, row.arrowType);
    case ShapeKind::None:
        break;
    }
    return nullptr;
}

void VxModuleBasicGraph::createItem(const QString &itemId, QVariantMap)
{
    qCDebug(kxWhiteboard).noquote() << "VxModuleBasicGraph::createItem" << " itemID:" + itemId;
    // Without a slide the shape could not be shown, so an item left from an earlier press is
    // dropped too. The early returns further down leave such an item in place.
    if (!m_canvas || !m_canvas->slideScene()) {
        dropCurrentItem();
        return;
    }
    const ShapeRow *row = shapeRowFor(itemId);
    if (!row || row->kind == ShapeKind::None)
        return;
    VxBasicGraphItem *shape = makeShape(*row);
    if (!shape)
        return;
    // m_currentItem is a QPointer and deletes nothing by itself, so the previous item has to go
    // before the pointer is overwritten or it would leak. This waits until the new shape exists.
    dropCurrentItem();
    m_currentItem = shape;
    shape->applyTextFont(labelFormatRecord());
    const QJsonObject style = styleRecord();
    // Selects the record by the id that was passed in, not by the row's kind. The shape is not
    // added to the slide here; that belongs to the stroke handling that follows the press.
    QJsonObject record = isSegmentId(itemId) ? segmentRecord(style) : style;
    shape->fromJSONObj(record);
}
