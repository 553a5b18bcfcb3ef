/*
 * Turns button clicks and slider or list changes into drawing settings and passes them on through
 * signals. The tool, colour, transparency, width and font slots lead to shared handlers, which
 * update the held value and emit it; those for colour, transparency, width and font also write the
 * settings file. The constructor connects controls before loading stored values into them, so the
 * same handlers correct a value that a slider clamps. reapply() repeats the held settings when the
 * palette is shown or initialised, which serves listeners connected after construction. Placement
 * of the window depends on the mode last set through Pictureplayback().
 */
#include "annotation/AnnotationForm.h"

#include "annotation/PalettePictures.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "whiteboard/shapes/AnnotationColours.h"
#include "widgets/WindowDrag.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

const char kGroup[] = "BASIC_INFO";
// Both frame styles use the same radius, so marking a swatch changes only the background behind it
// and nothing moves.
const char kFrameStyle[] = "border-radius: 5px; background-color: rgb(15, 46, 49);";
const char kChosenFrameStyle[]
    = "border-radius: 5px; background-color: qlineargradient(spread:pad, x1:0.517, y1:1, x2:0.5, "
      "y2:0, stop:0.2 rgba(28, 157, 148, 255), stop:0.977401 rgba(5, 24, 22, 255));";
// The trailing slash matters: picture() joins folder and file name without adding a separator.
const char kPictureFolder[] = "BMP/AnnotationWnd/";

// Settings are written the moment they change; the store's result is not looked at, a failed
// write is logged and shown by the store itself.
void writeSetting(const char *key, int value)
{
    // The number is stored as decimal text. The temporary QByteArray lives until the end of this
    // statement, so the pointer from constData() is valid only during the call.
    SetIniData_Standard(kGroup, key, QByteArray::number(value).constData(), settingsFolderString());
}

// One row ties a tool number to its button and two pictures. The button is a pointer to member,
// not a widget pointer, so one constant table serves any form: setToolButtonImage() applies it to
// its own ui.
struct ToolImages
{
    int tool;
    QPushButton *Ui_AnnotationForm::*button;
    const char *up;
    const char *down;
};

// The buttons that show a tool number pressed or released. 10 to 13 are the older panel's
// action buttons, which no tool slot selects.
const ToolImages kToolImages[] = {
    { 0, &Ui_AnnotationForm::PointerButton, "ANT_Pointer_Up.bmp", "ANT_Pointer_Down.bmp" },
    { 1, &Ui_AnnotationForm::RectangleButton, "ANT_DrawRect_Up.bmp", "ANT_DrawRect_Down.bmp" },
    { 2, &Ui_AnnotationForm::EllipseButton, "ANT_DrawEllipse_Up.bmp", "ANT_DrawEllipse_Down.bmp" },
    { 3, &Ui_AnnotationForm::LineButton, "ANT_DrawLine_Up.bmp", "ANT_DrawLine_Down.bmp" },
    { 4, &Ui_AnnotationForm::LaserButton, "ANT_Laser_Up.bmp", "ANT_Laser_Down.bmp" },
    { 5, &Ui_AnnotationForm::TxtInputButton, "ANT_Text_Up.bmp", "ANT_Text_Down.bmp" },
    { 6, &Ui_AnnotationForm::PencilButton, "ANT_Pencil_Up.bmp", "ANT_Pencil_Down.bmp" },
    { 9, &Ui_AnnotationForm::EraserButton, "ANT_Eraser_Up.bmp", "ANT_Eraser_Down.bmp" },
    { 10, &Ui_AnnotationForm::ClearButton, "ANT_ClearAll_Up.bmp", "ANT_ClearAll_Down.bmp" },
    { 11, &Ui_AnnotationForm::UndoButton, "Undo_up.bmp", "Undo_down.bmp" },
    { 12, &Ui_AnnotationForm::RedoButton, "Redo_up.bmp", "Redo_down.bmp" },
    { 13, &Ui_AnnotationForm::DeleteButton, "Delete_up.bmp", "Delete_down.bmp" },
};

