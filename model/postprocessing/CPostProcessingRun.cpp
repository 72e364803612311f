// The post-processing run: every active entry of the stack becomes one or
// more kernel passes over the chosen result buffer, in place.

#include "CPostProcessing.h"

#include "model/series/CExposureSeries.h"

#include "model/exposure/ExposureKernelRunner.h"
#include "engine/core/MP_Buffers.h"
#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Types.h"
#include "engine/core/MP_Progress.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"
#include "model/ModelProgress.h"
#include "engine/kernels/mask/MP_MaskBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// Kernel that the precalculated smoothing of an entry runs before the entry's own kernel.
const char* const LOCALCONTRAST = "MP_calcPixelLocalContrast";
// Kernel of the black and white point pass that follows an entry's kernel when bCalcBW is set.
const char* const BWPOINT = "MP_calcPixelbwpoint";
// Progress step id used by full runs; preview passes report no progress.
constexpr int PP_STEP = 5;
// Bytes of one parameter row of the record, copied whole from a slot's first values.
constexpr size_t ROW_BYTES = sizeof(float) * MP_MAX_PARAMETERSETS;

// Callbacks set through setRunHooks; each one is checked for null before it is called.
SPPRunHooks s_hooks;

// The series' own depth map, when the stack belongs to a series that has one.
SPPDepthMap seriesDepthMap(const CExposureSeries* series)
{
    // Gives an empty map when there is no series, no map data or a non-positive side.
    if (!series || !series->m_pDepthMap || series->m_iDepthMapWidth <= 0 || series->m_iDepthMapHeight <= 0)
        return {};
    return {series->m_iDepthMapWidth, series->m_iDepthMapHeight,
            reinterpret_cast<unsigned char*>(series->m_pDepthMap)};
}
// Replaced through setDepthMapProvider; a null provider restores this default.
PPDepthMapProvider s_depthMap = seriesDepthMap;

// One zero pixel stands in for a missing depth map.
uint16_t s_zeroPixel[3] = {0, 0, 0};

bool cpuOnly(const char* name) { return MP_isCPUOnlyKernel(name) != 0; }
bool cpuOnly(const QString& name) { return cpuOnly(name.toLatin1().constData()); }

// Blend values from 37 to 42 inclusive survive the denoise passes that clear this row; any other
// value is set to 0 there.
bool inBlendKeepRange(float mode) { return mode >= 37.0f && mode <= 42.0f; }

void verboseLine(bool on, const char* line)
{
    if (!on)
        return;
    std::puts(line);
    std::fflush(stdout);
}

// The passes of one entry share the buffer, the record and the progress span.
struct EntryRun
{
    uint16_t* image;
    int width;
    int height;
    bool preview;
    MP_Params* rec;
    // Both K and L stay 0 in preview runs.
    float K; // progress offset of the kernel passes
    float L; // progress span of the kernel passes

    int run(const char* kernel, const uint16_t* source, float offset, float scale, bool upload, bool download) const
    {
        return runInto(kernel, source, image, offset, scale, upload, download);
    }
    int runInto(const char* kernel, const uint16_t* source, uint16_t* destination, float offset, float scale,
                bool upload, bool download) const
    {
        // A preview pass gets step -1 and a zero offset and scale, so only full runs move the
        // progress bar.
        return RunModelKernel(kernel, width, height, const_cast<uint16_t*>(source), destination, rec,
                              preview ? -1 : PP_STEP, preview ? 0.0f : offset, preview ? 0.0f : scale, upload,
                              download);
    }
};

// The block that a pass writes when its kernel writes a target apart from its
// source directly; afterwards the block becomes the full result buffer and
// the former result buffer the spare. This saves the copy such a kernel makes
// of its scratch buffer when it works in place. Kept for the next run.
struct SpareImage
{
    uint16_t* pixels = nullptr;
    size_t capacity = 0;

    SpareImage() = default;
    SpareImage(const SpareImage&) = delete;
    SpareImage& operator=(const SpareImage&) = delete;
    // The block is handed back with MP_KeepBlock rather than freed, so the next run can take it
    // again.
    ~SpareImage() { MP_KeepBlock(pixels, capacity); }

