/*
 * Takes decoded pictures and sound from two frame lists, encodes them as H.264 and AAC and writes
 * both into one file. The calls go open(), optionally prepare(), then run(), which loops until
 * finish(), an aborted picture list, a lost source or a write error ends it. Encoders and file
 * header are set up once in start(), from the stream's parameters or else from the first picture,
 * and hold for the whole file. Pictures pass through encoderPicture(), sound through a resampler
 * and a FIFO, and both end in encode(), which writes the packets.
 */
#include "VxFFmpegLocalRecorder.h"

#include "VxFrameList.h"
#include "platform/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// One tick is 1/90000 s, so a picture at 30 frames per second lasts 3000 ticks.
constexpr AVRational kVideoTimeBase { 1, 90000 };
constexpr int kAudioBitRatePerChannel = 64000;
constexpr int kFallbackSampleRate = 48000;
constexpr int kMaxAudioChannels = 2;
// The decoders may still hand over their last pictures after the source has ended.
constexpr auto kQuietAfterSourceEnded = std::chrono::milliseconds(200);
// Longest sleep for the next picture before the loop looks at its sound list, finish and
// source flags again.
constexpr unsigned kPictureWaitMs = 50;

std::string errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = { 0 };
    av_strerror(code, text, sizeof text);
    return text;
}

// The result may be unusable (0/1 without a stream, or an unset average rate), so users must test
// both parts before dividing by it.
AVRational frameRateOf(const AVStream *stream)
{
    if (!stream)
        return { 0, 1 };
    const AVRational rate = av_guess_frame_rate(nullptr, const_cast<AVStream *>(stream), nullptr);
    if (rate.num > 0 && rate.den > 0)
        return rate;
    return stream->avg_frame_rate;
}

// The codec's list ends with 0; a codec without a list sets no limit.
bool supportsSampleRate(const AVCodec *codec, int rate)
{
    if (!codec->supported_samplerates)
        return true;
    for (const int *r = codec->supported_samplerates; *r; ++r) {
        if (*r == rate)
            return true;
    }
    return false;
}

// Prefers planar float and otherwise takes the codec's first format. The resampler converts to
// whatever is chosen here, so the sound's own format does not matter.
AVSampleFormat planarFloatOr(const AVCodec *codec)
{
    if (!codec->sample_fmts)
        return AV_SAMPLE_FMT_FLTP;
    for (const AVSampleFormat *f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f) {
        if (*f == AV_SAMPLE_FMT_FLTP)
            return *f;
    }
    return codec->sample_fmts[0];
}

} // namespace

// Without a sound stream the sound list is dropped too, so a null audioFrames_ is the one sign of
// a silent recording that the other methods need to check.
VxFFmpegLocalRecorder::VxFFmpegLocalRecorder(VxFrameList *videoFrames, const AVStream *videoStream,
    VxFrameList *audioFrames, const AVStream *audioStream, SourceEnded sourceEnded)
    : videoFrames_(videoFrames)
    , videoStream_(videoStream)
    , audioFrames_(audioStream ? audioFrames : nullptr)
    , sourceEnded_(std::move(sourceEnded))
    , videoTimeBase_(videoStream ? videoStream->time_base : AVRational { 1, 1000000 })
    , frameRate_(frameRateOf(videoStream))
    , inputSampleRate_(audioStream ? audioStream->codecpar->sample_rate : 0)
    , inputChannels_(audioStream ? audioStream->codecpar->ch_layout.nb_channels : 0)
    , videoBase_(AV_NOPTS_VALUE)
    , lastVideoPts_(AV_NOPTS_VALUE)
    , audioBase_(AV_NOPTS_VALUE)
{ }

VxFFmpegLocalRecorder::~VxFFmpegLocalRecorder()
{
    // Must come first: closing an unfinished file still flushes the encoders, the FIFO and the
    // packet that are freed below.
    close();
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    av_frame_free(&scratch_);
    av_frame_free(&shallow_);
    av_frame_free(&audioFrame_);
    swr_free(&resampler_);
    if (fifo_)
        av_audio_fifo_free(fifo_);
    av_packet_free(&packet_);
}

