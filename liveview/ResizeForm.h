#pragma once

#include "widgets/IWindowMover.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

// The resize frame: a nearly invisible ring, 10 px wide, just outside the frameless main window.
// It shows resize cursors and turns edge drags into size changes that the main window applies
// while keeping the picture's aspect ratio; the main window keeps the ring around itself. In full
// screen it covers the screen and lets all input through. GUI thread only.
class ResizeForm : public QWidget
{
    Q_OBJECT

public:
    enum Edge { NoEdge = -1, LeftEdge = 0, TopEdge = 1, RightEdge = 2, BottomEdge = 3 };

    // mover starts the system move for MTBWhiteButtonPress(); null uses the window system's.
    explicit ResizeForm(std::unique_ptr<IWindowMover> mover = nullptr);
    ~ResizeForm() override;

    // Where the resolution id of the current picture is read; without one it counts as 0.
    void setResolutionIdSource(std::function<int()> source);
    // The main window the ring surrounds: from now on the frame takes its place and size from
    // that window's geometry (10 px around it) whenever the window moves, resizes, shows or
    // changes state, and hides while the window is minimised, maximised or in full screen,
    // where there is nothing to drag and the frame must not lie over anything.
    void followWindow(QWidget *window);

    // The smallest frame the main window may shrink to, by resolution id (see the press rules).
    static int minimumHeightFor(int resolutionId, int frameHeight);
    static int minimumWidthFor(int resolutionId, int frameWidth);
    // The resize cursor for a pointer at global position pointer over a frame at frame;
    // current when the table leaves the cursor as it is.
    static Qt::CursorShape cursorShapeAt(
        QPoint pointer, const QRect &frame, Qt::CursorShape current);

    int dragEdge() const { return m_dragEdge; }
    int leftLimit() const { return m_leftLimit; }
    int topLimit() const { return m_topLimit; }
    float pictureRatio() const { return m_pictureRatio; }
    bool isFullScreen() const { return m_fullScreen; }

signals:
    void resizeR_Width(int delta);
    void resizeL_Width(int delta);
    void resizeB_Height(int delta);
    void resizeT_Height(int delta);
    void MovePositionForPreviewForm(int x, int y);

public slots:
    void UpdateResizeFormPos(
        int dx, int dy, qreal scaleX, qreal scaleY, int baseWidth, int baseHeight);
    void HiddenState(bool hide);
    void MTBWhiteButtonPress();
    void setBottomY();
    void FullScreenForResizeForm(bool full);
    void MovePositionForResizeForm(int x, int y);
    void setLeftX();
    void ChangeMinimize(bool minimized);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Places and shows or hides the frame for the followed window's present state.
    void followWindowState();

    int resolutionId() const;
    void updateInputShape();

    std::unique_ptr<IWindowMover> m_mover;
    std::function<int()> m_resolutionId;
    QPointer<QWidget> m_window;

    int m_screenWidth = 0;
    int m_screenHeight = 0;
    float m_pictureRatio = 0.75f;
    bool m_fullScreen = false;
    QPoint m_savedPosition;
    // No edge until the first press in an edge band, so moves do nothing before it.
    int m_dragEdge = NoEdge;
    QPoint m_lastPointer;
    QPoint m_pressPointer;
    int m_minimumWidth = 0;
    int m_minimumHeight = 0;
    int m_leftLimit = 0;
    int m_topLimit = 0;
    int m_heightThreshold = 0;
};
