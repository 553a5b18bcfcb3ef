/*
 * Freeing a slot clears its touch but keeps module, moduleId and itemId.
 */
#include "whiteboard/core/VxTouchContact.h"

#include "whiteboard/shapes/VxModule.h"

#include <QVariantMap>

void VxTouchContact::reset()
{
    active = false;
    touchId = -1;
    if (module)
        module->cancelTouch(QVariantMap());
}
