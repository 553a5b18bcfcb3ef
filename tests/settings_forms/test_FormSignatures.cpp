// The signal and slot texts the main window and main() connect with (string connections): each
// must exist on its form exactly as written, or the connection fails at run time.

#include "settings/BrightnessForm.h"
#include "settings/ConfigForm.h"
#include "settings/FX200SettingForm.h"
#include "settings/NV900EthernetSettingForm.h"
#include "settings/NV900SettingForm.h"
#include "settings/PTZControlForm.h"
#include "settings/RTSPIPForm.h"
#include "settings/RTSPIPVer2Form.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "settings/RV500SettingForm.h"
#include "settings/SettingForm.h"
#include "settings/TR410SettingForm.h"
#include "settings/TR520SettingForm.h"
#include "settings/optionform_4k.h"

#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The connection texts of one form. Signals and slots are kept apart because they are looked up by
// different functions: a text in the wrong list fails even if a method with that signature exists.
struct Contract
{
    // Points to the class's static meta object, which lives as long as the program. Nothing here
    // owns it, and no form has to be created to check its signatures.
    const QMetaObject *form;
    // Each text is a method name with its parameter types, without a return type or parameter
    // names, as written inside SIGNAL() or SLOT().
    QStringList signalTexts;
    QStringList slotTexts;
};

