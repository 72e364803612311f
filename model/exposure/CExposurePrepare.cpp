// The preparation of an exposure's pixels and its re-exposure operations.
#include "CExposure.h"

#include "model/series/CExposureSeries.h"
#include "model/series/CImageLoader.h"
#include "ExposureKernelRunner.h"
#include "RawExposureMatch.h"
#include "engine/core/MP_Buffers.h"
#include "FiBitmapToRGB48.h"
#include "ImageFiles.h"
#include "engine/pixels/MP_FreeImageBuffers.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "model/ModelProgress.h"
#include "engine/core/MP_State.h"
#include "model/ModelState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {
// RGB-to-XYZ (D50) of the colour-space combo's items, and XYZ(D50)-to-sRGB.
const float toXYZ[3][9] = {
    {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f, 0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f},
    {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f, 0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f},
    {0.7976749f, 0.1351917f, 0.0313534f, 0.2880402f, 0.7118741f, 0.0000857f, 0.0f, 0.0f, 0.8252100f},
};
const float fromXYZToSRGB[9] = {3.1338561f,  -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                                0.0334540f,  0.0719453f,  -0.2289914f, 1.4052427f};

// The flat curve of the noise kernels: six points at y = 1.
void setFlatCurve(float* row)
{
    // Writes twelve floats as (x, y) pairs: x = 0, 0.2, 0.4, 0.6, 0.8, 1.0, each with y = 1.
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = 0.2f * float(i);
        row[2 * i + 1] = 1.0f;
    }
}

// Saves an engine switch and restores it when the scope ends.
struct PanoramaOn
{
    // A member initialiser runs before the constructor body, so the previous mode is captured
    // before it is set to 1.
    int saved = MP_UI_GetPanoramaMode();
    PanoramaOn() { MP_UI_SetPanoramaMode(1); }
    ~PanoramaOn() { MP_UI_SetPanoramaMode(saved); }
};

// Starts from PrepareExposureParams' defaults; callers then overwrite the slots their kernel
// reads.
std::unique_ptr<MP_Params> newParams()
{
    auto params = std::make_unique<MP_Params>();
    PrepareExposureParams(params.get());
    return params;
}
} // namespace

bool CExposure::Prepare(FIBITMAP* bitmap, float rawPreviewLuminance)
{
    const double start = MP_GetTimeStamp();
    // Process is not reached on this path, so the bitmap has to be released here; Process itself
    // releases it on every path.
    if (!AllocateBuffers()) {
        releaseBitmap(&bitmap);
        return false;
    }
    // On failure Process has already released the bitmap.
    if (!Process(&bitmap, rawPreviewLuminance))
        return false;
    // Measured after every kernel has run, so it replaces the luminance that the raw-preview match
    // left.
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_GetElapsedMs(start));
    return true;
}

