/*
 * Keeps the frameless main window, its picture and its attached forms in step while the window is
 * dragged, resized, minimised or switched to full screen. Edge drags get their new rectangle from
 * m_Geometry and apply it with setGeometry; the resulting resize event broadcasts the size and
 * runs VideoPlayerResize, which fits the picture and places the video surface. Full screen shares
 * state across two calls: enterFullScreen stores the left edge and top before it moves the window,
 * and leaveFullScreen builds the windowed rectangle from them. m_bFullScreen selects the layout
 * branch, so it has to change before the geometry does.
 */
#include "Grabnel.h"
#include "annotation/AnnotationForm.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "liveview/LHTBForm.h"
#include "liveview/LTBForm.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/PreviewForm.h"
#include "liveview/RHTBForm.h"
#include "liveview/RTBForm.h"
#include "liveview/RecordForm.h"
#include "liveview/ResolutionTable.h"
#include "widgets/WindowDrag.h"
#include "playback/PlaybackForm.h"
#include "widgets/TBButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

// The frameless window's geometry: edge drags that keep the picture's aspect, the window drag,
// minimise, full screen on the screen that holds the window, and the layout broadcasts.

namespace {

constexpr int kBar = PreviewForm::kTopBarHeight;

} // namespace

// ---- Edge drags ----

void PreviewForm::BResizeHeight(int d)
{
    setGeometry(m_Geometry.bottomDrag(geometry(), d, m_fRatio, m_nResolutionIndex));
}

void PreviewForm::TResizeHeight(int d)
{
    setGeometry(m_Geometry.topDrag(geometry(), d, m_fRatio));
}

void PreviewForm::RResizeWidth(int d)
{
    setGeometry(m_Geometry.rightDrag(geometry(), d, m_fRatio, m_nResolutionIndex));
    // Must follow setGeometry: geometry() is read again here, so the anchor is worked out from the
    // rectangle after the drag.
    m_Geometry.anchorAfterRightDrag(geometry(), d, m_fRatio);
    m_pPlaybackForm->setGeometry(0, kBar, width(), height());
}

void PreviewForm::LResizeWidth_RF(int d)
{
    setGeometry(m_Geometry.resizeFrameLeftDrag(geometry(), d, m_fRatio));
}

void PreviewForm::LResizeWidth(int d)
{
    setGeometry(m_Geometry.leftDrag(geometry(), d, m_fRatio));
}

void PreviewForm::MovePositionForPreviewForm(int x, int y)
{
    move(x + 10, y + 10);
}

// ---- Window drag and minimise ----

void PreviewForm::MTBWhiteButtonPress()
{
    if (m_bFullScreen)
        return;
    startWindowDrag(this, m_services.windowMover.get());
    const double right = static_cast<double>(x() + width());
    // Anchors by the right edge. With x 100, width 1000 and a ratio of 0.75, right is 1100 and the
    // anchor 1100 - 800 = 300; with no picture size it is 1100 - 768 = 332.
    if (m_nImageWidth != 0 && m_nImageHeight != 0)
        m_Geometry.setAnchorX(static_cast<int>(right - 600.0 / m_fRatio));
    else
        m_Geometry.setAnchorX(static_cast<int>(right - 768.0));
}

void PreviewForm::MTBMiniScreenButtonPress()
{
    // XOR flips only the minimised bit, so a second press restores the window and other state
    // flags are kept.
    setWindowState(windowState() ^ Qt::WindowMinimized);
}

// ---- Full screen ----