    // A spare of width x height RGB48 pixels; false when there is no memory for it.
    bool take(int width, int height)
    {
        size_t bytes = 0;
        // A zero or overflowing size gives no spare.
        if (!MP_SafeBufferSize(width, height, 6, &bytes) || bytes == 0)
            return false;
        // An existing block that is large enough is kept, even if it is bigger than needed.
        if (pixels && capacity >= bytes)
            return true;
        // The old, too small block is given back before a larger one is taken.
        MP_KeepBlock(pixels, capacity);
        pixels = static_cast<uint16_t*>(MP_TakeBlock(bytes, &capacity));
        return pixels != nullptr;
    }
};

// Whether the pass of `kernel` runs on the CPU path (where writing apart
// saves the copy-out); false whenever an OpenCL device might take it.
bool passOnHost(const char* kernel)
{
    if (cpuOnly(kernel))
        return true;
    const int forced = MP_UI_GetCalcForceMode();
    if (forced != 0)
        return forced == MP_CALCMODE_CPU;
    // With no forced mode, the pass counts as on the host only when neither OpenCL CPU nor OpenCL
    // GPU reports a positive allocation limit.
    return !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0) &&
           !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0);
}

// Fills one record row from a stored slot, or zeroes it when the slot index is out of range; for
// example slot -1 gives a row of zeros.
void setRow(MP_Params* rec, int row, const std::vector<SPPParameter>& stored, int slot)
{
    if (slot >= 0 && slot < int(stored.size()))
        std::memcpy(rec->p[row], stored[size_t(slot)].pfValues, ROW_BYTES);
    else
        std::memset(rec->p[row], 0, ROW_BYTES);
}

void clearRows(MP_Params* rec) { std::memset(rec->p, 0, sizeof rec->p); }

// Sharpening through the tone-mapping kernel, then t pairs of sub-sharpen and
// sub-denoise passes for the depth effect.
void runToneMapping(const EntryRun& r, const char* kernel, const std::vector<SPPParameter>& stored, int t, int m,
                    bool U, bool D)
{
    MP_Params* rec = r.rec;
    // The larger of the first values of rows 3 and 4 is taken before the repeats zero them; the
    // depth passes use it as their strength.
    const float a = std::max(rec->p[3][0], rec->p[4][0]);
    // The span is cut into 2t+21 units. The first pass takes 20-m units, the m repeats one each,
    // the t pass pairs two each and the final sub-sharpen one. With t=2 that makes 25 units.
    const float unit = r.L / float(2 * t + 21);
    if (m > 0)
    {
        const float x = rec->p[1][0];
        // Remaps the row 1 value as x^2.71·x + (1−x)·x, which keeps 0 and 1 and lowers the values
        // between. For example x=0.5 gives about 0.0764 + 0.25 = 0.326.
        rec->p[1][0] = std::pow(x, 2.71f) * x + (1.0f - x) * x;
    }
    // Downloads only when no repeat or depth pass follows.
    r.run(kernel, r.image, r.K, float(20 - m) * unit, U, t == 0 && m == 0 ? D : false);

    const int keptBits = MP_UI_GetOptionBits();
    // Option bits are cleared for the repeat and depth passes and restored afterwards. If any bits
    // were set (O), each of those passes uploads and downloads.
    MP_UI_SetOptionBits(0);
    const bool O = keptBits != 0;
    for (int k = 0; k < m; ++k)
    {
        rec->p[0][0] = 0.0f;
        // Each repeat moves the row 1 value halfway towards 0.5; for example 0.326 becomes about
        // 0.413.
        rec->p[1][0] = rec->p[1][0] * 0.5f + 0.25f;
        rec->p[3][0] = 0.0f;
        rec->p[4][0] = 0.0f;
        setRow(rec, 7, stored, 7);
        r.run(kernel, r.image, r.K + float(20 - m + k) * unit, unit, O, O || (D && k == m - 1 && t == 0));
    }
    MP_UI_SetOptionBits(keptBits);

    if (t <= 0)
        return;
    // The divisor spreads the depth passes' radii; t=2 gives s=3.4, so k/s is about 0.29 and 0.59.
    const float s = (1.7f - float(t - 2) / 18.0f) * float(t);
    for (int k = 1; k <= t; ++k)
    {
        rec->p[0][0] = a;
        rec->p[1][0] = float(k) / s;
        // Row 2 is reloaded from slot 7 before every depth pass.
        setRow(rec, 2, stored, 7);
        r.run("MP_calcPixelSubSharpen", r.image, r.K + float(18 + 2 * k) * unit, unit, O, O);
        setRow(rec, 2, stored, 7);
        r.run("MP_calcPixelSubDeNoiseAverage", r.image, r.K + float(19 + 2 * k) * unit, unit, O, O);
    }
    setRow(rec, 2, stored, 7);
    // Only this final pass carries the entry's download flag.
    r.run("MP_calcPixelSubSharpen", r.image, r.K + float(2 * t + 20) * unit, unit, O, O || D);
}

