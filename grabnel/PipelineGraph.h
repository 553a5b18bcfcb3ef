#pragma once

#include "IFilterGraph.h"
#include "IMediaControl.h"
#include "IMediaEvents.h"
#include "PipelineStage.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kx::platform {
class IDeviceMonitor;
struct DeviceEvent;
}

namespace grabnel {

class PipelinePin;

// The library's pipeline: named stages, their connections, the run state and the event queue.
// Connecting negotiates formats: where the two ends do not agree, a decoder and a converter are
// put between them (stages of the pipeline that are still free first, new ones after).
// The notify object receives a posted event of type notifyEventType(message) whenever an event
// is queued.
class PipelineGraph : public IFilterGraph, public IMediaControl, public IMediaEvents
{
public:
    PipelineGraph();
    ~PipelineGraph() override;

    int32_t addStage(std::shared_ptr<IGraphStage> stage, const std::string &name) override;
    int32_t removeStage(const std::shared_ptr<IGraphStage> &stage) override;
    std::vector<std::shared_ptr<IGraphStage>> stages() override;
    int32_t connect(
        const std::shared_ptr<IGraphPin> &output, const std::shared_ptr<IGraphPin> &input) override;

    int32_t run() override;
    int32_t pause() override;
    int32_t stop() override;
    int32_t stopWhenReady() override { return stop(); }
    int32_t getState(int timeoutMs, int *state) override;

    int32_t getEvent(GraphEvent &event, int timeoutMs) override;
    int32_t freeEventParams(GraphEvent &) override { return 0; }
    int32_t setNotifyWindow(void *window, uint32_t message, intptr_t parameter) override;

    // Queues an event (from any thread) and tells the notify object.
    void queueEvent(const GraphEvent &event);
    // Watches removals of the sources' devices.
    void watchDevices(std::unique_ptr<kx::platform::IDeviceMonitor> monitor);
    void onDeviceEvent(const kx::platform::DeviceEvent &event);

    // The stages and connections as they stand, to tell later what was added since.
    using Link = std::pair<std::shared_ptr<PipelinePin>, std::shared_ptr<PipelinePin>>;
    struct Layout
    {
        std::vector<std::shared_ptr<IGraphStage>> stages;
        std::vector<Link> links;
    };
    Layout layout();
    // What was added since a layout: stages (those a connection put in between among them) and
    // connections (those to free stages it borrowed among them). Held weakly: a stage that left
    // since is not kept.
    struct Additions
    {
        std::vector<std::weak_ptr<IGraphStage>> stages;
        std::vector<std::pair<std::weak_ptr<PipelinePin>, std::weak_ptr<PipelinePin>>> links;
    };
    Additions additionsSince(const Layout &before);
    // Takes the additions out again: their connections apart, their stages out of the pipeline.
    void takeBack(const Additions &additions);

    // The stage's name in the pipeline, or empty.
    std::string nameOf(const IGraphStage *stage);
    // A JSON description of the stages and their connections.
    std::string describe();

    static QEvent::Type notifyEventType(uint32_t message);

    enum State { Stopped = 1, Paused = 2, Running = 3 };

private:
    struct Entry
    {
        std::shared_ptr<IGraphStage> stage;
        std::string name;
    };
    int32_t connectPins(const std::shared_ptr<PipelinePin> &output,
        const std::shared_ptr<PipelinePin> &input, int depth);
    void stopStages(bool sourcesOnly);
    std::vector<std::shared_ptr<PipelineStage>> ownStages();

    std::recursive_mutex mutex_;
    std::vector<Entry> entries_;
    int state_ = Stopped;

    std::mutex eventMutex_;
    std::deque<GraphEvent> events_;
    QPointer<QObject> notify_;
    uint32_t notifyMessage_ = 0;

    std::unique_ptr<kx::platform::IDeviceMonitor> monitor_;
};

} // namespace grabnel
