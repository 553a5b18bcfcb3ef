#include "liveview/ResizeForm.h"

#include "widgets/SystemWindowMover.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>

namespace {

// The ring around the main window, and the band along each edge where a press picks that edge.
constexpr int kRingWidth = 10;
constexpr int kEdgeBand = 15;
constexpr int kCornerBand = 30;
constexpr int kTopBarHeight = 55;

} // namespace

ResizeForm::ResizeForm(std::unique_ptr<IWindowMover> mover)
    : QWidget(nullptr,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint)
    , m_mover(mover ? std::move(mover) : std::make_unique<SystemWindowMover>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A tool window so that a window manager keeps it with the main window; like the main window
    // it still counts for the last-window rule, which a tool window otherwise does not.
    setAttribute(Qt::WA_QuitOnClose, true);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        m_screenWidth = screen->geometry().width();
        m_screenHeight = screen->geometry().height();
    }
    resize(788, 650);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect centred(QPoint(0, 0), size());
        centred.moveCenter(screen->availableGeometry().center());
        move(centred.topLeft());
    }
    setVisible(true);
    updateInputShape();
}

ResizeForm::~ResizeForm() = default;

void ResizeForm::setResolutionIdSource(std::function<int()> source)
{
    m_resolutionId = std::move(source);
}

void ResizeForm::followWindow(QWidget *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    followWindowState();
}

bool ResizeForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowStateChange:
            followWindowState();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ResizeForm::followWindowState()
{
    if (!m_window)
        return;
    // The frame's own visibility does not follow a hidden window: it is one of the program's
    // windows that keep the event loop's last-window rule from ending the program early.
    const Qt::WindowStates state = m_window->windowState();
    const bool framed = !m_fullScreen
        && !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (!framed) {
        hide();
        return;
    }
    setGeometry(m_window->geometry().adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth));
    show();
}

int ResizeForm::resolutionId() const
{
    return m_resolutionId ? m_resolutionId() : 0;
}

int ResizeForm::minimumHeightFor(int resolutionId, int frameHeight)
{
    switch (resolutionId) {
    case 5:
    case 10:
        return frameHeight < 652 ? frameHeight : 651;
    case 12:
        return frameHeight < 692 ? frameHeight : 691;
    default:
        return 651;
    }
}

int ResizeForm::minimumWidthFor(int resolutionId, int frameWidth)
{
    switch (resolutionId) {
    case 5:
    case 10:
    case 14:
    case 15:
        return frameWidth > 1040 ? frameWidth : 1039;
    case 13:
        return frameWidth < 885 ? frameWidth : 884;
    case 12:
        return frameWidth > 787 ? frameWidth : 787;
    default:
        return frameWidth == 788 ? 788 : 789;
    }
}

Qt::CursorShape ResizeForm::cursorShapeAt(
    QPoint pointer, const QRect &frame, Qt::CursorShape current)
{
    const int px = pointer.x();
    const int py = pointer.y();
    const int x = frame.x();
    const int y = frame.y();
    const int w = frame.width();
    const int h = frame.height();
    if (px >= x && px <= x + kEdgeBand) {
        if (py < y + kCornerBand)
            return Qt::SizeFDiagCursor;
        if (py > y + h - kCornerBand)
            return Qt::SizeBDiagCursor;
        return Qt::SizeHorCursor;
    }
    if (px > x + w - kEdgeBand) {
        if (py < y + kCornerBand)
            return Qt::SizeBDiagCursor;
        if (py > y + h - kCornerBand)
            return Qt::SizeFDiagCursor;
        return Qt::SizeHorCursor;
    }
    if (py < y + kEdgeBand) {
        if (px <= x + kCornerBand)
            return Qt::SizeFDiagCursor;
        if (px > x + w - kCornerBand)
            return Qt::SizeBDiagCursor;
        return Qt::SizeVerCursor;
    }
    if (py < y + h) {
        if (px <= x + kCornerBand)
            return Qt::SizeBDiagCursor;
        if (px > x + w - kCornerBand)
            return Qt::SizeFDiagCursor;
        return Qt::SizeVerCursor;
    }
    return current;
}

void ResizeForm::UpdateResizeFormPos(
    int dx, int dy, qreal scaleX, qreal scaleY, int baseWidth, int baseHeight)
{
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    if (baseWidth != 0)
        m_pictureRatio = float(baseHeight) / float(baseWidth);
    if (m_window) {
        // The size comes from the window itself: a picture smaller than the window (a
        // letterboxed or browsed picture) would give a frame whose ring crosses the window.
        followWindowState();
        return;
    }
    if (m_fullScreen) {
        setGeometry(0, 0, m_screenWidth, m_screenHeight);
        return;
    }
    resize(int(baseWidth * scaleX + 2 * kRingWidth),
        int(baseHeight * scaleY + 2 * kRingWidth + kTopBarHeight));
}

