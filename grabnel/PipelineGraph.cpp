/*
 * Holds the stages of a media pipeline, connects their pins, and starts and stops them.
 * Connections are made only while stopped; connect() may insert free stages, decoders or
 * converters to bridge differing types, and layout(), additionsSince() and takeBack() let a caller
 * undo what a step added. run() starts sources last, and stopping ends them first. mutex_ guards
 * the stage list and the state and is recursive because locked methods call each other; the event
 * queue has its own eventMutex_, so an event can be queued while another thread holds mutex_.
 */
#include "PipelineGraph.h"

#include "CaptureSourceStage.h"
#include "ConverterStage.h"
#include "DecoderStage.h"
#include "Grabnel.h"
#include "GrabnelGlobals.h"
#include "platform/IDeviceMonitor.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace grabnel {

namespace {

// The codes a connection reports, as callers of the library know them.
constexpr int32_t kAlreadyConnected = int32_t(0x80040204);
constexpr int32_t kCannotConnect = int32_t(0x80040217);
constexpr int32_t kNotStopped = int32_t(0x80040224);
// Bounds the recursion of connectPins(): at depth 3 only a direct connection is still tried.
constexpr int kMaxInsertedStages = 3;

} // namespace

PipelineGraph::PipelineGraph() = default;

PipelineGraph::~PipelineGraph()
{
    stopStages(false);
}

int32_t PipelineGraph::addStage(std::shared_ptr<IGraphStage> stage, const std::string &name)
{
    if (!stage)
        return GRABNEL_E_POINTER;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (const Entry &entry : entries_) {
        if (entry.stage == stage)
            return GRABNEL_E_FAIL;
    }
    // Names are unique in a pipeline: a second stage of the same name gets a number.
    std::string unique = name;
    // With "Decoder" taken, the next one becomes "Decoder 1", then "Decoder 2".
    for (int n = 1; std::any_of(entries_.begin(), entries_.end(),
             [&](const Entry &entry) { return entry.name == unique; });
         ++n)
        unique = name + " " + std::to_string(n);
    // The sink captures this, so removeStage() clears it when the source leaves the pipeline.
    if (auto *source = dynamic_cast<CaptureSourceStage *>(stage.get()))
        source->setEventSink([this](const GraphEvent &event) { queueEvent(event); });
    entries_.push_back({ std::move(stage), unique });
    return GRABNEL_S_OK;
}

int32_t PipelineGraph::removeStage(const std::shared_ptr<IGraphStage> &stage)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto found = std::find_if(
        entries_.begin(), entries_.end(), [&](const Entry &entry) { return entry.stage == stage; });
    if (found == entries_.end())
        return GRABNEL_E_FAIL;
    if (auto own = std::dynamic_pointer_cast<PipelineStage>(stage)) {
        own->stop();
        if (auto *source = dynamic_cast<CaptureSourceStage *>(own.get()))
            source->setEventSink(nullptr);
        // Its connections go with it, at both ends.
        for (int i = 0; i < own->inputCount() + own->outputCount(); ++i) {
            // One loop covers both kinds of pin: with 2 inputs and 1 output, i = 2 is
            // outputPin(0).
            auto pin
                = i < own->inputCount() ? own->inputPin(i) : own->outputPin(i - own->inputCount());
            if (auto peer = pin->peer())
                peer->setPeer(nullptr);
            pin->setPeer(nullptr);
        }
    }
    entries_.erase(found);
    return GRABNEL_S_OK;
}

std::vector<std::shared_ptr<IGraphStage>> PipelineGraph::stages()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<std::shared_ptr<IGraphStage>> list;
    for (const Entry &entry : entries_)
        list.push_back(entry.stage);
    return list;
}

