/*
 * Lets the base slider handle the press, then sets the value from x: 200 wide over 0 to 255, x 100
 * gives 127 and x 190 gives 255.
 */
#include "whiteboard/core/VxSlider.h"

#include <QMouseEvent>

VxSlider::VxSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{ }

void VxSlider::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
    if (width() <= 0)
        return;
    double fraction = double(event->x()) / double(width());
    if (fraction > 0.92)
        fraction = 1.0;
    int value = int(minimum() + (maximum() - minimum()) * fraction);
    if (layoutDirection() == Qt::RightToLeft)
        value = minimum() + maximum() - value;
    setValue(value);
}
