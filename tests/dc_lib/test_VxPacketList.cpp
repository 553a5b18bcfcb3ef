/*
 * Drives a bounded FIFO of AVPacket references: order, ownership, waiting, abort, flush and the
 * listener called on pop. Test packets share one small buffer, so its reference count tells how
 * many packets are alive in the list or in the test's hands, and a leak or double release shows up
 * as a wrong count. Packets carry a sequence number in pts, by which order is checked. Several
 * tests put producer and consumer on separate threads and join them before reading what they
 * recorded.
 */
#include "VxPacketList.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/buffer.h>
}

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A packet that holds its own reference to shared and carries a sequence number.
AVPacket *referencing(AVBufferRef *shared, int64_t sequence)
{
    AVPacket *pkt = av_packet_alloc();
    // Each packet takes a new reference of its own, so every live packet raises the buffer's count
    // by one and freeing it lowers the count again.
    pkt->buf = av_buffer_ref(shared);
    pkt->data = shared->data;
    // The buffer's size is a size_t and the packet's an int; the 64 bytes used here fit easily.
    pkt->size = static_cast<int>(shared->size);
    pkt->pts = sequence;
    pkt->dts = sequence;
    return pkt;
}

// Owns one reference for the length of a test and leaves it out of others(). Zero there means that
// list and test packets have let go of everything.
struct SharedBuffer
{
    AVBufferRef *ref = av_buffer_alloc(64);
    ~SharedBuffer() { av_buffer_unref(&ref); }
    // References held by anyone but this object.
    int others() const { return av_buffer_get_ref_count(ref) - 1; }
};

// A list that is ready for use once constructed. Without init a push is refused, as the test of a
// repeated init shows.
struct OpenList : VxPacketList
{
    explicit OpenList(int capacity)
        : VxPacketList(capacity)
    {
        // An ASSERT cannot stand here, because it returns from the function, which a constructor
        // does not allow.
        EXPECT_EQ(init(), 0);
    }
};

} // namespace

// Six rounds of three send 18 packets through four slots, so the wrap falls at a different place
// from one round to the next.
TEST(VxPacketList, PacketsLeaveInTheOrderTheyCameAcrossTheWrap)
{
    SharedBuffer buffer;
    OpenList list(4);
    AVPacket *out = av_packet_alloc();
    int64_t next = 0;
    int64_t expected = 0;
    // Rounds of "fill partly, drain partly" carry both cursors around the ring several times.
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 3; ++i) {
            AVPacket *pkt = referencing(buffer.ref, next++);
            ASSERT_TRUE(list.push(pkt));
            // Push has moved the reference into the list, so this frees just the empty packet
            // struct.
            av_packet_free(&pkt);
        }
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(list.pop(out));
            EXPECT_EQ(out->pts, expected++);
            // Drops the reference that pop handed over; otherwise the final count of zero could
            // not be reached.
            av_packet_unref(out);
        }
    }
    // The rounds are balanced, so nothing should be left and the first pop ends the loop after its
    // short default wait. A leftover packet would still have its order checked.
    while (list.pop(out)) {
        EXPECT_EQ(out->pts, expected++);
        av_packet_unref(out);
    }
    EXPECT_EQ(expected, next);
    EXPECT_EQ(buffer.others(), 0);
    av_packet_free(&out);
}

TEST(VxPacketList, PushTakesOverTheReferencesAndPopHandsThemOn)
{
    SharedBuffer buffer;
    OpenList list(2);
    AVPacket *pkt = referencing(buffer.ref, 7);
    ASSERT_TRUE(list.push(pkt));
    EXPECT_EQ(pkt->buf, nullptr) << "the caller's packet must be left empty";
    EXPECT_EQ(buffer.others(), 1) << "the slot holds the one reference, nothing was copied";
    av_packet_free(&pkt); // releasing the emptied packet must not touch the stored one
    EXPECT_EQ(buffer.others(), 1);

    AVPacket *out = av_packet_alloc();
    ASSERT_TRUE(list.pop(out));
    // The same address as the shared buffer: the payload was handed through, not copied.
    EXPECT_EQ(out->data, buffer.ref->data);
    EXPECT_EQ(out->pts, 7);
    // The count stays at 1 because the reference moved from the slot to out. A second reference
    // left behind in the slot would make it 2.
    EXPECT_EQ(buffer.others(), 1);
    EXPECT_EQ(list.size(), 0);
    av_packet_free(&out);
    EXPECT_EQ(buffer.others(), 0);
}

