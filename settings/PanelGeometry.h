#pragma once

#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QWidget>

// A fixed-size panel that is a child of the main window: its look, and where it goes (centred
// across, a little below the middle so that the top bar does not cover it).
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

// The look every such panel shares: its fixed size, Arial 12 on black, the program's icon and a
// title.
inline void dress(QWidget *panel, int width, int height, const QString &title)
{
    panel->resize(width, height);
    panel->setFont(QFont(QStringLiteral("Arial"), 12));
    panel->setAutoFillBackground(true);
    QPalette look = panel->palette();
    look.setColor(QPalette::Window, Qt::black);
    panel->setPalette(look);
    panel->setWindowIcon(QIcon(QStringLiteral("BMP/Kestrix3.ico")));
    panel->setWindowTitle(title);
}

} // namespace PanelGeometry
