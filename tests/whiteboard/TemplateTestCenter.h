#pragma once

#include "whiteboard/TemplateTestOwner.h"
#include "whiteboard/shapes/ShapeTemplateDocument.h"
#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGDefineElement.h"
#include "whiteboard/shapes/VxSVGPartElement.h"

#include <memory>

// A template instance for one template: the test's own `g` content (parts and logic) or a
// template of the built-in document, with the owner item it reads its "Type" from.
struct TemplateTestCenter
{
    // body: the children of the template's `g`, e.g. "<path id='A' d='M0,0'/><logic>...</logic>"
    static TemplateTestCenter fromBody(const QString &body)
    {
        TemplateTestCenter t;
        t.document.setContent(QString("<svg><g id=\"T\">%1</g></svg>").arg(body));
        t.owner->parameters.insert("Type", "T");
        t.center = std::make_unique<VxSVGCenter>(t.owner.get(), t.document.documentElement());
        return t;
    }
    static TemplateTestCenter fromDocument(const QString &type)
    {
        TemplateTestCenter t;
        t.document = shapeTemplateDocument();
        t.owner->parameters.insert("Type", type);
        t.center = std::make_unique<VxSVGCenter>(t.owner.get(), t.document.documentElement());
        return t;
    }

    VxSVGElement *operator[](const QString &id) const { return center->findElement(id); }
    QPointF point(const QString &id) const { return (*this)[id]->property("Point").toPointF(); }
    QVector<QPointF> points(const QString &id) const
    {
        return (*this)[id]->property("Points").value<QVector<QPointF>>();
    }
    template <typename T> T *as(const QString &id) const { return qobject_cast<T *>((*this)[id]); }

    QDomDocument document;
    std::unique_ptr<TemplateTestOwner> owner = std::make_unique<TemplateTestOwner>();
    std::unique_ptr<VxSVGCenter> center;
};
