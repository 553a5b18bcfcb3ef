/*
 * Reads clocks, CPU time, memory and sleep counts from the Linux kernel and reduces samples to
 * rates and percentiles. The functions keep no state: a benchmark takes a counter before and after
 * a step and uses the difference. Two local parsers serve the /proc readers, one for status lines
 * and one for stat files.
 */
#include "BenchMeasure.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

int64_t BenchMeasure::ownSleeps()
{
    rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    // Voluntary switches count the times a thread gave up the CPU to wait; being preempted is
    // counted elsewhere.
    return usage.ru_nvcsw;
}

int64_t BenchMeasure::nowNs()
{
    // The steady clock does not jump when the wall time is set, so differences stay valid.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void BenchMeasure::sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

double BenchMeasure::rate(const Progress &progress, int64_t fromNs, int64_t toNs)
{
    const std::pair<int64_t, int64_t> *first = nullptr;
    const std::pair<int64_t, int64_t> *last = nullptr;
    for (const auto &sample : progress) {
        if (sample.first < fromNs || sample.first > toNs)
            continue;
        if (!first)
            first = &sample;
        last = &sample;
    }
    // Two samples with the same time also give 0, which keeps the division below from a zero span.
    if (!first || !last || last->first <= first->first)
        return 0;
    // Samples (0 ns, 10 frames) and (2000000000 ns, 70 frames) give 60 * 1e9 / 2e9 = 30 frames per
    // second.
    return static_cast<double>(last->second - first->second) * 1e9
        / static_cast<double>(last->first - first->first);
}

double BenchMeasure::percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Ten values at 0.95 give rank ceil(9.5) = 10 and index 9. A fraction of 0 gives rank 0, which
    // the clamp lifts to 1, the smallest value.
    const double rank = std::ceil(fraction * static_cast<double>(values.size()));
    const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, double(values.size()))) - 1;
    return values[index];
}

namespace {

int64_t statusKiB(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The colon makes the whole key match, not just its beginning. The number parser then skips
    // the blanks before the value and stops at the unit.
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stoll(line.substr(prefix.size()));
    }
    return -1;
}

} // namespace

int64_t BenchMeasure::residentKiB()
{
    return statusKiB("VmRSS");
}

int64_t BenchMeasure::peakResidentKiB()
{
    return statusKiB("VmHWM");
}

bool BenchMeasure::resetPeakResident()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    // The stream buffers its output, so a refusal by the kernel shows in good() only after the
    // flush.
    clearRefs.flush();
    return clearRefs.good();
}

namespace {

// The command name and the user + system CPU seconds of a /proc stat file; a negative time when
// it cannot be read.
std::pair<std::string, double> statCpu(const std::string &path)
{
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The command name may hold spaces; the fields after it are plain.
    const size_t open = text.find('(');
    // Searched from the end because the name itself may contain a closing parenthesis.
    const size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return { std::string(), -1 };
    // Skips the parenthesis and the blank, so the first field read is number 3, the state. Fields
    // 14 and 15 are user and system time in clock ticks; at 100 ticks per second, 250 ticks are
    // 2.5 s.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15)
            ticks += std::stod(field);
    }
    return { text.substr(open + 1, close - open - 1),
        ticks / static_cast<double>(sysconf(_SC_CLK_TCK)) };
}

} // namespace

double BenchMeasure::cpuSeconds(int pid)
{
    return statCpu("/proc/" + std::to_string(pid) + "/stat").second;
}

std::vector<BenchMeasure::ThreadCpu> BenchMeasure::ownThreadsCpu()
{
    std::vector<ThreadCpu> threads;
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return threads;
    while (const dirent *entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        const auto [name, seconds]
            = statCpu(std::string("/proc/self/task/") + entry->d_name + "/stat");
        // A thread can end between the directory listing and the read of its file; it then has a
        // negative time and is left out.
        if (seconds >= 0)
            threads.push_back({ std::atoi(entry->d_name), name, seconds });
    }
    closedir(tasks);
    std::sort(threads.begin(), threads.end(),
        [](const ThreadCpu &a, const ThreadCpu &b) { return a.id < b.id; });
    return threads;
}

double BenchMeasure::threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double BenchMeasure::ownCpuSeconds()
{
    // Threads that have already ended are included, so this can exceed the sum over ownThreadsCpu.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
