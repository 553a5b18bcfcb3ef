/*
 * Keeps the last reported window geometry and turns it into a position for a form. Whichever of
 * update() and updateSize() took effect last decides between screen and window coordinates; a size
 * is taken only when both sides are positive.
 */
#include "settings/FormPlacement.h"

#include <QWidget>
#include <algorithm>

void FormPlacement::update(int x, int y, int width, int height)
{
    m_x = x;
    m_y = y;
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
    m_childOfWindow = false;
}

void FormPlacement::updateSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    m_x = 0;
    m_y = 0;
    m_width = width;
    m_height = height;
    m_childOfWindow = true;
}

QPoint FormPlacement::centredTopLeft(const QSize &windowSize, const QSize &formSize)
{
    const int pictureHeight = windowSize.height() - kTopBarHeight;
    // A 400x300 form in a 1280x720 window lands at (440, 237): 665 rows remain below the bar, and
    // 365 / 2 gives 182. A larger form stays at left 0, top 55.
    const int left = std::max(0, (windowSize.width() - formSize.width()) / 2);
    const int top = kTopBarHeight + std::max(0, (pictureHeight - formSize.height()) / 2);
    return QPoint(left, top);
}

void FormPlacement::centreInWindow(QWidget *form) const
{
    if (!form || !known())
        return;
    const QPoint local = centredTopLeft(QSize(m_width, m_height), form->size());
    if (m_childOfWindow) {
        // The form is a child of the main window: the window's coordinates are the form's.
        form->move(local);
        return;
    }
    moveToGlobal(form, QPoint(m_x, m_y) + local);
}

void FormPlacement::moveToGlobal(QWidget *form, const QPoint &globalTopLeft)
{
    if (!form)
        return;
    if (form->isWindow() || !form->parentWidget())
        form->move(globalTopLeft);
    else
        form->move(form->parentWidget()->mapFromGlobal(globalTopLeft));
}
