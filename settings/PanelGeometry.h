#pragma once

#include <QRect>

// Where a fixed-size panel that is a child of the main window goes: centred across, and a
// little below the middle so that the top bar does not cover it.
namespace PanelGeometry {

// The "Language" index whose panels right-align their labels.
constexpr int kArabicLanguage = 15;

// x = w/2 - W/2, y = trunc(h / 11.52 x 0.5 + (h/2 - H/2)), halves rounded toward zero.
inline QRect centred(int windowWidth, int windowHeight, int width, int height)
{
    const int x = windowWidth / 2 - width / 2;
    const int y = int(windowHeight / 11.52 * 0.5 + (windowHeight / 2 - height / 2));
    return QRect(x, y, width, height);
}

} // namespace PanelGeometry