bool CExposure::Process(FIBITMAP** bitmap, float rawPreviewLuminance)
{
    // Frees whatever an earlier preparation allocated, then allocates again at the current sizes.
    releaseForProcess();
    if (!AllocateBuffers()) {
        releaseBitmap(bitmap);
        return false;
    }
    m_Options.applyLuminanceWeights();
    // A TIFF header brings no pixels: they are read from its file straight
    // into the image.
    FIBITMAP* source = bitmap ? *bitmap : nullptr;
    bool converted = false;
    if (PixelsReadLater(source)) {
        converted = ReadPixelsLater(source, m_pImage);
        // As a load of the whole picture that failed says it.
        if (!converted)
            ModelProgress::Message(1, m_sFileName + QStringLiteral(": ") + IExposure::tr("Datei konnte nicht geladen werden."),
                                   2);
    } else {
        converted = FiBitmapToRGB48(source, m_pImage, true);
    }
    // Released before the check, so the bitmap is freed whether the conversion succeeded or not;
    // *bitmap ends up null.
    releaseBitmap(bitmap);
    // A bitmap of a type without conversion leaves no picture to prepare.
    if (!converted)
        return false;
    // Runs before any filter, so the noise estimate and the luminance reads below see the
    // re-exposed picture.
    ReExposeToRawPreview(rawPreviewLuminance);

    const SExposureOptions& o = m_Options;
    const auto message = [this](const QString& text) {
        ModelProgress::Message(2, m_sFileName + QStringLiteral(": ") + text, 0);
    };
    const auto luminance = [this] { return MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage); };
    // Every kernel works in place, with the full image as both source and destination.
    const auto run = [this](const char* kernel, MP_Params* params) {
        RunExposureKernel(kernel, m_iWidth, m_iHeight, m_pImage, m_pImage, params);
    };

    // Luminance noise reduction of the higher qualities.
    if (o.bDenoise && (o.iDenoiseQuality == 1 || o.iDenoiseQuality == 2)) {
        auto a = newParams();
        const float base = MP_MT_EstimateDeNoise(m_iWidth, m_iHeight, m_pImage, 2);
        // With dark-area denoising the exponent falls from 0.12 at luminance 1 to 0.08 at
        // luminance 0. For example, luminance 0.5 gives 0.10.
        const float exponent = o.bDenoiseDark ? 0.12f - (1.0f - luminance()) * 0.04f : 0.1f;
        // Example: fDenoise 0.5, base 0.2 and exponent 0.1 give 0.933 * 0.299, so a sigma of about
        // 0.279. The result is clamped to [0, 1].
        const float sigma = MP_clampf(std::pow(o.fDenoise, exponent) * std::pow(base, 0.75f), 0.0f, 1.0f);
        if (MP_UI_GetVerbose())
            std::cout << "DeNoiseLumHD -> sigma: " << base << " -> " << sigma << std::endl;
        a->p[0][0] = sigma;
        // Quality 1 uses 0.112 and quality 2 uses 0.445.
        a->p[1][0] = o.iDenoiseQuality == 1 ? 0.112f : 0.445f;
        setFlatCurve(a->p[2]);
        a->p[3][0] = 0.0f;
        a->p[3][1] = 100.0f;
        run("MP_calcPixelDeNoiseLumHD", a.get());
    }

    // One parameter set serves both the median pass and the combined pre-pass. After the median
    // run only p[1][0] is reset, and the combined pass reads it as the dark-grey switch (0 or 1).
    auto b = newParams();
    if (o.bDenoise && o.bDenoiseHotPixel) {
        // Panorama mode is on only for the median kernel and is restored when this block ends.
        PanoramaOn panorama;
        message(IExposure::tr("Hotpixel werden entfernt"));
        b->p[0][0] = 1.0f;
        setFlatCurve(b->p[1]);
        b->p[2][0] = 0.0f;
        b->p[2][1] = 100.0f;
        run("MP_calcPixelDeNoiseMedian", b.get());
    }
    b->p[1][0] = 0.0f;

    // Each enabled step adds a bit: 1 for dark grey, 2 for white balance, 4 for fast denoising
    // (quality 0) and 8 for a non-default colour space.
    int mask = 0;
    if (o.bOptimize && o.bOptimizeDarkGrey) {
        message(IExposure::tr("dunkle Bereiche werden optimiert"));
        mask += 1;
        b->p[1][0] = 1.0f;
    }
    // Neutral multipliers of 1 stay in place unless the white balance computes its own.
    b->p[2][0] = b->p[2][1] = b->p[2][2] = 1.0f;
    if (o.bWhiteBalance) {
        message(IExposure::tr("Weißabgleich wird berechnet"));
        mask += 2;
        const double start = MP_GetTimeStamp();
        const float kelvin = MirrorColorTemperature(o.fColorTemperature);
        MP_GetWhiteValue(kelvin, float(m_iWidth), float(m_iHeight), m_pImage, &b->p[2][0], &b->p[2][1],
                         &b->p[2][2]);
        std::printf("%11.4f ms MP_GetWhiteValue (temp: %f) - r:%f g:%f b:%f\n", MP_GetElapsedMs(start),
                    double(kelvin), double(b->p[2][0]), double(b->p[2][1]), double(b->p[2][2]));
    }
    // Stays at -1 unless quality-0 denoising is chosen. Example: fDenoise 0.25 gives sqrt 0.5, and
    // with the dark option at luminance 0.6 it becomes 0.5 + 0.5 * 0.4 = 0.7.
    b->p[0][0] = -1.0f;
    if (o.bDenoise && o.iDenoiseQuality == 0) {
        message(IExposure::tr("Entrauschen wird berechnet"));
        mask += 4;
        b->p[0][0] = std::pow(o.fDenoise, 0.5f);
        if (o.bDenoiseDark) {
            const double start = MP_GetTimeStamp();
            const float l = luminance();
            b->p[0][0] += (1.0f - b->p[0][0]) * (1.0f - l);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_GetElapsedMs(start),
                        double(l), double(b->p[0][0]));
        }
    }
    // Index 0 is used when the colour-space option is off. A stored index is clamped to the three
    // rows of toXYZ. Both matrices are always copied, but only a nonzero index sets bit 8.
    const int space = o.bColorspace ? std::clamp(o.iColorspace, 0, 2) : 0;
    std::copy(toXYZ[space], toXYZ[space] + 9, b->p[3]);
    std::copy(fromXYZToSRGB, fromXYZToSRGB + 9, b->p[4]);
    if (space != 0)
        mask += 8;

    // A colour-space change alone uses its own conversion kernel. Any other combination, such as
    // 10 (white balance plus colour space), runs the combined pass under panorama mode. A mask of
    // 0 runs no kernel.
    if (mask == 8) {
        run("MP_calcPixelColorSpaceConversion", b.get());
    } else if (mask != 0) {
        PanoramaOn panorama;
        run("MP_calcPixelCombinedPrePass", b.get());
    }

    // With an alignment search pending the preview is made after alignment.
    if (o.alignmentPending())
        return true;
    // The preview is scaled from the fully prepared image.
    MP_MT_CropAndScaleRGB48(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                            float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), m_pImage,
                            m_pPreviewImage);
    return true;
}

