// The input dispatcher: one contact slot, the tools' parameter map, the pen it remembers.
#include "CanvasTestHost.h"
#include "whiteboard/core/VxDispatcher.h"
#include "whiteboard/core/VxTouchContact.h"
#include "whiteboard/core/VxTouchInput.h"

#include <gtest/gtest.h>

namespace {

// The time is fixed so that tests can look for 1234 in the parameters. Width and height default to
// 0, which the dispatcher treats as not reported.
VxTouchInput sample(int id, float x, float y, float width = 0, float height = 0)
{
    VxTouchInput input;
    input.id = id;
    input.x = x;
    input.y = y;
    input.width = width;
    input.height = height;
    input.time = 1234;
    return input;
}

// The tools hold the address of log, so log must be declared before them. The dispatcher comes
// last and is therefore destroyed before the tools it may still point to.
class DispatcherTest : public ::testing::Test
{
protected:
    QVector<ToolCall> log;
    RecordingTool pen { "ID_MODULE_STROKESMOOTH", &log, true };
    RecordingTool eraser { "ID_MODULE_DELETE", &log, false };
    VxDispatcher dispatcher { nullptr };

    void SetUp() override
    {
        pen.setItemId("ID_ITEM_STROKE_SMOOTH");
        eraser.setItemId("ID_ITEM_DELETE_PIXEL");
    }
    // Reduces the log to its phase names, so that a whole sequence of calls can be compared in one
    // expectation.
    QStringList phases() const
    {
        QStringList result;
        for (const ToolCall &call : log)
            result << call.phase;
        return result;
    }
};

} // namespace

TEST_F(DispatcherTest, NothingReachesAToolBeforeOneIsChosen)
{
    VxTouchInput input = sample(0, 1, 2);
    dispatcher.onTouchBegin(&input);
    dispatcher.onTouchMove(&input);
    dispatcher.onTouchEnd(&input);
    // Without a tool there is not even a contact slot, although the capacity is already 1.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(dispatcher.currentModule(), nullptr);
    EXPECT_TRUE(dispatcher.contacts().isEmpty());
    EXPECT_EQ(dispatcher.contactCapacity(), 1);
}

TEST_F(DispatcherTest, ParameterMapAndSampleValues)
{
    dispatcher.switchModule(&pen);
    struct Case
    {
        float width, height;
        bool hasWidth, hasHeight;
    };
    // Width and height are judged separately against a threshold of 0.001, which itself still
    // counts as no size: 0.001 is left out of the map, 0.0011 is passed on.
    const Case cases[] = {
        { 0, 0, false, false },
        { 0.001f, 0.001f, false, false },
        { 0.0011f, 0, true, false },
        { 0, 0.0011f, false, true },
        { 4, 6, true, true },
    };
    for (const Case &c : cases) {
        log.clear();
        VxTouchInput begin = sample(7, 10.5f, 20.25f, c.width, c.height);
        // The address of this local travels through the map as a void pointer, so it has to
        // outlive both touch calls below.
        int event = 42;
        begin.extraData = &event;
        dispatcher.onTouchBegin(&begin);
        dispatcher.onTouchEnd(&begin);
        ASSERT_EQ(phases(), QStringList({ "start", "end" }));
        for (const ToolCall &call : log) {
            EXPECT_EQ(call.point, QPointF(10.5, 20.25));
            EXPECT_EQ(call.params.value("ItemID").toString(), "ID_ITEM_STROKE_SMOOTH");
            EXPECT_EQ(call.params.value("fun").toString(), "createItem");
            EXPECT_EQ(call.params.value("penID").toInt(), 7);
            EXPECT_EQ(call.params.value("time").toInt(), 1234);
            EXPECT_EQ(call.params.value("extraData").value<void *>(), &event);
            EXPECT_EQ(call.params.contains("width"), c.hasWidth) << c.width;
            EXPECT_EQ(call.params.contains("height"), c.hasHeight) << c.height;
            if (c.hasWidth) {
                EXPECT_FLOAT_EQ(call.params.value("width").toFloat(), c.width);
            }
        }
    }
}

