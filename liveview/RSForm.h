#pragma once

#include <QWidget>

// A thin, fully transparent strip along the main window's right edge that reports drags of that
// edge. The strips stay hidden (resizing goes through ResizeForm), but they keep working when
// shown. GUI thread only.
class RSForm : public QWidget
{
    Q_OBJECT

public:
    explicit RSForm(QWidget *parent = nullptr);

signals:
    void resizeWidth(int delta);

public slots:
    void UpdateFormSize(int width, int height);
    void HiddenState(bool hide);

protected:
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_width = 0;
    int m_height = 0;
    int m_pressed = 0;
};
