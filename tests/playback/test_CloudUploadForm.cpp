// The upload window against both services played by a TLS loopback server (a throwaway
// certificate trusted through the window's injected TLS configuration): sign-in with a stored
// token and the account shown, the drive's multipart POSTs and the file store's PUTs as the
// server receives them, the file-count and file-size limits, an expired token resumed after a
// new sign-in, failures counted, bounded retries, and only the system's trust in production.
#include "FakeSecretStore.h"
#include "fixtures/HttpTestServer.h"
#include "fixtures/TlsTestProxy.h"
#include "playback/CloudUploadForm.h"
#include "store/RegIniInfo.h"
#include "widgets/TBButton.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <atomic>
#include <mutex>

using namespace kx::test;

namespace {

// The body's parts: (headers, content) between the boundaries.
QList<QPair<QByteArray, QByteArray>> multipartParts(const QByteArray &body, QByteArray boundary)
{
    // Walks from one delimiter to the next. With boundary "b" a part starts two bytes after "--b",
    // behind its line break, and ends before the next "\r\n--b", since that line break belongs to
    // the delimiter and not to the content.
    QList<QPair<QByteArray, QByteArray>> parts;
    const QByteArray delimiter = "--" + boundary;
    int at = body.indexOf(delimiter + "\r\n");
    while (at >= 0) {
        const int start = at + delimiter.size() + 2;
        const int next = body.indexOf("\r\n" + delimiter, start);
        // A part without a closing delimiter is dropped, so a body cut short shows up as a wrong
        // part count in the caller.
        if (next < 0)
            break;
        const QByteArray part = body.mid(start, next - start);
        // The first blank line parts the headers from the content; the + 4 steps over its two line
        // breaks, and later blank lines stay in the content.
        const int split = part.indexOf("\r\n\r\n");
        parts.append({ part.left(split), part.mid(split + 4) });
        // next + 2 is the first dash of the delimiter just found. Followed by a line break it
        // opens another part; the closing one is followed by "--" instead, which makes at -1 and
        // ends the loop.
        at = body.mid(next + 2, delimiter.size() + 2) == delimiter + "\r\n" ? next + 2 : -1;
    }
    return parts;
}

// The user's browser: gets the authorisation page and, as the service would after the user
// agreed, follows the redirect back with a code and the state it was given (or another one).
class RedirectingBrowser : public IUrlOpener
{
public:
    // Plays the whole visit in one call: notes the page, builds the redirect from the page's own
    // redirect_uri and reports success. The redirect itself goes out later from the event loop, so
    // a test sees its effect only after letting events run, as QTRY_COMPARE does.
    void openUrl(const QUrl &url, Outcome outcome) override
    {
        opened << url;
        const QUrlQuery query(url);
        QUrl back(query.queryItemValue("redirect_uri"));
        QUrlQuery answer;
        answer.addQueryItem("code", "the-code");
        answer.addQueryItem(
            "state", stateToSend.isEmpty() ? query.queryItemValue("state") : stateToSend);
        back.setQuery(answer);
        // Network is the timer's context, so a browser destroyed before the timer fires sends
        // nothing.
        QTimer::singleShot(0, &network, [this, back] {
            QNetworkReply *reply = network.get(QNetworkRequest(back));
            QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
                // Without an HTTP answer the attribute is empty and this becomes 0, the same as
                // before any redirect was sent.
                redirectStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                reply->deleteLater();
            });
        });
        if (outcome)
            outcome(true);
    }

    QList<QUrl> opened;
    // Empty sends back the state found in the page's address; any other text is sent in its place.
    QString stateToSend;
    int redirectStatus = 0;
    QNetworkAccessManager network;
};

} // namespace

// One server and one proxy serve all the tests, while makeForm builds a new window, token store
// and browser on each call. The server's request log and the files in m_root carry over from test
// to test, so tests count requests relative to a number taken beforehand or look at the end of the
// log.
class CloudUploadFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void withoutATokenTheWindowStaysSignedOut();
    void theDriveGetsMultipartPostsWithTheBearerToken();
    void theFileStoreGetsPutsWithTheNameEncoded();
    void limits_data();
    void limits();
    void fileCountLimit();
    void tooLargeFiles();
    void anExpiredTokenBeforeAFileResumesAfterSignIn();
    void failedFilesAreAskedAboutAndCounted();
    void aSilentServerStopsAfterBoundedRetries();
    void cancelDuringARetryWaitStops();
    void onlyTrustedServersAreReached();
    void mimeTypes();
    void signInStoresATokenAndShowsTheAccount();
    void aRedirectWithAnotherStateIsRefused();
    void signInWithoutAnApplicationKeySaysSo();
    void languageLayouts_data();
    void languageLayouts();

