/*
 * Defines the single lock object shared by the code that tags items.
 */
#include "whiteboard/core/AnnotationMutex.h"

QMutex annotationMutex;
