/*
 * Builds a synthetic bracketed series of three exposures for model tests: a fine-textured scene
 * with a square object is rendered dark, middle and bright, written as 16-bit TIFFs and loaded
 * into `series` as CExposure objects. The dark exposure is shifted and has its object moved, and
 * the bright one is turned about the frame centre, so that alignment has work to do. align() swaps
 * the alignment's rotation and shift searches for logging wrappers that share g_searchLog, records
 * each exposure's result and the common crop, and adds the crop to the offset used by scene() and
 * nearMovedObject. referenceMerge, meanDifference and the seam counters then judge a merged result
 * against the sharp scene.
 */
#include "BracketedSeries.h"

#include "ModelFixture.h"
#include "tests/engine/AlignTestImages.h"

#include "engine/core/MP_Params.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/steps/MP_LUT.h"
#include "model/series/CAlignmentThread.h"
#include "model/series/CImageLoader.h"
#include "model/series/CThreadList.h"

#include <QMutex>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int W = BracketedSeries::kWidth, H = BracketedSeries::kHeight;

// How much of the object covers (x, y): 1 inside, falling to 0 over 4 px at
// its rim, so that resampling a turned exposure leaves no hard edge to miss.
float objectCover(float x, float y, int left)
{
    const float size = float(BracketedSeries::kObjectSize);
    const float u = x - float(left), v = y - float(BracketedSeries::kObjectY);
    const float inside = std::min(std::min(u, size - u), std::min(v, size - v));
    // For example, a point 2 px inside the rim gives 2 / 4 = 0.5, and anything 4 px or more inside
    // gives 1.
    return std::clamp(inside / 4.0f, 0.0f, 1.0f);
}

// The scene as taken (setting 0.5) at a real position; the object shows a
// pattern of its own at objectLeft. The texture is fine (5 px lattice): the
// rotation stage runs before the shift stage, and on a coarse texture a turn
// about an off-centre point passes for part of a shift well enough to be
// accepted; on this one such a turn stays below the minimum equality.
float sceneAt(float x, float y, int objectLeft)
{
    const float a = objectCover(x, y, objectLeft);
    const float background = alignSceneAt(x, y, 11, 5.0f);
    // Outside the object only the background pattern is shown; on the rim both patterns are mixed
    // by the cover value.
    return a > 0.0f ? (1.0f - a) * background + a * alignSceneAt(x, y, 97, 6.0f) : background;
}

// Box-blurs (5 x 5, edges repeated) the columns of one vertical third. Out
// of focus never starts at a hard line: over kBlurRamp columns at each border
// inside the frame the blurred value fades into the sharp one.
void blurThird(std::vector<uint16_t>& img, int third)
{
    // The blur reads from an unchanged copy, so neighbours that were already blurred are not
    // blurred twice.
    const std::vector<uint16_t> sharp = img;
    const int x0 = third * W / 3, x1 = (third + 1) * W / 3;
    const float ramp = float(BracketedSeries::kBlurRamp);
    for (int y = 0; y < H; ++y)
        for (int x = x0; x < x1; ++x) {
            // At the frame's own left or right edge the distance is set to x1, which is no smaller
            // than any real distance, so only borders inside the frame get a ramp.
            const int fromLeft = x0 > 0 ? x - x0 : x1, fromRight = x1 < W ? x1 - 1 - x : x1;
            // A column d px from an inner border blurs with weight (d + 1) / (ramp + 1), so the
            // weight reaches 1 at d = ramp.
            const float blurred = std::min(1.0f, float(std::min(fromLeft, fromRight) + 1) / (ramp + 1.0f));
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        // Coordinates are clamped, which repeats the edge pixels for the 5 x 5 box
                        // near the frame edges.
                        const int xx = std::clamp(x + dx, 0, W - 1), yy = std::clamp(y + dy, 0, H - 1);
                        sum += sharp[(size_t(yy) * W + size_t(xx)) * 3 + size_t(c)];
                    }
                const size_t i = (size_t(y) * W + size_t(x)) * 3 + size_t(c);
                img[i] = uint16_t(std::lround(blurred * float(sum) / 25.0f + (1.0f - blurred) * float(sharp[i])));
            }
        }
}