private:
    // Service 0 is the drive and 1 the file store. An empty token leaves the window signed out,
    // trustFixture false leaves out the fixture's certificate, and an empty appKey stands for a
    // service that was never registered.
    void makeForm(int service, const QString &token, bool trustFixture = true,
        const QString &appKey = QStringLiteral("k3strixappkey15"));
    QString writeFile(const QString &name, const QByteArray &bytes);
    QStringList requestsOf(const std::string &method) const;

    HttpTestServer m_server;
    // Takes the window's TLS connections and passes them on to m_server, which is given to it by
    // port in initTestCase.
    TlsTestProxy m_proxy;
    QTemporaryDir m_root;
    std::shared_ptr<FakeSecretStore> m_secrets;
    std::shared_ptr<CloudTokenStore> m_tokens;
    std::unique_ptr<CloudUploadForm> m_form;
    // Each message box as "title|text", in the order asked, so one comparison checks wording,
    // order and count.
    QStringList m_boxes;
    // Answers for the coming message boxes, taken from the front. Once it is empty, a box offering
    // Yes gets Yes and any other gets Ok.
    QList<QMessageBox::StandardButton> m_answers;
    // The retry pauses the window asked for, in milliseconds; they are noted and not slept.
    QList<int> m_waits;
    // Runs inside each retry pause, while the upload is still on the call stack; this is how a
    // test acts in the middle of one.
    std::function<void()> m_duringWait;
    // The file names the window gets when it asks which items are selected.
    QStringList m_checked;
    std::shared_ptr<RedirectingBrowser> m_browser;

    // What the server accepts and how it answers, changed by the tests.
    std::mutex m_mutex;
    // The one bearer token the handler takes. A token request changes it to "signed-in", and
    // m_expireAfterUpload changes it to "expired", which no window holds, so each later call gets
    // 401 until a new sign-in.
    QByteArray m_validToken = "good";
    // Set: the token in use expires (only "new" is taken) once a file has arrived.
    bool m_expireAfterUpload = false;
    // The bodies of the token requests, as the server received them.
    QList<QByteArray> m_tokenRequests;
    std::map<std::string, HttpTestResponse> m_overrides; // by path
};

void CloudUploadFormTest::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY2(m_proxy.start(m_server.port()), qPrintable(m_proxy.error()));
    // The handler and the tests share the fields below m_mutex, so the handler holds the lock for
    // the whole answer and a test takes it before touching them.
    m_server.setHandler([this](const HttpTestRequest &request) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Without a '?' find gives npos and the whole target is the path.
        // "/upload/drive/v2/files?uploadType=multipart" becomes "/upload/drive/v2/files".
        const std::string path = request.target.substr(0, request.target.find('?'));
        // Looked up before the token check, so a fixed answer such as a 503 comes whatever token
        // the request carries.
        const auto fixed = m_overrides.find(path);
        if (fixed != m_overrides.end())
            return fixed->second;
        HttpTestResponse response;
        // Must come before the bearer check, because a window that is signing in has no valid
        // token yet. From here on the earlier token gets 401.
        if (path == "/1/oauth2/token") {
            // The authorisation server: a code for a token, once.
            m_tokenRequests << QByteArray::fromStdString(request.body);
            m_validToken = "signed-in";
            response.body = R"({"access_token": "signed-in", "uid": 42, "token_type": "bearer"})";
            return response;
        }
        const auto auth = request.headers.find("authorization");
        if (auth == request.headers.end()
            || auth->second != "Bearer " + m_validToken.toStdString()) {
            response.status = 401;
            return response;
        }
        // Each service names its user by another key, "name" or "display_name". The file store has
        // the file name in its path, so that one is matched by its beginning only; an unknown path
        // gives 404, which the tests would see as a failed file.
        if (path == "/drive/v2/about")
            response.body = R"({"name": "Drive User"})";
        else if (path == "/1/account/info")
            response.body = R"({"display_name": "Store User", "uid": 7})";
        else if (path == "/upload/drive/v2/files")
            response.body = R"({"id": "file-1"})";
        else if (path.rfind("/1/files_put/dropbox/Kestrix/", 0) == 0)
            response.body = R"({"size": "1"})";
        else
            response.status = 404;
        // The upload that sets this off still gets its 200; the request after it is the first to
        // get 401. Account requests are GETs and do not count, and clearing the flag makes the
        // token expire once.
        if (response.status == 200 && request.method != "GET" && m_expireAfterUpload) {
            m_validToken = "expired";
            m_expireAfterUpload = false;
        }
        return response;
    });
}

void CloudUploadFormTest::init()
{
    // QtTest runs this before each test function and each data row, so answers, overrides or a
    // wait hook left by one test do not reach the next.
    m_boxes.clear();
    m_answers.clear();
    m_waits.clear();
    m_duringWait = {};
    m_checked.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_validToken = "good";
    m_expireAfterUpload = false;
    m_tokenRequests.clear();
    m_overrides.clear();
}

void CloudUploadFormTest::cleanup()
{
    m_form.reset();
    // The language is a global that languageLayouts changes; left set, it would alter the layout
    // of windows in later tests.
    g_RegIniInfo.Language = 0;
}

