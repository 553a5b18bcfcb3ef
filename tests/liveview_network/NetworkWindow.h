#pragma once

// The main window for the network and panel tests: no real pauses or boxes, a device model the
// test sets, and the controller's answers to the login and model queries.

#include "annotation/PaintForm.h"
#include "liveview/PreviewForm.h"
#include "liveview_bars/SignalLog.h"
#include "netcam/NV900DeviceInfo_t.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace kx::test {

class SilentBox : public IWarningBox
{
public:
    void warning(const QString &text) override { texts << text; }
    QStringList texts;
};

// The process's settings live in a folder of their own for the whole test program.
class SettingsSandbox
{
public:
    SettingsSandbox()
    {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
        PivraInitialize();
    }

private:
    QTemporaryDir home_;
};

inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

class NetworkWindow
{
public:
    explicit NetworkWindow(
        int deviceModel, const std::function<void(PreviewFormServices &)> &customize = {})
        : model(deviceModel)
    {
        PreviewFormServices services;
        services.warningBox = std::make_unique<SilentBox>();
        services.connectionBox = std::make_shared<SilentBox>();
        services.sleepMs = [](int) {};
        services.renderPath = LiveVideoWidget::RenderPath::Software;
        services.errorBox = [this](const QString &title, const QString &text) {
            errors << title + QStringLiteral(" | ") + text;
        };
        if (customize)
            customize(services);
        form = std::make_unique<PreviewForm>(nullptr, std::move(services));
        PreviewForm *f = form.get();
        QObject::connect(f, &PreviewForm::SynDeviceModel,
            [this](DWORD &value) { value = static_cast<DWORD>(model); });
        QObject::connect(f, &PreviewForm::signal_SynDeviceModel,
            [this](DWORD &value) { value = static_cast<DWORD>(model); });
        // The controller fills in the network camera's login.
        QObject::connect(
            f, &PreviewForm::SignalGetNV900deviceinfo, [this](NV900DeviceInfo_t *info) {
                ++loginQueries;
                info->userName = login.userName;
                info->password = login.password;
                info->address = login.address;
            });
        log = std::make_unique<SignalLog>(f);
    }

    // Only the log entries that start with one of these names.
    QStringList only(const QStringList &names) const
    {
        QStringList kept;
        for (const QString &entry : log->entries)
            for (const QString &name : names)
                if (entry.startsWith(name + QLatin1Char('('))) {
                    kept << entry;
                    break;
                }
        return kept;
    }

    template <class Form> QList<Form *> panels() const
    {
        return form->paintForm()->findChildren<Form *>(QString(), Qt::FindDirectChildrenOnly);
    }

    int model;
    NV900DeviceInfo_t login;
    int loginQueries = 0;
    QStringList errors;
    std::unique_ptr<PreviewForm> form;
    std::unique_ptr<SignalLog> log;
};

} // namespace kx::test
