// Tells the end-to-end tests where the main window's buttons are: it builds the tool bars, the top
// bar, the record window, the source chooser and the wireless camera list and login windows with
// their own layout code, places them as the main window does for the window geometry given on
// the command line, and prints each button's centre (the top bar's page tabs included).
//
//   kx-e2e-layout X Y WIDTH HEIGHT
//   kx-e2e-layout --ink INDEX
//
// prints lines "<name> <x> <y>": screen coordinates for the bars (the left and right bars are
// windows of their own placed from the main window's position; the top bar is a child of the main
// window at its top left), and coordinates inside the other windows for their controls, which the
// tests find as windows of their own by the size printed as "<window>.window.size". The capture
// browser's cells ("browser.cell1" ... "browser.cell15", centres, and "browser.cell.size") come
// from the browser's own page build for that geometry; its bar's Save to PDF button is "ptb.pdf",
// its share button "ptb.share", the share menu's cloud drive entry "share.drive" and the upload
// window's Cancel "upload.cancel". The bar of a
// picture opened from the browser is "pp.*" ("pp.freehand", "pp.save", "pp.invert", ...). The
// annotation palette is a window found by its size ("palette.window.size"); its swatches
// ("palette.swatch0" ... "palette.swatch15", by colour index) and "palette.close" are inside it;
// the left bar's button that opens it is "ltb.annotation". The options page's language list is
// "options.language"; its caption's top left and size are "options.language.caption" and
// "options.language.caption.size".
// The time-lapse window's controls ("timelapse.*") are inside that window, found by its size; the
// progress window's stop button ("process.stop") is inside the drawing layer over the picture.
// The right bar's drawing tools are on its two pages: "rtb.next" turns the page, "rtb.freehand" is
// the pencil and "rtb.eraser" the pixel eraser on the same page, "rtb.arrow" and "rtb.ellipse" are
// on the first page, "rtb.rectangle", "rtb.line", "rtb.text", "rtb.mask" (the curtain) and
// "rtb.spotlight" on the second. The left bar's Clear All is "ltb.clear". With --ink it prints the
// red, green and blue of the annotation palette's colour INDEX (the settings'
// "Annotation_ColorState"), the pen's ink.
#include "annotation/AnnotationForm.h"
#include "liveview/LTBForm.h"
#include "liveview/MTBForm.h"
#include "liveview/ProcessForm.h"
#include "liveview/RTBForm.h"
#include "liveview/RecordForm.h"
#include "liveview/SearchWindowForm.h"
#include "liveview/TimeLapseForm.h"
#include "playback/CloudForm.h"
#include "playback/CloudUploadForm.h"
#include "playback/PicturePlaybackTBForm.h"
#include "playback/PlaybackForm.h"
#include "playback/PlaybackTBForm.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "settings/optionform_4k.h"
#include "whiteboard/shapes/AnnotationColours.h"
#include "widgets/ButtonPictures.h"
#include "widgets/SWLabel.h"
#include "widgets/TBButton.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <cstdio>

namespace {

void settle(QWidget &widget)
{
    if (QLayout *layout = widget.layout())
        layout->activate();
}

void print(QTextStream &out, const char *name, QPoint point)
{
    out << name << ' ' << point.x() << ' ' << point.y() << '\n';
}

QPoint centreOnScreen(const QWidget *button, QPoint windowOrigin)
{
    return windowOrigin + button->mapTo(button->window(), button->rect().center());
}

QPoint sizeOf(const QWidget &window)
{
    return QPoint(window.geometry().width(), window.geometry().height());
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen: the probe shows nothing, and its layouts come out as under X (same style).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does: a button's size follows its picture.
    ButtonPictures::registerCompiledPictures();

    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--ink")) {
        bool known = false;
        const int index = args[2].toInt(&known);
        if (!known || index < 0 || index > 15)
            return 2;
        const QColor ink = annotationColour(index);
        std::printf("%d %d %d\n", ink.red(), ink.green(), ink.blue());
        return 0;
    }
    bool ok = args.size() == 5;
    int geometry[4] = {};
    for (int i = 0; ok && i < 4; ++i)
        geometry[i] = args[i + 1].toInt(&ok);
    if (!ok || geometry[2] <= 0 || geometry[3] <= 0) {
        std::fprintf(stderr, "usage: kx-e2e-layout X Y WIDTH HEIGHT\n");
        return 2;
    }
    const int x = geometry[0];
    const int y = geometry[1];
    const int width = geometry[2];
    const int height = geometry[3];

    QTextStream out(stdout);

