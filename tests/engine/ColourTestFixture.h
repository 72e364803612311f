#pragma once
// The colour kernels' test kit: a record builder, the standard images, a
// runner that compares thread counts and in-place runs byte for byte, the
// float path's store rounding, a progress recorder and allocation failure.
#include "AddressSpaceLimit.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"
#include "StarvedRun.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Kernel.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourComposite.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/steps/MP_AreaMasks.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <utility>
#include <vector>

// A parameter record as the kernel runner fills it for a colour kernel:
// engine luminance weights, preview and unit factors 1, the layer of slot
// layerSlot at mode 0 and 100 %, no area masks. The setters return the
// builder for chaining.
class ColourRecord
{
public:
    explicit ColourRecord(int layerSlot) : p_(std::make_unique<MP_Params>(MP_Params{}))
    {
        p_->p[layerSlot][1] = 100.0f;
        p_->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&p_->lumr, &p_->lumg, &p_->lumb);
        p_->lummax = 1.0f;
        p_->previewscalingfactor = 1.0f;
        p_->unit_kernel_multiplier = 1.0f;
        p_->kernel_exponent = MP_UI_GetKernelExponent();
        p_->cpu_loopstep_mulitplier = MP_UI_GetLoopstepMultiplier() * 17.5f;
        p_->gpu_loopstep_mulitplier = p_->cpu_loopstep_mulitplier;
    }
    ColourRecord(const ColourRecord& o) : p_(std::make_unique<MP_Params>(*o.p_)) {}
    ColourRecord& operator=(const ColourRecord& o)
    {
        *p_ = *o.p_;
        return *this;
    }

    ColourRecord& slider(int slot, float value)
    {
        p_->p[slot][0] = value;
        return *this;
    }
    // Six control points (x, y), as the curve editor stores them.
    ColourRecord& spline(int slot, std::initializer_list<std::pair<float, float>> points)
    {
        int j = 0;
        for (const auto& [x, y] : points) {
            p_->p[slot][2 * j] = x;
            p_->p[slot][2 * j + 1] = y;
            ++j;
        }
        return *this;
    }
    ColourRecord& colour(int slot, float r, float g, float b)
    {
        p_->p[slot][2] = r;
        p_->p[slot][3] = g;
        p_->p[slot][4] = b;
        return *this;
    }
    // A position or light direction (x, y) as fractions of the picture.
    ColourRecord& position(int slot, float x, float y)
    {
        p_->p[slot][0] = x;
        p_->p[slot][1] = y;
        return *this;
    }
    ColourRecord& layer(int slot, float mode, float opacityPercent)
    {
        p_->p[slot][0] = mode;
        p_->p[slot][1] = opacityPercent;
        return *this;
    }
    ColourRecord& maskSet(int slot, int set, float mode, float width, float height, float sharpness,
                          float exponent, float intensity, float cx, float cy)
    {
        setMaskSet(*p_, slot, set, mode, width, height, sharpness, exponent, intensity, cx, cy);
        return *this;
    }
    // Two overlapping sets, one adding and one cutting out, with soft edges.
    ColourRecord& twoOverlappingMasks(int slot)
    {
        maskSet(slot, 0, 1, 0.5f, 0.6f, 0.3f, 0.5f, 1.0f, 0.4f, 0.45f);
        return maskSet(slot, 3, 2, 0.25f, 0.3f, 0.6f, 0.3f, 0.8f, 0.6f, 0.55f);
    }
    ColourRecord& weights(float r, float g, float b)
    {
        p_->lumr = r;
        p_->lumg = g;
        p_->lumb = b;
        return *this;
    }
    // Weights whose sums on integer samples are exact in float, so a test
    // knows each pixel's luminance index.
    ColourRecord& exactWeights() { return weights(0.25f, 0.5f, 0.25f); }
    ColourRecord& footprint(int radius)
    {
        MP_calcKernelWidths(radius, p_.get());
        return *this;
    }

    MP_Params* get() const { return p_.get(); }
    MP_Params& operator*() const { return *p_; }
    MP_Params* operator->() const { return p_.get(); }

private:
    std::unique_ptr<MP_Params> p_;
};

