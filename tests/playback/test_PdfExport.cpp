// Save to PDF: one A4 page per checked picture in checking order (suffixes in any case), a tall
// picture inside the margins, recordings left out, recordings alone give no file and a message,
// and a target that cannot be written gives the box and leaves an existing file as it was.
#include "PlaybackTestSupport.h"
#include "fixtures/PeakMemory.h"
#include "fixtures/PictureBombs.h"
#include "playback/PdfExport.h"

#include <QProcess>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

using namespace kx::test;

namespace {

// pdfinfo's answer for a document: "Pages" and "Page size" lines.
QMap<QString, QString> pdfInfo(const QString &path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { path });
    QMap<QString, QString> fields;
    if (!info.waitForFinished(10000))
        return fields;
    for (const QByteArray &line : info.readAllStandardOutput().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            fields.insert(QString::fromUtf8(line.left(colon)).trimmed(),
                QString::fromUtf8(line.mid(colon + 1)).trimmed());
    }
    return fields;
}

} // namespace

class PdfExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureNames_data();
    void pictureNames();
    void threeCheckedPicturesGiveThreeA4Pages();
    void aTallPictureStaysInsideTheMargins();
    void recordingsAloneGiveNoFile();
    void aPictureBombIsLeftOutWithItsMessage();
    void anUnwritableTargetKeepsTheOldFile();
};

void PdfExportTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QFAIL("pdfinfo is missing (poppler-utils, scripts/packages.txt)");
}

void PdfExportTest::pictureNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picture");
    for (const char *name : { "a.jpg", "B.JPG", "c.Jpeg", "d.png", "e.bmp", "f.gif", "g.jfif",
             "h.jpe", "i.ico", "j.cur", "k.dib" })
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    for (const char *name : { "clip.mp4", "film.avi", "notes.txt", "jpg", "a.jpg.mp4" })
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void PdfExportTest::pictureNames()
{
    QFETCH(QString, name);
    QFETCH(bool, picture);
    QCOMPARE(PdfExport::isPictureName(name), picture);
}

void PdfExportTest::threeCheckedPicturesGiveThreeA4Pages()
{
    BrowserBench bench;
    QVERIFY(writeStill(bench.pathOf("one.jpg"), QSize(1920, 1080), Qt::red));
    QVERIFY(writeStill(bench.pathOf("TWO.JPG"), QSize(3840, 2160), Qt::green));
    QVERIFY(writeRecording(bench.pathOf("clip.mp4")));
    QVERIFY(writeStill(bench.pathOf("three.jpg"), QSize(640, 480), Qt::blue));
    const QString target = bench.m_root.filePath("out.pdf");
    const QStringList paths { bench.pathOf("TWO.JPG"), bench.pathOf("clip.mp4"),
        bench.pathOf("one.jpg"), bench.pathOf("three.jpg") };
    QCOMPARE(PdfExport::write(target, paths), PdfExport::Outcome::Written);

    const auto info = pdfInfo(target);
    QCOMPARE(info.value("Pages"), QStringLiteral("3"));
    QVERIFY2(info.value("Page size").contains(QStringLiteral("(A4)")),
        qPrintable(info.value("Page size")));

    // Page order follows the list: green, red, blue (pdftoppm renders each page).
    for (int page = 1; page <= 3; ++page) {
        const QString prefix = bench.m_root.filePath(QStringLiteral("page%1").arg(page));
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                     { "-r", "20", "-f", QString::number(page), "-l", QString::number(page),
                         "-singlefile", "-png", target, prefix }),
            0);
        const QImage rendered(prefix + ".png");
        QVERIFY(!rendered.isNull());
        const QColor centreTop(rendered.pixel(rendered.width() / 2, rendered.height() / 10));
        const QColor expected = page == 1 ? Qt::green : page == 2 ? Qt::red : Qt::blue;
        QVERIFY2(qAbs(centreTop.red() - expected.red()) < 40
                && qAbs(centreTop.green() - expected.green()) < 40
                && qAbs(centreTop.blue() - expected.blue()) < 40,
            qPrintable(QStringLiteral("page %1 shows %2").arg(page).arg(centreTop.name())));
        // The picture fills the printable width: 40 pt margins, white outside them.
        const int margin = qRound(40.0 / 72 * 20);
        QCOMPARE(QColor(rendered.pixel(margin / 2, rendered.height() / 10)), QColor(Qt::white));
        QVERIFY(QColor(rendered.pixel(margin + 2, rendered.height() / 10)) != QColor(Qt::white));
        QVERIFY(QColor(rendered.pixel(rendered.width() - margin - 3, rendered.height() / 10))
            != QColor(Qt::white));
    }
}

void PdfExportTest::aTallPictureStaysInsideTheMargins()
{
    QTemporaryDir root;
    const QString tall = root.filePath("tall.png");
    QImage picture(400, 2000, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // A red last row: it must be on the page.
    for (int x = 0; x < 400; ++x)
        for (int y = 1980; y < 2000; ++y)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    QVERIFY(picture.save(tall));
    const QString target = root.filePath("tall.pdf");
    QCOMPARE(PdfExport::write(target, { tall }), PdfExport::Outcome::Written);
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                 { "-r", "30", "-singlefile", "-png", target, root.filePath("tall") }),
        0);
    const QImage rendered(root.filePath("tall.png"));
    const int margin = qRound(40.0 / 72 * 30);
    bool redSeen = false;
    for (int y = rendered.height() - margin - 6; y < rendered.height() - margin; ++y)
        for (int x = 0; x < rendered.width(); ++x)
            redSeen = redSeen || QColor(rendered.pixel(x, y)).red() > 200;
    QVERIFY2(redSeen, "the picture's bottom is cut off");
    // Nothing in the bottom margin.
    for (int x = 0; x < rendered.width(); ++x)
        QCOMPARE(QColor(rendered.pixel(x, rendered.height() - margin / 2)), QColor(Qt::white));
}

