/*
 * Builds the sixteen forms of the user interface, makes ten of them child widgets of the
 * PreviewForm, and then connects their signals and slots. MainForm and PreviewForm are the two
 * hubs: apart from three connections (optionform_4k to SettingForm, MTBForm to StatusForm and
 * MTBForm to ResizeForm) each one has a hub at one end at least. Commands, state changes and
 * questions all travel as signals, and some answers come back through reference or pointer
 * arguments. The order of the steps matters: make the forms, place them, hide two, connect them,
 * then tie the resize frame to the main window.
 */
#include "liveview/MainWindowForms.h"

#include "DC_MSDC_Control.h"
#include "DC_Recv.h"
#include "app/MainForm.h"
#include "liveview/AboutForm.h"
#include "liveview/BSForm.h"
#include "liveview/ErrorForm.h"
#include "liveview/FrameRateForm.h"
#include "liveview/LSForm.h"
#include "liveview/MTBForm.h"
#include "liveview/PreviewForm.h"
#include "liveview/RSForm.h"
#include "liveview/ResizeForm.h"
#include "liveview/StatusForm.h"
#include "platform/IUrlOpener.h"
#include "widgets/WindowFamily.h"
#include "liveview/GrabnelSettingsCamera.h"
#include "settings/ConfigForm.h"
#include "settings/RTSPIPForm.h"
#include "settings/RTSPIPVer2Form.h"
#include "settings/SettingForm.h"
#include "settings/optionform_4k.h"

// Services comes in by value and is emptied piece by piece: four members are moved out, each into
// the one object that uses it, so none of them may be read again after its move. Since the
// connections come after the construction, a signal emitted inside a form's constructor finds no
// receiver from here, and a question with a reference argument keeps the value its sender put in.
MainWindowForms::MainWindowForms(Services services)
{
    // Each form is complete before the next one is made, and none is wired yet while they are
    // made: the controller identifies the camera and starts its heartbeat, the main window builds
    // every window of the user interface.
    m_mainForm
        = std::make_unique<MainForm>(nullptr, Qt::WindowFlags(), std::move(services.mainForm));
    // The null parent makes this a top-level window. It has to exist before placeOnMainWindow(),
    // which hands it to ten other forms as their parent, and before followWindow() further down.
    m_previewForm = std::make_unique<PreviewForm>(nullptr, std::move(services.previewForm));
    m_optionForm = std::make_unique<optionform_4k>();
    m_settingForm = std::make_unique<SettingForm>();
    m_configForm = std::make_unique<ConfigForm>();
    // The caller may bring its own settings camera; with a null pointer the default
    // GrabnelSettingsCamera is made instead. Either way m_settingsCamera is not null after this
    // statement, so the two setCamera() calls below pass on a real object.
    m_settingsCamera = services.settingsCamera ? std::move(services.settingsCamera)
                                               : std::make_unique<GrabnelSettingsCamera>();
    // SettingForm and ConfigForm share one camera object and get a plain pointer to it, while the
    // unique_ptr here stays the owner. Whoever replaces m_settingsCamera later must call
    // setCamera() on both forms again, or they are left with a pointer to a deleted object.
    m_settingForm->setCamera(m_settingsCamera.get());
    m_configForm->setCamera(m_settingsCamera.get());
    m_aboutForm = std::make_unique<AboutForm>();
    m_statusForm = std::make_unique<StatusForm>();
    m_frameRateForm = std::make_unique<FrameRateForm>();
    m_rtspIPForm = std::make_unique<RTSPIPForm>();
    // RTSPIPForm and RTSPIPVer2Form are both made and have their own sets of signals from
    // MainForm. They differ in placing too: this one becomes a child of the main window, the other
    // stays a window of its own.
    m_rtspIPVer2Form = std::make_unique<RTSPIPVer2Form>();
    m_mtbForm = std::make_unique<MTBForm>();
    m_lsForm = std::make_unique<LSForm>();
    m_rsForm = std::make_unique<RSForm>();
    m_bsForm = std::make_unique<BSForm>();
    m_errorForm = std::make_unique<ErrorForm>();
    // The window mover is the last of the four members of services to be moved out; from here on
    // the resize frame owns it.
    m_resizeForm = std::make_unique<ResizeForm>(std::move(services.windowMover));

    // The parents are set before the two hide() calls, because QWidget::setParent() itself changes
    // the visibility and the window flags of the widget. The hidden state wanted for a child has
    // to be set on the finished child.
    placeOnMainWindow();
    // Qt shows the children of a window together with it, except those that were hidden
    // explicitly. Without these two calls the status and frame rate forms could appear as soon as
    // the main window is shown.
    m_statusForm->hide();
    m_frameRateForm->hide();
    // Connecting comes after placing and hiding, so signals raised by those steps reach no other
    // form through these connections. All forms must exist by now, since connectForms() takes
    // their raw pointers.
    connectForms();
    // The ring keeps to the main window's own geometry in every window state, and a window
    // manager keeps it with the main window.
    m_resizeForm->followWindow(m_previewForm.get());
    // The family gets a plain pointer: m_resizeForm still owns the frame and deletes it, so
    // adopting must not be taken as a transfer of ownership.
    m_previewForm->windowFamily()->adopt(m_resizeForm.get());
}

// Defaulted in this file because deleting through unique_ptr needs the complete form types, which
// are included above. Members are destroyed in the reverse order of their declaration, and that
// order counts here: ten forms are also children of the main window, whose destructor deletes the
// children it still has. Each of them must therefore be gone first; a destroyed QObject takes
// itself off its parent's list and drops its connections.
MainWindowForms::~MainWindowForms() = default;

// QWidget::setParent() does more than link two objects: it resets the window flags, moves the
// widget to (0, 0) in its new parent and makes it invisible. Whatever a form set up about its
// flags, place or visibility while it was still a window has to be set again afterwards if it is
// still wanted.
void MainWindowForms::placeOnMainWindow()
{
    // The controller, the options page, the About window, the server list and the resize frame
    // stay windows of their own.
    PreviewForm *parent = m_previewForm.get();
    // The order of these calls is also the stacking order: a new child goes on top of its
    // siblings, so where two forms overlap the later one covers the earlier one until something
    // raises or lowers them. Children that PreviewForm made in its own constructor lie below all
    // ten.
    m_statusForm->setParent(parent);
    m_frameRateForm->setParent(parent);
    m_settingForm->setParent(parent);
    // RTSPIPForm is left out on purpose of this list of children; of the two IP forms this is the
    // one laid out inside the main window, and it takes its size from PreviewFormSizeChanged(int,
    // int).
    m_rtspIPVer2Form->setParent(parent);
    m_configForm->setParent(parent);
    // The bars stand at (0, 0) after this and learn the window's size from
    // PreviewFormSizeChanged(int, int). That signal is connected later, in connectForms(), so a
    // size change emitted before then does not reach them.
    m_mtbForm->setParent(parent);
    m_lsForm->setParent(parent);
    m_rsForm->setParent(parent);
    m_bsForm->setParent(parent);
    // Placed last and so on top of the other nine at the start, which lets its message cover the
    // bars and pages beneath it. A form added to this list after it would cover it instead.
    m_errorForm->setParent(parent);
}

