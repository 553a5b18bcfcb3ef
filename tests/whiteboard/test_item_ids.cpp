// Unique item ids: one counter for every maker, so ids made in one millisecond still differ.
#include "whiteboard/items/ItemIdGenerator.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QDateTime>
#include <QSet>
#include <gtest/gtest.h>

// Draws ids from the shared generator and checks that they parse as numbers and rise strictly,
// even when made faster than the clock ticks. The other tests check the step between two ids and
// that cloning an item takes its new id from the same sequence.
TEST(ItemIds, IdsMadeInOneMillisecondDiffer)
{
    QSet<QString> seen;
    qint64 previous = 0;
    for (int i = 0; i < 1000; ++i) {
        const QString id = ItemIdGenerator::nextId();
        bool ok = false;
        const qint64 value = id.toLongLong(&ok, 10);
        ASSERT_TRUE(ok) << id.toStdString();
        EXPECT_GT(value, previous);
        previous = value;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000);
}

TEST(ItemIds, StepIsTheCounterWithinAMillisecond)
{
    // Retry until both ids fall in the same millisecond (they almost always do).
    for (int attempt = 0; attempt < 100; ++attempt) {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const qint64 first = ItemIdGenerator::nextId().toLongLong();
        const qint64 second = ItemIdGenerator::nextId().toLongLong();
        // The clock is read again after both ids. If it has moved, the step may include elapsed
        // time, so the attempt proves nothing and is repeated.
        if (QDateTime::currentMSecsSinceEpoch() == before) {
            EXPECT_EQ(second - first, 1);
            return;
        }
    }
    GTEST_SKIP() << "clock kept moving between two ids";
}

TEST(ItemIds, CopiesAndTheGeneratorShareTheCounter)
{
    VxPrimitiveItem item("ID_ITEM_STROKE");
    // Ids drawn before and after cloning enclose the copy's id. A separate counter for copies
    // could break the order a < b < c.
    const qint64 a = ItemIdGenerator::nextId().toLongLong();
    std::unique_ptr<VxPrimitiveItem> copy(item.clone());
    const qint64 b = copy->getParameters("ID").toString().toLongLong();
    const qint64 c = ItemIdGenerator::nextId().toLongLong();
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}
