// The shape-template document built into the program: its frame, its 32 templates in order with
// their parts and logic, the trapezoid of the worked example, and the handle-less outlines' form.
#include "whiteboard/TemplateTestOwner.h"
#include "whiteboard/shapes/ShapeTemplateDocument.h"
#include "whiteboard/shapes/VxSVGPartPath.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Text and comment nodes between tags are skipped, so sizes and positions in the result count
// elements alone. A null parent has no first child element and gives an empty list, not a failure.
QList<QDomElement> childElements(const QDomElement &parent)
{
    QList<QDomElement> children;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e;
    return children;
}

// "tag id key=value ..." for the attributes a reader looks at.
QString summary(const QDomElement &e)
{
    // Tag and id are put in without a check, so an element lacking an id still gets a second,
    // empty word. Callers that cut the summary at spaces can therefore rely on the id's place.
    QStringList words { e.tagName(), e.attribute("id") };
    // This list, not the order in the document, sets the order of the words, so expected strings
    // must follow it: bool stands before result even if the template has them the other way round.
    // An attribute that is not listed here goes unnoticed by the tests that compare summaries.
    for (const char *name :
        { "type", "method", "para1", "para2", "para3", "para4", "para5", "para6", "process",
            "customize", "bool", "result", "cx", "cy", "r", "rx", "ry", "d" }) {
        // Presence is tested rather than content, so an empty attribute still shows. The arrow
        // segments depend on this: their labels appear as "para2=" with nothing after it, which
        // differs from having no para2 at all.
        if (e.hasAttribute(name))
            words << QString("%1=%2").arg(name, e.attribute(name));
    }
    return words.join(' ');
}

// Looks through the direct children of the root and returns the first match. An unknown id gives a
// null element, which the table-driven tests below assert against so that the failure names the
// template.
QDomElement templateById(const QDomDocument &document, const QString &id)
{
    for (const QDomElement &g : childElements(document.documentElement())) {
        if (g.attribute("id") == id)
            return g;
    }
    return QDomElement();
}

// The order is part of what is tested: entry i is compared with the i-th child of the root. Adding
// or moving a template means changing this list and the count of 32 in the order test together.
const char *const kIds[] = { "VxBasicSegmentItemWith1Arrow", "VxBasicSegmentItemWith2Arrow",
    "VxBasicSegmentItem", "VxBasicTriangleItem", "VxBasicTrapezoidItem", "VxBasicParallelogramItem",
    "VxBasicRectangleItem", "VxBasic2DCircle", "VxBasicEllipseItem", "VxBasicNormalItemTrilateral",
    "VxBasicNormalItemPentagon", "VxBasicNormalItemHexagon", "VxBasicNormalItemHeptagon",
    "VxBasicNormalItemOctagon", "VxBasicRhombusItem", "VxBasicPentacleItem",
    "VxBasicHeartShapeItem", "VxBasicPlusItem", "VxBasicMinusItem", "VxBasicMultiplicationItem",
    "VxBasicDivisionItem", "VxBasicFlagItem", "VxBasicDialog1Item", "VxBasicDialog2Item",
    "VxBasicSingleArrowItem", "VxBasicDoubleArrowItem", "VxBasicBraceItem", "VxBasicBracketItem",
    "VxBasicEqualItem", "VxBasicUnequalItem", "VxBasicRightItem", "VxBasicWrongItem" };

} // namespace

// The raw bytes are checked first because the byte order mark and the line ends can't be seen in
// the parsed tree. The parsed document is then used for the root's attributes.
TEST(ShapeTemplateDocument, FrameOfTheFile)
{
    // Constructing a QFile just stores the path, so it may come before the resource is registered.
    // The open() call may not, which is why shapeTemplateDocument() stands between the two.
    QFile file(shapeTemplateResourcePath());
    shapeTemplateDocument(); // registers the resource
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The three bytes EF BB BF are the UTF-8 byte order mark, and the XML declaration must follow
    // them directly.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\""));
    // Each "\r\n" holds one "\n", so the two counts are equal just when no line ends in a bare
    // "\n".
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.contains("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\""));

    const QDomDocument document = shapeTemplateDocument();
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), "svg");
    // Without namespace processing the xmlns declarations stay ordinary attributes. The next two
    // checks, and the lookup of "xml:space" by its full prefixed name, depend on that.
    EXPECT_EQ(root.namespaceURI(), QString()); // read without namespace processing
    EXPECT_EQ(root.attribute("xmlns"), "http://www.w3.org/2000/svg");
    EXPECT_EQ(root.attribute("xmlns:xlink"), "http://www.w3.org/1999/xlink");
    const std::pair<const char *, const char *> attributes[]
        = { { "version", "1.1" }, { "id", "Layer_1" }, { "x", "0px" }, { "y", "0px" },
              { "width", "1280px" }, { "height", "1280px" }, { "viewBox", "0 0 1280 1280" },
              { "enable-background", "new 0 0 1280 1280" }, { "xml:space", "preserve" } };
    // A missing attribute reads as an empty string and so fails against these non-empty values.
    // The name is streamed because the values alone would not tell which attribute differs, as
    // "0px" and "1280px" are both used twice.
    for (const auto &a : attributes)
        EXPECT_EQ(root.attribute(a.first), a.second) << a.first;
}