// One exposure: pixel (x, y) shows the scene at map(x, y), re-exposed from
// setting 0.5 to `setting`, with one third blurred when blurredThird >= 0.
template <typename Map>
std::vector<uint16_t> exposureImage(float setting, int objectLeft, Map map, int blurredThird = -1)
{
    std::vector<uint16_t> img(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const auto [sx, sy] = map(float(x), float(y));
            const int v = int(sceneAt(sx, sy, objectLeft));
            uint16_t* p = &img[(size_t(y) * W + size_t(x)) * 3];
            // Red sits 300 above green and blue 300 below it, clamped to the 16-bit range, so the
            // three channels differ.
            p[0] = uint16_t(std::min(65535, v + 300));
            p[1] = uint16_t(v);
            p[2] = uint16_t(std::max(0, v - 300));
        }
    // The blur is applied before re-exposure, so the blurred third is exposed like the rest of the
    // picture.
    if (blurredThird >= 0)
        blurThird(img, blurredThird);
    if (setting != 0.5f) {
        MP_Params p;
        // All parameters are zeroed, so only the source setting 0.5 and the target setting are
        // non-zero.
        std::memset(&p, 0, sizeof p);
        p.p[0][0] = 0.5f;
        p.p[1][0] = setting;
        MP_ReExposeRGB48(W, H, img.data(), img.data(), 6, 6, &p);
    }
    return img;
}

bool writeTiff(const std::vector<uint16_t>& img, const QString& path)
{
    FIBITMAP* bitmap = makeRGB16(W, H, [&](int x, int y, int c) { return img[(size_t(y) * W + size_t(x)) * 3 + size_t(c)]; });
    const bool ok = saveBitmap(bitmap, FIF_TIFF, path);
    // The bitmap is freed whether or not saving succeeded.
    FreeImage_Unload(bitmap);
    return ok;
}

} // namespace

// Any failure while writing, loading or preparing returns early, before m_loaded is set.
BracketedSeries::BracketedSeries(const QString& folder, bool blurredThirds)
{
    const auto straight = [](float x, float y) { return std::pair<float, float>(x, y); };
    // Shows the scene kShiftX further right and -kShiftY further up.
    const auto shifted = [](float x, float y) {
        // For example, a pixel at (100, 50) shows the scene point (100 - kShiftX, 50 - kShiftY).
        return std::pair<float, float>(x - float(kShiftX), y - float(kShiftY));
    };
    const float t = kTurnDegrees / 180.0f * 3.14159265f, c = std::cos(t), s = std::sin(t);
    const auto turned = [=](float x, float y) {
        const float vx = x - W * 0.5f, vy = y - H * 0.5f;
        // Each pixel samples the scene turned by kTurnDegrees about the frame centre.
        return std::pair<float, float>(W * 0.5f + c * vx + s * vy, H * 0.5f - s * vx + c * vy);
    };
    const QString paths[3] = {folder + "/bracket_dark.tif", folder + "/bracket_middle.tif",
                              folder + "/bracket_bright.tif"};
    // With blurredThirds, each exposure blurs a different third, so every region is sharp in at
    // least two exposures.
    const int thirds[3] = {blurredThirds ? 0 : -1, blurredThirds ? 1 : -1, blurredThirds ? 2 : -1};
    // The reference scene is the middle exposure's content, sharp and unshifted.
    m_scene = exposureImage(0.5f, kObjectX, straight);
    if (!writeTiff(exposureImage(0.3f, kObjectX + kObjectMove, shifted, thirds[0]), paths[0]) ||
        !writeTiff(exposureImage(0.5f, kObjectX, straight, thirds[1]), paths[1]) ||
        !writeTiff(exposureImage(0.7f, kObjectX, turned, thirds[2]), paths[2]))
        return;

    CImageLoader loader;
    for (const QString& p : paths)
        loader.add(p, true);
    loader.run();
    // All three files must load, or the series stays empty.
    if (loader.m_vBitmaps.size() != 3)
        return;
    CExposure* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        FIBITMAP* bitmap = loader.m_vBitmaps[i];
        auto* e = new CExposure;
        // An exposure that fails is deleted here, since it has not been handed to the series.
        if (!e->LoadFile(paths[i], bitmap) || !e->Prepare(bitmap, loader.m_vRAWPrvLum[i])) {
            delete e;
            return;
        }
        e->InitMaps();
        made[i] = e;
        series.AppendExposure(e);
    }
    m_dark = made[0];
    m_middle = made[1];
    m_bright = made[2];
    series.UpdateMaster();
    // m_loaded is true only when the series holds all three exposures.
    m_loaded = series.m_vExposures.size() == 3;
}

