// The item base's geometry: where moves, rotations, scalings and re-centring put the corners.
#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/shapes/PlaneTransforms.h"

#include <QGraphicsScene>
#include <QPolygonF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Checks with worked numbers where an item's corners land after it is moved, turned, scaled or
// re-centred. The rule behind the expectations is that the stored matrix carries moves and
// scalings, while the angle is applied afterwards about the centre of the resulting box.
// ContentItem derives its box from the stored matrix; a plain VxPrimitiveItem has its box set
// directly. Tests change an item, read its drawn corners and compare them with points computed by
// the small helpers. With y pointing down, positive angles turn clockwise.
const float kHalfPi = 1.57079637f;

// An item that keeps its content in its own coordinates, as strokes do: its box is the content
// rectangle mapped by the stored matrix.
class ContentItem : public VxPrimitiveItem
{
public:
    explicit ContentItem(QRectF content)
        : VxPrimitiveItem(QStringLiteral("ID_TEST_CONTENT"))
        , content(content)
    {
        // Hands the base class the same rectangle as its box. Inside the body, content names the
        // parameter, which hides the field of equal value.
        setBoundingBox(content, false);
    }
    // mapRect gives an upright rectangle, so this is the box before rotation: a stored move by
    // (10, -4) turns (0, 0, 100, 50) into (10, -4, 100, 50).
    QRectF boundingBox() override { return m_storedMatrix.mapRect(content); }
    // Ignores the proposed scaling and answers with the flag, so a test can force scaleOrMove down
    // either path.
    bool canScale(QPointF, float, float) override { return scalable; }
    QRectF content;
    bool scalable = true;
};

// Corners as drawn, rotation included, starting from the item's own top-left and going round by
// way of the top-right. A value that does not convert gives an empty polygon.
QPolygonF corners(VxPrimitiveItem &item)
{
    return item.getParameters("GroupInitPoints").value<QPolygonF>();
}

void expectCorners(VxPrimitiveItem &item, const QPolygonF &expected, double tolerance = 1e-3)
{
    const QPolygonF actual = corners(item);
    // Stops this helper before it indexes a polygon that is too short. A failed assertion returns
    // from the helper alone, and the calling test goes on.
    ASSERT_EQ(actual.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), tolerance) << "corner " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), tolerance) << "corner " << i;
    }
}

// Same corner order as corners(). Built by hand because a QPolygonF made from a QRectF repeats the
// first point at the end.
QPolygonF rect(double x, double y, double w, double h)
{
    return QPolygonF(
        { QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h) });
}

// Works out the rotation without the item's own code. A quarter turn of (100, 25) about (50, 25)
// takes the offset (50, 0) to (0, 50), giving (50, 75).
QPointF rotated(QPointF p, QPointF centre, double radians)
{
    const double c = std::cos(radians), s = std::sin(radians);
    const QPointF r = p - centre;
    return centre + QPointF(r.x() * c - r.y() * s, r.x() * s + r.y() * c);
}

} // namespace

TEST(ItemGeometry, AngleRotatesAboutTheBoxCentre)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    // Without a box there is no centre to turn about: the angle is kept, but the matrix stays the
    // identity.
    item.setParameters("Angle", 1.5708);
    EXPECT_TRUE(item.graphicsMatrix().isIdentity()); // no box yet
    EXPECT_EQ(item.getParameters("Angle").toFloat(), 1.5708f);

    item.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    item.setParameters("Angle", 1.5708);
    // The middle of the right edge, which a quarter turn about (50, 25) brings to the middle below
    // the centre.
    const QPointF p = item.graphicsMatrix().map(QPointF(100, 25));
    EXPECT_NEAR(p.x(), 50, 1e-3);
    EXPECT_NEAR(p.y(), 75, 1e-3);
    EXPECT_EQ(item.graphicsMatrix(),
        matrixRotateAt(VxPrimitiveItem::degreesOf(1.5708f), QPointF(50, 25)));
    // Degrees are taken with pi as 3.1415926 in single precision.
    EXPECT_EQ(VxPrimitiveItem::degreesOf(1.5708f), float(double(1.5708f) * 180.0 / 3.1415926));
}

