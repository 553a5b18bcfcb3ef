#pragma once

#include "DC_Types.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <memory>
#include <mutex>

class DC_Recv;
class ILiveFrameSource;
class IWarningBox;
class LiveVideoWidget;
class QTimer;

// The live renderer of one preview. It takes the newest picture of the stream, draws it on the
// video surface and gives it back at once; a stream that reports itself gone (DC_NotRunning) is
// announced with the two stop signals and "Please check your connection.".
//
// When it looks. A source that announces its pictures (the camera library's stream does) wakes
// the renderer through the GUI thread's event queue as soon as a picture lands, at most one
// wake-up waiting at a time, and is then asked without a wait: the GUI thread never sits inside
// the library waiting for the camera. A 10 ms timer asks as well, which notices a stream that is
// gone. A source that cannot announce its pictures is asked on the timer only, with a wait of at
// most 7 ms.
//
// Lifecycle: created with its timer running and no stream → receiving after setRecv →
// stopped after stopRender (no timer, no stream) → deleted by its owner, with deleteLater when
// that happens inside one of its own signals.
class videoThread_D3d : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 10;
    // The longest the GUI thread waits inside the source for a picture.
    static constexpr unsigned kCaptureTimeoutMs = 7;

    // surface is borrowed and may go away first; connectionBox shows the connection message
    // (null: the standard box). The box is shared so that it outlives a renderer deleted by a
    // receiver of its signals while the message is still to be shown.
    videoThread_D3d(QObject *parent, LiveVideoWidget *surface,
        std::shared_ptr<IWarningBox> connectionBox = nullptr);
    ~videoThread_D3d() override;

    // Draw from recv from the next tick on (null: stop drawing).
    void setRecv(DC_Recv *recv);
    // The same with any source (tests, benchmarks); borrowed.
    void setFrameSource(ILiveFrameSource *source);
    // Stops the timer for good and forgets the stream; the argument is not used.
    void stopRender(DC_Recv *recv = nullptr);

    bool isRendering() const { return timer_ != nullptr; }
    // The wait each request for a picture makes: 0 for a source that announces its pictures,
    // kCaptureTimeoutMs otherwise.
    unsigned captureWaitMs() const { return captureWaitMs_; }
    DC_Error_Type lastResult() const { return lastResult_; }
    // Pictures drawn so far; the counter may be read from any thread, also after the renderer is
    // gone.
    quint64 framesShown() const { return framesShown_->load(); }
    std::shared_ptr<const std::atomic<quint64>> frameCounter() const { return framesShown_; }

signals:
    void signal_stopPreview_4K();
    void signal_StopRecordAndTimeLapse();

public slots:
    void refleshVideo_VosmarThreadRender();

private:
    // Shared with the source's listener, which may run on another thread while the renderer
    // goes: the renderer forgets itself here before it is deleted or changes its source.
    struct Wake
    {
        std::mutex mutex;
        videoThread_D3d *renderer = nullptr;
        bool pending = false; // a wake-up is in the GUI thread's queue
    };

    void stopTimer();
    void useSource(ILiveFrameSource *source);
    void forgetWake();
    void pictureAnnounced(const std::shared_ptr<Wake> &wake);

    QPointer<LiveVideoWidget> surface_;
    std::shared_ptr<IWarningBox> connectionBox_;
    std::unique_ptr<ILiveFrameSource> recvSource_; // the adaptor of setRecv
    ILiveFrameSource *source_ = nullptr;
    QTimer *timer_ = nullptr;
    DC_Error_Type lastResult_ = DC_Timeout;
    std::shared_ptr<std::atomic<quint64>> framesShown_;
    std::shared_ptr<Wake> wake_;
    unsigned captureWaitMs_ = kCaptureTimeoutMs;
};
