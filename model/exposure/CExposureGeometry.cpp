// Crop, quarter turns, mirroring and flipping of one exposure.
#include "CExposure.h"

#include "ExposureTransforms.h"
#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/core/MP_Buffers.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

// The source rectangle is the whole image, from (0, 0) to (w, h), so the full picture is scaled
// down into the preview without cropping.
void CExposure::BuildPreviews(bool image, bool ghostMap)
{
    const float w = float(m_iWidth), h = float(m_iHeight);
    const float pw = float(m_iPreviewWidth), ph = float(m_iPreviewHeight);
    if (image && m_pImage && m_pPreviewImage)
        MP_CropAndScaleRGB48(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pImage, m_pPreviewImage);
    if (ghostMap && m_pGhostWeightMap && m_pGhostWeightMapPreview)
        // The ghost maps hold signed values; the model still stores them as
        // unsigned words.
        MP_CropAndScaleGrey16(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pGhostWeightMap, m_pGhostWeightMapPreview);
}

bool CExposure::Crop(int left, int top, int right, int bottom, bool rebuildPreviews)
{
    // The new size in pixels, right and bottom being exclusive: left 10 and right 110 give a width
    // of 100.
    const int w = right - left, h = bottom - top;
    if (left < 0 || top < 0 || w <= 0 || h <= 0 || right > m_iWidth || bottom > m_iHeight)
        return false;
    // Rows move to lower addresses in increasing order, so a row never
    // overwrites one still to be read; a row may overlap itself.
    const auto pack = [&](auto* buffer, int channels) {
        if (!buffer)
            return;
        // Each row moves from (y * old width + left) * channels to (y - top) * new width *
        // channels. The byte count is doubled because every sample is a 16-bit word. Example: top
        // 5, left 10, old width 1000 and RGB moves row 5 from sample 15030 to sample 0.
        for (int y = top; y < bottom; ++y)
            std::memmove(buffer + size_t(y - top) * size_t(w) * size_t(channels),
                         buffer + (size_t(y) * size_t(m_iWidth) + size_t(left)) * size_t(channels),
                         size_t(w) * size_t(channels) * 2);
    };
    // Only the full image and the ghost map are packed; the HDR weight map and every preview keep
    // their old layout.
    pack(m_pImage, 3);
    pack(m_pGhostWeightMap, 1);
    // Taken before the sizes change, so that only a growing preview forces new buffers.
    const int64_t oldPreviewPixels = int64_t(m_iPreviewWidth) * int64_t(m_iPreviewHeight);
    m_iWidth = w;
    m_iHeight = h;
    float pw = 0.0f, ph = 0.0f, scale = 0.0f;
    MP_UI_CalcPreviewSize(float(w), float(h), MP_UI_GetPreviewMegapixel(), &pw, &ph, &scale);
    // A preview is never smaller than 1 x 1.
    m_iPreviewWidth = std::max(1, int(pw));
    m_iPreviewHeight = std::max(1, int(ph));
    bool ok = true;
    // A smaller or equal preview reuses the old, larger buffers. A larger one frees all three, and
    // if a size overflows or an allocation fails the fields stay null and the result is false.
    if (int64_t(m_iPreviewWidth) * int64_t(m_iPreviewHeight) > oldPreviewPixels) {
        std::free(m_pPreviewImage);
        std::free(m_pWeightMapPreview);
        std::free(m_pGhostWeightMapPreview);
        size_t image = 0, map = 0;
        // The preview image takes 6 bytes per pixel (RGB48), and both preview maps take 2.
        const bool sized = MP_SafeBufferSize(uint64_t(m_iPreviewWidth), uint64_t(m_iPreviewHeight), 6, &image) &&
                           MP_SafeBufferSize(uint64_t(m_iPreviewWidth), uint64_t(m_iPreviewHeight), 2, &map);
        m_pPreviewImage = sized ? static_cast<uint16_t*>(std::malloc(image)) : nullptr;
        m_pWeightMapPreview = sized ? static_cast<uint16_t*>(std::malloc(map)) : nullptr;
        m_pGhostWeightMapPreview = sized ? static_cast<int16_t*>(std::malloc(map)) : nullptr;
        ok = m_pPreviewImage && m_pWeightMapPreview && m_pGhostWeightMapPreview;
    }
    // The ghost preview is cleared at the new size whether or not it was reallocated. The
    // weight-map preview is left as it is.
    if (m_pGhostWeightMapPreview)
        std::memset(m_pGhostWeightMapPreview, 0, size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight) * 2);
    if (rebuildPreviews)
        BuildPreviews(true, true);
    return ok;
}

namespace {
// The same temporary buffer serves all four buffers. It is sized for the largest, the full RGB48
// image at 6 bytes per pixel, so a passed `scratch` must hold that much.
bool transformExposure(CExposure& e, EImageTransform transform, void* scratch, int group)
{
    size_t bytes = 0;
    if (e.m_iWidth <= 0 || e.m_iHeight <= 0 ||
        !MP_SafeBufferSize(uint64_t(e.m_iWidth), uint64_t(e.m_iHeight), 6, &bytes))
        return false;
    const bool needsBuffer = ImageTransformNeedsBuffer(transform);
    // A caller's scratch is used as given. When no buffer is needed, temp stays whatever scratch
    // is, possibly null. Only a quarter turn without scratch allocates.
    void* temp = scratch || !needsBuffer ? scratch : AllocTransformBuffer(bytes);
    if (needsBuffer && !temp)
        return false;
    // The element size is 6 bytes for RGB48 and 2 for the 16-bit maps. Neither HDR weight map is
    // transformed.
    TransformImageBuffer(transform, e.m_pImage, e.m_iWidth, e.m_iHeight, 6, temp, group);
    TransformImageBuffer(transform, e.m_pGhostWeightMap, e.m_iWidth, e.m_iHeight, 2, temp, group);
    TransformImageBuffer(transform, e.m_pPreviewImage, e.m_iPreviewWidth, e.m_iPreviewHeight, 6, temp, group);
    TransformImageBuffer(transform, e.m_pGhostWeightMapPreview, e.m_iPreviewWidth, e.m_iPreviewHeight, 2, temp,
                         group);
    // Only a buffer allocated here is freed. When temp equals scratch, which includes both being
    // null, nothing is freed.
    if (temp != scratch)
        FreeTransformBuffer(temp);
    // Only the transforms that need a buffer change the shape, so a 4000 x 3000 image becomes 3000
    // x 4000, and its preview swaps the same way.
    if (needsBuffer) {
        std::swap(e.m_iWidth, e.m_iHeight);
        std::swap(e.m_iPreviewWidth, e.m_iPreviewHeight);
    }
    return true;
}
} // namespace

bool CExposure::RotateLeft(void* scratch, int group)
{
    return transformExposure(*this, EImageTransform::RotateLeft, scratch, group);
}
bool CExposure::RotateRight(void* scratch, int group)
{
    return transformExposure(*this, EImageTransform::RotateRight, scratch, group);
}
bool CExposure::Mirror(void* scratch, int group)
{
    return transformExposure(*this, EImageTransform::Mirror, scratch, group);
}
bool CExposure::Flip(void* scratch, int group)
{
    return transformExposure(*this, EImageTransform::Flip, scratch, group);
}
