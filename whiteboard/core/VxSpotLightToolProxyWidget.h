#pragma once

#include <QGraphicsProxyWidget>
#include <QMatrix>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariantMap>

class QVBoxLayout;
class VxPresentation;
class VxSlideScene;
class VxSpotLightWgt;

// The spotlight or the curtain as an item of the slide scene: a proxy that carries a plain
// container, which holds the host widget VxSpotLightWgt, which holds the VxSpotLightView that draws
// and edits the overlay. The name "General:spotlight" makes a spotlight, any other a curtain. The
// proxy keeps the overlay's geometry in step with the scene, hands the left button to the view
// itself (the other buttons take Qt's own way into the embedded widgets) and shows the view's
// cursor. Whoever makes it owns it; it owns its container.
class VxSpotLightToolProxyWidget : public QGraphicsProxyWidget
{
    Q_OBJECT

public:
    VxSpotLightToolProxyWidget(QString name, QRect geometry);
    ~VxSpotLightToolProxyWidget() override;

    // "InitGeometry" with a QRect places and sizes the overlay, each side at least the minimum
    // side; every other name is ignored.
    virtual void setProperty(QString name, QVariant value);
    // Every name answers an invalid value: nothing writes the property map.
    virtual QVariant property(QString name);
    virtual QGraphicsItem *graphicsItem();
    virtual void setScene(VxSlideScene *scene);
    // Keeps the overlay's size on the screen while its logical size follows the zoom.
    virtual void applyZoom(float newZoom, float oldZoom);
    virtual void scaleDown(float factor);
    virtual void translateBy(float dx, float dy);
    virtual void scaleAt(QPointF centre, float sx, float sy);

    // "Ellipse" or "Rectangle" for the spotlight's hole.
    void setShape(QString shape);

    // In a picture of the drawing the cover shows without its edge line and drag handles.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;

    QString id() const { return m_id; }
    QString name() const { return m_name; }
    bool isCurtain() const { return m_curtain; }
    VxSpotLightWgt *hostWidget() const { return m_host; }
    QWidget *container() const { return m_container; }

    // The smallest side "InitGeometry" gives the overlay.
    static constexpr int kMinimumSide = 234;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void buildContents();
    void fixContainerSize(QSize size);
    // Lays the host widget into the container now, instead of waiting for the event loop.
    void layOutNow();

    QString m_id;
    QString m_name;
    QVariantMap m_properties;
    QPointer<VxSlideScene> m_scene;
    QWidget *m_container = nullptr;
    float m_minimumSizeFactor = 1.0f;
    QMatrix m_startMatrix;
    QMatrix m_baseMatrix;
    QVBoxLayout *m_layout = nullptr;
    QPointer<VxPresentation> m_presentation;
    float m_zoom = 1.0f;
    VxSpotLightWgt *m_host = nullptr;
    bool m_curtain = false;
};
