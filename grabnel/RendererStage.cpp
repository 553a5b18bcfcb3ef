/*
 * Turns incoming BGRA frames into images and shows the latest in a window placed inside the
 * client's widget. receive() puts each picture into the store shared with the window, under the
 * store's mutex, and posts an event to the window, so the source's thread does no painting. The
 * window exists only after setOwner() has been given a widget; until then the calls that show or
 * place it fail, while pictures are still stored.
 */
#include "RendererStage.h"

#include "Grabnel.h"

#include <QApplication>
#include <cstring>

namespace grabnel {

namespace {

// QImage calls this once the last image sharing the memory is gone, which drops that image's
// reference to the frame.
void releaseFrame(void *held)
{
    delete static_cast<std::shared_ptr<AVFrame> *>(held);
}

} // namespace

QImage wrapPicture(const std::shared_ptr<AVFrame> &frame)
{
    if (!frame || frame->format != AV_PIX_FMT_BGRA || frame->width <= 0 || frame->height <= 0
        || !frame->data[0])
        return QImage();
    const size_t rowBytes = size_t(frame->width) * 4;
    // The image reads the frame's memory in place while it can: whole 32-bit pixels, rows
    // going down. It holds the frame until the image and every copy of it are gone; the frame's
    // memory is not written while held, and writing to the image makes a copy of its own.
    if (frame->linesize[0] >= int(rowBytes) && frame->linesize[0] % 4 == 0
        && reinterpret_cast<uintptr_t>(frame->data[0]) % 4 == 0) {
        // The cleanup callback takes only a void pointer, so the reference to the frame lives on
        // the heap.
        auto *held = new std::shared_ptr<AVFrame>(frame);
        // The const pointer makes QImage treat the memory as read-only, so a write to the image
        // copies it first.
        QImage wrapped(static_cast<const uchar *>(frame->data[0]), frame->width, frame->height,
            frame->linesize[0], QImage::Format_RGB32, &releaseFrame, held);
        // A null image has not taken over the reference and will not call releaseFrame.
        if (wrapped.isNull())
            delete held;
        return wrapped;
    }
    // Rows stored bottom up end here: at width 640 and linesize -2560, row 2 is read 5120 bytes
    // before data[0].
    QImage picture(frame->width, frame->height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    for (int y = 0; y < frame->height; ++y)
        std::memcpy(
            picture.scanLine(y), frame->data[0] + ptrdiff_t(y) * frame->linesize[0], rowBytes);
    return picture;
}

RendererStage::RendererStage()
    : PipelineStage("renderer", 1, 0)
    , store_(std::make_shared<PictureStore>())
{ }

RendererStage::~RendererStage()
{
    // The owner widget may have destroyed the window already; the QPointer is then null and the
    // delete does nothing.
    delete window_.data();
}

bool RendererStage::accepts(int input, const MediaType &type) const
{
    return input == 0 && type.kind == MediaType::Kind::Frame && type.pixelFormat == AV_PIX_FMT_BGRA;
}

void RendererStage::receive(int, const MediaSample &sample)
{
    const AVFrame *frame = sample.frame.get();
    if (!frame || frame->format != AV_PIX_FMT_BGRA || frame->width <= 0 || frame->height <= 0)
        return;
    QImage picture = wrapPicture(sample.frame);
    // An unusable frame leaves the previous picture in place and is not counted.
    if (picture.isNull())
        return;
    std::lock_guard<std::mutex> lock(store_->mutex);
    store_->picture = std::move(picture);
    ++store_->framesDelivered;
    if (store_->window)
        QCoreApplication::postEvent(store_->window, new QEvent(VideoWindowWidget::pictureEvent()));
}

int32_t RendererStage::getVideoSize(int *width, int *height)
{
    {
        std::lock_guard<std::mutex> lock(store_->mutex);
        if (!store_->picture.isNull()) {
            *width = store_->picture.width();
            *height = store_->picture.height();
            return GRABNEL_S_OK;
        }
    }
    // Before the first picture: the size the connection agreed on.
    const MediaType type = inputType(0);
    // Without a connection inputType() gives an empty type, so the call fails and leaves both
    // outputs untouched.
    if (type.width <= 0 || type.height <= 0)
        return GRABNEL_E_FAIL;
    *width = type.width;
    *height = type.height;
    return GRABNEL_S_OK;
}

int32_t RendererStage::framesDrawn(int *frames)
{
    *frames = store_->framesDrawn;
    return GRABNEL_S_OK;
}

int32_t RendererStage::setVisible(bool visible)
{
    if (!window_)
        return GRABNEL_E_FAIL;
    window_->setVisible(visible);
    return GRABNEL_S_OK;
}

int32_t RendererStage::setOwner(void *owner)
{
    auto *ownerWidget = static_cast<QWidget *>(owner);
    owner_ = ownerWidget;
    if (!ownerWidget) {
        // This also clears window_, so a later owner gets a new window.
        delete window_.data();
        return GRABNEL_S_OK;
    }
    // Widgets need a QApplication; a plain QCoreApplication is not enough.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return GRABNEL_E_FAIL;
    if (window_) {
        window_->setParent(ownerWidget);
    } else {
        window_ = new VideoWindowWidget(ownerWidget, store_);
        window_->setGeometry(ownerWidget->contentsRect());
    }
    // Qt hides a widget when it moves to a new parent, so a reused window has to be shown again
    // too.
    window_->show();
    return GRABNEL_S_OK;
}

int32_t RendererStage::setWindowPosition(int left, int top, int width, int height)
{
    if (!window_)
        return GRABNEL_E_FAIL;
    window_->setGeometry(left, top, width, height);
    return GRABNEL_S_OK;
}

int32_t RendererStage::ownerClientSize(int *width, int *height)
{
    if (!owner_)
        return GRABNEL_E_FAIL;
    *width = owner_->contentsRect().width();
    *height = owner_->contentsRect().height();
    return GRABNEL_S_OK;
}

QImage RendererStage::latestPicture() const
{
    std::lock_guard<std::mutex> lock(store_->mutex);
    // The copy shares its pixels with the stored image and stays valid when the next picture
    // replaces that one.
    return store_->picture;
}

} // namespace grabnel
