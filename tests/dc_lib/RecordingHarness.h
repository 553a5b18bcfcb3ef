#pragma once

// Shared pieces of the recording tests: capture records as the program fills them, a pump
// that takes pictures as the live view does, and what ffprobe reads from a recorded file.
#include "CaptureSources.h"
#include "DC_Find.h"
#include "DC_Recv.h"
#include "VxRecvEngine.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace kx::test::recording {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

inline bool waitFor(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// DC_Recv and its engine give pictures back with slightly different calls.
inline void giveBack(DC_Recv &recv, DC_Video_Frame *frame)
{
    recv.freeVideo(frame);
}
inline void giveBack(VxRecvEngine &recv, DC_Video_Frame *)
{
    recv.freeVideo();
}

// Takes pictures as the live view does (one call with a 7 ms wait per turn) until done()
// or the time-out; true when done() came true.
template <typename Recv>
bool pumpUntil(Recv &recv, const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        DC_Video_Frame frame;
        if (recv.captureVideo(&frame, 7) == DC_Success)
            giveBack(recv, &frame);
        else
            std::this_thread::sleep_for(3ms);
    }
    return true;
}

template <typename Recv> void pumpFor(Recv &recv, std::chrono::milliseconds duration)
{
    const auto end = Clock::now() + duration;
    pumpUntil(
        recv, [&] { return Clock::now() >= end; }, duration + 1s);
}

template <typename Recv> bool firstPicture(Recv &recv)
{
    bool got = false;
    waitFor(
        [&] {
            DC_Video_Frame frame;
            const DC_Error_Type result = recv.captureVideo(&frame, 7);
            if (result == DC_Success) {
                giveBack(recv, &frame);
                got = true;
            }
            return result != DC_Timeout;
        },
        15s);
    return got;
}




struct ProbedStream
{
    std::string type; // "video", "audio"
    std::string codec; // "h264", "aac"
    std::string pixelFormat;
    std::string colorRange;
    long long frames = -1; // frames ffprobe decoded
    long long packets = -1; // packets ffprobe read
};

struct Probe
{
    bool readable = false; // ffprobe found at least one stream
    std::string errors; // what ffprobe complained about
    std::vector<ProbedStream> streams;
    bool firstVideoFrameIsKey = false;
    double firstVideoTime = -1;

    const ProbedStream *stream(const std::string &type) const
    {
        for (const ProbedStream &s : streams) {
            if (s.type == type)
                return &s;
        }
        return nullptr;
    }
    long long videoFrames() const
    {
        const ProbedStream *s = stream("video");
        return s ? s->frames : -1;
    }
    long long videoPackets() const
    {
        const ProbedStream *s = stream("video");
        return s ? s->packets : -1;
    }
};

inline QString runFfprobe(const QStringList &arguments, QString *errors = nullptr)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", arguments);
    if (!ffprobe.waitForFinished(60000))
        return {};
    if (errors)
        *errors = QString::fromUtf8(ffprobe.readAllStandardError());
    return QString::fromUtf8(ffprobe.readAllStandardOutput());
}

// What `ffprobe -v error -show_streams -count_frames -count_packets` reads from the file,
// and its first video frame.
inline Probe probe(const std::string &path)
{
    Probe result;
    QString errors;
    const QString file = QString::fromStdString(path);
    const QString out = runFfprobe(
        { "-v", "error", "-show_streams", "-count_frames", "-count_packets", "-of", "flat=s=_",
            file }, &errors);
    result.errors = errors.toStdString();
    // streams_stream_0_codec_type="video"
    for (int index = 0;; ++index) {
        const QString prefix = QString("streams_stream_%1_").arg(index);
        if (!out.contains(prefix))
            break;
        ProbedStream s;
        for (const QString &line : out.split('\n')) {
            if (!line.startsWith(prefix))
                continue;
            const QString entry = line.mid(prefix.size());
            const QString key = entry.section('=', 0, 0);
            QString value = entry.section('=', 1);
            value.remove('"');
            if (key == "codec_type")
                s.type = value.toStdString();
            else if (key == "codec_name")
                s.codec = value.toStdString();
            else if (key == "pix_fmt")
                s.pixelFormat = value.toStdString();
            else if (key == "color_range")
                s.colorRange = value.toStdString();
            else if (key == "nb_read_frames")
                s.frames = value.toLongLong();
            else if (key == "nb_read_packets")
                s.packets = value.toLongLong();
        }
        result.streams.push_back(s);
    }
    result.readable = !result.streams.empty();

    const QString first = runFfprobe({ "-v", "error", "-select_streams", "v:0", "-read_intervals",
        "%+#1", "-show_entries", "frame=key_frame,pts_time", "-of", "csv=p=0", file });
    const QStringList fields = first.trimmed().split('\n').value(0).split(',');
    if (fields.size() >= 2) {
        result.firstVideoFrameIsKey = fields.value(0) == "1";
        result.firstVideoTime = fields.value(1).toDouble();
    }
    return result;
}

// True when the file holds an MP4 box of this type (e.g. "moof" for a fragment).
inline bool hasBox(const std::string &path, const char *type)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll().contains(type);
}

inline bool exists(const std::string &path)
{
    return QFile::exists(QString::fromStdString(path));
}

} // namespace kx::test::recording
