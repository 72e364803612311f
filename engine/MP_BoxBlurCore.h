#pragma once
// The running-sum machinery behind every box blur of the engine: one row of a
// horizontal pass, one column band of a vertical pass, and a pass driver that
// runs them in bands. Each output sample averages the window x - left .. x + right
// (left = right = r for the ordinary 2r + 1 windows, left = r - 1 for the
// colour map's 2r windows); positions outside the image repeat the edge sample
// or wrap around. Internal to the engine's blur sources.

#include "MP_BandRunner.h"
#include "MP_Buffers.h"
#include "MP_State.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace MP_BoxBlurCore {

enum class Edge { Replicate, Wrap };

template <Edge E>
inline int edgeIndex(int j, int n)
{
    if constexpr (E == Edge::Replicate)
        return std::clamp(j, 0, n - 1);
    const int m = j % n;
    return m < 0 ? m + n : m;
}

// ((S >> 8) * m) >> 8 with m = 65536 / window: one multiplication and two
// shifts, arithmetic for signed sums and logical for unsigned ones.
template <class Sum>
struct FixedNorm
{
    Sum m;
    explicit FixedNorm(int window) : m(Sum(65536 / window)) {}
    Sum operator()(Sum s) const { return ((s >> 8) * m) >> 8; }
};

struct ScaleNorm
{
    float f;
    explicit ScaleNorm(int window) : f(1.0f / float(window)) {}
    float operator()(float s) const { return s * f; }
};

struct PositiveScaleNorm
{
    float f;
    explicit PositiveScaleNorm(int window) : f(1.0f / float(window)) {}
    float operator()(float s) const { return std::max(0.0f, s * f); }
};

// The raw window sum (the float colour form's horizontal pass).
struct RawNorm
{
    explicit RawNorm(int) {}
    float operator()(float s) const { return s; }
};

// The window sum divided twice by the window (the float colour form's
// vertical pass, which also normalises the raw horizontal sums).
struct SquareScaleNorm
{
    float u;
    explicit SquareScaleNorm(int window) : u((1.0f / float(window)) / float(window)) {}
    float operator()(float s) const { return s * u; }
};

// T: sample type; Sum: running-sum type; C: values per pixel; Mask: the
// channels that are blurred (the others are neither read nor written).
template <class T, class Sum, int C, unsigned Mask, Edge E, class HNorm, class VNorm>
struct Blur
{
    using Sample = T;
    using SumType = Sum;
    static constexpr int channels = C;
    static constexpr unsigned mask = Mask;
    static constexpr bool allChannels = Mask == (1u << C) - 1;
    static constexpr bool on(int c) { return (Mask >> c) & 1u; }

    struct Job
    {
        const T* in;
        T* out;
        Sum* sums; // C sums per column, for the full width
        int w, h, left, right;
    };

    template <class Norm>
    static inline void step(Sum* s, const T* add, const T* sub, T* o, const Norm& norm)
    {
        for (int c = 0; c < C; ++c)
            if (on(c)) {
                const Sum t = s[c] + Sum(add[c]);
                o[c] = T(norm(t));
                s[c] = t - Sum(sub[c]);
            }
    }

    // Running sums of `count` pixels into line (C values per pixel): the add
    // and sub pointers advance by addStep and subStep values per pixel (0 holds
    // a replicated edge pixel). The sum carries s + (add - sub), so the chain
    // from pixel to pixel is one addition.
    __attribute__((always_inline)) static inline void accumulate(Sum* s, const T* add, int addStep, const T* sub,
                                                                 int subStep, Sum* line, int count)
    {
        for (int k = 0; k < count; ++k, add += addStep, sub += subStep, line += C)
            for (int c = 0; c < C; ++c)
                if (on(c)) {
                    const Sum a = Sum(add[c]);
                    line[c] = s[c] + a;
                    s[c] += a - Sum(sub[c]);
                }
    }

    // The normalised window sums of `count` values of a line.
    template <class Norm>
    static void normalise(const Sum* line, T* out, int count, const Norm& norm)
    {
        if constexpr (allChannels) {
            int i = 0;
            for (; i + 16 <= count; i += 16)
                normalise16(line + i, out + i, norm);
            for (; i < count; ++i)
                out[i] = T(norm(line[i]));
        } else {
            for (int i = 0; i < count; i += C)
                for (int c = 0; c < C; ++c)
                    if (on(c))
                        out[i + c] = T(norm(line[i + c]));
        }
    }

