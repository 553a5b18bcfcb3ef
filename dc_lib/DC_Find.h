#pragma once

#include "DC_Export.h"
#include "DC_Types.h"

#include <cstddef>
#include <memory>

// Finds the capture devices and tells which of them are this system's cameras, and which
// model each one is. Construct, initialize, then getSources as often as needed. All calls run
// on the caller's thread; one finder is used from one thread at a time.
class DC_EXPORT DC_Find
{
public:
    // The location buffer the program passes to the two-argument getDevModelwithLocation.
    static constexpr size_t kLocationBufferSize = 256;

    DC_Find();
    ~DC_Find();
    DC_Find(const DC_Find &) = delete;
    DC_Find &operator=(const DC_Find &) = delete;

    // Looks for video and audio input devices; false (with a debug line) when either kind has
    // none. getSources lists only the kinds found here.
    bool initialize();

    // Appends every device name, the formats of the deviceNumber-th supported camera and of
    // the audioIndex-th microphone, and sets videoDevice and audioDevice (see DC_Types.h).
    // Only appends: a caller asking again clears the record first.
    void getSources(DC_CaptureFormats *formats);

    // Model number of the index-th (from 0) supported camera, 0 when there is none. The
    // camera is the one getSources selects for deviceNumber index.
    int getDevModel(int index);
    // As getDevModel; also copies the camera's USB location (for example "1-2.3") into
    // location, cut to fit locationSize bytes with its NUL. Without a location the buffer is
    // left as it is.
    int getDevModelwithLocation(char *location, size_t locationSize, int index);
    // The same with a buffer of kLocationBufferSize bytes.
    int getDevModelwithLocation(char *location, int index);

    // Whether the USB ids (hex, any case) are those of a supported camera; sets *model then.
    // Null texts are not.
    bool checkIsVosmarModel(const char *vendorId, const char *productId, int *model);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
