#pragma once

#include "app/IWarningBox.h"
#include "liveview/LiveVideoWidget.h"

#include <functional>
#include <memory>
#include <optional>

// What the main window uses of the user and the clock. Every member left empty is made by the
// window itself; a test hands in doubles.
struct PreviewFormServices
{
    // The controller's warning box ("Please check your device."). Default: a modal box.
    std::unique_ptr<IWarningBox> warningBox;
    // The live renderer's box ("Please check your connection."). Default: a modal box.
    std::shared_ptr<IWarningBox> connectionBox;
    // The pauses of a preview start and of the logo timers. Default: the GUI thread sleeps.
    std::function<void(int ms)> sleepMs;
    // The drawing path of the video surface. Default: LiveVideoWidget::defaultPath().
    std::optional<LiveVideoWidget::RenderPath> renderPath;
    // How often a local camera is opened before the start counts as failed, and the pause
    // between two attempts.
    int localOpenAttempts = 3;
    int localOpenPauseMs = 500;
};