// Checks for the encoder and allocates the frames before it opens the file, so those failures
// leave no file behind. The encoder itself is opened in start(), which needs a picture's size and
// format.
int VxFFmpegLocalRecorder::open(const char *folder, const char *fileName)
{
    if (!videoFrames_ || !folder || !fileName)
        return -1;
    if (!avcodec_find_encoder_by_name("libx264")) {
        av_log(nullptr, AV_LOG_ERROR, "The H.264 encoder libx264 is missing.\n");
        return -1;
    }
    packet_ = av_packet_alloc();
    scratch_ = av_frame_alloc();
    shallow_ = av_frame_alloc();
    if (!packet_ || !scratch_ || !shallow_)
        return -1;
    return file_.open(folder, fileName) < 0 ? -1 : 0;
}

// Picks a faster preset as the pixels per second grow, so that encoding can keep up. Against
// 1920x1080 at 30 (62.2 million), 1080p60 is exactly twice as much and still gets "superfast",
// while 3840x2160 at 30 is four times as much and gets "ultrafast". The 1% margin keeps rates
// slightly above 30 in the first class; an unknown rate counts as 30.
const char *VxFFmpegLocalRecorder::presetFor(int width, int height, double framesPerSecond)
{
    constexpr double kFullHdRate = 1920.0 * 1080.0 * 30.0;
    const double rate = double(width) * double(height) * (framesPerSecond > 0 ? framesPerSecond : 30);
    if (rate <= kFullHdRate * 1.01)
        return "veryfast";
    if (rate <= kFullHdRate * 2)
        return "superfast";
    return "ultrafast";
}

int VxFFmpegLocalRecorder::openVideoEncoder(const AVFrame *picture)
{
    const AVCodec *codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        return AVERROR_ENCODER_NOT_FOUND;
    video_ = avcodec_alloc_context3(codec);
    if (!video_)
        return AVERROR(ENOMEM);

    bool fullRange = picture->color_range == AVCOL_RANGE_JPEG;
    // The range flag goes through plainLayout() before it is kept. encoderPicture() treats the
    // flag of each picture the same way, so the two can be compared.
    VxSwsConverter::plainLayout(static_cast<AVPixelFormat>(picture->format), fullRange);
    fullRange_ = fullRange;
    // 4:2:0 needs even sizes; an odd line or column is left out.
    video_->width = picture->width & ~1;
    video_->height = picture->height & ~1;
    if (video_->width < 2 || video_->height < 2)
        return AVERROR(EINVAL);
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    video_->color_range = fullRange ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    // A camera's JPEG pictures use the BT.601 matrix; say so, so that players do not guess
    // BT.709 for HD sizes.
    video_->colorspace = picture->colorspace != AVCOL_SPC_UNSPECIFIED
        ? picture->colorspace
        : (fullRange ? AVCOL_SPC_BT470BG : AVCOL_SPC_UNSPECIFIED);
    video_->color_primaries = picture->color_primaries;
    video_->color_trc = picture->color_trc;
    video_->sample_aspect_ratio = picture->sample_aspect_ratio;
    video_->time_base = kVideoTimeBase;
    video_->framerate
        = frameRate_.num > 0 && frameRate_.den > 0 ? frameRate_ : AVRational { 30, 1 };
    // At least 1, because a very low frame rate could round to 0.
    video_->gop_size
        = std::max(1, static_cast<int>(std::lround(av_q2d(video_->framerate) * kKeyFrameSeconds)));
    // Such containers keep the codec's parameter sets in the file header and not in the packets.
    // The flag must be set before the encoder is opened, as the sets are produced then.
    if (file_.context()->oformat->flags & AVFMT_GLOBALHEADER)
        video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    AVDictionary *options = nullptr;
    const char *preset = presetFor(video_->width, video_->height, av_q2d(video_->framerate));
    av_log(nullptr, AV_LOG_INFO, "Recording %dx%d with libx264 preset %s, crf %s.\n",
        video_->width, video_->height, preset, kQuality);
    av_dict_set(&options, "preset", preset, 0);
    av_dict_set(&options, "crf", kQuality, 0);
    av_dict_set(&options, "x264-params", kEncoderParameters, 0);
    int ret = avcodec_open2(video_, codec, &options);
    // avcodec_open2() leaves the options it did not use in the dictionary, so it is freed on
    // success and failure alike.
    av_dict_free(&options);
    if (ret < 0)
        return ret;

    videoOut_ = avformat_new_stream(file_.context(), nullptr);
    if (!videoOut_)
        return AVERROR(ENOMEM);
    // Only after opening does the context hold the final parameters, including the extradata for
    // the file header.
    ret = avcodec_parameters_from_context(videoOut_->codecpar, video_);
    if (ret < 0)
        return ret;
    videoOut_->time_base = video_->time_base;
    videoOut_->avg_frame_rate = video_->framerate;
    videoOut_->sample_aspect_ratio = video_->sample_aspect_ratio;
    encoderFormat_ = AV_PIX_FMT_YUV420P;
    return 0;
}

