// The cover layer: scratched discs, the undo snapshot, and what a covered item paints.
#include "whiteboard/items/VxCoverLayer.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Opens the protected tip rectangle and edited flag to the tests, and starts with scratching on,
// since scratch() does nothing while it is off.
class Cover : public VxCoverLayer
{
public:
    Cover() { setScratchEnabled(true); }
    QRectF tipRect() const { return m_tipRect; }
    bool edited() const { return m_edited; }
};

// Sets the tip text for one test through an application property. The destructor stores an invalid
// QVariant, which removes the property, so the text does not leak into the next test.
struct TipText
{
    explicit TipText(const QString &text) { qApp->setProperty("COVER_LAYER_TIP_TXT", text); }
    ~TipText() { qApp->setProperty("COVER_LAYER_TIP_TXT", QVariant()); }
};

// QImage leaves its pixels uninitialised, so the fill is needed before anything is counted.
QImage blank()
{
    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Paints the cover, then fills everything red through the clip the cover left behind.
QImage paintCover(Cover &cover, QRectF rect)
{
    // The red stands for the covered item's own content: wherever a pixel turns red, the content
    // would show.
    QImage image = blank();
    QPainter painter(&image);
    cover.paint(&painter, rect, QMatrix());
    painter.fillRect(image.rect(), Qt::red);
    return image;
}

// Both bounds are inclusive because QRect::bottom() and right() name the last row and column:
// QRect(19, 22, 3, 76) covers x 19 to 21 and y 22 to 97.
int countPixels(const QImage &image, QRect area, const std::function<bool(QColor)> &test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}

bool isRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60 && c.alpha() > 200;
}

// White passes too, as its channels are equal, so callers count only in the middle of the box,
// away from the light frame.
bool isGrey(QColor c)
{
    return c.alpha() > 60 && std::abs(c.red() - c.green()) < 12
        && std::abs(c.green() - c.blue()) < 12 && c.red() > 120;
}

} // namespace

TEST(CoverLayer, FirstScratchAddsOnlyTheDiscAtFrom)
{
    Cover cover;
    // The disc covers x from 48 to 52, which puts 51.9 inside and 52.1 outside. The end point at
    // 80 is not used while the path is still empty.
    cover.scratch(QPointF(50, 50), QPointF(80, 50), 5); // radius 2 by integer division
    const QPainterPath path = cover.coverPath();
    EXPECT_TRUE(path.contains(QPointF(51.9, 50)));
    EXPECT_FALSE(path.contains(QPointF(52.1, 50)));
    EXPECT_FALSE(path.contains(QPointF(80, 50)));
    // With winding fill, overlapping discs add up; odd-even filling would punch holes where two of
    // them cross.
    EXPECT_EQ(path.fillRule(), Qt::WindingFill);
}

TEST(CoverLayer, LaterScratchesStepDiscsFromToTowardsFrom)
{
    Cover cover;
    // Makes the path non-empty, far from the points checked, so that the next scratch takes the
    // stepping branch.
    cover.scratch(QPointF(100, 100), QPointF(100, 100), 4);
    // Diameter 4 gives radius 2, which is also the distance between disc centres.
    cover.scratch(QPointF(0, 0), QPointF(10, 0), 4);
    const QPainterPath path = cover.coverPath();
    // Discs of radius 2 at x = 10, 8, 6, 4 and 2; none at from itself.
    for (const double x : { 10.0, 8.0, 6.0, 4.0, 2.0, 0.2 })
        EXPECT_TRUE(path.contains(QPointF(x, 0))) << x;
    EXPECT_FALSE(path.contains(QPointF(-0.2, 0)));
    EXPECT_TRUE(path.contains(QPointF(6, 1.9)));
    // At x = 5 the discs centred on 4 and 6 reach only sqrt(4 - 1), about 1.73, above the line, so
    // 1.9 is outside both.
    EXPECT_FALSE(path.contains(QPointF(5, 1.9))); // between two discs
    EXPECT_TRUE(path.contains(QPointF(100, 100)));
}

TEST(CoverLayer, TooSmallDiametersAndDisabledScratchingDoNothing)
{
    // Diameter 1 halves to radius 0 by integer division, so it counts as too small just like 0 and
    // the negative value.
    for (const int diameter : { 1, 0, -4 }) {
        Cover cover;
        cover.scratch(QPointF(0, 0), QPointF(10, 0), diameter);
        EXPECT_TRUE(cover.coverPath().isEmpty()) << diameter;
        EXPECT_FALSE(cover.edited()) << diameter;
        // A valid disc first, so that the small diameter is also tried on a path that already has
        // content.
        cover.scratch(QPointF(5, 5), QPointF(5, 5), 4);
        cover.scratch(QPointF(0, 0), QPointF(10, 0), diameter);
        EXPECT_FALSE(cover.coverPath().contains(QPointF(10, 0))) << diameter;
    }
    Cover disabled;
    disabled.setScratchEnabled(false);
    disabled.scratch(QPointF(0, 0), QPointF(10, 0), 8);
    EXPECT_TRUE(disabled.coverPath().isEmpty());
}

