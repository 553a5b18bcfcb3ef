#pragma once

#include <QDomElement>
#include <QMatrix>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>

class IVxTemplateItem;
class VxSVGCenter;

// Every named thing of a shape template: the drawable parts and the computed defines. Elements
// are found by id and talk to each other only through keyed properties ("Point", "Points",
// "PointIndex", "Radius", "Line", ...), so a template can name any element in any role; a key an
// element does not know reads as an invalid value and is ignored when written.
class VxSVGElement : public QObject
{
    Q_OBJECT
public:
    VxSVGElement(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);
    ~VxSVGElement() override;

    // This element when id equals its id (exact comparison), else null.
    virtual VxSVGElement *findById(const QString &id);
    virtual QVariant property(const QString &key);
    virtual void setProperty(const QString &key, const QVariant &value);
    virtual void evaluate();
    virtual void assignFrom(VxSVGElement *other);
    virtual void translate(QPointF offset);
    virtual void setMatrix(const QMatrix &matrix);
    virtual void setPara(const QString &key, const QVariant &value);

    QString id() const { return m_id; }
    IVxTemplateItem *item() const { return m_item; }
    VxSVGCenter *center() const { return m_center; }
    QDomElement element() const { return m_element; }

protected:
    QString m_id;
    IVxTemplateItem *m_item;
    QDomElement m_element;
    VxSVGCenter *m_center;
};
