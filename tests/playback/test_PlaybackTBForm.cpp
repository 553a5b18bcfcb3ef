// The browser bar: page counts at their edges, typed pages refused with the bar's texts and the
// field restored, the page buttons and the browser's modes 0/1/2 asking for the right page, a
// new file counted, the share button's pressed look, and the layout of its eight buttons.
#include "PlaybackTestSupport.h"
#include "playback/CloudForm.h"
#include "widgets/TBButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace kx::test;

// Qt Test runs init before each test function and each data row, so every case starts with a fresh
// bar and two empty records. The bar reports through two channels: refused input goes to a
// callback that fills m_warnings, and page requests arrive by the Syncpage signal and fill
// m_pages. The tests call the bar's handlers directly, then compare these records with what its
// fields and labels show. Setting up a page count requests pages as well, so tests that compare
// m_pages clear it between setup and the step under test. The last two tests work on a separate
// menu and a separate browser instead of m_bar.
class PlaybackTBFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pagesFromTheBrowser_data();
    void pagesFromTheBrowser();
    void typedPages_data();
    void typedPages();
    void pageButtons();
    void aNewFileIsCounted();
    void theShareButtonOpensAndClosesTheMenu();
    void buttonsInLayoutOrder();
    void theShareMenuOffersMailDriveAndFileStore();
    void deletingTheLastFileOfTheLastPageMovesBack();

private:
    // Sole owner: the bar is built without a parent, and a test that lends it to one must take it
    // back.
    std::unique_ptr<PlaybackTBForm> m_bar;
    QStringList m_warnings;
    QList<int> m_pages;
};

void PlaybackTBFormTest::init()
{
    m_warnings.clear();
    m_pages.clear();
    m_bar = std::make_unique<PlaybackTBForm>(
        nullptr, [this](const QString &text) { m_warnings << text; });
    connect(m_bar.get(), &PlaybackTBForm::Syncpage, this, [this](int page) { m_pages << page; });
}

// The rows rest on 15 files to a page: 16 files make two pages and 31 make three, while an empty
// folder still has page 1.
void PlaybackTBFormTest::pagesFromTheBrowser_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("shownBefore");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("lastPage");
    QTest::newRow("empty, mode 0") << 0 << 1 << 0 << 1 << "1";
    QTest::newRow("exactly full, mode 0") << 15 << 1 << 0 << 1 << "1";
    QTest::newRow("one more, mode 0 from page 2") << 16 << 2 << 0 << 1 << "2";
    QTest::newRow("mode 1 keeps a page that exists") << 31 << 2 << 1 << 2 << "3";
    QTest::newRow("mode 1 moves to the new last page") << 30 << 3 << 1 << 2 << "2";
    QTest::newRow("mode 2 reloads the page shown") << 31 << 3 << 2 << 3 << "3";
}

void PlaybackTBFormTest::pagesFromTheBrowser()
{
    QFETCH(int, total);
    QFETCH(int, shownBefore);
    QFETCH(int, mode);
    QFETCH(int, asked);
    QFETCH(QString, lastPage);
    // Starts with three pages so that every shownBefore value, up to 3, is a page the bar accepts.
    m_bar->UpdateStoragePathTB(3, 31, 0);
    m_bar->pageField()->setText(QString::number(shownBefore));
    m_bar->GotopageEditOnChanged();
    m_pages.clear();
    // With 30 files, page 3 shown and mode 1, the count drops to two pages and the bar must ask
    // for page 2, once.
    m_bar->UpdateStoragePathTB(PlaybackForm::pageCountFor(total), total, mode);
    QCOMPARE(m_pages, QList<int> { asked });
    QCOMPARE(m_bar->lastPageLabel()->text(), lastPage);
    QCOMPARE(m_bar->pageField()->text().trimmed().toInt(), asked);
    QCOMPARE(m_bar->total(), total);
}

// An empty warning marks a row whose page is accepted.
void PlaybackTBFormTest::typedPages_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::newRow("beyond the last") << 31 << "4"
                                     << "Page must be between 1~3.";
    QTest::newRow("zero") << 31 << "0"
                          << "Page must be between 1~3.";
    QTest::newRow("letters") << 31 << "ab"
                             << "Page must be between 1~3.";
    QTest::newRow("one page") << 15 << "2"
                              << "Page must be 1.";
    // The blanks around the number must not get it refused.
    QTest::newRow("accepted") << 31 << " 3 "
                              << "";
}

