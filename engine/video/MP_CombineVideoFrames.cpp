/*
 * Combines the stored RGB48 frames of a ring of slot pointers into one image, per pixel and
 * channel. The entry function checks its arguments, narrows the slot window to at most
 * MP_VIDEO_HISTORY_MAX slots ending at the newest, and returns without writing when no slot in it
 * holds a frame. Otherwise it hands one CombineJob to MP_RunVideoBands, whose bands call
 * combineRows on row ranges. Each band lists the stored frames newest first, streams whole rows
 * for the plain mean, and otherwise builds a ChannelSamples per channel for combineChannel or, for
 * the heat map, sums the three channels' spreads into a colour.
 */
#include "MP_CombineVideoFrames.h"

#include "MP_VideoBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace mp_video_combine {

// 1/32767: a deviation halved by a shift becomes a fraction of about -1..1.
constexpr float kDeviationScale = 3.0518509e-05f;
// Added to every statistical weight so no weight is zero, and used as the smallest divisor in
// weightedMean.
constexpr float kWeightFloor = 0.001f;

// history and newest are relative to the narrowed window; frames is the window length (at most
// 1000), not the caller's slot count.
struct CombineJob
{
    const uint16_t* const* history = nullptr;
    uint16_t* destination = nullptr;
    int w = 0;
    int frames = 0;
    int newest = 0;
    int method = 0;
};

// The stored frames, newest first (their position is their age).
struct FrameList
{
    // count never exceeds job.frames, which is at most MP_VIDEO_HISTORY_MAX, so the fixed array
    // always has room.
    std::array<const uint16_t*, MP_VIDEO_HISTORY_MAX> frame{};
    int count = 0;
};

FrameList listStoredFrames(const CombineJob& job)
{
    FrameList list;
    // Walks back from the newest slot, wrapping below 0 to frames - 1, and skips null slots, so
    // position k is the k-th newest stored frame.
    for (int k = 0; k < job.frames; ++k) {
        int slot = job.newest - k;
        if (slot < 0)
            slot += job.frames;
        if (job.history[slot])
            list.frame[size_t(list.count++)] = job.history[slot];
    }
    return list;
}

uint16_t clampToSample(float v)
{
    return uint16_t(std::clamp(v, 0.0f, 65535.0f));
}

// One channel of one pixel: its values over the listed frames and the terms
// the statistical methods share.
struct ChannelSamples
{
    // offset indexes one sample inside every frame (pixel index times 3 plus channel), so value(k)
    // is the same channel of the same pixel in frame k.
    const FrameList& list;
    size_t offset;

    int value(int k) const { return list.frame[size_t(k)][offset]; }
    // Needs count >= 1; the entry function returns early otherwise. A 32-bit sum holds 1000
    // samples of 65535, and the division truncates.
    int mean() const
    {
        int32_t sum = 0;
        for (int k = 0; k < list.count; ++k)
            sum += value(k);
        return sum / list.count;
    }
    // The difference is halved by the shift, then scaled: a full-range difference of 65535 gives
    // 32767, about 1.0.
    float deviation(int mu, int k) const { return float((mu - value(k)) >> 1) * kDeviationScale; }
    // Σ (d² + floor) / c: the spread the standard deviation and heat map show.
    float spread() const
    {
        const int mu = mean();
        float sum = 0.0f;
        for (int k = 0; k < list.count; ++k) {
            const float d = deviation(mu, k);
            sum += d * d + kWeightFloor;
        }
        return sum / float(list.count);
    }
};

template <typename Weight>
uint16_t weightedMean(const ChannelSamples& s, Weight weight)
{
    float sum = 0.0f, total = 0.0f;
    for (int k = 0; k < s.list.count; ++k) {
        const float wk = weight(k);
        sum += float(s.value(k)) * wk;
        total += wk;
    }
    // Keeps the division finite when the weights add up to almost nothing.
    if (total <= kWeightFloor)
        total = kWeightFloor;
    return clampToSample(std::trunc(sum / total));
}