    template <class Norm>
    static inline void normalise16(const Sum* __restrict line, T* __restrict out, const Norm& norm)
    {
        for (int i = 0; i < 16; ++i)
            out[i] = T(norm(line[i]));
    }

    static void row(const T* p, T* out, int w, int left, int right)
    {
        const HNorm norm(left + right + 1);
        Sum s[C] = {};
        for (int j = -left; j < right; ++j) {
            const T* q = p + size_t(edgeIndex<E>(j, w)) * C;
            for (int c = 0; c < C; ++c)
                if (on(c))
                    s[c] += Sum(q[c]);
        }
        // The row goes in chunks: running sums into a line on the stack, then
        // the normalisation of the whole chunk, which vectorises.
        constexpr int CHUNK = 512;
        Sum line[CHUNK * C];
        int wrapAdd = edgeIndex<E>(right, w);
        int wrapSub = edgeIndex<E>(-left, w);
        for (int x0 = 0; x0 < w; x0 += CHUNK) {
            const int x1 = std::min(w, x0 + CHUNK);
            if constexpr (E == Edge::Replicate) {
                if (left + right < w) {
                    // Left end (sub holds pixel 0), inside, right end (add holds w - 1).
                    const int a = std::min(x1, std::max(x0, left));
                    const int b = std::min(x1, std::max(a, w - right));
                    Sum* l = line;
                    accumulate(s, p + size_t(x0 + right) * C, C, p, 0, l, a - x0);
                    l += size_t(a - x0) * C;
                    accumulate(s, p + size_t(a + right) * C, C, p + size_t(std::max(a - left, 0)) * C, C, l, b - a);
                    l += size_t(b - a) * C;
                    accumulate(s, p + size_t(w - 1) * C, 0, p + size_t(std::max(b - left, 0)) * C, C, l, x1 - b);
                } else {
                    for (int x = x0; x < x1; ++x)
                        accumulate(s, p + size_t(std::min(x + right, w - 1)) * C, 0,
                                   p + size_t(std::max(x - left, 0)) * C, 0, line + size_t(x - x0) * C, 1);
                }
            } else {
                for (int x = x0; x < x1; ++x) {
                    accumulate(s, p + size_t(wrapAdd) * C, 0, p + size_t(wrapSub) * C, 0, line + size_t(x - x0) * C, 1);
                    if (++wrapAdd == w)
                        wrapAdd = 0;
                    if (++wrapSub == w)
                        wrapSub = 0;
                }
            }
            normalise(line, out + size_t(x0) * C, (x1 - x0) * C, norm);
        }
    }

    // Sixteen values of a row of column sums: a fixed count the compiler turns
    // into vector code.
    template <class Norm>
    static inline void block16(const T* __restrict add, const T* __restrict sub, Sum* __restrict s,
                               T* __restrict o, const Norm& norm)
    {
        for (int i = 0; i < 16; ++i) {
            const Sum t = s[i] + Sum(add[i]);
            o[i] = T(norm(t));
            s[i] = t - Sum(sub[i]);
        }
    }

    static void columns(const Job& j, int x0, int x1)
    {
        const VNorm norm(j.left + j.right + 1);
        const size_t stride = size_t(j.w) * C;
        const int n = (x1 - x0) * C;
        Sum* s = j.sums + size_t(x0) * C;
        auto rowAt = [&](int y) { return j.in + size_t(edgeIndex<E>(y, j.h)) * stride + size_t(x0) * C; };
        std::fill(s, s + n, Sum(0));
        for (int y = -j.left; y < j.right; ++y) {
            const T* q = rowAt(y);
            for (int i = 0; i < n; ++i)
                if (on(i % C))
                    s[i] += Sum(q[i]);
        }
        for (int y = 0; y < j.h; ++y) {
            const T* add = rowAt(y + j.right);
            const T* sub = rowAt(y - j.left);
            T* o = j.out + size_t(y) * stride + size_t(x0) * C;
            if constexpr (allChannels) {
                int i = 0;
                for (; i + 16 <= n; i += 16)
                    block16(add + i, sub + i, s + i, o + i, norm);
                for (; i < n; ++i) {
                    const Sum t = s[i] + Sum(add[i]);
                    o[i] = T(norm(t));
                    s[i] = t - Sum(sub[i]);
                }
            } else {
                for (int i = 0; i < n; i += C)
                    step(s + i, add + i, sub + i, o + i, norm);
            }
        }
    }

