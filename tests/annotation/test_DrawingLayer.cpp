// The drawing kept as a picture between stills: after every kind of change a user makes between
// two stills (a new stroke, undo, redo, clear, a recoloured or moved stroke, a new picture size,
// a stroke still being drawn) the still has exactly the pixels of the whole drawing rendered and
// composed over the photo, and a new stroke committed through the undo pump is painted at once
// while any other change makes the next still render the drawing again.
#include "annotation/DiagramScene.h"
#include "annotation/DrawingLayer.h"
#include "annotation/SceneImage.h"
#include "app/StillWriter.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QJsonObject>
#include <QtTest>
#include <cmath>
#include <functional>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 300;

struct Fixture;
using Act = std::function<void(Fixture &)>;

// One step between two stills: what the user does, and whether the next still has to render the
// whole drawing again.
struct Step
{
    Act act;
    bool rendersAgain;
};

struct Fixture
{
    VxPresentation presentation;
    DiagramScene scene { nullptr };
    QVector<VxStrokesSmoothV1 *> strokes;
    VxStrokesSmoothV1 *unfinished = nullptr;

    Fixture()
    {
        scene.setPresentation(&presentation);
        DrawingLayer::of(&scene); // made with the scene, before its size, as the drawing window does
        scene.setSceneRect(0, 0, kWidth, kHeight);
    }

    // Starts a pen stroke as the pen tool does at the press, without its release.
    VxStrokesSmoothV1 *begin(QPointF from, const char *colour, int width)
    {
        auto *stroke = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
        QJsonObject record { { "id", "ID_ITEM_STROKE_SMOOTH" }, { "from", "" }, { "Width", width },
            { "DashStyle", "SolidLine" }, { "Color", colour } };
        stroke->fromJSONObj(record);
        scene.addDrawingItem(stroke);
        stroke->touchBegin(from, {});
        for (int i = 1; i < 20; ++i)
            stroke->touchMove(from + QPointF(i * 8, 25 * std::sin(i * 0.4)), {});
        return stroke;
    }

    // A whole stroke, committed at the release with one undo step.
    void draw(QPointF from, const char *colour = "#fd1e16", int width = 8)
    {
        VxStrokesSmoothV1 *stroke = begin(from, colour, width);
        stroke->touchEnd(from + QPointF(160, 0), {});
        scene.addSlideItem(stroke, true);
        strokes.append(stroke);
    }
};

QImage photo(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x * 7 ^ y * 13) & 0xff);
    }
    return image;
}

