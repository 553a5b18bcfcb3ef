/*
 * Brings the live picture up by one of two routes, tears it down again and takes the picture that
 * a freeze shows. On the first route a DC_Recv delivers the stream and a videoThread_D3d draws it;
 * on the second the capture library chain does the work without either. The local and network
 * opens make the renderer first, describe the source in m_formats, and hand the stream to the
 * renderer only once its initialize succeeded. An open that fails in the end goes through
 * dropFailedStart, which leaves neither renderer nor stream. m_formats and m_formatMap outlive a
 * local open, so the chosen picture size can still be looked up afterwards.
 */
#include "liveview/LiveStream.h"

#include "CameraModels.h"
#include "DC_Find.h"
#include "DC_MSDC_Control.h"
#include "DC_Recv.h"
#include "Grabnel.h"
#include "app/StillBitmap.h"
#include "liveview/CaptureFormatRules.h"
#include "liveview/CaptureLibraryChain.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/videoThread_D3d.h"
#include "platform/Log.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// The RTSP port of the wireless camera, as its discovery reported it: a number from 1 to 65535,
// else empty (the camera library's default port).
std::string rtspPortSetting()
{
    bool ok = false;
    const int port = QString(g_RegIniInfo.RV300Port).trimmed().toInt(&ok);
    // Text such as " 8554 " comes out as "8554", while "0", "70000" and "abc" give an empty
    // string.
    return ok && port > 0 && port <= 65535 ? std::to_string(port) : std::string();
}

// The two parts are released differently: the text with free, the cell with delete. So only a cell
// made with new whose text is null or came from malloc may be passed. The caller's pointer becomes
// null, which makes a second call harmless.
void freeCell(DC_NameBuffer *&cell)
{
    if (!cell)
        return;
    std::free(cell->text);
    delete cell;
    cell = nullptr;
}

bool digitalZoomFor(int model)
{
    return CaptureFormatRules::splitsFrameRates(model) && g_RegIniInfo.DigitalZoom;
}

} // namespace

LiveStream::LiveStream(Services services)
    : m_services(std::move(services))
{ }

LiveStream::~LiveStream()
{
    shutdown();
}

void LiveStream::setSurface(LiveVideoWidget *surface)
{
    m_surface = surface;
}

bool LiveStream::isLibraryChainRunning() const
{
    return m_libraryChain && m_libraryChain->isRunning();
}

quint64 LiveStream::framesDrawn() const
{
    // While the library chain runs its counter is the one that counts; otherwise the renderer's is
    // used, or 0 when there is no renderer.
    if (isLibraryChainRunning())
        return CaptureLibraryChain::framesDrawn();
    return m_renderer ? m_renderer->framesShown() : 0;
}

QSize LiveStream::selectedFormatSize() const
{
    // The Resolution setting is a key into m_formatMap, not a format index; an unknown key falls
    // back to index 0. The search compares each format's own index field rather than its place in
    // the list, and an empty QSize means that no format matched.
    const int wanted = m_formatMap.value(g_RegIniInfo.Resolution, 0);
    for (const DC_VideoFormat &format : m_formats.videoFormats)
        if (format.index == wanted)
            return QSize(format.width, format.height);
    return QSize();
}

// ---- Renderer ----

void LiveStream::createRenderer(bool network)
{
    // An earlier renderer goes first, so at most one is current and its connections do not mix
    // with the new ones.
    releaseRenderer();
    m_renderer = new videoThread_D3d(m_services.owner, m_surface, m_services.connectionBox);
    if (network && m_services.recordingStopRequested)
        m_rendererConnections.append(
            QObject::connect(m_renderer, &videoThread_D3d::signal_StopRecordAndTimeLapse,
                m_renderer, m_services.recordingStopRequested));
    if (m_services.stopRequested)
        m_rendererConnections.append(QObject::connect(m_renderer,
            &videoThread_D3d::signal_stopPreview_4K, m_renderer, m_services.stopRequested));
    if (m_services.rendererMade)
        m_services.rendererMade(m_renderer->frameCounter());
}

void LiveStream::releaseRenderer()
{
    if (!m_renderer)
        return;
    m_renderer->stopRender(nullptr);
    // The old renderer lives on until the event loop deletes it, so its signals are cut here and
    // cannot reach the stop handlers on behalf of a later stream.
    for (const QMetaObject::Connection &connection : std::as_const(m_rendererConnections))
        QObject::disconnect(connection);
    m_rendererConnections.clear();
    // Later, not now: this may run inside the renderer's own tick.
    m_renderer->deleteLater();
    m_renderer = nullptr;
}

// ---- Open ----

void LiveStream::emptySourceLists()
{
    m_formats.videoDeviceNames.clear();
    m_formats.audioDeviceNames.clear();
    m_formats.videoFormats.clear();
    m_formats.audioFormats.clear();
    m_formats.duplicateNameFlags.clear();
}

void LiveStream::freeNameCells()
{
    freeCell(m_formats.videoDevice);
    freeCell(m_formats.audioDevice);
}