void PlaybackTBFormTest::typedPages()
{
    QFETCH(int, total);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    m_bar->UpdateStoragePathTB(PlaybackForm::pageCountFor(total), total, 0);
    m_pages.clear();
    m_bar->pageField()->setText(typed);
    m_bar->GotopageEditOnChanged();
    if (warning.isEmpty()) {
        QVERIFY(m_warnings.isEmpty());
        // The accepted branch expects page 3 whatever was typed, so a further accepted row has to
        // type 3 too.
        QCOMPARE(m_pages, QList<int> { 3 });
        QCOMPARE(m_bar->currentPageLabel()->text(), QStringLiteral("3"));
    } else {
        QCOMPARE(m_warnings, QStringList { warning });
        QVERIFY(m_pages.isEmpty());
        // Mode 0 left the bar on page 1, so that is the value a refused entry falls back to.
        QCOMPARE(m_bar->pageField()->text(), QStringLiteral("1"));
    }
    // More than four characters cannot be typed.
    QCOMPARE(m_bar->pageField()->maxLength(), 4);
}

void PlaybackTBFormTest::pageButtons()
{
    m_bar->UpdateStoragePathTB(3, 31, 0);
    m_pages.clear();
    m_bar->Button4Press(); // previous on page 1
    m_bar->Button5Press();
    m_bar->Button5Press();
    m_bar->Button5Press(); // next on the last page
    m_bar->Button3Press();
    m_bar->Button6Press();
    // Each press gives one request, even at the ends: previous on page 1 asks for 1 again, and
    // next on page 3 asks for 3 again. The extra parentheses keep the macro from splitting the
    // list at its commas.
    QCOMPARE(m_pages, (QList<int> { 1, 2, 3, 3, 1, 3 }));
    QCOMPARE(m_bar->pageField()->text(), QStringLiteral("3"));
}

void PlaybackTBFormTest::aNewFileIsCounted()
{
    m_bar->UpdateStoragePathTB(1, 15, 0);
    // Starts as true so that the false checked below can only come from the call.
    bool add = true;
    m_bar->IsAddItemToList(add); // the 16th file goes to page 2, not shown
    QVERIFY(!add);
    QCOMPARE(m_bar->lastPageLabel()->text(), QStringLiteral("2"));
    m_bar->Button6Press();
    // add is still false here, so true must be this call's own answer, now that the last page is
    // shown.
    m_bar->IsAddItemToList(add);
    QVERIFY(add);
}

void PlaybackTBFormTest::theShareButtonOpensAndClosesTheMenu()
{
    QSignalSpy menu(m_bar.get(), &PlaybackTBForm::showCloudForm);
    m_bar->Button0Press();
    QVERIFY(m_bar->isShareButtonPressed());
    QVERIFY(m_bar->shareButton()->styleSheet().contains("background-color: rgb(12, 223, 208)"));
    m_bar->Button0Press();
    QVERIFY(!m_bar->isShareButtonPressed());
    QVERIFY(m_bar->shareButton()->styleSheet().contains("qlineargradient"));
    QCOMPARE(menu.count(), 2);
    QCOMPARE(menu.at(0).at(0).toBool(), true);
    QCOMPARE(menu.at(1).at(0).toBool(), false);
}

