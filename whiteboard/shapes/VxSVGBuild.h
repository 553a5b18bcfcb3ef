#pragma once

#include <QDomElement>
#include <QMatrix>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <memory>

class IVxTemplateItem;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;
class VxSVGCenter;

// One `build` of a template: an outline drawn by steps over the template's points and parts
// ("M", "L", "LA", "A", "SAME"), or by the item's own code ("customize" "1"), with the liquid
// segments that point handles fill inside it.
class VxSVGBuild
{
public:
    VxSVGBuild(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);
    virtual ~VxSVGBuild();
    VxSVGBuild(const VxSVGBuild &) = delete;
    VxSVGBuild &operator=(const VxSVGBuild &) = delete;

    // Makes the outline anew and its box (at least 2 units thick when it has several elements).
    void run();
    void paint(
        QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget, bool flag);
    QVariant property(const QString &key) const;
    void setProperty(const QString &key, const QVariant &value);
    void addSegment(const QString &id);
    void setSegmentGeometry(const QString &id, const QRectF &rect, const QMatrix &transform);
    // A step {"action", "para"} read from the `process` attribute.
    void addStep(const QString &action, const QString &para);

    QString id() const { return m_id; }
    QString customize() const { return m_customize; }
    bool isVisible() const { return m_visible; }
    QRectF box() const { return m_box; }
    const QPainterPath &outline() const { return *m_outline; }
    const QVector<QVariantMap> &steps() const { return m_steps; }
    const QVector<QVariantMap> &segments() const { return m_segments; }

private:
    void paintSegments(QPainter *painter, const QPainterPath &mapped);

    VxSVGCenter *m_center;
    IVxTemplateItem *m_item;
    QDomElement m_element;
    QVector<QVariantMap> m_steps;
    QRectF m_box;
    std::unique_ptr<QPainterPath> m_outline;
    QString m_id;
    QVector<QVariantMap> m_segments;
    bool m_visible = true;
    QString m_customize;
};

// One cubic for the elliptic arc about (cx, cy) from start through sweep (radians): the points
// x0, y0 .. x3, y3, in single precision apart from the sine and cosine.
QVector<float> arcToCubic(float cx, float cy, float rx, float ry, float start, float sweep);
