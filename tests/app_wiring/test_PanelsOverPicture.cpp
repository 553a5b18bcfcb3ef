// The panels that open over the live picture, through the program's forms as main() wires them
// (offscreen, the controller's machine doubled): the main window shows a picture of one known
// colour, each panel is opened, and the screen is put together from the main window and every
// window of the program that is shown (each drawn over the windows it belongs to). Inside the
// panel's rectangle no pixel of the picture may show: a panel the picture shows through, or one
// cut off by the window it sits in, cannot be read.
//
// Full screen and the resize frame: in every window state the frame is either around the main
// window or hidden, and a click on any part of the full-screen button in full screen reaches the
// button and leaves full screen.

#include "DC_Types.h"
#include "DoubledProgram.h"
#include "annotation/PaintForm.h"
#include "liveview/AboutForm.h"
#include "liveview/ErrorForm.h"
#include "liveview/LTBForm.h"
#include "liveview/MTBForm.h"
#include "liveview/MainWindowForms.h"
#include "liveview/PreviewForm.h"
#include "liveview/ProcessForm.h"
#include "liveview/RecordForm.h"
#include "liveview/ResizeForm.h"
#include "liveview/SearchWindowForm.h"
#include "liveview/TimeLapseForm.h"
#include "playback/CloudUploadForm.h"
#include "playback/PlaybackForm.h"
#include "settings/ConfigForm.h"
#include "settings/RTSPIPForm.h"
#include "settings/RTSPIPVer2Form.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "settings/SettingForm.h"
#include "settings/optionform_4k.h"
#include "widgets/TBButton.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace {

// A full-range 4:2:0 picture of one colour (a saturated green no panel uses).
struct OneColourFrame
{
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    std::vector<uint8_t> planes[3];
    DC_Video_Frame frame {};

    OneColourFrame()
    {
        const int values[3] = { 150, 44, 21 };
        const int widths[3] = { kWidth, kWidth / 2, kWidth / 2 };
        const int heights[3] = { kHeight, kHeight / 2, kHeight / 2 };
        for (int p = 0; p < 3; ++p) {
            frame.linesize[p] = widths[p];
            planes[p].assign(size_t(widths[p]) * heights[p], uint8_t(values[p]));
            frame.data[p] = planes[p].data();
        }
        frame.width = kWidth;
        frame.height = kHeight;
        frame.format = AV_PIX_FMT_YUVJ420P;
    }
};

bool near(QRgb a, QRgb b, int limit)
{
    return qAbs(qRed(a) - qRed(b)) <= limit && qAbs(qGreen(a) - qGreen(b)) <= limit
        && qAbs(qBlue(a) - qBlue(b)) <= limit;
}

int depth(const QWidget *window)
{
    int levels = 0;
    for (const QWidget *w = window->parentWidget(); w; w = w->parentWidget())
        ++levels;
    return levels;
}

struct Program : kx::test::DoubledProgram
{
    Program()
        : DoubledProgram(std::make_unique<kx::test::FakeControllerNetwork>())
    {
        window().setGeometry(100, 80, 1022, 630);
        window().show();
        QTest::qWaitForWindowExposed(&window());
    }

    // The program's windows that are shown, bottom first: the main window, then each window
    // after the windows it belongs to (a window shown later lies over the main window).
    std::vector<QWidget *> shownWindows()
    {
        std::vector<QWidget *> shown;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && !(widget->windowState() & Qt::WindowMinimized))
                shown.push_back(widget);
        const QWidget *main = &window();
        const auto level = [main](const QWidget *w) { return w == main ? -1 : depth(w); };
        std::stable_sort(shown.begin(), shown.end(),
            [&](const QWidget *a, const QWidget *b) { return level(a) < level(b); });
        return shown;
    }

    // The screen over the main window as the user sees it.
    QImage screen()
    {
        PreviewForm &main = window();
        QImage picture(main.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        for (QWidget *shown : shownWindows()) {
            // Client areas: a window's frame, if the desktop draws one, is not the program's.
            const QPoint at = shown->mapToGlobal(QPoint()) - main.mapToGlobal(QPoint());
            painter.drawPixmap(at, shown->grab());
        }
        painter.end();
        return picture.convertToFormat(QImage::Format_RGB32);
    }

    // The input-taking windows of the program shown at global point, other than those in
    // allowed.
    QStringList windowsTakingClicksAt(QPoint point, const QList<QWidget *> &allowed)
    {
        QStringList found;
        for (QWidget *shown : shownWindows()) {
            if (allowed.contains(shown) || !shown->geometry().contains(point))
                continue;
            if (shown->windowHandle()
                && shown->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput))
                continue;
            const QRegion mask = shown->mask();
            if (!mask.isEmpty() && !mask.contains(shown->mapFromGlobal(point)))
                continue;
            found << QStringLiteral("%1 %2x%3 at %4,%5")
                         .arg(QString::fromLatin1(shown->metaObject()->className()))
                         .arg(shown->width())
                         .arg(shown->height())
                         .arg(shown->x())
                         .arg(shown->y());
        }
        return found;
    }

    ResizeForm &frame() const { return forms->resizeForm(); }
};