// ---- standard images ---------------------------------------------------------

inline Image constantImage(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    return makeRGB48(w, h, [r, g, b](int, int, int c) { return c == 0 ? r : (c == 1 ? g : b); });
}

// Grey from black at the left to white at the right.
inline Image greyRamp(int w, int h)
{
    return makeRGB48(w, h, [w](int x, int, int) { return int(int64_t(x) * 65535 / std::max(1, w - 1)); });
}

// 256 x 256 pixels in which every channel takes every 16-bit value once:
// red counts up, green runs through an odd-step permutation, blue counts down.
constexpr int everyValueSide = 256;
inline Image everyValueImage()
{
    return makeRGB48(everyValueSide, everyValueSide, [](int x, int y, int c) {
        const int i = y * everyValueSide + x;
        return c == 0 ? i : (c == 1 ? (i * 7919) & 0xffff : 65535 - i);
    });
}

inline Image seededImage(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    Image img(size_t(w) * size_t(h) * 3);
    for (uint16_t& v : img)
        v = uint16_t(rng() & 0xffff);
    return img;
}


// ---- progress ----------------------------------------------------------------

// Records the fractions of the progress reports while it lives; the kernel
// progress triple is set to step 1 with the given offset and scale.
class ProgressLog : public IProgressTarget
{
public:
    explicit ProgressLog(float offset = 0.0f, float scale = 1.0f)
    {
        ProgressSetDisplayEnabled(true);
        ProgressSetCurrent(this);
        MP_SetKernelProgress(1, offset, scale);
    }
    ~ProgressLog() override
    {
        ProgressSetCurrent(nullptr);
        MP_SetKernelProgress(-1, 0.0f, 1.0f);
    }
    ProgressLog(const ProgressLog&) = delete;
    ProgressLog& operator=(const ProgressLog&) = delete;

    void ProgressSendMessage(int, const QString&, int, float fraction) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        fractions_.push_back(fraction);
    }
    std::vector<float> fractions()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return fractions_;
    }

private:
    std::mutex mutex_;
    std::vector<float> fractions_;
};

// ---- sub-kernels of the composites ----------------------------------------------

// Records the sub-kernel calls of the composites while it lives: the name, a
// copy of the record the sub-kernel got, its source and destination.
class SubKernelLog
{
public:
    struct Call
    {
        std::string name;
        std::shared_ptr<const MP_Params> record;
        const uint16_t* source;
        const uint16_t* destination;
    };
    SubKernelLog()
    {
        current() = this;
        MP_SetSubKernelRecorder(&recordCall);
    }
    ~SubKernelLog()
    {
        MP_SetSubKernelRecorder(nullptr);
        current() = nullptr;
    }
    SubKernelLog(const SubKernelLog&) = delete;
    SubKernelLog& operator=(const SubKernelLog&) = delete;

    std::vector<Call> calls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    std::vector<std::string> names()
    {
        std::vector<std::string> n;
        for (const Call& c : calls())
            n.push_back(c.name);
        return n;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.clear();
    }

private:
    static SubKernelLog*& current()
    {
        static SubKernelLog* log = nullptr;
        return log;
    }
    static void recordCall(const MP_SubKernelCall& c)
    {
        SubKernelLog* log = current();
        if (!log)
            return;
        std::lock_guard<std::mutex> lock(log->mutex_);
        log->calls_.push_back({c.name, std::make_shared<MP_Params>(*c.record), c.source, c.destination});
    }
    std::mutex mutex_;
    std::vector<Call> calls_;
};

// ---- allocation failure ------------------------------------------------------