// Searches by number, not by position, because the table has gaps: 7, 8 and 14 have no row. Those
// give null, which the caller must test.
const ToolImages *toolImages(int tool)
{
    for (const ToolImages &entry : kToolImages) {
        if (entry.tool == tool)
            return &entry;
    }
    return nullptr;
}

QString picture(const char *file)
{
    return QString::fromLatin1(kPictureFolder) + QString::fromLatin1(file);
}

// The line-width picture's prefix by language index.
const char *const kLanguagePrefixes[] = { "ANT", "CT", "CN", "GER", "FRE", "SPA", "RUS", "DUT",
    "FIN", "POL", "ITA", "POR", "SWE", "CZE", "DAN", "ARA", "JPN", "KOR", "GRE", "LAT", "BP" };
// Has to stay the position of "ARA" in the table above. AnnotationFormShow() uses the same
// language number both for the picture prefix and for the alignment of the labels.
constexpr int kArabic = 15;

} // namespace

// The order counts. setupUi() creates the widgets that connectControls() needs, and connecting
// comes before the stored values are set so that the handlers see each change. Signals emitted
// during construction find no outside listener yet; reapply() sends the values again later.
AnnotationForm::AnnotationForm(QWidget *parent, IWindowMover *mover)
    : QWidget(parent)
    , m_mover(mover)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    connectControls();

    toolNumber = 0;
    shownTool = 0;
    penWidth = static_cast<qint8>(g_RegIniInfo.Annotation_PenWidth.load());
    colorIndex = static_cast<qint8>(g_RegIniInfo.Annotation_ColorState.load());
    transparencyLevel = static_cast<qint8>(g_RegIniInfo.Annotation_Transparency.load());
    // An index that changes runs the font handler, which writes both font keys.
    ui.fontCombo->setCurrentIndex(g_RegIniInfo.Annotation_FontType_index.load());
    // The font change above may already have written the size list's old index to the file. The
    // handler leaves the index in g_RegIniInfo alone, so the stored one can still be set here, and
    // the change then writes it back.
    ui.fontSizeCombo->setCurrentIndex(g_RegIniInfo.Annotation_FontSize_index.load());

    setWindowIcon(paletteIcon(QStringLiteral("BMP/Kestrix3.ico")));
    setButtonPicture(ui.CloseButton, QStringLiteral("BMP/TopBar/close_btn_N.png"));
    ui.CloseButton->setIconSize(QSize(50, 50));

    buildSwatches();

    using Slot = void (AnnotationForm::*)();
    // The position in this table is the colour index: slot i calls applyColor(i), and
    // buildSwatches() painted button i with annotationColour(i). Reordering one side alone would
    // make a swatch select a colour other than the one it shows.
    static const Slot namedColourSlots[16] = { &AnnotationForm::WhiteButtonClicked,
        &AnnotationForm::SilverButtonClicked, &AnnotationForm::GreyButtonClicked,
        &AnnotationForm::BlackButtonClicked, &AnnotationForm::RedButtonClicked,
        &AnnotationForm::OrangeButtonClicked, &AnnotationForm::GoldButtonClicked,
        &AnnotationForm::YelloButtonClicked, &AnnotationForm::GreenButtonClicked,
        &AnnotationForm::LimeButtonClicked, &AnnotationForm::SkyblueButtonClicked,
        &AnnotationForm::TurquoiseButtonClicked, &AnnotationForm::BlueButtonClicked,
        &AnnotationForm::BluevioletButtonClicked, &AnnotationForm::MagentaButtonClicked,
        &AnnotationForm::RoseButtonClicked };
    // The swatch buttons exist only after buildSwatches(), so these connections cannot move up
    // into connectControls().
    for (int i = 0; i < 16; ++i)
        connect(swatchButtons[i], &QPushButton::clicked, this, namedColourSlots[i]);
    connect(ui.CloseButton, &QPushButton::clicked, this, &AnnotationForm::CloseAnnotationForm);
    connect(ui.TSSlider, &QSlider::valueChanged, this, &AnnotationForm::TSSliderOnChanged);
    connect(ui.LWSlider, &QSlider::valueChanged, this, &AnnotationForm::LineWidthChanged);

    // Selecting by object name keeps the rule on this one widget; a bare rule would cascade to the
    // child controls. The window itself is fully transparent, and the group box draws the visible
    // panel in black at alpha 150 of 255, about 59 percent.
    setStyleSheet(QStringLiteral("QWidget#%1{background-color:transparent; border:none;}")
                      .arg(objectName()));
    setAttribute(Qt::WA_TranslucentBackground);
    ui.groupBox->setStyleSheet(
        QStringLiteral("QGroupBox#%1{background-color: rgba(0,0,0,150); border:none;}")
            .arg(ui.groupBox->objectName()));
    hide();

    // The sliders clamp to their ranges and run their handlers when the value moves: a stored
    // level above 6 or width above 16 is applied and written back here.
    ui.TSSlider->setValue(transparencyLevel);
    ui.TSSlider->setTickInterval(1);
    ui.TSSlider->setPageStep(1);
    // A slider emits nothing when the new value equals its present one, so the tool tip and label
    // are filled in explicitly. Reading the member again shows the clamped value: a stored level
    // of 9 has become 6 through TSSliderOnChanged() by now.
    ui.TSSlider->setToolTip(QString::number(transparencyLevel));
    ui.TSShow_label->setText(QString::number(transparencyLevel));
    ui.LWSlider->setValue(penWidth);
    ui.LWSlider->setTickInterval(1);
    ui.LWSlider->setPageStep(1);
    ui.LWSlider->setToolTip(QString::number(penWidth));
    ui.LWShow_label->setText(QString::number(penWidth));

    pictureMode = 0;
}

