#pragma once

#include <QDomElement>
#include <QJsonArray>
#include <QJsonObject>
#include <QMatrix>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

class IVxTemplateItem;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;
class VxSVGBuild;
class VxSVGDefineElement;
class VxSVGDefineText;
class VxSVGElement;
class VxSVGPartElement;
class VxSVGPartGroup;

// One live instance of a shape template for one item: the template whose id is the item's
// "Type", read into its top-level parts, defines, builds and handles in document order. It
// evaluates the template, keeps its box, paints it, finds and drags its handles (taking back a
// drag that breaks the handle's condition) and places the handles from stored control values.
// Coordinates: the template's own; the item's stored matrix, its flip matrix and a view matrix
// the caller passes lead to the screen in that order.
class VxSVGCenter
{
public:
    VxSVGCenter(IVxTemplateItem *item, const QDomElement &root);
    virtual ~VxSVGCenter();
    VxSVGCenter(const VxSVGCenter &) = delete;
    VxSVGCenter &operator=(const VxSVGCenter &) = delete;

    // The top-level part, else the define, whose id is the name; without exact lookup the name
    // is cut at its first ":" ("A:1" finds "A"). Parts inside a nested group are not found.
    VxSVGElement *findElement(const QString &id, bool exact = false);
    VxSVGBuild *findBuild(const QString &id);
    // One pass: every define in document order, then every top-level part. A define that names
    // a later one reads the value that one had after the previous pass.
    void evaluateElements();
    // The pass, then the builds, the handles' derived state and the template box.
    void rebuild();
    void runBuilds();
    void applyJson(const QJsonObject &json);
    // The box of the builds and the visible labels, computed now.
    QRectF templateRect();
    // The template box (computed while none is stored yet) under the item's stored matrix.
    QRectF boundingRect();
    bool isGeometryStale() const { return m_geometryStale; }
    // Places the handles from stored values x0, y0, x1, y1, ... less the offset (dx, dy); a y
    // within 1 of 10000 keeps the handle's height. out receives every point formed.
    void applyControl(
        const QJsonArray &values, float dx, float dy, QVector<QPointF> *out, bool apply);
    // The id of the visible handle within handle radius + 5 of a point in view coordinates.
    QString editorAt(const QMatrix &view, QPointF point);
    // A handle's point in view coordinates, or an invalid value for an id that names none.
    QVariant editorPoint(const QMatrix &view, const QString &id);
    void dragEditor(const QMatrix &view, const QString &id, QPointF point);
    // Moves a handle in template coordinates and keeps the item's box centred where it was.
    void moveEditor(const QString &id, QPointF point);
    QVariant setParameter(const QMatrix &view, const QString &key, const QVariant &value);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget,
        int state, bool flag);
    QPainterPath shapePath();

    const std::vector<VxSVGPartElement *> &parts() const { return m_partList; }
    const std::vector<VxSVGDefineElement *> &defines() const { return m_defineList; }
    const std::vector<VxSVGDefineElement *> &editors() const { return m_editors; }
    const std::vector<VxSVGBuild *> &builds() const { return m_buildList; }
    const std::vector<VxSVGDefineText *> &texts() const { return m_texts; }
    IVxTemplateItem *item() const { return m_item; }
    QDomElement templateElement() const { return m_templateElement; }
    int handleRadius() const { return m_handleRadius; }

    // The define a `define` element's "type" asks for, or null for an unknown type.
    static std::unique_ptr<VxSVGDefineElement> createDefine(
        VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

private:
    void readGroup(const QDomElement &group, VxSVGPartGroup *parent);
    void readLogicChild(const QDomElement &child);
    std::unique_ptr<VxSVGPartElement> createPart(const QDomElement &element);
    // Drags a handle, takes the drag back when its condition fails, and lays the shape out.
    void dragHandle(const QString &id, QPointF point);
    void storeTemplateBox();

    int m_handleRadius = 28;
    // Set until the first layout, so the first box is computed from the builds as they stand.
    bool m_geometryStale = true;
    QRectF m_templateBox;
    IVxTemplateItem *m_item;
    QDomElement m_templateElement;
    // Owned in document order; the raw lists are what callers walk.
    std::vector<std::unique_ptr<VxSVGBuild>> m_builds;
    std::vector<std::unique_ptr<VxSVGDefineElement>> m_defines;
    std::vector<std::unique_ptr<VxSVGPartElement>> m_parts;
    std::vector<VxSVGDefineElement *> m_defineList;
    std::vector<VxSVGPartElement *> m_partList;
    std::vector<VxSVGDefineElement *> m_editors;
    std::vector<VxSVGBuild *> m_buildList;
    std::vector<VxSVGDefineText *> m_texts;
};
