#pragma once

#include "platform/IMailComposer.h"
#include "playback/VideoThumbnailCache.h"

#include <QString>
#include <functional>
#include <memory>

// What the capture browser uses of the user, the clock and the camera library. Every member
// left empty is made by the browser itself; a test hands in doubles and short periods.
struct PlaybackFormServices
{
    // The warning box (one text, one Yes button). Default: the program's modal warning box.
    std::function<void(const QString &text)> warning;
    // A question with Ok and Cancel (title, text, and the detail shown under the text, here the
    // names of the files that go); true on Ok. Default: a modal box without icon and without
    // parent, on top of the other windows.
    std::function<bool(const QString &title, const QString &text, const QString &detail)>
        confirmOkCancel;
    // The message box with one OK button (title, text): the PDF target that cannot be written.
    // Default: a modal warning box.
    std::function<void(const QString &title, const QString &text)> messageBox;
    // Save to PDF's file chooser (caption, start path, filter); empty when cancelled. Default:
    // QFileDialog::getSaveFileName.
    std::function<QString(const QString &caption, const QString &start, const QString &filter)>
        chooseSaveFile;
    // The mail program. Default: xdg-email.
    std::shared_ptr<kx::platform::IMailComposer> mailComposer;
    // One frame of a recording as a JPEG. Default: the camera library's thumbnail maker.
    VideoThumbnailCache::FrameGrabber grabFrame;
    // The folder of cached video thumbnails. Default: the user's private cache folder.
    QString thumbnailCacheFolder;
    // The folder watcher's existence check period and the single-click delay.
    int folderPollMs = 1500;
    int clickDelayMs = 150;
    // A monotonic clock in milliseconds and the double-click interval (0: the desktop's), which
    // tell the click that belongs to a double click from the user's next one. Default: a steady
    // clock.
    std::function<qint64()> clockMs;
    int doubleClickIntervalMs = 0;
    // How long a page change or a folder change waits for a worker thread to end before it goes
    // on without it (the thread then ends on its own and is deleted).
    int threadStopWaitMs = 3000;
};
