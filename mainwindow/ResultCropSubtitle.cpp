#include "ResultCropSubtitle.h"

#include "HDRMainWindow.h"

#include "tools/crop/CCropWindow.h"
#include "toolkit/HDRProgress.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_ToolViews.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

namespace {
constexpr int kCropWriterStep = 4;
// The mask picture stays below these: each side, and its width squared.
constexpr int kMaskPictureSide = 32767;
constexpr long long kMaskPictureWidthSquared = 536870911;
// What the shadow's 11 x 11 windows reach beyond the text: 5 + 5 pixels.
constexpr int kShadowReach = 10;

// The cut rectangle in source pixels and the mask picture sampled onto it.
struct SSubtitleMask
{
    const QImage* picture = nullptr;
    int cropLeft = 0, cropTop = 0, cropWidth = 0, cropHeight = 0;
    bool scaled = false;

    // Whether the cut pixel (cx, cy) is text.
    bool IsText(int cx, int cy) const
    {
        int px = cx, py = cy;
        if (scaled) {
            px = int(float(picture->width()) / float(cropWidth) * float(cx));
            py = int(float(picture->height()) / float(cropHeight) * float(cy));
            px = std::min(px, picture->width() - 1);
            py = std::min(py, picture->height() - 1);
        }
        const QRgb pixel = reinterpret_cast<const QRgb*>(picture->constScanLine(py))[px];
        return (pixel & 0x00FFFFFFu) != 0;
    }
};

// The smallest rectangle of text pixels, in source pixels, found in bands.
struct STextSearch
{
    const SSubtitleMask* mask = nullptr;
    // The cut pixels the subtitle can reach: columns x0 .. x1 - 1, rows from y0.
    int x0 = 0, x1 = 0, y0 = 0;
    mutable std::atomic<int> minX{INT_MAX}, maxX{INT_MIN}, minY{INT_MAX}, maxY{INT_MIN};
};

void AtomicMin(std::atomic<int>& target, int value)
{
    int current = target.load();
    while (value < current && !target.compare_exchange_weak(current, value)) {
    }
}

void AtomicMax(std::atomic<int>& target, int value)
{
    int current = target.load();
    while (value > current && !target.compare_exchange_weak(current, value)) {
    }
}

void SearchTextRows(const STextSearch& s, int first, int end)
{
    const SSubtitleMask& m = *s.mask;
    for (int cy = s.y0 + first; cy < s.y0 + end; ++cy) {
        int lo = INT_MAX, hi = INT_MIN;
        for (int cx = s.x0; cx < s.x1; ++cx)
            if (m.IsText(cx, cy)) {
                lo = std::min(lo, cx);
                hi = cx;
            }
        if (hi < lo)
            continue;
        AtomicMin(s.minX, m.cropLeft + lo);
        AtomicMax(s.maxX, m.cropLeft + hi);
        AtomicMin(s.minY, m.cropTop + cy);
        AtomicMax(s.maxY, m.cropTop + cy);
    }
}

// The area around the text that the shadow, the box and the text change:
// its own copy of the source and its part of the mask (RGB48, text 65535).
struct STextArea
{
    int left = 0, top = 0, right = 0, bottom = 0; // source pixels, right and bottom exclusive
    std::unique_ptr<uint16_t[]> copy;
    std::unique_ptr<uint16_t[]> mask;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct SAreaFill
{
    STextArea* area = nullptr;
    const SSubtitleMask* mask = nullptr;
    const uint16_t* source = nullptr;
    int sourceWidth = 0;
};

void FillAreaRows(const SAreaFill& f, int first, int end)
{
    STextArea& a = *f.area;
    const size_t w = size_t(a.Width());
    for (int r = first; r < end; ++r) {
        const int y = a.top + r;
        std::memcpy(a.copy.get() + size_t(r) * w * 3, f.source + (size_t(y) * size_t(f.sourceWidth) + size_t(a.left)) * 3,
                    w * 6);
        uint16_t* mask = a.mask.get() + size_t(r) * w * 3;
        for (size_t i = 0; i < w; ++i) {
            const uint16_t v = f.mask->IsText(a.left + int(i) - f.mask->cropLeft, y - f.mask->cropTop) ? 65535 : 0;
            mask[i * 3] = mask[i * 3 + 1] = mask[i * 3 + 2] = v;
        }
    }
}

// Rows of the cut made anew: the source outside the text area, inside it the
// area's copy with the text composed over it. Row 0 of rows is cut row
// firstRow.
struct SCutCompose
{
    uint16_t* rows = nullptr;
    int firstRow = 0;
    const uint16_t* source = nullptr;
    int sourceWidth = 0;
    int left = 0, top = 0, width = 0;
    const STextArea* area = nullptr; // null without a subtitle
};

void ComposeCutRows(const SCutCompose& c, int first, int end)
{
    for (int r = first; r < end; ++r) {
        const int y = c.top + c.firstRow + r;
        uint16_t* row = c.rows + size_t(r) * size_t(c.width) * 3;
        std::memcpy(row, c.source + (size_t(y) * size_t(c.sourceWidth) + size_t(c.left)) * 3, size_t(c.width) * 6);
        const STextArea* a = c.area;
        if (!a || y < a->top || y >= a->bottom)
            continue;
        const size_t aw = size_t(a->Width());
        const uint16_t* copy = a->copy.get() + size_t(y - a->top) * aw * 3;
        const uint16_t* mask = a->mask.get() + size_t(y - a->top) * aw * 3;
        uint16_t* out = row + size_t(a->left - c.left) * 3;
        for (size_t i = 0; i < aw * 3; i += 3)
            for (size_t k = 0; k < 3; ++k)
                out[i + k] = mask[i] != 0 ? uint16_t((uint32_t(copy[i + k]) * 76u + 65535u * 180u) >> 8) : copy[i + k];
    }
}

// Four passes of 240/256 over the box, widened by one pixel after each, so
// the box gets a soft edge.
void DarkenTextBox(STextArea& a, int boxLeft, int boxTop, int boxRight, int boxBottom, int cropLeft, int cropTop,
                   int cropRight, int cropBottom)
{
    for (int pass = 0; pass < 4; ++pass) {
        boxRight = std::min(boxRight, cropRight - 1);
        boxBottom = std::min(boxBottom, cropBottom - 1);
        boxLeft = std::max(boxLeft, cropLeft);
        boxTop = std::max(boxTop, cropTop);
        for (int y = boxTop; y < boxBottom; ++y) {
            uint16_t* p = a.copy.get() + (size_t(y - a.top) * size_t(a.Width()) + size_t(boxLeft - a.left)) * 3;
            for (int x = boxLeft; x < boxRight; ++x, p += 3)
                for (int k = 0; k < 3; ++k)
                    p[k] = uint16_t((uint32_t(p[k]) * 240u) >> 8);
        }
        --boxLeft;
        --boxTop;
        ++boxRight;
        ++boxBottom;
    }
}

template <typename T>
std::unique_ptr<T[]> TryAllocate(size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

void ReportCropMemory()
{
    ProgressMessage(kCropWriterStep,
                    QCoreApplication::translate("HDRMainWindow", "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."),
                    0);
}
} // namespace

const uint16_t* SCroppedResult::Row(int y) const
{
    if (y >= m_iFirstMadeRow && y < m_iEndMadeRow)
        return m_pMadeRows.get() + size_t(y - m_iFirstMadeRow) * size_t(m_iWidth) * 3;
    return m_pSource + (size_t(m_iTop + y) * size_t(m_iSourceWidth) + size_t(m_iLeft)) * 3;
}

SCroppedResult CropAndSubtitleResult(const SCropData& crop, const uint16_t* source, int W, int H, bool contiguous)
{
    SCroppedResult result;
    int left = 0, right = 0, top = 0, bottom = 0, cw = 0, ch = 0;
    HDRMainWindow::CalcCropRectFromCropData(&crop, W, H, &left, &right, &top, &bottom, &cw, &ch);
    if (!source || cw < 1 || ch < 1)
        return result;
    const int bands = MP_UI_GetThreadCount();
    double stamp = MP_GetTimeStamp();

    // The subtitle is painted on a picture of the cut's size, halved until
    // it fits the picture limits, and sampled back.
    QImage picture;
    SSubtitleMask mask;
    if (!crop.strText.isEmpty()) {
        int w = cw, h = ch, factor = 1;
        while (w > kMaskPictureSide || h > kMaskPictureSide || (long long)w * (long long)w > kMaskPictureWidthSquared) {
            w /= 2;
            h /= 2;
            factor *= 2;
        }
        w = std::max(1, w);
        h = std::max(1, h);
        std::cout << "QImage scaling Faktor: " << factor << " - " << w << "," << h << std::endl;
        // Black in every pixel's RGB part, which alone decides what is text:
        // a zeroed allocation gives it without writing the pages the text
        // never reaches, where a fill would write the whole picture.
        if (void* data = std::calloc(size_t(w) * size_t(h), 4))
            picture = QImage(static_cast<uchar*>(data), w, h, w * 4, QImage::Format_RGB32, std::free, data);
        if (!picture.isNull()) {
            QPainter painter(&picture);
            CCropWindow::PaintSubtitle(&painter, &crop);
            painter.end();
            mask = {&picture, left, top, cw, ch, factor != 1};
        }
        std::cout << "CropData.strText=" << crop.strText.toLatin1().constData() << std::endl;
        std::cout << int(MP_GetElapsedMs(stamp)) << " ms - Paint subtitle to QImage" << std::endl;
    }
    std::cout << "Crop Dimension: " << W << "," << H << " to " << cw << "," << ch << std::endl;

    STextArea area;
    bool withText = false;
    if (mask.picture) {
        stamp = MP_GetTimeStamp();
        STextSearch search;
        search.mask = &mask;
        // Only where the subtitle can be: the rest of the picture stays black.
        const QRect reach = CCropWindow::SubtitleReach(&picture, &crop);
        const float sx = float(cw) / float(picture.width());
        const float sy = float(ch) / float(picture.height());
        search.x0 = std::clamp(int(float(reach.left()) * sx) - 1, 0, cw);
        search.x1 = std::clamp(int(float(reach.right() + 1) * sx) + 2, search.x0, cw);
        search.y0 = std::clamp(int(float(reach.top()) * sy) - 1, 0, ch);
        const int y1 = std::clamp(int(float(reach.bottom() + 1) * sy) + 2, search.y0, ch);
        if (!reach.isEmpty() && y1 > search.y0)
            MP_RunRowBands<STextSearch, SearchTextRows>(search, y1 - search.y0, bands);
        // A mask without text leaves the empty rectangle right, left, bottom, top.
        const int minX = search.minX.load() == INT_MAX ? right : search.minX.load();
        const int maxX = search.maxX.load() == INT_MIN ? left : search.maxX.load();
        const int minY = search.minY.load() == INT_MAX ? bottom : search.minY.load();
        const int maxY = search.maxY.load() == INT_MIN ? top : search.maxY.load();
        std::cout << int(MP_GetElapsedMs(stamp)) << " ms - Find minimum rectangle of Text (" << minX << "," << minY
                  << ")-(" << maxX << "," << maxY << ")" << std::endl;
        withText = minX <= maxX && minY <= maxY;
        if (withText) {
            const int margin = std::max(2, int(std::pow(float(maxY - minY) / 6.0f, 0.8f)) + 1);
            const int reach = std::max(kShadowReach + 1, (crop.bTextBackground ? margin : 0) + 4);
            area.left = std::max(left, minX - reach);
            area.right = std::min(right, maxX + reach + 1);
            area.top = std::max(top, minY - reach);
            area.bottom = std::min(bottom, maxY + reach + 1);
            const size_t areaValues = size_t(area.Width()) * size_t(area.Height()) * 3;
            area.copy = TryAllocate<uint16_t>(areaValues);
            area.mask = TryAllocate<uint16_t>(areaValues);
            if (!area.copy || !area.mask) {
                ReportCropMemory();
                return result;
            }
            SAreaFill fill{&area, &mask, source, W};
            MP_RunRowBands<SAreaFill, FillAreaRows>(fill, area.Height(), bands);

            stamp = MP_GetTimeStamp();
            // In the area's own coordinates: its copy and mask start at its corner.
            MP_PaintTextShadow(area.copy.get(), area.mask.get(), area.Width(), area.Width(), area.Height(),
                               minX - area.left, maxX - area.left, minY - area.top, maxY - area.top, 0, area.Width(),
                               0, area.Height());
            std::cout << int(MP_GetElapsedMs(stamp)) << " ms - Paint Text Shadows" << std::endl;
            if (crop.bTextBackground) {
                stamp = MP_GetTimeStamp();
                DarkenTextBox(area, minX - margin, minY - margin, maxX + margin, maxY + margin, left, top, right,
                              bottom);
                std::cout << int(MP_GetElapsedMs(stamp)) << " ms - Paint Text Background" << std::endl;
            }
        }
    }

    // Only the rows the text changed are made anew, unless the whole cut is asked for.
    const int firstRow = contiguous || !withText ? 0 : area.top - top;
    const int endRow = contiguous ? ch : withText ? area.bottom - top : 0;
    std::unique_ptr<uint16_t[]> rows;
    if (endRow > firstRow) {
        rows = TryAllocate<uint16_t>(size_t(cw) * size_t(endRow - firstRow) * 3);
        if (!rows) {
            ReportCropMemory();
            return result;
        }
    }
    stamp = MP_GetTimeStamp();
    SCutCompose compose{rows.get(), firstRow, source, W, left, top, cw, withText ? &area : nullptr};
    if (endRow > firstRow)
        MP_RunRowBands<SCutCompose, ComposeCutRows>(compose, endRow - firstRow, bands);
    std::cout << int(MP_GetElapsedMs(stamp)) << " ms - Copy Text to Image" << std::endl;
    result.m_pSource = source;
    result.m_iSourceWidth = W;
    result.m_iLeft = left;
    result.m_iTop = top;
    result.m_iWidth = cw;
    result.m_iHeight = ch;
    result.m_pMadeRows = std::move(rows);
    result.m_iFirstMadeRow = firstRow;
    result.m_iEndMadeRow = endRow;
    return result;
}
