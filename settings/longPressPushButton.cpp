/*
 * Turns mouse presses and releases into two signals, the second sent by a single-shot timer.
 * mAcceptPress links them: a reported press clears it, and slot_AcceptReleaseEvent sets it again
 * after emitting.
 */
#include "settings/longPressPushButton.h"

#include <QMouseEvent>
#include <QTimer>

longPressPushButton::longPressPushButton(QWidget *parent)
    : QPushButton(parent)
    , mReleaseTimer(new QTimer(this))
{
    mReleaseTimer->setSingleShot(true);
    connect(mReleaseTimer, &QTimer::timeout, this, &longPressPushButton::slot_AcceptReleaseEvent);
}

longPressPushButton::~longPressPushButton() = default;

bool longPressPushButton::logicallyEnabled() const
{
    const QVariant flag = property("isEnable");
    // A button without the property yields an invalid QVariant and counts as enabled.
    return !flag.isValid() || flag.toBool();
}

void longPressPushButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!logicallyEnabled() || !mAcceptPress)
        return;
    mAcceptPress = false;
    emit signal_Pressed();
}

void longPressPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A press that was reported is released even when the button was greyed meanwhile: the
    // camera must not keep moving.
    if (!logicallyEnabled() && mAcceptPress)
        return;
    mReleaseTimer->start(kReleaseDelayMs);
}

void longPressPushButton::slot_AcceptReleaseEvent()
{
    // Called directly, the slot must cancel the pending timeout, or a second release would follow.
    mReleaseTimer->stop();
    emit signal_Released();
    mAcceptPress = true;
}