namespace {
// What the rotation and shift searches of one alignment run answered, per
// exposure (by its pixels), while BracketedSeries::align lets the series run.
struct SearchLog
{
    // The original search functions are kept here, so the wrappers can call them and align() can
    // restore them.
    CAlignmentThread::Searches inner{};
    // Exposures are identified by their pixel pointers, the only identifying value the searches
    // receive.
    const uint16_t* images[3] = {};
    BracketedSeries::Outcome* out = nullptr;
    QMutex mutex;
};
// The hooks are plain function pointers with no context argument, so they reach the log through
// this global, which is set only while align() runs.
SearchLog* g_searchLog = nullptr;

void recordSearch(bool rotation, const uint16_t* exposure, int code, float before, float after, int left, int top,
                  int right, int bottom)
{
    SearchLog& log = *g_searchLog;
    // The lock serialises updates from searches that may run concurrently.
    QMutexLocker lock(&log.mutex);
    BracketedSeries::Outcome& out = *log.out;
    // The series crops to what every job's rectangle leaves.
    out.left = std::max(out.left, left);
    out.top = std::max(out.top, top);
    out.right = std::min(out.right, right);
    out.bottom = std::min(out.bottom, bottom);
    for (int i = 0; i < 3; ++i) {
        if (log.images[i] != exposure)
            continue;
        (rotation ? out.rotateCode : out.shiftCode)[i] = code;
        // A success from either stage wins and keeps its before and after values; a failure is
        // stored only while no success is recorded, so a failed rotation followed by a successful
        // shift ends as MP_SUCCESS.
        if (code == MP_SUCCESS) {
            out.code[i] = MP_SUCCESS;
            out.before[i] = before;
            out.after[i] = after;
        } else if (out.code[i] != MP_SUCCESS) {
            out.code[i] = code;
        }
    }
}

int loggedRotate(int pass, int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                 int height, int interpolation, float* before, float* after, int* left, int* top, int* right,
                 int* bottom, const uint8_t* masterBitmap)
{
    const int code = g_searchLog->inner.rotate(pass, group, scratch, master, exposure, width, height, interpolation,
                                               before, after, left, top, right, bottom, masterBitmap);
    recordSearch(true, exposure, code, *before, *after, *left, *top, *right, *bottom);
    return code;
}

int loggedShift(int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                float radiusFactor, float* before, float* after, int* left, int* top, int* right, int* bottom,
                const uint8_t* masterBitmap)
{
    const int code = g_searchLog->inner.shift(group, scratch, master, exposure, width, height, radiusFactor, before,
                                              after, left, top, right, bottom, masterBitmap);
    recordSearch(false, exposure, code, *before, *after, *left, *top, *right, *bottom);
    return code;
}
} // namespace