// While alive, no allocation of `bytes` or more can succeed: the address
// space is limited to its present size, and the free blocks that could serve
// such a request are taken first. The scratch buffer is released, so a kernel
// must ask for a new one. Small allocations may fail too while it lives, and
// the heap is left in pieces: use it in a child process (a death test).
class FailingLargeAllocations
{
public:
    explicit FailingLargeAllocations(size_t bytes)
    {
        MP_FreeScratchBuffer();
        held_.reserve(1 << 16);
        limit_ = std::make_unique<AddressSpaceLimit>(0);
        while (held_.size() < held_.capacity()) {
            void* q = std::malloc(bytes);
            if (!q)
                break;
            held_.push_back(q);
        }
        active_ = limit_->active() && held_.size() < held_.capacity();
    }
    ~FailingLargeAllocations()
    {
        limit_.reset();
        for (void* q : held_)
            std::free(q);
    }
    FailingLargeAllocations(const FailingLargeAllocations&) = delete;
    FailingLargeAllocations& operator=(const FailingLargeAllocations&) = delete;
    bool active() const { return active_; }

private:
    std::vector<void*> held_;
    std::unique_ptr<AddressSpaceLimit> limit_;
    bool active_ = false;
};

// ---- the kernel runs -----------------------------------------------------------

class ColourKernelTest : public PixelEngineTest
{
protected:
    // driver(source -> separate destination); the record must come back unchanged.
    static Image runKernel(MP_KernelDriver driver, const ColourRecord& record, const Image& source, int w, int h,
                           int* result = nullptr)
    {
        Image out(source.size(), 0x5a5a);
        const ColourRecord before = record;
        const int r = driver(w, h, source.data(), out.data(), 6, 6, record.get());
        if (result)
            *result = r;
        else
            EXPECT_EQ(r, MP_SUCCESS);
        EXPECT_EQ(std::memcmp(before.get(), record.get(), sizeof(MP_Params)), 0) << "the record was changed";
        return out;
    }
    static Image runInPlace(MP_KernelDriver driver, const ColourRecord& record, const Image& source, int w, int h)
    {
        Image img = source;
        EXPECT_EQ(driver(w, h, img.data(), img.data(), 6, 6, record.get()), MP_SUCCESS);
        return img;
    }

    // One pixel through a driver (separate buffers).
    static std::array<int, 3> onePixel(MP_KernelDriver driver, const ColourRecord& r, uint16_t red, uint16_t green,
                                       uint16_t blue)
    {
        const Image src = constantImage(1, 1, red, green, blue);
        Image dst(3, 0);
        EXPECT_EQ(driver(1, 1, src.data(), dst.data(), 6, 6, r.get()), MP_SUCCESS);
        return {dst[0], dst[1], dst[2]};
    }

    static bool untouched(const Image& img, uint16_t fill = 0x5a5a)
    {
        return std::all_of(img.begin(), img.end(), [fill](uint16_t v) { return v == fill; });
    }

