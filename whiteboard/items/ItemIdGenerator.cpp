/*
 * Makes item ids by adding a growing counter to the clock's milliseconds.
 */
#include "whiteboard/items/ItemIdGenerator.h"

#include <QDateTime>

namespace {
qint32 idCounter = 1;
}

QString ItemIdGenerator::nextId()
{
    ++idCounter;
    return QString::number(QDateTime::currentMSecsSinceEpoch() + qint64(idCounter), 10);
}
