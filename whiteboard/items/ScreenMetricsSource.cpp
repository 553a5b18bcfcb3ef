/*
 * Copies the primary screen's size and logical densities from Qt, unless another source is
 * installed. current() chooses between the two on each call.
 */
#include "whiteboard/items/ScreenMetricsSource.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
const IScreenMetricsSource *installedSource = nullptr;
}

ScreenMetrics ScreenMetricsSource::primaryScreen() const
{
    ScreenMetrics metrics;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return metrics;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return metrics;
    // Set only once a screen has been found; on the early returns the sizes and densities stay
    // zero, so callers test this before dividing by them.
    metrics.present = true;
    metrics.width = screen->geometry().width();
    metrics.height = screen->geometry().height();
    metrics.dpi = screen->logicalDotsPerInch();
    metrics.dpiX = screen->logicalDotsPerInchX();
    metrics.dpiY = screen->logicalDotsPerInchY();
    return metrics;
}

const IScreenMetricsSource &ScreenMetricsSource::current()
{
    static const ScreenMetricsSource realScreen;
    return installedSource ? *installedSource : realScreen;
}

void ScreenMetricsSource::install(const IScreenMetricsSource *source)
{
    installedSource = source;
}