TEST(CoverLayer, UndoSnapshotIsTakenOncePerScratching)
{
    Cover cover;
    cover.scratch(QPointF(0, 0), QPointF(0, 0), 4);
    const QPainterPath first = cover.coverPath();
    // Still the same scratching, as nothing has taken the snapshot yet; this adds discs without
    // replacing it.
    cover.scratch(QPointF(0, 0), QPointF(20, 0), 4);
    // The snapshot is the path before the scratching began: empty.
    EXPECT_TRUE(cover.takeEditedPath().isEmpty());
    EXPECT_FALSE(cover.edited());
    // Without a new scratch the old snapshot comes back again.
    EXPECT_TRUE(cover.takeEditedPath().isEmpty());
    const QPainterPath beforeSecond = cover.coverPath();
    cover.scratch(QPointF(0, 40), QPointF(0, 40), 4);
    // Taking the snapshot ended the first scratching, so the scratch at y = 40 saved the path as
    // it stood just before, with the earlier discs in it.
    EXPECT_EQ(cover.takeEditedPath(), beforeSecond);
    // Shows that the empty snapshots above differ from the path after the first disc.
    EXPECT_FALSE(first.isEmpty());
}

TEST(CoverLayer, CoveredItemShowsFrameAndTipAndHidesItsContent)
{
    TipText tip(QStringLiteral("Scratch"));
    Cover cover;
    cover.setHoverOpacity(1.0);
    const QRectF box(20, 20, 160, 80);
    const QImage image = paintCover(cover, box);
    // Nothing shows through an unscratched cover.
    EXPECT_EQ(countPixels(image, image.rect(), isRed), 0);
    // A dashed light frame: light pixels along the left edge with gaps between the dashes.
    const int frame = countPixels(image, QRect(19, 22, 3, 76), [](QColor c) {
        return c.alpha() > 100 && c.red() > 200 && c.green() > 200 && c.blue() > 200;
    });
    EXPECT_GT(frame, 40);
    EXPECT_LT(frame, 3 * 76);
    // The tip text in grey in the middle.
    EXPECT_GT(countPixels(image, QRect(40, 40, 120, 40), isGrey), 20);

    // Not hovered: the tip is transparent; selected: fully opaque again.
    cover.setHoverOpacity(0.0);
    QImage quiet = paintCover(cover, box);
    EXPECT_EQ(countPixels(quiet, QRect(40, 40, 120, 40), isGrey), 0);
    cover.setSelectedLock(true);
    // With the lock set, this zero no longer hides the tip, as the grey count below shows.
    cover.setHoverOpacity(0.0);
    QImage selected = paintCover(cover, box);
    EXPECT_GT(countPixels(selected, QRect(40, 40, 120, 40), isGrey), 20);
}

TEST(CoverLayer, ScratchedRegionShowsTheContentAndDropsTheFrame)
{
    TipText tip(QStringLiteral("Scratch"));
    Cover cover;
    cover.setHoverOpacity(1.0);
    // Radius 10 around the centre of the box, which spans 20 to 180 across and 20 to 100 down.
    cover.scratch(QPointF(100, 60), QPointF(100, 60), 20);
    const QImage image = paintCover(cover, QRectF(20, 20, 160, 80));
    EXPECT_TRUE(isRed(image.pixelColor(100, 60)));
    EXPECT_FALSE(isRed(image.pixelColor(30, 30)));
    // Even a small scratched region removes the frame along the whole edge, not only near the
    // disc.
    EXPECT_EQ(countPixels(image, QRect(19, 22, 3, 76), [](QColor c) { return c.alpha() > 0; }), 0);
    // The exact area is about 314 pixels; the two limits leave room for how the edge is
    // rasterised. Counting over the whole image also shows that no content appears elsewhere.
    EXPECT_GT(countPixels(image, image.rect(), isRed), 250); // a disc of radius 10
    EXPECT_LT(countPixels(image, image.rect(), isRed), 380);
}