// Two passes of an HD denoise kernel (or of a UHD/U2HD kernel and its HD
// follow-up): the second with less strength, both on the saved record.
void runDenoisePair(const EntryRun& r, const char* first, const char* second, float split, bool sharpenRadius,
                    bool U, bool D)
{
    MP_Params* rec = r.rec;
    // The saved record lets the second pass start from the entry's own values, not from what the
    // first pass left.
    const auto saved = std::make_unique<MP_Params>(*rec);
    // A transfer between the two passes is needed only when they are different kernels and exactly
    // one of them is CPU-only.
    const bool T = first != second && cpuOnly(first) != cpuOnly(second);
    // Changes only the first pass's record; the restore below brings the original value back for
    // the second pass.
    if (!inBlendKeepRange(rec->p[3][0]))
        rec->p[3][0] = 0.0f;
    r.run(first, r.image, r.K, split * r.L, U, first == second ? false : T);
    *rec = *saved;
    // The second pass runs at a third of the strength.
    rec->p[0][0] *= 0.33333f;
    if (sharpenRadius)
        rec->p[1][0] = std::clamp(rec->p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
    else
        rec->p[1][0] *= 0.5f;
    // The first pass took split·L of the progress, for example 0.75, and the second takes the
    // rest.
    r.run(second, r.image, r.K + split * r.L, (1.0f - split) * r.L, first == second ? false : T, D);
}

// The iterated HD denoise: up to 200 passes of falling strength.
void runDenoiseIterated(const EntryRun& r, const char* kernel, bool U, bool D)
{
    MP_Params* rec = r.rec;
    const auto saved = std::make_unique<MP_Params>(*rec);
    // The row 2 value 0..1 maps to 1..200 iterations; for example 0.5 gives int(100.5) = 100.
    const int iterations = std::clamp(int(rec->p[2][0] * 199.0f + 1.0f), 1, 200);
    const float s0 = rec->p[0][0];
    const float q0 = rec->p[1][0];
    int passes = 1;
    // The pass count is the largest k up to the iteration count whose strength s0·0.9659^(k−1)
    // still exceeds 0.001, or 1 if none does. For s0=0.1 that is k=133, so 200 iterations give 133
    // passes and 100 iterations give 100.
    for (int k = iterations; k >= 1; --k)
        if (s0 * std::pow(0.9659f, float(k - 1)) > 0.001f)
        {
            passes = k;
            break;
        }
    for (int k = 1; k <= passes; ++k)
    {
        *rec = *saved;
        rec->p[0][0] = s0 * std::pow(0.9659f, float(k - 1));
        // The row 1 value halves with each pass.
        rec->p[1][0] = q0 * std::pow(0.5f, float(k - 1));
        // Row 4 is cleared on all passes but the last unless its value is in the kept range.
        if (k < passes && !inBlendKeepRange(rec->p[4][0]))
            rec->p[4][0] = 0.0f;
        const float offset = r.K + float(k) * r.L / float(passes + 1);
        // Only the first pass uploads and only the last downloads.
        r.run(kernel, r.image, offset, r.L / float(passes + 1), k == 1 ? U : false, k == passes ? D : false);
        ProgressStepFraction(PP_STEP, offset);
    }
}

// Chooses the passes for one entry. Tone mapping kernels go first, then kernels that read the
// untouched input, then, in full runs only, the split and iterated denoise variants; anything
// else, and every preview, gets one pass.
void runKernelPasses(const EntryRun& r, const char* kernel, const std::vector<SPPParameter>& stored,
                     const uint16_t* inputCopy, bool U, bool D)
{
    const QByteArray name(kernel);
    if (MP_isToneMappingKernel(kernel))
    {
        runToneMapping(r, kernel, stored, MP_UI_GetTM3dValue(), MP_UI_GetTonemappingMultipleMode(), U, D);
        return;
    }
    if (MP_needsOriginalImage(kernel))
    {
        // Without the input copy the pass cannot run.
        if (inputCopy)
            r.run(kernel, inputCopy, r.K, r.L, U, D);
        return;
    }
    if (!r.preview)
    {
        if (name == "MP_calcPixelDeNoiseLumHD" || name == "MP_calcPixelDeNoiseHD")
            return runDenoisePair(r, kernel, kernel, 0.75f, false, U, D);
        if (name == "MP_calcPixelDeNoiseLumUHD")
            return runDenoisePair(r, kernel, "MP_calcPixelDeNoiseLumHD", 0.75f, true, U, D);
        if (name == "MP_calcPixelDeNoiseUHD")
            return runDenoisePair(r, kernel, "MP_calcPixelDeNoiseHD", 0.75f, true, U, D);
        if (name == "MP_calcPixelDeNoiseLumU2HD")
            return runDenoisePair(r, kernel, "MP_calcPixelDeNoiseLumHD", 0.85f, true, U, D);
        if (name == "MP_calcPixelDeNoiseU2HD")
            return runDenoisePair(r, kernel, "MP_calcPixelDeNoiseHD", 0.85f, true, U, D);
        if (name == "MP_calcPixelDeNoiseLumIterHD")
            return runDenoiseIterated(r, kernel, U, D);
    }
    r.run(kernel, r.image, r.K, r.L, U, D);
}
} // namespace

