/*
 * Reports drags of the left strip as resizeWidth, the distance unchanged.
 */
#include "liveview/LSForm.h"

LSForm::LSForm(QWidget *parent)
    : EdgeStripForm(Edge::Left, QColor(36, 35, 42, 0), parent)
{ }

void LSForm::dragged(int delta)
{
    emit resizeWidth(delta);
}
