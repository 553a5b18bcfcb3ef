/*
 * Keeps two cover proxies and switches them by visibility together with membership of a scene. The
 * show methods build a cover if there is none, bind it to the scene and add it. hideAll and
 * leaveScene undo that but keep the object for the next showing, while reset takes it out and
 * deletes it. The helpers takeOut and putInto change nothing when the cover is already where it
 * belongs.
 */
#include "annotation/SceneCovers.h"

#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/core/VxSpotLightToolProxyWidget.h"

namespace {

void takeOut(VxSpotLightToolProxyWidget *cover)
{
    // removeItem hands the item back to the caller, so the scene will not delete it along with
    // itself.
    if (cover && cover->scene())
        cover->scene()->removeItem(cover->graphicsItem());
}

void putInto(VxSlideScene *scene, VxSpotLightToolProxyWidget *cover)
{
    // A cover already in this scene is not added again and keeps its place in the stacking order.
    if (cover->scene() != scene) {
        takeOut(cover);
        scene->addItem(cover->graphicsItem());
    }
}

} // namespace

SceneCovers::SceneCovers() = default;

SceneCovers::~SceneCovers()
{
    reset();
}

void SceneCovers::showCurtain(VxSlideScene *scene)
{
    if (!scene)
        return;
    scene->clearItemSelection();
    if (!m_curtain) {
        const QRectF area = scene->sceneRect();
        // Worked out once: a later scene of another size gets the same rectangle until reset().
        const QRect rect(0, 0, int(area.width()), int(area.height()));
        m_curtain
            = std::make_unique<VxSpotLightToolProxyWidget>(QStringLiteral("General:curtain"), rect);
        m_curtain->setObjectName(QStringLiteral("VxCurtainToolProxyWidget"));
        m_curtain->setProperty(QStringLiteral("InitGeometry"), QVariant(rect));
    }
    m_curtain->setScene(scene);
    m_curtain->setVisible(true);
    putInto(scene, m_curtain.get());
    scene->updateRect(QRectF());
}

void SceneCovers::showSpotlight(VxSlideScene *scene)
{
    if (!scene)
        return;
    scene->clearItemSelection();
    if (!m_spotlight) {
        const QRectF area = scene->sceneRect();
        // A 1920 x 1080 scene gives 1940 x 1100 starting at (-10, -10).
        const QRect rect(-10, -10, int(area.width()) + 20, int(area.height()) + 20);
        m_spotlight = std::make_unique<VxSpotLightToolProxyWidget>(
            QStringLiteral("General:spotlight"), rect);
        m_spotlight->setObjectName(QStringLiteral("VxSpotLightToolProxyWidget"));
        m_spotlight->setZValue(kSpotlightZ);
        m_spotlight->setProperty(QStringLiteral("InitGeometry"), QVariant(rect));
    }
    m_spotlight->setScene(scene);
    putInto(scene, m_spotlight.get());
    m_spotlight->setZValue(kSpotlightZ);
    m_spotlight->setVisible(true);
    scene->updateRect(QRectF());
}

void SceneCovers::hideAll()
{
    for (VxSpotLightToolProxyWidget *cover : { m_curtain.get(), m_spotlight.get() }) {
        if (!cover || !cover->isVisible())
            continue;
        // Read before takeOut, after which the cover has no scene left to repaint.
        QGraphicsScene *scene = cover->scene();
        cover->setVisible(false);
        takeOut(cover);
        if (scene)
            scene->update();
    }
}

void SceneCovers::reset()
{
    takeOut(m_curtain.get());
    takeOut(m_spotlight.get());
    m_curtain.reset();
    m_spotlight.reset();
}

void SceneCovers::raise()
{
    VxSpotLightToolProxyWidget *cover = nullptr;
    if (m_curtain && m_curtain->isVisible() && m_curtain->scene())
        cover = m_curtain.get();
    else if (m_spotlight && m_spotlight->isVisible() && m_spotlight->scene())
        cover = m_spotlight.get();
    if (!cover)
        return;
    QGraphicsScene *scene = cover->scene();
    // Among items of equal z the one added last lies on top.
    scene->removeItem(cover->graphicsItem());
    scene->addItem(cover->graphicsItem());
}

void SceneCovers::leaveScene(VxSlideScene *scene)
{
    for (VxSpotLightToolProxyWidget *cover : { m_curtain.get(), m_spotlight.get() }) {
        if (cover && cover->scene() == scene) {
            cover->setVisible(false);
            takeOut(cover);
        }
    }
}

bool SceneCovers::setSpotlightShape(bool ellipse)
{
    if (!m_spotlight || !m_spotlight->isVisible())
        return false;
    m_spotlight->setShape(ellipse ? QStringLiteral("Ellipse") : QStringLiteral("Rectangle"));
    return true;
}
