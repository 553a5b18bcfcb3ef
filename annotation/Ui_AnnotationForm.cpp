/*
 * Builds the palette's controls at fixed coordinates, with small factory helpers for the kinds
 * that repeat. setupUi creates each control under the form or under groupBox, which then owns it
 * through Qt's parent relation, and stores the pointer in a public member. Captions and combo rows
 * are created blank; retranslateUi fills them at the end of setupUi and can be called again later.
 * Creation order matters where controls overlap, since later siblings lie above earlier ones.
 */
#include "annotation/Ui_AnnotationForm.h"

#include "annotation/PalettePictures.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

const char kCaptionStyle[] = "color: white;";
const char kComboStyle[]
    = "color: white;\nbackground-color: rgb(19, 50, 51);\nborder-radius: 5px;";
// An alpha of 0 leaves the button without a visible background, so only its picture shows.
const char kCloseStyle[]
    = "color: white;\nbackground-color: rgba(255, 255, 255,0);\nborder-radius: 5px;";
// The first colour makes all four sides transparent and the second then colours the bottom one, so
// a single white line remains. Swapping the two would hide it as well.
const char kLineStyle[] = "border-color: rgba(255, 255, 255,0);\nborder-bottom-color : "
                          "white;\nborder-width : 1.2px;\nborder-style:inset;";

QFont fontOf(const char *family, int points)
{
    QFont font;
    font.setFamily(QString::fromLatin1(family));
    font.setPointSize(points);
    return font;
}

// The label belongs to parent, which deletes it; the returned pointer is for access only. The same
// holds for the other helpers here.
QLabel *pictureLabel(QWidget *parent, const char *name, const QRect &geometry, const char *picture)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    setLabelPicture(label, QString::fromLatin1(picture));
    return label;
}

// The older panel's picture buttons: flat, no keyboard focus.
QPushButton *imageButton(
    QWidget *parent, const char *name, const QRect &geometry, const char *picture, QSize iconSize)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    setButtonPicture(button, QString::fromLatin1(picture));
    button->setIconSize(iconSize);
    button->setFlat(true);
    return button;
}

// Cells of 45 x 45 filled completely by the icon. Callers place them 45 apart, at x 855, 900 and
// 945, so neighbours touch without a gap.
QPushButton *toolButton(QWidget *parent, const char *name, int x, int y, const char *picture)
{
    return imageButton(parent, name, QRect(x, y, 45, 45), picture, QSize(45, 45));
}

// Swatches of 28 x 22, the same size as ColorLabel.
QPushButton *colourImageButton(QWidget *parent, const char *name, int x, int y, const char *picture)
{
    return imageButton(parent, name, QRect(x, y, 28, 22), picture, QSize(28, 22));
}

// Squares of 35 placed 40 apart, which leaves 5 pixels between neighbours in a row.
QPushButton *transButton(QWidget *parent, const char *name, int x, int y, const char *picture)
{
    return imageButton(parent, name, QRect(x, y, 35, 35), picture, QSize(35, 35));
}

// The text stays empty here; retranslateUi supplies it for the fixed captions.
QLabel *caption(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(fontOf("Arial", 11));
    label->setStyleSheet(QString::fromLatin1(kCaptionStyle));
    return label;
}

QSlider *horizontalSlider(QWidget *parent, const char *name, const QRect &geometry, int minimum,
    int maximum)
{
    auto *slider = new QSlider(parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setGeometry(geometry);
    slider->setOrientation(Qt::Horizontal);
    // A slider starts at 0 and setRange pulls the value into the range, so one with the range 1 to
    // 16 starts at 1.
    slider->setRange(minimum, maximum);
    return slider;
}

} // namespace