// The child widgets go with their Qt parents. The mover is only borrowed, so it has to stay alive
// as long as a title drag can start.
AnnotationForm::~AnnotationForm() = default;

void AnnotationForm::connectControls()
{
    // Uses pressed, not clicked: a drag must begin while the mouse button is still down, and
    // clicked comes only after the release.
    connect(ui.TitleImage, &QPushButton::pressed, this, &AnnotationForm::TitleImageClicked);
    connect(ui.PointerButton, &QPushButton::clicked, this, &AnnotationForm::PointerButtonClicked);
    connect(ui.LaserButton, &QPushButton::clicked, this, &AnnotationForm::LaserButtonClicked);
    connect(
        ui.TxtInputButton, &QPushButton::clicked, this, &AnnotationForm::TxtInputButtonClicked);
    connect(ui.LineButton, &QPushButton::clicked, this, &AnnotationForm::LineButtonClicked);
    connect(ui.EllipseButton, &QPushButton::clicked, this, &AnnotationForm::EllipseButtonClicked);
    connect(
        ui.RectangleButton, &QPushButton::clicked, this, &AnnotationForm::RectangleButtonClicked);
    connect(ui.PencilButton, &QPushButton::clicked, this, &AnnotationForm::PencilButtonClicked);
    connect(ui.EraserButton, &QPushButton::clicked, this, &AnnotationForm::EraserButtonClicked);
    // These four are actions, not lasting choices. They act on the press, and the release
    // connections below put the raised picture back.
    connect(ui.ClearButton, &QPushButton::pressed, this, &AnnotationForm::ClearButtonPress);
    connect(ui.UndoButton, &QPushButton::pressed, this, &AnnotationForm::UndoButtonPress);
    connect(ui.RedoButton, &QPushButton::pressed, this, &AnnotationForm::RedoButtonPress);
    connect(ui.DeleteButton, &QPushButton::pressed, this, &AnnotationForm::DeleteButtonPress);
    connect(ui.ClearButton, &QPushButton::released, this, &AnnotationForm::ClearButtonRelease);
    connect(ui.UndoButton, &QPushButton::released, this, &AnnotationForm::UndoButtonRelease);
    connect(ui.RedoButton, &QPushButton::released, this, &AnnotationForm::RedoButtonRelease);
    connect(ui.DeleteButton, &QPushButton::released, this, &AnnotationForm::DeleteButtonRelease);
    connect(ui.BlackImageButton, &QPushButton::clicked, this,
        &AnnotationForm::BlackImageButtonClicked);
    connect(
        ui.RedImageButton, &QPushButton::clicked, this, &AnnotationForm::RedImageButtonClicked);
    connect(ui.YellowImageButton, &QPushButton::clicked, this,
        &AnnotationForm::YellowImageButtonClicked);
    connect(
        ui.PinkImageButton, &QPushButton::clicked, this, &AnnotationForm::PinkImageButtonClicked);
    connect(ui.WhiteImageButton, &QPushButton::clicked, this,
        &AnnotationForm::WhiteImageButtonClicked);
    connect(
        ui.AquaImageButton, &QPushButton::clicked, this, &AnnotationForm::AquaImageButtonClicked);
    connect(ui.GreenImageButton, &QPushButton::clicked, this,
        &AnnotationForm::GreenImageButtonClicked);
    connect(
        ui.BlueImageButton, &QPushButton::clicked, this, &AnnotationForm::BlueImageButtonClicked);
    connect(ui.Trans0Button, &QPushButton::clicked, this, &AnnotationForm::Trans0ButtonClicked);
    connect(ui.Trans1Button, &QPushButton::clicked, this, &AnnotationForm::Trans1ButtonClicked);
    connect(ui.Trans2Button, &QPushButton::clicked, this, &AnnotationForm::Trans2ButtonClicked);
    connect(ui.Trans3Button, &QPushButton::clicked, this, &AnnotationForm::Trans3ButtonClicked);
    connect(ui.Trans4Button, &QPushButton::clicked, this, &AnnotationForm::Trans4ButtonClicked);
    connect(ui.Trans5Button, &QPushButton::clicked, this, &AnnotationForm::Trans5ButtonClicked);
    connect(ui.Trans6Button, &QPushButton::clicked, this, &AnnotationForm::Trans6ButtonClicked);
    // The spin box and the width slider share one handler. It sets neither control's value, so the
    // two cannot trigger each other in a loop.
    connect(ui.LineWidthspinBox, qOverload<int>(&QSpinBox::valueChanged), this,
        &AnnotationForm::LineWidthChanged);
    connect(ui.fontCombo, &QFontComboBox::currentFontChanged, this,
        &AnnotationForm::currentFontChanged);
    connect(ui.fontSizeCombo, qOverload<const QString &>(&QComboBox::currentIndexChanged), this,
        &AnnotationForm::fontSizeChanged);
}

