// The abstract painting: a blurred grey plane ranks every pixel by half its
// chroma spread plus half its luminance; over a number of iterations every
// pixel takes (a share of) the colour of its highest-ranked neighbour, so
// colour flows up the plane towards its local maxima and the picture breaks
// into blobs of paint.
#include "MP_ArtFrame.h"
#include "MP_ArtHelpers.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {

// The file's single context: the driver fills it before any pass, row jobs only read it, and only
// its input and output pointers change between iterations.
mp_artistic::KernelJobContext abstractContext;

enum AbstractInt { AbstractKeep, AbstractTake };
enum AbstractPointer { AbstractPlane, AbstractInput, AbstractOutput };

// The lum weights are scaled by 2^14 and the weighted sum is shifted by 15, which halves it; with
// weights summing to 1, a grey of 65535 ranks 32767.
void abstractPlaneRows(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    const MP_Params& p = *c.params;
    const uint32_t wr = uint32_t(int32_t(p.lumr * 16384.0f)), wg = uint32_t(int32_t(p.lumg * 16384.0f)),
                   wb = uint32_t(int32_t(p.lumb * 16384.0f));
    uint16_t* plane = static_cast<uint16_t*>(c.pointers[AbstractPlane]);
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t row = size_t(y) * size_t(c.width);
        const uint16_t* s = c.source + row * 3;
        for (int x = 0; x < c.width; ++x, s += 3) {
            const uint32_t R = s[0], G = s[1], B = s[2];
            const uint32_t spread = std::max(R, std::max(G, B)) - std::min(R, std::min(G, B));
            plane[row + size_t(x)] = uint16_t((spread >> 1) + ((wb * B + wg * G + wr * R) >> 15));
        }
    }
}

// One iteration: border pixels copied, every other pixel mixed with the
// highest-ranked of its 3 x 3 neighbourhood (itself first, then the
// neighbours row by row; only a strictly higher rank wins).
void abstractIterationRows(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    const uint16_t* plane = static_cast<const uint16_t*>(c.pointers[AbstractPlane]);
    const uint16_t* in = static_cast<const uint16_t*>(c.pointers[AbstractInput]);
    uint16_t* out = static_cast<uint16_t*>(c.pointers[AbstractOutput]);
    const uint32_t keep = uint32_t(c.ints[AbstractKeep]), take = uint32_t(c.ints[AbstractTake]);
    const int w = c.width, h = c.height;
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t row = size_t(y) * size_t(w);
        // Top and bottom rows, and every row of an image narrower than 3, lack a full
        // neighbourhood and are copied whole.
        if (y == 0 || y == h - 1 || w < 3) {
            std::copy(in + row * 3, in + (row + size_t(w)) * 3, out + row * 3);
            continue;
        }
        mp_artistic::copyPixel(in + row * 3, out + row * 3);
        mp_artistic::copyPixel(in + (row + size_t(w) - 1) * 3, out + (row + size_t(w) - 1) * 3);
        for (int x = 1; x < w - 1; ++x) {
            size_t best = row + size_t(x);
            // The centre is the first candidate, so it wins every tie.
            uint16_t rank = plane[best];
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    // Neighbour rows may belong to other bands; plane and in are only read during
                    // a pass, and each job writes only its own rows of out.
                    const size_t i = size_t(y + dy) * size_t(w) + size_t(x + dx);
                    if (plane[i] > rank) {
                        rank = plane[i];
                        best = i;
                    }
                }
            const uint16_t* a = in + (row + size_t(x)) * 3;
            const uint16_t* b = in + best * 3;
            uint16_t* d = out + (row + size_t(x)) * 3;
            for (int k = 0; k < 3; ++k)
                d[k] = uint16_t((keep * a[k] + take * b[k]) >> 8);
        }
    }
}

int abstractIterations(const MP_Params& p)
{
    const float s = p.previewscalingfactor;
    const float brush = mp_artistic::unitSlider(p.p[0][0]);
    // The count grows with the square of the preview scale; scale 1 and brush 0.5 give n = 25.5,
    // hence 25 iterations, and the result stays within 1..50.
    const float n = s * s * brush * 49.0f + 1.0f;
    return n >= 50.0f ? 50 : (n > 1.0f ? int(n) : 1);
}

int abstractKeepWeight(float smoothing)
{
    const float v = mp_artistic::unitSlider(smoothing);
    // v = 1 gives int(250.88) = 250, leaving take 6 so colour creeps slowly; v = 0 gives keep 0,
    // so each inner pixel takes its best neighbour's colour outright.
    return int(std::pow(v, 0.9f) * 0.98f * 256.0f);
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelPointilize)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    int started = MP_SUCCESS;
    size_t pixels = 0;
    if (!mp_artistic::callStartsWithSamples(width, height, source, destination, params, &pixels, &started))
        return started;
    // The start check yields a sample count; the plane needs one value per pixel, while A and B
    // need three.
    pixels /= 3;
    auto plane = mp_artistic::ownSamples(pixels);
    auto A = plane ? mp_artistic::ownSamples(pixels * 3) : nullptr;
    auto B = A ? mp_artistic::ownSamples(pixels * 3) : nullptr;
    // Each buffer is requested only if the one before it was obtained, so any failed allocation
    // ends the call here.
    if (!B)
        return MP_OUTOFMEMORY;

    mp_artistic::KernelJobContext& c = abstractContext;
    c = mp_artistic::KernelJobContext{};
    c.width = width;
    c.height = height;
    c.params = params;
    c.source = source;
    c.pointers[AbstractPlane] = plane.get();
    c.ints[AbstractKeep] = abstractKeepWeight(params->p[1][0]);
    c.ints[AbstractTake] = 256 - c.ints[AbstractKeep];
    TaskFuncParams task;
    task.xend = width;
    task.params = params;
    task.context = &c;

    const int N = abstractIterations(*params);
    for (int i = 0; i < N; ++i) {
        // The rank plane is built from the source and blurred in place only once, so ranks stay
        // fixed while colours move across iterations.
        if (i == 0) {
            mp_artistic::runSinglePass(abstractPlaneRows, task, height);
            const int r = MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, plane.get(), plane.get(), 2, 2);
            if (r != MP_SUCCESS)
                return r;
        }
        // Ping-pong: iteration 0 reads the source and writes B, odd iterations read B and write A,
        // and later even ones read A and write B.
        c.pointers[AbstractInput] = i == 0 ? const_cast<uint16_t*>(source) : (i % 2 ? B.get() : A.get());
        c.pointers[AbstractOutput] = i % 2 ? A.get() : B.get();
        mp_artistic::runSinglePass(abstractIterationRows, task, height);
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        // Progress is reported at iterations 0, 8, 16 and so on, scaled to 0.9 so the last tenth
        // is left for the finish.
        if (i % 8 == 0)
            MP_ReportKernelProgress(float(i + 1) * 0.9f / float(N));
    }
    // The last pass wrote B when N is odd: N = 3 writes B, A, B.
    const uint16_t* effect = N % 2 ? B.get() : A.get();
    // Slot 2 supplies the layer mode and opacity and slot 3 the area masks; without a blend the
    // effect is simply copied.
    const int r = mp_artistic::finishEffect(MP_calcEffectBlendSlice3, 2, 3, width, height, source, effect,
                                            destination, params);
    if (r == MP_SUCCESS)
        MP_ReportKernelProgress(1.0f);
    return r;
}
