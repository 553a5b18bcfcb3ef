// Letting a capture go: a file moves into the desktop's trash with the record the file manager
// restores it by, a second file of the same name does not overwrite the first there, a file is
// removed outright where the trash cannot be reached (never moved somewhere the user would not
// look), and a folder under a capture's name or a
// file already gone is never a reason to touch anything. The delete question names up to ten
// files and counts the rest.
#include "fixtures/TemporaryTrash.h"
#include "playback/CaptureDiscard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(CaptureDiscard::Outcome)

using kx::test::TemporaryTrash;

class CaptureDiscardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aFileGoesToTheTrash();
    void outcomes_data();
    void outcomes();
    void theQuestionNamesTenAndCountsTheRest_data();
    void theQuestionNamesTenAndCountsTheRest();

private:
    QString pathOf(const QString &name) const { return m_folder->filePath(name); }
    bool write(const QString &name, const QByteArray &content = "capture")
    {
        QFile file(pathOf(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    std::unique_ptr<TemporaryTrash> m_trash;
    std::unique_ptr<QTemporaryDir> m_folder;
    QTemporaryDir m_workingFolder;
    QString m_oldWorkingFolder;
};

void CaptureDiscardTest::init()
{
    m_trash = std::make_unique<TemporaryTrash>();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Where Qt would put the file when it finds no trash at all.
    m_oldWorkingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_workingFolder.path()));
}

void CaptureDiscardTest::cleanup()
{
    QDir::setCurrent(m_oldWorkingFolder);
    m_folder.reset();
    m_trash.reset();
}

void CaptureDiscardTest::aFileGoesToTheTrash()
{
    QVERIFY(write("a.jpg", "first"));
    QCOMPARE(CaptureDiscard::discard(pathOf("a.jpg")), CaptureDiscard::Outcome::Trashed);
    QVERIFY(!QFile::exists(pathOf("a.jpg")));
    QCOMPARE(m_trash->trashedNames(), QStringList { "a.jpg" });
    QCOMPARE(m_trash->originalPathOf("a.jpg"), QFileInfo(pathOf("a.jpg")).absoluteFilePath());

    // A new capture under the same name, deleted too: both can be put back.
    QVERIFY(write("a.jpg", "second"));
    QCOMPARE(CaptureDiscard::discard(pathOf("a.jpg")), CaptureDiscard::Outcome::Trashed);
    const QStringList trashed = m_trash->trashedNames();
    QCOMPARE(trashed.size(), 2);
    QStringList contents;
    for (const QString &name : trashed) {
        QFile file(m_trash->filesFolder() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        contents << QString::fromLatin1(file.readAll());
        QCOMPARE(m_trash->originalPathOf(name), QFileInfo(pathOf("a.jpg")).absoluteFilePath());
    }
    contents.sort();
    QCOMPARE(contents, (QStringList { "first", "second" }));
}

void CaptureDiscardTest::outcomes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("trashReachable");
    QTest::addColumn<CaptureDiscard::Outcome>("outcome");
    QTest::addColumn<bool>("stays");
    QTest::newRow("file, trash") << "file" << true << CaptureDiscard::Outcome::Trashed << false;
    QTest::newRow("file, no trash") << "file" << false << CaptureDiscard::Outcome::Removed << false;
    QTest::newRow("gone") << "none" << true << CaptureDiscard::Outcome::Gone << false;
    QTest::newRow("folder, trash") << "folder" << true << CaptureDiscard::Outcome::Kept << true;
    QTest::newRow("folder, no trash") << "folder" << false << CaptureDiscard::Outcome::Kept << true;
    QTest::newRow("broken link, no trash")
        << "link" << false << CaptureDiscard::Outcome::Removed << false;
}

void CaptureDiscardTest::outcomes()
{
    QFETCH(QString, kind);
    QFETCH(bool, trashReachable);
    QFETCH(CaptureDiscard::Outcome, outcome);
    QFETCH(bool, stays);
    const QString path = pathOf("c.jpg");
    if (kind == QLatin1String("file"))
        QVERIFY(write("c.jpg"));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(pathOf("nowhere.jpg"), path));
    if (!trashReachable)
        QVERIFY(m_trash->breakTrash());

    QString error;
    QCOMPARE(CaptureDiscard::discard(path, &error), outcome);
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), stays);
    QCOMPARE(error.isEmpty(), outcome != CaptureDiscard::Outcome::Kept);
    if (outcome != CaptureDiscard::Outcome::Trashed)
        QVERIFY(m_trash->trashedNames().isEmpty());
    QCOMPARE(QDir(m_workingFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList {});
}

void CaptureDiscardTest::theQuestionNamesTenAndCountsTheRest_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("detail");
    QTest::newRow("one") << 1 << "f1.jpg";
    QTest::newRow("three") << 3 << "f1.jpg\nf2.jpg\nf3.jpg";
    QString ten;
    for (int i = 1; i <= 10; ++i)
        ten += QStringLiteral("f%1.jpg").arg(i) + (i < 10 ? "\n" : "");
    QTest::newRow("ten") << 10 << ten;
    QTest::newRow("eleven") << 11 << ten + "\nand 1 more";
    QTest::newRow("twenty-five") << 25 << ten + "\nand 15 more";
}

void CaptureDiscardTest::theQuestionNamesTenAndCountsTheRest()
{
    QFETCH(int, count);
    QFETCH(QString, detail);
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("f%1.jpg").arg(i);
    QCOMPARE(CaptureDiscard::namesForQuestion(names), detail);
}

QTEST_MAIN(CaptureDiscardTest)
#include "test_CaptureDiscard.moc"
