/*
 * Drives a bounded FIFO of AVFrame references through its public calls: init opens it, push and
 * pop move frames in and out with a time-out, and abort, flush and setAccepting change what it
 * takes. The frames are tiny pictures tagged in their first luma byte, so a test can tell which
 * one came out. Ownership is followed through the reference counts of the underlying buffers.
 * Waiting is measured with a steady clock, while a second thread supplies the push, pop or abort
 * that should end it.
 */
#include "VxFrameList.h"

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
}

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The cast drops the fraction, so 29.9 ms reads as 29. A lower bound such as "at least 30"
// therefore cannot be met by rounding up.
long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A small picture whose first luma byte carries tag.
AVFrame *makeFrame(int tag)
{
    AVFrame *f = av_frame_alloc();
    // Size and format have to be set before av_frame_get_buffer, which works out the plane sizes
    // from them.
    f->width = 16;
    f->height = 16;
    f->format = AV_PIX_FMT_YUV420P;
    av_frame_get_buffer(f, 0);
    // Only the low eight bits of tag survive here, so tags must stay within 0 to 255 to be
    // recognised in the picture. The pts below keeps the whole number.
    f->data[0][0] = static_cast<uint8_t>(tag);
    f->pts = tag;
    return f;
}

// Lets unique_ptr free a frame on every way out of a test, including an early return from a failed
// ASSERT. A frame emptied by push still needs this, because its AVFrame shell stays with the
// caller.
struct FrameDeleter
{
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

} // namespace

// The -1 of a repeated init is not a failure: the same call has cleared the abort. A caller that
// treats -1 as an error would give up on a usable list.
TEST(VxFrameList, InitOnceThenReinitReopensAnAbortedList)
{
    VxFrameList list(3);
    EXPECT_EQ(list.init(), 0);
    list.abort();
    EXPECT_TRUE(list.isAborted());
    EXPECT_EQ(list.init(), -1);
    EXPECT_FALSE(list.isAborted());
}

// Mind the argument order: push takes time-out, duration, time, while pop gives back time before
// duration. The offsets 0.5 and 10.0 keep the two apart, so swapping them would fail the checks.
TEST(VxFrameList, FramesLeaveInOrderByReferenceWithTheirTimes)
{
    VxFrameList list(3);
    ASSERT_EQ(list.init(), 0);
    FramePtr out(av_frame_alloc());
    // Several rounds, so the cursors wrap past the last slot.
    int next = 0;
    // Four rounds of two send eight frames through three slots: the second round already uses the
    // last slot and then the first again.
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 2; ++i) {
            FramePtr f(makeFrame(next + i));
            ASSERT_TRUE(list.push(f.get(), 0, 0.5 + next + i, 10.0 + next + i));
            EXPECT_EQ(f->data[0], nullptr) << "the pushed frame gives its references away";
            EXPECT_EQ(f->buf[0], nullptr);
        }
        for (int i = 0; i < 2; ++i) {
            double time = 0, duration = 0;
            // From the second pop on, out still holds the previous picture; the checks below show
            // that the new one has taken its place.
            ASSERT_TRUE(list.pop(out.get(), &time, &duration, 0));
            EXPECT_EQ(out->data[0][0], next + i);
            EXPECT_EQ(out->pts, next + i);
            EXPECT_DOUBLE_EQ(time, 10.0 + next + i);
            EXPECT_DOUBLE_EQ(duration, 0.5 + next + i);
        }
        next += 2;
    }
    EXPECT_EQ(list.size(), 0);
}

