#pragma once
// A small selective-painter scene for the effect tests: random series,
// source and previous-result images, masks owned by the scene, and a job
// record pointing into them.

#include "BlurReference.h"
#include "PainterEffectsReference.h"

#include "engine/kernels/colormodule/MP_SPEffects.h"
#include "selectivepainter/SSePa_MaskParam.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

class PainterScene
{
public:
    PainterScene(int w, int h, int mw, int mh, uint32_t seed)
        : series(randomPixels(size_t(w) * size_t(h) * 3, seed)),
          source(randomPixels(size_t(w) * size_t(h) * 3, seed + 1)),
          result(randomPixels(size_t(w) * size_t(h) * 3, seed + 2))
    {
        job.imageWidth = uint32_t(w);
        job.imageHeight = uint32_t(h);
        job.maskWidth = uint32_t(mw);
        job.maskHeight = uint32_t(mh);
        bindImages();
    }
    PainterScene(const PainterScene&) = delete;
    PainterScene& operator=(const PainterScene&) = delete;

    int width() const { return int(job.imageWidth); }
    int height() const { return int(job.imageHeight); }
    size_t maskSize() const { return size_t(job.maskWidth) * size_t(job.maskHeight); }

    // A mask of one value, or (value < 0) stripes of 0, 32768 and 65535 with
    // random values between.
    std::vector<uint16_t> makeMask(int value, uint32_t seed = 7) const
    {
        if (value >= 0)
            return std::vector<uint16_t>(maskSize(), uint16_t(value));
        std::vector<uint16_t> m = randomPixels(maskSize(), seed);
        for (size_t i = 0; i < m.size(); ++i)
            if (i % 5 < 3)
                m[i] = uint16_t((i % 5) == 0 ? 0 : (i % 5) == 1 ? 32768 : 65535);
        return m;
    }

    void setEffect(int n, std::vector<uint16_t> mask, float amount, int active = 1)
    {
        masks[n] = std::move(mask);
        job.effectMask[n] = masks[n].data();
        job.effectActive[n] = active;
        job.effectAmount[n] = amount;
    }
    void clearEffects()
    {
        for (int n = 0; n < MP_SP_EFFECT_COUNT; ++n) {
            job.effectMask[n] = nullptr;
            job.effectActive[n] = 0;
            job.effectAmount[n] = 0.0f;
        }
    }
    void bindImages()
    {
        job.seriesImage = series.data();
        job.sourceImage = source.data();
        job.resultImage = result.data();
    }
    // The brush square of half-side r mask pixels around (x, y).
    void setBrush(int x, int y, int r)
    {
        job.brushX = x;
        job.brushY = y;
        job.brushRadius = (float(r) + 0.5f) / 707.0f;
    }
    void wholeImage() { job.brushX = job.brushY = -1; }