// sorted is a scratch array from combineRows reused for each pixel; only its first c entries are
// used.
uint16_t combineChannel(const ChannelSamples& s, int method, std::array<uint16_t, MP_VIDEO_HISTORY_MAX>& sorted)
{
    const int c = s.list.count;
    switch (method) {
    case 1:
        return uint16_t(s.mean());
    case 2: {
        int v = 65535;
        for (int k = 0; k < c; ++k)
            v = std::min(v, s.value(k));
        return uint16_t(v);
    }
    case 3: {
        int v = 0;
        for (int k = 0; k < c; ++k)
            v = std::max(v, s.value(k));
        return uint16_t(v);
    }
    case 4: {
        // Samples far from the mean weigh more; the floor keeps a sample equal to the mean at
        // weight 0.001.
        const int mu = s.mean();
        return weightedMean(s, [&](int k) {
            const float d = s.deviation(mu, k);
            return d * d + kWeightFloor;
        });
    }
    case 5: {
        const int mu = s.mean();
        return weightedMean(s, [&](int k) {
            const float d = s.deviation(mu, k);
            // Samples near the mean weigh more: |d| is at most about 1, so weights stay at or
            // above about 0.001.
            return 1.0f - std::sqrt(d * d) + kWeightFloor;
        });
    }
    case 6:
        // Each sample adds the floor to the spread, so even equal samples give sqrt(0.001) *
        // 65535, about 2072, not 0.
        return clampToSample(std::trunc(std::sqrt(s.spread()) * 65535.0f));
    case 8: {
        // The value at position c / 2 of the ascending order; only that
        // position needs to be in place.
        for (int k = 0; k < c; ++k)
            sorted[size_t(k)] = uint16_t(s.value(k));
        std::nth_element(sorted.begin(), sorted.begin() + c / 2, sorted.begin() + c);
        // For an even count this is the upper of the two middle values, e.g. position 2 of 4.
        return sorted[size_t(c / 2)];
    }
    case 9: {
        int low = 65535, high = 0;
        for (int k = 0; k < c; ++k) {
            low = std::min(low, s.value(k));
            high = std::max(high, s.value(k));
        }
        return uint16_t((low + high) >> 1);
    }
    case 10: {
        // Weights fall from 1 for the newest frame to 0 for the oldest: with c = 5, m = 4 they are
        // 1, 0.5625, 0.25, 0.0625, 0. With c = 1, m is 1 and the single weight is 1.
        const float m = float(std::max(c - 1, 1));
        return weightedMean(s, [&](int k) {
            const float r = 1.0f - float(k) / m;
            return r * r;
        });
    }
    case 11: {
        const int mu = s.mean();
        float squares = 0.0f;
        for (int k = 0; k < c; ++k) {
            const float d = s.deviation(mu, k);
            squares += d * d;
        }
        const float sigma = std::sqrt(squares / float(c));
        float kurtosis = 0.0f;
        // With sigma 0 (all samples equal) kurtosis stays 0; results above 256 are capped, so 256
        // maps to 65535.
        if (sigma != 0.0f) {
            for (int k = 0; k < c; ++k) {
                const float z = s.deviation(mu, k) / sigma;
                kurtosis += z * z * z * z;
            }
            kurtosis /= float(c);
        }
        kurtosis = std::min(kurtosis, 256.0f);
        return clampToSample(std::trunc(kurtosis / 256.0f * 65535.0f));
    }
    default:
        return 0;
    }
}

// The heat map's ramp: dark grey through blue, cyan, green and yellow to red.
void heatColour(float u, uint16_t* pixel)
{
    // Five ramps of width 0.2 each; t runs from 0 to 1 within the ramp. u is expected in 0 up to
    // but below 1.
    const int part = u < 0.2f ? 0 : u < 0.4f ? 1 : u < 0.6f ? 2 : u < 0.8f ? 3 : 4;
    constexpr float kPartStart[5] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f};
    const float t = (u - kPartStart[part]) / 0.2f;
    float rgb[3];
    switch (part) {
    case 0:
        rgb[0] = rgb[1] = (1.0f - t) * 64.0f;
        rgb[2] = t * 255.0f + (1.0f - t) * 64.0f;
        break;
    case 1:
        rgb[0] = 0.0f, rgb[1] = t * 255.0f, rgb[2] = 255.0f;
        break;
    case 2:
        rgb[0] = 0.0f, rgb[1] = 255.0f, rgb[2] = (1.0f - t) * 255.0f;
        break;
    case 3:
        rgb[0] = t * 255.0f, rgb[1] = 255.0f, rgb[2] = 0.0f;
        break;
    default:
        rgb[0] = 255.0f, rgb[1] = (1.0f - t) * 255.0f, rgb[2] = 0.0f;
        break;
    }
    for (int ch = 0; ch < 3; ++ch)
        pixel[ch] = uint16_t(std::trunc(std::max(rgb[ch], 0.0f) * 256.0f));
}

