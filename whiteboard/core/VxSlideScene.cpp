#include "whiteboard/core/VxSlideScene.h"

#include "whiteboard/core/VxPresentation.h"

#include <QBrush>
#include <QColor>

VxSlideScene::VxSlideScene(QObject *parent)
    : QGraphicsScene(parent)
{
    setBackgroundBrush(QBrush(QColor(QStringLiteral("#ffffff"))));
    // A default: the host sets the picture's rectangle later, and readers use the one in force.
    setSceneRect(-100000, -100000, 200000, 200000);
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

VxSlideScene::~VxSlideScene()
{
    if (m_presentation)
        m_presentation->unregisterSlide(this);
}

QObject *VxSlideScene::asObject()
{
    return this;
}

void VxSlideScene::setPresentation(VxPresentation *presentation)
{
    if (m_presentation == presentation)
        return;
    if (m_presentation)
        m_presentation->unregisterSlide(this);
    m_presentation = presentation;
    if (presentation)
        presentation->registerSlide(this);
}

void VxSlideScene::resetViewMatrix()
{
    viewMatrix = QMatrix();
}

VxPresentation *VxSlideScene::presentation()
{
    return m_presentation;
}

QString VxSlideScene::slideId()
{
    return m_slideId;
}
