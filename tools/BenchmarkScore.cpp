/*
 * Turns measured frame times into the benchmark's figures. PhaseRate gives each phase's rate and
 * Points combines the five rates. StarRow and PointsEvent then look the points up in a descending
 * and an ascending threshold table. The star row is built as HTML image tags naming resource
 * pictures.
 */
#include "BenchmarkScore.h"

namespace Benchmark {
namespace {
// The band's picture codes: F full, 1 to 3 quarters, E empty.
struct SStarBand
{
    float lower;
    const char* stars;
    const char* text;
};
// Sorted by descending lower bound, so the first match is the highest band reached; below 1000
// StarRow keeps its one-star default.
constexpr SStarBand kStarBands[] = {
    {16000, "FFFFF", " (5/5)"},    {14300, "FFFF3", " (4.75/5)"}, {12700, "FFFF2", " (4.5/5)"},
    {11200, "FFFF1", " (4.25/5)"}, {9800, "FFFFE", " (4/5)"},     {8500, "FFF3E", " (3.75/5)"},
    {7300, "FFF2E", " (3.5/5)"},   {6200, "FFF1E", " (3.25/5)"},  {5200, "FFFEE", " (3/5)"},
    {4300, "FF3EE", " (2.75/5)"},  {3500, "FF2EE", " (2.5/5)"},   {2800, "FF1EE", " (2.25/5)"},
    {2200, "FFEEE", " (2/5)"},     {1700, "F3EEE", " (1.75/5)"},  {1300, "F2EEE", " (1.5/5)"},
    {1000, "F1EEE", " (1.25/5)"},
};

QString StarPicture(char code)
{
    // Any code other than F, 1, 2 or 3, including E, gives the empty picture.
    const char* name = "Star000";
    switch (code) {
    case 'F':
        name = "Star100";
        break;
    case '1':
        name = "Star025";
        break;
    case '2':
        name = "Star050";
        break;
    case '3':
        name = "Star075";
        break;
    default:
        break;
    }
    return QString("<img src=\":images/%1.png\">").arg(name);
}

struct SPointsEvent
{
    float upTo;
    const char* id;
};
constexpr SPointsEvent kPointsEvents[] = {
    {500, "0583_Benchmark_to00500pts"},   {1000, "0584_Benchmark_to01000pts"},
    {1500, "0585_Benchmark_to01500pts"},  {2000, "0586_Benchmark_to02000pts"},
    {3000, "0587_Benchmark_to03000pts"},  {4000, "0588_Benchmark_to04000pts"},
    {5000, "0589_Benchmark_to05000pts"},  {7500, "0590_Benchmark_to07500pts"},
    {10000, "0591_Benchmark_to10000pts"}, {12500, "0592_Benchmark_to12500pts"},
    {15000, "0593_Benchmark_to15000pts"}, {20000, "0594_Benchmark_to20000pts"},
    {25000, "0595_Benchmark_to25000pts"},
};
} // namespace

float PhaseRate(float frames, float milliseconds)
{
    // The negated test also returns 0 when frames is NaN.
    if (!(frames > 0.0f))
        return 0.0f;
    // Example: 100 frames in 2000 ms is 20 ms per frame, so 2560 / 20.001 is about 127.99, and
    // times 589824 / 1e6 that gives about 75.5.
    return 2560.0f / (milliseconds / frames + 0.001f) * 768.0f * 768.0f / 1000000.0f;
}

float Points(const float (&rates)[5])
{
    // The explicit grouping fixes the float summation order, which affects rounding.
    return ((((rates[1] + rates[0]) + rates[2]) + rates[3]) + rates[4]) * 9.80665f * 1.414f;
}

QString StarRow(float points)
{
    const char* stars = "FEEEE";
    const char* text = " (1/5)";
    for (const SStarBand& band : kStarBands)
        if (points >= band.lower) {
            stars = band.stars;
            text = band.text;
            break;
        }
    QString row;
    for (const char* code = stars; *code; ++code)
        row += StarPicture(*code);
    return row + text;
}

QString PointsEvent(float points)
{
    // Bounds are inclusive and ascending, so exactly 1000 points maps to the 1000 band, and
    // anything above 25000 falls through to the last id.
    for (const SPointsEvent& band : kPointsEvents)
        if (points <= band.upTo)
            return band.id;
    return "0596_Benchmark_MOREpts";
}
} // namespace Benchmark