void CPostProcessing::initRunRecord(MP_Params* record, int fullWidth, int fullHeight, int width, int height)
{
    // Zeroes the whole record, including rows, black and white values and depth map fields, before
    // the settings are filled in.
    std::memset(record, 0, sizeof(MP_Params));
    record->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&record->lumr, &record->lumg, &record->lumb);
    record->kernel_exponent = MP_UI_GetKernelExponent();
    // The scaling factor relates the full image size to the size actually processed, such as a
    // preview.
    record->previewscalingfactor = MP_UI_GetSizeRatio(fullWidth, fullHeight, width, height);
}

void CPostProcessing::setRunHooks(const SPPRunHooks& hooks) { s_hooks = hooks; }

void CPostProcessing::setDepthMapProvider(PPDepthMapProvider provider)
{
    s_depthMap = provider ? provider : seriesDepthMap;
}

// Walks back over the active entries before index to the last stage that runs. Inside one entry
// the stages run as smoothing, kernel, black and white point, so they are checked here in reverse
// order. The kernel's CPU-only state tells whether the picture was left in host memory; with no
// earlier stage the result is true.
bool CPostProcessing::previousStageOnCpu(int index) const
{
    for (int j = std::min(index, int(m_Operators.size())) - 1; j >= 0; --j)
    {
        const SPPOperator& e = m_Operators[j];
        if (!e.bActive)
            continue;
        if (e.bCalcBW)
            return cpuOnly(BWPOINT);
        if (isOperatorEffective(e))
            return cpuOnly(e.Kernel);
        if (e.iprecalcSmooth > 0)
            return cpuOnly(LOCALCONTRAST);
    }
    return true;
}

