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
#include "liveview/WindowDrag.h"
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

// The limit of the bottom and right drags: a 5:4 picture (resolution id 12) needs more room.
int growLimitFor(int resolutionId)
{
    return resolutionId == 12 ? 670 : 630;
}

} // namespace

float PreviewForm::letterboxAspect() const
{
    const float aspect = ResolutionTable::aspectOfResolutionId(m_nResolutionIndex);
    return aspect > 0.0f ? aspect : 16.0f / 9.0f;
}

// ---- Edge drags ----

void PreviewForm::BResizeHeight(int d)
{
    m_nMinimumHeight = growLimitFor(m_nResolutionIndex);
    const float r = m_fRatio;
    if (height() + d > m_nMinimumHeight) {
        const float w = static_cast<float>(width()) + static_cast<float>(d) / r;
        setGeometry(x(), y(), static_cast<int>(w), static_cast<int>(w * r + kBar));
    } else {
        setGeometry(x(), y(), static_cast<int>(static_cast<float>(m_nMinimumHeight - 54) / r + 1),
            m_nMinimumHeight + 1);
    }
}

void PreviewForm::TResizeHeight(int d)
{
    m_nMinimumHeight = 629;
    const float r = m_fRatio;
    if (height() - d > 629) {
        const float w = static_cast<float>(width()) - static_cast<float>(d) / r;
        setGeometry(x(), y(), static_cast<int>(w), static_cast<int>(w * r + kBar));
    } else {
        setGeometry(x(), y(), static_cast<int>(static_cast<float>(629 - kBar) / r), 629);
    }
}

void PreviewForm::RResizeWidth(int d)
{
    m_nMinimumHeight = growLimitFor(m_nResolutionIndex);
    const float r = m_fRatio;
    const float limitWidth = static_cast<float>(m_nMinimumHeight - 54) / r;
    if (height() + d > m_nMinimumHeight) {
        const int w = width() + d;
        setGeometry(x(), y(), w, static_cast<int>(r * static_cast<float>(w) + kBar));
        m_nAnchorX = static_cast<int>(static_cast<float>(x() + width() + d) - limitWidth + 1.0f);
    } else {
        setGeometry(x(), y(), static_cast<int>(limitWidth + 1), m_nMinimumHeight + 1);
        m_nAnchorX = x();
    }
    m_pPlaybackForm->setGeometry(0, kBar, width(), height());
}

void PreviewForm::LResizeWidth_RF(int d)
{
    m_nMinimumHeight = 629;
    const float r = m_fRatio;
    if (height() - d > 629) {
        const int w = width() - d;
        setGeometry(x(), y(), w, static_cast<int>(r * static_cast<float>(w) + kBar));
    } else {
        setGeometry(m_nAnchorX, y(), static_cast<int>(static_cast<float>(629 - kBar) / r), 629);
    }
}

void PreviewForm::LResizeWidth(int d)
{
    const float r = m_fRatio;
    if (static_cast<float>(height()) - static_cast<float>(d) * r > 630.0f || height() > 631) {
        const int w = width() - d;
        const int h = r == 0.0f ? static_cast<int>(w * 0.75 + kBar)
                                : static_cast<int>(r * static_cast<float>(w) + kBar);
        setGeometry(x() + d, y(), w, h);
    } else {
        const int w = r == 0.0f ? 769 : static_cast<int>(576.0f / r + 1);
        setGeometry(m_nAnchorX, y(), w, 629);
    }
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
    if (m_nImageWidth != 0 && m_nImageHeight != 0)
        m_nAnchorX = static_cast<int>(right - 600.0 / m_fRatio);
    else
        m_nAnchorX = static_cast<int>(right - 768.0);
}

