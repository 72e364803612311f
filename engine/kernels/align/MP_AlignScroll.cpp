// The shift search: the offset between the master's and the exposure's
// bitmaps with the highest share of equal samples, smallest offsets first.

#include "MP_AlignParams.h"
#include "MP_AlignSearch.h"
#include "MP_AlignServices.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <algorithm>

namespace {

// Offset k belongs to phase 0 (zero), 1 (negative) or 2 (positive).
inline bool scrollInPhase(int d, int phase)
{
    // Phase 0 holds only offset 0, phase 1 the negative offsets and phase 2 the positive ones. The
    // parameter is the offset d itself.
    return phase == 0 ? d == 0 : (phase == 1 ? d < 0 : d > 0);
}

// Shift matcher over the sampled bitmaps. stepX and stepY are the sampling steps, and target is
// the share at which the search stops.
struct ScrollMatch
{
    const uint8_t* master;
    const uint8_t* exposure;
    int width, height, stepX, stepY;
    float target;
    // The best share as the exact fraction bestEqual / bestSamples, so a tie is
    // never taken for an improvement by rounding.
    int64_t bestEqual = 0, bestSamples = 1;
    int bestX = 0, bestY = 0;

    // Scores (dx, dy); true when it became the best.
    bool tryOffset(int dx, int dy)
    {
        // This is the overlap where both master pixel (x, y) and exposure pixel (x + dx, y + dy)
        // lie inside. With width 100 and dx 3, x runs from 0 to 96.
        const int x0 = std::max(0, -dx), x1 = width - std::max(0, dx) - 1;
        const int y0 = std::max(0, -dy), y1 = height - std::max(0, dy) - 1;
        if (x1 < x0 || y1 < y0)
            return false;
        const int64_t n = (x1 - x0) / stepX + 1;
        const int64_t m = (y1 - y0) / stepY + 1;
        const int64_t p = n * m;
        // bound is the equal count that would tie the best share at this sample count, rounded
        // down. Each row checks whether the remaining rows, even if all equal, could still reach
        // it. The first offset tried meets bound 0 and is scored in full.
        const int64_t bound = p * bestEqual / bestSamples;
        int64_t equal = 0, rowsLeft = m;
        const size_t w = size_t(width);
        for (int y = y0; y <= y1; y += stepY) {
            const uint8_t* a = master + size_t(y) * w;
            const uint8_t* b = exposure + size_t(y + dy) * w + dx;
            for (int x = x0; x <= x1; x += stepX)
                equal += a[x] == b[x];
            --rowsLeft;
            if (equal + rowsLeft * n < bound)
                return false;
        }
        // A cross-multiplied comparison of equal / p with the best fraction. Only a strictly
        // higher share wins, so the offset tried first keeps a tie.
        if (equal * bestSamples > bestEqual * p) {
            bestEqual = equal;
            bestSamples = p;
            bestX = dx;
            bestY = dy;
            return true;
        }
        return false;
    }
    bool done() const { return float(double(bestEqual) / double(bestSamples)) >= target; }
};

void scrollSearch(ScrollMatch& s, int radius)
{
    // u = 2 * radius makes MP_AlignOffset cover -radius to +radius; with radius 0, only (0, 0) is
    // tried. A halved limit of 0 or less ends a phase at its first offset that does not improve.
    const int u = 2 * radius;
    const int limitY = MP_align_scroll_nochange_y / 2;
    const int limitX = MP_align_scroll_nochange_x / 2;
    for (int rowPhase = 0; rowPhase < 3 && !s.done(); ++rowPhase) {
        int rowsUnchanged = 0;
        // Each phase walks the whole offset sequence and skips the other phases' offsets, so
        // offsets grow within a phase: -1, -2, ... or +1, +2, .... (0, 0) is scored first of all.
        for (int ky = 0; ky <= u && !s.done(); ++ky) {
            const int dy = MP_AlignOffset(ky);
            if (!scrollInPhase(dy, rowPhase))
                continue;
            bool rowImproved = false;
            for (int colPhase = 0; colPhase < 3 && !s.done(); ++colPhase) {
                int colsUnchanged = 0;
                for (int kx = 0; kx <= u && !s.done(); ++kx) {
                    const int dx = MP_AlignOffset(kx);
                    if (!scrollInPhase(dx, colPhase))
                        continue;
                    // A row counts as improved when any of its offsets became the best. Columns
                    // stop after limitX consecutive misses within a column phase, and rows after
                    // limitY consecutive unimproved rows within a row phase.
                    if (s.tryOffset(dx, dy)) {
                        rowImproved = true;
                        colsUnchanged = 0;
                    } else if (++colsUnchanged >= limitX) {
                        break;
                    }
                }
            }
            if (rowImproved)
                rowsUnchanged = 0;
            else if (++rowsUnchanged >= limitY)
                break;
        }
    }
}

} // namespace

int MP_AlignScroll(int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                   float radiusFactor, float* before, float* after, int* left, int* top, int* right, int* bottom,
                   const uint8_t* masterBitmap)
{
    *left = 0;
    *top = 0;
    *right = width;
    *bottom = height;
    // The crop box set above, the full image, stays as it is on every early return.
    MP_AlignSearch search("AlignScroll", group, scratch, width, height);
    float equalBefore = 0.0f, equalAfter = 0.0f;
    // The shift search alone asks prepare for the flat test.
    int code = search.prepare(master, exposure, masterBitmap, true, &equalBefore);
    if (code == MP_NOALIGNNEEDED || code == MP_SUCCESS)
        *before = equalBefore;
    if (code != MP_SUCCESS)
        return search.finish(code, &equalBefore, &equalAfter);

    // The radius in pixels scales the mean side length. With width 1000, height 800,
    // MP_align_scroll_radius 0.05 and radiusFactor 1, it is 45.
    const int radius = int(float(width + height) * 0.5f * MP_align_scroll_radius * radiusFactor);
    const int rate = std::max(1, MP_align_scroll_abtastrate);
    // The target is the share at which prepare reports no alignment needed, so the search ends as
    // soon as an offset reaches it.
    ScrollMatch match{masterBitmap, search.bitmap(), width, height, std::max(1, width / rate),
                      std::max(1, height / rate), MP_def_pic_percentil_for_equal};
    scrollSearch(match, std::max(0, radius));
    // (0, 0) is scored first, so staying there means no offset beat the unshifted share.
    if (match.bestX == 0 && match.bestY == 0)
        return search.finish(MP_NOIMPROVEMENT, &equalBefore, &equalAfter);

    MP_ShiftRGB48(MP_UI_GetThreadCount(), group, width, height, exposure, search.copy(), match.bestX, match.bestY);
    // No own measure is passed, so accept builds the shifted copy's bitmap for the after value.
    code = search.accept(exposure, masterBitmap, equalBefore, &equalAfter);
    *after = equalAfter;
    // The crop box moves by the negated shift and is not clamped. With bestX 5, left is -5 and
    // right is width - 5.
    if (code == MP_SUCCESS) {
        *left = -match.bestX;
        *top = -match.bestY;
        *right = width - match.bestX;
        *bottom = height - match.bestY;
    }
    return search.finish(code, &equalBefore, &equalAfter);
}