// Returns 0 with audio_ still null when there is no usable sound; the other methods take a null
// audio_ as "record pictures only".
int VxFFmpegLocalRecorder::openAudioEncoder()
{
    if (!audioFrames_ || inputSampleRate_ <= 0 || inputChannels_ <= 0)
        return 0;
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec)
        return AVERROR_ENCODER_NOT_FOUND;
    audio_ = avcodec_alloc_context3(codec);
    if (!audio_)
        return AVERROR(ENOMEM);
    const int channels = std::min(inputChannels_, kMaxAudioChannels);
    av_channel_layout_default(&audio_->ch_layout, channels);
    audio_->sample_fmt = planarFloatOr(codec);
    // A rate the encoder cannot take becomes 48000, and the resampler then converts to it.
    audio_->sample_rate
        = supportsSampleRate(codec, inputSampleRate_) ? inputSampleRate_ : kFallbackSampleRate;
    audio_->bit_rate = static_cast<int64_t>(kAudioBitRatePerChannel) * channels;
    audio_->time_base = { 1, audio_->sample_rate };
    if (file_.context()->oformat->flags & AVFMT_GLOBALHEADER)
        audio_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int ret = avcodec_open2(audio_, codec, nullptr);
    if (ret < 0)
        return ret;

    // An encoder that sets no frame size gets blocks of 1024 samples; encodeFifo() uses the same
    // rule, so audioFrame_ is always large enough for what it reads.
    const int frameSize = audio_->frame_size > 0 ? audio_->frame_size : 1024;
    fifo_ = av_audio_fifo_alloc(audio_->sample_fmt, channels, frameSize * 4);
    audioFrame_ = av_frame_alloc();
    if (!fifo_ || !audioFrame_)
        return AVERROR(ENOMEM);
    audioFrame_->format = audio_->sample_fmt;
    audioFrame_->sample_rate = audio_->sample_rate;
    av_channel_layout_copy(&audioFrame_->ch_layout, &audio_->ch_layout);
    audioFrame_->nb_samples = frameSize;
    ret = av_frame_get_buffer(audioFrame_, 0);
    if (ret < 0)
        return ret;

    // The stream comes last: once it is in the file it cannot be taken back.
    audioOut_ = avformat_new_stream(file_.context(), nullptr);
    if (!audioOut_)
        return AVERROR(ENOMEM);
    audioOut_->time_base = audio_->time_base;
    // The encoder hands its packets out earlier by its priming samples; starting the count
    // there makes the first packet start at 0 like the pictures.
    nextAudioPts_ = audio_->initial_padding;
    return avcodec_parameters_from_context(audioOut_->codecpar, audio_);
}

// Opens both encoders and writes the file header, which fixes the streams for good. Only the
// picture's properties are read, never its planes, so prepare() can pass a frame without buffers.
int VxFFmpegLocalRecorder::start(const AVFrame *picture)
{
    int ret = openVideoEncoder(picture);
    if (ret < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't open the H.264 encoder for %dx%d: %s\n",
            picture->width, picture->height, errorText(ret).c_str());
        return ret;
    }
    ret = openAudioEncoder();
    if (ret < 0 && audioOut_) {
        // The sound stream is in the file but cannot be described.
        return ret;
    }
    if (ret < 0) {
        // A recording without sound is better than none.
        av_log(nullptr, AV_LOG_ERROR,
            "Couldn't open the AAC encoder (%s); recording without sound.\n",
            errorText(ret).c_str());
        avcodec_free_context(&audio_);
    }
    ret = file_.writeHeader(false);
    if (ret < 0)
        return ret;
    // Set only once the header is written: finishFile() flushes the encoders only when this is
    // set, since packets need a header before them.
    started_ = true;
    return 0;
}

