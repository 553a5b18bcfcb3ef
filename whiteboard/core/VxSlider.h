#pragma once

#include <QSlider>

// A slider that jumps to the pressed place instead of stepping by a page. The last 8 % of the
// width selects the maximum, so the far end is easy to hit; with a right-to-left layout the value
// is mirrored. The fraction is always measured from the left edge along the width.
class VxSlider : public QSlider
{
    Q_OBJECT

public:
    VxSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
