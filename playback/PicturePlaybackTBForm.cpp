/*
 * Lays out the bottom tool bar of the picture playback as one row of icon buttons and turns their
 * clicks into signals. The drawing tools exclude one another: switching one on first releases the
 * others, and AnnotationToolChanged carries the number of the new tool, or 0 when a tool goes off.
 * The annotation settings button toggles independently of them. What is switched on is held only
 * in the buttons themselves, as a state and a matching style sheet that have to change together.
 */
#include "playback/PicturePlaybackTBForm.h"

#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QHBoxLayout>

namespace {

struct ButtonLook
{
    const char *icon;
    const char *toolTip;
};

// Indexed with the same numbers as playbackButtons, so the rows must stay in the order of the
// Button values; a swapped row would give a button another one's icon and tip. QT_TRANSLATE_NOOP
// only marks the tips for translation, and the constructor looks them up with tr().
const ButtonLook kLooks[PicturePlaybackTBForm::ButtonCount] = {
    { ":/BMP/BottmBar/save_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Save") },
    { ":/BMP/BottmBar/save_as_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Save as") },
    { ":/BMP/BottmBar/delete_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Delete") },
    { ":/BMP/BottmBar/free_hand_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Free hand") },
    { ":/BMP/BottmBar/arrow_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Arrow") },
    { ":/BMP/BottmBar/line_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Line") },
    { ":/BMP/BottmBar/rectangle_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Rectangle") },
    { ":/BMP/BottmBar/ellipse_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Ellipse") },
    { ":/BMP/BottmBar/eraser_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Eraser") },
    { ":/BMP/BottmBar/annotation_setting_N.png",
        QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Annotation Settings") },
    { ":/BMP/BottmBar/clear_all_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Clear All") },
    { ":/BMP/BottmBar/Invert_n.png",
        QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Positive and Negative") },
    { ":/BMP/BottmBar/undo_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Undo") },
    { ":/BMP/BottmBar/redo_N.png", QT_TRANSLATE_NOOP("PicturePlaybackTBForm", "Redo") },
};

// The drawing tools, positions FreeHand to Eraser.
constexpr PicturePlaybackTBForm::Button kFirstTool = PicturePlaybackTBForm::FreeHand;
// The loops below run over a range of positions, so the tools must stay contiguous, with
// AnnotationSettings directly after Eraser: ClosePPButton runs on to it, while ClearPPButton stops
// before it.
constexpr PicturePlaybackTBForm::Button kLastTool = PicturePlaybackTBForm::Eraser;

} // namespace

PicturePlaybackTBForm::PicturePlaybackTBForm(QWidget *parent)
    : QWidget(parent)
{
    for (int i = 0; i < ButtonCount; ++i) {
        auto *button = new TBButton(this, 14, 0);
        button->setIconSize(QSize(115, 104));
        button->setFlat(true);
        button->setStyleSheet(QLatin1String(BarStyles::kPlain));
        // A click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        playbackButtons[i] = button;
    }
    for (int i = 0; i < ButtonCount; ++i)
        playbackButtons[i]->setPicture(QLatin1String(kLooks[i].icon));
    for (int i = 0; i < ButtonCount; ++i)
        playbackButtons[i]->setToolTip(tr(kLooks[i].toolTip));

    connect(playbackButtons[Save], &QPushButton::clicked, this, &PicturePlaybackTBForm::SaveButton);
    connect(playbackButtons[SaveAs], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::SaveAsButton);
    connect(playbackButtons[Delete], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::DeleteButtonClicked);
    connect(playbackButtons[FreeHand], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowPencilButton);
    connect(playbackButtons[Arrow], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowArrowButton);
    connect(playbackButtons[Line], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowLineButton);
    connect(playbackButtons[Rectangle], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowRectangleButton);
    connect(playbackButtons[Ellipse], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowEllipseButton);
    connect(playbackButtons[Eraser], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowEraserButton);
    connect(playbackButtons[AnnotationSettings], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowAnnotationButton);
    connect(playbackButtons[ClearAll], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowClearButton);
    connect(playbackButtons[Invert], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowFilmButton);
    connect(playbackButtons[Undo], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowUndoButton);
    connect(playbackButtons[Redo], &QPushButton::clicked, this,
        &PicturePlaybackTBForm::ShowRedoButton);

    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(palette);
    // A child widget does not paint its palette's window colour by itself; without this the black
    // would not show.
    setAutoFillBackground(true);

    buttonLayout = new QHBoxLayout;
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(0);
    for (TBButton *button : playbackButtons)
        buttonLayout->addWidget(button, 0);
    setLayout(buttonLayout);
}

