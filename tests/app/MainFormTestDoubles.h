#pragma once

// Doubles for running the controller window without a camera, a udev monitor, logind or a user:
// a simulated camera identification and camera drive, a USB monitor whose attached devices the
// test sets, a warning box that keeps its texts, the capture library's answers, the network side,
// the controls of a running camera, logind's and the screens' notices, a clock and a sleep that
// only note what they were asked, and a stand-in for the main window's answers.

#include "app/MainForm.h"
#include "fixtures/QtPrinters.h"
#include "netcam/DIPThread.h"
#include "netcam/RV300Discover.h"
#include "platform/AppPaths.h"
#include "platform/IDeviceMonitor.h"
#include "platform/IDisplayMonitor.h"
#include "platform/IPowerMonitor.h"
#include "platform/LocalKeySecrets.h"
#include "platform/SecretStore.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kx::test {

class FakeCameraIdentifier : public ICameraIdentifier
{
public:
    int modelWithLocation(int index, QString &location) override
    {
        ++calls;
        if (journal)
            journal->append(QStringLiteral("identify"));
        lastIndex = index;
        if (foundModel != 0)
            location = foundLocation;
        return foundModel;
    }
    int model(int index) override
    {
        QString unused;
        return modelWithLocation(index, unused);
    }

    int foundModel = 0; // what the next question finds
    QString foundLocation;
    int calls = 0;
    int lastIndex = -1;
    QStringList *journal = nullptr;
};

class FakeMassStoragePower : public IMassStoragePower
{
public:
    int isDevicePowerOn() override
    {
        note(QStringLiteral("isDevicePowerOn"));
        return powerOnAnswer;
    }
    int setPowerOn() override
    {
        note(QStringLiteral("setPowerOn"));
        return 0;
    }
    int setPowerOff() override
    {
        note(QStringLiteral("setPowerOff"));
        return 0;
    }

    int powerOnAnswer = 1; // 0: a camera drive is present
    QStringList calls;
    QStringList *journal = nullptr;

private:
    void note(const QString &call)
    {
        calls.append(call);
        if (journal)
            journal->append(call);
    }
};

class RecordingWarningBox : public IWarningBox
{
public:
    void warning(const QString &text) override { texts.append(text); }
    QStringList texts;
};

// The machine's USB devices as the test sets them; plug and unplug also deliver the event of the
// camera's capture node, as udev would.
class FakeDeviceMonitor : public kx::platform::IDeviceMonitor
{
public:
    void setHandler(Handler handler) override { handler_ = std::move(handler); }
    std::optional<std::vector<kx::platform::UsbInterface>> presentUsbInterfaces() override
    {
        if (!listable)
            return std::nullopt;
        return present;
    }

    void plug(const std::string &vendor, const std::string &product, const std::string &location)
    {
        present.push_back({ vendor, product, "00", location });
        deliver(kx::platform::DeviceEvent::Action::Added, vendor, product, location);
    }
    void unplug(const std::string &vendor, const std::string &product, const std::string &location)
    {
        for (auto it = present.begin(); it != present.end(); ++it) {
            if (it->vendorId == vendor && it->productId == product && it->location == location) {
                present.erase(it);
                break;
            }
        }
        deliver(kx::platform::DeviceEvent::Action::Removed, vendor, product, location);
    }

    std::vector<kx::platform::UsbInterface> present;
    bool listable = true;

private:
    void deliver(kx::platform::DeviceEvent::Action action, const std::string &vendor,
        const std::string &product, const std::string &location)
    {
        kx::platform::DeviceEvent event;
        event.action = action;
        event.subsystem = "video4linux";
        event.deviceNode = "/dev/video0";
        event.vendorId = vendor;
        event.productId = product;
        event.interfaceNumber = "00";
        event.location = location;
        event.v4lCapabilities = ":capture:";
        if (handler_)
            handler_(event);
    }

    Handler handler_;
};

