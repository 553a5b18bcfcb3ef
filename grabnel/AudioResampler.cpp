/*
 * Converts decoded sound to interleaved 16-bit samples with libswresample and appends them to the
 * caller's vector. The context is made on the first convert call and made again when rate, sample
 * format or channel count differ from the last set-up, since it is bound to one input format.
 */
#include "AudioResampler.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace grabnel {

AudioResampler::AudioResampler(int sampleRate, int channels)
    : sampleRate_(sampleRate)
    , channels_(channels)
{ }

AudioResampler::~AudioResampler()
{
    swr_free(&context_);
}

bool AudioResampler::convert(const AVFrame &frame, std::vector<int16_t> &out)
{
    if (frame.nb_samples <= 0 || frame.sample_rate <= 0 || frame.ch_layout.nb_channels <= 0)
        return false;
    if (!context_ || frame.sample_rate != inputRate_ || frame.format != inputFormat_
        || frame.ch_layout.nb_channels != inputChannels_) {
        swr_free(&context_);
        AVChannelLayout target;
        av_channel_layout_default(&target, channels_);
        const int made = swr_alloc_set_opts2(&context_, &target, AV_SAMPLE_FMT_S16, sampleRate_,
            const_cast<AVChannelLayout *>(&frame.ch_layout),
            static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&target);
        // A context that failed to initialise is freed, so context_ is null again and the next
        // frame starts a fresh attempt.
        if (made < 0 || swr_init(context_) < 0) {
            swr_free(&context_);
            return false;
        }
        inputRate_ = frame.sample_rate;
        inputFormat_ = frame.format;
        inputChannels_ = frame.ch_layout.nb_channels;
    }
    // An upper bound that includes samples still held in the resampler: 1024 samples from 44100 to
    // 48000 Hz need about 1115 places per channel. out grows by that much and is then cut to what
    // was converted, or back to its old size on an error.
    const int room = swr_get_out_samples(context_, frame.nb_samples);
    if (room <= 0)
        return true;
    const size_t before = out.size();
    out.resize(before + size_t(room) * size_t(channels_));
    auto *target = reinterpret_cast<uint8_t *>(out.data() + before);
    const int converted = swr_convert(context_, &target, room,
        const_cast<const uint8_t **>(frame.extended_data), frame.nb_samples);
    out.resize(before + size_t(converted > 0 ? converted : 0) * size_t(channels_));
    return converted >= 0;
}

} // namespace grabnel
