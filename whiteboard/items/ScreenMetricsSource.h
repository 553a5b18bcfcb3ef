#pragma once

#include "whiteboard/items/IScreenMetricsSource.h"

// The primary screen as Qt reports it, and the process-wide choice of source.
class ScreenMetricsSource : public IScreenMetricsSource
{
public:
    ScreenMetrics primaryScreen() const override;

    // The source in force: an installed one, else the real screen.
    static const IScreenMetricsSource &current();
    // Installs a source (not owned); nullptr goes back to the real screen. GUI thread only.
    static void install(const IScreenMetricsSource *source);
};
