// Every picture the bars, tabs and windows of the main window name is delivered beside the
// program (or in the compiled bundle) and shows on its button.
//
// With KX_BARS_SAVE_DIR set, the test saves what each bar draws there. To look at all bars on a
// real screen, run kx-bars-screenshot (tests/liveview_bars/kx-bars-screenshot.cpp).

#include "BarScene.h"
#include "liveview/LTBForm.h"
#include "liveview/MTBForm.h"
#include "liveview/RTBForm.h"
#include "widgets/ButtonPictures.h"
#include "widgets/TBButton.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

// How many pixels of a button, as its bar draws it, differ clearly from the black bar: a drawn
// picture has many, a missing one none.
int drawnPixels(QWidget *button)
{
    const QImage image = button->parentWidget()
                             ->grab(button->geometry())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 150)
                ++count;
        }
    }
    return count;
}

} // namespace

class BarPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void barPicturesExistInBothStates();
    void windowPicturesExist_data();
    void windowPicturesExist();
    void everyButtonShowsItsPicture();
};

void BarPicturesTest::barPicturesExistInBothStates()
{
    for (int i = 0; i < LTBForm::ButtonCount; ++i) {
        for (bool usable : { true, false }) {
            const QString name = LTBForm::pictureFor(i, usable);
            QVERIFY2(!ButtonPictures::pixmap(name).isNull(), qPrintable(name));
        }
    }
    for (int i = 0; i < RTBForm::ButtonCount; ++i) {
        for (bool usable : { true, false }) {
            const QString name = RTBForm::pictureFor(i, usable);
            QVERIFY2(!ButtonPictures::pixmap(name).isNull(), qPrintable(name));
        }
    }
}

void BarPicturesTest::windowPicturesExist_data()
{
    QTest::addColumn<QString>("name");
    const char *const names[] = {
        // Top bar, exit-full-screen panel, hide tabs.
        ".\\BMP\\TopBar\\camera_N.png",
        ".\\BMP\\TopBar\\playback_N.png",
        ".\\BMP\\TopBar\\settings_N.png",
        ".\\BMP\\TopBar\\about_N.png",
        ".\\BMP\\TopBar\\maximize_N.png",
        ".\\BMP\\TopBar\\restore_N.png",
        ".\\BMP\\TopBar\\close_btn_N.png",
        ":/BMP/BottmBar/playback_close_N.png",
        ".\\BMP\\LeftBar\\ToolBarHideL_N.png",
        ".\\BMP\\LeftBar\\ToolBarHideL_P.png",
        ".\\BMP\\LeftBar\\ToolBarHideL_H.png",
        ".\\BMP\\RightBar\\ToolBarHideR_N.png",
        ".\\BMP\\RightBar\\ToolBarHideR_P.png",
        ".\\BMP\\RightBar\\ToolBarHideR_H.png",
        // Record, time-lapse and status windows; the picture labels of the main window.
        ".\\BMP\\RecWnd\\record_N.png",
        ".\\BMP\\RecWnd\\record_P.png",
        ".\\BMP\\RecWnd\\stop_N.png",
        ".\\BMP\\RecWnd\\stop_P.png",
        ".\\BMP\\RecWnd\\stop_H.png",
        ".\\BMP\\RecWnd\\Record_TB.bmp",
        ".\\BMP\\RecWnd\\CT_Record_TB.bmp",
        ".\\BMP\\RecWnd\\BP_Record_TB.bmp",
        "BMP/RecWnd/Record.bmp",
        ".\\BMP\\RecWnd\\Record_Logo.jpg",
        ".\\BMP\\Logo.jpg",
        ".\\BMP\\Kestrix3.ico",
        ".\\BMP\\AnnotationWnd\\Pencil.png",
        ".\\BMP\\RadioBtn\\radio_btn_on_N.png",
        ".\\BMP\\RadioBtn\\radio_btn_off_N.png",
        // Source chooser.
        ".\\BMP\\SearchWnd\\search_usb_N.png",
        ".\\BMP\\SearchWnd\\search_usb_D.png",
        ".\\BMP\\SearchWnd\\search_wireless_N.png",
        ".\\BMP\\SearchWnd\\search_server_N.png",
        ".\\BMP\\SearchWnd\\search_server_D.png",
        // About window.
        ":/BMP/AboutWnd/download_update_N.png",
        ":/BMP/AboutWnd/download_update_P.png",
        ":/BMP/AboutWnd/download_update_H.png",
        ":/BMP/AboutWnd/Logo.png",
        ":/BMP/AboutWnd/Support.png",
        "BMP/AboutWnd/About_download.bmp",
        ":/MainForm/BMP/Kestrix.ico",
        // Pictures the other forms reach through TBButton kinds.
        ".\\BMP\\SliderOnOff\\on_D.png",
        ".\\BMP\\MenuClose\\menu_P.png",
        ".\\BMP\\MenuClose\\close_P.png",
    };
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void BarPicturesTest::windowPicturesExist()
{
    QFETCH(QString, name);
    QVERIFY2(!ButtonPictures::pixmap(name).isNull(), qPrintable(ButtonPictures::path(name)));
}

void BarPicturesTest::everyButtonShowsItsPicture()
{
    BarScene scene;
    const QString saveDir = qEnvironmentVariable("KX_BARS_SAVE_DIR");
    if (!saveDir.isEmpty()) {
        const std::pair<QWidget *, const char *> bars[] = {
            { scene.left.get(), "left.png" },
            { scene.leftDisabled.get(), "left_disabled.png" },
            { scene.right.get(), "right.png" },
            { scene.rightPageOne.get(), "right_page1.png" },
            { scene.top, "top.png" },
            { scene.window.get(), "window.png" },
        };
        for (const auto &[bar, file] : bars)
            bar->grab().save(QDir(saveDir).filePath(QString::fromLatin1(file)));
    }
    // A picture that failed to load would leave a black button.
    auto check = [](TBButton *button, const QString &where) {
        QVERIFY2(
            !button->icon().isNull(), qPrintable(where + QLatin1Char(' ') + button->pictureName()));
        QVERIFY2(
            drawnPixels(button) > 40, qPrintable(where + QLatin1Char(' ') + button->pictureName()));
    };
    for (int i = 0; i < LTBForm::ButtonCount; ++i) {
        check(scene.left->button(i), QStringLiteral("left"));
        check(scene.leftDisabled->button(i), QStringLiteral("left disabled"));
    }
    for (int i = 0; i < RTBForm::FirstBlank; ++i) {
        RTBForm *bar
            = i == 0 || i < RTBForm::Rectangle ? scene.right.get() : scene.rightPageOne.get();
        check(bar->button(i), QStringLiteral("right"));
    }
    for (int i = 0; i < MTBForm::TabCount; ++i)
        check(scene.top->tab(i), QStringLiteral("top"));
    check(scene.top->fullScreenButton(), QStringLiteral("top"));
    check(scene.top->closeButton(), QStringLiteral("top"));
    check(scene.leftTab->tabButton(), QStringLiteral("tab"));
    check(scene.rightTab->tabButton(), QStringLiteral("tab"));
    // The empty places are empty.
    QCOMPARE(drawnPixels(scene.rightPageOne->button(RTBForm::FirstBlank)), 0);
}

QTEST_MAIN(BarPicturesTest)
#include "test_BarPictures.moc"
