#pragma once

#include <QLabel>

// A label that reports a mouse press as clicked() (the web link of the About window). The press
// stays with this label; QLabel never sees it.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
