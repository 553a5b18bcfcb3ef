#include "VideoWindowWidget.h"

#include <QPainter>

namespace grabnel {

VideoWindowWidget::VideoWindowWidget(QWidget *owner, std::shared_ptr<PictureStore> store)
    : QWidget(owner)
    , store_(std::move(store))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    std::lock_guard<std::mutex> lock(store_->mutex);
    store_->window = this;
}

VideoWindowWidget::~VideoWindowWidget()
{
    // No picture event is posted to this window after this point.
    std::lock_guard<std::mutex> lock(store_->mutex);
    if (store_->window == this)
        store_->window = nullptr;
}

QEvent::Type VideoWindowWidget::pictureEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool VideoWindowWidget::event(QEvent *event)
{
    if (event->type() == pictureEvent()) {
        update();
        return true;
    }
    return QWidget::event(event);
}

void VideoWindowWidget::paintEvent(QPaintEvent *)
{
    QImage picture;
    {
        std::lock_guard<std::mutex> lock(store_->mutex);
        picture = store_->picture;
    }
    QPainter painter(this);
    if (picture.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The painter's own smooth scaling: 1.4 ms of one thread for a 1080p picture into a window
    // of 960 x 540, where a smoothly scaled copy costs 2.5 ms spread over the thread pool (and a
    // copy kept for repaints pays for itself only on the rare repaint without a new picture).
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture);
    ++store_->framesDrawn;
}

} // namespace grabnel
