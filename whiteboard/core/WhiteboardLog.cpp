/*
 * Holds the single definition of the category that the header declares.
 */
#include "whiteboard/core/WhiteboardLog.h"

Q_LOGGING_CATEGORY(kxWhiteboard, "kestrix.whiteboard")