TEST(VxPacketList, AFullListRefusesAfterAboutOneMillisecondAndTheCallerKeepsThePacket)
{
    SharedBuffer buffer;
    OpenList list(3);
    for (int i = 0; i < 3; ++i) {
        AVPacket *pkt = referencing(buffer.ref, i);
        ASSERT_TRUE(list.push(pkt));
        av_packet_free(&pkt);
    }
    AVPacket *extra = referencing(buffer.ref, 99);
    const auto start = Clock::now();
    EXPECT_FALSE(list.push(extra));
    const auto waited = Clock::now() - start;
    // Asks for 900 microseconds, a little less than the nominal millisecond, to allow for timer
    // granularity. The upper bound is wide because a loaded machine may wake the thread late.
    EXPECT_GE(waited, std::chrono::microseconds(900));
    EXPECT_LT(waited, std::chrono::milliseconds(200));
    // Refused: still the caller's, untouched.
    EXPECT_EQ(extra->buf->buffer, buffer.ref->buffer);
    EXPECT_EQ(extra->pts, 99);
    // Three packets in the slots plus the refused one make four; freeing the refused one brings it
    // back to three.
    EXPECT_EQ(buffer.others(), 4);
    av_packet_free(&extra);
    EXPECT_EQ(buffer.others(), 3);

    // The oldest packets stayed.
    AVPacket *out = av_packet_alloc();
    ASSERT_TRUE(list.pop(out));
    EXPECT_EQ(out->pts, 0);
    av_packet_free(&out);
}

TEST(VxPacketList, AnEmptyListRefusesAPopAfterAboutOneMillisecond)
{
    OpenList list(2);
    AVPacket *out = av_packet_alloc();
    const auto start = Clock::now();
    // No time-out is given, so the default wait applies, as it does for the push to a full list.
    EXPECT_FALSE(list.pop(out));
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, std::chrono::microseconds(900));
    EXPECT_LT(waited, std::chrono::milliseconds(200));
    av_packet_free(&out);
}

TEST(VxPacketList, LongWaitsEndWithThePushOrPopTheyWaitFor)
{
    SharedBuffer buffer;
    OpenList list(1);
    AVPacket *out = av_packet_alloc();
    // An empty list: the consumer sleeps until the producer's push, not for its time-out.
    std::thread producer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        AVPacket *pkt = referencing(buffer.ref, 1);
        // The second argument is the time-out, the third the read time that travels with the
        // packet. 777 is an arbitrary mark that the consumer has to get back.
        list.push(pkt, 0, 777);
        av_packet_free(&pkt);
    });
    auto start = Clock::now();
    int64_t readTime = 0;
    EXPECT_TRUE(list.pop(out, 5000, &readTime));
    // One second lies far below the 5000 ms time-out, so only the push can have ended the wait.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(out->pts, 1);
    EXPECT_EQ(readTime, 777);
    producer.join();

    // A full list: the producer sleeps until the consumer's pop.
    AVPacket *held = referencing(buffer.ref, 2);
    // The pop above emptied the single slot, so this push needs no wait and leaves the list full
    // again.
    ASSERT_TRUE(list.push(held, 0));
    std::thread consumer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        AVPacket *taken = av_packet_alloc();
        list.pop(taken, 0);
        av_packet_free(&taken);
    });
    AVPacket *next = referencing(buffer.ref, 3);
    start = Clock::now();
    // Succeeds once the consumer thread has taken packet 2; packet 3 then occupies the slot.
    EXPECT_TRUE(list.push(next, 5000));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    consumer.join();
    // Without a read time of its own, a packet carries the time of its push.
    const int64_t before = VxPacketList::nowNs();
    AVPacket *later = referencing(buffer.ref, 4);
    // Takes packet 3 out so that the next push finds the slot free with a time-out of 0.
    ASSERT_TRUE(list.pop(out, 0));
    ASSERT_TRUE(list.push(later, 0));
    ASSERT_TRUE(list.pop(out, 0, &readTime));
    // The clock was read before the push and is read again after the pop, so a time stamped at the
    // push must lie between the two.
    EXPECT_GE(readTime, before);
    EXPECT_LE(readTime, VxPacketList::nowNs());
    av_packet_free(&held);
    av_packet_free(&next);
    av_packet_free(&later);
    av_packet_free(&out);
}

