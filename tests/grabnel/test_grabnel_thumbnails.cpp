// Thumbnails of video files made by ffmpeg here: the library's first picture against the ffmpeg
// program's own decode of it, files that give none, and paths that must not be followed.

#include "Grabnel.h"
#include "VideoFileThumbnail.h"
#include "fixtures/LogCapture.h"
#include "fixtures/TestPictures.h"

#include <QString>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using grabnel::VideoFileThumbnail;
using kx::test::TestPictures;

namespace {

// Makes small media files with the ffmpeg program in a temporary directory, asks the library for
// their size and first picture, and compares the bytes with ffmpeg's own decode. GetVideoFileSize
// comes first because it gives the dimensions from which the caller must size the buffer for
// GrabVideoThumbnail. The library returns its rows bottom-up, so the fixture turns them over
// before comparing. Buffers are filled with a marker byte, which shows writes past the picture and
// writes made by calls that fail. The remaining tests cover failures, log texts, parallel calls,
// paths that must be refused and the time limit.
constexpr uint8_t kUntouched = 0xA5;

std::wstring wide(const std::string &path)
{
    // Goes through QString so that the UTF-8 bytes are decoded into characters. Widening byte by
    // byte would give a wrong name for anything outside ASCII.
    return QString::fromStdString(path).toStdWString();
}

class Thumbnails : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes files without a
    // valid directory.
    void SetUp() override { ASSERT_TRUE(work_.isValid()); }

    std::string path(const char *name) const { return work_.filePath(name).toStdString(); }

    // A file of a few seconds of a moving test picture, so that its first picture differs from
    // the next ones.
    std::string makeVideo(
        const char *name, const std::string &source, const std::vector<std::string> &encoding)
    {
        const std::string file = path(name);
        // The generated sources have no end of their own, so the length limit is what makes ffmpeg
        // finish.
        std::vector<std::string> args = { "-f", "lavfi", "-i", source, "-t", "2" };
        args.insert(args.end(), encoding.begin(), encoding.end());
        args.push_back(file);
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(TestPictures::runFfmpeg(args)) << name;
        return file;
    }

    // The ffmpeg program's first picture of file as BGRA rows, top-down.
    std::vector<uint8_t> ffmpegFirstPicture(const std::string &file)
    {
        // Raw video has no header, so the file holds exactly width * height * 4 bytes and can be
        // compared directly.
        const std::string raw = file + ".bgra";
        EXPECT_TRUE(TestPictures::runFfmpeg(
            { "-i", file, "-frames:v", "1", "-pix_fmt", "bgra", "-f", "rawvideo", raw }));
        return TestPictures::readFile(raw);
    }

    // The library's thumbnail of file, its rows turned top-down again; guard bytes after the
    // picture must stay as they were.
    std::vector<uint8_t> thumbnail(const std::string &file, int *width, int *height)
    {
        *width = -1;
        *height = -1;
        // The call leaves both numbers alone when it fails, so the -1 set before it survives and
        // leads to the empty result below.
        GetVideoFileSize(file.c_str(), width, height);
        if (*width <= 0 || *height <= 0)
            return {};
        const size_t rowBytes = size_t(*width) * 4;
        const size_t bytes = rowBytes * size_t(*height);
        // The 64 extra bytes catch a write past the end of the picture while still staying inside
        // memory the test owns.
        std::vector<uint8_t> pixels(bytes + 64, kUntouched);
        EXPECT_EQ(GrabVideoThumbnail(wide(file).c_str(), pixels.data()), 1) << file;
        for (size_t i = bytes; i < pixels.size(); ++i)
            EXPECT_EQ(pixels[i], kUntouched) << "written past the picture at " << i;
        std::vector<uint8_t> topDown(bytes);
        // Row y comes from row height - 1 - y: in a picture three rows high, row 0 is read from
        // row 2.
        for (int y = 0; y < *height; ++y)
            std::memcpy(topDown.data() + size_t(y) * rowBytes,
                pixels.data() + size_t(*height - 1 - y) * rowBytes, rowBytes);
        return topDown;
    }

    QTemporaryDir work_;
};

