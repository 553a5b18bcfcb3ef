#pragma once

#include "IBasicVideo.h"
#include "IQualProp.h"
#include "IVideoWindow.h"
#include "PipelineStage.h"
#include "VideoWindowWidget.h"

#include <QPointer>

namespace grabnel {

// A BGRA picture as an image: over the frame's own memory when its rows allow (the image keeps
// the frame alive), else copied. A null image for any other frame.
QImage wrapPicture(const std::shared_ptr<AVFrame> &frame);

// The video renderer: takes BGRA pictures, keeps the latest for its video window and counts
// the pictures the window drew. One stage serves every renderer variant of the library; the
// variants differ only in the name they join the pipeline under. The window is made, placed
// and shown on the GUI thread; pictures arrive on the source's thread.
class RendererStage : public PipelineStage,
                      public IBasicVideo,
                      public IQualProp,
                      public IVideoWindow
{
public:
    RendererStage();
    ~RendererStage() override;

    bool accepts(int input, const MediaType &type) const override;
    MediaType outputType(int) const override { return MediaType(); }
    void receive(int input, const MediaSample &sample) override;

    int32_t getVideoSize(int *width, int *height) override;
    int32_t framesDrawn(int *frames) override;

    int32_t setVisible(bool visible) override;
    // owner: the client's QWidget.
    int32_t setOwner(void *owner) override;
    int32_t setWindowPosition(int left, int top, int width, int height) override;
    int32_t ownerClientSize(int *width, int *height) override;

    // The latest picture received (empty before the first); for tests and stills.
    QImage latestPicture() const;
    int framesDelivered() const { return store_->framesDelivered; }
    QWidget *videoWindow() const { return window_; }

private:
    std::shared_ptr<PictureStore> store_;
    QPointer<QWidget> owner_;
    QPointer<VideoWindowWidget> window_;
};

} // namespace grabnel