void CloudUploadFormTest::makeForm(
    int service, const QString &token, bool trustFixture, const QString &appKey)
{
    // Removing the settings file keeps a token saved by an earlier test from signing this window
    // in.
    const QString settingsFile = m_root.filePath(QStringLiteral("Kestrix4K.conf"));
    QFile::remove(settingsFile);
    m_secrets = std::make_shared<FakeSecretStore>();
    // The store gets a way to open the settings rather than an open object, and the secrets go to
    // a separate fake store. Tests can then read the file themselves and check that no token
    // stands in it.
    m_tokens = std::make_shared<CloudTokenStore>(
        [settingsFile] { return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat); },
        m_secrets);
    // Saved before the window exists, so that it finds the token when it is shown.
    if (!token.isEmpty())
        QVERIFY(m_tokens->save(service, { token, QStringLiteral("uid-1") }));

    CloudUploadServices services;
    // Stands in for the modal message box, which would block the test until someone clicked it.
    services.ask = [this](QMessageBox::Icon, const QString &title, const QString &text,
                       QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
        m_boxes << title + QLatin1Char('|') + text;
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return (buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    };
    services.tokens = m_tokens;
    // All four hosts lead to the same proxy, so the server tells the services apart by path alone.
    CloudEndpoints::Hosts hosts;
    hosts.fileStoreWeb = hosts.fileStoreApi = hosts.fileStoreContent = hosts.driveApi
        = m_proxy.authority();
    services.endpoints = std::make_shared<CloudEndpoints>(hosts);
    // The default configuration does not know the fixture's certificate, so with trustFixture
    // false the TLS handshake must fail.
    services.tls = std::make_shared<QSslConfiguration>(
        trustFixture ? m_proxy.clientConfiguration() : QSslConfiguration::defaultConfiguration());
    services.wait = [this](int ms) {
        m_waits << ms;
        if (m_duringWait)
            m_duringWait();
    };
    m_browser = std::make_shared<RedirectingBrowser>();
    // Both services sign in at the fixture (the drive's pages are settings).
    CloudSignIn::Service store { appKey, {}, services.endpoints->cloudApiUrl(0),
        services.endpoints->cloudApiUrl(1) };
    // The drive has an authorisation address of its own and a client secret; the file store takes
    // both addresses from the endpoint table and has no secret. Both get their token from the same
    // path, the one the handler answers.
    CloudSignIn::Service drive { appKey, QStringLiteral("drive-secret"),
        QUrl("https://" + m_proxy.authority() + "/o/authorize"),
        services.endpoints->cloudApiUrl(1) };
    // The drive goes first, matching service number 0. The sign-in gets its own copy of the TLS
    // settings, so it reaches the fixture under the same trust as the window.
    services.signIn = std::make_shared<CloudSignIn>(drive, store, m_browser, *services.tls);
    // Short limits keep the tests with a silent server down to seconds: 500 ms for a request and
    // 800 ms for a transfer that stalls.
    services.requestTimeoutMs = 500;
    services.stallTimeoutMs = 800;
    m_form = std::make_unique<CloudUploadForm>(nullptr, std::move(services));
    // The window gets the selection and the folder as return values of its signals. That works
    // because the slot runs directly inside the emit, so a queued connection would not do here.
    connect(
        m_form.get(), &CloudUploadForm::getSelectedItemList, this, [this] { return m_checked; });
    connect(m_form.get(), &CloudUploadForm::getLocalFileDirectory, this,
        [this] { return m_root.path(); });
    // Comes last, since it needs the token and the connections above. It has finished asking for
    // the account when it returns: tests read the account label right after makeForm without
    // waiting.
    m_form->CloudUploadFormShow(service);
}

QString CloudUploadFormTest::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(m_root.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return file.fileName();
}

// Gives the targets as they were sent, query and percent escapes included, for every request with
// this method since the server started.
QStringList CloudUploadFormTest::requestsOf(const std::string &method) const
{
    QStringList targets;
    for (const HttpTestRequest &request : m_server.requests())
        if (request.method == method)
            targets << QString::fromStdString(request.target);
    return targets;
}

void CloudUploadFormTest::withoutATokenTheWindowStaysSignedOut()
{
    // Both services must start in the same state, so each check runs for the drive and for the
    // file store.
    for (int service : { 0, 1 }) {
        makeForm(service, {});
        QCOMPARE(m_form->state(), int(CloudUploadForm::SignedOut));
        QVERIFY(m_form->button(0)->isEnabled()); // Log In
        QVERIFY(!m_form->button(1)->isEnabled()); // Log Out
        QVERIFY(!m_form->button(2)->isEnabled()); // Upload
        QVERIFY(m_form->button(3)->isEnabled()); // Cancel
        QCOMPARE(m_form->accountLabel()->text(), QStringLiteral("Account : "));
        // The window names no company.
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Upload"));
        QCOMPARE(m_form->titleLabel()->text(), QStringLiteral("Upload"));
        // The buttons sit in a panel inside the window, hence two steps up to the form.
        QCOMPARE(m_form->button(0)->parentWidget()->parentWidget(), m_form.get());
        QVERIFY(m_boxes.isEmpty());
    }
    // Cancel while nothing runs closes the window and frees the main window.
    QSignalSpy pressed(m_form.get(), &CloudUploadForm::ChangeCloudFormBtnState);
    QSignalSpy background(m_form.get(), &CloudUploadForm::DisableBackground);
    m_form->CancelButtonPress();
    QVERIFY(m_form->isHidden());
    QCOMPARE(pressed.count(), 1);
    // False is the value that enables the main window again.
    QCOMPARE(background.takeFirst().at(0).toBool(), false);
}