// Lays the sixteen swatches out in two rows of eight, 60 pixels apart. Swatch 10 is column 2, row
// 1: its frame sits at 175, 170 and its button at 183, 178. The 28-pixel button leaves a border of
// 8 pixels inside the 44-pixel frame. applyColor() dereferences the frames stored here, so it must
// not run earlier.
void AnnotationForm::buildSwatches()
{
    for (int i = 0; i < 16; ++i) {
        const int column = i % 8;
        const int row = i / 8;
        auto *frame = new QLabel(ui.groupBox);
        frame->setObjectName(QStringLiteral("swatchFrame%1").arg(i));
        frame->setGeometry(55 + 60 * column, 110 + 60 * row, 44, 44);
        frame->setStyleSheet(QString::fromLatin1(kFrameStyle));
        swatchFrames[i] = frame;

        // Created after its frame, because later siblings are stacked on top in Qt; the other way
        // round the frame would cover the button and take its clicks.
        auto *button = new QPushButton(ui.groupBox);
        button->setObjectName(QStringLiteral("swatchButton%1").arg(i));
        button->setGeometry(63 + 60 * column, 118 + 60 * row, 28, 28);
        button->setFocusPolicy(Qt::NoFocus);
        const QColor colour = annotationColour(i);
        button->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                                  .arg(colour.red())
                                  .arg(colour.green())
                                  .arg(colour.blue()));
        swatchButtons[i] = button;
    }
}

