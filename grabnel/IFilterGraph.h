#pragma once

#include "IGraphObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace grabnel {

class IGraphPin;
class IGraphStage;

// The pipeline: its stages by name, and the connections between their pins.
class IFilterGraph : public virtual IGraphObject
{
public:
    virtual int32_t addStage(std::shared_ptr<IGraphStage> stage, const std::string &name) = 0;
    virtual int32_t removeStage(const std::shared_ptr<IGraphStage> &stage) = 0;
    virtual std::vector<std::shared_ptr<IGraphStage>> stages() = 0;
    // Connects an output pin to an input pin, putting the decoders and converters in between
    // that the two need to agree on a format.
    virtual int32_t connect(
        const std::shared_ptr<IGraphPin> &output, const std::shared_ptr<IGraphPin> &input)
        = 0;
};

} // namespace grabnel
