#pragma once

#include "whiteboard/shapes/VxModuleDiscipline.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

class VxBasicGraphItem;

// The shape tools the canvas makes for its 32 shape tool ids (module id "ID_MODULE_SHAPE"). Four
// ids draw a shape: "ID_BASIC_2D_RECTANGLE" a rectangle, "ID_BASIC_2D_ELLIPSE" an ellipse,
// "ID_BASIC_2D_SEGMENT" a line and "ID_BASIC_2D_SEGMENT_WITH1ARROW" a line with an arrowhead at
// its second end; the other 28 are accepted and draw nothing. Each shape is styled from the
// annotation settings read when it is made: the palette colour for line, fill colour and label,
// the pen width, no fill, solid line, and the run-time font for its label.
class VxModuleBasicGraph : public VxModuleDiscipline
{
    Q_OBJECT

public:
    enum class ShapeKind { None, Rectangle, Ellipse, Segment };

    // A tool id, the id of its template group in the document, and what it draws.
    struct ShapeRow
    {
        const char *toolId;
        const char *templateId;
        ShapeKind kind;
        int arrowType; // segments: 0 no arrowhead, 1 one at the second end
    };

    explicit VxModuleBasicGraph(const QString &templateFile = templateResource());

    // Makes the shape for a tool id or a template group id, styled, as the current item; makes
    // nothing without a current slide or for an id that draws nothing.
    void createItem(const QString &itemId, QVariantMap params) override;

    // The 32 rows in the order an id is matched against them.
    static const QVector<ShapeRow> &shapeRows();
    // The row whose tool id or template group id is id; null when none is.
    static const ShapeRow *shapeRowFor(const QString &id);
    // Whether an id takes the segment record instead of the style record.
    static bool isSegmentId(const QString &id);

    // The label format a new shape's text gets (colour and run-time font of the settings).
    static QJsonObject labelFormatRecord();
    // The style a new shape gets: palette colour, pen width, solid line, not filled, opaque.
    static QJsonObject styleRecord();
    // What a new segment gets instead: only its line colour, width and line mode.
    static QJsonObject segmentRecord(const QJsonObject &style);

private:
    VxBasicGraphItem *makeShape(const ShapeRow &row) const;
};