// Does the slow opening work ahead of the first picture, from the stream's parameters. If size or
// format are not known yet it returns 0 and writePicture() calls start() later. A failure is also
// kept in prepareError_, which makes run() end at once with WriteFailed.
int VxFFmpegLocalRecorder::prepare()
{
    if (started_ || !file_.isOpen() || !videoStream_)
        return 0;
    const AVCodecParameters *parameters = videoStream_->codecpar;
    if (parameters->width < 2 || parameters->height < 2 || parameters->format < 0)
        return 0;
    AVFrame *shape = av_frame_alloc();
    if (!shape)
        return prepareError_ = AVERROR(ENOMEM);
    shape->width = parameters->width;
    shape->height = parameters->height;
    shape->format = parameters->format;
    shape->color_range = parameters->color_range;
    shape->colorspace = parameters->color_space;
    shape->color_primaries = parameters->color_primaries;
    shape->color_trc = parameters->color_trc;
    shape->sample_aspect_ratio = parameters->sample_aspect_ratio;
    int ret = start(shape);
    if (ret >= 0) {
        bool fullRange = shape->color_range == AVCOL_RANGE_JPEG;
        // The warm-up is skipped when pictures would reach the encoder without conversion. Its own
        // failure does not matter, as the result in ret comes from start() alone.
        const AVPixelFormat layout = VxSwsConverter::plainLayout(
            static_cast<AVPixelFormat>(shape->format), fullRange);
        // One conversion of a black picture: the scaler's first run and the scratch picture's
        // first writes are slow at 4K, and would otherwise fall on the first picture.
        if ((layout != AV_PIX_FMT_YUV420P || fullRange != fullRange_)
            && readyConversion(shape->width, shape->height, layout, fullRange)
            && av_frame_get_buffer(shape, 0) >= 0) {
            // av_image_fill_black() wants ptrdiff_t line sizes, while a frame stores them as int.
            ptrdiff_t lineSizes[4];
            for (int i = 0; i < 4; ++i)
                lineSizes[i] = shape->linesize[i];
            av_image_fill_black(shape->data, lineSizes, static_cast<AVPixelFormat>(shape->format),
                static_cast<AVColorRange>(shape->color_range), shape->width, shape->height);
            converter_.convert(shape->data, shape->linesize, scratch_->data, scratch_->linesize);
        }
    }
    av_frame_free(&shape);
    if (ret < 0)
        prepareError_ = ret;
    return ret;
}

// Prepares the scaler and scratch_ for one conversion. The target is always the encoder's size and
// range, which cannot change after the header, so a source that changes its size in mid-recording
// is scaled to the size the file began with.
bool VxFFmpegLocalRecorder::readyConversion(int width, int height, int layout, bool fullRange)
{
    if (!converter_.ensure(width, height, static_cast<AVPixelFormat>(layout), fullRange,
            video_->width, video_->height, AV_PIX_FMT_YUV420P, fullRange_, SWS_FAST_BILINEAR)) {
        qCDebug(kxCamrion, "sws_getContext fail!");
        return false;
    }
    // A present buffer marks scratch_ as allocated; on failure the frame is cleared again, so the
    // next picture makes a new attempt.
    if (!scratch_->buf[0]) {
        scratch_->format = encoderFormat_;
        scratch_->width = video_->width;
        scratch_->height = video_->height;
        if (av_frame_get_buffer(scratch_, 0) < 0) {
            av_frame_unref(scratch_);
            qCDebug(kxCamrion, "MF av_image_alloc fail!");
            return false;
        }
    } else if (av_frame_make_writable(scratch_) < 0) {
        // The encoder may still hold a reference to the last picture; writing into shared planes
        // would change a picture that is yet to be encoded.
        qCDebug(kxCamrion, "MF av_image_alloc fail!");
        return false;
    }
    return true;
}

