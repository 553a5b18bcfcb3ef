/*
 * Starts the Qt application, prepares language, font and command-line settings, then builds three
 * forms and runs the event loop until it ends. The controller, the live view and the frame-rate
 * label are joined in connectLiveView by signals and slots. Commands run from MainForm to
 * PreviewForm, reports run back, and both drive the label. The order in main matters: settings
 * come before the forms that may read them, and the wiring comes before the window is shown.
 */
#include "app/MainForm.h"
#include "app/RegIniInfo.h"
#include "app/SettingsStore.h"
#include "app/StartupSteps.h"
#include "liveview/FrameRateForm.h"
#include "liveview/PreviewForm.h"
#include "platform/AppPaths.h"
#include "platform/Log.h"

#include <QApplication>
#include <QTranslator>

namespace {

// The live view's part of the wiring between the controller and the main window.
void connectLiveView(MainForm &mainForm, PreviewForm &preview, FrameRateForm &frameRate)
{
    // Commands from the controller to the live view. A signal raised before its connect call
    // reaches no slot, and a second call of this function would make each slot run twice per
    // signal.
    QObject::connect(
        &mainForm, &MainForm::SetPreviewFormVisible, &preview, &PreviewForm::DisplayForm);
    QObject::connect(&mainForm, &MainForm::StartPreviewVideo, &preview, &PreviewForm::StartPreview);
    QObject::connect(
        &mainForm, &MainForm::StopPreviewVideo, &preview, &PreviewForm::StopPreview_4K);
    QObject::connect(&mainForm, &MainForm::SwitchResolutionTrigger, &preview,
        &PreviewForm::SwitchResolutionSlot);
    QObject::connect(
        &mainForm, &MainForm::UpdateKV110Status, &preview, &PreviewForm::UpdateDeviceInformation);
    QObject::connect(&mainForm, &MainForm::signal_StopRecordAndTimeLapse, &preview,
        &PreviewForm::slot_processStopRecordAndTimeLapse);
    QObject::connect(
        &mainForm, &MainForm::CloseFrameRatethread, &preview, &PreviewForm::CloseFrameRatethread);
    QObject::connect(
        &mainForm, &MainForm::StopFrameNumberTimer, &preview, &PreviewForm::StopFrameNumberTimer);
    QObject::connect(&mainForm, &MainForm::StartPreviewVideoForRetry, &preview,
        &PreviewForm::StartPreviewVideoForRetry);
    QObject::connect(&mainForm, &MainForm::ResetGetDirectXObjectState, &preview,
        &PreviewForm::ResetGetDirectXObjectState);

    // Reports from the live view back to the controller. The two forms share no return values
    // here, so an outcome such as a finished recording arrives as a signal of its own.
    QObject::connect(&preview, &PreviewForm::signal_FreePreviewComplete, &mainForm,
        &MainForm::slot_FreePreviewComplete);
    QObject::connect(&preview, &PreviewForm::signal_stopRecordFinish, &mainForm,
        &MainForm::slot_StopRecordFinished);
    QObject::connect(
        &preview, &PreviewForm::StoragePathChanged, &mainForm, &MainForm::UpdateStoragePath);
    QObject::connect(
        &preview, &PreviewForm::UpdateLogoStatus, &mainForm, &MainForm::UpdateLogoStatus);
    QObject::connect(&preview, &PreviewForm::SynDeviceModel, &mainForm, &MainForm::SynDeviceModel);
    // Despite the similar name, this signal does not reach the preview's own StopPreview_4K slot.
    // It goes to the controller's PreviewButtonPress, while StopPreview_4K is wired to
    // StopPreviewVideo above.
    QObject::connect(
        &preview, &PreviewForm::signal_StopPreview_4K, &mainForm, &MainForm::PreviewButtonPress);

    // The label can be closed from two sides, by the controller here and by the preview below, so
    // CloseStatusForm may be called when the label is already closed.
    QObject::connect(
        &mainForm, &MainForm::CloseFrameRateForm, &frameRate, &FrameRateForm::CloseStatusForm);
    QObject::connect(&preview, &PreviewForm::PreviewFormResizeTrigger, &frameRate,
        &FrameRateForm::UpdateStatusFormPos);
    QObject::connect(
        &preview, &PreviewForm::ShowFrameRateForm, &frameRate, &FrameRateForm::ShowStatusForm);
    QObject::connect(
        &preview, &PreviewForm::CloseFrameRateForm, &frameRate, &FrameRateForm::CloseStatusForm);
    QObject::connect(&preview, &PreviewForm::UpdateFrameRateText1, &frameRate,
        &FrameRateForm::UpdateFrameRateText);
    QObject::connect(&preview, &PreviewForm::UpdateFrameRateFullScreen, &frameRate,
        &FrameRateForm::UpdateFrameRateFullScreen);

    // Freeze, recording and time lapse.
    QObject::connect(&mainForm, &MainForm::SignalForFreeze, &preview, &PreviewForm::Freeze);
    QObject::connect(&mainForm, &MainForm::SignalForUnFreeze, &preview, &PreviewForm::UnFreeze);
    QObject::connect(
        &mainForm, &MainForm::FreezScreenForNoData, &preview, &PreviewForm::FreezScreenForNoData);
    // A question and its answer: the request goes down to the preview, and the image comes back
    // through SendFreezeImage on the next connection.
    QObject::connect(
        &mainForm, &MainForm::QueryFreezeImage, &preview, &PreviewForm::QueryFreezeImage);
    QObject::connect(
        &preview, &PreviewForm::SendFreezeImage, &mainForm, &MainForm::SendFreezeImage);
    QObject::connect(&mainForm, &MainForm::SignalToStopRecord, &preview, &PreviewForm::StopRecord);
    QObject::connect(&mainForm, &MainForm::SignalToStopRecordUseRecordForm, &preview,
        &PreviewForm::SignalToStopRecordUseRecordForm);
    QObject::connect(&preview, &PreviewForm::StartRecordSignal, &mainForm, &MainForm::StartRecord);
    QObject::connect(&preview, &PreviewForm::StopRecordSignal, &mainForm, &MainForm::StopRecord);
    QObject::connect(&preview, &PreviewForm::SignalsTimeLapseButtonclicked, &mainForm,
        &MainForm::TimeLapseButtonPress);
    QObject::connect(
        &preview, &PreviewForm::signal_EnableTimeLapse, &mainForm, &MainForm::EnableTimeLapse);
    QObject::connect(
        &preview, &PreviewForm::TimeLapseFormClose, &mainForm, &MainForm::TimeLapseFormClose);
    QObject::connect(
        &mainForm, &MainForm::SignalForProcessFormShow, &preview, &PreviewForm::ProcessFormShow);
    QObject::connect(
        &mainForm, &MainForm::CreateTimeLapseTimer, &preview, &PreviewForm::CreateTimeLapseTimer);
    // Killing the timer and ending the time lapse are separate signals. In this wiring
    // SignalForTimeLapseEnd reaches only CloseProcessForm.
    QObject::connect(&mainForm, &MainForm::KillPreviewTimeLapseTimer, &preview,
        &PreviewForm::KillPreviewTimeLapseTimer);
    QObject::connect(
        &mainForm, &MainForm::SignalForTimeLapseEnd, &preview, &PreviewForm::CloseProcessForm);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt reads this attribute while the application object is built, so it has to be set before
    // that. The plugin folder is added early for the same reason: the platform plugin is loaded in
    // the constructor.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::addLibraryPath(
        kx::platform::AppPaths::besideProgram(QStringLiteral("plugins")));
    QApplication app(argc, argv);
    kx::platform::installFfmpegLogHandler();

