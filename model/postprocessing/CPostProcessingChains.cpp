// The two fixed chains of a post-processing run: the film type chosen in the
// dock's film-type panel (before or after the stack's operators) and the
// underwater panel's passes (after them, full-size runs only). Both read the
// dock through IPPPanelValues and work in place on the run's buffer.

#include "CPostProcessing.h"
#include "IPPPanelValues.h"

#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/mask/MP_MaskBlend.h"
#include "engine/kernels/mask/MP_MaskKernels.h"
#include "engine/pixels/MP_Resample.h"
#include "model/exposure/ExposureKernelRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace {
// The dock's panel interface, shared by every CPostProcessing object in the process. While it is
// null, currentPanelValues returns a value with present false, and both chains then do nothing.
IPPPanelValues* s_panelValues = nullptr;

// UW_STEP is the progress step the underwater chain reports into, and UW_STEPS is the denominator.
// Reports go 1 to 5 across the denoise group, 6 after highlight recovery, 7 and 8 in the
// blue-share block, then e + 1 to e + 10. So with e = 8 the last report is 18 / 18 = 1, and with e
// = 6 it stops at 16 / 18.
constexpr int UW_STEP = 46;
constexpr float UW_STEPS = 18.0f;
// Rows cleared before each film pass. The deepest fill, the palette, writes rows 0 to 9: the
// values in 0 to 7, the blend in row 8 and setBlend's cleared row 9.
constexpr int FILM_ROWS = 11;
// The colour-temperature value at which the underwater temperature pass is skipped.
constexpr float NEUTRAL_TEMPERATURE = 0.35385f;

// One row: the given values from value 0 on, the rest zero.
void setRow(MP_Params* rec, int row, std::initializer_list<float> values)
{
    // Clearing the whole row first means a short list leaves the rest of the row zero. Callers
    // pass no more values than a row holds.
    std::memset(rec->p[row], 0, sizeof rec->p[row]);
    int i = 0;
    for (float v : values)
        rec->p[row][i++] = v;
}

// A six-point spline at x = 0, 0.2, ..., 1 with the given heights.
void setSpline(MP_Params* rec, int row, std::initializer_list<float> heights)
{
    std::memset(rec->p[row], 0, sizeof rec->p[row]);
    int i = 0;
    for (float y : heights)
    {
        // Heights go into interleaved x, y pairs, with x stepping by 0.2 from the list position.
        // For example, {0, 0.35, ...} becomes 0, 0, 0.2, 0.35, 0.4, ...
        rec->p[row][2 * i] = float(i) * 0.2f;
        rec->p[row][2 * i + 1] = y;
        ++i;
    }
}

// A spline with every height 1, used wherever a pass takes a mask curve row.
void setFlatMask(MP_Params* rec, int row) { setSpline(rec, row, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}); }

// Blend mode and opacity, and no area masks in the row after them.
void setBlend(MP_Params* rec, int row, float mode, float opacity)
{
    setRow(rec, row, {mode, opacity});
    // The guard keeps the cleared row inside the record when the blend sits in the last row.
    if (row + 1 < MP_MAX_PARAMETER)
        setRow(rec, row + 1, {});
}

// Blend mode 0 at opacity 100.
void setNormal(MP_Params* rec, int row) { setBlend(rec, row, 0.0f, 100.0f); }

// Every pass of a chain: the whole buffer in place, without progress.
struct ChainPass
{
    // Input and output are the same buffer, so each pass sees what the one before left. The record
    // is shared too: rows a pass does not rewrite keep what earlier passes wrote into them.
    uint16_t* image;
    int width;
    int height;
    MP_Params* rec;

    // upload and download say whether the image is sent to the kernel and brought back. Both true
    // gives a full round trip through the host. Returns true only on MP_SUCCESS.
    bool run(const char* kernel, bool upload = true, bool download = true) const
    {
        return RunModelKernel(kernel, width, height, image, image, rec, -1, 0.0f, 0.0f, upload, download) ==
               MP_SUCCESS;
    }
};

