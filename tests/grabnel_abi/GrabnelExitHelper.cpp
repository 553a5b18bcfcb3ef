// A program that ends while the capture library previews and records: it builds the preview
// chain of the first camera (with its still grabber), starts a recording into FILE, waits until
// both have had pictures, and then ends with everything still running.
//
//   grabnel_exit_helper FILE exit|return [COMPRESSOR]
//
// "exit" calls exit(0) with the application still up; "return" returns 0 from main after the
// application and its windows are gone. Other results name the step that failed.

#include "Grabnel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

enum Failure { kUsage = 64, kPreview = 65, kRecording = 66, kNoPictures = 67, kNoStill = 68 };

int drawn()
{
    int frames = 0;
    GetFrameRate(&frames);
    return frames;
}

// Runs the event loop until at least more pictures were drawn than now, or 20 s passed.
bool drawMore(int more)
{
    const int until = drawn() + more;
    QElapsedTimer waited;
    waited.start();
    while (drawn() < until) {
        if (waited.hasExpired(20000))
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

int previewAndRecord(QWidget &owner, QObject &notify, const QString &file, const char *compressor)
{
    owner.resize(320, 240);
    owner.show();
    if (GetDirectXObject_VMR9(&notify, &owner) != 0
        || InitializePreviewVideo_SetStreamFormat_Simple(0, 100, nullptr, &owner) != 0
        || StartPreviewVideo() != 0)
        return kPreview;
    if (StartCaptureVideo(file.toStdWString().c_str(), compressor, nullptr) != 0)
        return kRecording;
    if (!drawMore(15))
        return kNoPictures;
    // The still grabber holds pictures too.
    int width = 0;
    int height = 0;
    int sizeCode = 0;
    GetNativeVideoSize(&width, &height, &sizeCode);
    std::vector<unsigned char> still(size_t(width > 0 ? width : 1) * (height > 0 ? height : 1) * 4);
    int got = 0;
    if (CaptureStillImageToFile2(still.data(), &got) != 0 || !got)
        return kNoStill;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return kUsage;
    const std::string mode = argv[2];
    const char *compressor = argc > 3 ? argv[3] : nullptr;
    {
        QApplication application(argc, argv);
        QWidget owner;
        QObject notify;
        const int result
            = previewAndRecord(owner, notify, QString::fromLocal8Bit(argv[1]), compressor);
        if (result != 0)
            return result;
        if (mode == "exit")
            std::exit(0);
    }
    return 0;
}
