// A second X client for the X11 clipboard test: it reads the CLIPBOARD selection from its owner
// through the X server, prints it (base64, one line), takes the selection over with the same text
// and answers other clients' requests for it until its standard input closes.
#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text(QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Clipboard);
    std::printf("%s\n", text.toUtf8().toBase64().constData());
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input]() {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    // Never outlive a test that lost track of it.
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
