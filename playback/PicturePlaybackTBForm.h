#pragma once

#include <QWidget>

class QHBoxLayout;
class TBButton;

// The strip of fourteen picture buttons along the bottom of the main window while a capture is
// open from the browser: save, save as, delete, five drawing tools and the eraser, the annotation
// palette, clear, positive/negative, undo and redo. It keeps only which buttons are selected
// (their TBButton state, 0 or 1) and announces every click; the main window carries the signals
// on. The tools toggle: a second click on the selected tool goes back to the pointer (tool 0).
class PicturePlaybackTBForm : public QWidget
{
    Q_OBJECT
public:
    // Positions in bar order.
    enum Button {
        Save,
        SaveAs,
        Delete,
        FreeHand,
        Arrow,
        Line,
        Rectangle,
        Ellipse,
        Eraser,
        AnnotationSettings,
        ClearAll,
        Invert,
        Undo,
        Redo,
        ButtonCount
    };

    explicit PicturePlaybackTBForm(QWidget *parent = nullptr);

    TBButton *button(Button which) const { return playbackButtons[which]; }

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
    void ShowPencilButton();
    void ShowArrowButton();
    void ShowLineButton();
    void ShowRectangleButton();
    void ShowEllipseButton();
    void ShowEraserButton();
    void ShowAnnotationButton();
    void ShowClearButton();
    void ShowUndoButton();
    void ShowRedoButton();
    void ClearPPButton();
    void ClosePPButton();
    void ClosePPAnnotationButton();

private:
    void toggleTool(Button which, int tool);
    void release(Button which);

    TBButton *playbackButtons[ButtonCount] = {};
    QHBoxLayout *buttonLayout = nullptr;
};
