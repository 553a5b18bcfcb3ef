/*
 * Passes a drag of the bottom strip on as the resizeHeight signal.
 */
#include "liveview/BSForm.h"

BSForm::BSForm(QWidget *parent)
    : EdgeStripForm(Edge::Bottom, QColor(36, 35, 42, 0), parent)
{ }

void BSForm::dragged(int delta)
{
    emit resizeHeight(delta);
}
