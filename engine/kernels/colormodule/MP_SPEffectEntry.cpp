// MP_UI_CalcSPEffects: the update square, the working buffers and the fixed
// order in which the painted layers change the destination.
#include "MP_SPEffects.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_BoxBlur.h"

#include <cstdlib>
#include <cstring>

namespace {
// A working buffer that only grows; its old block is freed before a larger
// one is obtained, so a failed growth leaves nothing behind.
struct SPWorkBuffer
{
    void* data = nullptr;
    size_t capacity = 0;
};

// These buffers persist between calls of MP_UI_CalcSPEffects until MP_SPReleaseEffectBuffers frees
// them.
SPWorkBuffer spColumnMap;
SPWorkBuffer spRowMap;
SPWorkBuffer spScratchMap;
// When null, MP_SPAllocate falls back to std::malloc.
MP_SPAllocator spAllocator = nullptr;

// Reuses the block when it is already large enough. Otherwise the block is freed with std::free
// before MP_SPAllocate is called, so a custom allocator must return memory that std::free accepts.
bool spReserve(SPWorkBuffer& b, size_t bytes)
{
    if (b.data && b.capacity >= bytes)
        return true;
    std::free(b.data);
    b.data = nullptr;
    b.capacity = 0;
    void* block = MP_SPAllocate(bytes);
    if (!block)
        return false;
    b.data = block;
    b.capacity = bytes;
    return true;
}

void spRelease(SPWorkBuffer& b)
{
    std::free(b.data);
    b = {};
}

// What the scratch map holds at the moment.
enum class SPScratch { None, BlurredSource, SharpenMap, DetailsMap, DetailsNegMap, BeautyMap };

// The update rectangle in image pixels: the brush square in mask pixels, or
// the whole image when the brush position is negative.
MP_SPRect spUpdateRect(const SSePa_EffectJob& job)
{
    const int Mw = int(job.maskWidth);
    const int Mh = int(job.maskHeight);
    int x0 = 0, x1 = Mw, y0 = 0, y1 = Mh;
    if (job.brushX >= 0 && job.brushY >= 0) {
        // The half-side of the brush square is trunc(brushRadius x 707) mask pixels. For example,
        // radius 0.1 gives 70, so the square is 140 pixels wide before clamping.
        const int r = MP_SPTrunc(job.brushRadius * 707.0f);
        x0 = std::clamp(job.brushX - r, 0, Mw);
        x1 = std::clamp(job.brushX + r, 0, Mw);
        y0 = std::clamp(job.brushY - r, 0, Mh);
        y1 = std::clamp(job.brushY + r, 0, Mh);
    }
    const float W = float(job.imageWidth);
    const float H = float(job.imageHeight);
    auto toImage = [](int v, int maskSide, float imageSide) {
        // Scales a mask coordinate to the image. For example, v = 250 with Mw = 1000 and W = 4000
        // gives 1000.
        return std::clamp(MP_SPTrunc(float(v) / float(maskSide) * imageSide), 0, int(imageSide));
    };
    return {toImage(x0, Mw, W), toImage(y0, Mh, H), toImage(x1, Mw, W), toImage(y1, Mh, H)};
}

struct SPCopyBand
{
    const SSePa_EffectJob* job;
    MP_SPRect rect;
};

void spCopyRows(TaskFuncParams t)
{
    const auto& b = *static_cast<const SPCopyBand*>(t.context);
    const size_t width = b.job->imageWidth;
    // Each pixel is three 16-bit values, so a row span is width x 6 bytes.
    const size_t bytes = size_t(b.rect.x1 - b.rect.x0) * 6;
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t at = (size_t(y) * width + size_t(b.rect.x0)) * 3;
        std::memcpy(b.job->resultImage + at, b.job->sourceImage + at, bytes);
    }
}

bool spEnabled(const SSePa_EffectJob& job, int n)
{
    // A NaN amount fails the > 0 test and disables the effect.
    return job.effectMask[n] && job.effectActive[n] == 1 && job.effectAmount[n] > 0.0f;
}

const char* spDriverName(int n)
{
    static const char* const names[MP_SP_EFFECT_COUNT] = {
        "MP_CalcSPEffects_OriginalBlend",       "MP_CalcSPEffects_Expose_Neg", "MP_CalcSPEffects_Expose",
        "MP_CalcSPEffects_ColorIntensity",      "MP_CalcSPEffects_ColorIntensity_Neg",
        "MP_CalcSPEffects_ColorShift",          "MP_CalcSPEffects_Sharpen",    "MP_CalcSPEffects_Blur",
        "MP_CalcSPEffects_Details",             "MP_CalcSPEffects_Details_Neg", "MP_CalcSPEffects_Contrast",
        "MP_CalcSPEffects_Contrast_Neg",        "MP_CalcSPEffects_Redeyes",    "MP_CalcSPEffects_Beauty",
        "MP_CalcSPEffects_EffectBlend"};
    // n must lie below MP_SP_EFFECT_COUNT.
    return names[n];
}

