#pragma once

// The main window with doubles for the user and the controller: boxes that keep their texts, no
// real pauses, a fixed device model, and the controller's answer to the renderer's stop (it
// stops the preview, as MainForm::PreviewButtonPress does while preview runs). Every signal of
// the preview lifecycle is written to the journal in the order it came.

#include "DC_MSDC_Control.h"
#include "DC_Recv.h"
#include "LiveViewTestSupport.h"
#include "liveview/PreviewForm.h"
#include "netcam/NV900DeviceInfo_t.h"

#include <QPointer>
#include <cstring>
#include <functional>

namespace kx::test {

class PreviewFormHarness
{
public:
    // customize may change the services (clock, free space, ...) before the window is made.
    explicit PreviewFormHarness(int deviceModel, int localOpenAttempts = 3,
        const std::function<void(PreviewFormServices &)> &customize = {})
        : model(deviceModel)
        , connectionBox(std::make_shared<RecordingBox>(&journal))
    {
        auto box = std::make_unique<RecordingBox>(&journal);
        warningBox = box.get();
        PreviewFormServices services;
        services.warningBox = std::move(box);
        services.connectionBox = connectionBox;
        services.sleepMs = [this](int ms) { sleeps.append(ms); };
        services.renderPath = LiveVideoWidget::RenderPath::Software;
        services.localOpenAttempts = localOpenAttempts;
        if (customize)
            customize(services);
        form = std::make_unique<PreviewForm>(nullptr, std::move(services));
        PreviewForm *f = form.get();

        QObject::connect(f, &PreviewForm::SynDeviceModel,
            [this](DWORD &value) { value = static_cast<DWORD>(model); });
        QObject::connect(f, &PreviewForm::SendCameraSettingCtrl, [this](DC_Recv *stream) {
            journal.append(
                stream ? "SendCameraSettingCtrl(stream)" : "SendCameraSettingCtrl(null)");
        });
        QObject::connect(f, &PreviewForm::SendPowerSettingCtril, [this](DC_MSDC_Control *power) {
            journal.append(power ? "SendPowerSettingCtril(power)" : "SendPowerSettingCtril(null)");
        });
        QObject::connect(f, &PreviewForm::SignalSetRecordEnableOrDisable,
            [this](bool enabled) { recordEnabled.append(enabled); });
        QObject::connect(f, &PreviewForm::AnnotationToolChanged, [this](int tool) {
            journal.append(QStringLiteral("AnnotationToolChanged(%1)").arg(tool));
        });
        QObject::connect(
            f, &PreviewForm::SignalGetNV900deviceinfo, [this](NV900DeviceInfo_t *login) {
                journal.append(
                    login ? "SignalGetNV900deviceinfo(login)" : "SignalGetNV900deviceinfo(null)");
                // The controller fills the record in.
                if (login)
                    login->userName = QStringLiteral("admin");
            });
        QObject::connect(
            f, &PreviewForm::SignalSetEthernetCommend, [this](const NV900DeviceInfo_t *login) {
                QString text = QStringLiteral("SignalSetEthernetCommend(null)");
                if (login)
                    text = QStringLiteral("SignalSetEthernetCommend(%1)").arg(login->userName);
                journal.append(text);
            });
        QObject::connect(f, &PreviewForm::signal_FreePreviewComplete,
            [this] { journal.append("signal_FreePreviewComplete"); });
        QObject::connect(f, &PreviewForm::signal_stopRecordFinish,
            [this] { journal.append("signal_stopRecordFinish"); });
        QObject::connect(f, &PreviewForm::signal_StopPreview_4K, [this] {
            journal.append("PreviewButtonPress");
            if (form->isPreviewRunning())
                form->StopPreview_4K();
        });
    }

    // Network login as the wireless account form hands it over.
    void setNetworkCamera(
        const char *address, int port, const char *user = "", const char *password = "")
    {
        g_RegIniInfo.RV300Port = QString::number(port);
        RV300DeviceInfo info;
        std::strncpy(info.savedAccount, user, sizeof info.savedAccount - 1);
        std::strncpy(info.savedPassword, password, sizeof info.savedPassword - 1);
        form->SyncRV300Account(0, QByteArray(address), info);
    }

    bool start()
    {
        bool ok = false;
        form->StartPreview(ok);
        return ok;
    }

    // Only the entries that name one of these.
    QStringList only(const QStringList &names) const
    {
        QStringList kept;
        for (const QString &entry : journal)
            for (const QString &name : names)
                if (entry.startsWith(name)) {
                    kept.append(entry);
                    break;
                }
        return kept;
    }

    int model;
    QStringList journal;
    QList<int> sleeps;
    QList<bool> recordEnabled;
    RecordingBox *warningBox = nullptr;
    std::shared_ptr<RecordingBox> connectionBox;
    std::unique_ptr<PreviewForm> form;
};

// What the library stop announces, in its order.
inline QStringList stopSignals()
{
    return { "SendCameraSettingCtrl(null)", "AnnotationToolChanged(0)",
        "SignalSetEthernetCommend(null)", "signal_FreePreviewComplete" };
}

} // namespace kx::test
