// The drawing laid onto a still rectangle by rectangle gives the pixels of the whole drawing
// rendered and composed over the photo, for every kind of drawing a user makes: strokes over the
// picture's edges, translucent ink over ink, dashed and turned strokes, nothing at all.
#include "annotation/DiagramScene.h"
#include "annotation/SceneImage.h"
#include "app/StillWriter.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QJsonObject>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The scene rects and the pictures share this size, so one scene unit is one picture pixel.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Ink
{
    // Read by Qt as #RRGGBB or, with eight digits, #AARRGGBB: "#80fd1e16" is red at about half
    // opacity.
    const char *colour;
    int width;
    bool dashed;
};

// A pen stroke through points, as the pen tool leaves it in the scene.
VxStrokesSmoothV1 *addStroke(DiagramScene &scene, const QVector<QPointF> &points, Ink ink)
{
    // The look is loaded from a record before any point is added, and the finished stroke is
    // handed over as a slide item at the end. The pointer is returned so that a caller can still
    // turn, scale or hide it.
    auto *stroke = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
    QJsonObject record { { "id", "ID_ITEM_STROKE_SMOOTH" }, { "from", "" }, { "Width", ink.width },
        { "DashStyle", ink.dashed ? "DashLine" : "SolidLine" }, { "Color", ink.colour } };
    stroke->fromJSONObj(record);
    scene.addDrawingItem(stroke);
    stroke->touchBegin(points.first(), {});
    // The first and last points go through begin and end, so only those between are moves: three
    // points give one move. The list must not be empty.
    for (int i = 1; i + 1 < points.size(); ++i)
        stroke->touchMove(points[i], {});
    stroke->touchEnd(points.last(), {});
    scene.addSlideItem(stroke, true);
    return stroke;
}

// Gives 41 points, with the sine running over 9 radians. The curve starts at "from" but does not
// end at "to": sin(9) is about 0.41, so an amplitude of 30 ends some 12 pixels below it.
QVector<QPointF> wave(QPointF from, QPointF to, double amplitude)
{
    QVector<QPointF> points;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const QPointF along = from + (to - from) * t;
        points.append(along + QPointF(0, amplitude * std::sin(t * 9)));
    }
    return points;
}

// A photo with detail everywhere, so that any difference in blending shows.
QImage photo(QSize size, QImage::Format format)
{
    // Filled as 32-bit pixels, because the loop writes whole QRgb values; the wanted format is
    // made only at the end. Red rises with x, green with y, and blue changes from pixel to pixel:
    // x = 3, y = 2 gives 21 ^ 26 = 15.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x]
                = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x * 7 ^ y * 13) & 0xff);
    }
    return image.convertToFormat(format);
}

using Drawing = std::function<void(DiagramScene &)>;

} // namespace

// Lets QtTest store a Drawing in a data column; the macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Drawing)

class SceneImageTest : public QObject
{
    Q_OBJECT

private slots:
    void sameStillAsTheWholeDrawing_data();
    void sameStillAsTheWholeDrawing();
    void sceneThatPaintsItsBackgroundIsDrawnWhole();
    void noSceneLeavesThePicture();
};

