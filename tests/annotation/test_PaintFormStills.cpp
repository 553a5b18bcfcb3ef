// A still of the annotation window, as the main window takes it (the drawing laid onto the
// camera's picture, or rendered as an image for a saved picture), shows what was drawn and the
// covers, never the editing aids: the end handles of a selected line or arrow, the frames and
// handles of a selected shape, text box or classic text, nor the curtain's drag handles and
// edge line or the spotlight's ring.
#include "PaintFormInput.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "annotation/SceneImage.h"
#include "annotation/classic/AddCommand.h"
#include "annotation/classic/ETextObject.h"
#include "app/StillWriter.h"
#include "store/RegIniInfo.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/items/VxTextBoxItem.h"
#include "whiteboard/shapes/VxBasicGraphItem.h"
#include "whiteboard/shapes/VxBasicSegmentItem.h"

#include <QPainter>
#include <QtTest>

namespace {

// The colour of every handle ring and cover edge line.
const QColor kRing(12, 223, 208);

// Pixels drawn in (about) the ring colour.
int ringPixels(const QImage &argb)
{
    int found = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) > 200 && qAbs(qRed(pixel) - kRing.red()) < 40
                && qAbs(qGreen(pixel) - kRing.green()) < 40
                && qAbs(qBlue(pixel) - kRing.blue()) < 40)
                ++found;
        }
    }
    return found;
}

// The scene as a plain render paints it, the way the view shows it to the user.
QImage plainRender(QGraphicsScene *scene)
{
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
    return image;
}

// The camera's picture a still starts from.
QImage cameraPicture()
{
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(QColor(90, 120, 150));
    return picture;
}

// A drag with a tool of the palette, in window pixels.
void drawWith(PaintForm &form, int tool, QPoint from, QPoint to)
{
    emit form.AnnotationToolChanged(tool);
    drawStroke(form, from, to);
}

template <typename Item> QVector<Item *> itemsOf(PaintForm &form)
{
    QVector<Item *> found;
    for (VxPrimitiveItem *item : form.scene->allItems()) {
        if (auto *wanted = dynamic_cast<Item *>(item))
            found.append(wanted);
    }
    return found;
}

int stateOf(VxPrimitiveItem *item)
{
    return item->getParameters(QStringLiteral("State")).toInt();
}

} // namespace

class PaintFormStillsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_RegIniInfo.SimpleMode = 1;
        g_RegIniInfo.Annotation_ColorState = 4;
        g_RegIniInfo.Annotation_PenWidth = 8;
    }

    void selectedItemsAndTheCurtainLeaveNoHandlesInTheStill()
    {
        // The picture shown at half size: picture pixels are twice the window's.
        ShownPaintForm shown(10, 20, 0.5);
        PaintForm &form = shown.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        drawWith(form, 3, QPoint(50, 50), QPoint(250, 50)); // line
        drawWith(form, 14, QPoint(50, 100), QPoint(250, 140)); // arrow
        drawWith(form, 1, QPoint(350, 30), QPoint(500, 130)); // rectangle
        emit form.AnnotationToolChanged(5);
        sendMouse(form, QEvent::MouseButtonPress, QPoint(600, 60), Qt::LeftButton);
        sendMouse(form, QEvent::MouseButtonRelease, QPoint(600, 60), Qt::NoButton);
        QTest::keyClicks(form.canvas, QStringLiteral("Kx"));
        emit form.AnnotationToolChanged(0);
        // The classic text the window makes from its text dialog.
        auto *add = new AddCommand(5, nullptr, 1500, 80, 200, 150, 14, 4, 1.0, Qt::red, 0, QFont(),
            QStringLiteral("text"), QPainterPath(), QPixmap(), 0, form.scene);
        auto *classicText = dynamic_cast<ETextObject *>(add->item());
        QVERIFY(classicText);
        form.AddNewItem(add);
        form.CreateMaskItem();
        QVERIFY(form.isCurtainShown());

        const QVector<VxBasicSegmentItem *> segments = itemsOf<VxBasicSegmentItem>(form);
        QCOMPARE(segments.size(), 2); // the line and the arrow
        QVERIFY(segments.at(0)->arrowType() != segments.at(1)->arrowType());
        QVector<VxPrimitiveItem *> drawn(segments.begin(), segments.end());
        for (VxBasicGraphItem *shape : itemsOf<VxBasicGraphItem>(form)) {
            if (!qobject_cast<VxBasicSegmentItem *>(shape))
                drawn.append(shape);
        }
        const QVector<VxTextBoxItem *> boxes = itemsOf<VxTextBoxItem>(form);
        QCOMPARE(boxes.size(), 1);
        drawn.append(boxes.first());
        QCOMPARE(drawn.size(), 4);

        form.scene->clearItemSelection();
        classicText->setSelected(false);
        const QImage unselected = renderSceneImage(form.scene);
        const QImage camera = cameraPicture();
        const QImage expected = StillWriter::composeDrawingOver(camera, unselected);

        form.scene->selectItems(drawn);
        classicText->setSelected(true);
        for (VxPrimitiveItem *item : qAsConst(drawn))
            QCOMPARE(stateOf(item), 1);
        // What the view shows now has handles in the ring colour; the unselected drawing, with
        // the curtain up, has none.
        const QImage onScreen = plainRender(form.scene);
        QVERIFY(ringPixels(onScreen) > 0);
        QVERIFY(onScreen != unselected);
        QCOMPARE(ringPixels(unselected), 0);

        // A still from the camera, and the drawing as an image (saved pictures, the periodic
        // image), are the drawing without any of them.
        QImage still = camera;
        QVERIFY(drawSceneOnto(form.scene, still));
        QCOMPARE(still, expected);
        QCOMPARE(renderSceneImage(form.scene), unselected);
        // Taking them leaves the selection as it was.
        for (VxPrimitiveItem *item : qAsConst(drawn))
            QCOMPARE(stateOf(item), 1);
        QVERIFY(classicText->isSelected());

        // The curtain itself is in the still, black over the picture's lower two thirds, and
        // what was drawn above it shows.
        QCOMPARE(still.pixel(960, 700), qRgb(0, 0, 0));
        QCOMPARE(still.pixel(20, 1000), qRgb(0, 0, 0));
        QVERIFY(still.pixel(300, 100) != camera.pixel(300, 100)); // the line
        // Elsewhere above it the picture shows (the cover's nearly clear input layer darkens it
        // by at most one level).
        const QRgb above = still.pixel(300, 300);
        QVERIFY(qAbs(qRed(above) - 90) <= 1 && qAbs(qGreen(above) - 120) <= 1
            && qAbs(qBlue(above) - 150) <= 1);
    }

    void theSpotlightShowsWithoutItsRing()
    {
        ShownPaintForm shown(10, 20, 0.5);
        PaintForm &form = shown.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.CreateSpotLightItem();
        QVERIFY(form.isSpotlightShown());

        const QImage onScreen = plainRender(form.scene);
        QVERIFY(ringPixels(onScreen) > 0);
        const QImage drawing = renderSceneImage(form.scene);
        QCOMPARE(ringPixels(drawing), 0);
        // The darkening stays, and the hole in the middle shows the picture.
        QCOMPARE(qAlpha(drawing.pixel(20, 20)), 255);
        QCOMPARE(qAlpha(drawing.pixel(960, 540)), qAlpha(onScreen.pixel(960, 540)));
        QVERIFY(qAlpha(drawing.pixel(960, 540)) < 8);
        QImage still = cameraPicture();
        QVERIFY(drawSceneOnto(form.scene, still));
        QCOMPARE(still, StillWriter::composeDrawingOver(cameraPicture(), drawing));
    }
};

QTEST_MAIN(PaintFormStillsTest)
#include "test_PaintFormStills.moc"
