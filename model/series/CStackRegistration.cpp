/*
 * Aligns the light frames of a stacking run with its first frame. `matchLuminance` with
 * `isReference` set fixes `referenceLuminance` for later matches, and `prepareReference` builds
 * the reference's plain and normalised bitmaps. `test180Congruence` and `queueAlignment` then
 * compare later frames against those bitmaps. Four w×h byte planes, the growable `reducedResult`
 * and `params` are shared between the calls. Each call adds its elapsed time to a stage total.
 */
#include "CStackRegistration.h"

#include "CThreadList.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/kernels/exposure/MP_ReExpose.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <new>

namespace {
constexpr const char* kStackReExposeKernel = "MP_calcPixelReExposePicture";

// The re-exposure through the kernel runner (CPU or OpenCL), from setting a to b.
void StackReExposeThroughRunner(const uint16_t* source, uint16_t* destination, int w, int h, float a, float b)
{
    // Only the two exposure settings are filled; every other parameter stays zero.
    MP_Params params{};
    params.p[0][0] = a;
    params.p[1][0] = b;
    OpenCLManager::instance()->executeKernel(kStackReExposeKernel, w, h, source, destination, 6, 6, &params, -1,
                                             0.0f, 0.0f, true, true);
}

uint8_t* NewStackPlane(int w, int h)
{
    // Returns null when memory is short; every caller checks before use.
    return new (std::nothrow) uint8_t[size_t(w) * size_t(h)];
}

// The median-threshold bitmap of the frame, smoothed, in task group 0.
void StackBitmapOf(const uint16_t* frame, uint8_t* bitmap, uint8_t* scratch, int w, int h)
{
    float t1 = 0.0f, t2 = 0.0f, t3 = 0.0f;
    // The three threshold outputs are not used; only the bitmap matters here.
    MP_CalcMTB(0, frame, bitmap, w, h, &t1, &t2, &t3);
    MP_SmoothMTB(0, 2, w, h, bitmap, scratch);
}
} // namespace

// At least one thread, so the group cycle in `queueAlignment` always has group 0.
CStackRegistration::CStackRegistration(int threadCount, float accuracyFraction, float radiusFraction, int zoomType)
    : threads(std::max(1, threadCount)), accuracy(accuracyFraction), searchRadius(radiusFraction),
      zoomTableType(zoomType)
{
}

CStackRegistration::~CStackRegistration()
{
    release();
}

void CStackRegistration::release()
{
    // Each pointer is nulled after freeing, so a second `release` or the destructor frees nothing
    // twice.
    for (uint8_t** plane : {&normalisedReference, &plainReference, &frameBitmap, &smoothScratch}) {
        delete[] *plane;
        *plane = nullptr;
    }
    delete[] reducedResult;
    reducedResult = nullptr;
    // A zero size forces the next `ensureReducedResult` to allocate.
    m_reducedValues = 0;
}

bool CStackRegistration::ensureReducedResult(size_t values)
{
    // A large-enough buffer is reused and never shrinks. A larger request drops the old contents
    // rather than copying them.
    if (reducedResult && m_reducedValues >= values)
        return true;
    delete[] reducedResult;
    reducedResult = new (std::nothrow) uint16_t[values];
    m_reducedValues = reducedResult ? values : 0;
    return reducedResult != nullptr;
}

void CStackRegistration::correctPreviewLuminance(uint16_t* frame, int w, int h, float previewLuminance)
{
    const double stamp = MP_GetTimeStamp();
    const float luminance = MP_UI_GetAverageLuminance(float(w), float(h), frame);
    const float d = previewLuminance - luminance;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    // The setting moves from the neutral 0.5 by half the gap raised to 0.175. Example: preview 0.6
    // and frame 0.4 give 0.2^0.175 ≈ 0.754, so s ≈ 0.877. An equal luminance gives 0.5. A gap of
    // -1 gives 0, which is clamped to 0.01.
    const float s = std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
    StackReExposeThroughRunner(frame, frame, w, h, 0.5f, s);
    prvLumMs += MP_GetElapsedMs(stamp);
}

