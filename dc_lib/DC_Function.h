#pragma once

#include "DC_Export.h"

// Helpers of the camera library that need no running stream.
class DC_EXPORT DC_Function
{
public:
    DC_Function();
    ~DC_Function();

    // Writes a JPEG of the picture of the sixth video packet of videoPath to jpegPath. Returns
    // true when the whole JPEG was written; false on a null path, a file that cannot be opened
    // or decoded, a video of fewer than six video packets, a decoder that holds the sixth
    // packet's picture back, or a JPEG file that cannot be written. Runs on any thread,
    // independently of any stream.
    bool createVideoThumbnail(const char *videoPath, const char *jpegPath);
};
