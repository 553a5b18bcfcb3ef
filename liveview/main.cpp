#include "app/StartupSteps.h"
#include "app/StillReader.h"
#include "liveview/MainWindowForms.h"
#include "liveview/PreviewForm.h"
#include "platform/AppPaths.h"
#include "platform/CaptureFolder.h"
#include "platform/Log.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/ButtonPictures.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // Before any thread starts: the JPEG decoder reads its memory ceiling from the environment.
    StillReader::limitJpegDecoderMemory();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::addLibraryPath(
        kx::platform::AppPaths::besideProgram(QStringLiteral("plugins")));
    QApplication app(argc, argv);
    // The native settings file of the program (QSettings' default): the cloud sign-ins and the
    // cloud hosts, ~/.config/Kestrix4K/Kestrix4K.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrix4K"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrix4K"));
    kx::platform::installFfmpegLogHandler();
    // The compiled picture bundles, before any form asks for a picture.
    ButtonPictures::registerCompiledPictures();

    if (PivraInitialize() != 0)
        qCWarning(kxApp, "[main] PivraInitialize fail");
    // The settings are read: the command line overrides them, and from here on debug lines are
    // written only with the debug flag (the setting, or the fourth argument) or as
    // QT_LOGGING_RULES asks.
    StartupSteps::applyCommandLine(QCoreApplication::arguments(), g_RegIniInfo);
    kx::platform::setDebugOutput(g_RegIniInfo.DebugMode);
    // A new user's capture folder is made now, so it is there to browse and choose; a capture
    // tries again and tells the user when it still cannot be made.
    const QString captureFolderProblem
        = kx::platform::CaptureFolder::prepare(QString(g_RegIniInfo.CapturePath));
    if (!captureFolderProblem.isEmpty())
        qCWarning(kxApp, "%s", qUtf8Printable(captureFolderProblem));

    // Qt's own texts first: a translator installed later is asked first, so the program's own
    // translation wins where both have a text.
    QTranslator qtTranslator;
    if (StartupSteps::loadQtTranslation(qtTranslator, g_RegIniInfo.Language))
        StartupSteps::installTranslation(qtTranslator);
    QTranslator translator;
    StartupSteps::loadTranslation(
        translator, g_RegIniInfo.Language, StartupSteps::translationFolder());
    StartupSteps::installTranslation(translator);
    // The windows keep their left-to-right layout in every language (Arabic captions are aligned
    // right by the forms themselves); Qt's Arabic translation would turn the whole program around.
    QApplication::setLayoutDirection(Qt::LeftToRight);

    QApplication::setFont(StartupSteps::applicationFont());

    // The controller, the main window and the forms around it, wired to each other. Closing the
    // main window ends the event loop (exit code 0) once recordings and time lapses are finished
    // and every form's close handler has run; the forms are then destroyed in reverse order.
    MainWindowForms forms;
    forms.previewForm().show();

    return app.exec();
}
