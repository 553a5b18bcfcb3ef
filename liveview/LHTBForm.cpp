/*
 * Places the tab that hides and shows the left tool bar and announces each change with
 * hiddenLeftTab. Button events go to the shared BarTabForm logic, which gets the left side's
 * numbers from the overrides here.
 */
#include "liveview/LHTBForm.h"

#include "widgets/TBButton.h"

#include <QPushButton>

namespace {

constexpr int kTabWidth = 16;
constexpr int kTabHeight = 107;

} // namespace

LHTBForm::LHTBForm(QWidget *parent)
    : BarTabForm(2, QStringLiteral("BMP/LeftBar/ToolBarHideL"), parent)
{
    connect(m_button, &QPushButton::clicked, this, &LHTBForm::LHiddenButtonclicked);
    connect(m_button, &QPushButton::pressed, this, &LHTBForm::LHiddenMousePress);
    connect(m_button, &QPushButton::released, this, &LHTBForm::LHiddenMouseRelease);
}

int LHTBForm::anchorXFor(int x, int width) const
{
    return x - 2;
}

QRect LHTBForm::placement(bool fullScreen) const
{
    if (m_closed)
        return QRect(m_anchorX, m_anchorY, 0, 0);
    // Full screen places the tab as a click does.
    Q_UNUSED(fullScreen);
    // The tab sits at the anchor while the bar is hidden and 58 pixels further right, the bar's
    // width, while it is shown.
    return QRect(m_barHidden ? m_anchorX : m_anchorX + 58, m_anchorY, kTabWidth, kTabHeight);
}

void LHTBForm::announce(bool barHidden)
{
    emit hiddenLeftTab(barHidden);
}

void LHTBForm::LHiddenButtonclicked()
{
    toggle();
}

void LHTBForm::LHiddenMousePress()
{
    showPressed();
}

void LHTBForm::LHiddenMouseRelease()
{
    showReleased();
}

void LHTBForm::LHiddenState(bool full)
{
    followFullScreen(full);
}

void LHTBForm::LCloseHiddenState(bool close)
{
    if (close) {
        m_barHidden = true;
        m_closed = true;
        setGeometry(m_anchorX, m_anchorY, 0, 0);
    } else {
        m_closed = false;
    }
    // Reopening does not clear m_barHidden, so after a close the bar is still announced as hidden.
    emit hiddenLeftTab(m_barHidden);
    setHidden(close);
}
