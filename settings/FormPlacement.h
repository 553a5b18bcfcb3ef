#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a form attached to the main window goes. The main window reports its position and size
// (width and height -1 when it only moved); the form is centred on the window's picture area,
// below the top bar. Forms that are children of another widget are placed in that widget's
// coordinates, top-level forms in screen coordinates.
class FormPlacement
{
public:
    static constexpr int kTopBarHeight = 55;

    // The main window's geometry in screen coordinates; -1 width or height keeps the last size.
    void update(int x, int y, int width, int height);
    // The main window's size alone, for forms that are children of the main window.
    void updateSize(int width, int height);

    bool known() const { return m_width > 0 && m_height > 0; }
    QRect window() const { return QRect(m_x, m_y, m_width, m_height); }

    // Moves form to the centre of the window's picture area (no-op while the size is unknown).
    void centreInWindow(QWidget *form) const;
    // Moves form so that its top-left corner is at the screen point globalTopLeft.
    static void moveToGlobal(QWidget *form, const QPoint &globalTopLeft);
    // The centre rule alone, in the window's own coordinates.
    static QPoint centredTopLeft(const QSize &windowSize, const QSize &formSize);

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = -1;
    int m_height = -1;
    bool m_childOfWindow = false; // sizes came from updateSize(): coordinates are the window's
};
