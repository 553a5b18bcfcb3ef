/*
 * Ties the main window to its child forms, so a press, size change or state change in one window
 * reaches the others without the forms holding pointers to each other. makeConstructorConnections
 * joins the settings, playback and cloud forms, a frame rate thread, a timer and the text dialog,
 * while makeBuilderConnections joins the live-view bars and the paint, annotation, record, process
 * and wireless forms. Many paths take two hops: a child raises a signal of PreviewForm, and
 * another link carries that signal to a second child. Endpoint pointers are read when a method
 * runs, so the objects must exist by then. When one signal has several receivers and delivery is
 * direct, Qt calls them in the order they were linked, which makes the order of the calls below
 * part of the behaviour.
 */
#include "annotation/AnnotationForm.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "annotation/TxtInputDialog.h"
#include "liveview/AboutForm.h"
#include "liveview/FrameRateThread.h"
#include "liveview/LHTBForm.h"
#include "liveview/LTBForm.h"
#include "liveview/PreviewForm.h"
#include "liveview/ProcessForm.h"
#include "liveview/RHTBForm.h"
#include "liveview/RTBForm.h"
#include "liveview/RecordForm.h"
#include "liveview/RecordTimerForm.h"
#include "liveview/SearchWindowForm.h"
#include "playback/CloudForm.h"
#include "playback/CloudUploadForm.h"
#include "playback/PicturePlaybackTBForm.h"
#include "playback/PlaybackForm.h"
#include "playback/PlaybackTBForm.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "settings/optionform_4k.h"
#include "widgets/TBButton.h"

#include <QListWidgetItem>
#include <QTimer>

// The connections between the main window, the forms it owns and their children. Relays are
// signal-to-signal connections: a child form's signal is passed on as this window's signal of
// that name, which main() connects on to the controller.

