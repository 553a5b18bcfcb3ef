#pragma once

#include "IGraphObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace grabnel {

class IGraphStage;

// The pipeline: its stages by name.
class IFilterGraph : public virtual IGraphObject
{
public:
    virtual int32_t addStage(std::shared_ptr<IGraphStage> stage, const std::string &name) = 0;
    virtual int32_t removeStage(const std::shared_ptr<IGraphStage> &stage) = 0;
    virtual std::vector<std::shared_ptr<IGraphStage>> stages() = 0;
};

} // namespace grabnel