// Takes no lock; callers hold mutex_. Stages that are not PipelineStage objects are left out, so
// the graph neither starts, stops nor connects them.
std::vector<std::shared_ptr<PipelineStage>> PipelineGraph::ownStages()
{
    std::vector<std::shared_ptr<PipelineStage>> list;
    for (const Entry &entry : entries_) {
        if (auto own = std::dynamic_pointer_cast<PipelineStage>(entry.stage))
            list.push_back(own);
    }
    return list;
}

int32_t PipelineGraph::connect(
    const std::shared_ptr<IGraphPin> &output, const std::shared_ptr<IGraphPin> &input)
{
    auto out = std::dynamic_pointer_cast<PipelinePin>(output);
    auto in = std::dynamic_pointer_cast<PipelinePin>(input);
    if (!out || !in)
        return GRABNEL_E_POINTER;
    if (out->direction() != PinDirection::Output || in->direction() != PinDirection::Input)
        return kCannotConnect;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (state_ != Stopped)
        return kNotStopped;
    return connectPins(out, in, 0);
}

// Links two pins directly if the input accepts the type, else through a candidate stage: output is
// linked to the candidate and the method calls itself from the candidate's output until input
// accepts what arrives. For example, a Packet output toward an input that takes only BGRA frames
// may get a decoder at depth 0 and a converter at depth 1, with the direct link made at depth 2.
// The caller holds mutex_. A failed attempt takes back its links and the stage it added.
int32_t PipelineGraph::connectPins(const std::shared_ptr<PipelinePin> &output,
    const std::shared_ptr<PipelinePin> &input, int depth)
{
    if (output->peer() || input->peer())
        return kAlreadyConnected;
    auto upstream = output->stage();
    auto downstream = input->stage();
    if (!upstream || !downstream)
        return GRABNEL_E_FAIL;
    const MediaType type = upstream->outputType(output->index());
    if (type.kind == MediaType::Kind::None)
        return kCannotConnect;
    if (downstream->accepts(input->index(), type)) {
        output->setPeer(input);
        input->setPeer(output);
        return GRABNEL_S_OK;
    }
    if (depth >= kMaxInsertedStages)
        return kCannotConnect;

    // Free transforming stages of the pipeline first, then a new decoder or converter.
    std::vector<std::pair<std::shared_ptr<PipelineStage>, bool>> candidates;
    for (const auto &stage : ownStages()) {
        // A stage whose input is linked is not a candidate, so one already in the chain cannot be
        // picked twice.
        if (stage->transforms() && stage->insertable() && stage != upstream && stage != downstream
            && stage->inputCount() > 0 && !stage->inputPin(0)->peer() && stage->accepts(0, type))
            candidates.emplace_back(stage, false);
    }
    if (type.kind == MediaType::Kind::Packet)
        candidates.emplace_back(std::make_shared<DecoderStage>(), true);
    else if (type.kind == MediaType::Kind::Frame)
        candidates.emplace_back(std::make_shared<ConverterStage>(), true);

    for (auto &[stage, added] : candidates) {
        // This is the first check for a new decoder or converter; free stages have passed it
        // above.
        if (!stage->accepts(0, type))
            continue;
        if (added)
            addStage(stage, stage->kind() == "decoder" ? "Decoder" : "Converter");
        // Linked before the recursion, because a stage's output type may follow from its input, as
        // OverlayStage's does.
        output->setPeer(stage->inputPin(0));
        stage->inputPin(0)->setPeer(output);
        if (stage->outputCount() > 0 && !stage->outputPin(0)->peer()
            && connectPins(stage->outputPin(0), input, depth + 1) == GRABNEL_S_OK)
            return GRABNEL_S_OK;
        output->setPeer(nullptr);
        stage->inputPin(0)->setPeer(nullptr);
        // Free stages were in the pipeline before and stay there.
        if (added)
            removeStage(stage);
    }
    return kCannotConnect;
}

