#pragma once

#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/shapes/IVxTemplateItem.h"

#include <QDomElement>
#include <QMap>
#include <QSizeF>
#include <QStringList>
#include <QVector>
#include <memory>

class VxSVGCenter;

// A whiteboard item drawn by one template of the shape-template document: the template gives its
// outline, adjust handles and box; the item keeps the colours the template paints with, creates
// itself from a press and drag (keeping the template's proportions) and carries the template's
// handle positions through JSON ("Control").
class VxDisciplineItem : public VxPrimitiveItem, public IVxTemplateItem
{
    Q_OBJECT
public:
    // root: the template document's root element; the template used is the one whose id is
    // templateId.
    VxDisciplineItem(const QString &templateId, const QDomElement &root);
    VxDisciplineItem(const VxDisciplineItem &other);
    ~VxDisciplineItem() override;

    // The names of the colours a template can paint with, in their fixed order.
    static const QStringList &colourKeys();
    // Reads a colour as JSON carries it: "a,r,g,b", "r,g,b", a colour name, or
    // {"Solid": rgba bits, "Alpha": fraction}.
    static QColor colourFromJson(const QJsonValue &value);

    VxSVGCenter *templateCenter() const { return m_center.get(); }
    QVariant colour(const QString &key) const { return m_colours.value(key); }
    void setColour(const QString &key, const QColor &colour) { m_colours.insert(key, colour); }
    QVector<QPointF> controlPoints() const { return m_controlPoints; }

    // Hooks for the shape items built on this one.
    virtual void applyTemplateTexts() { }
    virtual void colorsLoaded() { }

    VxDisciplineItem *clone() override;
    void setParameters(const QString &key, const QVariant &value) override;
    QVariant getParameters(const QString &key) override;
    QString adjustPointAt(QPointF p) override;
    void updateAdjustPoint(const QString &name, const QVariant &value) override;
    QSet<int> handleSet() override;
    void translateBy(float dx, float dy) override;
    void rotateBy(QPointF centre, float radians) override;
    void scaleBy(QPointF anchor, float sx, float sy) override;
    void restoreGeometry(float angle, QMatrix matrix, QRectF box) override;
    void toJSONObj(QJsonObject &json) override;
    void fromJSONObj(QJsonObject &json) override;
    void touchBegin(QPointF p, const QVariantMap &params) override;
    void touchMove(QPointF p, const QVariantMap &params) override;
    void touchEnd(QPointF p, const QVariantMap &params) override;
    void setEditable(bool editable) override;
    bool containsPoint(QPointF p, const QVariantMap &options) override;
    bool intersectsPath(const QPainterPath &path, const QVariantMap &options) override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    using VxCoverLayer::paint;

    // Lays the template out again and scales the kinds that are drawn larger than their template.
    void settleTemplate();
    // Scales the item to the template's own size about its centre.
    void scaleToNaturalSize();

    // IVxTemplateItem
    QVariant itemParameter(const QString &key) override { return getParameters(key); }
    void setItemParameter(const QString &key, const QVariant &value) override
    {
        setParameters(key, value);
    }
    QMatrix itemStoredMatrix() override { return m_storedMatrix; }
    QMatrix itemFlipMatrix() override;
    QMatrix itemSceneMatrix() override { return graphicsMatrix(); }
    QRectF itemBoundingBox() override { return boundingBox(); }
    void setItemBoundingBox(const QRectF &box) override { setBoundingBox(box, true); }
    void moveItemBy(QPointF offset) override;
    float lineWidthFor(const QString &partId) override;
    Qt::PenStyle penStyleFor(const QString &partId) override;
    QString fillColorKey(const QString &buildId) override;
    QString lineColorKey(const QString &buildId) override;
    QString liquidColorKey(const QString &buildId, const QString &defineId) override;
    QColor colorFor(const QString &kind, const QString &key) override;
    void customizeBuild(VxSVGBuild *build, QPainterPath *outline) override;

protected:
    // The stored matrix handed to the template's builds.
    void applyDataMatrix();
    // Rebuilds the template, or only refreshes it when its geometry is current.
    void refreshTemplate();
    void takeBoundingBox();
    // The stored matrix to the builds, a rebuild, and the item's box from the template.
    void relayout();
    void applyKindScale();

    float m_xCreate = 0.0f;
    float m_yCreate = 0.0f;
    QVector<QPointF> m_controlPoints;
    QDomElement m_root;
    std::unique_ptr<VxSVGCenter> m_center;
    QMap<QString, QVariant> m_colours;
    QPointF m_startPoint;
    QPointF m_currentPoint;
    QSizeF m_targetSize;
    QSizeF m_startSize;
    bool m_needFill = false;
    bool m_flatLine = false;
    QRectF m_templateRect;
    bool m_showAdjust = true;
};
