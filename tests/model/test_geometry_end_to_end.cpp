// "Drehung" through the whole road: a photograph file loaded into a series
// and turned by 30 degrees in a stack, against the turn worked out here from
// its formulas (single precision, the second sine table, the 14-bit bilinear).
#include "ModelFixture.h"
#include "model/postprocessing/SPPOperator.h"

#include <cmath>
#include <vector>

namespace {
// Builds a smooth test picture from crossed sine and cosine waves; t stays within 0 to 1, so red
// runs 60 to 180, green 90 to 190 and blue falls from 140 to 80, and the clamp is never reached.
uint32_t hills(int x, int y)
{
    const double t = 0.5 + 0.25 * std::sin(x * 0.05) + 0.25 * std::cos(y * 0.07);
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(60 + 120 * t) << 16) | (c(90 + 100 * t) << 8) | c(140 - 60 * t);
}

// The turned picture by the operator's formulas.
std::vector<uint16_t> turned(const std::vector<uint16_t>& src, int w, int h, float slider)
{
    // The table has 65536 entries and is read with idx & 0xFFFF below, so any index, negative or
    // past the end, wraps into it.
    std::vector<float> S(65536);
    for (int i = 0; i < 65536; ++i)
        S[size_t(i)] = std::sin(float(i) * 9.5875264e-05f);
    // For the test's slider 0.5 - 1/12 = 0.41667 this is (1 - 0.41667 - 0.75) * 2 * 3.1415927 =
    // -0.16667 * 6.2832, about -1.047.
    const float a = (1.0f - slider - 0.75f) * 2.0f * 3.1415927f;
    const float cx = float(w) * 0.5f, cy = float(h) * 0.5f;
    std::vector<uint16_t> out(src.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = float(x) - cx, dy = float(y) - cy;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float rs = (1.0f / 1.0f) * 0.9995f * r;
            // The angle of the pixel plus the turn is scaled to a table index; the int cast
            // truncates toward zero, and the masks on the next two lines fold negative indices
            // back into the table.
            const int idx = int((std::atan2(dy, dx) + a + rs * 0.0f) * 10430.378f);
            const float sx = cx - rs * S[size_t(idx & 0xFFFF)];
            // The second coordinate reads the entry a quarter of the table, 16384 steps, further
            // on.
            const float sy = cy + rs * S[size_t((idx + 16384) & 0xFFFF)];
            // A source outside the picture leaves the output pixel at its initial 0, which is why
            // the test expects black corners.
            if (!(sx >= 0.0f && sx < float(w) && sy >= 0.0f && sy < float(h)))
                continue;
            const int ix = int(sx), iy = int(sy);
            // The fractions are kept in 14 bits: a source x of 12.25 gives ix 12 and fx 4096.
            const int fx = int((sx - float(ix)) * 16384.0f), fy = int((sy - float(iy)) * 16384.0f);
            // On the last column or row the right or lower neighbour is clamped to the pixel
            // itself.
            const int ix1 = std::min(ix + 1, w - 1), iy1 = std::min(iy + 1, h - 1);
            for (int c = 0; c < 3; ++c) {
                auto at = [&](int xx, int yy) { return int(src[(size_t(yy) * w + size_t(xx)) * 3 + size_t(c)]); };
                // Blends vertically first, then horizontally, each step with a truncating shift:
                // for fy 8192 and values 100 and 201, L is 301 * 8192 >> 14 = 150.
                const int L = (at(ix, iy) * (16384 - fy) + at(ix, iy1) * fy) >> 14;
                const int R = (at(ix1, iy) * (16384 - fy) + at(ix1, iy1) * fy) >> 14;
                out[(size_t(y) * w + size_t(x)) * 3 + size_t(c)] = uint16_t((L * (16384 - fx) + R * fx) >> 14);
            }
        }
    return out;
}
} // namespace

TEST_F(ModelTest, APhotographTurnedByThirtyDegrees)
{
    FIBITMAP* photo = makeRGB8(200, 140, hills);
    ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, path("photo.jpg"), JPEG_QUALITYSUPERB));
    FreeImage_Unload(photo);

    const float slider = 0.5f - 1.0f / 12.0f; // (0.5 - p) x 360 degrees
    const SPPOperator turn = stackEntry("MP_calcPixelRotate", "Drehung",
                                        {slot(eSLIDER, {slider}), slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.0f}),
                                         slot(ePOS, {0.5f, 0.5f}), slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})});
    // run.input is the picture as loaded and run.output the picture after the stack, so the
    // reference below is computed from the loaded pixels and JPEG losses do not enter the
    // comparison.
    const StackRun run = runPictureThroughStack(path("photo.jpg"), {turn});
    ASSERT_FALSE(run.output.empty());
    const int w = run.width, h = run.height;
    // At this turn every corner's source falls outside the frame, so all three channels there must
    // be 0.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(px(run.output, w, x, y)[c], 0) << "corner " << x << " " << y;
    const std::vector<uint16_t> expected = turned(run.input, w, h, slider);
    int worst = 0;
    // Only the middle half in each direction is compared, and there every channel must lie within
    // one unit of the reference.
    for (int y = h / 4; y < 3 * h / 4; ++y)
        for (int x = w / 4; x < 3 * w / 4; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(px(run.output, w, x, y)[c]) - int(px(expected, w, x, y)[c])));
    EXPECT_LE(worst, 1);
    EXPECT_NE(run.output, run.input);
}
