// The cloud sign-in against a desktop that answers late whether a browser took the sign-in page:
// a late "nothing opened it" ends the sign-in that page belongs to at once, instead of leaving it
// to wait out its redirect time; a late "opened", or an answer about a page of a sign-in given up
// since, changes nothing.
#include "playback/CloudSignIn.h"

#include <QSignalSpy>
#include <QtTest>
#include <vector>

namespace {

// Keeps each page's outcome for the test to tell when it likes.
class LateBrowser : public IUrlOpener
{
public:
    void openUrl(const QUrl &, Outcome outcome) override { outcomes.push_back(outcome); }
    std::vector<Outcome> outcomes;
};

const char *const kNotOpened = "The web browser could not be opened.";

} // namespace

class CloudSignInBrowserTest : public QObject
{
    Q_OBJECT

private slots:
    void aLateAnswerEndsOnlyItsOwnSignIn_data();
    void aLateAnswerEndsOnlyItsOwnSignIn();
};

void CloudSignInBrowserTest::aLateAnswerEndsOnlyItsOwnSignIn_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("restartedMeanwhile");
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<bool>("stillWaiting");
    QTest::newRow("nothing opened the page")
        << false << false << QStringList { kNotOpened } << false;
    QTest::newRow("a browser took the page") << true << false << QStringList() << true;
    QTest::newRow("nothing opened the page of a sign-in started again since")
        << false << true << QStringList() << true;
}

void CloudSignInBrowserTest::aLateAnswerEndsOnlyItsOwnSignIn()
{
    QFETCH(bool, opened);
    QFETCH(bool, restartedMeanwhile);
    QFETCH(QStringList, failures);
    QFETCH(bool, stillWaiting);
    const CloudSignIn::Service service { QStringLiteral("app-key"), {},
        QUrl(QStringLiteral("https://127.0.0.1:1/authorize")),
        QUrl(QStringLiteral("https://127.0.0.1:1/token")) };
    auto browser = std::make_shared<LateBrowser>();
    CloudSignIn signIn(service, service, browser, QSslConfiguration());
    QStringList failed;
    connect(&signIn, &CloudSignIn::failed, this, [&failed](const QString &why) { failed << why; });
    QVERIFY(signIn.start(0));
    if (restartedMeanwhile)
        QVERIFY(signIn.start(1));
    QVERIFY(signIn.isWaiting());
    QVERIFY(failed.isEmpty());

    browser->outcomes.front()(opened);
    QCOMPARE(failed, failures);
    QCOMPARE(signIn.isWaiting(), stillWaiting);
}

QTEST_MAIN(CloudSignInBrowserTest)
#include "test_CloudSignInBrowser.moc"
