// A shape on a real slide, resized by dragging its selection frame's handles.
#include "CanvasTestHost.h"
#include "whiteboard/ShapeItemTestSupport.h"
#include "whiteboard/items/VxActionParams.h"
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/shapes/VxBasicRectangleItem.h"
#include "whiteboard/shapes/VxTransformCenter.h"

#include <gtest/gtest.h>

// Runs the resize through the selection's transform action instead of calling scaleBy. A drag that
// would leave a side below 50 keeps the whole starting box and does not stop at 50: the bottom
// handle at 149 would give 49 and changes nothing. An accepted drag keeps the opposite edge, so
// the top handle at 106 leaves the bottom at 160.
TEST(BasicGraphItemFrame, HandleDragsStopAtFiftyByFifty)
{
    struct Case
    {
        const char *name;
        int handle;
        QPointF from, to;
        QRectF box;
    };
    // The rectangle is drawn at (100, 100), 100 wide and 60 high.
    const Case cases[] = {
        { "top handle down to 30 high", 2, { 150, 100 }, { 150, 130 }, { 100, 100, 100, 60 } },
        { "top handle down to 54 high", 2, { 150, 100 }, { 150, 106 }, { 100, 106, 100, 54 } },
        { "right handle in to 40 wide", 4, { 200, 130 }, { 140, 130 }, { 100, 100, 100, 60 } },
        { "right handle in to 70 wide", 4, { 200, 130 }, { 170, 130 }, { 100, 100, 70, 60 } },
        { "bottom handle up to 49 high", 6, { 150, 160 }, { 150, 149 }, { 100, 100, 100, 60 } },
    };
    // Keeps modifiers out of the gestures, as Shift would change how the rectangle is drawn.
    HeldKeys keys(Qt::NoModifier);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CanvasHost host;
        VxTransformCenter centre;
        auto *rectangle = new VxBasicRectangleItem(
            QStringLiteral("VxBasicRectangleItem"), shapeTemplates().documentElement());
        // Drawn large enough to keep its dragged size; a small drag would take the template's.
        rectangle->touchBegin({ 100, 100 }, {});
        rectangle->touchMove({ 200, 160 }, {});
        rectangle->touchEnd({ 200, 160 }, {});
        rectangle->setParameters("ID", QStringLiteral("shape1"));
        host.scene->addSlideItem(rectangle, false);
        host.scene->selectItems({ rectangle });
        // The transform centre has to know the selection before the action starts.
        centre.setSelectedItems(host.scene->selectedItemList());
        ASSERT_TRUE(nearRect(rectangle->boundingBox(), QRectF(100, 100, 100, 60)));

        VxItemTransformAction *action = rectangle->createActionByName(
            QStringLiteral("VxItemTransformActionTopLevelTransform"), c.from, {});
        ASSERT_NE(action, nullptr);
        // Tells the action which handle is held; the points alone do not.
        action->setHandler(c.handle);
        VxActionParamsTopLevelTransform params(&centre, rectangle, action);
        // The same start point as the action was created with, so the move's distance is that from
        // from to to.
        params.performTouchStart(host.canvas, host.scene, c.from);
        params.performTouchMove(host.canvas, host.scene, c.to);
        params.performTouchEnd(host.canvas, host.scene, c.to);
        EXPECT_TRUE(nearRect(rectangle->boundingBox(), c.box, 0.05))
            << ::testing::PrintToString(rectangle->boundingBox());
    }
}
