#pragma once

#include "whiteboard/shapes/IAnnotationToolSettings.h"
#include "whiteboard/shapes/VxModule.h"

#include <QString>

// Annotation settings with a font, for the tools that read them.
class TextToolSettings : public IAnnotationToolSettings
{
public:
    int annotationColourIndex() const override { return colourIndex; }
    int annotationPenWidth() const override { return 3; }
    QString currentFontFamily() const override { return family; }
    int currentFontSize() const override { return size; }

    int colourIndex = 99;
    QString family = QStringLiteral("Liberation Sans");
    int size = 24;
};

// Puts the settings in place for the tools for the test's length.
class TextToolSettingsInstalled
{
public:
    TextToolSettingsInstalled() { VxModule::setToolSettings(&settings); }
    ~TextToolSettingsInstalled() { VxModule::setToolSettings(nullptr); }

    TextToolSettings settings;
};
