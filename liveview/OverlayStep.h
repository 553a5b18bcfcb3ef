#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>

// One step of the main window's history of overlay entries: a text written on the video, or a
// clear-all of the overlay.
struct OverlayStep
{
    // The tool index of a clear-all step.
    static constexpr int kClearAllTool = 15;

    int x = 0;
    int y = 0;
    int toolIndex = 0; // the Annotation_Tool_Index setting when the step was made
    int colorIndex = 0; // the Annotation_ColorState setting when the step was made
    QList<QPoint> points;
    QList<QFont> fonts; // one font for a text step
    QList<QString> texts; // one text for a text step
    int sequence = 0; // history length + 1 when the step was made
};