    LTBForm leftBar;
    leftBar.UpdateFormSizeGloabPos(x, y, width, height);
    leftBar.show();
    settle(leftBar);
    print(out, "ltb.capture",
        centreOnScreen(leftBar.button(LTBForm::Capture), leftBar.geometry().topLeft()));
    print(out, "ltb.search",
        centreOnScreen(leftBar.button(LTBForm::Search), leftBar.geometry().topLeft()));
    print(out, "ltb.timelapse",
        centreOnScreen(leftBar.button(LTBForm::TimeLapse), leftBar.geometry().topLeft()));
    print(out, "ltb.undo",
        centreOnScreen(leftBar.button(LTBForm::Undo), leftBar.geometry().topLeft()));
    print(out, "ltb.clear",
        centreOnScreen(leftBar.button(LTBForm::ClearAll), leftBar.geometry().topLeft()));
    print(out, "ltb.annotation",
        centreOnScreen(leftBar.button(LTBForm::AnnotationSettings), leftBar.geometry().topLeft()));

    RTBForm rightBar;
    rightBar.UpdateFormSizeGloabPos(x, y, width, height);
    rightBar.show();
    settle(rightBar);
    print(out, "rtb.record",
        centreOnScreen(rightBar.button(RTBForm::Record), rightBar.geometry().topLeft()));
    print(out, "rtb.next",
        centreOnScreen(rightBar.button(RTBForm::Next), rightBar.geometry().topLeft()));
    // The first page's shape tools.
    print(out, "rtb.arrow",
        centreOnScreen(rightBar.button(RTBForm::Arrow), rightBar.geometry().topLeft()));
    print(out, "rtb.ellipse",
        centreOnScreen(rightBar.button(RTBForm::Ellipse), rightBar.geometry().topLeft()));
    rightBar.RightButton_00_clicked();
    settle(rightBar);
    // The second page's shape and text tools.
    print(out, "rtb.rectangle",
        centreOnScreen(rightBar.button(RTBForm::Rectangle), rightBar.geometry().topLeft()));
    print(out, "rtb.line",
        centreOnScreen(rightBar.button(RTBForm::Line), rightBar.geometry().topLeft()));
    print(out, "rtb.text",
        centreOnScreen(rightBar.button(RTBForm::Text), rightBar.geometry().topLeft()));
    print(out, "rtb.freehand",
        centreOnScreen(rightBar.button(RTBForm::FreeHand), rightBar.geometry().topLeft()));
    print(out, "rtb.eraser",
        centreOnScreen(rightBar.button(RTBForm::Eraser), rightBar.geometry().topLeft()));
    print(out, "rtb.mask",
        centreOnScreen(rightBar.button(RTBForm::Mask), rightBar.geometry().topLeft()));
    print(out, "rtb.spotlight",
        centreOnScreen(rightBar.button(RTBForm::SpotLight), rightBar.geometry().topLeft()));

    // The top bar is a child of the main window: its origin is the window's.
    QWidget mainWindow;
    mainWindow.setGeometry(x, y, width, height);
    auto *topBar = new MTBForm(&mainWindow);
    topBar->UpdateFormSize(width, height);
    mainWindow.show();
    settle(*topBar);
    print(out, "mtb.close", centreOnScreen(topBar->closeButton(), QPoint(x, y)));
    print(out, "mtb.fullscreen", centreOnScreen(topBar->fullScreenButton(), QPoint(x, y)));
    const char *const tabNames[MTBForm::TabCount]
        = { "mtb.preview", "mtb.playback", "mtb.options", "mtb.about" };
    for (int tab = 0; tab < MTBForm::TabCount; ++tab)
        print(out, tabNames[tab], centreOnScreen(topBar->tab(tab), QPoint(x, y)));

    // The options page is a child of the main window as well: its language list, and the place
    // and size of the list's caption.
    auto *options = new optionform_4k(&mainWindow);
    options->UpdateFormSize(width, height);
    options->show();
    print(out, "options.language", centreOnScreen(options->languageList(), QPoint(x, y)));
    if (const auto *caption = options->findChild<QLabel *>(QStringLiteral("Lang_label"))) {
        print(
            out, "options.language.caption", QPoint(x, y) + caption->mapTo(&mainWindow, QPoint()));
        print(out, "options.language.caption.size", sizeOf(*caption));
    }

    // The browser is a child of the main window too. A page of fifteen names whose files do not
    // exist: the cells' places depend on the window's size only.
    QTemporaryDir scratch;
    PlaybackFormServices browserServices;
    browserServices.thumbnailCacheFolder = scratch.filePath(QStringLiteral("cache"));
    auto *browser = new PlaybackForm(&mainWindow, std::move(browserServices));
    browser->UpdateFormSize(width, height);
    browser->show();
    for (int i = 1; i <= PlaybackForm::kItemsPerPage; ++i)
        browser->SaveAsToPlaybackList(QStringLiteral("cell%1.jpg").arg(i));
    browser->UpdateStoragePath(scratch.filePath(QStringLiteral("captures")));
    QListWidget *cells = browser->listWidget();
    cells->doItemsLayout();
    for (int row = 0; row < cells->count(); ++row) {
        const QRect cell = cells->visualItemRect(cells->item(row));
        const QByteArray name = "browser.cell" + QByteArray::number(row + 1);
        print(out, name.constData(),
            QPoint(x, y) + cells->viewport()->mapTo(&mainWindow, cell.center()));
        if (row == 0)
            print(out, "browser.cell.size", QPoint(cell.width(), cell.height()));
    }