void PreviewForm::makeConstructorConnections()
{
    // optionform_4k -> PreviewForm
    m_ConstructorConnections.link(
        "optionform_4k::DirectoryButtonClicked() -> PreviewForm::DirectoryButtonClicked()",
        m_pOptionForm, qOverload<>(&optionform_4k::DirectoryButtonClicked), this,
        qOverload<>(&PreviewForm::DirectoryButtonClicked));
    // The compiler checks the two qOverload arguments but not the label, so a changed signature
    // means editing the label by hand. A label split over two literals is joined by the compiler;
    // the blank after the arrow in the first piece is what separates the arrow from "PreviewForm"
    // in the joined text.
    m_ConstructorConnections.link("optionform_4k::FactoryResetUpdateDirectoryPath(QString) -> "
                                  "PreviewForm::UpdateDirectoryPath(QString)",
        m_pOptionForm, qOverload<QString>(&optionform_4k::FactoryResetUpdateDirectoryPath), this,
        qOverload<QString>(&PreviewForm::UpdateDirectoryPath));
    // What link() returns is dropped throughout this method, whereas makeBuilderConnections
    // appends it to m_Connections. A link added here therefore can't be found or undone through
    // m_Connections.
    m_ConstructorConnections.link(
        "optionform_4k::FactoryResetAnnotation() -> PreviewForm::FactoryResetAnnotation()",
        m_pOptionForm, qOverload<>(&optionform_4k::FactoryResetAnnotation), this,
        qOverload<>(&PreviewForm::FactoryResetAnnotation));
    // Start and stop are two signals without a state argument, so both links are needed. With just
    // this one, the window would hear of a start and not of the stop that follows.
    m_ConstructorConnections.link(
        "optionform_4k::StartRTSPServerPreivew() -> PreviewForm::StartRTSPServerPreivew()",
        m_pOptionForm, qOverload<>(&optionform_4k::StartRTSPServerPreivew), this,
        qOverload<>(&PreviewForm::StartRTSPServerPreivew));
    m_ConstructorConnections.link(
        "optionform_4k::StopRTSPServerPreivew() -> PreviewForm::StopRTSPServerPreivew()",
        m_pOptionForm, qOverload<>(&optionform_4k::StopRTSPServerPreivew), this,
        qOverload<>(&PreviewForm::StopRTSPServerPreivew));
    m_ConstructorConnections.link(
        "optionform_4k::RightButtonEnable(bool) -> PreviewForm::RightButtonEnable(bool)",
        m_pOptionForm, qOverload<bool>(&optionform_4k::RightButtonEnable), this,
        qOverload<bool>(&PreviewForm::RightButtonEnable));
    // First hop of a longer path: DisableAllButton is itself a signal that makeBuilderConnections
    // joins to RTBForm and then LTBForm. A true from the settings form thus ends as
    // DisableAllButton(true) on both side bars, provided the builder links have been made.
    m_ConstructorConnections.link(
        "optionform_4k::DisableMTBButton(bool) -> PreviewForm::DisableAllButton(bool)",
        m_pOptionForm, qOverload<bool>(&optionform_4k::DisableMTBButton), this,
        qOverload<bool>(&PreviewForm::DisableAllButton));
    m_ConstructorConnections.link(
        "optionform_4k::ClearLeftRightButton() -> PreviewForm::ClearLeftRightButton()",
        m_pOptionForm, qOverload<>(&optionform_4k::ClearLeftRightButton), this,
        qOverload<>(&PreviewForm::ClearLeftRightButton));
    // Kept apart from the plain ClearLeftRightButton above. Neither signal has an argument, so
    // joining both to one receiver would lose the difference between the two cases.
    m_ConstructorConnections.link("optionform_4k::ClearLeftRightButtonForISServer() -> "
                                  "PreviewForm::ClearLeftRightButtonForISServer()",
        m_pOptionForm, qOverload<>(&optionform_4k::ClearLeftRightButtonForISServer), this,
        qOverload<>(&PreviewForm::ClearLeftRightButtonForISServer));
    // A question rather than a notice: the two answers come back through the bool references. That
    // needs direct delivery, because a queued call would run after emit has returned, too late for
    // the asker. With no receiver connected the variables stay as they were, so the asker must set
    // both before it emits.
    m_ConstructorConnections.link("optionform_4k::QueryTimerRecordState(bool &, bool &) -> "
                                  "PreviewForm::QueryTimerRecordState(bool &, bool &)",
        m_pOptionForm, qOverload<bool &, bool &>(&optionform_4k::QueryTimerRecordState), this,
        qOverload<bool &, bool &>(&PreviewForm::QueryTimerRecordState));
    // Same query pattern with one flag. If a second receiver that assigns the flag were joined to
    // this path, the one linked last would decide the answer, so a query should keep a single
    // receiver that answers.
    m_ConstructorConnections.link("optionform_4k::QueryBusyStateSignals(bool &) -> "
                                  "PreviewForm::QueryBusyStateSignals(bool &)",
        m_pOptionForm, qOverload<bool &>(&optionform_4k::QueryBusyStateSignals), this,
        qOverload<bool &>(&PreviewForm::QueryBusyStateSignals));
    m_ConstructorConnections.link(
        "optionform_4k::RestartProgram() -> PreviewForm::RestartProgram()", m_pOptionForm,
        qOverload<>(&optionform_4k::RestartProgram), this,
        qOverload<>(&PreviewForm::RestartProgram));
    // The settings form's time-lapse click raises the window's TimeLapseButtonclicked, while the
    // LTBForm signal of the same name is linked to TimeLapseButtonclickedSlot and to several other
    // receivers. A change made for one of the two clicks doesn't reach the other by itself.
    m_ConstructorConnections.link(
        "optionform_4k::TimeLapseButtonclicked(bool) -> PreviewForm::TimeLapseButtonclicked(bool)",
        m_pOptionForm, qOverload<bool>(&optionform_4k::TimeLapseButtonclicked), this,
        qOverload<bool>(&PreviewForm::TimeLapseButtonclicked));
    // Goes to SynDeviceModel2, as does the same query from ProcessForm; LTBForm's query goes to
    // SynDeviceModel. Both window members take DWORD &, so mixing them up still compiles. The
    // answer is read from the reference after emit, which again needs direct delivery.
    m_ConstructorConnections.link(
        "optionform_4k::SynDeviceModel(DWORD &) -> PreviewForm::SynDeviceModel2(DWORD &)",
        m_pOptionForm, qOverload<DWORD &>(&optionform_4k::SynDeviceModel), this,
        qOverload<DWORD &>(&PreviewForm::SynDeviceModel2));

    // PreviewForm -> optionform_4k
    m_ConstructorConnections.link(
        "PreviewForm::StoragePathChanged(QString) -> optionform_4k::UpdateStoragePath(QString)",
        this, qOverload<QString>(&PreviewForm::StoragePathChanged), m_pOptionForm,
        qOverload<QString>(&optionform_4k::UpdateStoragePath));
    // One of seven forms this method joins to PreviewFormSizeChanged; makeBuilderConnections adds
    // the window's own PreviewFormSizeChangedGloab as a further receiver. An emitted (1280, 720)
    // arrives as the same pair at each of them, so the forms do their own placing from the window
    // size.
    m_ConstructorConnections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> optionform_4k::UpdateFormSize(int, int)",
        this, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), m_pOptionForm,
        qOverload<int, int>(&optionform_4k::UpdateFormSize));

    // PreviewForm -> PlaybackForm
    m_ConstructorConnections.link(
        "PreviewForm::StoragePathChanged(QString) -> PlaybackForm::UpdateStoragePath(QString)",
        this, qOverload<QString>(&PreviewForm::StoragePathChanged), m_pPlaybackForm,
        qOverload<QString>(&PlaybackForm::UpdateStoragePath));
    // The int goes through unchanged, so the code that raises the signal and LoadVideoImageData
    // must agree on its meaning; the link can check no more than its type.
    m_ConstructorConnections.link(
        "PreviewForm::UpdateVideoImageData(int) -> PlaybackForm::LoadVideoImageData(int)", this,
        qOverload<int>(&PreviewForm::UpdateVideoImageData), m_pPlaybackForm,
        qOverload<int>(&PlaybackForm::LoadVideoImageData));
    m_ConstructorConnections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> PlaybackForm::UpdateFormSize(int, int)",
        this, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), m_pPlaybackForm,
        qOverload<int, int>(&PlaybackForm::UpdateFormSize));
    // Runs from the window to PlaybackForm, whereas UpdateSaveAsSelectItem below runs the other
    // way and has no argument. The path text travels in this direction only.
    m_ConstructorConnections.link(
        "PreviewForm::SaveAsToThreadList(QString) -> PlaybackForm::SaveAsToThreadList(QString)",
        this, qOverload<QString>(&PreviewForm::SaveAsToThreadList), m_pPlaybackForm,
        qOverload<QString>(&PlaybackForm::SaveAsToThreadList));

    // PlaybackForm -> PreviewForm
    m_ConstructorConnections.link("PlaybackForm::ListWidgetItemClicked(QListWidgetItem *) -> "
                                  "PreviewForm::ListWidgetItemClicked(QListWidgetItem *)",
        m_pPlaybackForm, qOverload<QListWidgetItem *>(&PlaybackForm::ListWidgetItemClicked), this,
        qOverload<QListWidgetItem *>(&PreviewForm::ListWidgetItemClicked));
    // Ends in the same DirectoryButtonClicked as the settings form's button, so the receiver can't
    // tell which form asked. When a path is announced through StoragePathChanged, both forms get
    // it: optionform_4k first, then PlaybackForm, in the order of the links above.
    m_ConstructorConnections.link(
        "PlaybackForm::SelectDirectoryPath() -> PreviewForm::DirectoryButtonClicked()",
        m_pPlaybackForm, qOverload<>(&PlaybackForm::SelectDirectoryPath), this,
        qOverload<>(&PreviewForm::DirectoryButtonClicked));
    m_ConstructorConnections.link(
        "PlaybackForm::UpdateSaveAsSelectItem() -> PreviewForm::UpdateSaveAsSelectItem()",
        m_pPlaybackForm, qOverload<>(&PlaybackForm::UpdateSaveAsSelectItem), this,
        qOverload<>(&PreviewForm::UpdateSaveAsSelectItem));
    m_ConstructorConnections.link(
        "PlaybackForm::ResetWatchFileList() -> PreviewForm::ResetWatchFileList()", m_pPlaybackForm,
        qOverload<>(&PlaybackForm::ResetWatchFileList), this,
        qOverload<>(&PreviewForm::ResetWatchFileList));
    // The receiver's name has a ForPreview ending that the sender's lacks, so a search for
    // ResetWatchPlaybackList as a whole word leads to this link and no further. The reset for the
    // file list, just above, is a separate signal and isn't implied by this one.
    m_ConstructorConnections.link(
        "PlaybackForm::ResetWatchPlaybackList() -> PreviewForm::ResetWatchPlaybackListForPreview()",
        m_pPlaybackForm, qOverload<>(&PlaybackForm::ResetWatchPlaybackList), this,
        qOverload<>(&PreviewForm::ResetWatchPlaybackListForPreview));

    // PlaybackTBForm -> PlaybackForm
    m_ConstructorConnections.link(
        "PlaybackTBForm::SelectallPress() -> PlaybackForm::SelectallPress()", m_pPlaybackTBForm,
        qOverload<>(&PlaybackTBForm::SelectallPress), m_pPlaybackForm,
        qOverload<>(&PlaybackForm::SelectallPress));
    // The playback toolbar talks straight to PlaybackForm here and PreviewForm isn't told. Window
    // code that has to react to one of these presses needs a link of its own.
    m_ConstructorConnections.link("PlaybackTBForm::DelectPress() -> PlaybackForm::DelectPress()",
        m_pPlaybackTBForm, qOverload<>(&PlaybackTBForm::DelectPress), m_pPlaybackForm,
        qOverload<>(&PlaybackForm::DelectPress));
    m_ConstructorConnections.link(
        "PlaybackTBForm::signal_ExportPDF() -> PlaybackForm::slot_ExportPDF()", m_pPlaybackTBForm,
        qOverload<>(&PlaybackTBForm::signal_ExportPDF), m_pPlaybackForm,
        qOverload<>(&PlaybackForm::slot_ExportPDF));
    // These two forms are linked in both directions: presses and page changes go to PlaybackForm,
    // counts and list updates come back. With direct delivery a handler runs inside the sender's
    // emit, so a feedback handler that raised Syncpage again would nest the calls instead of
    // queuing them.
    m_ConstructorConnections.link("PlaybackTBForm::Syncpage(int) -> PlaybackForm::PagePress(int)",
        m_pPlaybackTBForm, qOverload<int>(&PlaybackTBForm::Syncpage), m_pPlaybackForm,
        qOverload<int>(&PlaybackForm::PagePress));

    // PlaybackForm -> PlaybackTBForm
    m_ConstructorConnections.link(
        "PlaybackForm::FeedbackItemCount(int) -> PlaybackTBForm::FeedbackItemCount(int)",
        m_pPlaybackForm, qOverload<int>(&PlaybackForm::FeedbackItemCount), m_pPlaybackTBForm,
        qOverload<int>(&PlaybackTBForm::FeedbackItemCount));
    // The int sent with this signal and the one sent with FeedbackItemCount have the same type but
    // separate slots. Joining one signal to the other's slot would compile and pass the wrong
    // number on.
    m_ConstructorConnections.link("PlaybackForm::RefleshPlaybackformList(int) -> "
                                  "PlaybackTBForm::RefleshPlaybackformList(int)",
        m_pPlaybackForm, qOverload<int>(&PlaybackForm::RefleshPlaybackformList), m_pPlaybackTBForm,
        qOverload<int>(&PlaybackTBForm::RefleshPlaybackformList));
    // PlaybackForm asks the toolbar directly and reads the reply from the same bool once emit
    // returns. Until this link exists nobody writes the flag, so its starting value is the answer
    // PlaybackForm then gets.
    m_ConstructorConnections.link(
        "PlaybackForm::IsAddItemToList(bool &) -> PlaybackTBForm::IsAddItemToList(bool &)",
        m_pPlaybackForm, qOverload<bool &>(&PlaybackForm::IsAddItemToList), m_pPlaybackTBForm,
        qOverload<bool &>(&PlaybackTBForm::IsAddItemToList));
    m_ConstructorConnections.link(
        "PlaybackForm::DeleteItemToList() -> PlaybackTBForm::DeleteItemToList()", m_pPlaybackForm,
        qOverload<>(&PlaybackForm::DeleteItemToList), m_pPlaybackTBForm,
        qOverload<>(&PlaybackTBForm::DeleteItemToList));
    // Three ints that differ only by position: the type check can't notice a swap, so
    // PlaybackForm's emit and the toolbar's slot must list them in the same order.
    m_ConstructorConnections.link("PlaybackForm::UpdateStoragePathTB(int, int, int) -> "
                                  "PlaybackTBForm::UpdateStoragePathTB(int, int, int)",
        m_pPlaybackForm, qOverload<int, int, int>(&PlaybackForm::UpdateStoragePathTB),
        m_pPlaybackTBForm, qOverload<int, int, int>(&PlaybackTBForm::UpdateStoragePathTB));

    // PreviewForm -> PlaybackTBForm
    m_ConstructorConnections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> PlaybackTBForm::UpdateFormSize(int, int)",
        this, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), m_pPlaybackTBForm,
        qOverload<int, int>(&PlaybackTBForm::UpdateFormSize));

    // PreviewForm -> AboutForm
    m_ConstructorConnections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> AboutForm::UpdateFormSize(int, int)",
        this, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), m_pAboutForm,
        qOverload<int, int>(&AboutForm::UpdateFormSize));

    // PreviewForm -> PicturePlaybackTBForm
    m_ConstructorConnections.link("PreviewForm::PreviewFormSizeChanged(int, int) -> "
                                  "PicturePlaybackTBForm::UpdateFormSize(int, int)",
        this, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), m_pPicturePlaybackTBForm,
        qOverload<int, int>(&PicturePlaybackTBForm::UpdateFormSize));

    // PreviewForm -> CloudForm
    m_ConstructorConnections.link(
        "PreviewForm::PreviewFormSizeChanged(int, int) -> CloudForm::UpdateFormSize(int, int)",
        this, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), m_pCloudForm,
        qOverload<int, int>(&CloudForm::UpdateFormSize));

    // PreviewForm -> CloudUploadForm
    m_ConstructorConnections.link("PreviewForm::PreviewFormSizeChanged(int, int) -> "
                                  "CloudUploadForm::UpdateFormSize(int, int)",
        this, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), m_pCloudUploadForm,
        qOverload<int, int>(&CloudUploadForm::UpdateFormSize));

    // PicturePlaybackTBForm -> PreviewForm
    m_ConstructorConnections.link("PicturePlaybackTBForm::AnnotationToolChanged(int) -> "
                                  "PreviewForm::AnnotationToolChanged(int)",
        m_pPicturePlaybackTBForm, qOverload<int>(&PicturePlaybackTBForm::AnnotationToolChanged),
        this, qOverload<int>(&PreviewForm::AnnotationToolChanged));
    // First hop from the picture toolbar to the annotation window.
    // PreviewForm::AnnotationButtonclicked is linked in makeBuilderConnections to
    // AnnotationForm::AnnotationFormShow, so a click with true ends as AnnotationFormShow(true).
    // The LTBForm signal of the same name goes to AnnotationButtonclickedSlot instead.
    m_ConstructorConnections.link("PicturePlaybackTBForm::AnnotationButtonclicked(bool) -> "
                                  "PreviewForm::AnnotationButtonclicked(bool)",
        m_pPicturePlaybackTBForm, qOverload<bool>(&PicturePlaybackTBForm::AnnotationButtonclicked),
        this, qOverload<bool>(&PreviewForm::AnnotationButtonclicked));
    // The picture toolbar reaches PaintForm through the window: this relay raises
    // PreviewForm::ClearButtonTriggered, and the builder link on that signal calls
    // PaintForm::ClearAllItem. LTBForm's clear signal takes a shorter way and is linked to
    // PaintForm directly.
    m_ConstructorConnections.link(
        "PicturePlaybackTBForm::ClearButtonTriggered() -> PreviewForm::ClearButtonTriggered()",
        m_pPicturePlaybackTBForm, qOverload<>(&PicturePlaybackTBForm::ClearButtonTriggered), this,
        qOverload<>(&PreviewForm::ClearButtonTriggered));
    // Undo and the redo below use the same two hops as clear, ending in PaintForm::UndoAction and
    // PaintForm::RedoAction. If the builder links are absent the relay still fires, but these
    // paths stop at the window's signal.
    m_ConstructorConnections.link(
        "PicturePlaybackTBForm::UndoButtonTriggered() -> PreviewForm::UndoButtonTriggered()",
        m_pPicturePlaybackTBForm, qOverload<>(&PicturePlaybackTBForm::UndoButtonTriggered), this,
        qOverload<>(&PreviewForm::UndoButtonTriggered));
    m_ConstructorConnections.link(
        "PicturePlaybackTBForm::RedoButtonTriggered() -> PreviewForm::RedoButtonTriggered()",
        m_pPicturePlaybackTBForm, qOverload<>(&PicturePlaybackTBForm::RedoButtonTriggered), this,
        qOverload<>(&PreviewForm::RedoButtonTriggered));
    // Save, save-as and delete stay three separate signals and carry no file or item. The receiver
    // must therefore know from its own state which picture is meant at the moment the signal
    // arrives.
    m_ConstructorConnections.link(
        "PicturePlaybackTBForm::SaveButton() -> PreviewForm::SaveButtonClicked()",
        m_pPicturePlaybackTBForm, qOverload<>(&PicturePlaybackTBForm::SaveButton), this,
        qOverload<>(&PreviewForm::SaveButtonClicked));
    m_ConstructorConnections.link(
        "PicturePlaybackTBForm::SaveAsButton() -> PreviewForm::SaveAsButtonClicked()",
        m_pPicturePlaybackTBForm, qOverload<>(&PicturePlaybackTBForm::SaveAsButton), this,
        qOverload<>(&PreviewForm::SaveAsButtonClicked));
    m_ConstructorConnections.link(
        "PicturePlaybackTBForm::DeleteButtonClicked() -> PreviewForm::DeleteButtonClicked()",
        m_pPicturePlaybackTBForm, qOverload<>(&PicturePlaybackTBForm::DeleteButtonClicked), this,
        qOverload<>(&PreviewForm::DeleteButtonClicked));
    m_ConstructorConnections.link(
        "PicturePlaybackTBForm::ShowFilmButton() -> PreviewForm::ShowFilmButton()",
        m_pPicturePlaybackTBForm, qOverload<>(&PicturePlaybackTBForm::ShowFilmButton), this,
        qOverload<>(&PreviewForm::ShowFilmButton));

    // PlaybackTBForm -> CloudForm
    m_ConstructorConnections.link(
        "PlaybackTBForm::showCloudForm(bool) -> CloudForm::showCloudForm(bool)", m_pPlaybackTBForm,
        qOverload<bool>(&PlaybackTBForm::showCloudForm), m_pCloudForm,
        qOverload<bool>(&CloudForm::showCloudForm));

    // CloudForm -> PlaybackForm
    m_ConstructorConnections.link(
        "CloudForm::EmailButtonClicked() -> PlaybackForm::EmailButtonClicked()", m_pCloudForm,
        qOverload<>(&CloudForm::EmailButtonClicked), m_pPlaybackForm,
        qOverload<>(&PlaybackForm::EmailButtonClicked));

    // CloudForm -> PreviewForm
    m_ConstructorConnections.link(
        "CloudForm::ChangeCloudFormBtnState(bool) -> PreviewForm::ChangeCloudFormBtnState(bool)",
        m_pCloudForm, qOverload<bool>(&CloudForm::ChangeCloudFormBtnState), this,
        qOverload<bool>(&PreviewForm::ChangeCloudFormBtnState));

    // CloudForm -> CloudUploadForm
    m_ConstructorConnections.link(
        "CloudForm::ShowCloudUploadForm(int) -> CloudUploadForm::CloudUploadFormShow(int)",
        m_pCloudForm, qOverload<int>(&CloudForm::ShowCloudUploadForm), m_pCloudUploadForm,
        qOverload<int>(&CloudUploadForm::CloudUploadFormShow));

    // CloudUploadForm -> PlaybackForm
    m_ConstructorConnections.link(
        "CloudUploadForm::getSelectedItemList() -> PlaybackForm::returnSelectedItemList()",
        m_pCloudUploadForm, qOverload<>(&CloudUploadForm::getSelectedItemList), m_pPlaybackForm,
        qOverload<>(&PlaybackForm::returnSelectedItemList));

    // CloudUploadForm -> PreviewForm
    m_ConstructorConnections.link(
        "CloudUploadForm::getLocalFileDirectory() -> PreviewForm::returnLocalFileDirectory()",
        m_pCloudUploadForm, qOverload<>(&CloudUploadForm::getLocalFileDirectory), this,
        qOverload<>(&PreviewForm::returnLocalFileDirectory));
    // CloudForm above and CloudUploadForm here feed the same window member, and the links don't
    // say who sent the value. If CloudForm sends true and the upload form then sends false, the
    // window is left with false.
    m_ConstructorConnections.link("CloudUploadForm::ChangeCloudFormBtnState(bool) -> "
                                  "PreviewForm::ChangeCloudFormBtnState(bool)",
        m_pCloudUploadForm, qOverload<bool>(&CloudUploadForm::ChangeCloudFormBtnState), this,
        qOverload<bool>(&PreviewForm::ChangeCloudFormBtnState));
    // DisableBackground has two receivers. With direct delivery DisableUI_State runs first and
    // DisableAllButton second, and the order is the same for true and for false; it isn't reversed
    // when the upload form gives the window back.
    m_ConstructorConnections.link(
        "CloudUploadForm::DisableBackground(bool) -> PreviewForm::DisableUI_State(bool)",
        m_pCloudUploadForm, qOverload<bool>(&CloudUploadForm::DisableBackground), this,
        qOverload<bool>(&PreviewForm::DisableUI_State));
    // Ends on both side bars through the window's DisableAllButton, which the settings form's
    // DisableMTBButton also raises. The links keep no count of senders: a false from one goes on
    // as false even if the other sent true last and hasn't taken it back.
    m_ConstructorConnections.link(
        "CloudUploadForm::DisableBackground(bool) -> PreviewForm::DisableAllButton(bool)",
        m_pCloudUploadForm, qOverload<bool>(&CloudUploadForm::DisableBackground), this,
        qOverload<bool>(&PreviewForm::DisableAllButton));

    // FrameRateThread -> PreviewForm
    m_ConstructorConnections.link("FrameRateThread::UpdateFrameRateText1(QString) -> "
                                  "PreviewForm::UpdateFrameRateText1(QString)",
        m_pFrameRateThread, qOverload<QString>(&FrameRateThread::UpdateFrameRateText1), this,
        qOverload<QString>(&PreviewForm::UpdateFrameRateText1));

    // QTimer -> PreviewForm
    m_ConstructorConnections.link("QTimer::timeout() -> PreviewForm::FirstPreviewTimerTimer()",
        m_pFirstPreviewTimer, &QTimer::timeout, this,
        qOverload<>(&PreviewForm::FirstPreviewTimerTimer));
    // The text dialog must already exist when this runs. In the timer link above, &QTimer::timeout
    // stands without qOverload because Qt declares that signal with a private extra parameter;
    // qOverload<> would ask for an empty parameter list and fail to compile.
    makeTextDialogConnections();
}

