#pragma once

#include "IGraphObject.h"
#include "IGraphStage.h"

#include <memory>

namespace grabnel {

// A connection point of a stage. An output pin feeds exactly one input pin of another stage.
class IGraphPin : public virtual IGraphObject
{
public:
    virtual PinDirection direction() const = 0;
    // The pin at the other end, or null while unconnected.
    virtual std::shared_ptr<IGraphPin> connectedTo() = 0;
};

} // namespace grabnel