bool LiveStream::openLocal(int model)
{
    createRenderer(false);
    // At least one attempt is made even if the setting is 0 or negative. The pause falls only
    // between attempts: with 3 attempts there are at most 2 pauses. The renderer is made once and
    // shared by them all.
    const int attempts = std::max(1, m_services.localOpenAttempts);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (openLocalOnce(model))
            return true;
        qCDebug(
            kxLiveView, "LiveStream::openLocal: open attempt %d of %d failed", attempt, attempts);
        if (attempt < attempts && m_services.localOpenPauseMs > 0 && m_services.sleepMs)
            m_services.sleepMs(m_services.localOpenPauseMs);
    }
    dropFailedStart();
    return false;
}

bool LiveStream::openLocalOnce(int model)
{
    // Each getSources call is preceded by emptied lists, so a retry does not carry over entries
    // from the scan before.
    emptySourceLists();
    {
        DC_Find finder;
        finder.initialize();
        m_formats.sourceType = 0;
        freeNameCells();
        m_formats.videoDevice = new DC_NameBuffer();
        m_formats.audioDevice = new DC_NameBuffer();
        m_formats.audioIndex = g_RegIniInfo.AudioIndex;
        m_formats.deviceNumber = g_RegIniInfo.locationIndex;
        finder.getSources(&m_formats);

        const int microphones = static_cast<int>(m_formats.audioDeviceNames.size());
        // The saved microphone may have been unplugged: index 2 with 2 microphones left exceeds
        // the last index 1, so 0 is stored in memory and in the settings, and the sources are read
        // again for it. With no microphone at all the saved index stays as it is.
        if (microphones > 0 && g_RegIniInfo.AudioIndex > microphones - 1) {
            g_RegIniInfo.AudioIndex = 0;
            SetIniData_Standard("BASIC_INFO", "AudioIndex", "0", settingsFolderString());
            freeNameCells();
            m_formats.videoDevice = new DC_NameBuffer();
            m_formats.audioDevice = new DC_NameBuffer();
            emptySourceLists();
            m_formats.audioIndex = 0;
            finder.getSources(&m_formats);
        }
        // The options page compares the chosen microphone with this one.
        g_RegIniInfo.audioIndexInUse = m_formats.audioIndex;

        // Splitting has to come before the map and the choice below, since both are worked out
        // from the resulting list.
        if (CaptureFormatRules::splitsFrameRates(model))
            CaptureFormatRules::splitFrameRates(m_formats.videoFormats);

        m_formatMap = CaptureFormatRules::acceptedFormatMap(m_formats.videoFormats);
        for (auto accepted = m_formatMap.cbegin(); accepted != m_formatMap.cend(); ++accepted)
            qCDebug(kxLiveView) << "LiveStream::openLocal"
                                << "stringIndex:" << accepted.key()
                                << " g_RegIniInfo.Resolution:" << int(g_RegIniInfo.Resolution);
        const CaptureFormatRules::Choice choice
            = CaptureFormatRules::choose(m_formats.videoFormats, g_RegIniInfo.Resolution);
        if (choice.resolution != g_RegIniInfo.Resolution)
            g_RegIniInfo.Resolution = choice.resolution; // in memory only
        if (choice.found && m_services.formatChosen)
            m_services.formatChosen(choice.width, choice.height, choice.codec);
    }

    m_powerControl = std::make_unique<DC_MSDC_Control>();
    DC_RenderTarget renderTarget;
    DC_StreamContext streamContext;
    streamContext.renderTarget = &renderTarget;
    m_formats.streamContext = &streamContext;
    // Looked up only after the choice above may have replaced Resolution, so the index belongs to
    // the format really chosen.
    m_formats.formatIndex = m_formatMap.value(g_RegIniInfo.Resolution, 0);
    // With audio off the stream is described without an audio device; the later freeNameCells
    // copes with the null cell.
    if (g_RegIniInfo.audioOff)
        freeCell(m_formats.audioDevice);

    auto recv = std::make_unique<DC_Recv>(m_formats);
    recv->setIsEnableDigitalZoom(digitalZoomFor(model));
    bool hasAudio = false;
    const bool opened = recv->initialize(&hasAudio);
    // The context is a local of this function, so the member must not keep pointing at it after
    // the return.
    m_formats.streamContext = nullptr;
    freeNameCells();
    if (!opened)
        return false;

    m_recv = std::move(recv);
    // The renderer gets a plain pointer while m_recv keeps ownership, so it must be stopped before
    // m_recv is reset.
    if (m_renderer)
        m_renderer->setRecv(m_recv.get());
    return true;
}

