// Showing or refreshing a settings form only reads the camera: every form of the camera settings,
// for every model it serves, over the camera double of that model's kind, with the camera in each
// image mode and rotation, sends nothing to the camera. A change the user makes afterwards still
// sends exactly its command.

#include "UsbCameraBench.h"
#include "WirelessCameraBench.h"
#include "fixtures/HttpTestServer.h"
#include "netcam/WirelessRegisterRequest.h"
#include "settings/BrightnessForm.h"
#include "settings/ConfigForm.h"
#include "settings/FX200SettingForm.h"
#include "settings/NV900EthernetSettingForm.h"
#include "settings/NV900SettingForm.h"
#include "settings/PTZControlForm.h"
#include "settings/RV500SettingForm.h"
#include "settings/SettingForm.h"
#include "settings/TR410SettingForm.h"
#include "settings/TR520SettingForm.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace kx::test;
using kx::platform::CameraProperty;
using Req = WirelessRegisterRequest;

namespace {

// The forms and the models each serves.
struct FormModels
{
    // Also the word by which open() picks the form to build. A name it does not know gives a
    // ShownForm without a show function, which the test reports as a failure.
    const char *form;
    std::vector<int> models;
};

// Each pair of form and model gives 24 rows, four image modes times six rotations; the 41 pairs
// below make 984 rows. A new model also needs its double in report() and cameraCommands(),
// otherwise only its signals are checked.
const FormModels kForms[] = {
    { "TR520", { 11 } },
    { "FX200", { 12 } },
    { "TR410", { 15, 20 } },
    { "NV900", { 16, 18 } },
    { "NV900Ethernet", { 17, 19 } },
    { "RV500", { 13, 14 } },
    { "Brightness", { 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 } },
    { "PTZ", { 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 } },
    { "Setting", { 3, 4, 6, 8, 9 } },
    { "Config", { 3, 4, 6, 9 } },
};

// Has to name the same models as the map in productId(): a model added only here makes the look-up
// there throw.
bool isUsb(int model)
{
    return model == 11 || model == 12 || model == 15 || model == 16 || model == 18 || model == 20;
}

// Gives the product id under which the double of a USB model is opened. at() throws
// std::out_of_range for a model that is not in the map, so call it for USB models only.
uint16_t productId(int model)
{
    static const std::map<int, uint16_t> ids = { { 11, 0x600b }, { 12, 0x6011 }, { 15, 0x6016 },
        { 16, 0x600d }, { 18, 0x6017 }, { 20, 0x6019 } };
    return ids.at(model);
}

// Extension-unit commands the USB cameras are read with.
constexpr uint16_t kRotate = 231;
constexpr uint16_t kImageMode = 17;
constexpr uint16_t kPanMode = 22;
constexpr uint16_t kExposureMode = 219;
constexpr uint16_t kBrightnessAutoExposure = 208;
constexpr uint16_t kBrightnessManualExposure = 209;
constexpr uint16_t kBrightness = 36;
constexpr uint16_t kBrightnessMaximum = 125;
// Model 12 is read with its own rotate and pan mode commands; report() answers these two in place
// of kRotate, kImageMode and kPanMode.
constexpr uint16_t kFX200Rotate = 26;
constexpr uint16_t kFX200PanMode = 20;

// A brightness range and value the slider does not start with: showing it moves the slider.
constexpr int kBrightnessValue = 40;
// The network camera below answers the same 40, 10 and 200 as literal text, so a change here has
// to be made there too. Do not mix up kBrightnessMaximum, which is a command number, with
// kBrightnessMaximumValue, which is the answer to it.
constexpr int kBrightnessMinimum = 10;
constexpr int kBrightnessMaximumValue = 200;

// The network camera's command channel on loopback, answering each query with the state set
// by the test. A request carrying a value is a command.
class NetworkCamera
{
public:
    NetworkCamera()
    {
        // The handler keeps this, which is why the class cannot be copied.
        server.setHandler([this](const HttpTestRequest &request) { return answer(request); });
    }
    // Stops the server while the other members still exist. They are declared after server and so
    // destroyed before it; a request answered in between would lock a mutex that is already gone.
    ~NetworkCamera() { server.stop(); }
    NetworkCamera(const NetworkCamera &) = delete;
    NetworkCamera &operator=(const NetworkCamera &) = delete;

