#include "RtspServerStage.h"

// GLib's headers use "signals" as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/rtsp-server/rtsp-server.h>
#pragma pop_macro("signals")

#include "Grabnel.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace grabnel {

// What one listening period holds: the server, its GLib loop on a thread of its own, and the
// appsrc of each prepared media (one: the media is shared by every client). The server
// library's signal handlers each hold a reference to it: a media may be unprepared on one of
// that library's own threads after the period has ended.
struct RtspServerStage::Server
{
    GMainContext *context = nullptr;
    GMainLoop *loop = nullptr;
    GstRTSPServer *server = nullptr;
    guint sourceId = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<GstAppSrc *> sources;
    int width = 0;
    int height = 0;
    int framesPerSecond = 30;
    int port = 0;

    // User data for a signal handler: a reference to the period, dropped with the handler.
    static gpointer hold(const std::shared_ptr<Server> &server)
    {
        return new std::shared_ptr<Server>(server);
    }
    static void drop(gpointer data, GClosure *)
    {
        delete static_cast<std::shared_ptr<Server> *>(data);
    }

    static void onMediaConfigure(GstRTSPMediaFactory *, GstRTSPMedia *media, gpointer data)
    {
        const auto &held = *static_cast<std::shared_ptr<Server> *>(data);
        Server *self = held.get();
        GstElement *element = gst_rtsp_media_get_element(media);
        GstElement *source = gst_bin_get_by_name_recurse_up(GST_BIN(element), "src");
        gst_object_unref(element);
        if (!source)
            return;
        std::lock_guard<std::mutex> lock(self->mutex);
        self->setCaps(GST_APP_SRC(source));
        self->sources.push_back(GST_APP_SRC(source));
        g_signal_connect_data(media, "unprepared", G_CALLBACK(&Server::onUnprepared), hold(held),
            &Server::drop, GConnectFlags(0));
    }

    static void onUnprepared(GstRTSPMedia *media, gpointer data)
    {
        Server *self = static_cast<std::shared_ptr<Server> *>(data)->get();
        GstElement *element = gst_rtsp_media_get_element(media);
        GstElement *source = gst_bin_get_by_name_recurse_up(GST_BIN(element), "src");
        gst_object_unref(element);
        if (!source)
            return;
        std::lock_guard<std::mutex> lock(self->mutex);
        const auto found
            = std::find(self->sources.begin(), self->sources.end(), GST_APP_SRC(source));
        if (found != self->sources.end()) {
            gst_object_unref(*found);
            self->sources.erase(found);
        }
        gst_object_unref(source);
    }

    // The pictures' format; before the first picture a size that the first one corrects.
    void setCaps(GstAppSrc *source) const
    {
        GstCaps *caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRA", "width",
            G_TYPE_INT, width > 0 ? width : 640, "height", G_TYPE_INT, height > 0 ? height : 480,
            "framerate", GST_TYPE_FRACTION, framesPerSecond, 1, nullptr);
        gst_app_src_set_caps(source, caps);
        gst_caps_unref(caps);
    }

    // The running time of the media's pipeline now, or none while it is not playing. A picture
    // is stamped here rather than by the appsrc: between the pipeline taking its clock and it
    // playing, the appsrc would stamp the clock's absolute time (the machine's uptime), and the
    // server's sinks would then hold that picture, and every one behind it, for hours. A busy
    // machine widens that moment enough for a client to get nothing at all. While the pipeline
    // does not play, its live source would not pass the picture on anyway.
    static GstClockTime runningTime(GstAppSrc *source)
    {
        GstElement *element = GST_ELEMENT(source);
        GST_OBJECT_LOCK(element);
        const bool playing = GST_STATE(element) == GST_STATE_PLAYING;
        GST_OBJECT_UNLOCK(element);
        GstClock *clock = playing ? gst_element_get_clock(element) : nullptr;
        if (!clock)
            return GST_CLOCK_TIME_NONE;
        const GstClockTime now = gst_clock_get_time(clock);
        gst_object_unref(clock);
        const GstClockTime base = gst_element_get_base_time(element);
        return now > base ? now - base : 0;
    }

    static GstRTSPFilterResult dropClient(GstRTSPServer *, GstRTSPClient *, gpointer)
    {
        return GST_RTSP_FILTER_REMOVE;
    }
};

