#pragma once
// Pairs of runs, ours and a peer's, timed in interleaved rounds in one
// process (the order alternating per round), so that a shared machine's load
// falls on both alike. Printed per pair: the median times and the ratio
// ours / peer as median, minimum and maximum over the rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// A timed run gives its own milliseconds (a child process may time itself).
using BenchTimed = std::function<double()>;

// Times run(); prepare() before it is not counted.
inline BenchTimed BenchTime(std::function<void()> run, std::function<void()> prepare = {})
{
    return [run, prepare] {
        if (prepare)
            prepare();
        const auto t0 = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
}

struct BenchPair
{
    std::string what;
    std::string peer;
    std::string target; // the goal as the issue states it
    BenchTimed ours;
    BenchTimed theirs; // empty: peer not available
};

inline std::string BenchLoadAverage()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

inline double BenchMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

inline void BenchPrintPairHeader(int width)
{
    std::printf("%-*s | %-36s | %11s | %11s | %-21s | %s\n", width, "ours", "peer", "ours", "peer",
                "ours/peer (min..max)", "target");
}

// One warm-up of each, then `rounds` interleaved rounds.
inline void BenchRunPair(const BenchPair& p, int rounds, int width)
{
    if (!p.theirs) {
        std::printf("%-*s | %-36s | peer not available\n", width, p.what.c_str(), p.peer.c_str());
        return;
    }
    p.ours();
    p.theirs();
    std::vector<double> a, b, r;
    for (int i = 0; i < rounds; ++i) {
        double x, y;
        if (i % 2 == 0) {
            x = p.ours();
            y = p.theirs();
        } else {
            y = p.theirs();
            x = p.ours();
        }
        a.push_back(x);
        b.push_back(y);
        r.push_back(x / y);
    }
    std::printf("%-*s | %-36s | %8.1f ms | %8.1f ms | %5.2f (%5.2f..%5.2f) | %s\n", width, p.what.c_str(),
                p.peer.c_str(), BenchMedian(a), BenchMedian(b), BenchMedian(r), *std::min_element(r.begin(), r.end()),
                *std::max_element(r.begin(), r.end()), p.target.c_str());
    std::fflush(stdout);
}