// Returns a frame the encoder can read, either shallow_ (the decoder's planes, not copied) or
// scratch_ (converted). Both belong to the recorder, so the caller must not free them and must be
// done with them before the next call. Null means that this picture cannot be used.
AVFrame *VxFFmpegLocalRecorder::encoderPicture(AVFrame *picture)
{
    bool sourceFullRange = picture->color_range == AVCOL_RANGE_JPEG;
    const AVPixelFormat layout
        = VxSwsConverter::plainLayout(static_cast<AVPixelFormat>(picture->format), sourceFullRange);
    if (layout == AV_PIX_FMT_YUV420P && sourceFullRange == fullRange_
        && picture->width == video_->width && picture->height == video_->height) {
        // The same layout: the encoder reads the decoder's planes as they are.
        av_frame_unref(shallow_);
        // A reference of its own is needed because format, range, timestamp and picture type are
        // set on it, and the caller's frame should keep its values.
        if (av_frame_ref(shallow_, picture) < 0)
            return nullptr;
        shallow_->format = encoderFormat_;
        shallow_->color_range = video_->color_range;
        return shallow_;
    }
    if (!readyConversion(picture->width, picture->height, layout, sourceFullRange)) {
        qCDebug(kxCamrion, "scaleToYUV420PFrame fail");
        return nullptr;
    }
    if (converter_.convert(picture->data, picture->linesize, scratch_->data, scratch_->linesize)
        <= 0) {
        qCDebug(kxCamrion, "sws_scale fail!");
        qCDebug(kxCamrion, "scaleToYUV420PFrame fail");
        return nullptr;
    }
    scratch_->color_range = video_->color_range;
    scratch_->sample_aspect_ratio = picture->sample_aspect_ratio;
    return scratch_;
}

// Gives a picture its time in the file and encodes it. A negative result ends the recording, so it
// is returned only when start() or writing to the file fails.
int VxFFmpegLocalRecorder::writePicture(AVFrame *picture)
{
    ++videoTaken_;
    if (!started_) {
        const int ret = start(picture);
        if (ret < 0)
            return ret;
    }

    // The picture's own time, counted from the first recorded picture.
    int64_t pts = AV_NOPTS_VALUE;
    if (picture->pts != AV_NOPTS_VALUE) {
        if (videoBase_ == AV_NOPTS_VALUE)
            videoBase_ = picture->pts;
        // With a time base of 1/1000 and a first picture at 1000, a picture at 1040 lies 40 ms in
        // and gets 40 * 90 = 3600.
        pts = av_rescale_q(picture->pts - videoBase_, videoTimeBase_, kVideoTimeBase);
    } else {
        // No timestamp: one frame interval after the previous picture.
        const int64_t interval = av_rescale_q(1, av_inv_q(video_->framerate), kVideoTimeBase);
        pts = lastVideoPts_ == AV_NOPTS_VALUE ? 0 : lastVideoPts_ + std::max<int64_t>(1, interval);
    }
    if (lastVideoPts_ != AV_NOPTS_VALUE && pts <= lastVideoPts_)
        pts = lastVideoPts_ + 1; // the encoder needs rising times
    // Kept even if the picture is skipped below: the next one without a timestamp then still
    // counts on from it, and the skipped picture's time stays empty.
    lastVideoPts_ = pts;

    AVFrame *input = encoderPicture(picture);
    if (!input)
        return 0; // this picture is skipped; the recording goes on
    input->pts = pts;
    // Clears the type taken over from the decoder; otherwise a source key frame could force one
    // here, and the encoder should place its own.
    input->pict_type = AV_PICTURE_TYPE_NONE;
    const int ret = encode(video_, videoOut_, input);
    // Gives the decoder's buffer back now instead of holding it until the next picture. scratch_
    // keeps its buffer for reuse.
    av_frame_unref(shallow_);
    return ret;
}