// The capture library as a test plays it: link state, frame counter, recording events and stills.
class FakeCaptureLibrary : public ICaptureLibrary
{
public:
    int32_t UninitializePreviewVideo() override
    {
        calls.append(QStringLiteral("UninitializePreviewVideo"));
        return 0;
    }
    int32_t ReleaseDirectXObject() override
    {
        calls.append(QStringLiteral("ReleaseDirectXObject"));
        return 0;
    }
    void GetFrameRate(int *framesDrawn) override { *framesDrawn = frames; }
    int32_t DetVosRTSPLinkState(int *state) override
    {
        *state = linkState;
        return 0;
    }
    int32_t OnHandleGraphEvent() override
    {
        const int32_t code = graphEvent;
        graphEvent = 0; // drained
        return code;
    }
    int32_t SetRTSPParameter(const void *record) override
    {
        ImageSharingServerInfo copy;
        std::memcpy(&copy, record, sizeof copy);
        rtspRecords.push_back(copy);
        calls.append(QStringLiteral("SetRTSPParameter"));
        return 0;
    }
    int32_t GetNativeVideoSize(int *width, int *height, int *sizeCode) override
    {
        *width = videoWidth;
        *height = videoHeight;
        *sizeCode = 0;
        return 0;
    }
    int32_t CaptureStillImageToFile(void *buffer) override
    {
        // Rows bottom-up, 4 bytes a pixel: blue, green, red, alpha.
        auto *bytes = static_cast<unsigned char *>(buffer);
        for (int i = 0; i < videoWidth * videoHeight; ++i) {
            bytes[4 * i + 0] = stillBlue;
            bytes[4 * i + 1] = stillGreen;
            bytes[4 * i + 2] = stillRed;
            bytes[4 * i + 3] = 0xff;
        }
        calls.append(QStringLiteral("CaptureStillImageToFile"));
        return stillResult;
    }
    int32_t stillResult = 0; // 1: no frame copied

    int32_t QueryBrightnessRange(int *value, int *minimum, int *maximum, int *defaultValue) override
    {
        *value = brightness.value;
        *minimum = brightness.minimum;
        *maximum = brightness.maximum;
        *defaultValue = brightness.defaultValue;
        return brightness.result;
    }
    int32_t QueryFocusRange(
        int *value, int *minimum, int *maximum, int *defaultValue, int *flags) override
    {
        *value = focus.value;
        *minimum = focus.minimum;
        *maximum = focus.maximum;
        *defaultValue = focus.defaultValue;
        *flags = 0;
        return focus.result;
    }
    int32_t WriteToASIC_TR100(int address, int value) override
    {
        registerWrites.push_back({ 100, address, value });
        calls.append(QStringLiteral("WriteToASIC_TR100(%1,%2)").arg(address).arg(value));
        return 0;
    }
    int32_t WriteToASIC_TR300(int address, int value) override
    {
        registerWrites.push_back({ 300, address, value });
        calls.append(QStringLiteral("WriteToASIC_TR300(%1,%2)").arg(address).arg(value));
        return 0;
    }

    struct Range
    {
        int value = 0, minimum = 0, maximum = 0, defaultValue = 0;
        int32_t result = 0;
    };
    Range brightness;
    Range focus;
    struct RegisterWrite
    {
        int family; // 100: TR100 (model 6), 300: TR300 (model 7)
        int address;
        int value;
    };
    std::vector<RegisterWrite> registerWrites;

    int frames = 0;
    int linkState = 0;
    int32_t graphEvent = 0;
    int videoWidth = 64;
    int videoHeight = 48;
    unsigned char stillRed = 0x20, stillGreen = 0x80, stillBlue = 0xe0;
    std::vector<ImageSharingServerInfo> rtspRecords;
    QStringList calls;
};

// The controller's network conversations: answers set by the test, every call noted.
class FakeControllerNetwork : public IControllerNetwork
{
public:
    int queryImageSharingServer(const QString &address, ImageSharingServerInfo &record) override
    {
        calls.append(QStringLiteral("query(%1)").arg(address));
        if (queryResult == 0)
            record = serverAnswer;
        if (onQuery)
            onQuery();
        return queryResult;
    }
    int sendRemoteControl(const QByteArray &address, RemoteControlMessage &message) override
    {
        calls.append(QStringLiteral("remote(%1,%2,%3)")
                         .arg(QString::fromLatin1(address))
                         .arg(message.command())
                         .arg(message.value()));
        return remoteResult;
    }
    bool readWirelessDiscovery(const CameraLogin &login, DiscoverInfo &record) override
    {
        calls.append(QStringLiteral("discover(%1,%2)").arg(login.address, login.userName));
        if (discoverSucceeds)
            record = discoverAnswer;
        return discoverSucceeds;
    }
    QString requestWireless(
        const CameraLogin &login, const WirelessRegisterRequest::Target &target) override
    {
        QString asked = target.path;
        if (!target.query.isNull())
            asked += QLatin1Char('?') + QString::fromLatin1(target.query);
        calls.append(QStringLiteral("get(%1,%2)").arg(login.address, asked));
        return wirelessAnswer ? wirelessAnswer(asked) : QString();
    }
    std::unique_ptr<DIPThread> openImageSharingScan() override
    {
        calls.append(QStringLiteral("openImageSharingScan"));
        return nullptr;
    }
    std::unique_ptr<RV300Discover> openWirelessDiscovery() override
    {
        calls.append(QStringLiteral("openWirelessDiscovery"));
        return nullptr;
    }
    std::optional<std::vector<kx::platform::NetworkAdapter>> networkAdapters() override
    {
        return adapters;
    }