// The kernel moves the picture from the current exposure value (p[0][0]) to the new one (p[1][0]).
// The preview is processed first, then the full image, each only if it exists. The value is then
// stored, so the next call starts from it. The parameters are zeroed rather than taken from
// newParams.
float CExposure::ReExpose(float value)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = m_fExposureValue;
    params->p[1][0] = value;
    if (m_pPreviewImage)
        RunExposureKernel("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, m_pPreviewImage,
                          m_pPreviewImage, params.get());
    params->p[0][0] = m_fExposureValue;
    params->p[1][0] = value;
    if (m_pImage)
        RunExposureKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pImage, m_pImage, params.get());
    m_fExposureValue = value;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    return m_fAvgLuminance;
}

// Force mode 1 and silence hold only during the match, and both are restored afterwards. A
// negative luminance means there is no raw preview; Reload passes -1 when nothing was loaded. The
// exposure value is 0.5 before and after the match, so the matched picture becomes the base
// exposure.
void CExposure::ReExposeToRawPreview(float rawPreviewLuminance)
{
    const int forced = MP_UI_GetCalcForceMode();
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetCalcForceMode(1);
    MP_UI_SetVerbose(0);
    if (m_Options.bRAWjpgprvlum && rawPreviewLuminance >= 0.0f && m_pImage) {
        m_fExposureValue = 0.5f;
        const float l = MP_GetAverageLuminanceFull(float(m_iWidth), float(m_iHeight), m_pImage);
        const float v = matchRawPreview(rawPreviewLuminance, l);
        std::printf("RAWlum (%f): %f -> %f (%f)\r\n", double(rawPreviewLuminance), double(l),
                    double(m_fAvgLuminance), double(v));
        m_fExposureValue = 0.5f;
    }
    MP_UI_SetVerbose(verbose);
    MP_UI_SetCalcForceMode(forced);
}

