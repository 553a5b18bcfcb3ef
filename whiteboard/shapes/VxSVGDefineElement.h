#pragma once

#include "whiteboard/shapes/VxSVGElement.h"

#include <QJsonObject>
#include <QStringList>

class QPainter;

// A computed value of a template's `logic`: a point, line, distance, circle, flag, matrix, text
// or free point. The kind reads the parameters ("para1", "para2", ...) its "method" needs and
// computes its value once at creation, when only the parts and the defines written before it
// exist; evaluate() computes it again from the current parameters. A reference that finds
// nothing, or too few parameters, leaves the value as it was.
class VxSVGDefineElement : public VxSVGElement
{
    Q_OBJECT
public:
    VxSVGDefineElement(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);
    ~VxSVGDefineElement() override;

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    // "ParaN" replaces parameter N (counted from 1) with the value's text, when there is one;
    // the value is computed anew only by the next evaluation.
    void setPara(const QString &key, const QVariant &value) override;

    virtual bool isSatisfied();
    // Moves a handle to target and returns the point it had before; the base moves nothing.
    virtual QPointF dragTo(QPointF target);
    virtual void loadEditor(const QDomElement &editor);
    virtual void applyJson(const QJsonObject &json);
    // The admissible drag target for a handle at current; the base answers (0, 0).
    virtual QPointF constrain(QPointF current, QPointF target);
    virtual void draw(QPainter *painter, int flag, IVxTemplateItem *item);

    QString method() const { return m_method; }
    QStringList parameters() const { return m_parameters; }
    bool isVisible() const { return m_visible; }

protected:
    // Appends the texts of para1 .. paraCount (absent ones as empty texts).
    void readParameters(int count);
    // Appends paraN when the element has it; else the default, unless that is null.
    void readOptionalParameter(int n, const QString &defaultText = QString());
    // Parameter n counted from 0; empty when there are fewer.
    QString parameter(int n) const { return m_parameters.value(n); }
    bool hasParameters(int count) const { return m_parameters.size() >= count; }

    QString m_method;
    QStringList m_parameters;
    bool m_visible = true;
};
