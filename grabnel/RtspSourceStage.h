#pragma once

#include "IRtspSetting.h"
#include "PipelineStage.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace grabnel {

// Another station's shared picture as the pipeline's source: reads the H.264 stream at an
// rtsp:// address with libavformat (over TCP) on a thread of its own and delivers its packets.
// The link counts as lost (linkState 1) once the stream ends, fails, or stays silent for longer
// than the silence limit; it is 0 again at the next start.
class RtspSourceStage : public PipelineStage, public IRtspSetting
{
public:
    static constexpr int kDefaultSilenceMs = 3000;
    // How long opening the stream and reading its description may take.
    static constexpr int kOpenMs = 10000;

    explicit RtspSourceStage(int silenceMs = kDefaultSilenceMs);
    ~RtspSourceStage() override;

    // E_INVALIDARG for an address other than empty or rtsp://, or for sizes below 0.
    int32_t setParameters(int width, int height, const char *url) override;
    int32_t linkState(int *state) override;
    // 1 while the reading thread runs.
    int32_t decodeThreadState(int *state) override;

    std::string url() const;

    bool accepts(int, const MediaType &) const override { return false; }
    MediaType outputType(int output) const override;
    void receive(int, const MediaSample &) override { }
    void start() override;
    void stop() override;
    bool isSource() const override { return true; }

private:
    void run();
    static int interrupt(void *opaque);
    int64_t nowMs() const;

    const int silenceMs_;
    mutable std::mutex mutex_;
    std::string url_;
    int width_ = 0;
    int height_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_ { false };
    std::atomic<bool> running_ { false };
    std::atomic<bool> streaming_ { false }; // a packet came since the start
    std::atomic<int> linkLost_ { 0 };
    std::atomic<int64_t> lastDataMs_ { 0 };
};

} // namespace grabnel
