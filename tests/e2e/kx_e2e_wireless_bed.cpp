// The test bed of the wireless camera's end-to-end test: a network of the test's own with one
// wireless camera on it, and a script that uses the real program there.
//
//   kx-e2e-wireless-bed SCRIPT [ARGUMENT]...
//
// The bed moves into a network namespace of its own (loopback, and a veth to a second namespace
// it makes), and puts the camera in the second one at 10.77.0.2/24: a fake that answers the
// search ping sent to the directed broadcast address 10.77.0.255 on UDP port 3455, its
// discovery page on port 80 behind Basic authentication, and the RTSP test server with the same
// account on the port the camera's answer names. It then runs "bash SCRIPT ARGUMENT..." in its
// own namespace (so the script's X server and program live there too) with the camera's name,
// address and account in KX_E2E_CAMERA_NAME, KX_E2E_CAMERA_ADDRESS, KX_E2E_CAMERA_USER and
// KX_E2E_CAMERA_PASSWORD. Once the script has ended, the bed checks what the camera saw: the exact
// ping, the discovery page asked with the right account, and no request carrying the password
// anywhere but in the authorisation header.
//
// Exit code: the script's, or 1 when the camera's side is wrong; 77 (skipped) when the namespaces
// cannot be made (not root).

#include "app/CameraCgiServer.h"
#include "fixtures/FakeWirelessCamera.h"
#include "fixtures/NetworkNamespace.h"
#include "fixtures/RtspServerFixture.h"
#include "netcam/RV300Discover.h"

#include <QByteArray>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSkipped = 77;

const char kOwnAddress[] = "10.77.0.1/24";
const char kCameraNet[] = "10.77.0.2/24";
const char kCameraAddress[] = "10.77.0.2";
const char kBroadcastAddress[] = "10.77.0.255";
const char kCameraName[] = "Desk Camera";
const char kCameraMac[] = "00-11-22-33-44-66";
const char kUser[] = "admin";
// Characters that end a URL's user part or its host: the login must still reach the camera.
const char kPassword[] = "p@ss:w/rd";

// The start of the search's ping; a token and a trailing NUL follow.
const char kPingStart[] = " <discover version=dizade1.3 action=ping_request>\r\n<from Mac>";

volatile sig_atomic_t g_scriptPid = 0;

// A bed told to stop (ctest's time-out) passes it on to the script and goes on waiting, so that
// the script's X server and program end and the camera's namespace goes with the bed.
void stopScript(int)
{
    if (g_scriptPid > 0)
        ::kill(pid_t(g_scriptPid), SIGTERM);
}

