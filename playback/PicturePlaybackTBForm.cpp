#include "playback/PicturePlaybackTBForm.h"

PicturePlaybackTBForm::PicturePlaybackTBForm(QWidget *parent)
    : QWidget(parent)
{ }

void PicturePlaybackTBForm::UpdateFormSize(int width, int height)
{
    setGeometry(0, height - 55, width, 55);
}

void PicturePlaybackTBForm::ClosePPButton()
{
    if (m_activeTool != 0) {
        m_activeTool = 0;
        emit AnnotationToolChanged(0);
    }
    if (m_settingsPressed) {
        m_settingsPressed = false;
        emit AnnotationButtonclicked(false);
    }
}

void PicturePlaybackTBForm::ClosePPAnnotationButton()
{
    m_settingsPressed = false;
}
