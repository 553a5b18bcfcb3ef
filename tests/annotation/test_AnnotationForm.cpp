// The annotation palette over a settings folder of its own: every choice is announced, written
// into PIVRA.ini and mirrored into the record at once; stored values out of range end as the
// palette's limits make them; the factory reset, placement, language and close sequences.
#include "annotation/AnnotationForm.h"
#include "annotation/PalettePictures.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "whiteboard/shapes/AnnotationColours.h"
#include "widgets/IWindowMover.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A swatch counts as chosen when the style sheet of its frame contains this text; the tests look
// for nothing else in the sheet.
const char kChosenFrame[] = "qlineargradient";

// Opens PIVRA.ini again on each call, so it shows what has reached the file and not what the
// record holds. A key that is absent or has an empty text gives "<missing>", which equals no
// number a test expects, so the comparison fails with a readable message.
QByteArray stored(const char *key)
{
    // The real size has to be passed along, because the default outSize of 256 would let a long
    // text run past these 64 bytes.
    char value[64] = {};
    if (GetBasicInfoFromINI_Standard("BASIC_INFO", key, value, settingsFolderString(), sizeof value)
        != 0)
        return QByteArray("<missing>");
    return QByteArray(value);
}

// Changes the file alone. g_RegIniInfo keeps its old value until loadBasicInfo is called, which is
// why the tests call that between store() and constructing the form.
void store(const char *key, int value)
{
    // A failing QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test runs on to its next line.
    QVERIFY(SetIniData_Standard(
                "BASIC_INFO", key, QByteArray::number(value).constData(), settingsFolderString())
        == 1);
}

// The palette's signals in the order they came, with their arguments.
class SignalLog : public QObject
{
public:
    // Only signals sent after this constructor has run are logged, so what the form announces
    // during its own construction never appears in lines. Being the context object of each
    // connection, the log ends them when it is destroyed.
    explicit SignalLog(AnnotationForm &form)
    {
        connect(&form, &AnnotationForm::AnnotationFormClose, this,
            [this] { lines << QStringLiteral("close"); });
        connect(&form, &AnnotationForm::AnnotationToolChanged, this,
            [this](int tool) { lines << QStringLiteral("tool %1").arg(tool); });
        connect(&form, &AnnotationForm::PenWidthChanged, this,
            [this](int width) { lines << QStringLiteral("width %1").arg(width); });
        connect(&form, &AnnotationForm::PenColorChanged, this,
            [this](const QColor &colour) { lines << QStringLiteral("colour ") + colour.name(); });
        // QString::arg drops trailing zeros of a double, so full opacity reads "opacity 1" and not
        // "opacity 1.0".
        connect(&form, &AnnotationForm::TransparencyChanged, this,
            [this](double opacity) { lines << QStringLiteral("opacity %1").arg(opacity); });
        // Only the size is logged; the family depends on the fonts installed on the machine.
        connect(&form, &AnnotationForm::FontTypeChanged, this,
            [this](const QFont &, int size) { lines << QStringLiteral("font %1").arg(size); });
        // The flag is formatted as a number, so false gives "open 0".
        connect(&form, &AnnotationForm::SignalToPreviewFormForAnnotationFom, this,
            [this](bool open) { lines << QStringLiteral("open %1").arg(open); });
        connect(&form, &AnnotationForm::CloseButtonclick, this,
            [this] { lines << QStringLiteral("close button"); });
    }

    // One entry for each signal, oldest first; a test may clear it to start a new sequence.
    QStringList lines;
};

// Takes the place of the real window mover: it notes which window it was asked to move, reports
// success and moves nothing.
class RecordingMover : public IWindowMover
{
public:
    bool startMove(QWidget *window) override
    {
        moved = window;
        return true;
    }
    // Stays null until startMove is called, so a press that never reaches the mover fails the
    // comparison.
    QWidget *moved = nullptr;
};

} // namespace

class AnnotationFormTest : public QObject
{
    Q_OBJECT

private:
    // Deleted with its contents when the test object is destroyed, so it has to be a member: the
    // settings folder must exist for the whole run.
    QTemporaryDir m_home;