void Ui_AnnotationForm::setupUi(QWidget *form)
{
    // A name the caller has already given the form is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("AnnotationForm"));
    form->resize(1062, 711);
    form->setWindowIcon(paletteIcon(QStringLiteral("BMP/Kestrix.ico")));

    // The panel's backdrop comes before the buttons that lie on it; created later, it would cover
    // them and take their clicks.
    Bk_label = pictureLabel(form, "Bk_label", QRect(833, 44, 180, 471), "BMP/AnnotationWnd/ANT_BK.bmp");
    PointerButton = toolButton(form, "PointerButton", 855, 80, "BMP/AnnotationWnd/ANT_Pointer_Up.bmp");
    LaserButton = toolButton(form, "LaserButton", 900, 80, "BMP/AnnotationWnd/ANT_Laser_Up.bmp");
    TxtInputButton = toolButton(form, "TxtInputButton", 945, 80, "BMP/AnnotationWnd/ANT_Text_Up.bmp");
    LineButton = toolButton(form, "LineButton", 855, 125, "BMP/AnnotationWnd/ANT_DrawLine_Up.bmp");
    EllipseButton
        = toolButton(form, "EllipseButton", 900, 125, "BMP/AnnotationWnd/ANT_DrawEllipse_Up.bmp");
    RectangleButton
        = toolButton(form, "RectangleButton", 945, 125, "BMP/AnnotationWnd/ANT_DrawRect_Up.bmp");
    PencilButton = toolButton(form, "PencilButton", 855, 170, "BMP/AnnotationWnd/ANT_Pencil_Up.bmp");
    EraserButton = toolButton(form, "EraserButton", 900, 170, "BMP/AnnotationWnd/ANT_Eraser_Up.bmp");
    ClearButton = toolButton(form, "ClearButton", 945, 170, "BMP/AnnotationWnd/ANT_ClearAll_Up.bmp");
    BkColorLabel = pictureLabel(
        form, "BkColorLabel", QRect(839, 284, 56, 44), "BMP/AnnotationWnd/ANT_CB.bmp");
    // Centred in BkColorLabel: 839 + (56 - 28) / 2 = 853 and 284 + (44 - 22) / 2 = 295. It has to
    // be created after that frame to be seen on it.
    ColorLabel = pictureLabel(
        form, "ColorLabel", QRect(853, 295, 28, 22), "BMP/AnnotationWnd/ANT_CB_BK.bmp");
    // Eight swatches in two rows. They begin at x 895, where the frame ends (839 + 56), and two
    // rows of 22 make up its height of 44.
    BlackImageButton = colourImageButton(
        form, "BlackImageButton", 895, 284, "BMP/AnnotationWnd/ANT_CB_BK.bmp");
    RedImageButton
        = colourImageButton(form, "RedImageButton", 923, 284, "BMP/AnnotationWnd/ANT_CB_R.bmp");
    YellowImageButton = colourImageButton(
        form, "YellowImageButton", 950, 284, "BMP/AnnotationWnd/ANT_CB_Y.bmp");
    PinkImageButton
        = colourImageButton(form, "PinkImageButton", 978, 284, "BMP/AnnotationWnd/ANT_CB_P.bmp");
    WhiteImageButton = colourImageButton(
        form, "WhiteImageButton", 895, 306, "BMP/AnnotationWnd/ANT_CB_W.bmp");
    AquaImageButton
        = colourImageButton(form, "AquaImageButton", 923, 306, "BMP/AnnotationWnd/ANT_CB_B.bmp");
    GreenImageButton = colourImageButton(
        form, "GreenImageButton", 951, 306, "BMP/AnnotationWnd/ANT_CB_G.bmp");
    BlueImageButton
        = colourImageButton(form, "BlueImageButton", 978, 306, "BMP/AnnotationWnd/ANT_CB_DB.bmp");
    LineWidthLabel = pictureLabel(
        form, "LineWidthLabel", QRect(839, 334, 117, 30), "BMP/AnnotationWnd/ANT_LineWidth.bmp");

    LineWidthspinBox = new QSpinBox(form);
    LineWidthspinBox->setObjectName(QStringLiteral("LineWidthspinBox"));
    LineWidthspinBox->setGeometry(QRect(964, 334, 41, 31));
    LineWidthspinBox->setFont(fontOf("Times New Roman", 12));
    // With tracking off, valueChanged waits until the entry is finished: typing 12 reports 12
    // without reporting 1 first.
    LineWidthspinBox->setKeyboardTracking(false);
    // The same limits as LWSlider, so each width one of them can show also fits the other.
    LineWidthspinBox->setRange(1, 16);
    LineWidthspinBox->setValue(8);

    UndoButton = toolButton(form, "UndoButton", 855, 215, "BMP/AnnotationWnd/Undo_up.bmp");
    RedoButton = toolButton(form, "RedoButton", 900, 215, "BMP/AnnotationWnd/Redo_up.bmp");
    DeleteButton = toolButton(form, "DeleteButton", 945, 215, "BMP/AnnotationWnd/Delete_up.bmp");
    // Seven buttons, four in the first row and three in the second, as many as TSSlider has
    // positions (0 to 6).
    Trans0Button = transButton(form, "Trans0Button", 839, 384, "BMP/AnnotationWnd/ANT_Trans_0_up.bmp");
    Trans1Button
        = transButton(form, "Trans1Button", 879, 384, "BMP/AnnotationWnd/ANT_Trans_14_25_up.bmp");
    Trans2Button
        = transButton(form, "Trans2Button", 919, 384, "BMP/AnnotationWnd/ANT_Trans_28_5_up.bmp");
    Trans3Button
        = transButton(form, "Trans3Button", 959, 384, "BMP/AnnotationWnd/ANT_Trans_42_75_up.bmp");
    Trans4Button
        = transButton(form, "Trans4Button", 839, 423, "BMP/AnnotationWnd/ANT_Trans_57_up.bmp");
    Trans5Button
        = transButton(form, "Trans5Button", 879, 423, "BMP/AnnotationWnd/ANT_Trans_71_25_up.bmp");
    Trans6Button
        = transButton(form, "Trans6Button", 919, 424, "BMP/AnnotationWnd/ANT_Trans_85_5_up.bmp");
    // Lies over the top 25 pixels of Bk_label, with the same left edge and width.
    TitleImage = imageButton(form, "TitleImage", QRect(833, 44, 180, 25),
        "BMP/AnnotationWnd/ANT_TB.bmp", QSize(180, 25));
    TitleImage->setLayoutDirection(Qt::LeftToRight);
    // Created after TitleImage, which it overlaps, so that it is drawn above the title bar and
    // receives the clicks there.
    CloseImage = imageButton(form, "CloseImage", QRect(987, 44, 21, 23),
        "BMP/AnnotationWnd/ANT_Close_up.bmp", QSize(31, 25));

    groupBox = new QGroupBox(form);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    // Children of the box use coordinates relative to it: a child at (55, 70) appears at (65, 80)
    // on the form.
    groupBox->setGeometry(QRect(10, 10, 591, 511));
    // A style without a selector also reaches the box's children, so a child that needs another
    // border has to set its own, as the line below the title does.
    groupBox->setStyleSheet(QStringLiteral("border-style:inset;"));
    ColorSelection_label = caption(groupBox, "ColorSelection_label", QRect(55, 70, 231, 30));
    LW_label = caption(groupBox, "LW_label", QRect(55, 220, 231, 30));
    LWSlider = horizontalSlider(groupBox, "LWSlider", QRect(139, 260, 381, 25), 1, 16);
    // The two end captions sit just under the slider, which ends at y 285. Their texts are written
    // by hand in retranslateUi, so a change of the slider's range needs a change there too.
    LWMin_label = caption(groupBox, "LWMin_label", QRect(139, 289, 21, 21));
    LWMax_label = caption(groupBox, "LWMax_label", QRect(495, 289, 21, 21));
    // Belongs to fontSizeCombo, which shares its y of 370; FS_label_2 belongs to fontCombo at y
    // 440.
    FS_label = caption(groupBox, "FS_label", QRect(55, 370, 231, 30));
    FS_label_2 = caption(groupBox, "FS_label_2", QRect(55, 440, 231, 30));

    fontCombo = new QFontComboBox(groupBox);
    fontCombo->setObjectName(QStringLiteral("fontCombo"));
    fontCombo->setGeometry(QRect(409, 440, 111, 30));
    fontCombo->setStyleSheet(QString::fromLatin1(kComboStyle));
    // A font combo box is editable by default; this limits the user to picking from the list.
    fontCombo->setEditable(false);
    fontCombo->setFontFilters(QFontComboBox::AllFonts);
    fontCombo->setCurrentIndex(7);
    // Comes after setCurrentIndex and so decides the starting selection; row 7 depends on the
    // fonts installed.
    fontCombo->setCurrentFont(fontOf("Arial", 12));

    fontSizeCombo = new QComboBox(groupBox);
    fontSizeCombo->setObjectName(QStringLiteral("fontSizeCombo"));
    fontSizeCombo->setGeometry(QRect(410, 370, 111, 30));
    fontSizeCombo->setFont(fontOf("Times New Roman", 11));
    fontSizeCombo->setStyleSheet(QString::fromLatin1(kComboStyle));
    fontSizeCombo->setEditable(false);
    fontSizeCombo->setMaxVisibleItems(20);
    fontSizeCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLength);
    // The rows must exist before retranslateUi runs, because setItemText changes existing rows and
    // adds none. The count has to equal the length of the sizes table there.
    for (int i = 0; i < 16; ++i)
        fontSizeCombo->addItem(QString());

    AnnotationLabel = new QLabel(groupBox);
    AnnotationLabel->setObjectName(QStringLiteral("AnnotationLabel"));
    AnnotationLabel->setGeometry(QRect(130, 10, 361, 31));
    QFont titleFont = fontOf("Tahoma", 14);
    titleFont.setBold(true);
    titleFont.setWeight(75);
    AnnotationLabel->setFont(titleFont);
    AnnotationLabel->setStyleSheet(QString::fromLatin1(kCaptionStyle));

    line = new QFrame(groupBox);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(QRect(30, 40, 531, 20));
    line->setStyleSheet(QString::fromLatin1(kLineStyle));
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(0);
    line->setMidLineWidth(1);
    line->setFrameShape(QFrame::HLine);

    CloseButton = new QPushButton(groupBox);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(QRect(540, 10, 30, 30));
    CloseButton->setStyleSheet(QString::fromLatin1(kCloseStyle));
    setButtonPicture(CloseButton, QStringLiteral("Release/BMP/LeftTool/close.png"));

    LWShow_label = new QLabel(groupBox);
    LWShow_label->setObjectName(QStringLiteral("LWShow_label"));
    LWShow_label->setGeometry(QRect(55, 257, 61, 30));
    // No family is set, so the label keeps the application's default one at 14 points.
    QFont showFont;
    showFont.setPointSize(14);
    LWShow_label->setFont(showFont);
    LWShow_label->setStyleSheet(QString::fromLatin1(kCaptionStyle));

    // These five controls are children of the form, not of groupBox, so their coordinates count
    // from the form's corner.
    TSMax_label = caption(form, "TSMax_label", QRect(1010, 670, 21, 21));
    TS_label = caption(form, "TS_label", QRect(570, 601, 231, 30));
    TSMin_label = caption(form, "TSMin_label", QRect(654, 670, 21, 21));
    TSSlider = horizontalSlider(form, "TSSlider", QRect(654, 641, 381, 25), 0, 6);
    // Larger than the whole range, so a page step from any position runs to the end: from 2
    // upwards, 12 is cut to 6.
    TSSlider->setPageStep(10);
    TSShow_label = caption(form, "TSShow_label", QRect(570, 640, 61, 30));

    // Dereferences nearly all the members, so it can only run once every control above has been
    // created.
    retranslateUi(form);

    CloseButton->setDefault(false);
    // The first row added to an empty combo box becomes current, so without this line the box
    // would open on "8".
    fontSizeCombo->setCurrentIndex(8);
}

