#pragma once

#include "whiteboard/shapes/VxSVGDefineElement.h"

// A condition a handle drag must keep: a point lies strictly between two others ("inSegment"),
// or a distance passes its direction test and lies in a range ("satisfyRange").
class VxSVGDefineBool : public VxSVGDefineElement
{
    Q_OBJECT
public:
    VxSVGDefineBool(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    void evaluate() override;
    bool isSatisfied() override;

private:
    bool m_flag = true;
};
