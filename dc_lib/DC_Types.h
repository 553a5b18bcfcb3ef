#pragma once

// Records that cross the boundary of Camrion. The program and the library are built with the
// same compiler and standard library, so the std containers below share one layout.

#include <cstdint>
#include <list>
#include <string>

// A text handed across the library boundary: UTF-8, NUL-terminated, allocated by the library
// with malloc and freed by the caller with free.
struct DC_NameBuffer
{
    char *text = nullptr;
    int size = 0; // bytes including the NUL; 0 while no text is set
};

// One resolution and frame rate of the selected camera.
struct DC_VideoFormat
{
    int width = 0;
    int height = 0; // always positive, also for a top-down picture
    double frameRate = 0;
    int codec = 0; // 4 MJPEG, 1 H.264, 0 any other coding
    bool flag = false; // written false, never read by the library
    int index = 0; // position in the video format list, from 0
};

// One sample format of the selected microphone.
struct DC_AudioFormat
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    bool flag = false;
};

// Where the caller shows pictures. The library never draws itself; a hardware decoder may
// decode into surfaces of the caller's device manager (opaque here; null: its own).
struct DC_RenderTarget
{
    intptr_t windowHandle = 0;
    int reserved = 0; // ignored
    void *deviceManager = nullptr;
};

struct DC_Credentials
{
    std::string user;
    std::string password;
};

// Owned by the caller; read only while a DC_Recv is constructed.
struct DC_StreamContext
{
    DC_RenderTarget *renderTarget = nullptr;
    DC_Credentials *credentials = nullptr; // null: no login
};

// The description of a capture source and its chosen format. DC_Find::getSources fills the
// device names and format lists; the caller sets its choices and hands the record by value to
// DC_Recv. The caller owns the three DC_NameBuffer records (zeroed before use) and frees their
// texts.
struct DC_CaptureFormats
{
    DC_NameBuffer *networkAddress = nullptr; // network camera host (source type 1)
    DC_NameBuffer *videoDevice = nullptr; // name of the selected camera (source type 0)
    DC_NameBuffer *audioDevice = nullptr; // name of the selected microphone; empty: no sound
    std::list<std::string> videoDeviceNames; // every video device with a name, in order
    std::list<std::string> audioDeviceNames; // every microphone with a name, in order
    std::list<DC_VideoFormat> videoFormats; // formats of the selected camera
    std::list<DC_AudioFormat> audioFormats; // formats of the selected microphone
    DC_StreamContext *streamContext = nullptr;
    int formatIndex = 0; // index of the chosen DC_VideoFormat
    int sourceType = 0; // 0 local capture device, 1 network camera (RTSP)
    int audioIndex = 0; // position of the chosen microphone among the microphones
    int deviceNumber = 0; // which supported camera, from 0
    int reserved1 = 0;
    std::list<bool> duplicateNameFlags; // per named video device: same name as the one before
    std::string port; // RTSP port; empty: the default
    std::string path; // RTSP path; empty: the default
    int reserved2 = 0;
};

// A decoded picture handed out by DC_Recv::captureVideo; valid until DC_Recv::freeVideo.
struct DC_Video_Frame
{
    int width = 0;
    int height = 0;
    double frameRate = 0; // the stream's average frame rate
    float aspect = 0; // width / height
    double time = 0; // presentation time in seconds; NaN without a timestamp
    uint8_t *data[8] = {};
    int linesize[8] = {};
    int format = 0; // AVPixelFormat
};

// A decoded sound frame handed out by DC_Recv::captureAudio; valid until DC_Recv::freeAudio.
struct DC_Audio_Frame
{
    int sampleRate = 0;
    int channels = 0;
    int samples = 0; // per channel
    double time = 0; // presentation time in seconds; NaN without a timestamp
    uint8_t *data[8] = {};
    int linesize[8] = {};
    int bufferSize = 0; // bytes as interleaved signed 16-bit samples
    int format = 0; // AVSampleFormat
};

// A JPEG still handed out by DC_Recv::captureJPEG; valid until DC_Recv::freeJPEG.
struct DC_JPEG_Frame
{
    uint8_t *data = nullptr;
    int size = 0;
};

// Result of the capture calls of DC_Recv.
enum DC_Error_Type {
    DC_Success = 0, // a frame was delivered
    DC_Timeout = 1, // no frame within the time-out
    DC_NotRunning = 2 // the stream is not running
};