    // Composite layer n from a mask parameter record as the painter supplies it.
    void setComposite(int n, std::vector<uint16_t> mask, std::vector<uint16_t> overlay, const SSePa_MaskParam& p,
                      float opacity)
    {
        using P = SSePa_MaskParam;
        compositeMasks[n] = std::move(mask);
        compositeImages[n] = std::move(overlay);
        job.compositeMask[n] = compositeMasks[n].data();
        job.compositeImage[n] = compositeImages[n].data();
        job.compositeActive[n] = 1;
        job.compositeOpacity[n] = opacity;
        job.compositeZoom[n] = p.Value(P::eCOM_ZOOM);
        job.compositeScrollH[n] = p.Value(P::eCOM_SCROLL_H);
        job.compositeScrollV[n] = p.Value(P::eCOM_SCROLL_V);
        job.compositeTiling[n] = p.m_bTiling ? 1 : 0;
        job.compositeLuminance[n] = p.Value(P::eCOM_LUMINANCE);
        job.compositeContrast[n] = p.Value(P::eCOM_CONTRAST);
        job.compositeSaturation[n] = p.Value(P::eCOM_SATURATION);
        job.compositeAutoAspect[n] = p.m_bAutoAspect ? 1 : 0;
        job.compositeAspect[n] = p.Value(P::eCOM_ASPECT);
        job.compositeImageWidth[n] = p.m_iImageWidth;
        job.compositeImageHeight[n] = p.m_iImageHeight;
    }
    // Texture layer n from a mask parameter record (its texture id is the slot).
    void setTexture(int n, std::vector<uint16_t> mask, const SSePa_MaskParam& p, float amount)
    {
        using P = SSePa_MaskParam;
        textureMasks[n] = std::move(mask);
        job.textureMask[n] = textureMasks[n].data();
        job.textureActive[n] = 1;
        job.textureAmount[n] = amount;
        job.textureSlot[n] = p.m_iTextureId;
        job.textureQuality[n] = int32_t(p.m_uTextureQuality);
        job.textureScale[n] = p.Value(P::eTXT_SCALE);
        job.textureScaleH[n] = p.Value(P::eTXT_SCALE_H);
        job.textureScaleV[n] = p.Value(P::eTXT_SCALE_V);
        job.textureFadeH[n] = p.Value(P::eTXT_FADE_H);
        job.textureFadeV[n] = p.Value(P::eTXT_FADE_V);
        job.textureOffsetH[n] = p.Value(P::eTXT_OFFSET_H);
        job.textureOffsetV[n] = p.Value(P::eTXT_OFFSET_V);
        job.textureLuminance[n] = p.Value(P::eTXT_LUMINANCE);
        job.textureContrast[n] = p.Value(P::eTXT_CONTRAST);
        job.textureGammaR[n] = p.Value(P::eTXT_GAMMA_R);
        job.textureGammaG[n] = p.Value(P::eTXT_GAMMA_G);
        job.textureGammaB[n] = p.Value(P::eTXT_GAMMA_B);
        job.textureColorSource[n] = p.Value(P::eTXT_COLOR_SOURCE);
        job.textureSpecularity[n] = p.Value(P::eTXT_SPECULARITY);
        job.textureStructure[n] = p.Value(P::eTXT_IMAGE_STRUCTURE);
        job.textureDistortH[n] = p.Value(P::eTXT_DISTORT_H);
        job.textureDistortV[n] = p.Value(P::eTXT_DISTORT_V);
    }
    // The reference's result of the given layer groups on a copy of the current destination.
    spref::Image referenceLayers(int groups) const
    {
        spref::Image d = job.resultImage == job.sourceImage ? source : result;
        spref::calcLayers(job, groups, d);
        return d;
    }

    // The reference's result of the paint effects on a copy of the current destination.
    spref::Image reference() const
    {
        spref::Image d = result;
        spref::calcEffects(job, d);
        return d;
    }

    SSePa_EffectJob job;
    std::vector<uint16_t> series;
    std::vector<uint16_t> source;
    std::vector<uint16_t> result;
    std::vector<uint16_t> masks[MP_SP_EFFECT_COUNT];
    std::vector<uint16_t> compositeMasks[MP_SP_COMPOSITE_COUNT];
    std::vector<uint16_t> compositeImages[MP_SP_COMPOSITE_COUNT];
    std::vector<uint16_t> textureMasks[MP_SP_TEXTURE_COUNT];
};

// A mask parameter record at its defaults, with a texture id.
inline SSePa_MaskParam defaultMaskParam(int textureId = -1)
{
    SSePa_MaskParam p;
    p.SetDefaults();
    p.m_iTextureId = textureId;
    return p;
}

// Sets a real value into a record through the one conversion.
inline void setParamValue(SSePa_MaskParam& p, SSePa_MaskParam::EParam which, float value)
{
    p.m_fParams[which] = SSePa_MaskParam::sValueToFraction(which, value);
}

// The largest difference of two images of the same size.
inline int maxDifference(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    if (a.size() != b.size())
        return 65536;
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

// Restarts the engine quietly with the given thread count for a test and
// releases it at the end.
class PainterEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setThreads(8);
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        MP_SPSetEffectAllocator(nullptr);
        ::testing::internal::CaptureStdout();
        MP_UI_Release();
        ::testing::internal::GetCapturedStdout();
    }
};