    // The browser's bar along the bottom of the main window.
    auto *browserBar = new PlaybackTBForm(&mainWindow);
    browserBar->UpdateFormSize(width, height);
    browserBar->show();
    settle(*browserBar);
    print(out, "ptb.pdf", centreOnScreen(browserBar->button(PlaybackTBForm::Pdf), QPoint(x, y)));
    print(out, "ptb.share",
        centreOnScreen(browserBar->button(PlaybackTBForm::Cloud), QPoint(x, y)));
    // The share menu over the browser's bar, and its cloud drive entry.
    auto *shareMenu = new CloudForm(&mainWindow);
    shareMenu->UpdateFormSize(width, height);
    shareMenu->show();
    settle(*shareMenu);
    print(out, "share.drive", centreOnScreen(shareMenu->driveButton(), QPoint(x, y)));
    // The upload window the menu opens, a child of the main window too: its Cancel button.
    auto *upload = new CloudUploadForm(&mainWindow);
    upload->UpdateFormSize(width, height);
    upload->show();
    print(out, "upload.cancel", centreOnScreen(upload->button(3), QPoint(x, y)));

    // The bar of a picture opened from the browser, along the bottom of the main window.
    auto *pictureBar = new PicturePlaybackTBForm(&mainWindow);
    pictureBar->UpdateFormSize(width, height);
    pictureBar->show();
    settle(*pictureBar);
    const char *const pictureButtons[] = { "pp.save", "pp.saveas", "pp.delete", "pp.freehand",
        "pp.arrow", "pp.line", "pp.rectangle", "pp.ellipse", "pp.eraser", "pp.settings",
        "pp.clear", "pp.invert", "pp.undo", "pp.redo" };
    for (int i = 0; i < PicturePlaybackTBForm::ButtonCount; ++i)
        print(out, pictureButtons[i],
            centreOnScreen(
                pictureBar->button(PicturePlaybackTBForm::Button(i)), QPoint(x, y)));

    // The annotation palette, a window of its own found by its size: its swatches ("palette.
    // swatch0" ... "palette.swatch15", by colour index) and its close button, inside it.
    AnnotationForm palette;
    palette.UpdateFormSizeGloabPos(x, y, width, height);
    print(out, "palette.window.size", sizeOf(palette));
    for (int i = 0; i < 16; ++i) {
        const QByteArray name = "palette.swatch" + QByteArray::number(i);
        print(out, name.constData(), centreOnScreen(palette.swatchButton(i), QPoint()));
    }
    print(out, "palette.close", centreOnScreen(palette.controls().CloseButton, QPoint()));

    RecordForm recordForm;
    recordForm.UpdateFormSizeGloabPos(x, y, width, height);
    recordForm.RecordFormVisible(true);
    settle(recordForm);
    print(out, "record.window.size",
        QPoint(recordForm.geometry().width(), recordForm.geometry().height()));
    print(out, "record.record", centreOnScreen(recordForm.recordButton(), QPoint()));
    print(out, "record.stop", centreOnScreen(recordForm.stopButton(), QPoint()));

    // The time-lapse settings window and, inside the drawing layer (the window over the picture),
    // the progress window's stop button.
    TimeLapseForm timeLapse;
    timeLapse.slot_UpdateFormSizeGloab(x, y, width, height);
    print(out, "timelapse.window.size", sizeOf(timeLapse));
    print(out, "timelapse.interval", centreOnScreen(timeLapse.intervalEdit(), QPoint()));
    print(out, "timelapse.start", centreOnScreen(timeLapse.startButton(), QPoint()));
    QWidget layer;
    auto *progress = new ProcessForm(&layer);
    progress->UpdateFormSizeGloabPos(x, y, width, height);
    print(out, "process.stop", progress->pos() + progress->stopButton()->geometry().center());

    // The source chooser: a press on an entry's label chooses it.
    SearchWindowForm searchWindow;
    searchWindow.slot_UpdateFormSizeGloab(x, y, width, height);
    print(out, "search.window.size", sizeOf(searchWindow));
    print(out, "search.wireless", centreOnScreen(searchWindow.entryLabel(1), QPoint()));

    RTSPIPWirelessForm listWindow;
    listWindow.slot_UpdateFormSizeGloab(x, y, width, height);
    print(out, "list.window.size", sizeOf(listWindow));
    print(out, "list.camera1", centreOnScreen(listWindow.nameButton(1), QPoint()));
    print(out, "list.refresh", centreOnScreen(listWindow.refreshButton(), QPoint()));

    RTSPWirelessAccountForm accountWindow;
    accountWindow.slot_UpdateFormSizeGloab(x, y, width, height);
    print(out, "account.window.size", sizeOf(accountWindow));
    print(out, "account.name", centreOnScreen(accountWindow.accountEdit(), QPoint()));
    print(out, "account.password", centreOnScreen(accountWindow.passwordEdit(), QPoint()));
    print(out, "account.login", centreOnScreen(accountWindow.loginButton(), QPoint()));
    out.flush();
    return 0;
}
