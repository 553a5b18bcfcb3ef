#pragma once

#include "whiteboard/items/VxInkPoint.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QVector>

// The outline a select or eraser stroke draws while it is in progress. Three modes: the eraser's
// 28 by 28 square that follows the pointer (type "ZtStrokesSelectForDelete"), the rectangle a
// mouse press spans, and a smoothed free lasso for input that is not a mouse press. The outline
// is in slide coordinates; "Path" answers a pointer to it.
class VxStrokesSelect : public VxPrimitiveItem
{
    Q_OBJECT

public:
    enum class Mode { EraserSquare, Rectangle, FreeLasso };

    explicit VxStrokesSelect(const QString &type);

    void touchBegin(QPointF p, const QVariantMap &params) override;
    void touchMove(QPointF p, const QVariantMap &params) override;
    void touchEnd(QPointF p, const QVariantMap &params) override;
    QVariant getParameters(const QString &key) override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;

    Mode mode() const { return m_mode; }
    const QPainterPath &outline() const { return m_outline; }
    int sampleCount() const { return int(m_points.size()); }
    float length() const { return m_length; }
    // The weighted mean of sample k and up to four before it (weights 1, 2, 3, 5, 8, oldest
    // first).
    QPointF smoothedSample(int k) const;

private:
    void setOutline(const QPainterPath &outline);
    void placeEraserSquare(QPointF p);

    QColor m_lassoColour { 255, 0, 0 };
    QVector<VxInkPoint> m_points;
    QPointF m_lastPoint;
    QPainterPath m_outline;
    QPen m_lassoPen;
    int m_smoothedIndex = 0;
    QList<int> m_weights { 1, 2, 3, 5, 8 };
    float m_length = 0;
    QPointF m_startPoint;
    QPointF m_currentPoint;
    QPen m_framePen;
    QColor m_fillColour;
    Mode m_mode = Mode::FreeLasso;
    QPainterPath m_smoothedPath;
};