// The forward counterpart: checks the active entries after index in run order (smoothing, kernel,
// black and white point), and gives true when no stage follows.
bool CPostProcessing::nextStageOnCpu(int index) const
{
    for (int j = std::max(index + 1, 0); j < m_Operators.size(); ++j)
    {
        const SPPOperator& e = m_Operators[j];
        if (!e.bActive)
            continue;
        if (e.iprecalcSmooth > 0)
            return cpuOnly(LOCALCONTRAST);
        if (isOperatorEffective(e))
            return cpuOnly(e.Kernel);
        if (e.bCalcBW)
            return cpuOnly(BWPOINT);
    }
    return true;
}

// Runs every active entry over the preview or full result buffer in place. The optional pre film
// type comes first, then each entry as smoothing, kernel passes, black and white point and mask
// blend, then underwater correction and the optional post film type. Each active entry owns 1/n of
// the progress.
void CPostProcessing::Process(int fullWidth, int fullHeight, bool preview)
{
    int width = 0;
    int height = 0;
    if (preview)
        previewResultSize(&width, &height);
    else
        resultSize(&width, &height);
    uint16_t* image = preview ? previewResultBuffer() : resultBuffer();
    // Without a prepared result buffer there is nothing to work on.
    if (!image)
        return;
    if (s_hooks.loadStackTextures)
        s_hooks.loadStackTextures(*this);
    const double started = MP_GetTimeStamp();
    const bool verbose = MP_UI_GetVerbose() != 0;
    const bool lines = verbose && !MP_UI_GetRealtimePreview() && !preview;
    verboseLine(lines, "BEGIN");

    if (!preview)
    {
        // The scratch block and the run's work blocks are kept between runs
        // of one image size; another size gives them back first.
        MP_ClearBuffer();
        MP_SetKeptBlocksImageSize(width, height);
        MP_UI_SetProcessingActive(1);
        MP_UI_SetAbort(0);
        if (s_hooks.fullRunStarting)
            s_hooks.fullRunStarting();
    }
    readFilmTypeSettings();

    const int savedPanorama = MP_UI_GetPanoramaMode();
    // Panorama mode is off for images with a side under 120 pixels and is restored near the end of
    // the run.
    if (width < 120 || height < 120)
        MP_UI_SetPanoramaMode(0);

    uint16_t* inputCopy = nullptr;
    size_t inputCapacity = 0;
    // The copy of the input is taken only when an active entry needs the original image. It is
    // taken before the pre film type changes the picture.
    const bool needsInput = std::any_of(m_Operators.cbegin(), m_Operators.cend(), [](const SPPOperator& e) {
        return e.bActive && MP_needsOriginalImage(e.Kernel.toLatin1().constData());
    });
    size_t bytes = 0;
    if (needsInput && MP_SafeBufferSize(width, height, 6, &bytes))
    {
        inputCopy = static_cast<uint16_t*>(MP_TakeBlock(bytes, &inputCapacity));
        if (inputCopy)
            MP_MT_CopyRGB48(image, inputCopy, width, height);
    }

    if (s_hooks.applyLuminanceWeights)
        s_hooks.applyLuminanceWeights();

    if (MP_UI_GetFilmTypPrePost() == 0)
    {
        verboseLine(lines, "Process Filmtype (Pre) --------------------------------------------");
        applyFilmType(fullWidth, fullHeight, preview, image, width, height);
    }
    verboseLine(lines, "Post-Processing ---------------------------------------------------");

    const int active = int(std::count_if(m_Operators.cbegin(), m_Operators.cend(),
                                         [](const SPPOperator& e) { return e.bActive; }));
    // At least 1, so progress arithmetic never divides by zero when no entry is active.
    const float n = float(std::max(active, 1));
    // Saved because mask kernels force calc mode 1 and later entries must get the user's mode
    // back.
    const int savedForceMode = MP_UI_GetCalcForceMode();
    const SPPDepthMap depth = s_depthMap(m_pExposureSeries);
    const auto rec = std::make_unique<MP_Params>();
    SpareImage spare;
    // c counts the active entries already run and sets each entry's progress slice.
    int c = 0;

    for (int i = 0; i < m_Operators.size(); ++i)
    {
        const SPPOperator& entry = m_Operators[i];
        if (!entry.bActive)
            continue;
        // After a stop request the remaining entries have nothing to do.
        if (MP_UI_GetAbort())
            break;
        const QByteArray kernelName = entry.Kernel.toLatin1();
        const char* kernel = kernelName.constData();

        // Each entry starts from a fresh record, so no values leak from the entry before.
        initRunRecord(rec.get(), fullWidth, fullHeight, width, height);
        const std::vector<SPPParameter> stored(entry.Params.cbegin(), entry.Params.cend());
        // A negative geometry index means the kernel has no geometry slot.
        const int g = MP_getGeometryParamIndex(kernel);

        // The luminance range is read before any pass of the entry, from the picture as the
        // previous entries left it.
        if (entry.bReadBWPoint)
            MP_MT_GetLuminanceMinMax(float(width), float(height), image, &rec->lummin, &rec->lummax);
        const bool maskKernel = MP_isMaskKernel(kernel) != 0;
        if (maskKernel)
        {
            MP_UI_AllocMaskBuffers(width, height);
            MP_UI_SetCalcForceMode(1);
        }

        const bool effective = isOperatorEffective(entry);
        float B = 0.0f;
        EntryRun r{image, width, height, preview, rec.get(), 0.0f, 0.0f};
        // The smoothing pass uses fixed record values and the first half of the entry's progress
        // slice. B=0.5 then moves the start of the kernel passes.
        if (entry.iprecalcSmooth > 0)
        {
            clearRows(rec.get());
            rec->p[0][0] = 0.05f;
            rec->p[1][0] = 0.0f;
            static const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
            std::memcpy(rec->p[2], spline, sizeof spline);
            rec->p[3][0] = 0.0f;
            rec->p[3][1] = 100.0f;
            // The second value of row 3 comes from the slot just before the geometry slot, or
            // stays 100 when there is none.
            if (g - 1 >= 0 && g - 1 < int(stored.size()))
                rec->p[3][1] = stored[size_t(g - 1)].pfValues[1];
            if (g >= 0)
                setRow(rec.get(), 4, stored, g);
            // The stage after smoothing is the entry's kernel if it is effective, else its black
            // and white point, else whatever the later entries run.
            const bool download = effective      ? cpuOnly(kernel)
                                  : entry.bCalcBW ? cpuOnly(BWPOINT)
                                                  : nextStageOnCpu(i);
            r.run(LOCALCONTRAST, image, float(c) / n, 0.5f / n, previousStageOnCpu(i), download);
            B = 0.5f;
        }

        clearRows(rec.get());
        // Rows are rebuilt from the stored slots, up to MP_MAX_PARAMETER of them, after the
        // smoothing values were cleared.
        for (int row = 0; row < std::min<int>(int(stored.size()), MP_MAX_PARAMETER); ++row)
            setRow(rec.get(), row, stored, row);
        if (!preview)
            ModelProgress::MessageAt(PP_STEP, entry.Name, 0, (float(c) + B) / n);

        // After smoothing, the stage before the kernel is the local contrast pass.
        const bool U = entry.iprecalcSmooth > 0 ? cpuOnly(LOCALCONTRAST) : previousStageOnCpu(i);
        const bool D = entry.bCalcBW ? cpuOnly(BWPOINT) : nextStageOnCpu(i);
        rec->depthmapwidth = depth.data ? depth.width : 1;
        rec->depthmapheight = depth.data ? depth.height : 1;
        // Without a depth map, kernels get a 1 x 1 map of zeros.
        rec->depthmap = depth.data ? depth.data : reinterpret_cast<unsigned char*>(s_zeroPixel);

        r.L = preview ? 0.0f : (1.0f - B) / n;
        // For example n=4, c=1 and B=0.5 give K = 1.5/4 = 0.375 and L = 0.5/4 = 0.125.
        r.K = preview ? 0.0f : (float(c) + B) / n;
        const bool writeApart = !preview && spareTargetsEnabled && MP_writesTargetApart(kernel) &&
                                passOnHost(kernel) && MP_isKernelEffective(kernel, rec.get());
        // If no spare can be taken, the entry falls back to the in-place passes.
        if (writeApart && spare.take(width, height))
        {
            // Written into the spare, which then holds the picture; a failed or
            // stopped pass leaves the picture as it was.
            if (r.runInto(kernel, image, spare.pixels, r.K, r.L, U, D) == MP_SUCCESS)
            {
                size_t formerCapacity = 0;
                // The spare becomes the full result buffer and the former result block becomes the
                // next spare. The size stays the same, so resultSize remains correct.
                uint16_t* former = exchangeResultBuffer(spare.pixels, spare.capacity, &formerCapacity);
                image = spare.pixels;
                spare.pixels = former;
                spare.capacity = formerCapacity;
            }
        }
        else
        {
            runKernelPasses(r, kernel, stored, inputCopy, U, D);
        }

        if (entry.bCalcBW)
        {
            // The stage before the black and white point is the entry's kernel if it is effective,
            // else the smoothing, else earlier entries.
            const bool upload = effective                  ? cpuOnly(kernel)
                                : entry.iprecalcSmooth > 0 ? cpuOnly(LOCALCONTRAST)
                                                           : previousStageOnCpu(i);
            clearRows(rec.get());
            // The range is read again after the kernel, so the point pass sees the changed
            // picture.
            MP_MT_GetLuminanceMinMax(float(width), float(height), image, &rec->lummin, &rec->lummax);
            RunModelKernel(BWPOINT, width, height, image, image, rec.get(), -1, 0.0f, 0.0f, upload,
                           nextStageOnCpu(i));
        }
        // A stop during the entry skips its progress step and mask handling.
        if (MP_UI_GetAbort())
            break;
        if (!preview)
            ProgressStepFraction(PP_STEP, float(c + 1) / n);

        uint16_t* saved = MP_UI_GetMaskOriginalImage();
        const bool sameSize = MP_UI_GetMaskBufferWidth() == width && MP_UI_GetMaskBufferHeight() == height;
        // A non-mask entry's result is blended with the saved original through the mask. Then the
        // current picture becomes the saved image for the next entry; a mask entry only refreshes
        // it.
        if (saved && sameSize)
        {
            if (!maskKernel)
                MP_MT_BlendRGB48ByMask16(width, height, saved, image, MP_UI_GetMaskBuffer());
            MP_MT_CopyRGB48(image, saved, width, height);
        }
        ++c;
    }

    // Mask buffers are freed and the calc mode restored also after a stop.
    MP_UI_FreeMaskBuffers();
    MP_UI_SetCalcForceMode(savedForceMode);
    if (!preview)
        ProgressStepFraction(PP_STEP, 1.0f);
    applyUnderwaterCorrection(fullWidth, fullHeight, preview, image, width, height);
    if (MP_UI_GetFilmTypPrePost() != 0)
    {
        verboseLine(lines, "Process Filmtype (Post) -------------------------------------------");
        applyFilmType(fullWidth, fullHeight, preview, image, width, height);
    }
    // The input copy goes back to the kept blocks, ready for the next run.
    MP_KeepBlock(inputCopy, inputCapacity);
    if (!preview)
        m_bChanged = false;
    MP_UI_SetPanoramaMode(savedPanorama);

    verboseLine(lines, "END");
    const double elapsed = MP_GetElapsedMs(started);
    if (verbose)
    {
        std::printf("%11.4f ms Process()\n", elapsed);
        std::fflush(stdout);
    }
    if (!MP_UI_GetVideoProcessing() && s_hooks.reportCalcTime)
        s_hooks.reportCalcTime(elapsed);
    if (!preview)
    {
        MP_UI_SetProcessingActive(0);
        // Only a stop with value 1 clears the scratch buffer and calls the abort hook; any stop
        // state is reset afterwards.
        if (MP_UI_GetAbort() == 1)
        {
            MP_ClearBuffer();
            if (s_hooks.fullRunAborted)
                s_hooks.fullRunAborted();
        }
        MP_UI_SetAbort(0);
    }
}