SPScratch spMapTag(int n)
{
    switch (n) {
    case MP_SP_SHARPEN: return SPScratch::SharpenMap;
    case MP_SP_DETAILS: return SPScratch::DetailsMap;
    case MP_SP_DETAILS_NEG: return SPScratch::DetailsNegMap;
    case MP_SP_BEAUTY: return SPScratch::BeautyMap;
    default: return SPScratch::None;
    }
}

// One paint effect with the scratch content it needs; an effect whose map or
// blurred source could not be made is skipped rather than reading stale data.
void spRunEffect(const MP_SPLayerCall& call, int n, SPScratch& tag, MP_SPRegion& map)
{
    const SSePa_EffectJob* job = call.job;
    const MP_SPRect& r = call.rect;
    const int32_t* cm = call.colMap;
    const int32_t* rm = call.rowMap;
    const double stamp = MP_GetTimeStamp();
    const SPScratch wanted = n == MP_SP_BLUR ? SPScratch::BlurredSource : spMapTag(n);
    // The tag lets consecutive effects reuse scratch content of the same kind. It is cleared
    // before rebuilding, so a failed build leaves it at None.
    if (wanted != SPScratch::None && tag != wanted) {
        tag = SPScratch::None;
        const bool made = n == MP_SP_BLUR ? MP_SPPrepareBlurredSource(job, r, call.scratch, &map)
                                          : MP_SPPrepareEffectMap(job, n, r, call.scratch, &map);
        if (!made)
            return;
        tag = wanted;
    }
    switch (n) {
    case MP_SP_ORIGINALBLEND: MP_CalcSPEffects_OriginalBlend(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm); break;
    case MP_SP_EXPOSE_NEG: MP_CalcSPEffects_Expose_Neg(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, 0); break;
    case MP_SP_EXPOSE: MP_CalcSPEffects_Expose(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, 0); break;
    case MP_SP_COLORINTENSITY: MP_CalcSPEffects_ColorIntensity(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, 0); break;
    case MP_SP_COLORINTENSITY_NEG:
        MP_CalcSPEffects_ColorIntensity_Neg(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, 0);
        break;
    case MP_SP_COLORSHIFT: MP_CalcSPEffects_ColorShift(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm); break;
    case MP_SP_SHARPEN: MP_CalcSPEffects_Sharpen(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, &map, 0); break;
    case MP_SP_BLUR: MP_CalcSPEffects_Blur(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, &map); break;
    case MP_SP_DETAILS: MP_CalcSPEffects_Details(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, &map, 0); break;
    case MP_SP_DETAILS_NEG: MP_CalcSPEffects_Details_Neg(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, &map, 0); break;
    case MP_SP_CONTRAST: MP_CalcSPEffects_Contrast(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, 0); break;
    case MP_SP_CONTRAST_NEG: MP_CalcSPEffects_Contrast_Neg(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, 0); break;
    case MP_SP_REDEYES: MP_CalcSPEffects_Redeyes(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm); break;
    case MP_SP_BEAUTY: MP_CalcSPEffects_Beauty(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm, &map, 0); break;
    case MP_SP_EFFECTBLEND: MP_CalcSPEffects_EffectBlend(job, n, r.x0, r.y0, r.x1, r.y1, cm, rm); break;
    default: break;
    }
    MP_SPTiming(stamp, " ms - %s \r\n", spDriverName(n));
}
} // namespace

// The next MP_UI_CalcSPEffects call allocates the buffers again.
void MP_SPReleaseEffectBuffers()
{
    spRelease(spColumnMap);
    spRelease(spRowMap);
    spRelease(spScratchMap);
}

void MP_SPSetEffectAllocator(MP_SPAllocator allocator)
{
    spAllocator = allocator;
}

void* MP_SPAllocate(size_t bytes)
{
    return spAllocator ? spAllocator(bytes) : std::malloc(bytes);
}

bool MP_SPPrepareBlurredSource(const SSePa_EffectJob* job, const MP_SPRect& rect, uint16_t* scratch,
                               MP_SPRegion* blurred)
{
    const int W = int(job->imageWidth);
    const int H = int(job->imageHeight);
    // Blur size is a tenth of the longer image side. For example, 4000 x 3000 gives 400, so each
    // of the two passes has radius 200 and the region widens by 400.
    const int size = std::max(W, H) / 10;
    // Two passes of radius size / 2: a pixel reads the source that far around it.
    const MP_SPRect region = MP_SPWiden(rect, 2 * (size / 2), W, H);
    *blurred = {scratch, region.x0, region.y0, region.x1, region.y1, 3};
    // An empty region needs no blur and counts as success.
    if (region.empty())
        return true;
    // When the widened region is the whole image, the source is blurred straight into scratch.
    if (region.x0 == 0 && region.y0 == 0 && region.x1 == W && region.y1 == H)
        return MP_MT_BlurRGB48Buffer(size, 2, W, H, job->sourceImage, scratch, 6, 6) == MP_SUCCESS;
    // Otherwise the region's source rows are copied into scratch through at(), and that region is
    // then blurred in place.
    const size_t rowBytes = size_t(region.width()) * 6;
    for (int y = region.y0; y < region.y1; ++y)
        std::memcpy(blurred->at(region.x0, y), job->sourceImage + (size_t(y) * size_t(W) + size_t(region.x0)) * 3,
                    rowBytes);
    return MP_MT_BlurRGB48Buffer(size, 2, region.width(), region.height(), scratch, scratch, 6, 6) == MP_SUCCESS;
}

