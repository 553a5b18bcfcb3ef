#include "liveview/BSForm.h"

#include <QMouseEvent>
#include <QPalette>

BSForm::BSForm(QWidget *parent)
    : QWidget(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Window, QColor(36, 35, 42, 0));
    setPalette(colours);
    setAutoFillBackground(true);
    hide();
}

void BSForm::UpdateFormSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setGeometry(0, height - 5, width, 5);
}

void BSForm::HiddenState(bool hide)
{
    // Hidden whatever the argument: nothing in the program shows the strips.
    Q_UNUSED(hide);
    setHidden(true);
}

void BSForm::enterEvent(QEvent *event)
{
    setCursor(Qt::SizeVerCursor);
    QWidget::enterEvent(event);
}

void BSForm::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->pos().y();
}

void BSForm::mouseMoveEvent(QMouseEvent *event)
{
    emit resizeHeight(event->pos().y() - m_pressed);
}