double AnnotationForm::opacityOfLevel(int level)
{
    static const double opacities[7] = { 1.0, 0.855, 0.7125, 0.57, 0.35, 0.22, 0.11 };
    // The range test comes before the array is read. Level 3 gives 0.57, while level 7 gives -1.0,
    // which applyTransparency() takes as "nothing to announce".
    return level >= 0 && level <= 6 ? opacities[level] : -1.0;
}

void AnnotationForm::mousePressEvent(QMouseEvent *)
{
    // A press on the palette's background goes nowhere.
}

// Announcing from the event covers closings that come from the window system as well as calls to
// close().
void AnnotationForm::closeEvent(QCloseEvent *event)
{
    emit AnnotationFormClose();
    event->accept();
}

void AnnotationForm::TitleImageClicked()
{
    startWindowDrag(this, m_mover);
}

// AnnotationFormClose is not emitted here because close() leads to closeEvent(), which sends it.
void AnnotationForm::CloseAnnotationForm()
{
    emit SignalToPreviewFormForAnnotationFom(false);
    emit CloseButtonclick();
    close();
}

void AnnotationForm::AnnotationFormShow(bool show)
{
    if (!show) {
        emit AnnotationFormClose();
        emit SignalToPreviewFormForAnnotationFom(false);
        close();
        return;
    }
    // Read once into a local, so the range test, the prefix lookup and the Arabic test below work
    // on the same value even if the setting changes meanwhile. An index outside 0 to 20 leaves the
    // label's picture as it is.
    const int language = g_RegIniInfo.Language.load();
    if (language >= 0 && language <= 20) {
        setLabelPicture(ui.LineWidthLabel,
            picture(kLanguagePrefixes[language]) + QStringLiteral("_LineWidth.bmp"));
    }
    // Done before the window appears, so the swatch frame is already marked and listeners hold the
    // current settings when the user first sees the palette.
    reapply();
    if (language == kArabic) {
        // AlignAbsolute pins the text to the physical right edge. Without it Qt mirrors AlignRight
        // to the left in a right-to-left layout.
        for (QLabel *label :
            { ui.ColorSelection_label, ui.LW_label, ui.TS_label, ui.FS_label, ui.FS_label_2 })
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    }
    QWidget::show();
}

void AnnotationForm::setToolButtonImage(int tool, bool down)
{
    const ToolImages *entry = toolImages(tool);
    if (!entry)
        return;
    setButtonPicture(ui.*(entry->button), picture(down ? entry->down : entry->up));
}

void AnnotationForm::selectTool(int tool)
{
    toolNumber = tool;
    // The old button is raised before the new one is pressed. When the same tool is chosen twice
    // both calls hit one button, and this order leaves it pressed; the reverse would leave it
    // raised.
    setToolButtonImage(shownTool, false);
    shownTool = static_cast<qint8>(toolNumber);
    setToolButtonImage(toolNumber, true);
    // The text tool takes the font it starts with from the scene, so the font goes first.
    if (toolNumber == 5)
        handleFontChange();
    emit AnnotationToolChanged(toolNumber);
}

