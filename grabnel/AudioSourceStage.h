#pragma once

#include "PipelineStage.h"
#include "platform/CaptureDevice.h"

#include <atomic>
#include <thread>

namespace grabnel {

// A microphone as a source of the recording branch: opened through the platform's capture input
// when the pipeline runs, its sound delivered from a thread of its own as packets of interleaved
// 16-bit PCM at the device's first offered rate and channel count. Sound is never handed out
// ahead of the wall clock, so a source that reads faster than real time (a virtual microphone)
// paces like a real one.
class AudioSourceStage : public PipelineStage
{
public:
    explicit AudioSourceStage(kx::platform::AudioCaptureDevice device);
    ~AudioSourceStage() override;

    bool accepts(int, const MediaType &) const override { return false; }
    MediaType outputType(int output) const override;
    void receive(int, const MediaSample &) override { }
    void start() override;
    void stop() override;
    bool isSource() const override { return true; }

    const kx::platform::AudioCaptureDevice &device() const { return device_; }

    // The microphone of that friendly name among the machine's, or null.
    static std::shared_ptr<AudioSourceStage> findByName(const char *name);

private:
    void run();

    kx::platform::AudioCaptureDevice device_;
    int sampleRate_ = 44100;
    int channels_ = 2;
    std::thread thread_;
    std::atomic<bool> stopping_ { false };
};

} // namespace grabnel