struct MediaCase
{
    const char *name;
    const char *source;
    std::vector<std::string> encoding;
    int width;
    int height;
};

TEST_F(Thumbnails, FirstPictureEqualsTheFfmpegProgramsDecode)
{
    const MediaCase cases[] = {
        // B-frames reorder the pictures: the first shown is not the first stored after it.
        { "h264.mp4", "testsrc2=size=640x480:rate=25",
            { "-c:v", "libx264", "-bf", "2", "-pix_fmt", "yuv420p" }, 640, 480 },
        { "mjpeg.avi", "testsrc2=size=320x240:rate=30", { "-c:v", "mjpeg", "-q:v", "3" }, 320,
            240 },
        // Odd size, 4:2:2 and a colour matrix the file names.
        { "bt709.mkv", "testsrc2=size=322x178:rate=30",
            { "-c:v", "libx264", "-pix_fmt", "yuv422p", "-colorspace", "bt709", "-color_range",
                "tv" },
            322, 178 },
        // Sound and video: the sound's packets come between and are passed over.
        { "with-sound.mkv", "testsrc2=size=176x144:rate=15[out0];sine=f=440[out1]",
            { "-c:v", "mpeg4", "-c:a", "aac" }, 176, 144 },
    };
    for (const MediaCase &row : cases) {
        SCOPED_TRACE(row.name);
        std::string file = path(row.name);
        std::vector<std::string> args = { "-f", "lavfi", "-i", row.source, "-t", "2" };
        args.insert(args.end(), row.encoding.begin(), row.encoding.end());
        args.push_back(file);
        ASSERT_TRUE(TestPictures::runFfmpeg(args));

        int width = 0;
        int height = 0;
        const std::vector<uint8_t> ours = thumbnail(file, &width, &height);
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
        const std::vector<uint8_t> reference = ffmpegFirstPicture(file);
        // The sizes are checked first, so a wrong size is reported as such. The pictures are then
        // compared with == inside EXPECT_TRUE, which avoids printing whole pictures when they
        // differ.
        ASSERT_EQ(ours.size(), size_t(row.width) * size_t(row.height) * 4);
        ASSERT_EQ(reference.size(), ours.size());
        EXPECT_TRUE(ours == reference) << "the first picture differs from ffmpeg's";
    }
}

TEST_F(Thumbnails, AFileOf640x480GivesItsBytes)
{
    const std::string file
        = makeVideo("vga.avi", "testsrc2=size=640x480:rate=30", { "-c:v", "mjpeg" });
    int width = 0;
    int height = 0;
    // 640 * 480 * 4 = 1228800 bytes, four for each pixel without padding between rows.
    EXPECT_EQ(thumbnail(file, &width, &height).size(), 1228800u);
}

TEST_F(Thumbnails, TwoFilesInARowEachGiveTheirOwnPicture)
{
    const std::string red
        = makeVideo("red.mp4", "color=c=red:size=160x120:rate=25", { "-c:v", "libx264" });
    const std::string blue
        = makeVideo("blue.avi", "color=c=blue:size=96x64:rate=25", { "-c:v", "mjpeg" });
    // The files differ in size, container and codec. Coming back to red after blue shows that the
    // second file leaves nothing behind for the third call.
    for (const std::string &file : { red, blue, red }) {
        int width = 0;
        int height = 0;
        EXPECT_TRUE(thumbnail(file, &width, &height) == ffmpegFirstPicture(file)) << file;
    }
    // The same from two threads at once: nothing of one call reaches the other.
    const std::vector<uint8_t> redPicture = ffmpegFirstPicture(red);
    const std::vector<uint8_t> bluePicture = ffmpegFirstPicture(blue);
    for (int round = 0; round < 8; ++round) {
        // The async policy forces a separate thread. The default policy may put the work off until
        // get(), and the two calls would then run one after the other.
        auto one = std::async(std::launch::async, [&] {
            int w = 0;
            int h = 0;
            return thumbnail(red, &w, &h);
        });
        auto other = std::async(std::launch::async, [&] {
            int w = 0;
            int h = 0;
            return thumbnail(blue, &w, &h);
        });
        EXPECT_TRUE(one.get() == redPicture);
        EXPECT_TRUE(other.get() == bluePicture);
    }
}