void CStackRegistration::matchLuminance(uint16_t* frame, int w, int h, bool isReference, const QString& name)
{
    const double stamp = MP_GetTimeStamp();
    const QByteArray printable = name.toLocal8Bit();
    if (isReference) {
        // The reference sets the target and is not re-exposed.
        referenceLuminance = MP_GetAverageLuminanceFull(float(w), float(h), frame);
        std::printf("%s - %f", printable.constData(), double(referenceLuminance));
    } else {
        std::printf("%s - ", printable.constData());
        // Quarter size with a 32-pixel floor: 6000×4000 becomes 1500×1000, and 100×60 becomes
        // 32×32.
        const int rw = std::max(32, w / 4);
        const int rh = std::max(32, h / 4);
        // The reduced side is at least 32 pixels: for frames smaller than that
        // the copy needs more room than the frame itself.
        const size_t values = std::max(size_t(w) * size_t(h), size_t(rw) * size_t(rh)) * 3;
        std::unique_ptr<uint16_t[]> reduced;
        // The copy is made only when `reducedResult` of the same size exists, because the search
        // writes its trials there.
        if (ensureReducedResult(values))
            reduced.reset(new (std::nothrow) uint16_t[values]);
        if (reduced) {
            MP_MT_CropAndScaleRGB48(float(rw), float(rh), float(rw), float(w), float(h), 0.0f, 0.0f, float(w),
                                    float(h), frame, reduced.get());
            float b = 0.5f;
            float step = 0.25f;
            float mean = 0.0f;
            float distance = 0.0f;
            int n = 0;
            // A bisection on b that starts at 0.5 with step 0.25, halving the step each trial. It
            // lowers b when the trial is brighter than the reference and raises it when darker. It
            // stops within 0.001 or after 10 trials.
            do {
                params.p[0][0] = 0.5f;
                params.p[1][0] = b;
                MP_calcPixelReExposePicture(rw, rh, reduced.get(), reducedResult, 6, 6, &params);
                mean = MP_MT_GetAverageLuminance(float(rw), float(rh), reducedResult);
                std::printf(" %f ", double(mean));
                distance = std::fabs(mean - referenceLuminance);
                if (distance >= 0.001f) {
                    b = mean > referenceLuminance ? b - step : b + step;
                    step /= 2.0f;
                }
                ++n;
            } while (n < 10 && distance >= 0.001f);
            params.p[0][0] = 0.5f;
            params.p[1][0] = b;
            // At b = 0.5 the mapping is the identity: the frame keeps its
            // values exactly rather than through the table's rounding.
            if (b != 0.5f)
                MP_calcPixelReExposePicture(w, h, frame, frame, 6, 6, &params);
            // Recorded even when b stayed 0.5.
            m_fLastExposure = b;
            std::printf("-> %f (changed)", double(mean));
        }
    }
    const double ms = MP_GetElapsedMs(stamp);
    std::printf(" -> %f ms \r\n", ms);
    std::fflush(stdout);
    luminanceMs += ms;
}

void CStackRegistration::prepareReference(const uint16_t* frame, int w, int h)
{
    // Drops the planes of any earlier reference, so every plane is sized for this frame.
    release();
    normalisedReference = NewStackPlane(w, h);
    plainReference = NewStackPlane(w, h);
    smoothScratch = NewStackPlane(w, h);
    frameBitmap = NewStackPlane(w, h);
    // The plain bitmap is the one the 180-degree test compares against.
    if (plainReference && smoothScratch)
        StackBitmapOf(frame, plainReference, smoothScratch, w, h);
    // The normalised bitmap comes from a re-exposed copy: re-exposing the
    // reference in place and back would merge 16-bit levels of its highlights
    // or shadows before it is summed.
    if (normalisedReference && smoothScratch && ensureReducedResult(size_t(w) * size_t(h) * 3)) {
        // The copy is re-exposed with b = 1 − mean. For example, a mean of 0.3 gives 0.7, which by
        // the search's direction brightens it.
        const float luminance = MP_UI_GetAverageLuminance(float(w), float(h), frame);
        params.p[0][0] = 0.5f;
        params.p[1][0] = 1.0f - luminance;
        StackReExposeThroughRunner(frame, reducedResult, w, h, 0.5f, 1.0f - luminance);
        StackBitmapOf(reducedResult, normalisedReference, smoothScratch, w, h);
    } else {
        // Without the normalised bitmap, `hasReference` reports false.
        delete[] normalisedReference;
        normalisedReference = nullptr;
    }
}

void CStackRegistration::test180Congruence(uint16_t* frame, int w, int h, const QString& name)
{
    const double stamp = MP_GetTimeStamp();
    // Without planes the test is skipped, but its time is still logged.
    if (frameBitmap && smoothScratch) {
        StackBitmapOf(frame, frameBitmap, smoothScratch, w, h);
        float c0 = 0.0f;
        float c180 = 0.0f;
        if (plainReference)
            MP_MT_CompareBitmapsRotated180(plainReference, frameBitmap, w, h, &c0, &c180);
        const bool turn = c180 > c0;
        if (turn) {
            // A horizontal plus a vertical flip is the 180-degree turn.
            MP_MT_FlipHorizontalRGB48(frame, w, h);
            MP_MT_FlipVerticalRGB48(frame, w, h);
        }
        std::cout << name.toLocal8Bit().constData() << ": 180 Congruence: " << c0 << " - " << c180
                  << (turn ? " - flipped" : " - not flipped") << std::flush;
    }
    const double ms = MP_GetElapsedMs(stamp);
    std::printf(" -> %f ms \r\n", ms);
    std::fflush(stdout);
    rotationMs += ms;
}

void CStackRegistration::queueAlignment(uint16_t* frame, int w, int h, CThreadList& list)
{
    // Aligned in place: source and destination are the same frame.
    CAlignmentThread* job = list.AddJob(CAlignmentThread::eALIGN_SHIFT_ROTATE_ZOOM);
    job->m_pSrc = frame;
    job->m_pDst = frame;
    job->m_iWidth = w;
    job->m_iHeight = h;
    job->m_fQuality = accuracy;
    job->m_fRadius = searchRadius;
    // Alignment uses the normalised bitmap, not the plain one.
    job->m_pReferenceBitmap = normalisedReference;
    job->m_iInterpolation = zoomTableType;
    job->m_fMinEquality = 0.9f;
    job->m_iGridSize = 64;
    job->m_iPass = 1;
    job->m_iGroup = nextGroup;
    job->m_pBuffer = nullptr;
    // Groups cycle from 0 to threads−1; with 4 threads the jobs get 0, 1, 2, 3, 0. StartAndWait
    // demotes a duplicate within one batch to −1.
    nextGroup = nextGroup + 1 >= threads ? 0 : nextGroup + 1;
}
