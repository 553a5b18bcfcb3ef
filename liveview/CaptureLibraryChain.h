#pragma once

#include <QtGlobal>

class QWidget;

// The live picture of the models whose stream the capture library receives itself: another
// station's shared picture and the older wireless cameras. The library's renderer draws into a
// child window of the surface handed in; the stream address was given to the library before
// (SetRTSPParameter, by the controller).
//
// One chain at a time, because the library keeps its pipeline in module-wide slots.
class CaptureLibraryChain
{
public:
    CaptureLibraryChain() = default;
    ~CaptureLibraryChain();
    CaptureLibraryChain(const CaptureLibraryChain &) = delete;
    CaptureLibraryChain &operator=(const CaptureLibraryChain &) = delete;

    // Builds the renderer and the RTSP client chain over surface and starts it. Answers the
    // library's code of the first step that failed (0: running); a failed start leaves nothing
    // built.
    int start(QWidget *surface);
    // Stops and releases what start built; nothing happens when nothing runs.
    void stop();
    bool isRunning() const { return m_running; }

    // Pictures the library's renderer has drawn since the start (0 without a chain).
    static quint64 framesDrawn();

private:
    bool m_running = false;
};
