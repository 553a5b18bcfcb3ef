#include "playback/CloudForm.h"

CloudForm::CloudForm(QWidget *parent)
    : QWidget(parent)
{ }

void CloudForm::UpdateFormSize(int width, int height)
{
    // The menu opens above the share button at the bar's left end.
    setGeometry(0, height - 55 - this->height(), this->width(), this->height());
    Q_UNUSED(width);
}

void CloudForm::showCloudForm(bool show)
{
    setVisible(show);
}
