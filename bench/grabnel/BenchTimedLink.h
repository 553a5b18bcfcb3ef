#pragma once

// What the capture-library benches use to tell where the time goes: a link that times everything
// downstream of it on the thread that delivers, and the processor time each thread spent.

#include "BenchMeasure.h"
#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "PipelinePin.h"
#include "PipelineStage.h"

#include <atomic>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Passes every sample on unchanged, counting them and the processor time of the calling thread
// spent downstream of it (everything the samples cost after this link, on the camera's thread).
class TimedLink : public grabnel::PipelineStage
{
public:
    TimedLink()
        : grabnel::PipelineStage("timed link", 1, 1)
    {
        setInsertable(false);
    }
    bool accepts(int input, const grabnel::MediaType &type) const override
    {
        return input == 0 && type.kind != grabnel::MediaType::Kind::None;
    }
    grabnel::MediaType outputType(int) const override { return inputType(0); }
    void receive(int, const grabnel::MediaSample &sample) override
    {
        const double before = BenchMeasure::threadCpuSeconds();
        deliver(0, sample);
        const double spent = BenchMeasure::threadCpuSeconds() - before;
        // One writer (the camera's thread); readers take the totals after it stopped.
        seconds.store(seconds.load() + spent);
        ++count;
    }
    std::atomic<double> seconds { 0 };
    std::atomic<int64_t> count { 0 };
};

// Puts link between the output pin of stage and whatever it is connected to; false when the pin
// is not connected or the pipeline refuses a connection.
inline bool insertLink(const std::shared_ptr<grabnel::IGraphStage> &stage, int output,
    const std::shared_ptr<TimedLink> &link, const char *name)
{
    auto out = std::dynamic_pointer_cast<grabnel::PipelinePin>(grabnel::GetOutPin(stage, output));
    auto in = out ? out->peer() : nullptr;
    auto downstream = in ? in->stage() : nullptr;
    if (!downstream)
        return false;
    out->setPeer(nullptr);
    in->setPeer(nullptr);
    return grabnel::g_pGraph->addStage(link, name) == 0
        && grabnel::ConnectFilters(grabnel::g_pGraph, out, link) == 0
        && grabnel::ConnectFilters(grabnel::g_pGraph, link, downstream) == 0;
}

// The seconds each thread (by name) spent between two readings of BenchMeasure::ownThreadsCpu;
// threads of the same name are added up, threads that spent nothing left out.
inline std::vector<std::pair<std::string, double>> threadsSpentSince(
    const std::vector<BenchMeasure::ThreadCpu> &before,
    const std::vector<BenchMeasure::ThreadCpu> &now)
{
    std::map<int, double> earlier;
    for (const auto &thread : before)
        earlier[thread.id] = thread.seconds;
    std::map<std::string, double> byName;
    for (const auto &thread : now) {
        const auto found = earlier.find(thread.id);
        const double spent = thread.seconds - (found == earlier.end() ? 0 : found->second);
        if (spent > 0)
            byName[thread.name] += spent;
    }
    return { byName.begin(), byName.end() };
}

inline double spentOn(
    const std::vector<std::pair<std::string, double>> &spentByThread, const std::string &name)
{
    for (const auto &[thread, spent] : spentByThread) {
        if (thread == name)
            return spent;
    }
    return 0;
}
