// Video file thumbnails: the picture size and the first picture of a recorded file, read apart
// from the preview pipeline.

#include "GrabnelGlobals.h"
#include "VideoFileThumbnail.h"

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <string>

extern "C" {
#include <libavutil/error.h>
}

using namespace grabnel;

namespace {

// " ######################## Enter GrabVideoThumbnail<step> !!! ######################## ",
// the first step without a number.
void stepText(int step)
{
    char text[128];
    if (step <= 1)
        std::snprintf(text, sizeof text,
            " ######################## Enter GrabVideoThumbnail !!! ######################## ");
    else
        std::snprintf(text, sizeof text,
            " ######################## Enter GrabVideoThumbnail%d !!! ######################## ",
            step);
    debugText(text);
}

// The result code a file that could not be opened is reported with.
int32_t openFailureCode(int averror)
{
    // FFmpeg reports a system error as a negated errno, so each label wraps its errno in AVERROR.
    // Both permission errors give one result; other codes, including a 0 that open left untouched,
    // become GRABNEL_E_FAIL.
    switch (averror) {
    case AVERROR(ENOENT):
        return GRABNEL_E_FILE_NOT_FOUND;
    case AVERROR(ENOTDIR):
        return GRABNEL_E_PATH_NOT_FOUND;
    case AVERROR(EACCES):
    case AVERROR(EPERM):
        return GRABNEL_E_ACCESSDENIED;
    default:
        return GRABNEL_E_FAIL;
    }
}

// Turns a wide path into the 8-bit file name encoding. The text is read up to its terminating
// zero, so path must be non-null and terminated; GrabVideoThumbnail tests for null before it
// calls.
std::string localPath(const wchar_t *path)
{
    return QFile::encodeName(QString::fromWCharArray(path)).toStdString();
}

} // namespace

extern "C" {

// Returns 1 once the first picture was read and -1 on failure, not a GRABNEL code. No buffer size
// is passed, so the caller must provide room for a whole picture. The step texts mark progress: 1
// and 2 come before the open, 3 to 6 after it, 7 when the picture read has returned, 8 to 11 only
// on success.
int32_t GrabVideoThumbnail(const wchar_t *path, void *pixels)
{
    using Result = VideoFileThumbnail::Result;
    stepText(1);
    if (!path || !pixels) {
        debugText("Could not load the media file\r\n");
        return -1;
    }
    VideoFileThumbnail file;
    stepText(2);
    int errorCode = 0;
    const Result opened = file.open(localPath(path), &errorCode);
    switch (opened) {
    case Result::Ok:
        break;
    case Result::OutOfMemory:
        debugText("Could not not create the graph\r\n");
        return -1;
    case Result::NoVideo:
        stepText(3);
        debugText("Could not connect source filter to grabber\r\n");
        return -1;
    case Result::TimedOut:
        debugText("GrabVideoThumbnail: the file could not be read in time\r\n");
        return -1;
    default: {
        char code[32];
        // The cast lets a negative code print as its eight hex digits: -1 would read 0xFFFFFFFF.
        std::snprintf(code, sizeof code, "hr = 0x%.8X", unsigned(openFailureCode(errorCode)));
        debugText(code);
        debugText("Could not load the media file\r\n");
        return -1;
    }
    }
    for (int step = 3; step <= 6; ++step)
        stepText(step);
    const Result read = file.firstPicture(static_cast<uint8_t *>(pixels));
    stepText(7);
    switch (read) {
    case Result::Ok:
        break;
    case Result::OutOfMemory:
        debugText("Could not create CLSID_SampleGrabber\r\n");
        return -1;
    case Result::TimedOut:
        debugText("GrabVideoThumbnail: no frame came in time\r\n");
        return -1;
    default:
        debugText("GrabVideoThumbnail: the file gave no frame\r\n");
        return -1;
    }
    for (int step = 8; step <= 11; ++step)
        stepText(step);
    return 1;
}

// The size comes back only through the pointers, and either may be null. A failure leaves both
// values as they were, so a caller that must notice one has to preset them, for example to 0. A
// timeout has no text of its own here and is logged by the default case.
void GetVideoFileSize(const char *path, int *width, int *height)
{
    using Result = VideoFileThumbnail::Result;
    VideoFileThumbnail file;
    switch (file.open(path ? path : "")) {
    case Result::Ok:
        if (width)
            *width = file.width();
        if (height)
            *height = file.height();
        break;
    case Result::OutOfMemory:
        debugText("CoCreateInstance CLSID_FilterGraph fail !!!");
        break;
    case Result::NoVideo:
        break; // no picture size to be had: left as it was
    default:
        debugText("pGraphBuilder RenderFile fail !!!");
        break;
    }
}

} // extern "C"
