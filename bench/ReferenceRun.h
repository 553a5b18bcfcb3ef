#pragma once

#include "BenchMeasure.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The reference: the ffmpeg program, built on the same FFmpeg libraries as the camera library,
// decoding the same input into its null output ("ffmpeg -i INPUT -f null -"). Its progress
// report is read as it comes, so its frame rate can be taken over the same window as the
// engine's.
class ReferenceRun
{
public:
    ReferenceRun() = default;
    ~ReferenceRun();
    ReferenceRun(const ReferenceRun &) = delete;
    ReferenceRun &operator=(const ReferenceRun &) = delete;

    // inputArgs: everything before "-f null -", e.g. {"-f", "mjpeg", "-i", "clip.mjpeg"}.
    bool start(const std::vector<std::string> &inputArgs);
    // Ends the program (as Ctrl+C would) and waits for it.
    void stop();

    BenchMeasure::Progress progress() const;
    // CPU seconds the program has used so far (while it runs).
    double cpuSeconds() const;
    bool running() const { return pid_ > 0; }

private:
    void readProgress(int fd);

    int pid_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    BenchMeasure::Progress progress_;
};