int MP_UI_CalcSPEffects(const SSePa_EffectJob* job, int groups)
{
    const double started = MP_GetTimeStamp();
    if (!job || !job->seriesImage || !job->sourceImage || !job->resultImage)
        return MP_ZEROPOINTER;
    const int W = int(job->imageWidth);
    const int H = int(job->imageHeight);
    // Mask sides above 0x7FFFFFFF are rejected so the int conversions below stay positive.
    if (W <= 0 || H <= 0 || job->maskWidth == 0 || job->maskHeight == 0 || job->maskWidth > 0x7FFFFFFFu ||
        job->maskHeight > 0x7FFFFFFFu)
        return MP_NORESOLUTION;
    const MP_SPRect rect = spUpdateRect(*job);
    // An empty update rectangle returns success without touching the result.
    if (rect.empty())
        return MP_SUCCESS;

    size_t scratchBytes = 0;
    // The scratch buffer is sized for the full image at 6 bytes per pixel, even when the rectangle
    // is small.
    if (!MP_SafeBufferSize(uint64_t(W), uint64_t(H), 6, &scratchBytes) ||
        !spReserve(spColumnMap, size_t(W) * sizeof(int32_t)) || !spReserve(spRowMap, size_t(H) * sizeof(int32_t)) ||
        !spReserve(spScratchMap, scratchBytes))
        return MP_OUTOFMEMORY;
    auto* colMap = static_cast<int32_t*>(spColumnMap.data);
    auto* rowMap = static_cast<int32_t*>(spRowMap.data);
    const int Mw = int(job->maskWidth);
    const int Mh = int(job->maskHeight);
    // colMap holds the nearest mask column for each image column. For example, Mw = 1000, W = 4000
    // and i = 2001 give 500.
    for (int i = 0; i < W; ++i)
        colMap[i] = std::clamp(MP_SPTrunc(float(Mw) * float(i) / float(W)), 0, Mw - 1);
    for (int j = 0; j < H; ++j)
        rowMap[j] = std::clamp(MP_SPTrunc(float(Mh) * float(j) / float(H)), 0, Mh - 1);

    // When the result is a separate image, the rectangle is first refreshed from the source so the
    // layers start from the unedited picture.
    if (job->sourceImage != job->resultImage) {
        SPCopyBand copy{job, rect};
        TaskFuncParams task;
        task.context = &copy;
        MP_SPRunBands(spCopyRows, task, rect.y0, rect.y1, MP_SPEffectBands());
    }

    const MP_SPLayerCall call{job, rect, colMap, rowMap, static_cast<uint16_t*>(spScratchMap.data)};
    // Scratch content left from an earlier call is not reused, so the tag starts at None.
    SPScratch tag = SPScratch::None;
    MP_SPRegion map;
    const bool effects = (groups & MP_SP_GROUP_EFFECTS) != 0;
    // Blur and effect blend run before the composite and texture layers; the other effects run
    // after them.
    if (effects)
        for (int n : {MP_SP_BLUR, MP_SP_EFFECTBLEND})
            if (spEnabled(*job, n))
                spRunEffect(call, n, tag, map);
    // The layer groups below overwrite the scratch map with their own contents.
    if (groups & MP_SP_GROUP_COMPOSITES)
        MP_SPApplyCompositeLayers(call);
    if (groups & MP_SP_GROUP_TEXTURES) {
        // Texture layers overwrite the scratch map, so the tag is reset and later effects rebuild
        // their maps.
        tag = SPScratch::None;
        MP_SPApplyTextureLayers(call);
    }
    // The remaining effects run in this fixed order, with sharpen last.
    if (effects)
        for (int n : {MP_SP_ORIGINALBLEND, MP_SP_REDEYES, MP_SP_BEAUTY, MP_SP_EXPOSE_NEG, MP_SP_EXPOSE,
                      MP_SP_DETAILS, MP_SP_DETAILS_NEG, MP_SP_COLORSHIFT, MP_SP_COLORINTENSITY,
                      MP_SP_COLORINTENSITY_NEG, MP_SP_CONTRAST, MP_SP_CONTRAST_NEG, MP_SP_SHARPEN})
            if (spEnabled(*job, n))
                spRunEffect(call, n, tag, map);

    MP_SPTiming(started, " ms - MP_UI_CalcSPEffects Full \r\n");
    // An abort request yields MP_ABORTED even though the layers have already changed the result.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
