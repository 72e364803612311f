// The registration of light frames for stacking: the preview correction, the
// luminance match by bisection, the reference bitmaps, the 180-degree test and
// the alignment jobs with their task groups.
#include "ModelFixture.h"

#include "model/series/CStackRegistration.h"
#include "model/series/CThreadList.h"

#include "engine/core/MP_Maths.h"
#include "engine/opencl/KernelRunObserver.h"
#include "engine/pixels/MP_Statistics.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
using Frame = std::vector<uint16_t>;

// A textured frame of blocks: grey levels from `low` to `high`.
Frame StackTexture(int w, int h, int low, int high, uint32_t seed = 5)
{
    // The frame is interleaved RGB, three 16-bit values per pixel, row after row, so pixel (x, y)
    // starts at index (y * w + x) * 3.
    Frame f(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // All pixels of one 4 x 4 block share a hash of the block coordinates and the seed, so
            // the texture changes only from block to block and a different seed gives a different
            // pattern of the same grey range.
            uint32_t v = uint32_t(x / 4) * 73856093u ^ uint32_t(y / 4) * 19349663u ^ seed * 83492791u;
            v ^= v >> 13;
            v *= 0x5bd1e995u;
            v ^= v >> 15;
            // The hash modulo (high - low) keeps each grey in [low, high); for example low 8000
            // and high 50000 give greys from 8000 to 49999, and high must exceed low or the modulo
            // divides by zero.
            const uint16_t g = uint16_t(low + int(v % uint32_t(high - low)));
            uint16_t* p = &f[(size_t(y) * size_t(w) + size_t(x)) * 3];
            // The three channels are equal, so each pixel is a plain grey.
            p[0] = p[1] = p[2] = g;
        }
    return f;
}

// Pixel (x, y) goes to (w - 1 - x, h - 1 - y), which turns the frame by half a turn; turning twice
// gives back the original.
Frame Turned180(const Frame& f, int w, int h)
{
    Frame t(f.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                t[(size_t(h - 1 - y) * size_t(w) + size_t(w - 1 - x)) * 3 + size_t(c)] =
                    f[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)];
    return t;
}

class StackRegistration : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Sets every luminance weight to one for each test of this fixture, so the means the tests
        // compare are taken with equal channel weights.
        MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
    }
    // Runs f with standard output captured and returns what it printed.
    template <typename F>
    std::string Printed(F f)
    {
        ::testing::internal::CaptureStdout();
        f();
        return ::testing::internal::GetCapturedStdout();
    }
};
} // namespace

TEST_F(StackRegistration, PreviewCorrectionReExposesByTheDistanceToThePreview)
{
    const int w = 64, h = 48;
    std::vector<float> targets;
    // The observer sees each kernel run and requires an in-place re-exposure (source equals
    // destination) with 0.5 as its first parameter; it records the second parameter, the exposure
    // setting the correction chose.
    MP_SetKernelRunObserver([&](const SKernelRun& run) {
        EXPECT_STREQ(run.name, "MP_calcPixelReExposePicture");
        EXPECT_EQ(run.source, run.destination);
        EXPECT_FLOAT_EQ(run.params->p[0][0], 0.5f);
        targets.push_back(run.params->p[1][0]);
    });
    const struct
    {
        uint16_t grey;
        float d;
        float s;
    } cases[] = {
        {30000, 0.01f, 0.5f + 0.5f * std::pow(0.01f, 0.175f)}, // about 0.7233
        {30000, 0.0f, 0.5f},
        {60000, -0.9f, 0.01f}, // held at the floor
    };
    for (const auto& c : cases) {
        Frame frame(size_t(w) * size_t(h) * 3, c.grey);
        const Frame before = frame;
        const float luminance = MP_UI_GetAverageLuminance(float(w), float(h), frame.data());
        CStackRegistration reg(4, 0.5f, 0.5f, 0);
        targets.clear();
        // The preview luminance is the frame's own mean plus d, so d is the distance the
        // correction has to cover: d = 0.01 gives 0.5 + 0.5 * 0.01^0.175, about 0.7233, a zero
        // distance gives 0.5, and -0.9 is held at 0.01.
        reg.correctPreviewLuminance(frame.data(), w, h, luminance + c.d);
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_NEAR(targets[0], c.s, 1e-5f) << c.d;
        // A setting of 0.5 leaves the pixels as they were; above 0.5 they brighten and below it
        // they darken.
        if (c.d == 0.0f) {
            EXPECT_EQ(frame, before);
        } else if (c.d > 0.0f) {
            EXPECT_GT(frame[0], before[0]);
        } else {
            EXPECT_LT(frame[0], before[0]);
        }
        EXPECT_GE(reg.prvLumMs, 0.0);
    }
    EXPECT_NEAR(0.5f + 0.5f * std::pow(0.01f, 0.175f), 0.7233f, 1e-4f);
    // Sets an empty observer so later tests run their kernels without these expectations.
    MP_SetKernelRunObserver({});
}

