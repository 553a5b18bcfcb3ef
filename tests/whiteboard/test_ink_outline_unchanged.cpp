// Stroke outlines are fixed: every way a stroke is made (drawn move by move, rebuilt from
// samples, read from "XY", cloned, pieced after an erase, with a nib of another shape) gives
// exactly the outline elements and the painted pixels it gave when these figures were taken. A
// change to how nibs are analysed or shared, or to how outlines are built, must keep them.
#include "whiteboard/items/VxPathGenerator.h"
#include "whiteboard/items/VxStrokesFixWidthFill.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QGraphicsScene>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QStringList>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Makes the same kind of pen stroke along different routes and compares each result with stored
// figures. Each case in the table builds a stroke when it is called and hands back its outline
// together with a picture of it. The outline is reduced to an element count and a hash, the
// picture to a hash, and both are compared as text. Pen positions are computed or written out
// here, so the input is the same in each run. Canvas size, colours, pen path and widths all feed
// the figures, so changing one of them here invalidates stored values even when the drawing code
// is untouched.
const QSize kSize(320, 240);

// The outline's elements, exactly: type and both coordinates of each.
QString elementsDigest(const QPainterPath &path)
{
    QByteArray bytes;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Copied into a plain int so that the bytes hashed for the type are exactly those of an
        // int.
        const int type = int(e.type);
        bytes.append(reinterpret_cast<const char *>(&type), sizeof type);
        // The bytes in memory are hashed, not rounded text, so a coordinate that differs just in
        // its last bit gives another digest.
        bytes.append(reinterpret_cast<const char *>(&e.x), sizeof e.x);
        bytes.append(reinterpret_cast<const char *>(&e.y), sizeof e.y);
    }
    // The count stands in front, as in "163:6223...", so a mismatch shows at once whether the
    // number of elements changed or only their values.
    return QString::number(path.elementCount()) + QLatin1Char(':')
        + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// Hashes the whole pixel buffer. At 320 pixels of four bytes a line takes 1280 bytes, already a
