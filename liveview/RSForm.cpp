/*
 * Passes the right edge strip's drag delta on as resizeWidth.
 */
#include "liveview/RSForm.h"

RSForm::RSForm(QWidget *parent)
    : EdgeStripForm(Edge::Right, QColor(55, 96, 146, 0), parent)
{ }

void RSForm::dragged(int delta)
{
    emit resizeWidth(delta);
}
