#pragma once

#include "whiteboard/shapes/VxBasicGraphItem.h"

// The line and the arrow the shape tool draws: a straight segment between the template's handles
// "DEP0" and "DEP1", drawn in its own "LineColor" (dark grey until styled) with the pen style of
// "ArtObj_Style", optionally with arrowheads (arrow type 1 at "DEP1", 2 at both ends; drawn only
// on the arrow template, whose build the item draws itself), and optional labels at its ends.
// While it is dragged out its free end snaps to the horizontal and the vertical; it ends exactly
// where it is released. It is hit within 10 units beyond half its width on either side of the
// line, its two end handles stand in for the frame's resize handles, and it is never painted
// mirrored: mirroring moves its ends instead.
class VxBasicSegmentItem : public VxBasicGraphItem
{
    Q_OBJECT

public:
    // Ends closer than this draw no arrowhead: the head's direction is undefined.
    static constexpr float kArrowMinimumLength = 1e-3f;

    // arrowType: 0 a plain line, 1 an arrowhead at the second end, 2 at both ends.
    VxBasicSegmentItem(const QString &type, const QDomElement &templateRoot, int arrowType);
    VxBasicSegmentItem(const VxBasicSegmentItem &other);

    int arrowType() const { return m_arrowType; }
    int style() const { return m_style; }
    QString firstEndLabel() const { return m_firstEndLabel; }
    QString secondEndLabel() const { return m_secondEndLabel; }

    virtual void mirrorVertically();
    virtual void mirrorHorizontally();
    // Mirrors both ends about the box centre as the flip flags say; the box stays where it was.
    virtual void applyMirror();

    VxBasicSegmentItem *clone() override;
    void setParameters(const QString &key, const QVariant &value) override;
    QVariant getParameters(const QString &key) override;
    void toJSONObj(QJsonObject &json) override;
    void fromJSONObj(QJsonObject &json) override;
    void touchBegin(QPointF p, const QVariantMap &params) override;
    void touchMove(QPointF p, const QVariantMap &params) override;
    void touchEnd(QPointF p, const QVariantMap &params) override;
    QSet<int> handleSet() override;
    QMatrix flipMatrix(QPointF centre) override;
    void snapEndPoint(const QString &key, bool on) override;
    void applyTemplateTexts() override;
    void customizeBuild(VxSVGBuild *build, QPainterPath *outline) override;
    QColor colorFor(const QString &kind, const QString &key) override;
    Qt::PenStyle penStyleFor(const QString &partId) override;
    bool containsPoint(QPointF p, const QVariantMap &options) override;
    void paintSelection(QPainter *painter) override;
    QPainterPath shape() const override;

private:
    // Moves an end handle to a point in item coordinates.
    void placeEnd(const QString &key, QPointF p);
    void showEndTexts(bool visible);
    // Barbs at tip, 30 degrees either side of the line from tail, 6 times the width long.
    void addArrowHead(QPainterPath *path, QPointF tail, QPointF tip);
    QPointF endPoint(const QString &key);

    QString m_firstEndLabel;
    QString m_secondEndLabel;
    int m_arrowType = 0;
    int m_style = 0;
};