TEST(ShapeTemplateDocument, ThirtyTwoTemplatesInOrder)
{
    const QDomDocument document = shapeTemplateDocument();
    ASSERT_FALSE(document.isNull());
    const QList<QDomElement> templates = childElements(document.documentElement());
    // This must be an ASSERT: the loop indexes both the template list and kIds up to 31, and a
    // shorter list would be read past its end.
    ASSERT_EQ(templates.size(), 32);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(templates[i].tagName(), "g");
        EXPECT_EQ(templates[i].attribute("id"), kIds[i]);
        const QString transform = templates[i].attribute("transform");
        // The shift has to be one of three known ones, but the test does not tie a given shift to
        // a given template.
        EXPECT_TRUE(transform == "translate(258,0)" || transform == "translate(512,256)"
            || transform == "translate(128,0)")
            << transform.toStdString();
        // Parts first, then exactly one logic element, last.
        const QList<QDomElement> children = childElements(templates[i]);
        // Stops the test before last() is called, since last() may not be used on an empty list.
        ASSERT_FALSE(children.isEmpty());
        EXPECT_EQ(children.last().tagName(), "logic") << kIds[i];
        // elementsByTagName searches at any depth, so together with the check on the last child
        // this also rules out a logic element nested inside a part.
        EXPECT_EQ(templates[i].elementsByTagName("logic").size(), 1);
    }
}

