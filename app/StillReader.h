#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The one way a still picture is read from a file: the capture browser's thumbnails, the opened
// picture, the picture a drawing is saved into and the pictures of a PDF all come through here.
// A file's header may claim any size, and a 9 KB progressive JPEG claiming 60000 x 60000 pixels
// makes the JPEG decoder take gigabytes before the first pixel: the size is checked against a
// budget before anything is decoded.
namespace StillReader {

// The largest still a supported camera takes (its 4K picture).
constexpr QSize kLargestCameraStill { 3840, 2160 };

// The most pixels a still may have to be read: twice the largest camera still, so that a still
// of any camera fits with room. The one place the budget is stated; a picture at it costs 66 MB
// decoded whole.
constexpr qint64 kMaxPixels
    = 2 * qint64(kLargestCameraStill.width()) * kLargestCameraStill.height();

// The JPEG decoder's own ceiling for the whole-picture buffers it keeps (a progressive JPEG keeps
// every coefficient, two bytes for each pixel of each of up to three full-size components): twice
// what a picture at the budget needs. A picture that reached the decoder past the budget fails
// there instead of taking the memory. The decoder reads it from its environment ("JPEGMEM", in
// thousands of bytes) each time it starts.
constexpr qint64 kJpegDecoderMemoryBytes = kMaxPixels * 3 * 2 * 2;

// The most scans a JPEG may have to be read. Each scan of a progressive JPEG is a pass over every
// block of the picture, a few dozen bytes each in a plain picture: a file of 100 KB holding 3000
// such scans keeps the decoder busy for minutes. An encoder writes about ten (libjpeg's own
// progression writes ten for a colour picture); 64 cost at most half a second more at the budget.
constexpr int kMaxJpegScans = 64;

enum class Outcome {
    Read,
    // Missing, not a picture, or broken past reading.
    Unreadable,
    // The header claims more than kMaxPixels (or a thumbnail that large), or a JPEG has more
    // than kMaxJpegScans scans; nothing was decoded.
    TooLarge,
};

struct Still
{
    Outcome outcome = Outcome::Unreadable;
    // Null unless outcome is Read.
    QImage picture;
    // The size the file's header claims; invalid when it tells none.
    QSize claimedSize;
};

// Reads the still at path: whole when width is 0, otherwise decoded straight at that width with
// its aspect kept (a JPEG is then shrunk while it is decoded). format names the decoder ("JPG"),
// or is null to go by the file. A picture that cannot tell its size before it is decoded is not
// read. Safe on any thread.
Still read(const QString &path, int width = 0, const char *format = nullptr);

// Sets the JPEG decoder's ceiling (kJpegDecoderMemoryBytes) in the process's environment, unless
// it is set to that already. The program calls it first thing, before any other thread runs;
// read() calls it on its first use as well.
void limitJpegDecoderMemory();

} // namespace StillReader
