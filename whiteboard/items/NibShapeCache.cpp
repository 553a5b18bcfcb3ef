#include "whiteboard/items/NibShapeCache.h"

#include "whiteboard/items/NibShape.h"

#include <algorithm>

std::mutex NibShapeCache::s_mutex;
std::vector<NibShapeCache::Entry> NibShapeCache::s_entries;

bool NibShapeCache::sameNib(const Entry &entry, const QPainterPath &path)
{
    // Exact comparison: QPainterPath's own operator== allows a relative fuzz, and two nibs that
    // differ at all may analyse differently.
    if (entry.path.fillRule() != path.fillRule()
        || entry.path.elementCount() != path.elementCount())
        return false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element a = entry.path.elementAt(i);
        const QPainterPath::Element b = path.elementAt(i);
        if (a.type != b.type || a.x != b.x || a.y != b.y)
            return false;
    }
    return true;
}

std::shared_ptr<const NibShape> NibShapeCache::findLocked(const QPainterPath &path)
{
    for (auto it = s_entries.begin(); it != s_entries.end(); ++it) {
        if (sameNib(*it, path)) {
            std::rotate(s_entries.begin(), it, it + 1);
            return s_entries.front().shape;
        }
    }
    return nullptr;
}

std::shared_ptr<const NibShape> NibShapeCache::shape(const QPainterPath &path)
{
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (auto found = findLocked(path))
            return found;
    }
    // Analysed without the lock, so that other nibs are looked up meanwhile. Two threads asking
    // for the same new nib at once may both analyse it; the first one stored is kept.
    auto made = std::make_shared<const NibShape>(path);
    std::lock_guard<std::mutex> lock(s_mutex);
    if (auto found = findLocked(path))
        return found;
    s_entries.insert(s_entries.begin(), Entry { path, made });
    if (int(s_entries.size()) > kCapacity)
        s_entries.pop_back();
    return made;
}

int NibShapeCache::cachedCount()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return int(s_entries.size());
}
