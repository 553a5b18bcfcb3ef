#pragma once

// A wireless camera on loopback behind the real controller: the forms' register signals go to
// MainForm's register access, which talks to the camera's CGI programs over HTTP.

#include "app/CameraNetwork.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "fixtures/FakeWirelessCgi.h"

#include <QStringList>
#include <cstring>
#include <memory>

namespace kx::test {

class WirelessCameraBench
{
public:
    WirelessCameraBench()
    {
        ok_ = camera.start();
        camera.setAnswerStates(true); // the later camera answers a register's state
        rig.makeNetwork = [] { return std::make_unique<CameraNetwork>(); };
        form = rig.make(0);
        RV300DeviceInfo info;
        std::strcpy(info.savedAccount, "admin");
        std::strcpy(info.savedPassword, "pw");
        form->SyncRV300Account(1, QByteArray::fromStdString(camera.address()), info);
    }

    bool started() const { return ok_; }

    // The camera's requests that changed something ("path?query" with a value or a code).
    QStringList writes() const
    {
        QStringList result;
        for (const std::string &target : camera.targets()) {
            const QString text = QString::fromStdString(target);
            if (text.contains(QLatin1String("value="))
                || text.contains(QLatin1String(".cgi?")) && !text.contains(QLatin1String("id=")))
                result << text;
        }
        return result;
    }

    FakeWirelessCgi camera { "admin", "pw" };
    MainFormRig rig;
    std::unique_ptr<MainForm> form;

private:
    bool ok_ = false;
};

// Connects a form's register signals to the controller, as the main window relays them.
template <class Form> void wireRegisters(Form *panel, MainForm *controller)
{
    QObject::connect(panel, &Form::WriteASIC_RV500Signals, controller, &MainForm::WriteASIC_RV300);
    QObject::connect(panel, &Form::ReadASIC_RV500Signals, controller, &MainForm::ReadASIC_RV300);
}

} // namespace kx::test