void PreviewForm::MTBMiniScreenButtonPress()
{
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
        const qint64 area = static_cast<qint64>(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (best)
        return best;
    if (QScreen *screen = QGuiApplication::screenAt(pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

void PreviewForm::placeExitFullScreenPanel(bool shown)
{
    if (!m_pExitFullWidget)
        return;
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
    if (m_bPreviewStarting)
        return;
    if (!m_bFullScreen)
        enterFullScreen(mode);
    else
        leaveFullScreen(mode);
}

void PreviewForm::enterFullScreen(int mode)
{
    m_bFullScreen = true;
    m_nAnchorX = x();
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
        placeExitFullScreenPanel(true);
    } else if (m_nThumbHeight > 0) {
        const int h = height() - 2 * kBar;
        ResizeThumbImage(30, m_nThumbWidth * h / m_nThumbHeight, h, m_nThumbWidth, m_nThumbHeight);
    }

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
    m_bFullScreen = false;

    const int pictureHeight = m_nSavedHeight - kBar;
    if (mode == 0) {
        unsigned int w = 0;
        if (m_nImageWidth != 0 && m_nImageHeight != 0) {
            emit UpdateOffset(0, 0);
            ResizeFreezeImage(30, m_nImageWidth, m_nImageHeight);
            w = static_cast<unsigned int>(pictureHeight) * static_cast<unsigned int>(m_nImageWidth)
                / static_cast<unsigned int>(m_nImageHeight);
        } else {
            ResizeFreezeImage(30, 768, 576);
            w = static_cast<unsigned int>(pictureHeight) * 768u / 576u;
        }
        setGeometry(m_nAnchorX, m_nSavedY, static_cast<int>(w), m_nSavedHeight);
    } else {
        ResizeThumbImage(30, m_nSavedWidth, pictureHeight, m_nThumbWidth, m_nThumbHeight);
        const int w = m_bIsThumbnail && m_nThumbHeight > 0
            ? pictureHeight * m_nThumbWidth / m_nThumbHeight
            : m_nSavedWidth;
        setGeometry(m_nAnchorX, m_nSavedY, w, m_nSavedHeight);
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
        ResizeThumbImage(
            m_nThumbIndex, m_nImageWidth, m_nImageHeight, m_nThumbWidth, m_nThumbHeight);
    } else {
        ResizeFreezeImage(m_nResolutionIndex, m_nImageWidth, m_nImageHeight);
    }

    if (m_bFullScreen) {
        const float a = letterboxAspect();
        int offsetX = 0;
        int offsetY = 0;
        GetPictureOffset(&offsetX, &offsetY);
        const float pictureWidth = std::min(static_cast<float>(h) * a, static_cast<float>(w));
        const float pictureHeight
            = static_cast<float>(w) > static_cast<float>(h) * a ? h : static_cast<float>(w) / a;
        m_pVideoSurface->setGeometry(
            offsetX, offsetY, static_cast<int>(pictureWidth), static_cast<int>(pictureHeight));
    } else {
        m_pVideoSurface->setGeometry(0, kBar, w, m_bIsThumbnail ? h : h - kBar);
    }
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
    emit UpdateFormSizeGloab(x(), y(), -1, -1);
    if (m_pPaintForm && !m_PictureRect.isEmpty())
        m_pPaintForm->setGeometry(x() + m_PictureRect.x(), y() + m_PictureRect.y(),
            m_PictureRect.width(), m_PictureRect.height());
}

void PreviewForm::showEvent(QShowEvent *event)
{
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
    emit ChangeMinimize(windowState().testFlag(Qt::WindowMinimized));
}

void PreviewForm::PreviewFormSizeChangedGloab(int width, int height)
{
    emit UpdateFormSizeGloab(x(), y(), width, height);
}

void PreviewForm::DisplayForm()
{
    emit PreviewFormResizeTrigger(0.0, 55.0, 1.0, 1.0, 1022, 630);
    m_LastPosition = pos();
    emit PreviewFormResizeTriggerToResizeForm(0, 0, 1.0, 1.0, 1022, 630);
    emit AnnotationFormInitial();
    show();
}

void PreviewForm::raiseToolWindows()
{
    const QList<QWidget *> tools
        = { m_pRTBForm, m_pRHTBForm, m_pRecordForm, m_pLHTBForm, m_pLTBForm, m_pAnnotationForm };
    for (QWidget *tool : tools)
        if (tool)
            tool->activateWindow();
}
