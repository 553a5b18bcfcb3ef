// The command line of the stroke benches: [--strokes N] [--samples N] [--rounds N], each raised to
// its smallest sensible value.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>

struct StrokeBenchArgs {
    int strokes;
    int samples;
    int rounds;

    void parse(int argc, char **argv)
    {
        for (int i = 1; i + 1 < argc; ++i) {
            if (!std::strcmp(argv[i], "--strokes"))
                strokes = std::max(1, std::atoi(argv[++i]));
            else if (!std::strcmp(argv[i], "--samples"))
                samples = std::max(3, std::atoi(argv[++i]));
            else if (!std::strcmp(argv[i], "--rounds"))
                rounds = std::max(1, std::atoi(argv[++i]));
        }
    }
};
