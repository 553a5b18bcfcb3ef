/*
 * Reads colour, pen width and font settings straight from the global g_RegIniInfo, keeping no
 * copy, so each call returns the current value.
 */
#include "annotation/RegIniToolSettings.h"

#include "store/RegIniInfo.h"

int RegIniToolSettings::annotationColourIndex() const
{
    return g_RegIniInfo.Annotation_ColorState;
}

int RegIniToolSettings::annotationPenWidth() const
{
    return g_RegIniInfo.Annotation_PenWidth;
}

QString RegIniToolSettings::currentFontFamily() const
{
    return g_RegIniInfo.currentFontFamily;
}

int RegIniToolSettings::currentFontSize() const
{
    return g_RegIniInfo.currentFontSize;
}
