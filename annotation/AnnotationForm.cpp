#include "annotation/AnnotationForm.h"

AnnotationForm::AnnotationForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AnnotationForm"));
}

void AnnotationForm::PointerButtonClicked()
{
    // The palette's tools are not available yet; the pointer is the only tool.
}

void AnnotationForm::CloseAnnotationForm()
{
    hide();
}

void AnnotationForm::Pictureplayback(int playback)
{
    m_picturePlayback = playback;
}

void AnnotationForm::AnnotationFormShow(bool show)
{
    setVisible(show);
}

void AnnotationForm::AnnotationFormInitial()
{
    // Nothing to reset while the palette has no tools.
}

void AnnotationForm::UpdateFormSizeGloabPos(int x, int y, int width, int height)
{
    // A move reports -1 for both sizes.
    if (width < 0 || height < 0)
        m_mainWindow.moveTo(x, y);
    else
        m_mainWindow = QRect(x, y, width, height);
}
