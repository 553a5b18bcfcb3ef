#include "liveview/RSForm.h"

#include <QMouseEvent>
#include <QPalette>

RSForm::RSForm(QWidget *parent)
    : QWidget(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Window, QColor(55, 96, 146, 0));
    setPalette(colours);
    setAutoFillBackground(true);
    hide();
}

void RSForm::UpdateFormSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setGeometry(width - 5, 41, 5, height);
}

void RSForm::HiddenState(bool hide)
{
    // Hidden whatever the argument: nothing in the program shows the strips.
    Q_UNUSED(hide);
    setHidden(true);
}

void RSForm::enterEvent(QEvent *event)
{
    setCursor(Qt::SizeHorCursor);
    QWidget::enterEvent(event);
}

void RSForm::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->pos().x();
}

void RSForm::mouseMoveEvent(QMouseEvent *event)
{
    emit resizeWidth(event->pos().x() - m_pressed);
}
