#pragma once
// Combines the most recent frames of a video's frame history into one image,
// per pixel and channel: mean, minimum, maximum, weighted means, standard
// deviation, a deviation heat map, median, midrange or kurtosis.

#include <cstdint>

// history: `frames` slot pointers (each null or a w x h RGB48 image), the
// newest at `newest`; older slots precede it, wrapping below slot 0 to slot
// frames - 1. Only the most recent 1000 slots are read. Methods:
//   1 mean, 2 minimum, 3 maximum, 4 deviation-weighted mean,
//   5 similarity-weighted mean, 6 standard deviation, 7 deviation heat map,
//   8 median, 9 midrange, 10 recency-weighted mean, 11 kurtosis;
// any other method leaves the destination as it is. Nothing is written for a
// null history or destination, a non-positive size, method or slot count, a
// newest index outside the history, or a history without a stored frame.
// Banded over the engine's threads; an abort pending at the call runs no band.
void MP_MT_CombineVideoFrames(const uint16_t* const* history, uint16_t* destination, int w, int h, int newest,
                              int frames, int method);

// The longest history that is read.
constexpr int MP_VIDEO_HISTORY_MAX = 1000;