TEST_F(Thumbnails, AMissingFileGivesTheLoadTextAfterTheCode)
{
    kx::test::LogCapture log;
    std::vector<uint8_t> pixels(64, kUntouched);
    EXPECT_EQ(GrabVideoThumbnail(wide(path("missing.mp4")).c_str(), pixels.data()), -1);
    const QStringList lines = log.messages();
    // The position matters, not just the presence: the load text must be the very next message
    // after the code. indexOf gives -1 when the code was not logged.
    const int code = lines.indexOf("hr = 0x80070002");
    ASSERT_GE(code, 0) << lines.join('|').toStdString();
    ASSERT_LT(code + 1, lines.size());
    EXPECT_EQ(lines[code + 1], "Could not load the media file\r\n");
    EXPECT_TRUE(lines.contains(
        " ######################## Enter GrabVideoThumbnail !!! ######################## "));
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kUntouched), 64);

    // Arbitrary values that must survive, since a failed call does not write to its outputs.
    int width = 7;
    int height = 9;
    GetVideoFileSize(path("missing.mp4").c_str(), &width, &height);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);
    EXPECT_TRUE(log.contains("pGraphBuilder RenderFile fail !!!"));
}

TEST_F(Thumbnails, AFileWithoutVideoFailsAtTheConnection)
{
    // The file is valid and can be opened but holds only sound, so the failure comes at a later
    // step than for a missing file and has its own text.
    const std::string file = makeVideo("sound.wav", "sine=f=440", { "-c:a", "pcm_s16le" });
    kx::test::LogCapture log;
    std::vector<uint8_t> pixels(64, kUntouched);
    EXPECT_EQ(GrabVideoThumbnail(wide(file).c_str(), pixels.data()), -1);
    EXPECT_TRUE(log.contains("Could not connect source filter to grabber\r\n"));
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kUntouched), 64);
    int width = 7;
    int height = 9;
    GetVideoFileSize(file.c_str(), &width, &height);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);
}

TEST_F(Thumbnails, ACompleteRunWritesEveryStepText)
{
    const std::string file
        = makeVideo("steps.avi", "testsrc2=size=64x48:rate=10", { "-c:v", "mjpeg" });
    std::vector<uint8_t> pixels(64 * 48 * 4);
    kx::test::LogCapture log;
    ASSERT_EQ(GrabVideoThumbnail(wide(file).c_str(), pixels.data()), 1);
    QStringList expected
        = { " ######################## Enter GrabVideoThumbnail !!! ######################## " };
    // The first text carries no number and the others run from 2 to 11. The whole list is
    // compared, so a missing, repeated, extra or misplaced message fails the test.
    for (int step = 2; step <= 11; ++step)
        expected << QString(" ######################## Enter GrabVideoThumbnail%1 !!! "
                            "######################## ")
                        .arg(step);
    EXPECT_EQ(log.messages(), expected);
}

TEST_F(Thumbnails, ANameOutsideAsciiIsFound)
{
    // The literal is split after \x9C because a hex escape takes in all hex digits that follow it,
    // and the b of the next part is one. The name mixes two-byte and three-byte UTF-8 characters.
    const std::string file = makeVideo("\xC3\x9C"
                                       "bung-\xE6\x9D\xBF.avi",
        "testsrc2=size=80x60:rate=10", { "-c:v", "mjpeg" });
    int width = 0;
    int height = 0;
    EXPECT_TRUE(thumbnail(file, &width, &height) == ffmpegFirstPicture(file));
}

