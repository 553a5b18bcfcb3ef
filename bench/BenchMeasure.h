#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Clocks, counters and statistics shared by the benchmarks.
class BenchMeasure
{
public:
    // (time in ns, frames done by then), in time order.
    using Progress = std::vector<std::pair<int64_t, int64_t>>;

    static int64_t nowNs();
    static void sleepMs(int ms);

    // Frames per second between the first sample at or after fromNs and the last one at or
    // before toNs; 0 when the window holds fewer than two samples.
    static double rate(const Progress &progress, int64_t fromNs, int64_t toNs);
    // The value below which fraction (0 .. 1) of values lie (nearest rank); 0 when empty.
    static double percentile(std::vector<double> values, double fraction);
    static double median(std::vector<double> values) { return percentile(std::move(values), 0.5); }

    // Resident memory of this process and the highest it has been, in KiB.
    static int64_t residentKiB();
    static int64_t peakResidentKiB();
    // Sets the peak back to the resident memory of now, so a later peak measures one step alone;
    // false where the kernel does not allow it.
    static bool resetPeakResident();
    // CPU time (user + system) of a process so far, in seconds; -1 when it cannot be read.
    static double cpuSeconds(int pid);
    static double ownCpuSeconds();
    // The CPU time of each live thread of this process (its id, its name as the kernel keeps it,
    // user + system seconds), by id.
    struct ThreadCpu
    {
        int id = 0;
        std::string name;
        double seconds = 0;
    };
    static std::vector<ThreadCpu> ownThreadsCpu();
    // CPU time of the calling thread so far, in seconds (a fine clock, unlike the above).
    static double threadCpuSeconds();
    // Times the threads of this process went to sleep so far (voluntary context switches of
    // every thread, ended ones included).
    static int64_t ownSleeps();
};