// One entry for each form, built anew on every call. When a signal or slot is renamed or its
// parameters change, the text here and the string connections that use it have to change together,
// as the compiler checks neither. The same wording can change its role between forms:
// "CloseFX200SettingForm()" is a signal while "CloseTR410SettingForm()" is a slot, so a name alone
// does not tell which list it belongs to.
QList<Contract> contracts()
{
    // Names are compared with case, so "stopPreview_4K()" of NV900SettingForm and
    // "StopPreview_4K()" of NV900EthernetSettingForm are different texts. Types are compared by
    // name as well: Qt does not look through a typedef, so "DWORD&" matches only a parameter
    // declared with that name, even where another type has the same size. A declaration that
    // switches to the underlying type would break the string connections and is caught here.
    return {
        { &optionform_4k::staticMetaObject,
            { "OptionsFormClose()", "SwitchResolution(int)", "DirectoryButtonClicked()",
                "FactoryResetUpdateDirectoryPath(QString)", "FactoryResetAnnotation()",
                "StartRTSPServerPreivew()", "StopRTSPServerPreivew()",
                "closeFrameNumberAndLogoTimer()", "RightButtonEnable(bool)",
                "DisableMTBButton(bool)", "ClearLeftRightButton()",
                "ClearLeftRightButtonForISServer()", "QueryTimerRecordState(bool&,bool&)",
                "TimeLapseButtonclicked(bool)", "UpdateTimeLapseStatus(bool)",
                "SynDeviceModel(DWORD&)" },
            { "UpdateStoragePath(QString)", "UpdateFormSize(int,int)", "OptionsFormShow(bool,bool)",
                "ChangeRTSPServerButtonState(bool)", "GetTheLocalIPAddress()",
                "FactoryResetButtonClicked()", "EnableAudioCheckBoxClicked()", "SwitchLang(int)",
                "LangComboBoxOnChange(int)", "MicComboBoxOnChange(int)",
                "SwitchUVCDeviceToCamera()", "SwitchUVCDeviceToMSDC()" } },
        { &SettingForm::staticMetaObject,
            { "SwitchResolutionTriggerSignals(int)", "StopGrabBeforeSwitchResolutionSignals(bool)",
                "SettingFormCloseSignals()", "SynDeviceModelSignals(DWORD&)",
                "RTSPClientCommandSignals(int,int)", "WriteASIC_RV300Signals(uint,uint,int)",
                "FactoryResetForRV300Signals()", "QueryBusyStateSignals(bool&)" },
            { "SetRecordFormStatus(bool)", "SettingFormShow()", "CloseSettingForm()",
                "UpdateDeviceInformation(bool)", "InitializeForm()", "SetPhototextValue(int)",
                "SetPowerFrequencyValue(int)", "SetRotateValue(int)", "SetAutoexposureValue(int)",
                "SetAutoWhiteBalanceValue(int)", "SetAnytimeAFValue(int)",
                "PhotoComboBoxOnChangeServer(int)", "RotateComboBoxOnChangeServer(int)",
                "PowerFrequencyComboBoxOnChangeServer(int)", "AFCheckBoxOnChangeServer(int)",
                "ExposureComboBoxOnChangeServer(int)", "WhiteBalanceComboBoxOnChangeServer(int)",
                "AFButtonClicked()", "InitialFocusSliderValue(int,int,int)",
                "FocusSliderOnChangeServer(int)", "InitializeFormRV300_Extension(int,int,int)",
                "SetSettingEnable(bool)", "InitializeFormRV300_RESOLUTION(int)",
                "InitializeFormRV300_POWERFREQUENCY(int)", "ResolutionComboBoxOnChange(int)",
                "UpdateFormSize(int,int)", "UpdateTimeLapseStatus(bool)" } },
        { &ConfigForm::staticMetaObject,
            { "SynDeviceModel(DWORD&)", "WriteASIC_RV300Signals(uint,uint,int)" },
            { "UpdateDeviceInformation(bool)", "CloseConfigForm()", "ConfigFormShow()",
                "UpdateFormSize(int,int)" } },
        { &RTSPIPForm::staticMetaObject, { "ChangeStateModeBitmapImage_RTSP(int)", "GetRTSPIP()" },
            { "RTSPIPFormShow()", "AddIPAddress(char*,int)", "InitialFormSize()" } },
        { &RTSPIPVer2Form::staticMetaObject,
            { "ChangeStateModeBitmapImage_RTSP(int)", "SearchWindowClicked(QString,bool)",
                "RefreshWindowList(int)", "RTSPUpdateServerInfo(int)" },
            { "ShowRTSPIPVerForm()", "InitialRtspipver2Form()", "AddIPAddress(QString,int)",
                "CloseListIPForm()", "EnableListIP()", "UpdateFormSize(int,int)" } },
        { &TR520SettingForm::staticMetaObject,
            { "TR520SettingFormClose()", "StopPreview_4K()",
                "GetResolutionList(std::list<DC_VideoFormat>&)", "SynDeviceModel(DWORD&)",
                "RTSPClientCommand(int,int)" },
            { "TR520SettingFormShow()", "CloseTR520SettingForm()", "SetCameraControl(DC_Recv*)",
                "slot_UpdateFormSizeGloab(int,int,int,int)" } },
        { &FX200SettingForm::staticMetaObject,
            { "CloseFX200SettingForm()", "StopPreview_4K()",
                "GetResolutionList(std::list<DC_VideoFormat>&)" },
            { "fx200SettingFormShow()", "fx200SettingFormClose()", "setCameraControl(DC_Recv*)",
                "slot_UpdateFormSizeGloab(int,int,int,int)" } },
        { &TR410SettingForm::staticMetaObject,
            { "TR410SettingFormClose()", "StopPreview_4K()",
                "GetResolutionList(std::list<DC_VideoFormat>&)",
                "SignalTR410ResetUpdateRecord(bool)" },
            { "TR410SettingFormShow(int)", "CloseTR410SettingForm()", "SetCameraControl(DC_Recv*)",
                "slot_UpdateFormSizeGloab(int,int,int,int)" } },
        { &NV900SettingForm::staticMetaObject,
            { "closeNV900SettingForm()", "stopPreview_4K()",
                "getResolutionList(std::list<DC_VideoFormat>&)" },
            { "nv900SettingFormShow(int)", "nv900SettingFormClose()", "setCameraControl(DC_Recv*)",
                "slot_UpdateFormSizeGloab(int,int,int,int)" } },
        { &NV900EthernetSettingForm::staticMetaObject,
            { "closeNV900SettingForm()", "StopPreview_4K()", "signal_ClickHWFactorySet()" },
            { "setEthernetCommend(const NV900DeviceInfo_t*)",
                "nv900SettingFormShow(const NV900DeviceInfo_t*,int)", "nv900SettingFormClose()",
                "slot_UpdateFormSizeGloab(int,int,int,int)" } },
        { &RV500SettingForm::staticMetaObject,
            { "CloseRV500SettingForm()", "StopPreview_4K()",
                "WriteASIC_RV500Signals(uint,uint,int)",
                "ReadASIC_RV500Signals(uint,int,QString*,int)" },
            { "rv500SettingFormShow()", "rv500SettingFormClose()", "initialize(RV500Parameter)",
                "setSettingEnable(bool)", "slot_UpdateFormSizeGloab(int,int,int,int)",
                "rotateComboBoxOnChange(int)", "resolutionComboBoxOnChange(int)" } },
        { &BrightnessForm::staticMetaObject,
            { "SynDeviceModel(DWORD&)", "RTSPClientCommand(int,int)",
                "WriteASIC_RV300(uint,uint,int)", "ReadPropertyStatus_RV300(int)",
                "ReadPropertyStatus_RV500(int)", "getBrightnessValue_NV900(DC_ControlRange*)",
                "setBrightnessValue_NV900(int)" },
            { "BrightnessButtonPress(bool)", "SetCameraControl(DC_Recv*)",
                "InitialBrightnessSliderValue(int,int,int)", "BrightnessSliderOnChangedL3(int)",
                "slot_UpdateFormSizeGloab(int,int,int,int)" } },
        { &PTZControlForm::staticMetaObject,
            { "WriteASIC_RV500Signals(uint,uint,int)",
                "ReadASIC_RV500Signals(uint,int,QString*,int)" },
            { "slot_PTZControlFormShow(bool)", "slot_SetCameraControl(DC_Recv*)",
                "slot_UpdatePosForHiddenRTB(bool,QRect,int)", "slot_initialize(RV500Parameter)",
                "slot_UpdateFormSizeGloab(int,int,int,int)", "slot_pressPanHomeBtn()",
                "slot_clickAutoFocus(bool)", "slot_setDigitalZoom()", "slot_pressZoomInBtn()",
                "slot_releaseZoomInBtnControl()" } },
        { &RTSPIPWirelessForm::staticMetaObject,
            { "signal_CloseRTSPIPWirelessForm(bool)", "SettingRV300Account(int,RV300DeviceInfo)",
                "RefreshWindowList(int)", "GetRV300DiscoverInfo(bool*,int,char*,char*,bool*)" },
            { "AddNewWirelessIPAddress(char*,int,RV300DeviceInfo)", "CloseWirelessIPForm()",
                "NameButtonClick()", "NameButtonClick2()", "NameButtonClick3()",
                "NameButtonClick4()", "NameButtonClick5()", "NameButtonClick6()",
                "NameButtonClick7()", "RefreshWindowClick()",
                "slot_UpdateFormSizeGloab(int,int,int,int)" } },
        { &RTSPWirelessAccountForm::staticMetaObject,
            { "signal_CloseRTSPWirelessAccountForm(bool)",
                "ChangeStateModeBitmapImage_WL(int,int,NV900DeviceInfo_t)",
                "GetRV300DiscoverInfo(bool*,int,char*,char*,bool*)",
                "SyncRV300Account(int,QByteArray,RV300DeviceInfo)",
                "SendLoginInfo(NV900DeviceInfo_t)", "GetDiscoverInfo(int*,int)" },
            { "SettingRV300Account(int,RV300DeviceInfo)", "LoginButtonClick()",
                "SettingButtonClick()", "CloseWirelessAccountForm()",
                "slot_UpdateFormSizeGloab(int,int,int,int)" } },
    };
}

} // namespace

