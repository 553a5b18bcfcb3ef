/*
 * Runs HttpClient's blocking get, post and put against an HttpTestServer on this machine and
 * checks both the returned string and the client's error state. A null string stands for failure
 * and an empty one for an empty answer, so the tests keep the two apart. The fixture starts a new
 * server for each test, and each test makes its own clients because a failed client stays failed.
 * The calls need a running application object, which main creates before any test starts.
 */
#include "app/HttpClient.h"
#include "fixtures/HttpTestServer.h"
#include "fixtures/LogCapture.h"
#include "fixtures/Loopback.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using kx::test::HttpTestResponse;
using kx::test::HttpTestServer;

class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.start());
        // Only "/silent" sets the last field to true; the time-out test depends on that path never
        // being answered.
        server_.setResponse("/hello", { 200, "Grüße aus dem Labor", {}, false });
        server_.setResponse("/empty", { 200, "", {}, false });
        server_.setResponse("/gone", { 404, "no such page", {}, false });
        server_.setResponse("/silent", { 200, "", {}, true });
    }

    QNetworkRequest request(const std::string &path) const
    {
        return QNetworkRequest(QUrl(QString::fromStdString(server_.url(path))));
    }

    // GoogleTest builds a new fixture for each test, so the request log starts empty and the exact
    // counts of 1 and 2 below hold.
    HttpTestServer server_;
};

TEST_F(HttpClientTest, OkReplyGivesItsBodyAsUtf8)
{
    HttpClient client;
    // The response is registered for "/hello" without a query. It is still found for "/hello?x=1",
    // while the recorded target keeps the query.
    const QString body = client.get(request("/hello?x=1"));
    EXPECT_EQ(body, QString::fromUtf8("Grüße aus dem Labor"));
    EXPECT_FALSE(client.failed());
    ASSERT_EQ(server_.requests().size(), 1u);
    EXPECT_EQ(server_.requests()[0].method, "GET");
    EXPECT_EQ(server_.requests()[0].target, "/hello?x=1");
}

TEST_F(HttpClientTest, EmptyOkReplyIsAnEmptyAnswerNotAFailure)
{
    HttpClient client;
    const QString body = client.get(request("/empty"));
    // A null QString is also empty, so isEmpty() alone would not tell this answer from a failure.
    EXPECT_FALSE(body.isNull());
    EXPECT_TRUE(body.isEmpty());
    EXPECT_FALSE(client.failed());
}

TEST_F(HttpClientTest, ErrorStatusIsNullAndLogged)
{
    kx::test::LogCapture log;
    HttpClient client;
    EXPECT_TRUE(client.get(request("/gone")).isNull());
    EXPECT_TRUE(client.failed());
    EXPECT_EQ(client.errorCode(), QNetworkReply::ContentNotFoundError);
    EXPECT_TRUE(log.contains("http error description : "));
    EXPECT_TRUE(log.contains("http error code : ContentNotFoundError"));

    // The failure sticks to the client.
    EXPECT_TRUE(client.get(request("/hello")).isNull());
}

TEST_F(HttpClientTest, ErrorLogCarriesNoCredentials)
{
    kx::test::LogCapture log;
    HttpClient client;
    QUrl url(QString::fromStdString(server_.url("/gone")));
    url.setUserName("admin");
    url.setPassword("s3cr3t-pw");
    EXPECT_TRUE(client.get(QNetworkRequest(url)).isNull());
    // Proves first that the failure was logged at all; on an empty log the two negative checks
    // below would pass without testing anything.
    ASSERT_TRUE(log.contains("http error description : "));
    EXPECT_FALSE(log.contains("s3cr3t-pw")) << log.messages().join('\n').toStdString();
    EXPECT_FALSE(log.contains("admin@")) << log.messages().join('\n').toStdString();
}

TEST_F(HttpClientTest, RefusedConnectionIsNull)
{
    const int port = kx::test::freeLoopbackPort();
    ASSERT_GT(port, 0);
    HttpClient client;
    const QString body
        = client.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))));
    EXPECT_TRUE(body.isNull());
    EXPECT_EQ(client.errorCode(), QNetworkReply::ConnectionRefusedError);
}

