#pragma once

#include "annotation/Ui_AnnotationForm.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class IWindowMover;
class QGraphicsItem;
class QLabel;
class QPushButton;

// The annotation settings palette: a frameless window over the annotation window with sixteen
// named pen colours, a pen width from 1 to 16 and the text font and size. Each choice is
// announced and written at once into the settings file (group "BASIC_INFO"); colour and width
// are mirrored into g_RegIniInfo, where the whiteboard tools read them for the next item.
//
// Tool numbers carried by AnnotationToolChanged(int), here and on the picture bar and the main
// window: 0 pointer, 1 rectangle, 2 ellipse, 3 line, 4 laser, 5 text, 6 pencil, 9 eraser,
// 14 arrow.
//
// The class also carries an older tool panel (tool, colour image and transparency buttons) laid
// out beyond the shown area: built, wired and kept, never seen.
class AnnotationForm : public QWidget
{
    Q_OBJECT
public:
    // mover null: the window system moves the window on a title drag.
    explicit AnnotationForm(QWidget *parent = nullptr, IWindowMover *mover = nullptr);
    ~AnnotationForm() override;

    // What the palette holds, for the main window's checks and the tests.
    int currentToolNumber() const { return toolNumber; }
    int currentShownTool() const { return shownTool; }
    int currentColorIndex() const { return colorIndex; }
    int currentPenWidth() const { return penWidth; }
    int currentTransparencyLevel() const { return transparencyLevel; }
    QFont currentTextFont() const { return textFont; }
    int currentTextFontSize() const { return textFontSize; }
    bool isPicturePlayback() const { return pictureMode != 0; }
    const Ui_AnnotationForm &controls() const { return ui; }
    QPushButton *swatchButton(int index) const { return swatchButtons[index]; }
    QLabel *swatchFrame(int index) const { return swatchFrames[index]; }

    // The opacity of a transparency level 0-6 (1.0 opaque); -1 outside.
    static double opacityOfLevel(int level);

signals:
    void AnnotationFormClose();
    void AnnotationToolChanged(int tool);
    void PenWidthChanged(int width);
    void PenColorChanged(QColor color);
    void TransparencyChanged(double opacity);
    void FontTypeChanged(QFont font, int size);
    void UndoButtonTriggered();
    void RedoButtonTriggered();
    void ClearButtonTriggered();
    void DeleteButtonTriggered();
    void ClearSelection();
    void SignalToPreviewFormForAnnotationFom(bool open);
    void CloseButtonclick();

public slots:
    void TitleImageClicked();
    void CloseAnnotationForm();
    void AnnotationFormShow(bool show);
    void PointerButtonClicked();
    void LaserButtonClicked();
    void TxtInputButtonClicked();
    void LineButtonClicked();
    void EllipseButtonClicked();
    void RectangleButtonClicked();
    void PencilButtonClicked();
    void EraserButtonClicked();
    void ClearButtonPress();
    void UndoButtonPress();
    void RedoButtonPress();
    void DeleteButtonPress();
    void ClearButtonRelease();
    void UndoButtonRelease();
    void RedoButtonRelease();
    void DeleteButtonRelease();
    void BlackImageButtonClicked();
    void RedImageButtonClicked();
    void YellowImageButtonClicked();
    void PinkImageButtonClicked();
    void WhiteImageButtonClicked();
    void AquaImageButtonClicked();
    void GreenImageButtonClicked();
    void BlueImageButtonClicked();
    void Trans0ButtonClicked();
    void Trans1ButtonClicked();
    void Trans2ButtonClicked();
    void Trans3ButtonClicked();
    void Trans4ButtonClicked();
    void Trans5ButtonClicked();
    void Trans6ButtonClicked();
    void LineWidthChanged(int width);
    void currentFontChanged(const QFont &font);
    void fontSizeChanged(const QString &size);
    void handleFontChange();
    void textitemSelected(QGraphicsItem *item);
    void textButtonTriggered(int id);
    void UpdateFormSize(int width, int height);
    void WhiteButtonClicked();
    void SilverButtonClicked();
    void GreyButtonClicked();
    void BlackButtonClicked();
    void RedButtonClicked();
    void OrangeButtonClicked();
    void GoldButtonClicked();
    void YelloButtonClicked();
    void GreenButtonClicked();
    void LimeButtonClicked();
    void SkyblueButtonClicked();
    void TurquoiseButtonClicked();
    void BlueButtonClicked();
    void BluevioletButtonClicked();
    void MagentaButtonClicked();
    void RoseButtonClicked();
    void TSSliderOnChanged(int level);
    void Pictureplayback(int playback);
    void AnnotationFormInitial();
    void FactoryResetAnnotation();
    void AnnotationToolChangedByAnnotationform(int tool);
    void UpdateFormSizeGloabPos(int x, int y, int width, int height);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectControls();
    void buildSwatches();
    void selectTool(int tool);
    void applyColor(int index);
    void applyTransparency(int level);
    void reapply();
    void setToolButtonImage(int tool, bool down);

    Ui_AnnotationForm ui;
    qint8 shownTool = 0;
    int toolNumber = 0;
    qint8 colorIndex = 0;
    qint8 penWidth = 0;
    qint8 transparencyLevel = 0;
    QFont textFont;
    int textFontSize = 0;
    QPushButton *swatchButtons[16] = {};
    QLabel *swatchFrames[16] = {};
    int pictureMode = 0;
    int hostWidth = 0;
    int hostHeight = 0;
    IWindowMover *m_mover;
};
