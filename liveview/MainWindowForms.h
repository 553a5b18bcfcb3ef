#pragma once

#include "app/MainFormServices.h"
#include "liveview/ConnectionList.h"
#include "widgets/IWindowMover.h"
#include "liveview/PreviewFormServices.h"
#include "settings/ICaptureCamera.h"

#include <memory>

class AboutForm;
class BSForm;
class ConfigForm;
class ErrorForm;
class FrameRateForm;
class LSForm;
class MTBForm;
class MainForm;
class PreviewForm;
class RSForm;
class RTSPIPForm;
class RTSPIPVer2Form;
class ResizeForm;
class SettingForm;
class StatusForm;
class optionform_4k;

// The program's long-lived forms as main() builds them: the controller, the main window and the
// fourteen forms around it, created one after the other without parent, ten of them then placed
// on the main window (StatusForm and FrameRateForm hidden there), and wired to each other. The
// forms live as long as this object; they are destroyed in the reverse order of their creation.
//
// Where one signal reaches several forms, the forms are connected, and so called, in a fixed
// order: the controller's close handler, for example, runs before the settings form's.
class MainWindowForms
{
public:
    struct Services
    {
        MainFormServices mainForm;
        PreviewFormServices previewForm;
        // The resize frame's window mover. Default: the desktop's.
        std::unique_ptr<IWindowMover> windowMover;
        // The camera calls of the generic settings panel and the power-frequency question.
        // Default: the capture library Grabnel.
        std::unique_ptr<ICaptureCamera> settingsCamera;
    };

    explicit MainWindowForms(Services services = Services());
    ~MainWindowForms();

    MainWindowForms(const MainWindowForms &) = delete;
    MainWindowForms &operator=(const MainWindowForms &) = delete;

    MainForm &mainForm() const { return *m_mainForm; }
    PreviewForm &previewForm() const { return *m_previewForm; }
    optionform_4k &optionForm() const { return *m_optionForm; }
    SettingForm &settingForm() const { return *m_settingForm; }
    ConfigForm &configForm() const { return *m_configForm; }
    AboutForm &aboutForm() const { return *m_aboutForm; }
    StatusForm &statusForm() const { return *m_statusForm; }
    FrameRateForm &frameRateForm() const { return *m_frameRateForm; }
    RTSPIPForm &rtspIPForm() const { return *m_rtspIPForm; }
    RTSPIPVer2Form &rtspIPVer2Form() const { return *m_rtspIPVer2Form; }
    MTBForm &mtbForm() const { return *m_mtbForm; }
    LSForm &lsForm() const { return *m_lsForm; }
    RSForm &rsForm() const { return *m_rsForm; }
    BSForm &bsForm() const { return *m_bsForm; }
    ErrorForm &errorForm() const { return *m_errorForm; }
    ResizeForm &resizeForm() const { return *m_resizeForm; }

    // The connections made between the forms, in the order made.
    const ConnectionList &connections() const { return m_connections; }

private:
    void placeOnMainWindow();
    void connectForms();

    // In creation order; members are destroyed in the reverse order.
    std::unique_ptr<ICaptureCamera> m_settingsCamera;
    std::unique_ptr<MainForm> m_mainForm;
    std::unique_ptr<PreviewForm> m_previewForm;
    std::unique_ptr<optionform_4k> m_optionForm;
    std::unique_ptr<SettingForm> m_settingForm;
    std::unique_ptr<ConfigForm> m_configForm;
    std::unique_ptr<AboutForm> m_aboutForm;
    std::unique_ptr<StatusForm> m_statusForm;
    std::unique_ptr<FrameRateForm> m_frameRateForm;
    std::unique_ptr<RTSPIPForm> m_rtspIPForm;
    std::unique_ptr<RTSPIPVer2Form> m_rtspIPVer2Form;
    std::unique_ptr<MTBForm> m_mtbForm;
    std::unique_ptr<LSForm> m_lsForm;
    std::unique_ptr<RSForm> m_rsForm;
    std::unique_ptr<BSForm> m_bsForm;
    std::unique_ptr<ErrorForm> m_errorForm;
    std::unique_ptr<ResizeForm> m_resizeForm;

    ConnectionList m_connections;
};
