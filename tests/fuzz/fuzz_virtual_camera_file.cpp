// The virtual-camera description a developer's or tester's KESTRIX4K_VIRTUAL_CAMERAS names: a JSON
// file of cameras and microphones (VirtualCameraSource::fromFile), written to a folder of the
// run's own and read from there. Caps: Qt's JSON parser's depth, the entries the file lists.
#include "FuzzSupport.h"
#include "platform/VirtualCameraSource.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

namespace {
QString g_path;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    g_path = QDir(kx::fuzz::runFolder()).filePath(QStringLiteral("cameras.json"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(g_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    std::string error;
    auto source = kx::platform::VirtualCameraSource::fromFile(g_path.toStdString(), &error);
    if (source) {
        (void)source->videoDevices();
        (void)source->audioDevices();
    }
    return 0;
}
