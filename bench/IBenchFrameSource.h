#pragma once

#include <cstdint>
#include <string>

// Decoded pictures as a viewer takes them from the library: each call hands out the oldest
// waiting picture and gives it back at once.
class IBenchFrameSource
{
public:
    struct Picture
    {
        int64_t pts = 0; // the picture's timestamp in its stream's time base
        int width = 0;
        int height = 0;
        int64_t handoutNs = 0; // steady clock, when the picture was handed out
        int64_t readNs = 0; // steady clock, when its packet was read (0: the source cannot tell)
        // steady clock, when the decoder put the picture in the list it is handed out from
        // (0: the source cannot tell)
        int64_t landedNs = 0;
    };

    enum Result { Delivered = 0, TimedOut = 1, Ended = 2 };

    virtual ~IBenchFrameSource() = default;
    virtual bool start(std::string *error) = 0;
    virtual Result next(unsigned timeoutMs, Picture *picture) = 0;
    virtual void stop() = 0;
    virtual std::string name() const = 0;
};