// Sound that arrives before the header is written, or when there is no sound encoder, is counted
// as taken and dropped. A frame that cannot be converted is skipped too, so only a failed write
// ends the recording.
int VxFFmpegLocalRecorder::writeSound(AVFrame *sound)
{
    ++audioTaken_;
    // Sound starts with the pictures.
    if (!started_ || !audio_ || sound->nb_samples <= 0 || sound->sample_rate <= 0)
        return 0;
    const int ret = resampleIntoFifo(sound);
    if (ret < 0) {
        av_log(nullptr, AV_LOG_ERROR, "A sound frame could not be converted: %s\n",
            errorText(ret).c_str());
        return 0;
    }
    return encodeFifo(false);
}

// Converts one sound frame to the encoder's format and appends it to the FIFO, after filling any
// gap before it with silence. The resampler is kept between frames and rebuilt when format, rate
// or channel count changes.
int VxFFmpegLocalRecorder::resampleIntoFifo(const AVFrame *sound)
{
    const int channels = sound->ch_layout.nb_channels;
    if (channels <= 0)
        return AVERROR(EINVAL);
    if (!resampler_ || sound->format != resamplerFormat_ || sound->sample_rate != resamplerRate_
        || channels != resamplerChannels_) {
        swr_free(&resampler_);
        AVChannelLayout layout {};
        // A source that names only its channel count gets the usual layout for it, such as stereo
        // for two.
        if (sound->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&layout, channels);
        else if (av_channel_layout_copy(&layout, &sound->ch_layout) < 0)
            return AVERROR(ENOMEM);
        int ret = swr_alloc_set_opts2(&resampler_, &audio_->ch_layout, audio_->sample_fmt,
            audio_->sample_rate, &layout, static_cast<AVSampleFormat>(sound->format),
            sound->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&layout);
        if (ret >= 0)
            ret = swr_init(resampler_);
        if (ret < 0) {
            swr_free(&resampler_);
            return ret;
        }
        resamplerFormat_ = sound->format;
        resamplerRate_ = sound->sample_rate;
        resamplerChannels_ = channels;
    }

    const int outChannels = audio_->ch_layout.nb_channels;
    const auto outFormat = audio_->sample_fmt;
    if (sound->pts != AV_NOPTS_VALUE) {
        int64_t expected = av_rescale_q(sound->pts, AVRational { 1, sound->sample_rate },
            AVRational { 1, audio_->sample_rate });
        if (audioBase_ == AV_NOPTS_VALUE)
            audioBase_ = expected;
        // Both sides start at initial_padding, so the first frame has a gap of 0. The end of the
        // queue is the next frame's time plus what still waits in the FIFO.
        expected += audio_->initial_padding - audioBase_;
        const int64_t queuedEnd = nextAudioPts_ + av_audio_fifo_size(fifo_);
        const int64_t gap = expected - queuedEnd;
        // Sound frames that a full list dropped: silence keeps what follows in step with
        // the pictures. Small jitter is left alone; a jump of many seconds is not a gap.
        if (gap > audio_->sample_rate / 5 && gap < static_cast<int64_t>(audio_->sample_rate) * 10) {
            uint8_t **silence = nullptr;
            const int count = static_cast<int>(gap);
            if (av_samples_alloc_array_and_samples(
                    &silence, nullptr, outChannels, count, outFormat, 0)
                >= 0) {
                av_samples_set_silence(silence, 0, count, outChannels, outFormat);
                av_audio_fifo_write(fifo_, reinterpret_cast<void **>(silence), count);
                av_freep(&silence[0]);
            }
            av_freep(&silence);
        }
    }

    // An upper bound that includes samples the resampler still holds from earlier calls;
    // swr_convert() returns how many really came out, and only those are queued.
    const int capacity = swr_get_out_samples(resampler_, sound->nb_samples);
    if (capacity <= 0)
        return 0;
    uint8_t **converted = nullptr;
    int ret = av_samples_alloc_array_and_samples(
        &converted, nullptr, outChannels, capacity, outFormat, 0);
    if (ret < 0)
        return ret;
    ret = swr_convert(resampler_, converted, capacity,
        const_cast<const uint8_t **>(sound->extended_data), sound->nb_samples);
    if (ret > 0 && av_audio_fifo_write(fifo_, reinterpret_cast<void **>(converted), ret) < ret)
        ret = AVERROR(ENOMEM);
    // The samples are one block behind the first pointer, and the pointer array is a second
    // allocation, so both have to be freed, in this order.
    av_freep(&converted[0]);
    av_freep(&converted);
    return ret < 0 ? ret : 0;
}

