// The pen tool and the tool base it stands on: stroke styling from the annotation settings, the
// colour table, the item ids the pen accepts, and strokes drawn through a real canvas.
#include "CanvasTestHost.h"
#include "whiteboard/core/VxDispatcher.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"
#include "whiteboard/shapes/AnnotationColours.h"
#include "whiteboard/shapes/IAnnotationToolSettings.h"
#include "whiteboard/shapes/VxModuleSmooth.h"

#include <QJsonObject>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Settings a test controls; counts how often the tools read them.
class FakeToolSettings : public IAnnotationToolSettings
{
public:
    // Counting the reads lets a test prove that the settings were not consulted at all, which the
    // resulting style alone could not show.
    int annotationColourIndex() const override
    {
        ++reads;
        return colourIndex;
    }
    int annotationPenWidth() const override
    {
        ++reads;
        return penWidth;
    }
    QString currentFontFamily() const override { return QString(); }
    int currentFontSize() const override { return 0; }

    // Colour 4 and width 8 equal the defaults that the tools fall back to without a host, so a
    // test that needs to tell the two apart must change them first.
    int colourIndex = 4;
    int penWidth = 8;
    // Mutable because the getters that count are const.
    mutable int reads = 0;
};

// Installs the fake for the test's length.
class PenToolTest : public ::testing::Test
{
protected:
    void SetUp() override { VxModule::setToolSettings(&settings); }
    // The tools keep a pointer to the fixture's member, so it has to be taken back before the
    // fixture is destroyed.
    void TearDown() override { VxModule::setToolSettings(nullptr); }

    FakeToolSettings settings;
};

QVariantMap touchParams(const QString &itemId = QStringLiteral("ID_ITEM_STROKE_SMOOTH"))
{
    // No contact size is given here, so the rule for small contacts stays out of play unless a
    // test adds "width" and "height".
    return { { "ItemID", itemId }, { "fun", "createItem" }, { "penID", 0 } };
}

} // namespace

