/*
 * Starts and stops the capture library's preview in a fixed order: DirectX object, initialisation,
 * start, and the reverse on stop. m_running is true only between a successful start and the next
 * stop.
 */
#include "liveview/CaptureLibraryChain.h"

#include "Grabnel.h"
#include "platform/Log.h"

#include <QWidget>

CaptureLibraryChain::~CaptureLibraryChain()
{
    stop();
}

int CaptureLibraryChain::start(QWidget *surface)
{
    stop();
    // Any graph left from another start (a resolution switch, a suspend) goes first.
    StopPreviewVideo();
    UninitializePreviewVideo();
    ReleaseDirectXObject();

    int result = GetDirectXObject(surface, surface);
    if (result == GRABNEL_S_OK)
        result = InitializePreviewVideo_RTSP(0, 0, nullptr, surface);
    if (result == GRABNEL_S_OK)
        result = StartPreviewVideo();
    if (result != GRABNEL_S_OK) {
        qCWarning(
            kxLiveView, "capture library chain: the start failed with 0x%x", unsigned(result));
        // m_running is still false, so a later stop() would do nothing; a partial start is undone
        // here.
        UninitializePreviewVideo();
        ReleaseDirectXObject();
        return result;
    }
    m_running = true;
    return GRABNEL_S_OK;
}

void CaptureLibraryChain::stop()
{
    if (!m_running)
        return;
    m_running = false;
    StopPreviewVideo();
    UninitializePreviewVideo();
    ReleaseDirectXObject();
}

quint64 CaptureLibraryChain::framesDrawn()
{
    int frames = 0;
    GetFrameRate(&frames);
    // A negative count would wrap to a huge unsigned value.
    return frames > 0 ? quint64(frames) : 0;
}
