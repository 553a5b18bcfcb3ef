/*
 * Drives a shape item, built from an element of an SVG template document, through presses, handle
 * moves, JSON, cloning and geometry changes, and checks what it reports. All tests but the one
 * without handles start from a trapezoid, which several of them first size with a press, a move
 * and a lift. The box is often read twice, from the item and from its template centre, because the
 * two must agree after a change. JSON and clone tests compare a second item with the first. Each
 * test builds its own items, so no state passes between tests.
 */
#include "whiteboard/TemplateTestOwner.h"
#include "whiteboard/shapes/ShapeTemplateDocument.h"
#include "whiteboard/shapes/VxDisciplineItem.h"
#include "whiteboard/shapes/VxSVGCenter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

namespace {

inline void PrintTo(const QRectF &r, std::ostream *os)
{
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

// Keeps the template document beside the item made from its root element. Members are initialised
// in declaration order, so document has to stay above item; on destruction the item goes first.
struct TrapezoidItem
{
    TrapezoidItem()
        : document(shapeTemplateDocument()),
          item(std::make_unique<VxDisciplineItem>(
              QStringLiteral("VxBasicTrapezoidItem"), document.documentElement()))
    {
    }
    // One complete gesture with a single move and empty parameters. The move and the lift share
    // the same point, so the lift adds no distance.
    void drag(QPointF from, QPointF to)
    {
        item->touchBegin(from, {});
        item->touchMove(to, {});
        item->touchEnd(to, {});
    }
    QDomDocument document;
    std::unique_ptr<VxDisciplineItem> item;
};

// Uses an absolute tolerance of 1e-3 because scaled outlines rarely land on exact doubles. A
// larger difference in any one of the four values makes the result false.
bool near(const QRectF &a, const QRectF &b)
{
    return std::abs(a.left() - b.left()) < 1e-3 && std::abs(a.top() - b.top()) < 1e-3
        && std::abs(a.width() - b.width()) < 1e-3 && std::abs(a.height() - b.height()) < 1e-3;
}

} // namespace

TEST(DisciplineItem, DragCreatesTheTemplateAtTheDraggedSizeKeepingItsProportions)
{
    // The expected box is the largest one with the template's proportions that fits the dragged
    // extent: 300 by 100 allows 200 by 100, and 240 by 300 allows 240 by 120. A height of 0 is
    // taken as 1, so 60 by 0 gives 2 by 1. The box starts at the press point and extends right and
    // down, even when the drag goes up and left.
    struct Case
    {
        const char *name;
        QPointF from, to;
        QRectF box;
    };
    // The trapezoid is twice as wide as it is high.
    const Case cases[] = {
        { "wider than the template: the height decides", { 100, 100 }, { 400, 200 },
            { 100, 100, 200, 100 } },
        { "taller than the template: the width decides", { 100, 100 }, { 340, 400 },
            { 100, 100, 240, 120 } },
        { "up and left: the same size", { 400, 200 }, { 100, 100 }, { 400, 200, 200, 100 } },
        { "no height beyond the threshold counts as 1", { 0, 0 }, { 60, 0 }, { 0, 0, 2, 1 } },
        { "no width beyond the threshold counts as 1", { 0, 0 }, { 0, 60 }, { 0, 0, 1, 0.5 } },
        { "inside the threshold: the initial width of 2", { 50, 50 }, { 58, 57 },
            { 50, 50, 2, 1 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TrapezoidItem t;
        t.drag(c.from, c.to);
        EXPECT_TRUE(near(t.item->boundingBox(), c.box)) << t.item->boundingBox().width() << "x"
                                                        << t.item->boundingBox().height();
        EXPECT_TRUE(near(t.item->templateCenter()->boundingRect(), c.box));
        // The item's painted bounds hold the box and the handles around it.
        EXPECT_TRUE(t.item->boundingRect().contains(c.box));
    }
}

TEST(DisciplineItem, HandleDragThroughTheItemMovesTheTemplateHandle)
{
    TrapezoidItem t;
    t.drag({ 0, 0 }, { 240, 120 }); // the template's own size: one unit per template unit
    const QPointF handle = t.item->getParameters("DEP0").toPointF();
    // A point about 3.6 units away still hits the handle, while a distant one yields an empty
    // name.
    EXPECT_EQ(t.item->adjustPointAt(handle + QPointF(3, 2)), "DEP0");
    EXPECT_EQ(t.item->adjustPointAt(QPointF(-500, -500)), "");

    const QRectF before = t.item->boundingBox();
    t.item->updateAdjustPoint("DEP0", handle + QPointF(-20, 0));
    EXPECT_NEAR(t.item->getParameters("DEP0").toPointF().x(), handle.x() - 20, 1e-3);
    // The item's box still reports the template's box.
    EXPECT_TRUE(near(t.item->boundingBox(), t.item->templateCenter()->boundingRect()));
    // The handle moved along x alone, so the vertical centre must stay; the horizontal centre is
    // not checked.
    EXPECT_NEAR(t.item->boundingBox().center().y(), before.center().y(), 1e-3);

    // A locked-out editor answers no handle.
    t.item->setEditable(false);
    EXPECT_EQ(t.item->adjustPointAt(t.item->getParameters("DEP0").toPointF()), "");
}

TEST(DisciplineItem, JsonKeysAreRead)
{
    struct Case
    {
        const char *key;
        QJsonValue value;
        // What the item reads: for "ArtObj_Width" the width, else the colour's argb.
        QVariant expected;
    };
    // -16777216 is 0xFF000000 read as a signed 32-bit number, black with full alpha. Alpha 0.5
    // replaces that alpha: 0.5 * 255 = 127.5, expected as 128.
    QJsonObject solid { { "Solid", -16777216 }, { "Alpha", 0.5 } };
    const Case cases[] = {
        { "ArtObj_Width", QJsonValue("2.5"), 2.5f },
        { "ArtObj_Width", QJsonValue(3), 3.0f },
        { "ArtObj_Width", QJsonValue(2.5), 0.0f },
        { "ArtObj_Width", QJsonValue("wide"), 0.0f },
        { "ArtObj_Color0", QJsonValue("255,10,20,30"), QColor(10, 20, 30, 255) },
        { "LineColor", QJsonValue("10,20,30"), QColor(10, 20, 30, 255) },
        { "ArtObj_Color1", QJsonValue("10,20,30,40,50"), QColor() },
        { "ArtVectObj_BKColor", QJsonValue("red"), QColor(Qt::red) },
        { "ArtObj_LiquidColor3", QJsonValue(solid), QColor(0, 0, 0, 128) },
        { "FillColor", QJsonValue(QJsonObject { { "Solid", 1.5 } }), QColor(0, 0, 0, 0) },
    };
    // Widths are read from numeric text or a whole number, while the JSON number 2.5 and the text
    // "wide" both give 0. Colour text may have three parts (red, green, blue, made opaque), four
    // with alpha in front, or be a colour name; five parts leave the colour invalid.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        TrapezoidItem t;
        QJsonObject json { { c.key, c.value } };
        t.item->fromJSONObj(json);
        if (QString(c.key) == "ArtObj_Width") {
            EXPECT_FLOAT_EQ(t.item->getParameters("Width").toFloat(), c.expected.toFloat());
        } else {
            const QColor colour = t.item->colorFor("draw", c.key);
            const QColor expected = c.expected.value<QColor>();
            // Validity is compared on its own because an invalid QColor still returns an rgba
            // value.
            EXPECT_EQ(colour.isValid(), expected.isValid());
            if (expected.isValid())
                EXPECT_EQ(colour.rgba(), expected.rgba());
        }
    }
}

TEST(DisciplineItem, JsonRoundTripsHandlesAndGeometry)
{
    TrapezoidItem t;
    t.drag({ 10, 20 }, { 250, 140 });
    // With the handle off its default place, the comparison below fails if Control is either not
    // written or not read.
    t.item->updateAdjustPoint("DEP0", t.item->getParameters("DEP0").toPointF() + QPointF(-20, 0));
    QJsonObject json;
    t.item->toJSONObj(json);
    EXPECT_EQ(json.value("InitBound").toString(), "0,0");
    ASSERT_TRUE(json.value("Control").isString());

    TrapezoidItem copy;
    // The copy was never dragged, so its box and its handle position both have to come from the
    // JSON.
    copy.item->fromJSONObj(json);
    EXPECT_TRUE(json.value("Control").isArray()); // the reading leaves the numbers parsed
    const QPointF read = copy.item->templateCenter()->editorPoint(QMatrix(), "DEP0").toPointF();
    const QPointF written = t.item->templateCenter()->editorPoint(QMatrix(), "DEP0").toPointF();
    EXPECT_NEAR(read.x(), written.x(), 1e-3);
    EXPECT_NEAR(read.y(), written.y(), 1e-3);
    EXPECT_TRUE(near(copy.item->boundingBox(), t.item->boundingBox()));
}

TEST(DisciplineItem, TemplateWithoutHandlesWritesNoControl)
{
    QDomDocument document = shapeTemplateDocumentFrom(
        "<svg><g id='Plain'><path id='A' d='M0,0 L10,0 L10,10z'/></g></svg>");
    VxDisciplineItem item("Plain", document.documentElement());
    QJsonObject json;
    item.toJSONObj(json);
    EXPECT_FALSE(json.contains("Control"));
    EXPECT_EQ(json.value("InitBound").toString(), "0,0");
}

TEST(DisciplineItem, ColoursAndStyleAskedByTheTemplate)
{
    TrapezoidItem t;
    VxDisciplineItem &item = *t.item;
    EXPECT_EQ(VxDisciplineItem::colourKeys().size(), 36);
    EXPECT_EQ(item.fillColorKey("any"), "ArtObj_Color1");
    EXPECT_EQ(item.lineColorKey("any"), "ArtObj_Color0");
    EXPECT_EQ(item.liquidColorKey("a", "b"), "ArtObj_LiquidColor");
    EXPECT_EQ(item.penStyleFor("any"), Qt::SolidLine);
    EXPECT_FALSE(item.getParameters("isSelectionInflate").toBool());
    EXPECT_EQ(item.getParameters("showName").toString(), "ID_ITEM_DISCIPLINE");

    // No table entry: "bits,alpha" for draw and fill, opaque black for a bare draw key.
    EXPECT_EQ(item.colorFor("draw", "nothing").rgba(), qRgba(0, 0, 0, 255));
    EXPECT_FALSE(item.colorFor("fill", "nothing").isValid());
    // -16711936 is 0xFF00FF00 as a signed 32-bit number, opaque green. 99999999999 does not fit
    // into 32 bits, so draw falls back to opaque black, and a liquid key does not accept this form
    // at all.
    EXPECT_EQ(item.colorFor("fill", "-16711936,1").rgba(), qRgba(0, 255, 0, 255));
    EXPECT_EQ(item.colorFor("draw", "99999999999,1").rgba(), qRgba(0, 0, 0, 255));
    EXPECT_FALSE(item.colorFor("liquid", "-16711936,1").isValid());

    item.setColour("ArtObj_Color0", Qt::blue);
    EXPECT_EQ(item.colorFor("draw", "ArtObj_Color0"), QColor(Qt::blue));
    std::unique_ptr<VxDisciplineItem> copy(item.clone());
    // A clone starts without the colours set on its source, unlike the handles and the box, which
    // it keeps.
    EXPECT_FALSE(copy->colour("ArtObj_Color0").isValid());
}

TEST(DisciplineItem, HandleSetLeavesOutTheMenuCorner)
{
    TrapezoidItem t;
    // Handle 3 is the one left out. Locking the item then reduces the set to handle 0.
    EXPECT_EQ(t.item->handleSet(), (QSet<int> { 0, 1, 2, 4, 5, 6, 7, 8, 9 }));
    t.item->setParameters("LockIn", true);
    EXPECT_EQ(t.item->handleSet(), (QSet<int> { 0 }));
}

TEST(DisciplineItem, CloneKeepsMovedHandlesAndBox)
{
    TrapezoidItem t;
    t.drag({ 0, 0 }, { 240, 120 });
    t.item->updateAdjustPoint("DEP0", t.item->getParameters("DEP0").toPointF() + QPointF(-20, 0));
    std::unique_ptr<VxDisciplineItem> copy(t.item->clone());
    EXPECT_EQ(copy->templateCenter()->editorPoint(QMatrix(), "DEP0"),
        t.item->templateCenter()->editorPoint(QMatrix(), "DEP0"));
    EXPECT_TRUE(near(copy->boundingBox(), t.item->boundingBox()));
}

TEST(DisciplineItem, MovingTurningAndRestoring)
{
    TrapezoidItem t;
    t.drag({ 0, 0 }, { 240, 120 });
    const QRectF box = t.item->boundingBox();
    // Taken before the move and the scaling, so that restoreGeometry can undo both in one call.
    const QMatrix stored = t.item->storedMatrix();
    t.item->translateBy(30, -10);
    EXPECT_TRUE(near(t.item->boundingBox(), box.translated(30, -10)));
    EXPECT_TRUE(near(t.item->templateCenter()->boundingRect(), box.translated(30, -10)));

    // Scaling about the box's own top left corner keeps that corner fixed while the width halves
    // from 240 to 120.
    t.item->scaleBy(t.item->boundingBox().topLeft(), 0.5f, 0.5f);
    EXPECT_NEAR(t.item->boundingBox().width(), box.width() / 2, 1e-3);

    t.item->restoreGeometry(0.0f, stored, box);
    EXPECT_TRUE(near(t.item->boundingBox(), box));
    EXPECT_TRUE(near(t.item->templateCenter()->boundingRect(), box));
}
