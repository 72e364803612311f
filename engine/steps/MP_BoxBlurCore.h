#pragma once
// The running-sum machinery behind every box blur of the engine: one row of a
// horizontal pass, one column band of a vertical pass, and a pass driver that
// runs them in bands. Each output sample averages the window x - left .. x + right
// (left = right = r for the ordinary 2r + 1 windows, left = r - 1 for the
// colour map's 2r windows); positions outside the image repeat the edge sample
// or wrap around. Internal to the engine's blur sources.

#include "engine/core/MP_BandRunner.h"
#include "MP_BoxBlurStorage.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace MP_BoxBlurCore {

// The band workers are built twice, for AVX2 and for the x86-64 baseline, and
// one is picked per machine at run time; everything they call is inlined into
// them. Integer and float results are the same in both (no reassociation, no
// contraction). MP_BLUR_BASELINE_ONLY builds the baseline workers alone.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(MP_BLUR_BASELINE_ONLY)
#define MP_BLUR_TWO_BUILDS 1
inline bool useAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
// A worker `name` whose body is the inlined `name##Body`: name() returns the
// build for this machine.
#define MP_BLUR_WORKERS(name)                                                                              \
    __attribute__((target("avx2"))) static void name##Avx2(TaskFuncParams t) { name##Body(t); }            \
    static void name##Base(TaskFuncParams t) { name##Body(t); }                                            \
    static MP_TaskFunc name() { return MP_BoxBlurCore::useAvx2() ? name##Avx2 : name##Base; }
#else
#define MP_BLUR_WORKERS(name)                                                                              \
    static void name##Base(TaskFuncParams t) { name##Body(t); }                                            \
    static MP_TaskFunc name() { return name##Base; }
#endif
#define MP_BLUR_INLINE __attribute__((always_inline)) inline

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

// Four 16-bit samples and four 32-bit sums: one RGB48 pixel (and a spare lane)
// per vector in the running sums of a row.
using U16x4 = uint16_t __attribute__((vector_size(8)));
using U32x4 = uint32_t __attribute__((vector_size(16)));

// The samples at p widened to 32 bits, four of them (the fourth lane is spare).
MP_BLUR_INLINE U32x4 loadPixel4(const uint16_t* p)
{
    U16x4 v;
    std::memcpy(&v, p, sizeof v);
    return __builtin_convertvector(v, U32x4);
}

// The three samples at p widened to 32 bits; reads a fourth one only when it
// lies before end.
MP_BLUR_INLINE U32x4 loadPixel3(const uint16_t* p, const uint16_t* end)
{
    U16x4 v;
    if (end - p >= 4)
        std::memcpy(&v, p, sizeof v);
    else
        v = U16x4{p[0], p[1], p[2], 0};
    return __builtin_convertvector(v, U32x4);
}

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
    MP_BLUR_INLINE static void step(Sum* s, const T* add, const T* sub, T* o, const Norm& norm)
    {
        for (int c = 0; c < C; ++c)
            if (on(c)) {
                const Sum t = s[c] + Sum(add[c]);
                o[c] = T(norm(t));
                s[c] = t - Sum(sub[c]);
            }
    }

    // RGB48 pixels go through the running sums of a row as one vector each.
    static constexpr bool vectorPixels =
        C == 3 && allChannels && std::is_same_v<T, uint16_t> && std::is_same_v<Sum, uint32_t>;

    // Running sums of `count` pixels into line (C values per pixel, and one
    // spare value after the last): the add and sub pointers advance by
    // addStep and subStep values per pixel (0 holds a replicated edge pixel);
    // end is the end of the row. The sum carries s + (add - sub), so the chain
    // from pixel to pixel is one addition.

    // AddMoves / SubMoves: whether the add and sub pointers advance by one
    // pixel per step or hold a replicated edge pixel.
    template <bool AddMoves, bool SubMoves>
    MP_BLUR_INLINE static void accumulate(Sum* s, const T* add, const T* sub, Sum* line,
                                                                 int count, const T* end)
    {
        constexpr int addStep = AddMoves ? C : 0;
        constexpr int subStep = SubMoves ? C : 0;
        if constexpr (vectorPixels) {
            if (count <= 0)
                return;
            U32x4 sv = {s[0], s[1], s[2], 0};
            const U32x4 addFixed = loadPixel3(add, end);
            const U32x4 subFixed = loadPixel3(sub, end);
            auto stepAt = [&](const U32x4& a, const U32x4& b) {
                const U32x4 t = sv + a;
                std::memcpy(line, &t, sizeof t);
                sv += a - b;
                line += C;
            };
            // Every pixel but the last lies at least one value before the
            // end of the row, so four values can be read at once.
            for (int k = 0; k < count - 1; ++k, add += addStep, sub += subStep)
                stepAt(AddMoves ? loadPixel4(add) : addFixed, SubMoves ? loadPixel4(sub) : subFixed);
            stepAt(AddMoves ? loadPixel3(add, end) : addFixed, SubMoves ? loadPixel3(sub, end) : subFixed);
            s[0] = sv[0];
            s[1] = sv[1];
            s[2] = sv[2];
        } else {
            for (int k = 0; k < count; ++k, add += addStep, sub += subStep, line += C)
                for (int c = 0; c < C; ++c)
                    if (on(c)) {
                        const Sum a = Sum(add[c]);
                        line[c] = s[c] + a;
                        s[c] += a - Sum(sub[c]);
                    }
        }
    }

    // The normalised window sums of `count` values of a line.
    template <class Norm>
    MP_BLUR_INLINE static void normalise(const Sum* line, T* out, int count, const Norm& norm)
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
    MP_BLUR_INLINE static void normalise16(const Sum* __restrict line, T* __restrict out, const Norm& norm)
    {
        for (int i = 0; i < 16; ++i)
            out[i] = T(norm(line[i]));
    }

    // Columns [x0, x1) of one row; out points to the value of column x0.
    MP_BLUR_INLINE static void row(const T* p, T* out, int w, int left, int right, int x0, int x1)
    {
        const HNorm norm(left + right + 1);
        const T* end = p + size_t(w) * C;
        Sum s[C] = {};
        if constexpr (vectorPixels) {
            U32x4 sv = {0, 0, 0, 0};
            for (int j = x0 - left; j < x0 + right; ++j)
                sv += loadPixel3(p + size_t(edgeIndex<E>(j, w)) * C, end);
            s[0] = sv[0];
            s[1] = sv[1];
            s[2] = sv[2];
        } else {
            for (int j = x0 - left; j < x0 + right; ++j) {
                const T* q = p + size_t(edgeIndex<E>(j, w)) * C;
                for (int c = 0; c < C; ++c)
                    if (on(c))
                        s[c] += Sum(q[c]);
            }
        }
        // The row goes in chunks: running sums into a line on the stack, then
        // the normalisation of the whole chunk, which vectorises.
        constexpr int CHUNK = 512;
        Sum line[CHUNK * C + 1];
        int wrapAdd = edgeIndex<E>(x0 + right, w);
        int wrapSub = edgeIndex<E>(x0 - left, w);
        for (int c0 = x0; c0 < x1; c0 += CHUNK) {
            const int c1 = std::min(x1, c0 + CHUNK);
            if constexpr (E == Edge::Replicate) {
                if (left + right < w) {
                    // Left end (sub holds pixel 0), inside, right end (add holds w - 1).
                    const int a = std::min(c1, std::max(c0, left));
                    const int b = std::min(c1, std::max(a, w - right));
                    Sum* l = line;
                    accumulate<true, false>(s, p + size_t(c0 + right) * C, p, l, a - c0, end);
                    l += size_t(a - c0) * C;
                    accumulate<true, true>(s, p + size_t(a + right) * C, p + size_t(std::max(a - left, 0)) * C, l, b - a, end);
                    l += size_t(b - a) * C;
                    accumulate<false, true>(s, p + size_t(w - 1) * C, p + size_t(std::max(b - left, 0)) * C, l, c1 - b, end);
                } else {
                    for (int x = c0; x < c1; ++x)
                        accumulate<false, false>(s, p + size_t(std::min(x + right, w - 1)) * C,
                                                 p + size_t(std::max(x - left, 0)) * C, line + size_t(x - c0) * C, 1,
                                                 end);
                }
            } else {
                for (int x = c0; x < c1; ++x) {
                    accumulate<false, false>(s, p + size_t(wrapAdd) * C, p + size_t(wrapSub) * C, line + size_t(x - c0) * C, 1,
                                             end);
                    if (++wrapAdd == w)
                        wrapAdd = 0;
                    if (++wrapSub == w)
                        wrapSub = 0;
                }
            }
            normalise(line, out + size_t(c0 - x0) * C, (c1 - c0) * C, norm);
        }
    }

    // Sixteen values of a row of column sums: a fixed count the compiler turns
    // into vector code.
    template <class Norm>
    MP_BLUR_INLINE static void block16(const T* __restrict add, const T* __restrict sub, Sum* __restrict s,
                               T* __restrict o, const Norm& norm)
    {
        for (int i = 0; i < 16; ++i) {
            const Sum t = s[i] + Sum(add[i]);
            o[i] = T(norm(t));
            s[i] = t - Sum(sub[i]);
        }
    }

    MP_BLUR_INLINE static void columns(const Job& j, int x0, int x1)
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
        for (int y = 0; y < j.h; ++y)
            columnStep(rowAt(y + j.right), rowAt(y - j.left), s, j.out + size_t(y) * stride + size_t(x0) * C, n, norm);
    }

    // One output row of a column band: out = norm(s + add), s += add - sub.
    template <class Norm>
    MP_BLUR_INLINE static void columnStep(const T* add, const T* sub, Sum* s, T* o, int n, const Norm& norm)
    {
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

    MP_BLUR_INLINE static void rowBandBody(TaskFuncParams t)
    {
        const Job& j = *static_cast<const Job*>(t.context);
        const size_t stride = size_t(j.w) * C;
        for (int y = t.ystart; y < t.yend; ++y)
            row(j.in + size_t(y) * stride, j.out + size_t(y) * stride, j.w, j.left, j.right, 0, j.w);
    }

    MP_BLUR_WORKERS(rowBand)

    MP_BLUR_INLINE static void columnBandBody(TaskFuncParams t)
    {
        columns(*static_cast<const Job*>(t.context), t.xstart, t.xend);
    }
    MP_BLUR_WORKERS(columnBand)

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
            rowBand()(task);
            return true;
        }
        MP_MT_RunSinglePass(rowBand(), &task, h, bands);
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
                MP_MT_RunTask(columnBand(), &task);
        }
        MP_MT_WaitAll();
        return !MP_UI_GetAbort();
    }

    // ---- one pass in one sweep ------------------------------------------------
    // Each column band blurs the rows it needs horizontally into its own ring
    // of left + right + 1 rows and sums the ring vertically, so the pass reads
    // the source once and writes the target once. in and out must differ (a
    // band reads columns beyond its own).
    struct FusedJob
    {
        const T* in;
        T* out;
        Sum* sums;
        T* rings;
        size_t ringValues; // values of one task's ring
        int w, h, left, right;
        int strips; // column strips of the pass
    };

    // Column strips of a fused pass: at least one per band of the runner, and
    // narrow enough that a strip's ring stays in a core's own cache.
    static int fusedBandCount(int w, int widest, int bands)
    {
        constexpr size_t ringBudget = 512 * 1024;
        const size_t rowBytes = size_t(widest) * C * sizeof(T);
        const size_t byCache = (rowBytes * size_t(w) + ringBudget - 1) / ringBudget;
        const size_t most = size_t(std::max(1, w / 64));
        return int(std::max<size_t>(size_t(std::max(bands, 1)), std::min(byCache, most)));
    }

    static size_t ringRowValues(int w, int count) { return (size_t(w) / size_t(count) + 1) * C; }

    // Asks for the part of a row that a strip will read next.
    MP_BLUR_INLINE static void prefetchRow(const T* p, int x0, int x1, int w)
    {
        const char* first = reinterpret_cast<const char*>(p + size_t(std::max(x0, 0)) * C);
        const char* last = reinterpret_cast<const char*>(p + size_t(std::min(x1, w)) * C);
        for (; first < last; first += 64)
            __builtin_prefetch(first);
    }

    // Columns [x0, x1) with the given ring.
    MP_BLUR_INLINE static void fusedStrip(const FusedJob& j, T* ring, int x0, int x1)
    {
        const VNorm norm(j.left + j.right + 1);
        const int n = (x1 - x0) * C;
        const int K = j.left + j.right + 1;
        const size_t stride = size_t(j.w) * C;
        const size_t slotValues = j.ringValues / size_t(K);
        // Slot of the unwrapped row index r (r >= -left), filled with the
        // horizontal blur of that row (edge rule applied).
        auto slot = [&](int r) { return ring + size_t((r + j.left) % K) * slotValues; };
        Sum* s = j.sums + size_t(x0) * C;
        std::fill(s, s + n, Sum(0));
        for (int r = -j.left; r < j.right; ++r) {
            row(j.in + size_t(edgeIndex<E>(r, j.h)) * stride, slot(r), j.w, j.left, j.right, x0, x1);
            const T* q = slot(r);
            for (int i = 0; i < n; ++i)
                if (on(i % C))
                    s[i] += Sum(q[i]);
        }
        for (int y = 0; y < j.h; ++y) {
            prefetchRow(j.in + size_t(edgeIndex<E>(y + j.right + 1, j.h)) * stride, x0 - j.left, x1 + j.right, j.w);
            const int r = y + j.right;
            row(j.in + size_t(edgeIndex<E>(r, j.h)) * stride, slot(r), j.w, j.left, j.right, x0, x1);
            columnStep(slot(y + j.right), slot(y - j.left), s, j.out + size_t(y) * stride + size_t(x0) * C, n, norm);
        }
    }

    // A task runs the strips [xstart, xend) one after the other in its own ring.
    MP_BLUR_INLINE static void fusedTaskBody(TaskFuncParams t)
    {
        const FusedJob& j = *static_cast<const FusedJob*>(t.context);
        T* ring = j.rings + size_t(t.band) * j.ringValues;
        for (int k = t.xstart; k < t.xend; ++k) {
            const int x0 = int(int64_t(k) * j.w / j.strips);
            const int x1 = int(int64_t(k + 1) * j.w / j.strips);
            if (x1 > x0)
                fusedStrip(j, ring, x0, x1);
        }
    }
    MP_BLUR_WORKERS(fusedTask)

    // bands tasks (0: the calling thread) share the column strips.
    static bool fusedPass(const T* in, T* out, Sum* sums, T* rings, int w, int h, int left, int right, int bands,
                          int strips)
    {
        const int tasks = std::max(bands, 1);
        FusedJob j{in,   out, sums, rings, ringRowValues(w, strips) * size_t(left + right + 1), w, h, left, right,
                   strips};
        TaskFuncParams task;
        task.context = &j;
        task.bandcount = tasks;
        for (int k = 0; k < tasks; ++k) {
            task.band = k;
            task.xstart = int(int64_t(k) * strips / tasks);
            task.xend = int(int64_t(k + 1) * strips / tasks);
            if (task.xend <= task.xstart)
                continue;
            if (bands <= 0)
                fusedTask()(task);
            else
                MP_MT_RunTask(fusedTask(), &task);
        }
        if (bands <= 0)
            return true;
        MP_MT_WaitAll();
        return !MP_UI_GetAbort();
    }

    // ---- the passes of a blur ----------------------------------------------------
    // Runs the passes of radius plan(i) (window r - narrow .. r, each r limited
    // to w - 1; the run ends at the first radius below 1) from source into
    // target, which may be one buffer. tmp is a w x h image, or null to let the
    // blur take its own when it needs one. Every buffer is allocated before the
    // first pass. Returns MP_SUCCESS, MP_OUTOFMEMORY (target unchanged) or
    // MP_ABORTED; with no pass to run the target becomes a copy of the source.
    template <class Plan>
    static int run(const T* source, T* target, T* tmp, int w, int h, int n, const Plan& plan, int narrow, int bands);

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