BracketedSeries::Outcome BracketedSeries::align()
{
    Outcome out;
    const int w = series.m_iWidth, h = series.m_iHeight;
    // The outcome starts as the whole frame, so the max/min updates can only narrow it.
    out.right = w;
    out.bottom = h;
    SSeriesOptions options = series.Options();
    options.iAlignQuality = 1;
    series.SetOptions(options);

    SearchLog log;
    log.inner = CAlignmentThread::searches();
    log.images[0] = m_dark->m_pImage;
    log.images[1] = m_middle->m_pImage;
    log.images[2] = m_bright->m_pImage;
    log.out = &out;
    g_searchLog = &log;
    // The wrappers are installed only for this run, and the saved searches are put back right
    // after Align.
    CAlignmentThread::searches().rotate = loggedRotate;
    CAlignmentThread::searches().shift = loggedShift;
    series.Align(2, true, true, false, false, false, 1.0f, 1.0f, true, 1, false, nullptr, false);
    CAlignmentThread::searches() = log.inner;
    g_searchLog = nullptr;

    // The run crops only when the common area is smaller than the frame.
    const bool cropped = series.m_iWidth == out.right - out.left && series.m_iHeight == out.bottom - out.top;
    out.resized = cropped ? MP_SUCCESS : MP_OUTOFMEMORY;
    if (cropped) {
        // The offsets accumulate, so scene() and nearMovedObject can map cropped coordinates back
        // into the uncropped scene across repeated runs.
        m_offsetX += out.left;
        m_offsetY += out.top;
    }
    return out;
}

// Every non-master copy is re-exposed toward the master's weighted average luminance; the master
// is copied unchanged.
std::vector<std::vector<uint16_t>> BracketedSeries::matchedCopies() const
{
    const int w = series.m_iWidth, h = series.m_iHeight;
    const size_t n = size_t(w) * size_t(h) * 3;
    const CExposure* master = series.m_pMaster;
    const float target = MP_GetWeightedAverageLuminance(float(w), float(h), master->m_pImage);
    std::vector<std::vector<uint16_t>> copies;
    for (const CExposure* e : {m_dark, m_middle, m_bright}) {
        // preview is a second buffer passed to the matching call together with the image.
        std::vector<uint16_t> image(e->m_pImage, e->m_pImage + n), preview = image;
        if (e != master) {
            const float current = MP_GetWeightedAverageLuminance(float(w), float(h), image.data());
            MP_MatchExposureReExpose(w, h, w, h, current, target, image.data(), preview.data());
        }
        copies.push_back(std::move(image));
    }
    return copies;
}

std::vector<uint16_t> BracketedSeries::referenceMerge() const
{
    const int w = series.m_iWidth, h = series.m_iHeight;
    const auto copies = matchedCopies();
    const CExposure* ordered[3] = {m_dark, m_middle, m_bright};
    // The lookup table is filled for the current de-ghost blend before its entries are read below.
    MP_calcSignedCurveLUT(series.Options().fDeGhostBlend);
    std::vector<uint16_t> merged(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
        int64_t sum[3] = {}, total = 0;
        for (int k = 0; k < 3; ++k) {
            // Without a ghost map the ghost value is 0.
            const int ghost = ordered[k]->m_pGhostWeightMap ? int(ordered[k]->m_pGhostWeightMap[i]) : 0;
            // After weighExposures the exposure's own weight map is used; before that, every
            // exposure gets the constant kMergeWeight.
            const int64_t map = m_weighted ? int64_t(ordered[k]->m_pWeightMap[i]) : int64_t(kMergeWeight);
            // The weight is floored at 32, so `total` is never zero and the division below is
            // defined.
            const int64_t weight = std::max<int64_t>(32, map + 2 * int64_t(MP_SignedCurveLUT[ghost + 32768]));
            total += weight;
            for (int c = 0; c < 3; ++c)
                sum[c] += weight * copies[size_t(k)][i * 3 + size_t(c)];
        }
        for (int c = 0; c < 3; ++c)
            merged[i * 3 + size_t(c)] = uint16_t(std::clamp<int64_t>(sum[c] / total, 0, 65535));
    }
    return merged;
}

std::vector<uint16_t> BracketedSeries::scene() const
{
    const int w = series.m_iWidth, h = series.m_iHeight;
    std::vector<uint16_t> out(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[size_t(y) * size_t(w) * 3], &m_scene[(size_t(y + m_offsetY) * W + size_t(m_offsetX)) * 3],
                    size_t(w) * 3 * sizeof(uint16_t));
    return out;
}