int runScript(const std::vector<std::string> &command)
{
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        // Should the bed be killed outright, the script still ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>("bash"));
        for (const std::string &word : command)
            argv.push_back(const_cast<char *>(word.c_str()));
        argv.push_back(nullptr);
        ::setenv("KX_E2E_CAMERA_NAME", kCameraName, 1);
        ::setenv("KX_E2E_CAMERA_ADDRESS", kCameraAddress, 1);
        ::setenv("KX_E2E_CAMERA_USER", kUser, 1);
        ::setenv("KX_E2E_CAMERA_PASSWORD", kPassword, 1);
        ::execvp("bash", argv.data());
        ::_exit(127);
    }
    g_scriptPid = pid;
    struct sigaction stop = {};
    stop.sa_handler = stopScript;
    ::sigaction(SIGTERM, &stop, nullptr);
    ::sigaction(SIGINT, &stop, nullptr);
    int status = 0;
    pid_t ended = -1;
    while ((ended = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) { }
    g_scriptPid = 0;
    if (ended != pid)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool check(bool ok, const std::string &what)
{
    std::printf("[bed] %s: %s\n", ok ? "ok" : "FAIL", what.c_str());
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SCRIPT [ARGUMENT]...\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Before any thread starts: the namespace is the whole process's, and the script's.
    if (!kx::test::enterPrivateNetwork()) {
        std::printf("SKIPPED: a network namespace of the test's own needs root\n");
        return kSkipped;
    }
    kx::test::VethPeerNamespace peer;
    if (!peer.create(kOwnAddress, { kCameraNet })) {
        std::printf("SKIPPED: the camera's network namespace cannot be made\n");
        return kSkipped;
    }

    // The camera's stream, with the camera's account, on its address.
    kx::test::RtspServerOptions streamOptions;
    streamOptions.address = kCameraAddress;
    streamOptions.launchPrefix = peer.execArguments();
    streamOptions.user = kUser;
    streamOptions.password = kPassword;
    streamOptions.audio = false;
    streamOptions.width = 640;
    streamOptions.height = 360;
    // Colour bars that move: a live picture that is neither black nor still.
    streamOptions.pattern = "smpte";
    streamOptions.scroll = 4;
    kx::test::RtspServerFixture stream(streamOptions);
    if (!stream.start(60000)) {
        std::printf("FAIL: the RTSP server did not start in the camera's namespace:\n%s\n",
            stream.log().c_str());
        return 1;
    }
    std::printf("[bed] camera stream at %s\n", stream.url().c_str());

    // The camera's answer to the search, and its discovery page behind its account.
    kx::test::FakeWirelessCamera::Options pong;
    pong.ownAddress = kCameraAddress;
    pong.listenAddress = kBroadcastAddress;
    pong.fields["MAC_address"] = kCameraMac;
    pong.fields["devname"] = kCameraName;
    pong.fields["rtsport"] = std::to_string(stream.port());
    pong.fields["camprid"] = "6011"; // the wireless camera
    pong.fields["vidresw"] = "640";
    pong.fields["vidresh"] = "360";
    pong.fields["acctnam"] = kUser;
    std::unique_ptr<kx::test::FakeWirelessCamera> camera;
    auto page = std::make_unique<kx::test::CameraCgiServer>(kUser, kPassword);
    page->setWirelessDiscoverReply(std::string("<discover version=dizade1.3>\r\n<MAC address>")
        + kCameraMac + "</MAC address>\r\n<ip address>" + kCameraAddress
        + "</ip address>\r\n<devname>" + kCameraName + "</devname>\r\n<rtsport>"
        + std::to_string(stream.port())
        + "</rtsport>\r\n<camconn>Connected</camconn>\r\n<camprid>6011</camprid>\r\n"
          "<vidresw>640</vidresw>\r\n<vidresh>360</vidresh>\r\n</discover>\r\n");
    bool pageUp = false;
    const bool entered = peer.run([&] {
        camera = std::make_unique<kx::test::FakeWirelessCamera>(pong);
        if (!camera->start())
            camera.reset();
        pageUp = page->start(kCameraAddress, 80);
    });
    if (!entered || !camera || !pageUp) {
        std::printf("FAIL: the fake camera did not start in its namespace\n");
        return 1;
    }
    std::printf("[bed] camera \"%s\" at %s (search on %s:3455, page on port 80)\n", kCameraName,
        kCameraAddress, kBroadcastAddress);

    std::vector<std::string> command(argv + 1, argv + argc);
    const int scriptResult = runScript(command);
    camera->stop();

    // What the camera saw.
    bool ok = true;
    const std::vector<std::string> pings = camera->pings();
    ok &= check(!pings.empty(), "the search pinged the camera's broadcast address");
    for (const std::string &ping : pings) {
        if (ping.size() != std::size_t(RV300Discover::kPingBytes) || ping.rfind(kPingStart, 0) != 0
            || ping.back() != '\0') {
            ok &= check(false, "every ping is the search's exact datagram");
            break;
        }
    }
    const QStringList asked = page->requests();
    ok &= check(asked.contains(QStringLiteral("/cgi-bin/admin/cgiDiscover.cgi")),
        "the login read the camera's discovery page with the camera's account");
    const QByteArray password(kPassword);
    bool passwordInTarget = false;
    for (const QString &target : asked)
        passwordInTarget = passwordInTarget || target.toUtf8().contains(password)
            || target.toUtf8().contains(password.toPercentEncoding());
    ok &= check(!passwordInTarget, "no request names the password outside its authorisation");
    std::printf("[bed] script ended with %d\n", scriptResult);
    if (scriptResult != 0)
        return scriptResult;
    return ok ? 0 : 1;
}
