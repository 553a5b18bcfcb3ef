#include "app/MainForm.h"
#include "app/RegIniInfo.h"
#include "app/SettingsStore.h"
#include "app/StartupSteps.h"
#include "platform/AppPaths.h"
#include "platform/Log.h"

#include <QApplication>
#include <QTranslator>
#include <QWidget>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::addLibraryPath(
        kx::platform::AppPaths::besideProgram(QStringLiteral("plugins")));
    QApplication app(argc, argv);
    kx::platform::installFfmpegLogHandler();

    if (PivraInitialize() != 0)
        qCWarning(kxApp, "[main] PivraInitialize fail");

    QTranslator translator;
    StartupSteps::loadTranslation(
        translator, g_RegIniInfo.Language, StartupSteps::translationFolder());
    StartupSteps::installTranslation(translator);

    QApplication::setFont(StartupSteps::applicationFont());
    StartupSteps::applyCommandLine(QCoreApplication::arguments(), g_RegIniInfo);

    // The hidden controller comes first: it identifies the camera and starts the heartbeat.
    MainForm mainForm;

    // The main window; it grows into the live view with its bars around it.
    QWidget mainWindow(nullptr, Qt::FramelessWindowHint);
    mainWindow.setWindowTitle(QStringLiteral("Kestrix4K"));
    mainWindow.resize(1024, 1024 * 9 / 16 + 55);
    mainWindow.show();

    return app.exec();
}