    bool start() { return server.start(); }

    // Call it after start(): the address contains the port of the running server.
    NV900DeviceInfo_t login() const
    {
        NV900DeviceInfo_t record;
        record.index = 1;
        record.userName = QStringLiteral("admin");
        record.password = QStringLiteral("pw");
        record.address = QStringLiteral("127.0.0.1:%1").arg(server.port());
        return record;
    }

    // The camera's image mode counts from 1, as the USB cameras report it; the network camera
    // answers the position in its list.
    void report(int imageMode, int rotation)
    {
        // The test sets the state while the server may be answering, so state and recorded
        // requests change together under the lock.
        std::lock_guard<std::mutex> lock(mutex);
        // Image mode 2 is kept as 1 and answered as 1. The rotation is passed on unchanged, since
        // it already is a position.
        this->imageMode = imageMode - 1;
        this->rotation = rotation;
        targets.clear();
    }

    // Lists the commands in the order they arrived, each as id=value. A request with id=ImageMode
    // and value=2 gives "ImageMode=2", while one with only an id is a read and is left out.
    QStringList commands()
    {
        std::lock_guard<std::mutex> lock(mutex);
        QStringList result;
        for (const QString &target : targets) {
            const QUrlQuery query(QUrl(target).query());
            if (query.hasQueryItem(QStringLiteral("value")))
                result << query.queryItemValue(QStringLiteral("id")) + QLatin1Char('=')
                        + query.queryItemValue(QStringLiteral("value"));
        }
        return result;
    }

    HttpTestServer server;

private:
    HttpTestResponse answer(const HttpTestRequest &request)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Each request is recorded before it is answered, reads and commands alike; commands()
        // sorts them out later.
        targets << QString::fromStdString(request.target);
        const QUrl url(QString::fromStdString(request.target));
        HttpTestResponse response;
        response.headers.push_back({ "Content-Type", "application/json" });
        // The only query told apart by its path and not by an id. It always reports 1920x1080 at
        // 30.
        if (url.path() == QLatin1String("/cgi-bin/Discover.cgi")) {
            response.body = R"({"result_code":0,"discover":{"vidresw":"1920","vidresh":"1080",)"
                            R"("vidfrrt":"30"}})";
            return response;
        }
        const std::string id = QUrlQuery(url).queryItemValue(QStringLiteral("id")).toStdString();
        // The answer for an id that is not listed below. A command gets the same answer as a read
        // and does not change the state, so the camera keeps reporting what the test has set.
        std::string object = R"({"value":1})";
        if (id == "Rotate")
            object = "{\"value\":" + std::to_string(rotation) + "}";
        else if (id == "ImageMode")
            object = "{\"value\":" + std::to_string(imageMode) + "}";
        else if (id == "PanMode")
            object = R"({"value":0})";
        else if (id == "Focus" || id == "Brightness")
            object = R"({"current":40,"min":10,"max":200})";
        else if (id == "FwVersion")
            object = R"({"value":"1.0.7"})";
        // The object stands under the name that was asked for: rotation 4 gives
        // {"result_code":0,"Rotate":{"value":4}}.
        response.body = "{\"result_code\":0,\"" + id + "\":" + object + "}";
        return response;
    }

    // Guards targets, imageMode and rotation, which the test and the request handler both use.
    std::mutex mutex;
    QStringList targets;
    int imageMode = 0;
    int rotation = 0;
};

