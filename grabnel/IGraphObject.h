#pragma once

namespace grabnel {

// The root of every pipeline object the library keeps in its slots. What else an object offers
// is asked with std::dynamic_pointer_cast, as a stage of one kind may serve several roles (a
// renderer is also the source of the video size and the frame counter).
class IGraphObject
{
public:
    virtual ~IGraphObject() = default;
};

} // namespace grabnel