void SceneImageTest::sameStillAsTheWholeDrawing_data()
{
    // Each row holds a function and not a scene, so the test can run it on a fresh scene of its
    // own.
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QRectF>("sceneRect");
    QTest::addColumn<int>("pictureFormat");

    const QRectF whole(0, 0, kWidth, kHeight);
    const int rgb32 = QImage::Format_RGB32;
    // The lambdas capture this by value because they run after this function has returned; a
    // reference would dangle.
    const Ink red { "#fd1e16", 8, false };

    QTest::newRow("nothing drawn") << Drawing([](DiagramScene &) {}) << whole << rgb32;
    QTest::newRow("one stroke") << Drawing([red](DiagramScene &scene) {
        addStroke(scene, wave({ 100, 150 }, { 400, 170 }, 30), red);
    }) << whole << rgb32;
    // Each stroke starts outside the picture and runs in, over the four sides and two opposite
    // corners, so any rectangle taken from an item has to be cut to the picture.
    QTest::newRow("strokes over every edge and corner") << Drawing([red](DiagramScene &scene) {
        addStroke(scene, wave({ -30, 100 }, { 60, 120 }, 10), red);
        addStroke(scene, wave({ 580, 200 }, { 700, 210 }, 10), red);
        addStroke(scene, { { 300, -20 }, { 310, 10 }, { 320, 40 } }, red);
        addStroke(scene, { { 200, 380 }, { 210, 350 }, { 220, 330 } }, red);
        addStroke(scene, { { -10, -10 }, { 5, 5 }, { 20, 20 } }, { "#2040ff", 14, false });
        addStroke(scene, { { 650, 370 }, { 635, 355 }, { 620, 340 } }, red);
    }) << whole << rgb32;
    // Where the strokes cross, an area laid on twice would come out too strong, which opaque ink
    // would hide.
    QTest::newRow("translucent ink over translucent ink") << Drawing([](DiagramScene &scene) {
        addStroke(scene, wave({ 50, 100 }, { 500, 260 }, 40), { "#80fd1e16", 20, false });
        addStroke(scene, wave({ 60, 260 }, { 520, 90 }, 40), { "#6000c000", 25, false });
        addStroke(scene, wave({ 40, 180 }, { 600, 180 }, 60), { "#a01030ff", 6, false });
    }) << whole << rgb32;
    QTest::newRow("dashed stroke") << Drawing([](DiagramScene &scene) {
        addStroke(scene, wave({ 80, 60 }, { 560, 300 }, 50), { "#000000", 5, true });
    }) << whole << rgb32;
    // The transform is set after the points, so the area the stroke covers differs from the one
    // its points span.
    QTest::newRow("turned and scaled stroke") << Drawing([red](DiagramScene &scene) {
        VxStrokesSmoothV1 *stroke = addStroke(scene, wave({ 200, 100 }, { 420, 140 }, 20), red);
        stroke->setTransformOriginPoint(300, 120);
        stroke->setRotation(33);
        stroke->setScale(1.37);
    }) << whole << rgb32;
    // The remainders scatter the strokes the same way on every run: s = 1 starts at (83, 102) with
    // width 4. Every third stroke is translucent.
    QTest::newRow("many strokes across the bands") << Drawing([](DiagramScene &scene) {
        for (int s = 0; s < 40; ++s) {
            const QPointF origin(10 + (s * 73) % 560, 5 + (s * 97) % 330);
            addStroke(scene, wave(origin, origin + QPointF(90, 30), 25),
                { s % 3 ? "#fd1e16" : "#9020a0f0", 3 + s % 9, false });
        }
    }) << whole << rgb32;
    // Here an item exists but paints nothing, so the still must be left alone as if nothing were
    // drawn.
    QTest::newRow("hidden stroke") << Drawing([red](DiagramScene &scene) {
        addStroke(scene, wave({ 100, 150 }, { 400, 170 }, 30), red)->setVisible(false);
    }) << whole << rgb32;
    QTest::newRow("fully transparent ink") << Drawing([](DiagramScene &scene) {
        addStroke(scene, wave({ 100, 150 }, { 400, 170 }, 30), { "#00fd1e16", 8, false });
    }) << whole << rgb32;
    // The scene's corner maps to the picture's: with the rect starting at (-150, 40), the point
    // (-100, 80) lands on pixel (50, 40).
    QTest::newRow("scene rect away from the origin") << Drawing([red](DiagramScene &scene) {
        addStroke(scene, wave({ -100, 80 }, { 200, 120 }, 30), red);
        addStroke(scene, wave({ 420, 250 }, { 600, 330 }, 30), red);
    }) << QRectF(-150, 40, kWidth, kHeight) << rgb32;
    QTest::newRow("scene rect on half pixels is drawn whole") << Drawing(
        [red](DiagramScene &scene) {
            addStroke(scene, wave({ 100, 150 }, { 400, 170 }, 30), red);
        }) << QRectF(0.5, 0.25, kWidth, kHeight) << rgb32;
    QTest::newRow("grey picture") << Drawing([red](DiagramScene &scene) {
        addStroke(scene, wave({ 100, 150 }, { 400, 170 }, 30), red);
    }) << whole << int(QImage::Format_Grayscale8);
}

void SceneImageTest::sameStillAsTheWholeDrawing()
{
    QFETCH(Drawing, drawing);
    QFETCH(QRectF, sceneRect);
    QFETCH(int, pictureFormat);

    // Declared before the scene that is given its address, so it outlives it.
    VxPresentation presentation;
    DiagramScene scene(nullptr);
    scene.setPresentation(&presentation);
    scene.setSceneRect(sceneRect);
    drawing(scene);

    const QImage picture = photo(QSize(kWidth, kHeight), QImage::Format(pictureFormat));
    // The reference: the whole scene rendered at once. Whether it is blank also decides which
    // result is expected below.
    const QImage whole = renderSceneImage(&scene);
    const bool blank = drawingIsBlank(whole);

    // QImage shares its data until written to, so drawing on the still leaves the picture intact
    // for composing the expected image.
    QImage still = picture;
    const bool drawn = drawSceneOnto(&scene, still);
    QCOMPARE(drawn, !blank);
    if (blank) {
        // A blank drawing must not even convert the picture's format, which matters for the grey
        // one.
        QCOMPARE(still, picture);
        QCOMPARE(still.format(), picture.format());
        return;
    }
    const QImage expected = StillWriter::composeDrawingOver(picture, whole);
    QCOMPARE(still.format(), expected.format());
    QCOMPARE(still.size(), expected.size());
    // Compared without tolerance, and by hand so that a failure names the first differing pixel
    // and both its values.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (still.pixel(x, y) != expected.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, the whole drawing gives %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(still.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

void SceneImageTest::sceneThatPaintsItsBackgroundIsDrawnWhole()
{
    // A plain scene paints its background brush everywhere, not only under its items.
    QGraphicsScene scene(0, 0, kWidth, kHeight);
    // Translucent, so the photo still counts in every blended pixel.
    scene.setBackgroundBrush(QColor(0, 0, 255, 60));
    scene.addRect(300, 100, 40, 40, QPen(Qt::black, 3));

    const QImage picture = photo(QSize(kWidth, kHeight), QImage::Format_RGB32);
    QImage still = picture;
    QVERIFY(drawSceneOnto(&scene, still));
    QCOMPARE(still, StillWriter::composeDrawingOver(picture, renderSceneImage(&scene)));
    // Far from the rectangle at (300, 100), so only the background can have changed this pixel;
    // without this check the comparison could pass with the brush left out of both images.
    QVERIFY(still.pixel(5, 5) != picture.pixel(5, 5));
}

void SceneImageTest::noSceneLeavesThePicture()
{
    const QImage picture = photo(QSize(kWidth, kHeight), QImage::Format_RGB32);
    QImage still = picture;
    QVERIFY(!drawSceneOnto(nullptr, still));
    // A scene with no items and no rect set has an empty scene rect, so there is no area to draw.
    QGraphicsScene empty;
    QVERIFY(!drawSceneOnto(&empty, still));
    QCOMPARE(still, picture);
}

QTEST_MAIN(SceneImageTest)
#include "test_SceneImage.moc"
