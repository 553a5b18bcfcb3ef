#pragma once

#include <cstdint>
#include <string>

struct AVFormatContext;
struct AVPacket;

// The output file of a recording: an MP4 written in fragments of at most about a second, each
// behind the initial movie header, so that a file cut off anywhere (a crash, a kill, a lost
// power supply of the disk) plays up to its last complete fragment. The file is pushed to the
// system after every fragment.
//
// open() allocates the muxer and creates the file (never over an existing one); the owner then
// adds its streams to context() and calls writeHeader(); finish() writes the trailer and closes
// the file. A file that never received a video packet holds nothing worth keeping and is
// removed by finish().
class VxRecordingFile
{
public:
    VxRecordingFile() = default;
    ~VxRecordingFile();
    VxRecordingFile(const VxRecordingFile &) = delete;
    VxRecordingFile &operator=(const VxRecordingFile &) = delete;

    // folder + "/" + fileName; the container follows the file name's extension. 0 or -1
    // (logged).
    int open(const std::string &folder, const std::string &fileName);
    // With delayMovieHeader, the movie header waits for the first fragment, so that codec
    // set-up carried only in the stream (H.264 parameter sets) still reaches it. 0 or a
    // negative FFmpeg error code (logged).
    int writeHeader(bool delayMovieHeader);
    // Writes one packet whose timestamps are in its output stream's time base (as given
    // after writeHeader). 0 or a negative FFmpeg error code.
    int writePacket(AVPacket *packet);
    // Writes the trailer (when a header was written) and closes the file. Repeatable.
    void finish();

    AVFormatContext *context() const { return context_; }
    const std::string &path() const { return path_; }
    bool isOpen() const { return context_ != nullptr; }
    bool headerWritten() const { return headerWritten_; }
    int64_t videoPacketsWritten() const { return videoPacketsWritten_; }
    // Bytes handed to the file so far (buffered ones included).
    int64_t bytesWritten() const;

    // The muxer options that make a file readable when cut off (also used by tests).
    static constexpr const char *kMovieFlags = "frag_keyframe+empty_moov+default_base_moof";
    static constexpr const char *kFragmentDurationUs = "1000000";

private:
    AVFormatContext *context_ = nullptr;
    std::string path_;
    bool headerWritten_ = false;
    int64_t videoPacketsWritten_ = 0;
};
