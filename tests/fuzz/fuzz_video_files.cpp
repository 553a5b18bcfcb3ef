// A video file in the capture folder, truncated or with lying headers, as the capture browser and
// the capture library read it: the browser's thumbnail (VideoThumbnailCache::make through
// DC_Function::createVideoThumbnail) and Grabnel's GetVideoFileSize and GrabVideoThumbnail into
// a buffer of the size the first reported. Caps: av_image_check_size's picture size,
// kMaxVideoPackets packets read for a thumbnail, Grabnel's 10 s per file.
#include "FuzzSupport.h"
#include "Grabnel.h"
#include "playback/VideoThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
QString g_folder;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    g_folder = kx::fuzz::runFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The recordings are MP4 and AVI; FFmpeg goes by the content, the name only helps it guess.
    const QString video = QDir(g_folder)
                              .filePath(size > 0 && data[0] == 'R' ? QStringLiteral("clip.avi")
                                                                   : QStringLiteral("clip.mp4"));
    QFile file(video);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    const VideoThumbnailCache cache(QDir(g_folder).filePath(QStringLiteral("thumbnails")),
        VideoThumbnailCache::cameraLibraryGrabber());
    cache.make(video);
    QFile::remove(cache.cachePath(video));

    const QByteArray path = QFile::encodeName(video);
    int width = 0;
    int height = 0;
    GetVideoFileSize(path.constData(), &width, &height);
    // A caller sizes the picture from the reported size; past 8192 x 8192 it would not.
    if (width > 0 && height > 0 && width <= 8192 && height <= 8192) {
        std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
        const std::wstring wide = video.toStdWString();
        GrabVideoThumbnail(wide.c_str(), pixels.data());
    }
    return 0;
}