// Checks the forms from two sides: the signatures through the meta objects alone, without creating
// a form, and then the state of a newly created instance of each form.
class FormSignaturesTest : public QObject
{
    Q_OBJECT

private slots:
    // Looks up each listed text in the meta object of its form, the same information a string
    // connection searches at run time. A failing text is therefore reported here by name, instead
    // of as a connection warning while the program runs. The lookup includes base classes, so an
    // inherited signal or slot also satisfies it.
    void everyConnectedSignatureExists()
    {
        // The loop keeps the returned list alive until it ends, so the references to its entries
        // stay valid.
        for (const Contract &contract : contracts()) {
            const char *name = contract.form->className();
            for (const QString &text : contract.signalTexts) {
                // The meta object stores signatures in normalized form, and the lookup expects
                // that form. Normalizing removes needless spaces and turns a "const T &" parameter
                // into "T", so such differences in writing are no mismatch. The const of a
                // pointer's target stays: "const NV900DeviceInfo_t*" is not the same as
                // "NV900DeviceInfo_t*".
                const QByteArray signature = QMetaObject::normalizedSignature(qPrintable(text));
                // An unknown signature gives -1, while 0 is a valid index, hence the comparison
                // with >= 0. The first failure ends the function, so a run names one missing text
                // and later ones appear only after that is settled.
                QVERIFY2(contract.form->indexOfSignal(signature) >= 0,
                    qPrintable(QStringLiteral("%1::%2 is no signal").arg(name, text)));
            }
            for (const QString &text : contract.slotTexts) {
                // indexOfSlot() finds only methods declared as slots. A plain member function, or
                // a signal with the same signature, gives -1 and fails the check below.
                const QByteArray signature = QMetaObject::normalizedSignature(qPrintable(text));
                QVERIFY2(contract.form->indexOfSlot(signature) >= 0,
                    qPrintable(QStringLiteral("%1::%2 is no slot").arg(name, text)));
            }
        }
    }