bool chainKernelOnCpu(const char* kernel) { return MP_isCPUOnlyKernel(kernel) != 0; }

// Reports the fraction steps / 18; for example, 6 gives about 0.333.
void reportUnderwater(float steps) { ProgressStepFraction(UW_STEP, steps / UW_STEPS); }

// The engine's luminance weights (and the record's copy of them) set to equal
// thirds until the object goes.
class EqualLuminanceWeights
{
public:
    // Saves both the engine's weights and the record's lumr, lumg and lumb before overwriting
    // them, so the destructor can put each set back separately.
    explicit EqualLuminanceWeights(MP_Params* rec)
        : m_rec(rec)
    {
        MP_UI_GetLuminanceWeights(&m_r, &m_g, &m_b);
        m_recR = rec->lumr;
        m_recG = rec->lumg;
        m_recB = rec->lumb;
        MP_UI_SetLuminanceWeights(0.33333f, 0.33333f, 0.33333f);
        rec->lumr = rec->lumg = rec->lumb = 0.33333f;
    }
    // Runs on every exit from the owning scope, including the early return after a failed pass.
    ~EqualLuminanceWeights()
    {
        MP_UI_SetLuminanceWeights(m_r, m_g, m_b);
        m_rec->lumr = m_recR;
        m_rec->lumg = m_recG;
        m_rec->lumb = m_recB;
    }
    // Copying is deleted so the saved weights are restored exactly once.
    EqualLuminanceWeights(const EqualLuminanceWeights&) = delete;
    EqualLuminanceWeights& operator=(const EqualLuminanceWeights&) = delete;

private:
    MP_Params* m_rec;
    float m_r = 0.0f, m_g = 0.0f, m_b = 0.0f;
    float m_recR = 0.0f, m_recG = 0.0f, m_recB = 0.0f;
};

// The underwater sliders by their hand-over positions.
enum EUnderwater
{
    // Each value indexes the underwater array taken from the dock. UW_PALETTE_FIRST begins eight
    // consecutive entries.
    UW_NOISE,
    UW_COLOR_NOISE,
    UW_BANDING,
    UW_HOTPIXEL,
    UW_ABERRATION,
    UW_DEPTH,
    UW_DISTANCE,
    UW_RED,
    UW_GREEN,
    UW_BLUE,
    UW_COLOR_TEMP,
    UW_TONEMAPPING,
    UW_RECOVER_HIGHLIGHT,
    UW_BRIGHTNESS,
    UW_CONTRAST,
    UW_COLOR,
    UW_DETAILS,
    UW_AURA,
    UW_SHARPEN,
    UW_PALETTE_FIRST // red, yellow, orange, green, cyan, blue, purple, magenta
};

