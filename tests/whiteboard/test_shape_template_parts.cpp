// The drawable parts of a shape template: path data read into points and outline commands,
// point lists, outlines under a matrix, keyed point edits and painting with the owner's pen.
#include "whiteboard/TemplateTestOwner.h"
#include "whiteboard/shapes/VxSVGPartCircle.h"
#include "whiteboard/shapes/VxSVGPartEllipse.h"
#include "whiteboard/shapes/VxSVGPartGroup.h"
#include "whiteboard/shapes/VxSVGPartPath.h"
#include "whiteboard/shapes/VxSVGPartPolygon.h"
#include "whiteboard/shapes/VxSVGPartRect.h"
#include "whiteboard/shapes/VxSVGPartSingleline.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString opsOf(const QVector<QVariantMap> &segments)
{
    QStringList ops;
    for (const QVariantMap &s : segments)
        ops << s.value("op").toString();
    return ops.join(' ');
}

// The element types of an outline: M move, L line, C cubic (its two control points not listed).
QString elementsOf(const QPainterPath &path)
{
    QStringList kinds;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo())
            kinds << "M";
        else if (e.isLineTo())
            kinds << "L";
        else if (e.isCurveTo())
            kinds << "C";
    }
    return kinds.join(' ');
}

std::unique_ptr<VxSVGPartPath> pathPart(const QString &d, IVxTemplateItem *owner = nullptr)
{
    TemplateSnippet snippet(QString("<path id=\"A\" d=\"%1\"/>").arg(d));
    return std::make_unique<VxSVGPartPath>(nullptr, owner, snippet.element);
}

} // namespace

TEST(ShapeTemplateParts, PathDataReadsIntoPointsAndCommands)
{
    const struct
    {
        const char *d;
        QVector<QPointF> points;
        const char *ops;
    } cases[] = {
        { "M-60,-60 L60,-60 L120,60 L-120,60z",
            { { -60, -60 }, { 60, -60 }, { 120, 60 }, { -120, 60 } }, "M L L L Z" },
        { "M50,50 l-50,-50", { { 50, 50 }, { 0, 0 } }, "M L" },
        { "M10,10 m5,5 l5,0", { { 10, 10 }, { 15, 15 }, { 20, 15 } }, "M M L" },
        // Blanks anywhere are dropped before reading.
        { "M -2765.3223, -877.78125 L -2859.8301, -714.09961",
            { { -2765.3223f, -877.78125f }, { -2859.8301f, -714.09961f } }, "M L" },
        // The exponent letter starts a command of its own, which is ignored.
        { "M-3.5,4e2", { { -3.5, 4 } }, "M" },
        // "," before every "-": numbers run together with their signs.
        { "M1-2L3-4", { { 1, -2 }, { 3, -4 } }, "M L" },
        { "M0,0 H10 V5 h-3 v-1", { { 0, 0 }, { 10, 0 }, { 10, 5 }, { 7, 5 }, { 7, 4 } },
            "M L L L L" },
        // H and V read the whole rest as one number: two numbers are no number.
        { "M3,3 H1,2", { { 3, 3 }, { 0, 3 } }, "M L" },
        { "M0,0 C1,1,2,2,3,3,4,4,5,5,6,6",
            { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 } }, "M C" },
        // Relative cubic pairs count from the point before the command; after the third pair
        // from the new current point.
        { "M10,10 c1,0,2,0,3,3 l1,1",
            { { 10, 10 }, { 11, 10 }, { 12, 10 }, { 13, 13 }, { 14, 14 } }, "M C L" },
        { "M0,0 c1,1,2,2,3,3,1,0,1,0,1,0",
            { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 3 }, { 4, 3 }, { 4, 3 } }, "M C" },
        // Only the first pair of M and L counts.
        { "M1,2,3,4 L5,6,7,8", { { 1, 2 }, { 5, 6 } }, "M L" },
        // Letters outside M L H V C Z (either case) are skipped with their numbers.
        { "M0,0 S1,1,2,2 Q3,3,4,4 T5,5 A1,1,0,0,1,6,6 L7,7", { { 0, 0 }, { 7, 7 } }, "M L" },
        { "", {}, "" },
        // "h" without a number reads 0; "e", "o" are ignored, "l" without numbers adds nothing.
        { "hello", { { 0, 0 } }, "L" },
        // Malformed: a move without numbers adds nothing; an odd number of a cubic is dropped.
        { "M L5,5 C1,1,2,2,3", { { 5, 5 }, { 1, 1 }, { 2, 2 } }, "L C" },
    };
    for (const auto &c : cases) {
        QVector<QPointF> points;
        QVector<QVariantMap> segments;
        VxSVGPartPath::readPathData(c.d, &points, &segments);
        EXPECT_EQ(points, c.points) << c.d;
        EXPECT_EQ(opsOf(segments), c.ops) << c.d;
    }
}