using Opener = std::function<QWidget *(Program &)>;

} // namespace

Q_DECLARE_METATYPE(Opener)

class PanelsOverPicture : public QObject
{
    Q_OBJECT

private slots:
    void panelsHideNothingOfThemselves_data();
    void panelsHideNothingOfThemselves();
    void resizeFrameKeepsToTheWindowInEveryState();
    void everyPartOfTheFullScreenButtonLeavesFullScreen_data();
    void everyPartOfTheFullScreenButtonLeavesFullScreen();
};

void PanelsOverPicture::panelsHideNothingOfThemselves_data()
{
    QTest::addColumn<Opener>("open");

    QTest::newRow("time-lapse panel") << Opener([](Program &p) -> QWidget * {
        p.window().TimeLapseButtonclickedSlot(true);
        return p.window().timeLapseForm();
    });
    QTest::newRow("options page") << Opener([](Program &p) -> QWidget * {
        QTest::mouseClick(p.forms->mtbForm().tab(MTBForm::OptionsTab), Qt::LeftButton);
        return p.window().optionForm();
    });
    QTest::newRow("About page") << Opener([](Program &p) -> QWidget * {
        QTest::mouseClick(p.forms->mtbForm().tab(MTBForm::AboutTab), Qt::LeftButton);
        return p.window().aboutForm();
    });
    QTest::newRow("capture browser") << Opener([](Program &p) -> QWidget * {
        QTest::mouseClick(p.forms->mtbForm().tab(MTBForm::PlaybackTab), Qt::LeftButton);
        return p.window().playbackForm();
    });
    QTest::newRow("cloud upload") << Opener([](Program &p) -> QWidget * {
        p.window().cloudUploadForm()->CloudUploadFormShow(1);
        return p.window().cloudUploadForm();
    });
    QTest::newRow("record window") << Opener([](Program &p) -> QWidget * {
        p.window().recordForm()->RecordFormVisible(true);
        return p.window().recordForm();
    });
    QTest::newRow("time-lapse progress") << Opener([](Program &p) -> QWidget * {
        // Inside the annotation layer, which shows over the live picture.
        p.window().paintForm()->show();
        p.window().processForm()->ProcessFormShow();
        return p.window().processForm();
    });
    QTest::newRow("error panel") << Opener([](Program &p) -> QWidget * {
        char title[] = "Loading";
        char message[] = "Please wait";
        p.forms->errorForm().setErrorMessage(title, message);
        return &p.forms->errorForm();
    });
    QTest::newRow("source chooser") << Opener([](Program &p) -> QWidget * {
        QTest::mouseClick(p.window().ltbForm()->button(LTBForm::Search), Qt::LeftButton);
        return p.window().searchWindowForm();
    });
    QTest::newRow("camera settings page") << Opener([](Program &p) -> QWidget * {
        p.forms->settingForm().SettingFormShow();
        return &p.forms->settingForm();
    });
    QTest::newRow("power frequency page") << Opener([](Program &p) -> QWidget * {
        p.forms->configForm().ConfigFormShow();
        return &p.forms->configForm();
    });
    QTest::newRow("image-sharing server list") << Opener([](Program &p) -> QWidget * {
        p.forms->rtspIPVer2Form().ShowRTSPIPVerForm();
        return &p.forms->rtspIPVer2Form();
    });
    QTest::newRow("server address list") << Opener([](Program &p) -> QWidget * {
        PreviewForm &main = p.window();
        p.forms->rtspIPForm().move(main.x() + 300, main.y() + 200);
        p.forms->rtspIPForm().RTSPIPFormShow();
        return &p.forms->rtspIPForm();
    });
    QTest::newRow("wireless camera list") << Opener([](Program &p) -> QWidget * {
        PreviewForm &main = p.window();
        RTSPIPWirelessForm *list = main.rtspIPWirelessForm();
        list->slot_UpdateFormSizeGloab(main.x(), main.y(), main.width(), main.height());
        list->show();
        return list;
    });
    QTest::newRow("wireless camera login") << Opener([](Program &p) -> QWidget * {
        PreviewForm &main = p.window();
        RTSPWirelessAccountForm *login = main.rtspWirelessAccountForm();
        login->slot_UpdateFormSizeGloab(main.x(), main.y(), main.width(), main.height());
        login->show();
        return login;
    });
}

