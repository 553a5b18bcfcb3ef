// Recordings and time lapses of the whole program (forms wired as main() wires them, a virtual
// TR520 on USB): a recording whose file can no longer grow is stopped by the heartbeat with one
// box naming the cause and a file that plays; a record or time-lapse press that is refused for
// the free space opens nothing.

#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "fixtures/VirtualCameraFixture.h"
#include "liveview/IQuestionBox.h"
#include "liveview/LTBForm.h"
#include "liveview/MainWindowForms.h"
#include "liveview/PreviewForm.h"
#include "liveview/RTBForm.h"
#include "liveview/RecordChain.h"
#include "liveview/RecordForm.h"
#include "liveview/TimeLapseForm.h"
#include "store/RegIniInfo.h"
#include "widgets/TBButton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using kx::platform::VideoCoding;
using kx::test::RecordingWarningBox;
using kx::test::VirtualCameraFixture;

namespace {

const QString kNoSpace = QStringLiteral("There is not enough free disk space to save the file.");

// The program with the controller's machine doubled (see test_AppWiring.cpp) and every box it
// can show kept: the controller's, the main window's warnings and its notices.
struct Program
{
    Program(int model, const QString &location)
    {
        MainWindowForms::Services services;
        MainFormServices &main = services.mainForm;
        auto identifier = std::make_unique<kx::test::FakeCameraIdentifier>();
        identifier->foundModel = model;
        identifier->foundLocation = location;
        main.identifier = std::move(identifier);
        auto power = std::make_unique<kx::test::FakeMassStoragePower>();
        power->powerOnAnswer = 1;
        main.power = std::move(power);
        auto mainBox = std::make_unique<RecordingWarningBox>();
        mainBoxes = mainBox.get();
        main.warningBox = std::move(mainBox);
        main.usbListener
            = std::make_unique<USBListener>(std::make_unique<kx::test::FakeDeviceMonitor>());
        main.hibernate
            = std::make_unique<Hibernate>(WId(0), std::make_unique<kx::test::FakePowerMonitor>(),
                std::make_unique<kx::test::FakeDisplayMonitor>());
        main.captureLibrary = std::make_unique<kx::test::FakeCaptureLibrary>();
        main.network = std::make_unique<kx::test::FakeControllerNetwork>();
        main.secrets = std::make_unique<kx::platform::SecretStore>(nullptr,
            std::make_unique<kx::platform::LocalKeySecrets>(
                kx::platform::AppPaths::configFolder()));
        main.cameraControls = [](DC_Recv *) -> std::unique_ptr<ICameraControls> {
            return std::make_unique<kx::test::FakeCameraControls>();
        };
        auto free = freeBytes;
        main.freeBytes = [free](const QString &) { return *free; };
        main.sleep = [](int) {};
        main.replyTimeoutMs = 5000;
        main.exitApplication = [](int) {};

        PreviewFormServices &preview = services.previewForm;
        auto warnings = std::make_unique<RecordingWarningBox>();
        windowBoxes = warnings.get();
        preview.warningBox = std::move(warnings);
        auto notices = std::make_unique<RecordingWarningBox>();
        noticeBoxes = notices.get();
        preview.noticeBox = std::move(notices);
        preview.connectionBox = std::make_shared<RecordingWarningBox>();
        preview.sleepMs = [](int) {};
        preview.renderPath = LiveVideoWidget::RenderPath::Software;
        preview.recordPrepareMs = 10;
        preview.freeBytes = [free](const QString &) { return *free; };
        preview.confirmOkCancel
            = [](const QString &, const QString &, const QString &) { return true; };
        preview.errorBox = [](const QString &, const QString &) {};
        preview.chooseDirectory = [](const QString &, const QString &) { return QString(); };
        preview.chooseSaveFile
            = [](const QString &, const QString &, const QString &) { return QString(); };
        forms = std::make_unique<MainWindowForms>(std::move(services));
    }

    PreviewForm &window() { return forms->previewForm(); }
    MainForm &controller() { return forms->mainForm(); }
    // Every box shown so far, wherever it came from.
    QStringList boxes() const { return mainBoxes->texts + windowBoxes->texts + noticeBoxes->texts; }

    std::shared_ptr<qint64> freeBytes = std::make_shared<qint64>(qint64(1) << 40);
    RecordingWarningBox *mainBoxes = nullptr;
    RecordingWarningBox *windowBoxes = nullptr;
    RecordingWarningBox *noticeBoxes = nullptr;
    std::unique_ptr<MainWindowForms> forms;
};

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

VirtualCameraFixture virtualTR520()
{
    return VirtualCameraFixture({ VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d, 0x600b,
        "virtual-1", { VirtualCameraFixture::format(640, 480, VideoCoding::Mjpeg, 30) }) });
}

