/*
 * Supplies the right-hand side of a bar tab: its anchor, its geometry and the signal
 * hiddenRightTab. Button events and full-screen changes go straight to base class methods, while
 * RCloseHiddenState changes the shared flags itself.
 */
#include "liveview/RHTBForm.h"

#include "widgets/TBButton.h"

#include <QPushButton>

namespace {

constexpr int kTabWidth = 16;
constexpr int kTabHeight = 107;

} // namespace

RHTBForm::RHTBForm(QWidget *parent)
    : BarTabForm(1, QStringLiteral("BMP/RightBar/ToolBarHideR"), parent)
{
    connect(m_button, &QPushButton::clicked, this, &RHTBForm::RHiddenButtonclicked);
    connect(m_button, &QPushButton::pressed, this, &RHTBForm::RHiddenMousePress);
    connect(m_button, &QPushButton::released, this, &RHTBForm::RHiddenMouseRelease);
}

int RHTBForm::anchorXFor(int x, int width) const
{
    return x + width;
}

// With the anchor at 1000 the tab starts at 981 (bar hidden) or 923 (bar shown), in full screen at
// 984 or 927. A closed tab gets an empty rectangle.
QRect RHTBForm::placement(bool fullScreen) const
{
    if (m_closed)
        return QRect(1, m_anchorY, 0, 0);
    // In full screen the tab sits a few pixels further right than after a click.
    if (fullScreen)
        return QRect(
            m_barHidden ? m_anchorX - 16 : m_anchorX - 73, m_anchorY, kTabWidth, kTabHeight);
    return QRect(m_barHidden ? m_anchorX - 19 : m_anchorX - 77, m_anchorY, kTabWidth, kTabHeight);
}

void RHTBForm::announce(bool barHidden)
{
    emit hiddenRightTab(barHidden);
}

void RHTBForm::RHiddenButtonclicked()
{
    toggle();
}

void RHTBForm::RHiddenMousePress()
{
    showPressed();
}

void RHTBForm::RHiddenMouseRelease()
{
    showReleased();
}

void RHTBForm::RHiddenState(bool full)
{
    followFullScreen(full);
}

// Closing also marks the bar hidden. Reopening leaves that mark, so the tab returns with the bar
// still hidden and the signal carries true.
void RHTBForm::RCloseHiddenState(bool close)
{
    if (close) {
        m_barHidden = true;
        m_closed = true;
    } else {
        m_closed = false;
    }
    setHidden(close);
    emit hiddenRightTab(m_barHidden);
}