void AnnotationForm::PointerButtonClicked() { selectTool(0); }
void AnnotationForm::LaserButtonClicked() { selectTool(4); }
void AnnotationForm::TxtInputButtonClicked() { selectTool(5); }
void AnnotationForm::LineButtonClicked() { selectTool(3); }
void AnnotationForm::EllipseButtonClicked() { selectTool(2); }
void AnnotationForm::RectangleButtonClicked() { selectTool(1); }
void AnnotationForm::PencilButtonClicked() { selectTool(6); }
void AnnotationForm::EraserButtonClicked() { selectTool(9); }

// The action buttons change their own picture only. toolNumber and shownTool stay untouched, so
// the selected tool remains selected and its button remains pressed.
void AnnotationForm::ClearButtonPress()
{
    setToolButtonImage(10, true);
    emit ClearButtonTriggered();
}

void AnnotationForm::UndoButtonPress()
{
    setToolButtonImage(11, true);
    emit UndoButtonTriggered();
}

void AnnotationForm::RedoButtonPress()
{
    setToolButtonImage(12, true);
    emit RedoButtonTriggered();
}

void AnnotationForm::DeleteButtonPress()
{
    setToolButtonImage(13, true);
    emit DeleteButtonTriggered();
}

void AnnotationForm::ClearButtonRelease() { setToolButtonImage(10, false); }
void AnnotationForm::UndoButtonRelease() { setToolButtonImage(11, false); }
void AnnotationForm::RedoButtonRelease() { setToolButtonImage(12, false); }
void AnnotationForm::DeleteButtonRelease() { setToolButtonImage(13, false); }

// The older panel's colour pictures select indices that do not follow their names.
void AnnotationForm::BlackImageButtonClicked() { applyColor(1); }
void AnnotationForm::RedImageButtonClicked() { applyColor(0); }
void AnnotationForm::YellowImageButtonClicked() { applyColor(6); }
void AnnotationForm::PinkImageButtonClicked() { applyColor(3); }
void AnnotationForm::WhiteImageButtonClicked() { applyColor(4); }
void AnnotationForm::AquaImageButtonClicked() { applyColor(5); }
void AnnotationForm::GreenImageButtonClicked() { applyColor(2); }
void AnnotationForm::BlueImageButtonClicked() { applyColor(7); }

void AnnotationForm::WhiteButtonClicked() { applyColor(0); }
void AnnotationForm::SilverButtonClicked() { applyColor(1); }
void AnnotationForm::GreyButtonClicked() { applyColor(2); }
void AnnotationForm::BlackButtonClicked() { applyColor(3); }
void AnnotationForm::RedButtonClicked() { applyColor(4); }
void AnnotationForm::OrangeButtonClicked() { applyColor(5); }
void AnnotationForm::GoldButtonClicked() { applyColor(6); }
void AnnotationForm::YelloButtonClicked() { applyColor(7); }
void AnnotationForm::GreenButtonClicked() { applyColor(8); }
void AnnotationForm::LimeButtonClicked() { applyColor(9); }
void AnnotationForm::SkyblueButtonClicked() { applyColor(10); }
void AnnotationForm::TurquoiseButtonClicked() { applyColor(11); }
void AnnotationForm::BlueButtonClicked() { applyColor(12); }
void AnnotationForm::BluevioletButtonClicked() { applyColor(13); }
void AnnotationForm::MagentaButtonClicked() { applyColor(14); }
void AnnotationForm::RoseButtonClicked() { applyColor(15); }

// Clears all sixteen frames before marking one, so no record of the previously marked swatch is
// needed. An index outside 0 to 15 marks nothing and emits nothing, yet it is still stored.
void AnnotationForm::applyColor(int index)
{
    colorIndex = static_cast<qint8>(index);
    for (QLabel *frame : swatchFrames)
        frame->setStyleSheet(QString::fromLatin1(kFrameStyle));
    if (colorIndex >= 0 && colorIndex <= 15) {
        swatchFrames[colorIndex]->setStyleSheet(QString::fromLatin1(kChosenFrameStyle));
        QColor colour = annotationColour(colorIndex);
        // The colour always goes out opaque; opacity travels separately through
        // TransparencyChanged.
        colour.setAlpha(255);
        emit PenColorChanged(colour);
    }
    writeSetting("Annotation_ColorState", colorIndex);
    g_RegIniInfo.Annotation_ColorState = colorIndex;
}

