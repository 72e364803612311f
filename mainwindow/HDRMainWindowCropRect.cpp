// Crop rectangles: the crop window's fractions and aspect lock turned into
// whole pixel coordinates for an image size, and the series' crop rectangle
// grown to the smallest size the program accepts.
#include "HDRMainWindow.h"

#include "tools/crop/SCropData.h"

#include <algorithm>
#include <cmath>

namespace {
// The least crop width and height: the size below which no image is loaded.
constexpr int kMinimumCropSide = 120;

// Truncation toward zero, kept inside the int range.
int TruncateCropValue(float v)
{
    return int(std::clamp(v, -2.0e9f, 2.0e9f));
}

// lo when v < lo, otherwise the smaller of v and hi.
int ClampCropValue(int v, int lo, int hi)
{
    return v < lo ? lo : std::min(v, hi);
}

void WriteCropOutput(int* target, int value)
{
    if (target)
        *target = value;
}
} // namespace

int HDRMainWindow::CalcCropRectFromCropData(const SCropData* CropData, int W, int H, int* left, int* right, int* top,
                                            int* bottom, int* cropWidth, int* cropHeight)
{
    int l = 0, r = 0, t = 0, b = 0;
    if (W > 0 && H > 0) {
        SBoundedRectF fractions;
        fractions.Set(0.0f, 0.0f, 1.0f, 1.0f);
        float aspect = -1.0f;
        if (CropData) {
            // A damaged record is made safe first: a value that is not a
            // number crops nothing, others are kept in [0, 1] and in order.
            fractions = SanitizedCropFractions(CropData->rectCrop);
            aspect = CropData->fAspect;
        }
        const float fl = fractions.left, ft = fractions.top, fr = fractions.right, fb = fractions.bottom;
        l = ClampCropValue(TruncateCropValue(float(W) * fl), 0, W - 1);
        r = ClampCropValue(TruncateCropValue(float(W) * fr), 1, W);
        t = ClampCropValue(TruncateCropValue(float(H) * ft), 0, H - 1);
        b = ClampCropValue(TruncateCropValue(float(H) * fb), 1, H);
        // Equal fractions still keep one pixel.
        if (r <= l)
            r = (l = std::min(l, W - 1)) + 1;
        if (b <= t)
            b = (t = std::min(t, H - 1)) + 1;
        if (aspect > 0.0f && std::isfinite(aspect)) {
            const float w = float(r - l);
            const float h = float(b - t);
            const float cx = float(l + r) * 0.5f;
            const float cy = float(t + b) * 0.5f;
            // Only one side shrinks, about the centre.
            if (std::fabs(aspect - 1.0f) < 0.001f) {
                if (w > h) {
                    l = TruncateCropValue(cx - h * 0.5f);
                    r = TruncateCropValue(h * 0.5f + cx);
                } else if (h > w) {
                    t = TruncateCropValue(cy - w * 0.5f);
                    b = TruncateCropValue(w * 0.5f + cy);
                }
            } else {
                const float q = w / h;
                if (q > aspect) {
                    l = TruncateCropValue(cx - h * 0.5f * aspect);
                    r = TruncateCropValue(h * 0.5f * aspect + cx);
                } else if (q < aspect) {
                    t = TruncateCropValue(cy - w * 0.5f / aspect);
                    b = TruncateCropValue(w * 0.5f / aspect + cy);
                }
            }
            // Back into the image, keeping the size where possible.
            if (l < 0) {
                r -= l;
                l = 0;
            }
            if (r > W) {
                l += W - r;
                r = W;
            }
            if (t < 0) {
                b -= t;
                t = 0;
            }
            if (b > H) {
                t += H - b;
                b = H;
            }
            l = std::clamp(l, 0, W);
            r = std::clamp(r, 0, W);
            t = std::clamp(t, 0, H);
            b = std::clamp(b, 0, H);
        }
    }
    WriteCropOutput(left, l);
    WriteCropOutput(right, r);
    WriteCropOutput(top, t);
    WriteCropOutput(bottom, b);
    WriteCropOutput(cropWidth, r - l);
    WriteCropOutput(cropHeight, b - t);
    return b - t;
}

void HDRMainWindow::CalcCropSizeFromCropData(const SCropData* CropData, int* width, int* height) const
{
    const int W = m_pExposureSeries ? m_pExposureSeries->m_iWidth : 0;
    const int H = m_pExposureSeries ? m_pExposureSeries->m_iHeight : 0;
    CalcCropRectFromCropData(CropData, W, H, nullptr, nullptr, nullptr, nullptr, width, height);
}

qint32 HDRMainWindow::CalcCropRectCoordsFromCropData(const SCropData* CropData, qint32* x1, qint32* x2, qint32* y1,
                                                     qint32* y2)
{
    int l = 0, r = kMinimumCropSide, t = 0, b = kMinimumCropSide;
    qint32 result = -2;
    if (CropData && m_pExposureSeries) {
        const int w = m_pExposureSeries->m_iWidth;
        const int h = m_pExposureSeries->m_iHeight;
        CalcCropRectFromCropData(CropData, w, h, &l, &r, &t, &b, nullptr, nullptr);
        r = std::min(w, r);
        l = std::max(0, l);
        b = std::min(h, b);
        t = std::max(0, t);
        result = r - l < kMinimumCropSide || b - t < kMinimumCropSide ? -9 : 0;
        // One pixel on each side per step; a series smaller than the least
        // size stops growing at its own edges.
        while (r - l < kMinimumCropSide && (l > 0 || r < w)) {
            r = std::min(w, r + 1);
            l = std::max(0, l - 1);
        }
        while (b - t < kMinimumCropSide && (t > 0 || b < h)) {
            b = std::min(h, b + 1);
            t = std::max(0, t - 1);
        }
    }
    WriteCropOutput(x1, l);
    WriteCropOutput(x2, r);
    WriteCropOutput(y1, t);
    WriteCropOutput(y2, b);
    return result;
}