RtspServerStage::RtspServerStage()
    : PipelineStage("rtsp server", 1, 0)
{ }

RtspServerStage::~RtspServerStage()
{
    std::lock_guard<std::mutex> lock(mutex_);
    stopServing();
}

bool RtspServerStage::accepts(int input, const MediaType &type) const
{
    return input == 0 && type.kind == MediaType::Kind::Frame && type.pixelFormat == AV_PIX_FMT_BGRA;
}

void RtspServerStage::receive(int, const MediaSample &sample)
{
    const AVFrame *frame = sample.frame.get();
    if (!frame || frame->format != AV_PIX_FMT_BGRA || frame->width <= 0 || frame->height <= 0)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!server_)
        return;
    std::lock_guard<std::mutex> sourcesLock(server_->mutex);
    const bool resized = frame->width != server_->width || frame->height != server_->height;
    server_->width = frame->width;
    server_->height = frame->height;
    if (server_->sources.empty())
        return;
    const size_t rowBytes = size_t(frame->width) * 4;
    for (GstAppSrc *source : server_->sources) {
        if (resized)
            server_->setCaps(source);
        const GstClockTime stamp = Server::runningTime(source);
        if (!GST_CLOCK_TIME_IS_VALID(stamp))
            continue;
        GstBuffer *buffer
            = gst_buffer_new_allocate(nullptr, rowBytes * size_t(frame->height), nullptr);
        GstMapInfo map;
        if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
            if (buffer)
                gst_buffer_unref(buffer);
            continue;
        }
        for (int y = 0; y < frame->height; ++y)
            std::memcpy(
                map.data + size_t(y) * rowBytes, frame->data[0] + y * frame->linesize[0], rowBytes);
        gst_buffer_unmap(buffer, &map);
        GST_BUFFER_PTS(buffer) = stamp;
        gst_app_src_push_buffer(source, buffer); // takes the buffer
    }
}

int32_t RtspServerStage::setParameter1(int value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    maxClients_ = std::max(0, value);
    return GRABNEL_S_OK;
}

int32_t RtspServerStage::setParameter2(int value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    port_ = value > 0 && value < 65536 ? value : 0;
    return GRABNEL_S_OK;
}

int32_t RtspServerStage::setName(const char *name128)
{
    std::lock_guard<std::mutex> lock(mutex_);
    path_ = name128 ? std::string(name128) : std::string();
    while (!path_.empty() && path_.front() == '/')
        path_.erase(path_.begin());
    return GRABNEL_S_OK;
}

int32_t RtspServerStage::setParameter4(int value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    bitrateKbps_ = std::max(0, value);
    return GRABNEL_S_OK;
}

int32_t RtspServerStage::setParameter5(int, int, int third)
{
    std::lock_guard<std::mutex> lock(mutex_);
    framesPerSecond_ = third > 0 && third <= 120 ? third : 0;
    return GRABNEL_S_OK;
}

int32_t RtspServerStage::setParameter6(int value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    keyInterval_ = std::max(0, value);
    return GRABNEL_S_OK;
}

int32_t RtspServerStage::setParameter7(int)
{
    return GRABNEL_S_OK;
}

int32_t RtspServerStage::setState(int state)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!state) {
        stopServing();
        return GRABNEL_S_OK;
    }
    if (server_)
        return GRABNEL_S_OK;
    return startServing() ? GRABNEL_S_OK : GRABNEL_E_FAIL;
}

void RtspServerStage::setAddress(const std::string &address)
{
    std::lock_guard<std::mutex> lock(mutex_);
    address_ = address;
}

int RtspServerStage::boundPort() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return server_ ? server_->port : 0;
}

std::string RtspServerStage::path() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return path_.empty() ? kDefaultPath : path_;
}

bool RtspServerStage::serving() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return server_ != nullptr;
}

