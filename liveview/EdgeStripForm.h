#pragma once

#include <QWidget>

// A thin, fully transparent strip along one edge of the main window that reports drags of that
// edge: the shared part of LSForm, RSForm and BSForm, which place it and name the signal. The
// strips stay hidden (resizing goes through ResizeForm), but they keep working when shown. GUI
// thread only.
class EdgeStripForm : public QWidget
{
    Q_OBJECT

public slots:
    void UpdateFormSize(int width, int height);
    void HiddenState(bool hide);

protected:
    enum class Edge { Left, Right, Bottom };
    EdgeStripForm(Edge edge, const QColor &colour, QWidget *parent);

    // A drag of delta pixels across the edge (x for the side strips, y for the bottom one).
    virtual void dragged(int delta) = 0;

    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int across(const QMouseEvent *event) const;

    const Edge m_edge;
    int m_pressed = 0;
};
