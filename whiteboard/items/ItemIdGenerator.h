#pragma once

#include <QString>

// The unique "ID" of whiteboard items: the decimal text of the current milliseconds plus a
// process-wide counter that is incremented before each use (it starts at 1, so the first id is
// now + 2). One counter serves item copies, new-item commands and the spotlight, so two ids made
// in the same millisecond still differ. GUI thread only.
class ItemIdGenerator
{
public:
    static QString nextId();
};