TEST(VxPacketList, AbortRefusesEverythingAndEndsWaitingLoopsPromptly)
{
    SharedBuffer buffer;
    OpenList list(2);
    // A consumer and a producer that loop on the list as the decoder and reader do.
    std::atomic<bool> consumerDone { false };
    std::atomic<bool> producerDone { false };
    std::thread consumer([&] {
        AVPacket *out = av_packet_alloc();
        // With nothing to take, pop gives up after about a millisecond, so the abort flag is
        // looked at again soon.
        while (!list.isAborted())
            if (list.pop(out))
                av_packet_unref(out);
        av_packet_free(&out);
        consumerDone = true;
    });
    AVPacket *first = referencing(buffer.ref, 0);
    AVPacket *second = referencing(buffer.ref, 1);
    AVPacket *third = referencing(buffer.ref, 2);
    list.push(first);
    list.push(second);
    std::thread producer([&] {
        // The first accepted push empties third; the loop then goes on offering the empty packet
        // just to keep calling push until the abort.
        while (!list.isAborted())
            list.push(third);
        producerDone = true;
    });
    // Lets both loops run for a while, so that the abort meets threads in the middle of their
    // calls.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = Clock::now();
    list.abort();
    consumer.join();
    producer.join();
    // A loop that missed the abort would hang in join; the limit of 100 ms also catches one that
    // leaves too slowly.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_TRUE(consumerDone && producerDone);

    // Aborted: nothing goes in or out, even with packets held.
    AVPacket *pkt = referencing(buffer.ref, 5);
    EXPECT_FALSE(list.push(pkt));
    // Refused by the abort, the packet keeps its reference, so freeing it remains the caller's
    // job.
    EXPECT_NE(pkt->buf, nullptr);
    AVPacket *out = av_packet_alloc();
    EXPECT_FALSE(list.pop(out));
    av_packet_free(&out);
    av_packet_free(&pkt);
    av_packet_free(&first);
    av_packet_free(&second);
    av_packet_free(&third);
    // Flush works on an aborted list too and releases whatever the threads left in it, which
    // brings the count to zero.
    list.flush();
    EXPECT_EQ(buffer.others(), 0);
}

TEST(VxPacketList, FlushReleasesEveryPacketAndStartsOverAtTheFirstSlot)
{
    SharedBuffer buffer;
    OpenList list(4);
    AVPacket *out = av_packet_alloc();
    // Move the cursors off the first slot before the flush.
    for (int i = 0; i < 3; ++i) {
        AVPacket *pkt = referencing(buffer.ref, i);
        ASSERT_TRUE(list.push(pkt));
        av_packet_free(&pkt);
    }
    ASSERT_TRUE(list.pop(out));
    av_packet_unref(out);
    // Three pushed, one popped and released: two remain in the list.
    EXPECT_EQ(buffer.others(), 2);

    list.flush();
    EXPECT_EQ(buffer.others(), 0);
    EXPECT_EQ(list.size(), 0);
    EXPECT_FALSE(list.pop(out));

    // Four new packets need every slot. They would not fit if flush had left a slot occupied, and
    // they would come out in the wrong order if the two cursors had been reset differently.
    for (int i = 10; i < 14; ++i) {
        AVPacket *pkt = referencing(buffer.ref, i);
        ASSERT_TRUE(list.push(pkt)) << "all four slots are free again";
        av_packet_free(&pkt);
    }
    for (int i = 10; i < 14; ++i) {
        ASSERT_TRUE(list.pop(out));
        EXPECT_EQ(out->pts, i);
        av_packet_unref(out);
    }
    av_packet_free(&out);
}

TEST(VxPacketList, InitTwiceAnswersMinusOneAndReopensAnAbortedList)
{
    VxPacketList list(2);
    AVPacket *pkt = av_packet_alloc();
    // Gives the packet a payload of its own. The push refused before init leaves it in place, so
    // the same packet can be pushed after the reopening.
    av_new_packet(pkt, 16);
    EXPECT_FALSE(list.push(pkt)) << "nothing is stored before init";
    ASSERT_EQ(list.init(), 0);
    list.abort();
    EXPECT_TRUE(list.isAborted());
    EXPECT_EQ(list.init(), -1);
    EXPECT_FALSE(list.isAborted());
    EXPECT_TRUE(list.push(pkt));
    av_packet_free(&pkt);
}

TEST(VxPacketList, DestructionReleasesHeldPackets)
{
    SharedBuffer buffer;
    {
        OpenList list(5);
        for (int i = 0; i < 5; ++i) {
            AVPacket *pkt = referencing(buffer.ref, i);
            ASSERT_TRUE(list.push(pkt));
            av_packet_free(&pkt);
        }
        // One reference for each filled slot. The end of this scope destroys the list, which has
        // to release all five without a flush by the caller.
        EXPECT_EQ(buffer.others(), 5);
    }
    EXPECT_EQ(buffer.others(), 0);
}