    // Whether the kernel runner skips the kernel by name for this record on
    // the CPU: its destination then keeps what it held.
    static bool skippedByRunner(const char* name, const ColourRecord& r)
    {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        const int w = 16, h = 12;
        const Image src = seededImage(w, h, 3);
        Image dst(src.size(), 7);
        ::testing::internal::CaptureStdout();
        const int result =
            OpenCLManager::instance()->executeKernel(name, w, h, src.data(), dst.data(), 6, 6, r.get(), -1, 0.0f, 1.0f);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, MP_SUCCESS) << name;
        return untouched(dst, 7);
    }

    // The abort flag set before the call: MP_ABORTED, the destination untouched.
    static void expectAbortLeavesDestination(MP_KernelDriver driver, const ColourRecord& r, const char* what)
    {
        const int w = 50, h = 40;
        const Image src = seededImage(w, h, 1);
        MP_UI_SetAbort(1);
        int result = 0;
        const Image out = runKernel(driver, r, src, w, h, &result);
        MP_UI_SetAbort(0);
        EXPECT_EQ(result, MP_ABORTED) << what;
        EXPECT_TRUE(untouched(out)) << what;
    }

    // With no allocation of `bytes` or more to be had, the driver returns
    // MP_OUTOFMEMORY and writes nothing. Runs in a child process (emptying
    // the heap disturbs no other test); skipped where the address-space
    // limit cannot be lowered.
    static void expectOutOfMemoryLeavesDestination(MP_KernelDriver driver, const ColourRecord& r, size_t bytes,
                                                   int w = 40, int h = 30)
    {
        if (!AddressSpaceLimit(size_t(1) << 40).active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        const Image src = seededImage(w, h, 2);
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        auto withoutMemory = [&] {
            alarm(60); // a driver that ran on without memory might hang the child
            startEveryPoolThread();
            Image out(src.size(), 0x5a5a);
            int result = 0;
            {
                FailingLargeAllocations fail(bytes);
                result = driver(w, h, src.data(), out.data(), 6, 6, r.get());
            }
            std::fprintf(stderr, "result %d, %s\n", result, untouched(out) ? "untouched" : "written");
            std::exit(0);
        };
        EXPECT_EXIT(withoutMemory(), ::testing::ExitedWithCode(0), "result -1, untouched");
    }

    // What every colour driver must hold, plain and blending (mode 5,
    // opacity 70, or the given layer, with two overlapping area masks on
    // layer slot layerSlot): the same bytes for every thread count and in
    // place, the abort flag, and with bytes > 0 no memory for buffers of that
    // size at 100 x 80 pixels.
    static void expectDriverContract(MP_KernelDriver driver, const ColourRecord& plain, int layerSlot,
                                     const char* what, size_t bytes, float mode = 5.0f, float opacity = 70.0f)
    {
        const int w = 173, h = 211;
        const Image src = seededImage(w, h, 11);
        ColourRecord blending = plain;
        blending.layer(layerSlot, mode, opacity).twoOverlappingMasks(layerSlot + 1);
        expectThreadAndInPlaceIndependent(driver, plain, src, w, h, what);
        expectThreadAndInPlaceIndependent(driver, blending, src, w, h, what);
        expectAbortLeavesDestination(driver, plain, what);
        expectAbortLeavesDestination(driver, blending, what);
        if (bytes > 0) {
            SCOPED_TRACE(what);
            expectOutOfMemoryLeavesDestination(driver, blending, bytes, 100, 80);
        }
    }

    // Where one area-mask set (centred, soft edge) leaves a pixel at mask
    // opacity 0 the driver writes the source samples bit for bit; inside the
    // set most pixels change.
    static void expectMaskedOutPixelsKeepTheSource(MP_KernelDriver driver, const ColourRecord& plain, int layerSlot,
                                                   const char* what)
    {
        const int w = 120, h = 90;
        const Image src = seededImage(w, h, 23);
        ColourRecord masked = plain;
        masked.maskSet(layerSlot + 1, 0, 1, 0.3f, 0.3f, 0.8f, 0.5f, 1.0f, 0.5f, 0.5f);
        const Image out = runKernel(driver, masked, src, w, h);
        ColourRecord probe = masked;
        ASSERT_EQ(MP_prepareGeometry(w, h, layerSlot + 1, probe.get()), MP_SUCCESS);
        size_t outside = 0, outsideKept = 0, inside = 0, insideChanged = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = (size_t(y) * w + x) * 3;
                const bool same = std::equal(&out[i], &out[i] + 3, &src[i]);
                if (MP_calcGeometryMethodOpacity(x, y, w, h, layerSlot + 1, probe.get()) <= 0.0f) {
                    ++outside;
                    outsideKept += same;
                } else {
                    ++inside;
                    insideChanged += !same;
                }
            }
        EXPECT_GT(outside, size_t(w) * h / 4) << what;
        EXPECT_EQ(outsideKept, outside) << what;
        EXPECT_GT(insideChanged, inside / 2) << what;
    }

    // Runs the driver with 1, 3 and 16 threads, into a separate buffer and in
    // place: every result equals the first byte for byte. Restores 4 threads.
    static void expectThreadAndInPlaceIndependent(MP_KernelDriver driver, const ColourRecord& record,
                                                  const Image& source, int w, int h, const char* what)
    {
        // A death test's child runs its test from the start up to its own
        // statement; these runs change no state and are checked by the parent.
        if (!GTEST_FLAG_GET(internal_run_death_test).empty())
            return;
        startEngine(1);
        const Image reference = runKernel(driver, record, source, w, h);
        for (int threads : {1, 3, 16}) {
            startEngine(threads);
            EXPECT_TRUE(runKernel(driver, record, source, w, h) == reference) << what << ", " << threads << " threads";
            EXPECT_TRUE(runInPlace(driver, record, source, w, h) == reference)
                << what << ", in place, " << threads << " threads";
        }
        startEngine(4);
    }
};