void CloudUploadFormTest::theDriveGetsMultipartPostsWithTheBearerToken()
{
    const int before = int(m_server.requests().size());
    makeForm(0, QStringLiteral("good"));
    QCOMPARE(m_form->accountLabel()->text(), QStringLiteral("Account : Drive User"));
    QCOMPARE(m_form->state(), int(CloudUploadForm::Idle));
    QVERIFY(m_form->button(2)->isEnabled());

    // The second name holds a quote and a boundary-like line: JSON and the random boundary
    // keep both intact.
    const QByteArray first(5000, 'a');
    // The text looks like a delimiter line. A writer with that fixed boundary would end the part
    // here and the server would read a third one.
    const QByteArray second = "--541_boundary_test\r\nbytes";
    writeFile("one.jpg", first);
    writeFile("say \"hi\".JPG", second);
    m_checked = QStringList { "one.jpg", "say \"hi\".JPG" };
    // Runs the whole upload before it returns, so the boxes and the server's log can be checked at
    // once.
    m_form->UploadButtonPress();
    QCOMPARE(m_boxes, QStringList { "Notice|Upload finished." });
    QCOMPARE(m_form->state(), int(CloudUploadForm::Idle));
    QVERIFY(m_form->progressBar()->isHidden());

    std::vector<HttpTestRequest> posts;
    const auto all = m_server.requests();
    for (size_t i = size_t(before); i < all.size(); ++i)
        if (all[i].method == "POST")
            posts.push_back(all[i]);
    QCOMPARE(int(posts.size()), 2);
    const QByteArray files[2] = { first, second };
    const char *titles[2] = { "one.jpg", "say \"hi\".JPG" };
    for (int i = 0; i < 2; ++i) {
        const HttpTestRequest &post = posts[size_t(i)];
        QCOMPARE(QString::fromStdString(post.target),
            QStringLiteral("/upload/drive/v2/files?uploadType=multipart"));
        QCOMPARE(
            QByteArray::fromStdString(post.headers.at("authorization")), QByteArray("Bearer good"));
        const QByteArray type = QByteArray::fromStdString(post.headers.at("content-type"));
        QVERIFY2(type.startsWith("multipart/related; boundary="), type.constData());
        // The boundary may come in quotes, which are not part of it. For "abc" in quotes, five
        // characters, mid(1, 3) leaves abc.
        QByteArray boundary = type.mid(type.indexOf('=') + 1);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        QVERIFY(boundary != "541_boundary_test");
        const QByteArray body = QByteArray::fromStdString(post.body);
        // The announced length must cover the part headers and delimiters too, not just the file's
        // bytes.
        QCOMPARE(QByteArray::fromStdString(post.headers.at("content-length")).toLongLong(),
            qint64(body.size()));
        QVERIFY(body.endsWith("--" + boundary + "--\r\n"));
        const auto parts = multipartParts(body, boundary);
        // The description comes first and the file second; the checks below rely on that order.
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts[0].first.contains("application/json; charset=UTF-8"));
        const QJsonObject meta = QJsonDocument::fromJson(parts[0].second).object();
        QCOMPARE(meta.value("title").toString(), QString::fromUtf8(titles[i]));
        // Holds for the second file as well, whose ending is upper case.
        QVERIFY(parts[1].first.contains("Content-Type: image/jpeg"));
        QCOMPARE(parts[1].second, files[i]);
    }
}