    // Asks for the folder at each call and does not keep it, since settingsFolderString() is empty
    // until initTestCase() has run PivraInitialize.
    QString iniPath() const
    {
        return QDir(QString::fromUtf8(settingsFolderString())).filePath(QStringLiteral("PIVRA.ini"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Must come before PivraInitialize, which fixes the settings folder for the run. Set
        // afterwards, the variable would come too late to steer the tests away from the user's own
        // settings.
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        QCOMPARE(PivraInitialize(), 0);
    }

    // Every test starts from a new settings file of defaults.
    void init()
    {
        // The order matters: loadBasicInfo fills a missing file with every default, whereas a file
        // left in place would bring the previous test's values back into the cleared record.
        QFile::remove(iniPath());
        g_RegIniInfo.clear();
        loadBasicInfo(settingsFolderString());
        // Confirms that the defaults really were loaded; several tests below rely on 4 being the
        // starting colour.
        QCOMPARE(int(g_RegIniInfo.Annotation_ColorState), 4);
    }

    void layoutShowsOnlyTheGroupBox()
    {
        // The unwanted controls still exist as widgets but lie outside the form's 611 x 511
        // rectangle. The test therefore compares geometries, as isVisible() would say nothing
        // about being cut off.
        AnnotationForm form;
        const Ui_AnnotationForm &ui = form.controls();
        form.UpdateFormSizeGloabPos(0, 0, 1000, 800);
        const QRect shown(QPoint(0, 0), form.size());
        QCOMPARE(form.size(), QSize(611, 511));
        for (QWidget *hidden : std::initializer_list<QWidget *> { ui.PointerButton,
                 ui.TitleImage, ui.LineWidthspinBox, ui.Trans0Button, ui.TSSlider, ui.TS_label,
                 ui.TSShow_label, ui.Bk_label })
            QVERIFY2(!shown.intersects(hidden->geometry()), qPrintable(hidden->objectName()));
        // Every control of the group box is inside (the box's own last 10 rows are not).
        for (QWidget *control : ui.groupBox->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // A child's geometry is relative to the group box, so it is shifted by the box's
            // position before it is compared with the form's rectangle.
            QVERIFY2(shown.contains(control->geometry().translated(ui.groupBox->pos())),
                qPrintable(control->objectName()));
        }
        // Index 8 is the default font size, so the "20" checked here is the size that other tests
        // expect after a fresh start.
        QCOMPARE(ui.fontSizeCombo->count(), 16);
        QCOMPARE(ui.fontSizeCombo->itemText(8), QStringLiteral("20"));
        QCOMPARE(ui.fontCombo->parentWidget(), ui.groupBox);
        QCOMPARE(form.windowFlags() & (Qt::Window | Qt::FramelessWindowHint),
            Qt::Window | Qt::FramelessWindowHint);
        // Swatches stand 60 pixels apart, eight to a row. Button 9 is column 1 of the second row,
        // at x = 63 + 1 * 60 = 123; frame 7 is column 7 of the first row, at x = 55 + 7 * 60 =
        // 475.
        QCOMPARE(form.swatchButton(9)->geometry(), QRect(63 + 60, 178, 28, 28));
        QCOMPARE(form.swatchFrame(7)->geometry(), QRect(55 + 420, 110, 44, 44));
    }

    // Index 4 is in the loop too, but by then it is not the current colour, because the click on 3
    // came before it. Each round has a new spy, so the count of 1 refers to that click alone.
    void eachSwatchWritesMirrorsAndAnnouncesItsColour()
    {
        AnnotationForm form;
        for (int index = 0; index < 16; ++index) {
            QSignalSpy colours(&form, &AnnotationForm::PenColorChanged);
            QTest::mouseClick(form.swatchButton(index), Qt::LeftButton);
            QCOMPARE(colours.count(), 1);
            const QColor announced = colours.at(0).at(0).value<QColor>();
            QCOMPARE(announced, annotationColour(index));
            // The colour is announced opaque; the opacity travels separately through
            // TransparencyChanged.
            QCOMPARE(announced.alpha(), 255);
            QCOMPARE(stored("Annotation_ColorState"), QByteArray::number(index));
            QCOMPARE(int(g_RegIniInfo.Annotation_ColorState), index);
            // Checks all sixteen frames after each click, so a highlight left on the previous
            // swatch fails as surely as one missing from the new swatch.
            for (int other = 0; other < 16; ++other) {
                QCOMPARE(form.swatchFrame(other)->styleSheet().contains(kChosenFrame),
                    other == index);
            }
        }
    }

    // The eight buttons cover the indices 0 to 7 once each, but not in an order to be guessed from
    // their names. The values are what ends up in the settings file, so changing one would alter
    // the meaning of settings already stored.
    void colourPicturesSelectTheirOddIndices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::newRow("black") << "BlackImageButton" << 1;
        QTest::newRow("red") << "RedImageButton" << 0;
        QTest::newRow("yellow") << "YellowImageButton" << 6;
        QTest::newRow("pink") << "PinkImageButton" << 3;
        QTest::newRow("white") << "WhiteImageButton" << 4;
        QTest::newRow("aqua") << "AquaImageButton" << 5;
        QTest::newRow("green") << "GreenImageButton" << 2;
        QTest::newRow("blue") << "BlueImageButton" << 7;
    }

    void colourPicturesSelectTheirOddIndices()
    {
        QFETCH(QString, button);
        QFETCH(int, index);
        AnnotationForm form;
        QSignalSpy colours(&form, &AnnotationForm::PenColorChanged);
        QTest::mouseClick(form.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(colours.count(), 1);
        // The expected colour comes from the shared colour table by index, so the test holds the
        // picture buttons and the swatches to the same table.
        QCOMPARE(colours.at(0).at(0).value<QColor>(), annotationColour(index));
        QCOMPARE(stored("Annotation_ColorState"), QByteArray::number(index));
        QCOMPARE(form.currentColorIndex(), index);
    }

    void widthFromSliderOrSpinBoxIsWrittenAndMirrored()
    {
        AnnotationForm form;
        const Ui_AnnotationForm &ui = form.controls();
        QSignalSpy widths(&form, &AnnotationForm::PenWidthChanged);
        // Has to differ from the default width of 8: a slider set to the value it already has
        // sends no signal, and nothing would be written.
        ui.LWSlider->setValue(5);
        QCOMPARE(widths.count(), 1);
        QCOMPARE(widths.at(0).at(0).toInt(), 5);
        QCOMPARE(stored("Annotation_PenWidth"), QByteArray("5"));
        QCOMPARE(int(g_RegIniInfo.Annotation_PenWidth), 5);
        QCOMPARE(ui.LWShow_label->text(), QStringLiteral("5"));
        QCOMPARE(ui.LWSlider->toolTip(), QStringLiteral("5"));

        ui.LineWidthspinBox->setValue(12);
        // Exactly 2 also shows that the spin box does not announce its change a second time by way
        // of the slider.
        QCOMPARE(widths.count(), 2);
        QCOMPARE(stored("Annotation_PenWidth"), QByteArray("12"));
        QCOMPARE(int(g_RegIniInfo.Annotation_PenWidth), 12);
        QCOMPARE(ui.LWSlider->value(), 5); // the handler moves neither control
    }

    void fontChangesWriteBothIndicesAndAnnounceTheSizedFont()
    {
        AnnotationForm form;
        const Ui_AnnotationForm &ui = form.controls();
        QSignalSpy fonts(&form, &AnnotationForm::FontTypeChanged);
        ui.fontSizeCombo->setCurrentIndex(3);
        QCOMPARE(fonts.count(), 1);
        // Item 3 of the size list is 11. The signal carries the point size twice, inside the font
        // and as its own argument, and the two must agree.
        QCOMPARE(fonts.at(0).at(1).toInt(), 11);
        QCOMPARE(fonts.at(0).at(0).value<QFont>().pointSize(), 11);
        QCOMPARE(stored("Annotation_FontSize_index"), QByteArray("3"));
        // The family was not touched, yet its index is written as well: a change of either combo
        // box stores both.
        QCOMPARE(stored("Annotation_FontType_index"), QByteArray::number(ui.fontCombo->currentIndex()));

        if (ui.fontCombo->count() < 2)
            QSKIP("this machine offers a single font family");
        const int other = ui.fontCombo->currentIndex() == 0 ? 1 : 0;
        ui.fontCombo->setCurrentIndex(other);
        // Choosing a family may be announced more than once, so only a lower limit is checked here
        // and the last announcement is the one examined below.
        QVERIFY(fonts.count() >= 2);
        QCOMPARE(stored("Annotation_FontType_index"), QByteArray::number(other));
        QCOMPARE(fonts.last().at(0).value<QFont>().family(), ui.fontCombo->currentFont().family());
        QCOMPARE(fonts.last().at(0).value<QFont>().pointSize(), 11);
    }

    void transparencyIsWrittenButNotMirrored()
    {
        AnnotationForm form;
        const Ui_AnnotationForm &ui = form.controls();
        // Set by hand to a known value, so that the check after the click proves the record was
        // left alone while the file went to 3. The two then differ until the settings are loaded
        // again.
        g_RegIniInfo.Annotation_Transparency = 0;
        QSignalSpy opacities(&form, &AnnotationForm::TransparencyChanged);
        QTest::mouseClick(ui.Trans3Button, Qt::LeftButton);
        QCOMPARE(opacities.count(), 1);
        // The signal carries an opacity, not the level: level 3 gives 0.57, level 5 gives 0.22
        // further down, and level 0 gives 1 in the tests that log the signals.
        QCOMPARE(opacities.at(0).at(0).toDouble(), 0.57);
        QCOMPARE(stored("Annotation_Transparency"), QByteArray("3"));
        QCOMPARE(int(g_RegIniInfo.Annotation_Transparency), 0);
        QCOMPARE(ui.TSSlider->value(), 0); // a level button leaves the slider where it was
        QCOMPARE(ui.TSShow_label->text(), QStringLiteral("0"));

        // The slider still stands at 0 after the level button, so this is a real change and its
        // handler runs.
        ui.TSSlider->setValue(5);
        QCOMPARE(opacities.last().at(0).toDouble(), 0.22);
        QCOMPARE(stored("Annotation_Transparency"), QByteArray("5"));
        QCOMPARE(ui.TSShow_label->text(), QStringLiteral("5"));
    }

    // The tool numbers are not consecutive: the pencil is 6 and the eraser 9, with no button here
    // for 7 or 8. A position in the row of buttons therefore cannot be used as a tool number.
    void toolButtonsFollowTheImageTable_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("downImage");
        QTest::newRow("pointer") << "PointerButton" << 0 << "ANT_Pointer_Down.bmp";
        QTest::newRow("rectangle") << "RectangleButton" << 1 << "ANT_DrawRect_Down.bmp";
        QTest::newRow("ellipse") << "EllipseButton" << 2 << "ANT_DrawEllipse_Down.bmp";
        QTest::newRow("line") << "LineButton" << 3 << "ANT_DrawLine_Down.bmp";
        QTest::newRow("laser") << "LaserButton" << 4 << "ANT_Laser_Down.bmp";
        QTest::newRow("text") << "TxtInputButton" << 5 << "ANT_Text_Down.bmp";
        QTest::newRow("pencil") << "PencilButton" << 6 << "ANT_Pencil_Down.bmp";
        QTest::newRow("eraser") << "EraserButton" << 9 << "ANT_Eraser_Down.bmp";
    }

    void toolButtonsFollowTheImageTable()
    {
        QFETCH(QString, button);
        QFETCH(int, tool);
        QFETCH(QString, downImage);
        AnnotationForm form;
        const Ui_AnnotationForm &ui = form.controls();
        // Nothing shows pressed after construction, although the pointer is the tool.
        QVERIFY(pictureNameOf(ui.PointerButton).endsWith(QLatin1String("ANT_Pointer_Up.bmp")));
        QCOMPARE(form.currentToolNumber(), 0);

        // In the "pointer" row the clicked button belongs to the tool that is already current. It
        // must be announced and shown pressed all the same, so the form may not skip a choice
        // because the number is unchanged.
        auto *chosen = form.findChild<QPushButton *>(button);
        QSignalSpy tools(&form, &AnnotationForm::AnnotationToolChanged);
        QTest::mouseClick(chosen, Qt::LeftButton);
        QCOMPARE(pictureNameOf(chosen), QStringLiteral("BMP/AnnotationWnd/") + downImage);
        // Left out for the pointer itself, whose button has just been pressed and now shows the
        // Down picture.
        if (tool != 0) {
            QVERIFY(pictureNameOf(ui.PointerButton).endsWith(QLatin1String("ANT_Pointer_Up.bmp")));
        }
        // The current tool chosen again is announced again and stays pressed.
        QTest::mouseClick(chosen, Qt::LeftButton);
        QCOMPARE(tools.count(), 2);
        QCOMPARE(tools.at(0).at(0).toInt(), tool);
        QCOMPARE(tools.at(1).at(0).toInt(), tool);
        QCOMPARE(pictureNameOf(chosen), QStringLiteral("BMP/AnnotationWnd/") + downImage);
        QCOMPARE(form.currentShownTool(), tool);
    }

    // The released button is the one of the tool chosen before, not the pointer, so the form has
    // to keep track of which button it last showed pressed.
    void anotherToolReleasesThePreviousButton()
    {
        AnnotationForm form;
        const Ui_AnnotationForm &ui = form.controls();
        form.PencilButtonClicked();
        form.EraserButtonClicked();
        QVERIFY(pictureNameOf(ui.PencilButton).endsWith(QLatin1String("ANT_Pencil_Up.bmp")));
        QVERIFY(pictureNameOf(ui.EraserButton).endsWith(QLatin1String("ANT_Eraser_Down.bmp")));
    }

    void actionButtonsShowPressAndRelease_data()
    {
        // The signal is held in its SIGNAL() text form so that a table row can name it; QSignalSpy
        // accepts that text directly.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("clear") << "ClearButton" << "ANT_ClearAll_Up.bmp" << "ANT_ClearAll_Down.bmp"
                               << QByteArray(SIGNAL(ClearButtonTriggered()));
        QTest::newRow("undo") << "UndoButton" << "Undo_up.bmp" << "Undo_down.bmp"
                              << QByteArray(SIGNAL(UndoButtonTriggered()));
        QTest::newRow("redo") << "RedoButton" << "Redo_up.bmp" << "Redo_down.bmp"
                              << QByteArray(SIGNAL(RedoButtonTriggered()));
        QTest::newRow("delete") << "DeleteButton" << "Delete_up.bmp" << "Delete_down.bmp"
                                << QByteArray(SIGNAL(DeleteButtonTriggered()));
    }

    void actionButtonsShowPressAndRelease()
    {
        QFETCH(QString, button);
        QFETCH(QString, up);
        QFETCH(QString, down);
        QFETCH(QByteArray, signal);
        AnnotationForm form;
        auto *pushButton = form.findChild<QPushButton *>(button);
        QSignalSpy triggered(&form, signal.constData());
        QTest::mousePress(pushButton, Qt::LeftButton);
        // The action is triggered by the press. The release only brings the Up picture back, which
        // is why the count must still be 1 at the end.
        QCOMPARE(triggered.count(), 1);
        QVERIFY(pictureNameOf(pushButton).endsWith(down));
        QTest::mouseRelease(pushButton, Qt::LeftButton);
        QVERIFY(pictureNameOf(pushButton).endsWith(up));
        QCOMPARE(triggered.count(), 1);
    }

    // With the font sent before the tool number, a receiver already knows the font when it
    // switches to text input. The 20 is item 8 of the size list, the default.
    void textToolAnnouncesTheFontFirst()
    {
        AnnotationForm form;
        SignalLog log(form);
        form.TxtInputButtonClicked();
        QCOMPARE(log.lines, QStringList({ QStringLiteral("font 20"), QStringLiteral("tool 5") }));
    }

    void toolChangeFromOutsideReappliesAndKeepsTheButtons()
    {
        AnnotationForm form;
        form.PencilButtonClicked();
        SignalLog log(form);
        form.AnnotationToolChangedByAnnotationform(9);
        // All the settings go out before the tool, here with the default values: colour 4, level 0
        // as opacity 1, width 8 and font size 20. The 9 is only passed on in the last signal; the
        // palette's own tool stays the pencil, 6.
        QCOMPARE(log.lines,
            QStringList({ QStringLiteral("colour ") + annotationColour(4).name(), QStringLiteral("opacity 1"),
                QStringLiteral("width 8"), QStringLiteral("font 20"), QStringLiteral("tool 9") }));
        QCOMPARE(form.currentToolNumber(), 6);
        QVERIFY(pictureNameOf(form.controls().PencilButton).endsWith(QLatin1String("_Down.bmp")));
        QVERIFY(pictureNameOf(form.controls().EraserButton).endsWith(QLatin1String("_Up.bmp")));
    }

    // The width slider ends at 16, so a stored 20 becomes 16, and the corrected value goes back to
    // the file and into the record while the form is being built. The transparency level is
    // limited to 6 in the same way.
    void storedWidthAboveSixteenIsClampedAndWrittenAtConstruction()
    {
        store("Annotation_PenWidth", 20);
        store("Annotation_Transparency", 9);
        loadBasicInfo(settingsFolderString());
        AnnotationForm form;
        QCOMPARE(form.currentPenWidth(), 16);
        QCOMPARE(stored("Annotation_PenWidth"), QByteArray("16"));
        QCOMPARE(int(g_RegIniInfo.Annotation_PenWidth), 16);
        QCOMPARE(form.currentTransparencyLevel(), 6);
        QCOMPARE(stored("Annotation_Transparency"), QByteArray("6"));
        QCOMPARE(form.controls().TSShow_label->text(), QStringLiteral("6"));
    }

    // The lower end behaves differently from the upper one: a stored 0 survives construction both
    // in the form and in the file. Applying the settings again first announces the 0 as it stands
    // and then the corrected 1, and that 1 is what gets stored.
    void storedWidthBelowOneIsAnnouncedOnceThenClamped()
    {
        store("Annotation_PenWidth", 0);
        loadBasicInfo(settingsFolderString());
        AnnotationForm form;
        QCOMPARE(form.currentPenWidth(), 0); // the slider (1 to 16) did not move
        QCOMPARE(stored("Annotation_PenWidth"), QByteArray("0"));

        QSignalSpy widths(&form, &AnnotationForm::PenWidthChanged);
        form.AnnotationFormInitial();
        QCOMPARE(widths.count(), 2);
        QCOMPARE(widths.at(0).at(0).toInt(), 0);
        QCOMPARE(widths.at(1).at(0).toInt(), 1);
        QCOMPARE(stored("Annotation_PenWidth"), QByteArray("1"));
        QCOMPARE(form.currentPenWidth(), 1);
    }

    void colourAndLevelOutOfRangeAnnounceNothing()
    {
        store("Annotation_ColorState", 20);
        store("Annotation_Transparency", -2);
        loadBasicInfo(settingsFolderString());
        AnnotationForm form;
        // A negative level stays in the file as it is, unlike a level that is too high, which is
        // brought down to 6 and written back.
        QCOMPARE(stored("Annotation_Transparency"), QByteArray("-2"));
        QSignalSpy colours(&form, &AnnotationForm::PenColorChanged);
        QSignalSpy opacities(&form, &AnnotationForm::TransparencyChanged);
        form.AnnotationFormInitial();
        // Colour 20 lies beyond the sixteen swatches, numbered 0 to 15, so there is no colour to
        // announce and no frame to highlight.
        QCOMPARE(colours.count(), 0);
        QCOMPARE(opacities.count(), 0);
        for (int i = 0; i < 16; ++i)
            QVERIFY(!form.swatchFrame(i)->styleSheet().contains(kChosenFrame));
        // A colour slot then sets a valid index.
        form.LimeButtonClicked();
        QCOMPARE(colours.count(), 1);
        QCOMPARE(stored("Annotation_ColorState"), QByteArray("9"));
    }

    // Restoring goes through the controls, so both indices are written during construction. Here
    // the values come out unchanged, and index 3 yields the size 11.
    void storedFontIndicesAreRestoredAndWrittenBack()
    {
        store("Annotation_FontSize_index", 3);
        loadBasicInfo(settingsFolderString());
        AnnotationForm form;
        QCOMPARE(form.controls().fontSizeCombo->currentIndex(), 3);
        QCOMPARE(stored("Annotation_FontSize_index"), QByteArray("3"));
        QCOMPARE(stored("Annotation_FontType_index"),
            QByteArray::number(form.controls().fontCombo->currentIndex()));
        QCOMPARE(form.currentTextFontSize(), 11);
    }

    void storedFontSizeOutOfRangeKeepsAUsableSize()
    {
        store("Annotation_FontSize_index", 40);
        loadBasicInfo(settingsFolderString());
        AnnotationForm form;
        // The list has 16 entries, and a QComboBox given an index beyond its end selects nothing
        // and reports -1. That -1 then replaces the 40 in the file.
        QCOMPARE(form.controls().fontSizeCombo->currentIndex(), -1);
        QCOMPARE(stored("Annotation_FontSize_index"), QByteArray("-1"));
        QSignalSpy fonts(&form, &AnnotationForm::FontTypeChanged);
        form.AnnotationFormInitial();
        QCOMPARE(fonts.count(), 1);
        // No particular size is required, only one above zero, because QFont does not accept a
        // point size of zero or less.
        QVERIFY(fonts.at(0).at(1).toInt() > 0);
        QCOMPARE(fonts.at(0).at(0).value<QFont>().pointSize(), fonts.at(0).at(1).toInt());
        // Choosing a size mends it.
        form.controls().fontSizeCombo->setCurrentIndex(8);
        QCOMPARE(stored("Annotation_FontSize_index"), QByteArray("8"));
        QCOMPARE(form.currentTextFontSize(), 20);
    }

    // Each setting is first moved away from its default, so that none of the checks after the
    // reset can pass merely because nothing had changed.
    void factoryResetWritesDefaultsAndKeepsTheTool()
    {
        AnnotationForm form;
        const Ui_AnnotationForm &ui = form.controls();
        form.PencilButtonClicked();
        form.LimeButtonClicked();
        ui.LWSlider->setValue(3);
        form.Trans2ButtonClicked();
        // Needed besides the level button, which leaves the slider at 0: only with the slider and
        // its label at 4 can the reset be seen to bring them back.
        ui.TSSlider->setValue(4);
        ui.fontSizeCombo->setCurrentIndex(2);

        QSignalSpy colours(&form, &AnnotationForm::PenColorChanged);
        QStringList writes;
        // The probe holds a reference to the local list, so it is removed right after the reset.
        // No check may be put between the two calls: a failing one returns from the test and would
        // leave the probe with a list that no longer exists.
        setSettingsWriteProbe([&](const QString &file, const QString &, const QString &key) {
            if (file == QLatin1String("PIVRA.ini"))
                writes.append(key);
        });
        form.FactoryResetAnnotation();
        setSettingsWriteProbe({});
        // The default colour is stored without being announced, so a listener keeps the old colour
        // until the settings are applied again.
        QCOMPARE(colours.count(), 0);
        // The handlers of the controls it sets write first; then the defaults, in this order.
        const QStringList defaults { "Annotation_PenWidth", "Annotation_ColorState",
            "Annotation_FontType_index", "Annotation_FontSize_index", "Annotation_Transparency",
            "Annotation_Tool_Index" };
        QVERIFY2(writes.size() >= defaults.size(), qPrintable(writes.join(',')));
        // Only the last six writes are compared, as the number of writes made by the handlers
        // before them is not fixed.
        QCOMPARE(writes.mid(writes.size() - defaults.size()), defaults);
        QCOMPARE(stored("Annotation_PenWidth"), QByteArray("8"));
        QCOMPARE(stored("Annotation_ColorState"), QByteArray("4"));
        QCOMPARE(int(g_RegIniInfo.Annotation_ColorState), 4);
        QCOMPARE(stored("Annotation_FontType_index"), QByteArray::number(ui.fontCombo->currentIndex()));
        QCOMPARE(stored("Annotation_FontSize_index"), QByteArray("8"));
        QCOMPARE(stored("Annotation_Transparency"), QByteArray("0"));
        // The last of the six is no default: it is the number of the pencil, the tool chosen
        // before the reset.
        QCOMPARE(stored("Annotation_Tool_Index"), QByteArray("6"));
        QCOMPARE(form.currentTextFontSize(), 20);
        QCOMPARE(ui.LWShow_label->text(), QStringLiteral("8"));
        QCOMPARE(ui.TSShow_label->text(), QStringLiteral("0"));
        // The old swatch stays highlighted until the next re-application.
        QVERIFY(form.swatchFrame(9)->styleSheet().contains(kChosenFrame));
        form.AnnotationFormInitial();
        QVERIFY(form.swatchFrame(4)->styleSheet().contains(kChosenFrame));
        QVERIFY(!form.swatchFrame(9)->styleSheet().contains(kChosenFrame));
    }

    void placementOverTheHost()
    {
        AnnotationForm form;
        form.UpdateFormSizeGloabPos(100, 50, 1000, 700);
        // The window is centred on the host and then lowered by 27: x = 100 + 500 - 305 = 295, y =
        // 50 + 350 - 255 + 27 = 172. 305 and 255 are the halves of 611 and 511, rounded down;
        // halving the difference instead, (1000 - 611) / 2 = 194, would put the window one pixel
        // further left.
        QCOMPARE(form.geometry(), QRect(100 + 500 - 305, 50 + 350 - 255 + 27, 611, 511));
        // A move sends -1 sizes: the last real host size stays.
        form.UpdateFormSizeGloabPos(200, 60, -1, -1);
        QCOMPARE(form.geometry(), QRect(200 + 500 - 305, 60 + 350 - 255 + 27, 611, 511));
        form.Pictureplayback(1);
        form.UpdateFormSizeGloabPos(200, 60, -1, -1);
        // During picture playback the 27 pixels are dropped, so y = 60 + 350 - 255 = 155. The mode
        // is taken into account at the next placement call.
        QCOMPARE(form.geometry(), QRect(395, 60 + 350 - 255, 611, 511));
        // Odd sizes halve separately, truncated.
        form.Pictureplayback(0);
        form.UpdateFormSizeGloabPos(0, 0, 1001, 701);
        QCOMPARE(form.geometry().topLeft(), QPoint(500 - 305, 350 - 255 + 27));
    }

    void placementInAGivenArea()
    {
        AnnotationForm form;
        form.UpdateFormSize(1920, 1080);
        // x = 1920 / 2 - 305 = 655. For y, 1080 / 11.52 = 93.75, half of it is 46.875, and with
        // 275 added this makes 321.875, cut to 321. The 275 is 540 - 265, the centred position for
        // a height of 531, which is 20 more than the other placement uses.
        QCOMPARE(form.geometry(), QRect(655, int(1080 / 11.52 * 0.5 + 275), 611, 531));
        QCOMPARE(form.geometry().y(), 321);
        // 7 turns playback on just as 1 does in the test above. The share of 46.875 then falls
        // away and y is the plain 275.
        form.Pictureplayback(7);
        QVERIFY(form.isPicturePlayback());
        form.UpdateFormSize(1920, 1080);
        QCOMPARE(form.geometry(), QRect(655, 275, 611, 531));
    }

    // Among these rows only Arabic aligns its labels to the right. 20 is the highest number here
    // with a picture of its own; 21 and -1 stand for values beyond either end, which must neither
    // fail nor change the picture.
    void showingPicksTheLanguagesWidthPictureAndAlignment_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("right");
        QTest::newRow("English") << 0 << "BMP/AnnotationWnd/ANT_LineWidth.bmp" << false;
        QTest::newRow("German") << 3 << "BMP/AnnotationWnd/GER_LineWidth.bmp" << false;
        QTest::newRow("Arabic") << 15 << "BMP/AnnotationWnd/ARA_LineWidth.bmp" << true;
        QTest::newRow("Portuguese of Brazil") << 20 << "BMP/AnnotationWnd/BP_LineWidth.bmp"
                                              << false;
        // Unknown languages keep the picture of the layout.
        QTest::newRow("unknown") << 21 << "BMP/AnnotationWnd/ANT_LineWidth.bmp" << false;
        QTest::newRow("negative") << -1 << "BMP/AnnotationWnd/ANT_LineWidth.bmp" << false;
    }