TEST(ItemGeometry, MatrixTextAndMatrixValue)
{
    VxPrimitiveItem byText("ID_ITEM_STROKE");
    byText.setParameters("Matrix", QStringLiteral("1,0,0,1,10,20"));
    VxPrimitiveItem byValue("ID_ITEM_STROKE");
    byValue.setParameters("Matrix", QMatrix(1, 0, 0, 1, 10, 20));
    EXPECT_EQ(byText.graphicsMatrix().map(QPointF(1, 1)), QPointF(11, 21));
    EXPECT_EQ(byText.graphicsMatrix(), byValue.graphicsMatrix());
    EXPECT_EQ(byText.itemMatrix(), byText.graphicsMatrix());

    // Five numbers instead of six, then a plain integer: both are refused and the earlier matrix
    // stays.
    byText.setParameters("Matrix", QStringLiteral("2,0,0,2,1"));
    byText.setParameters("Matrix", 5);
    EXPECT_EQ(byText.graphicsMatrix(), QMatrix(1, 0, 0, 1, 10, 20));

    byText.setItemMatrix(QMatrix(2, 0, 0, 2, 0, 0));
    EXPECT_EQ(byText.getParameters("Matrix").value<QMatrix>(), QMatrix(2, 0, 0, 2, 0, 0));
    byText.setParameters("MatrixCombine", QMatrix(1, 0, 0, 1, 5, 0));
    // The combined matrix acts after the present one: (1, 1) is doubled to (2, 2), then moved to
    // (7, 2). The other order would give (12, 2).
    EXPECT_EQ(byText.graphicsMatrix().map(QPointF(1, 1)), QPointF(7, 2));
}

TEST(ItemGeometry, BaseTranslationMovesStoredMatrixAndCoverOnly)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    item.setParameters("CoverLayer", "true");
    item.scratch(QPointF(10, 10), QPointF(10, 10), 4);
    const QRectF coverBefore = item.coverPath().boundingRect();
    item.translateBy(5, 0);
    EXPECT_EQ(item.storedMatrix(), QMatrix(1, 0, 0, 1, 5, 0));
    // The base class does not derive its box from the stored matrix, so the box stays put while
    // the matrix and the cover path move by 5.
    EXPECT_EQ(item.boundingBox(), QRectF(0, 0, 100, 50));
    EXPECT_EQ(item.coverPath().boundingRect(), coverBefore.translated(5, 0));
}

TEST(ItemGeometry, RotationAboutItsOwnCentreKeepsTheStoredMatrix)
{
    ContentItem item(QRectF(0, 0, 100, 50));
    item.rotateBy(QPointF(50, 25), kHalfPi);
    // The box centre does not move, so no shift may creep into the stored matrix. The turn lives
    // in the angle alone.
    EXPECT_TRUE(item.storedMatrix().isIdentity());
    EXPECT_EQ(item.getParameters("Angle").toFloat(), kHalfPi);
    // The top-left (0, 0) lies at (-50, -25) from the centre. A quarter turn makes that (25, -50),
    // which puts the corner at (75, -25).
    expectCorners(
        item, QPolygonF({ QPointF(75, -25), QPointF(75, 75), QPointF(25, 75), QPointF(25, -25) }));
    item.rotateBy(QPointF(50, 25), 0.5f);
    // Successive turns add up in single precision, hence the exact comparison with a float sum.
    EXPECT_EQ(item.getParameters("Angle").toFloat(), kHalfPi + 0.5f);
}

TEST(ItemGeometry, RotationAboutAForeignCentre)
{
    const QPointF centre(-20, 10);
    for (const float radians : { kHalfPi, 0.5f, -2.0f }) {
        ContentItem item(QRectF(0, 0, 100, 50));
        // Turning about a foreign centre splits into a move of the box and a turn about its own
        // centre. For the quarter turn, the box centre (50, 25) goes to (-35, 80), so the box
        // moves by (-85, 55).
        item.rotateBy(centre, radians);
        // The item turns radians into degrees with a shortened pi. Going through the same degrees
        // keeps that small difference out of the expected corners.
        const double angle = double(VxPrimitiveItem::degreesOf(radians)) * M_PI / 180;
        QPolygonF expected;
        for (const QPointF &p : rect(0, 0, 100, 50))
            expected << rotated(p, centre, angle);
        expectCorners(item, expected);
        // The rotation centre of the graphics matrix follows the box centre.
        EXPECT_EQ(item.graphicsMatrix(),
            matrixRotateAt(VxPrimitiveItem::degreesOf(radians), item.boundingBox().center()));
    }
}