// Commands a form sends through its own signals, by the signals' names.
class SignalCommands
{
public:
    template <class Form, class Signal>
    void watch(Form *form, Signal signal, const QString &name,
        std::function<bool(const QList<QVariant> &)> counts = {})
    {
        // The spy records from here on, so a form has to be watched before it is shown. Without a
        // counts function each emission is taken as a command.
        m_spies.push_back({ std::make_unique<QSignalSpy>(form, signal), name, std::move(counts) });
    }
    // Writes each emission as name(argument,argument), or name() when the signal has no arguments.
    // The result is grouped by signal and not by time. The spies are not emptied, so a later call
    // also returns the earlier emissions.
    QStringList commands() const
    {
        QStringList result;
        for (const Watched &watched : m_spies) {
            for (const QList<QVariant> &arguments : *watched.spy) {
                // Skips the emissions that the filter knows to be reads.
                if (watched.counts && !watched.counts(arguments))
                    continue;
                QStringList values;
                for (const QVariant &argument : arguments)
                    values << argument.toString();
                result << watched.name + QLatin1Char('(') + values.join(QLatin1Char(','))
                        + QLatin1Char(')');
            }
        }
        return result;
    }

private:
    struct Watched
    {
        // Held by pointer because a QSignalSpy can be neither copied nor moved, while the vector
        // has to move its elements when it grows.
        std::unique_ptr<QSignalSpy> spy;
        QString name;
        std::function<bool(const QList<QVariant> &)> counts;
    };
    std::vector<Watched> m_spies;
};

// A form shown for one model: how it is shown (again) and what it sent through its signals.
struct ShownForm
{
    // Owns the form. The show function keeps only a raw pointer to it and must not be called once
    // the widget is gone. The spies are declared later and so are destroyed first.
    std::unique_ptr<QWidget> widget;
    std::function<void()> show;
    SignalCommands signalCommands;
    // Set for the forms built on a baseCameraSettingForm, where the change test looks up its
    // lists; it stays null for Brightness, PTZ, Setting and Config.
    baseCameraSettingForm *panel = nullptr;
};

} // namespace

class ShowingSendsNothingTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    // One USB camera at a time: the camera library talks to the stream opened last.
    int m_usbModel = 0;
    // Created by report() for the model of the row and kept while the following rows use the same
    // model. A form's stream belongs to it, so a form must be gone before another model is
    // reported.
    std::unique_ptr<UsbCameraBench> m_usb;
    // The number of standard property sets already recorded when the state was last reported. That
    // record is not emptied between rows, so cameraCommands() starts reading at this mark.
    std::size_t m_standardSets = 0;
    std::unique_ptr<NetworkCamera> m_network;
    std::unique_ptr<WirelessCameraBench> m_wireless;
    // The model that the forms are told when they ask. The lambda in open() reads it at the moment
    // of the question, so only one form may be in use at a time.
    int m_model = 0;

    // Returns the bench of the model, building it only when the model changes. The model number
    // starts at 0, which no USB model has, so the first call always builds.
    UsbCameraBench &usbCamera(int model)
    {
        if (m_usbModel != model) {
            // Released before the next one is made: a plain assignment would build the new bench
            // while the old one is still open, and two streams would exist for a moment.
            m_usb.reset();
            m_usb = std::make_unique<UsbCameraBench>(productId(model));
            m_usbModel = model;
            kx::platform::CameraPropertyRange range;
            range.minimum = kBrightnessMinimum;
            range.maximum = kBrightnessMaximumValue;
            // With steps of 1, one press of an arrow key moves the brightness from 40 to 41.
            range.step = 1;
            m_usb->standardControls().addProperty(
                CameraProperty::Brightness, range, kBrightnessValue);
        }
        return *m_usb;
    }

    // Built at the first use and shared by models 13 and 14.
    WirelessCameraBench &wirelessCamera()
    {
        if (!m_wireless)
            m_wireless = std::make_unique<WirelessCameraBench>();
        return *m_wireless;
    }

    // The camera double of the model reports imageMode (counted from 1) and rotation (the
    // position in the camera's own list); what it heard before is forgotten.
    void report(int model, int imageMode, int rotation)
    {
        if (isUsb(model)) {
            UsbCameraBench &usb = usbCamera(model);
            // A QVERIFY in a helper ends only the helper. The caller has to look at
            // QTest::currentTestFailed() if it is not to go on with a camera that did not open.
            QVERIFY(usb.opened());
            FakeUvcExtensionUnit &unit = usb.unit();
            // Emptied first and answered anew afterwards, so nothing set for the previous row can
            // remain.
            unit.clear();
            if (model == 12) {
                // Model 12 reports the bare position and takes no image mode, so its rows with
                // different image modes run with the same camera state.
                unit.setAnswer(kFX200Rotate, uint16_t(rotation));
                unit.setAnswer(kFX200PanMode, 0);
            } else {
                // The position sits on top of 0x1100, so rotation 4 is answered as 0x1104. The
                // image mode in the next line is answered as the bare number, although a form
                // writes it with 0x1100 added.
                unit.setAnswer(kRotate, uint16_t(0x1100 + rotation));
                unit.setAnswer(kImageMode, uint16_t(imageMode));
                unit.setAnswer(kPanMode, 3);
            }
            unit.setAnswer(kExposureMode, 1);
            unit.setAnswer(kBrightnessAutoExposure, kBrightnessValue);
            unit.setAnswer(kBrightnessManualExposure, kBrightnessValue);
            unit.setAnswer(kBrightness, kBrightnessValue);
            unit.setAnswer(kBrightnessMaximum, kBrightnessMaximumValue);
            // Taken last, so that everything recorded up to here counts as forgotten.
            m_standardSets = usb.standardControls().sets().size();
        } else if (model == 17 || model == 19) {
            m_network->report(imageMode, rotation);
        } else if (model == 13 || model == 14) {
            WirelessCameraBench &wireless = wirelessCamera();
            QVERIFY(wireless.started());
            // The position goes in the upper half and the register's own 8 in the lower one:
            // rotation 2 gives 0x20008.
            wireless.camera.setRegister(Req::kRotate, uint32_t(rotation) << 16 | 8);
            wireless.camera.setRegister(Req::kPhotoText, 0xf);
            wireless.camera.setRegister(Req::kPanMode, 0x14);
            wireless.camera.setControl(Req::kExposureAuto, { 0, 3, 3 });
            wireless.camera.clearRequests();
        }
    }

    // What reached the camera double of the model since it last reported.
    QStringList cameraCommands(int model)
    {
        // A USB camera can be reached in two ways, through its extension unit and through the
        // standard properties. Both are collected, since a form that kept one silent could still
        // write through the other.
        if (isUsb(model)) {
            QStringList commands = describe(m_usb->writes());
            const auto sets = m_usb->standardControls().sets();
            for (std::size_t i = m_standardSets; i < sets.size(); ++i)
                commands << QStringLiteral("property %1 = %2")
                                .arg(int(sets[i].first))
                                .arg(sets[i].second);
            return commands;
        }
        if (model == 17 || model == 19)
            return m_network->commands();
        if (model == 13 || model == 14)
            return m_wireless->writes();
        // Models 3, 4, 6, 8 and 9 have no double here. For them the check rests on the signals
        // watched in open().
        return {};
    }

    // Null for a model without a USB stream. For a USB model the bench must already exist, so
    // report() has to run before open().
    DC_Recv *usbStream(int model) { return isUsb(model) ? m_usb->recv() : nullptr; }

    // A USB model form: no pauses, the main window's formats, the camera's stream, and the stop
    // of the preview watched as a command.
    template <class Form>
    Form *modelForm(ShownForm &shown, void (Form::*formats)(std::list<DC_VideoFormat> &),
        void (Form::*setCamera)(DC_Recv *), void (Form::*stopPreview)(), const char *stopName,
        int model)
    {
        auto *form = new Form;
        // The widget owns the form from here on, so it is released even if a later step of the
        // set-up fails.
        shown.widget.reset(form);
        // The pauses a form makes between camera commands are replaced by nothing; with hundreds
        // of rows they would dominate the run time.
        form->setWait([](int) {});
        // The form asks for the formats through a list reference. Sender and receiver live in the
        // same thread, so the list is filled when the emit returns; the connection therefore has
        // to exist before the first show.
        connect(form, formats, this, [](std::list<DC_VideoFormat> &list) {
            list = videoFormats({ { 4, 320, 240, 30 }, { 1, 1280, 720, 30 } });
        });
        (form->*setCamera)(usbStream(model));
        shown.signalCommands.watch(form, stopPreview, stopName);
        shown.panel = form->panel();
        return form;
    }

    // The form as the main window builds, wires and shows it for the model.
    ShownForm open(const QString &name, int model)
    {
        ShownForm shown;
        // Set before the form is built, so a question asked during the set-up already gets the
        // right model.
        m_model = model;
        auto answerModel = [this](DWORD &current) { current = DWORD(m_model); };
        if (name == QLatin1String("TR520")) {
            auto *form = modelForm(shown, &TR520SettingForm::GetResolutionList,
                &TR520SettingForm::SetCameraControl, &TR520SettingForm::StopPreview_4K,
                "StopPreview_4K", model);
            connect(form, &TR520SettingForm::SynDeviceModel, this, answerModel);
            shown.show = [form] { form->TR520SettingFormShow(); };
        } else if (name == QLatin1String("FX200")) {
            auto *form = modelForm(shown, &FX200SettingForm::GetResolutionList,
                &FX200SettingForm::setCameraControl, &FX200SettingForm::StopPreview_4K,
                "StopPreview_4K", model);
            shown.show = [form] { form->fx200SettingFormShow(); };
        } else if (name == QLatin1String("TR410")) {
            auto *form = modelForm(shown, &TR410SettingForm::GetResolutionList,
                &TR410SettingForm::SetCameraControl, &TR410SettingForm::StopPreview_4K,
                "StopPreview_4K", model);
            // The form serves two models and learns which one from the argument of its show
            // function; the NV900 forms do the same.
            shown.show = [form, model] { form->TR410SettingFormShow(model); };
        } else if (name == QLatin1String("NV900")) {
            auto *form = modelForm(shown, &NV900SettingForm::getResolutionList,
                &NV900SettingForm::setCameraControl, &NV900SettingForm::stopPreview_4K,
                "stopPreview_4K", model);
            shown.show = [form, model] { form->nv900SettingFormShow(model); };
        } else if (name == QLatin1String("NV900Ethernet")) {
            auto *form = new NV900EthernetSettingForm;
            shown.widget.reset(form);
            const NV900DeviceInfo_t login = m_network->login();
            form->setEthernetCommend(&login);
            // The login is captured by value. The form gets the address of this copy, which lives
            // as long as the show function, and not that of a local variable of open().
            shown.show = [form, login, model] { form->nv900SettingFormShow(&login, model); };
            shown.signalCommands.watch(
                form, &NV900EthernetSettingForm::StopPreview_4K, "StopPreview_4K");
            shown.panel = form->panel();
        } else if (name == QLatin1String("RV500")) {
            auto *form = new RV500SettingForm;
            shown.widget.reset(form);
            // Connects the form with the wireless bench, so that its register requests reach the
            // camera double and turn up in cameraCommands().
            wireRegisters(form, wirelessCamera().form.get());
            // The camera's state arrives, the panel is shown; a later state refreshes it.
            shown.show = [form] {
                // Only the size and the frame rate are filled in here. The rotation of the row is
                // held by the register that report() has set.
                RV500Parameter state;
                state.videoWidth = 1280;
                state.videoHeight = 720;
                state.frameRate = 25;
                form->setSettingEnable(false);
                form->initialize(state);
                form->rv500SettingFormShow();
            };
            shown.signalCommands.watch(form, &RV500SettingForm::StopPreview_4K, "StopPreview_4K");
            shown.panel = form->panel();
        } else if (name == QLatin1String("Brightness")) {
            auto *form = new BrightnessForm;
            shown.widget.reset(form);
            connect(form, &BrightnessForm::SynDeviceModel, this, answerModel);
            // Stands in for the network camera's answer. The range is written through the pointer
            // during the emit, so the form can use it right afterwards.
            connect(
                form, &BrightnessForm::getBrightnessValue_NV900, this, [](DC_ControlRange *range) {
                    range->value = kBrightnessValue;
                    range->min = kBrightnessMinimum;
                    range->max = kBrightnessMaximumValue;
                });
            form->setDeviceModel(model);
            form->SetCameraControl(usbStream(model));
            // Cameras that are not local answer the read later, through the controller.
            shown.show = [form, model] {
                form->BrightnessButtonPress(true);
                // Leaves models 8, 9, 13 and 14: the press only asks, and the answer arrives
                // afterwards as a separate call. Moving the slider to 40 by that answer must not
                // be taken for a user's change.
                if (!isUsb(model) && model != 17 && model != 19)
                    form->InitialBrightnessSliderValue(
                        kBrightnessMinimum, kBrightnessMaximumValue, kBrightnessValue);
            };
            shown.signalCommands.watch(form, &BrightnessForm::WriteASIC_RV300, "WriteASIC_RV300");
            shown.signalCommands.watch(
                form, &BrightnessForm::setBrightnessValue_NV900, "setBrightnessValue_NV900");
            shown.signalCommands.watch(form, &BrightnessForm::RTSPClientCommand,
                "RTSPClientCommand", [](const QList<QVariant> &arguments) {
                    // Asking for the brightness is part of showing the form. The first argument is
                    // the command, and each one other than the query counts as sent.
                    return arguments.at(0).toInt() != BrightnessForm::kRemoteBrightnessQuery;
                });
        } else if (name == QLatin1String("PTZ")) {
            // No signal of this form is watched; what it sends is judged by the camera doubles
            // alone.
            auto *form = new PTZControlForm;
            shown.widget.reset(form);
            form->setWait([](int) {});
            form->setDeviceModel(ulong(model));
            // Null for the wireless and network models, which are reached through the connections
            // made below.
            form->slot_SetCameraControl(usbStream(model));
            if (model == 13 || model == 14)
                wireRegisters(form, wirelessCamera().form.get());
            if (model == 17 || model == 19) {
                NV900DeviceInfo_t login = m_network->login();
                form->setEthernetCommend(&login);
            }
            shown.show = [form, model] {
                form->slot_PTZControlFormShow(true);
                if (model == 13 || model == 14)
                    form->slot_initialize(RV500Parameter());
            };
        } else if (name == QLatin1String("Setting")) {
            auto *form = new SettingForm;
            shown.widget.reset(form);
            // The state of the camera arrives from the controller or the sharing station.
            shown.show = [form] {
                // The answers are delivered before the show, in the way the controller would
                // deliver them, and again at each refresh. They put new values on the lists and
                // the slider, which is where an echo would arise.
                form->InitializeFormRV300_RESOLUTION(1);
                form->InitializeFormRV300_Extension(1, 1, 1);
                form->InitialFocusSliderValue(
                    kBrightnessMinimum, kBrightnessMaximumValue, kBrightnessValue);
                form->SetAnytimeAFValue(1);
                form->SettingFormShow();
            };
            shown.signalCommands.watch(
                form, &SettingForm::SwitchResolutionTriggerSignals, "SwitchResolution");
            shown.signalCommands.watch(
                form, &SettingForm::StopGrabBeforeSwitchResolutionSignals, "StopGrab");
            shown.signalCommands.watch(form, &SettingForm::RTSPClientCommandSignals, "RTSPClient");
            shown.signalCommands.watch(form, &SettingForm::WriteASIC_RV300Signals, "WriteASIC");
            shown.signalCommands.watch(
                form, &SettingForm::FactoryResetForRV300Signals, "FactoryReset");
        } else if (name == QLatin1String("Config")) {
            // The form has one signal that carries commands; watching it before the show is enough
            // to catch a write made while the form fills itself.
            auto *form = new ConfigForm;
            shown.widget.reset(form);
            shown.show = [form] { form->ConfigFormShow(); };
            shown.signalCommands.watch(form, &ConfigForm::WriteASIC_RV300Signals, "WriteASIC");
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        // Done before the first form exists, so that forms read and save in the temporary folder
        // and not in the user's own settings.
        QVERIFY(useTemporarySettings(m_home));
        m_network = std::make_unique<NetworkCamera>();
        QVERIFY(m_network->start());
    }

    // g_RegIniInfo is shared by all forms in the process, so the fields set here start each row
    // equal, whatever the row before saved.
    void init()
    {
        g_RegIniInfo.Resolution = 1;
        g_RegIniInfo.PowerFrequency = 2;
        g_RegIniInfo.DigitalZoom = false;
    }

    // The doubles are taken down here in a fixed order, the cameras first and the network server
    // last, and not left to the destruction of the test object.
    void cleanupTestCase()
    {
        m_usb.reset();
        m_wireless.reset();
        m_network.reset();
    }

    void showingAndRefreshingSendNothing_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("imageMode");
        QTest::addColumn<int>("rotation");
        for (const FormModels &entry : kForms) {
            for (int model : entry.models) {
                for (int imageMode = 1; imageMode <= 4; ++imageMode) {
                    for (int rotation = 0; rotation <= 5; ++rotation) {
                        // The row name spells out the whole combination, so a single failing case
                        // can be run by its name.
                        QTest::addRow("%s model %d, image mode %d, rotation %d", entry.form, model,
                            imageMode, rotation)
                            << QString::fromLatin1(entry.form) << model << imageMode << rotation;
                    }
                }
            }
        }
    }
    void showingAndRefreshingSendNothing()
    {
        QFETCH(QString, form);
        QFETCH(int, model);
        QFETCH(int, imageMode);
        QFETCH(int, rotation);
        // Has to come before open(), which takes the stream of the USB bench that this call
        // creates.
        report(model, imageMode, rotation);
        // A failed check inside report() does not end this function by itself.
        if (QTest::currentTestFailed())
            return;
        ShownForm shown = open(form, model);
        // An empty function means that open() knew no form of this name; calling it would throw.
        QVERIFY(shown.show);
        shown.show();
        QCOMPARE(cameraCommands(model), QStringList());
        QCOMPARE(shown.signalCommands.commands(), QStringList());
        // Shown again while open: the main window refreshes an open form the same way.
        shown.show();
        // Nothing was forgotten between the two shows, so this list covers both. The second show
        // matters because the lists are already filled: clearing and refilling them changes their
        // position, which could pass for a user's choice.
        QCOMPARE(cameraCommands(model), QStringList());
        QCOMPARE(shown.signalCommands.commands(), QStringList());
    }

    // After the showing, one press of the arrow key in a list: the camera gets that choice and
    // nothing else.
    void aChangeAfterShowingSendsExactlyItsCommand_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("imageMode");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("commands");
        // Builds the expected text with the same describe() that cameraCommands() uses, so a
        // change of its format cannot break the rows. The 13 goes with these models; the FX200 row
        // has 5 in its place.
        const auto usb = [](uint16_t command, uint16_t value) {
            return describe({ { 13, command, value } });
        };
        // Film is mode 2 and the next entry, Slide, is 3, written as 0x1100 + 3.
        QTest::newRow("NV900 18 in film: slide") << "NV900" << 18 << 2 << 0 << "imagemodel_comboBox"
                                                 << "Slide" << usb(kImageMode, 0x1103);
        // Slide is the last entry for model 18, so the key moves nothing and nothing may be sent.
        // Model 16 has Microscope below it and sends 0x1104.
        QTest::newRow("NV900 18 in slide: no microscope below it")
            << "NV900" << 18 << 3 << 0 << "imagemodel_comboBox"
            << "Slide" << QStringList();
        QTest::newRow("NV900 18 in microscope: rotate to 180")
            << "NV900" << 18 << 4 << 0 << "rotate_comboBox" << QString::fromUtf8("180\u00b0")
            << usb(kRotate, 0x1101);
        QTest::newRow("NV900 16 in slide: microscope")
            << "NV900" << 16 << 3 << 0 << "imagemodel_comboBox"
            << "Microscope" << usb(kImageMode, 0x1104);
        // The network camera counts from 0: film is reported as 1 and the choice of Slide goes out
        // as 2, where the USB model writes 0x1103.
        QTest::newRow("NV900Ethernet 19 in film: slide")
            << "NV900Ethernet" << 19 << 2 << 0 << "imagemodel_comboBox"
            << "Slide" << QStringList { "ImageMode=2" };
        // A step from position 4 to 5, so the entries past the plain rotations are covered as
        // well.
        QTest::newRow("NV900Ethernet 19 in microscope: rotate to HDMI 270")
            << "NV900Ethernet" << 19 << 4 << 4 << "rotate_comboBox"
            << QString::fromUtf8("0\u00b0 (HDMI 270\u00b0)") << QStringList { "Rotate=5" };
        QTest::newRow("NV900Ethernet 17 in slide: microscope")
            << "NV900Ethernet" << 17 << 3 << 0 << "imagemodel_comboBox"
            << "Microscope" << QStringList { "ImageMode=3" };
        QTest::newRow("TR520 in normal: film") << "TR520" << 11 << 1 << 0 << "imagemodel_comboBox"
                                               << "Film" << usb(kImageMode, 0x1102);
        QTest::newRow("TR410 20 at 0: 180")
            << "TR410" << 20 << 1 << 0 << "rotate_comboBox" << QString::fromUtf8("180\u00b0")
            << usb(kRotate, 0x1101);
        // In the FX200's list 180 is position 2 and 270 position 3, and the bare position is
        // written. For model 20 above, 180 is position 1.
        QTest::newRow("FX200 at 180: 270")
            << "FX200" << 12 << 1 << 2 << "rotate_comboBox" << QString::fromUtf8("270\u00b0")
            << describe({ { 5, kFX200Rotate, 3 } });
        // The numbers are decimal here: 524288 is 0x80000, the rotate register, and 131080 is
        // 0x20008, position 2 in the upper half and 8 in the lower.
        QTest::newRow("RV500 14 at 90: 180")
            << "RV500" << 14 << 1 << 1 << "rotate_comboBox" << QString::fromUtf8("180\u00b0")
            << QStringList { "/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=524288,value=131080" };
    }
    void aChangeAfterShowingSendsExactlyItsCommand()
    {
        QFETCH(QString, form);
        QFETCH(int, model);
        QFETCH(int, imageMode);
        QFETCH(int, rotation);
        QFETCH(QString, list);
        report(model, imageMode, rotation);
        ShownForm shown = open(form, model);
        shown.show();
        // The model is unchanged, so the USB bench is kept and the stream held by the form stays
        // valid. The camera reports the same state as before.
        report(model, imageMode, rotation); // forget the reads of the showing
        auto *combo = shown.panel->findChild<QComboBox *>(list);
        QVERIFY(combo);
        // A key press takes the path of a real user. On a closed list it moves one entry down, and
        // on the last entry it does nothing.
        QTest::keyClick(combo, Qt::Key_Down);
        // QTEST compares with the named column of the current row. The text is checked first, so a
        // wrong command can be told apart from a list that stood at the wrong place.
        QTEST(combo->currentText(), "shown");
        QTEST(cameraCommands(model), "commands");
        // The change must also not stop the preview, which the form would announce by a signal.
        QCOMPARE(shown.signalCommands.commands(), QStringList());
    }

    void movingTheBrightnessSliderAfterShowingSendsItsValue()
    {
        report(12, 1, 0);
        ShownForm shown = open(QStringLiteral("Brightness"), 12);
        shown.show();
        // Looked up from the widget itself, as this form has no panel.
        auto *slider = shown.widget->findChild<QSlider *>(QStringLiteral("BrightnessSlider"));
        // Shows that the slider took the camera's 40; without this, an empty command list could
        // merely mean that the slider never moved.
        QCOMPARE(slider->value(), kBrightnessValue);
        QCOMPARE(cameraCommands(12), QStringList());
        QTest::keyClick(slider, Qt::Key_Right);
        // One step to the right gives 41, sent once as a standard property. A write through the
        // extension unit would add an entry and fail the comparison.
        QCOMPARE(cameraCommands(12),
            QStringList { QStringLiteral("property %1 = %2")
                              .arg(int(CameraProperty::Brightness))
                              .arg(kBrightnessValue + 1) });
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output is included after it; without
// that include the program does not link.
QTEST_MAIN(ShowingSendsNothingTest)
#include "test_ShowingSendsNothing.moc"
