// The panorama projection against a per-pixel reference of its formulas, on a
// panorama whose red channel holds its column and green its row in the high
// byte: exact tiles match it, interpolated tiles lie within a pixel, the
// seam and the poles are exact, and no read leaves the panorama.
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_PanoramaView.h"
#include "engine/pixels/MP_ViewRender.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace panorama_render_test {

namespace {

using Display = std::vector<uint32_t>;

// The panorama is 256 wide so that each column's number fits the red high byte unchanged, and 128
// high for the same reason with rows in green.
constexpr int kPanoW = 256;
constexpr int kPanoH = 128;
// Fills the output before rendering, so any pixel still holding it was never written; its top byte
// is not 0xFF, unlike drawn pixels.
constexpr uint32_t kUntouched = 0x12345678u;
constexpr float kPi = 3.14159265358979323846f;

// Red: column, green: row, blue: 0x40 in the high bytes; the low bytes are
// half way, so a float round trip of a sample cannot change its high byte.
Image ColumnRowPanorama(int w = kPanoW, int h = kPanoH)
{
    // Each sample is the value's low byte shifted up, ORed with 0x80: column 200 gives red 0xC880,
    // row 5 gives green 0x0580, and blue is always 0x4080.
    return makeRGB48(w, h, [](int x, int y, int c) { return ((c == 0 ? x : c == 1 ? y : 0x40) & 0xFF) << 8 | 0x80; });
}

// Yaw and pitch are in radians; W and H are the output size in pixels.
struct View
{
    float yaw, pitch, zoom;
    int W, H;
};

std::string Describe(const View& v)
{
    return "yaw " + std::to_string(v.yaw) + " pitch " + std::to_string(v.pitch) + " zoom " + std::to_string(v.zoom) +
           " " + std::to_string(v.W) + "x" + std::to_string(v.H);
}

struct Ray
{
    float x, y, z;
};
struct Pos
{
    float x, y;
};

// The projection written out from its definition: corner rays on the plane at
// distance 0.7, interpolated down the left and right edges and then across.
class Reference
{
public:
    // Builds the four corner rays of the view plane: ray(u, w) puts u vertically and w
    // horizontally on the plane at distance 0.7, turned by pitch and then yaw. Corners lie at
    // ±0.5/zoom and ±1/zoom, so a larger zoom narrows the view. At yaw 0 and pitch 0 the ray is
    // (w, -u, 0.7).
    Reference(const View& v, int Wp, int Hp) : m_v(v), m_Wp(Wp), m_Hp(Hp)
    {
        const float sp = std::sin(v.pitch), cp = std::cos(v.pitch), sy = std::sin(v.yaw), cy = std::cos(v.yaw);
        auto ray = [&](float u, float w) {
            return Ray{sy * sp * u + cy * w - 0.7f * sy * cp, -cp * u - 0.7f * sp, sy * w - cy * sp * u + 0.7f * cy * cp};
        };
        m_c[0][0] = ray(-0.5f / v.zoom, -1.0f / v.zoom);
        m_c[0][1] = ray(-0.5f / v.zoom, 1.0f / v.zoom);
        m_c[1][0] = ray(0.5f / v.zoom, -1.0f / v.zoom);
        m_c[1][1] = ray(0.5f / v.zoom, 1.0f / v.zoom);
    }
    // Interpolates the corner rays, first down both side edges by the row fraction, then across by
    // the column fraction. It maps the unnormalised ray to longitude atan2(z, x) and latitude asin
    // of its normalised y, then to panorama coordinates. For the centre ray (0, 0, 0.7) that gives
    // lambda π/2 and phi 0, so x = 0.25·Wp and y = 0.5·Hp.
    Pos At(int r, int c) const
    {
        auto lerp = [](Ray a, Ray b, float t) {
            return Ray{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
        };
        // Row H and column W give the bottom and right edges exactly, so tile corners at r + T or
        // c + T are still defined; beyond them the lerp extrapolates.
        const float fr = float(r) / float(m_v.H);
        const Ray p = lerp(lerp(m_c[0][0], m_c[1][0], fr), lerp(m_c[0][1], m_c[1][1], fr), float(c) / float(m_v.W));
        const float lambda = std::atan2(p.z, p.x);
        const float phi = std::asin(p.y / std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
        return {(0.5f - lambda / (2.0f * kPi)) * float(m_Wp), (0.5f - phi / kPi) * float(m_Hp)};
    }
    // The nearest panorama pixel after truncation, wrapped into the panorama.
    static int Wrap(float p, int size)
    {
        // int() truncates toward zero and % keeps the sign, so negatives need the correction: -3.2
        // in 256 gives -3, then 253; 300.7 gives 44.
        const int i = int(p) % size;
        return i < 0 ? i + size : i;
    }
    // Both coordinates wrap, so y equal to Hp, the south pole, reads row 0.
    uint32_t ExactPixel(const Image& pano, int r, int c) const
    {
        const Pos p = At(r, c);
        const uint16_t* s = pixelAt(pano, m_Wp, Wrap(p.x, m_Wp), Wrap(p.y, m_Hp));
        return MP_DisplayPixel(s[0], s[1], s[2]);
    }
    // A tile whose corners span half the panorama's width or come within 5 %
    // of a pole needs every pixel projected.
    bool TileIsExact(int r, int c, int T) const
    {
        // Takes the tile's four corners; on the last partial column of tiles c + T may pass W and
        // is then extrapolated.
        const Pos p[4] = {At(r, c), At(r, c + T), At(r + T, c), At(r + T, c + T)};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Pos& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        // A tile counts as interpolated only when its x span is under half the panorama and all y
        // lie strictly between 5 % and 95 % of the height. For Hp 128 that is 6.4 < y < 121.6. A
        // tile crossing the seam jumps from about 255 to 0 in x, so it is exact.
        return !(maxX - minX < float(m_Wp) * 0.5f && minY > 0.05f * float(m_Hp) && maxY < 0.95f * float(m_Hp));
    }

private:
    View m_v;
    int m_Wp, m_Hp;
    // The first index picks the top or bottom edge, the second the left or right edge.
    Ray m_c[2][2];
};

// Stride S of 0 means rows are packed at W. Wp and Hp are passed apart from the image so callers
// can give sizes that do not match it.
Display Render(const View& v, const Image& pano, int S = 0, int Wp = kPanoW, int Hp = kPanoH)
{
    const int stride = S ? S : v.W;
    Display out(size_t(stride) * size_t(v.H), kUntouched);
    MP_RenderPanoramaView(v.yaw, v.pitch, v.zoom, v.W, v.H, stride, Wp, Hp, pano.data(), out.data());
    return out;
}

// Bits 16–23 and 8–15 of a display pixel hold the high bytes of red and green, which are the
// panorama column and row.
int RedOf(uint32_t p) { return int((p >> 16) & 0xFF); }
int GreenOf(uint32_t p) { return int((p >> 8) & 0xFF); }

class PanoramaRender : public PixelEngineTest
{
};

// Tiles counted by path, so each case shows which paths it exercised.
struct PathCount
{
    int exact = 0;
    int fast = 0;
};

// Only full tile rows are checked (r + T ≤ H), while the last column of tiles may be partial. Each
// tile stops after three failing pixels to keep the output short.
PathCount CheckAgainstReference(const View& v, const Image& pano)
{
    SCOPED_TRACE(Describe(v));
    const Display out = Render(v, pano);
    const Reference ref(v, kPanoW, kPanoH);
    // The tile size the test assumes: 16 below a view width of 1600, else 32.
    const int T = v.W < 1600 ? 16 : 32;
    PathCount count;
    for (int r = 0; r + T <= v.H; r += T) {
        for (int c = 0; c < v.W; c += T) {
            const bool exact = ref.TileIsExact(r, c, T);
            ++(exact ? count.exact : count.fast);
            int faults = 0;
            for (int i = 0; i < T && faults < 3; ++i) {
                for (int k = 0; k < T && c + k < v.W && faults < 3; ++k) {
                    const uint32_t got = out[size_t(r + i) * size_t(v.W) + size_t(c + k)];
                    if (exact) {
                        if (got != ref.ExactPixel(pano, r + i, c + k)) {
                            ++faults;
                            ADD_FAILURE() << "exact tile pixel (" << c + k << ", " << r + i << ")";
                        }
                        continue;
                    }
                    // The shown pixel is the truncated interpolated position:
                    // within one pixel of the projection it lies in (p - 2, p + 1].
                    const Pos p = ref.At(r + i, c + k);
                    // Clamps the projection into [0, size) and accepts shown values in (e − 2, e +
                    // 1]. For e = 100.4 that accepts 99, 100 and 101.
                    auto near = [](int shown, float exact, int size) {
                        const float e = std::clamp(exact, 0.0f, float(size) - 0.001f);
                        return float(shown) > e - 2.0f && float(shown) <= e + 1.0f;
                    };
                    // The mask keeps alpha and blue's high byte, which must be 0xFF and 0x40 on
                    // every drawn pixel.
                    if (!near(RedOf(got), p.x, kPanoW) || !near(GreenOf(got), p.y, kPanoH) ||
                        (got & 0xFF0000FFu) != 0xFF000040u) {
                        ++faults;
                        ADD_FAILURE() << "interpolated pixel (" << c + k << ", " << r + i << ") shows column "
                                      << RedOf(got) << " row " << GreenOf(got) << ", the projection " << p.x << ", "
                                      << p.y;
                    }
                }
            }
        }
    }
    return count;
}

} // namespace

// The centre ray does not depend on zoom, so every view shows column 64 (256/4) and row 64
// (128/2). The 1664-wide view uses 32-pixel tiles.
TEST_F(PanoramaRender, StraightAheadTheViewCentreShowsAQuarterOfTheWidthAtHalfHeight)
{
    const Image pano = ColumnRowPanorama();
    for (const View v : {View{0, 0, 1, 256, 128}, View{0, 0, 2.5f, 320, 192}, View{0, 0, 0.7f, 1664, 832}}) {
        SCOPED_TRACE(Describe(v));
        const Display out = Render(v, pano);
        const uint32_t centre = out[size_t(v.H / 2) * size_t(v.W) + size_t(v.W / 2)];
        EXPECT_EQ(RedOf(centre), 64);
        EXPECT_EQ(GreenOf(centre), 64);
        EXPECT_EQ(centre >> 24, 0xFFu);
    }
}

TEST_F(PanoramaRender, ExactTilesMatchTheFormulasAndInterpolatedOnesLieWithinAPixel)
{
    const Image pano = ColumnRowPanorama();
    struct Case
    {
        View view;
        bool needsExact; // the view holds the seam or a pole
    };
    // Every case must use the interpolated path; only flagged cases must also produce exact tiles.
    const Case cases[] = {
        {{0, 0, 1, 256, 128}, false},
        {{0.7f, 0.4f, 1.7f, 320, 160}, false},
        {{kPi / 2, 0, 1, 256, 128}, true},            // the seam in the middle
        {{2.17f, -0.3f, 1.2f, 256, 96}, true},        // the seam off centre
        {{0.3f, kPi / 2, 1, 1024, 512}, true},        // straight up
        {{-1.0f, -kPi / 2, 1.4f, 1024, 512}, true},   // straight down
        {{-1.57f, 1.2f, 0.8f, 1152, 576}, true},      // near a pole, wide
        {{1.0f, 0.2f, 1, 1600, 800}, true},           // tiles of 32
    };
    for (const Case& c : cases) {
        const PathCount paths = CheckAgainstReference(c.view, pano);
        EXPECT_GT(paths.fast, 0) << Describe(c.view);
        if (c.needsExact) {
            EXPECT_GT(paths.exact, 0) << Describe(c.view);
        }
    }
}

// At yaw π/2 the centre ray's x is −0.7 and its z follows w, so longitude passes ±π mid-row and
// the red value drops from about 255 to 0 once.
TEST_F(PanoramaRender, AcrossTheSeamNoBandOfColumnsInBetweenAppears)
{
    // Looking along the seam, the centre row runs from the right edge of the
    // panorama straight on into its left edge.
    const Image pano = ColumnRowPanorama();
    const View v{kPi / 2, 0, 1, 256, 128};
    const Display out = Render(v, pano);
    const uint32_t* row = out.data() + size_t(64) * size_t(v.W);
    int wraps = 0;
    for (int c = 1; c < v.W; ++c) {
        const int step = RedOf(row[c]) - RedOf(row[c - 1]);
        // A drop below −128 can only be the wrap; any other step must stay within two columns.
        if (step < -128)
            ++wraps;
        else
            EXPECT_LE(std::abs(step), 2) << "column " << c;
    }
    EXPECT_EQ(wraps, 1);
}

// With 300 rows the test expects only 288 (9 × 32) to be drawn. Stride 270 leaves columns 256 to
// 269 of each row outside the view.
TEST_F(PanoramaRender, RowsBelowTheLastMultipleOf32AndColumnsBeyondTheViewStayUntouched)
{
    const Image pano = ColumnRowPanorama();
    const View v{0.4f, 0.1f, 1, 256, 300};
    const int S = 270;
    const Display out = Render(v, pano, S);
    for (int r = 0; r < v.H; ++r) {
        for (int c = 0; c < S; ++c) {
            const uint32_t p = out[size_t(r) * S + size_t(c)];
            if (r < 288 && c < v.W) {
                ASSERT_EQ(p >> 24, 0xFFu) << c << ", " << r;
            } else {
                ASSERT_EQ(p, kUntouched) << c << ", " << r;
            }
        }
    }
}

// The engine is restarted at 1, 3 and 64 threads; the wide, short second view gives few tile rows
// to share.
TEST_F(PanoramaRender, TheOutputIsTheSameForEveryThreadCount)
{
    const Image pano = ColumnRowPanorama();
    for (const View v : {View{kPi / 2, 0.9f, 1.1f, 320, 224}, View{2.0f, -0.5f, 0.9f, 1664, 96}}) {
        SCOPED_TRACE(Describe(v));
        std::vector<Display> results;
        for (const int threads : {1, 3, 64}) {
            startEngine(threads);
            results.push_back(Render(v, pano));
        }
        EXPECT_EQ(results[0], results[1]);
        EXPECT_EQ(results[0], results[2]);
    }
}

// Degenerate panorama sizes are expected to fill the view with the background; a missing buffer or
// an invalid view size or stride must write nothing. The 70 × 64 buffer covers every stride used.
TEST_F(PanoramaRender, AnEmptyPanoramaGivesTheBackgroundAndMissingBuffersNothing)
{
    const Image pano = ColumnRowPanorama();
    const uint32_t background = 0xFF000000u | uint32_t(MP_UI_GetBackgroundColor());
    EXPECT_EQ(background, 0xFF2E2E2Eu);
    struct Case
    {
        const char* name;
        int W, H, S, Wp, Hp;
        bool panorama, output;
        bool drawn;
    };
    const Case cases[] = {
        {"no columns", 64, 64, 70, 0, kPanoH, true, true, true},
        {"no rows", 64, 64, 70, kPanoW, 0, true, true, true},
        {"negative size", 64, 40, 70, -5, -5, true, true, true},
        {"no panorama", 64, 64, 64, kPanoW, kPanoH, false, true, false},
        {"no view width", 0, 64, 64, kPanoW, kPanoH, true, true, false},
        {"negative view height", 64, -32, 64, kPanoW, kPanoH, true, true, false},
        {"stride below the width", 64, 64, 32, kPanoW, kPanoH, true, true, false},
        {"no output", 64, 64, 64, kPanoW, kPanoH, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Display out(size_t(70) * 64, kUntouched);
        MP_RenderPanoramaView(0.3f, 0.2f, 1, c.W, c.H, c.S, c.Wp, c.Hp, c.panorama ? pano.data() : nullptr,
                              c.output ? out.data() : nullptr);
        for (int r = 0; r < 64; ++r)
            for (int k = 0; k < 70; ++k) {
                // A drawn pixel lies in the view only within its own W and H, so the "negative
                // size" case leaves rows 40 to 63 untouched.
                const bool inView = c.drawn && r < c.H && k < c.W;
                ASSERT_EQ(out[size_t(r) * 70 + size_t(k)], inView ? background : kUntouched) << k << ", " << r;
            }
    }
}

namespace {
// A panorama in its own mapping with an inaccessible page right after its
// last sample, or right before its first: any read outside it faults.
class GuardedPanorama
{
public:
    // Maps the data pages plus one guard page on each side and makes the guards inaccessible. For
    // 250 × 125 the samples take 187500 bytes, which is 46 pages of 4096, so 48 pages are mapped.
    GuardedPanorama(int w, int h, bool guardAfter) : m_w(w), m_h(h)
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        const size_t bytes = size_t(w) * size_t(h) * 3 * sizeof(uint16_t);
        const size_t dataPages = (bytes + page - 1) / page;
        m_size = (dataPages + 2) * page;
        void* base = mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // On failure the pixel pointer stays null, which the test asserts against.
        if (base == MAP_FAILED) {
            m_base = nullptr;
            return;
        }
        m_base = static_cast<uint8_t*>(base);
        mprotect(m_base, page, PROT_NONE);
        mprotect(m_base + (dataPages + 1) * page, page, PROT_NONE);
        // With guardAfter the samples end exactly where the trailing guard page starts; otherwise
        // they start right after the leading one. Both offsets are even, so the uint16_t alignment
        // holds.
        uint8_t* first = guardAfter ? m_base + (dataPages + 1) * page - bytes : m_base + page;
        m_pixels = reinterpret_cast<uint16_t*>(first);
        const Image content = ColumnRowPanorama(w, h);
        std::memcpy(m_pixels, content.data(), bytes);
    }
    ~GuardedPanorama()
    {
        if (m_base)
            munmap(m_base, m_size);
    }
    GuardedPanorama(const GuardedPanorama&) = delete;
    GuardedPanorama& operator=(const GuardedPanorama&) = delete;
    const uint16_t* Pixels() const { return m_pixels; }

private:
    int m_w, m_h;
    size_t m_size = 0;
    uint8_t* m_base = nullptr;
    uint16_t* m_pixels = nullptr;
};
} // namespace

// Infinite, NaN, zero and negative zooms, huge angles and tiny panoramas must neither read past
// the guards nor leave the first or last output pixel unwritten.
TEST_F(PanoramaRender, NoReadLeavesThePanoramaWhateverTheAnglesAndZoom)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const View views[] = {
        {0, 0, 1, 256, 128},          {kPi / 2, 0, 1, 256, 128},   {kPi, kPi / 2, 1, 256, 128},
        {-kPi, -kPi / 2, 1, 256, 128}, {0.5f, 0.3f, 1e-6f, 256, 128}, {0.5f, 0.3f, 1e6f, 256, 128},
        {0.5f, 0.3f, 1e30f, 256, 128}, {0.5f, 0.3f, 1e-30f, 256, 128}, {1.0f, 0.2f, 0, 256, 128},
        {1.0f, 0.2f, -0.7f, 256, 128}, {1.0f, 0.2f, inf, 256, 128},  {1.0f, 0.2f, nan, 256, 128},
        {1e9f, 7.0f, 1, 256, 128},     {nan, nan, 1, 256, 128},     {-3.0f, 1.5f, 0.01f, 1600, 64},
        {2.2f, -1.55f, 0.05f, 256, 128},
    };
    // Sizes whose rows do not fill whole pages, with the guard after and before.
    for (const bool guardAfter : {true, false}) {
        // Sizes like 7 × 3 and 1 × 1 do not fill a page, so only the guard on the chosen side sits
        // next to the samples.
        for (const auto& [w, h] : {std::pair{250, 125}, std::pair{7, 3}, std::pair{1, 1}}) {
            GuardedPanorama pano(w, h, guardAfter);
            ASSERT_NE(pano.Pixels(), nullptr);
            for (const View& v : views) {
                SCOPED_TRACE(Describe(v) + " of " + std::to_string(w) + "x" + std::to_string(h));
                Display out(size_t(v.W) * size_t(v.H), kUntouched);
                MP_RenderPanoramaView(v.yaw, v.pitch, v.zoom, v.W, v.H, v.W, w, h, pano.Pixels(), out.data());
                EXPECT_EQ(out.front() >> 24, 0xFFu);
                EXPECT_EQ(out.back() >> 24, 0xFFu);
            }
        }
    }
}

} // namespace panorama_render_test
