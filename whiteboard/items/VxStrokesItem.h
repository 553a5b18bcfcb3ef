#pragma once

#include "whiteboard/items/VxDeletePixelImpl.h"
#include "whiteboard/items/VxInkPoint.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>

// An ink stroke: its samples (the centre line in local coordinates), the path through them, a pen
// and a colour. The stored matrix maps the samples into item coordinates and the graphics matrix
// adds the rotation by "Angle"; the samples themselves are never rotated. Concrete kinds say how
// the stroke is built and painted.
class VxStrokesItem : public VxPrimitiveItem, public VxDeletePixelImpl
{
    Q_OBJECT
    Q_INTERFACES(VxDeletePixelImpl)

public:
    explicit VxStrokesItem(const QString &type);
    // Copies the item base, the colour and "Width"; no samples, label back to the default.
    VxStrokesItem(const VxStrokesItem &other);
    ~VxStrokesItem() override;

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    // Item base
    void restoreGeometry(float angle, QMatrix matrix, QRectF box) override;
    bool containsPoint(QPointF p, const QVariantMap &options) override;
    bool intersectsPath(const QPainterPath &path, const QVariantMap &options) override;
    void initItemState() override;
    VxPrimitiveItem *clone() override;
    void setParameters(const QString &key, const QVariant &value) override;
    QVariant getParameters(const QString &key) override;
    void translateBy(float dx, float dy) override;
    void rotateBy(QPointF centre, float radians) override;
    void scaleBy(QPointF anchor, float sx, float sy) override;
    void applyRotation() override;
    void toJSONObj(QJsonObject &json) override;
    void fromJSONObj(QJsonObject &json) override;
    QRectF boundingBox() override;

    virtual QPainterPath hitStrokePath();
    virtual VxStrokesItem *createSibling() = 0;
    virtual void setPoints(const VxInkPointVector &points);
    virtual bool hitTestLocal(QPointF p);
    // Recomputes the mapped path and the bounding box from the path and the stored matrix.
    virtual void updateGeometry();
    virtual void addErasedPath(const QPainterPath &shape);

    // Pixel erasing: each eraser step (scene coordinates) cuts the runs that are left of the
    // samples and hides the erased area at once; commitErase turns the runs into new strokes (not
    // in any scene, tagged) and ends the erase. The stroke's own samples and outline stay as they
    // were, so it can be put back whole.
    bool erasePixels(QPointF from, QPointF to, int size) override;
    QVector<VxPrimitiveItem *> commitErase() override;
    // Makes this (fresh) stroke the piece of source that run describes; the run's samples carry
    // their index in source, or -1 for a sample placed where the eraser cut.
    virtual void initFromRun(const VxInkPointVector &run, VxStrokesItem *source);
    // Gives a piece made from this stroke's samples this stroke's scale, mirroring and rotation,
    // so that it shows exactly where that part of this stroke was. Answers the piece.
    VxStrokesItem *placeSplitPiece(VxStrokesItem *piece);
    const QVector<VxInkPointVector> &runs() const { return m_runs; }
    const QPainterPath &erasedRegion() const { return m_erasedRegion; }

    const VxInkPointVector &points() const { return m_points; }
    const QPainterPath &path() const { return m_path; }
    const QPainterPath &mappedPath() const { return m_mappedPath; }
    const QPen &pen() const { return m_pen; }
    QColor colour() const { return m_colour; }
    bool isDrawing() const { return m_drawing; }
    bool isSolid() const { return m_solid; }

    // The samples an "XY" text holds: first sample absolute, then differences. A trailing comma is
    // allowed; an unpaired last number is dropped.
    static VxInkPointVector pointsFromXY(const QString &text);
    static QString xyText(const VxInkPointVector &points);

protected:
    // The mapped path, the box and the hit outline all follow the stored matrix.
    void storedMatrixChanged() override;
    void applyPenDefaults();
    void applyColour();
    QMatrix contentMatrix();
    // Cut the runs by the disc or by the band along a-b; whether any segment met the shape.
    bool splitRunsByCircle(QPointF centre, float radius);
    bool splitRunsBySegment(QPointF a, QPointF b, float halfWidth);
    // Removes the two-sample runs shorter than half a unit.
    void dropShortRuns();
    // Ends the clipping of the painting by the erased region.
    virtual void clearErasedPath();

    QColor m_colour { 255, 0, 0, 255 };
    VxInkPointVector m_points;
    QPainterPath m_path;
    QPen m_pen;
    bool m_drawing = false;
    bool m_solid = true;
    QVector<VxInkPointVector> m_runs;
    QPainterPath m_mappedPath;
    QPainterPath m_hitPathCache;
    QPainterPath m_erasedRegion;
};

Q_DECLARE_METATYPE(QPainterPath *)
