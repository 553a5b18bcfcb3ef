/*
 * Puts the cover widget into the graphics scene and keeps the sizes of the proxy, its container
 * and the host in step. The constructor builds that chain once. Afterwards setProperty sets an
 * absolute place and size, while applyZoom, scaleDown, translateBy and scaleAt work on the item's
 * matrix, on top of its position. The container's fixed size and the proxy's limits change before
 * the proxy is resized, as the old limits would clamp the new size. Mouse positions go to the host
 * in the proxy's own coordinates.
 */
#include "whiteboard/core/VxSpotLightToolProxyWidget.h"

#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/core/VxSpotLightView.h"
#include "whiteboard/core/VxSpotLightWgt.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/ItemIdGenerator.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QVBoxLayout>

VxSpotLightToolProxyWidget::VxSpotLightToolProxyWidget(QString name, QRect geometry)
    : QGraphicsProxyWidget(nullptr, Qt::Window)
    , m_id(ItemIdGenerator::nextId())
    , m_name(name)
    , m_curtain(name != QLatin1String("General:spotlight"))
{
    // A window without title bar or frame: the scene draws no decoration round it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    setWindowFrameMargins(0, 0, 0, 0);
    // Translucency belongs to the container here; a graphics widget has no such attribute.
    setAcceptTouchEvents(true);
    // buildContents reads geometry() to size the container and the host, so the geometry has to be
    // set first.
    setGeometry(QRectF(geometry));
    buildContents();
    setCursor(Qt::ArrowCursor);
}

VxSpotLightToolProxyWidget::~VxSpotLightToolProxyWidget() = default;

void VxSpotLightToolProxyWidget::buildContents()
{
    const QRect area = geometry().toRect();
    m_container = new QWidget;
    m_container->setAttribute(Qt::WA_TranslucentBackground);
    m_container->setGeometry(area);
    fixContainerSize(QSize(int(geometry().width()), int(geometry().height())));

    m_host = new VxSpotLightWgt(m_container, nullptr, m_curtain);
    m_host->setGeometry(m_container->geometry());
    m_host->show();
    m_host->ensureView();

    m_layout = new QVBoxLayout(m_container);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(m_host);
    layOutNow();

    // The proxy becomes the owner of the container and, through the object tree, of the layout and
    // the host below it, so the destructor deletes nothing by hand.
    setWidget(m_container);
    m_startMatrix = matrix();
    m_baseMatrix = matrix();
}

void VxSpotLightToolProxyWidget::fixContainerSize(QSize size)
{
    // The proxy took the container's size limits as its own when it was given the container;
    // they change together, or the proxy would stay at the old size.
    m_container->setFixedSize(size);
    setMinimumSize(QSizeF(size));
    setMaximumSize(QSizeF(size));
}

void VxSpotLightToolProxyWidget::layOutNow()
{
    // The host's size hint is its container's size, which the layout has cached.
    m_host->updateGeometry();
    m_layout->invalidate();
    m_layout->activate();
}

void VxSpotLightToolProxyWidget::setProperty(QString name, QVariant value)
{
    if (name != QLatin1String("InitGeometry"))
        return;
    // A value that is no rectangle gives an empty QRect at (0, 0), which the limits below raise to
    // 234 by 234 at a factor of 1. Each side is judged alone and the top left corner stays: 100 by
    // 500 becomes 234 by 500.
    QRect r = value.toRect();
    qCDebug(kxWhiteboard) << "VxSpotLightToolProxyWidget::UpdateGeometry"
                          << " x:" << r.x() << "y:" << r.y() << " w:" << r.width()
                          << " h:" << r.height();
    const int minimumSide = int(kMinimumSide * m_minimumSizeFactor);
    if (r.width() < minimumSide)
        r.setWidth(minimumSide);
    if (r.height() < minimumSide)
        r.setHeight(minimumSide);
    fixContainerSize(r.size());
    setGeometry(QRectF(r.x(), r.y(), r.width(), r.height()));
    m_host->setGeometry(r.x(), r.y(), r.width(), r.height());
    m_host->refreshGeometry();
    // The container's layout runs now rather than from a nested event loop, which could let
    // the host, the scene or this proxy be re-entered or deleted in the middle of this call.
    layOutNow();
}

QVariant VxSpotLightToolProxyWidget::property(QString name)
{
    return m_properties.value(name);
}

