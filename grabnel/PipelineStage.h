#pragma once

#include "IGraphStage.h"
#include "MediaSample.h"
#include "PipelinePin.h"

#include <memory>
#include <string>
#include <vector>

namespace grabnel {

class PipelineGraph;

// The base of the library's own stages: fixed input and output pins, the format each input
// accepts and each output offers, and delivery of samples downstream. Samples run on the thread
// of the source that produced them; start and stop come from the thread that runs the pipeline.
class PipelineStage : public IGraphStage, public std::enable_shared_from_this<PipelineStage>
{
public:
    PipelineStage(std::string kind, int inputs, int outputs);
    ~PipelineStage() override;

    std::shared_ptr<IGraphObject> pin(PinDirection direction, int index) override;
    std::shared_ptr<PipelinePin> inputPin(int index) const;
    std::shared_ptr<PipelinePin> outputPin(int index) const;
    int inputCount() const { return static_cast<int>(inputs_.size()); }
    int outputCount() const { return static_cast<int>(outputs_.size()); }

    // What the stage is ("source", "decoder", "renderer", ...), for the pipeline description.
    const std::string &kind() const { return kind_; }

    virtual bool accepts(int input, const MediaType &type) const = 0;
    // The format an output offers, given what its inputs are connected to.
    virtual MediaType outputType(int output) const = 0;
    // Whether the stage turns one format into another (a decoder, a converter), so that the
    // pipeline may put it between two stages that do not agree.
    virtual bool transforms() const { return false; }
    // Whether the pipeline may take this stage, while free, to join two others; a stage a chain
    // places itself (the preview's colour converter) is kept for that place.
    bool insertable() const { return insertable_; }
    void setInsertable(bool insertable) { insertable_ = insertable; }
    virtual void receive(int input, const MediaSample &sample) = 0;

    // Running and stopping; a source starts or ends its own thread here.
    virtual void start() { }
    virtual void stop() { }
    virtual bool isSource() const { return false; }

    // The format the given input is connected to, or a None kind.
    MediaType inputType(int input) const;

protected:
    void deliver(int output, const MediaSample &sample);

private:
    std::string kind_;
    std::vector<std::shared_ptr<PipelinePin>> inputs_;
    std::vector<std::shared_ptr<PipelinePin>> outputs_;
    bool insertable_ = true;
};

} // namespace grabnel