// Cuts the FIFO into frames of the size the encoder asks for; the rest waits for more sound. With
// flush the last, shorter frame goes out as well: 2500 samples at a size of 1024 give 1024, 1024
// and 452.
int VxFFmpegLocalRecorder::encodeFifo(bool flush)
{
    const int frameSize = audio_->frame_size > 0 ? audio_->frame_size : 1024;
    while (av_audio_fifo_size(fifo_) >= frameSize || (flush && av_audio_fifo_size(fifo_) > 0)) {
        const int count = std::min(av_audio_fifo_size(fifo_), frameSize);
        // The full size is set before making the frame writable, because a new buffer is sized by
        // nb_samples; the real count follows below.
        audioFrame_->nb_samples = frameSize;
        if (av_frame_make_writable(audioFrame_) < 0)
            return 0;
        audioFrame_->nb_samples = count;
        if (av_audio_fifo_read(fifo_, reinterpret_cast<void **>(audioFrame_->data), count) < count)
            return 0;
        audioFrame_->pts = nextAudioPts_;
        nextAudioPts_ += count;
        const int ret = encode(audio_, audioOut_, audioFrame_);
        if (ret < 0)
            return ret;
    }
    return 0;
}

// Sends one frame, or null to start draining, and writes every packet the encoder has ready.
// Because it empties the encoder each time, the next send finds room. Encoder errors are logged
// and return 0, so the recording goes on without that frame; only a failed write is passed on.
int VxFFmpegLocalRecorder::encode(AVCodecContext *encoder, AVStream *stream, const AVFrame *frame)
{
    const bool video = encoder == video_;
    int ret = avcodec_send_frame(encoder, frame);
    if (ret < 0 && ret != AVERROR_EOF) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't encode a %s frame: %s\n", video ? "video" : "audio",
            errorText(ret).c_str());
        return 0;
    }
    for (;;) {
        ret = avcodec_receive_packet(encoder, packet_);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            return 0;
        if (ret < 0) {
            av_log(nullptr, AV_LOG_ERROR, "The %s encoder failed: %s\n", video ? "video" : "audio",
                errorText(ret).c_str());
            return 0;
        }
        // The muxer may have replaced the stream's time base when the header was written, so the
        // stream's current value is used here.
        av_packet_rescale_ts(packet_, encoder->time_base, stream->time_base);
        // Rising decoding times from 0 on, whatever an encoder does.
        int64_t &lastDts = video ? lastVideoDts_ : lastAudioDts_;
        // If the last packet had 500 and this one has 500 too, it becomes 501. A presentation time
        // below that is raised with it, because a packet cannot be shown before it is decoded.
        if (packet_->dts == AV_NOPTS_VALUE || packet_->dts <= lastDts) {
            packet_->dts = lastDts + 1;
            if (packet_->pts == AV_NOPTS_VALUE || packet_->pts < packet_->dts)
                packet_->pts = packet_->dts;
        }
        lastDts = packet_->dts;
        packet_->stream_index = stream->index;
        ret = file_.writePacket(packet_);
        av_packet_unref(packet_);
        if (ret < 0) {
            av_log(nullptr, AV_LOG_ERROR, "Couldn't write a packet to the output file.\n");
            return ret;
        }
        if (video)
            ++videoWritten_;
        else
            ++audioWritten_;
        bytes_ = file_.bytesWritten();
    }
}

// Drains the encoders and completes the file. Returns at once when no file is open, so both run()
// and close() may call it. If writing the sound fails the pictures are not drained, but the file
// is still finished.
void VxFFmpegLocalRecorder::finishFile()
{
    if (!file_.isOpen())
        return;
    if (started_) {
        // What the encoders still hold belongs to the recording as well.
        int ret = 0;
        if (audio_) {
            // The leftover samples must go in before the null frame, after which the encoder takes
            // no more input.
            ret = encodeFifo(true);
            if (ret >= 0)
                ret = encode(audio_, audioOut_, nullptr);
        }
        if (ret >= 0)
            encode(video_, videoOut_, nullptr);
    }
    file_.finish();
}

