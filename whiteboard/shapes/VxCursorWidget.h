#pragma once

#include <QMap>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

// The pixel eraser's square on the screen: a small frameless tool window that lets every input
// through, shows the red outline of the eraser and follows the pointer over the canvas, its
// parent. Outlines are made once per size and kept.
class VxCursorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxCursorWidget(QWidget *parent);

    // Places the window on r, given in the parent's parent's coordinates (the canvas's own
    // position plus the pointer's): on the screen it lies over the same point of the canvas.
    void setCursorRect(QRect r);

    // A transparent picture of this size with the eraser's red outline, 8 pixels wide.
    static QPixmap eraserPixmap(QSize size);
    int cachedPixmapCount() const { return m_pixmaps.size(); }
    const QPixmap &currentPixmap() const { return m_current; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_current;
    QMap<QString, QPixmap> m_pixmaps;
};
