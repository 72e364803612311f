// What the drawing, painting and generated-image kernels share: the same bytes for every
// thread count and in place, the source kept verbatim where the area-mask
// opacity is 0, nothing written after an abort, progress reported.
#include "ArtisticCellRecords.h"
#include "DrawingKernelRecords.h"
#include "ProgressRecorder.h"

#include "engine/steps/MP_AreaMasks.h"

#include <functional>

namespace artistic_drawing_shared_test {

namespace {

using drawing::Image;
using ArtDrawingShared = art_cells::KernelTest;

// A kernel's name and a factory that builds its default record.
struct Kernel
{
    const char* name;
    std::function<RecordBuilder()> record;
};

const std::vector<Kernel>& kernels()
{
    // The drawing kernels come from shared record builders; the generated-image kernels build
    // theirs here.
    static const std::vector<Kernel> all = {
        {drawing::pencil, [] { return drawing::pencilRecord(); }},
        {drawing::colorPencil, [] { return drawing::pencilRecord(0.5f, 0.8f, 0.7f); }},
        {drawing::comic, [] { return drawing::comicRecord(0.3f, 0.5f, 0.4f, 0.6f); }},
        {drawing::oil, [] { return drawing::oilRecord(0.05f); }},
        {drawing::abstract, [] { return drawing::abstractRecord(0.3f, 0.4f); }},
        {drawing::light, [] { return drawing::lightRecord(0.8f, 0.2f, 0.7f, 0.4f, 0.3f, 0.5f); }},
        {"MP_calcPixelMandelbrot",
         [] {
             RecordBuilder b = drawing::base();
             b.slider(0, 0.0241f).slider(2, 0.25f).position(3, 0.4f, 0.5f).colour(4, 0.5f, 0.7f, 0.7f);
             // combo returns a reference, so std::move lets the builder be moved out instead of
             // copied.
             return std::move(b.combo(5, 0.0f, 100.0f));
         }},
        {"MP_calcPixelKaleidoskop",
         [] {
             RecordBuilder b = drawing::base();
             b.slider(0, 0.25f).slider(1, 0.3f).slider(2, 0.4f).slider(3, 0.5f).position(4, 0.4f, 0.6f);
             return std::move(b.combo(5, 0.0f, 100.0f));
         }},
        {"MP_calcPixelBubble",
         [] {
             RecordBuilder b = drawing::base();
             b.slider(0, 0.3f).slider(1, 0.5f).position(2, 0.65f, 0.35f);
             return std::move(b.combo(3, 0.0f, 100.0f));
         }},
        {"MP_calcPixelPolygonize",
         [] {
             RecordBuilder b = drawing::base();
             b.slider(1, 0.2f).slider(2, 0.5f).slider(3, 1.0f).slider(4, 0.5f).slider(5, 0.3f).slider(6, 0.1f);
             b.colour(7, 0.1f, 0.1f, 0.1f).combo(8, 0.0f, 100.0f);
             MP_calcKernelWidths(1, &b.record());
             return b;
         }},
    };
    return all;
}

TEST_F(ArtDrawingShared, SameBytesForEveryThreadCountAndInPlace)
{
    // 61 x 150: several passes at one thread, empty bands at 16.
    const int w = 61, h = 150;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels())
        for (int blended : {0, 1}) {
            // In the blended case the mask goes to the kernel's geometry slot and mode 12 at 60 %
            // to its combo slot.
            EXPECT_TRUE(kit::sameForEveryRun(k.name, src, w, h, [&] {
                RecordBuilder b = k.record();
                if (blended) {
                    const drawing::Slots s = drawing::slotsOf(k.name);
                    MaskSetValues m;
                    // A mask half the image wide leaves part of the image outside it.
                    m.width = 0.5f;
                    b.maskSet(s.geometry, 0, m).combo(s.combo, 12.0f, 60.0f);
                }
                return b.record();
            })) << k.name << (blended ? " blended" : "");
        }
}

TEST_F(ArtDrawingShared, ZeroMaskOpacityKeepsTheSourceVerbatim)
{
    const int w = 48, h = 36;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels()) {
        RecordBuilder b = k.record();
        const drawing::Slots s = drawing::slotsOf(k.name);
        MaskSetValues m;
        // A 0.3 x 0.3 mask leaves most of the image at opacity 0.
        m.width = 0.3f;
        m.height = 0.3f;
        b.maskSet(s.geometry, 0, m);
        const Image out = kit::run(k.name, src, w, h, b.record());
        // Evaluates the same mask as the kernel, so the test can read each pixel's opacity.
        MP_prepareGeometry(w, h, s.geometry, &b.record());
        int outside = 0, changed = 0;
        for (int y = 0; y < h; ++y) {
            const MP_GeometryRow row = MP_geometryRow(y);
            for (int x = 0; x < w; ++x) {
                const bool same = std::equal(kit::at(out, w, x, y), kit::at(out, w, x, y) + 3, kit::at(src, w, x, y));
                // Where opacity is 0 or below the output must be the source pixel exactly;
                // elsewhere a changed pixel is counted.
                if (MP_geometryOpacity(x, row) <= 0.0f) {
                    ++outside;
                    EXPECT_TRUE(same) << k.name << " at " << x << "," << y;
                } else if (!same) {
                    ++changed;
                }
            }
        }
        EXPECT_GT(outside, 0) << k.name;
        // Each kernel must change at least one pixel inside the mask, so keeping the source
        // everywhere would fail.
        EXPECT_GT(changed, 0) << k.name;
    }
}

TEST_F(ArtDrawingShared, AbortBeforeTheCallWritesNothing)
{
    const int w = 30, h = 20;
    const Image src = kit::random(w, h, 4);
    for (const Kernel& k : kernels()) {
        // 77 is a sentinel: any other value means the kernel wrote.
        Image out(src.size(), 77);
        const RecordBuilder b = k.record();
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(k.name, w, h, src.data(), out.data(), 6, 6,
                                          &const_cast<RecordBuilder&>(b).record(), -1, 0.0f, 1.0f);
        // Clearing the flag keeps the next kernel from being aborted.
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << k.name;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 77; })) << k.name;
    }
}

TEST_F(ArtDrawingShared, ProgressEndsAtTheEndOfTheSpan)
{
    // A tall image of 600 rows gives several progress reports.
    const int w = 40, h = 600;
    const Image src = art_cells::pictureLike(w, h);
    for (const Kernel& k : kernels()) {
        ProgressRecorder recorder;
        Image out;
        RecordBuilder b = k.record();
        // Step 3, starting at 0.2 over a span of 0.5, so the span ends at 0.7; the target starts
        // as a copy of the source.
        ASSERT_EQ(MP_CalcKernelByName(k.name, w, h, src.data(), (out = src).data(), 6, 6, &b.record(), 3, 0.2f, 0.5f),
                  MP_SUCCESS);
        ASSERT_FALSE(recorder.reports.empty()) << k.name;
        float last = 0.0f;
        for (const auto& r : recorder.reports) {
            EXPECT_EQ(r.step, 3);
            // Reports may repeat a value but must never go back.
            EXPECT_GE(r.fraction, last) << k.name;
            last = r.fraction;
        }
        // The bubble tea reports by raster rows only, never a final step.
        if (std::string(k.name) == "MP_calcPixelBubble")
            EXPECT_LE(last, 0.7f);
        else
            EXPECT_FLOAT_EQ(last, 0.7f) << k.name;
    }
}

} // namespace

} // namespace artistic_drawing_shared_test