TEST_F(HttpClientTest, SilentServerTimesOutAndTheTransferIsEnded)
{
    HttpClient client;
    EXPECT_EQ(client.timeout(), 15000);
    client.setTimeout(200);

    // Other events of the thread go on while the request waits.
    bool timerRan = false;
    // Fires after 20 ms, well inside the 200 ms wait. It can run only if get() processes this
    // thread's events while it blocks.
    QTimer::singleShot(20, [&] { timerRan = true; });

    QElapsedTimer clock;
    clock.start();
    kx::test::LogCapture log;
    const QString body = client.get(request("/silent"));
    const qint64 elapsedMs = clock.elapsed();

    EXPECT_TRUE(body.isNull());
    EXPECT_EQ(client.errorCode(), HttpClient::kTimeoutErrorCode);
    // The lower bound leaves 10 ms for a timer firing slightly early. The upper one lies far below
    // the default of 15000, so it shows that the 200 was used.
    EXPECT_GE(elapsedMs, 190);
    EXPECT_LT(elapsedMs, 5000);
    EXPECT_TRUE(timerRan);
    EXPECT_FALSE(log.contains("http error")) << "a time-out is not logged as a network error";
    // The server notices the dropped connection a little after get() returns, hence a wait and not
    // an immediate check.
    EXPECT_TRUE(server_.waitForAbandonedConnections(1, 5000));
}

TEST_F(HttpClientTest, ABodyUpToItsLimitIsTakenAndOneByteMoreFails)
{
    using Framing = HttpTestResponse::Framing;
    // Only the first framing tells the client the size in advance. With the other two it learns
    // the size as bytes arrive, so the limit has to hold there too.
    const std::pair<const char *, Framing> framings[] = {
        { "by length", Framing::Length },
        { "by close", Framing::Close },
        { "in chunks", Framing::Chunked },
    };
    for (const auto &[what, framing] : framings) {
        for (const int bytes : { 1000, 1001 }) {
            SCOPED_TRACE(testing::Message() << what << ", " << bytes << " bytes");
            HttpTestResponse sized;
            sized.body = std::string(std::size_t(bytes), 'b');
            sized.framing = framing;
            server_.setResponse("/sized", sized);
            // A client shared between rounds would carry the failure of the 1001-byte round into
            // the next framing's 1000-byte round.
            HttpClient client;
            client.setBodyLimit(1000);
            const QString body = client.get(request("/sized"));
            if (bytes == 1000) {
                EXPECT_EQ(body, QString(1000, QLatin1Char('b')));
                EXPECT_FALSE(client.failed());
            } else {
                EXPECT_TRUE(body.isNull());
                EXPECT_EQ(client.errorCode(), HttpClient::kBodyTooLargeErrorCode);
            }
        }
    }
}

TEST_F(HttpClientTest, PostAndPutSendTheirBodies)
{
    // Echoes method and body, so the answer itself shows what reached the server.
    server_.setHandler([](const kx::test::HttpTestRequest &r) {
        return HttpTestResponse { 200, r.method + ":" + r.body, {}, false };
    });

    HttpClient poster;
    QNetworkRequest post = request("/cgi-bin/set");
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    EXPECT_EQ(poster.post(post, "zoom=3&focus=1"), "POST:zoom=3&focus=1");

    HttpClient putter;
    QByteArray content(100000, 'p');
    // QBuffer reads from content without copying it, so content must outlive the put() call.
    QBuffer buffer(&content);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const QString answer = putter.put(request("/upload"), &buffer);
    // "PUT:" is 4 characters and the body 100000, so 100004 in all.
    EXPECT_EQ(answer.size(), 4 + content.size());
    EXPECT_TRUE(answer.startsWith("PUT:ppp"));

    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The server keeps header names in lower case, whatever case the client sent.
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[1].body.size(), std::size_t(content.size()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