TEST(AnnotationColours, TableAndRedOutsideIt)
{
    // An index outside the table gives plain red and is not clamped to the nearest entry: 15 is
    // still "#ff2b80", while 16 and -1 are both "#ff0000".
    const struct
    {
        int index;
        const char *text;
    } cases[] = {
        { 0, "#ffffff" },
        { 3, "#000000" },
        { 4, "#fd1e16" },
        { 9, "#01fe81" },
        { 12, "#0d3efd" },
        { 15, "#ff2b80" },
        { 16, "#ff0000" },
        { -1, "#ff0000" },
        { 1000, "#ff0000" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(annotationColourText(c.index), QLatin1String(c.text)) << c.index;
        EXPECT_EQ(annotationColour(c.index).alpha(), 255) << c.index;
    }
}

TEST(ToolSettings, DefaultsAnswerWithoutAHost)
{
    FakeToolSettings host;
    host.colourIndex = 11;
    // The host is a local object, so the test must take it away again before it ends.
    VxModule::setToolSettings(&host);
    EXPECT_EQ(VxModule::toolSettings().annotationColourIndex(), 11);
    // Taking the host away puts the settings file's defaults back, never a dangling object.
    VxModule::setToolSettings(nullptr);
    EXPECT_EQ(VxModule::toolSettings().annotationColourIndex(), 4);
    EXPECT_EQ(VxModule::toolSettings().annotationPenWidth(), 8);
}

TEST_F(PenToolTest, StyleRecordFollowsSettingsAndContactSize)
{
    // A small contact draws with width 3 in place of the set 20, and a contact of 5 by 1 still
    // counts as small. The rule needs both "width" and "height", and a "pressure" entry switches
    // it off, so those rows keep 20.
    const struct
    {
        const char *name;
        int colourIndex;
        int penWidth;
        QVariantMap extra;
        const char *colour;
        int width;
    } cases[] = {
        { "settings default", 4, 8, {}, "#fd1e16", 8 },
        { "out of range index", 16, 12, {}, "#ff0000", 12 },
        { "negative index", -3, 12, {}, "#ff0000", 12 },
        { "small contact", 4, 20, { { "width", 4.0 }, { "height", 4.0 } }, "#fd1e16", 3 },
        { "contact of exactly 5", 4, 20, { { "width", 5.0 }, { "height", 1.0 } }, "#fd1e16", 3 },
        { "large contact", 4, 20, { { "width", 6.0 }, { "height", 6.0 } }, "#fd1e16", 20 },
        { "small contact with pressure", 4, 20,
            { { "width", 4.0 }, { "height", 4.0 }, { "pressure", 0.5 } }, "#fd1e16", 20 },
        { "width without height", 4, 20, { { "width", 4.0 } }, "#fd1e16", 20 },
    };
    for (const auto &c : cases) {
        // The record is built from the settings as they are at the time of the call, so changing
        // the fake between rows is enough.
        settings.colourIndex = c.colourIndex;
        settings.penWidth = c.penWidth;
        QVariantMap params = touchParams();
        for (auto it = c.extra.cbegin(); it != c.extra.cend(); ++it)
            params.insert(it.key(), it.value());
        const QJsonObject record
            = VxModuleSmooth::styleRecord(QStringLiteral("ID_ITEM_STROKE_SMOOTH"), params);
        EXPECT_EQ(record.value("id").toString(), "ID_ITEM_STROKE_SMOOTH") << c.name;
        EXPECT_EQ(record.value("from").toString(), "") << c.name;
        // toString() gives an empty string for a missing key too; isString() shows that "from" is
        // really in the record.
        EXPECT_TRUE(record.value("from").isString()) << c.name;
        EXPECT_EQ(record.value("DashStyle").toString(), "SolidLine") << c.name;
        EXPECT_EQ(record.value("Color").toString(), QLatin1String(c.colour)) << c.name;
        EXPECT_EQ(record.value("Width").toInt(), c.width) << c.name;
        EXPECT_FALSE(record.contains("Opacity")) << c.name;
    }
}

TEST_F(PenToolTest, StrokeIsMadeOnlyForThePensIds)
{
    CanvasHost host;
    VxModuleSmooth pen;
    // The canvas travels as a QObject pointer, and the tool casts it back to its own canvas class.
    pen.setProperty("Canvas", QVariant::fromValue<QObject *>(host.canvas));
    const struct
    {
        const char *id;
        bool makes;
    } cases[] = {
        { "ID_ITEM_STROKE_SMOOTH", true },
        { "ZtSmoothStroke", true },
        { "X_ID_ITEM_STROKE_SMOOTH_2", true },
        { "id_item_stroke_smooth", false },
        { "ID_ITEM_STROKE_FLUORESCENT", false },
        { "ID_ITEM_STROKE_TEXTURE", false },
        { "ztsmoothstroke", false },
        { "", false },
    };
    for (const auto &c : cases) {
        // An id is accepted when it contains the pen's name, even with text around it, but the
        // case must match. The other stroke kinds and the empty id make nothing.
        pen.performTouchStart(QPointF(10, 10), touchParams(QLatin1String(c.id)));
        EXPECT_EQ(pen.currentItem() != nullptr, c.makes) << c.id;
        // Cancelling drops the unfinished stroke, so each row starts without one and the scene and
        // undo history are still empty at the end.
        pen.cancelTouch({});
        EXPECT_EQ(pen.currentItem(), nullptr) << c.id;
    }
    EXPECT_TRUE(strokesIn(host.scene).isEmpty());
    EXPECT_EQ(host.presentation->commandPump()->undoCount(), 0);
}

TEST_F(PenToolTest, CustomPropertyStylesTheStrokeAlone)
{
    CanvasHost host;
    VxModuleSmooth pen;
    pen.setProperty("Canvas", QVariant::fromValue<QObject *>(host.canvas));
    QVariantMap params = touchParams();
    params.insert("customProperty",
        QJsonObject { { "id", "ID_ITEM_STROKE_SMOOTH" }, { "Width", 17 }, { "Color", "#123456" } });
    // A contact of 2 by 2 without pressure would give width 3 under the settings' rule; the 17
    // expected below shows that this rule is skipped.
    params.insert("width", 2.0);
    params.insert("height", 2.0);
    // Reset just before the press, so the count covers only what the press itself reads.
    settings.reads = 0;

    pen.performTouchStart(QPointF(5, 5), params);
    auto *stroke = qobject_cast<VxStrokesSmoothV1 *>(pen.currentItem());
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(settings.reads, 0);
    EXPECT_EQ(stroke->colour(), QColor("#123456"));
    // The contact-size rule belongs to the settings' record and is not applied either.
    EXPECT_EQ(stroke->pen().widthF(), 17.0);
    pen.cancelTouch({});
}

TEST_F(PenToolTest, DragDrawsOneStyledStrokeInPictureUnitsAsOneUndoStep)
{
    settings.colourIndex = 12;
    settings.penWidth = 6;
    CanvasHost host;
    // The picture is shown at half size: one view pixel is two scene units.
    host.canvas->setCanvasMatrix(QMatrix().scale(0.5, 0.5));
    // Here the tool is chosen through the canvas, as a user's switch would do it, and not built by
    // hand as in the other tests; the dispatcher must note the chosen pen as well.
    host.canvas->slot_switchModule("ID_ITEM_STROKE_SMOOTH");
    auto *pen = qobject_cast<VxModuleSmooth *>(host.canvas->currentModule());
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->itemId(), "ID_ITEM_STROKE_SMOOTH");
    EXPECT_EQ(host.canvas->dispatcher()->property("currentPenModule").toString(),
        "ID_ITEM_STROKE_SMOOTH");

    host.press(QPoint(30, 40));
    host.drag(QPoint(60, 40));
    // While drawing the stroke is visible in the slide, but no undo step exists yet.
    QVector<VxStrokesSmoothV1 *> strokes = strokesIn(host.scene);
    ASSERT_EQ(strokes.size(), 1);
    // The mark under key -1 is set while the stroke is being drawn and cleared once the release
    // has finished it.
    EXPECT_TRUE(strokes.first()->data(-1).toBool());
    EXPECT_EQ(host.presentation->commandPump()->undoCount(), 0);
    host.drag(QPoint(90, 50));
    host.release(QPoint(100, 60));

    strokes = strokesIn(host.scene);
    ASSERT_EQ(strokes.size(), 1);
    VxStrokesSmoothV1 *stroke = strokes.first();
    EXPECT_FALSE(stroke->data(-1).toBool());
    EXPECT_EQ(VxSlideScene::engineItem(stroke), stroke);
    // Index 12 is "#0d3efd" in the colour table, which is 13, 62, 253 in decimal.
    EXPECT_EQ(stroke->colour(), QColor(13, 62, 253));
    // The width is not scaled with the view: it stays 6 although the picture is shown at half
    // size.
    EXPECT_EQ(stroke->pen().widthF(), 6.0);
    ASSERT_FALSE(stroke->points().empty());
    // View positions are divided by the scale 0.5: the press at (30, 40) becomes (60, 80), and the
    // release at (100, 60) becomes (200, 120).
    EXPECT_FLOAT_EQ(stroke->points().front().x, 60);
    EXPECT_FLOAT_EQ(stroke->points().front().y, 80);
    EXPECT_FLOAT_EQ(stroke->points().back().x, 200);
    EXPECT_FLOAT_EQ(stroke->points().back().y, 120);
    EXPECT_EQ(pen->currentItem(), nullptr);
    // Press, both drags and release together make one step, added only at the release.
    EXPECT_EQ(host.presentation->commandPump()->undoCount(), 1);

    host.presentation->commandPump()->undo();
    EXPECT_TRUE(strokesIn(host.scene).isEmpty());
    host.presentation->commandPump()->redo();
    EXPECT_EQ(strokesIn(host.scene).size(), 1);
}

