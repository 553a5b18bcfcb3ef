#pragma once

#include <string>
#include <vector>

// The time one picture of an MJPEG clip takes to decode on its own: every picture of the clip
// decoded once, one at a time, on one thread with one codec context. The reference a latency
// is set against. Empty when the clip cannot be read.
std::vector<double> clipDecodeTimesMs(const std::string &clip);