    // A form must not appear by being constructed; it waits for its show slot. Creating widgets
    // needs a running QApplication, which QTEST_MAIN provides.
    void formsAreMadeHiddenWithoutParent()
    {
        // Holds functions instead of finished forms, so each form is created when its turn comes
        // and destroyed before the next one. The lambdas return pointers to different classes, and
        // the common signature converts them to QWidget *. The list names the same forms as
        // contracts(), in the same order, so a new form belongs in both.
        const std::vector<std::function<QWidget *()>> makers = { [] { return new optionform_4k; },
            [] { return new SettingForm; }, [] { return new ConfigForm; },
            [] { return new RTSPIPForm; }, [] { return new RTSPIPVer2Form; },
            [] { return new TR520SettingForm; }, [] { return new FX200SettingForm; },
            [] { return new TR410SettingForm; }, [] { return new NV900SettingForm; },
            [] { return new NV900EthernetSettingForm; }, [] { return new RV500SettingForm; },
            [] { return new BrightnessForm; }, [] { return new PTZControlForm; },
            [] { return new RTSPIPWirelessForm; }, [] { return new RTSPWirelessAccountForm; } };
        for (const auto &make : makers) {
            // The form has no parent that would delete it, so the unique_ptr is its sole owner.
            // Deleting through QWidget * is correct because QWidget's destructor is virtual.
            std::unique_ptr<QWidget> form(make());
            // metaObject() is virtual, so the message names the actual form class although the
            // pointer is a QWidget.
            QVERIFY2(form->isHidden(), form->metaObject()->className());
            // Without a parent a form is a top-level window, and its owner has to delete it or
            // give it a parent.
            QVERIFY(form->parentWidget() == nullptr);
        }
    }
};

// Because the class with Q_OBJECT is defined in this source file, its moc file has to be included
// after it.
QTEST_MAIN(FormSignaturesTest)
#include "test_FormSignatures.moc"