TEST(ItemGeometry, TranslationOfARotatedItemMovesItOnScreen)
{
    ContentItem item(QRectF(0, 0, 100, 50));
    item.rotateBy(QPointF(0, 0), 0.7f);
    const QPolygonF before = corners(item);
    item.translateBy(10, -4);
    // Box and rotation centre move together, so the drawn corners shift by exactly the given
    // offset, whatever the angle.
    expectCorners(item, before.translated(10, -4));
    // The content starts at x = 0 and is not scaled, so the stored shift equals the left edge of
    // the box.
    EXPECT_EQ(item.storedMatrix().dx(), item.boundingBox().left());
}

TEST(ItemGeometry, ScalingAboutAnAnchorOfARotatedItem)
{
    ContentItem item(QRectF(0, 0, 100, 50));
    item.rotateBy(QPointF(50, 25), kHalfPi);
    // Anchor on the item's top-left corner as seen on screen; double along the item's own x axis,
    // which the quarter turn shows vertically.
    item.scaleBy(QPointF(75, -25), 2, 1);
    // Doubling the width shifts the centre the item turns about, so the box has to move too. It
    // becomes (-50, 50, 200, 50) with centre (50, 75), and turning about that centre brings the
    // top-left back to the anchor (75, -25).
    EXPECT_EQ(item.boundingBox().size(), QSizeF(200, 50));
    expectCorners(item,
        QPolygonF({ QPointF(75, -25), QPointF(75, 175), QPointF(25, 175), QPointF(25, -25) }));
    // The rotation stays about the centre of the (moved) box.
    EXPECT_EQ(item.graphicsMatrix(),
        matrixRotateAt(VxPrimitiveItem::degreesOf(kHalfPi), item.boundingBox().center()));

    // A second scaling on the other axis about the opposite corner.
    item.scaleBy(QPointF(25, 175), 1, 0.5f);
    // Halving the item's own height shows as a narrower shape on screen: x 25..75 becomes 25..50,
    // with the anchored side at x = 25 fixed.
    expectCorners(item,
        QPolygonF({ QPointF(50, -25), QPointF(50, 175), QPointF(25, 175), QPointF(25, -25) }));
}

TEST(ItemGeometry, ScaleOrMoveMovesWhenTheItemCannotScale)
{
    ContentItem item(QRectF(10, 10, 20, 20));
    item.scalable = false;
    item.scaleOrMove(QPointF(0, 0), 2, 3);
    // The top-left goes where the scaling would take it, (10 * 2, 10 * 3) = (20, 30), and the size
    // stays 20 by 20.
    EXPECT_EQ(item.boundingBox(), QRectF(20, 30, 20, 20));
    item.scalable = true;
    // Anchored on the present top-left corner, so the box grows in place from 20 to 40.
    item.scaleOrMove(QPointF(20, 30), 2, 2);
    EXPECT_EQ(item.boundingBox(), QRectF(20, 30, 40, 40));
}

TEST(ItemGeometry, ReCentringKeepsTheItemWhereItWasDrawn)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    item.setParameters("Angle", 0.6);
    // Taken before the box changes, since it describes where the enlarged content must stay on
    // screen.
    const QMatrix before = item.graphicsMatrix();
    // The box grows to the right and down (a text box taking more text), rotation still about
    // the old centre.
    const QRectF grown(0, 0, 180, 90);
    item.setBoundingBox(grown, false);
    QPolygonF expected;
    for (const QPointF &p : rect(0, 0, 180, 90))
        expected << before.map(p);
    // Takes the old box. The new centre (90, 45) was drawn at before.map(90, 45), and the box
    // moves by the difference so that turning about its own centre gives the same picture.
    item.moveCenterTo(QRectF(0, 0, 100, 50));
    expectCorners(item, expected, 1e-6);
    EXPECT_EQ(item.boundingBox().size(), grown.size());
    EXPECT_EQ(item.graphicsMatrix(),
        matrixRotateAt(VxPrimitiveItem::degreesOf(0.6f), item.boundingBox().center()));
    // The grown box started at (0, 0), so its new top-left is the whole shift, and the stored
    // matrix must hold exactly that.
    const QPointF shift = item.boundingBox().topLeft();
    EXPECT_EQ(item.storedMatrix(), QMatrix(1, 0, 0, 1, shift.x(), shift.y()));
}