void AnnotationForm::Trans0ButtonClicked() { applyTransparency(0); }
void AnnotationForm::Trans1ButtonClicked() { applyTransparency(1); }
void AnnotationForm::Trans2ButtonClicked() { applyTransparency(2); }
void AnnotationForm::Trans3ButtonClicked() { applyTransparency(3); }
void AnnotationForm::Trans4ButtonClicked() { applyTransparency(4); }
void AnnotationForm::Trans5ButtonClicked() { applyTransparency(5); }
void AnnotationForm::Trans6ButtonClicked() { applyTransparency(6); }

// The tool tip and label are updated here and not in applyTransparency(), so a Trans button or
// reapply() changes the level without touching the slider's display.
void AnnotationForm::TSSliderOnChanged(int level)
{
    applyTransparency(level);
    ui.TSSlider->setToolTip(QString::number(level));
    ui.TSShow_label->setText(QString::number(level));
}

// An unknown level is held and written but not announced. For level 2 listeners receive the
// opacity 0.7125, while the file receives the level 2 itself.
void AnnotationForm::applyTransparency(int level)
{
    transparencyLevel = static_cast<qint8>(level);
    const double opacity = opacityOfLevel(transparencyLevel);
    if (opacity >= 0)
        emit TransparencyChanged(opacity);
    // The level is kept in the file only; the record keeps what the start loaded.
    writeSetting("Annotation_Transparency", transparencyLevel);
}

// Reached from the slider, the spin box and reapply(). It does its whole work even when the width
// is unchanged, which reapply() relies on to announce the held width again. The member is a qint8,
// so a width has to stay within 127.
void AnnotationForm::LineWidthChanged(int width)
{
    penWidth = static_cast<qint8>(width);
    emit PenWidthChanged(penWidth);
    ui.LWSlider->setToolTip(QString::number(width));
    ui.LWShow_label->setText(QString::number(width));
    writeSetting("Annotation_PenWidth", width);
    g_RegIniInfo.Annotation_PenWidth = penWidth;
}

// The argument is ignored because handleFontChange() reads both lists itself; family and size are
// therefore always announced and written as a pair, whichever one changed.
void AnnotationForm::currentFontChanged(const QFont &)
{
    handleFontChange();
}

void AnnotationForm::fontSizeChanged(const QString &)
{
    handleFontChange();
}

void AnnotationForm::handleFontChange()
{
    QFont font = ui.fontCombo->currentFont();
    // toInt() gives 0 for empty or non-numeric text, which the test below treats as no size.
    const int size = ui.fontSizeCombo->currentText().toInt();
    // A size list left without a current entry (a stored index out of range) has no size to
    // give; the font then keeps its own rather than a size of 0, which no text could be set in.
    if (size > 0)
        font.setPointSize(size);
    textFont = font;
    // Taken from the font, not from the list, so it matches what the font really holds. Qt reports
    // -1 for a font sized in pixels, so a receiver should test the size before using it.
    textFontSize = font.pointSize();
    writeSetting("Annotation_FontType_index", ui.fontCombo->currentIndex());
    writeSetting("Annotation_FontSize_index", ui.fontSizeCombo->currentIndex());
    emit FontTypeChanged(textFont, textFontSize);
}

void AnnotationForm::textitemSelected(QGraphicsItem *) { }

void AnnotationForm::textButtonTriggered(int) { }

