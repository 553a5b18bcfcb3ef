// Mail: a recording xdg-email first in PATH records what the mail program would receive. Checked
// files go as one call with one absolute "--attach" per file in checking order (a name that
// starts with "-" included), nothing checked opens an empty mail, a failing or missing program
// shows the failure text and ends the busy state, and one that keeps running counts as shown
// until it ends: a failure then is shown then.
#include "PlaybackTestSupport.h"
#include "platform/XdgEmailComposer.h"
#include "playback/EmailThread2.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <csignal>

using namespace kx::test;

class EmailThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checkedFilesAreAttachedInOrder();
    void nothingCheckedOpensAnEmptyMail();
    void failuresAreShown_data();
    void failuresAreShown();
    void aProgramThatKeepsRunningCountsAsShown();
    void aLateEndIsHeardWhenItComes_data();
    void aLateEndIsHeardWhenItComes();
    void namesAreTakenAtStart();

private:
    // The recording mail program: records its arguments one a line, one call a block, then exits
    // with code (or sleeps first).
    void writeRecordingMailer(int exitCode, int sleepSeconds = 0)
    {
        writeMailer(sleepSeconds > 0 ? QStringLiteral("exec sleep %1").arg(sleepSeconds)
                                     : QStringLiteral("exit %1").arg(exitCode));
    }
    // The recording mail program ending with the shell line ending.
    void writeMailer(const QString &ending)
    {
        QFile mailer(m_bin.filePath("xdg-email"));
        QVERIFY(mailer.open(QIODevice::WriteOnly));
        mailer.write(QStringLiteral("#!/bin/sh\n"
                                    "echo $$ > '%1.pid'\n"
                                    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '%1'\n"
                                    "echo '--' >> '%1'\n"
                                    "%2\n")
                         .arg(callsFile(), ending)
                         .toUtf8());
        mailer.close();
        QVERIFY(mailer.setPermissions(mailer.permissions() | QFileDevice::ExeOwner));
    }
    QString callsFile() const { return m_bin.filePath("calls.txt"); }
    QList<QStringList> calls() const
    {
        QFile file(callsFile());
        QList<QStringList> result;
        if (!file.open(QIODevice::ReadOnly))
            return result;
        QStringList call;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line == "--") {
                result << call;
                call.clear();
            } else if (!line.isEmpty()) {
                call << QString::fromUtf8(line);
            }
        }
        return result;
    }
    void check(PlaybackForm &form, const QString &name)
    {
        form.itemSelect(itemOf(form, name));
        form.slot_processSelectListWidgetItem();
    }
    // Mails from the browser and waits for the mail thread's end.
    void mail(PlaybackForm &form)
    {
        form.EmailButtonClicked();
        QVERIFY(form.isMailBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!form.isMailBusy(), 10000);
    }

    QTemporaryDir m_bin;
    QByteArray m_path;
    std::unique_ptr<BrowserBench> m_bench;
};