void PdfExportTest::recordingsAloneGiveNoFile()
{
    BrowserBench bench;
    QVERIFY(writeRecording(bench.pathOf("clip.mp4")));
    QVERIFY(writeStill(bench.pathOf("still.jpg")));
    QVERIFY(bench.open());
    PlaybackForm &form = *bench.form;
    const QString target = bench.m_root.filePath("out.pdf");
    bench.saveAnswer = target;
    form.itemSelect(itemOf(form, "clip.mp4"));
    form.slot_processSelectListWidgetItem();
    form.slot_ExportPDF();
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(bench.warnings, QStringList { "There is no picture among the checked files." });

    // With the still checked too, the document has its one page.
    bench.warnings.clear();
    form.itemSelect(itemOf(form, "still.jpg"));
    form.slot_processSelectListWidgetItem();
    form.slot_ExportPDF();
    QCOMPARE(bench.saveQuestions,
        QStringList { "Save to PDF|" + bench.folder() + "/unnamed.pdf|Document (*.pdf)" });
    QCOMPARE(pdfInfo(target).value("Pages"), QStringLiteral("1"));
    QVERIFY(bench.warnings.isEmpty());
}

// A picture whose header claims 60000 x 60000 pixels (decoded whole, gigabytes) is left out of
// the document without being decoded, and the user is told which.
void PdfExportTest::aPictureBombIsLeftOutWithItsMessage()
{
    BrowserBench bench;
    QVERIFY(writeStill(bench.pathOf("still.jpg"), QSize(640, 480), Qt::red));
    QVERIFY(writeFile(bench.pathOf("bomb.jpg"), jpegBomb()));
    QVERIFY(writeFile(bench.pathOf("wide.jpg"),
        pictureClaiming(PictureFormat::BaselineJpeg, QSize(65000, 30000))));
    QVERIFY(bench.open());
    PlaybackForm &form = *bench.form;
    const QString target = bench.m_root.filePath("out.pdf");
    bench.saveAnswer = target;
    for (const char *name : { "bomb.jpg", "still.jpg", "wide.jpg" }) {
        form.itemSelect(itemOf(form, name));
        form.slot_processSelectListWidgetItem();
    }
    PeakMemory memory;
    form.slot_ExportPDF();
    QVERIFY2(memory.growthMiB() < 128, qPrintable(QString::number(memory.growthMiB())));
    QCOMPARE(pdfInfo(target).value("Pages"), QStringLiteral("1"));
    QCOMPARE(bench.warnings, QStringList { "The picture cannot be opened.\nbomb.jpg\nwide.jpg" });

    // Bombs alone: no document, and the same message rather than "no picture".
    QVERIFY(QFile::remove(target));
    bench.warnings.clear();
    form.itemSelect(itemOf(form, "still.jpg"));
    form.slot_processSelectListWidgetItem();
    QCOMPARE(form.checkedNames(), QStringList({ "bomb.jpg", "wide.jpg" }));
    form.slot_ExportPDF();
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(bench.warnings, QStringList { "The picture cannot be opened.\nbomb.jpg\nwide.jpg" });
    QVERIFY(bench.boxes.isEmpty());
}

void PdfExportTest::anUnwritableTargetKeepsTheOldFile()
{
    BrowserBench bench;
    QVERIFY(writeStill(bench.pathOf("still.jpg")));
    QVERIFY(bench.open());
    PlaybackForm &form = *bench.form;
    form.itemSelect(itemOf(form, "still.jpg"));
    form.slot_processSelectListWidgetItem();

    // The target's folder is a file: nothing can be written there, even by root.
    QFile blocker(bench.m_root.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("keep me");
    blocker.close();
    bench.saveAnswer = bench.m_root.filePath("blocker/out.pdf");
    form.slot_ExportPDF();
    QCOMPARE(bench.boxes.size(), 1);
    QVERIFY(bench.boxes.first().startsWith(
        "write File|Cannot open file:\n" + bench.m_root.filePath("blocker/out.pdf")));

    // An existing document is replaced only by a finished one: a write that fails half-way
    // (the disk full, here a file-size limit, which binds root too) leaves it as it was.
    const QString existing = bench.m_root.filePath("existing.pdf");
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old document");
    old.close();
    QVERIFY(writeStill(bench.pathOf("big.jpg"), QSize(3000, 2000), Qt::darkCyan));
    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const PdfExport::Outcome outcome = PdfExport::write(existing, { bench.pathOf("big.jpg") });
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    QCOMPARE(outcome, PdfExport::Outcome::WriteFailed);
    QFile check(existing);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray("old document"));

    // Cancelled: nothing asked beyond the dialog.
    bench.saveAnswer.clear();
    bench.boxes.clear();
    form.slot_ExportPDF();
    QVERIFY(bench.boxes.isEmpty());
}

QTEST_MAIN(PdfExportTest)
#include "test_PdfExport.moc"