    int queryResult = 1;
    int remoteResult = 0;
    ImageSharingServerInfo serverAnswer;
    std::function<void()> onQuery;
    bool discoverSucceeds = false;
    DiscoverInfo discoverAnswer;
    // The wireless camera's answer to "path?query"; unset or null: the request failed.
    std::function<QString(const QString &asked)> wirelessAnswer;
    // The machine's adapters as the search sees them.
    std::optional<std::vector<kx::platform::NetworkAdapter>> adapters
        = std::vector<kx::platform::NetworkAdapter> {};
    QStringList calls;
};

// The controls of a running USB camera: the lamp state it reports and every command it got.
class FakeCameraControls : public ICameraControls
{
public:
    int getLamp(int *value) override
    {
        *value = lamp;
        return getLampResult;
    }
    int setLamp(int row) override
    {
        calls.append(QStringLiteral("setLamp(%1)").arg(row));
        return 0;
    }
    int setAutoTuneTrigger() override
    {
        calls.append(QStringLiteral("setAutoTuneTrigger"));
        return 0;
    }
    int setPowerOff() override
    {
        calls.append(QStringLiteral("setPowerOff"));
        return 0;
    }
    int setFactoryResetTrigger() override
    {
        calls.append(QStringLiteral("setFactoryResetTrigger"));
        return 0;
    }

    int lamp = 0;
    int getLampResult = 0;
    QStringList calls;
};

class FakePowerMonitor : public kx::platform::IPowerMonitor
{
public:
    void setSleepHandler(SleepHandler handler) override { handler_ = std::move(handler); }
    // The machine sleeps and wakes again.
    void suspendAndResume()
    {
        if (handler_) {
            handler_(true);
            handler_(false);
        }
    }

private:
    SleepHandler handler_;
};

class FakeDisplayMonitor : public kx::platform::IDisplayMonitor
{
public:
    void setChangeHandler(ChangeHandler handler) override { handler_ = std::move(handler); }
    void change()
    {
        if (handler_)
            handler_();
    }

private:
    ChangeHandler handler_;
};

// Builds a controller over doubles and keeps borrowed pointers to them.
struct MainFormRig
{
    FakeCameraIdentifier *identifier = nullptr;
    FakeMassStoragePower *power = nullptr;
    RecordingWarningBox *warnings = nullptr;
    FakeDeviceMonitor *monitor = nullptr;
    FakeCaptureLibrary *capture = nullptr;
    FakeControllerNetwork *network = nullptr;
    FakePowerMonitor *sleepNotices = nullptr;
    FakeDisplayMonitor *displays = nullptr;
    // The controls handed out for the last camera object.
    FakeCameraControls *controls = nullptr;
    qint64 freeBytes = 1LL << 40;
    // What the capture-folder check answers (empty: ready), and the folders it was asked about.
    QString folderProblem;
    QStringList preparedFolders;
    int powerOnAnswer = 1; // what the camera drive double answers from the start
    QList<int> exitCodes;
    QStringList journal; // identification and power calls, in order
    // The clock the controller reads, and the waits it asked for (none is really waited).
    QDateTime now = QDateTime(QDate(2024, 5, 6), QTime(10, 0, 0));
    QList<int> sleeps;
    std::function<void(int)> onSleep;
    // The network side instead of FakeControllerNetwork (network stays null then).
    std::function<std::unique_ptr<IControllerNetwork>()> makeNetwork;
    // The capture library instead of FakeCaptureLibrary (capture stays null then).
    std::function<std::unique_ptr<ICaptureLibrary>()> makeCaptureLibrary;
    // How long an image-sharing scan listens, and the port this copy's remote-control server
    // takes while it shares its picture.
    int imageSharingScanMs = 5000;
    quint16 remoteControlPort = 60001;