bool LiveStream::openNetwork(int model, int commandKind, const QByteArray &address,
    const QByteArray &user, const QByteArray &password)
{
    createRenderer(true);

    DC_Credentials credentials;
    credentials.user = user.toStdString();
    credentials.password = password.toStdString();
    DC_RenderTarget renderTarget;
    DC_StreamContext streamContext;
    streamContext.renderTarget = &renderTarget;
    streamContext.credentials = &credentials;
    QByteArray addressText = address;
    DC_NameBuffer addressCell;
    addressCell.text = addressText.data();
    // The size counts the terminating zero: 12 characters give 13, an empty address gives 0. This
    // cell borrows its text from addressText and so must not go through freeCell.
    addressCell.size = addressText.isEmpty() ? 0 : addressText.size() + 1;

    m_formats.sourceType = 1;
    m_formats.streamContext = &streamContext;
    m_formats.networkAddress = &addressCell;
    m_formats.path = commandKind == 2 ? "h264" : "";
    m_formats.port = rtspPortSetting();

    auto recv = std::make_unique<DC_Recv>(m_formats);
    recv->setIsEnableDigitalZoom(digitalZoomFor(model));
    bool hasAudio = false;
    const bool opened = recv->initialize(&hasAudio);

    // These two pointed at locals, and path and port are cleared as well so that a later local
    // open does not inherit them.
    m_formats.streamContext = nullptr;
    m_formats.networkAddress = nullptr;
    m_formats.path.clear();
    m_formats.port.clear();
    if (!opened) {
        recv.reset();
        dropFailedStart();
        return false;
    }
    m_recv = std::move(recv);
    if (m_renderer)
        m_renderer->setRecv(m_recv.get());
    return true;
}

bool LiveStream::openCaptureLibrary()
{
    releaseRenderer();
    // The chain object is kept across stop and started again here; only shutdown destroys it.
    if (!m_libraryChain)
        m_libraryChain = std::make_unique<CaptureLibraryChain>();
    if (m_libraryChain->start(m_surface) != 0) {
        dropFailedStart();
        return false;
    }
    return true;
}

// ---- Stop ----

void LiveStream::stop()
{
    // The renderer's timer stops before the stream goes, so no tick reaches a deleted stream.
    if (m_renderer)
        m_renderer->stopRender(m_recv.get());
    m_recv.reset();
    releaseRenderer();
    if (m_libraryChain)
        m_libraryChain->stop();
}

void LiveStream::dropFailedStart()
{
    releaseRenderer();
    m_recv.reset();
}

void LiveStream::shutdown()
{
    if (m_renderer)
        m_renderer->stopRender(m_recv.get());
    m_recv.reset();
    // The library's video window lives in the picture area: the chain goes before the area.
    m_libraryChain.reset();
    freeNameCells();
    // Deleted at once, unlike in releaseRenderer, because the destructor runs this and a deferred
    // delete could outlast the owner.
    delete m_renderer;
    m_renderer = nullptr;
}

// ---- Stills and freeze ----

LiveStills::JpegGrab LiveStream::jpegGrab()
{
    // The returned function captures this, so it must not be called after the LiveStream is gone.
    // It looks at m_recv on each call and reports DC_NotRunning once the stream has been closed.
    return [this](int timeoutMs, QByteArray *jpeg) {
        if (!m_recv)
            return DC_NotRunning;
        DC_JPEG_Frame frame;
        const DC_Error_Type result = m_recv->captureJPEG(&frame, timeoutMs);
        // The bytes are copied before freeJPEG gives the frame back, which happens on failure too.
        if (result == DC_Success && frame.data && frame.size > 0)
            *jpeg = QByteArray(reinterpret_cast<const char *>(frame.data), frame.size);
        m_recv->freeJPEG(&frame);
        return result;
    };
}

bool LiveStream::freeze()
{
    // The flag is set even when no picture follows. False therefore means that m_frozenPicture was
    // not renewed, not that the view is unfrozen. The grabs can hold up the caller: 10 tries with
    // a 200 ms timeout come to about 2 seconds.
    m_frozen = true;
    if (!m_recv)
        return false;
    const QImage picture = LiveStills::freezePicture(jpegGrab());
    if (picture.isNull()) {
        qCWarning(kxLiveView) << "freeze: no picture from the camera; the view keeps what it shows";
        return false;
    }
    m_frozenPicture = picture;
    return true;
}

bool LiveStream::freezeForStall(bool stalled, int model)
{
    // The flag follows the stall both ways; when the stall ends, false is returned and the last
    // frozen picture stays stored.
    m_frozen = stalled;
    if (!stalled)
        return false;
    // The library copies its still at its own picture size (640 x 480 while it has no
    // renderer), so the buffer is made for that size, not for the window's picture size.
    int width = 0;
    int height = 0;
    int sizeCode = 0;
    GetNativeVideoSize(&width, &height, &sizeCode);
    const bool bits32 = CameraModel::stillHas32BitPixels(model, g_RegIniInfo.SimpleMode != 0);
    const QImage picture
        = StillBitmap::read(width, height, bits32 ? 32 : 24, m_services.captureStill);
    if (picture.isNull()) {
        qCWarning(kxLiveView) << "stall freeze: no still from the capture library";
        return false;
    }
    m_frozenPicture = picture;
    return true;
}