// multiple of four, so no padding gets into the 307200 bytes.
QString pixelsDigest(const QImage &image)
{
    const QByteArray bytes(
        reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QImage blank()
{
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without the fill, the untouched background would make
    // the digest differ from run to run.
    image.fill(Qt::transparent);
    return image;
}

// The builder's outline as the stroke paints it: filled through its pieces over the picture.
QImage painted(const VxStrokesFixWidthFill &builder)
{
    QImage image = blank();
    QPainter painter(&image);
    // The colour is translucent on purpose to the result: where pieces were blended twice, alpha
    // would rise from 160 to about 220 and the digest would change. The cast is there because the
    // helper takes its builder as const.
    const_cast<VxStrokesFixWidthFill &>(builder).paint(
        &painter, QRectF(QPointF(0, 0), kSize), QColor(20, 40, 200, 160));
    return image;
}

QImage rendered(VxStrokesItem *stroke)
{
    QGraphicsScene scene(QRectF(QPointF(0, 0), kSize));
    // The scene owns the stroke from here until removeItem.
    scene.addItem(stroke);
    QImage image = blank();
    QPainter painter(&image);
    // Source and target rectangles are equal, so one scene unit covers one pixel.
    scene.render(&painter, QRectF(QPointF(0, 0), kSize), QRectF(QPointF(0, 0), kSize));
    painter.end();
    // Gives ownership back to the caller. Otherwise the scene would delete the stroke on leaving,
    // and fromStroke would delete it a second time.
    scene.removeItem(stroke);
    return image;
}

// Handwriting-like pen positions: loops along a line, with a pause and a sharp turn.
std::vector<QPointF> penPath(int count, double scale)
{
    std::vector<QPointF> positions;
    for (int i = 0; i < count; ++i) {
        const double k = i;
        // The 0.37 terms close a loop about every 17 positions (2 pi / 0.37) while 0.9 per
        // position carries it to the right. The slow 0.07 term makes the line sway by 5 up and
        // down. Everything but the starting offset grows with scale.
        QPointF p(30 + scale * (0.9 * k + 9 * std::sin(k * 0.37)),
            120 + scale * (14 * std::cos(k * 0.37) + 5 * std::sin(k * 0.07)));
        // Repeats the previous position, which gives a step of length zero. The test for i > 0
        // keeps back() off an empty vector.
        if (i % 23 == 0 && i > 0)
            p = positions.back(); // a pause
        // Only this one position is lifted, so the path makes two long steps, out and back. With
        // the counts used here the middle never falls on a pause: 240 gives 120, which is not a
        // multiple of 23.
        if (i == count / 2)
            p += QPointF(0, -40 * scale); // a sharp turn
        positions.push_back(p);
    }
    return positions;
}

// Replays the positions in the order a pen gives them: one begin, a move for each inner position,
// one end. The list must not be empty, since front() and back() are read. raw and centre belong to
// the caller and must be the same objects through the whole stroke.
void drawInto(VxStrokesFixWidthFill &builder, VxInkPointVector &raw, QPainterPath &centre,
    const std::vector<QPointF> &positions, float width)
{
    builder.begin(raw, centre, positions.front(), QVariantMap(), width);
    // Leaves the last position for end. With two positions the loop does not run, which is how the
    // tap case gets begin and end alone.
    for (size_t i = 1; i + 1 < positions.size(); ++i)
        builder.move(raw, centre, positions[i], QVariantMap(), width);
    builder.end(raw, centre, positions.back(), QVariantMap(), width);
}

// Keeps just the raw samples of a drawn stroke. The cases that rebuild a stroke thus start from
// what a builder gathered itself, not from the bare pen positions.
VxInkPointVector drawnSamples(const std::vector<QPointF> &positions, float width)
{
    VxStrokesFixWidthFill builder;
    VxInkPointVector raw;
    QPainterPath centre;
    drawInto(builder, raw, centre, positions, width);
    return raw;
}

// What each case hands back. Outline and picture are judged separately, because painting can
// change while the outline stays equal.
struct Made
{
    QPainterPath outline;
    QImage image;
};

Made fromBuilder(const VxStrokesFixWidthFill &builder)
{
    return { builder.outline(), painted(builder) };
}

Made drawn(const std::vector<QPointF> &positions, float width)
{
    VxStrokesFixWidthFill builder;
    VxInkPointVector raw;
    QPainterPath centre;
    drawInto(builder, raw, centre, positions, width);
    return fromBuilder(builder);
}

Made fromStroke(VxStrokesSmoothV1 *stroke)
{
    // Takes over the stroke, so callers must not use or delete it afterwards. It is released only
    // after the outline and the picture have been made.
    std::unique_ptr<VxStrokesSmoothV1> owned(stroke);
    return { stroke->builder()->outline(), rendered(stroke) };
}

VxStrokesSmoothV1 *strokeWith(float width, const VxInkPointVector &points)
{
    auto *stroke = new VxStrokesSmoothV1("ZtSmoothStroke");
    stroke->setParameters("Width", width);
    // Qt reads this as alpha first: 160, then 20, 60, 200. Green is 60 here and 40 in the pictures
    // painted from a builder or generator, so pixel digests of the two kinds are not comparable.
    stroke->setParameters("Color", QStringLiteral("#a0143cc8"));
    stroke->setPoints(points);
    return stroke;
}

// The pen path drawn straight through a generator with bands of the half-width.
Made generatorStroke(VxPathGenerator &generator, float halfWidth)
{
    // 150 positions give 149 bands, among them some of length zero from the pauses.
    const std::vector<QPointF> positions = penPath(150, 1.0);
    for (size_t i = 0; i + 1 < positions.size(); ++i)
        generator.addSegment(float(positions[i].x()), float(positions[i].y()), halfWidth,
            float(positions[i + 1].x()), float(positions[i + 1].y()), halfWidth);
    QImage image = blank();
    QPainter painter(&image);
    // The path is filled directly here, so antialiasing must be switched on by hand; the edge
    // pixels in the stored digests depend on it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(generator.outline(), QColor(20, 40, 200, 160));
    painter.end();
    return Made { generator.outline(), image };
}

// The 30 x 30 square nib standing for size, drawing bands of half-width 5.
Made squareNibStroke(float size)
{
    VxPathGenerator generator;
    QPainterPath square;
    square.addRect(QRectF(0, 0, 30, 30));
    // Only the size told to the generator varies between the cases. Each size has figures of its
    // own: the element count is 366 for all of them, the hashes differ.
    generator.setNib(square, size);
    return generatorStroke(generator, 5);
}

} // namespace

TEST(InkOutlineUnchanged, EveryWayOfMakingAStroke)
{
    struct Case
    {
        const char *name;
        // A callable, not a finished result, so each stroke is made inside the checking loop,
        // right before it is compared.
        std::function<Made()> make;
        const char *elements;
        const char *pixels;
    };
    const Case cases[] = {
        { "drawn move by move, width 8", [] { return drawn(penPath(240, 1.0), 8); },
            "3623:684ac109070d901f8366c4f70d960bf490972ed0",
            "2cdcb008235d00a128517f8a9ee65043aefd6682" },
        { "drawn wide and large, width 30", [] { return drawn(penPath(120, 2.2), 30); },
            "2667:42091845e471dfe1457ec027457dda7863dbb549",
            "974ee6bf030f2c998b63b070f95bf54e0df6e06f" },
        { "a tap",
            [] {
                return drawn({ QPointF(100, 100), QPointF(100, 100) }, 6);
            },
            "163:6223b4711015197111154b59a8d64b6626b1c1d0",
            "45d7d45a6505c3ae34b62068fb7177575d8fc3f3" },
        { "rebuilt from samples, width 2.5",
            [] {
                VxStrokesFixWidthFill builder;
                // Drawn by a separate builder, so the one under test starts empty and gets its
                // outline from rebuild alone.
                VxInkPointVector samples = drawnSamples(penPath(200, 1.1), 2.5f);
                QPainterPath centre;
                builder.rebuild(samples, centre, 2.5f);
                return fromBuilder(builder);
            },
            "3101:ad0ab3bdb9b276141e5f018684467b6d40a1aec1",
            "e8c1a618e7195b7e4b884efab8600fcf29ff106a" },
        { "stroke item from samples, width 5",
            [] { return fromStroke(strokeWith(5, drawnSamples(penPath(200, 1.0), 5))); },
            "3097:59d0df4451d3f7cbc1ef9d27f2fd9d6b91c957f8",
            "1a1675d19a262b032fa27d80ca548f5a95af0fe9" },
        { "stroke item read from XY",
            [] {
                std::unique_ptr<VxStrokesSmoothV1> source(
                    strokeWith(7, drawnSamples(penPath(180, 1.2), 7)));
                QJsonObject json;
                source->toJSONObj(json);
                auto *read = new VxStrokesSmoothV1("ZtSmoothStroke");
                // The points come back from text, so the figures include whatever rounding the
                // written "XY" brings.
                read->fromJSONObj(json);
                return fromStroke(read);
            },
            "2857:8dd75ef46f9e77f4b3425ab177cdfd91264e7ca9",
            "cf81a2e07d1831dd9fccfaeea758f799e1db727f" },
        { "clone of a stroke item",
            [] {
                std::unique_ptr<VxStrokesSmoothV1> source(
                    strokeWith(4, drawnSamples(penPath(160, 1.3), 4)));
                // The clone is deleted by fromStroke and the source by its own pointer, so the two
                // must not share anything either one deletes.
                return fromStroke(static_cast<VxStrokesSmoothV1 *>(source->clone()));
            },
            "2768:ef0b9e8fb8719d29fcea4843886158e0395e6e5e",
            "9dc675901819fdf124e86b53eea8ceeef612ad62" },
        { "a piece left by the eraser",
            [] {
                VxStrokesFixWidthFill source;
                VxInkPointVector raw;
                QPainterPath centre;
                drawInto(source, raw, centre, penPath(220, 1.0), 6);
                // Cuts out the middle third by sample count: 220 samples would give the places 73
                // up to, but not including, 146.
                const int from = int(raw.size()) / 3;
                const int to = 2 * int(raw.size()) / 3;
                VxInkPointVector run(raw.begin() + from, raw.begin() + to);
                // For each sample of the run, its place in the source: run[0] belongs to
                // indices[0], which is from. Both lists must keep the same length and order.
                std::vector<int> indices;
                for (int i = from; i < to; ++i)
                    indices.push_back(i);
                VxStrokesFixWidthFill piece;
                QPainterPath pieceCentre;
                piece.rebuildFromRun(run, pieceCentre, 6, &source, indices);
                return fromBuilder(piece);
            },
            "1080:0fa17742d8d127df0f63e6286762d9201e083c61",
            "8915cd4971c0306f3b28ac96bed825f8eb311ce9" },
        { "a square nib of another size",
            [] {
                VxPathGenerator generator;
                QPainterPath square;
                square.addRect(QRectF(0, 0, 30, 30));
                // Here the size is 15 for a square with a side of 30; the bands are the same as in
                // squareNibStroke.
                generator.setNib(square, 15);
                const std::vector<QPointF> positions = penPath(150, 1.0);
                for (size_t i = 0; i + 1 < positions.size(); ++i)
                    generator.addSegment(float(positions[i].x()), float(positions[i].y()), 5,
                        float(positions[i + 1].x()), float(positions[i + 1].y()), 5);
                QImage image = blank();
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.fillPath(generator.outline(), QColor(20, 40, 200, 160));
                painter.end();
                return Made { generator.outline(), image };
            },
            "366:50da9f7110d73b67265b6a2e31ca11b9a237a18b",
            "8fc578cb54ae93dcfe6b58a4ae34f09e3f4bba1f" },
        // One nib shape standing for several sizes: the outline is the nib scaled to the band's
        // width, whatever size the shape was given for.
        { "the square nib standing for size 4", [] { return squareNibStroke(4); },
            "366:bc10212af117a1ce1a6fcaa0f79666c4f2078d92",
            "563e3b43c460af3c56d41b357b2135639ebe6c86" },
        { "the square nib standing for size 9", [] { return squareNibStroke(9); },
            "366:cbdb51c7ab5d7d4da8245a861c102682daed5522",
            "f065fa3f78770065e483f6dd6a3b6ccd57ffb82e" },
        { "the square nib standing for size 22.5", [] { return squareNibStroke(22.5f); },
            "366:3e0e00a554f70828433fd00e5c158a1bebf272af",
            "1fd777379b6ae693ee6231f81c47d2b18c66fc15" },
        { "the builders' round nib standing for size 20",
            [] {
                VxPathGenerator generator;
                QPainterPath round;
                // This nib is centred on (100, 100), away from the origin, while the square nibs
                // begin at it.
                round.addEllipse(QPointF(100, 100), 40, 40);
                generator.setNib(round, 20);
                return generatorStroke(generator, 3);
            },
            "2067:00824dfcfd9e9a7dca34a8e9f04796fbb1438476",
            "cc856fa11043e0a250608797c27ac454f1a66afa" },
    };
    // Collects the figures of every case, matching or not, so that a failing run can print the
    // complete set.
    QStringList actual;
    for (const Case &c : cases) {
        const Made made = c.make();
        const QString elements = elementsDigest(made.outline);
        const QString pixels = pixelsDigest(made.image);
        // Catches an empty or collapsed outline with a plain message, where the digests would only
        // show two unequal strings.
        EXPECT_GT(made.outline.elementCount(), 4) << c.name;
        EXPECT_EQ(elements, QLatin1String(c.elements)) << c.name;
        EXPECT_EQ(pixels, QLatin1String(c.pixels)) << c.name;
        actual << QStringLiteral("%1 | %2 | %3").arg(c.name, elements, pixels);
    }
    // The checks above do not stop the test, so one failing run reaches this point with a line for
    // each case.
    if (::testing::Test::HasFailure())
        std::printf("%s\n", qPrintable(actual.join(QLatin1Char('\n'))));
}