PipelineGraph::Layout PipelineGraph::layout()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Layout now;
    for (const Entry &entry : entries_)
        now.stages.push_back(entry.stage);
    for (const auto &stage : ownStages()) {
        for (int i = 0; i < stage->outputCount(); ++i) {
            auto output = stage->outputPin(i);
            if (auto input = output->peer())
                now.links.emplace_back(output, input);
        }
    }
    return now;
}

// Compares by identity, so before must come from this graph's layout() ahead of the change. The
// result holds weak references and does not keep a stage or pin alive.
PipelineGraph::Additions PipelineGraph::additionsSince(const Layout &before)
{
    const Layout now = layout();
    Additions added;
    for (const auto &stage : now.stages) {
        if (std::find(before.stages.begin(), before.stages.end(), stage) == before.stages.end())
            added.stages.push_back(stage);
    }
    for (const Link &link : now.links) {
        if (std::find(before.links.begin(), before.links.end(), link) == before.links.end())
            added.links.emplace_back(link.first, link.second);
    }
    return added;
}

void PipelineGraph::takeBack(const Additions &additions)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (const auto &[weakOutput, weakInput] : additions.links) {
        auto output = weakOutput.lock();
        auto input = weakInput.lock();
        // Only the connection that was made: its ends may have been connected anew since.
        if (output && input && output->peer() == input && input->peer() == output) {
            output->setPeer(nullptr);
            input->setPeer(nullptr);
        }
    }
    // For a stage that has been removed meanwhile, removeStage() finds no entry and changes
    // nothing.
    for (const auto &weakStage : additions.stages) {
        if (auto stage = weakStage.lock())
            removeStage(stage);
    }
}

void PipelineGraph::stopStages(bool sourcesOnly)
{
    std::vector<std::shared_ptr<PipelineStage>> list;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        list = ownStages();
    }
    // Sources first, so nothing flows while the others reset.
    for (auto &stage : list) {
        if (stage->isSource())
            stage->stop();
    }
    if (sourcesOnly)
        return;
    for (auto &stage : list) {
        if (!stage->isSource())
            stage->stop();
    }
}

int32_t PipelineGraph::run()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (state_ == Running)
        return GRABNEL_S_OK;
    stopPipelineAtExitOnce();
    auto list = ownStages();
    // Receivers go first, so that they are started when a source begins to deliver. Coming from
    // Paused they get start() without a stop() before it, as pause() stops only sources.
    for (auto &stage : list) {
        if (!stage->isSource())
            stage->start();
    }
    // The start time is taken before the sources start; without the hook g_streamStartMs keeps its
    // former value.
    if (hooks().clockMs)
        g_streamStartMs = hooks().clockMs();
    for (auto &stage : list) {
        if (stage->isSource())
            stage->start();
    }
    state_ = Running;
    return GRABNEL_S_OK;
}

int32_t PipelineGraph::pause()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // A live source has nothing to hold back: paused, it delivers nothing.
    stopStages(true);
    state_ = Paused;
    return GRABNEL_S_OK;
}

int32_t PipelineGraph::stop()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    stopStages(false);
    state_ = Stopped;
    return GRABNEL_S_OK;
}

// The first argument is not used. A call during a state change on another thread waits for mutex_
// and gets the resulting state.
int32_t PipelineGraph::getState(int, int *state)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (state)
        *state = state_ - 1; // 0 stopped, 1 paused, 2 running
    return GRABNEL_S_OK;
}

// Does not wait for an event: the second argument is ignored, and event is left as it was when the
// queue is empty. Events come out in the order they were queued.
int32_t PipelineGraph::getEvent(GraphEvent &event, int)
{
    std::lock_guard<std::mutex> lock(eventMutex_);
    if (events_.empty())
        return int32_t(0x80004004); // nothing waiting (E_ABORT)
    event = events_.front();
    events_.pop_front();
    return GRABNEL_S_OK;
}

