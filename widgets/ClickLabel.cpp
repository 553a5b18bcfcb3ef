/*
 * Emits clicked() on the press itself, for whichever mouse button, without waiting for the
 * release.
 */
#include "widgets/ClickLabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{ }

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit clicked();
}
