/*
 * Hands pointer positions, shape changes and size changes on to a single view, which does the
 * drawing and editing. The first ensureView call creates that view and later calls keep it. Until
 * then the forwarding methods do nothing and cursorAt answers with an arrow. The view's close
 * signal comes back out as this widget's own.
 */
#include "whiteboard/core/VxSpotLightWgt.h"

#include "whiteboard/core/VxSpotLightView.h"

#include <QPainter>

VxSpotLightWgt::VxSpotLightWgt(QWidget *parent, void *, bool curtain)
    : QWidget(parent)
    , m_curtain(curtain)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
}

void VxSpotLightWgt::ensureView()
{
    if (m_view)
        return;
    m_view = new VxSpotLightView(this, m_curtain);
    // A child created after its parent is already on screen stays hidden until it is shown itself.
    m_view->setVisible(true);
    connect(m_view, &VxSpotLightView::signalToolClose, this, &VxSpotLightWgt::signalToolClose);
}

QCursor VxSpotLightWgt::cursorAt(QPoint pos)
{
    return m_view ? m_view->cursorAt(pos) : QCursor(Qt::ArrowCursor);
}

void VxSpotLightWgt::pressAt(QPoint pos)
{
    if (m_view)
        m_view->pressAt(pos);
}

void VxSpotLightWgt::moveAt(QPoint pos)
{
    if (m_view)
        m_view->moveAt(pos);
}

void VxSpotLightWgt::releaseAt(QPoint pos)
{
    if (m_view)
        m_view->releaseAt(pos);
}

void VxSpotLightWgt::setShape(QString shape)
{
    if (m_view)
        m_view->setShape(shape);
}

void VxSpotLightWgt::refreshGeometry()
{
    if (m_view)
        m_view->refreshGeometry();
}

QSize VxSpotLightWgt::sizeHint() const
{
    // The container's centring layout gives a widget its size hint: this one fills it.
    return parentWidget() ? parentWidget()->size() : QWidget::sizeHint();
}

void VxSpotLightWgt::paintEvent(QPaintEvent *event)
{
    // Alpha 1 rather than 0, so that the window system still hands the pointer to the overlay.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 1));
    // Ended by hand so that no painter is still active on this widget when the base handler runs.
    painter.end();
    QWidget::paintEvent(event);
}

void VxSpotLightWgt::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A view that already has the new size needs no refresh.
    if (m_view && m_view->size() != size())
        refreshGeometry();
}
