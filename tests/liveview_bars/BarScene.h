#pragma once

#include "liveview/ErrorForm.h"
#include "liveview/LHTBForm.h"
#include "liveview/LTBForm.h"
#include "liveview/MTBForm.h"
#include "liveview/RHTBForm.h"
#include "liveview/RTBForm.h"

#include <QWidget>
#include <memory>

// The main window's bars around a 1022 x 630 window at (449, 225) on a 1920 x 1080 screen:
// the live bars in front, a second right bar on its other page and a left bar with every button
// disabled beside them, so that one screenshot shows every picture.
struct BarScene
{
    BarScene();

    std::unique_ptr<QWidget> window;
    MTBForm *top = nullptr;
    ErrorForm *error = nullptr;
    std::unique_ptr<LTBForm> left;
    std::unique_ptr<RTBForm> right;
    std::unique_ptr<RTBForm> rightPageOne;
    std::unique_ptr<LTBForm> leftDisabled;
    std::unique_ptr<LHTBForm> leftTab;
    std::unique_ptr<RHTBForm> rightTab;
};