// Links the window and the text dialog both ways: the request to show goes out without arguments,
// and the text comes back with two ints. get() hands link() the raw pointer and leaves ownership
// with the smart pointer. The links belong to the dialog held at this moment: Qt drops an object's
// connections when it is destroyed, so a dialog created later in its place has none until this
// method runs again.
void PreviewForm::makeTextDialogConnections()
{
    // PreviewForm -> TxtInputDialog
    m_ConstructorConnections.link(
        "PreviewForm::ShowTxtInputDialog() -> TxtInputDialog::ShowTxtInputDialog()", this,
        qOverload<>(&PreviewForm::ShowTxtInputDialog), m_pTxtInputDialog.get(),
        qOverload<>(&TxtInputDialog::ShowTxtInputDialog));

    // TxtInputDialog -> PreviewForm
    m_ConstructorConnections.link("TxtInputDialog::GDIUpdateText(QString, int, int) -> "
                                  "PreviewForm::GDIUpdateText(QString, int, int)",
        m_pTxtInputDialog.get(), qOverload<QString, int, int>(&TxtInputDialog::GDIUpdateText), this,
        qOverload<QString, int, int>(&PreviewForm::GDIUpdateText));
}

// Makes each link and appends what link() returns to m_Connections, so the list has one entry per
// call in the order written here. The form pointers must be set first, because link() gets their
// present values. Qt adds a second connection for a pair that is already joined unless told to
// keep them unique, so before this runs again the earlier links should be gone, or a signal may
// call its receiver twice.
void PreviewForm::makeBuilderConnections()
{
    // scene, menuButton and closeButton are members of PaintForm, so reaching them means
    // dereferencing m_pPaintForm; with a null form that would crash before any link is made. The
    // links that use PaintForm itself just pass the pointer on. When the form is null these three
    // are null too, and the link() calls below are still made with them.
    DiagramScene *scene = m_pPaintForm ? m_pPaintForm->scene : nullptr;
    // Taken once, here. Should PaintForm swap a button or its scene for a new object later, the
    // links made below would still belong to the old one.
    TBButton *menuButton = m_pPaintForm ? m_pPaintForm->menuButton : nullptr;
    // Presses on this button, on the menu button and on the scene all lead to SceneMousePress, so
    // the window treats a press on either button like a press on the drawing area.
    TBButton *closeButton = m_pPaintForm ? m_pPaintForm->closeButton : nullptr;

    // PreviewForm -> PreviewForm
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::PreviewFormSizeChanged(int, int) -> "
                                  "PreviewForm::PreviewFormSizeChangedGloab(int, int)",
            this, qOverload<int, int>(&PreviewForm::PreviewFormSizeChanged), this,
            qOverload<int, int>(&PreviewForm::PreviewFormSizeChangedGloab)));
    // The window listens to its own signal. LTBForm's signal of the same name is linked to the
    // same slot further down, so requests from both meet in DecideRecordButtonStatusSlot, the one
    // place that has to weigh them.
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::SignalSetRecordEnableOrDisable(bool) -> "
                                  "PreviewForm::DecideRecordButtonStatusSlot(bool)",
            this, qOverload<bool>(&PreviewForm::SignalSetRecordEnableOrDisable), this,
            qOverload<bool>(&PreviewForm::DecideRecordButtonStatusSlot)));
    // Closing the time-lapse window runs a chain: TimeLapseFormClose calls this slot, the slot
    // emits SignalSetRecordEnableOrDisable(true), and that calls
    // DecideRecordButtonStatusSlot(true). The step in between is needed because TimeLapseFormClose
    // has no argument to offer, while the deciding slot wants a bool.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::TimeLapseFormClose() -> PreviewForm::TimeLapseCloseUpdateRecordSlot()", this,
        qOverload<>(&PreviewForm::TimeLapseFormClose), this,
        qOverload<>(&PreviewForm::TimeLapseCloseUpdateRecordSlot)));
    // slot_ShowPTZControlForm follows the window's signal and not the button. RTBForm's PTZ click
    // is linked to PTZButtonPressSlot, so nothing more happens here until the window raises
    // signal_PTZButtonPress.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::signal_PTZButtonPress(bool) -> PreviewForm::slot_ShowPTZControlForm(bool)",
        this, qOverload<bool>(&PreviewForm::signal_PTZButtonPress), this,
        qOverload<bool>(&PreviewForm::slot_ShowPTZControlForm)));

    // PreviewForm -> PaintForm
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::ClearAnnotation() -> PaintForm::ClearAllItem()",
            this, qOverload<>(&PreviewForm::ClearAnnotation), m_pPaintForm,
            qOverload<>(&PaintForm::ClearAllItem)));
    // Three signals end in ClearAllItem: the window's ClearAnnotation and ClearButtonTriggered,
    // and LTBForm's ClearButtonTriggered. Since they are independent, ClearAllItem can be called
    // when an earlier one has already cleared the items.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::ClearButtonTriggered() -> PaintForm::ClearAllItem()", this,
        qOverload<>(&PreviewForm::ClearButtonTriggered), m_pPaintForm,
        qOverload<>(&PaintForm::ClearAllItem)));
    // Second hop of undo for the picture toolbar. LTBForm's undo is linked to the same UndoAction,
    // so both toolbars act on the one PaintForm object, whichever window the user works from.
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::UndoButtonTriggered() -> PaintForm::UndoAction()",
            this, qOverload<>(&PreviewForm::UndoButtonTriggered), m_pPaintForm,
            qOverload<>(&PaintForm::UndoAction)));
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::RedoButtonTriggered() -> PaintForm::RedoAction()",
            this, qOverload<>(&PreviewForm::RedoButtonTriggered), m_pPaintForm,
            qOverload<>(&PaintForm::RedoAction)));
    // CreateSpotLightItem has two receivers. With direct delivery PaintForm is called first and
    // AnnotationForm::PointerButtonClicked, linked further down, second; the call that creates the
    // item has thus returned before the annotation window gets its turn.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::CreateSpotLightItem() -> PaintForm::CreateSpotLightItem()", this,
        qOverload<>(&PreviewForm::CreateSpotLightItem), m_pPaintForm,
        qOverload<>(&PaintForm::CreateSpotLightItem)));
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::CreateMaskItem() -> PaintForm::CreateMaskItem()",
            this, qOverload<>(&PreviewForm::CreateMaskItem), m_pPaintForm,
            qOverload<>(&PaintForm::CreateMaskItem)));
    // Two signals share the name CloseMaskItem. This one belongs to the window and tells PaintForm
    // to close the mask; the one in PaintForm travels back to MaskItemClose and
    // RTBForm::ClearRightButton. If MaskItemClose raised the window's signal in reply, an order
    // would follow a report and the two could chase each other.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::CloseMaskItem() -> PaintForm::MaskCloseBtnClicked()", this,
        qOverload<>(&PreviewForm::CloseMaskItem), m_pPaintForm,
        qOverload<>(&PaintForm::MaskCloseBtnClicked)));
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::InitialMaskSpot() -> PaintForm::InitialMaskSpot()",
            this, qOverload<>(&PreviewForm::InitialMaskSpot), m_pPaintForm,
            qOverload<>(&PaintForm::InitialMaskSpot)));
    // First of three receivers of FullScreenHiddenState. A true reaches
    // PaintForm::FullscreenState, then RHTBForm::RHiddenState, then LHTBForm::LHiddenState, so the
    // drawing area and both side tabs change on one signal and can't get different values.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::FullScreenHiddenState(bool) -> PaintForm::FullscreenState(bool)", this,
        qOverload<bool>(&PreviewForm::FullScreenHiddenState), m_pPaintForm,
        qOverload<bool>(&PaintForm::FullscreenState)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::HiddenPaintForm(bool) -> PaintForm::HiddenPaintForm(bool)", this,
        qOverload<bool>(&PreviewForm::HiddenPaintForm), m_pPaintForm,
        qOverload<bool>(&PaintForm::HiddenPaintForm)));
    // Four qreal values come before two ints. The types don't tell the first four apart, so the
    // window's emit and ResizePaintForm have to keep the same order; a swap among them would
    // compile and give the form the wrong geometry.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::PreviewFormResizeTrigger(qreal, qreal, qreal, qreal, int, int) -> "
        "PaintForm::ResizePaintForm(qreal, qreal, qreal, qreal, int, int)",
        this,
        qOverload<qreal, qreal, qreal, qreal, int, int>(&PreviewForm::PreviewFormResizeTrigger),
        m_pPaintForm,
        qOverload<qreal, qreal, qreal, qreal, int, int>(&PaintForm::ResizePaintForm)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::FontTypeChanged(QFont, int) -> PaintForm::FontTypeChanged(QFont, int)", this,
        qOverload<QFont, int>(&PreviewForm::FontTypeChanged), m_pPaintForm,
        qOverload<QFont, int>(&PaintForm::FontTypeChanged)));
    // Second handler in the same PaintForm for one font change. FontTypeChanged, linked just
    // above, runs before setItemFont under direct delivery, and both get the same font and int, so
    // the first must not count on setItemFont having been applied.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::FontTypeChanged(QFont, int) -> PaintForm::setItemFont(QFont, int)", this,
        qOverload<QFont, int>(&PreviewForm::FontTypeChanged), m_pPaintForm,
        qOverload<QFont, int>(&PaintForm::setItemFont)));
    // End of the colour path: AnnotationForm raises PenColorChanged, the window relays it, and
    // PaintForm::setItemColor is called before DiagramScene::UpdatePenColor. Both links are
    // needed, because the paint form and its scene each take the new colour through their own
    // method.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::PenColorChanged(QColor) -> PaintForm::setItemColor(QColor)", this,
        qOverload<QColor>(&PreviewForm::PenColorChanged), m_pPaintForm,
        qOverload<QColor>(&PaintForm::setItemColor)));
    // Width follows the same path as colour. If AnnotationForm emits PenWidthChanged(5), the
    // window passes on 5, PaintForm gets setItemWidth(5), and then the scene gets
    // UpdatePenWidth(5).
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::PenWidthChanged(int) -> PaintForm::setItemWidth(int)", this,
        qOverload<int>(&PreviewForm::PenWidthChanged), m_pPaintForm,
        qOverload<int>(&PaintForm::setItemWidth)));

    // PreviewForm -> DiagramScene
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::PenColorChanged(QColor) -> DiagramScene::UpdatePenColor(QColor)", this,
        qOverload<QColor>(&PreviewForm::PenColorChanged), scene,
        qOverload<QColor>(&DiagramScene::UpdatePenColor)));
    // scene is read through PaintForm at the top of this method, so with no paint form this call
    // and the colour link above are made with a null receiver, just as the PaintForm links are.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::PenWidthChanged(int) -> DiagramScene::UpdatePenWidth(int)", this,
        qOverload<int>(&PreviewForm::PenWidthChanged), scene,
        qOverload<int>(&DiagramScene::UpdatePenWidth)));

    // DiagramScene -> PreviewForm
    m_Connections.append(m_BuilderConnections.link(
        "DiagramScene::MousePress() -> PreviewForm::SceneMousePress()", scene,
        qOverload<>(&DiagramScene::MousePress), this, qOverload<>(&PreviewForm::SceneMousePress)));

    // MenuButton -> PreviewForm
    m_Connections.append(m_BuilderConnections.link(
        "MenuButton::pressed() -> PreviewForm::SceneMousePress()", menuButton,
        qOverload<>(&TBButton::pressed), this, qOverload<>(&PreviewForm::SceneMousePress)));

    // CloseButton -> PreviewForm
    m_Connections.append(m_BuilderConnections.link(
        "CloseButton::pressed() -> PreviewForm::SceneMousePress()", closeButton,
        qOverload<>(&TBButton::pressed), this, qOverload<>(&PreviewForm::SceneMousePress)));

    // PaintForm -> PreviewForm
    m_Connections.append(m_BuilderConnections.link(
        "PaintForm::CloseMaskItem() -> PreviewForm::MaskItemClose()", m_pPaintForm,
        qOverload<>(&PaintForm::CloseMaskItem), this, qOverload<>(&PreviewForm::MaskItemClose)));
    // PaintForm reports the press and leaves the full-screen change to the window. The change
    // comes back to it as FullScreenHiddenState, the signal that the side tabs follow too, so
    // PaintForm shouldn't switch its own state ahead of that.
    m_Connections.append(m_BuilderConnections.link(
        "PaintForm::CloseFullScreenButtonPress(int) -> PreviewForm::MTBFullScreenButtonPress(int)",
        m_pPaintForm, qOverload<int>(&PaintForm::CloseFullScreenButtonPress), this,
        qOverload<int>(&PreviewForm::MTBFullScreenButtonPress)));

    // PaintForm -> RTBForm
    m_Connections.append(
        m_BuilderConnections.link("PaintForm::CloseMaskItem() -> RTBForm::ClearRightButton()",
            m_pPaintForm, qOverload<>(&PaintForm::CloseMaskItem), m_pRTBForm,
            qOverload<>(&RTBForm::ClearRightButton)));

    // PreviewForm -> RTBForm
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::ChangeLeftRightBarStateMode(int, int) -> "
                                  "RTBForm::ChangeLeftRightBarStateMode(int, int)",
            this, qOverload<int, int>(&PreviewForm::ChangeLeftRightBarStateMode), m_pRTBForm,
            qOverload<int, int>(&RTBForm::ChangeLeftRightBarStateMode)));
    // Despite the name, the window's ClearRightButton calls RTBForm::ResetRightButton.
    // RTBForm::ClearRightButton is a different slot, reached from PaintForm's CloseMaskItem, the
    // window's CloseSettingForm and LTBForm's ClearRightButton. Pick the signal by the slot that
    // is wanted, since the names alone point the wrong way.
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::ClearRightButton() -> RTBForm::ResetRightButton()",
            this, qOverload<>(&PreviewForm::ClearRightButton), m_pRTBForm,
            qOverload<>(&RTBForm::ResetRightButton)));
    // One signal serves both bars, the right one first and LTBForm further down, so they can't be
    // brought in separately through this path.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::ConnectLeftRightButton() -> RTBForm::ConnectLeftRightButton()", this,
        qOverload<>(&PreviewForm::ConnectLeftRightButton), m_pRTBForm,
        qOverload<>(&RTBForm::ConnectLeftRightButton)));
    // First of eleven forms in this method that follow UpdateFormSizeGloab. Each has its own link,
    // and in some the receiving method is called slot_UpdateFormSizeGloab. A new form that has to
    // move with the window needs another link of this kind, or it stays where it was when the
    // window is moved or resized.
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
                                  "RTBForm::UpdateFormSizeGloabPos(int, int, int, int)",
            this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab), m_pRTBForm,
            qOverload<int, int, int, int>(&RTBForm::UpdateFormSizeGloabPos)));
    // Second hop for DisableMTBButton from the settings form and DisableBackground from the upload
    // form. The right bar is called before the left one, and both get the bool exactly as it was
    // sent.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::DisableAllButton(bool) -> RTBForm::DisableAllButton(bool)", this,
        qOverload<bool>(&PreviewForm::DisableAllButton), m_pRTBForm,
        qOverload<bool>(&RTBForm::DisableAllButton)));
    // Uses the same slot as PaintForm's closed mask, so the right bar isn't told whether a
    // settings window or a mask went away; ClearRightButton has to suit both cases.
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::CloseSettingForm() -> RTBForm::ClearRightButton()",
            this, qOverload<>(&PreviewForm::CloseSettingForm), m_pRTBForm,
            qOverload<>(&RTBForm::ClearRightButton)));
    // SignalUpdateRecordStatus calls SetRecordIsAllowed and then RightButtonRecordEnable with the
    // same bool. Keep this order: whatever the first stores is already up to date when the second
    // runs, while the other way round the second would work with the previous state.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SignalUpdateRecordStatus(bool) -> RTBForm::SetRecordIsAllowed(bool)", this,
        qOverload<bool>(&PreviewForm::SignalUpdateRecordStatus), m_pRTBForm,
        qOverload<bool>(&RTBForm::SetRecordIsAllowed)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SignalUpdateRecordStatus(bool) -> RTBForm::RightButtonRecordEnable(bool)",
        this, qOverload<bool>(&PreviewForm::SignalUpdateRecordStatus), m_pRTBForm,
        qOverload<bool>(&RTBForm::RightButtonRecordEnable)));

    // RTBForm -> PreviewForm
    m_Connections.append(m_BuilderConnections.link(
        "RTBForm::AnnotationToolChanged(int) -> PreviewForm::WriteAnnotationTollIni(int)",
        m_pRTBForm, qOverload<int>(&RTBForm::AnnotationToolChanged), this,
        qOverload<int>(&PreviewForm::WriteAnnotationTollIni)));
    // Sends the camera settings click to PropertyButtonPressSlot, so the two names have no word in
    // common to search for. The bool of the button goes along unchanged.
    m_Connections.append(m_BuilderConnections.link(
        "RTBForm::ShowCameraSettingclickd(bool) -> PreviewForm::PropertyButtonPressSlot(bool)",
        m_pRTBForm, qOverload<bool>(&RTBForm::ShowCameraSettingclickd), this,
        qOverload<bool>(&PreviewForm::PropertyButtonPressSlot)));
    // The lamp click has no bool, unlike the record, brightness and PTZ clicks. LampButtonRelease
    // can't learn from the signal whether the button is now down, so it needs another source if
    // that matters.
    m_Connections.append(m_BuilderConnections.link(
        "RTBForm::LampButtonclicked() -> PreviewForm::LampButtonRelease()", m_pRTBForm,
        qOverload<>(&RTBForm::LampButtonclicked), this,
        qOverload<>(&PreviewForm::LampButtonRelease)));
    // Start of the record path. The click reaches RecordButtonPress and nothing else through these
    // links. An answer comes later as SetRecordFormVisible, which calls SetRecordFormStatus, then
    // LTBForm::DisableCaptureTimeLapse, then RecordForm::RecordFormVisible; a refusal comes as
    // RecordStartRefused and goes back to RTBForm.
    m_Connections.append(m_BuilderConnections.link(
        "RTBForm::RecordButtonclicked(bool) -> PreviewForm::RecordButtonPress(bool)", m_pRTBForm,
        qOverload<bool>(&RTBForm::RecordButtonclicked), this,
        qOverload<bool>(&PreviewForm::RecordButtonPress)));
    // The record window, the record mode and the left bar follow the controller's answer to the
    // button, not the button itself: a refused start opens nothing.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SetRecordFormVisible(bool) -> PreviewForm::SetRecordFormStatus(bool)", this,
        qOverload<bool>(&PreviewForm::SetRecordFormVisible), this,
        qOverload<bool>(&PreviewForm::SetRecordFormStatus)));
    // Brightness isn't part of the record answer above. Its click goes straight to a slot of the
    // window, and the bool tells that slot which way the button was switched.
    m_Connections.append(m_BuilderConnections.link(
        "RTBForm::BrightnessButtonClicked(bool) -> PreviewForm::BrightnessButtonPressSlot(bool)",
        m_pRTBForm, qOverload<bool>(&RTBForm::BrightnessButtonClicked), this,
        qOverload<bool>(&PreviewForm::BrightnessButtonPressSlot)));
    m_Connections.append(m_BuilderConnections.link(
        "RTBForm::signal_PTZButtonClicked(bool) -> PreviewForm::PTZButtonPressSlot(bool)",
        m_pRTBForm, qOverload<bool>(&RTBForm::signal_PTZButtonClicked), this,
        qOverload<bool>(&PreviewForm::PTZButtonPressSlot)));
    // Raises the window's ClearLeftButton signal instead of calling LTBForm directly. The detour
    // matters: that signal reaches LTBForm::ClearLeftButton and also
    // RTSPIPWirelessForm::CloseWirelessIPForm, and a direct link would leave the wireless window
    // open.
    m_Connections.append(m_BuilderConnections.link(
        "RTBForm::ClearLeftButton() -> PreviewForm::ClearLeftButton()", m_pRTBForm,
        qOverload<>(&RTBForm::ClearLeftButton), this, qOverload<>(&PreviewForm::ClearLeftButton)));
    // The click and the item are two steps. This one tells the window which way the button went;
    // an item appears only when the window raises CreateSpotLightItem, which is linked to
    // PaintForm.
    m_Connections.append(m_BuilderConnections.link(
        "RTBForm::SpotLightButtonClicked(bool) -> PreviewForm::SpotLightButtonClicked(bool)",
        m_pRTBForm, qOverload<bool>(&RTBForm::SpotLightButtonClicked), this,
        qOverload<bool>(&PreviewForm::SpotLightButtonClicked)));
    // Works like the spotlight, with CreateMaskItem and CloseMaskItem as the window's signals to
    // PaintForm. When the mask is closed from within PaintForm, its own CloseMaskItem lets the
    // window and the right bar know.
    m_Connections.append(m_BuilderConnections.link(
        "RTBForm::MaskButtonClicked(bool) -> PreviewForm::MaskButtonClicked(bool)", m_pRTBForm,
        qOverload<bool>(&RTBForm::MaskButtonClicked), this,
        qOverload<bool>(&PreviewForm::MaskButtonClicked)));

    // PreviewForm -> LTBForm, RecordForm, RTBForm: the controller's answer to the record button
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SetRecordFormVisible(bool) -> LTBForm::DisableCaptureTimeLapse(bool)", this,
        qOverload<bool>(&PreviewForm::SetRecordFormVisible), m_pLTBForm,
        qOverload<bool>(&LTBForm::DisableCaptureTimeLapse)));
    // Last of the three receivers of the record answer. By the time RecordFormVisible runs, the
    // window's SetRecordFormStatus and the left bar's DisableCaptureTimeLapse have returned, given
    // direct delivery.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SetRecordFormVisible(bool) -> RecordForm::RecordFormVisible(bool)", this,
        qOverload<bool>(&PreviewForm::SetRecordFormVisible), m_pRecordForm,
        qOverload<bool>(&RecordForm::RecordFormVisible)));
    // Goes back to the bar whose button started the request, and it is needed because
    // SetRecordFormVisible isn't linked to RTBForm. Without this link the right bar would get no
    // word of a refusal and would keep the state it took when it was clicked.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::RecordStartRefused() -> RTBForm::RecordStartRefused()", this,
        qOverload<>(&PreviewForm::RecordStartRefused), m_pRTBForm,
        qOverload<>(&RTBForm::RecordStartRefused)));
    // The counterpart for time lapse. That click starts in LTBForm, so the refusal returns there
    // and not to the right bar.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::TimeLapseStartRefused() -> LTBForm::TimeLapseStartRefused()", this,
        qOverload<>(&PreviewForm::TimeLapseStartRefused), m_pLTBForm,
        qOverload<>(&LTBForm::TimeLapseStartRefused)));

    // PreviewForm -> LTBForm
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::ChangeLeftRightBarStateMode(int, int) -> "
                                  "LTBForm::ChangeLeftRightBarStateMode(int, int)",
            this, qOverload<int, int>(&PreviewForm::ChangeLeftRightBarStateMode), m_pLTBForm,
            qOverload<int, int>(&LTBForm::ChangeLeftRightBarStateMode)));
    // Keypad presses are handed to LTBForm, the form whose FreezeButtonclicked and
    // CaptureButtonclicked the window also listens to. The left bar thus hears of a keypad press
    // and doesn't fall behind what was asked.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SignalForKeypadFreeze() -> LTBForm::LTBFreezeKeypadSignal()", this,
        qOverload<>(&PreviewForm::SignalForKeypadFreeze), m_pLTBForm,
        qOverload<>(&LTBForm::LTBFreezeKeypadSignal)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SignalForKeypadCapture() -> LTBForm::LTBCaptureKeypadSignal()", this,
        qOverload<>(&PreviewForm::SignalForKeypadCapture), m_pLTBForm,
        qOverload<>(&LTBForm::LTBCaptureKeypadSignal)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::ConnectLeftRightButton() -> LTBForm::ConnectLeftRightButton()", this,
        qOverload<>(&PreviewForm::ConnectLeftRightButton), m_pLTBForm,
        qOverload<>(&LTBForm::ConnectLeftRightButton)));
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
                                  "LTBForm::UpdateFormSizeGloabPos(int, int, int, int)",
            this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab), m_pLTBForm,
            qOverload<int, int, int, int>(&LTBForm::UpdateFormSizeGloabPos)));
    // The left bar's share of DisableAllButton. Both bars need a link, because a signal of the
    // window reaches no form that isn't joined to it.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::DisableAllButton(bool) -> LTBForm::DisableAllButton(bool)", this,
        qOverload<bool>(&PreviewForm::DisableAllButton), m_pLTBForm,
        qOverload<bool>(&LTBForm::DisableAllButton)));
    // Three relays lead here by way of the window: RTBForm's ClearLeftButton, and the close
    // buttons of AnnotationForm and SearchWindowForm. The same signal goes on to
    // RTSPIPWirelessForm afterwards, so raising it to reset a button also closes that window.
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::ClearLeftButton() -> LTBForm::ClearLeftButton()",
            this, qOverload<>(&PreviewForm::ClearLeftButton), m_pLTBForm,
            qOverload<>(&LTBForm::ClearLeftButton)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::DisableTimelapseClose() -> LTBForm::DisableTimelapseClose()", this,
        qOverload<>(&PreviewForm::DisableTimelapseClose), m_pLTBForm,
        qOverload<>(&LTBForm::DisableTimelapseClose)));
    // Freeze and UnFreeze come as two signals without a state, so this link and the next belong
    // together. With one of them missing the bar could be switched one way and not back.
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::SignalForFreeze() -> LTBForm::Freeze()", this,
            qOverload<>(&PreviewForm::SignalForFreeze), m_pLTBForm, qOverload<>(&LTBForm::Freeze)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SignalForUnFreeze() -> LTBForm::UnFreeze()", this,
        qOverload<>(&PreviewForm::SignalForUnFreeze), m_pLTBForm, qOverload<>(&LTBForm::UnFreeze)));
    // ShowTimeLapse is what handles a stop: the window's SignalForStopTimeLapse calls it, and
    // ProcessForm's signal of the same name is relayed into the window's. A stop in ProcessForm
    // therefore goes to the window and on to LTBForm::ShowTimeLapse.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SignalForStopTimeLapse() -> LTBForm::ShowTimeLapse()", this,
        qOverload<>(&PreviewForm::SignalForStopTimeLapse), m_pLTBForm,
        qOverload<>(&LTBForm::ShowTimeLapse)));
    // Undoes on the left bar what a recording changed there. RecordForm's StopRecord raises
    // StopRecordSignal, which leads here; the matching start is DisableCaptureTimeLapse, driven by
    // the record answer.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::StopRecordSignal() -> LTBForm::ResetLeftButtonForRecord()", this,
        qOverload<>(&PreviewForm::StopRecordSignal), m_pLTBForm,
        qOverload<>(&LTBForm::ResetLeftButtonForRecord)));
    // Second receiver of TimeLapseFormClose. TimeLapseCloseUpdateRecordSlot was linked first, so
    // with direct delivery DecideRecordButtonStatusSlot(true) has already run when the left bar
    // resets its button.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::TimeLapseFormClose() -> LTBForm::ResetLeftButtonForTimeLapse()", this,
        qOverload<>(&PreviewForm::TimeLapseFormClose), m_pLTBForm,
        qOverload<>(&LTBForm::ResetLeftButtonForTimeLapse)));

    // LTBForm -> PreviewForm
    m_Connections.append(
        m_BuilderConnections.link("LTBForm::SignalSetRecordEnableOrDisable(bool) -> "
                                  "PreviewForm::DecideRecordButtonStatusSlot(bool)",
            m_pLTBForm, qOverload<bool>(&LTBForm::SignalSetRecordEnableOrDisable), this,
            qOverload<bool>(&PreviewForm::DecideRecordButtonStatusSlot)));
    // First of four receivers of this click. With direct delivery the order is
    // SearchWindowButtonclickedSlot, RTBForm::DisableAnnotation,
    // RTBForm::ClearRightButtonforAnnotation and DiagramScene::UpdatePoint, so the window acts
    // before the right bar and the scene are adjusted.
    m_Connections.append(
        m_BuilderConnections.link("LTBForm::SearchWindowButtonclicked(bool) -> "
                                  "PreviewForm::SearchWindowButtonclickedSlot(bool)",
            m_pLTBForm, qOverload<bool>(&LTBForm::SearchWindowButtonclicked), this,
            qOverload<bool>(&PreviewForm::SearchWindowButtonclickedSlot)));
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::CaptureButtonclicked() -> PreviewForm::CaptureButtonRelease()", m_pLTBForm,
        qOverload<>(&LTBForm::CaptureButtonclicked), this,
        qOverload<>(&PreviewForm::CaptureButtonRelease)));
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::AutoTuneButtonclicked() -> PreviewForm::AutoTuneButtonRelease()", m_pLTBForm,
        qOverload<>(&LTBForm::AutoTuneButtonclicked), this,
        qOverload<>(&PreviewForm::AutoTuneButtonRelease)));
    // The relay has no argument, so its receivers learn that the button was pressed and not
    // whether the picture is now frozen. The resulting state reaches the bar as SignalForFreeze or
    // SignalForUnFreeze.
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::FreezeButtonclicked() -> PreviewForm::FreezeButtonclickedSignal()", m_pLTBForm,
        qOverload<>(&LTBForm::FreezeButtonclicked), this,
        qOverload<>(&PreviewForm::FreezeButtonclickedSignal)));
    // Goes to the slot and not to the window's signal AnnotationButtonclicked. Joining it to the
    // signal would compile as well, but it would open AnnotationForm straight away and skip
    // whatever the slot does first.
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::AnnotationButtonclicked(bool) -> PreviewForm::AnnotationButtonclickedSlot(bool)",
        m_pLTBForm, qOverload<bool>(&LTBForm::AnnotationButtonclicked), this,
        qOverload<bool>(&PreviewForm::AnnotationButtonclickedSlot)));
    // Time lapse has the same four kinds of receiver as the search window: a slot of the window,
    // the two annotation slots of RTBForm, and the scene. The window's slot is linked first and
    // runs first under direct delivery.
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::TimeLapseButtonclicked(bool) -> PreviewForm::TimeLapseButtonclickedSlot(bool)",
        m_pLTBForm, qOverload<bool>(&LTBForm::TimeLapseButtonclicked), this,
        qOverload<bool>(&PreviewForm::TimeLapseButtonclickedSlot)));
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::PowerButtonclicked() -> PreviewForm::PowerButtonclicked()", m_pLTBForm,
        qOverload<>(&LTBForm::PowerButtonclicked), this,
        qOverload<>(&PreviewForm::PowerButtonclicked)));
    // Uses SynDeviceModel, where the settings form and ProcessForm use SynDeviceModel2. LTBForm
    // reads the DWORD as soon as emit returns, so this link must stay direct.
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::SynDeviceModel(DWORD &) -> PreviewForm::SynDeviceModel(DWORD &)", m_pLTBForm,
        qOverload<DWORD &>(&LTBForm::SynDeviceModel), this,
        qOverload<DWORD &>(&PreviewForm::SynDeviceModel)));
    // Separate from SearchWindowButtonclicked: it carries no bool and is linked to the window
    // alone, so the right bar and the scene aren't touched by this request.
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::CloseSearchWindowFromLTB() -> PreviewForm::CloseSearchWindowFromLTB()",
        m_pLTBForm, qOverload<>(&LTBForm::CloseSearchWindowFromLTB), this,
        qOverload<>(&PreviewForm::CloseSearchWindowFromLTB)));

    // LTBForm -> RTBForm
    m_Connections.append(
        m_BuilderConnections.link("LTBForm::signal_SetCameraSettingEnableOrDisable(bool) -> "
                                  "RTBForm::slot_EnableCameraSetting(bool)",
            m_pLTBForm, qOverload<bool>(&LTBForm::signal_SetCameraSettingEnableOrDisable),
            m_pRTBForm, qOverload<bool>(&RTBForm::slot_EnableCameraSetting)));
    // Goes straight to the right bar and doesn't raise the window's ClearRightButton. That signal
    // would call ResetRightButton instead and would also close RTSPWirelessAccountForm, so the two
    // can't be exchanged.
    m_Connections.append(
        m_BuilderConnections.link("LTBForm::ClearRightButton() -> RTBForm::ClearRightButton()",
            m_pLTBForm, qOverload<>(&LTBForm::ClearRightButton), m_pRTBForm,
            qOverload<>(&RTBForm::ClearRightButton)));
    // Four signals set DisableAnnotation: this click, the time-lapse click, and the close signals
    // of the two wireless windows. The links only pass the bool on, so the last one sent decides
    // what the right bar was told.
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::SearchWindowButtonclicked(bool) -> RTBForm::DisableAnnotation(bool)", m_pLTBForm,
        qOverload<bool>(&LTBForm::SearchWindowButtonclicked), m_pRTBForm,
        qOverload<bool>(&RTBForm::DisableAnnotation)));
    // Qt lets a receiver take fewer arguments than the signal sends, and the bool is dropped here.
    // The slot therefore runs for false as well as true: a click with false gives
    // DisableAnnotation(false) and then this call just the same.
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::SearchWindowButtonclicked(bool) -> RTBForm::ClearRightButtonforAnnotation()",
        m_pLTBForm, qOverload<bool>(&LTBForm::SearchWindowButtonclicked), m_pRTBForm,
        qOverload<>(&RTBForm::ClearRightButtonforAnnotation)));
    // The search window click uses the same slot, and neither sender knows of the other. If time
    // lapse sends true and the search window later sends false, the right bar ends with false.
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::TimeLapseButtonclicked(bool) -> RTBForm::DisableAnnotation(bool)", m_pLTBForm,
        qOverload<bool>(&LTBForm::TimeLapseButtonclicked), m_pRTBForm,
        qOverload<bool>(&RTBForm::DisableAnnotation)));
    // Linked after DisableAnnotation, so the right bar has its new bool before its buttons are
    // cleared. Here too the bool is dropped, and switching time lapse off clears them as well.
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::TimeLapseButtonclicked(bool) -> RTBForm::ClearRightButtonforAnnotation()",
        m_pLTBForm, qOverload<bool>(&LTBForm::TimeLapseButtonclicked), m_pRTBForm,
        qOverload<>(&RTBForm::ClearRightButtonforAnnotation)));

    // LTBForm -> DiagramScene
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::SearchWindowButtonclicked(bool) -> DiagramScene::UpdatePoint()", m_pLTBForm,
        qOverload<bool>(&LTBForm::SearchWindowButtonclicked), scene,
        qOverload<>(&DiagramScene::UpdatePoint)));
    // Like the search window link above, it tells the scene about each click whatever the bool
    // says. Since UpdatePoint can't tell on from off, it must be fit to run twice in a row.
    m_Connections.append(m_BuilderConnections.link(
        "LTBForm::TimeLapseButtonclicked(bool) -> DiagramScene::UpdatePoint()", m_pLTBForm,
        qOverload<bool>(&LTBForm::TimeLapseButtonclicked), scene,
        qOverload<>(&DiagramScene::UpdatePoint)));

    // LTBForm -> PaintForm
    m_Connections.append(
        m_BuilderConnections.link("LTBForm::ClearButtonTriggered() -> PaintForm::ClearAllItem()",
            m_pLTBForm, qOverload<>(&LTBForm::ClearButtonTriggered), m_pPaintForm,
            qOverload<>(&PaintForm::ClearAllItem)));
    // Undo and redo from the left bar go to PaintForm without passing the window. Work added to
    // the window's UndoButtonTriggered would run for the picture toolbar and not for these
    // buttons.
    m_Connections.append(
        m_BuilderConnections.link("LTBForm::UndoButtonTriggered() -> PaintForm::UndoAction()",
            m_pLTBForm, qOverload<>(&LTBForm::UndoButtonTriggered), m_pPaintForm,
            qOverload<>(&PaintForm::UndoAction)));
    m_Connections.append(
        m_BuilderConnections.link("LTBForm::RedoButtonTriggered() -> PaintForm::RedoAction()",
            m_pLTBForm, qOverload<>(&LTBForm::RedoButtonTriggered), m_pPaintForm,
            qOverload<>(&PaintForm::RedoAction)));

    // PreviewForm -> RHTBForm
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::FullScreenHiddenState(bool) -> RHTBForm::RHiddenState(bool)", this,
        qOverload<bool>(&PreviewForm::FullScreenHiddenState), m_pRHTBForm,
        qOverload<bool>(&RHTBForm::RHiddenState)));
    // CloseHiddenState takes the right tab first and the left one in a later link, the same order
    // as FullScreenHiddenState. The two signals end in different slots, RHiddenState and
    // RCloseHiddenState, so one can't stand in for the other.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::CloseHiddenState(bool) -> RHTBForm::RCloseHiddenState(bool)", this,
        qOverload<bool>(&PreviewForm::CloseHiddenState), m_pRHTBForm,
        qOverload<bool>(&RHTBForm::RCloseHiddenState)));
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
                                  "RHTBForm::UpdateFormSizeGloabPos(int, int, int, int)",
            this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab), m_pRHTBForm,
            qOverload<int, int, int, int>(&RHTBForm::UpdateFormSizeGloabPos)));

    // RHTBForm -> RTBForm
    m_Connections.append(
        m_BuilderConnections.link("RHTBForm::hiddenRightTab(bool) -> RTBForm::hiddenRightTab(bool)",
            m_pRHTBForm, qOverload<bool>(&RHTBForm::hiddenRightTab), m_pRTBForm,
            qOverload<bool>(&RTBForm::hiddenRightTab)));

    // RHTBForm -> PreviewForm
    m_Connections.append(m_BuilderConnections.link(
        "RHTBForm::hiddenRightTab(bool) -> PreviewForm::slot_hiddenRightTab(bool)", m_pRHTBForm,
        qOverload<bool>(&RHTBForm::hiddenRightTab), this,
        qOverload<bool>(&PreviewForm::slot_hiddenRightTab)));

    // PreviewForm -> LHTBForm
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::FullScreenHiddenState(bool) -> LHTBForm::LHiddenState(bool)", this,
        qOverload<bool>(&PreviewForm::FullScreenHiddenState), m_pLHTBForm,
        qOverload<bool>(&LHTBForm::LHiddenState)));
    // The left side mirrors the right with one difference: hiddenRightTab reaches RTBForm and also
    // the window's slot_hiddenRightTab, while hiddenLeftTab stops at LTBForm. Window code that has
    // to follow the left tab would need another link.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::CloseHiddenState(bool) -> LHTBForm::LCloseHiddenState(bool)", this,
        qOverload<bool>(&PreviewForm::CloseHiddenState), m_pLHTBForm,
        qOverload<bool>(&LHTBForm::LCloseHiddenState)));
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
                                  "LHTBForm::UpdateFormSizeGloabPos(int, int, int, int)",
            this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab), m_pLHTBForm,
            qOverload<int, int, int, int>(&LHTBForm::UpdateFormSizeGloabPos)));

    // LHTBForm -> LTBForm
    m_Connections.append(
        m_BuilderConnections.link("LHTBForm::hiddenLeftTab(bool) -> LTBForm::hiddenLeftTab(bool)",
            m_pLHTBForm, qOverload<bool>(&LHTBForm::hiddenLeftTab), m_pLTBForm,
            qOverload<bool>(&LTBForm::hiddenLeftTab)));

    // PreviewForm -> RecordForm
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::PreviewFormCloseTrigger() -> RecordForm::CloseRecordForm()", this,
        qOverload<>(&PreviewForm::PreviewFormCloseTrigger), m_pRecordForm,
        qOverload<>(&RecordForm::CloseRecordForm)));
    // RecordForm has two similar bool slots. RecordFormVisible follows the answer to the record
    // button, and ShowRecordForm follows this signal; raising this one doesn't touch the left bar
    // or SetRecordFormStatus, which belong to the answer.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::ShowRecordForm(bool) -> RecordForm::ShowRecordForm(bool)", this,
        qOverload<bool>(&PreviewForm::ShowRecordForm), m_pRecordForm,
        qOverload<bool>(&RecordForm::ShowRecordForm)));
    // A stop wanted by the window is passed to StopImagePress in RecordForm. The rest of the
    // program hears of a finished recording through RecordForm's StopRecord, so raising
    // StopRecordVideo alone doesn't reset the left bar or the logo by these links.
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::StopRecordVideo() -> RecordForm::StopImagePress()",
            this, qOverload<>(&PreviewForm::StopRecordVideo), m_pRecordForm,
            qOverload<>(&RecordForm::StopImagePress)));
    // A second signal into the same slot. Should both be raised for one stop, StopImagePress runs
    // twice, so a caller should choose one of them.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SignalToStopRecordUseRecordForm() -> RecordForm::StopImagePress()", this,
        qOverload<>(&PreviewForm::SignalToStopRecordUseRecordForm), m_pRecordForm,
        qOverload<>(&RecordForm::StopImagePress)));
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
                                  "RecordForm::UpdateFormSizeGloabPos(int, int, int, int)",
            this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab), m_pRecordForm,
            qOverload<int, int, int, int>(&RecordForm::UpdateFormSizeGloabPos)));
    // HiddenRecordProcess reaches RecordForm, then RecordTimerForm, then ProcessForm, each with
    // the same int. The three HiddenState slots must read the number alike, or one window would
    // show while the others hide.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::HiddenRecordProcess(int) -> RecordForm::HiddenState(int)", this,
        qOverload<int>(&PreviewForm::HiddenRecordProcess), m_pRecordForm,
        qOverload<int>(&RecordForm::HiddenState)));

    // RecordForm -> PreviewForm
    m_Connections.append(m_BuilderConnections.link(
        "RecordForm::UpdateRecordStatus(bool) -> PreviewForm::UpdateRecordStatus(bool)",
        m_pRecordForm, qOverload<bool>(&RecordForm::UpdateRecordStatus), this,
        qOverload<bool>(&PreviewForm::UpdateRecordStatus)));
    // StartRecord has two links. The relay StartRecordSignal runs first and StartRecordLogo
    // second, so with direct delivery the listeners of the relay have been served before the logo
    // is touched.
    m_Connections.append(m_BuilderConnections.link(
        "RecordForm::StartRecord() -> PreviewForm::StartRecordSignal()", m_pRecordForm,
        qOverload<>(&RecordForm::StartRecord), this, qOverload<>(&PreviewForm::StartRecordSignal)));
    m_Connections.append(m_BuilderConnections.link(
        "RecordForm::StartRecord() -> PreviewForm::StartRecordLogo()", m_pRecordForm,
        qOverload<>(&RecordForm::StartRecord), this, qOverload<>(&PreviewForm::StartRecordLogo)));
    // A stop runs as StopRecord, StopRecordSignal and LTBForm::ResetLeftButtonForRecord, and then
    // StopRecordLogo from the link below. The left bar is reset inside the relay, before the logo
    // changes.
    m_Connections.append(m_BuilderConnections.link(
        "RecordForm::StopRecord() -> PreviewForm::StopRecordSignal()", m_pRecordForm,
        qOverload<>(&RecordForm::StopRecord), this, qOverload<>(&PreviewForm::StopRecordSignal)));
    m_Connections.append(m_BuilderConnections.link(
        "RecordForm::StopRecord() -> PreviewForm::StopRecordLogo()", m_pRecordForm,
        qOverload<>(&RecordForm::StopRecord), this, qOverload<>(&PreviewForm::StopRecordLogo)));

    // RecordForm -> RTBForm
    m_Connections.append(m_BuilderConnections.link(
        "RecordForm::UpdateRecordMode(UCHAR) -> RTBForm::UpdateRecordMode(UCHAR)", m_pRecordForm,
        qOverload<UCHAR>(&RecordForm::UpdateRecordMode), m_pRTBForm,
        qOverload<UCHAR>(&RTBForm::UpdateRecordMode)));

    // PreviewForm -> RecordTimerForm
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::HiddenRecordProcess(int) -> RecordTimerForm::HiddenState(int)", this,
        qOverload<int>(&PreviewForm::HiddenRecordProcess), m_pRecordTimerForm,
        qOverload<int>(&RecordTimerForm::HiddenState)));
    // The timer window isn't linked to RecordForm. It starts and stops on two signals of the
    // window, so code that begins or ends a recording has to raise them itself to keep the timer
    // in step.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::StartRecordTimerForm() -> RecordTimerForm::CreateRecordTimer()", this,
        qOverload<>(&PreviewForm::StartRecordTimerForm), m_pRecordTimerForm,
        qOverload<>(&RecordTimerForm::CreateRecordTimer)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::StopRecordTimerForm() -> RecordTimerForm::StopRecordTimer()", this,
        qOverload<>(&PreviewForm::StopRecordTimerForm), m_pRecordTimerForm,
        qOverload<>(&RecordTimerForm::StopRecordTimer)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::EnableRecordTimerForm(bool) -> RecordTimerForm::EnableRecordTimerForm(bool)",
        this, qOverload<bool>(&PreviewForm::EnableRecordTimerForm), m_pRecordTimerForm,
        qOverload<bool>(&RecordTimerForm::EnableRecordTimerForm)));
    // Gives the timer window two ints on top of the four it gets from UpdateFormSizeGloab. They
    // arrive separately and in no fixed order, so the form has to keep the latest of each.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::UpdateOffset(int, int) -> RecordTimerForm::UpdateOffset(int, int)", this,
        qOverload<int, int>(&PreviewForm::UpdateOffset), m_pRecordTimerForm,
        qOverload<int, int>(&RecordTimerForm::UpdateOffset)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
        "RecordTimerForm::slot_UpdateFormSizeGloab(int, int, int, int)",
        this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab), m_pRecordTimerForm,
        qOverload<int, int, int, int>(&RecordTimerForm::slot_UpdateFormSizeGloab)));

    // PreviewForm -> ProcessForm
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::ProcessFormShow() -> ProcessForm::ProcessFormShow()", this,
        qOverload<>(&PreviewForm::ProcessFormShow), m_pProcessForm,
        qOverload<>(&ProcessForm::ProcessFormShow)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::CloseProcessForm() -> ProcessForm::CloseProcessForm()", this,
        qOverload<>(&PreviewForm::CloseProcessForm), m_pProcessForm,
        qOverload<>(&ProcessForm::CloseProcessForm)));
    // PreviewFormCloseTrigger closes three forms in the order they are linked: RecordForm,
    // ProcessForm, then AnnotationForm. CloseProcessForm has its own signal as well, for closing
    // this window while the rest stays open.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::PreviewFormCloseTrigger() -> ProcessForm::CloseProcessForm()", this,
        qOverload<>(&PreviewForm::PreviewFormCloseTrigger), m_pProcessForm,
        qOverload<>(&ProcessForm::CloseProcessForm)));
    // Reaches ProcessForm alone, while HiddenRecordProcess in the next link reaches the record and
    // timer windows too. Both end in HiddenState, and the form acts on whichever came last.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::HiddenProcessForIS(int) -> ProcessForm::HiddenState(int)", this,
        qOverload<int>(&PreviewForm::HiddenProcessForIS), m_pProcessForm,
        qOverload<int>(&ProcessForm::HiddenState)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::HiddenRecordProcess(int) -> ProcessForm::HiddenState(int)", this,
        qOverload<int>(&PreviewForm::HiddenRecordProcess), m_pProcessForm,
        qOverload<int>(&ProcessForm::HiddenState)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::SignalForUpdateTimeLapse(int, int) -> ProcessForm::UpdateStatus(int, int)",
        this, qOverload<int, int>(&PreviewForm::SignalForUpdateTimeLapse), m_pProcessForm,
        qOverload<int, int>(&ProcessForm::UpdateStatus)));
    // The four ints are the same ones the side bars get, so this window is placed from the same
    // numbers and in the same round of calls.
    m_Connections.append(
        m_BuilderConnections.link("PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
                                  "ProcessForm::UpdateFormSizeGloabPos(int, int, int, int)",
            this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab), m_pProcessForm,
            qOverload<int, int, int, int>(&ProcessForm::UpdateFormSizeGloabPos)));

    // ProcessForm -> PreviewForm
    m_Connections.append(
        m_BuilderConnections.link("ProcessForm::UpdateTimeLapseStatus(bool) -> "
                                  "PreviewForm::SignalsUpdateTimeLapseStatus(bool)",
            m_pProcessForm, qOverload<bool>(&ProcessForm::UpdateTimeLapseStatus), this,
            qOverload<bool>(&PreviewForm::SignalsUpdateTimeLapseStatus)));
    // First hop of a stop that starts in ProcessForm. The window's signal of this name is joined
    // to LTBForm::ShowTimeLapse, so the left bar takes part without ProcessForm having a link to
    // it.
    m_Connections.append(m_BuilderConnections.link(
        "ProcessForm::SignalForStopTimeLapse() -> PreviewForm::SignalForStopTimeLapse()",
        m_pProcessForm, qOverload<>(&ProcessForm::SignalForStopTimeLapse), this,
        qOverload<>(&PreviewForm::SignalForStopTimeLapse)));
    // Same answer by reference and same window member as for the settings form, so both get one
    // and the same reply about the device.
    m_Connections.append(m_BuilderConnections.link(
        "ProcessForm::SynDeviceModel(DWORD &) -> PreviewForm::SynDeviceModel2(DWORD &)",
        m_pProcessForm, qOverload<DWORD &>(&ProcessForm::SynDeviceModel), this,
        qOverload<DWORD &>(&PreviewForm::SynDeviceModel2)));
    m_Connections.append(
        m_BuilderConnections.link("ProcessForm::ChangeRTSPServerButtonState(bool) -> "
                                  "PreviewForm::ChangeRTSPServerButtonState(bool)",
            m_pProcessForm, qOverload<bool>(&ProcessForm::ChangeRTSPServerButtonState), this,
            qOverload<bool>(&PreviewForm::ChangeRTSPServerButtonState)));

    // PreviewForm -> AnnotationForm
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::CreateMaskItem() -> AnnotationForm::PointerButtonClicked()", this,
        qOverload<>(&PreviewForm::CreateMaskItem), m_pAnnotationForm,
        qOverload<>(&AnnotationForm::PointerButtonClicked)));
    // Here and for CreateMaskItem above, the annotation window is told after PaintForm. Picking
    // the pointer tool is a follow-up to the new item, and a second form can join such a signal
    // without PaintForm changing.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::CreateSpotLightItem() -> AnnotationForm::PointerButtonClicked()", this,
        qOverload<>(&PreviewForm::CreateSpotLightItem), m_pAnnotationForm,
        qOverload<>(&AnnotationForm::PointerButtonClicked)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::CloseAnnotationForm() -> AnnotationForm::CloseAnnotationForm()", this,
        qOverload<>(&PreviewForm::CloseAnnotationForm), m_pAnnotationForm,
        qOverload<>(&AnnotationForm::CloseAnnotationForm)));
    // Third and last of the forms closed by PreviewFormCloseTrigger. The slot is shared with the
    // window's CloseAnnotationForm, so it can be called for a form that is already closed.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::PreviewFormCloseTrigger() -> AnnotationForm::CloseAnnotationForm()", this,
        qOverload<>(&PreviewForm::PreviewFormCloseTrigger), m_pAnnotationForm,
        qOverload<>(&AnnotationForm::CloseAnnotationForm)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::Pictureplayback(int) -> AnnotationForm::Pictureplayback(int)", this,
        qOverload<int>(&PreviewForm::Pictureplayback), m_pAnnotationForm,
        qOverload<int>(&AnnotationForm::Pictureplayback)));
    // Of the links in these methods, this is the one that calls AnnotationFormShow. The picture
    // toolbar gets here by its relay; a click on the left bar stops at
    // AnnotationButtonclickedSlot, so the window must raise AnnotationButtonclicked itself to show
    // the form.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::AnnotationButtonclicked(bool) -> AnnotationForm::AnnotationFormShow(bool)",
        this, qOverload<bool>(&PreviewForm::AnnotationButtonclicked), m_pAnnotationForm,
        qOverload<bool>(&AnnotationForm::AnnotationFormShow)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::AnnotationFormInitial() -> AnnotationForm::AnnotationFormInitial()", this,
        qOverload<>(&PreviewForm::AnnotationFormInitial), m_pAnnotationForm,
        qOverload<>(&AnnotationForm::AnnotationFormInitial)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
        "AnnotationForm::UpdateFormSizeGloabPos(int, int, int, int)",
        this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab), m_pAnnotationForm,
        qOverload<int, int, int, int>(&AnnotationForm::UpdateFormSizeGloabPos)));

    // AnnotationForm -> PreviewForm
    m_Connections.append(m_BuilderConnections.link(
        "AnnotationForm::PenWidthChanged(int) -> PreviewForm::PenWidthChanged(int)",
        m_pAnnotationForm, qOverload<int>(&AnnotationForm::PenWidthChanged), this,
        qOverload<int>(&PreviewForm::PenWidthChanged)));
    // The style signals go up to the window and not straight to PaintForm. One relay then serves
    // both the paint form and its scene, and AnnotationForm needn't know that there are two
    // receivers.
    m_Connections.append(m_BuilderConnections.link(
        "AnnotationForm::PenColorChanged(QColor) -> PreviewForm::PenColorChanged(QColor)",
        m_pAnnotationForm, qOverload<QColor>(&AnnotationForm::PenColorChanged), this,
        qOverload<QColor>(&PreviewForm::PenColorChanged)));
    // Font and int must stay together, since the relay hands both to PaintForm::FontTypeChanged
    // and then to setItemFont. There is no font link to the scene, unlike colour and width.
    m_Connections.append(m_BuilderConnections.link(
        "AnnotationForm::FontTypeChanged(QFont, int) -> PreviewForm::FontTypeChanged(QFont, int)",
        m_pAnnotationForm, qOverload<QFont, int>(&AnnotationForm::FontTypeChanged), this,
        qOverload<QFont, int>(&PreviewForm::FontTypeChanged)));
    m_Connections.append(m_BuilderConnections.link(
        "AnnotationForm::SignalToPreviewFormForAnnotationFom(bool) -> "
        "PreviewForm::OpenAnnotationForm(bool)",
        m_pAnnotationForm, qOverload<bool>(&AnnotationForm::SignalToPreviewFormForAnnotationFom),
        this, qOverload<bool>(&PreviewForm::OpenAnnotationForm)));
    // Closing the annotation window has to release a button on whichever toolbar opened it. This
    // relay leads to LTBForm::ClearLeftButton and then closes RTSPIPWirelessForm; the next link
    // calls PicturePlaybackTBForm::ClosePPAnnotationButton. Both run on each close, so each
    // toolbar must accept the call when its button isn't down.
    m_Connections.append(m_BuilderConnections.link(
        "AnnotationForm::CloseButtonclick() -> PreviewForm::ClearLeftButton()", m_pAnnotationForm,
        qOverload<>(&AnnotationForm::CloseButtonclick), this,
        qOverload<>(&PreviewForm::ClearLeftButton)));

    // AnnotationForm -> PicturePlaybackTBForm
    m_Connections.append(m_BuilderConnections.link(
        "AnnotationForm::CloseButtonclick() -> PicturePlaybackTBForm::ClosePPAnnotationButton()",
        m_pAnnotationForm, qOverload<>(&AnnotationForm::CloseButtonclick), m_pPicturePlaybackTBForm,
        qOverload<>(&PicturePlaybackTBForm::ClosePPAnnotationButton)));

    // PreviewForm -> SearchWindowForm
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::HiddenSearchWindow(bool) -> SearchWindowForm::setHidden(bool)", this,
        qOverload<bool>(&PreviewForm::HiddenSearchWindow), m_pSearchWindowForm,
        qOverload<bool>(&SearchWindowForm::setHidden)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
        "SearchWindowForm::slot_UpdateFormSizeGloab(int, int, int, int)",
        this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab), m_pSearchWindowForm,
        qOverload<int, int, int, int>(&SearchWindowForm::slot_UpdateFormSizeGloab)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::signal_SWUSBButtonState(bool) -> SearchWindowForm::SWUSBButtonState(bool)",
        this, qOverload<bool>(&PreviewForm::signal_SWUSBButtonState), m_pSearchWindowForm,
        qOverload<bool>(&SearchWindowForm::SWUSBButtonState)));
    // Hiding and closing are separate requests. HiddenSearchWindow carries a bool and can be taken
    // back with the opposite value, while this signal has no state and so nothing to take back.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::signal_CloseSearchWindow() -> SearchWindowForm::CloseSearchWindow()", this,
        qOverload<>(&PreviewForm::signal_CloseSearchWindow), m_pSearchWindowForm,
        qOverload<>(&SearchWindowForm::CloseSearchWindow)));

    // SearchWindowForm -> PreviewForm
    m_Connections.append(m_BuilderConnections.link(
        "SearchWindowForm::CloseButtonclick() -> PreviewForm::ClearLeftButton()",
        m_pSearchWindowForm, qOverload<>(&SearchWindowForm::CloseButtonclick), this,
        qOverload<>(&PreviewForm::ClearLeftButton)));
    // CloseButtonclick exists both without an argument and with a bool, and a plain member pointer
    // would be ambiguous; qOverload picks one. The empty form clears the left button, and this one
    // calls the slot that LTBForm's search button also drives, so that slot must expect both
    // sources.
    m_Connections.append(
        m_BuilderConnections.link("SearchWindowForm::CloseButtonclick(bool) -> "
                                  "PreviewForm::SearchWindowButtonclickedSlot(bool)",
            m_pSearchWindowForm, qOverload<bool>(&SearchWindowForm::CloseButtonclick), this,
            qOverload<bool>(&PreviewForm::SearchWindowButtonclickedSlot)));
    // Passes the press on and changes nothing in the search window itself. The new button state
    // comes back through signal_SWUSBButtonState, so the window shows what was reached and not
    // what was asked.
    m_Connections.append(m_BuilderConnections.link(
        "SearchWindowForm::USBButtonclick() -> PreviewForm::signal_USBButtonclick()",
        m_pSearchWindowForm, qOverload<>(&SearchWindowForm::USBButtonclick), this,
        qOverload<>(&PreviewForm::signal_USBButtonclick)));
    m_Connections.append(m_BuilderConnections.link(
        "SearchWindowForm::ChangDeviceModel(int) -> PreviewForm::signal_ChangDeviceModel(int)",
        m_pSearchWindowForm, qOverload<int>(&SearchWindowForm::ChangDeviceModel), this,
        qOverload<int>(&PreviewForm::signal_ChangDeviceModel)));

    // PreviewForm -> RTSPIPWirelessForm
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::signal_AddNewWirelessIPAddress(char *, int, RV300DeviceInfo) -> "
        "RTSPIPWirelessForm::AddNewWirelessIPAddress(char *, int, RV300DeviceInfo)",
        this, qOverload<char *, int, RV300DeviceInfo>(&PreviewForm::signal_AddNewWirelessIPAddress),
        m_pRTSPIPWirelessForm,
        qOverload<char *, int, RV300DeviceInfo>(&RTSPIPWirelessForm::AddNewWirelessIPAddress)));
    // Second receiver of ClearLeftButton, after LTBForm. This is why closing the annotation or
    // search window, or a clear request from RTBForm, also closes the wireless list.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::ClearLeftButton() -> RTSPIPWirelessForm::CloseWirelessIPForm()", this,
        qOverload<>(&PreviewForm::ClearLeftButton), m_pRTSPIPWirelessForm,
        qOverload<>(&RTSPIPWirelessForm::CloseWirelessIPForm)));
    // CloseRTSPIPXXXForm closes the pair of wireless windows, this one first and
    // RTSPWirelessAccountForm through a later link. ClearLeftButton closes this one alone.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::CloseRTSPIPXXXForm() -> RTSPIPWirelessForm::CloseWirelessIPForm()", this,
        qOverload<>(&PreviewForm::CloseRTSPIPXXXForm), m_pRTSPIPWirelessForm,
        qOverload<>(&RTSPIPWirelessForm::CloseWirelessIPForm)));
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
        "RTSPIPWirelessForm::slot_UpdateFormSizeGloab(int, int, int, int)",
        this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab),
        m_pRTSPIPWirelessForm,
        qOverload<int, int, int, int>(&RTSPIPWirelessForm::slot_UpdateFormSizeGloab)));

    // RTSPIPWirelessForm -> RTBForm
    m_Connections.append(m_BuilderConnections.link(
        "RTSPIPWirelessForm::signal_CloseRTSPIPWirelessForm(bool) -> "
        "RTBForm::DisableAnnotation(bool)",
        m_pRTSPIPWirelessForm, qOverload<bool>(&RTSPIPWirelessForm::signal_CloseRTSPIPWirelessForm),
        m_pRTBForm, qOverload<bool>(&RTBForm::DisableAnnotation)));

    // RTSPIPWirelessForm -> PreviewForm
    m_Connections.append(
        m_BuilderConnections.link("RTSPIPWirelessForm::SettingRV300Account(int, RV300DeviceInfo) "
                                  "-> PreviewForm::slot_ShowWirelessAccount(int, RV300DeviceInfo)",
            m_pRTSPIPWirelessForm,
            qOverload<int, RV300DeviceInfo>(&RTSPIPWirelessForm::SettingRV300Account), this,
            qOverload<int, RV300DeviceInfo>(&PreviewForm::slot_ShowWirelessAccount)));
    // An int going up to the window's own signal: the list form asks for the refresh and doesn't
    // do it itself. New entries come back through signal_AddNewWirelessIPAddress, linked above.
    m_Connections.append(m_BuilderConnections.link(
        "RTSPIPWirelessForm::RefreshWindowList(int) -> PreviewForm::signal_RefreshWindowList(int)",
        m_pRTSPIPWirelessForm, qOverload<int>(&RTSPIPWirelessForm::RefreshWindowList), this,
        qOverload<int>(&PreviewForm::signal_RefreshWindowList)));
    // The arguments are raw pointers owned by the sender, and some can be written through. Under
    // direct delivery they stay valid until emit returns, whereas a queued call could use them
    // after the sender's variables are gone. A receiver must not keep them for later.
    m_Connections.append(m_BuilderConnections.link(
        "RTSPIPWirelessForm::GetRV300DiscoverInfo(bool *, int, char *, char *, bool *) -> "
        "PreviewForm::signal_GetRV300DiscoverInfo(bool *, int, char *, char *, bool *)",
        m_pRTSPIPWirelessForm,
        qOverload<bool *, int, char *, char *, bool *>(&RTSPIPWirelessForm::GetRV300DiscoverInfo),
        this,
        qOverload<bool *, int, char *, char *, bool *>(&PreviewForm::signal_GetRV300DiscoverInfo)));

    // PreviewForm -> RTSPWirelessAccountForm
    // The login window is filled only from the list's choice (slot_ShowWirelessAccount), never
    // from the controller's SettingRV300Account.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::ClearRightButton() -> RTSPWirelessAccountForm::CloseWirelessAccountForm()",
        this, qOverload<>(&PreviewForm::ClearRightButton), m_pRTSPWirelessAccountForm,
        qOverload<>(&RTSPWirelessAccountForm::CloseWirelessAccountForm)));
    // The account window has two ways to be closed: ClearRightButton, where it follows
    // RTBForm::ResetRightButton, and this signal, which it shares with the list window.
    // ClearLeftButton isn't one of them, so clearing the left bar leaves a login in place.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::CloseRTSPIPXXXForm() -> RTSPWirelessAccountForm::CloseWirelessAccountForm()",
        this, qOverload<>(&PreviewForm::CloseRTSPIPXXXForm), m_pRTSPWirelessAccountForm,
        qOverload<>(&RTSPWirelessAccountForm::CloseWirelessAccountForm)));
    // Last of the eleven size links, so this form is the last to be placed when the four ints go
    // round.
    m_Connections.append(m_BuilderConnections.link(
        "PreviewForm::UpdateFormSizeGloab(int, int, int, int) -> "
        "RTSPWirelessAccountForm::slot_UpdateFormSizeGloab(int, int, int, int)",
        this, qOverload<int, int, int, int>(&PreviewForm::UpdateFormSizeGloab),
        m_pRTSPWirelessAccountForm,
        qOverload<int, int, int, int>(&RTSPWirelessAccountForm::slot_UpdateFormSizeGloab)));

    // RTSPWirelessAccountForm -> RTBForm
    m_Connections.append(
        m_BuilderConnections.link("RTSPWirelessAccountForm::signal_CloseRTSPWirelessAccountForm("
                                  "bool) -> RTBForm::DisableAnnotation(bool)",
            m_pRTSPWirelessAccountForm,
            qOverload<bool>(&RTSPWirelessAccountForm::signal_CloseRTSPWirelessAccountForm),
            m_pRTBForm, qOverload<bool>(&RTBForm::DisableAnnotation)));

    // RTSPWirelessAccountForm -> PreviewForm
    m_Connections.append(m_BuilderConnections.link(
        "RTSPWirelessAccountForm::ChangeStateModeBitmapImage_WL(int, int, const "
        "NV900DeviceInfo_t &) -> PreviewForm::signal_ChangeStateModeBitmapImage_WL(int, int, "
        "const NV900DeviceInfo_t &)",
        m_pRTSPWirelessAccountForm,
        qOverload<int, int, const NV900DeviceInfo_t &>(
            &RTSPWirelessAccountForm::ChangeStateModeBitmapImage_WL),
        this,
        qOverload<int, int, const NV900DeviceInfo_t &>(
            &PreviewForm::signal_ChangeStateModeBitmapImage_WL)));
    // The list window raises the same window signal with the same parameters. Whoever answers
    // can't see from the call which form asked, and the rule about not keeping the pointers
    // applies here as well.
    m_Connections.append(m_BuilderConnections.link(
        "RTSPWirelessAccountForm::GetRV300DiscoverInfo(bool *, int, char *, char *, bool *) -> "
        "PreviewForm::signal_GetRV300DiscoverInfo(bool *, int, char *, char *, bool *)",
        m_pRTSPWirelessAccountForm,
        qOverload<bool *, int, char *, char *, bool *>(
            &RTSPWirelessAccountForm::GetRV300DiscoverInfo),
        this,
        qOverload<bool *, int, char *, char *, bool *>(&PreviewForm::signal_GetRV300DiscoverInfo)));
    // Both constant references point at the sender's objects when delivery is direct. A receiver
    // that needs the account data after it returns has to take its own copy.
    m_Connections.append(m_BuilderConnections.link(
        "RTSPWirelessAccountForm::SyncRV300Account(int, const QByteArray &, "
        "const RV300DeviceInfo &) -> "
        "PreviewForm::signal_SyncRV300Account(int, const QByteArray "
        "&, const RV300DeviceInfo &)",
        m_pRTSPWirelessAccountForm,
        qOverload<int, const QByteArray &, const RV300DeviceInfo &>(
            &RTSPWirelessAccountForm::SyncRV300Account),
        this,
        qOverload<int, const QByteArray &, const RV300DeviceInfo &>(
            &PreviewForm::signal_SyncRV300Account)));
    // SendLoginInfo is joined to two receivers, and this relay comes first. With direct delivery,
    // whatever listens to signal_SendLoginInfo has the login data before the window's own slot
    // below begins.
    m_Connections.append(
        m_BuilderConnections.link("RTSPWirelessAccountForm::SendLoginInfo(NV900DeviceInfo_t) -> "
                                  "PreviewForm::signal_SendLoginInfo(NV900DeviceInfo_t)",
            m_pRTSPWirelessAccountForm,
            qOverload<NV900DeviceInfo_t>(&RTSPWirelessAccountForm::SendLoginInfo), this,
            qOverload<NV900DeviceInfo_t>(&PreviewForm::signal_SendLoginInfo)));
    // Takes the same login data as the relay above and runs after it. Swapping the two links would
    // let the window act on a login that hasn't been passed on yet.
    m_Connections.append(
        m_BuilderConnections.link("RTSPWirelessAccountForm::SendLoginInfo(NV900DeviceInfo_t) -> "
                                  "PreviewForm::slot_ForEthernetSendLoginInfo(NV900DeviceInfo_t)",
            m_pRTSPWirelessAccountForm,
            qOverload<NV900DeviceInfo_t>(&RTSPWirelessAccountForm::SendLoginInfo), this,
            qOverload<NV900DeviceInfo_t>(&PreviewForm::slot_ForEthernetSendLoginInfo)));
    // The int pointer is there for the answer, so this is a query like those with bool references.
    // The sender's variable must be set beforehand and must outlive the call.
    m_Connections.append(
        m_BuilderConnections.link("RTSPWirelessAccountForm::GetDiscoverInfo(int *, int) -> "
                                  "PreviewForm::signal_GetDiscoverInfo(int *, int)",
            m_pRTSPWirelessAccountForm,
            qOverload<int *, int>(&RTSPWirelessAccountForm::GetDiscoverInfo), this,
            qOverload<int *, int>(&PreviewForm::signal_GetDiscoverInfo)));
}

// Adapter between TimeLapseFormClose, which carries nothing, and the record decision, which needs
// a bool. It is linked in makeBuilderConnections and is called ahead of
// LTBForm::ResetLeftButtonForTimeLapse for the same signal.
void PreviewForm::TimeLapseCloseUpdateRecordSlot()
{
    // Raises the signal rather than calling DecideRecordButtonStatusSlot directly, so other
    // listeners of the signal hear of it too. The true is a request: whether recording really
    // becomes available is left to that slot. Before the builder links are made, those links
    // deliver it to nobody.
    emit SignalSetRecordEnableOrDisable(true);
}
