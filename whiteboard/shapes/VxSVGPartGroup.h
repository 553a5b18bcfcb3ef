#pragma once

#include "whiteboard/shapes/VxSVGPartElement.h"

#include <memory>
#include <vector>

// A nested `g`: it owns the parts read inside it. It answers to its own id only, so the parts
// inside are never found by name, and it has no outline of its own.
class VxSVGPartGroup : public VxSVGPartElement
{
    Q_OBJECT
public:
    VxSVGPartGroup(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);
    ~VxSVGPartGroup() override;

    void addChild(std::unique_ptr<VxSVGPartElement> part);
    std::vector<VxSVGPartElement *> children() const;

private:
    std::vector<std::unique_ptr<VxSVGPartElement>> m_children;
};