// Pushes the held settings through the normal handlers, which both announces them and writes them
// to the file again. A colour or transparency level outside its range is skipped, so such a value
// is neither announced nor rewritten here.
void AnnotationForm::reapply()
{
    if (colorIndex >= 0 && colorIndex <= 15)
        applyColor(colorIndex);
    if (transparencyLevel >= 0 && transparencyLevel <= 6)
        applyTransparency(transparencyLevel);
    LineWidthChanged(penWidth);
    // The spin box clamps a width below 1; its own change then announces and writes the 1.
    ui.LineWidthspinBox->setValue(penWidth);
    handleFontChange();
}

void AnnotationForm::AnnotationFormInitial()
{
    reapply();
}

void AnnotationForm::AnnotationToolChangedByAnnotationform(int tool)
{
    // The settings go out first, so a listener has the colour, width and font in hand when the
    // tool arrives. toolNumber and the button pictures are not changed by this route.
    reapply();
    emit AnnotationToolChanged(tool);
}

// Any non-zero value counts as picture mode. The window does not move now; the mode takes effect
// at the next call that places it.
void AnnotationForm::Pictureplayback(int playback)
{
    pictureMode = playback != 0;
}

// Setting a control runs its handler only if the value changes. A slider or list already at its
// default stays silent, so the members, labels and settings keys below are also set directly. The
// tool is not reset: its present number is written as it stands.
void AnnotationForm::FactoryResetAnnotation()
{
    colorIndex = 4;
    ui.fontCombo->setCurrentIndex(7);
    textFont = ui.fontCombo->currentFont();
    ui.fontSizeCombo->setCurrentIndex(8);
    textFontSize = ui.fontSizeCombo->currentText().toInt();
    penWidth = 8;
    ui.LWSlider->setValue(8);
    ui.LWSlider->setToolTip(QStringLiteral("8"));
    ui.LWShow_label->setText(QStringLiteral("8"));
    transparencyLevel = 0;
    ui.TSSlider->setValue(0);
    ui.TSSlider->setToolTip(QStringLiteral("0"));
    ui.TSShow_label->setText(QStringLiteral("0"));

    writeSetting("Annotation_PenWidth", penWidth);
    writeSetting("Annotation_ColorState", colorIndex);
    g_RegIniInfo.Annotation_ColorState = colorIndex;
    writeSetting("Annotation_FontType_index", ui.fontCombo->currentIndex());
    writeSetting("Annotation_FontSize_index", ui.fontSizeCombo->currentIndex());
    writeSetting("Annotation_Transparency", transparencyLevel);
    writeSetting("Annotation_Tool_Index", toolNumber);
}

// Centres a fixed 611 by 531 window, 305 and 265 being the halves rounded down. A host of 1920 by
// 1080 gives x 655 and y 275 in picture mode. Otherwise 1080 / 11.52 * 0.5 adds 46.875, and the
// sum 321.875 is cut to 321.
void AnnotationForm::UpdateFormSize(int width, int height)
{
    int y = height / 2 - 265;
    if (!pictureMode)
        y = static_cast<int>(height / 11.52 * 0.5 + (height / 2 - 265));
    setGeometry(width / 2 - 305, y, 611, 531);
}

// Centres the panel over a host whose top left corner is x, y. Until a real size has arrived the
// host sizes are 0, and the panel is centred on that point itself.
void AnnotationForm::UpdateFormSizeGloabPos(int x, int y, int width, int height)
{
    // A move of the main window sends -1 for both sizes: keep the last real host size.
    if (width > 0 && height > 0) {
        hostWidth = width;
        hostHeight = height;
    }
    const QRect box = ui.groupBox->geometry();
    // The box's left margin is counted twice, giving the window an equal margin on the right and
    // keeping the box in its middle. A box at x 10 that is 500 wide needs a window 520 wide.
    const int panelWidth = 2 * box.x() + box.width();
    const int panelHeight = box.height();
    int top = y + hostHeight / 2 - panelHeight / 2;
    if (!pictureMode)
        top += 27;
    setGeometry(x + hostWidth / 2 - panelWidth / 2, top, panelWidth, panelHeight);
}
