// Answers of a hostile host at a camera's address, on loopback, against the real HTTP client and
// the network camera's command client: a reason phrase of 60,000 characters (which Qt hands on in
// its error text), a discovery number outside 64 bits and a body that never ends. Each gets an
// error or a plain value; none ends the program, the log line takes a bounded part of the phrase,
// and a body is read no further than its limit.
#include "app/CameraNetwork.h"
#include "app/HttpClient.h"
#include "fixtures/HttpTestServer.h"
#include "fixtures/LogCapture.h"
#include "netcam/NV900_EthernetCommend.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace {

using kx::test::HttpTestResponse;
using kx::test::HttpTestServer;

const std::string kLongReason(60000, 'A');

class HostileHttpReplies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.start());
        HttpTestResponse failure;
        failure.status = 500;
        server_.setResponse("/reason", failure);
        server_.setResponse("/cgi-bin/Discover.cgi", failure);
        server_.setReasonPhrase(kLongReason);
    }

    // The longest line logged, and whether any line holds the phrase's first kilobyte and more.
    void expectBoundedLog(const kx::test::LogCapture &log)
    {
        const QStringList lines = log.messages();
        ASSERT_FALSE(lines.isEmpty());
        bool cut = false;
        for (const QString &line : lines) {
            EXPECT_LE(std::size_t(line.size()), kx::platform::kOutsideTextLogBytes + 200);
            cut = cut || (line.contains(QString(200, 'A')) && line.contains(" more bytes)"));
        }
        EXPECT_TRUE(cut) << lines.join('\n').left(400).toStdString();
    }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(server_.port()); }

    HttpTestServer server_;
};

TEST_F(HostileHttpReplies, HttpClientGetsAnErrorForALongReasonPhrase)
{
    kx::test::LogCapture log;
    HttpClient client;
    const QUrl url(QString::fromStdString(server_.url("/reason")));
    EXPECT_TRUE(client.get(QNetworkRequest(url)).isNull());
    EXPECT_TRUE(client.failed());
    EXPECT_EQ(client.errorCode(), QNetworkReply::InternalServerError);
    expectBoundedLog(log);
}

TEST_F(HostileHttpReplies, CameraDiscoveryGetsAnErrorForALongReasonPhrase)
{
    kx::test::LogCapture log;
    NV900_EthernetCommend camera(nullptr, address(), QStringLiteral("admin"), QStringLiteral("pw"));
    DiscoverInfo info;
    EXPECT_EQ(camera.discover(&info), NV900_EthernetCommend::NetworkError);
    expectBoundedLog(log);
}

TEST_F(HostileHttpReplies, DiscoveryNumbersOutside64BitsAreWrittenAsNumbers)
{
    struct Case
    {
        const char *json;
        const char *rtsport;
    } cases[] = {
        { "8557", "8557" },
        { "-8557", "-8557" },
        { "1e19", "1e+19" },
        { "-1e19", "-1e+19" },
        { "9223372036854775808", "9223372036854776000" },
        { "1e308", "1e+308" },
        { "8557.5", "8557.5" },
    };
    server_.setReasonPhrase({});
    for (const Case &c : cases) {
        HttpTestResponse reply;
        reply.body = std::string("{\"discover\":{\"rtsport\":") + c.json + "}}";
        server_.setResponse("/cgi-bin/Discover.cgi", reply);
        NV900_EthernetCommend camera(
            nullptr, address(), QStringLiteral("admin"), QStringLiteral("pw"));
        DiscoverInfo info;
        ASSERT_EQ(camera.discover(&info), 0) << c.json;
        EXPECT_STREQ(info.rtsport, c.rtsport) << c.json;
    }
}

// A host whose answer never ends, told three ways: every client that reads a camera ends it with
// an error soon after its body limit, long before its time-out, having taken little of the
// stream.
TEST(HostileHttpBodies, AnEndlessBodyEndsWithAnErrorAtItsLimit)
{
    using Framing = HttpTestResponse::Framing;
    const std::pair<const char *, Framing> framings[] = {
        { "until the close", Framing::Close },
        { "in chunks", Framing::Chunked },
        { "under a terabyte's Content-Length", Framing::Length },
    };
    struct Client
    {
        const char *what;
        // Runs the request against address; true when it failed.
        std::function<bool(const QString &address)> fails;
        const char *logged;
    };
    const Client clients[] = {
        { "HttpClient",
            [](const QString &address) {
                HttpClient client;
                client.setTimeout(10000);
                client.setBodyLimit(64 * 1024);
                const QUrl url(QStringLiteral("http://%1/page").arg(address));
                return client.get(QNetworkRequest(url)).isNull()
                    && client.errorCode() == HttpClient::kBodyTooLargeErrorCode;
            },
            "http answer longer than its limit of 65536 bytes; ended" },
        { "the wireless camera's discovery page",
            [](const QString &address) {
                CameraNetwork network;
                DiscoverInfo record;
                return !network.readWirelessDiscovery(
                    CameraLogin { address, QStringLiteral("admin"), QStringLiteral("pw") }, record);
            },
            "http answer longer than its limit of 65536 bytes; ended" },
        { "the network camera's discovery",
            [](const QString &address) {
                NV900_EthernetCommend camera(
                    nullptr, address, QStringLiteral("admin"), QStringLiteral("pw"));
                camera.setTimeoutMs(10000);
                DiscoverInfo info;
                return camera.discover(&info) == NV900_EthernetCommend::NetworkError;
            },
            "the camera's reply is longer than 65536 bytes; ended" },
    };
    for (const Client &client : clients) {
        for (const auto &[what, framing] : framings) {
            SCOPED_TRACE(testing::Message() << client.what << ", " << what);
            HttpTestServer server;
            ASSERT_TRUE(server.start());
            server.setHandler([framing = framing](const kx::test::HttpTestRequest &) {
                HttpTestResponse endless;
                endless.body = "<devname>camera</devname>";
                endless.framing = framing;
                endless.endless = true;
                return endless;
            });
            kx::test::LogCapture log;
            QElapsedTimer clock;
            clock.start();
            EXPECT_TRUE(client.fails(QStringLiteral("127.0.0.1:%1").arg(server.port())));
            EXPECT_LT(clock.elapsed(), 900);
            EXPECT_TRUE(log.contains(QString::fromLatin1(client.logged)))
                << log.messages().join('\n').left(2000).toStdString();
            server.stop();
            // What left the server: the limit and what the sockets on the way hold.
            EXPECT_LT(server.endlessBodyBytesSent(), std::size_t(32) << 20);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