// Every template with handles, each child summarised as the readers see it.
TEST(ShapeTemplateDocument, TemplatesWithHandles)
{
    // The second command is relative: from 50,50 a step of -50,-50 ends at 0,0. The three segment
    // templates share this part, so it is written once.
    const QString segmentPart = "path A d=M50,50 l-50,-50";
    // Builds the seven logic items the segment templates have in common. They differ in the two
    // label texts, a and b, and in the build item: the arrow variants have empty labels and
    // customize=1, the plain segment has "A", "B" and process=SAME_A.
    auto segmentLogic = [](const QString &a, const QString &b, const QString &build) {
        return QStringList { "define DEP0 type=point method=oneOf para1=A:0",
            "define DEP1 type=point method=oneOf para1=A:1",
            "define DET0 type=text method=samePoint para1=DEP0 para2=" + a
                + " para3=Arial para4=6 para5=0xff0000 para6=fix",
            "define DET1 type=text method=samePoint para1=DEP1 para2=" + b
                + " para3=Arial para4=6 para5=0xff0000 para6=fix",
            build, "editor DEP0 result=posTran_DEP0", "editor DEP1 result=posTran_DEP1" };
    };
    // Parts and logic are listed in document order, which need not be the order of the ids: the
    // circle's builds stand as bd1, bd3, bd2. Whole lists are compared, so an extra, missing or
    // moved item fails as well as a changed one.
    const struct
    {
        const char *id;
        QStringList parts;
        QStringList logic;
    } cases[] = {
        { "VxBasicSegmentItemWith1Arrow", { segmentPart },
            segmentLogic("", "", "build bd1 customize=1") },
        { "VxBasicSegmentItemWith2Arrow", { segmentPart },
            segmentLogic("", "", "build bd1 customize=1") },
        { "VxBasicSegmentItem", { segmentPart },
            segmentLogic("A", "B", "build bd1 process=SAME_A") },
        { "VxBasicTriangleItem", { "path A d=M70,-180 L0,0  L180,0z" },
            { "define DEP0 type=point method=oneOf para1=A:0",
                "define DEP1 type=point method=oneOf para1=A:1",
                "define DEP2 type=point method=oneOf para1=A:2", "build bd1 process=SAME_A",
                "editor DEP0 result=posTran_DEP0", "editor DEP1 result=posTran_DEP1",
                "editor DEP2 result=posTran_DEP2" } },
        { "VxBasicTrapezoidItem", { "path A d=M-60,-60 L60,-60 L120,60 L-120,60z" },
            { "define DEP0 type=point method=oneOf para1=A:1",
                "define DEP1 type=point method=middle para1=A:0 para2=A:1",
                "define DEP2 type=point method=oneOf para1=A:2",
                "define DEP3 type=point method=middle para1=A:2 para2=A:3",
                "define DEL1 type=line method=lineWithTwoPt para1=DEP1 para2=DEP3",
                "define DEL2 type=line method=lineWithTwoPt para1=DEP1 para2=DEP3",
                "define DED1 type=dis method=vertDis para1=DEP0 para2=DEL1",
                "define DED2 type=dis method=vertDis para1=DEP2 para2=DEL2",
                "define DEB1 type=bool method=satisfyRange para1=DED1 para2=0 para3=DED2",
                "build bd1 process=SAME_A",
                "editor DEP0 bool=DEB1 result=posTranX_DEP0 negTranX_A:0" } },
        { "VxBasicParallelogramItem", { "path A d=M-50,-70 L-90,70 L50,70 L90,-70z" },
            { "define DEP0 type=point method=oneOf para1=A:0",
                "define DEL1 type=line method=lineWithTwoPt para1=A:0 para2=A:2",
                "define DEL2 type=line method=lineWithTwoPt para1=A:1 para2=A:3",
                "define DED2 type=dis method=vertDis para1=DEP0 para2=DEL2",
                "define DED3 type=dis method=vertDis para1=A:3 para2=DEL1",
                "define DEB2 type=bool method=satisfyRange para1=DED2 para2=0 para3=DED3",
                "build bd1 process=SAME_A",
                "editor DEP0 bool=DEB2 result=posTranX_DEP0 negTranX_A:2" } },
        { "VxBasicRectangleItem", { "path A d=M0,0 L0,150 L150,150 L150,0z" },
            { "define DEP0 type=point method=oneOf para1=A:3", "build bd1 process=SAME_A" } },
        { "VxBasic2DCircle",
            { "circle A cx=0 cy=0 r=50", "circle B cx=0 cy=0 r=2", "path C d=M0,0 L50,0" },
            { "define DEP0 type=point method=null para1=50 para2=0",
                "define DEP1 type=point method=null para1=0 para2=0",
                "define DEP2 type=point method=middle para1=DEP0 para2=DEP1",
                "build bd1 process=SAME_A", "build bd3 customize=1", "build bd2 customize=1" } },
        { "VxBasicEllipseItem", { "ellipse A cx=0 cy=0 rx=100 ry=100" },
            { "define DEP0 type=point method=null para1=100 para2=0",
                "build bd1 process=SAME_A" } },
    };
    const QDomDocument document = shapeTemplateDocument();
    for (const auto &c : cases) {
        const QDomElement g = templateById(document, c.id);
        ASSERT_FALSE(g.isNull()) << c.id;
        QStringList parts;
        QStringList logic;
        // Parts and logic items go into separate lists, so this loop would not notice a part
        // placed after the logic. The order test above covers that.
        for (const QDomElement &child : childElements(g)) {
            if (child.tagName() == "logic") {
                for (const QDomElement &item : childElements(child))
                    logic << summary(item);
            } else {
                parts << summary(child);
            }
        }
        EXPECT_EQ(parts, c.parts) << c.id;
        EXPECT_EQ(logic, c.logic) << c.id;
    }
}