TEST_F(StackRegistration, AFrameAsBrightAsTheReferenceTakesOneStepAndKeepsItsPixels)
{
    const int w = 96, h = 64;
    Frame reference = StackTexture(w, h, 8000, 50000);
    Frame frame = reference;
    const Frame before = frame;
    CStackRegistration reg(4, 0.5f, 0.5f, 0);
    // Passing true makes this frame the reference: its full-image mean becomes referenceLuminance
    // and its pixels are left unchanged.
    const std::string referenceLog = Printed([&] { reg.matchLuminance(reference.data(), w, h, true, "ref.png"); });
    EXPECT_NEAR(reg.referenceLuminance, MP_GetAverageLuminanceFull(float(w), float(h), before.data()), 1e-6f);
    EXPECT_EQ(referenceLog.rfind("ref.png - ", 0), 0u) << referenceLog;
    EXPECT_NE(referenceLog.find(" ms \r\n"), std::string::npos);

    // The frame equals the reference, so the match measures once, keeps the setting at 0.5 and
    // leaves the pixels untouched, even though the log still prints "(changed)".
    const std::string log = Printed([&] { reg.matchLuminance(frame.data(), w, h, false, "same.png"); });
    // "same.png - ", one " %f " step, "-> %f (changed)", " -> %f ms".
    const QRegularExpression form(
        R"(^same\.png -  [0-9.]+ -> [0-9.]+ \(changed\) -> [0-9.]+ ms \r\n$)");
    EXPECT_TRUE(form.match(QString::fromStdString(log)).hasMatch()) << log;
    EXPECT_FLOAT_EQ(reg.lastExposureSetting(), 0.5f);
    EXPECT_EQ(frame, before);
    EXPECT_GT(reg.luminanceMs, 0.0);
}

TEST_F(StackRegistration, AMuchBrighterFrameIsDarkenedToTheReferenceMean)
{
    const int w = 96, h = 64;
    // Within what the re-exposure can darken: at b = 0 values become
    // v^1.69 (as fractions), so a mean of about 0.51 can reach 0.38.
    Frame reference = StackTexture(w, h, 15000, 35000);
    Frame frame = StackTexture(w, h, 22000, 45000, 9);
    CStackRegistration reg(4, 0.5f, 0.5f, 0);
    const std::string log = Printed([&] {
        reg.matchLuminance(reference.data(), w, h, true, "dark.tif");
        reg.matchLuminance(frame.data(), w, h, false, "bright.tif");
    });
    const float b = reg.lastExposureSetting();
    // The setting stays below 0.5 because the frame is brighter than the reference and only
    // darkening brings its mean down to the reference mean.
    EXPECT_GE(b, 0.25f / 512.0f);
    EXPECT_LT(b, 0.5f);
    const float mean = MP_GetAverageLuminanceFull(float(w), float(h), frame.data());
    EXPECT_NEAR(mean, reg.referenceLuminance, 0.01f) << log;
    EXPECT_NE(log.find("(changed)"), std::string::npos);
    // At most ten measured steps.
    const size_t from = log.find("bright.tif - ");
    ASSERT_NE(from, std::string::npos);
    // The text from the name up to the first "->" holds the measured values, so counting dots
    // counts one per printed value plus the dot in "bright.tif": at least 2 means at least one
    // step and at most 11 means at most ten steps.
    const std::string steps = log.substr(from, log.find("->", from) - from);
    const size_t count = size_t(std::count(steps.begin(), steps.end(), '.'));
    EXPECT_GE(count, 2u);
    EXPECT_LE(count, 11u); // ten values and the dot of the name
}

