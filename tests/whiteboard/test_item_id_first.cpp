// The first id a process hands out is the current milliseconds plus 2. Its own program, so that
// no other test has used the counter before.
#include "whiteboard/items/ItemIdGenerator.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(ItemIdFirst, FirstIdIsNowPlusTwo)
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const qint64 id = ItemIdGenerator::nextId().toLongLong();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    EXPECT_GE(id, before + 2);
    EXPECT_LE(id, after + 2);
}