int VxFFmpegLocalRecorder::run()
{
    AVFrame *frame = av_frame_alloc();
    if (!frame || !packet_ || !file_.isOpen()) {
        av_frame_free(&frame);
        finishFile();
        end_ = VxRecordingEnd::WriteFailed;
        return AVERROR(ENOMEM);
    }
    // A failed prepare() skips the loop entirely but still passes through finishFile() and sets
    // the end reason.
    int result = prepareError_;
    VxRecordingEnd why = result < 0 ? VxRecordingEnd::WriteFailed : VxRecordingEnd::Stopped;
    int videoSinceFinish = 0;
    int audioSinceFinish = 0;
    bool quiet = false;
    Clock::time_point quietSince;
    while (result >= 0) {
        if (videoFrames_->isAborted())
            break;
        // Read once per round, so that sound and pictures of the same round are counted by the
        // same rule.
        const bool finishing = finishRequested_;
        // Both lists must have given up what they held when the stop came. Frames that keep
        // arriving from a running source cannot hold the loop here for ever.
        if (finishing && videoSinceFinish >= videoQuota_ && audioSinceFinish >= audioQuota_)
            break;
        bool any = false;
        // All the sound that waits first: encoding a picture takes longer than a sound frame
        // lasts, and the sound list must not overflow meanwhile.
        while (result >= 0 && audioFrames_ && audioFrames_->pop(frame, nullptr, nullptr, 0)) {
            // Any frame, sound or picture, shows that data still comes and restarts the quiet
            // period below.
            any = true;
            if (finishing)
                ++audioSinceFinish;
            result = writeSound(frame);
            av_frame_unref(frame);
        }
        // Sleeps until the next picture; the bound keeps the sound list drained (it holds
        // more than this) while pictures pause, and lets a finish be seen.
        if (result >= 0 && videoFrames_->pop(frame, nullptr, nullptr, kPictureWaitMs)) {
            any = true;
            if (finishing)
                ++videoSinceFinish;
            result = writePicture(frame);
            av_frame_unref(frame);
        }
        if (result < 0) {
            why = VxRecordingEnd::WriteFailed;
            break;
        }
        if (any) {
            quiet = false;
            continue;
        }
        if (finishing)
            break; // everything that waited when the stop came is written
        // Reached only in a round that found nothing. The first such round notes the time, and the
        // recording ends once 200 ms have passed with no frame in between.
        if (sourceEnded_ && sourceEnded_()) {
            const auto now = Clock::now();
            if (!quiet) {
                quiet = true;
                quietSince = now;
            } else if (now - quietSince >= kQuietAfterSourceEnded) {
                why = VxRecordingEnd::SourceLost;
                break;
            }
        }
    }
    av_frame_free(&frame);
    finishFile();
    // Set after the file is finished, so a reason other than Running means that run() is done with
    // the file.
    end_ = why;
    return result;
}

// Also ends a recording for which run() was never called; a reason that run() has set is kept.
void VxFFmpegLocalRecorder::close()
{
    finishFile();
    if (end_ == VxRecordingEnd::Running)
        end_ = VxRecordingEnd::Stopped;
}

// Only asks run() to stop, after the frames that wait at this moment. The flag goes up last:
// raised first, run() could compare its counters with quotas not yet set and leave waiting frames
// out.
void VxFFmpegLocalRecorder::finish()
{
    videoQuota_ = videoFrames_ ? videoFrames_->size() : 0;
    audioQuota_ = audioFrames_ ? audioFrames_->size() : 0;
    finishRequested_ = true;
}

// The taken counts include pictures that were skipped and sound that was dropped, while the
// written counts are packets in the file, so the two may differ.
VxRecordingStatistics VxFFmpegLocalRecorder::statistics() const
{
    VxRecordingStatistics s;
    s.videoFramesTaken = videoTaken_;
    s.videoFramesWritten = videoWritten_;
    s.audioFramesTaken = audioTaken_;
    s.audioPacketsWritten = audioWritten_;
    s.bytesWritten = bytes_;
    return s;
}