void CloudUploadFormTest::theFileStoreGetsPutsWithTheNameEncoded()
{
    makeForm(1, QStringLiteral("good"));
    QCOMPARE(m_form->accountLabel()->text(), QStringLiteral("Account : Store User"));
    QVERIFY(requestsOf("GET").contains("/1/account/info"));
    // Each of these characters has a meaning in a URL. Left unescaped, '#' and '?' would cut the
    // path short and '%' would start an escape.
    writeFile("a b#?%.jpg", "picture");
    writeFile("clip.MP4", "film");
    m_checked = QStringList { "a b#?%.jpg", "clip.MP4" };
    m_form->UploadButtonPress();
    QCOMPARE(m_boxes, QStringList { "Notice|Upload finished." });
    const QStringList puts = requestsOf("PUT");
    QVERIFY(puts.size() >= 2);
    // Only the last two are compared, as the log may hold PUTs of earlier tests.
    QCOMPARE(puts.mid(puts.size() - 2),
        (QStringList { "/1/files_put/dropbox/Kestrix/a%20b%23%3F%25.jpg",
            "/1/files_put/dropbox/Kestrix/clip.MP4" }));
    const auto all = m_server.requests();
    // The last request of all is the second file's PUT, so this also shows that nothing is sent
    // after the last file.
    const HttpTestRequest &last = all.back();
    QCOMPARE(QByteArray::fromStdString(last.body), QByteArray("film"));
    QCOMPARE(QByteArray::fromStdString(last.headers.at("content-type")), QByteArray("video/mp4"));
    QCOMPARE(
        QByteArray::fromStdString(last.headers.at("authorization")), QByteArray("Bearer good"));
}

void CloudUploadFormTest::limits_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("0") << qint64(0) << false;
    QTest::newRow("350 MiB") << qint64(350) * 1024 * 1024 << false;
    // 350 MiB is 367001600 bytes and still allowed; the limit starts one byte above.
    QTest::newRow("350 MiB + 1") << qint64(350) * 1024 * 1024 + 1 << true;
    // In 32 bits this size would wrap to 1 and pass as a tiny file, so the row fails if the size
    // is ever narrowed.
    QTest::newRow("4 GiB + 1") << (qint64(1) << 32) + 1 << true;
}

void CloudUploadFormTest::limits()
{
    QFETCH(qint64, bytes);
    QFETCH(bool, tooLarge);
    QCOMPARE(CloudUploadForm::isTooLarge(bytes), tooLarge);
}

void CloudUploadFormTest::fileCountLimit()
{
    makeForm(1, QStringLiteral("good"));
    // Thirty is the first refused count and 29 the last accepted one, as the second upload below
    // shows by dropping one name.
    for (int i = 0; i < 30; ++i) {
        const QString name = QStringLiteral("s%1.jpg").arg(i);
        writeFile(name, "x");
        m_checked << name;
    }
    const int putsBefore = requestsOf("PUT").size();
    m_form->UploadButtonPress();
    QCOMPARE(m_boxes,
        QStringList { "Notice|You have already selected 30 files.\nPlease select fewer than 30 "
                      "files to upload." });
    // The count is checked before anything is sent: not one file of the thirty goes up.
    QCOMPARE(requestsOf("PUT").size(), putsBefore);
    QCOMPARE(m_form->state(), int(CloudUploadForm::Idle));

    m_boxes.clear();
    m_checked.removeLast();
    m_form->UploadButtonPress();
    QCOMPARE(m_boxes, QStringList { "Notice|Upload finished." });
    QCOMPARE(requestsOf("PUT").size(), putsBefore + 29);

    m_boxes.clear();
    m_checked.clear();
    m_form->UploadButtonPress();
    QCOMPARE(m_boxes, QStringList { "Notice|Please select at least one file." });
}

