#pragma once

#include "IGraphObject.h"

#include <memory>

namespace grabnel {

enum class PinDirection { Input, Output };

// One stage of a pipeline: a source, a decoder, a tee, an overlay, a renderer, a writer.
class IGraphStage : public virtual IGraphObject
{
public:
    // The index-th (from 0) connection point of the direction, or null.
    virtual std::shared_ptr<IGraphObject> pin(PinDirection direction, int index) = 0;
};

} // namespace grabnel