// The reader flushes the video list at every sequence parameter set while the decoder keeps
// popping. Neither side may lose order, release a packet twice or leak one.
TEST(VxPacketList, ProducerFlushesWhileTheConsumerPops)
{
    SharedBuffer buffer;
    OpenList list(10);
    constexpr int64_t kPackets = 5000;
    std::atomic<bool> producing { true };
    std::vector<int64_t> seen;
    // Room for the largest possible number of packets, so the vector does not reallocate while the
    // consumer is running.
    seen.reserve(kPackets);
    std::thread consumer([&] {
        AVPacket *out = av_packet_alloc();
        // The size check keeps the consumer going after the last push until the list is drained.
        while (producing || list.size() > 0) {
            if (list.pop(out)) {
                seen.push_back(out->pts);
                av_packet_unref(out);
            }
        }
        av_packet_free(&out);
    });
    AVPacket *pkt = av_packet_alloc();
    int accepted = 0;
    for (int64_t i = 0; i < kPackets; ++i) {
        // Flushes before packets 0, 37, 74 and so on up to 4995. Coming before the push, a flush
        // discards older packets and not the one about to be added.
        if (i % 37 == 0)
            list.flush();
        AVPacket *fresh = referencing(buffer.ref, i);
        // av_packet_move_ref overwrites its destination without releasing it, so pkt must be empty
        // here. An accepted push leaves it empty, and the refused branch below unreferences it.
        av_packet_move_ref(pkt, fresh);
        av_packet_free(&fresh);
        if (list.push(pkt))
            ++accepted;
        else
            av_packet_unref(pkt);
    }
    // Set after the last push. If it were cleared earlier, the consumer could find the list empty
    // for a moment and leave too soon.
    producing = false;
    consumer.join();
    av_packet_free(&pkt);

    ASSERT_FALSE(seen.empty());
    // Strictly rising numbers rule out reordering and duplicates. Gaps are allowed, since flushed
    // and refused packets are missing from the sequence.
    for (size_t i = 1; i < seen.size(); ++i)
        ASSERT_LT(seen[i - 1], seen[i]) << "at " << i;
    // Fewer may be seen than were accepted, because a flush drops packets that had already gone
    // in.
    EXPECT_LE(static_cast<int>(seen.size()), accepted);
    EXPECT_EQ(buffer.others(), 0);
}

TEST(VxPacketList, ThePopListenerHearsEachPacketHandedOutAndNothingElse)
{
    SharedBuffer buffer;
    OpenList list(2);
    std::vector<int64_t> heard;
    std::vector<std::thread::id> heardOn;
    // The callback writes to two plain vectors without a lock. That holds because one thread pops
    // at a time and the main thread joins the consumer before reading them.
    list.setPopListener([&](const AVPacket &packet) {
        heard.push_back(packet.pts);
        heardOn.push_back(std::this_thread::get_id());
    });
    AVPacket *out = av_packet_alloc();
    // An empty list's pop (waiting or not) hands out nothing and is not heard.
    EXPECT_FALSE(list.pop(out, 0));
    EXPECT_FALSE(list.pop(out, 2));
    EXPECT_TRUE(heard.empty());

    // Pushes are not heard; each pop is, in order, with the packet it handed out, across the
    // wrap of the ring.
    for (int64_t sequence = 1; sequence <= 5; ++sequence) {
        AVPacket *pkt = referencing(buffer.ref, sequence);
        ASSERT_TRUE(list.push(pkt, 0));
        av_packet_free(&pkt);
        // Packets are popped in pairs after 2 and 4: the first pair gives 1 and 2, the second 3
        // and 4. Packet 5 stays behind for the thread below.
        if (sequence % 2 == 0) {
            ASSERT_TRUE(list.pop(out, 0));
            ASSERT_TRUE(list.pop(out, 0));
            EXPECT_EQ(out->pts, sequence);
        }
    }
    EXPECT_EQ(heard, (std::vector<int64_t> { 1, 2, 3, 4 }));

    // Heard on the thread that popped.
    std::thread consumer([&] { EXPECT_TRUE(list.pop(out, 1000)); });
    // The id must be read before join, after which the thread object reports an empty one.
    const std::thread::id consumerId = consumer.get_id();
    consumer.join();
    // An ASSERT, because the back() calls that follow need a filled vector.
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard.back(), 5);
    EXPECT_EQ(heardOn.back(), consumerId);

    // An aborted list hands out nothing, so nothing is heard.
    AVPacket *pkt = referencing(buffer.ref, 6);
    ASSERT_TRUE(list.push(pkt, 0));
    // Packet 6 is in the list at this point, so the silence that follows is due to the abort and
    // not to an empty list.
    list.abort();
    EXPECT_FALSE(list.pop(out, 0));
    EXPECT_EQ(heard.size(), 5u);
    av_packet_free(&pkt);
    av_packet_free(&out);
}