TEST(ShapeTemplateParts, SegmentsNameTheirPointsByIndex)
{
    const auto part = pathPart("M50,50 l-50,-50 z");
    ASSERT_EQ(part->segments().size(), 3);
    EXPECT_EQ(part->segments()[0].value("data"), QVariant(0));
    EXPECT_EQ(part->segments()[1].value("data"), QVariant(1));
    EXPECT_FALSE(part->segments()[2].contains("data"));
    const auto curve = pathPart("M0,0 C1,1,2,2,3,3,4,4,5,5,6,6");
    EXPECT_EQ(curve->segments()[1].value("data").value<QVector<int>>(),
        (QVector<int> { 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ(curve->property("Points").value<QVector<QPointF>>(), curve->points());
    EXPECT_FALSE(curve->property("Point").isValid());
    EXPECT_EQ(curve->objectName(), "VxSVGPartPath");
}

TEST(ShapeTemplateParts, PathOutlines)
{
    // "Z" is a line back to the start, not a closed subpath.
    const auto closed = pathPart("M1,1 L5,1 L5,5 Z");
    const QPainterPath *outline = closed->buildPath(QMatrix());
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(elementsOf(*outline), "M L L L");
    EXPECT_EQ(QPointF(outline->elementAt(3)), QPointF(1, 1));
    EXPECT_EQ(outline->fillRule(), Qt::WindingFill);
    EXPECT_EQ(outline, &closed->outline());

    // A cubic takes the first three points of its command; the others draw nothing.
    const auto curve = pathPart("M0,0 C1,1,2,2,3,3,4,4,5,5,6,6 L9,9");
    const QPainterPath *curved = curve->buildPath(QMatrix());
    EXPECT_EQ(elementsOf(*curved), "M C L");
    EXPECT_EQ(curved->currentPosition(), QPointF(9, 9));
    EXPECT_EQ(QPointF(curved->elementAt(3)), QPointF(3, 3));

    // The matrix maps every point; "Z" goes back to the mapped start.
    QMatrix moved;
    moved.translate(5, 5);
    const auto trapezoidPart = pathPart("M-60,-60 L60,-60 L120,60 L-120,60z");
    const QPainterPath *trapezoid = trapezoidPart->buildPath(moved);
    EXPECT_EQ(elementsOf(*trapezoid), "M L L L L");
    EXPECT_EQ(QPointF(trapezoid->elementAt(0)), QPointF(-55, -55));
    EXPECT_EQ(QPointF(trapezoid->elementAt(4)), QPointF(-55, -55));

    // A cubic with fewer than three points is skipped; nothing reads past the list.
    const auto shortCurve = pathPart("M0,0 C1,1,2,2 L4,4");
    EXPECT_EQ(elementsOf(*shortCurve->buildPath(QMatrix())), "M L");
    const auto nothing = pathPart("0,0 1,1");
    EXPECT_TRUE(nothing->buildPath(QMatrix())->isEmpty());
}

TEST(ShapeTemplateParts, PointListsAndTheirOutlines)
{
    TemplateSnippet spaced("<polyline id=\"P\" points=\"  0,0   10,0 10 ,  20,20 7\"/>");
    const VxSVGPartPolyline spacedLine(nullptr, nullptr, spaced.element);
    // "10" and "7" have no comma and "," has no numbers: they are skipped.
    EXPECT_EQ(spacedLine.points(), (QVector<QPointF> { { 0, 0 }, { 10, 0 }, { 20, 20 } }));

    TemplateSnippet one("<polyline id=\"P\" points=\"3,3\"/>");
    VxSVGPartPolyline single(nullptr, nullptr, one.element);
    EXPECT_TRUE(single.buildPath(QMatrix())->isEmpty());

    QMatrix moved;
    moved.translate(5, 5);
    TemplateSnippet two("<polyline id=\"P\" points=\"0,0 10,0\"/>");
    VxSVGPartPolyline line(nullptr, nullptr, two.element);
    const QPainterPath *outline = line.buildPath(moved);
    EXPECT_EQ(elementsOf(*outline), "M L");
    EXPECT_EQ(QPointF(outline->elementAt(0)), QPointF(5, 5));
    EXPECT_EQ(QPointF(outline->elementAt(1)), QPointF(15, 5));
    EXPECT_EQ(line.property("Points").value<QVector<QPointF>>().size(), 2);

    TemplateSnippet triangle("<polygon id=\"Q\" points=\"0,0 10,0 10,10\"/>");
    VxSVGPartPolygon polygon(nullptr, nullptr, triangle.element);
    const QPainterPath *closed = polygon.buildPath(QMatrix());
    EXPECT_EQ(elementsOf(*closed), "M L L L");
    EXPECT_EQ(QPointF(closed->elementAt(3)), QPointF(0, 0));
    // A polygon answers no point list.
    EXPECT_FALSE(polygon.property("Points").isValid());

    TemplateSnippet segment("<line id=\"S\" x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>");
    VxSVGPartSingleline singleline(nullptr, nullptr, segment.element);
    EXPECT_EQ(singleline.points(), (QVector<QPointF> { { 1, 2 }, { 3, 4 } }));
    EXPECT_EQ(elementsOf(*singleline.buildPath(moved)), "M L");
    EXPECT_EQ(singleline.outline().currentPosition(), QPointF(8, 9));
}

TEST(ShapeTemplateParts, CircleEllipseAndRect)
{
    TemplateSnippet circleXml("<circle id=\"B\" cx=\"3\" cy=\"4\" r=\"50\"/>");
    VxSVGPartCircle circle(nullptr, nullptr, circleXml.element);
    EXPECT_EQ(circle.property("Point").toPointF(), QPointF(3, 4));
    EXPECT_EQ(circle.property("Radius").toFloat(), 50.0f);
    QMatrix moved;
    moved.translate(100, 100);
    // Circles, ellipses and rectangles are drawn where they are; the matrix is not applied.
    EXPECT_EQ(circle.buildPath(moved)->boundingRect(), QRectF(-47, -46, 100, 100));
    circle.setProperty("Radius", 2.5);
    circle.setProperty("Point", QPointF(1, 1));
    EXPECT_EQ(circle.buildPath(QMatrix())->boundingRect(), QRectF(-1.5, -1.5, 5, 5));
    EXPECT_EQ(circle.objectName(), "VxSVGPartCircle");

    TemplateSnippet noRadius("<circle id=\"C\" cx=\"7\" cy=\"8\" r=\"wide\"/>");
    VxSVGPartCircle dot(nullptr, nullptr, noRadius.element);
    EXPECT_EQ(dot.radius(), 0.0f);
    EXPECT_EQ(dot.buildPath(QMatrix())->boundingRect(), QRectF(7, 8, 0, 0));

    TemplateSnippet ellipseXml("<ellipse id=\"E\" cx=\"0\" cy=\"0\" rx=\"100\" ry=\"40\"/>");
    VxSVGPartEllipse ellipse(nullptr, nullptr, ellipseXml.element);
    EXPECT_EQ(ellipse.buildPath(moved)->boundingRect(), QRectF(-100, -40, 200, 80));
    EXPECT_EQ(ellipse.property("Point").toPointF(), QPointF(0, 0));

    TemplateSnippet rectXml("<rect id=\"R\" x=\"1\" y=\"2\" width=\"30\" height=\"40\"/>");
    VxSVGPartRect rect(nullptr, nullptr, rectXml.element);
    EXPECT_EQ(rect.buildPath(moved)->boundingRect(), QRectF(1, 2, 30, 40));
    EXPECT_FALSE(rect.property("Points").isValid());
    EXPECT_EQ(rect.property("ID").toString(), "R");
}

// Translating moves circles, ellipses and paths; lines, polylines, polygons and rectangles stay.
TEST(ShapeTemplateParts, TranslateMovesOnlyCentresAndPaths)
{
    const QPointF offset(4, -2);
    auto firstPoint = [](VxSVGPartElement *part) {
        const QVariant points = part->property("Points");
        if (points.isValid())
            return points.value<QVector<QPointF>>().value(0);
        return part->property("Point").toPointF();
    };
    const struct
    {
        const char *xml;
        bool moves;
    } cases[] = {
        { "<circle id=\"A\" cx=\"1\" cy=\"1\" r=\"5\"/>", true },
        { "<ellipse id=\"A\" cx=\"1\" cy=\"1\" rx=\"5\" ry=\"3\"/>", true },
        { "<path id=\"A\" d=\"M1,1 L2,2\"/>", true },
        { "<line id=\"A\" x1=\"1\" y1=\"1\" x2=\"2\" y2=\"2\"/>", false },
        { "<polyline id=\"A\" points=\"1,1 2,2\"/>", false },
    };
    for (const auto &c : cases) {
        TemplateSnippet snippet(c.xml);
        std::unique_ptr<VxSVGPartElement> part;
        const QString tag = snippet.element.tagName();
        if (tag == "circle")
            part = std::make_unique<VxSVGPartCircle>(nullptr, nullptr, snippet.element);
        else if (tag == "ellipse")
            part = std::make_unique<VxSVGPartEllipse>(nullptr, nullptr, snippet.element);
        else if (tag == "path")
            part = std::make_unique<VxSVGPartPath>(nullptr, nullptr, snippet.element);
        else if (tag == "line")
            part = std::make_unique<VxSVGPartSingleline>(nullptr, nullptr, snippet.element);
        else
            part = std::make_unique<VxSVGPartPolyline>(nullptr, nullptr, snippet.element);
        part->translate(offset);
        EXPECT_EQ(firstPoint(part.get()), c.moves ? QPointF(5, -1) : QPointF(1, 1)) << c.xml;
    }
    TemplateSnippet rectXml("<rect id=\"R\" x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>");
    VxSVGPartRect rect(nullptr, nullptr, rectXml.element);
    rect.translate(offset);
    EXPECT_EQ(rect.rect(), QRectF(1, 2, 3, 4));
}

// "PointIndex" replaces one point of the list; an index outside it changes nothing.
TEST(ShapeTemplateParts, PointIndexStaysInsideTheList)
{
    const struct
    {
        QVariant index;
        int replaced; // -1: nothing
    } cases[] = {
        { 2, 2 },
        { "2", 2 },
        { " 1 ", 1 },
        { 0, 0 },
        { 3, -1 },
        { 17, -1 },
        { -1, -1 },
        { "A", -1 },
        { "", -1 },
        { 1.5, -1 },
        { QVariant(), -1 },
    };
    for (const auto &c : cases) {
        const auto part = pathPart("M0,0 L1,1 L2,2");
        const QVector<QPointF> before = part->points();
        part->setProperty(
            "PointIndex", QVariantMap { { "index", c.index }, { "value1", QPointF(7, 7) } });
        QVector<QPointF> expected = before;
        if (c.replaced >= 0)
            expected[c.replaced] = QPointF(7, 7);
        EXPECT_EQ(part->points(), expected) << c.index.toString().toStdString();
    }
    TemplateSnippet lineXml("<line id=\"S\" x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>");
    VxSVGPartSingleline line(nullptr, nullptr, lineXml.element);
    line.setProperty("PointIndex", QVariantMap { { "index", 5 }, { "value1", QPointF(7, 7) } });
    line.setProperty("PointIndex", QVariantMap { { "index", 1 }, { "value1", QPointF(7, 7) } });
    EXPECT_EQ(line.points(), (QVector<QPointF> { { 1, 2 }, { 7, 7 } }));
    // Not a map at all.
    line.setProperty("PointIndex", QPointF(9, 9));
    EXPECT_EQ(line.points(), (QVector<QPointF> { { 1, 2 }, { 7, 7 } }));
}

TEST(ShapeTemplateParts, GroupOwnsItsChildrenAndAnswersForItself)
{
    TemplateSnippet groupXml("<g id=\"G\"><path id=\"A\" d=\"M0,0 L1,1\"/></g>");
    VxSVGPartGroup group(nullptr, nullptr, groupXml.element);
    group.addChild(
        std::make_unique<VxSVGPartPath>(nullptr, nullptr, groupXml.element.firstChildElement()));
    ASSERT_EQ(group.children().size(), 1u);
    EXPECT_EQ(group.children()[0]->parentGroup(), &group);
    EXPECT_EQ(group.findById("G"), &group);
    EXPECT_EQ(group.findById("A"), nullptr);
    EXPECT_EQ(group.buildPath(QMatrix()), nullptr);
}

TEST(ShapeTemplateParts, ElementBaseKeys)
{
    const auto part = pathPart("M0,0 L1,1");
    EXPECT_EQ(part->findById("A"), part.get());
    EXPECT_EQ(part->findById("A:0"), nullptr);
    EXPECT_EQ(part->findById("a"), nullptr);
    EXPECT_FALSE(part->property("Nothing").isValid());
    part->setProperty("ID", "B");
    EXPECT_EQ(part->id(), "B");
    EXPECT_EQ(part->findById("B"), part.get());
    QMatrix m;
    m.scale(2, 2);
    part->setMatrix(m);
    EXPECT_EQ(part->matrix(), m);
}

// A part paints its last outline under the owner's stored matrix with the owner's pen.
TEST(ShapeTemplateParts, PaintUsesTheOwnersMatrixAndPen)
{
    TemplateTestOwner owner;
    owner.stored.translate(50, 50);
    owner.widths.insert("A", 6.0f);
    const auto part = pathPart("M-20,0 L20,0", &owner);
    part->buildPath(QMatrix());

    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::green));
    part->paint(&painter, nullptr, nullptr, QColor(Qt::red), QColor(), false);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    painter.end();

    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 52), QColor(Qt::red));
    EXPECT_EQ(qAlpha(image.pixel(50, 56)), 0);
    EXPECT_EQ(qAlpha(image.pixel(20, 50)), 0);
    // Round caps reach past the ends, flat ones do not.
    EXPECT_GT(qAlpha(image.pixel(28, 50)), 0);
    owner.parameters.insert("bFlatLine", true);
    image.fill(Qt::transparent);
    QPainter flat(&image);
    part->paint(&flat, nullptr, nullptr, QColor(Qt::red), QColor(), false);
    flat.end();
    EXPECT_EQ(qAlpha(image.pixel(28, 50)), 0);

    // A fill colour alone fills and draws no outline.
    const auto square = pathPart("M-10,-10 L10,-10 L10,10 L-10,10 Z", &owner);
    square->buildPath(QMatrix());
    image.fill(Qt::transparent);
    QPainter filled(&image);
    square->paint(&filled, nullptr, nullptr, QColor(), QColor(Qt::blue), false);
    filled.end();
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));
    EXPECT_EQ(qAlpha(image.pixel(50, 38)), 0);
}
