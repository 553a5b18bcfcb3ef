/*
 * Swaps a label's style sheet as the pointer enters and leaves, and emits its id on press and
 * release before passing the event to QLabel. The enabled flag is read at each event; setting it
 * restyles nothing, so the change shows at the next enter or leave.
 */
#include "widgets/SWLabel.h"

namespace {

// Solid along the lowest 6% of the height, and the same colour almost transparent (alpha 50)
// above.
const char kHoverStyle[]
    = "color: white; background-color: qlineargradient(spread:pad, x1:0.5, y1:1, x2:0.5, "
      "y2:0.94, stop:0.999 rgba(12, 223, 208, 255), stop:1 rgba(12, 223, 208, 50));";
const char kNormalStyle[] = "color: white; background-color: rgba(39, 199, 187,100);";
const char kDisabledStyle[] = "color: gray; background-color: rgba(39, 199, 187,100);";

} // namespace

SWLabel::SWLabel(QWidget *parent, int id)
    : QLabel(parent)
    , m_id(id)
{ }

void SWLabel::enterEvent(QEvent *event)
{
    setStyleSheet(QString::fromLatin1(m_enableFlag ? kHoverStyle : kDisabledStyle));
    QLabel::enterEvent(event);
}

void SWLabel::leaveEvent(QEvent *event)
{
    setStyleSheet(QString::fromLatin1(m_enableFlag ? kNormalStyle : kDisabledStyle));
    QLabel::leaveEvent(event);
}

void SWLabel::mousePressEvent(QMouseEvent *event)
{
    if (reports())
        emit PressState(m_id);
    QLabel::mousePressEvent(event);
}

void SWLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (reports())
        emit ReleaseState(m_id);
    QLabel::mouseReleaseEvent(event);
}
