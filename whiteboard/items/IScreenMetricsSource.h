#pragma once

#include <QtGlobal>

// What the ink code needs to know of the primary screen: its size in pixels and its densities.
struct ScreenMetrics
{
    bool present = false;
    int width = 0;
    int height = 0;
    qreal dpi = 0;
    qreal dpiX = 0;
    qreal dpiY = 0;
};

// Where the screen's metrics come from; tests put a fixed screen behind it.
class IScreenMetricsSource
{
public:
    virtual ~IScreenMetricsSource() = default;
    virtual ScreenMetrics primaryScreen() const = 0;
};
