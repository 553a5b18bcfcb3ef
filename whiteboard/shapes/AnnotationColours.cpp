/*
 * Maps a palette index to an opaque colour or to its text form; the text function asks the colour
 * function, so index 16 gives red from one and "#ff0000" from the other.
 */
#include "whiteboard/shapes/AnnotationColours.h"

QColor annotationColour(int index)
{
    static const QRgb table[16]
        = { qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(65, 65, 65), qRgb(0, 0, 0),
              qRgb(253, 30, 22), qRgb(254, 128, 67), qRgb(255, 254, 86), qRgb(252, 253, 126),
              qRgb(2, 254, 81), qRgb(1, 254, 129), qRgb(128, 254, 253), qRgb(0, 254, 252),
              qRgb(13, 62, 253), qRgb(126, 125, 252), qRgb(254, 70, 254), qRgb(255, 43, 128) };
    if (index < 0 || index > 15)
        return QColor(255, 0, 0);
    return QColor(table[index]);
}

QString annotationColourText(int index)
{
    return annotationColour(index).name();
}
