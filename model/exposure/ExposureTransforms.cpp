#include "ExposureTransforms.h"

#include "engine/core/MP_BandRunner.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <utility>
#include <vector>

namespace {
constexpr int kTile = 64;

struct Px6
{
    uint16_t c[3];
};

struct TransformJob
{
    EImageTransform transform;
    const uint8_t* src; // the old picture, W x H
    uint8_t* dst;       // the new picture
    int width;          // old W
    int height;         // old H
    int bpp;
    std::atomic<uint8_t>* done; // one flag per band
};

// Destination rows [y0, y1) of the new picture from the old one.
template <typename P>
void transformRows(const TransformJob& j, int y0, int y1)
{
    const P* s = reinterpret_cast<const P*>(j.src);
    P* d = reinterpret_cast<P*>(j.dst);
    (void)s;
    const size_t W = size_t(j.width), H = size_t(j.height);
    switch (j.transform) {
    case EImageTransform::Mirror:
        // In place: each row swaps its halves' pixels.
        for (int y = y0; y < y1; ++y) {
            P* row = d + size_t(y) * W;
            for (size_t x = 0; x < W / 2; ++x)
                std::swap(row[x], row[W - 1 - x]);
        }
        break;
    case EImageTransform::Flip:
        // In place: rows y < H / 2 swap with their mirror rows.
        for (int y = y0; y < y1; ++y)
            std::swap_ranges(d + size_t(y) * W, d + size_t(y + 1) * W, d + (H - 1 - size_t(y)) * W);
        break;
    case EImageTransform::RotateLeft:
    case EImageTransform::RotateRight: {
        // The new picture is H wide and W high.
        const bool left = j.transform == EImageTransform::RotateLeft;
        for (int ty = y0; ty < y1; ty += kTile) {
            const int tyEnd = std::min(y1, ty + kTile);
            for (size_t tx = 0; tx < H; tx += kTile) {
                const size_t txEnd = std::min(H, tx + kTile);
                for (int ny = ty; ny < tyEnd; ++ny) {
                    P* out = d + size_t(ny) * H;
                    if (left) {
                        // new (nx, ny) = old (W - 1 - ny, nx)
                        const P* col = s + (W - 1 - size_t(ny));
                        for (size_t nx = tx; nx < txEnd; ++nx)
                            out[nx] = col[nx * W];
                    } else {
                        // new (nx, ny) = old (ny, H - 1 - nx)
                        const P* col = s + size_t(ny);
                        for (size_t nx = tx; nx < txEnd; ++nx)
                            out[nx] = col[(H - 1 - nx) * W];
                    }
                }
            }
        }
        break;
    }
    }
}

void runRows(const TransformJob& j, int y0, int y1)
{
    if (j.bpp == 6)
        transformRows<Px6>(j, y0, y1);
    else
        transformRows<uint16_t>(j, y0, y1);
}

void transformBand(TaskFuncParams t)
{
    const auto* j = static_cast<const TransformJob*>(t.context);
    runRows(*j, t.ystart, t.yend);
    j->done[t.band].store(1);
}
} // namespace

bool ImageTransformNeedsBuffer(EImageTransform transform)
{
    return transform == EImageTransform::RotateLeft || transform == EImageTransform::RotateRight;
}

void* AllocTransformBuffer(size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    // Large aligned blocks on transparent huge pages: a fresh buffer of a
    // whole picture otherwise costs one page fault per 4 KiB on first touch.
    constexpr size_t kHuge = size_t(2) << 20;
    void* p = nullptr;
    if (bytes >= kHuge) {
        if (posix_memalign(&p, kHuge, bytes) != 0)
            return nullptr;
        madvise(p, bytes, MADV_HUGEPAGE);
        return p;
    }
    return std::malloc(bytes);
}

void FreeTransformBuffer(void* buffer) { std::free(buffer); }

void TransformImageBuffer(EImageTransform transform, void* buffer, int width, int height, int bytesPerPixel,
                          void* temp, int group)
{
    const bool turn = ImageTransformNeedsBuffer(transform);
    if (!buffer || (turn && !temp) || width <= 0 || height <= 0 || (bytesPerPixel != 2 && bytesPerPixel != 6))
        return;
    if (turn)
        std::memcpy(temp, buffer, size_t(width) * size_t(height) * size_t(bytesPerPixel));
    const int rows = turn ? width : (transform == EImageTransform::Flip ? height / 2 : height);
    if (rows <= 0)
        return;
    const int bands = group < 0 ? 1 : std::clamp(rows / kTile, 1, MP_MT_TASKGROUPS);
    std::vector<std::atomic<uint8_t>> done(static_cast<size_t>(bands));
    TransformJob job{transform, static_cast<const uint8_t*>(temp), static_cast<uint8_t*>(buffer), width, height,
                     bytesPerPixel, done.data()};
    std::vector<int> ends(size_t(bands) + 1, 0);
    for (int b = 1; b <= bands; ++b)
        ends[size_t(b)] = MP_MT_BandEnd(0, b, bands, 1, rows);
    if (group >= 0 && bands > 1) {
        TaskFuncParams t;
        t.context = &job;
        for (int b = 0; b < bands; ++b) {
            t.band = b;
            t.ystart = ends[size_t(b)];
            t.yend = ends[size_t(b) + 1];
            MP_MT_RunTaskInGroup(transformBand, &t, group);
        }
        MP_MT_WaitGroup(group);
    }
    // Bands the runner did not start (a raised abort flag, a refused group)
    // are done here: a transform is never left half-written.
    for (int b = 0; b < bands; ++b)
        if (!done[size_t(b)].load())
            runRows(job, ends[size_t(b)], ends[size_t(b) + 1]);
}