void PlaybackTBFormTest::buttonsInLayoutOrder()
{
    // In the program the bar is a child of the main window; a top-level bar would be moved by
    // the platform's window placement.
    QWidget window;
    window.resize(1022, 630);
    m_bar->setParent(&window);
    // The window would delete the bar as its child, and m_bar would then delete it again. Declared
    // after the window, the guard runs before the window's destructor, also when a failed check
    // returns early.
    const auto release = qScopeGuard([this] { m_bar->setParent(nullptr); });
    m_bar->UpdateFormSize(1022, 630);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(m_bar->geometry(), QRect(0, 575, 1022, 55));
    const PlaybackTBForm::Button order[] = { PlaybackTBForm::SelectAll, PlaybackTBForm::Cloud,
        PlaybackTBForm::Pdf, PlaybackTBForm::Delete, PlaybackTBForm::First,
        PlaybackTBForm::Previous, PlaybackTBForm::Next, PlaybackTBForm::Last };
    // Lies left of any valid position, so a first button at x = 0 passes. After the loop x holds
    // the last button's position, which the page field must exceed.
    int x = -1;
    for (PlaybackTBForm::Button button : order) {
        QVERIFY(m_bar->button(button)->x() > x);
        x = m_bar->button(button)->x();
        QCOMPARE(m_bar->button(button)->kind(), 14);
    }
    QVERIFY(m_bar->pageField()->x() > x);
    QCOMPARE(m_bar->button(PlaybackTBForm::Pdf)->toolTip(), QStringLiteral("Save to PDF"));
    QSignalSpy pdf(m_bar.get(), &PlaybackTBForm::signal_ExportPDF);
    // No release is sent, so the export signal has to come on the press itself.
    QTest::mousePress(m_bar->button(PlaybackTBForm::Pdf), Qt::LeftButton);
    QCOMPARE(pdf.count(), 1);
}

void PlaybackTBFormTest::theShareMenuOffersMailDriveAndFileStore()
{
    CloudForm menu;
    // For this size the lower edge works out as 1080 - 56 - 82.5 = 941.5, cut to 941, plus 82 =
    // 1023. QRect::bottom() is one less than top plus height, hence the + 1 in the check.
    menu.UpdateFormSize(1920, 1080);
    // Its lower edge stays where the e-mail-only menu's is: 56 + 82.5 above the bottom, + 82.
    QCOMPARE(menu.geometry().bottom() + 1, int((1080 - 56) - 82.5) + 82);
    QCOMPARE(menu.geometry().left(), 62);
    QCOMPARE(menu.geometry().width(), 60);
    QVERIFY(menu.socialButton()->isHidden());
    QSignalSpy mail(&menu, &CloudForm::EmailButtonClicked);
    // The signal is overloaded, so the int version has to be picked by name. Its argument tells
    // the services apart: 0 for the drive button, 1 for the storage button.
    QSignalSpy upload(&menu, qOverload<int>(&CloudForm::ShowCloudUploadForm));
    QSignalSpy pressed(&menu, &CloudForm::ChangeCloudFormBtnState);
    menu.emailButton()->click();
    menu.driveButton()->click();
    menu.storageButton()->click();
    QCOMPARE(mail.count(), 1);
    QCOMPARE(upload.count(), 2);
    QCOMPARE(upload.at(0).at(0).toInt(), 0);
    QCOMPARE(upload.at(1).at(0).toInt(), 1);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(0).at(0).toBool(), true);
    QCOMPARE(menu.service(), 1);
    for (TBButton *button : { menu.emailButton(), menu.driveButton(), menu.storageButton() })
        QVERIFY(!button->toolTip().isEmpty());
}

void PlaybackTBFormTest::deletingTheLastFileOfTheLastPageMovesBack()
{
    BrowserBench bench;
    // Sixteen stills fill page 1 and leave a single one on page 2.
    for (int i = 0; i < 16; ++i)
        QVERIFY(
            writeStill(bench.pathOf(QStringLiteral("s%1.jpg").arg(i, 2, 10, QLatin1Char('0')))));
    PlaybackForm &form = bench.make();
    // The bench's bar stands in for the real one here: this bar is wired the same way.
    PlaybackTBForm &bar = *bench.bar;
    // The spy must exist before the listing starts, or an early signal would be missed.
    QSignalSpy listed(&form, &PlaybackForm::ResetWatchFileList);
    form.FirstThumbnailThread();
    QVERIFY(listed.wait(5000));
    bar.Button6Press();
    QCOMPARE(form.currentPage(), 2);
    QCOMPARE(pageNames(form).size(), 1);
    form.SelectallPress();
    // The checks follow without waiting, so the bar and the form must both be back on page 1, with
    // its 15 files listed, when this call returns.
    form.DelectPress();
    QCOMPARE(bar.pageField()->text(), QStringLiteral("1"));
    QCOMPARE(form.currentPage(), 1);
    QCOMPARE(pageNames(form).size(), 15);
}

QTEST_MAIN(PlaybackTBFormTest)
#include "test_PlaybackTBForm.moc"