TEST_F(PenToolTest, ClickWithoutMovementIsStillOneStroke)
{
    CanvasHost host;
    host.canvas->slot_switchModule("ID_ITEM_STROKE_SMOOTH");
    host.press(QPoint(50, 50));
    // No drag comes between press and release, so the stroke must be made from the press and
    // finished by the release alone.
    host.release(QPoint(50, 50));
    EXPECT_EQ(strokesIn(host.scene).size(), 1);
    EXPECT_EQ(host.presentation->commandPump()->undoCount(), 1);
}

TEST_F(PenToolTest, UnfinishedStrokeIsDroppedAtTheNextPress)
{
    CanvasHost host;
    VxModuleSmooth pen;
    pen.setProperty("Canvas", QVariant::fromValue<QObject *>(host.canvas));
    pen.performTouchStart(QPointF(10, 10), touchParams());
    // A QPointer turns null when its object is destroyed, so the check after the second press
    // proves that the first stroke was deleted and not merely taken out of the scene.
    QPointer<VxPrimitiveItem> first = pen.currentItem();
    ASSERT_TRUE(first);
    pen.performTouchStart(QPointF(20, 20), touchParams());
    EXPECT_FALSE(first);
    ASSERT_NE(pen.currentItem(), nullptr);
    EXPECT_EQ(strokesIn(host.scene).size(), 1);
    pen.performTouchEnd(QPointF(30, 30), touchParams());
    // Only the second stroke reaches the undo history; the dropped one leaves no step behind.
    EXPECT_EQ(host.presentation->commandPump()->undoCount(), 1);
}