// The mean frame by frame over a whole row: each frame's row is read as one
// stream into 32-bit sums, which is what the per-pixel sum gives.
void meanRows(const CombineJob& job, const FrameList& list, int first, int end)
{
    // Rows are interleaved RGB, so a row holds w * 3 samples and the same offset addresses the
    // same sample in every frame.
    const size_t n = size_t(job.w) * 3;
    std::vector<int32_t> sums(n);
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * n;
        std::fill(sums.begin(), sums.end(), 0);
        for (int k = 0; k < list.count; ++k) {
            const uint16_t* frame = list.frame[size_t(k)] + row;
            for (size_t i = 0; i < n; ++i)
                sums[i] += frame[i];
        }
        uint16_t* out = job.destination + row;
        for (size_t i = 0; i < n; ++i)
            out[i] = uint16_t(sums[i] / list.count);
    }
}

void combineRows(const CombineJob& job, int first, int end)
{
    // Every band builds the same list from the unchanged job.
    const FrameList list = listStoredFrames(job);
    if (job.method == 1) {
        meanRows(job, list, first, end);
        return;
    }
    std::array<uint16_t, MP_VIDEO_HISTORY_MAX> sorted;
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * size_t(job.w) * 3;
        for (int x = 0; x < job.w; ++x) {
            const size_t p = row + size_t(x) * 3;
            uint16_t* out = job.destination + p;
            if (job.method == 7) {
                float sum = 0.0f;
                for (size_t ch = 0; ch < 3; ++ch)
                    sum += ChannelSamples{list, p + ch}.spread();
                // About 8/3 of the three channels' summed spread; pixels whose u reaches 1 are not
                // written and keep the destination's value.
                const float u = 8.0f * 0.33333f * sum;
                if (u < 1.0f)
                    heatColour(u, out);
                continue;
            }
            for (size_t ch = 0; ch < 3; ++ch)
                out[ch] = combineChannel(ChannelSamples{list, p + ch}, job.method, sorted);
        }
    }
}

bool methodWrites(int method)
{
    // Methods 1 to 11 all write; 7 may leave single pixels as they are.
    return method >= 1 && method <= 11;
}

} // namespace mp_video_combine

void MP_MT_CombineVideoFrames(const uint16_t* const* history, uint16_t* destination, int w, int h, int newest,
                              int frames, int method)
{
    using namespace mp_video_combine;
    if (!history || !destination || w <= 0 || h <= 0 || method <= 0 || frames <= 0)
        return;
    if (newest < 0 || newest >= frames || !methodWrites(method))
        return;
    // A newest slot beyond the clamped length keeps its place in the caller's
    // history: the read window is the 1000 slots up to it, none outside.
    const int length = std::min(frames, MP_VIDEO_HISTORY_MAX);
    // Example: 1500 slots with newest 1200 give length 1000, skipped 201, so the window is caller
    // slots 201 to 1200 and newest becomes 999.
    const int skipped = std::max(0, newest - length + 1);
    const CombineJob job{.history = history + skipped,
                         .destination = destination,
                         .w = w,
                         .frames = length,
                         .newest = newest - skipped,
                         .method = method};
    // Without any stored frame the statistics have nothing to work on: the
    // destination keeps the frame it holds.
    if (listStoredFrames(job).count == 0)
        return;
    // Returns after all bands have finished.
    MP_RunVideoBands<CombineJob, combineRows>(job, h);
}
