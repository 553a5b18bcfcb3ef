#pragma once

#include "whiteboard/shapes/VxSVGDefineElement.h"

#include <QFont>
#include <QPointF>
#include <QRectF>

// A label drawn with the shape, such as the end letters of a line segment: at a point that
// follows a reference ("samePoint") or at fixed coordinates ("null"), in a font made once at
// creation and a colour given as hexadecimal text ("0xff0000").
class VxSVGDefineText : public VxSVGDefineElement
{
    Q_OBJECT
public:
    VxSVGDefineText(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    void evaluate() override;
    void draw(QPainter *painter, int flag, IVxTemplateItem *item) override;

    QPointF point() const { return m_point; }
    QString text() const { return m_text; }
    QFont font() const { return m_font; }
    bool isTextVisible() const { return m_textVisible; }
    // The colour of the colour parameter, read now; black when it is no hexadecimal number.
    QColor colour() const;
    // The label's extent in the template's frame (5 x 5 at the point while it shows nothing).
    QRectF textBox() const;
    // The label as an outline whose baseline starts near the point, so it scales with the shape.
    QPainterPath labelOutline() const;

private:
    int textParameterIndex() const;
    int colourParameterIndex() const;

    QPointF m_point;
    QString m_text;
    QFont m_font;
    bool m_textVisible = true;
    bool m_allowScale = true;
};