TEST_F(StackRegistration, FramesSmallerThanTheReducedCopyAreMatched)
{
    // The reduced copy has at least 32 pixels a side: more than these frames.
    const int w = 16, h = 12;
    Frame reference = StackTexture(w, h, 10000, 30000);
    Frame frame = StackTexture(w, h, 14000, 36000, 3);
    // A single thread, and frames of 16 x 12 pixels, smaller than the 32-pixel reduced copy.
    CStackRegistration reg(1, 0.5f, 0.5f, 0);
    Printed([&] {
        reg.matchLuminance(reference.data(), w, h, true, "ref");
        reg.matchLuminance(frame.data(), w, h, false, "small");
    });
    // The frame (14000..36000) is brighter than the reference (10000..30000), so the setting has
    // to drop below 0.5.
    EXPECT_LT(reg.lastExposureSetting(), 0.5f);
    EXPECT_NEAR(MP_GetAverageLuminanceFull(float(w), float(h), frame.data()), reg.referenceLuminance, 0.02f);
}

TEST_F(StackRegistration, TheReferenceIsStackedExactlyAsItsLuminanceMatchLeftIt)
{
    // Deep shadows and bright highlights: a re-exposure there and back would
    // merge neighbouring 16-bit levels.
    const int w = 80, h = 60;
    Frame reference(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < reference.size(); ++i)
        reference[i] = uint16_t((i * 2654435761u) % 65536u);
    CStackRegistration reg(2, 0.5f, 0.5f, 0);
    Printed([&] { reg.matchLuminance(reference.data(), w, h, true, "ref"); });
    const Frame matched = reference;
    // prepareReference must build its bitmaps without touching the pixels that the luminance match
    // left.
    reg.prepareReference(reference.data(), w, h);
    EXPECT_EQ(reference, matched);
    EXPECT_TRUE(reg.hasReference());
    EXPECT_NE(reg.plainReference, nullptr);
    EXPECT_NE(reg.frameBitmap, nullptr);
    EXPECT_NE(reg.smoothScratch, nullptr);
    // release frees the reference bitmaps, after which hasReference is false and reducedResult is
    // null.
    reg.release();
    EXPECT_FALSE(reg.hasReference());
    EXPECT_EQ(reg.reducedResult, nullptr);
}

TEST_F(StackRegistration, AFrameTurnedBy180DegreesIsTurnedBack)
{
    const int w = 96, h = 64;
    Frame reference = StackTexture(w, h, 5000, 60000);
    CStackRegistration reg(4, 0.5f, 0.5f, 0);
    Printed([&] {
        reg.matchLuminance(reference.data(), w, h, true, "ref");
        reg.prepareReference(reference.data(), w, h);
    });
    const struct
    {
        const char* name;
        Frame frame;
        Frame expected;
        const char* verdict;
    } cases[] = {
        {"turned", Turned180(reference, w, h), reference, " - flipped"},
        {"upright", reference, reference, " - not flipped"},
        // A flat frame: both shares are equal, so it stays as it is.
        {"flat", Frame(reference.size(), 30000), Frame(reference.size(), 30000), " - not flipped"},
    };
    for (auto c : cases) {
        // Each case is copied by the loop, so its frame is changed in the copy and compared with
        // the expected pixels afterwards.
        const std::string log = Printed([&] { reg.test180Congruence(c.frame.data(), w, h, c.name); });
        EXPECT_EQ(c.frame, c.expected) << c.name;
        EXPECT_EQ(log.rfind(std::string(c.name) + ": 180 Congruence: ", 0), 0u) << log;
        EXPECT_NE(log.find(std::string(c.verdict) + " -> "), std::string::npos) << log;
        // " - not flipped" does not contain " - flipped", so this check can tell the two verdicts
        // apart.
        if (std::string(c.verdict) == " - not flipped") {
            EXPECT_EQ(log.find(" - flipped"), std::string::npos) << log;
        }
    }
    EXPECT_GT(reg.rotationMs, 0.0);
}