int32_t PipelineGraph::setNotifyWindow(void *window, uint32_t message, intptr_t)
{
    std::lock_guard<std::mutex> lock(eventMutex_);
    // window must be the address of a QObject, since a cast from void* checks nothing. Null ends
    // the notifications, while events are still queued.
    notify_ = static_cast<QObject *>(window);
    notifyMessage_ = message;
    return GRABNEL_S_OK;
}

// For example, 0x8001 keeps 1 after the mask and gives QEvent::User + 1. The largest result, User
// + 32767, stays below QEvent::MaxUser.
QEvent::Type PipelineGraph::notifyEventType(uint32_t message)
{
    // Application messages count from 0x8000, as application event types count from User.
    return static_cast<QEvent::Type>(QEvent::User + int(message & 0x7fff));
}

void PipelineGraph::queueEvent(const GraphEvent &event)
{
    // Held across the post, so that once setNotifyWindow() has returned nothing more is posted to
    // the former object. The posted event only says that something waits, which the client fetches
    // with getEvent(); Qt deletes it after delivery.
    std::lock_guard<std::mutex> lock(eventMutex_);
    events_.push_back(event);
    // The client clears its notify object (ReleaseDirectXObject) before deleting it.
    if (QObject *notify = notify_.data())
        QCoreApplication::postEvent(notify, new QEvent(notifyEventType(notifyMessage_)));
}

void PipelineGraph::watchDevices(std::unique_ptr<kx::platform::IDeviceMonitor> monitor)
{
    monitor_ = std::move(monitor);
    if (monitor_)
        monitor_->setHandler(
            [this](const kx::platform::DeviceEvent &event) { onDeviceEvent(event); });
}

void PipelineGraph::onDeviceEvent(const kx::platform::DeviceEvent &event)
{
    if (event.action != kx::platform::DeviceEvent::Action::Removed)
        return;
    std::vector<std::shared_ptr<PipelineStage>> list;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        list = ownStages();
    }
    // deviceRemoved() is called after mutex_ is released, on a copied list that keeps the stages
    // alive.
    for (auto &stage : list) {
        auto *source = dynamic_cast<CaptureSourceStage *>(stage.get());
        if (!source)
            continue;
        const auto &device = source->device();
        const bool sameNode = !event.deviceNode.empty() && event.deviceNode == device.input.url;
        // Other parts of the same USB device share its location, so only these subsystems count: a
        // removed "sound" part does not reach the source unless its node matches.
        const bool sameUsbDevice = !event.location.empty() && event.location == device.location
            && (event.subsystem == "usb" || event.subsystem == "video4linux");
        if (sameNode || sameUsbDevice)
            source->deviceRemoved();
    }
}

std::string PipelineGraph::nameOf(const IGraphStage *stage)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (const Entry &entry : entries_) {
        if (entry.stage.get() == stage)
            return entry.name;
    }
    return {};
}

std::string PipelineGraph::describe()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    QJsonArray stageList;
    QJsonArray connections;
    for (const Entry &entry : entries_) {
        QJsonObject item;
        item["name"] = QString::fromStdString(entry.name);
        auto own = std::dynamic_pointer_cast<PipelineStage>(entry.stage);
        item["kind"] = own ? QString::fromStdString(own->kind()) : QString("external");
        stageList.append(item);
        if (!own)
            continue;
        for (int i = 0; i < own->outputCount(); ++i) {
            auto peer = own->outputPin(i)->peer();
            auto target = peer ? peer->stage() : nullptr;
            if (!target)
                continue;
            QJsonObject link;
            link["from"] = QString::fromStdString(entry.name);
            link["output"] = i;
            // nameOf() locks mutex_ again, which works because it is recursive.
            link["to"] = QString::fromStdString(nameOf(target.get()));
            link["input"] = peer->index();
            connections.append(link);
        }
    }
    QJsonObject root;
    root["stages"] = stageList;
    root["connections"] = connections;
    return QJsonDocument(root).toJson().toStdString();
}

} // namespace grabnel