bool RtspServerStage::startServing()
{
    GError *error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        qCWarning(kxGrabnel, "RTSP sender: GStreamer cannot start: %s",
            error ? error->message : "unknown");
        g_clear_error(&error);
        return false;
    }
    auto server = std::make_shared<Server>();
    server->framesPerSecond = framesPerSecond_ > 0 ? framesPerSecond_ : 30;
    server->context = g_main_context_new();
    server->loop = g_main_loop_new(server->context, FALSE);
    server->server = gst_rtsp_server_new();
    const std::string service = std::to_string(port_ > 0 ? port_ : kDefaultPort);
    gst_rtsp_server_set_address(server->server, address_.c_str());
    gst_rtsp_server_set_service(server->server, service.c_str());

    GstRTSPMediaFactory *factory = gst_rtsp_media_factory_new();
    const int keyInterval = keyInterval_ > 0 ? keyInterval_ : 30;
    const int bitrate = bitrateKbps_ > 0 ? bitrateKbps_ : 2000;
    gchar *launch = g_strdup_printf(
        "( appsrc name=src is-live=true format=time "
        "! queue max-size-buffers=4 leaky=downstream ! videoconvert ! video/x-raw,format=I420 "
        "! x264enc tune=zerolatency speed-preset=ultrafast bitrate=%d key-int-max=%d "
        "! h264parse ! rtph264pay name=pay0 pt=96 config-interval=1 )",
        bitrate, keyInterval);
    gst_rtsp_media_factory_set_launch(factory, launch);
    g_free(launch);
    gst_rtsp_media_factory_set_shared(factory, TRUE);
    g_signal_connect_data(factory, "media-configure", G_CALLBACK(&Server::onMediaConfigure),
        Server::hold(server), &Server::drop, GConnectFlags(0));
    GstRTSPMountPoints *mounts = gst_rtsp_server_get_mount_points(server->server);
    const std::string mount = "/" + (path_.empty() ? std::string(kDefaultPath) : path_);
    gst_rtsp_mount_points_add_factory(mounts, mount.c_str(), factory);
    g_object_unref(mounts);
    if (maxClients_ > 0) {
        GstRTSPSessionPool *pool = gst_rtsp_server_get_session_pool(server->server);
        gst_rtsp_session_pool_set_max_sessions(pool, guint(maxClients_));
        g_object_unref(pool);
    }

    server->sourceId = gst_rtsp_server_attach(server->server, server->context);
    if (server->sourceId == 0) {
        qCWarning(kxGrabnel, "RTSP sender: cannot listen on %s port %s", address_.c_str(),
            service.c_str());
        g_object_unref(server->server);
        g_main_loop_unref(server->loop);
        g_main_context_unref(server->context);
        return false;
    }
    server->port = gst_rtsp_server_get_bound_port(server->server);
    Server *raw = server.get();
    server->thread = std::thread([raw] {
        g_main_context_push_thread_default(raw->context);
        g_main_loop_run(raw->loop);
        g_main_context_pop_thread_default(raw->context);
    });
    qCInfo(kxGrabnel, "RTSP sender listening on port %d, path %s", server->port, mount.c_str());
    server_ = std::move(server);
    return true;
}

void RtspServerStage::stopServing()
{
    if (!server_)
        return;
    Server &server = *server_;
    // The listening socket closes with its source; the sessions are dropped from the loop's
    // own thread, then the loop ends.
    GSource *source = g_main_context_find_source_by_id(server.context, server.sourceId);
    if (source)
        g_source_destroy(source);
    gst_rtsp_server_client_filter(server.server, &Server::dropClient, nullptr);
    // Quit from inside the loop: a quit before the thread got to run the loop would be lost.
    GSource *quit = g_idle_source_new();
    g_source_set_callback(
        quit,
        [](gpointer loop) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop *>(loop));
            return G_SOURCE_REMOVE;
        },
        server.loop, nullptr);
    g_source_attach(quit, server.context);
    g_source_unref(quit);
    if (server.thread.joinable())
        server.thread.join();
    {
        std::lock_guard<std::mutex> lock(server.mutex);
        for (GstAppSrc *appsrc : server.sources)
            gst_object_unref(appsrc);
        server.sources.clear();
    }
    g_object_unref(server.server);
    g_main_loop_unref(server.loop);
    g_main_context_unref(server.context);
    server_.reset();
}

} // namespace grabnel
