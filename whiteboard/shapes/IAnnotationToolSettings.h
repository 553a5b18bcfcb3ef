#pragma once

#include <QString>

// What the tools read of the annotation settings each time they make an item. The host puts the
// program's settings behind it; without a host the settings' defaults answer.
class IAnnotationToolSettings
{
public:
    virtual ~IAnnotationToolSettings() = default;
    virtual int annotationColourIndex() const = 0; // "Annotation_ColorState"
    virtual int annotationPenWidth() const = 0; // "Annotation_PenWidth"
    virtual QString currentFontFamily() const = 0;
    virtual int currentFontSize() const = 0;
};
