#pragma once
// The seeding of the engine's random generators shared by the kernels that
// draw random patterns: every run starts from a fixed seed and steps on by
// the frames of the video time, so a still image gets the same pattern on
// every run and each video frame a pattern of its own, whatever the thread
// count.
#include "MP_State.h"

#include <cstdint>

// The fixed seed of the random kernels, 0x12345678.
constexpr uint32_t MP_RANDOM_KERNEL_SEED = 305419896u;

// Two draws of a generator as one seed (r1 << 16) + r2 in unsigned 32-bit;
// r1 is drawn first, in its own statement.
template <class Draw>
inline uint32_t MP_seedFromDraws(Draw&& draw)
{
    const uint32_t r1 = uint32_t(draw());
    const uint32_t r2 = uint32_t(draw());
    return (r1 << 16) + r2;
}

// Seeds the engine generator with MP_RANDOM_KERNEL_SEED, discards `discard`
// draws and reseeds it once per frame of the video time from two of its own
// draws; returns its state.
inline uint32_t MP_seedForVideoFrame(int discard)
{
    MP_SetRandomSeed(MP_RANDOM_KERNEL_SEED);
    uint32_t state = MP_RANDOM_KERNEL_SEED;
    for (int i = 0; i < discard; ++i) {
        MP_Random();
        state = state * 214013u + 2531011u;
    }
    const int frames = int(MP_UI_GetVideoFPS() * MP_UI_GetVideoTime());
    for (int i = 0; i < frames; ++i) {
        state = MP_seedFromDraws(MP_Random);
        MP_SetRandomSeed(state);
    }
    return state;
}

// Seeds the per-index generators 0 .. count-1 from the engine generator, each
// then reseeded `z` times from two of its own draws; their states are written
// to `states`.
inline void MP_seedIndexGenerators(int count, int z, uint32_t* states)
{
    for (int i = 0; i < count; ++i) {
        uint32_t s = MP_seedFromDraws(MP_Random);
        MP_SetRandomSeedAt(i, s);
        for (int k = 0; k < z; ++k) {
            s = MP_seedFromDraws([i] { return MP_RandomAt(i); });
            MP_SetRandomSeedAt(i, s);
        }
        states[i] = s;
    }
}