TEST_F(PenToolTest, WithoutASlideOrAPressNothingIsDrawn)
{
    // A release that no press began does nothing.
    CanvasHost host;
    VxModuleSmooth pen;
    pen.setProperty("Canvas", QVariant::fromValue<QObject *>(host.canvas));
    // Without a press there is no current item, and both calls have to cope with that.
    pen.performTouchMove(QPointF(10, 10), touchParams());
    pen.performTouchEnd(QPointF(10, 10), touchParams());
    EXPECT_EQ(host.presentation->commandPump()->undoCount(), 0);

    // A canvas that shows no slide: the whole stroke is ignored.
    QWidget window;
    VxSimpleCanvas bare(&window);
    bare.createDispatcher();
    VxModuleSmooth lonely;
    lonely.setProperty("Canvas", QVariant::fromValue<QObject *>(&bare));
    lonely.performTouchStart(QPointF(1, 1), touchParams());
    EXPECT_EQ(lonely.currentItem(), nullptr);
    // The refused press left no item, so the rest of the gesture must pass without creating one
    // late.
    lonely.performTouchMove(QPointF(2, 2), touchParams());
    lonely.performTouchEnd(QPointF(3, 3), touchParams());
    EXPECT_EQ(lonely.currentItem(), nullptr);
}

TEST_F(PenToolTest, PropertiesAndCloneOfThePenAndTheBase)
{
    CanvasHost host;
    VxModuleSmooth pen;
    VxModule base;
    EXPECT_TRUE(pen.property("PenModule").toBool());
    EXPECT_FALSE(base.property("PenModule").toBool());
    EXPECT_FALSE(pen.property("NoSuchName").isValid());

    // The pen keeps no module data; the base takes it.
    const QVariantMap data { { "k", 1 } };
    // The pen ignores this property, yet setModuleData() further down does store data in it, and
    // the clone check depends on that direct call.
    pen.setProperty("ModuleData", data);
    base.setProperty("ModuleData", data);
    EXPECT_TRUE(pen.moduleData().isEmpty());
    EXPECT_EQ(base.moduleData(), data);

    // "Canvas" holding an object of another class leaves the tool without a canvas.
    pen.setProperty("Canvas", QVariant::fromValue<QObject *>(host.canvas));
    EXPECT_EQ(pen.canvas(), host.canvas);
    QObject stranger;
    pen.setProperty("Canvas", QVariant::fromValue(&stranger));
    EXPECT_EQ(pen.canvas(), nullptr);

    pen.setItemId("ID_ITEM_STROKE_SMOOTH");
    pen.setModuleData(data);
    std::unique_ptr<VxModule> copy(pen.clone());
    // The copy must be a pen and not just a module; the cast would give null for a plain base
    // object.
    ASSERT_NE(dynamic_cast<VxModuleSmooth *>(copy.get()), nullptr);
    EXPECT_EQ(copy->moduleId(), "ID_MODULE_STROKESMOOTH");
    EXPECT_EQ(copy->itemId(), "ID_ITEM_STROKE_SMOOTH");
    EXPECT_EQ(copy->moduleData(), data);
    // The base tool cannot be cloned, so callers of clone() must be ready for null.
    EXPECT_EQ(base.clone(), nullptr);
}