template <class T, class Sum, int C, unsigned Mask, Edge E, class HNorm, class VNorm>
template <class Plan>
int Blur<T, Sum, C, Mask, E, HNorm, VNorm>::run(const T* source, T* target, T* tmp, int w, int h, int n,
                                                const Plan& plan, int narrow, int bands)
{
    int passes = 0;
    int widest = 0;
    for (int i = 0; i < n; ++i) {
        const int r = std::min(plan(i), w - 1);
        if (r < 1)
            break;
        ++passes;
        widest = std::max(widest, 2 * r + 1 - narrow);
    }
    if (passes == 0) {
        copy(source, target, w, h);
        return MP_SUCCESS;
    }
    // One sweep per pass when the rings stay small against the image. Float
    // sums depend on where a running sum starts, so float images keep whole
    // rows (the same result for every band cut).
    const bool fused = std::is_integral_v<Sum> && int64_t(widest) * 4 <= int64_t(h);
    const bool inPlace = source == target;
    const bool needTmp = !fused || passes > 1 || inPlace;
    const int strips = fused ? fusedBandCount(w, widest, bands) : 1;
    Buffer<Sum> sums(w, 1, C);
    Buffer<T> rings(fused ? std::max(bands, 1) : 0, widest, int(ringRowValues(w, strips)));
    const Temporary own(needTmp && !tmp ? w : 0, h, sizeof(T) * C);
    if (needTmp && !tmp)
        tmp = own.as<T>();
    if (!sums.data || (fused && !rings.data) || (needTmp && !tmp))
        return MP_OUTOFMEMORY;

    const T* in = source;
    if (fused && inPlace && passes % 2 == 1) {
        // The first pass must not write the buffer it reads: start from a copy.
        std::memcpy(tmp, source, size_t(w) * size_t(h) * C * sizeof(T));
        in = tmp;
    }
    for (int i = 0; i < passes; ++i) {
        const int r = std::min(plan(i), w - 1);
        const int left = r - narrow;
        bool done;
        if (fused) {
            // Alternate so that the last pass writes the target.
            T* out = (passes - 1 - i) % 2 == 0 ? target : tmp;
            done = fusedPass(in, out, sums.data, rings.data, w, h, left, r, bands, strips);
            in = out;
        } else {
            done = pass(in, tmp, target, sums.data, w, h, left, r, bands);
            in = target;
        }
        if (!done)
            return MP_ABORTED;
    }
    return MP_SUCCESS;
}

} // namespace MP_BoxBlurCore
