#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace grabnel {

class IGraphStage;

// The places a preview chain takes the still grabber (see InsertSampleGrabber).
enum class GrabberForm {
    A, // tee's second output -> overlay -> grabber (RGB24) -> renderer
    B, // tee's second output -> grabber (RGB24) -> renderer
    C, // decompressor -> grabber (RGB32) -> colour converter -> renderer
    D, // decompressor -> overlay -> grabber (RGB24) -> colour converter -> renderer
    E, // overlay -> grabber (RGB24) -> renderer
    F, // decompressor -> grabber (RGB24) -> renderer
    G, // overlay (argument 1) or the second colour converter -> grabber (RGB32) -> renderer
};

// Puts a still grabber into the pipeline at the form's place and connects its chain link by
// link; 0, or the code of the link that failed (its text written).
// decompressor: the chain's decompressor for the forms that start at it (C, D, F); null takes
// the MJPEG decompressor when the pipeline has one, else the AVI Decompressor.
int32_t InsertSampleGrabber(
    GrabberForm form, int argument = 0, std::shared_ptr<IGraphStage> decompressor = nullptr);

// The bytes a caller's still buffer holds: width x height x 4 of the native video size (640 x 480
// without a renderer).
size_t StillBufferBytes();

} // namespace grabnel
