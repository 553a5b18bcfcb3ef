#pragma once

#include "IGraphObject.h"

#include <cstdint>

namespace grabnel {

// The RTSP sender's own control operations, in the order the library calls them.
class IRtspServerControl : public virtual IGraphObject
{
public:
    virtual int32_t setParameter1(int value) = 0;
    virtual int32_t setParameter2(int value) = 0;
    virtual int32_t setName(const char *name128) = 0;
    virtual int32_t setParameter4(int value) = 0;
    virtual int32_t setParameter5(int first, int second, int third) = 0;
    virtual int32_t setParameter6(int value) = 0;
    virtual int32_t setParameter7(int value) = 0;
    // 1 on, 0 off.
    virtual int32_t setState(int state) = 0;
};

} // namespace grabnel