void CloudUploadFormTest::tooLargeFiles()
{
    makeForm(1, QStringLiteral("good"));
    // Sparse: a size without the bytes.
    QFile big(m_root.filePath("big.mp4"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // One byte over the limit, 367001601 bytes.
    QVERIFY(big.resize(qint64(350) * 1024 * 1024 + 1));
    big.close();
    const int putsBefore = requestsOf("PUT").size();

    // Alone: refused, the upload ends cancelled, still signed in.
    m_checked = QStringList { "big.mp4" };
    m_form->UploadButtonPress();
    QCOMPARE(m_boxes,
        (QStringList { "Warning|File is too large. File must be less than 350MB",
            "Notice|upload canceled." }));
    QCOMPARE(m_form->state(), int(CloudUploadForm::Idle));
    QCOMPARE(requestsOf("PUT").size(), putsBefore);

    // Among others: skipped, the rest goes up, and the end says one did not arrive.
    m_boxes.clear();
    writeFile("small.jpg", "x");
    m_checked = QStringList { "small.jpg", "big.mp4" };
    m_form->UploadButtonPress();
    QCOMPARE(m_boxes,
        (QStringList { "Warning|File is too large. File must be less than 350MB",
            "Notice|Upload finished. 1 of 2 files did not arrive." }));
    // One PUT more than before, for small.jpg; the skipped file makes no request.
    QCOMPARE(requestsOf("PUT").size(), putsBefore + 1);
    QCOMPARE(m_form->state(), int(CloudUploadForm::Idle));
}

void CloudUploadFormTest::anExpiredTokenBeforeAFileResumesAfterSignIn()
{
    makeForm(0, QStringLiteral("good"));
    writeFile("one.jpg", "1");
    writeFile("two.jpg", "2");
    m_checked = QStringList { "one.jpg", "two.jpg" };
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set after makeForm and before the upload: one.jpg is accepted and ends the token, so the
        // 401 falls between the two files.
        m_expireAfterUpload = true;
    }
    QSignalSpy login(m_form.get(), &CloudUploadForm::StartLogin);
    QSignalSpy page(m_form.get(), &CloudUploadForm::OpenWebPage);
    const int postsBefore = requestsOf("POST").size();
    m_form->UploadButtonPress();
    // The account request before the second file answers 401: the upload waits for a sign-in,
    // the stored token is kept (no log out during an upload).
    QCOMPARE(m_boxes, QStringList { "Warning|The access token has expired. Please Login again." });
    QCOMPARE(login.count(), 1);
    QCOMPARE(page.takeFirst().at(0).toInt(), 0);
    QCOMPARE(m_form->state(), int(CloudUploadForm::Uploading));
    // The index counts from zero and points at two.jpg, the file to resume with. State stays
    // Uploading while isRunning is false, which is what sets a paused upload apart from a finished
    // or a running one.
    QCOMPARE(m_form->uploadIndex(), 1);
    QVERIFY(!m_form->isRunning());
    QVERIFY(m_tokens->hasToken(0));
    QCOMPARE(requestsOf("POST").size(), postsBefore + 1);

    // The browser signs in; asked, the upload goes on with the second file and the new token.
    QTRY_COMPARE(m_boxes.size(), 3);
    QCOMPARE(m_boxes.mid(1),
        (QStringList { "Notice|Do you want to keep on last uploads?", "Notice|Upload finished." }));
    // One POST for one.jpg, one for the token and one for two.jpg make three; a fourth would mean
    // that one.jpg was sent again.
    QCOMPARE(requestsOf("POST").size(), postsBefore + 3); // the token request and the second file
    QCOMPARE(QByteArray::fromStdString(m_server.requests().back().headers.at("authorization")),
        QByteArray("Bearer signed-in"));
    QCOMPARE(m_tokens->load(0).token, QStringLiteral("signed-in"));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The drive's registration carries its secret.
        QVERIFY(m_tokenRequests.value(0).contains("client_secret=drive-secret"));
    }
    // The token was saved just now, yet the settings file must not hold it in plain text.
    QFile settings(m_root.filePath("Kestrix4K.conf"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(!settings.readAll().contains("signed-in"));

    // Log out removes the stored token.
    m_form->LogoutButtonPress();
    QVERIFY(!m_tokens->hasToken(0));
    QCOMPARE(m_form->state(), int(CloudUploadForm::SignedOut));
}

void CloudUploadFormTest::failedFilesAreAskedAboutAndCounted()
{
    makeForm(1, QStringLiteral("good"));
    writeFile("ok.jpg", "1");
    writeFile("bad.jpg", "2");
    writeFile("slow.jpg", "3");
    writeFile("a..b.jpg", "4");
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Keyed by full path, so this file fails and its neighbours go through.
        m_overrides["/1/files_put/dropbox/Kestrix/bad.jpg"] = HttpTestResponse { 500, "", {} };
        HttpTestResponse silent;
        // The server takes the request and stays silent, so the transfer ends by the stall limit
        // of 800 ms.
        silent.neverAnswer = true;
        m_overrides["/1/files_put/dropbox/Kestrix/slow.jpg"] = silent;
    }
    // A server error, a transfer that stalls and a name that would leave the folder each ask;
    // going on, the end counts them.
    m_checked = QStringList { "bad.jpg", "ok.jpg", "slow.jpg", "a..b.jpg" };
    // No answers are queued, so each question is answered with Yes and the upload goes on.
    m_form->UploadButtonPress();
    QCOMPARE(m_boxes,
        (QStringList { "Warning| bad.jpg upload failed. Do you want to continue?",
            "Warning| slow.jpg upload failed. Do you want to continue?",
            "Warning| a..b.jpg upload failed. Do you want to continue?",
            "Notice|Upload finished. 3 of 4 files did not arrive." }));
    // The name is turned down before any request is made, unlike the other two failures, which
    // reach the server.
    QVERIFY(!requestsOf("PUT").join(' ').contains("a..b"));
    QCOMPARE(m_form->failedCount(), 3);

    // No: the upload stops there.
    m_boxes.clear();
    m_answers = { QMessageBox::No };
    m_checked = QStringList { "bad.jpg", "ok.jpg" };
    const int putsBefore = requestsOf("PUT").size();
    m_form->UploadButtonPress();
    QCOMPARE(m_boxes,
        (QStringList { "Warning| bad.jpg upload failed. Do you want to continue?",
            "Notice|upload canceled." }));
    // One PUT, for bad.jpg: the failed file is not tried again and ok.jpg is not begun.
    QCOMPARE(requestsOf("PUT").size(), putsBefore + 1);
    QCOMPARE(m_form->state(), int(CloudUploadForm::Idle));
}

void CloudUploadFormTest::aSilentServerStopsAfterBoundedRetries()
{
    makeForm(0, QStringLiteral("good"));
    writeFile("one.jpg", "1");
    m_checked = QStringList { "one.jpg" };
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        HttpTestResponse silent;
        silent.neverAnswer = true;
        // Set after makeForm, whose own account request must still succeed for the window to be
        // signed in.
        m_overrides["/drive/v2/about"] = silent;
    }
    const int postsBefore = requestsOf("POST").size();
    m_form->UploadButtonPress();
    // Each pause doubles the one before. After the third the upload gives up instead of waiting
    // 8000 ms, and no file has been sent.
    QCOMPARE(m_waits, (QList<int> { 1000, 2000, 4000 }));
    QCOMPARE(m_boxes,
        (QStringList { "Warning|The uplaod action will stop.\nPlease upload files again.",
            "Notice|upload canceled." }));
    QCOMPARE(requestsOf("POST").size(), postsBefore);
    QCOMPARE(m_form->state(), int(CloudUploadForm::Idle));
}

