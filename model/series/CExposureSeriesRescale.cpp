// Resizing a freshly loaded bitmap by the scale option or to a fixed size.
#include "CExposureSeries.h"

#include "engine/core/MP_State.h"
#include "model/exposure/ImageFiles.h"

#include <cmath>
#include <cstdio>
#include <iostream>

namespace {
// Maps the option index to a FreeImage filter; index 1 and any unknown index give bilinear.
FREE_IMAGE_FILTER scaleFilter(int index)
{
    switch (index) {
    case 0: return FILTER_BOX;
    case 2: return FILTER_BSPLINE;
    case 3: return FILTER_BICUBIC;
    case 4: return FILTER_CATMULLROM;
    case 5: return FILTER_LANCZOS3;
    default: return FILTER_BILINEAR;
    }
}
} // namespace

FIBITMAP* CExposureSeries::RescaleImage(FIBITMAP* bitmap, int width, int height) const
{
    return RescaleImage(bitmap, m_Options, width, height);
}

FIBITMAP* CExposureSeries::RescaleImage(FIBITMAP* bitmap, const SSeriesOptions& options, int width, int height)
{
    const double percent = double(options.iScalePercent);
    const double f = std::sqrt(percent * 0.01);
    // The option scales the area, not the sides: 25 percent gives sqrt(0.25) = 0.5, so p is 50 and
    // each side is halved.
    const unsigned p = unsigned(f * 100.0);
    const FREE_IMAGE_FILTER filter = scaleFilter(options.iScaleFilter);
    if (!bitmap)
        return nullptr;
    const unsigned w = FreeImage_GetWidth(bitmap);
    const unsigned h = FreeImage_GetHeight(bitmap);
    float W = std::max(1.0f, float(w * p / 100u));
    float H = std::max(1.0f, float(h * p / 100u));
    // A side below 120.25 scales both sides up by one factor, keeping the aspect ratio: 100x300
    // becomes 120.25x360.75.
    if (W < 120.25f || H < 120.25f) {
        const float k = std::min(W / 120.25f, H / 120.25f);
        W = W / k;
        H = H / k;
    }
    // The image shrinks by 0.5 percent per round until it holds at most 715.827881 million pixels.
    while (double(W) * double(H) / 1000000.0 > 715.827881) {
        W = W * 0.995f;
        H = H * 0.995f;
    }
    // A fixed size overrides every limit above.
    if (width > 0 && height > 0) {
        W = float(width);
        H = float(height);
    }
    // Within one pixel of the current size, the same bitmap is returned untouched.
    if (std::fabs(float(w) - W) < 1.0f && std::fabs(float(h) - H) < 1.0f)
        return bitmap;
    std::cout << "ReScaling Image: " << w << "," << h << " -> " << W << "," << H << std::endl;
    const double start = MP_GetTimeStamp();
    // A TIFF header is scaled from the whole picture.
    bitmap = WithPixels(bitmap);
    if (!bitmap)
        return nullptr;
    // If the rescale fails, the bitmap with its pixels is returned unscaled. On success the
    // metadata is copied before the source is unloaded, and the caller receives the new bitmap.
    if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, int(W), int(H), filter)) {
        std::cout << "Clone Metadata" << std::endl;
        FreeImage_CloneMetadata(scaled, bitmap);
        std::cout << "Unload Source Image" << std::endl;
        FreeImage_Unload(bitmap);
        bitmap = scaled;
    }
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_GetElapsedMs(start));
    return bitmap;
}