void EmailThreadTest::init()
{
    m_path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    QFile::remove(callsFile());
    m_bench = std::make_unique<BrowserBench>();
    const QDateTime base(QDate(2026, 6, 1), QTime(8, 0));
    int minute = 0;
    for (const char *name : { "a.jpg", "-dash.jpg", "c.mp4", "d.JPG" }) {
        QFile file(m_bench->pathOf(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("capture");
        file.close();
        QVERIFY(setModified(m_bench->pathOf(name), base.addSecs(60 * ++minute)));
    }
    m_bench->useRealMail = true;
    QVERIFY(m_bench->open());
}

void EmailThreadTest::cleanup()
{
    m_bench.reset();
    qputenv("PATH", m_path);
}

void EmailThreadTest::checkedFilesAreAttachedInOrder()
{
    writeRecordingMailer(0);
    PlaybackForm &form = *m_bench->form;
    check(form, "c.mp4");
    check(form, "-dash.jpg");
    check(form, "a.jpg");
    mail(form);
    QCOMPARE(calls().size(), 1);
    QCOMPARE(calls().first(),
        (QStringList { "--attach", m_bench->pathOf("c.mp4"), "--attach",
            m_bench->pathOf("-dash.jpg"), "--attach", m_bench->pathOf("a.jpg") }));
    QVERIFY(m_bench->warnings.isEmpty());
}

void EmailThreadTest::nothingCheckedOpensAnEmptyMail()
{
    writeRecordingMailer(0);
    mail(*m_bench->form);
    QCOMPARE(calls(), QList<QStringList> { QStringList() });
    QVERIFY(m_bench->warnings.isEmpty());
}

void EmailThreadTest::failuresAreShown_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::newRow("exit 3: bad arguments") << 3;
    QTest::newRow("exit 4: the mail program failed") << 4;
    QTest::newRow("no xdg-email") << -1;
}

void EmailThreadTest::failuresAreShown()
{
    QFETCH(int, exitCode);
    if (exitCode >= 0) {
        writeRecordingMailer(exitCode);
    } else {
        // Only the recording mail program's folder and a folder without xdg-email.
        QFile::remove(m_bin.filePath("xdg-email"));
        qputenv("PATH", QFile::encodeName(m_bin.path()));
    }
    PlaybackForm &form = *m_bench->form;
    check(form, "d.JPG");
    mail(form);
    QCOMPARE(m_bench->warnings,
        QStringList { "Please check if a mail program is installed and correctly configured." });
    // A second mail can start: the busy state ended.
    m_bench->warnings.clear();
    mail(form);
    QCOMPARE(m_bench->warnings.size(), 1);
}

void EmailThreadTest::aProgramThatKeepsRunningCountsAsShown()
{
    writeRecordingMailer(0, 30);
    EmailThread2 thread({ "a.jpg" }, QDir(m_bench->folder()),
        std::make_shared<kx::platform::XdgEmailComposer>(QStringLiteral("xdg-email"), 300));
    QSignalSpy failed(&thread, &EmailThread2::EmailErrorMessage);
    QSignalSpy finished(&thread, &EmailThread2::EmailFinishProcess);
    thread.start();
    QVERIFY(thread.wait(10000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(calls().size(), 1);
    // The recording mail program was not killed: it is still there (and is ended here, by its own
    // id).
    QFile pidFile(callsFile() + ".pid");
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const int pid = pidFile.readAll().trimmed().toInt();
    QVERIFY(pid > 0);
    QVERIFY(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    QCOMPARE(::kill(pid, SIGTERM), 0);
}

void EmailThreadTest::aLateEndIsHeardWhenItComes_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("warnings");
    const QStringList failed {
        "Please check if a mail program is installed and correctly configured."
    };
    QTest::newRow("no mail program, found out after the wait (exit 3)") << 3 << failed;
    QTest::newRow("the mail program failed after the wait (exit 4)") << 4 << failed;
    QTest::newRow("the mail program closed normally") << 0 << QStringList();
}

// xdg-email without a mail program takes seconds to give up. Here it runs until the test lets it
// end, well after the browser stopped waiting: the browser is free meanwhile, and how the program
// ends is told when it ends.
void EmailThreadTest::aLateEndIsHeardWhenItComes()
{
    QFETCH(int, exitCode);
    QFETCH(QStringList, warnings);
    const QString go = m_bin.filePath("go");
    QFile::remove(go);
    writeMailer(
        QStringLiteral("while [ ! -e '%1' ]; do sleep 0.02; done\nexit %2").arg(go).arg(exitCode));
    m_bench->mailWaitMs = 300;
    QVERIFY(m_bench->open());
    PlaybackForm &form = *m_bench->form;
    check(form, "a.jpg");
    mail(form);
    QVERIFY(m_bench->warnings.isEmpty());
    // Written by the running program, maybe after the wait.
    QTRY_COMPARE_WITH_TIMEOUT(calls(),
        QList<QStringList> { (QStringList { "--attach", m_bench->pathOf("a.jpg") }) }, 5000);
    QVERIFY(m_bench->warnings.isEmpty());

    QFile pidFile(callsFile() + ".pid");
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const QString proc = QStringLiteral("/proc/%1").arg(pidFile.readAll().trimmed().toInt());
    QVERIFY(QFileInfo::exists(proc));
    QVERIFY(QFile(go).open(QIODevice::WriteOnly));
    // Gone from /proc once reaped, which is when its end is heard.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(proc), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_bench->warnings, warnings, 2000);
    QTest::qWait(100);
    QCOMPARE(m_bench->warnings, warnings);
}

void EmailThreadTest::namesAreTakenAtStart()
{
    writeRecordingMailer(0);
    PlaybackForm &form = *m_bench->form;
    check(form, "a.jpg");
    form.EmailButtonClicked();
    // The checked set changes while the mail thread runs; the mail keeps what was checked.
    check(form, "a.jpg");
    check(form, "d.JPG");
    QTRY_VERIFY_WITH_TIMEOUT(!form.isMailBusy(), 10000);
    QCOMPARE(
        calls(), QList<QStringList> { (QStringList { "--attach", m_bench->pathOf("a.jpg") }) });
}

QTEST_MAIN(EmailThreadTest)
#include "test_EmailThread.moc"
