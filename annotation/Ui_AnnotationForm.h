#pragma once

class QComboBox;
class QFontComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// The controls of the annotation palette, laid out by hand at 1062 x 711. The palette sizes its
// window to groupBox, so only the group box and its children are ever on screen: the older tool
// panel (x from 833) and the transparency group (y from 601) are built, wired and kept, but lie
// outside the shown area.
class Ui_AnnotationForm
{
public:
    QLabel *Bk_label = nullptr;
    QPushButton *PointerButton = nullptr;
    QPushButton *LaserButton = nullptr;
    QPushButton *TxtInputButton = nullptr;
    QPushButton *LineButton = nullptr;
    QPushButton *EllipseButton = nullptr;
    QPushButton *RectangleButton = nullptr;
    QPushButton *PencilButton = nullptr;
    QPushButton *EraserButton = nullptr;
    QPushButton *ClearButton = nullptr;
    QLabel *BkColorLabel = nullptr;
    QLabel *ColorLabel = nullptr;
    QPushButton *BlackImageButton = nullptr;
    QPushButton *RedImageButton = nullptr;
    QPushButton *YellowImageButton = nullptr;
    QPushButton *PinkImageButton = nullptr;
    QPushButton *WhiteImageButton = nullptr;
    QPushButton *AquaImageButton = nullptr;
    QPushButton *GreenImageButton = nullptr;
    QPushButton *BlueImageButton = nullptr;
    QLabel *LineWidthLabel = nullptr;
    QSpinBox *LineWidthspinBox = nullptr;
    QPushButton *UndoButton = nullptr;
    QPushButton *RedoButton = nullptr;
    QPushButton *DeleteButton = nullptr;
    QPushButton *Trans0Button = nullptr;
    QPushButton *Trans1Button = nullptr;
    QPushButton *Trans2Button = nullptr;
    QPushButton *Trans3Button = nullptr;
    QPushButton *Trans4Button = nullptr;
    QPushButton *Trans5Button = nullptr;
    QPushButton *Trans6Button = nullptr;
    QPushButton *TitleImage = nullptr;
    QPushButton *CloseImage = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *ColorSelection_label = nullptr;
    QLabel *LW_label = nullptr;
    QSlider *LWSlider = nullptr;
    QLabel *LWMin_label = nullptr;
    QLabel *LWMax_label = nullptr;
    QLabel *FS_label = nullptr;
    QLabel *FS_label_2 = nullptr;
    QFontComboBox *fontCombo = nullptr;
    QComboBox *fontSizeCombo = nullptr;
    QLabel *AnnotationLabel = nullptr;
    QFrame *line = nullptr;
    QPushButton *CloseButton = nullptr;
    QLabel *LWShow_label = nullptr;
    QLabel *TSMax_label = nullptr;
    QLabel *TS_label = nullptr;
    QLabel *TSMin_label = nullptr;
    QSlider *TSSlider = nullptr;
    QLabel *TSShow_label = nullptr;

    // Builds every control on form in the order above, fills the texts, and leaves the size
    // combo box at index 8 ("20" points).
    void setupUi(QWidget *form);
    // The translatable texts (context "AnnotationForm"); the older panel's texts stay empty.
    void retranslateUi(QWidget *form);
};
