#pragma once
// The benchmark's figures: the speed of a phase in megapixels per second,
// the points of a run, its row of stars and the usage event of its points.
#include <QString>

namespace Benchmark {
// 2560 / (ms / frames + 0.001) x 768 x 768 / 1e6 in float; 0 without frames.
float PhaseRate(float frames, float milliseconds);
// The five rates summed in phase order, times 9.80665 x 1.414.
float Points(const float (&rates)[5]);
// Five star pictures and the rating text, e.g. " (2/5)"; bands include
// their lower bound.
QString StarRow(float points);
// The event id of the first band whose bound the points do not exceed.
QString PointsEvent(float points);
} // namespace Benchmark
