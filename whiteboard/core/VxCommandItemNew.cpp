/*
 * Puts one item into a scene and takes it out again, with m_undone telling the destructor whether
 * the item is its to free.
 */
#include "whiteboard/core/VxCommandItemNew.h"

#include "whiteboard/core/AnnotationMutex.h"
#include "whiteboard/core/CommandSupport.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/ItemIdGenerator.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QMutexLocker>

VxCommandItemNew::VxCommandItemNew(VxSlideScene *scene, VxPrimitiveItem *item)
    : scene(scene)
    , item(item)
{
    // The qualified call bypasses virtual dispatch, so no override in a derived class runs.
    item->VxPrimitiveItemImpl::setParameters(QStringLiteral("ID"), ItemIdGenerator::nextId());
}

VxCommandItemNew::~VxCommandItemNew()
{
    if (m_undone)
        CommandSupport::deleteHeld({ item });
}

void VxCommandItemNew::execute()
{
    {
        // The inner block ends the lock before addItem below.
        QMutexLocker locker(&annotationMutex);
        item->setData(0, QVariant::fromValue(item));
        item->setData(-1, false);
    }
    if (!scene)
        return;
    // An item already in this scene keeps its z value.
    if (item->scene() != scene) {
        item->setZValue(0.0);
        scene->addItem(item);
    }
    m_undone = false;
}

void VxCommandItemNew::undo()
{
    if (!scene)
        return;
    scene->unselectItems({ item });
    scene->removeItem(item);
    // With the scene gone, the return above leaves this false, so the destructor does not touch an
    // item destroyed with its scene.
    m_undone = true;
}

void VxCommandItemNew::redo()
{
    execute();
}

bool VxCommandItemNew::onlyAddsItems() const
{
    return true;
}