TEST(VxFrameList, NoCopyOnTheWayThrough)
{
    VxFrameList list(2);
    ASSERT_EQ(list.init(), 0);
    FramePtr f(makeFrame(7));
    const uint8_t *data = f->data[0];
    // This extra reference keeps the buffer alive for the whole test, so a copy could not be given
    // the same address and pass as the original.
    AVBufferRef *held = av_buffer_ref(f->buf[0]);
    ASSERT_TRUE(list.push(f.get(), 0, 0, 0));
    FramePtr out(av_frame_alloc());
    // The time and duration pointers may be null when the caller has no use for them.
    ASSERT_TRUE(list.pop(out.get(), nullptr, nullptr, 0));
    EXPECT_EQ(out->data[0], data);
    EXPECT_EQ(out->buf[0]->buffer, held->buffer);
    av_buffer_unref(&held);
}

TEST(VxFrameList, AFullListRefusesTheNewestAndKeepsTheOldest)
{
    VxFrameList list(3);
    ASSERT_EQ(list.init(), 0);
    for (int i = 0; i < 3; ++i) {
        FramePtr f(makeFrame(i));
        ASSERT_TRUE(list.push(f.get(), 0, 0, i));
    }
    FramePtr extra(makeFrame(99));
    auto start = Clock::now();
    EXPECT_FALSE(list.push(extra.get(), 0, 0, 99));
    // 20 ms is slack for a busy machine, yet below the 30 ms time-out tried next.
    EXPECT_LT(msSince(start), 20) << "time-out 0 never waits";
    EXPECT_NE(extra->data[0], nullptr) << "a refused frame stays the caller's";

    start = Clock::now();
    // The same frame can be offered again because the first refusal left its references in place.
    EXPECT_FALSE(list.push(extra.get(), 30, 0, 99));
    EXPECT_GE(msSince(start), 30) << "a full list costs the producer its time-out";
    // One refusal came at once and one after 30 ms: the count goes up per refused call, whatever
    // the wait.
    EXPECT_EQ(list.refused(), 2) << "refusals of a full list are counted";

    FramePtr out(av_frame_alloc());
    for (int i = 0; i < 3; ++i) {
        double time = -1;
        ASSERT_TRUE(list.pop(out.get(), &time, nullptr, 0));
        // Times 0, 1, 2 come out, so neither attempt with 99 pushed out an older frame.
        EXPECT_DOUBLE_EQ(time, i);
    }
    EXPECT_FALSE(list.pop(out.get(), nullptr, nullptr, 0));
    EXPECT_EQ(list.refused(), 2) << "an empty list's refused pop is no refusal";
    // The list has been drained by now, so the next refusal can come only from the abort and not
    // from a lack of room.
    list.abort();
    EXPECT_FALSE(list.push(extra.get(), 0, 0, 99));
    EXPECT_EQ(list.refused(), 2) << "an aborted list refuses without counting";
    list.flush();
    EXPECT_EQ(list.refused(), 0) << "a flush starts the count over";
}

TEST(VxFrameList, AnEmptyListCostsTheConsumerItsWholeTimeOut)
{
    VxFrameList list(3);
    ASSERT_EQ(list.init(), 0);
    FramePtr out(av_frame_alloc());

    auto start = Clock::now();
    EXPECT_FALSE(list.pop(out.get(), nullptr, nullptr, 0));
    EXPECT_LT(msSince(start), 20);

    start = Clock::now();
    EXPECT_FALSE(list.pop(out.get(), nullptr, nullptr, 25));
    EXPECT_GE(msSince(start), 25);

    // A frame that arrives during the wait wakes the consumer at once, with its read time.
    std::thread producer([&] {
        // The pause gives the consumer time to start waiting. Should the push win the race
        // instead, pop finds the frame at once and the checks still hold.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        FramePtr f(makeFrame(3));
        list.push(f.get(), 0, 0, 3, 12345);
    });
    start = Clock::now();
    double time = 0;
    int64_t readTime = 0;
    EXPECT_TRUE(list.pop(out.get(), &time, nullptr, 5000, &readTime));
    // Well below the 5000 ms time-out, so passing means that the push ended the wait.
    EXPECT_LT(msSince(start), 1000);
    EXPECT_DOUBLE_EQ(time, 3);
    EXPECT_EQ(readTime, 12345);
    // The thread uses list by reference, so it must be joined before the list goes out of scope.
    producer.join();
}