// Each link() call gets a text naming the connection, then sender, signal, receiver and slot. The
// compiler checks that the named members exist with those argument types, but it does not compare
// them with the text, so a renamed or rerouted connection needs both changed. qOverload spells out
// the argument list and picks one function where a name has several; it must match the declared
// types exactly, including references and const.
void MainWindowForms::connectForms()
{
    // Borrowed pointers that merely shorten the calls below; the unique_ptr members stay the
    // owners. They are valid because the constructor has made every form before it comes here.
    MainForm *mainForm = m_mainForm.get();
    PreviewForm *previewForm = m_previewForm.get();
    optionform_4k *optionForm = m_optionForm.get();
    SettingForm *settingForm = m_settingForm.get();
    ConfigForm *configForm = m_configForm.get();
    AboutForm *aboutForm = m_aboutForm.get();
    StatusForm *statusForm = m_statusForm.get();
    FrameRateForm *frameRateForm = m_frameRateForm.get();
    RTSPIPForm *rtspIPForm = m_rtspIPForm.get();
    RTSPIPVer2Form *rtspIPVer2Form = m_rtspIPVer2Form.get();
    MTBForm *mtbForm = m_mtbForm.get();
    LSForm *lsForm = m_lsForm.get();
    RSForm *rsForm = m_rsForm.get();
    BSForm *bsForm = m_bsForm.get();
    ErrorForm *errorForm = m_errorForm.get();
    ResizeForm *resizeForm = m_resizeForm.get();

    // Grouped by sender and receiver in the order their first connection is made; a signal with
    // several receivers is connected to them in the order they are to be called.
    // MainForm -> PreviewForm
    m_connections.link("MainForm::SetPreviewFormVisible() -> PreviewForm::DisplayForm()", mainForm,
        qOverload<>(&MainForm::SetPreviewFormVisible), previewForm,
        qOverload<>(&PreviewForm::DisplayForm));
    // The result comes back through the bool reference, so the slot has to run before the emit
    // returns. That calls for a direct connection within one thread: a queued call would come
    // after the sender has already read its variable. The sender should give the variable a value
    // first, since nothing writes to it if no receiver is connected.
    m_connections.link("MainForm::StartPreviewVideo(bool &) -> PreviewForm::StartPreview(bool &)",
        mainForm, qOverload<bool &>(&MainForm::StartPreviewVideo), previewForm,
        qOverload<bool &>(&PreviewForm::StartPreview));
    m_connections.link("MainForm::StopPreviewVideo() -> PreviewForm::StopPreview_4K()", mainForm,
        qOverload<>(&MainForm::StopPreviewVideo), previewForm,
        qOverload<>(&PreviewForm::StopPreview_4K));
    // First of two receivers of SignalForFreeze(). Qt calls slots in the order of their
    // connection, so PreviewForm::Freeze() has finished before PreviewForm::SignalForFreeze(),
    // connected further down, is called.
    m_connections.link("MainForm::SignalForFreeze() -> PreviewForm::Freeze()", mainForm,
        qOverload<>(&MainForm::SignalForFreeze), previewForm, qOverload<>(&PreviewForm::Freeze));
    // Same pairing as for freezing: UnFreeze() runs first, and PreviewForm::SignalForUnFreeze()
    // follows by a later connection.
    m_connections.link("MainForm::SignalForUnFreeze() -> PreviewForm::UnFreeze()", mainForm,
        qOverload<>(&MainForm::SignalForUnFreeze), previewForm,
        qOverload<>(&PreviewForm::UnFreeze));
    m_connections.link("MainForm::SignalForProcessFormShow() -> PreviewForm::ProcessFormShow()",
        mainForm, qOverload<>(&MainForm::SignalForProcessFormShow), previewForm,
        qOverload<>(&PreviewForm::ProcessFormShow));
    // The counterpart of SignalForProcessFormShow() above, though the two names do not show it:
    // the end of a time lapse is what reaches CloseProcessForm().
    m_connections.link("MainForm::SignalForTimeLapseEnd() -> PreviewForm::CloseProcessForm()",
        mainForm, qOverload<>(&MainForm::SignalForTimeLapseEnd), previewForm,
        qOverload<>(&PreviewForm::CloseProcessForm));
    // Last leg of the route for a new resolution. A choice in optionform_4k goes to SettingForm as
    // one int, SettingForm has a signal with one int to MainForm, and MainForm sends two ints on
    // to PreviewForm. The one-argument and the two-argument SwitchResolutionSlot belong to
    // different classes.
    m_connections.link("MainForm::SwitchResolutionTrigger(int, int) -> "
                       "PreviewForm::SwitchResolutionSlot(int, int)",
        mainForm, qOverload<int, int>(&MainForm::SwitchResolutionTrigger), previewForm,
        qOverload<int, int>(&PreviewForm::SwitchResolutionSlot));
    // UpdateKV110Status(bool) has three receivers, called in this order: PreviewForm, SettingForm,
    // ConfigForm. The main window is thus up to date before the two settings pages are told.
    m_connections.link(
        "MainForm::UpdateKV110Status(bool) -> PreviewForm::UpdateDeviceInformation(bool)", mainForm,
        qOverload<bool>(&MainForm::UpdateKV110Status), previewForm,
        qOverload<bool>(&PreviewForm::UpdateDeviceInformation));
    m_connections.link("MainForm::CloseMaskItem() -> PreviewForm::CloseMaskItem()", mainForm,
        qOverload<>(&MainForm::CloseMaskItem), previewForm,
        qOverload<>(&PreviewForm::CloseMaskItem));
    m_connections.link("MainForm::CloseAnnotationForm() -> PreviewForm::CloseAnnotationForm()",
        mainForm, qOverload<>(&MainForm::CloseAnnotationForm), previewForm,
        qOverload<>(&PreviewForm::CloseAnnotationForm));
    // The question has no argument and so cannot carry an answer. Images go from PreviewForm to
    // MainForm by the separate signal SendCurrentImage(QImage), connected below.
    m_connections.link("MainForm::QueryCurrentImage() -> PreviewForm::QueryCurrentImage()",
        mainForm, qOverload<>(&MainForm::QueryCurrentImage), previewForm,
        qOverload<>(&PreviewForm::QueryCurrentImage));
    // MainForm has three signals for ending a recording, each with its own slot in PreviewForm:
    // this one, SignalToStopRecordUseRecordForm() and signal_StopRecordAndTimeLapse(). They are
    // not interchangeable, so a new caller has to choose the one whose slot does what it needs.
    m_connections.link("MainForm::SignalToStopRecord() -> PreviewForm::StopRecord()", mainForm,
        qOverload<>(&MainForm::SignalToStopRecord), previewForm,
        qOverload<>(&PreviewForm::StopRecord));
    m_connections.link("MainForm::QueryFreezeImage() -> PreviewForm::QueryFreezeImage()", mainForm,
        qOverload<>(&MainForm::QueryFreezeImage), previewForm,
        qOverload<>(&PreviewForm::QueryFreezeImage));
    m_connections.link("MainForm::SignalToStopRecordUseRecordForm() -> "
                       "PreviewForm::SignalToStopRecordUseRecordForm()",
        mainForm, qOverload<>(&MainForm::SignalToStopRecordUseRecordForm), previewForm,
        qOverload<>(&PreviewForm::SignalToStopRecordUseRecordForm));
    // Another question answered through a reference, under the same rule as StartPreviewVideo(bool
    // &): the slot must have run by the time the sender reads the flag.
    m_connections.link(
        "MainForm::RecorderDiedForQuery(bool &) -> PreviewForm::RecorderDiedForQuery(bool &)",
        mainForm, qOverload<bool &>(&MainForm::RecorderDiedForQuery), previewForm,
        qOverload<bool &>(&PreviewForm::RecorderDiedForQuery));
    // SettingForm::SetRecordFormStatus(bool) hears the same signal by a later connection, so it is
    // called after PreviewForm has dealt with the change.
    m_connections.link(
        "MainForm::SetRecordFormVisible(bool) -> PreviewForm::SetRecordFormVisible(bool)", mainForm,
        qOverload<bool>(&MainForm::SetRecordFormVisible), previewForm,
        qOverload<bool>(&PreviewForm::SetRecordFormVisible));
    // PreviewForm asks for a recording with StartRecordSignal(), which takes no argument and
    // returns nothing. A refusal therefore needs a signal of its own in the other direction;
    // without this link PreviewForm would not hear of it through these connections.
    m_connections.link("MainForm::RecordStartRefused() -> PreviewForm::RecordStartRefused()",
        mainForm, qOverload<>(&MainForm::RecordStartRefused), previewForm,
        qOverload<>(&PreviewForm::RecordStartRefused));
    // The same arrangement for time lapse: signal_EnableTimeLapse() carries four values to
    // MainForm and no result back, and a refusal arrives here.
    m_connections.link("MainForm::TimeLapseStartRefused() -> PreviewForm::RefuseTimeLapseStart()",
        mainForm, qOverload<>(&MainForm::TimeLapseStartRefused), previewForm,
        qOverload<>(&PreviewForm::RefuseTimeLapseStart));
    m_connections.link("MainForm::signal_StopRecordAndTimeLapse() -> "
                       "PreviewForm::slot_processStopRecordAndTimeLapse()",
        mainForm, qOverload<>(&MainForm::signal_StopRecordAndTimeLapse), previewForm,
        qOverload<>(&PreviewForm::slot_processStopRecordAndTimeLapse));
    // PreviewForm has two functions called OpenAnnotationForm: this one with a bool, which
    // receives, and one without arguments, which is a signal to MainForm. A plain member pointer
    // would be ambiguous, so qOverload<bool> is needed here and qOverload<> there.
    m_connections.link("MainForm::SignalToPreviewFormForAnnotationForm(bool) -> "
                       "PreviewForm::OpenAnnotationForm(bool)",
        mainForm, qOverload<bool>(&MainForm::SignalToPreviewFormForAnnotationForm), previewForm,
        qOverload<bool>(&PreviewForm::OpenAnnotationForm));
    m_connections.link("MainForm::InitialMaskSpot() -> PreviewForm::InitialMaskSpot()", mainForm,
        qOverload<>(&MainForm::InitialMaskSpot), previewForm,
        qOverload<>(&PreviewForm::InitialMaskSpot));
    m_connections.link("MainForm::CloseFrameRatethread() -> PreviewForm::CloseFrameRatethread()",
        mainForm, qOverload<>(&MainForm::CloseFrameRatethread), previewForm,
        qOverload<>(&PreviewForm::CloseFrameRatethread));
    m_connections.link(
        "MainForm::StopFrameNumberTimer(bool) -> PreviewForm::StopFrameNumberTimer(bool)", mainForm,
        qOverload<bool>(&MainForm::StopFrameNumberTimer), previewForm,
        qOverload<bool>(&PreviewForm::StopFrameNumberTimer));
    // Both arguments are int, so the compiler would accept them in the wrong order. Sender and
    // slot have to agree on which comes first; the same goes for the other signals below that
    // carry two or three values of one type.
    m_connections.link("MainForm::ChangeLeftRightBarStateMode(int, int) -> "
                       "PreviewForm::ChangeLeftRightBarStateMode(int, int)",
        mainForm, qOverload<int, int>(&MainForm::ChangeLeftRightBarStateMode), previewForm,
        qOverload<int, int>(&PreviewForm::ChangeLeftRightBarStateMode));
    m_connections.link("MainForm::ChangeRTSPServerButtonState(bool) -> "
                       "PreviewForm::ChangeRTSPServerButtonState(bool)",
        mainForm, qOverload<bool>(&MainForm::ChangeRTSPServerButtonState), previewForm,
        qOverload<bool>(&PreviewForm::ChangeRTSPServerButtonState));
    // The receiver is a PreviewForm member although its name starts with signal_. Qt lets a signal
    // be connected to a slot or to another signal, so the prefix does not tell which side of a
    // connection a member stands on.
    m_connections.link(
        "MainForm::SWUSBButtonState(bool) -> PreviewForm::signal_SWUSBButtonState(bool)", mainForm,
        qOverload<bool>(&MainForm::SWUSBButtonState), previewForm,
        qOverload<bool>(&PreviewForm::signal_SWUSBButtonState));
    m_connections.link("MainForm::CloseSearchWindow() -> PreviewForm::signal_CloseSearchWindow()",
        mainForm, qOverload<>(&MainForm::CloseSearchWindow), previewForm,
        qOverload<>(&PreviewForm::signal_CloseSearchWindow));
    m_connections.link(
        "MainForm::InitialWirelessIPForm() -> PreviewForm::slot_InitialWirelessIPForm()", mainForm,
        qOverload<>(&MainForm::InitialWirelessIPForm), previewForm,
        qOverload<>(&PreviewForm::slot_InitialWirelessIPForm));
    m_connections.link("MainForm::ShowWirelessIPForm() -> PreviewForm::slot_ShowWirelessIPForm()",
        mainForm, qOverload<>(&MainForm::ShowWirelessIPForm), previewForm,
        qOverload<>(&PreviewForm::slot_ShowWirelessIPForm));
    m_connections.link("MainForm::UpdateOptionForm() -> PreviewForm::UpdateOptionForm()", mainForm,
        qOverload<>(&MainForm::UpdateOptionForm), previewForm,
        qOverload<>(&PreviewForm::UpdateOptionForm));
    // The two texts travel as bare pointers, and nothing in the signal copies the characters. The
    // sender's buffers must stay valid and unchanged until the slot has finished with them.
    m_connections.link("MainForm::setErrorMessageToPreview(char *, char *) -> "
                       "PreviewForm::setErrorMessageToPreview(char *, char *)",
        mainForm, qOverload<char *, char *>(&MainForm::setErrorMessageToPreview), previewForm,
        qOverload<char *, char *>(&PreviewForm::setErrorMessageToPreview));
    // The arguments have different lifetimes: the device information is passed by value, the
    // address as a pointer into the sender's buffer. That buffer has to outlast the call even
    // though the structure does not need to.
    m_connections.link("MainForm::AddNewWirelessIPAddress(char *, int, RV300DeviceInfo) -> "
                       "PreviewForm::signal_AddNewWirelessIPAddress(char *, int, RV300DeviceInfo)",
        mainForm, qOverload<char *, int, RV300DeviceInfo>(&MainForm::AddNewWirelessIPAddress),
        previewForm,
        qOverload<char *, int, RV300DeviceInfo>(&PreviewForm::signal_AddNewWirelessIPAddress));
    // Separate from StartPreviewVideo(bool &): a retry has no reference argument, so the sender
    // learns nothing about success from this call.
    m_connections.link(
        "MainForm::StartPreviewVideoForRetry() -> PreviewForm::StartPreviewVideoForRetry()",
        mainForm, qOverload<>(&MainForm::StartPreviewVideoForRetry), previewForm,
        qOverload<>(&PreviewForm::StartPreviewVideoForRetry));
    // The file list and the playback list are watched separately. This flag is asked for here and
    // the other one through WatchPlaybackListForQuery(bool &); the matching resets come from
    // PreviewForm as ResetWatchFileList() and ResetWatchPlaybackList(). Changing one pair leaves
    // the other untouched.
    m_connections.link(
        "MainForm::WatchFileListForQuery(bool &) -> PreviewForm::WatchFileListForQuery(bool &)",
        mainForm, qOverload<bool &>(&MainForm::WatchFileListForQuery), previewForm,
        qOverload<bool &>(&PreviewForm::WatchFileListForQuery));
    m_connections.link("MainForm::RefleshPlaybackformListForQuery(int) -> "
                       "PreviewForm::RefleshPlaybackformListForQuery(int)",
        mainForm, qOverload<int>(&MainForm::RefleshPlaybackformListForQuery), previewForm,
        qOverload<int>(&PreviewForm::RefleshPlaybackformListForQuery));
    // Asks about the playback list, not the file list queried above. Both signatures are alike, so
    // a mix-up would compile and simply report the state of the wrong list.
    m_connections.link("MainForm::WatchPlaybackListForQuery(bool &) -> "
                       "PreviewForm::WatchPlaybackListForQuery(bool &)",
        mainForm, qOverload<bool &>(&MainForm::WatchPlaybackListForQuery), previewForm,
        qOverload<bool &>(&PreviewForm::WatchPlaybackListForQuery));
    m_connections.link(
        "MainForm::EnablePBButtonState(bool) -> PreviewForm::EnablePBButtonState(bool)", mainForm,
        qOverload<bool>(&MainForm::EnablePBButtonState), previewForm,
        qOverload<bool>(&PreviewForm::EnablePBButtonState));
    // A QString argument holds its own reference to the text, so the sender may change or drop its
    // string afterwards, unlike with the char pointers above.
    m_connections.link(
        "MainForm::SaveAsToThreadList(QString) -> PreviewForm::SaveAsToThreadList(QString)",
        mainForm, qOverload<QString>(&MainForm::SaveAsToThreadList), previewForm,
        qOverload<QString>(&PreviewForm::SaveAsToThreadList));
    // A relay rather than an end point: PreviewForm::DisableAllButton(bool) is itself a signal,
    // connected further down to MTBForm::DisableAllButton(bool). When MainForm emits true, the
    // value passes through PreviewForm to the bar, and PreviewForm can also emit the same signal
    // by itself.
    m_connections.link("MainForm::DisableAllButton(bool) -> PreviewForm::DisableAllButton(bool)",
        mainForm, qOverload<bool>(&MainForm::DisableAllButton), previewForm,
        qOverload<bool>(&PreviewForm::DisableAllButton));
    m_connections.link("MainForm::SettingRV300Account(int, RV300DeviceInfo) -> "
                       "PreviewForm::signal_SettingRV300Account(int, RV300DeviceInfo)",
        mainForm, qOverload<int, RV300DeviceInfo>(&MainForm::SettingRV300Account), previewForm,
        qOverload<int, RV300DeviceInfo>(&PreviewForm::signal_SettingRV300Account));
    m_connections.link(
        "MainForm::ResetGetDirectXObjectState() -> PreviewForm::ResetGetDirectXObjectState()",
        mainForm, qOverload<>(&MainForm::ResetGetDirectXObjectState), previewForm,
        qOverload<>(&PreviewForm::ResetGetDirectXObjectState));
    // ClearLeftButton() has three receivers: after PreviewForm come
    // RTSPIPVer2Form::CloseListIPForm() and ConfigForm::CloseConfigForm(). Emitting MainForm's
    // signal does more than calling PreviewForm::ClearLeftButton(), which the bar's tab signals
    // reach directly.
    m_connections.link("MainForm::ClearLeftButton() -> PreviewForm::ClearLeftButton()", mainForm,
        qOverload<>(&MainForm::ClearLeftButton), previewForm,
        qOverload<>(&PreviewForm::ClearLeftButton));
    // Not a mirror image of the left side: this signal has PreviewForm as its one receiver and
    // closes neither the IP list nor the configuration page through these connections.
    m_connections.link("MainForm::ClearRightButton() -> PreviewForm::ClearRightButton()", mainForm,
        qOverload<>(&MainForm::ClearRightButton), previewForm,
        qOverload<>(&PreviewForm::ClearRightButton));
    m_connections.link(
        "MainForm::DisableTimelapseClose(bool) -> PreviewForm::DisableTimelapseClose(bool)",
        mainForm, qOverload<bool>(&MainForm::DisableTimelapseClose), previewForm,
        qOverload<bool>(&PreviewForm::DisableTimelapseClose));
    m_connections.link(
        "MainForm::FreezScreenForNoData(bool) -> PreviewForm::FreezScreenForNoData(bool)", mainForm,
        qOverload<bool>(&MainForm::FreezScreenForNoData), previewForm,
        qOverload<bool>(&PreviewForm::FreezScreenForNoData));
    // SignalForFreezeButton() and SignalForFreeze() are different signals. This one leads to
    // SignalForKeypadFreeze(), the other to Freeze() and SignalForFreeze(); connecting one in
    // place of the other would compile, as none of them takes an argument.
    m_connections.link("MainForm::SignalForFreezeButton() -> PreviewForm::SignalForKeypadFreeze()",
        mainForm, qOverload<>(&MainForm::SignalForFreezeButton), previewForm,
        qOverload<>(&PreviewForm::SignalForKeypadFreeze));
    m_connections.link(
        "MainForm::SignalForCaptureButton() -> PreviewForm::SignalForKeypadCapture()", mainForm,
        qOverload<>(&MainForm::SignalForCaptureButton), previewForm,
        qOverload<>(&PreviewForm::SignalForKeypadCapture));
    m_connections.link("MainForm::ChangeShareImageState() -> PreviewForm::ChangeShareImageState()",
        mainForm, qOverload<>(&MainForm::ChangeShareImageState), previewForm,
        qOverload<>(&PreviewForm::ChangeShareImageState));
    m_connections.link("MainForm::StopRTSPServerPreivew() -> PreviewForm::StopRTSPServerPreivew()",
        mainForm, qOverload<>(&MainForm::StopRTSPServerPreivew), previewForm,
        qOverload<>(&PreviewForm::StopRTSPServerPreivew));
    // One of three ways into ClearAnnotationForGDI(): PreviewForm's own ClearAnnotation() and
    // MTBForm's ClearButtonTriggered() end in it as well. A change to that slot affects all three.
    m_connections.link("MainForm::ClearAnnotation() -> PreviewForm::ClearAnnotationForGDI()",
        mainForm, qOverload<>(&MainForm::ClearAnnotation), previewForm,
        qOverload<>(&PreviewForm::ClearAnnotationForGDI));
    // Second receiver of SignalForFreeze(). It stands after the connection to Freeze() so that it
    // is called on a picture that Freeze() has already handled; moving it up would reverse the two
    // calls.
    m_connections.link("MainForm::SignalForFreeze() -> PreviewForm::SignalForFreeze()", mainForm,
        qOverload<>(&MainForm::SignalForFreeze), previewForm,
        qOverload<>(&PreviewForm::SignalForFreeze));
    // Second receiver of SignalForUnFreeze(), called after UnFreeze() for the same reason of
    // order.
    m_connections.link("MainForm::SignalForUnFreeze() -> PreviewForm::SignalForUnFreeze()",
        mainForm, qOverload<>(&MainForm::SignalForUnFreeze), previewForm,
        qOverload<>(&PreviewForm::SignalForUnFreeze));
    m_connections.link("MainForm::HiddenProcessForIS() -> PreviewForm::HiddenProcess()", mainForm,
        qOverload<>(&MainForm::HiddenProcessForIS), previewForm,
        qOverload<>(&PreviewForm::HiddenProcess));
    // MainForm steers a time lapse timer in PreviewForm by two signals: this one hands over a text
    // at creation, and KillPreviewTimeLapseTimer() ends it without naming a timer.
    m_connections.link(
        "MainForm::CreateTimeLapseTimer(QString) -> PreviewForm::CreateTimeLapseTimer(QString)",
        mainForm, qOverload<QString>(&MainForm::CreateTimeLapseTimer), previewForm,
        qOverload<QString>(&PreviewForm::CreateTimeLapseTimer));
    m_connections.link(
        "MainForm::KillPreviewTimeLapseTimer() -> PreviewForm::KillPreviewTimeLapseTimer()",
        mainForm, qOverload<>(&MainForm::KillPreviewTimeLapseTimer), previewForm,
        qOverload<>(&PreviewForm::KillPreviewTimeLapseTimer));
    // Account data passes in both directions with the same three argument types. From MainForm it
    // enters PreviewForm::SyncRV300Account(); from PreviewForm it leaves by
    // signal_SyncRV300Account() and enters MainForm::SyncRV300Account(). If each slot answered by
    // emitting its own signal again, direct connections would call each other without end.
    m_connections.link("MainForm::SignalSyncRV300Account(int, const QByteArray &, const "
                       "RV300DeviceInfo &) -> PreviewForm::SyncRV300Account(int, const "
                       "QByteArray &, const RV300DeviceInfo &)",
        mainForm,
        qOverload<int, const QByteArray &, const RV300DeviceInfo &>(
            &MainForm::SignalSyncRV300Account),
        previewForm,
        qOverload<int, const QByteArray &, const RV300DeviceInfo &>(
            &PreviewForm::SyncRV300Account));
    m_connections.link("MainForm::SignalForNV900EthernetAutoTune() -> "
                       "PreviewForm::slot_ForNV900EthernetAutoTune()",
        mainForm, qOverload<>(&MainForm::SignalForNV900EthernetAutoTune), previewForm,
        qOverload<>(&PreviewForm::slot_ForNV900EthernetAutoTune));
    // Reads the lamp through an int pointer, so the target must be valid and the slot must run
    // before the sender uses it. The setter next to it passes the value itself and reports nothing
    // back.
    m_connections.link("MainForm::SignalForNV900EthernetGetLamp(int *) -> "
                       "PreviewForm::slot_ForNV900EthernetGetLamp(int *)",
        mainForm, qOverload<int *>(&MainForm::SignalForNV900EthernetGetLamp), previewForm,
        qOverload<int *>(&PreviewForm::slot_ForNV900EthernetGetLamp));
    m_connections.link("MainForm::SignalForNV900EthernetSetLamp(int) -> "
                       "PreviewForm::slot_ForNV900EthernetSetLamp(int)",
        mainForm, qOverload<int>(&MainForm::SignalForNV900EthernetSetLamp), previewForm,
        qOverload<int>(&PreviewForm::slot_ForNV900EthernetSetLamp));
    // The names cross over between the classes. PreviewForm::SpotLightButtonClicked(bool) goes to
    // MainForm::SpotLightButtonPress(bool), while MainForm::SpotLightButtonClicked() comes back to
    // create the item. The item is thus made on MainForm's word and not directly on the button
    // press.
    m_connections.link("MainForm::SpotLightButtonClicked() -> PreviewForm::CreateSpotLightItem()",
        mainForm, qOverload<>(&MainForm::SpotLightButtonClicked), previewForm,
        qOverload<>(&PreviewForm::CreateSpotLightItem));
    // The mask follows the same round trip: the press goes to MainForm::MaskButtonPress(bool), and
    // this signal tells PreviewForm to create the item.
    m_connections.link("MainForm::MaskButtonClicked() -> PreviewForm::CreateMaskItem()", mainForm,
        qOverload<>(&MainForm::MaskButtonClicked), previewForm,
        qOverload<>(&PreviewForm::CreateMaskItem));
    // Three ints in a row whose meaning lies in their position alone. Both ends must keep the same
    // order, as a swapped pair would still compile.
    m_connections.link("MainForm::InitialBrightnessSliderValue(int, int, int) -> "
                       "PreviewForm::signal_InitialBrightnessSliderValue(int, int, int)",
        mainForm, qOverload<int, int, int>(&MainForm::InitialBrightnessSliderValue), previewForm,
        qOverload<int, int, int>(&PreviewForm::signal_InitialBrightnessSliderValue));
    m_connections.link("MainForm::BrightnessSliderOnChangedL3(int) -> "
                       "PreviewForm::signal_BrightnessSliderOnChangedL3(int)",
        mainForm, qOverload<int>(&MainForm::BrightnessSliderOnChangedL3), previewForm,
        qOverload<int>(&PreviewForm::signal_BrightnessSliderOnChangedL3));
    // The parameters go to PreviewForm as a value. The request runs the other way, through
    // signal_ReadPropertyStatis_RV500(int), which has no output argument, so this signal is the
    // path by which data can come back.
    m_connections.link("MainForm::SignalForCameraSettingRV500_PROPERTY(RV500Parameter) -> "
                       "PreviewForm::signal_GetPropertyStatis_RV500(RV500Parameter)",
        mainForm, qOverload<RV500Parameter>(&MainForm::SignalForCameraSettingRV500_PROPERTY),
        previewForm, qOverload<RV500Parameter>(&PreviewForm::signal_GetPropertyStatis_RV500));

    // PreviewForm -> MainForm
    m_connections.link(
        "PreviewForm::signal_FreePreviewComplete() -> MainForm::slot_FreePreviewComplete()",
        previewForm, qOverload<>(&PreviewForm::signal_FreePreviewComplete), mainForm,
        qOverload<>(&MainForm::slot_FreePreviewComplete));
    // Stopping is a conversation of several signals: the stop request goes to PreviewForm, and the
    // finish is reported separately here. Code in MainForm that depends on the end of a recording
    // should wait for this slot and not for the return of the stop signal.
    m_connections.link(
        "PreviewForm::signal_stopRecordFinish() -> MainForm::slot_StopRecordFinished()",
        previewForm, qOverload<>(&PreviewForm::signal_stopRecordFinish), mainForm,
        qOverload<>(&MainForm::slot_StopRecordFinished));
    // Two receivers hear this signal: MainForm::CloseMainForm() first, then
    // SettingForm::CloseSettingForm(). CloseMainForm() must therefore leave the sender and the
    // settings page alive when it returns, because the second call is still to come.
    m_connections.link("PreviewForm::PreviewFormCloseTrigger() -> MainForm::CloseMainForm()",
        previewForm, qOverload<>(&PreviewForm::PreviewFormCloseTrigger), mainForm,
        qOverload<>(&MainForm::CloseMainForm));
    m_connections.link("PreviewForm::SignalForRestartMainForm() -> MainForm::RestartMainForm()",
        previewForm, qOverload<>(&PreviewForm::SignalForRestartMainForm), mainForm,
        qOverload<>(&MainForm::RestartMainForm));
    // Ends in the same slot as PreviewFormCloseTrigger(), but SettingForm is not connected to this
    // signal. Choosing between the two signals decides whether the settings page is told to close
    // as well.
    m_connections.link("PreviewForm::SignalForCloseMainForm() -> MainForm::CloseMainForm()",
        previewForm, qOverload<>(&PreviewForm::SignalForCloseMainForm), mainForm,
        qOverload<>(&MainForm::CloseMainForm));
    m_connections.link(
        "PreviewForm::StoragePathChanged(QString) -> MainForm::UpdateStoragePath(QString)",
        previewForm, qOverload<QString>(&PreviewForm::StoragePathChanged), mainForm,
        qOverload<QString>(&MainForm::UpdateStoragePath));
    m_connections.link(
        "PreviewForm::SwitchToPlayBackMode(bool) -> MainForm::SwitchToPlayBackMode(bool)",
        previewForm, qOverload<bool>(&PreviewForm::SwitchToPlayBackMode), mainForm,
        qOverload<bool>(&MainForm::SwitchToPlayBackMode));
    // MainForm is told first; optionform_4k::SwitchUVCDeviceToCamera() follows by a later
    // connection to the same signal. A switch of the device thus happens after MainForm's start
    // slot has returned.
    m_connections.link(
        "PreviewForm::StartGrabFrameFromTR1XX() -> MainForm::StartGrabFrameFromTR1XX()",
        previewForm, qOverload<>(&PreviewForm::StartGrabFrameFromTR1XX), mainForm,
        qOverload<>(&MainForm::StartGrabFrameFromTR1XX));
    // The stop works in the same order: MainForm's slot returns before
    // optionform_4k::SwitchUVCDeviceToMSDC() is called, so grabbing is dealt with before the
    // device changes its role.
    m_connections.link(
        "PreviewForm::StopGrabFrameFromTR1XX() -> MainForm::StopGrabFrameFromTR1XX()", previewForm,
        qOverload<>(&PreviewForm::StopGrabFrameFromTR1XX), mainForm,
        qOverload<>(&MainForm::StopGrabFrameFromTR1XX));
    m_connections.link("PreviewForm::UpdateLogoStatus(bool) -> MainForm::UpdateLogoStatus(bool)",
        previewForm, qOverload<bool>(&PreviewForm::UpdateLogoStatus), mainForm,
        qOverload<bool>(&MainForm::UpdateLogoStatus));
    // The delivery for QueryCurrentImage(). QImage shares its pixels implicitly, so passing it by
    // value is cheap, and a receiver that writes to its copy does not alter the sender's picture.
    m_connections.link(
        "PreviewForm::SendCurrentImage(QImage) -> MainForm::ReceiveCurrentImage(QImage)",
        previewForm, qOverload<QImage>(&PreviewForm::SendCurrentImage), mainForm,
        qOverload<QImage>(&MainForm::ReceiveCurrentImage));
    m_connections.link("PreviewForm::SendFreezeImage(QImage) -> MainForm::SendFreezeImage(QImage)",
        previewForm, qOverload<QImage>(&PreviewForm::SendFreezeImage), mainForm,
        qOverload<QImage>(&MainForm::SendFreezeImage));
    m_connections.link("PreviewForm::SwitchToUnknownStatus() -> MainForm::SwitchToUnknownStatus()",
        previewForm, qOverload<>(&PreviewForm::SwitchToUnknownStatus), mainForm,
        qOverload<>(&MainForm::SwitchToUnknownStatus));
    // FreezeButtonPress() is reached by two signals of PreviewForm, this one and
    // FreezeButtonclickedSignal() below. One press should emit just one of them, or the slot runs
    // twice.
    m_connections.link("PreviewForm::FreezeButtonClicked() -> MainForm::FreezeButtonPress()",
        previewForm, qOverload<>(&PreviewForm::FreezeButtonClicked), mainForm,
        qOverload<>(&MainForm::FreezeButtonPress));
    // The overload without arguments, chosen by qOverload<>; the one with a bool is the receiver
    // of MainForm's annotation signal above.
    m_connections.link("PreviewForm::OpenAnnotationForm() -> MainForm::AnnotationButtonPress()",
        previewForm, qOverload<>(&PreviewForm::OpenAnnotationForm), mainForm,
        qOverload<>(&MainForm::AnnotationButtonPress));
    // The model comes back through the DWORD reference, so this must be a direct call.
    // MainForm::SynDeviceModel() answers four signals in all: two of PreviewForm, one of
    // SettingForm and one of ConfigForm. The other forms thus ask MainForm for the value by a
    // signal.
    m_connections.link("PreviewForm::SynDeviceModel(DWORD &) -> MainForm::SynDeviceModel(DWORD &)",
        previewForm, qOverload<DWORD &>(&PreviewForm::SynDeviceModel), mainForm,
        qOverload<DWORD &>(&MainForm::SynDeviceModel));
    m_connections.link(
        "PreviewForm::ResetRTSPQueryLinkNumber() -> MainForm::ResetRTSPQueryLinkNumber()",
        previewForm, qOverload<>(&PreviewForm::ResetRTSPQueryLinkNumber), mainForm,
        qOverload<>(&MainForm::ResetRTSPQueryLinkNumber));
    m_connections.link("PreviewForm::WatchFileList() -> MainForm::WatchFileList()", previewForm,
        qOverload<>(&PreviewForm::WatchFileList), mainForm, qOverload<>(&MainForm::WatchFileList));
    m_connections.link("PreviewForm::ResetWatchFileList() -> MainForm::ResetWatchFileList()",
        previewForm, qOverload<>(&PreviewForm::ResetWatchFileList), mainForm,
        qOverload<>(&MainForm::ResetWatchFileList));
    m_connections.link(
        "PreviewForm::ResetWatchPlaybackList() -> MainForm::ResetWatchPlaybackList()", previewForm,
        qOverload<>(&PreviewForm::ResetWatchPlaybackList), mainForm,
        qOverload<>(&MainForm::ResetWatchPlaybackList));
    m_connections.link(
        "PreviewForm::SetFreezScreenState(bool) -> MainForm::SetFreezScreenState(bool)",
        previewForm, qOverload<bool>(&PreviewForm::SetFreezScreenState), mainForm,
        qOverload<bool>(&MainForm::SetFreezScreenState));
    m_connections.link(
        "PreviewForm::SetRTSPServerStateforMainform(bool) -> MainForm::SetRTSPServerState(bool)",
        previewForm, qOverload<bool>(&PreviewForm::SetRTSPServerStateforMainform), mainForm,
        qOverload<bool>(&MainForm::SetRTSPServerState));
    m_connections.link(
        "PreviewForm::SetPicturePlayback(bool) -> MainForm::SetPicturePlayback(bool)", previewForm,
        qOverload<bool>(&PreviewForm::SetPicturePlayback), mainForm,
        qOverload<bool>(&MainForm::SetPicturePlayback));
    // Easily confused with SignalsTimeLapseButtonclicked(bool) further down: this signal suspends
    // a time lapse, the other reports the press of the button. Both carry a bool, so the compiler
    // would not notice an exchange.
    m_connections.link(
        "PreviewForm::TimeLapseButtonclicked(bool) -> MainForm::SuspendTimeLapse(bool)",
        previewForm, qOverload<bool>(&PreviewForm::TimeLapseButtonclicked), mainForm,
        qOverload<bool>(&MainForm::SuspendTimeLapse));
    // Just the pointer is handed over; the signal neither copies the object nor changes its owner.
    // The object has to live for as long as MainForm keeps using the pointer, or MainForm must be
    // given a new one before the old one is deleted.
    m_connections.link(
        "PreviewForm::SendCameraSettingCtrl(DC_Recv *) -> MainForm::SetCameraControl(DC_Recv *)",
        previewForm, qOverload<DC_Recv *>(&PreviewForm::SendCameraSettingCtrl), mainForm,
        qOverload<DC_Recv *>(&MainForm::SetCameraControl));
    // The same lifetime rule applies to the power control object.
    m_connections.link("PreviewForm::SendPowerSettingCtril(DC_MSDC_Control *) -> "
                       "MainForm::SetPowerControl(DC_MSDC_Control *)",
        previewForm, qOverload<DC_MSDC_Control *>(&PreviewForm::SendPowerSettingCtril), mainForm,
        qOverload<DC_MSDC_Control *>(&MainForm::SetPowerControl));
    m_connections.link(
        "PreviewForm::PropertyButtonPress(bool) -> MainForm::PropertyButtonPress(bool)",
        previewForm, qOverload<bool>(&PreviewForm::PropertyButtonPress), mainForm,
        qOverload<bool>(&MainForm::PropertyButtonPress));
    m_connections.link("PreviewForm::LampButtonRelease() -> MainForm::LampButtonRelease()",
        previewForm, qOverload<>(&PreviewForm::LampButtonRelease), mainForm,
        qOverload<>(&MainForm::LampButtonRelease));
    m_connections.link("PreviewForm::RecordButtonPress(bool) -> MainForm::RecordButtonPress(bool)",
        previewForm, qOverload<bool>(&PreviewForm::RecordButtonPress), mainForm,
        qOverload<bool>(&MainForm::RecordButtonPress));
    // Start and stop have slots of their own beside RecordButtonPress(bool). The button signal
    // carries a state, while these two are plain commands without one.
    m_connections.link("PreviewForm::StartRecordSignal() -> MainForm::StartRecord()", previewForm,
        qOverload<>(&PreviewForm::StartRecordSignal), mainForm,
        qOverload<>(&MainForm::StartRecord));
    m_connections.link("PreviewForm::StopRecordSignal() -> MainForm::StopRecord()", previewForm,
        qOverload<>(&PreviewForm::StopRecordSignal), mainForm, qOverload<>(&MainForm::StopRecord));
    m_connections.link(
        "PreviewForm::SpotLightButtonClicked(bool) -> MainForm::SpotLightButtonPress(bool)",
        previewForm, qOverload<bool>(&PreviewForm::SpotLightButtonClicked), mainForm,
        qOverload<bool>(&MainForm::SpotLightButtonPress));
    m_connections.link("PreviewForm::MaskItemClose() -> MainForm::MaskItemClose()", previewForm,
        qOverload<>(&PreviewForm::MaskItemClose), mainForm, qOverload<>(&MainForm::MaskItemClose));
    m_connections.link("PreviewForm::MaskButtonClicked(bool) -> MainForm::MaskButtonPress(bool)",
        previewForm, qOverload<bool>(&PreviewForm::MaskButtonClicked), mainForm,
        qOverload<bool>(&MainForm::MaskButtonPress));
    // MainForm gets the address of the caller's structure, so the structure must exist until the
    // slot returns. As with the reference arguments, a delayed call would arrive after the caller
    // has read it.
    m_connections.link("PreviewForm::SignalGetNV900deviceinfo(NV900DeviceInfo_t *) -> "
                       "MainForm::getNV900deviceinfo(NV900DeviceInfo_t *)",
        previewForm, qOverload<NV900DeviceInfo_t *>(&PreviewForm::SignalGetNV900deviceinfo),
        mainForm, qOverload<NV900DeviceInfo_t *>(&MainForm::getNV900deviceinfo));
    m_connections.link("PreviewForm::AnnotationFormClose() -> MainForm::AnnotationFormClose()",
        previewForm, qOverload<>(&PreviewForm::AnnotationFormClose), mainForm,
        qOverload<>(&MainForm::AnnotationFormClose));
    m_connections.link("PreviewForm::TimeLapseFormClose() -> MainForm::TimeLapseFormClose()",
        previewForm, qOverload<>(&PreviewForm::TimeLapseFormClose), mainForm,
        qOverload<>(&MainForm::TimeLapseFormClose));
    // The four values are told apart by position; the QString in second place is the one the
    // compiler can tell from the ints. The last two could be exchanged unnoticed.
    m_connections.link("PreviewForm::signal_EnableTimeLapse(int, QString, int, int) -> "
                       "MainForm::EnableTimeLapse(int, QString, int, int)",
        previewForm, qOverload<int, QString, int, int>(&PreviewForm::signal_EnableTimeLapse),
        mainForm, qOverload<int, QString, int, int>(&MainForm::EnableTimeLapse));
    // SettingFormClose() has two sources: this signal and SettingForm's own
    // SettingFormCloseSignals(). The slot has to cope with either of them coming first.
    m_connections.link("PreviewForm::CloseSettingForm() -> MainForm::SettingFormClose()",
        previewForm, qOverload<>(&PreviewForm::CloseSettingForm), mainForm,
        qOverload<>(&MainForm::SettingFormClose));
    // Despite its name this signal leads to MainForm::PreviewButtonPress().
    // PreviewForm::StopPreview_4K() is reached in the other direction, from
    // MainForm::StopPreviewVideo(). Two more signals end in PreviewButtonPress():
    // PreviewForm::signal_USBButtonclick() and MainForm::USBButtonclick().
    m_connections.link("PreviewForm::signal_StopPreview_4K() -> MainForm::PreviewButtonPress()",
        previewForm, qOverload<>(&PreviewForm::signal_StopPreview_4K), mainForm,
        qOverload<>(&MainForm::PreviewButtonPress));
    // A second signal for the same question as SynDeviceModel(DWORD &) above, answered by the same
    // slot under the same rule for the reference.
    m_connections.link(
        "PreviewForm::signal_SynDeviceModel(DWORD &) -> MainForm::SynDeviceModel(DWORD &)",
        previewForm, qOverload<DWORD &>(&PreviewForm::signal_SynDeviceModel), mainForm,
        qOverload<DWORD &>(&MainForm::SynDeviceModel));
    m_connections.link("PreviewForm::signal_ReadPropertyStatus_RV300(int) -> "
                       "MainForm::ReadPropertyStatus_RV300(int)",
        previewForm, qOverload<int>(&PreviewForm::signal_ReadPropertyStatus_RV300), mainForm,
        qOverload<int>(&MainForm::ReadPropertyStatus_RV300));
    // WriteASIC_RV300() in MainForm is the common slot for register writes from four signals: this
    // one, signal_WriteASIC_RV500(), and one each from SettingForm and ConfigForm. A change in its
    // argument order or meaning has to be carried into all four senders.
    m_connections.link("PreviewForm::signal_WriteASIC_RV300(uint, uint, int) -> "
                       "MainForm::WriteASIC_RV300(uint, uint, int)",
        previewForm, qOverload<uint, uint, int>(&PreviewForm::signal_WriteASIC_RV300), mainForm,
        qOverload<uint, uint, int>(&MainForm::WriteASIC_RV300));
    // SettingForm::RTSPClientCommandSignals(int, int) enters the same slot, so both forms must use
    // the same numbering for the two ints.
    m_connections.link(
        "PreviewForm::signal_RTSPClientCommand(int, int) -> MainForm::RTSPClientCommand(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::signal_RTSPClientCommand), mainForm,
        qOverload<int, int>(&MainForm::RTSPClientCommand));
    m_connections.link("PreviewForm::signal_ReadPropertyStatis_RV500(int) -> "
                       "MainForm::ReadPropertyStatus_RV500(int)",
        previewForm, qOverload<int>(&PreviewForm::signal_ReadPropertyStatis_RV500), mainForm,
        qOverload<int>(&MainForm::ReadPropertyStatus_RV500));
    // The RV500 write goes into the RV300 slot on purpose of this wiring: both share one function
    // and one argument layout. Code added to that slot for one of the two models also runs for the
    // other.
    m_connections.link("PreviewForm::signal_WriteASIC_RV500(uint, uint, int) -> "
                       "MainForm::WriteASIC_RV300(uint, uint, int)",
        previewForm, qOverload<uint, uint, int>(&PreviewForm::signal_WriteASIC_RV500), mainForm,
        qOverload<uint, uint, int>(&MainForm::WriteASIC_RV300));
    // The reading counterpart, shared with RV300 in the same way. The text read comes back through
    // the QString pointer, so it must point to a live string and the slot has to run before the
    // emit returns.
    m_connections.link("PreviewForm::signal_ReadASIC_RV500(uint, int, QString *, int) -> "
                       "MainForm::ReadASIC_RV300(uint, int, QString *, int)",
        previewForm, qOverload<uint, int, QString *, int>(&PreviewForm::signal_ReadASIC_RV500),
        mainForm, qOverload<uint, int, QString *, int>(&MainForm::ReadASIC_RV300));
    m_connections.link("PreviewForm::AutoTuneButtonRelease() -> MainForm::AutoTuneButtonRelease()",
        previewForm, qOverload<>(&PreviewForm::AutoTuneButtonRelease), mainForm,
        qOverload<>(&MainForm::AutoTuneButtonRelease));
    m_connections.link("PreviewForm::FreezeButtonclickedSignal() -> MainForm::FreezeButtonPress()",
        previewForm, qOverload<>(&PreviewForm::FreezeButtonclickedSignal), mainForm,
        qOverload<>(&MainForm::FreezeButtonPress));
    // Reports the button itself and leads to TimeLapseButtonPress(bool), whereas
    // TimeLapseButtonclicked(bool) above leads to SuspendTimeLapse(bool).
    m_connections.link(
        "PreviewForm::SignalsTimeLapseButtonclicked(bool) -> MainForm::TimeLapseButtonPress(bool)",
        previewForm, qOverload<bool>(&PreviewForm::SignalsTimeLapseButtonclicked), mainForm,
        qOverload<bool>(&MainForm::TimeLapseButtonPress));
    m_connections.link("PreviewForm::PowerButtonclicked() -> MainForm::PowerButtonPress()",
        previewForm, qOverload<>(&PreviewForm::PowerButtonclicked), mainForm,
        qOverload<>(&MainForm::PowerButtonPress));
    m_connections.link("PreviewForm::signal_USBButtonclick() -> MainForm::PreviewButtonPress()",
        previewForm, qOverload<>(&PreviewForm::signal_USBButtonclick), mainForm,
        qOverload<>(&MainForm::PreviewButtonPress));
    m_connections.link(
        "PreviewForm::signal_ChangDeviceModel(int) -> MainForm::ChangDeviceModel(int)", previewForm,
        qOverload<int>(&PreviewForm::signal_ChangDeviceModel), mainForm,
        qOverload<int>(&MainForm::ChangDeviceModel));
    // RTSPIPVer2Form has a signal of the same name into this slot, so a refresh can be asked for
    // from the main window or from the IP list.
    m_connections.link(
        "PreviewForm::signal_RefreshWindowList(int) -> MainForm::RefreshWindowList(int)",
        previewForm, qOverload<int>(&PreviewForm::signal_RefreshWindowList), mainForm,
        qOverload<int>(&MainForm::RefreshWindowList));
    // The pointers can carry results back to the sender, so all the targets must be valid for the
    // whole call. For the two char buffers the signal passes no size, which leaves the necessary
    // length to an agreement between sender and slot.
    m_connections.link("PreviewForm::signal_GetRV300DiscoverInfo(bool *, int, char *, char *, bool "
                       "*) -> MainForm::GetRV300DiscoverInfo(bool *, int, char *, char *, bool *)",
        previewForm,
        qOverload<bool *, int, char *, char *, bool *>(&PreviewForm::signal_GetRV300DiscoverInfo),
        mainForm, qOverload<bool *, int, char *, char *, bool *>(&MainForm::GetRV300DiscoverInfo));
    // The structure goes by const reference, so the qOverload list has to repeat the const and the
    // reference exactly; the plain type would name a different signature and fail to compile.
    m_connections.link("PreviewForm::signal_ChangeStateModeBitmapImage_WL(int, int, const "
                       "NV900DeviceInfo_t &) -> MainForm::ChangeStateModeBitmapImage_WL(int, "
                       "int, const NV900DeviceInfo_t &)",
        previewForm,
        qOverload<int, int, const NV900DeviceInfo_t &>(
            &PreviewForm::signal_ChangeStateModeBitmapImage_WL),
        mainForm,
        qOverload<int, int, const NV900DeviceInfo_t &>(&MainForm::ChangeStateModeBitmapImage_WL));
    // The way out of PreviewForm for account data; the way in from MainForm is connected above.
    // The two class names tell them apart better than the member names do.
    m_connections.link("PreviewForm::signal_SyncRV300Account(int, const QByteArray &, const "
                       "RV300DeviceInfo &) -> MainForm::SyncRV300Account(int, const QByteArray "
                       "&, const RV300DeviceInfo &)",
        previewForm,
        qOverload<int, const QByteArray &, const RV300DeviceInfo &>(
            &PreviewForm::signal_SyncRV300Account),
        mainForm,
        qOverload<int, const QByteArray &, const RV300DeviceInfo &>(&MainForm::SyncRV300Account));
    // Here the structure is passed by value, so MainForm works on its own copy and nothing it
    // changes is seen by PreviewForm.
    m_connections.link("PreviewForm::signal_SendLoginInfo(NV900DeviceInfo_t) -> "
                       "MainForm::SendLoginInfo(NV900DeviceInfo_t)",
        previewForm, qOverload<NV900DeviceInfo_t>(&PreviewForm::signal_SendLoginInfo), mainForm,
        qOverload<NV900DeviceInfo_t>(&MainForm::SendLoginInfo));
    // The first argument is a pointer through which the slot can answer; the second is a plain
    // value. The same need for a direct call holds as for the other questions.
    m_connections.link(
        "PreviewForm::signal_GetDiscoverInfo(int *, int) -> MainForm::GetDiscoverInfo(int *, int)",
        previewForm, qOverload<int *, int>(&PreviewForm::signal_GetDiscoverInfo), mainForm,
        qOverload<int *, int>(&MainForm::GetDiscoverInfo));

    // MainForm -> SettingForm
    m_connections.link(
        "MainForm::SetRecordFormVisible(bool) -> SettingForm::SetRecordFormStatus(bool)", mainForm,
        qOverload<bool>(&MainForm::SetRecordFormVisible), settingForm,
        qOverload<bool>(&SettingForm::SetRecordFormStatus));
    m_connections.link("MainForm::SignalForSettingFormShow() -> SettingForm::SettingFormShow()",
        mainForm, qOverload<>(&MainForm::SignalForSettingFormShow), settingForm,
        qOverload<>(&SettingForm::SettingFormShow));
    // Closing can be ordered from two sides: by this signal and by
    // PreviewForm::PreviewFormCloseTrigger(). SettingForm has its own signal,
    // SettingFormCloseSignals(), to tell MainForm that it closed, so CloseSettingForm() may be
    // called when the page is already closed and has to tolerate it.
    m_connections.link("MainForm::SignalForSettingFormClose() -> SettingForm::CloseSettingForm()",
        mainForm, qOverload<>(&MainForm::SignalForSettingFormClose), settingForm,
        qOverload<>(&SettingForm::CloseSettingForm));
    // Second of the three receivers of UpdateKV110Status(bool), after PreviewForm and before
    // ConfigForm.
    m_connections.link(
        "MainForm::UpdateKV110Status(bool) -> SettingForm::UpdateDeviceInformation(bool)", mainForm,
        qOverload<bool>(&MainForm::UpdateKV110Status), settingForm,
        qOverload<bool>(&SettingForm::UpdateDeviceInformation));
    m_connections.link("MainForm::UpdateSettingForm() -> SettingForm::InitializeForm()", mainForm,
        qOverload<>(&MainForm::UpdateSettingForm), settingForm,
        qOverload<>(&SettingForm::InitializeForm));
    // Two families of int signals reach SettingForm. Those named Set...Value go to slots of the
    // same name; those named ...OnChange go to slots ending in OnChangeServer. Rotation has both,
    // for example: SetRotateValue(int) and RotateOnChange(int). All take one int, so a connection
    // into the wrong family would still compile.
    m_connections.link("MainForm::SetPhototextValue(int) -> SettingForm::SetPhototextValue(int)",
        mainForm, qOverload<int>(&MainForm::SetPhototextValue), settingForm,
        qOverload<int>(&SettingForm::SetPhototextValue));
    m_connections.link(
        "MainForm::SetPowerFrequencyValue(int) -> SettingForm::SetPowerFrequencyValue(int)",
        mainForm, qOverload<int>(&MainForm::SetPowerFrequencyValue), settingForm,
        qOverload<int>(&SettingForm::SetPowerFrequencyValue));
    m_connections.link("MainForm::SetRotateValue(int) -> SettingForm::SetRotateValue(int)",
        mainForm, qOverload<int>(&MainForm::SetRotateValue), settingForm,
        qOverload<int>(&SettingForm::SetRotateValue));
    m_connections.link(
        "MainForm::SetAutoexposureValue(int) -> SettingForm::SetAutoexposureValue(int)", mainForm,
        qOverload<int>(&MainForm::SetAutoexposureValue), settingForm,
        qOverload<int>(&SettingForm::SetAutoexposureValue));
    m_connections.link(
        "MainForm::SetAutoWhiteBalanceValue(int) -> SettingForm::SetAutoWhiteBalanceValue(int)",
        mainForm, qOverload<int>(&MainForm::SetAutoWhiteBalanceValue), settingForm,
        qOverload<int>(&SettingForm::SetAutoWhiteBalanceValue));
    m_connections.link("MainForm::SetAnytimeAFValue(int) -> SettingForm::SetAnytimeAFValue(int)",
        mainForm, qOverload<int>(&MainForm::SetAnytimeAFValue), settingForm,
        qOverload<int>(&SettingForm::SetAnytimeAFValue));
    // Start of the second family, whose signals and slots have different names. Each setting has
    // its own slot here, so a new setting needs its own signal and link as well.
    m_connections.link(
        "MainForm::PhotoOnChange(int) -> SettingForm::PhotoComboBoxOnChangeServer(int)", mainForm,
        qOverload<int>(&MainForm::PhotoOnChange), settingForm,
        qOverload<int>(&SettingForm::PhotoComboBoxOnChangeServer));
    m_connections.link(
        "MainForm::RotateOnChange(int) -> SettingForm::RotateComboBoxOnChangeServer(int)", mainForm,
        qOverload<int>(&MainForm::RotateOnChange), settingForm,
        qOverload<int>(&SettingForm::RotateComboBoxOnChangeServer));
    m_connections.link("MainForm::PowerFrequencyOnChange(int) -> "
                       "SettingForm::PowerFrequencyComboBoxOnChangeServer(int)",
        mainForm, qOverload<int>(&MainForm::PowerFrequencyOnChange), settingForm,
        qOverload<int>(&SettingForm::PowerFrequencyComboBoxOnChangeServer));
    m_connections.link("MainForm::AFOnChange(int) -> SettingForm::AFCheckBoxOnChangeServer(int)",
        mainForm, qOverload<int>(&MainForm::AFOnChange), settingForm,
        qOverload<int>(&SettingForm::AFCheckBoxOnChangeServer));
    m_connections.link(
        "MainForm::ExposureOnChange(int) -> SettingForm::ExposureComboBoxOnChangeServer(int)",
        mainForm, qOverload<int>(&MainForm::ExposureOnChange), settingForm,
        qOverload<int>(&SettingForm::ExposureComboBoxOnChangeServer));
    m_connections.link("MainForm::WhiteBalanceOnChange(int) -> "
                       "SettingForm::WhiteBalanceComboBoxOnChangeServer(int)",
        mainForm, qOverload<int>(&MainForm::WhiteBalanceOnChange), settingForm,
        qOverload<int>(&SettingForm::WhiteBalanceComboBoxOnChangeServer));
    m_connections.link("MainForm::AFClicked() -> SettingForm::AFButtonClicked()", mainForm,
        qOverload<>(&MainForm::AFClicked), settingForm, qOverload<>(&SettingForm::AFButtonClicked));
    // Three ints distinguished by position alone, just like the brightness slider's initial
    // values. FocusSliderOnChangeServer(int) then carries a single one.
    m_connections.link("MainForm::InitialFocusSliderValue(int, int, int) -> "
                       "SettingForm::InitialFocusSliderValue(int, int, int)",
        mainForm, qOverload<int, int, int>(&MainForm::InitialFocusSliderValue), settingForm,
        qOverload<int, int, int>(&SettingForm::InitialFocusSliderValue));
    m_connections.link(
        "MainForm::FocusSliderOnChangeServer(int) -> SettingForm::FocusSliderOnChangeServer(int)",
        mainForm, qOverload<int>(&MainForm::FocusSliderOnChangeServer), settingForm,
        qOverload<int>(&SettingForm::FocusSliderOnChangeServer));
    m_connections.link("MainForm::InitializeFormRV300_Extension(int, int, int) -> "
                       "SettingForm::InitializeFormRV300_Extension(int, int, int)",
        mainForm, qOverload<int, int, int>(&MainForm::InitializeFormRV300_Extension), settingForm,
        qOverload<int, int, int>(&SettingForm::InitializeFormRV300_Extension));
    m_connections.link("MainForm::SetSettingEnable(bool) -> SettingForm::SetSettingEnable(bool)",
        mainForm, qOverload<bool>(&MainForm::SetSettingEnable), settingForm,
        qOverload<bool>(&SettingForm::SetSettingEnable));
    m_connections.link("MainForm::InitializeFormRV300_RESOLUTION(int) -> "
                       "SettingForm::InitializeFormRV300_RESOLUTION(int)",
        mainForm, qOverload<int>(&MainForm::InitializeFormRV300_RESOLUTION), settingForm,
        qOverload<int>(&SettingForm::InitializeFormRV300_RESOLUTION));
    m_connections.link("MainForm::InitializeFormRV300_POWERFREQUENCY(int) -> "
                       "SettingForm::InitializeFormRV300_POWERFREQUENCY(int)",
        mainForm, qOverload<int>(&MainForm::InitializeFormRV300_POWERFREQUENCY), settingForm,
        qOverload<int>(&SettingForm::InitializeFormRV300_POWERFREQUENCY));

    // MainForm -> ConfigForm
    m_connections.link(
        "MainForm::UpdateKV110Status(bool) -> ConfigForm::UpdateDeviceInformation(bool)", mainForm,
        qOverload<bool>(&MainForm::UpdateKV110Status), configForm,
        qOverload<bool>(&ConfigForm::UpdateDeviceInformation));

    // MainForm -> RTSPIPVer2Form
    m_connections.link("MainForm::ClearLeftButton() -> RTSPIPVer2Form::CloseListIPForm()", mainForm,
        qOverload<>(&MainForm::ClearLeftButton), rtspIPVer2Form,
        qOverload<>(&RTSPIPVer2Form::CloseListIPForm));

    // MainForm -> AboutForm
    m_connections.link("MainForm::ShowAboutForm() -> AboutForm::AboutFormShow()", mainForm,
        qOverload<>(&MainForm::ShowAboutForm), aboutForm, qOverload<>(&AboutForm::AboutFormShow));

    // MainForm -> RTSPIPForm
    m_connections.link("MainForm::ShowRTSPIPForm() -> RTSPIPForm::RTSPIPFormShow()", mainForm,
        qOverload<>(&MainForm::ShowRTSPIPForm), rtspIPForm,
        qOverload<>(&RTSPIPForm::RTSPIPFormShow));
    // The address is a char pointer, so the sender's buffer must hold until the slot is done with
    // it. RTSPIPForm asks through GetRTSPIP(), which has no arguments, and so entries come in
    // through this separate signal.
    m_connections.link(
        "MainForm::AddIPAddress(char *, int) -> RTSPIPForm::AddIPAddress(char *, int)", mainForm,
        qOverload<char *, int>(&MainForm::AddIPAddress), rtspIPForm,
        qOverload<char *, int>(&RTSPIPForm::AddIPAddress));
    m_connections.link("MainForm::InitialFormSize() -> RTSPIPForm::InitialFormSize()", mainForm,
        qOverload<>(&MainForm::InitialFormSize), rtspIPForm,
        qOverload<>(&RTSPIPForm::InitialFormSize));

    // MainForm -> RTSPIPVer2Form
    m_connections.link("MainForm::RTSPIPVerFormShow() -> RTSPIPVer2Form::ShowRTSPIPVerForm()",
        mainForm, qOverload<>(&MainForm::RTSPIPVerFormShow), rtspIPVer2Form,
        qOverload<>(&RTSPIPVer2Form::ShowRTSPIPVerForm));
    m_connections.link(
        "MainForm::InitialRtspipver2Form() -> RTSPIPVer2Form::InitialRtspipver2Form()", mainForm,
        qOverload<>(&MainForm::InitialRtspipver2Form), rtspIPVer2Form,
        qOverload<>(&RTSPIPVer2Form::InitialRtspipver2Form));
    // The newer IP form takes its address as a QString, which keeps its own hold on the text, so
    // the sender's variable may change right after the emit. The signal and the slot have
    // different names here.
    m_connections.link(
        "MainForm::AddNewIPAddress(QString, int) -> RTSPIPVer2Form::AddIPAddress(QString, int)",
        mainForm, qOverload<QString, int>(&MainForm::AddNewIPAddress), rtspIPVer2Form,
        qOverload<QString, int>(&RTSPIPVer2Form::AddIPAddress));
    // CloseListIPForm() can be reached in three ways: by this signal, by
    // MainForm::ClearLeftButton() and by PreviewForm::CloseRTSPIPXXXForm(). It may well be called
    // when the list is not open.
    m_connections.link("MainForm::CloseListIPForm() -> RTSPIPVer2Form::CloseListIPForm()", mainForm,
        qOverload<>(&MainForm::CloseListIPForm), rtspIPVer2Form,
        qOverload<>(&RTSPIPVer2Form::CloseListIPForm));
    m_connections.link("MainForm::EnableListIP() -> RTSPIPVer2Form::EnableListIP()", mainForm,
        qOverload<>(&MainForm::EnableListIP), rtspIPVer2Form,
        qOverload<>(&RTSPIPVer2Form::EnableListIP));

    // MainForm -> ConfigForm
    m_connections.link("MainForm::ClearLeftButton() -> ConfigForm::CloseConfigForm()", mainForm,
        qOverload<>(&MainForm::ClearLeftButton), configForm,
        qOverload<>(&ConfigForm::CloseConfigForm));

    // MainForm -> ErrorForm
    m_connections.link(
        "MainForm::setErrorMessage(char *, char *) -> ErrorForm::setErrorMessage(char *, char *)",
        mainForm, qOverload<char *, char *>(&MainForm::setErrorMessage), errorForm,
        qOverload<char *, char *>(&ErrorForm::setErrorMessage));
    // PreviewForm has a signal of the same name into this slot. The error form keeps no record of
    // the sender in these calls, so either hub can close a message that the other one put up.
    m_connections.link("MainForm::CloseErrorForm() -> ErrorForm::CloseErrorForm()", mainForm,
        qOverload<>(&MainForm::CloseErrorForm), errorForm, qOverload<>(&ErrorForm::CloseErrorForm));

    // MainForm -> FrameRateForm
    m_connections.link("MainForm::CloseFrameRateForm() -> FrameRateForm::CloseStatusForm()",
        mainForm, qOverload<>(&MainForm::CloseFrameRateForm), frameRateForm,
        qOverload<>(&FrameRateForm::CloseStatusForm));

    // optionform_4k -> MainForm
    m_connections.link("optionform_4k::OptionsFormClose() -> MainForm::OptionsFormClose()",
        optionForm, qOverload<>(&optionform_4k::OptionsFormClose), mainForm,
        qOverload<>(&MainForm::OptionsFormClose));

    // optionform_4k -> SettingForm
    m_connections.link(
        "optionform_4k::SwitchResolution(int) -> SettingForm::ResolutionComboBoxOnChange(int)",
        optionForm, qOverload<int>(&optionform_4k::SwitchResolution), settingForm,
        qOverload<int>(&SettingForm::ResolutionComboBoxOnChange));

    // PreviewForm -> SettingForm
    m_connections.link("PreviewForm::PreviewFormCloseTrigger() -> SettingForm::CloseSettingForm()",
        previewForm, qOverload<>(&PreviewForm::PreviewFormCloseTrigger), settingForm,
        qOverload<>(&SettingForm::CloseSettingForm));

    // PreviewForm -> MTBForm
    m_connections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> MTBForm::UpdateFormSize(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), mtbForm,
        qOverload<int, int>(&MTBForm::UpdateFormSize));

    // PreviewForm -> PreviewForm
    m_connections.link("PreviewForm::SignalsUpdateTimeLapseStatus(bool) -> "
                       "PreviewForm::UpdateTimeLapseStatus(bool)",
        previewForm, qOverload<bool>(&PreviewForm::SignalsUpdateTimeLapseStatus), previewForm,
        qOverload<bool>(&PreviewForm::UpdateTimeLapseStatus));

    // PreviewForm -> optionform_4k
    m_connections.link(
        "PreviewForm::StartGrabFrameFromTR1XX() -> optionform_4k::SwitchUVCDeviceToCamera()",
        previewForm, qOverload<>(&PreviewForm::StartGrabFrameFromTR1XX), optionForm,
        qOverload<>(&optionform_4k::SwitchUVCDeviceToCamera));
    // Paired with SwitchUVCDeviceToCamera() above and, like it, called after MainForm's slot for
    // the same signal. The two have to stay connected together, or the device would be switched in
    // one direction and not back.
    m_connections.link(
        "PreviewForm::StopGrabFrameFromTR1XX() -> optionform_4k::SwitchUVCDeviceToMSDC()",
        previewForm, qOverload<>(&PreviewForm::StopGrabFrameFromTR1XX), optionForm,
        qOverload<>(&optionform_4k::SwitchUVCDeviceToMSDC));

    // PreviewForm -> ConfigForm
    m_connections.link("PreviewForm::ShowConfigForm() -> ConfigForm::ConfigFormShow()", previewForm,
        qOverload<>(&PreviewForm::ShowConfigForm), configForm,
        qOverload<>(&ConfigForm::ConfigFormShow));

    // PreviewForm -> LSForm
    m_connections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> LSForm::UpdateFormSize(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), lsForm,
        qOverload<int, int>(&LSForm::UpdateFormSize));

    // PreviewForm -> RTSPIPVer2Form
    m_connections.link("PreviewForm::CloseRTSPIPXXXForm() -> RTSPIPVer2Form::CloseListIPForm()",
        previewForm, qOverload<>(&PreviewForm::CloseRTSPIPXXXForm), rtspIPVer2Form,
        qOverload<>(&RTSPIPVer2Form::CloseListIPForm));

    // PreviewForm -> StatusForm
    m_connections.link("PreviewForm::UpdateOffset(int, int) -> StatusForm::UpdateOffset(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::UpdateOffset), statusForm,
        qOverload<int, int>(&StatusForm::UpdateOffset));
    // The status and frame rate forms are placed by this signal with four qreal values and two
    // ints, not by PreviewFormSizeChanged(int, int) as the bars are. StatusForm is called before
    // FrameRateForm.
    m_connections.link(
        "PreviewForm::PreviewFormResizeTrigger(qreal, qreal, qreal, qreal, int, int) -> "
        "StatusForm::UpdateStatusFormPos(qreal, qreal, qreal, qreal, int, int)",
        previewForm,
        qOverload<qreal, qreal, qreal, qreal, int, int>(&PreviewForm::PreviewFormResizeTrigger),
        statusForm,
        qOverload<qreal, qreal, qreal, qreal, int, int>(&StatusForm::UpdateStatusFormPos));

    // PreviewForm -> PreviewForm
    m_connections.link(
        "PreviewForm::AnnotationToolChanged(int) -> PreviewForm::WriteAnnotationTollIni(int)",
        previewForm, qOverload<int>(&PreviewForm::AnnotationToolChanged), previewForm,
        qOverload<int>(&PreviewForm::WriteAnnotationTollIni));
    // PreviewForm and MTBForm both have a signal ClearButtonTriggered(), with different results:
    // this one calls GDIClearAll(), the bar's calls ClearAnnotationForGDI().
    m_connections.link("PreviewForm::ClearButtonTriggered() -> PreviewForm::GDIClearAll()",
        previewForm, qOverload<>(&PreviewForm::ClearButtonTriggered), previewForm,
        qOverload<>(&PreviewForm::GDIClearAll));
    // The signal's name speaks of both sides, but this connection leads to the left side alone.
    // The right side has to be cleared by another path.
    m_connections.link("PreviewForm::ClearLeftRightButton() -> PreviewForm::ClearLeftButton()",
        previewForm, qOverload<>(&PreviewForm::ClearLeftRightButton), previewForm,
        qOverload<>(&PreviewForm::ClearLeftButton));
    // Sender and receiver are the same object. The detour through a signal lets code that emits
    // ClearAnnotation() use the same slot as MainForm and the bar.
    m_connections.link("PreviewForm::ClearAnnotation() -> PreviewForm::ClearAnnotationForGDI()",
        previewForm, qOverload<>(&PreviewForm::ClearAnnotation), previewForm,
        qOverload<>(&PreviewForm::ClearAnnotationForGDI));

    // PreviewForm -> SettingForm
    m_connections.link("PreviewForm::SignalsUpdateTimeLapseStatus(bool) -> "
                       "SettingForm::UpdateTimeLapseStatus(bool)",
        previewForm, qOverload<bool>(&PreviewForm::SignalsUpdateTimeLapseStatus), settingForm,
        qOverload<bool>(&SettingForm::UpdateTimeLapseStatus));

    // PreviewForm -> LSForm
    m_connections.link("PreviewForm::FullScreenHiddenState(bool) -> LSForm::HiddenState(bool)",
        previewForm, qOverload<bool>(&PreviewForm::FullScreenHiddenState), lsForm,
        qOverload<bool>(&LSForm::HiddenState));

    // PreviewForm -> RSForm
    m_connections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> RSForm::UpdateFormSize(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), rsForm,
        qOverload<int, int>(&RSForm::UpdateFormSize));
    // FullScreenHiddenState(bool) goes to four bars in this order: LSForm, RSForm, BSForm,
    // MTBForm. A new bar needs both this connection and the one for the size, as the two signals
    // are independent.
    m_connections.link("PreviewForm::FullScreenHiddenState(bool) -> RSForm::HiddenState(bool)",
        previewForm, qOverload<bool>(&PreviewForm::FullScreenHiddenState), rsForm,
        qOverload<bool>(&RSForm::HiddenState));

    // PreviewForm -> BSForm
    m_connections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> BSForm::UpdateFormSize(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), bsForm,
        qOverload<int, int>(&BSForm::UpdateFormSize));
    m_connections.link("PreviewForm::FullScreenHiddenState(bool) -> BSForm::HiddenState(bool)",
        previewForm, qOverload<bool>(&PreviewForm::FullScreenHiddenState), bsForm,
        qOverload<bool>(&BSForm::HiddenState));

    // PreviewForm -> SettingForm
    m_connections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> SettingForm::UpdateFormSize(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), settingForm,
        qOverload<int, int>(&SettingForm::UpdateFormSize));

    // PreviewForm -> MTBForm
    m_connections.link("PreviewForm::FullScreenHiddenState(bool) -> MTBForm::HiddenState(bool)",
        previewForm, qOverload<bool>(&PreviewForm::FullScreenHiddenState), mtbForm,
        qOverload<bool>(&MTBForm::HiddenState));
    // The bar's playback button is controlled by a pair of signals whose names do not match:
    // HiddenPlaybackStateButton() hides it, ShowPlaybackState() shows it.
    m_connections.link(
        "PreviewForm::HiddenPlaybackStateButton() -> MTBForm::HiddenPlaybackStateButton()",
        previewForm, qOverload<>(&PreviewForm::HiddenPlaybackStateButton), mtbForm,
        qOverload<>(&MTBForm::HiddenPlaybackStateButton));
    m_connections.link("PreviewForm::ShowPlaybackState() -> MTBForm::ShowPlaybackStateButton()",
        previewForm, qOverload<>(&PreviewForm::ShowPlaybackState), mtbForm,
        qOverload<>(&MTBForm::ShowPlaybackStateButton));
    m_connections.link(
        "PreviewForm::SetMTBButtonForRecord(bool) -> MTBForm::SetMTBButtonForRecord(bool)",
        previewForm, qOverload<bool>(&PreviewForm::SetMTBButtonForRecord), mtbForm,
        qOverload<bool>(&MTBForm::SetMTBButtonForRecord));

    // PreviewForm -> RTSPIPVer2Form
    m_connections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> RTSPIPVer2Form::UpdateFormSize(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), rtspIPVer2Form,
        qOverload<int, int>(&RTSPIPVer2Form::UpdateFormSize));

    // PreviewForm -> MTBForm
    m_connections.link("PreviewForm::DisableAllButton(bool) -> MTBForm::DisableAllButton(bool)",
        previewForm, qOverload<bool>(&PreviewForm::DisableAllButton), mtbForm,
        qOverload<bool>(&MTBForm::DisableAllButton));
    // Works beside DisableAllButton(bool) and concerns the close button by itself. Both pass true
    // for disabling, the opposite of an enable flag such as the one of
    // SetMTBButtonForRecord(bool).
    m_connections.link(
        "PreviewForm::DisableMTBCloseButton(bool) -> MTBForm::DisableMTBCloseButton(bool)",
        previewForm, qOverload<bool>(&PreviewForm::DisableMTBCloseButton), mtbForm,
        qOverload<bool>(&MTBForm::DisableMTBCloseButton));
    // The full screen flag is kept in MTBForm, and the bar is what tells PreviewForm about the
    // mode through FullScreenButtonPress(int). Leaving full screen is therefore asked of the bar
    // as if its button had been clicked, instead of being done in PreviewForm behind its back.
    m_connections.link("PreviewForm::signal_ExitFullScreen() -> MTBForm::FullScreenButtonClick()",
        previewForm, qOverload<>(&PreviewForm::signal_ExitFullScreen), mtbForm,
        qOverload<>(&MTBForm::FullScreenButtonClick));

    // PreviewForm -> ErrorForm
    m_connections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> ErrorForm::UpdateFormSize(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), errorForm,
        qOverload<int, int>(&ErrorForm::UpdateFormSize));

    // PreviewForm -> ConfigForm
    m_connections.link("PreviewForm::CloseRTSPIPXXXForm() -> ConfigForm::CloseConfigForm()",
        previewForm, qOverload<>(&PreviewForm::CloseRTSPIPXXXForm), configForm,
        qOverload<>(&ConfigForm::CloseConfigForm));
    // Last of the eight receivers of PreviewFormSizeChanged(int, int), after MTBForm, LSForm,
    // RSForm, BSForm, SettingForm, RTSPIPVer2Form and ErrorForm. All of them get the same width
    // and height; with direct calls one resize runs all eight slots before the emit returns.
    m_connections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> ConfigForm::UpdateFormSize(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), configForm,
        qOverload<int, int>(&ConfigForm::UpdateFormSize));

    // PreviewForm -> ErrorForm
    m_connections.link("PreviewForm::setErrorMessage(char *, char *) -> "
                       "ErrorForm::setErrorMessage(char *, char *)",
        previewForm, qOverload<char *, char *>(&PreviewForm::setErrorMessage), errorForm,
        qOverload<char *, char *>(&ErrorForm::setErrorMessage));
    m_connections.link("PreviewForm::CloseErrorForm() -> ErrorForm::CloseErrorForm()", previewForm,
        qOverload<>(&PreviewForm::CloseErrorForm), errorForm,
        qOverload<>(&ErrorForm::CloseErrorForm));
    // The text is a char pointer as with the error messages, so it must stay valid during the
    // call. It shares the error form, so a loading text and an error text compete for one window.
    m_connections.link(
        "PreviewForm::setLoadingMessage(char *) -> ErrorForm::setLoadingMessage(char *)",
        previewForm, qOverload<char *>(&PreviewForm::setLoadingMessage), errorForm,
        qOverload<char *>(&ErrorForm::setLoadingMessage));

    // PreviewForm -> FrameRateForm
    m_connections.link(
        "PreviewForm::PreviewFormResizeTrigger(qreal, qreal, qreal, qreal, int, int) -> "
        "FrameRateForm::UpdateStatusFormPos(qreal, qreal, qreal, qreal, int, int)",
        previewForm,
        qOverload<qreal, qreal, qreal, qreal, int, int>(&PreviewForm::PreviewFormResizeTrigger),
        frameRateForm,
        qOverload<qreal, qreal, qreal, qreal, int, int>(&FrameRateForm::UpdateStatusFormPos));
    m_connections.link("PreviewForm::ShowFrameRateForm() -> FrameRateForm::ShowStatusForm()",
        previewForm, qOverload<>(&PreviewForm::ShowFrameRateForm), frameRateForm,
        qOverload<>(&FrameRateForm::ShowStatusForm));
    m_connections.link("PreviewForm::CloseFrameRateForm() -> FrameRateForm::CloseStatusForm()",
        previewForm, qOverload<>(&PreviewForm::CloseFrameRateForm), frameRateForm,
        qOverload<>(&FrameRateForm::CloseStatusForm));
    // The signal is called UpdateFrameRateText1 and the slot UpdateFrameRateText; the QString
    // argument is the same.
    m_connections.link(
        "PreviewForm::UpdateFrameRateText1(QString) -> FrameRateForm::UpdateFrameRateText(QString)",
        previewForm, qOverload<QString>(&PreviewForm::UpdateFrameRateText1), frameRateForm,
        qOverload<QString>(&FrameRateForm::UpdateFrameRateText));
    m_connections.link("PreviewForm::UpdateFrameRateFullScreen(bool) -> "
                       "FrameRateForm::UpdateFrameRateFullScreen(bool)",
        previewForm, qOverload<bool>(&PreviewForm::UpdateFrameRateFullScreen), frameRateForm,
        qOverload<bool>(&FrameRateForm::UpdateFrameRateFullScreen));

    // PreviewForm -> ResizeForm
    m_connections.link(
        "PreviewForm::PreviewFormResizeTriggerToResizeForm(int, int, qreal, qreal, int, int) -> "
        "ResizeForm::UpdateResizeFormPos(int, int, qreal, qreal, int, int)",
        previewForm,
        qOverload<int, int, qreal, qreal, int, int>(
            &PreviewForm::PreviewFormResizeTriggerToResizeForm),
        resizeForm, qOverload<int, int, qreal, qreal, int, int>(&ResizeForm::UpdateResizeFormPos));
    m_connections.link(
        "PreviewForm::FullScreenForResizeForm(bool) -> ResizeForm::FullScreenForResizeForm(bool)",
        previewForm, qOverload<bool>(&PreviewForm::FullScreenForResizeForm), resizeForm,
        qOverload<bool>(&ResizeForm::FullScreenForResizeForm));
    // PreviewForm and ResizeForm tell each other about moves: this way here, the other way through
    // MovePositionForPreviewForm(int, int) at the end. Neither slot may answer each call by
    // emitting its own move signal, or direct connections would recurse without end.
    m_connections.link("PreviewForm::MovePositionForResizeForm(int, int) -> "
                       "ResizeForm::MovePositionForResizeForm(int, int)",
        previewForm, qOverload<int, int>(&PreviewForm::MovePositionForResizeForm), resizeForm,
        qOverload<int, int>(&ResizeForm::MovePositionForResizeForm));
    // The frame is a window of its own and no child of the main window, so it does not vanish with
    // it as the bars do. It has to be told of a change in the minimized state.
    m_connections.link("PreviewForm::ChangeMinimize(bool) -> ResizeForm::ChangeMinimize(bool)",
        previewForm, qOverload<bool>(&PreviewForm::ChangeMinimize), resizeForm,
        qOverload<bool>(&ResizeForm::ChangeMinimize));

    // SettingForm -> MainForm
    m_connections.link(
        "SettingForm::SwitchResolutionTriggerSignals(int) -> MainForm::SwitchResolutionSlot(int)",
        settingForm, qOverload<int>(&SettingForm::SwitchResolutionTriggerSignals), mainForm,
        qOverload<int>(&MainForm::SwitchResolutionSlot));
    // Informs MainForm that the page is closed, in the same slot that
    // PreviewForm::CloseSettingForm() uses. The order to close travels the other way, through
    // SignalForSettingFormClose().
    m_connections.link("SettingForm::SettingFormCloseSignals() -> MainForm::SettingFormClose()",
        settingForm, qOverload<>(&SettingForm::SettingFormCloseSignals), mainForm,
        qOverload<>(&MainForm::SettingFormClose));
    // SettingForm holds no connection for this value to PreviewForm; it asks MainForm, which
    // answers through the reference before the emit returns.
    m_connections.link(
        "SettingForm::SynDeviceModelSignals(DWORD &) -> MainForm::SynDeviceModel(DWORD &)",
        settingForm, qOverload<DWORD &>(&SettingForm::SynDeviceModelSignals), mainForm,
        qOverload<DWORD &>(&MainForm::SynDeviceModel));
    m_connections.link(
        "SettingForm::RTSPClientCommandSignals(int, int) -> MainForm::RTSPClientCommand(int, int)",
        settingForm, qOverload<int, int>(&SettingForm::RTSPClientCommandSignals), mainForm,
        qOverload<int, int>(&MainForm::RTSPClientCommand));
    // Register writes from the settings page join those of PreviewForm and ConfigForm in one slot,
    // so the three numbers must be in the same order everywhere.
    m_connections.link("SettingForm::WriteASIC_RV300Signals(uint, uint, int) -> "
                       "MainForm::WriteASIC_RV300(uint, uint, int)",
        settingForm, qOverload<uint, uint, int>(&SettingForm::WriteASIC_RV300Signals), mainForm,
        qOverload<uint, uint, int>(&MainForm::WriteASIC_RV300));
    m_connections.link(
        "SettingForm::FactoryResetForRV300Signals() -> MainForm::FactoryResetForRV300()",
        settingForm, qOverload<>(&SettingForm::FactoryResetForRV300Signals), mainForm,
        qOverload<>(&MainForm::FactoryResetForRV300));

    // SettingForm -> PreviewForm
    m_connections.link("SettingForm::StopGrabBeforeSwitchResolutionSignals(bool) -> "
                       "PreviewForm::StopPreviewForReleaseFilter(bool)",
        settingForm, qOverload<bool>(&SettingForm::StopGrabBeforeSwitchResolutionSignals),
        previewForm, qOverload<bool>(&PreviewForm::StopPreviewForReleaseFilter));
    // The busy flag comes back through the reference, so the slot must have run when the page
    // tests it. The receiver carries the same name as the signal, Signals included, but belongs to
    // PreviewForm.
    m_connections.link(
        "SettingForm::QueryBusyStateSignals(bool &) -> PreviewForm::QueryBusyStateSignals(bool &)",
        settingForm, qOverload<bool &>(&SettingForm::QueryBusyStateSignals), previewForm,
        qOverload<bool &>(&PreviewForm::QueryBusyStateSignals));

    // StatusForm -> PreviewForm
    m_connections.link(
        "StatusForm::UpdateRecordStatus(bool) -> PreviewForm::UpdateRecordStatus(bool)", statusForm,
        qOverload<bool>(&StatusForm::UpdateRecordStatus), previewForm,
        qOverload<bool>(&PreviewForm::UpdateRecordStatus));

    // ConfigForm -> MainForm
    m_connections.link("ConfigForm::SynDeviceModel(DWORD &) -> MainForm::SynDeviceModel(DWORD &)",
        configForm, qOverload<DWORD &>(&ConfigForm::SynDeviceModel), mainForm,
        qOverload<DWORD &>(&MainForm::SynDeviceModel));
    // ConfigForm takes the same path as SettingForm: both write through MainForm's slot, though
    // both also hold the shared settings camera given to them in the constructor.
    m_connections.link("ConfigForm::WriteASIC_RV300Signals(uint, uint, int) -> "
                       "MainForm::WriteASIC_RV300(uint, uint, int)",
        configForm, qOverload<uint, uint, int>(&ConfigForm::WriteASIC_RV300Signals), mainForm,
        qOverload<uint, uint, int>(&MainForm::WriteASIC_RV300));

    // MTBForm -> PreviewForm
    m_connections.link("MTBForm::PreviewFormButtonPress() -> PreviewForm::MTBPreviewButtonPress()",
        mtbForm, qOverload<>(&MTBForm::PreviewFormButtonPress), previewForm,
        qOverload<>(&PreviewForm::MTBPreviewButtonPress));
    // Three slots hear the playback tab, in this order: MTBPlaybackFormButtonPress(),
    // ClearLeftButton(), ClearRightButton(). The page change comes first and the side buttons are
    // cleared after it.
    m_connections.link(
        "MTBForm::PlaybackFormButtonPress() -> PreviewForm::MTBPlaybackFormButtonPress()", mtbForm,
        qOverload<>(&MTBForm::PlaybackFormButtonPress), previewForm,
        qOverload<>(&PreviewForm::MTBPlaybackFormButtonPress));
    m_connections.link("MTBForm::AboutFormButtonPress() -> PreviewForm::MTBAboutFormButtonPress()",
        mtbForm, qOverload<>(&MTBForm::AboutFormButtonPress), previewForm,
        qOverload<>(&PreviewForm::MTBAboutFormButtonPress));
    // The mode arrives as an int and not as a bool, so the slot has to test for the values that
    // the bar sends.
    m_connections.link(
        "MTBForm::FullScreenButtonPress(int) -> PreviewForm::MTBFullScreenButtonPress(int)",
        mtbForm, qOverload<int>(&MTBForm::FullScreenButtonPress), previewForm,
        qOverload<int>(&PreviewForm::MTBFullScreenButtonPress));
    m_connections.link("MTBForm::CloseButtonPress() -> PreviewForm::MTBCloseButtonPress()", mtbForm,
        qOverload<>(&MTBForm::CloseButtonPress), previewForm,
        qOverload<>(&PreviewForm::MTBCloseButtonPress));
    // Goes straight to PreviewForm's slot and not through MainForm::ClearLeftButton(), so the
    // other two receivers of that signal, in RTSPIPVer2Form and ConfigForm, are not called by this
    // link.
    m_connections.link("MTBForm::PlaybackFormButtonPress() -> PreviewForm::ClearLeftButton()",
        mtbForm, qOverload<>(&MTBForm::PlaybackFormButtonPress), previewForm,
        qOverload<>(&PreviewForm::ClearLeftButton));
    m_connections.link("MTBForm::PlaybackFormButtonPress() -> PreviewForm::ClearRightButton()",
        mtbForm, qOverload<>(&MTBForm::PlaybackFormButtonPress), previewForm,
        qOverload<>(&PreviewForm::ClearRightButton));
    // For the options tab the order is turned round: both sides are cleared first, and
    // BeforeMTBOptionsFormButtonPress(), connected further down, is called last. Moving that later
    // link up here would change what it finds when it runs.
    m_connections.link("MTBForm::OptionsFormButtonPress() -> PreviewForm::ClearLeftButton()",
        mtbForm, qOverload<>(&MTBForm::OptionsFormButtonPress), previewForm,
        qOverload<>(&PreviewForm::ClearLeftButton));
    m_connections.link("MTBForm::OptionsFormButtonPress() -> PreviewForm::ClearRightButton()",
        mtbForm, qOverload<>(&MTBForm::OptionsFormButtonPress), previewForm,
        qOverload<>(&PreviewForm::ClearRightButton));
    // The about tab follows the playback pattern: its own slot, connected above, runs first, then
    // left and right are cleared. The live picture tab has no such links and leads to
    // MTBPreviewButtonPress() alone.
    m_connections.link("MTBForm::AboutFormButtonPress() -> PreviewForm::ClearLeftButton()", mtbForm,
        qOverload<>(&MTBForm::AboutFormButtonPress), previewForm,
        qOverload<>(&PreviewForm::ClearLeftButton));
    m_connections.link("MTBForm::AboutFormButtonPress() -> PreviewForm::ClearRightButton()",
        mtbForm, qOverload<>(&MTBForm::AboutFormButtonPress), previewForm,
        qOverload<>(&PreviewForm::ClearRightButton));
    // PreviewForm is called before StatusForm::HiddenState(int), which hears the same signal. The
    // argument is an int, unlike the bool of the HiddenState slots in the bars.
    m_connections.link("MTBForm::HiddenRecordProcess(int) -> PreviewForm::HiddenRecordProcess(int)",
        mtbForm, qOverload<int>(&MTBForm::HiddenRecordProcess), previewForm,
        qOverload<int>(&PreviewForm::HiddenRecordProcess));
    // The button behind this signal stands outside the bar's layout and has no parent widget, but
    // its press reaches PreviewForm in the same way as those of the other buttons.
    m_connections.link(
        "MTBForm::MiniScreenButtonPress() -> PreviewForm::MTBMiniScreenButtonPress()", mtbForm,
        qOverload<>(&MTBForm::MiniScreenButtonPress), previewForm,
        qOverload<>(&PreviewForm::MTBMiniScreenButtonPress));
    // The bar has two signals for closing the thumbnail, each with a slot of its own: this one and
    // CloseThunbnail(), which leads to MTBCloseThumbnail(). The spelling differs between signal
    // and slot in the second case, so a text search for one form misses the other.
    m_connections.link(
        "MTBForm::CloseThunbnailForThread() -> PreviewForm::CloseThunbnailForThread()", mtbForm,
        qOverload<>(&MTBForm::CloseThunbnailForThread), previewForm,
        qOverload<>(&PreviewForm::CloseThunbnailForThread));
    m_connections.link("MTBForm::CloseThunbnail() -> PreviewForm::MTBCloseThumbnail()", mtbForm,
        qOverload<>(&MTBForm::CloseThunbnail), previewForm,
        qOverload<>(&PreviewForm::MTBCloseThumbnail));
    // Third and last receiver of OptionsFormButtonPress(): by the time it runs, ClearLeftButton()
    // and ClearRightButton() have returned.
    m_connections.link(
        "MTBForm::OptionsFormButtonPress() -> PreviewForm::BeforeMTBOptionsFormButtonPress()",
        mtbForm, qOverload<>(&MTBForm::OptionsFormButtonPress), previewForm,
        qOverload<>(&PreviewForm::BeforeMTBOptionsFormButtonPress));
    // ResizeForm hears the same press by a connection below, after PreviewForm, so the main window
    // acts before the frame around it does.
    m_connections.link("MTBForm::WhiteButtonPress() -> PreviewForm::MTBWhiteButtonPress()", mtbForm,
        qOverload<>(&MTBForm::WhiteButtonPress), previewForm,
        qOverload<>(&PreviewForm::MTBWhiteButtonPress));
    m_connections.link("MTBForm::ClearButtonTriggered() -> PreviewForm::ClearAnnotationForGDI()",
        mtbForm, qOverload<>(&MTBForm::ClearButtonTriggered), previewForm,
        qOverload<>(&PreviewForm::ClearAnnotationForGDI));

    // MTBForm -> StatusForm
    m_connections.link("MTBForm::HiddenRecordProcess(int) -> StatusForm::HiddenState(int)", mtbForm,
        qOverload<int>(&MTBForm::HiddenRecordProcess), statusForm,
        qOverload<int>(&StatusForm::HiddenState));

    // MTBForm -> ResizeForm
    m_connections.link("MTBForm::WhiteButtonPress() -> ResizeForm::MTBWhiteButtonPress()", mtbForm,
        qOverload<>(&MTBForm::WhiteButtonPress), resizeForm,
        qOverload<>(&ResizeForm::MTBWhiteButtonPress));

    // LSForm -> PreviewForm
    m_connections.link("LSForm::resizeWidth(int) -> PreviewForm::LResizeWidth(int)", lsForm,
        qOverload<int>(&LSForm::resizeWidth), previewForm,
        qOverload<int>(&PreviewForm::LResizeWidth));

    // RSForm -> PreviewForm
    m_connections.link("RSForm::resizeWidth(int) -> PreviewForm::RResizeWidth(int)", rsForm,
        qOverload<int>(&RSForm::resizeWidth), previewForm,
        qOverload<int>(&PreviewForm::RResizeWidth));

    // BSForm -> PreviewForm
    m_connections.link("BSForm::resizeHeight(int) -> PreviewForm::BResizeHeight(int)", bsForm,
        qOverload<int>(&BSForm::resizeHeight), previewForm,
        qOverload<int>(&PreviewForm::BResizeHeight));

    // MainForm -> MainForm
    m_connections.link("MainForm::USBButtonclick() -> MainForm::PreviewButtonPress()", mainForm,
        qOverload<>(&MainForm::USBButtonclick), mainForm,
        qOverload<>(&MainForm::PreviewButtonPress));

    // RTSPIPVer2Form -> MainForm
    m_connections.link("RTSPIPVer2Form::ChangeStateModeBitmapImage_RTSP(int) -> "
                       "MainForm::ChangeStateModeBitmapImage_RTSP(int)",
        rtspIPVer2Form, qOverload<int>(&RTSPIPVer2Form::ChangeStateModeBitmapImage_RTSP), mainForm,
        qOverload<int>(&MainForm::ChangeStateModeBitmapImage_RTSP));
    // The signal's bool and text go unchanged to a slot with a quite different name; searching for
    // SearchWindowClicked in MainForm finds nothing.
    m_connections.link("RTSPIPVer2Form::SearchWindowClicked(QString, bool) -> "
                       "MainForm::RTSPClientGetServerInfo(QString, bool)",
        rtspIPVer2Form, qOverload<QString, bool>(&RTSPIPVer2Form::SearchWindowClicked), mainForm,
        qOverload<QString, bool>(&MainForm::RTSPClientGetServerInfo));
    m_connections.link("RTSPIPVer2Form::RefreshWindowList(int) -> MainForm::RefreshWindowList(int)",
        rtspIPVer2Form, qOverload<int>(&RTSPIPVer2Form::RefreshWindowList), mainForm,
        qOverload<int>(&MainForm::RefreshWindowList));
    m_connections.link(
        "RTSPIPVer2Form::RTSPUpdateServerInfo(int) -> MainForm::RTSPUpdateServerInfo(int)",
        rtspIPVer2Form, qOverload<int>(&RTSPIPVer2Form::RTSPUpdateServerInfo), mainForm,
        qOverload<int>(&MainForm::RTSPUpdateServerInfo));

    // RTSPIPForm -> MainForm
    m_connections.link("RTSPIPForm::ChangeStateModeBitmapImage_RTSP(int) -> "
                       "MainForm::ChangeStateModeBitmapImage_RTSP(int)",
        rtspIPForm, qOverload<int>(&RTSPIPForm::ChangeStateModeBitmapImage_RTSP), mainForm,
        qOverload<int>(&MainForm::ChangeStateModeBitmapImage_RTSP));
    // No argument and no result: the answer to this question comes in one entry at a time through
    // AddIPAddress(char *, int).
    m_connections.link("RTSPIPForm::GetRTSPIP() -> MainForm::GetRTSPIP()", rtspIPForm,
        qOverload<>(&RTSPIPForm::GetRTSPIP), mainForm, qOverload<>(&MainForm::GetRTSPIP));

    // ResizeForm -> PreviewForm
    m_connections.link("ResizeForm::resizeR_Width(int) -> PreviewForm::RResizeWidth(int)",
        resizeForm, qOverload<int>(&ResizeForm::resizeR_Width), previewForm,
        qOverload<int>(&PreviewForm::RResizeWidth));
    // Dragging the left edge of the frame uses LResizeWidth_RF(int), while LSForm's left edge uses
    // LResizeWidth(int). The right and bottom edges are different: there the frame shares
    // RResizeWidth(int) and BResizeHeight(int) with RSForm and BSForm, so a change in those two
    // slots affects both ways of dragging.
    m_connections.link("ResizeForm::resizeL_Width(int) -> PreviewForm::LResizeWidth_RF(int)",
        resizeForm, qOverload<int>(&ResizeForm::resizeL_Width), previewForm,
        qOverload<int>(&PreviewForm::LResizeWidth_RF));
    m_connections.link("ResizeForm::resizeB_Height(int) -> PreviewForm::BResizeHeight(int)",
        resizeForm, qOverload<int>(&ResizeForm::resizeB_Height), previewForm,
        qOverload<int>(&PreviewForm::BResizeHeight));
    // The top edge can be dragged by the frame alone; no bar has a signal into TResizeHeight(int).
    m_connections.link("ResizeForm::resizeT_Height(int) -> PreviewForm::TResizeHeight(int)",
        resizeForm, qOverload<int>(&ResizeForm::resizeT_Height), previewForm,
        qOverload<int>(&PreviewForm::TResizeHeight));
    // The return path of MovePositionForResizeForm(int, int): a move that starts at the frame
    // takes the main window along. Both ends must read the two ints in the same way, as positions
    // or as distances, and in the same order.
    m_connections.link("ResizeForm::MovePositionForPreviewForm(int, int) -> "
                       "PreviewForm::MovePositionForPreviewForm(int, int)",
        resizeForm, qOverload<int, int>(&ResizeForm::MovePositionForPreviewForm), previewForm,
        qOverload<int, int>(&PreviewForm::MovePositionForPreviewForm));
}
