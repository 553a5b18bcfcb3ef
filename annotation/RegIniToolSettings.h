#pragma once

#include "whiteboard/shapes/IAnnotationToolSettings.h"

// The whiteboard tools' view of the program's settings record.
class RegIniToolSettings : public IAnnotationToolSettings
{
public:
    int annotationColourIndex() const override;
    int annotationPenWidth() const override;
    QString currentFontFamily() const override;
    int currentFontSize() const override;
};