TEST_F(DispatcherTest, OneContactAtATime)
{
    dispatcher.switchModule(&pen);
    VxTouchInput first = sample(0, 1, 1);
    VxTouchInput second = sample(5, 9, 9);
    dispatcher.onTouchBegin(&first);
    dispatcher.onTouchBegin(&second); // the slot is taken: dropped with all it sends
    dispatcher.onTouchMove(&second);
    dispatcher.onTouchEnd(&second);
    // Moving the first contact after the second was dropped shows that the refused touch did not
    // disturb the slot.
    first.x = 3;
    dispatcher.onTouchMove(&first);
    dispatcher.onTouchEnd(&first);
    dispatcher.onTouchMove(&first); // after the end: no slot has the id any more
    dispatcher.onTouchEnd(&first);
    EXPECT_EQ(phases(), QStringList({ "start", "move", "end" }));
    for (const ToolCall &call : log)
        EXPECT_EQ(call.params.value("penID").toInt(), 0);
    // A finished contact stays in the list; an id of -1 and a cleared active flag mark it as free
    // for reuse.
    EXPECT_EQ(dispatcher.contacts().first()->touchId, -1);
    EXPECT_FALSE(dispatcher.contacts().first()->active);

    // The slot is free again for the second id.
    log.clear();
    dispatcher.onTouchBegin(&second);
    EXPECT_EQ(phases(), QStringList({ "start" }));
    EXPECT_EQ(log.first().params.value("penID").toInt(), 5);
}

TEST_F(DispatcherTest, CurrentPenFollowsPensOnly)
{
    // This value is there before any tool has been chosen.
    EXPECT_EQ(dispatcher.property("currentPenModule").toString(), "ID_ITEM_STROKE_SMOOTH");
    // The item id is changed before switchModule, which is when the dispatcher takes it over as
    // the current pen.
    pen.setItemId("ID_ITEM_STROKE_SMOOTH_2");
    dispatcher.switchModule(&pen);
    EXPECT_EQ(dispatcher.property("currentPenModule").toString(), "ID_ITEM_STROKE_SMOOTH_2");
    dispatcher.switchModule(&eraser);
    EXPECT_EQ(dispatcher.property("currentPenModule").toString(), "ID_ITEM_STROKE_SMOOTH_2");
    EXPECT_EQ(dispatcher.currentModule(), &eraser);
    // The module name is matched without regard to case.
    EXPECT_TRUE(dispatcher.isCurrentModule("id_module_delete"));
    EXPECT_FALSE(dispatcher.isCurrentModule("ID_MODULE_STROKESMOOTH"));
    EXPECT_EQ(dispatcher.contacts().first()->moduleId, "ID_MODULE_DELETE");
    EXPECT_EQ(dispatcher.contacts().first()->itemId, "ID_ITEM_DELETE_PIXEL");

    dispatcher.setProperty("currentPenModule", "ID_ITEM_STROKE_FLUORESCENT");
    EXPECT_EQ(dispatcher.property("currentPenModule").toString(), "ID_ITEM_STROKE_FLUORESCENT");
    EXPECT_FALSE(dispatcher.property("somethingElse").isValid());
}

TEST_F(DispatcherTest, SwitchInMidStrokeCancelsTheOldToolAndDropsTheRest)
{
    dispatcher.switchModule(&pen);
    VxTouchInput touch = sample(0, 1, 1);
    dispatcher.onTouchBegin(&touch);
    // The contact is still down here, so the pen gets a cancel in place of an end. The eraser
    // receives neither the remaining move nor the lift, because it never saw the start.
    dispatcher.switchModule(&eraser);
    dispatcher.onTouchMove(&touch);
    dispatcher.onTouchEnd(&touch);
    ASSERT_EQ(phases(), QStringList({ "start", "cancel" }));
    EXPECT_EQ(log.at(1).tool, &pen);

    // Switching between strokes cancels nothing; resetContacts always does.
    log.clear();
    // No contact is down at this point, so the switch has nothing to cancel.
    dispatcher.switchModule(&pen);
    EXPECT_TRUE(log.isEmpty());
    // Unlike a switch, a reset sends the current tool a cancel even with no contact down.
    dispatcher.resetContacts();
    EXPECT_EQ(phases(), QStringList({ "cancel" }));
}
