#pragma once

#include <QColor>
#include <QString>

// The annotation palette's 16 colours, by the index the settings keep ("Annotation_ColorState").
// Any index outside 0-15 gives red. The palette and every tool colour with this one table.
QColor annotationColour(int index);
// The colour as colour text: "#" and six hexadecimal digits (alpha is always opaque).
QString annotationColourText(int index);
