// Small operations of the series for the RAW and batch windows.
#include "CExposureSeries.h"

#include "model/ModelState.h"

#include <cmath>
#include <cstdlib>

// A correction is present when any distortion value is away from the neutral 0.5, by 0.0001 for
// lens and rotate and by 0.001 for the rest. A zoom of 0.5005 counts as neutral, while a lens
// value of 0.5005 does not.
bool CExposureSeries::HasRawGeometryCorrection(const SRawModuleData& values)
{
    using V = SRawModuleData;
    const auto off = [&](int id, float tolerance) { return std::fabs(*values.ValueFloat(id) - 0.5f) >= tolerance; };
    if (off(V::eDISTORTION_LENS, 0.0001f) || off(V::eDISTORTION_ROTATE, 0.0001f))
        return true;
    for (int id : {V::eDISTORTION_VERTICAL, V::eDISTORTION_HORIZONTAL, V::eDISTORTION_ZOOM, V::eDISTORTION_ASPECT,
                   V::eDISTORTION_SCROLLH, V::eDISTORTION_SCROLLV, V::eDISTORTION_TRAPEZH, V::eDISTORTION_TRAPEZV,
                   V::eDISTORTION_STRETCHH, V::eDISTORTION_STRETCHV})
        if (off(id, 0.001f))
            return true;
    return false;
}

// Both sides shrink by 0.999 per step while the width exceeds 160 and the height exceeds 120, and
// the last step is then undone. Images 160 or fewer pixels wide keep their size. The height is
// returned unrounded, and the outputs are truncated.
float CExposureSeries::FitThumbnailSize(unsigned width, unsigned height, int* newWidth, int* newHeight)
{
    float w = float(width), h = float(height);
    int steps = 0;
    if (w > 160.0f) {
        while (h > 120.0f && steps < 1000000) {
            w *= 0.999f;
            h *= 0.999f;
            ++steps;
            if (!(w > 160.0f))
                break;
        }
    }
    if (steps > 0) {
        w /= 0.999f;
        h /= 0.999f;
    }
    if (newWidth)
        *newWidth = int(std::trunc(w));
    if (newHeight)
        *newHeight = int(std::trunc(h));
    return h;
}

void CExposureSeries::ReleaseFullImageInPreview()
{
    // The full image is freed only in preview mode; the pointer is cleared, so a second call does
    // nothing.
    if (!ModelState::PreviewMode() || !m_pImage)
        return;
    std::free(m_pImage);
    m_pImage = nullptr;
}
