#pragma once
// Silences the engine's and the model's diagnostic lines while a benchmark
// runs; the reporter prints after the benchmark function has returned.

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

struct QuietStdout
{
    int saved;
    QuietStdout()
    {
        std::fflush(stdout);
        saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
    }
};
