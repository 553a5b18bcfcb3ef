// A still picture in the capture folder, of any format and claiming any size, read the way the
// browser, the picture view (and the save of a drawing into it) and Save to PDF read it:
// StillReader::read at the browser's thumbnail width, whole as a JPEG, and whole by its content.
// A picture claiming more than StillReader::kMaxPixels must be refused before it is decoded, and
// whatever is read must fit the budget. Caps: StillReader::kMaxPixels a picture, kMaxJpegScans
// scans a JPEG, kJpegDecoderMemoryBytes for the JPEG decoder's whole-picture buffers; the
// process may hold at most kResidentLimitMiB (scripts/fuzz.sh gives libFuzzer the same limit,
// still_pictures.options), against the 10 GB the 60000 x 60000 seed takes when it is believed.
#include "FuzzSupport.h"
#include "app/StillReader.h"
#include "fixtures/PeakMemory.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define KX_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KX_ADDRESS_SANITIZER
#endif
#endif

namespace {

constexpr qint64 kResidentLimitMiB = 1024;

QString g_folder;

// The suffix the capture folder or a PDF's checked files would give such content.
QString nameFor(const uint8_t *data, size_t size)
{
    if (size >= 2 && data[0] == 0x89 && data[1] == 'P')
        return QStringLiteral("still.png");
    if (size >= 2 && data[0] == 'B' && data[1] == 'M')
        return QStringLiteral("still.bmp");
    if (size >= 3 && data[0] == 'G' && data[1] == 'I' && data[2] == 'F')
        return QStringLiteral("still.gif");
    return QStringLiteral("still.jpg");
}

void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "still pictures: %s\n", what);
        std::abort();
    }
}

void checkRead(const StillReader::Still &still, int width)
{
    const QSize claimed = still.claimedSize;
    const qint64 claimedPixels = claimed.isValid() ? qint64(claimed.width()) * claimed.height() : 0;
    switch (still.outcome) {
    case StillReader::Outcome::Read:
        check(!still.picture.isNull(), "a read still without a picture");
        check(qint64(still.picture.width()) * still.picture.height() <= StillReader::kMaxPixels,
            "a picture past the budget was decoded");
        check(width == 0 || still.picture.width() == width, "a thumbnail of another width");
        break;
    case StillReader::Outcome::TooLarge:
        check(still.picture.isNull(), "a refused still with a picture");
        break;
    case StillReader::Outcome::Unreadable:
        check(still.picture.isNull(), "an unreadable still with a picture");
        check(claimedPixels <= StillReader::kMaxPixels,
            "a picture claiming more than the budget reached the decoder");
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    g_folder = kx::fuzz::runFolder();
#ifndef KX_ADDRESS_SANITIZER
    // The replay in the normal build: should the budget ever fail, a seed's decode fails here
    // instead of taking the machine's memory (AddressSanitizer keeps terabytes of address space,
    // so the fuzzing build relies on libFuzzer's limits).
    rlimit space { rlim_t(4) << 30, rlim_t(4) << 30 };
    setrlimit(RLIMIT_AS, &space);
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = QDir(g_folder).filePath(nameFor(data, size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    // The browser's thumbnail, the picture view's still, a PDF page.
    checkRead(StillReader::read(path, 480), 480);
    checkRead(StillReader::read(path, 0, "JPG"), 0);
    checkRead(StillReader::read(path), 0);
    QFile::remove(path);

    check(kx::test::processStatusKiB("VmHWM") <= kResidentLimitMiB * 1024,
        "the process grew past its memory limit");
    return 0;
}
