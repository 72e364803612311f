// The selective painter's band pattern, luminance planes and timing lines.
#include "MP_SPFrame.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_BoxBlur.h"

#include <cstdarg>
#include <cstdio>

// Each side moves out by margin and is then clipped: x0 and y0 stop at 0, x1 and y1 at width and
// height. For example {5, 5, 20, 20} with margin 10 in a 100 x 100 image gives {0, 0, 30, 30}. A
// rectangle lying wholly outside the image comes back empty, so callers check empty().
MP_SPRect MP_SPWiden(const MP_SPRect& r, int margin, int width, int height)
{
    return {std::max(r.x0 - margin, 0), std::max(r.y0 - margin, 0), std::min(width, r.x1 + margin),
            std::min(height, r.y1 + margin)};
}

// task arrives by value, and this copy is rewritten for each band before that band is started. The
// return comes only after every started band has finished, so a context pointing at the caller's
// stack stays valid for the whole run.
void MP_SPRunBands(MP_TaskFunc worker, TaskFuncParams task, int first, int end, int bands)
{
    // With an empty row range or no bands, nothing is started and there is nothing to wait for.
    if (end <= first || bands < 1)
        return;
    MP_SPForEachBand(first, end, bands, [&](int begin, int bandEnd, int index) {
        task.ystart = begin;
        task.yend = bandEnd;
        task.band = index;
        task.bandcount = bands;
        MP_MT_RunTask(worker, &task);
    });
    // Callers hand the address of a local struct as context, so this wait must come before the
    // return.
    MP_MT_WaitAll();
}

// With 4 engine threads this gives 12 bands; a thread count of 0 or less still gives 3.
int MP_SPEffectBands()
{
    return 3 * std::max(1, MP_UI_GetThreadCount());
}

namespace {
// The job and a copy of the widened plane region, read by every band. Each band writes only its
// own rows.
struct SPLuminanceBand
{
    const SSePa_EffectJob* job;
    MP_SPRegion plane;
};

void spLuminanceRows(TaskFuncParams t)
{
    const auto& b = *static_cast<const SPLuminanceBand*>(t.context);
    const size_t width = b.job->imageWidth;
    for (int y = t.ystart; y < t.yend; ++y) {
        // Source pixels start at column plane.x0 of row y, with three values per RGB48 pixel.
        const uint16_t* s = b.job->resultImage + (size_t(y) * width + size_t(b.plane.x0)) * 3;
        uint16_t* d = b.plane.at(b.plane.x0, y);
        // 5461 / 16384 is about 1/3. For white, 196605 x 5461 = 1073659905, shifted right by 14
        // gives 65531, so the product stays well inside 32 bits.
        for (int x = b.plane.x0; x < b.plane.x1; ++x, s += 3)
            *d++ = uint16_t(((uint32_t(s[0]) + s[1] + s[2]) * 5461u) >> 14);
    }
}
} // namespace

void MP_CalcSPLuminanceMap(const SSePa_EffectJob* job, MP_SPRegion* plane, int X0, int Y0, int X1, int Y1,
                           int margin)
{
    const MP_SPRect r = MP_SPWiden({X0, Y0, X1, Y1}, margin, int(job->imageWidth), int(job->imageHeight));
    plane->x0 = r.x0;
    plane->y0 = r.y0;
    // Clamping the ends keeps width() and height() at 0 rather than negative when the widened
    // rectangle is empty.
    plane->x1 = std::max(r.x0, r.x1);
    plane->y1 = std::max(r.y0, r.y1);
    // plane->data is not set here; the caller must point it at a buffer large enough for the
    // widened region.
    plane->channels = 1;
    if (r.empty())
        return;
    // The band copies *plane only after its bounds are set, so the rows use the widened region.
    SPLuminanceBand band{job, *plane};
    TaskFuncParams task;
    task.context = &band;
    MP_SPRunBands(spLuminanceRows, task, r.y0, r.y1, MP_SPEffectBands());
}

bool MP_SPBlurredLuminance(const SSePa_EffectJob* job, uint16_t* scratch, const MP_SPRect& rect, int margin,
                           int size, int passes, int extra, MP_SPRegion* plane)
{
    // The plane blur spreads `size` over the passes, so its reach is `size`:
    // a pixel of the rectangle reads the plane `size` pixels around it.
    const int reach = std::max(size, 0) + std::max(extra, 0);
    // data must be set before the luminance call because that call writes through it.
    plane->data = scratch;
    // The margin is raised to the blur's reach. For example size 10 and extra 2 with margin 5
    // widen the rectangle by 12.
    MP_CalcSPLuminanceMap(job, plane, rect.x0, rect.y0, rect.x1, rect.y1, std::max(margin, reach));
    // An empty plane has nothing to blur and counts as success.
    if (plane->width() <= 0 || plane->height() <= 0)
        return true;
    // The abort is checked between the luminance pass and the blur; a false return means the plane
    // must not be read.
    if (MP_UI_GetAbort())
        return false;
    // The blur runs in place, with the plane as both source and destination, and only MP_SUCCESS
    // counts as success.
    return MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, plane->width(), plane->height(), plane->data,
                                                   plane->data, 2, 2) == MP_SUCCESS;
}

void MP_SPTiming(double stamp, const char* format, ...)
{
    // When not verbose, the function returns before touching the variable arguments, so nothing is
    // formatted.
    if (!MP_UI_GetVerbose())
        return;
    va_list args;
    va_start(args, format);
    // The elapsed time is taken before formatting, so the formatting itself is not counted.
    const double ms = MP_GetElapsedMs(stamp);
    char line[512];
    // Lines longer than 511 characters are cut by vsnprintf.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // Every line starts with the elapsed milliseconds as "%6.2f".
    std::printf("%6.2f%s", ms, line);
}
