/*
 * Takes ownership of nested parts in the order they are added and links each back to its group.
 */
#include "whiteboard/shapes/VxSVGPartGroup.h"

VxSVGPartGroup::VxSVGPartGroup(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGPartElement(center, item, element)
{ }

VxSVGPartGroup::~VxSVGPartGroup() = default;

void VxSVGPartGroup::addChild(std::unique_ptr<VxSVGPartElement> part)
{
    if (!part)
        return;
    part->setParentGroup(this);
    m_children.push_back(std::move(part));
}

// The list is a copy, but the parts it points to still belong to the group and die with it.
std::vector<VxSVGPartElement *> VxSVGPartGroup::children() const
{
    std::vector<VxSVGPartElement *> parts;
    for (const auto &child : m_children)
        parts.push_back(child.get());
    return parts;
}
