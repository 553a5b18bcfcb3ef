/*
 * Runs ffmpeg as a child process whose standard output is a pipe, and a reader thread turns its
 * progress lines into pairs of arrival time and frame count. That list is shared with callers
 * under a mutex. Stopping ends and reaps the child first, then joins the reader, which finishes
 * when the pipe closes.
 */
#include "ReferenceRun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

ReferenceRun::~ReferenceRun()
{
    stop();
}

bool ReferenceRun::start(const std::vector<std::string> &inputArgs)
{
    std::vector<std::string> all = { "ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error",
        "-nostats", "-progress", "pipe:1", "-stats_period", "0.1" };
    all.insert(all.end(), inputArgs.begin(), inputArgs.end());
    // These come last, so output options at the end of inputArgs, such as "-pix_fmt bgra", apply
    // to the null output.
    all.insert(all.end(), { "-f", "null", "-" });
    // Points into the strings of all, which must stay unchanged until the exec.
    std::vector<char *> argv;
    for (std::string &arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execvp("ffmpeg", argv.data());
        // Reached only if the exec failed; start() has still returned true in the parent.
        _exit(127);
    }
    // While the parent held this write end open, the reader would never see end of file and stop()
    // would hang in join.
    close(fds[1]);
    pid_ = pid;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        progress_.clear();
    }
    reader_ = std::thread(&ReferenceRun::readProgress, this, fds[0]);
    return true;
}

void ReferenceRun::readProgress(int fd)
{
    // The bench's own helper, told apart from the measured threads.
    pthread_setname_np(pthread_self(), "ffmpeg-progress");
    FILE *in = fdopen(fd, "r");
    if (!in) {
        close(fd);
        return;
    }
    char line[256];
    while (std::fgets(line, sizeof line, in)) {
        long long frames = 0;
        if (std::sscanf(line, "frame=%lld", &frames) == 1) {
            const int64_t now = BenchMeasure::nowNs();
            std::lock_guard<std::mutex> lock(mutex_);
            progress_.emplace_back(now, frames);
        }
    }
    std::fclose(in);
}

void ReferenceRun::stop()
{
    if (pid_ > 0) {
        kill(pid_, SIGINT);
        int status = 0;
        const int64_t deadline = BenchMeasure::nowNs() + 5'000'000'000LL;
        bool ended = false;
        while (!ended && BenchMeasure::nowNs() < deadline) {
            const pid_t done = waitpid(pid_, &status, WNOHANG);
            // An error other than EINTR also ends the wait, as there is no child left to reap.
            ended = done == pid_ || (done < 0 && errno != EINTR);
            if (!ended)
                BenchMeasure::sleepMs(10);
        }
        if (!ended) {
            kill(pid_, SIGKILL);
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) { }
        }
        pid_ = -1;
    }
    if (reader_.joinable())
        reader_.join();
}

BenchMeasure::Progress ReferenceRun::progress() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return progress_;
}

double ReferenceRun::cpuSeconds() const
{
    // Gives -1 once stop() has reset the pid, so take readings before stopping.
    return pid_ > 0 ? BenchMeasure::cpuSeconds(pid_) : -1;
}