    // exitToApplication: leave the real queued exit in place instead of recording the code.
    std::unique_ptr<MainForm> make(int identifiedModel, const QString &location = QString(),
        int replyTimeoutMs = 2000, bool exitToApplication = false)
    {
        MainFormServices services;
        auto identifierDouble = std::make_unique<FakeCameraIdentifier>();
        identifierDouble->foundModel = identifiedModel;
        identifierDouble->foundLocation = location;
        identifierDouble->journal = &journal;
        identifier = identifierDouble.get();
        services.identifier = std::move(identifierDouble);
        auto powerDouble = std::make_unique<FakeMassStoragePower>();
        powerDouble->powerOnAnswer = powerOnAnswer;
        powerDouble->journal = &journal;
        power = powerDouble.get();
        services.power = std::move(powerDouble);
        auto warningDouble = std::make_unique<RecordingWarningBox>();
        warnings = warningDouble.get();
        services.warningBox = std::move(warningDouble);
        auto monitorDouble = std::make_unique<FakeDeviceMonitor>();
        monitor = monitorDouble.get();
        services.usbListener = std::make_unique<USBListener>(std::move(monitorDouble));
        auto sleepDouble = std::make_unique<FakePowerMonitor>();
        sleepNotices = sleepDouble.get();
        auto displayDouble = std::make_unique<FakeDisplayMonitor>();
        displays = displayDouble.get();
        services.hibernate
            = std::make_unique<Hibernate>(WId(0), std::move(sleepDouble), std::move(displayDouble));
        if (makeCaptureLibrary) {
            services.captureLibrary = makeCaptureLibrary();
        } else {
            auto captureDouble = std::make_unique<FakeCaptureLibrary>();
            capture = captureDouble.get();
            services.captureLibrary = std::move(captureDouble);
        }
        if (makeNetwork) {
            services.network = makeNetwork();
        } else {
            auto networkDouble = std::make_unique<FakeControllerNetwork>();
            network = networkDouble.get();
            services.network = std::move(networkDouble);
        }
        // Never the session keyring of the user running the tests: the key file of the
        // (test) settings folder only.
        services.secrets = std::make_unique<kx::platform::SecretStore>(nullptr,
            std::make_unique<kx::platform::LocalKeySecrets>(
                kx::platform::AppPaths::configFolder()));
        services.cameraControls = [this](DC_Recv *) -> std::unique_ptr<ICameraControls> {
            auto controlsDouble = std::make_unique<FakeCameraControls>();
            controls = controlsDouble.get();
            return controlsDouble;
        };
        services.now = [this] { return now; };
        services.sleep = [this](int ms) {
            sleeps.append(ms);
            if (onSleep)
                onSleep(ms);
        };
        services.freeBytes = [this](const QString &) { return freeBytes; };
        services.prepareFolder = [this](const QString &folder) {
            preparedFolders.append(folder);
            return folderProblem;
        };
        if (!exitToApplication)
            services.exitApplication = [this](int code) { exitCodes.append(code); };
        services.replyTimeoutMs = replyTimeoutMs;
        services.imageSharingScanMs = imageSharingScanMs;
        services.remoteControlPort = remoteControlPort;
        return std::make_unique<MainForm>(nullptr, Qt::WindowFlags(), std::move(services));
    }
};

// Stands in for the main window: answers the start and stop requests as a test asks, and writes
// every signal of interest into one list, in the order they come.
class FakePreviewWindow : public QObject
{
public:
    enum class Answer { Now, Later, Never };