TEST(VxFrameList, AProducerWaitingOnAFullListIsWokenByThePop)
{
    // With one slot, the first frame fills the list and the second push has to wait for the pop.
    VxFrameList list(1);
    ASSERT_EQ(list.init(), 0);
    FramePtr first(makeFrame(1));
    ASSERT_TRUE(list.push(first.get(), 0, 0, 1));
    std::thread consumer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        FramePtr out(av_frame_alloc());
        list.pop(out.get(), nullptr, nullptr, 0);
    });
    FramePtr second(makeFrame(2));
    const auto start = Clock::now();
    EXPECT_TRUE(list.push(second.get(), 5000, 0, 2));
    EXPECT_LT(msSince(start), 1000);
    consumer.join();
    FramePtr out(av_frame_alloc());
    double time = 0;
    ASSERT_TRUE(list.pop(out.get(), &time, nullptr, 0));
    // Time 2 shows that the consumer got the first frame and that the waiting push stored the
    // second.
    EXPECT_DOUBLE_EQ(time, 2);
}

TEST(VxFrameList, AbortWakesAWaiterAtOnceAndRefusesEverything)
{
    VxFrameList list(1);
    ASSERT_EQ(list.init(), 0);
    FramePtr out(av_frame_alloc());
    // Starts true, so the false checked later must have come from pop.
    bool popped = true;
    long long waited = 0;
    std::thread consumer([&] {
        const auto start = Clock::now();
        popped = list.pop(out.get(), nullptr, nullptr, 10000);
        waited = msSince(start);
    });
    // Long enough for the consumer to be inside its wait. The join after the abort is also what
    // makes popped and waited readable here without a lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    list.abort();
    consumer.join();
    EXPECT_FALSE(popped);
    EXPECT_LT(waited, 2000);

    FramePtr f(makeFrame(1));
    EXPECT_FALSE(list.push(f.get(), 0, 0, 0));
    EXPECT_EQ(list.init(), -1);
    // The push refused during the abort left f intact, so the same frame goes in once init has
    // reopened the list.
    EXPECT_TRUE(list.push(f.get(), 0, 0, 0));
    EXPECT_TRUE(list.pop(out.get(), nullptr, nullptr, 0));
}

TEST(VxFrameList, FlushAndDestructionReleaseHeldFrames)
{
    FramePtr first(makeFrame(1));
    // A watching reference: a count of 2 means watcher plus list, since push took the frame's own
    // reference, and a count of 1 means the list has let go.
    AVBufferRef *watchFirst = av_buffer_ref(first->buf[0]);
    FramePtr last(makeFrame(2));
    AVBufferRef *watchLast = av_buffer_ref(last->buf[0]);
    {
        VxFrameList list(3);
        ASSERT_EQ(list.init(), 0);
        ASSERT_TRUE(list.push(first.get(), 0, 0, 0));
        EXPECT_EQ(av_buffer_get_ref_count(watchFirst), 2);
        list.flush();
        EXPECT_EQ(av_buffer_get_ref_count(watchFirst), 1);
        EXPECT_EQ(list.size(), 0);

        // After a flush the cursors start over together.
        for (int i = 0; i < 2; ++i) {
            FramePtr f(makeFrame(10 + i));
            ASSERT_TRUE(list.push(f.get(), 0, 0, i));
        }
        FramePtr out(av_frame_alloc());
        ASSERT_TRUE(list.pop(out.get(), nullptr, nullptr, 0));
        EXPECT_EQ(out->data[0][0], 10);

        // Frame 11 is still queued, so the list is destroyed at the end of this scope with two
        // frames in it.
        ASSERT_TRUE(list.push(last.get(), 0, 0, 0));
        EXPECT_EQ(av_buffer_get_ref_count(watchLast), 2);
    }
    EXPECT_EQ(av_buffer_get_ref_count(watchLast), 1);
    av_buffer_unref(&watchFirst);
    av_buffer_unref(&watchLast);
}

