#pragma once

#include <QString>
#include <functional>

// The cache of video thumbnails: one JPEG per recording in the user's private cache folder, so a
// recording is decoded once. The key is the recording's base name plus a short hash of its
// absolute path, size and modification time: two recordings of the same name in different
// folders get their own pictures, and a replaced recording gets a new one. A thumbnail is
// written under a temporary name and renamed into place, so a half-written file is never read.
// Safe on any thread.
class VideoThumbnailCache
{
public:
    // Writes a JPEG of one frame of video to jpeg; true when written.
    using FrameGrabber = std::function<bool(const QString &video, const QString &jpeg)>;

    VideoThumbnailCache(const QString &folder, FrameGrabber grabber);

    // The camera library's thumbnail maker (paths handed over in the file system's encoding).
    static FrameGrabber cameraLibraryGrabber();

    const QString &folder() const { return m_folder; }

    // Where the thumbnail of video is (or would be) kept.
    QString cachePath(const QString &video) const;

    // Makes the thumbnail unless it is cached; true when the cache file exists afterwards.
    // madeNow tells whether a frame was decoded for it.
    bool make(const QString &video, bool *madeNow = nullptr) const;

private:
    QString m_folder;
    FrameGrabber m_grabber;
};
