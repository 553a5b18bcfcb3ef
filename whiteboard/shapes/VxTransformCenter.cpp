#include "whiteboard/shapes/VxTransformCenter.h"

VxTransformCenter::VxTransformCenter(QObject *parent)
    : QObject(parent)
{ }
