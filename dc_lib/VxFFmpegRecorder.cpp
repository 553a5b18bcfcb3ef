#include "VxFFmpegRecorder.h"

#include "VxPacketList.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Once the source has ended, the list stays quiet this long before the recording counts as
// complete (the reader may still be handing over its last packet).
constexpr auto kQuietAfterSourceEnded = std::chrono::milliseconds(100);
// Longest sleep for the next packet before the loop looks at its finish and source flags.
constexpr unsigned kPacketWaitMs = 50;

} // namespace

VxFFmpegRecorder::VxFFmpegRecorder(
    VxPacketList *packets, AVFormatContext *input, SourceEnded sourceEnded)
    : packets_(packets)
    , input_(input)
    , sourceEnded_(std::move(sourceEnded))
{ }

VxFFmpegRecorder::~VxFFmpegRecorder()
{
    close();
}

int VxFFmpegRecorder::open(const char *folder, const char *fileName)
{
    if (!input_) {
        av_log(nullptr, AV_LOG_ERROR, "_inputFormatContext is null.\n");
        return -1;
    }
    if (!packets_ || !folder || !fileName)
        return -1;
    if (file_.open(folder, fileName) < 0)
        return -1;
    if (addStreams() < 0) {
        file_.finish();
        return -1;
    }
    // The movie header waits for the first fragment: a camera that sends its H.264 parameter
    // sets only inside the stream (none in the session description) still gets a playable file.
    if (file_.writeHeader(true) < 0) {
        file_.finish();
        return -1;
    }
    return 0;
}

int VxFFmpegRecorder::addStreams()
{
    AVFormatContext *output = file_.context();
    tracks_.assign(input_->nb_streams, Track());
    bool hasVideo = false;
    for (unsigned i = 0; i < input_->nb_streams; ++i) {
        const AVStream *in = input_->streams[i];
        const AVCodecParameters *parameters = in->codecpar;
        const bool video = parameters->codec_type == AVMEDIA_TYPE_VIDEO;
        const bool audio = parameters->codec_type == AVMEDIA_TYPE_AUDIO;
        if ((!video && !audio) || parameters->codec_id == AV_CODEC_ID_NONE
            || avformat_query_codec(output->oformat, parameters->codec_id, FF_COMPLIANCE_NORMAL)
                != 1) {
            // What the container cannot carry is left out rather than losing the recording.
            av_log(nullptr, AV_LOG_WARNING, "Stream %u (%s) is not recorded: %s cannot hold it.\n",
                i, avcodec_get_name(parameters->codec_id), output->oformat->name);
            continue;
        }
        AVStream *out = avformat_new_stream(output, nullptr);
        if (!out) {
            av_log(nullptr, AV_LOG_ERROR, "Couldn't create an outputStream.\n");
            return -1;
        }
        if (avcodec_parameters_copy(out->codecpar, parameters) < 0) {
            av_log(nullptr, AV_LOG_ERROR,
                "Couldn't copy the inputStream's codecpar to the outputStream's codecpar.\n");
            return -1;
        }
        // The input's codec tag belongs to its own container.
        out->codecpar->codec_tag = 0;
        out->time_base = in->time_base;
        if (video && in->avg_frame_rate.num > 0)
            out->avg_frame_rate = in->avg_frame_rate;
        tracks_[i].output = out->index;
        tracks_[i].inputTimeBase = in->time_base;
        tracks_[i].video = video;
        hasVideo = hasVideo || video;
    }
    if (!hasVideo) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't create an outputStream.\n");
        return -1;
    }
    return 0;
}

int VxFFmpegRecorder::writePacket(AVPacket *packet)
{
    const int index = packet->stream_index;
    if (index < 0 || index >= static_cast<int>(tracks_.size()) || tracks_[index].output < 0)
        return 0; // a stream that is not recorded
    Track &track = tracks_[index];
    if (track.video)
        ++videoTaken_;
    else
        ++audioTaken_;

    AVStream *out = file_.context()->streams[track.output];
    if (packet->dts == AV_NOPTS_VALUE)
        packet->dts = packet->pts;
    if (packet->pts == AV_NOPTS_VALUE)
        packet->pts = packet->dts;
    av_packet_rescale_ts(packet, track.inputTimeBase, out->time_base);
    // The file needs rising decoding times from 0 on per stream; a packet without any
    // timestamp, or one that a camera stamped out of order, is placed right after its
    // predecessor.
    if (packet->dts == AV_NOPTS_VALUE) {
        packet->dts = track.lastDts + 1;
        packet->pts = packet->dts;
    } else if (packet->dts <= track.lastDts) {
        const int64_t shift = track.lastDts + 1 - packet->dts;
        packet->dts += shift;
        if (packet->pts != AV_NOPTS_VALUE && packet->pts < packet->dts)
            packet->pts = packet->dts;
    }
    track.lastDts = packet->dts;
    packet->stream_index = track.output;
    packet->pos = -1;

    const int ret = file_.writePacket(packet);
    if (ret < 0)
        return ret;
    if (track.video)
        ++videoWritten_;
    else
        ++audioWritten_;
    bytes_ = file_.bytesWritten();
    return 0;
}

int VxFFmpegRecorder::run()
{
    AVPacket *packet = av_packet_alloc();
    if (!packet || !file_.headerWritten()) {
        av_packet_free(&packet);
        file_.finish();
        end_ = VxRecordingEnd::WriteFailed;
        return AVERROR(ENOMEM);
    }
    int result = 0;
    VxRecordingEnd why = VxRecordingEnd::Stopped;
    int takenSinceFinish = 0;
    bool quiet = false;
    Clock::time_point quietSince;
    for (;;) {
        if (packets_->isAborted())
            break;
        const bool finishing = finishRequested_;
        if (finishing && takenSinceFinish >= finishQuota_)
            break;
        if (packets_->pop(packet, kPacketWaitMs)) {
            if (finishing)
                ++takenSinceFinish;
            quiet = false;
            const int ret = writePacket(packet);
            av_packet_unref(packet);
            if (ret < 0) {
                av_log(nullptr, AV_LOG_ERROR, "Couldn't write a packet to the output file.\n");
                result = ret;
                why = VxRecordingEnd::WriteFailed;
                break;
            }
            continue;
        }
        if (finishing)
            break; // everything that waited when the stop came is written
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
    av_packet_free(&packet);
    file_.finish();
    end_ = why;
    return result;
}

void VxFFmpegRecorder::close()
{
    file_.finish();
    if (end_ == VxRecordingEnd::Running)
        end_ = VxRecordingEnd::Stopped;
}

void VxFFmpegRecorder::finish()
{
    finishQuota_ = packets_ ? packets_->size() : 0;
    finishRequested_ = true;
}

VxRecordingStatistics VxFFmpegRecorder::statistics() const
{
    VxRecordingStatistics s;
    s.videoFramesTaken = videoTaken_;
    s.videoFramesWritten = videoWritten_;
    s.audioFramesTaken = audioTaken_;
    s.audioPacketsWritten = audioWritten_;
    s.bytesWritten = bytes_;
    return s;
}
