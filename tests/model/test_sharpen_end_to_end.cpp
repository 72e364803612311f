// A photograph through a stack holding "Schärfen" or "Schärfen Luminance
// (HD)" at its catalogue defaults, and a tone-mapping stack whose detail
// iterations run the real sub-step kernels, all on the CPU.
#include "ModelFixture.h"
#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "model/series/CExposureSeries.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

namespace sharpen_end_to_end_test {

namespace {
// Soft light, a textured field, a few hard edges: detail to sharpen.
uint32_t landscape(int x, int y)
{
    // Sky: a vertical gradient that darkens toward the bottom.
    double r = 150 - y * 0.3, g = 170 - y * 0.25, b = 200 - y * 0.2;
    if (y > 120) {
        // Below row 120, t lies in 0..1 and gives the field fine texture.
        const double t = 0.5 + 0.5 * std::sin(x * 0.45 + y * 0.2) * std::cos(y * 0.6);
        r = 60 + 50 * t;
        g = 90 + 60 * t;
        b = 40 + 30 * t;
    }
    // A hard-edged white rectangle spanning x 201..259 and y 61..159, across the border between
    // sky and field.
    if (x > 200 && x < 260 && y > 60 && y < 160)
        r = g = b = 225; // a white wall
    // Clamps to 0..255 before packing as R<<16 | G<<8 | B.
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

SPPOperator sharpenAtDefaults()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelSharpen");
    e.Name = QStringLiteral("Schärfen");
    // Six spline control points as (x, y) pairs, all at y = 1.
    e.Params = {slot(eSLIDER, {0.5f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

SPPOperator lumHDSharpenAtDefaults()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelHDLumSharpen");
    e.Name = QStringLiteral("Schärfen Luminance (HD)");
    // Unlike plain Schärfen, this operator has a second slider before the spline.
    e.Params = {slot(eSLIDER, {0.5f}), slot(eSLIDER, {0.223f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

SPPOperator fattalWithDetail(float macro)
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelTMfattal");
    e.Name = QStringLiteral("Tonemapping Fattal");
    // macro fills the fourth slider; the test's 0.6 is the same value the hand-run passes put in
    // p[0][0].
    e.Params = {slot(eSLIDER, {0.0f}),  slot(eSLIDER, {0.501f}), slot(eSLIDER, {0.25f}),
                slot(eSLIDER, {macro}), slot(eSLIDER, {0.0f}),
                slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})};
    return e;
}

struct Photo
{
    int w = 0, h = 0;
    std::vector<uint16_t> pixels;
};

std::vector<uint16_t> process(const Photo& photo, const QList<SPPOperator>& ops)
{
    // Primes the static result buffer with the input; Process then runs the operator stack on it.
    CPostProcessing::prepareResultBuffer(photo.pixels.data(), photo.w, photo.h, 0, 0, false);
    CPostProcessing pp;
    pp.operators() = ops;
    pp.setChanged(true);
    pp.Process(photo.w, photo.h, false);
    int rw = 0, rh = 0;
    // Every operator used here must keep the image size.
    CPostProcessing::resultSize(&rw, &rh);
    EXPECT_EQ(rw, photo.w);
    EXPECT_EQ(rh, photo.h);
    const uint16_t* out = CPostProcessing::resultBuffer();
    std::vector<uint16_t> result(out, out + size_t(photo.w) * photo.h * 3);
    // Copied out before the static buffers are released.
    CPostProcessing::freeResultBuffers();
    return result;
}

std::vector<double> luminance(const std::vector<uint16_t>& img)
{
    // One Rec. 601 luma value per pixel.
    std::vector<double> l(img.size() / 3);
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = 0.299 * img[i * 3] + 0.587 * img[i * 3 + 1] + 0.114 * img[i * 3 + 2];
    return l;
}

double mean(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); }

// The sum of |Laplacian| of the luminance over the interior.
double laplacianEnergy(const std::vector<uint16_t>& img, int w, int h)
{
    const std::vector<double> l = luminance(img);
    double e = 0.0;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const size_t i = size_t(y) * w + x;
            // A 4-neighbour Laplacian; the border rows and columns are skipped so every neighbour
            // index stays in range.
            e += std::abs(4 * l[i] - l[i - 1] - l[i + 1] - l[i - size_t(w)] - l[i + size_t(w)]);
        }
    return e;
}

class SharpenEndToEnd : public ModelTest
{
protected:
    Photo loadPhoto()
    {
        SetExposureKernelRunner(nullptr);
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        // At 320x240 both the wall (x up to 259) and the textured field (y above 120) are inside
        // the image.
        FIBITMAP* bitmap = makeRGB8(320, 240, landscape);
        EXPECT_TRUE(saveBitmap(bitmap, FIF_PNG, path("photo.png"), 0));
        FreeImage_Unload(bitmap);
        series = std::make_unique<CExposureSeries>();
        VecSExp files{SExp{path("photo.png"), nullptr, -1.0f}};
        series->LoadImageFiles(files);
        Photo p;
        // On a failed load the Photo stays 0x0, which each test catches with ASSERT_GT on w.
        if (series->m_vExposures.size() != 1u || !series->m_pImage)
            return p;
        p.w = series->m_iWidth;
        p.h = series->m_iHeight;
        p.pixels.assign(series->m_pImage, series->m_pImage + size_t(p.w) * p.h * 3);
        return p;
    }
    // Held by the fixture, so the loaded series stays alive for the whole test.
    std::unique_ptr<CExposureSeries> series;
};
} // namespace

TEST_F(SharpenEndToEnd, APhotographThroughSharpenOperatorsGainsDetailAndKeepsItsBrightness)
{
    const Photo photo = loadPhoto();
    ASSERT_GT(photo.w, 0);
    struct Case
    {
        SPPOperator op;
        double gain; // least factor on the high-frequency energy
    };
    // Plain Schärfen must add at least 10% Laplacian energy; the HD luminance operator only has to
    // add some.
    const Case cases[] = {{sharpenAtDefaults(), 1.1}, {lumHDSharpenAtDefaults(), 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op.Name.toStdString());
        const std::vector<uint16_t> out = process(photo, {c.op});
        EXPECT_NE(out, photo.pixels);
        const double before = mean(luminance(photo.pixels)), after = mean(luminance(out));
        // Mean luminance stays within 1%.
        EXPECT_NEAR(after, before, 0.01 * before);
        EXPECT_GT(laplacianEnergy(out, photo.w, photo.h), c.gain * laplacianEnergy(photo.pixels, photo.w, photo.h));
    }
}

TEST_F(SharpenEndToEnd, DetailIterationsAfterToneMappingRunTheSubSteps)
{
    const Photo photo = loadPhoto();
    ASSERT_GT(photo.w, 0);
    // 0 gives plain tone mapping and 3 gives the three detail iterations; it is set back to 0
    // afterwards.
    MP_UI_SetTM3dValue(0);
    const std::vector<uint16_t> toneMapped = process(photo, {fattalWithDetail(0.6f)});
    MP_UI_SetTM3dValue(3);
    const std::vector<uint16_t> detailed = process(photo, {fattalWithDetail(0.6f)});
    MP_UI_SetTM3dValue(0);
    EXPECT_NE(detailed, toneMapped);

    // The same passes by hand on the tone-mapped image: three pairs of
    // sub-step sharpen and average, then one more sharpen, in place.
    std::vector<uint16_t> expected = toneMapped;
    // Zeroed, so only the luminance weights and the two slots set in pass carry values.
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    const int I = 3;
    // With I = 3, d = (1.7 - 1/18) * 3 ≈ 4.933, so pass k gets strength k / 4.933, from about
    // 0.203 up to 0.608.
    const float d = (1.7f - float(I - 2) / 18.0f) * float(I);
    auto pass = [&](const char* name, int k) {
        // 0.6 matches the macro slider given to the Fattal operator.
        p->p[0][0] = 0.6f;
        p->p[1][0] = float(k) / d;
        // Source and destination are the same buffer, so each pass works in place on the previous
        // pass's output.
        ASSERT_EQ(MP_CalcKernelByName(name, photo.w, photo.h, expected.data(), expected.data(), 6, 6, p.get(), -1,
                                      0.0f, 0.0f),
                  MP_SUCCESS);
    };
    for (int k = 1; k <= I; ++k) {
        pass("MP_calcPixelSubSharpen", k);
        pass("MP_calcPixelSubDeNoiseAverage", k);
    }
    // The closing sharpen reuses the strength of the last iteration, 3/d.
    pass("MP_calcPixelSubSharpen", I);
    // Exact equality: the stack must run these kernels with these strengths in this order.
    EXPECT_EQ(detailed, expected);
}

} // namespace sharpen_end_to_end_test