// The outlines without handles: one path A, the command structure listed for each shape, and a
// point list whose bounding box has the listed size; their logic is one null point and SAME_A.
TEST(ShapeTemplateDocument, OutlinesWithoutHandles)
{
    const struct
    {
        const char *id;
        const char *commands; // the path's command letters, upper case as written
        // The size is that of the box around the points the reader returns, not around the curve
        // drawn through them, so a change in which points are listed can alter it while the
        // picture stays the same.
        double width, height;
    } cases[] = {
        { "VxBasicNormalItemTrilateral", "M L L L Z", 189.0, 163.7 },
        { "VxBasicNormalItemPentagon", "M L L L L L Z", 189.0, 179.7 },
        { "VxBasicNormalItemHexagon", "M L L L L L L Z", 204.1, 176.7 },
        { "VxBasicNormalItemHeptagon", "M L L L L L L L Z", 189.0, 184.3 },
        { "VxBasicNormalItemOctagon", "M L L L L L L L L Z", 189.0, 189.0 },
        { "VxBasicRhombusItem", "M L L L L Z", 189.0, 189.0 },
        { "VxBasicPentacleItem", "M L L L L L L L L L L Z", 157.3, 149.6 },
        { "VxBasicHeartShapeItem", "M C C C L C C C C Z", 189.0, 159.1 },
        { "VxBasicPlusItem", "M L L L L L L L L L L L L Z", 173.9, 173.9 },
        { "VxBasicMinusItem", "M L L L L Z", 173.9, 31.3 },
        { "VxBasicMultiplicationItem", "M L L L L L L L L L L L L Z", 151.2, 151.2 },
        { "VxBasicDivisionItem", "M C C C C Z M L L L L Z M C C C C Z", 173.9, 165.1 },
        { "VxBasicFlagItem", "M L L L L L L L Z", 189.0, 193.1 },
        { "VxBasicDialog1Item", "M L L C L C L L L L C L C Z", 189.0, 161.8 },
        { "VxBasicDialog2Item", "M C C L L C C C Z", 189.0, 188.9 },
        { "VxBasicSingleArrowItem", "M L L L L L L L Z", 226.8, 179.8 },
        { "VxBasicDoubleArrowItem", "M L L L L L L L L L L Z", 226.8, 144.0 },
        { "VxBasicBraceItem", "M h c v l l v c h", 42.6, 121.3 },
        { "VxBasicBracketItem", "M h c v c h", 24.8, 120.6 },
        { "VxBasicEqualItem", "M L L L L Z M L L L L Z", 173.9, 82.5 },
        { "VxBasicUnequalItem", "M L L L L L L L L L L L L L L L L L L L L Z", 173.9, 163.8 },
        { "VxBasicRightItem", "M C L L L L C L Z", 173.9, 158.2 },
        { "VxBasicWrongItem", "M L C C C L C C C L C C C C C Z", 151.2, 150.5 },
    };
    const QDomDocument document = shapeTemplateDocument();
    for (const auto &c : cases) {
        const QDomElement g = templateById(document, c.id);
        ASSERT_FALSE(g.isNull()) << c.id;
        const QList<QDomElement> children = childElements(g);
        // One path and one logic element. The ASSERT also protects the use of children[1] below.
        ASSERT_EQ(children.size(), 2) << c.id;
        // Takes the first two words, tag and id, and leaves out the path data, which is checked by
        // its letters and its size instead.
        EXPECT_EQ(summary(children[0]).section(' ', 0, 1), "path A") << c.id;
        QStringList logic;
        for (const QDomElement &item : childElements(children[1]))
            logic << summary(item);
        EXPECT_EQ(logic,
            (QStringList {
                "define DEP0 type=point method=null para1=0 para2=0", "build bd1 process=SAME_A" }))
            << c.id;

        const QString d = children[0].attribute("d");
        QStringList letters;
        for (const QChar ch : d) {
            // Any letter counts as a command, so a number written with an exponent would add an
            // "e" and fail the comparison. Only the closing letter is folded to upper case; for
            // the others case matters, as in the brace's relative "h c v l l v c h".
            if (ch.isLetter())
                letters << QString(ch.toLower() == 'z' ? QChar('Z') : ch);
        }
        EXPECT_EQ(letters.join(' '), c.commands) << c.id;

        QVector<QPointF> points;
        QVector<QVariantMap> segments;
        VxSVGPartPath::readPathData(d, &points, &segments);
        ASSERT_FALSE(points.isEmpty()) << c.id;
        // Starting from the first point rather than from zero keeps the origin out of the box when
        // the outline does not reach it. The ASSERT above makes points[0] valid.
        double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
        for (const QPointF &p : points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        // The table has one decimal, so the tolerance is half of its last digit: a listed 163.7
        // accepts about 163.65 to 163.75.
        EXPECT_NEAR(right - left, c.width, 0.05) << c.id;
        EXPECT_NEAR(bottom - top, c.height, 0.05) << c.id;
    }
}

// The worked example: the trapezoid's path reads into its four corners and five commands.
TEST(ShapeTemplateDocument, TrapezoidPathReadsAsTheWorkedExample)
{
    const QDomElement g = templateById(shapeTemplateDocument(), "VxBasicTrapezoidItem");
    // The null arguments show that the path data is read from the element alone, with no other
    // object needed.
    const VxSVGPartPath part(nullptr, nullptr, g.firstChildElement("path"));
    // The data "M-60,-60 L60,-60 L120,60 L-120,60z" gives four points for five commands, because
    // the closing z adds no point of its own.
    EXPECT_EQ(
        part.points(), (QVector<QPointF> { { -60, -60 }, { 60, -60 }, { 120, 60 }, { -120, 60 } }));
    QStringList ops;
    for (const QVariantMap &s : part.segments())
        ops << s.value("op").toString();
    EXPECT_EQ(ops, (QStringList { "M", "L", "L", "L", "Z" }));
}

TEST(ShapeTemplateDocument, TextThatIsNoXmlGivesANullDocument)
{
    // The text breaks off inside a tag, right after an equals sign, so the parser has to give up
    // midway.
    EXPECT_TRUE(shapeTemplateDocumentFrom("<svg><g id=").isNull());
    EXPECT_TRUE(shapeTemplateDocumentFrom("").isNull());
    // The counter-check: a function that returned a null document for whatever it was given would
    // pass the two lines above but not this one.
    EXPECT_FALSE(shapeTemplateDocumentFrom("<svg/>").isNull());
}
