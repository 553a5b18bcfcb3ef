#pragma once

#include <QWidget>

// The bar shown with a picture opened from the capture browser: annotation tools, undo, redo,
// save, save as, delete and back to the film strip.
class PicturePlaybackTBForm : public QWidget
{
    Q_OBJECT
public:
    explicit PicturePlaybackTBForm(QWidget *parent = nullptr);

signals:
    void AnnotationToolChanged(int tool);
    void AnnotationButtonclicked(bool open);
    void ClearButtonTriggered();
    void UndoButtonTriggered();
    void RedoButtonTriggered();
    void SaveButton();
    void SaveAsButton();
    void DeleteButtonClicked();
    void ShowFilmButton();

public slots:
    void UpdateFormSize(int width, int height);
    void ClosePPButton();
    void ClosePPAnnotationButton();

private:
    int m_activeTool = 0; // the pressed tool button, 0 none
    bool m_settingsPressed = false;
};