void PanelsOverPicture::panelsHideNothingOfThemselves()
{
    QFETCH(Opener, open);
    Program program;
    PreviewForm &main = program.window();
    LiveVideoWidget *surface = main.videoSurface();
    surface->show();
    OneColourFrame picture;
    QVERIFY(surface->presentFrame(picture.frame));

    // The live colour, where the picture shows before any panel opens.
    const QRect pictureArea(
        surface->mapTo(&main, surface->pictureRect().topLeft()), surface->pictureRect().size());
    QVERIFY(pictureArea.width() > 400 && pictureArea.height() > 300);
    const QImage before = program.screen();
    const QRgb live = before.pixel(pictureArea.center());
    QVERIFY2(qGreen(live) > 150 && qRed(live) < 100 && qBlue(live) < 100,
        qPrintable(QStringLiteral("the picture shows %1").arg(live, 8, 16)));

    QWidget *panel = open(program);
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCoreApplication::processEvents();

    // The panel's rectangle on the screen, in the main window's coordinates; the part over the
    // picture is what must hide the picture.
    const QRect onScreen(panel->mapToGlobal(QPoint()) - main.mapToGlobal(QPoint()), panel->size());
    const QRect overPicture = onScreen.intersected(pictureArea);
    QVERIFY2(!overPicture.isEmpty(), "the panel does not lie over the picture");
    // A panel must lie within the window it belongs to: cut off, its controls cannot be reached.
    if (!panel->isWindow()) {
        const QRect inParent(panel->pos(), panel->size());
        QVERIFY2(panel->parentWidget()->rect().contains(inParent),
            qPrintable(QStringLiteral("cut off: %1,%2 %3x%4 in a parent of %5x%6")
                           .arg(inParent.x())
                           .arg(inParent.y())
                           .arg(inParent.width())
                           .arg(inParent.height())
                           .arg(panel->parentWidget()->width())
                           .arg(panel->parentWidget()->height())));
    }

    const QImage screen = program.screen();
    int showing = 0;
    QPoint first;
    for (int y = overPicture.top(); y <= overPicture.bottom(); ++y)
        for (int x = overPicture.left(); x <= overPicture.right(); ++x)
            if (near(screen.pixel(x, y), live, 24) && showing++ == 0)
                first = QPoint(x, y);
    if (showing > 0)
        screen.copy(onScreen).save(
            QDir::temp().filePath(QStringLiteral("kx-panel-%1.png")
                                      .arg(QString::fromLatin1(QTest::currentDataTag()))
                                      .replace(QLatin1Char(' '), QLatin1Char('-'))));
    QVERIFY2(showing == 0,
        qPrintable(QStringLiteral("%1 pixels of the picture show through the panel, the first "
                                  "at %2,%3 of the panel")
                       .arg(showing)
                       .arg(first.x() - onScreen.x())
                       .arg(first.y() - onScreen.y())));
}

