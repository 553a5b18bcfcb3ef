#pragma once

#include <QDomElement>
#include <QString>
#include <memory>
#include <vector>

class IVxTemplateItem;
class VxSVGDefineElement;
class VxSVGElement;
class VxSVGPartElement;
class VxSVGPartGroup;

// One live instance of a shape template for one item: the template whose id is the item's
// "Type", read into its top-level parts and its defines in document order, and the defines the
// template's `editor` elements name. Elements find each other through findElement.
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
    // One pass: every define in document order, then every top-level part. A define that names
    // a later one reads the value that one had after the previous pass.
    void evaluateElements();

    const std::vector<VxSVGPartElement *> &parts() const { return m_partList; }
    const std::vector<VxSVGDefineElement *> &defines() const { return m_defineList; }
    const std::vector<VxSVGDefineElement *> &editors() const { return m_editors; }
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

    int m_handleRadius = 28;
    IVxTemplateItem *m_item;
    QDomElement m_templateElement;
    // Owned in document order; the raw lists are what callers walk.
    std::vector<std::unique_ptr<VxSVGDefineElement>> m_defines;
    std::vector<std::unique_ptr<VxSVGPartElement>> m_parts;
    std::vector<VxSVGDefineElement *> m_defineList;
    std::vector<VxSVGPartElement *> m_partList;
    std::vector<VxSVGDefineElement *> m_editors;
};
