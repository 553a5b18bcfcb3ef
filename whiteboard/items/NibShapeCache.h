#pragma once

#include <QPainterPath>
#include <memory>
#include <mutex>
#include <vector>

class NibShape;

// The nib shapes analysed so far, shared by every outline generator: a stroke, its builders, its
// clones and the pieces the eraser leaves all draw with the same nib, and analysing it each time
// cost more than building and painting the stroke. Keyed by the nib path as given (its elements,
// exactly, and its fill rule) only: the analysis does not depend on the width drawn, so strokes of
// any number of widths share one shape. Bounded, the least recently asked for going first. A
// shape handed out stays valid for as long as someone holds it, cached or not. Safe to use from
// any thread.
class NibShapeCache
{
public:
    static constexpr int kCapacity = 16;

    // The shape of this nib, analysed on first request.
    static std::shared_ptr<const NibShape> shape(const QPainterPath &path);
    static int cachedCount();

private:
    struct Entry
    {
        QPainterPath path;
        std::shared_ptr<const NibShape> shape;
    };
    static bool sameNib(const Entry &entry, const QPainterPath &path);
    // The cached shape, made the most recent; null when there is none. s_mutex is held.
    static std::shared_ptr<const NibShape> findLocked(const QPainterPath &path);

    static std::mutex s_mutex;
    // Most recently asked for first.
    static std::vector<Entry> s_entries;
};
