#pragma once

#include "IRtspServerControl.h"
#include "PipelineStage.h"

#include <memory>
#include <mutex>
#include <string>

namespace grabnel {

// The RTSP sender: serves the BGRA pictures it receives to other stations as H.264 over RTSP
// (gst-rtsp-server; the pictures enter its media pipeline through an appsrc and are encoded by
// x264enc, so that encoding, packetising and the sessions all stay in the server library's own
// pipeline). It listens only while its state is on; turning it off, or destroying the stage,
// closes the port and every session.
//
// The control operations, in the order the library calls them: 1 the most clients at once (0 no
// limit), 2 the port (0: 8554), 3 the stream path (empty: "vp8"), 4 the bit rate in
// kbit/s (0: 2000), 5 (reserved, reserved, frames per second; 0: 30), 6 the key-frame interval in
// frames (0: 30), 7 reserved, 8 the state (non-zero on).
class RtspServerStage : public PipelineStage, public IRtspServerControl
{
public:
    static constexpr int kDefaultPort = 8554;
    // The path this program's image-sharing client always asks for.
    static constexpr const char *kDefaultPath = "vp8";

    RtspServerStage();
    ~RtspServerStage() override;

    bool accepts(int input, const MediaType &type) const override;
    MediaType outputType(int) const override { return MediaType(); }
    void receive(int input, const MediaSample &sample) override;

    int32_t setParameter1(int value) override;
    int32_t setParameter2(int value) override;
    int32_t setName(const char *name128) override;
    int32_t setParameter4(int value) override;
    int32_t setParameter5(int first, int second, int third) override;
    int32_t setParameter6(int value) override;
    int32_t setParameter7(int value) override;
    int32_t setState(int state) override;

    // Where it listens while on: the bound port (0 while off) and the path.
    int boundPort() const;
    std::string path() const;
    bool serving() const;
    // Where it listens; all interfaces unless set (tests: 127.0.0.1).
    void setAddress(const std::string &address);

private:
    struct Server;
    bool startServing();
    void stopServing();

    mutable std::mutex mutex_;
    std::string address_ = "0.0.0.0";
    int maxClients_ = 0;
    int port_ = 0;
    std::string path_;
    int bitrateKbps_ = 0;
    int framesPerSecond_ = 0;
    int keyInterval_ = 0;
    std::shared_ptr<Server> server_;
};

} // namespace grabnel