// The first pixel where still differs from the whole drawing composed over picture, or an empty
// text when every pixel is the same.
QString differenceFromWholeDrawing(DiagramScene &scene, const QImage &picture, const QImage &still)
{
    const QImage whole = renderSceneImage(&scene);
    const QImage expected = drawingIsBlank(whole)
        ? picture
        : StillWriter::composeDrawingOver(picture, whole);
    if (still.size() != expected.size())
        return QStringLiteral("the still is not the picture's size");
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (still.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1,%2 is %3, the whole drawing gives %4")
                    .arg(x)
                    .arg(y)
                    .arg(still.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(QVector<Step>)

class DrawingLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void everyStillIsTheWholeDrawing_data();
    void everyStillIsTheWholeDrawing();
    void strokeUndoneAfterAStillIsGoneFromTheNext();
    void oneLayerPerScene();
};

void DrawingLayerTest::everyStillIsTheWholeDrawing_data()
{
    QTest::addColumn<QVector<Step>>("steps");

    const auto draw = [](QPointF at, const char *colour = "#fd1e16", int width = 8) {
        return Act([=](Fixture &f) { f.draw(at, colour, width); });
    };
    const Act undo = [](Fixture &f) { f.presentation.commandPump()->undo(); };
    const Act redo = [](Fixture &f) { f.presentation.commandPump()->redo(); };
    const Act clear = [](Fixture &f) {
        f.scene.clearItemSelection();
        f.scene.deleteItemsByKind(QStringLiteral("ID_ITEM_DELETE_ALL"));
    };
    const Act nothing = [](Fixture &) {};

    QTest::newRow("strokes committed between stills, crossing and translucent")
        << QVector<Step> { { draw({ 40, 100 }), false }, { nothing, false },
               { draw({ 60, 110 }, "#802040ff", 20), false },
               { [](Fixture &f) {
                    f.draw({ 100, 60 }, "#6000c000", 30);
                    f.draw({ 300, 250 });
                    f.draw({ 380, 280 }); // over the bottom and right edges
                }, false } };
    QTest::newRow("undo, redo")
        << QVector<Step> { { draw({ 40, 100 }), false }, { draw({ 80, 120 }), false },
               { undo, true }, { redo, false }, { undo, true }, { undo, true }, { redo, false },
               { redo, false } };
    QTest::newRow("clear, then undo the clear, then draw")
        << QVector<Step> { { draw({ 40, 100 }), false }, { draw({ 200, 150 }), false },
               { clear, true }, { undo, true }, { draw({ 100, 120 }, "#80fd1e16", 12), false } };
    QTest::newRow("stroke recoloured through the pump") << QVector<Step> {
        { draw({ 40, 100 }), false },
        { [](Fixture &f) {
             f.scene.updateItems({ f.strokes.first() }, { { "Color", "#2040ff" } });
         }, true },
        { draw({ 60, 100 }), false }
    };
    QTest::newRow("stroke moved, hidden or shown outside the pump")
        << QVector<Step> { { draw({ 40, 100 }), false },
               { [](Fixture &f) { f.strokes.first()->setPos(30, 20); }, true },
               { [](Fixture &f) { f.strokes.first()->setVisible(false); }, true },
               { draw({ 50, 150 }), false },
               { [](Fixture &f) { f.strokes.first()->setVisible(true); }, true } };
    QTest::newRow("a still while a stroke is being drawn")
        << QVector<Step> { { draw({ 40, 100 }), false },
               { [](Fixture &f) { f.unfinished = f.begin({ 100, 200 }, "#fd1e16", 10); }, true },
               { [](Fixture &f) {
                    f.unfinished->touchEnd({ 300, 210 }, {});
                    f.scene.addSlideItem(f.unfinished, true);
                }, true },
               { draw({ 200, 40 }), false } };
    QTest::newRow("new picture size")
        << QVector<Step> { { draw({ 40, 100 }), false },
               { [](Fixture &f) { f.scene.setSceneRect(0, 0, kWidth + 160, kHeight + 90); }, true },
               { draw({ 520, 320 }), false },
               { [](Fixture &f) { f.scene.setSceneRect(0, 0, kWidth / 2, kHeight / 2); }, true },
               { draw({ 20, 20 }), false } };
    QTest::newRow("a scene rect moved without changing size")
        << QVector<Step> { { draw({ 40, 100 }), false },
               { [](Fixture &f) { f.scene.setSceneRect(-30, 20, kWidth, kHeight); }, true },
               { draw({ 10, 60 }), false } };
    QTest::newRow("nothing shows: nothing drawn, all undone, transparent ink")
        << QVector<Step> { { nothing, false }, { draw({ 40, 100 }), false }, { undo, true },
               { draw({ 40, 100 }, "#00fd1e16"), false } };
}

void DrawingLayerTest::everyStillIsTheWholeDrawing()
{
    QFETCH(QVector<Step>, steps);
    Fixture f;
    DrawingLayer *layer = DrawingLayer::of(&f.scene);
    for (int i = 0; i < steps.size(); ++i) {
        steps[i].act(f);
        const QString where = QStringLiteral("after step %1").arg(i + 1);
        QVERIFY2(layer->isStale() == steps[i].rendersAgain, qPrintable(where));
        const QImage picture = photo(f.scene.sceneRect().size().toSize());
        QImage still = picture;
        const bool drawn = drawSceneOnto(&f.scene, still);
        QVERIFY2(drawn == !drawingIsBlank(renderSceneImage(&f.scene)), qPrintable(where));
        if (!drawn)
            QVERIFY2(still == picture, qPrintable(where));
        const QString difference = differenceFromWholeDrawing(f.scene, picture, still);
        QVERIFY2(difference.isEmpty(), qPrintable(where + QStringLiteral(": ") + difference));
        QVERIFY2(!layer->isStale(), qPrintable(where));
    }
}

void DrawingLayerTest::strokeUndoneAfterAStillIsGoneFromTheNext()
{
    Fixture f;
    f.draw({ 40, 100 }, "#000000", 12);
    QImage first = photo(QSize(kWidth, kHeight));
    QVERIFY(drawSceneOnto(&f.scene, first));
    const QPoint ink(40, 100); // where the stroke starts
    QCOMPARE(first.pixel(ink), qRgb(0, 0, 0));

    f.draw({ 40, 200 }, "#000000", 12);
    f.presentation.commandPump()->undo();
    f.presentation.commandPump()->undo();
    const QImage picture = photo(QSize(kWidth, kHeight));
    QImage second = picture;
    QVERIFY(!drawSceneOnto(&f.scene, second));
    QCOMPARE(second, picture);
}

void DrawingLayerTest::oneLayerPerScene()
{
    Fixture f;
    DrawingLayer *layer = DrawingLayer::of(&f.scene);
    QCOMPARE(DrawingLayer::of(&f.scene), layer);
    QCOMPARE(layer->parent(), &f.scene);
    QCOMPARE(DrawingLayer::of(nullptr), nullptr);
    DiagramScene other(nullptr);
    QVERIFY(DrawingLayer::of(&other) != layer);
}

QTEST_MAIN(DrawingLayerTest)
#include "test_DrawingLayer.moc"