TEST(ItemGeometry, MatrixFromRectsMapsOneOntoTheOther)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setMatrixFromRects(QRectF(0, 0, 10, 10), QRectF(5, 5, 20, 40));
    EXPECT_EQ(item.storedMatrix().map(QPointF(0, 0)), QPointF(5, 5));
    // Width 10 to 20 and height 10 to 40 mean factors 2 and 4, so (10, 10) lands on (5 + 20, 5 +
    // 40).
    EXPECT_EQ(item.storedMatrix().map(QPointF(10, 10)), QPointF(25, 45));
}

TEST(ItemGeometry, MatrixUnGroupMovesByTheCentreShift)
{
    ContentItem item(QRectF(0, 0, 100, 50));
    QMatrix group;
    group.translate(3, 4);
    // The group matrix takes the centre (50, 25) to (53, 29), and the item moves by that
    // difference, (3, 4).
    item.setParameters("MatrixUnGroup", group);
    expectCorners(item, rect(3, 4, 100, 50));
}

TEST(ItemGeometry, HitTestsOfARotatedItem)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("BoundingBox", QStringLiteral("0,0,100,20"));
    item.setParameters("Angle", kHalfPi);
    // Rotated a quarter turn about (50, 10): it now covers x 40..60, y -40..60.
    EXPECT_TRUE(item.containsPoint(QPointF(50, -35), {}));
    // This point lies inside the unturned box, so a test that ignored the rotation would report a
    // hit.
    EXPECT_FALSE(item.containsPoint(QPointF(5, 10), {}));
    EXPECT_TRUE(item.hitTest(QPointF(5, 10))); // unselected items answer true
    QPainterPath across;
    // Reaches into the turned item at x 55..60. The path beside it crosses the unturned box but
    // ends at x = 30, short of the turned item's left edge at 40.
    across.addRect(QRectF(55, 50, 30, 5));
    QPainterPath beside;
    beside.addRect(QRectF(0, 0, 30, 5));
    EXPECT_TRUE(item.intersectsPath(across, {}));
    EXPECT_FALSE(item.intersectsPath(beside, {}));
}

TEST(ItemGeometry, LinkIconHitTests)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    item.setParameters("InteractiveValue", "https://example.invalid/");
    // Both link texts are needed.
    EXPECT_FALSE(item.hitInteractiveIcon(QPointF(5, 55), QMatrix()));
    item.setParameters("InteractiveType", "url");
    EXPECT_TRUE(item.hitInteractiveIcon(QPointF(5, 55), QMatrix()));
    // The icon hangs below the box, whose bottom is at y = 50, so a point at y = 45 misses it. The
    // link box answers for that point as well.
    EXPECT_FALSE(item.hitInteractiveIcon(QPointF(5, 45), QMatrix()));
    EXPECT_TRUE(item.hitLinkBox(QPointF(5, 45), QMatrix()));
    // The icon keeps its pixel size under a zoomed view.
    const QMatrix zoom(2, 0, 0, 2, 0, 0);
    EXPECT_TRUE(item.hitInteractiveIcon(QPointF(2, 52), zoom));
    // At zoom 2 a point 15 units from the left edge is 30 pixels away, beyond the icon. Leaving
    // the zoom out would measure the distance as 15.
    EXPECT_FALSE(item.hitInteractiveIcon(QPointF(15, 52), zoom));
}

TEST(ItemGeometry, RenderToPixmapHasAMargin)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    // The caller owns the returned pixmap, so the unique_ptr frees it, also when reset below.
    std::unique_ptr<QPixmap> picture(item.renderToPixmap());
    EXPECT_EQ(picture->size(), QSize(200, 150));
    item.setParameters("Angle", kHalfPi);
    picture.reset(item.renderToPixmap());
    // The turned item is 50 wide and 100 high, plus the same 100 of margin in each direction. One
    // pixel of leeway covers rounding, as the quarter turn is not exact.
    EXPECT_NEAR(picture->width(), 150, 1);
    EXPECT_NEAR(picture->height(), 200, 1);
}
