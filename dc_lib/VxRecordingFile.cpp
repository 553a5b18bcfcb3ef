#include "VxRecordingFile.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace {

std::string joined(const std::string &folder, const std::string &fileName)
{
    if (folder.empty())
        return fileName;
    if (folder.back() == '/')
        return folder + fileName;
    return folder + "/" + fileName;
}

} // namespace

VxRecordingFile::~VxRecordingFile()
{
    finish();
}

int VxRecordingFile::open(const std::string &folder, const std::string &fileName)
{
    finish();
    path_ = joined(folder, fileName);
    headerWritten_ = false;
    videoPacketsWritten_ = 0;

    const AVOutputFormat *format = av_guess_format(nullptr, fileName.c_str(), nullptr);
    if (!format) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't create AVOutputFormat for recording.\n");
        return -1;
    }
    if (avformat_alloc_output_context2(&context_, format, nullptr, path_.c_str()) < 0
        || !context_) {
        av_log(nullptr, AV_LOG_ERROR, "Could'nt create AVForamteContext for recording.\n");
        context_ = nullptr;
        return -1;
    }
    // A capture of the same name is never overwritten: opening for writing would empty it.
    struct stat existing;
    if (::stat(path_.c_str(), &existing) == 0) {
        av_log(nullptr, AV_LOG_ERROR, "%s exists already and is left as it is.\n", path_.c_str());
        av_log(nullptr, AV_LOG_ERROR, "Couldn't open the file.\n");
        avformat_free_context(context_);
        context_ = nullptr;
        return -1;
    }
    // The muxer keeps each fragment to itself until it is complete and then hands it to the
    // file's buffer, where a quiet picture's fragments could wait for many seconds: the buffer
    // is flushed after every packet, so a fragment reaches the system as soon as it is done.
    context_->flush_packets = 1;
    // "file:" keeps a folder name with a colon from being read as a protocol.
    const std::string url = "file:" + path_;
    if (!(format->flags & AVFMT_NOFILE)
        && avio_open(&context_->pb, url.c_str(), AVIO_FLAG_WRITE) < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't open the file.\n");
        avformat_free_context(context_);
        context_ = nullptr;
        return -1;
    }
    return 0;
}

int VxRecordingFile::writeHeader(bool delayMovieHeader)
{
    if (!context_)
        return AVERROR(EINVAL);
    AVDictionary *options = nullptr;
    std::string flags = kMovieFlags;
    if (delayMovieHeader)
        flags += "+delay_moov";
    av_dict_set(&options, "movflags", flags.c_str(), 0);
    // Fragments end at key frames, and after a second at the latest even when key frames are
    // rarer: that bounds what a cut-off file can lose.
    av_dict_set(&options, "frag_duration", kFragmentDurationUs, 0);
    const int ret = avformat_write_header(context_, &options);
    av_dict_free(&options);
    if (ret < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't write the header in the output file.");
        return ret;
    }
    headerWritten_ = true;
    return 0;
}

int VxRecordingFile::writePacket(AVPacket *packet)
{
    if (!context_ || !headerWritten_)
        return AVERROR(EINVAL);
    const int index = packet->stream_index;
    const bool video = index >= 0 && index < static_cast<int>(context_->nb_streams)
        && context_->streams[index]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
    const int ret = av_write_frame(context_, packet);
    if (ret >= 0 && video)
        ++videoPacketsWritten_;
    return ret;
}

int64_t VxRecordingFile::bytesWritten() const
{
    if (!context_ || !context_->pb)
        return 0;
    return avio_tell(context_->pb);
}

void VxRecordingFile::finish()
{
    if (!context_)
        return;
    if (headerWritten_) {
        const int ret = av_write_trailer(context_);
        if (ret < 0)
            av_log(nullptr, AV_LOG_ERROR, "Couldn't finish %s: the trailer was not written.\n",
                path_.c_str());
    }
    if (context_->pb && !(context_->oformat->flags & AVFMT_NOFILE))
        avio_closep(&context_->pb);
    avformat_free_context(context_);
    context_ = nullptr;
    if (videoPacketsWritten_ == 0) {
        // Not a single picture reached the file: there is nothing to play in it.
        if (std::remove(path_.c_str()) == 0)
            av_log(nullptr, AV_LOG_WARNING, "%s held no picture and was removed.\n", path_.c_str());
    }
    headerWritten_ = false;
}