// The denoise group: each pass hands its image to the next one that runs
// through the host only when that one is CPU-only, and takes it from the host
// only when the one before was.
bool runDenoiseGroup(const ChainPass& pass, const float* v)
{
    MP_Params* rec = pass.rec;
    const float noise = v[UW_NOISE];
    const float colorNoise = v[UW_COLOR_NOISE];
    const float banding = v[UW_BANDING];
    const float hot = v[UW_HOTPIXEL];
    struct Step
    {
        const char* kernel;
        bool on;
        float row0;
        float row1;
    };
    const Step steps[5] = {
        {"MP_calcPixelDeNoiseColor", colorNoise > 0.001f, 1.0f, colorNoise},
        {"MP_calcPixelDeNoiseLumHD", noise > 0.001f, noise * noise, 0.223f},
        {"MP_calcPixelColorClouds", colorNoise > 0.001f, 0.25f, colorNoise},
        {"MP_calcPixelDeNoiseBanding", banding > 0.001f, 0.1f, banding},
        {"MP_calcPixelDeNoiseMedian", hot > 0.001f, hot, 0.0f},
    };
    // Starts true so the first pass that runs takes the image from the host.
    bool previousOnCpu = true;
    for (int i = 0; i < 5; ++i)
    {
        const Step& s = steps[i];
        if (s.on)
        {
            // Stays true when no later step is on, so the last running pass hands the image back.
            // Example: with only colour denoise and colour clouds on, and colour clouds not
            // CPU-only, colour denoise runs with download false. Colour clouds then uploads only
            // if colour denoise was CPU-only.
            bool download = true;
            for (int j = i + 1; j < 5; ++j)
                if (steps[j].on)
                {
                    download = chainKernelOnCpu(steps[j].kernel);
                    break;
                }
            // The first four kernels take two value rows, the mask in row 2 and the blend in row
            // 3. The median takes one value row, the mask in row 1 and the blend in row 2.
            if (i < 4)
            {
                setRow(rec, 0, {s.row0});
                setRow(rec, 1, {s.row1});
                setFlatMask(rec, 2);
                setNormal(rec, 3);
            }
            else
            {
                setRow(rec, 0, {s.row0});
                setFlatMask(rec, 1);
                setNormal(rec, 2);
            }
            if (!pass.run(s.kernel, previousOnCpu, download))
                return false;
            previousOnCpu = chainKernelOnCpu(s.kernel);
        }
        // Reported for each of the five steps whether it ran or not, from 1 / 18 to 5 / 18. A
        // failure returns before the remaining steps are reported.
        reportUnderwater(float(i + 1));
    }
    return true;
}

// The colour correction inside the blue-share mask: the passes act on the
// whole picture and are then blended back with the saved input by the mask.
// Returns false when a pass failed; *ran tells whether the block ran at all.
bool runBlueShareCorrection(const ChainPass& pass, const float* v, float w, bool* ran)
{
    *ran = false;
    MP_Params* rec = pass.rec;
    // Freed and allocated again so the mask buffers match this run's size.
    MP_UI_FreeMaskBuffers();
    MP_UI_AllocMaskBuffers(pass.width, pass.height);
    uint16_t* saved = MP_UI_GetMaskOriginalImage();
    if (!saved)
    {
        std::printf("Underwater colour correction skipped: no memory for the mask buffers (%d x %d)\n", pass.width,
                    pass.height);
        std::fflush(stdout);
        // Lack of memory is not a failure. The caller goes on with *ran false and keeps e at 6.
        return true;
    }
    *ran = true;
    // Keeps the untouched input for the final blend.
    MP_MT_CopyRGB48(pass.image, saved, pass.width, pass.height);

    setRow(rec, 0, {0.37f});
    setRow(rec, 1, {0.0f});
    setRow(rec, 2, {0.5f});
    setRow(rec, 3, {1.0f});
    setRow(rec, 4, {0.0f});
    setNormal(rec, 5);
    // The blue-channel mask pass takes rows 0 to 4, with the blend in row 5.
    bool ok = MP_calcPixelMaskChannelB(pass.width, pass.height, pass.image, pass.image, 6, 6, rec) == MP_SUCCESS;

    if (ok && w > 0.001f)
    {
        // Every row gets 1 except row 4, which gets 0.
        for (int row = 0; row < 6; ++row)
            setRow(rec, row, {row == 4 ? 0.0f : 1.0f});
        // Opacity grows with w. For w = 0.5 it is 0.5^0.75 × 25 ≈ 14.9, and the second greyscale
        // pass gets min(1, 1.5)^0.75 × 50 = 50.
        setBlend(rec, 6, 38.0f, std::pow(w, 0.75f) * 0.25f * 100.0f);
        ok = pass.run("MP_calcPixelGreyscale");
        if (ok)
        {
            setBlend(rec, 6, 37.0f, std::pow(std::min(1.0f, 3.0f * w), 0.75f) * 0.5f * 100.0f);
            ok = pass.run("MP_calcPixelGreyscale");
        }
    }
    if (ok)
        reportUnderwater(7.0f);

    const float red = v[UW_RED], green = v[UW_GREEN], blue = v[UW_BLUE];
    if (ok && (std::fabs(red - 0.5f) > 0.001f || std::fabs(green - 0.5f) > 0.001f || std::fabs(blue - 0.5f) > 0.001f))
    {
        // Each colour goes in an even row, with zero rows between them.
        const float rows[6] = {red, 0.0f, green, 0.0f, blue, 0.0f};
        for (int row = 0; row < 6; ++row)
            setRow(rec, row, {rows[row]});
        setNormal(rec, 6);
        ok = pass.run("MP_calcPixelSigmoidColor");
    }
    if (ok)
        reportUnderwater(8.0f);

    // Whatever the passes finished stays inside the mask only.
    MP_MT_BlendRGB48ByMask16(pass.width, pass.height, saved, pass.image, MP_UI_GetMaskBuffer());
    // Freed again so the mask memory lives only for this block.
    MP_UI_FreeMaskBuffers();
    return ok;
}