void PanelsOverPicture::resizeFrameKeepsToTheWindowInEveryState()
{
    Program program;
    PreviewForm &main = program.window();
    ResizeForm &frame = program.frame();
    const auto aroundWindow = [&] {
        return frame.isVisible() && frame.geometry() == main.geometry().adjusted(-10, -10, 10, 10);
    };
    QVERIFY2(aroundWindow(), "not around the window once it shows");

    // A browsed picture smaller than the window, a move and a resize: still around the window.
    main.ResizeThumbImage(30, 800, 450, 924, 520);
    QVERIFY(aroundWindow());
    main.move(150, 120);
    QVERIFY(aroundWindow());
    main.RResizeWidth(90);
    QVERIFY(aroundWindow());

    // Full screen: hidden (nothing to drag, nothing to lie over); back: around the window again.
    QTest::mouseClick(program.forms->mtbForm().fullScreenButton(), Qt::LeftButton);
    QVERIFY(main.isFullScreenMode());
    QVERIFY(!frame.isVisible());
    QTest::mouseClick(main.exitFullScreenPanel()->findChild<TBButton *>(), Qt::LeftButton);
    QVERIFY(!main.isFullScreenMode());
    QVERIFY2(aroundWindow(), "not around the window after full screen");

    // Maximised and minimised by the desktop: hidden; restored: around the window.
    main.setWindowState(Qt::WindowMaximized);
    QVERIFY(!frame.isVisible());
    main.setWindowState(Qt::WindowNoState);
    QVERIFY(aroundWindow());
    main.MTBMiniScreenButtonPress();
    QVERIFY(!frame.isVisible());
    main.MTBMiniScreenButtonPress();
    QVERIFY(aroundWindow());
}

void PanelsOverPicture::everyPartOfTheFullScreenButtonLeavesFullScreen_data()
{
    QTest::addColumn<QPointF>("part");
    // Shares of the button's width and height.
    QTest::newRow("left") << QPointF(0.05, 0.5);
    QTest::newRow("middle") << QPointF(0.5, 0.5);
    QTest::newRow("right") << QPointF(0.95, 0.5);
    QTest::newRow("top left") << QPointF(0.05, 0.05);
    QTest::newRow("top right") << QPointF(0.95, 0.05);
    QTest::newRow("bottom left") << QPointF(0.05, 0.95);
    QTest::newRow("bottom right") << QPointF(0.95, 0.95);
}

void PanelsOverPicture::everyPartOfTheFullScreenButtonLeavesFullScreen()
{
    QFETCH(QPointF, part);
    Program program;
    PreviewForm &main = program.window();
    // Where the user has been before: a picture of the browser, a move and a resize.
    main.ResizeThumbImage(30, 800, 450, 924, 520);
    main.move(150, 120);
    main.RResizeWidth(90);

    QTest::mouseClick(program.forms->mtbForm().fullScreenButton(), Qt::LeftButton);
    QVERIFY(main.isFullScreenMode());
    QWidget *panel = main.exitFullScreenPanel();
    QVERIFY(panel->isVisible());
    auto *button = panel->findChild<TBButton *>();
    QVERIFY(button);
    QVERIFY(button->isVisible());
    // The button is the whole panel, at the screen's top-right corner.
    QCOMPARE(panel->geometry().topRight(), main.geometry().topRight());

    const QPoint local(int(part.x() * button->width()), int(part.y() * button->height()));
    const QPoint global = button->mapToGlobal(local);
    // No other window of the program takes the click there: only the panel and the windows
    // it stands on (the annotation layer and the main window below it).
    QList<QWidget *> below;
    for (QWidget *w = panel; w; w = w->parentWidget())
        below << w->window();
    const QStringList others = program.windowsTakingClicksAt(global, below);
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral("; "))));
    // Inside the panel the point belongs to the button.
    QCOMPARE(panel->childAt(panel->mapFromGlobal(global)), static_cast<QWidget *>(button));

    // A click there, through the panel's window as the window system delivers it.
    QWindow *handle = panel->windowHandle();
    QVERIFY(handle);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, panel->mapFromGlobal(global));
    QTRY_VERIFY(!main.isFullScreenMode());
    QVERIFY(!panel->isVisible());
    QVERIFY(program.frame().isVisible());
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    kx::test::useTemporarySettingsFolder(home.path() + QStringLiteral("/config"));
    PanelsOverPicture test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_PanelsOverPicture.moc"
