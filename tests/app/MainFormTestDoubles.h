#pragma once

// Doubles for running the controller window without a camera, a udev monitor, logind or a user:
// a simulated camera identification and camera drive, a USB monitor whose attached devices the
// test sets, a warning box that keeps its texts, and a stand-in for the main window's answers.

#include "app/MainForm.h"
#include "app/RegIniInfo.h"
#include "platform/IDeviceMonitor.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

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

// Builds a controller over doubles and keeps borrowed pointers to them.
struct MainFormRig
{
    FakeCameraIdentifier *identifier = nullptr;
    FakeMassStoragePower *power = nullptr;
    RecordingWarningBox *warnings = nullptr;
    FakeDeviceMonitor *monitor = nullptr;
    qint64 freeBytes = 1LL << 40;
    int powerOnAnswer = 1; // what the camera drive double answers from the start
    QList<int> exitCodes;
    QStringList journal; // identification and power calls, in order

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
        services.hibernate = std::make_unique<Hibernate>(WId(0), nullptr, nullptr);
        services.freeBytes = [this](const QString &) { return freeBytes; };
        if (!exitToApplication)
            services.exitApplication = [this](int code) { exitCodes.append(code); };
        services.replyTimeoutMs = replyTimeoutMs;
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

// g_RegIniInfo as a fresh start leaves it: nothing saved, first camera.
inline void resetSettings()
{
    g_RegIniInfo.clear();
    g_RegIniInfo.DeviceModel = 0;
    g_RegIniInfo.SimpleMode = 0;
    g_RegIniInfo.locationIndex = 0;
}

} // namespace kx::test