    // A failure is only logged; the program goes on and still shows its window.
    if (PivraInitialize() != 0)
        qCWarning(kxApp, "[main] PivraInitialize fail");

    // Qt does not take ownership of an installed translator, so it lives in main until the event
    // loop has ended. The language is read before applyCommandLine receives g_RegIniInfo, so the
    // translation follows the value held at this point.
    QTranslator translator;
    StartupSteps::loadTranslation(
        translator, g_RegIniInfo.Language, StartupSteps::translationFolder());
    StartupSteps::installTranslation(translator);

    // Set ahead of the forms, so that their widgets are created with this font.
    QApplication::setFont(StartupSteps::applicationFont());
    StartupSteps::applyCommandLine(QCoreApplication::arguments(), g_RegIniInfo);

    // The hidden controller comes first: it identifies the camera and starts the heartbeat.
    MainForm mainForm;

    // The main window with the live view, and the frame-rate label on its picture.
    PreviewForm previewForm;
    FrameRateForm frameRateForm;
    // Declared after its parent, the label is destroyed first and takes itself off the parent's
    // child list. In the other order the parent would try to delete an object on the stack.
    frameRateForm.setParent(&previewForm);
    // An explicitly hidden child stays hidden when its parent is shown, so the label waits for
    // ShowFrameRateForm.
    frameRateForm.hide();
    connectLiveView(mainForm, previewForm, frameRateForm);
    previewForm.show();

    return app.exec();
}