// The passes after the colour correction, each followed by its progress
// fraction whether it ran or not; e is 8 after the colour correction, else 6.
bool runUnderwaterTools(const ChainPass& pass, const float* v, float w, float e)
{
    MP_Params* rec = pass.rec;

    const float toneMapping = v[UW_TONEMAPPING];
    if (toneMapping > 0.001f)
    {
        // The slider sets only the blend opacity. For example, 0.4 blends the tone-mapped result
        // at 40.
        const float rows[5] = {0.0f, 0.5f, 0.5f, 0.0f, 0.0f};
        for (int row = 0; row < 5; ++row)
            setRow(rec, row, {rows[row]});
        setFlatMask(rec, 5);
        setBlend(rec, 6, 0.0f, toneMapping * 100.0f);
        if (!pass.run("MP_calcPixelTMfattal"))
            return false;
    }
    // Reported after each stage even when the stage was skipped, so each fraction keeps its
    // position.
    reportUnderwater(e + 1.0f);

    const float temperature = v[UW_COLOR_TEMP];
    // Skipped when the value is within 0.001 of the neutral temperature.
    if (std::fabs(temperature - NEUTRAL_TEMPERATURE) > 0.001f)
    {
        setRow(rec, 0, {temperature});
        setFlatMask(rec, 1);
        setNormal(rec, 2);
        if (!pass.run("MP_calcPixelColorTemperature"))
            return false;
    }
    reportUnderwater(e + 2.0f);

    if (w > 0.001f)
    {
        // Example: w = 0.5 puts lifted = 0.5 × 0.5^0.25 ≈ 0.42 in the odd rows and 0.5 in the even
        // ones, at opacity 0.5^0.33 × 100 ≈ 79.5.
        const float lifted = 0.5f * std::pow(w, 0.25f);
        for (int row = 0; row < 6; ++row)
            setRow(rec, row, {row % 2 == 0 ? 0.5f : lifted});
        setBlend(rec, 6, 0.0f, std::pow(w, 0.33f) * 100.0f);
        if (!pass.run("MP_calcPixelBalanceRGBShadowLight"))
            return false;
    }
    reportUnderwater(e + 3.0f);

    const float aberration = v[UW_ABERRATION];
    if (aberration > 0.001f)
    {
        // Example: aberration 0.6 puts 0.5 in row 0 and 0.6 in row 1.
        setRow(rec, 0, {aberration * 0.5f + 0.2f});
        setRow(rec, 1, {aberration});
        setNormal(rec, 2);
        if (!pass.run("MP_calcPixelChromaticAberration"))
            return false;
    }
    reportUnderwater(e + 4.0f);

    const float brightness = v[UW_BRIGHTNESS];
    if (std::fabs(brightness - 0.5f) > 0.001f)
    {
        // m is the signed distance from 0.5, doubled. For example, 0.75 gives m = 0.5 and heights
        // 0, 0.28, 0.505, 0.695, 0.87, 1. Below 0.5 the other set of coefficients lowers the inner
        // points instead.
        const float m = (brightness - 0.5f) * 2.0f;
        if (m < 0.0f)
            setSpline(rec, 0, {0.0f, 0.2f + 0.15f * m, 0.4f + 0.24f * m, 0.6f + 0.26f * m, 0.8f + 0.19f * m, 1.0f});
        else
            setSpline(rec, 0, {0.0f, 0.2f + 0.16f * m, 0.4f + 0.21f * m, 0.6f + 0.19f * m, 0.8f + 0.14f * m, 1.0f});
        setNormal(rec, 1);
        // The equal thirds hold only for the gradation pass. The destructor restores both sets of
        // weights when the block ends.
        const EqualLuminanceWeights equal(rec);
        if (!pass.run("MP_calcPixelGradationLagrange"))
            return false;
    }
    reportUnderwater(e + 5.0f);

    const float contrast = v[UW_CONTRAST];
    if (std::fabs(contrast - 0.5f) > 0.001f)
    {
        setRow(rec, 0, {0.5f});
        // Halves the distance from 0.5; for example, 0.7 becomes 0.6.
        setRow(rec, 1, {(contrast - 0.5f) * 0.5f + 0.5f});
        setRow(rec, 2, {0.5f});
        setSpline(rec, 3, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
        setNormal(rec, 4);
        if (!pass.run("MP_calcPixelBasicTools"))
            return false;
    }
    reportUnderwater(e + 6.0f);

    const float colour = v[UW_COLOR];
    if (std::fabs(colour - 0.5f) > 0.001f)
    {
        // Below 0.5 the value passes unchanged. Above it, the distance from 0.5 is halved, so 0.9
        // gives 0.7.
        setRow(rec, 0, {colour < 0.5f ? colour : (colour - 0.5f) * 0.5f + 0.5f});
        setFlatMask(rec, 1);
        setNormal(rec, 2);
        if (!pass.run("MP_calcPixelColorVibrance"))
            return false;
    }
    reportUnderwater(e + 7.0f);

    const float details = v[UW_DETAILS];
    if (std::fabs(details - 0.5f) > 0.001f)
    {
        setRow(rec, 0, {0.25f});
        // The local contrast strength is 0.15 for 0.3 and 0.55 for 0.8. Soft detail then gets (0.8
        // − 0.5) × 0.5 + 0.5 = 0.65. Both passes must succeed.
        setRow(rec, 1, {details < 0.5f ? details * 0.5f : details - 0.25f});
        setSpline(rec, 2, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
        setNormal(rec, 3);
        if (!pass.run("MP_calcPixelLocalContrast"))
            return false;
        setRow(rec, 0, {0.5f});
        setRow(rec, 1, {(details - 0.5f) * 0.5f + 0.5f});
        setSpline(rec, 2, {0.0f, 0.6f, 0.9f, 0.9f, 0.6f, 0.0f});
        setNormal(rec, 3);
        if (!pass.run("MP_calcPixelSoftDetail"))
            return false;
    }
    reportUnderwater(e + 8.0f);

    const float sharpen = v[UW_SHARPEN];
    if (sharpen > 0.001f)
    {
        // Only row 2 depends on the slider; the other six rows are fixed.
        const float rows[7] = {0.2f, 0.0f, sharpen, 0.35f, 0.5f, 0.75f, 0.9f};
        for (int row = 0; row < 7; ++row)
            setRow(rec, row, {rows[row]});
        setNormal(rec, 7);
        if (!pass.run("MP_calcPixelKernelRGBSharpen"))
            return false;
    }
    reportUnderwater(e + 9.0f);

    // The hand-over order already puts yellow before orange, as the
    // kernel's rows 1 and 2 take them.
    const float* palette = v + UW_PALETTE_FIRST;
    bool paletteMoved = false;
    // The pass runs if any of the eight values is more than 0.001 away from 0.5.
    for (int i = 0; i < 8; ++i)
        paletteMoved = paletteMoved || std::fabs(palette[i] - 0.5f) > 0.001f;
    if (paletteMoved)
    {
        for (int row = 0; row < 8; ++row)
            setRow(rec, row, {palette[row]});
        setNormal(rec, 8);
        if (!pass.run("MP_calcPixelColorPalette"))
            return false;
    }
    reportUnderwater(e + 10.0f);

    const float aura = v[UW_AURA];
    if (aura > 0.001f)
    {
        // No progress report follows the aura pass.
        setRow(rec, 0, {0.15f});
        setRow(rec, 1, {aura * 0.8f});
        setRow(rec, 2, {aura * 0.15f * 0.8f});
        setNormal(rec, 3);
        if (!pass.run("MP_calcPixelGaussAura"))
            return false;
    }
    return true;
}
} // namespace

// Stores into the file-level pointer, so every CPostProcessing object sees the same dock.
void CPostProcessing::setPanelValues(IPPPanelValues* values) { s_panelValues = values; }

IPPPanelValues* CPostProcessing::panelValues() { return s_panelValues; }

SPPPanelValues CPostProcessing::currentPanelValues()
{
    // Default-constructed, and returned as is, with present false, when no dock is set.
    SPPPanelValues values;
    if (!s_panelValues)
        return values;
    values.present = true;
    values.filmTypeIndex = s_panelValues->filmTypeIndex();
    values.filmIntensity = s_panelValues->filmIntensity();
    values.filmGraining = s_panelValues->filmGraining();
    // Index 0 skips the record query and leaves filmRecordFound false.
    values.filmRecordFound =
        values.filmTypeIndex >= 1 && s_panelValues->filmTypeRecord(values.filmTypeIndex, values.filmRecord.data());
    // The interface fills the values through pointers, one per element of values.underwater.
    float* out[IPPPanelValues::UNDERWATER_VALUES];
    for (int i = 0; i < IPPPanelValues::UNDERWATER_VALUES; ++i)
        out[i] = &values.underwater[size_t(i)];
    s_panelValues->underwaterValues(out);
    return values;
}

void CPostProcessing::pinPanelValues()
{
    // Copied from the dock now. readFilmTypeSettings uses this copy instead of the live dock while
    // the pinned flag is set.
    m_PinnedPanelValues = currentPanelValues();
    m_bPanelValuesPinned = true;
}

void CPostProcessing::readFilmTypeSettings()
{
    // Must run before applyFilmType and applyUnderwaterCorrection, which read only
    // m_RunPanelValues. When nothing is present, m_iFilmType and the film fields keep their
    // earlier values.
    m_RunPanelValues = m_bPanelValuesPinned ? m_PinnedPanelValues : currentPanelValues();
    if (!m_RunPanelValues.present)
        return;
    m_iFilmType = m_RunPanelValues.filmTypeIndex;
    m_fFilmIntensity = m_RunPanelValues.filmIntensity;
    m_fFilmGraining = m_RunPanelValues.filmGraining;
}

// The unnamed preview flag is not read, so film types also apply to previews.
void CPostProcessing::applyFilmType(int fullWidth, int fullHeight, bool, uint16_t* image, int width, int height)
{
    const SPPPanelValues& panel = m_RunPanelValues;
    // Also skipped when m_iFilmType no longer matches the index whose record was read.
    if (!panel.present || m_iFilmType < 1 || !image || width <= 0 || height <= 0 || !panel.filmRecordFound ||
        panel.filmTypeIndex != m_iFilmType)
        return;
    const float* f = panel.filmRecord.data();

    const float I = m_fFilmIntensity;
    const float G = m_fFilmGraining;
    // Moves the record value towards its neutral by intensity. For example, I = 0.5, value 0.8 and
    // neutral 0.5 give 0.65.
    const auto mixed = [I](float value, float neutral) { return I * value + (1.0f - I) * neutral; };
    const float g = I * f[0];
    const float d = I * f[3];
    const float r = I * f[16];
    const float ci = I * f[17];
    const float a = I * f[21];
    const float vignette = I * f[22];
    const float b = mixed(f[1], 0.5f);
    const float k = mixed(f[2], 0.5f);
    const float s = mixed(f[4], 0.5f);
    const float t = mixed(f[5], 0.36f);
    float palette[8];
    bool paletteMoved = false;
    for (int i = 0; i < 8; ++i)
    {
        const float P = mixed(f[8 + i], 0.5f) - 0.5f;
        // The signed power keeps the direction while softening the amount. A mixed value of 0.7
        // gives P = 0.2 and 0.2^0.75 + 0.5 ≈ 0.80; 0.3 gives about 0.20.
        palette[i] = std::pow(std::fabs(P), 0.75f) * (P < 0.0f ? -1.0f : P > 0.0f ? 1.0f : 0.0f) + 0.5f;
        paletteMoved = paletteMoved || std::fabs(palette[i] - 0.5f) >= 0.001f;
    }

    // The record is owned here and freed on return. initRunRecord prepares it for the full and
    // working sizes before any pass.
    const auto rec = std::make_unique<MP_Params>();
    initRunRecord(rec.get(), fullWidth, fullHeight, width, height);
    MP_Params* p = rec.get();
    const ChainPass pass{image, width, height, p};
    // Each pass starts from cleared rows; the first failure ends the chain.
    bool ok = true;
    // Once ok is false, every later call returns at once. applyFilmType itself gives no sign of a
    // failed pass.
    const auto run = [&](bool condition, const char* kernel, auto fill) {
        if (!ok || !condition)
            return;
        std::memset(p->p, 0, sizeof(p->p[0]) * FILM_ROWS);
        fill();
        ok = pass.run(kernel);
    };

    run(r > 0.005f, "MP_calcPixelHueExpose", [&] {
        // Example: r = 0.5 gives h = 0.25 and rows 0.25, 0.45, 0.75, 0.3, 0.25, 0.25.
        const float h = (1.0f - r) * 0.5f;
        const float rows[6] = {h, r * 0.4f + h, r + h, r * 0.1f + h, h, h};
        for (int row = 0; row < 6; ++row)
            p->p[row][0] = rows[row];
        setNormal(p, 6);
    });
    run(paletteMoved, "MP_calcPixelColorPalette", [&] {
        for (int row = 0; row < 8; ++row)
            p->p[row][0] = palette[row];
        setNormal(p, 8);
    });
    run(std::fabs(ci) >= 0.001f, "MP_calcPixelColorMix", [&] {
        p->p[0][0] = ci;
        setRow(p, 1, {0.0f, 0.0f, f[18], f[19], f[20]});
        setNormal(p, 2);
    });
    run(std::fabs(vignette) >= 0.001f, "MP_calcPixelVignette", [&] {
        p->p[0][0] = vignette * 0.5f + 0.5f;
        p->p[1][0] = 0.1f;
        p->p[2][0] = 1.0f;
        setRow(p, 3, {0.5f, 0.5f});
        setRow(p, 4, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f});
        setNormal(p, 5);
    });
    run(std::fabs(g) >= 0.001f, "MP_calcPixelGradationLagrange", [&] {
        // Example: g = 0.1 gives heights 0, 0.1, 0.35, 0.65, 0.9, 1. The low points drop and the
        // high ones rise.
        setSpline(p, 0, {0.0f, 0.2f - g, 0.4f - g / 2.0f, 0.6f + g / 2.0f, 0.8f + g, 1.0f});
        setNormal(p, 1);
    });
    run(std::fabs(b - 0.5f) >= 0.001f || std::fabs(k - 0.5f) >= 0.001f, "MP_calcPixelBasicTools", [&] {
        p->p[0][0] = b;
        p->p[1][0] = k;
        p->p[2][0] = 0.5f;
        setFlatMask(p, 3);
        setNormal(p, 4);
    });
    const auto strengthWithFlatMask = [&](float strength) {
        p->p[0][0] = strength;
        setFlatMask(p, 1);
        setNormal(p, 2);
    };
    // The sign of d picks one of the two passes. When |d| is below 0.001, neither runs.
    run(d <= -0.001f, "MP_calcPixelDeNoiseAverage", [&] { strengthWithFlatMask(-d); });
    run(d >= 0.001f, "MP_calcPixelSharpen", [&] { strengthWithFlatMask(d); });
    run(std::fabs(s - 0.5f) >= 0.001f, "MP_calcPixelColorIntensity", [&] { strengthWithFlatMask(s); });
    run(std::fabs(t - 0.36f) >= 0.001f, "MP_calcPixelColorTemperature", [&] { strengthWithFlatMask(t); });
    // The grain strength is the dock's graining value, not scaled by intensity; f[7] also goes in
    // unscaled.
    run(std::fabs(G) >= 0.001f, "MP_calcPixelAddGrain", [&] {
        p->p[0][0] = G;
        p->p[1][0] = f[7];
        setSpline(p, 2, {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f});
        setNormal(p, 3);
    });
    run(std::fabs(a) >= 0.001f, "MP_calcPixelGaussAura", [&] {
        p->p[0][0] = 0.2f;
        p->p[1][0] = a;
        p->p[2][0] = a * 0.25f;
        setNormal(p, 3);
    });
    // Both record values go in unscaled. The pass runs when the first is off 0 or the second is
    // off 1.
    run(std::fabs(f[23]) >= 0.001f || std::fabs(f[24] - 1.0f) >= 0.001f, "MP_calcPixelmanualbwpoint", [&] {
        p->p[0][0] = f[23];
        p->p[1][0] = f[24];
        setNormal(p, 2);
    });
}

