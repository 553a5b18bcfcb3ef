#pragma once

// A network camera's web server on loopback, for the controller's requests: Basic authentication
// against one account, the "Power" command and query of the command channel (answers scripted per
// query), the discovery object, the wireless camera's discovery page, and its tag reply to a
// register read, optionally late.

#include "fixtures/HttpTestServer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kx::test {

class CameraCgiServer
{
public:
    CameraCgiServer(const std::string &user, const std::string &password)
        : expectedAuthorization_(
            "Basic " + QByteArray::fromStdString(user + ":" + password).toBase64().toStdString())
    {
        server_.setHandler([this](const HttpTestRequest &request) { return answer(request); });
    }

    bool start() { return server_.start(); }
    // On a camera's own address and port (80 for a wireless camera found by the search).
    bool start(const std::string &address, int port) { return server_.start(address, port); }
    // host:port, as the controller keeps a camera's address.
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(server_.port()); }

    // The "value" of each successive power query; the last one repeats.
    void setPowerAnswers(std::vector<int> values)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        powerAnswers_ = std::move(values);
        powerQueries_ = 0;
    }
    void setDiscoverReply(const std::string &json)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        discoverReply_ = json;
    }
    // The wireless camera's "/cgi-bin/admin/cgiDiscover.cgi" answer (tag text).
    void setWirelessDiscoverReply(const std::string &tags)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wirelessDiscoverReply_ = tags;
    }
    void setRegisterReply(const std::string &tags, int delayMs = 0)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        registerReply_ = tags;
        registerDelayMs_ = delayMs;
    }

    // "path?query" of every authorised request, in order.
    QStringList requests() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    int refusedForAccount() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return refused_;
    }

private:
    HttpTestResponse answer(const HttpTestRequest &request)
    {
        const auto header = request.headers.find("authorization");
        if (header == request.headers.end() || header->second != expectedAuthorization_) {
            std::lock_guard<std::mutex> lock(mutex_);
            ++refused_;
            HttpTestResponse refused;
            refused.status = 401;
            refused.headers.push_back({ "WWW-Authenticate", "Basic realm=\"camera\"" });
            return refused;
        }
        const std::string &target = request.target;
        const std::string path = target.substr(0, target.find('?'));
        int delayMs = 0;
        HttpTestResponse response;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.append(QString::fromStdString(target));
            if (path == "/cgi-bin/ExtendedCtrl.cgi"
                && target.find("id=Power") != std::string::npos) {
                if (target.find("value=") != std::string::npos) {
                    response.body = "{\"result_code\":0}";
                } else {
                    const int value = powerAnswers_.empty()
                        ? 0
                        : powerAnswers_[std::min(powerQueries_, powerAnswers_.size() - 1)];
                    ++powerQueries_;
                    response.body
                        = "{\"result_code\":0,\"Power\":{\"value\":" + std::to_string(value) + "}}";
                }
            } else if (path == "/cgi-bin/Discover.cgi") {
                response.body = discoverReply_;
            } else if (path == "/cgi-bin/admin/cgiDiscover.cgi") {
                response.body = wirelessDiscoverReply_;
            } else if (path == "/cgi-bin/admin/cgiIoctlDcCtrl.cgi") {
                response.body = registerReply_;
                delayMs = registerDelayMs_;
            } else {
                response.status = 404;
            }
        }
        if (delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        return response;
    }

    std::string expectedAuthorization_;
    mutable std::mutex mutex_;
    std::vector<int> powerAnswers_;
    std::size_t powerQueries_ = 0;
    std::string discoverReply_;
    std::string wirelessDiscoverReply_;
    std::string registerReply_;
    int registerDelayMs_ = 0;
    QStringList requests_;
    int refused_ = 0;
    // Last: stopped (its threads joined) before the state its handler uses goes.
    HttpTestServer server_;
};

} // namespace kx::test