void CloudUploadFormTest::cancelDuringARetryWaitStops()
{
    makeForm(0, QStringLiteral("good"));
    writeFile("one.jpg", "1");
    m_checked = QStringList { "one.jpg" };
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A 503 leads to the same retry as silence does.
        m_overrides["/drive/v2/about"] = HttpTestResponse { 503, "", {} };
    }
    // Cancel arrives while UploadButtonPress is still running, so the upload has to notice it once
    // the pause returns.
    m_duringWait = [this] { m_form->CancelButtonPress(); };
    m_form->UploadButtonPress();
    // One pause and no second: the cancel takes effect before the next retry would wait.
    QCOMPARE(m_waits, QList<int> { 1000 });
    QCOMPARE(m_boxes,
        (QStringList {
            "Notice|Are you sure you want to stop upload files?", "Notice|upload canceled." }));
    QCOMPARE(m_form->state(), int(CloudUploadForm::Idle));
}

void CloudUploadFormTest::onlyTrustedServersAreReached()
{
    // The system's trust does not know the throwaway certificate: no account, no request.
    const int before = int(m_server.requests().size());
    makeForm(0, QStringLiteral("good"), false);
    QCOMPARE(m_form->accountLabel()->text(), QStringLiteral("Account : "));
    // The proxy passes nothing on when the handshake fails, so an unchanged count means that the
    // bearer token never reached the server.
    QCOMPARE(int(m_server.requests().size()), before);
}

void CloudUploadFormTest::mimeTypes()
{
    QCOMPARE(CloudUploadForm::mimeTypeOf("a.jpg"), QStringLiteral("image/jpeg"));
    QCOMPARE(CloudUploadForm::mimeTypeOf("A.JPEG"), QStringLiteral("image/jpeg"));
    QCOMPARE(CloudUploadForm::mimeTypeOf("clip.Mp4"), QStringLiteral("video/mp4"));
    // A name becomes part of the upload path, so a slash, two dots in a row anywhere, a control
    // character or an empty name is refused. Single dots and spaces are fine, as the last check
    // shows.
    for (const char *name : { "a/b.jpg", "..", "x..y", "tab\t.jpg", "" })
        QVERIFY2(!CloudUploadForm::isUploadableName(QString::fromUtf8(name)), name);
    QVERIFY(CloudUploadForm::isUploadableName("2026-12-17 10.00.jpg"));
}

