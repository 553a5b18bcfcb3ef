#pragma once

#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

struct SwrContext;

namespace grabnel {

// Turns decoded sound of any format into interleaved signed 16-bit samples at one rate and
// channel count (libswresample). Set up again whenever the input's format changes.
class AudioResampler
{
public:
    AudioResampler(int sampleRate, int channels);
    ~AudioResampler();
    AudioResampler(const AudioResampler &) = delete;
    AudioResampler &operator=(const AudioResampler &) = delete;

    // Appends the converted samples of frame to out; false when the format cannot be converted.
    bool convert(const AVFrame &frame, std::vector<int16_t> &out);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

private:
    int sampleRate_;
    int channels_;
    SwrContext *context_ = nullptr;
    int inputRate_ = 0;
    int inputFormat_ = -1;
    int inputChannels_ = 0;
};

} // namespace grabnel