bool BracketedSeries::weighExposures(const char* kernel, const MP_Params& params)
{
    const int w = series.m_iWidth, h = series.m_iHeight;
    for (CExposure* e : {m_dark, m_middle, m_bright}) {
        // Each exposure gets a fresh copy of the parameters, since the kernel receives a writable
        // pointer.
        MP_Params p = params;
        // The first missing weight map or kernel failure returns false, leaving m_weighted unset,
        // though earlier exposures may already hold new weights.
        if (!e->m_pWeightMap ||
            OpenCLManager::instance()->executeKernel(kernel, w, h, e->m_pImage, e->m_pWeightMap, 6, 2, &p, -1, 0.0f,
                                                     1.0f) != MP_SUCCESS)
            return false;
    }
    m_weighted = true;
    return true;
}

bool BracketedSeries::nearMovedObject(int x, int y, int margin) const
{
    // Coordinates are moved into the uncropped scene, and the point counts when it lies within
    // `margin` of the object at either of its two positions.
    const int ox = x + m_offsetX, oy = y + m_offsetY;
    if (oy < kObjectY - margin || oy >= kObjectY + kObjectSize + margin)
        return false;
    for (int left : {kObjectX, kObjectX + kObjectMove})
        if (ox >= left - margin && ox < left + kObjectSize + margin)
            return true;
    return false;
}

double BracketedSeries::meanDifference(const uint16_t* a, const uint16_t* b, int width, int x0, int y0, int x1, int y1)
{
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c);
                sum += std::abs(int(a[i]) - int(b[i]));
            }
    // The sum is averaged over all pixels and all three channels of the rectangle from (x0, y0) up
    // to, but not including, (x1, y1).
    return sum / (double(x1 - x0) * double(y1 - y0) * 3.0);
}

int BracketedSeries::countSeams(const std::vector<uint16_t>& merged, const uint16_t* scene, int objectMargin) const
{
    int seams = 0;
    const int w = series.m_iWidth, h = series.m_iHeight;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (objectMargin < 0 || !nearMovedObject(x, y, objectMargin))
                seams += seamsAt(merged, scene, {}, x, y);
    return seams;
}

int BracketedSeries::countSeams(const std::vector<uint16_t>& merged, const uint16_t* scene,
                                const std::vector<std::vector<uint16_t>>& inputs, int x0, int x1) const
{
    int seams = 0;
    const int w = series.m_iWidth, h = series.m_iHeight;
    for (int y = 0; y < h; ++y)
        for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
            seams += seamsAt(merged, scene, inputs, x, y);
    return seams;
}

int BracketedSeries::seamsAt(const std::vector<uint16_t>& merged, const uint16_t* scene,
                             const std::vector<std::vector<uint16_t>>& inputs, int x, int y) const
{
    const int w = series.m_iWidth, h = series.m_iHeight;
    // The threshold is 4 % of full scale, which is 2621.
    const int limit = int(0.04 * 65535);
    const size_t a = size_t(y) * size_t(w) + size_t(x);
    int seams = 0;
    // Each pixel is compared with its right and lower neighbour; at the last column or row the
    // neighbour falls back to the pixel itself and is skipped.
    for (const size_t b : {x + 1 < w ? a + 1 : a, y + 1 < h ? a + size_t(w) : a}) {
        if (b == a)
            continue;
        for (size_t c = 0; c < 3; ++c) {
            int own = std::abs(int(scene[a * 3 + c]) - int(scene[b * 3 + c]));
            for (const auto& input : inputs)
                own = std::max(own, std::abs(int(input[a * 3 + c]) - int(input[b * 3 + c])));
            // A seam is counted per channel when the merge's step exceeds the largest step in the
            // scene or in any input by more than the threshold: a scene step of 1000 with a merged
            // step of 4000 counts, since 4000 > 3621.
            seams += std::abs(int(merged[a * 3 + c]) - int(merged[b * 3 + c])) > own + limit;
        }
    }
    return seams;
}