void ResizeForm::MovePositionForResizeForm(int x, int y)
{
    if (m_window) {
        followWindowState();
        return;
    }
    move(x - kRingWidth, y - kRingWidth);
}

void ResizeForm::FullScreenForResizeForm(bool full)
{
    if (full) {
        m_savedPosition = pos();
        m_fullScreen = true;
    } else {
        m_fullScreen = false;
        move(m_savedPosition);
        show();
    }
    updateInputShape();
    update();
    // Around a window: hidden in full screen, back around the window after it.
    followWindowState();
}

void ResizeForm::HiddenState(bool hide)
{
    setHidden(hide);
}

void ResizeForm::ChangeMinimize(bool minimized)
{
    if (m_window && !minimized) {
        // Restored: back around the window unless it is maximised or in full screen.
        followWindowState();
        return;
    }
    setHidden(minimized);
}

void ResizeForm::MTBWhiteButtonPress()
{
    activateWindow();
    m_mover->startMove(this);
}

void ResizeForm::setBottomY()
{
    m_minimumHeight = minimumHeightFor(resolutionId(), height());
    m_topLimit = y() + height() - m_minimumHeight;
}

void ResizeForm::setLeftX()
{
    m_minimumWidth = minimumWidthFor(resolutionId(), width());
    m_leftLimit = x() + width() - m_minimumWidth;
}

// Transparent pixels do not let input through on every window system, so the ring is also the
// window's shape: the hole belongs to the main window below, and in full screen the whole frame
// is transparent for input.
void ResizeForm::updateInputShape()
{
    QWindow *handle = windowHandle();
    if (m_fullScreen) {
        clearMask();
        if (handle)
            handle->setFlag(Qt::WindowTransparentForInput, true);
        return;
    }
    if (handle)
        handle->setFlag(Qt::WindowTransparentForInput, false);
    const QRect outer = rect();
    const QRect hole = outer.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
    setMask(hole.isValid() ? QRegion(outer).subtracted(QRegion(hole)) : QRegion(outer));
}

void ResizeForm::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!m_fullScreen) {
        // Alpha 1: practically invisible, yet the window system hands the ring the mouse.
        painter.fillRect(rect(), QColor(255, 255, 255, 1));
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(
            QRect(kRingWidth, kRingWidth, width() - 2 * kRingWidth, height() - 2 * kRingWidth),
            Qt::transparent);
    } else {
        painter.fillRect(rect(), QColor(255, 255, 255, 0));
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(rect(), Qt::transparent);
    }
}

void ResizeForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateInputShape();
}

void ResizeForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateInputShape();
}

void ResizeForm::enterEvent(QEvent *event)
{
    setCursor(cursorShapeAt(QCursor::pos(), geometry(), cursor().shape()));
    QWidget::enterEvent(event);
}

void ResizeForm::mousePressEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPos();
    m_lastPointer = global;
    m_pressPointer = global;
    setBottomY();
    setLeftX();
    const int px = event->pos().x();
    const int py = event->pos().y();
    if (px < kEdgeBand)
        m_dragEdge = LeftEdge;
    else if (width() - px < kEdgeBand)
        m_dragEdge = RightEdge;
    else if (py < kEdgeBand)
        m_dragEdge = TopEdge;
    else if (height() - py < kEdgeBand)
        m_dragEdge = BottomEdge;
}

void ResizeForm::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint global = event->globalPos();
    m_heightThreshold = resolutionId() == 12 ? 691 : 651;
    switch (m_dragEdge) {
    case LeftEdge:
        if (height() <= m_heightThreshold && global.x() >= m_pressPointer.x()) {
            // At the smallest size: the frame snaps to its limit and the window keeps its size.
            emit resizeL_Width(0);
            move(m_leftLimit, y());
            emit MovePositionForPreviewForm(m_leftLimit, y());
        } else {
            const int delta = global.x() - m_lastPointer.x();
            emit resizeL_Width(delta);
            move(x() + delta, y());
            m_lastPointer.setX(global.x());
            emit MovePositionForPreviewForm(x(), y());
        }
        break;
    case TopEdge:
        if (height() <= m_heightThreshold && global.y() >= m_pressPointer.y()) {
            emit resizeT_Height(0);
            move(x(), m_topLimit);
            emit MovePositionForPreviewForm(x(), m_topLimit);
        } else {
            const int delta = global.y() - m_lastPointer.y();
            emit resizeT_Height(delta);
            move(x(), y() + delta);
            m_lastPointer.setY(global.y());
            emit MovePositionForPreviewForm(x(), y());
        }
        break;
    case RightEdge:
        emit resizeR_Width(global.x() - m_lastPointer.x());
        m_lastPointer.setX(global.x());
        break;
    case BottomEdge:
        emit resizeB_Height(global.y() - m_lastPointer.y());
        m_lastPointer.setY(global.y());
        break;
    default:
        break;
    }
}