void CloudUploadFormTest::signInStoresATokenAndShowsTheAccount()
{
    makeForm(1, {});
    QCOMPARE(m_form->state(), int(CloudUploadForm::SignedOut));
    QSignalSpy login(m_form.get(), &CloudUploadForm::StartLogin);
    m_form->LoginButtonPress();
    QCOMPARE(login.count(), 1);
    // The label fills only after the redirect, the token request and the account request, so it is
    // the sign that the whole sign-in is through.
    QTRY_COMPARE(m_form->accountLabel()->text(), QStringLiteral("Account : Store User"));
    QCOMPARE(m_form->state(), int(CloudUploadForm::Idle));
    QCOMPARE(m_browser->redirectStatus, 200);
    QVERIFY(m_boxes.isEmpty());

    // The page asked for: the table's authorisation page with the key, a loopback redirect and
    // an S256 challenge of the verifier the token request then carried.
    QCOMPARE(m_browser->opened.size(), 1);
    const QUrl page = m_browser->opened.first();
    QCOMPARE(page.path(), QStringLiteral("/1/oauth2/authorize"));
    const QUrlQuery asked(page);
    QCOMPARE(asked.queryItemValue("client_id"), QStringLiteral("k3strixappkey15"));
    QCOMPARE(asked.queryItemValue("response_type"), QStringLiteral("code"));
    QCOMPARE(asked.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
    QVERIFY(asked.queryItemValue("redirect_uri").startsWith("http://127.0.0.1:"));
    QVERIFY(asked.queryItemValue("state").size() >= 16);
    std::lock_guard<std::mutex> lock(m_mutex);
    QCOMPARE(m_tokenRequests.size(), 1);
    const QUrlQuery sent(QString::fromLatin1(m_tokenRequests.first()));
    QCOMPARE(sent.queryItemValue("code"), QStringLiteral("the-code"));
    QCOMPARE(sent.queryItemValue("grant_type"), QStringLiteral("authorization_code"));
    const QByteArray verifier = sent.queryItemValue("code_verifier").toLatin1();
    // 43 characters is the shortest verifier PKCE allows, and the length 32 random bytes have in
    // base64url without padding.
    QVERIFY(verifier.size() >= 43);
    // Ties the two halves together: the hash of the verifier sent to the token address must equal
    // the challenge given to the page earlier. Padding is left off, as S256 requires; a trailing
    // '=' would make the two differ.
    QCOMPARE(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                 .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
        asked.queryItemValue("code_challenge").toLatin1());

    // Kept protected for the next run.
    QCOMPARE(m_tokens->load(1).token, QStringLiteral("signed-in"));
    // The server sends uid as the number 42; the store keeps it as text.
    QCOMPARE(m_tokens->load(1).uid, QStringLiteral("42"));
    QFile settings(m_root.filePath("Kestrix4K.conf"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(!settings.readAll().contains("signed-in"));
}

void CloudUploadFormTest::aRedirectWithAnotherStateIsRefused()
{
    makeForm(1, {});
    m_browser->stateToSend = QStringLiteral("forged");
    m_form->LoginButtonPress();
    QTRY_COMPARE(m_boxes, QStringList { "Warning|The sign-in was refused." });
    // Waited for separately, because the window may show its box before the browser has read its
    // answer.
    QTRY_COMPARE(m_browser->redirectStatus, 400);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The code that came with the wrong state must not be exchanged, so no token request was made
    // and nothing was stored.
    QVERIFY(m_tokenRequests.isEmpty());
    QVERIFY(!m_tokens->hasToken(1));
    QCOMPARE(m_form->state(), int(CloudUploadForm::SignedOut));
}

void CloudUploadFormTest::signInWithoutAnApplicationKeySaysSo()
{
    makeForm(0, {}, true, QString());
    m_form->LoginButtonPress();
    QCOMPARE(m_boxes, QStringList { "Warning|Signing in to this service is not configured." });
    // The missing key is noticed before the page is opened, so the user is not sent to a page that
    // cannot work.
    QVERIFY(m_browser->opened.isEmpty());
}

// Five languages have longer button texts: the buttons go two by two and the window is 30
// pixels higher. Arabic puts the account's colon first and aligns the line to the right.
void CloudUploadFormTest::languageLayouts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<bool>("arabic");
    // Every language number from 0 to 20 gets a row, so one that changes layout by mistake is
    // caught too.
    for (int language = 0; language <= 20; ++language) {
        const bool wide = language == 4 || language == 8 || language == 11 || language == 19
            || language == 20;
        QTest::addRow("language %d", language)
            << language << (wide ? 231 : 201) << (wide ? 211 : 101) << (language == 15);
    }
}

void CloudUploadFormTest::languageLayouts()
{
    QFETCH(int, language);
    QFETCH(int, height);
    QFETCH(int, buttonWidth);
    QFETCH(bool, arabic);
    // Set before the window is made, so that its layout is built for this language.
    g_RegIniInfo.Language = language;
    makeForm(0, {});
    m_form->UpdateFormSize(1920, 1080);
    // Centred on 1920 by 1080: the left edge is 960 - 256 = 704 and the top 540 - 100 = 440. The
    // top is the same for both heights, so the higher window grows downwards.
    QCOMPARE(m_form->geometry(), QRect(960 - 256, 540 - 100, 512, height));

    int buttons = 0;
    for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Upload") || button->text() == QLatin1String("Cancel")
            || button->text() == QLatin1String("Log In")
            || button->text() == QLatin1String("Log Out")) {
            QCOMPARE(button->width(), buttonWidth);
            // Wider buttons must still fit into their panel; one that sticks out would be cut off.
            QVERIFY2(button->parentWidget()->rect().contains(button->geometry()),
                qPrintable(button->text()));
            ++buttons;
        }
    }
    // Without this count the loop would pass even if no button matched.
    QCOMPARE(buttons, 4);

    QLabel *account = nullptr;
    for (QLabel *label : m_form->findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("Account")))
            account = label;
    }
    QVERIFY(account);
    if (arabic) {
        // The line starts with the colon, so the name goes in front of the text in memory and
        // right-to-left reading puts it in its place.
        QVERIFY2(account->text().startsWith(QLatin1String(" : Account")),
            qPrintable(account->text()));
        QVERIFY(account->alignment() & Qt::AlignRight);
    } else {
        QVERIFY2(account->text().startsWith(QLatin1String("Account : ")),
            qPrintable(account->text()));
        QVERIFY(!(account->alignment() & Qt::AlignRight));
    }
}

QTEST_MAIN(CloudUploadFormTest)
#include "test_CloudUploadForm.moc"
