/*
 * Builds a batch exposure's buffers and images. LoadFile fixes the exposure's full and preview
 * sizes, Prepare runs Process and then measures the preview's average luminance, and Process
 * allocates the maps and fills either the full image or the preview. ModelState::PreviewMode
 * decides in AllocateBuffers, InitMaps and Process which set of buffers is used, so the mode must
 * stay the same across these calls for them to touch the same buffers. When LoadFile was given a
 * larger full size, Process finds a smaller bitmap and builds the preview from it alone.
 */
#include "CExposureBatch.h"

#include "model/exposure/FiBitmapToRGB48.h"
#include "engine/core/MP_Buffers.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Statistics.h"
#include "model/ModelState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// Sizes both maps at w x h with 2 bytes per pixel. The weight map is always freed and allocated
// again, while a ghost map already present is kept as it is. Returns false for a non-positive
// side, an overflowing size or a failed allocation; a map allocated before the failure stays in
// its field.
bool allocPair(uint16_t*& map, int16_t*& ghost, int w, int h)
{
    size_t bytes = 0;
    if (w <= 0 || h <= 0 || !MP_SafeBufferSize(uint64_t(w), uint64_t(h), 2, &bytes))
        return false;
    std::free(map);
    map = static_cast<uint16_t*>(std::malloc(bytes));
    if (!ghost)
        ghost = static_cast<int16_t*>(std::malloc(bytes));
    return map && ghost;
}
} // namespace

bool CExposureBatch::AllocateBuffers()
{
    // Only the pair for the current mode is allocated, and the base class's buffers follow only
    // when both maps exist.
    const bool ok = ModelState::PreviewMode()
                        ? allocPair(m_pWeightMapPreview, m_pGhostWeightMapPreview, m_iPreviewWidth, m_iPreviewHeight)
                        : allocPair(m_pWeightMap, m_pGhostWeightMap, m_iWidth, m_iHeight);
    if (!ok) {
        ReportOutOfMemory();
        return false;
    }
    return IExposure::AllocateBuffers();
}

void CExposureBatch::InitMaps()
{
    const bool preview = ModelState::PreviewMode();
    const int w = preview ? m_iPreviewWidth : m_iWidth;
    const int h = preview ? m_iPreviewHeight : m_iHeight;
    void* maps[2] = {preview ? m_pWeightMapPreview : m_pWeightMap,
                     preview ? m_pGhostWeightMapPreview : m_pGhostWeightMap};
    // A map that is not allocated yet is skipped; each existing one is cleared over w x h two-byte
    // entries.
    for (void* map : maps)
        if (map && w > 0 && h > 0)
            std::memset(map, 0, size_t(w) * size_t(h) * 2);
}

int CExposureBatch::ReducedJpegDecodeSize(const QSize& fullSize)
{
    if (fullSize.width() <= 0 || fullSize.height() <= 0)
        return 0;
    const double pixels = double(fullSize.width()) * double(fullSize.height());
    // shrink scales the picture down to kPreviewMegapixel, and the result is four times the
    // preview's longer side, capped at 65535. For 6000 x 4000: shrink = sqrt(14400 / 24000000) ≈
    // 0.0245, previewSide = ceil(146.97) = 147, and the result is 588. A picture below 14400
    // pixels keeps shrink at 1, so 100 x 100 gives 400.
    const double shrink = std::min(1.0, std::sqrt(double(kPreviewMegapixel) * 1000000.0 / pixels));
    const double previewSide = std::ceil(double(std::max(fullSize.width(), fullSize.height())) * shrink);
    return int(std::min(4.0 * previewSide, 65535.0));
}

bool CExposureBatch::LoadFile(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) == 0 ||
        FreeImage_GetHeight(bitmap) == 0)
        return false;
    takeSizes(path, bitmap, kPreviewMegapixel);
    return true;
}

bool CExposureBatch::LoadFile(const QString& path, FIBITMAP* bitmap, const QSize& fullSize)
{
    if (!LoadFile(path, bitmap))
        return false;
    const QSize decoded(m_iWidth, m_iHeight);
    // The decoded sizes stand when the stated size is smaller in either side or is equal to them.
    // Otherwise the exposure takes the stated size: a 6000 x 4000 picture decoded at 750 x 500
    // keeps 6000 x 4000, and Process then finds its bitmap reduced.
    if (fullSize.width() < decoded.width() || fullSize.height() < decoded.height() || fullSize == decoded)
        return true;
    setSizes(fullSize.width(), fullSize.height(), kPreviewMegapixel);
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* bitmap, float rawPreviewLuminance)
{
    if (!Process(&bitmap, rawPreviewLuminance))
        return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreviewImage);
    return true;
}

bool CExposureBatch::Process(FIBITMAP** bitmap, float rawPreviewLuminance)
{
    releaseForProcess();
    FIBITMAP* source = bitmap ? *bitmap : nullptr;
    // The 120-pixel minimum is checked against the exposure's sizes. After the three-argument
    // LoadFile these are the picture's full size, not the size of the decoded bitmap.
    if (!source || !FreeImage_HasPixels(source) || m_iWidth < 120 || m_iHeight < 120)
        return false;
    const int sourceWidth = int(FreeImage_GetWidth(source));
    const int sourceHeight = int(FreeImage_GetHeight(source));
    const bool reduced = sourceWidth != m_iWidth || sourceHeight != m_iHeight;
    // Only a preview can be made from a reduced decode.
    if (reduced && (!ModelState::PreviewMode() || sourceWidth > m_iWidth || sourceHeight > m_iHeight))
        return false;
    if (!AllocateBuffers())
        return false;
    m_Options.applyLuminanceWeights();
    if (reduced)
        return previewFromReducedBitmap(source);
    if (!FiBitmapToRGB48(source, m_pImage, true))
        return false;
    ReExposeToRawPreview(rawPreviewLuminance);
    // In preview mode the whole full image is scaled into the preview and then released, so
    // afterwards only m_pPreviewImage holds pixels.
    if (ModelState::PreviewMode()) {
        MP_MT_CropAndScaleRGB48(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                                float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight),
                                m_pImage, m_pPreviewImage);
        std::free(m_pImage);
        m_pImage = nullptr;
    }
    return true;
}

bool CExposureBatch::previewFromReducedBitmap(FIBITMAP* source)
{
    const int w = int(FreeImage_GetWidth(source));
    const int h = int(FreeImage_GetHeight(source));
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(w), uint64_t(h), 6, &bytes))
        return false;
    // The full-size buffer is not needed: the preview is all the batch list shows.
    std::free(m_pImage);
    m_pImage = nullptr;
    // The decode is converted into a temporary w x h RGB48 buffer of 6 bytes per pixel, scaled
    // whole into the preview and then freed. m_pImage is already released at this point, including
    // when this path fails.
    auto* reduced = static_cast<uint16_t*>(std::malloc(bytes));
    if (!reduced || !FiBitmapToRGB48(source, reduced, true)) {
        std::free(reduced);
        return false;
    }
    MP_MT_CropAndScaleRGB48(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(w),
                            float(h), 0.0f, 0.0f, float(w), float(h), reduced, m_pPreviewImage);
    std::free(reduced);
    return true;
}
