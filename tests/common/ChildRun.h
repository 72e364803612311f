#pragma once
// Runs a piece of work in a forked child with a time limit and reports its
// result, how long it took and how far its peak memory grew above what the
// child held when it started: a hang or a runaway allocation fails a test
// instead of stopping or exhausting it.
#include "tests/engine/AddressSpaceLimit.h"

#include <QElapsedTimer>

#include <csignal>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildRun {
struct Result
{
    bool finished = false; // false: killed at the time limit or crashed
    int64_t value = 0;
    int64_t grownBytes = 0; // peak resident size (getrusage) over the start
    qint64 milliseconds = 0;
};

inline int64_t peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return int64_t(usage.ru_maxrss) * 1024;
}

// The child's address space is limited to `addressLimit` bytes when it is not
// 0 (never under AddressSanitizer, which needs it all).
inline Result run(const std::function<int64_t()>& work, qint64 timeLimitMs, uint64_t addressLimit = 0)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    // What the parent has not written yet would be written twice.
    std::fflush(stdout);
    std::fflush(stderr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
#ifndef ZR_UNDER_ASAN
        if (addressLimit) {
            rlimit limit{rlim_t(addressLimit), rlim_t(addressLimit)};
            setrlimit(RLIMIT_AS, &limit);
        }
#else
        (void)addressLimit;
#endif
        // A fresh child's peak is what it inherited: measure against that.
        const int64_t before = peakResidentBytes();
        int64_t result[2] = {work(), 0};
        result[1] = peakResidentBytes() - before;
        const ssize_t written = write(fds[1], result, sizeof result);
        _exit(written == sizeof result ? 0 : 1);
    }
    close(fds[1]);
    Result r;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (timer.elapsed() > timeLimitMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            close(fds[0]);
            r.milliseconds = timer.elapsed();
            return r;
        }
        usleep(1000);
    }
    r.milliseconds = timer.elapsed();
    int64_t result[2] = {0, 0};
    r.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0 && read(fds[0], result, sizeof result) == sizeof result;
    close(fds[0]);
    r.value = result[0];
    r.grownBytes = result[1];
    return r;
}
} // namespace ChildRun