QGraphicsItem *VxSpotLightToolProxyWidget::graphicsItem()
{
    return this;
}

void VxSpotLightToolProxyWidget::setScene(VxSlideScene *scene)
{
    m_scene = scene;
}

void VxSpotLightToolProxyWidget::applyZoom(float newZoom, float oldZoom)
{
    m_zoom = oldZoom;
    if (!m_scene || !m_scene->presentation() || newZoom == 0.0f)
        return;
    m_presentation = m_scene->presentation();
    const QSize size = m_container->size();
    // Size times matrix scale stays as it was, up to rounding: going from zoom 1 to 2, a container
    // 400 wide becomes 200 wide and the matrix scale doubles, so it still covers 400 units.
    const int w1 = qRound(size.width() * oldZoom);
    const int h1 = qRound(size.height() * oldZoom);
    fixContainerSize(QSize(qRound(w1 / newZoom), qRound(h1 / newZoom)));
    QMatrix scaled = matrix();
    scaled.scale(newZoom / oldZoom, newZoom / oldZoom);
    setMatrix(scaled);
    resize(m_container->size());
    layOutNow();
}

void VxSpotLightToolProxyWidget::scaleDown(float factor)
{
    QMatrix scaled = matrix();
    scaled.scale(1.0 / factor, 1.0 / factor);
    setMatrix(scaled);
}

void VxSpotLightToolProxyWidget::translateBy(float dx, float dy)
{
    fixContainerSize(QSize(int(geometry().width()), int(geometry().height())));
    // The shift is multiplied on the right, so it applies after the matrix's own scale: under a
    // scale of 2, dx 10 moves the item by 10, not by 20.
    setMatrix(matrix() * QMatrix().translate(dx, dy));
    prepareGeometryChange();
}

void VxSpotLightToolProxyWidget::scaleAt(QPointF centre, float sx, float sy)
{
    const float cx = float(centre.x());
    const float cy = float(centre.y());
    // Moves centre to the origin, scales and moves back, so centre stays put: with centre x 100
    // and sx 2, a point at 150 goes to 50, then 100, then 200.
    const QMatrix about
        = QMatrix().translate(-cx, -cy) * QMatrix().scale(sx, sy) * QMatrix().translate(cx, cy);
    fixContainerSize(QSize(int(geometry().width()), int(geometry().height())));
    setMatrix(matrix() * about);
    prepareGeometryChange();
}

void VxSpotLightToolProxyWidget::setShape(QString shape)
{
    m_host->setShape(shape);
}

void VxSpotLightToolProxyWidget::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    // The base handler copies the embedded widget's cursor to the proxy: the view's own choice
    // goes on after it.
    QGraphicsProxyWidget::hoverEnterEvent(event);
    setCursor(m_host->cursorAt(event->pos().toPoint()));
}

void VxSpotLightToolProxyWidget::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsProxyWidget::hoverMoveEvent(event);
    setCursor(m_host->cursorAt(event->pos().toPoint()));
}

void VxSpotLightToolProxyWidget::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsProxyWidget::hoverLeaveEvent(event);
    setCursor(Qt::ArrowCursor);
}

void VxSpotLightToolProxyWidget::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base handler would send the press on to the embedded widgets, and the view would get it
    // twice. Accepting it makes the proxy the mouse grabber, so the moves and the release come
    // here too.
    if (event->button() == Qt::LeftButton) {
        m_host->pressAt(event->pos().toPoint());
        event->accept();
        return;
    }
    QGraphicsProxyWidget::mousePressEvent(event);
    update();
}

void VxSpotLightToolProxyWidget::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    m_host->moveAt(event->pos().toPoint());
    update();
}

void VxSpotLightToolProxyWidget::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_host->releaseAt(event->pos().toPoint());
    if (m_scene)
        m_scene->updateRect(QRectF());
    QGraphicsProxyWidget::mouseReleaseEvent(event);
    update();
}

void VxSpotLightToolProxyWidget::paint(
    QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    VxSpotLightView *view = m_host ? m_host->view() : nullptr;
    const bool picture = view && VxSlideScene::paintsPicture(this);
    // The flag is lowered for this one call only: the base paint renders the widgets before it
    // returns, so the next paint on the screen has its edge line and handles again.
    if (picture)
        view->setControlsPainted(false);
    QGraphicsProxyWidget::paint(painter, option, widget);
    if (picture)
        view->setControlsPainted(true);
}
