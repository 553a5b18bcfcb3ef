#include "whiteboard/shapes/VxSVGCenter.h"

#include "whiteboard/shapes/IVxTemplateItem.h"
#include "whiteboard/shapes/VxSVGDefineBool.h"
#include "whiteboard/shapes/VxSVGDefineCircle.h"
#include "whiteboard/shapes/VxSVGDefineCustomizePoint.h"
#include "whiteboard/shapes/VxSVGDefineDis.h"
#include "whiteboard/shapes/VxSVGDefineLine.h"
#include "whiteboard/shapes/VxSVGDefineMatrix.h"
#include "whiteboard/shapes/VxSVGDefinePoint.h"
#include "whiteboard/shapes/VxSVGDefineText.h"
#include "whiteboard/shapes/VxSVGPartCircle.h"
#include "whiteboard/shapes/VxSVGPartEllipse.h"
#include "whiteboard/shapes/VxSVGPartGroup.h"
#include "whiteboard/shapes/VxSVGPartPath.h"
#include "whiteboard/shapes/VxSVGPartPolygon.h"
#include "whiteboard/shapes/VxSVGPartRect.h"
#include "whiteboard/shapes/VxSVGPartSingleline.h"

VxSVGCenter::VxSVGCenter(IVxTemplateItem *item, const QDomElement &root)
    : m_item(item)
{
    const QString type = item ? item->itemParameter(QStringLiteral("Type")).toString() : QString();
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.attribute(QStringLiteral("id")) == type) {
            m_templateElement = child;
            readGroup(child, nullptr);
            break;
        }
    }
}

VxSVGCenter::~VxSVGCenter()
{
    m_templateElement.clear();
    m_editors.clear();
    m_defineList.clear();
    m_partList.clear();
    m_defines.clear();
    m_parts.clear();
}

std::unique_ptr<VxSVGDefineElement> VxSVGCenter::createDefine(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
{
    const QString type = element.attribute(QStringLiteral("type"));
    if (type == QLatin1String("line"))
        return std::make_unique<VxSVGDefineLine>(center, item, element);
    if (type == QLatin1String("point"))
        return std::make_unique<VxSVGDefinePoint>(center, item, element);
    if (type == QLatin1String("dis"))
        return std::make_unique<VxSVGDefineDis>(center, item, element);
    if (type == QLatin1String("bool"))
        return std::make_unique<VxSVGDefineBool>(center, item, element);
    if (type == QLatin1String("circle"))
        return std::make_unique<VxSVGDefineCircle>(center, item, element);
    if (type == QLatin1String("matrix"))
        return std::make_unique<VxSVGDefineMatrix>(center, item, element);
    if (type == QLatin1String("text"))
        return std::make_unique<VxSVGDefineText>(center, item, element);
    if (type == QLatin1String("customizePoint"))
        return std::make_unique<VxSVGDefineCustomizePoint>(center, item, element);
    return nullptr;
}

std::unique_ptr<VxSVGPartElement> VxSVGCenter::createPart(const QDomElement &element)
{
    const QString tag = element.tagName();
    if (tag == QLatin1String("path"))
        return std::make_unique<VxSVGPartPath>(this, m_item, element);
    if (tag == QLatin1String("circle"))
        return std::make_unique<VxSVGPartCircle>(this, m_item, element);
    if (tag == QLatin1String("ellipse"))
        return std::make_unique<VxSVGPartEllipse>(this, m_item, element);
    if (tag == QLatin1String("line"))
        return std::make_unique<VxSVGPartSingleline>(this, m_item, element);
    if (tag == QLatin1String("polyline"))
        return std::make_unique<VxSVGPartPolyline>(this, m_item, element);
    if (tag == QLatin1String("polygon"))
        return std::make_unique<VxSVGPartPolygon>(this, m_item, element);
    if (tag == QLatin1String("rect"))
        return std::make_unique<VxSVGPartRect>(this, m_item, element);
    return nullptr;
}

void VxSVGCenter::readGroup(const QDomElement &group, VxSVGPartGroup *parent)
{
    for (QDomElement child = group.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        std::unique_ptr<VxSVGPartElement> part;
        if (child.tagName() == QLatin1String("g")) {
            auto nested = std::make_unique<VxSVGPartGroup>(this, m_item, child);
            readGroup(child, nested.get());
            part = std::move(nested);
        } else if (child.tagName() == QLatin1String("logic")) {
            for (QDomElement item = child.firstChildElement(); !item.isNull();
                 item = item.nextSiblingElement())
                readLogicChild(item);
            continue;
        } else {
            part = createPart(child);
        }
        if (!part)
            continue;
        if (parent) {
            parent->addChild(std::move(part));
        } else {
            m_partList.push_back(part.get());
            m_parts.push_back(std::move(part));
        }
    }
}

void VxSVGCenter::readLogicChild(const QDomElement &child)
{
    const QString tag = child.tagName();
    if (tag == QLatin1String("define")) {
        std::unique_ptr<VxSVGDefineElement> define = createDefine(this, m_item, child);
        if (!define)
            return;
        m_defineList.push_back(define.get());
        m_defines.push_back(std::move(define));
    } else if (tag == QLatin1String("editor")) {
        // An editor names a define written before it; one that names none is left out.
        auto *define = qobject_cast<VxSVGDefineElement *>(
            findElement(child.attribute(QStringLiteral("id"))));
        if (!define)
            return;
        define->loadEditor(child);
        m_editors.push_back(define);
    }
}

VxSVGElement *VxSVGCenter::findElement(const QString &id, bool exact)
{
    const QString name = exact ? id : id.section(QLatin1Char(':'), 0, 0);
    for (VxSVGPartElement *part : m_partList) {
        if (VxSVGElement *found = part->findById(name))
            return found;
    }
    for (VxSVGDefineElement *define : m_defineList) {
        if (VxSVGElement *found = define->findById(name))
            return found;
    }
    return nullptr;
}

void VxSVGCenter::evaluateElements()
{
    for (VxSVGDefineElement *define : m_defineList)
        define->evaluate();
    for (VxSVGPartElement *part : m_partList)
        part->evaluate();
}
