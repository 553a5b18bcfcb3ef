#include "playback/CloudUploadForm.h"

CloudUploadForm::CloudUploadForm(QWidget *parent)
    : QWidget(parent)
{ }

void CloudUploadForm::UpdateFormSize(int width, int height)
{
    // Centred over the main window.
    move((width - this->width()) / 2, (height - this->height()) / 2);
}

void CloudUploadForm::CloudUploadFormShow(int service)
{
    // Uploading is not available yet; the window only remembers which service was asked for.
    m_service = service;
}

void CloudUploadForm::SetShowState(bool show)
{
    setVisible(show);
}