QScreen *PreviewForm::screenHoldingWindow() const
{
    // The screen that has the largest part of the window.
    QScreen *best = nullptr;
    qint64 bestArea = 0;
    const QRect frame = geometry();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        // Widened before the multiplication, so large screens can't overflow int. A screen that
        // doesn't touch the window gives an empty rectangle, hence area 0, and is never picked.
        const qint64 area = static_cast<qint64>(common.width()) * common.height();
        // The strict test keeps the earlier screen on a tie. A 1000x600 window with 700 columns on
        // one screen and 300 on the next compares 420000 with 180000.
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (best)
        return best;
    // Reached only when no screen overlaps the window, for example when the window has an empty
    // size.
    if (QScreen *screen = QGuiApplication::screenAt(pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

void PreviewForm::placeExitFullScreenPanel(bool shown)
{
    if (!m_pExitFullWidget)
        return;
    // The old connection goes first, on showing as well as hiding; otherwise showing the panel
    // twice would make one click emit signal_ExitFullScreen twice.
    if (m_ExitFullConnection)
        disconnect(m_ExitFullConnection);
    m_ExitFullConnection = {};
    if (!shown) {
        m_pExitFullWidget->hide();
        return;
    }
    // At the top-right corner of the window, on whichever screen the window is.
    m_pExitFullWidget->move(x() + width() - m_pExitFullWidget->width(), y());
    m_pExitFullWidget->show();
    m_pExitFullWidget->raise();
    m_ExitFullConnection
        = connect(m_pExitFullButton, &TBButton::clicked, this, &PreviewForm::signal_ExitFullScreen);
}

void PreviewForm::MTBFullScreenButtonPress(int mode)
{
    // Ignored while the preview is starting; otherwise m_bFullScreen decides which way the button
    // toggles.
    if (m_bPreviewStarting)
        return;
    if (!m_bFullScreen)
        enterFullScreen(mode);
    else
        leaveFullScreen(mode);
}

void PreviewForm::enterFullScreen(int mode)
{
    // Set before any setGeometry, because the resize event runs VideoPlayerResize, which reads
    // this flag to choose the full-screen layout.
    m_bFullScreen = true;
    // The left edge and top have to be stored before the window moves; leaveFullScreen puts the
    // window back at this corner.
    m_Geometry.setAnchorX(x());
    m_nSavedY = y();
    if (mode == 0) {
        m_nSavedWidth = width();
        m_nSavedHeight = height();
    }
    emit FullScreenHiddenState(true);
    emit FullScreenForResizeForm(true);

    // The screen: the first one when the window's corner lies on it (or when there is only one),
    // else the first other screen whose available area holds the corner.
    const QList<QScreen *> screens = QGuiApplication::screens();
    const int wx = x();
    const int wy = y();
    if (!screens.isEmpty()) {
        const QRect first = screens.first()->availableGeometry();
        if ((wx >= 0 && wy >= 0 && wx <= first.width() && wy <= first.height())
            || screens.size() == 1) {
            // This picks the screen and moves the corner there; the size is provisional. An
            // available area of 1920x1040 on a 1920x1080 screen becomes 1920x1080 in the step
            // after this block.
            setGeometry(first);
        } else {
            for (int i = 1; i < screens.size(); ++i) {
                const QRect area = screens.at(i)->availableGeometry();
                if (area.left() < wx && wx < area.left() + area.width() && area.top() < wy
                    && wy < area.top() + area.height()) {
                    setGeometry(area);
                    break;
                }
            }
        }
    }
    // The whole screen, the task bar included.
    if (const QScreen *screen = screenHoldingWindow())
        setGeometry(QRect(pos(), screen->geometry().size()));

    emit PreviewFormSizeChanged(width(), height());
    if (mode == 0) {
        ResizeFullScreenImage(m_nResolutionIndex, m_nImageWidth, m_nImageHeight);
        // Comes after the final geometry, since the panel's position is computed from the window's
        // x and width.
        placeExitFullScreenPanel(true);
    } else if (const QSize thumb = m_PictureView.pictureSize(); thumb.height() > 0) {
        // Leaves a bar's height free twice and scales the width to match: with h at 960, a 640x480
        // thumbnail becomes 640 * 960 / 480 = 1280 wide. The height test above prevents a division
        // by zero.
        const int h = height() - 2 * kBar;
        ResizeThumbImage(PictureView::kNoSizeClass, thumb.width() * h / thumb.height(), h,
            thumb.width(), thumb.height());
    }

    // A thumbnail keeps these defaults; for a live picture GetPictureOffset overwrites them before
    // they reach the annotation scene.
    int offsetX = 0;
    int offsetY = kBar;
    if (!m_bIsThumbnail)
        GetPictureOffset(&offsetX, &offsetY);
    if (m_pPaintForm)
        m_pPaintForm->scene->setViewOffset(m_bFullScreen, offsetX, offsetY);
}

void PreviewForm::leaveFullScreen(int mode)
{
    placeExitFullScreenPanel(false);
    emit FullScreenHiddenState(false);
    emit FullScreenForResizeForm(false);
    // Cleared before the picture and window are resized, so that the resize event lays out for a
    // normal window.
    m_bFullScreen = false;

    const int pictureHeight = m_nSavedHeight - kBar;
    if (mode == 0) {
        unsigned int w = 0;
        if (m_nImageWidth != 0 && m_nImageHeight != 0) {
            emit UpdateOffset(0, 0);
            ResizeFreezeImage(30, m_nImageWidth, m_nImageHeight);
            // Mode 0 derives the width from the current picture instead of restoring the saved
            // one, so a picture size that changed in full screen still fits. With a picture height
            // of 576, 1920x1080 gives 576 * 1920 / 1080 = 1024.
            w = static_cast<unsigned int>(pictureHeight) * static_cast<unsigned int>(m_nImageWidth)
                / static_cast<unsigned int>(m_nImageHeight);
        } else {
            ResizeFreezeImage(30, 768, 576);
            // With no picture size, a 768x576 picture is assumed: a height of 600 gives a width of
            // 800.
            w = static_cast<unsigned int>(pictureHeight) * 768u / 576u;
        }
        setGeometry(m_Geometry.anchorX(), m_nSavedY, static_cast<int>(w), m_nSavedHeight);
    } else {
        const QSize thumb = m_PictureView.pictureSize();
        ResizeThumbImage(
            PictureView::kNoSizeClass, m_nSavedWidth, pictureHeight, thumb.width(), thumb.height());
        // Only a thumbnail with a usable height sets its own width; otherwise the saved width
        // returns.
        const int w = m_bIsThumbnail && thumb.height() > 0
            ? pictureHeight * thumb.width() / thumb.height()
            : m_nSavedWidth;
        setGeometry(m_Geometry.anchorX(), m_nSavedY, w, m_nSavedHeight);
    }
    if (m_pPaintForm)
        m_pPaintForm->scene->setViewOffset(false, 0, kBar);
    raiseToolWindows();
}

// ---- Picture placement ----

void PreviewForm::VideoPlayerResize()
{
    const int w = width();
    const int h = height();
    if (m_bFullScreen) {
        ResizeFullScreenImage(m_nResolutionIndex, m_nImageWidth, m_nImageHeight);
    } else if (m_bIsThumbnail) {
        m_pVideoSurface->setGeometry(0, 27, m_PictureRect.width(), m_PictureRect.height());
        const QSize thumb = m_PictureView.pictureSize();
        ResizeThumbImage(m_PictureView.sizeClass(), m_nImageWidth, m_nImageHeight, thumb.width(),
            thumb.height());
    } else {
        ResizeFreezeImage(m_nResolutionIndex, m_nImageWidth, m_nImageHeight);
    }

    if (m_bFullScreen) {
        int offsetX = 0;
        int offsetY = 0;
        GetPictureOffset(&offsetX, &offsetY);
        m_pVideoSurface->setGeometry(PictureGeometry::fullScreenSurface(
            m_nResolutionIndex, size(), QPoint(offsetX, offsetY)));
    } else {
        m_pVideoSurface->setGeometry(0, kBar, w, m_bIsThumbnail ? h : h - kBar);
    }
    // Repaints last, once both the picture and the surface have their new geometry.
    RepaintVideo(m_nResolutionIndex);
}

// ---- Events and broadcasts ----

void PreviewForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit PreviewFormSizeChanged(width(), height());
    VideoPlayerResize();
}

void PreviewForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    emit MovePositionForResizeForm(x(), y());
    // A move sends -1 for both sizes; PreviewFormSizeChangedGloab sends the same signal with a
    // real width and height.
    emit UpdateFormSizeGloab(x(), y(), -1, -1);
    // The paint form is placed in the window's outer coordinates, so it has to be moved along
    // here. With the window at (200, 100) and the picture at (10, 30), it goes to (210, 130). An
    // empty picture rectangle leaves it alone.
    if (m_pPaintForm && !m_PictureRect.isEmpty())
        m_pPaintForm->setGeometry(x() + m_PictureRect.x(), y() + m_PictureRect.y(),
            m_PictureRect.width(), m_PictureRect.height());
}

void PreviewForm::showEvent(QShowEvent *event)
{
    // Posted, not sent, so the update runs from the event loop after this handler returns. The
    // event must be on the heap because the queue takes ownership and deletes it.
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
    QWidget::showEvent(event);
}

void PreviewForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (windowState() == Qt::WindowNoState)
        raise();
    // Fires on each window state change, with true for minimised and false otherwise, so listeners
    // also learn of the restore.
    emit ChangeMinimize(windowState().testFlag(Qt::WindowMinimized));
}

void PreviewForm::PreviewFormSizeChangedGloab(int width, int height)
{
    emit UpdateFormSizeGloab(x(), y(), width, height);
}

void PreviewForm::DisplayForm()
{
    emit PreviewFormResizeTrigger(0.0, 55.0, 1.0, 1.0, 1022, 630);
    // Read between the two signals, so a move made by a directly connected slot of the first one
    // is included.
    m_LastPosition = pos();
    emit PreviewFormResizeTriggerToResizeForm(0, 0, 1.0, 1.0, 1022, 630);
    emit AnnotationFormInitial();
    show();
}

void PreviewForm::raiseToolWindows()
{
    // Order matters: each activation takes over from the one before, so the annotation form, when
    // it exists, is activated last.
    const QList<QWidget *> tools
        = { m_pRTBForm, m_pRHTBForm, m_pRecordForm, m_pLHTBForm, m_pLTBForm, m_pAnnotationForm };
    for (QWidget *tool : tools)
        if (tool)
            tool->activateWindow();
}