    static void rowBand(TaskFuncParams t)
    {
        const Job& j = *static_cast<const Job*>(t.context);
        const size_t stride = size_t(j.w) * C;
        for (int y = t.ystart; y < t.yend; ++y)
            row(j.in + size_t(y) * stride, j.out + size_t(y) * stride, j.w, j.left, j.right);
    }

    static void columnBand(TaskFuncParams t) { columns(*static_cast<const Job*>(t.context), t.xstart, t.xend); }

    // One horizontal (tmp != nullptr: in -> tmp) and one vertical (tmp -> out)
    // pass. bands = 0 runs both in the calling thread. Returns false when the
    // abort flag stopped the bands.
    static bool pass(const T* in, T* tmp, T* out, Sum* sums, int w, int h, int left, int right, int bands)
    {
        return horizontal(in, tmp, w, h, left, right, bands)
            && vertical(tmp, out, sums, w, h, left, right, bands);
    }

    static bool horizontal(const T* in, T* out, int w, int h, int left, int right, int bands)
    {
        Job j{in, out, nullptr, w, h, left, right};
        TaskFuncParams task;
        task.context = &j;
        if (bands <= 0) {
            task.ystart = 0;
            task.yend = h;
            rowBand(task);
            return true;
        }
        MP_MT_RunSinglePass(rowBand, &task, h, bands);
        return !MP_UI_GetAbort();
    }

    static bool vertical(const T* in, T* out, Sum* sums, int w, int h, int left, int right, int bands)
    {
        Job j{in, out, sums, w, h, left, right};
        if (bands <= 0) {
            columns(j, 0, w);
            return true;
        }
        TaskFuncParams task;
        task.context = &j;
        task.bandcount = bands;
        for (int k = 0; k < bands; ++k) {
            task.band = k;
            task.xstart = std::max(int(int64_t(k) * w / bands), 0);
            task.xend = std::min(int(int64_t(k + 1) * w / bands), w);
            if (task.xend > task.xstart)
                MP_MT_RunTask(columnBand, &task);
        }
        MP_MT_WaitAll();
        return !MP_UI_GetAbort();
    }

    // Copies the blurred channels of the source (a blur with nothing to do).
    static void copy(const T* in, T* out, int w, int h)
    {
        if (in == out)
            return;
        const size_t n = size_t(w) * size_t(h) * C;
        if constexpr (allChannels) {
            std::memcpy(out, in, n * sizeof(T));
        } else {
            for (size_t i = 0; i < n; i += C)
                for (int c = 0; c < C; ++c)
                    if (on(c))
                        out[i + c] = in[i + c];
        }
    }
};

// malloc'ed storage of width x height x channels values that frees itself;
// data is null when the size overflows or the allocation fails.
template <class T>
struct Buffer
{
    T* data = nullptr;
    Buffer(int w, int h, int channels)
    {
        size_t bytes = 0;
        if (w > 0 && h > 0 && MP_SafeBufferSize(uint64_t(w), uint64_t(h), uint64_t(channels) * sizeof(T), &bytes))
            data = static_cast<T*>(std::malloc(bytes));
    }
    ~Buffer() { std::free(data); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
};

// The temporary image of a blur. The engine keeps one grow-only buffer for it,
// so that a blur does not pay for fresh pages on every call; a call that finds
// the buffer in use by another thread allocates its own. data is null when the
// size overflows or the allocation fails.
class Temporary
{
public:
    Temporary(int w, int h, size_t bytesPerPixel);
    ~Temporary();
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    template <class T>
    T* as() const
    {
        return static_cast<T*>(data);
    }

private:
    void* data = nullptr;
    bool shared = false;
};

} // namespace MP_BoxBlurCore