bool startPreview(Program &program)
{
    PreviewForm &window = program.window();
    window.show();
    if (!window.isPreviewRunning())
        program.controller().PreviewButtonPress();
    return waitUntil([&] { return window.isPreviewRunning(); }, 10000);
}

// The pictures ffprobe decodes in the first video stream of path; -1 when it cannot read it.
long long playablePictures(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
        { "-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
            "stream=nb_read_frames", "-of", "csv=p=0", path });
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return -1;
    bool ok = false;
    const long long frames
        = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toLongLong(&ok);
    return ok ? frames : -1;
}

// No file of this process may grow past its size from now on, as on a disk that is full: a
// write beyond it fails with EFBIG. Lifted again by the destructor.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { bytes, m_before.rlim_max };
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool isSet() const { return m_set; }

private:
    rlimit m_before {};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_set = false;
};

// A small file system of its own at a folder, as a USB stick that fills up. Needs the right to
// mount (root); unmounted by the destructor.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString &folder, const QString &size)
        : m_folder(folder)
    {
        if (::geteuid() != 0)
            return;
        QProcess mount;
        mount.start(QStringLiteral("mount"),
            { "-t", "tmpfs", "-o", QStringLiteral("size=%1").arg(size), "tmpfs", folder });
        m_mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit
            && mount.exitCode() == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), { m_folder });
    }
    bool isMounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace

