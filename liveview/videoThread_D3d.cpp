#include "liveview/videoThread_D3d.h"

#include "liveview/ConnectionLostBox.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/RecvFrameSource.h"
#include "platform/Log.h"

#include <QTimer>

videoThread_D3d::videoThread_D3d(
    QObject *parent, LiveVideoWidget *surface, std::shared_ptr<IWarningBox> connectionBox)
    : QObject(parent)
    , surface_(surface)
    , connectionBox_(
          connectionBox ? std::move(connectionBox) : std::make_shared<ConnectionLostBox>())
    , framesShown_(std::make_shared<std::atomic<quint64>>(0))
{
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &videoThread_D3d::refleshVideo_VosmarThreadRender);
    timer_->start(kTickMs);
}

videoThread_D3d::~videoThread_D3d()
{
    forgetWake();
}

void videoThread_D3d::setRecv(DC_Recv *recv)
{
    forgetWake();
    recvSource_ = recv ? std::make_unique<RecvFrameSource>(recv) : nullptr;
    useSource(recvSource_.get());
}

void videoThread_D3d::setFrameSource(ILiveFrameSource *source)
{
    forgetWake();
    recvSource_.reset();
    useSource(source);
}

void videoThread_D3d::useSource(ILiveFrameSource *source)
{
    source_ = source;
    captureWaitMs_ = kCaptureTimeoutMs;
    if (!source)
        return;
    auto wake = std::make_shared<Wake>();
    wake->renderer = this;
    // Runs on the source's thread: queues one wake-up unless one is queued already.
    const bool announces = source->setPictureListener([wake] {
        std::lock_guard<std::mutex> lock(wake->mutex);
        if (!wake->renderer || wake->pending)
            return;
        wake->pending = true;
        // Dropped by Qt should the renderer be deleted before the GUI thread gets to it.
        QMetaObject::invokeMethod(
            wake->renderer, [renderer = wake->renderer, wake] { renderer->pictureAnnounced(wake); },
            Qt::QueuedConnection);
    });
    if (announces) {
        wake_ = std::move(wake);
        captureWaitMs_ = 0;
    }
}

void videoThread_D3d::forgetWake()
{
    if (!wake_)
        return;
    // The source may already be gone, so its listener is not touched: the listener only ever
    // reaches the renderer through the record, and waits here for a call in progress.
    const std::shared_ptr<Wake> wake = std::move(wake_);
    std::lock_guard<std::mutex> lock(wake->mutex);
    wake->renderer = nullptr;
}

void videoThread_D3d::pictureAnnounced(const std::shared_ptr<Wake> &wake)
{
    {
        std::lock_guard<std::mutex> lock(wake->mutex);
        wake->pending = false;
        if (!wake->renderer)
            return; // from a source given up meanwhile
    }
    if (timer_)
        refleshVideo_VosmarThreadRender();
}

void videoThread_D3d::stopTimer()
{
    if (!timer_)
        return;
    timer_->stop();
    timer_->disconnect(this);
    timer_->deleteLater();
    timer_ = nullptr;
}

void videoThread_D3d::stopRender(DC_Recv *)
{
    stopTimer();
    forgetWake();
    source_ = nullptr;
    recvSource_.reset();
}

void videoThread_D3d::refleshVideo_VosmarThreadRender()
{
    if (!source_)
        return;
    DC_Video_Frame frame {};
    lastResult_ = source_->captureVideo(&frame, captureWaitMs_);
    if (lastResult_ == DC_Success) {
        if (surface_ && surface_->presentFrame(frame))
            framesShown_->fetch_add(1);
        source_->freeVideo(&frame);
        return;
    }
    if (lastResult_ != DC_NotRunning)
        return; // nothing new within the wait: the last picture stays

    // The camera or the link is gone. The timer stops first, so that no tick runs while the
    // receivers stop the preview or while the message is open, and no second message can
    // follow; the stream is forgotten because the receivers delete it.
    qCDebug(kxLiveView, "videoThread_D3d: the stream is not running");
    stopTimer();
    forgetWake();
    source_ = nullptr;
    recvSource_.reset();
    const std::shared_ptr<IWarningBox> box = connectionBox_;
    const QString text = tr("Please check your connection.");
    // A receiver may delete this renderer: nothing of it is touched after the first emit, and
    // the second is made only while it still exists (its owner deletes it later, though).
    const QPointer<videoThread_D3d> self(this);
    emit signal_StopRecordAndTimeLapse();
    if (self)
        emit signal_stopPreview_4K();
    box->warning(text);
}