// Needs a finished setupUi. Calling it again, for instance after a language change, replaces texts
// in place and leaves the selected size row as it is.
void Ui_AnnotationForm::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("AnnotationForm", "Annotation"));
    ColorSelection_label->setText(
        QCoreApplication::translate("AnnotationForm", "Color Selection:"));
    LW_label->setText(QCoreApplication::translate("AnnotationForm", "Line Width:"));
    LWMin_label->setText(QCoreApplication::translate("AnnotationForm", "1"));
    LWMax_label->setText(QCoreApplication::translate("AnnotationForm", "16"));
    FS_label->setText(QCoreApplication::translate("AnnotationForm", "Font Size:"));
    FS_label_2->setText(QCoreApplication::translate("AnnotationForm", "Font Type:"));
    // The steps are uneven, so a row index is not a size: row 4 is "12", row 5 is "14" and row 15
    // is "72". Inserting an entry shifts the rows after it, including the one setupUi selects by
    // index.
    static const char *const sizes[16] = { "8", "9", "10", "11", "12", "14", "16", "18", "20",
        "22", "24", "26", "28", "36", "48", "72" };
    for (int i = 0; i < 16; ++i)
        fontSizeCombo->setItemText(i, QCoreApplication::translate("AnnotationForm", sizes[i]));
    AnnotationLabel->setText(QCoreApplication::translate("AnnotationForm", "Annotation Settings"));
    TSMax_label->setText(QCoreApplication::translate("AnnotationForm", " 6"));
    TS_label->setText(QCoreApplication::translate("AnnotationForm", "Transparency Setting:"));
    TSMin_label->setText(QCoreApplication::translate("AnnotationForm", "0"));

    // With an empty text a button shows its icon alone, centred on its face.
    for (QPushButton *button : { PointerButton, LaserButton, TxtInputButton, LineButton,
             EllipseButton, RectangleButton, PencilButton, EraserButton, ClearButton,
             BlackImageButton, RedImageButton, YellowImageButton, PinkImageButton,
             WhiteImageButton, AquaImageButton, GreenImageButton, BlueImageButton, UndoButton,
             RedoButton, DeleteButton, Trans0Button, Trans1Button, Trans2Button, Trans3Button,
             Trans4Button, Trans5Button, Trans6Button, TitleImage, CloseImage }) {
        button->setText(QString());
        button->setToolTip(QString());
    }
    groupBox->setTitle(QString());
    CloseButton->setText(QString());
    // The two Show labels are blanked here as well, so a value displayed in them has to be set
    // again after each call.
    for (QLabel *label :
        { Bk_label, BkColorLabel, ColorLabel, LineWidthLabel, LWShow_label, TSShow_label })
        label->setText(QString());
}
