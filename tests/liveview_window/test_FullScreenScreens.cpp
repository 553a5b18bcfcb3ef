// Full screen lands on the screen that holds the window: a real X server with two screens of
// different sizes (Xvfb with Xinerama and without RandR, so that the toolkit reads the Xinerama
// heads), the window made on it in a child process. Xvfb lays both heads at the origin: a window
// whose corner lies beyond the small first head belongs to the large second one.
//
// The child (this program with --child x y) places the main window at (x, y), enters full screen,
// prints the full-screen geometry, leaves full screen and prints the geometry again.
#include "liveview/PreviewForm.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>
#include <cstring>
#include <memory>

namespace {

const QRect kFirstScreen(0, 0, 1024, 768);
const QRect kSecondScreen(0, 0, 1920, 1200);

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QList<QScreen *> screens = QGuiApplication::screens();
    out << "screens " << screens.size();
    for (const QScreen *screen : screens)
        out << " [" << rectText(screen->geometry()) << "]";
    out << "\n";
    PreviewFormServices services;
    services.sleepMs = [](int) {};
    services.renderPath = LiveVideoWidget::RenderPath::Software;
    PreviewForm form(nullptr, std::move(services));
    form.setPictureGeometry(10, 0.5625f, 1920, 1080);
    form.setGeometry(QString(argv[2]).toInt(), QString(argv[3]).toInt(), 1022, 630);
    form.MTBFullScreenButtonPress(0);
    out << "full " << rectText(form.geometry()) << "\n";
    out << "panel " << form.exitFullScreenPanel()->pos().x() << ","
        << form.exitFullScreenPanel()->pos().y() << "\n";
    form.MTBFullScreenButtonPress(0);
    out << "back " << rectText(form.geometry()) << "\n";
    out.flush();
    return 0;
}

// An Xvfb with two screens on a free display; stopped with the object.
class TwoScreenServer
{
public:
    ~TwoScreenServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        for (int display = 140 + (QCoreApplication::applicationPid() % 40); display < 260;
             ++display) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display))
                || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
                continue;
            m_process.start(xvfb,
                { QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-screen"),
                    QStringLiteral("1"), QStringLiteral("1920x1200x24"),
                    QStringLiteral("+xinerama"), QStringLiteral("-extension"),
                    QStringLiteral("RANDR"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
            if (!m_process.waitForStarted(5000))
                return false;
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
            QDeadlineTimer deadline(10000);
            while (!deadline.hasExpired() && m_process.state() == QProcess::Running
                && !QFile::exists(socket))
                m_process.waitForFinished(50);
            if (m_process.state() == QProcess::Running && QFile::exists(socket)) {
                m_display = QStringLiteral(":%1").arg(display);
                return true;
            }
            // Another server took the number first: try the next one.
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        return false;
    }

    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

} // namespace

class FullScreenScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fullScreenTakesTheScreenHoldingTheWindow_data();
    void fullScreenTakesTheScreenHoldingTheWindow();

private:
    QStringList runWindowAt(int x, int y);

    std::unique_ptr<TwoScreenServer> m_server;
    QTemporaryDir m_home;
};

void FullScreenScreensTest::initTestCase()
{
    m_server = std::make_unique<TwoScreenServer>();
    QVERIFY2(m_server->start(), "no Xvfb with two screens could be started");
}

QStringList FullScreenScreensTest::runWindowAt(int x, int y)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), m_server->display());
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.path() + "/cache");
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + "/config");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--child"), QString::number(x), QString::number(y) });
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    if (child.exitCode() != 0)
        qWarning(
            "child failed: %s %s", qPrintable(output), child.readAllStandardError().constData());
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void FullScreenScreensTest::fullScreenTakesTheScreenHoldingTheWindow_data()
{
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QRect>("full");

    QTest::newRow("first screen") << QPoint(100, 100) << kFirstScreen;
    QTest::newRow("first screen's far corner") << QPoint(1024, 768) << kFirstScreen;
    QTest::newRow("inside the second screen") << QPoint(1500, 900) << kSecondScreen;
    // On the second screen's top border the corner is not strictly inside: the window keeps its
    // place and takes the size of the screen that holds most of it.
    QTest::newRow("on the second screen's border")
        << QPoint(1500, 0) << QRect(QPoint(1500, 0), kSecondScreen.size());
}

void FullScreenScreensTest::fullScreenTakesTheScreenHoldingTheWindow()
{
    QFETCH(QPoint, corner);
    QFETCH(QRect, full);

    const QStringList lines = runWindowAt(corner.x(), corner.y());
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0),
        QStringLiteral("screens 2 [%1] [%2]").arg(rectText(kFirstScreen), rectText(kSecondScreen)));
    QCOMPARE(lines.at(1), QStringLiteral("full ") + rectText(full));
    // The exit panel sits at the window's top-right corner on that screen.
    QCOMPARE(
        lines.at(2), QStringLiteral("panel %1,%2").arg(full.x() + full.width() - 58).arg(full.y()));
    // Leaving full screen restores the place and size from before.
    QCOMPARE(lines.at(3), QStringLiteral("back ") + rectText(QRect(corner, QSize(1022, 630))));
}

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    FullScreenScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_FullScreenScreens.moc"
