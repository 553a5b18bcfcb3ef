#pragma once

#include "IGdiOverlay.h"
#include "PipelineStage.h"

#include <QImage>
#include <mutex>

namespace grabnel {

// Lays a drawing surface over every BGRA picture: surface pixels of the key colour (white by
// default) leave the video visible, every other pixel replaces it. The surface is stretched to
// the picture when their sizes differ. Drawing is on only after drawingSwitch(1).
class OverlayStage : public PipelineStage, public IGdiOverlay
{
public:
    OverlayStage();

    bool accepts(int input, const MediaType &type) const override;
    MediaType outputType(int output) const override;
    void receive(int input, const MediaSample &sample) override;

    int32_t getSurface(QImage **surface) override;
    int32_t releaseSurface(QImage **surface) override;
    int32_t setKeyColor(uint32_t rgb) override;
    int32_t drawingSwitch(int on) override;
    int32_t eraseSurface() override;

    // Sizes the surface (key colour everywhere).
    void setSurfaceSize(int width, int height);

private:
    std::mutex mutex_;
    QImage surface_; // drawn on by the GUI thread
    QImage shown_; // what is laid over the pictures
    uint32_t key_ = 0xFFFFFF;
    bool on_ = false;
};

} // namespace grabnel