    explicit FakePreviewWindow(MainForm &form)
        : form_(form)
    {
        connect(&form, &MainForm::StartPreviewVideo, this, [this](bool &started) {
            events.append(QStringLiteral("StartPreviewVideo"));
            started = startSucceeds;
        });
        connect(&form, &MainForm::StopPreviewVideo, this, [this] {
            events.append(QStringLiteral("StopPreviewVideo"));
            answer(stopAnswer, [this] { form_.slot_FreePreviewComplete(); });
        });
        connect(&form, &MainForm::signal_StopRecordAndTimeLapse, this, [this] {
            events.append(QStringLiteral("signal_StopRecordAndTimeLapse"));
            answer(recordAnswer, [this] {
                form_.StopRecord();
                form_.slot_StopRecordFinished();
            });
        });
        connect(&form, &MainForm::SetRecordFormVisible, this,
            [this](bool v) { events.append(named("SetRecordFormVisible", v)); });
        connect(&form, &MainForm::SWUSBButtonState, this,
            [this](bool v) { events.append(named("SWUSBButtonState", v)); });
        connect(&form, &MainForm::KillPreviewTimeLapseTimer, this,
            [this] { events.append(QStringLiteral("KillPreviewTimeLapseTimer")); });
        connect(&form, &MainForm::SignalForTimeLapseEnd, this,
            [this] { events.append(QStringLiteral("SignalForTimeLapseEnd")); });
        connect(&form, &MainForm::ChangeLeftRightBarStateMode, this, [this](int mode, int model) {
            events.append(
                QStringLiteral("ChangeLeftRightBarStateMode(%1,%2)").arg(mode).arg(model));
        });
        connect(&form, &MainForm::ChangePaintFormStateSignals, this, [this](int state) {
            events.append(QStringLiteral("ChangePaintFormStateSignals(%1)").arg(state));
        });
        connect(&form, &MainForm::ConnectLeftRightButton, this,
            [this] { events.append(QStringLiteral("ConnectLeftRightButton")); });
        connect(&form, &MainForm::DisableAnnotation, this,
            [this] { events.append(QStringLiteral("DisableAnnotation")); });
        connect(&form, &MainForm::ChangeRTSPServerButtonState, this,
            [this](bool v) { events.append(named("ChangeRTSPServerButtonState", v)); });
        connect(&form, &MainForm::ClearAnnotation, this,
            [this] { events.append(QStringLiteral("ClearAnnotation")); });
        connect(&form, &MainForm::setErrorMessageToPreview, this, [this](char *title, char *text) {
            events.append(QStringLiteral("setErrorMessageToPreview(%1,%2)")
                              .arg(QString::fromUtf8(title), QString::fromUtf8(text)));
        });
        connect(&form, &MainForm::CreateTimeLapseTimer, this, [this](const QString &name) {
            events.append(QStringLiteral("CreateTimeLapseTimer(%1)").arg(name));
        });
        connect(&form, &MainForm::FreezScreenForNoData, this,
            [this](bool v) { events.append(named("FreezScreenForNoData", v)); });
        connect(&form, &MainForm::StopFrameNumberTimer, this,
            [this](bool v) { events.append(named("StopFrameNumberTimer", v)); });
        connect(&form, &MainForm::SignalToStopRecordUseRecordForm, this,
            [this] { events.append(QStringLiteral("SignalToStopRecordUseRecordForm")); });
        connect(&form, &MainForm::ResetGetDirectXObjectState, this,
            [this] { events.append(QStringLiteral("ResetGetDirectXObjectState")); });
        connect(&form, &MainForm::RecordStartRefused, this,
            [this] { events.append(QStringLiteral("RecordStartRefused")); });
        connect(&form, &MainForm::TimeLapseStartRefused, this,
            [this] { events.append(QStringLiteral("TimeLapseStartRefused")); });
        connect(&form, &MainForm::RecorderDiedForQuery, this,
            [this](bool &died) { died = recorderDied; });
    }

    // Starts the live view through the preview button and checks that it runs.
    bool startPreview()
    {
        startSucceeds = true;
        form_.PreviewButtonPress();
        return form_.navState().Preview == '2';
    }

    // Starts a recording as the main window does: the button, then the recorder's report.
    bool startRecording()
    {
        form_.UpdateStoragePath(QStringLiteral("/captures"));
        form_.RecordButtonPress(true);
        form_.StartRecord();
        return form_.navState().Record == '2' && form_.isRecording();
    }

    // The events named in filter, in order.
    QStringList only(const QStringList &filter) const
    {
        QStringList out;
        for (const QString &event : events) {
            for (const QString &name : filter) {
                if (event.startsWith(name)) {
                    out.append(event);
                    break;
                }
            }
        }
        return out;
    }

    bool startSucceeds = true;
    // The answer to the controller's question whether the recording ended by itself.
    bool recorderDied = false;
    Answer stopAnswer = Answer::Now;
    Answer recordAnswer = Answer::Now;
    int laterMs = 30;
    QStringList events;

private:
    static QString named(const char *name, bool value)
    {
        return QStringLiteral("%1(%2)").arg(QLatin1String(name), value ? "true" : "false");
    }

    template <typename Reply> void answer(Answer how, Reply reply)
    {
        if (how == Answer::Now)
            reply();
        else if (how == Answer::Later)
            QTimer::singleShot(laterMs, this, reply);
    }

    MainForm &form_;
};

// Points the settings folder of this test process at a temporary folder (XDG_CONFIG_HOME) and
// opens the settings there, so no test touches the settings of the user running it.
inline void useTemporarySettingsFolder(const QString &folder)
{
    qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    PivraInitialize();
}

// g_RegIniInfo as a fresh start leaves it: nothing saved, first camera.
inline void resetSettings()
{
    g_RegIniInfo.clear();
    g_RegIniInfo.DeviceModel = 0;
    g_RegIniInfo.SimpleMode = 0;
    g_RegIniInfo.locationIndex = 0;
}

} // namespace kx::test
