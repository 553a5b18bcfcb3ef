#include "liveview/LSForm.h"

#include <QMouseEvent>
#include <QPalette>

LSForm::LSForm(QWidget *parent)
    : QWidget(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Window, QColor(36, 35, 42, 0));
    setPalette(colours);
    setAutoFillBackground(true);
    hide();
}

void LSForm::UpdateFormSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setGeometry(0, 41, 5, height);
}

void LSForm::HiddenState(bool hide)
{
    // Hidden whatever the argument: nothing in the program shows the strips.
    Q_UNUSED(hide);
    setHidden(true);
}

void LSForm::enterEvent(QEvent *event)
{
    setCursor(Qt::SizeHorCursor);
    QWidget::enterEvent(event);
}

void LSForm::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->pos().x();
}

void LSForm::mouseMoveEvent(QMouseEvent *event)
{
    emit resizeWidth(event->pos().x() - m_pressed);
}