// Takes the size of the area the bar lies in and places the bar along its bottom: a height of 1080
// puts its top at 1026. The icon size set here replaces the one from the constructor.
void PicturePlaybackTBForm::UpdateFormSize(int width, int height)
{
    setGeometry(0, height - 54, width, 55);
    for (TBButton *button : playbackButtons)
        button->setIconSize(QSize(58, 55));
}

// Clicking the active tool switches it off and sends 0. Clicking another one sends its number,
// after a 0 for the tool it replaces: with Arrow on, a click on Line sends 0, then 3.
void PicturePlaybackTBForm::toggleTool(Button which, int tool)
{
    TBButton *button = playbackButtons[which];
    if (button->state() != 0) {
        // The pointer is still on the button that was clicked.
        button->setState(0);
        button->setStyleSheet(QLatin1String(BarStyles::kBottomHover));
        emit AnnotationToolChanged(0);
        return;
    }
    // Has to come before setState(1), since it releases every tool, including this one.
    ClearPPButton();
    button->setState(1);
    button->setStyleSheet(QLatin1String(BarStyles::kActive));
    emit AnnotationToolChanged(tool);
}

// The second argument is the number the signal's receivers get, not the button's position: Arrow
// is at position 4 and sends 14. Zero is taken, as it stands for no tool.
void PicturePlaybackTBForm::ShowPencilButton() { toggleTool(FreeHand, 6); }
void PicturePlaybackTBForm::ShowArrowButton() { toggleTool(Arrow, 14); }
void PicturePlaybackTBForm::ShowLineButton() { toggleTool(Line, 3); }
void PicturePlaybackTBForm::ShowRectangleButton() { toggleTool(Rectangle, 1); }
void PicturePlaybackTBForm::ShowEllipseButton() { toggleTool(Ellipse, 2); }
void PicturePlaybackTBForm::ShowEraserButton() { toggleTool(Eraser, 9); }

// Leaves the drawing tools alone, so a tool stays active while the settings are toggled. The state
// changes before the signal, so a directly connected slot already reads the new one.
void PicturePlaybackTBForm::ShowAnnotationButton()
{
    TBButton *button = playbackButtons[AnnotationSettings];
    if (button->state() != 0) {
        button->setState(0);
        button->setStyleSheet(QLatin1String(BarStyles::kBottomHover));
        emit AnnotationButtonclicked(false);
        return;
    }
    button->setState(1);
    button->setStyleSheet(QLatin1String(BarStyles::kActive));
    emit AnnotationButtonclicked(true);
}

// Clear, undo and redo are single actions: they keep no pressed state and leave the active tool
// on.
void PicturePlaybackTBForm::ShowClearButton()
{
    emit ClearButtonTriggered();
}

void PicturePlaybackTBForm::ShowUndoButton()
{
    emit UndoButtonTriggered();
}

void PicturePlaybackTBForm::ShowRedoButton()
{
    emit RedoButtonTriggered();
}

// Sends nothing, so callers announce the change themselves. It uses the normal look rather than
// the hover look, because the pointer need not be on this button.
void PicturePlaybackTBForm::release(Button which)
{
    playbackButtons[which]->setState(0);
    playbackButtons[which]->setStyleSheet(QLatin1String(BarStyles::kNormal));
}

// Signals first and releases afterwards, so the tool still reads as on while a directly connected
// slot runs; such a slot must not call this method again, or it would recurse. With no tool on,
// nothing is sent.
void PicturePlaybackTBForm::ClearPPButton()
{
    for (int i = kFirstTool; i <= kLastTool; ++i) {
        if (playbackButtons[i]->state() != 0)
            emit AnnotationToolChanged(0);
    }
    for (int i = kFirstTool; i <= kLastTool; ++i)
        release(static_cast<Button>(i));
}

// Releases the settings button along with the tools. With Line and the settings both on, receivers
// get tool 0 twice, then AnnotationButtonclicked(false).
void PicturePlaybackTBForm::ClosePPButton()
{
    for (int i = kFirstTool; i <= AnnotationSettings; ++i) {
        if (playbackButtons[i]->state() == 0)
            continue;
        emit AnnotationToolChanged(0);
        if (i == AnnotationSettings)
            emit AnnotationButtonclicked(false);
    }
    for (int i = kFirstTool; i <= AnnotationSettings; ++i)
        release(static_cast<Button>(i));
}

// Closes the settings only and keeps the active tool. When they are already closed it returns
// without a signal, so it can be called repeatedly.
void PicturePlaybackTBForm::ClosePPAnnotationButton()
{
    if (playbackButtons[AnnotationSettings]->state() == 0)
        return;
    emit AnnotationButtonclicked(false);
    release(AnnotationSettings);
}
