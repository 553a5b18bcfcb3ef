#pragma once

// The program's forms as main() wires them, with the controller's machine doubled: no USB camera
// attached, no udev, logind or message boxes, a camera drive that is on, waits that return at once.
// The network is the test's choice (a fake, or the real one against a peer on loopback); the main
// window's error messages are kept in errors.

#include "app/IControllerNetwork.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "liveview/MainWindowForms.h"
#include "liveview/PreviewForm.h"
#include "settings/ICaptureCamera.h"

#include <QStringList>
#include <memory>

namespace kx::test {

class DoubledProgram
{
public:
    // model, location: the USB camera found at start (none by default). settingsCamera: the
    // settings panels' camera instead of the capture library's own.
    explicit DoubledProgram(std::unique_ptr<IControllerNetwork> network, int model = 0,
        const QString &location = QString(),
        std::unique_ptr<ICaptureCamera> settingsCamera = nullptr)
    {
        MainWindowForms::Services services;
        services.settingsCamera = std::move(settingsCamera);
        MainFormServices &main = services.mainForm;
        auto identifier = std::make_unique<FakeCameraIdentifier>();
        identifier->foundModel = model;
        identifier->foundLocation = location;
        main.identifier = std::move(identifier);
        auto power = std::make_unique<FakeMassStoragePower>();
        power->powerOnAnswer = 1;
        main.power = std::move(power);
        main.warningBox = std::make_unique<RecordingWarningBox>();
        main.usbListener = std::make_unique<USBListener>(std::make_unique<FakeDeviceMonitor>());
        main.hibernate = std::make_unique<Hibernate>(
            WId(0), std::make_unique<FakePowerMonitor>(), std::make_unique<FakeDisplayMonitor>());
        main.captureLibrary = std::make_unique<FakeCaptureLibrary>();
        networkInUse_ = network.get();
        main.network = std::move(network);
        main.secrets = secretStore();
        main.cameraControls = [](DC_Recv *) -> std::unique_ptr<ICameraControls> {
            return std::make_unique<FakeCameraControls>();
        };
        main.freeBytes = [](const QString &) { return qint64(1) << 40; };
        main.sleep = [](int) {};
        main.replyTimeoutMs = 5000;
        main.exitApplication = [](int) {};

        PreviewFormServices &preview = services.previewForm;
        preview.warningBox = std::make_unique<QuietBox>();
        preview.connectionBox = std::make_shared<QuietBox>();
        preview.sleepMs = [](int) {};
        preview.renderPath = LiveVideoWidget::RenderPath::Software;
        preview.freeBytes = [](const QString &) { return qint64(1) << 40; };
        preview.confirmOkCancel
            = [](const QString &, const QString &, const QString &) { return true; };
        preview.errorBox = [this](const QString &title, const QString &text) {
            errors.append(title + QStringLiteral(": ") + text);
        };
        preview.chooseDirectory = [](const QString &, const QString &) { return QString(); };
        preview.chooseSaveFile
            = [](const QString &, const QString &, const QString &) { return QString(); };
        forms = std::make_unique<MainWindowForms>(std::move(services));
    }

    // The secret store the program uses, also for a test that saves an account beforehand.
    static std::unique_ptr<kx::platform::SecretStore> secretStore()
    {
        return std::make_unique<kx::platform::SecretStore>(nullptr,
            std::make_unique<kx::platform::LocalKeySecrets>(
                kx::platform::AppPaths::configFolder()));
    }

    // The network handed in, now the controller's.
    IControllerNetwork *networkInUse() const { return networkInUse_; }
    PreviewForm &window() { return forms->previewForm(); }
    MainForm &controller() { return forms->mainForm(); }

    std::unique_ptr<MainWindowForms> forms;
    QStringList errors;

private:
    IControllerNetwork *networkInUse_ = nullptr;

    class QuietBox : public IWarningBox
    {
    public:
        void warning(const QString &) override { }
    };
};

} // namespace kx::test