TEST(CoverLayer, ARegionOutsideTheBoxIsDroppedAtPaint)
{
    Cover cover;
    cover.scratch(QPointF(500, 500), QPointF(500, 500), 10);
    // The scratch is accepted at first, because the cover learns the item's box only when it
    // paints.
    ASSERT_TRUE(cover.edited());
    const QImage image = paintCover(cover, QRectF(20, 20, 160, 80));
    // Painting empties the path and resets the edited flag, so the cover acts as unscratched and
    // lets no red through.
    EXPECT_TRUE(cover.coverPath().isEmpty());
    EXPECT_FALSE(cover.edited());
    EXPECT_EQ(countPixels(image, image.rect(), isRed), 0);
}

TEST(CoverLayer, LongTipShrinksAndGrowsBack)
{
    TipText tip(QStringLiteral("A rather long tip text that cannot fit in a tiny box"));
    Cover cover;
    QImage image = blank();
    QPainter painter(&image);
    cover.paint(&painter, QRectF(10, 10, 60, 20), QMatrix());
    const QRectF first = cover.tipRect();
    EXPECT_FALSE(first.isNull());
    // The measured rectangle is kept, so repeated paints shrink by the same ratio.
    cover.paint(&painter, QRectF(10, 10, 60, 20), QMatrix());
    // Were the already shrunken size stored instead, the ratio would change from paint to paint.
    EXPECT_EQ(cover.tipRect(), first);
    // This box has room for the text at full size, so the kept measurement is reset to null. The
    // image is smaller than the box, which does not matter as only the rectangle is checked.
    cover.paint(&painter, QRectF(0, 0, 2000, 1000), QMatrix());
    EXPECT_TRUE(cover.tipRect().isNull());
}

TEST(CoverLayer, CopiesKeepTheCoverButNotTheSnapshot)
{
    Cover cover;
    cover.scratch(QPointF(5, 5), QPointF(5, 5), 4);
    cover.setHoverOpacity(0.5);
    cover.setSelectedLock(true);
    const VxCoverLayer copy(cover);
    EXPECT_EQ(copy.coverPath(), cover.coverPath());
    EXPECT_TRUE(copy.scratchEnabled());
    EXPECT_DOUBLE_EQ(copy.hoverOpacity(), 0.5);
    // Selection belongs to the original, so a copy starts unlocked.
    EXPECT_FALSE(copy.selectedLock());
    EXPECT_TRUE(VxCoverLayer(copy).coverPath() == cover.coverPath());
}

TEST(CoverLayer, ItemScratchesInSceneCoordinates)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    item.scratch(QPointF(150, 25), QPointF(150, 25), 10);
    EXPECT_TRUE(item.coverPath().isEmpty()); // no cover, no scratching

    // This one parameter switches on both scratching and hover events; it takes the text "true"
    // here and a bool further down.
    item.setParameters("CoverLayer", "true");
    EXPECT_TRUE(item.scratchEnabled());
    EXPECT_TRUE(item.acceptHoverEvents());
    // Moves the item 100 to the right, so scene point (150, 25) is (50, 25) in the item, and the
    // path is kept in item coordinates.
    item.setParameters("Matrix", QStringLiteral("1,0,0,1,100,0"));
    item.scratch(QPointF(150, 25), QPointF(150, 25), 10);
    EXPECT_TRUE(item.coverPath().contains(QPointF(50, 25)));
    EXPECT_FALSE(item.coverPath().contains(QPointF(150, 25)));

    // Flipped items scratch the mirrored place of their content.
    VxPrimitiveItem flipped("ID_ITEM_STROKE");
    flipped.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    flipped.setParameters("CoverLayer", true);
    flipped.setParameters("HorizonFlip", true);
    // In a box 100 wide, x = 10 is mirrored to 100 - 10 = 90, while y stays 25.
    flipped.scratch(QPointF(10, 25), QPointF(10, 25), 6);
    EXPECT_TRUE(flipped.coverPath().contains(QPointF(90, 25)));

    // Switching the cover clears the scratched region.
    item.setParameters("CoverLayer", "false");
    EXPECT_TRUE(item.coverPath().isEmpty());
    EXPECT_FALSE(item.scratchEnabled());
    EXPECT_FALSE(item.acceptHoverEvents());
}

TEST(CoverLayer, SelectionLocksTheTipOpacity)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    item.setParameters("CoverLayer", "true");
    item.setHoverOpacity(1.0);
    // State 1 selects the item and sets the lock; going back to 0 releases it and drops the hover
    // opacity to 0, even though it was 1 before the selection.
    item.setParameters("State", 1);
    EXPECT_TRUE(item.selectedLock());
    EXPECT_DOUBLE_EQ(item.hoverOpacity(), 1.0); // ignored while selected
    item.setParameters("State", 0);
    EXPECT_FALSE(item.selectedLock());
    EXPECT_DOUBLE_EQ(item.hoverOpacity(), 0.0);
}