class RecordingSafety : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        kx::test::resetSettings();
        m_captures = std::make_unique<QTemporaryDir>();
        g_RegIniInfo.CapturePath = m_captures->path();
        g_RegIniInfo.audioOff = true;
        g_RegIniInfo.EnableAudioRecorder = 0;
        g_RegIniInfo.DigitalZoom = false;
        g_RegIniInfo.Resolution = 0;
    }

    void aRecordingWhoseFileCannotGrowIsStoppedWithOneBox_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("cause");
        QTest::newRow("write refused")
            << false << QStringLiteral("the file could not be written (file too large)");
        QTest::newRow("small file system fills") << true << QStringLiteral("the disk is full");
    }

    // The recorder of the camera library ends by itself; the heartbeat stops the recording at
    // its first tick after that, the user is told once why, and the file plays up to then.
    void aRecordingWhoseFileCannotGrowIsStoppedWithOneBox()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, cause);
        QTemporaryDir stick;
        std::unique_ptr<SmallFileSystem> small;
        if (fullDisk) {
            small = std::make_unique<SmallFileSystem>(stick.path(), QStringLiteral("600k"));
            if (!small->isMounted())
                QSKIP("no right to mount a small file system here");
            g_RegIniInfo.CapturePath = stick.path();
        }
        VirtualCameraFixture devices = virtualTR520();
        Program program(11, QStringLiteral("virtual-1"));
        PreviewForm &window = program.window();
        QVERIFY(startPreview(program));

        // The controller's question at each tick, with the main window's answer.
        QList<bool> answers;
        connect(&program.controller(), &MainForm::RecorderDiedForQuery, &window,
            [&answers](bool &died) { answers.append(died); });

        QTest::mouseClick(window.rtbForm()->button(RTBForm::Record), Qt::LeftButton);
        QVERIFY(window.recordForm()->isVisible());
        window.recordForm()->RecordImagePress(); // the record window's own button
        QVERIFY(waitUntil([&] { return window.recordChain()->isRecording(); }, 10000));
        const QString path = window.recordChain()->recordPath();
        QVERIFY(waitUntil([&] { return QFileInfo(path).size() >= 64 * 1024; }, 20000));
        QVERIFY(program.controller().isRecording());

        std::unique_ptr<FileSizeLimit> limit;
        if (!fullDisk) {
            limit = std::make_unique<FileSizeLimit>(rlim_t(QFileInfo(path).size()));
            QVERIFY(limit->isSet());
        }
        const bool stopped = waitUntil([&] { return !window.recordChain()->isRecording(); }, 30000);
        limit.reset();
        QVERIFY(stopped);

        // Stopped by the first tick that saw the recorder ended, and by nothing before it.
        QVERIFY(!answers.isEmpty());
        QCOMPARE(answers.count(true), 1);
        QCOMPARE(answers.last(), true);
        QVERIFY(!program.controller().isRecording());
        QCOMPARE(int(window.recordForm()->recordMode()) == 1, false);

        QTest::qWait(100);
        QCOMPARE(program.boxes(),
            QStringList({ QStringLiteral("The recording was cut short: %1.\n"
                                         "What was recorded up to then is kept in %2.")
                              .arg(cause, path) }));
        QVERIFY(playablePictures(path) > 0);
    }

    // A record press refused for the free space opens no record window and leaves the bars as
    // they were; with room the same press opens it.
    void aRefusedRecordStartOpensNothing()
    {
        VirtualCameraFixture devices = virtualTR520();
        Program program(11, QStringLiteral("virtual-1"));
        PreviewForm &window = program.window();
        QVERIFY(startPreview(program));
        RTBForm *right = window.rtbForm();
        LTBForm *left = window.ltbForm();
        QVERIFY(left->button(LTBForm::Capture)->isEnabled());

        *program.freeBytes = 20 * 1000 * 1000;
        QTest::mouseClick(right->button(RTBForm::Record), Qt::LeftButton);
        QCOMPARE(program.boxes(), QStringList({ kNoSpace }));
        QVERIFY(!window.recordForm()->isVisible());
        QCOMPARE(right->button(RTBForm::Record)->state(), 0);
        QVERIFY(left->button(LTBForm::Capture)->isEnabled());
        QVERIFY(left->button(LTBForm::TimeLapse)->isEnabled());
        QCOMPARE(program.controller().navState().Record, '1');

        // The record window's own button checks as well, should it be reached some other way.
        window.recordForm()->RecordImagePress();
        QVERIFY(waitUntil([&] { return program.boxes().size() == 2; }, 5000));
        QCOMPARE(program.boxes().last(), kNoSpace);
        QVERIFY(waitUntil([&] { return !window.recordChain()->isRecording(); }, 5000));
        QVERIFY(QDir(m_captures->path()).entryList({ "*.mp4" }, QDir::Files).isEmpty());

        *program.freeBytes = qint64(1) << 40;
        QTest::qWait(2100); // the record window's cool-down after its stop
        QTest::mouseClick(right->button(RTBForm::Record), Qt::LeftButton);
        QVERIFY(window.recordForm()->isVisible());
        QCOMPARE(right->button(RTBForm::Record)->state(), 1);
        QVERIFY(!left->button(LTBForm::Capture)->isEnabled());
        QCOMPARE(program.controller().navState().Record, '2');
        QTest::mouseClick(right->button(RTBForm::Record), Qt::LeftButton);
        QVERIFY(!window.recordForm()->isVisible());
        QVERIFY(left->button(LTBForm::Capture)->isEnabled());
        QCOMPARE(program.boxes().size(), 2);
    }

    // A time-lapse press refused for the free space opens no settings window and starts
    // nothing; the bars are as before.
    void aRefusedTimeLapseStartsNothing()
    {
        VirtualCameraFixture devices = virtualTR520();
        Program program(11, QStringLiteral("virtual-1"));
        PreviewForm &window = program.window();
        QVERIFY(startPreview(program));
        RTBForm *right = window.rtbForm();
        LTBForm *left = window.ltbForm();
        const QString states = program.controller().navState().text();

        *program.freeBytes = 1024 * 1024;
        QTest::mouseClick(left->button(LTBForm::TimeLapse), Qt::LeftButton);
        QCOMPARE(program.boxes(), QStringList({ kNoSpace }));
        QVERIFY(!window.timeLapseForm() || !window.timeLapseForm()->isVisible());
        QCOMPARE(left->button(LTBForm::TimeLapse)->state() == 1, false);
        QVERIFY(left->button(LTBForm::Capture)->isEnabled());
        QVERIFY(right->button(RTBForm::FreeHand)->isEnabled());
        QCOMPARE(program.controller().navState().text(), states);
        QCOMPARE(program.controller().timeLapseState(), 0);
        QTest::qWait(50);
        QVERIFY(QDir(m_captures->path()).entryList({ "*.jpg" }, QDir::Files).isEmpty());

        *program.freeBytes = qint64(1) << 40;
        QTest::mouseClick(left->button(LTBForm::TimeLapse), Qt::LeftButton);
        QVERIFY(window.timeLapseForm() && window.timeLapseForm()->isVisible());
        QCOMPARE(program.controller().navState().TimeLapse, '2');
        QCOMPARE(program.boxes().size(), 1);
    }

private:
    std::unique_ptr<QTemporaryDir> m_captures;
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    kx::test::useTemporarySettingsFolder(home.path() + QStringLiteral("/config"));
    RecordingSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_RecordingSafety.moc"