// A local socket that counts the connections made to it.
class ListeningSocket
{
public:
    ListeningSocket()
    {
        // Non-blocking, so that accept returns at once when nobody has connected.
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        // The port stays 0, which lets the system choose a free one; getsockname then tells which,
        // so tests running side by side do not collide.
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(fd_, 4);
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~ListeningSocket() { ::close(fd_); }
    int port() const { return port_; }
    bool connected() const
    {
        // The system completes connections into the listen queue by itself, so one made earlier is
        // still found here, although nothing was accepting at the time.
        const int peer = ::accept(fd_, nullptr, nullptr);
        if (peer >= 0)
            ::close(peer);
        return peer >= 0;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(Thumbnails, PathsThatAreNoLocalFileAreNotFollowed)
{
    ListeningSocket peer;
    const std::string url = "http://127.0.0.1:" + std::to_string(peer.port()) + "/clip.ts";
    const std::string playlist = path("list.m3u8");
    {
        FILE *out = std::fopen(playlist.c_str(), "w");
        ASSERT_NE(out, nullptr);
        std::fprintf(out, "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n%s\n#EXT-X-ENDLIST\n",
            url.c_str());
        // Closing writes out the buffered text, so the library finds the complete playlist.
        std::fclose(out);
    }
    const std::string fifo = path("pipe.mp4");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string empty = path("empty.mp4");
    ::close(::open(empty.c_str(), O_CREAT | O_WRONLY, 0600));

    // The address is tried directly and through a local playlist that names it. The others are a
    // pipe, a directory, a file of no bytes and an empty name.
    const std::string cases[] = { url, playlist, fifo, work_.path().toStdString(), empty, "" };
    for (const std::string &bad : cases) {
        SCOPED_TRACE(bad);
        std::vector<uint8_t> pixels(64, kUntouched);
        // A pipe without a writer would block an open for ever; it is refused before that.
        auto call = std::async(std::launch::async,
            [&] { return GrabVideoThumbnail(wide(bad).c_str(), pixels.data()); });
        ASSERT_EQ(call.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_EQ(call.get(), -1);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kUntouched), 64);
    }
    // Address and playlist lead to the same port, so one look after the loop covers both.
    EXPECT_FALSE(peer.connected()) << "a playlist's address was fetched";
    EXPECT_EQ(GrabVideoThumbnail(nullptr, nullptr), -1);
}

TEST_F(Thumbnails, NoPictureWithinTheTimeAllowedGivesUp)
{
    const std::string file
        = makeVideo("slow.avi", "testsrc2=size=64x48:rate=10", { "-c:v", "mjpeg" });
    // Every look at the clock finds a second gone: the wait ends after the time allowed, however
    // the reading goes.
    int64_t now = 0;
    int looks = 0;
    VideoFileThumbnail reader(
        [&] {
            ++looks;
            return now += 1000;
        },
        5000);
    // Each look at the clock costs a second of the 5000 ms, so the limit may already be reached
    // while opening. Both outcomes are accepted; what counts is that the number of looks stays
    // small.
    if (reader.open(file) == VideoFileThumbnail::Result::Ok) {
        std::vector<uint8_t> pixels(reader.pictureBytes());
        EXPECT_EQ(reader.firstPicture(pixels.data()), VideoFileThumbnail::Result::TimedOut);
    } else {
        SUCCEED() << "the open itself ran out of time";
    }
    EXPECT_LE(looks, 10);

    // This clock stands still, so no time passes and the same file must give its picture. That
    // shows the earlier failure came from the clock and not from the file.
    VideoFileThumbnail patient([&] { return now; }, 5000);
    ASSERT_EQ(patient.open(file), VideoFileThumbnail::Result::Ok);
    std::vector<uint8_t> pixels(patient.pictureBytes());
    EXPECT_EQ(patient.firstPicture(pixels.data()), VideoFileThumbnail::Result::Ok);
}

TEST_F(Thumbnails, AVideoStreamWithoutADecodablePictureGivesNone)
{
    // A start of image, then nothing but filler bytes up to the end of image.
    std::vector<uint8_t> broken = { 0xFF, 0xD8 };
    // The markers at both ends frame the bytes as one image, so there is something to hand to a
    // decoder, but no picture can come out of it. The call must then end with -1.
    broken.insert(broken.end(), 4096, 0x00);
    broken.push_back(0xFF);
    broken.push_back(0xD9);
    const std::string file = path("broken.mjpeg");
    FILE *out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(broken.data(), 1, broken.size(), out);
    std::fclose(out);
    std::vector<uint8_t> pixels(64 * 48 * 4 + 16, kUntouched);
    EXPECT_EQ(GrabVideoThumbnail(wide(file).c_str(), pixels.data()), -1);
}

} // namespace