// The first estimate comes from the full image's luminance. The white stretch is applied to both
// the full image and the copy. Example: a white level of 0.5 gives 0.51 < 1, so both are stretched
// to level 0.5 unless 1 / kRawMatchMaxStretch is higher. The estimate is then taken again from the
// copy and refined. The chosen value is finally applied to the full image as a move from 0.5.
float CExposure::matchRawPreview(float target, float loadedLuminance)
{
    // The search runs on a copy at preview size; without memory for it the
    // first estimate is all there is.
    const int w = m_iPreviewWidth > 0 && m_iPreviewHeight > 0 ? m_iPreviewWidth : m_iWidth;
    const int h = m_iPreviewWidth > 0 && m_iPreviewHeight > 0 ? m_iPreviewHeight : m_iHeight;
    size_t bytes = 0;
    std::unique_ptr<uint16_t, decltype(&std::free)> small(nullptr, &std::free);
    if (MP_SafeBufferSize(uint64_t(w), uint64_t(h), 6, &bytes))
        small.reset(static_cast<uint16_t*>(std::malloc(bytes)));
    float value = RawMatchFirstEstimate(target, loadedLuminance);
    if (small) {
        MP_MT_CropAndScaleRGB48(float(w), float(h), float(w), float(m_iWidth), float(m_iHeight), 0.0f, 0.0f,
                                float(m_iWidth), float(m_iHeight), m_pImage, small.get());
        // The linear decode maps the sensor's saturation to full scale, so a
        // scene that did not reach it keeps its brightest tones far below
        // white, where no re-exposure value lifts them to the preview's.
        // The camera's own rendering puts them near white: so does this.
        const float white = RawWhiteLevel(small.get(), w, h);
        if (white > 0.0f && white * 1.02f < 1.0f) {
            const float level = std::max(white, 1.0f / kRawMatchMaxStretch);
            StretchToWhiteLevel(m_pImage, m_iWidth, m_iHeight, level);
            StretchToWhiteLevel(small.get(), w, h, level);
        }
        const float first =
            RawMatchFirstEstimate(target, MP_MT_GetAverageLuminance(float(w), float(h), small.get()));
        value = RefineRawExposure(small.get(), w, h, target, first).value;
    }
    auto params = newParams();
    params->p[0][0] = 0.5f;
    params->p[1][0] = value;
    RunExposureKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pImage, m_pImage, params.get());
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    return value;
}

// Without a source, the exposure drops its synthetic state and reloads from its file, which fails
// when there is no path. With a source, a missing image is allocated at the source's sizes. A
// negative value means 0.5. The kernel moves the source's pixels from 0.5 to the value into this
// exposure's buffers. In preview mode only the preview is made, and m_bSyntheticPreview records
// which buffer holds the result.
bool CExposure::ReExposeFrom(CExposure* source, float value)
{
    if (!source) {
        if (m_sFilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return Reload();
    }
    if (!m_pImage) {
        m_iWidth = source->m_iWidth;
        m_iHeight = source->m_iHeight;
        m_iPreviewWidth = source->m_iPreviewWidth;
        m_iPreviewHeight = source->m_iPreviewHeight;
        if (!AllocateBuffers())
            return false;
    }
    m_bSynthetic = true;
    m_fExposureValue = value < 0.0f ? 0.5f : value;
    m_bSyntheticPreview = ModelState::PreviewMode();
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->p[0][0] = 0.5f;
    params->p[1][0] = m_fExposureValue;
    if (m_bSyntheticPreview) {
        RunExposureKernel("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, source->m_pPreviewImage,
                          m_pPreviewImage, params.get());
        m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreviewImage);
    } else {
        RunExposureKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, source->m_pImage, m_pImage,
                          params.get());
        m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    }
    return true;
}

// The loader leaves TIFF pixels to be read later, so Process reads them straight into the image.
// m_bExifLoaded is cleared, so the tables are read again at the next request. A bitmap whose size
// differs from the current one is unloaded here, because Process is never reached. Process
// releases the bitmap on every path it takes, and the exposure value afterwards counts as 0.5.
bool CExposure::Reload()
{
    ModelProgress::RegisterStep(1, 0);
    ModelProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    FIBITMAP* bitmap = nullptr;
    float luminance = -1.0f;
    {
        CImageLoader loader(m_Options);
        loader.m_bTiffPixelsLater = true;
        loader.add(m_sFilePath, true);
        loader.run();
        if (!loader.m_vBitmaps.isEmpty()) {
            // The reload is resized as loading resized the picture.
            bitmap = g_pExposureSeries ? g_pExposureSeries->RescaleImage(loader.m_vBitmaps.first())
                                       : loader.m_vBitmaps.first();
            luminance = loader.m_vRAWPrvLum.first();
        }
    }
    m_bExifLoaded = false;
    if (!bitmap) {
        ModelProgress::Message(1, m_sFileName + QStringLiteral(": ") + IExposure::tr("Die Bilddatei konnte nicht neu geladen werden"), 2);
        return false;
    }
    if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight) {
        ModelProgress::Message(1,
                        m_sFileName + QStringLiteral(": ") +
                            IExposure::tr("Die neu geladene Bilddatei hat nicht die passene Auflösung"),
                        2);
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!Process(&bitmap, luminance))
        return false;
    const double start = MP_GetTimeStamp();
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_GetElapsedMs(start));
    m_fExposureValue = 0.5f;
    return true;
}
