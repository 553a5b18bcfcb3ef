/*
 * Places a five pixel strip along one edge of its parent and turns mouse moves on it into drag
 * distances. A press stores the position across the edge, each move hands the difference from it
 * to dragged, and the subclass passes that on.
 */
#include "liveview/EdgeStripForm.h"

#include <QMouseEvent>
#include <QPalette>

namespace {

constexpr int kThickness = 5;
constexpr int kTopBarOffset = 41;

} // namespace

EdgeStripForm::EdgeStripForm(Edge edge, const QColor &colour, QWidget *parent)
    : QWidget(parent)
    , m_edge(edge)
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(true);
    hide();
}

void EdgeStripForm::UpdateFormSize(int width, int height)
{
    switch (m_edge) {
    case Edge::Left:
        setGeometry(0, kTopBarOffset, kThickness, height);
        break;
    case Edge::Right:
        // With a width of 800 the strip covers x 795 to 799.
        setGeometry(width - kThickness, kTopBarOffset, kThickness, height);
        break;
    case Edge::Bottom:
        setGeometry(0, height - kThickness, width, kThickness);
        break;
    }
}

void EdgeStripForm::HiddenState(bool hide)
{
    // Hidden whatever the argument: nothing in the program shows the strips.
    Q_UNUSED(hide);
    setHidden(true);
}

void EdgeStripForm::enterEvent(QEvent *event)
{
    setCursor(m_edge == Edge::Bottom ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    QWidget::enterEvent(event);
}

int EdgeStripForm::across(const QMouseEvent *event) const
{
    return m_edge == Edge::Bottom ? event->pos().y() : event->pos().x();
}

void EdgeStripForm::mousePressEvent(QMouseEvent *event)
{
    m_pressed = across(event);
}

void EdgeStripForm::mouseMoveEvent(QMouseEvent *event)
{
    // Measured from the press, not from the previous move: pressed at 2 and moved to 6 gives 4.
    dragged(across(event) - m_pressed);
}