TEST_F(StackRegistration, AlignmentJobsCycleThroughTheTaskGroupsAcrossChunks)
{
    const int w = 40, h = 30;
    Frame frame = StackTexture(w, h, 1000, 60000);
    for (int threads : {1, 4}) {
        // The constructor arguments reach each job as thread count, m_fQuality 0.62, m_fRadius
        // 0.38 and m_iInterpolation 2, as the checks below show.
        CStackRegistration reg(threads, 0.62f, 0.38f, 2);
        Printed([&] { reg.prepareReference(frame.data(), w, h); });
        std::vector<int> groups;
        // Chunks of `threads` frames; the first chunk holds the reference.
        for (int chunk = 0; chunk < 3; ++chunk) {
            CThreadList list(threads);
            // The first chunk has one frame fewer because the reference takes its slot.
            const int frames = chunk == 0 ? threads - 1 : threads;
            for (int k = 0; k < frames; ++k)
                reg.queueAlignment(frame.data(), w, h, list);
            for (CAlignmentThread* job : list.jobs()) {
                groups.push_back(job->m_iGroup);
                EXPECT_EQ(job->m_eJob, CAlignmentThread::eALIGN_SHIFT_ROTATE_ZOOM);
                EXPECT_EQ(job->m_pSrc, frame.data());
                EXPECT_EQ(job->m_pDst, frame.data());
                EXPECT_EQ(job->m_iWidth, w);
                EXPECT_EQ(job->m_iHeight, h);
                EXPECT_FLOAT_EQ(job->m_fQuality, 0.62f);
                EXPECT_FLOAT_EQ(job->m_fRadius, 0.38f);
                EXPECT_EQ(job->m_pReferenceBitmap, reg.normalisedReference);
                EXPECT_EQ(job->m_iInterpolation, 2);
                EXPECT_FLOAT_EQ(job->m_fMinEquality, 0.9f);
                EXPECT_EQ(job->m_iGridSize, 64);
                EXPECT_EQ(job->m_iPass, 1);
                EXPECT_EQ(job->m_pBuffer, nullptr);
            }
        }
        std::vector<int> expected;
        for (size_t i = 0; i < groups.size(); ++i)
            expected.push_back(int(i) % threads);
        EXPECT_EQ(groups, expected) << threads << " threads";
    }
}

TEST_F(StackRegistration, ShiftedFramesAreAlignedToTheReferenceByTheirJobs)
{
    const int w = 160, h = 120;
    // The scene is 16 pixels larger in each direction, so a window cut at offset (8 + dx, 8 + dy)
    // stays inside it for shifts of up to 8 pixels.
    Frame scene = StackTexture(w + 16, h + 16, 3000, 62000, 13);
    const auto cut = [&](int dx, int dy) {
        Frame f(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y)
            std::copy_n(&scene[(size_t(y + 8 + dy) * size_t(w + 16) + size_t(8 + dx)) * 3], size_t(w) * 3,
                        &f[size_t(y) * size_t(w) * 3]);
        return f;
    };
    Frame reference = cut(0, 0);
    std::vector<Frame> frames = {cut(4, -3), cut(-5, 2)};
    CStackRegistration reg(2, 0.5f, 0.5f, 0);
    CThreadList list(2);
    // The steps run in the order the registration needs: the reference is matched and prepared
    // first, then each frame is matched, tested for a half turn and queued, and StartAndWait runs
    // the queued jobs.
    Printed([&] {
        reg.matchLuminance(reference.data(), w, h, true, "ref");
        reg.prepareReference(reference.data(), w, h);
        for (Frame& f : frames) {
            reg.matchLuminance(f.data(), w, h, false, "f");
            reg.test180Congruence(f.data(), w, h, "f");
            reg.queueAlignment(f.data(), w, h, list);
        }
        list.StartAndWait();
    });
    for (const Frame& f : frames) {
        // The interior, away from the borders the shift fills.
        double error = 0.0;
        int n = 0;
        // A margin of 12 pixels lies beyond the largest shift of 5, so only pixels that the shift
        // does not fill are compared, and only the green channel.
        for (int y = 12; y < h - 12; ++y)
            for (int x = 12; x < w - 12; ++x, ++n)
                error += std::abs(int(f[(size_t(y) * size_t(w) + size_t(x)) * 3 + 1]) -
                                  int(reference[(size_t(y) * size_t(w) + size_t(x)) * 3 + 1]));
        // A mean difference below 400 of 65535 means the frame now shows the reference.
        EXPECT_LT(error / n, 400.0);
    }
}
