/*
 * Runs one camera or network stream from open to stop: a reader thread fills packet lists, decoder
 * threads turn them into frame lists, and callers take pictures, sound and stills from there. The
 * lists are built once by prepare() and re-opened by open(), so prepare() has to succeed first.
 * engineMutex_ serialises opening, stopping and recording; objectsMutex_ is held shared by
 * captures and exclusively while decoders and receiver are created or freed. A recording adds a
 * thread with its own lists. Stopping raises aborting_, aborts the lists, joins the threads and
 * only then frees what they used.
 */
#include "VxRecvEngine.h"

#include "DC_Find.h"
#include "VxFFmpegJPEGEncoder.h"
#include "VxFFmpegLocalRecorder.h"
#include "VxFFmpegReceiver.h"
#include "VxFFmpegRecorder.h"
#include "VxFrameList.h"
#include "VxIUSBControl.h"
#include "VxPacketList.h"
#include "VxZoomState.h"
#include "decoder/VxFFmpegAACDecoder.h"
#include "decoder/VxFFmpegSWDecoder.h"
#include "decoder/VxVAAPIDecoder.h"
#include "platform/CaptureInput.h"
#include "platform/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

namespace {

using Clock = std::chrono::steady_clock;

// Copied by each engine's constructor; an engine that already exists keeps the value it started
// with.
std::atomic<int> g_defaultStallTimeoutMs { VxRecvEngine::kDefaultStallTimeoutMs };

// Guards both hooks below, which all engines of the process share. An empty hook is allowed:
// openLocked then sets up no camera control, and startRecording uses its own recorder.
std::mutex g_hookMutex;
VxRecvEngine::CameraControlHook g_cameraControlHook = VxIUSBControl::streamControlHook;
VxRecvEngine::RecorderHook g_recorderHook;

// Capacities of the eight lists.
constexpr int kAudioPackets = 3;
constexpr int kRecordingPackets = 30;
constexpr int kAudioFrames = 3;
// One: the JPEG thread takes the picture after a request, and each held picture is large.
constexpr int kJpegFrames = 1;
constexpr int kRecordingFrames = 30;
// Every picture a list holds is one more decoded picture alive at once (a 4K camera's take
// 16 MiB each), so the lists of a local camera's pictures are as deep as a budget allows and
// never deeper than their usual capacity. The pictures waiting for a local recording's
// encoder hold at most about kRecordingPictureBudgetBytes, and never fewer than
// kMinRecordingPictures: an encoder that falls behind then skips pictures, counted, instead
// of growing memory. The live view takes the newest picture every tick, so its list needs
// little depth either; a 1080p camera keeps its ten.
constexpr int64_t kRecordingPictureBudgetBytes = 80ll * 1024 * 1024;
constexpr int kMinRecordingPictures = 3;
constexpr int64_t kLivePictureBudgetBytes = 44ll * 1024 * 1024;
constexpr int kMinLivePictures = 2;

// Depth of a list of pictures of the camera's size ("WxH"; 4:2:2, two bytes a pixel, as
// cameras send MJPEG) within budgetBytes.
int pictureDepth(const std::string &videoSize, int64_t budgetBytes, int fewest, int most)
{
    // A size that cannot be parsed gives the usual capacity. For 3840x2160 a picture takes
    // 16,588,800 bytes, so the 80 MiB recording budget allows 5 pictures and the 44 MiB live
    // budget 2. For 1920x1080 (4,147,200 bytes) the recording budget allows 20.
    int width = 0, height = 0;
    if (std::sscanf(videoSize.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        return most;
    // Widened to 64 bits before multiplying, so that a huge size in the text cannot overflow int.
    const int64_t pictureBytes = int64_t(width) * height * 2;
    return static_cast<int>(std::clamp<int64_t>(budgetBytes / pictureBytes, fewest, most));
}

// Longest wait of the JPEG thread for a picture after a request, before it looks at its flags
// again.
constexpr unsigned kJpegPictureWaitMs = 200;

// Tests the pointer and the size before it reads the first character, so a null buffer, a null
// text and a zero size all count as no text.
bool hasText(const DC_NameBuffer *name)
{
    return name && name->text && name->size != 0 && name->text[0] != '\0';
}

// userinfo of a URL: everything but the unreserved characters percent-encoded, so that a
// password holding ':', '@' or '/' still makes one valid URL (FFmpeg decodes it again).
std::string percentEncoded(const std::string &text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a byte above 127 would be negative as a signed char and index hex
    // out of range. '@' (0x40) becomes %40, and the two UTF-8 bytes C3 A9 become %C3%A9.
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
            || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The coding a format asks of the device: MJPEG for kind 4, H.264 for kind 1, else none.
int codecIdOf(int codingKind)
{
    switch (codingKind) {
    case 4:
        return AV_CODEC_ID_MJPEG;
    case 1:
        return AV_CODEC_ID_H264;
    // openLocked refuses a local camera whose coding is 0, so a format of another kind fails at
    // open and not here.
    default:
        return 0;
    }
}

// std::thread throws when the system cannot create a thread. Turning that into false lets the open
// and recording steps fail along their ordinary clean-up path.
template <typename Function> bool startThread(std::thread &thread, Function &&function)
{
    try {
        thread = std::thread(std::forward<Function>(function));
        return true;
    } catch (const std::system_error &) {
        return false;
    }
}

// The joinable test lets stopLocked run after an open that failed halfway, when some threads were
// never started, and again after they have been joined.
void join(std::thread &thread)
{
    if (thread.joinable())
        thread.join();
}

} // namespace

// av_frame_free takes the address of a pointer and clears it; here that is only the by-value
// parameter, which is enough because the unique_ptr drops its own copy.
void VxRecvEngine::FrameDeleter::operator()(AVFrame *frame) const
{
    av_frame_free(&frame);
}

void VxRecvEngine::PacketDeleter::operator()(AVPacket *packet) const
{
    av_packet_free(&packet);
}

// Zero or a negative value restores the built-in default. Only engines constructed afterwards pick
// the change up.
void VxRecvEngine::setDefaultStallTimeoutMs(int ms)
{
    g_defaultStallTimeoutMs = ms > 0 ? ms : kDefaultStallTimeoutMs;
}

// Returns the hook it replaces, so that a caller can put it back later. A stream that is already
// open keeps the release step it got from the earlier hook.
VxRecvEngine::CameraControlHook VxRecvEngine::setCameraControlHook(CameraControlHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    CameraControlHook previous = std::move(g_cameraControlHook);
    g_cameraControlHook = std::move(hook);
    return previous;
}

VxRecvEngine::RecorderHook VxRecvEngine::setRecorderHook(RecorderHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    RecorderHook previous = std::move(g_recorderHook);
    g_recorderHook = std::move(hook);
    return previous;
}

// Only describes the source; the stream itself is opened later. When the source type is unknown or
// its name or address is empty, both input texts stay empty and prepare() returns false.
VxRecvEngine::VxRecvEngine(const DC_CaptureFormats &formats)
    : stallTimeoutMs_(g_defaultStallTimeoutMs.load())
    , zoom_(std::make_unique<VxZoomState>())
{
    kx::platform::installFfmpegLogHandler();
    description_.sourceType = formats.sourceType;
    deviceNumber_ = formats.deviceNumber;

    if (formats.sourceType == 0 && hasText(formats.videoDevice)) {
        description_.localInput = std::string("video=") + formats.videoDevice->text;
        if (hasText(formats.audioDevice))
            description_.localInput += std::string(":audio=") + formats.audioDevice->text;
        // The chosen format is found by its index field, not by its place in the list. When none
        // matches, codecId stays 0 and openLocked refuses the camera.
        for (const DC_VideoFormat &format : formats.videoFormats) {
            if (format.index != formats.formatIndex)
                continue;
            description_.codecId = codecIdOf(format.codec);
            description_.videoSize
                = std::to_string(format.width) + "x" + std::to_string(format.height);
            char rate[64];
            std::snprintf(rate, sizeof rate, "%f", format.frameRate);
            description_.frameRate = rate;
            qCDebug(kxCamrion, "resolution %s", description_.videoSize.c_str());
            break;
        }
        description_.deviceNumber = std::to_string(deviceNumber_);
        DC_Find finder;
        finder.initialize();
        modelNumber_ = finder.getDevModel(deviceNumber_);
    } else if (formats.sourceType == 1 && hasText(formats.networkAddress)) {
        std::string url = "rtsp://";
        const DC_Credentials *login
            = formats.streamContext ? formats.streamContext->credentials : nullptr;
        // One of the two being set is enough, and the colon is written in either case: user "u"
        // without a password gives "u:@". The separators are added after encoding, so a ':' or '@'
        // inside the login cannot be mistaken for them.
        if (login && (!login->user.empty() || !login->password.empty()))
            url += percentEncoded(login->user) + ":" + percentEncoded(login->password) + "@";
        url += formats.networkAddress->text;
        url += ":" + (formats.port.empty() ? std::string("8557") : formats.port);
        url += "/" + (formats.path.empty() ? std::string("rtpvideo01.sdp") : formats.path);
        description_.networkUrl = url;
    }
    // The render target of the stream context is not used: the library never draws itself,
    // and its hardware decoder opens its own device.
}

VxRecvEngine::~VxRecvEngine()
{
    // The receiver and the decoders hold raw pointers to the lists, so their threads must have
    // ended and the objects themselves be gone before the lists are released below.
    stop();
    {
        // Waits for capture and free calls still running on other threads.
        std::unique_lock<std::shared_mutex> objects(objectsMutex_);
        videoPackets_.reset();
        audioPackets_.reset();
        recordingPackets_.reset();
        videoFrames_.reset();
        audioFrames_.reset();
        jpegFrames_.reset();
        recordingVideoFrames_.reset();
        recordingAudioFrames_.reset();
        jpegPacket_.reset();
        videoFrame_.reset();
        audioFrame_.reset();
    }
    // Balances the single avformat_network_init of prepare(), which may have run even when
    // prepare() failed afterwards.
    if (networkInitialised_)
        avformat_network_deinit();
}

// Runs both steps in order; when prepare() fails, open() is not tried. hasAudio may be null, and
// is false whenever the call fails.
bool VxRecvEngine::initialize(bool *hasAudio)
{
    bool audio = false;
    const bool ok = prepare() && open(&audio);
    if (hasAudio)
        *hasAudio = ok && audio;
    return ok;
}

// Does the work that outlives a single stream. Once it has succeeded, further calls return true at
// once, and the same lists serve every later open() and stop().
bool VxRecvEngine::prepare()
{
    std::lock_guard<std::mutex> lock(engineMutex_);
    if (prepared_)
        return true;
    // Has a flag of its own because prepare() can fail further down and be called again; the
    // network layer must not be initialised a second time then.
    if (!networkInitialised_) {
        avformat_network_init();
        networkInitialised_ = true;
    }
    avdevice_register_all();

    const std::string &inputText
        = description_.sourceType == 0 ? description_.localInput : description_.networkUrl;
    if (inputText.empty())
        return false;

    videoFrame_.reset(av_frame_alloc());
    if (!videoFrame_) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't create a video frame.\n");
        return false;
    }
    audioFrame_.reset(av_frame_alloc());
    if (!audioFrame_) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't create a audio frame.\n");
        videoFrame_.reset();
        return false;
    }
    jpegPacket_.reset(av_packet_alloc());
    if (!jpegPacket_) {
        av_log(nullptr, AV_LOG_ERROR, "Couldn't create a jpeg frame.\n");
        videoFrame_.reset();
        audioFrame_.reset();
        return false;
    }

    // Built in local variables and moved into the members only when all of them are ready. A
    // failure on the way therefore leaves no half-built set behind, and prepare() can be tried
    // again.
    auto videoPackets = std::make_unique<VxPacketList>(kVideoListCapacity);
    auto audioPackets = std::make_unique<VxPacketList>(kAudioPackets);
    auto recordingPackets = std::make_unique<VxPacketList>(kRecordingPackets);
    // Only a local camera's picture size is known before the open; a network stream gets the usual
    // capacity.
    auto videoFrames = std::make_unique<VxFrameList>(description_.sourceType == 0
            ? pictureDepth(description_.videoSize, kLivePictureBudgetBytes, kMinLivePictures,
                kVideoListCapacity)
            : kVideoListCapacity);
    auto audioFrames = std::make_unique<VxFrameList>(kAudioFrames);
    auto jpegFrames = std::make_unique<VxFrameList>(kJpegFrames);
    auto recordingVideoFrames = std::make_unique<VxFrameList>(description_.sourceType == 0
            ? pictureDepth(description_.videoSize, kRecordingPictureBudgetBytes,
                kMinRecordingPictures, kRecordingFrames)
            : kRecordingFrames);
    auto recordingAudioFrames = std::make_unique<VxFrameList>(kRecordingFrames);
    const bool listsReady = videoPackets->init() == 0 && audioPackets->init() == 0
        && recordingPackets->init() == 0 && videoFrames->init() == 0 && audioFrames->init() == 0
        && jpegFrames->init() == 0 && recordingVideoFrames->init() == 0
        && recordingAudioFrames->init() == 0;
    if (!listsReady) {
        videoFrame_.reset();
        audioFrame_.reset();
        jpegPacket_.reset();
        return false;
    }
    // The JPEG thread opens its list only while it takes a still.
    jpegFrames->setAccepting(false);
    // Recording lists stay shut until a recording opens them.
    recordingPackets->abort();
    recordingVideoFrames->abort();
    recordingAudioFrames->abort();

    videoPackets_ = std::move(videoPackets);
    audioPackets_ = std::move(audioPackets);
    recordingPackets_ = std::move(recordingPackets);
    // Set while no decoder exists yet, so no thread can be pushing into the list as the listener
    // is stored.
    videoFrames->setPushListener([this] { announceVideo(); });
    videoFrames_ = std::move(videoFrames);
    audioFrames_ = std::move(audioFrames);
    jpegFrames_ = std::move(jpegFrames);
    recordingVideoFrames_ = std::move(recordingVideoFrames);
    recordingAudioFrames_ = std::move(recordingAudioFrames);
    prepared_ = true;
    return true;
}

bool VxRecvEngine::open(bool *hasAudio)
{
    std::unique_lock<std::mutex> lock(engineMutex_);
    bool audio = false;
    // openLocked returns false from many places without undoing anything. This one stopLocked call
    // releases whatever had been set up by then, including threads already running.
    const bool ok = openLocked(&audio);
    if (!ok)
        stopLocked();
    if (hasAudio)
        *hasAudio = ok && audio;
    return ok;
}

bool VxRecvEngine::openLocked(bool *hasAudio)
{
    *hasAudio = false;
    // Opening an open stream changes nothing; it succeeds and reports the sound of the stream that
    // is running.
    if (opened_) {
        *hasAudio = description_.audioStreamIndex >= 0;
        return true;
    }
    // The previous stop left aborting_ raised. It has to be cleared before any thread starts,
    // since the still and watchdog loops test it first and would end at once.
    aborting_ = false;
    streamLost_ = false;
    // Set before the first step that can fail, because stopLocked returns early while opened_ is
    // false and would then leave a half-opened stream behind.
    opened_ = true;
    inputOpened_ = false;
    description_.videoStreamIndex = description_.audioStreamIndex = -1;
    description_.videoStream = description_.audioStream = nullptr;
    if (!prepared_)
        return false;

    input_ = avformat_alloc_context();
    if (!input_) {
        av_log(nullptr, AV_LOG_ERROR, "Could'nt create AVForamteContext.\n");
        return false;
    }
    {
        // Captures reach receiver_ through streamRunning() under the shared lock, so the pointer
        // may change only under the exclusive one.
        std::unique_lock<std::shared_mutex> objects(objectsMutex_);
        receiver_ = std::make_unique<VxFFmpegReceiver>(
            videoPackets_.get(), audioPackets_.get(), recordingPackets_.get());
    }
    receiver_->setStallTimeoutMs(stallTimeoutMs_);
    // init() on an initialised list re-opens it.
    audioPackets_->init();
    videoPackets_->init();
    audioFrames_->init();
    videoFrames_->init();
    jpegFrames_->init();
    recordingVideoFrames_->abort();
    recordingAudioFrames_->abort();

    bool inputOk = false;
    if (description_.sourceType == 0) {
        if (description_.codecId == 0) {
            av_log(nullptr, AV_LOG_ERROR, "Could'nt get right videoCodecId.\n");
            return false;
        }
        inputOk = receiver_->openLocal(&input_, &description_);
    } else if (description_.sourceType == 1) {
        inputOk = receiver_->openNetwork(&input_, &description_);
    }
    if (!inputOk)
        return false;
    // Tells closeInput that the receiver really opened the input; before this point input_ is only
    // an allocated context, which is closed differently for a local camera.
    inputOpened_ = true;
    if (description_.videoStreamIndex < 0)
        description_.videoStreamIndex = -1;
    // An index without a stream, or a stream without an index, counts as no sound, so the later
    // tests can look at the index alone.
    if (description_.audioStreamIndex < 0 || !description_.audioStream)
        description_.audioStreamIndex = -1;

    // The reader starts before the decoders exist, so the first packets wait in the lists. From
    // here on a failing step may leave a live thread, which the stopLocked call in open() ends and
    // joins.
    if (!startThread(reader_, [this] { readInThread(); }))
        return false;
    if (description_.videoStreamIndex < 0 || !description_.videoStream)
        return false;

    if (!startVideoDecoder())
        return false;
    if (description_.audioStreamIndex >= 0) {
        // A stream that has sound but whose audio decoder cannot start fails the whole open; it is
        // not opened silently as picture only.
        if (!startAudioDecoder())
            return false;
        *hasAudio = true;
    }

    {
        CameraControlHook hook;
        {
            // The hook is copied under the lock and called outside it, so a slow hook does not
            // hold up other users of g_hookMutex. What it returns is kept and called by
            // stopLocked.
            std::lock_guard<std::mutex> hookLock(g_hookMutex);
            hook = g_cameraControlHook;
        }
        if (hook)
            releaseCameraControl_ = hook(input_, modelNumber_);
    }

    {
        std::unique_lock<std::shared_mutex> objects(objectsMutex_);
        jpegEncoder_ = std::make_unique<VxFFmpegJPEGEncoder>();
    }
    if (jpegEncoder_->init() != 0) {
        av_log(nullptr, AV_LOG_ERROR, "Could'nt init _jpegEncoder.\n");
        return false;
    }
    if (!startThread(jpegThread_, [this] { jpegInThread(); }))
        return false;
    // Started last because it uses receiver_ and videoDecoder_ without a lock. That holds only
    // while both exist before this thread starts and stopLocked joins it before resetting them.
    return startThread(watchdog_, [this] { watchdogInThread(); });
}

// Tries the VAAPI decoder first and falls back to software when its init fails for this stream;
// the open fails only when both refuse. Either one reads the same packet list and feeds the live,
// still and recording lists, so nothing downstream depends on the choice.
bool VxRecvEngine::startVideoDecoder()
{
    std::unique_ptr<VxIDecoder> decoder = std::make_unique<VxVAAPIDecoder>(
        videoPackets_.get(), videoFrames_.get(), jpegFrames_.get(), recordingVideoFrames_.get());
    if (decoder->init(description_.videoStream) == 0) {
        qCDebug(kxCamrion, "HW Decode");
    } else {
        decoder = std::make_unique<VxFFmpegSWDecoder>(videoPackets_.get(), videoFrames_.get(),
            jpegFrames_.get(), recordingVideoFrames_.get());
        if (decoder->init(description_.videoStream) != 0)
            return false;
        qCDebug(kxCamrion, "SW Decode");
    }
    decoder->setZoomState(zoom_.get());
    decoder->setZoomEnabled(digitalZoomEnabled_);
    // Running before the thread starts, so that its loop sees it.
    decoder->setRunning(true);
    // The decoder is owned by the member from here on, and the thread works with the plain
    // pointer. It stays valid because stopLocked joins the thread before it resets the member.
    VxIDecoder *raw = decoder.get();
    {
        std::unique_lock<std::shared_mutex> objects(objectsMutex_);
        videoDecoder_ = std::move(decoder);
    }
    if (!startThread(videoDecodeThread_, [this, raw] { decodeInThread(raw); })) {
        // The decoder is already visible to captures. With no thread behind it the flag has to go
        // down, or streamRunning() could still report a working decoder.
        raw->setRunning(false);
        return false;
    }
    return true;
}

bool VxRecvEngine::startAudioDecoder()
{
    // Initialised as a local and published afterwards, so a capture never meets a decoder that is
    // not set up. The recording list is passed in from the start; it takes frames only while a
    // recording has it open.
    auto decoder = std::make_unique<VxFFmpegAACDecoder>(
        audioPackets_.get(), audioFrames_.get(), recordingAudioFrames_.get());
    if (decoder->init(description_.audioStream) != 0) {
        av_log(nullptr, AV_LOG_ERROR, "Could'nt init _audioDecoder.\n");
        return false;
    }
    decoder->setRunning(true);
    VxIDecoder *raw = decoder.get();
    {
        std::unique_lock<std::shared_mutex> objects(objectsMutex_);
        audioDecoder_ = std::move(decoder);
    }
    if (!startThread(audioDecodeThread_, [this, raw] { decodeInThread(raw); })) {
        raw->setRunning(false);
        return false;
    }
    return true;
}

void VxRecvEngine::stop()
{
    // Held until every thread is joined, so a start of recording or a statistics call on another
    // thread waits for the whole teardown. A repeated stop finds opened_ false and has nothing to
    // do.
    std::lock_guard<std::mutex> lock(engineMutex_);
    stopLocked();
}

void VxRecvEngine::stopLocked()
{
    // The recording first, while everything that feeds it still runs: it writes what is
    // queued and finishes its file.
    finishRecordingLocked();
    if (!opened_)
        return;
    aborting_ = true;
    opened_ = false;

    // Wake everything that waits: the watchdog, a caller in captureJPEG, the reader (its
    // input honours the receiver's stop flag), and every list waiter.
    {
        // aborting_ was raised without this mutex, so the watchdog may have just tested it and not
        // be asleep yet. Taking the mutex waits until it sleeps, and the notification cannot fall
        // into that gap. The same holds for jpegMutex_ below.
        std::lock_guard<std::mutex> watchdogLock(watchdogMutex_);
        watchdogCondition_.notify_all();
    }
    {
        std::lock_guard<std::mutex> jpegLock(jpegMutex_);
        jpegCondition_.notify_all();
    }
    if (prepared_ && receiver_)
        receiver_->stop();
    if (prepared_) {
        audioPackets_->abort();
        videoPackets_->abort();
        audioFrames_->abort();
        videoFrames_->abort();
        jpegFrames_->abort();
        recordingVideoFrames_->abort();
        recordingAudioFrames_->abort();
    }
    // The joins come before objectsMutex_ is taken exclusively. A capture still waiting in a list
    // holds that lock shared; the aborts above wake it, so it can return and let the teardown go
    // on.
    join(watchdog_);
    join(reader_);
    join(videoDecodeThread_);
    join(audioDecodeThread_);
    join(jpegThread_);

    // Moved out and cleared, so the release step runs once per open. The explicit null is needed
    // because a moved-from std::function has no specified content. It runs while the input is
    // still open.
    std::function<void()> releaseControl = std::move(releaseCameraControl_);
    releaseCameraControl_ = nullptr;
    if (releaseControl)
        releaseControl();

    {
        std::unique_lock<std::shared_mutex> objects(objectsMutex_);
        videoDecoder_.reset();
        audioDecoder_.reset();
        jpegEncoder_.reset();
        // The input is closed while its receiver still exists: the demuxer's own connections
        // (an RTSP session's sockets) carry copies of the receiver's interrupt callback and
        // call it while closing. The stopped receiver answers "interrupt", so closing never
        // waits on a dead peer.
        closeInput();
        receiver_.reset();
        // Both pointers refer to streams that went away with the input or the receiver;
        // startRecording and takeVideo test them before use.
        description_.videoStream = nullptr;
        description_.audioStream = nullptr;
    }
    // No reader or decoder is left to refill the lists, so after this flush they hold no packets
    // or pictures until the next open().
    if (prepared_) {
        audioPackets_->flush();
        videoPackets_->flush();
        audioFrames_->flush();
        videoFrames_->flush();
        jpegFrames_->flush();
        recordingVideoFrames_->flush();
        recordingAudioFrames_->flush();
    }
}

void VxRecvEngine::closeInput()
{
    if (!input_)
        return;
    // An input that openLocal finished goes back through the platform's own close. A network
    // input, or a context that was allocated but never opened, goes to FFmpeg directly.
    if (inputOpened_ && description_.sourceType == 0)
        kx::platform::closeCaptureInput(&input_);
    else
        avformat_close_input(&input_);
    input_ = nullptr;
    inputOpened_ = false;
}

// Needs both the reader and the decoder: once either has ended, captures answer DC_NotRunning even
// if pictures still wait in the list. The callers hold objectsMutex_ shared, which keeps both
// objects alive during the test.
bool VxRecvEngine::streamRunning() const
{
    return prepared_ && receiver_ && receiver_->isRunning() && videoDecoder_
        && videoDecoder_->isRunning();
}

// Leaves the video decoder out of it, so sound can still be taken after the picture decoder has
// ended.
bool VxRecvEngine::audioRunning() const
{
    return prepared_ && receiver_ && receiver_->isRunning() && audioDecoder_
        && audioDecoder_->isRunning();
}

void VxRecvEngine::readInThread()
{
    const int ret = receiver_->run();
    // Only a negative result counts as a lost stream. The mark is set before the receiver is
    // stopped, and a running recording reads it to learn that its source has ended.
    if (ret < 0) {
        av_log(nullptr, AV_LOG_ERROR, "There is an error(code:%d) in readInThread.\n", ret);
        streamLost_ = true;
        receiver_->stop();
    }
}

void VxRecvEngine::decodeInThread(VxIDecoder *decoder)
{
    const int ret = decoder->run();
    // The decode loop's ordinary end is -1, so only other results are logged. Whatever the reason,
    // clearing the flag makes captures answer DC_NotRunning instead of waiting for frames that
    // will not come.
    if (ret != -1)
        av_log(nullptr, AV_LOG_ERROR, "There is an error(code:%d) in decodeInThread.\n", ret);
    decoder->setRunning(false);
}

// Serves captureJPEG: the caller sets jpegRequested_ and wakes this thread, which takes one fresh
// picture, encodes it, moves the result into jpegPacket_ and clears the flag. Both sides wait on
// the same condition, each with its own predicate, so both use notify_all.
void VxRecvEngine::jpegInThread()
{
    AVFrame *picture = av_frame_alloc();
    AVPacket *encoded = av_packet_alloc();
    // Either pointer may be null here, which both free functions accept. Without this thread no
    // request is answered, and captureJPEG ends in its time-out.
    if (!picture || !encoded) {
        av_frame_free(&picture);
        av_packet_free(&encoded);
        return;
    }
    while (!aborting_) {
        // Asleep until a caller asks for a still. What the decoder left in the list meanwhile
        // is older than the request: dropped, so the still shows the picture after it.
        {
            std::unique_lock<std::mutex> lock(jpegMutex_);
            jpegCondition_.wait(lock, [this] { return jpegRequested_ || aborting_.load(); });
        }
        if (aborting_)
            break;
        jpegFrames_->flush();
        jpegFrames_->setAccepting(true);
        const bool taken = jpegFrames_->pop(picture, nullptr, nullptr, kJpegPictureWaitMs);
        // Shut again: between stills no picture waits in the list (a 4K one is 16 MiB).
        jpegFrames_->setAccepting(false);
        jpegFrames_->flush();
        if (!taken) {
            // pop fails for an abort and for a time-out alike. After a time-out the request is
            // still set, so the loop tries again at once, until a picture comes or the caller's
            // deadline clears the request.
            if (jpegFrames_->isAborted())
                break;
            continue;
        }
        // The caller may have given up while pop waited, and then the encoding is skipped. When
        // encoding fails, jpegRequested_ stays set and the next round tries with a newer picture.
        bool requested;
        {
            std::lock_guard<std::mutex> lock(jpegMutex_);
            requested = jpegRequested_;
        }
        // Encoding runs outside the lock, into a packet of the thread's own: the packet a
        // caller holds is replaced only at the hand-over.
        if (requested && jpegEncoder_->encode(picture->format, encoded, picture) == 0) {
            std::lock_guard<std::mutex> lock(jpegMutex_);
            // Tested a second time because the encoding ran without the lock, and the caller's
            // deadline may have passed in between.
            if (jpegRequested_) {
                av_packet_unref(jpegPacket_.get());
                av_packet_move_ref(jpegPacket_.get(), encoded);
                jpegRequested_ = false;
                jpegCondition_.notify_all();
            } else {
                av_packet_unref(encoded); // the caller gave up meanwhile
            }
        }
        // Does nothing after a hand-over, since the move left the packet blank; after a failed
        // encode it drops whatever was left in it.
        av_packet_unref(encoded);
        av_frame_unref(picture);
    }
    av_frame_free(&picture);
    av_packet_free(&encoded);
}

// Judges the stream by the decoder's picture count, not by arriving packets, so a stream that
// still delivers data but no decodable picture is given up too. The clock starts with the thread,
// so a first picture that never comes is also noticed.
void VxRecvEngine::watchdogInThread()
{
    uint64_t lastCount = 0;
    auto lastChange = Clock::now();
    std::unique_lock<std::mutex> lock(watchdogMutex_);
    while (!aborting_) {
        const int stallMs = stallTimeoutMs_;
        // Looks four times per time-out, within 10 to 200 ms: a time-out of 100 ms gives a look
        // every 25 ms, 1000 ms gives 200 instead of 250, and 20 ms gives 10 instead of 5. A loss
        // is thus noticed about one period late at most.
        const auto period = std::chrono::milliseconds(std::max(10, std::min(200, stallMs / 4)));
        watchdogCondition_.wait_for(lock, period, [this] { return aborting_.load(); });
        if (aborting_)
            break;
        if (!receiver_->isRunning())
            break; // ended already; nothing left to watch
        const uint64_t count = videoDecoder_->decodedFrames();
        const auto now = Clock::now();
        if (count != lastCount) {
            lastCount = count;
            lastChange = now;
            continue;
        }
        if (now - lastChange > std::chrono::milliseconds(stallMs)) {
            av_log(nullptr, AV_LOG_ERROR, "No picture for %d ms, the stream is lost.\n", stallMs);
            // Only marks the loss and stops the receiver. It must not call stop(), which would
            // join this very thread; the other threads and the input stay until the owner stops
            // the engine.
            streamLost_ = true;
            receiver_->stop();
            break;
        }
    }
}

DC_Error_Type VxRecvEngine::captureVideo(DC_Video_Frame *frame, unsigned timeoutMs)
{
    return takeVideo(frame, timeoutMs, false);
}

DC_Error_Type VxRecvEngine::captureNewestVideo(DC_Video_Frame *frame, unsigned timeoutMs)
{
    return takeVideo(frame, timeoutMs, true);
}

// Holds objectsMutex_ shared for the whole wait, so the decoder and the lists cannot be freed
// underneath it. The pixels stay owned by videoFrame_: the pointers given out hold only until the
// next capture refills it or freeVideo() releases it.
DC_Error_Type VxRecvEngine::takeVideo(DC_Video_Frame *frame, unsigned timeoutMs, bool newest)
{
    std::shared_lock<std::shared_mutex> objects(objectsMutex_);
    if (!streamRunning())
        return DC_NotRunning;
    double time = 0;
    int64_t readTime = 0;
    int passedOver = 0;
    const bool taken = newest
        ? videoFrames_->popNewest(
            videoFrame_.get(), &time, nullptr, timeoutMs, &readTime, &passedOver)
        : videoFrames_->pop(videoFrame_.get(), &time, nullptr, timeoutMs, &readTime);
    if (!taken)
        return DC_Timeout;
    // Counts the older pictures skipped to reach the newest one; a plain pop leaves passedOver at
    // 0.
    videoPassedOver_ += passedOver;
    lastVideoReadTimeNs_ = readTime;
    // A caller without a frame still takes the picture out of the list; videoFrame_ holds it until
    // the next capture or freeVideo().
    if (!frame)
        return DC_Success;
    const AVFrame *f = videoFrame_.get();
    const AVStream *stream = description_.videoStream;
    frame->width = f->width;
    frame->height = f->height;
    // A zero denominator is answered with 0.0 instead of a division by zero; 30000/1001 gives
    // about 29.97.
    frame->frameRate
        = stream && stream->avg_frame_rate.den != 0 ? av_q2d(stream->avg_frame_rate) : 0.0;
    frame->aspect
        = f->height != 0 ? static_cast<float>(f->width) / static_cast<float>(f->height) : 0.0f;
    frame->time = time;
    for (int i = 0; i < 8; ++i) {
        frame->data[i] = f->data[i];
        frame->linesize[i] = f->linesize[i];
    }
    frame->format = f->format;
    return DC_Success;
}

DC_Error_Type VxRecvEngine::captureAudio(DC_Audio_Frame *frame, unsigned timeoutMs)
{
    std::shared_lock<std::shared_mutex> objects(objectsMutex_);
    // Answers DC_NotRunning at once for a stream without sound, since there is no audio decoder
    // then.
    if (!audioRunning())
        return DC_NotRunning;
    double time = 0;
    if (!audioFrames_->pop(audioFrame_.get(), &time, nullptr, timeoutMs))
        return DC_Timeout;
    if (!frame)
        return DC_Success;
    const AVFrame *f = audioFrame_.get();
    frame->sampleRate = f->sample_rate;
    frame->channels = f->ch_layout.nb_channels;
    frame->samples = f->nb_samples;
    frame->time = time;
    for (int i = 0; i < 8; ++i) {
        frame->data[i] = f->data[i];
        frame->linesize[i] = f->linesize[i];
    }
    int linesize = 0;
    // Sized as interleaved 16-bit sound: 1024 stereo samples give 1024 * 2 * 2 = 4096 bytes. With
    // alignment 0 FFmpeg rounds the sample count up to a multiple of 32, so 1000 samples also give
    // 4096. frame->samples keeps the exact count. A negative error result becomes size 0.
    const int size = av_samples_get_buffer_size(
        &linesize, f->ch_layout.nb_channels, f->nb_samples, AV_SAMPLE_FMT_S16, 0);
    frame->bufferSize = size > 0 ? size : 0;
    frame->linesize[0] = linesize;
    frame->format = f->format;
    return DC_Success;
}

DC_Error_Type VxRecvEngine::captureJPEG(DC_JPEG_Frame *frame, unsigned timeoutMs)
{
    std::shared_lock<std::shared_mutex> objects(objectsMutex_);
    if (!streamRunning())
        return DC_NotRunning;
    // A still is made from a picture that comes after the request, so it cannot be ready without
    // waiting.
    if (timeoutMs == 0)
        return DC_Timeout;
    // A fixed point in time, so that the wake-ups meant for the JPEG thread do not lengthen the
    // wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock<std::mutex> lock(jpegMutex_);
    jpegRequested_ = true;
    jpegCondition_.notify_all(); // wakes the JPEG thread
    jpegCondition_.wait_until(
        lock, deadline, [this] { return !jpegRequested_ || aborting_.load(); });
    if (!jpegRequested_) {
        if (frame) {
            // Points into jpegPacket_ without a copy, so the bytes hold only until the next still
            // replaces them or freeJPEG() releases them.
            frame->data = jpegPacket_->data;
            frame->size = jpegPacket_->size;
        }
        return DC_Success;
    }
    // Withdraws the request, so the JPEG thread does not go on taking pictures for a caller who
    // has left. A stop that arrives during the wait also ends here and reads as a time-out.
    jpegRequested_ = false;
    return DC_Timeout;
}

void VxRecvEngine::setVideoArrivalListener(std::function<void()> listener)
{
    // The listener is called under the same mutex. Once this returns, the previous listener is
    // neither running nor called again, and what it captured may be destroyed.
    std::lock_guard<std::mutex> lock(arrivalMutex_);
    arrivalListener_ = std::move(listener);
}

// Runs on the thread that pushed the picture, inside the push. A slow listener holds up decoding,
// and one that calls setVideoArrivalListener would block on arrivalMutex_ for good.
void VxRecvEngine::announceVideo()
{
    std::lock_guard<std::mutex> lock(arrivalMutex_);
    if (arrivalListener_)
        arrivalListener_();
}

void VxRecvEngine::freeVideo()
{
    std::shared_lock<std::shared_mutex> objects(objectsMutex_);
    // Drops the picture but keeps the frame object, which the next capture fills again.
    if (prepared_ && videoFrame_)
        av_frame_unref(videoFrame_.get());
}

void VxRecvEngine::freeAudio()
{
    std::shared_lock<std::shared_mutex> objects(objectsMutex_);
    if (prepared_ && audioFrame_)
        av_frame_unref(audioFrame_.get());
}

void VxRecvEngine::freeJPEG()
{
    std::shared_lock<std::shared_mutex> objects(objectsMutex_);
    if (!prepared_ || !jpegPacket_)
        return;
    // The JPEG thread replaces the packet under this mutex. It is taken after objectsMutex_, in
    // the same order as in captureJPEG.
    std::lock_guard<std::mutex> lock(jpegMutex_);
    av_packet_unref(jpegPacket_.get());
}

void VxRecvEngine::setDigitalZoomEnabled(bool enable)
{
    // Stored even when no stream runs, because startVideoDecoder hands the value to the next
    // decoder.
    digitalZoomEnabled_ = enable;
    std::shared_lock<std::shared_mutex> objects(objectsMutex_);
    if (!streamRunning())
        return;
    videoDecoder_->setZoomEnabled(enable);
    if (!enable && zoom_) {
        qCDebug(kxCamrion, "setIsEnableDigitalZoom :resetDigitalZoom ");
        zoom_->reset();
    }
}

// Builds the recorder, opens its file and readies its encoders while the recording lists are still
// shut; only then are the lists opened and the record thread started. Any failure before that
// leaves the running stream as it was.
bool VxRecvEngine::startRecording(const char *folder, const char *fileName, bool withAudio)
{
    std::lock_guard<std::mutex> lock(engineMutex_);
    const int audioIndex = withAudio ? description_.audioStreamIndex : -1;
    // recorder_ stays set after a recording has ended by itself, so a new one is refused until
    // stopRecording() has collected the old one.
    if (!prepared_ || !opened_ || !receiver_ || !receiver_->isRunning() || recorder_)
        return false;

    const VxRecorder::SourceEnded sourceEnded = [this] { return streamLost_.load(); };
    std::unique_ptr<VxRecorder> recorder;
    bool sound = false;
    if (description_.sourceType == 1) {
        recorder = std::make_unique<VxFFmpegRecorder>(recordingPackets_.get(), input_, sourceEnded);
    } else if (description_.sourceType == 0 && description_.videoStream) {
        // Sound is recorded only when the stream, its index and a decoder all exist; otherwise the
        // recorder gets null for both audio arguments and writes pictures only.
        sound = audioIndex >= 0 && description_.audioStream && audioDecoder_;
        recorder = std::make_unique<VxFFmpegLocalRecorder>(recordingVideoFrames_.get(),
            description_.videoStream, sound ? recordingAudioFrames_.get() : nullptr,
            sound ? description_.audioStream : nullptr, sourceEnded);
    } else {
        return false;
    }
    {
        // The hook takes over the recorder and returns the one to use; null makes the start fail.
        // It is called with g_hookMutex held, so it must not set a hook itself.
        std::lock_guard<std::mutex> hookLock(g_hookMutex);
        if (g_recorderHook)
            recorder = g_recorderHook(std::move(recorder));
    }
    if (!recorder || recorder->open(folder, fileName) != 0)
        return false;
    // The encoders open before the first picture is handed over: opening a 4K encoder takes
    // about as long as the few pictures its hand-over holds last, and pictures would be
    // skipped meanwhile. The recording starts with the first picture after that.
    if (recorder->prepare() < 0) {
        recorder->close();
        return false;
    }

    recordingInterrupted_ = false;
    recordingWriteError_ = 0;
    {
        // Must be false before the thread starts: a value left by the previous recording would end
        // the wait in finishRecordingLocked at once and cut off the queue.
        std::lock_guard<std::mutex> endLock(recordEndMutex_);
        recordRunEnded_ = false;
    }
    // From here on the reader (network) or the decoders (local) feed the recording. init() on
    // an initialised list re-opens it; the flush drops anything left from an earlier one.
    if (description_.sourceType == 1) {
        recordingPackets_->flush();
        recordingPackets_->init();
    } else {
        // Refusals that happened before the recording began are not its losses, so the count at
        // this moment is kept for subtraction in picturesSkippedLocked.
        packetsRefusedAtRecordingStart_ = videoPackets_->refused();
        recordingVideoFrames_->flush();
        recordingVideoFrames_->init();
        if (sound) {
            recordingAudioFrames_->flush();
            recordingAudioFrames_->init();
        }
    }
    // Set before the thread starts, because recordInThread uses the member straight away.
    recorder_ = std::move(recorder);
    if (!startThread(recordThread_, [this] { recordInThread(); })) {
        // Shuts the lists again, so the reader and the decoders do not fill lists that nobody
        // empties.
        recordingPackets_->abort();
        recordingVideoFrames_->abort();
        recordingAudioFrames_->abort();
        recorder_->close();
        recorder_.reset();
        return false;
    }
    return true;
}

// Returns once the file is closed, and answers true also when no recording was running.
bool VxRecvEngine::stopRecording()
{
    std::lock_guard<std::mutex> lock(engineMutex_);
    finishRecordingLocked();
    return true;
}

// Ends a recording in two stages: finish() lets the loop write what is queued, and if that takes
// too long the aborts force it out. The caller holds engineMutex_, so recorder_ cannot be replaced
// meanwhile.
void VxRecvEngine::finishRecordingLocked()
{
    if (!recorder_)
        return;
    // Counted when the stop comes: what is refused while the queue drains is after the file.
    const int64_t dropped = description_.sourceType == 0 ? picturesSkippedLocked() : 0;
    recorder_->finish();
    {
        std::unique_lock<std::mutex> endLock(recordEndMutex_);
        // Waits on a flag because joining a thread has no time limit. A loop that had already
        // ended by itself has set the flag, and the wait returns at once.
        if (!recordEndCondition_.wait_for(endLock,
                std::chrono::milliseconds(kRecordingFinishTimeoutMs),
                [this] { return recordRunEnded_; }))
            av_log(nullptr, AV_LOG_ERROR,
                "The recording did not catch up within %d ms; the rest of its queue is "
                "dropped.\n",
                kRecordingFinishTimeoutMs);
    }
    // Nothing feeds the recording any more; a record loop still waiting on a list wakes.
    recordingPackets_->abort();
    recordingVideoFrames_->abort();
    recordingAudioFrames_->abort();
    join(recordThread_);
    recordingPackets_->flush();
    recordingVideoFrames_->flush();
    recordingAudioFrames_->flush();
    recorder_->close();
    // Read after the join and the close, so the figures include the last packets written. They are
    // kept for recordingStatistics() once the recorder is gone.
    lastRecordingStatistics_ = recorder_->statistics();
    if (description_.sourceType == 0) {
        lastRecordingStatistics_.videoFramesDropped = dropped;
        if (dropped > 0)
            av_log(nullptr, AV_LOG_WARNING,
                "%lld pictures were skipped because the computer could not keep up.\n",
                static_cast<long long>(dropped));
    }
    recorder_.reset();
}

VxRecordingStatistics VxRecvEngine::recordingStatistics()
{
    std::lock_guard<std::mutex> lock(engineMutex_);
    // Between recordings the figures of the last one are returned. While a stop drains its queue
    // the call waits for engineMutex_.
    if (!recorder_)
        return lastRecordingStatistics_;
    VxRecordingStatistics statistics = recorder_->statistics();
    if (description_.sourceType == 0)
        statistics.videoFramesDropped = picturesSkippedLocked();
    return statistics;
}

int64_t VxRecvEngine::picturesSkippedLocked() const
{
    // A flush of the packet list (a new H.264 group of pictures) starts its count over; what
    // it counted before is then not known, and nothing is counted twice.
    const int64_t packets
        = std::max<int64_t>(0, videoPackets_->refused() - packetsRefusedAtRecordingStart_);
    return recordingVideoFrames_->refused() + packets;
}

void VxRecvEngine::recordInThread()
{
    const int ret = recorder_->run();
    if (ret < 0)
        av_log(nullptr, AV_LOG_ERROR, "There is an error(code:%d) in recordInThread.\n", ret);
    // Tells a wanted end from a broken one: a recording stopped by its owner leaves
    // recordingInterrupted_ false, while a lost source or a failed write sets it.
    const VxRecordingEnd end = recorder_->end();
    if (end == VxRecordingEnd::SourceLost || end == VxRecordingEnd::WriteFailed) {
        av_log(nullptr, AV_LOG_ERROR, "The recording was cut short: %s. Its file is kept.\n",
            end == VxRecordingEnd::SourceLost ? "the stream ended"
                                              : "the file could not be written");
        // A write failure is never stored as success: when run() returned no error code, a general
        // input/output error takes its place.
        if (end == VxRecordingEnd::WriteFailed)
            recordingWriteError_ = ret < 0 ? ret : AVERROR(EIO);
        recordingInterrupted_ = true;
    }
    // Comes last, so a stop that sees recordRunEnded_ finds the results above in place. recorder_
    // itself is left to finishRecordingLocked, which joins this thread before it resets it.
    std::lock_guard<std::mutex> endLock(recordEndMutex_);
    recordRunEnded_ = true;
    recordEndCondition_.notify_all();
}
