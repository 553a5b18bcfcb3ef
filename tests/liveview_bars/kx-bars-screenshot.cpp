// Shows every bar, tab and panel of the main window for a while, so that a screenshot can be
// taken under a real X server. A tool, not a test: it checks nothing. For example
//   xvfb-run -a -s "-screen 0 1920x1080x24" sh -c 'QT_QPA_PLATFORM=xcb
//   ./kx-bars-screenshot 4000 & sleep 3; import -window root bars.png; wait'

#include "BarScene.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int holdMs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 4000;
    BarScene scene;
    QTimer::singleShot(holdMs > 0 ? holdMs : 4000, &app, &QApplication::quit);
    return app.exec();
}
