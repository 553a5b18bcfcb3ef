#pragma once

#include "BenchInput.h"
#include "IBenchFrameSource.h"

#include <functional>
#include <memory>

class DC_Recv;

// Pictures through the exported stream engine, as the program takes them: DC_Recv::initialize,
// then captureVideo and freeVideo; captureJPEG now and then on request.
class DcRecvFrameSource : public IBenchFrameSource
{
public:
    explicit DcRecvFrameSource(BenchInput input);
    ~DcRecvFrameSource() override;

    bool start(std::string *error) override;
    Result next(unsigned timeoutMs, Picture *picture) override;
    void stop() override;
    std::string name() const override { return "DC_Recv"; }

    // DC_Recv::setVideoArrivalListener of the running stream (after start).
    void setArrivalListener(std::function<void()> listener);
    // Takes one JPEG still; its size in bytes, or -1 when none came within timeoutMs.
    int captureStill(unsigned timeoutMs);

private:
    const BenchInput input_;
    std::unique_ptr<DC_Recv> recv_;
};
