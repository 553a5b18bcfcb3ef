#pragma once

// Another station playing an RTSP stream: the library's RTSP client stage into a renderer of its
// own, in a pipeline of its own.

#include "PipelineGraph.h"
#include "RendererStage.h"
#include "RtspSourceStage.h"

#include <gtest/gtest.h>
#include <memory>

struct RtspStation
{
    // Builds and runs the pipeline; a failure is fatal to the caller under
    // ASSERT_NO_FATAL_FAILURE.
    void play(int width, int height, const char *url)
    {
        ASSERT_EQ(client->setParameters(width, height, url), 0);
        ASSERT_EQ(graph.addStage(client, "Video Capture Sources"), 0);
        ASSERT_EQ(graph.addStage(renderer, "Video Renderer"), 0);
        ASSERT_EQ(graph.connect(client->outputPin(0), renderer->inputPin(0)), 0);
        ASSERT_EQ(graph.run(), 0);
    }

    grabnel::PipelineGraph graph;
    std::shared_ptr<grabnel::RtspSourceStage> client = std::make_shared<grabnel::RtspSourceStage>();
    std::shared_ptr<grabnel::RendererStage> renderer = std::make_shared<grabnel::RendererStage>();
};