    void showingPicksTheLanguagesWidthPictureAndAlignment()
    {
        QFETCH(int, language);
        QFETCH(QString, picture);
        QFETCH(bool, right);
        // Set in the record alone and before the form is shown, since showing is the step that
        // picks the picture and the alignment.
        g_RegIniInfo.Language = language;
        AnnotationForm form;
        const Ui_AnnotationForm &ui = form.controls();
        form.AnnotationFormShow(true);
        QVERIFY(form.isVisible());
        QCOMPARE(pictureNameOf(ui.LineWidthLabel), picture);
        for (QLabel *label :
            { ui.ColorSelection_label, ui.LW_label, ui.TS_label, ui.FS_label, ui.FS_label_2 })
            QCOMPARE(bool(label->alignment() & Qt::AlignRight), right);
        // The label at the low end of the width slider keeps its alignment in Arabic too.
        QVERIFY(!(ui.LWMin_label->alignment() & Qt::AlignRight));
        // A failing check returns before this line is reached; the clearing and loading in init()
        // then restores the record for the next test.
        g_RegIniInfo.Language = 0;
    }

    void closingSequences()
    {
        AnnotationForm form;
        form.AnnotationFormShow(true);
        // Created after the form is shown, so the settings announced by showing are not in the
        // list; the clear() further down serves the same purpose.
        SignalLog log(form);
        form.CloseAnnotationForm();
        QVERIFY(!form.isVisible());
        QCOMPARE(log.lines,
            QStringList({ QStringLiteral("open 0"), QStringLiteral("close button"),
                QStringLiteral("close") }));

        form.AnnotationFormShow(true);
        log.lines.clear();
        form.AnnotationFormShow(false);
        QVERIFY(!form.isVisible());
        // Hiding through AnnotationFormShow(false) announces the close twice, around "open 0", and
        // without "close button". A receiver of AnnotationFormClose must therefore cope with being
        // called again.
        QCOMPARE(log.lines,
            QStringList({ QStringLiteral("close"), QStringLiteral("open 0"),
                QStringLiteral("close") }));
    }

    void showingReappliesEverySetting()
    {
        AnnotationForm form;
        SignalLog log(form);
        form.AnnotationFormShow(true);
        // The order is the same as after a tool change from outside, but no tool number follows,
        // and showing sends no "open 1" either.
        QCOMPARE(log.lines,
            QStringList({ QStringLiteral("colour ") + annotationColour(4).name(), QStringLiteral("opacity 1"),
                QStringLiteral("width 8"), QStringLiteral("font 20") }));
    }

    void titleDragMovesTheWindowThroughTheSeam()
    {
        // Declared before the form that is given its address, so it is destroyed after the form.
        RecordingMover mover;
        AnnotationForm form(nullptr, &mover);
        QTest::mousePress(form.controls().TitleImage, Qt::LeftButton);
        // The press lands on the title label, but the mover must be handed the top-level form, or
        // only the label would be moved.
        QCOMPARE(mover.moved, &form);
    }
};

// Creates the QApplication that widgets need and runs the test object. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AnnotationFormTest)
#include "test_AnnotationForm.moc"