TEST(VxFrameList, TheNewestIsTakenAndTheBacklogReleased)
{
    VxFrameList list(4);
    ASSERT_EQ(list.init(), 0);
    FramePtr out(av_frame_alloc());
    // Starts at -1, so the 0 expected after the failed call proves that skipped is written even
    // when no frame comes out.
    int skipped = -1;

    // Nothing waiting: the time-out, as pop.
    EXPECT_FALSE(list.popNewest(out.get(), nullptr, nullptr, 0, nullptr, &skipped));
    EXPECT_EQ(skipped, 0);

    // A backlog of three: the last pushed comes out with its own times, the two before it are
    // released, and the list is empty.
    AVBufferRef *olderBuffers[2] = {};
    for (int tag = 1; tag <= 3; ++tag) {
        FramePtr f(makeFrame(tag));
        // Only frames 1 and 2 get a watcher; frame 3 is the one handed out.
        if (tag < 3)
            olderBuffers[tag - 1] = av_buffer_ref(f->buf[0]);
        ASSERT_TRUE(list.push(f.get(), 0, 0.25, 100.0 + tag, 1000 + tag));
    }
    double time = 0, duration = 0;
    int64_t readTime = 0;
    ASSERT_TRUE(list.popNewest(out.get(), &time, &duration, 0, &readTime, &skipped));
    EXPECT_EQ(out->data[0][0], 3);
    EXPECT_DOUBLE_EQ(time, 103.0);
    EXPECT_DOUBLE_EQ(duration, 0.25);
    EXPECT_EQ(readTime, 1003);
    // Three were waiting and one was taken, which leaves two passed over.
    EXPECT_EQ(skipped, 2);
    EXPECT_EQ(list.size(), 0);
    // Taken by reference so that av_buffer_unref clears the array element itself and not a copy of
    // the pointer.
    for (AVBufferRef *&held : olderBuffers) {
        EXPECT_EQ(av_buffer_get_ref_count(held), 1) << "a passed-over frame stays held";
        av_buffer_unref(&held);
    }

    // A single frame waiting is simply taken.
    FramePtr f(makeFrame(9));
    ASSERT_TRUE(list.push(f.get(), 0, 0, 9.0));
    ASSERT_TRUE(list.popNewest(out.get(), &time, nullptr, 0, nullptr, &skipped));
    EXPECT_EQ(out->data[0][0], 9);
    EXPECT_EQ(skipped, 0);
}

TEST(VxFrameList, AListNotAcceptingRefusesAtOnceWithoutCountingAndStillHandsOutWhatItHeld)
{
    VxFrameList list(2);
    ASSERT_EQ(list.init(), 0);
    FramePtr held(makeFrame(1));
    ASSERT_TRUE(list.push(held.get(), 0, 0.0, 1.0));

    list.setAccepting(false);
    FramePtr refused(makeFrame(2));
    const auto start = Clock::now();
    // The 500 ms time-out is there to be ignored: a closed list answers at once although one of
    // its two slots is free.
    EXPECT_FALSE(list.push(refused.get(), 500, 0.0, 2.0));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100)) << "no wait while closed";
    EXPECT_NE(refused->buf[0], nullptr) << "a refused frame stays the caller's";
    EXPECT_EQ(list.refused(), 0) << "closed is not full";
    EXPECT_EQ(list.size(), 1);

    FramePtr out(av_frame_alloc());
    double time = 0;
    ASSERT_TRUE(list.pop(out.get(), &time, nullptr, 0));
    EXPECT_EQ(time, 1.0);

    list.setAccepting(true);
    // The frame refused while closed goes in unchanged once the list accepts again.
    EXPECT_TRUE(list.push(refused.get(), 0, 0.0, 2.0));
    EXPECT_EQ(list.size(), 1);
}
