#pragma once

#include "DC_Types.h"
#include "liveview/LiveStills.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QSize>
#include <QVector>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class CaptureLibraryChain;
class DC_MSDC_Control;
class DC_Recv;
class IWarningBox;
class LiveVideoWidget;
class QObject;
class videoThread_D3d;

// The live picture behind the main window: the camera stream it opens (a USB camera from the
// camera library's list of formats, a network camera by its RTSP address, or the capture
// library's own chain), the renderer that draws it on the video surface, its stop, and the
// frozen picture. The window shows and announces; this class owns the stream objects.
//
// Lifecycle: no stream → open (a renderer is made first; a failed open leaves neither) →
// running → stop (the renderer's timer stops before the stream goes) → no stream. Everything
// runs on the GUI thread.
class LiveStream
{
public:
    using FrameCounter = std::shared_ptr<const std::atomic<quint64>>;

    struct Services
    {
        // Parent of the renderers; a released renderer is deleted later with it at the latest.
        QObject *owner = nullptr;
        // The renderer's "Please check your connection." box (null: the standard box).
        std::shared_ptr<IWarningBox> connectionBox;
        std::function<void(int ms)> sleepMs;
        // How often a USB camera is opened before the open counts as failed, and the pause
        // between two attempts.
        int localOpenAttempts = 3;
        int localOpenPauseMs = 500;
        // The renderer found the stream gone (it asks for the preview to stop).
        std::function<void()> stopRequested;
        // A network stream went away: a running recording and time lapse are to stop.
        std::function<void()> recordingStopRequested;
        // A new renderer counts its pictures here.
        std::function<void(FrameCounter counter)> rendererMade;
        // A USB open chose width x height in codec from the camera's list (each attempt).
        std::function<void(int width, int height, int codec)> formatChosen;
        // The capture library's copy of its newest still into pixel rows: 0 when one was copied.
        std::function<int32_t(void *pixels)> captureStill;
    };

    explicit LiveStream(Services services);
    ~LiveStream();
    LiveStream(const LiveStream &) = delete;
    LiveStream &operator=(const LiveStream &) = delete;

    // The surface the renderers and the library chain draw on (borrowed).
    void setSurface(LiveVideoWidget *surface);

    // Opens the USB camera of the saved location and resolution for model, up to
    // localOpenAttempts times. On failure nothing is left open (no stream, no renderer).
    bool openLocal(int model);
    // Opens a network camera's RTSP stream (commandKind 2 asks for the "h264" path).
    bool openNetwork(int model, int commandKind, const QByteArray &address, const QByteArray &user,
        const QByteArray &password);
    // Starts the capture library's own chain (it draws itself: no stream, no renderer of ours).
    bool openCaptureLibrary();
    // Stops drawing, closes the stream, releases the renderer and stops the library chain.
    void stop();
    // What a failed start leaves behind goes: the renderer, then the stream.
    void dropFailedStart();
    // For the owner's destruction, before the surface goes: everything stops and the renderer
    // is deleted now.
    void shutdown();

    DC_Recv *recv() const { return m_recv.get(); }
    DC_MSDC_Control *powerControl() const { return m_powerControl.get(); }
    videoThread_D3d *renderer() const { return m_renderer; }
    bool isLibraryChainRunning() const;
    // The camera's list of sources and formats as the last USB open read it.
    const DC_CaptureFormats &captureFormats() const { return m_formats; }
    // Resolution (the user's number) → the camera library's format index.
    const QMap<int, int> &acceptedFormatMap() const { return m_formatMap; }
    // The size of the camera format the saved resolution stands for; empty when the list does
    // not hold it.
    QSize selectedFormatSize() const;
    // Pictures drawn since the start: the library chain's while it runs, else the renderer's.
    quint64 framesDrawn() const;

    // One JPEG of the running stream, for stills and the freeze.
    LiveStills::JpegGrab jpegGrab();

    // The frozen picture: a freeze keeps the live picture still while the stream runs on.
    bool isFrozen() const { return m_frozen; }
    void setFrozen(bool frozen) { m_frozen = frozen; }
    QImage frozenPicture() const { return m_frozenPicture; }
    // Freezes; true when a picture of the stream was taken to show (without a stream, or when
    // none decodes, the view keeps what it shows).
    bool freeze();
    void unfreeze() { m_frozen = false; }
    // The capture library reports no pictures (stalled) or pictures again: freezes on the
    // library's newest still of model's pixel width. True when a picture was taken to show.
    bool freezeForStall(bool stalled, int model);

private:
    bool openLocalOnce(int model);
    void createRenderer(bool network);
    void releaseRenderer();
    void emptySourceLists();
    void freeNameCells();

    Services m_services;
    QPointer<LiveVideoWidget> m_surface;
    std::unique_ptr<DC_Recv> m_recv;
    std::unique_ptr<DC_MSDC_Control> m_powerControl;
    std::unique_ptr<CaptureLibraryChain> m_libraryChain;
    videoThread_D3d *m_renderer = nullptr; // a child of the owner; deleted later when released
    QVector<QMetaObject::Connection> m_rendererConnections; // to the services, while it draws
    DC_CaptureFormats m_formats;
    QMap<int, int> m_formatMap;
    bool m_frozen = false;
    QImage m_frozenPicture;
};