void CPostProcessing::applyUnderwaterCorrection(int fullWidth, int fullHeight, bool preview, uint16_t* image,
                                                int width, int height)
{
    // Previews skip the whole underwater chain.
    if (!m_RunPanelValues.present || !image || width <= 0 || height <= 0 || preview)
        return;
    const float* v = m_RunPanelValues.underwater.data();

    // Example: depth 0.6 and distance 0.2 give 0.4^0.75 ≈ 0.50.
    const float w = std::pow((v[UW_DEPTH] + v[UW_DISTANCE]) / 2.0f, 0.75f);
    const auto rec = std::make_unique<MP_Params>();
    initRunRecord(rec.get(), fullWidth, fullHeight, width, height);
    const ChainPass pass{image, width, height, rec.get()};

    if (!runDenoiseGroup(pass, v))
        return;

    const float highlight = v[UW_RECOVER_HIGHLIGHT];
    if (highlight > 0.001f)
    {
        setRow(pass.rec, 0, {highlight});
        setRow(pass.rec, 1, {0.5f});
        setRow(pass.rec, 2, {1.0f});
        setNormal(pass.rec, 3);
        if (!pass.run("MP_calcPixelHighlightRecover"))
            return;
    }
    // Reported as 6 / 18 whether or not highlight recovery ran.
    reportUnderwater(6.0f);

    float e = 6.0f;
    const bool colourMoved = std::fabs(v[UW_RED] - 0.5f) > 0.001f || std::fabs(v[UW_GREEN] - 0.5f) > 0.001f ||
                             std::fabs(v[UW_BLUE] - 0.5f) > 0.001f;
    // e becomes 8 only when the block actually ran, so the tool reports continue from 7 or 9
    // accordingly.
    if (colourMoved || w > 0.001f)
    {
        bool ran = false;
        if (!runBlueShareCorrection(pass, v, w, &ran))
            return;
        if (ran)
            e = 8.0f;
    }
    // The result is not checked. A failed tool pass ends the chain with no further progress
    // reports.
    runUnderwaterTools(pass, v, w, e);
}
