// Grabnel's video thumbnails: the time from a call to the first picture of a 1080p file in the
// caller's buffer (GetVideoFileSize, then GrabVideoThumbnail), against the ffmpeg program taking
// the first picture of the same file as BGRA ("ffmpeg -i FILE -frames:v 1 -pix_fmt bgra -f
// rawvideo -"), started and waited for in turn with the library's calls. Target: median ratio
// <= 1.2 for an H.264 and an MJPEG file, both made by ffmpeg here.
//
//   kx_grabnel_thumbnail_bench [--rounds N]     N timed calls of each (default 30)

#include "BenchClipCamera.h"
#include "BenchMeasure.h"
#include "Grabnel.h"
#include "fixtures/TestPictures.h"

#include <QLoggingCategory>
#include <QString>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int rounds(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            return std::max(3, std::atoi(argv[i + 1]));
    }
    return 30;
}

struct Timing
{
    double wallMs = -1; // -1: no picture
    double cpuMs = 0;
};

// From starting the ffmpeg program to its end, and the processor time it used.
Timing ffmpegFirstPicture(const std::string &file)
{
    const int64_t start = BenchMeasure::nowNs();
    const pid_t pid = fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("ffmpeg", "ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-i",
            file.c_str(), "-frames:v", "1", "-pix_fmt", "bgra", "-f", "rawvideo", "-",
            static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage = {};
    while (wait4(pid, &status, 0, &usage) < 0) { }
    Timing timing;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        timing.wallMs = double(BenchMeasure::nowNs() - start) / 1e6;
        timing.cpuMs = (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3
            + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e3;
    }
    return timing;
}

// The library's size query and first picture, and the processor time they used.
Timing libraryFirstPicture(const std::string &file, std::vector<uint8_t> &pixels)
{
    const std::wstring path = QString::fromStdString(file).toStdWString();
    const double cpu = BenchMeasure::ownCpuSeconds();
    const int64_t start = BenchMeasure::nowNs();
    int width = 0;
    int height = 0;
    GetVideoFileSize(file.c_str(), &width, &height);
    pixels.resize(size_t(width) * size_t(height) * 4);
    const int32_t got = width > 0 ? GrabVideoThumbnail(path.c_str(), pixels.data()) : -1;
    Timing timing;
    if (got == 1) {
        timing.wallMs = double(BenchMeasure::nowNs() - start) / 1e6;
        timing.cpuMs = (BenchMeasure::ownCpuSeconds() - cpu) * 1e3;
    }
    return timing;
}

} // namespace

int main(int argc, char **argv)
{
    QLoggingCategory::setFilterRules("kestrix.*.debug=false");
    const int count = rounds(argc, argv);
    BenchClipCamera camera; // its start writes the 1080p MJPEG clip
    if (!camera.start()) {
        std::fprintf(stderr, "could not write the clip\n");
        return 2;
    }
    const std::string h264 = camera.work.filePath("clip-1920x1080.mp4").toStdString();
    if (!kx::test::TestPictures::runFfmpeg({ "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30",
            "-frames:v", "90", "-c:v", "libx264", "-pix_fmt", "yuv420p", h264 })) {
        std::fprintf(stderr, "could not write the H.264 file\n");
        return 2;
    }
    std::printf("== Grabnel thumbnails: first picture of a 1080p file, %d rounds ==\n", count);
    int status = 0;
    for (const auto &[label, file] : { std::pair<const char *, std::string> { "H.264 (mp4)", h264 },
             { "MJPEG (raw)", camera.clip } }) {
        std::vector<uint8_t> pixels;
        // One of each first, so files and libraries are in the page cache for both.
        if (libraryFirstPicture(file, pixels).wallMs < 0 || ffmpegFirstPicture(file).wallMs < 0) {
            std::fprintf(stderr, "%s: no first picture\n", label);
            status = 1;
            continue;
        }
        std::vector<double> ours;
        std::vector<double> oursCpu;
        std::vector<double> reference;
        std::vector<double> referenceCpu;
        for (int i = 0; i < count; ++i) {
            const Timing library = libraryFirstPicture(file, pixels);
            const Timing program = ffmpegFirstPicture(file);
            ours.push_back(library.wallMs);
            oursCpu.push_back(library.cpuMs);
            reference.push_back(program.wallMs);
            referenceCpu.push_back(program.cpuMs);
        }
        const double oursMs = BenchMeasure::median(ours);
        const double referenceMs = BenchMeasure::median(reference);
        const double oursCpuMs = BenchMeasure::median(oursCpu);
        const double referenceCpuMs = BenchMeasure::median(referenceCpu);
        std::printf("%s: library p50 %.2f ms (p90 %.2f), ffmpeg -frames:v 1 p50 %.2f ms (p90 "
                    "%.2f): ratio %.2f (target <= 1.2)\n",
            label, oursMs, BenchMeasure::percentile(ours, 0.9), referenceMs,
            BenchMeasure::percentile(reference, 0.9), referenceMs > 0 ? oursMs / referenceMs : 0.0);
        std::printf("%s: CPU p50 library %.2f ms, ffmpeg %.2f ms: ratio %.2f\n", label, oursCpuMs,
            referenceCpuMs, referenceCpuMs > 0 ? oursCpuMs / referenceCpuMs : 0.0);
    }
    return status;
}
