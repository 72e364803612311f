// The mended cases of the view renderers in one table: each returns its code
// and leaves the buffers outside what it may write alone. And the banded
// renderers not covered elsewhere, for every thread count.
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_SequenceViews.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/pixels/MP_ToolViews.h"
#include "engine/pixels/MP_ViewRender.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {
// Fixture that frees every UI texture before handing over to the base teardown, so a slot filled
// by one test, such as slot 3 in the thread-count test, does not survive into the next.
class ViewRendererBadInput : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        MP_UI_FreeAllTextures();
        PixelEngineTest::TearDown();
    }
};
// Every output slot holds this value before each case; any slot at or beyond a case's writable
// count that no longer holds it was written out of bounds.
constexpr uint32_t kGuard = 0xDEADBEEFu;
} // namespace

TEST_F(ViewRendererBadInput, EveryMendedCaseReturnsItsCodeWithinItsBuffers)
{
    // One 16 x 16 RGB48 source serves every case; frames points at it for the film strip, and
    // noFrame holds a single null pointer for the null-frame case.
    const Image img = patternRGB48(16, 16);
    const uint16_t* frames[] = {img.data()};
    const uint16_t* noFrame[] = {nullptr};
    // 8 x 8 pixels of output and a guard row after them.
    std::vector<uint32_t> out;
    Image image16;
    // Each lambda captures out by reference and reads out.data() only when called, so it sees the
    // buffer refilled at the top of the loop, not the empty vector that exists when the table is
    // built.
    const struct
    {
        const char* what;
        std::function<int()> call;
        int code;
        // For example, the 3 x 4 histogram may write pixels 0 to 11, so slots 12 to 71 must still
        // hold kGuard afterwards; 0 means no slot may change.
        size_t writable; // output pixels the call may write
    } cases[] = {
        {"histogram 3 x 4: edge lines only",
         [&] { return MP_DrawHistogram(img.data(), out.data(), 3, 16, 16, 3, 4, true, true, true, true, true, 1); },
         MP_SUCCESS, 3 * 4},
        {"histogram of width 0",
         [&] { return MP_DrawHistogram(img.data(), out.data(), 8, 16, 16, 0, 8, true, true, true, true, false, 1); },
         MP_SUCCESS, 0},
        {"histogram of height -1",
         [&] { return MP_DrawHistogram(img.data(), out.data(), 8, 16, 16, 8, -1, true, true, true, true, false, 1); },
         MP_SUCCESS, 0},
        {"film strip, frame too tall", [&] { return MP_DrawFilmStrip(1, 400, 8, 8, 1, frames, out.data(), 1); },
         MP_SUCCESS, 64},
        {"film strip, no frames", [&] { return MP_DrawFilmStrip(16, 16, 8, 8, 0, frames, out.data(), 0); },
         MP_SUCCESS, 64},
        {"film strip, null frame", [&] { return MP_DrawFilmStrip(16, 16, 8, 8, 1, noFrame, out.data(), 0); },
         MP_ZEROPOINTER, 0},
        {"radar, null source",
         [&] { return MP_DrawRadarThumbnail(out.data(), 8, 8, 8, 0.5f, 0.5f, 16, 16, nullptr, img.data(), 0, 1); },
         MP_ZEROPOINTER, 0},
        {"radar, null result",
         [&] { return MP_DrawRadarThumbnail(out.data(), 8, 8, 8, 0.5f, 0.5f, 16, 16, img.data(), nullptr, 1, 1); },
         MP_ZEROPOINTER, 0},
        {"radar 1 x 8",
         [&] { return MP_DrawRadarThumbnail(out.data(), 1, 8, 1, 0.5f, 0.5f, 16, 16, img.data(), img.data(), 0, 1); },
         MP_SUCCESS, 0},
        {"radar of an empty image",
         [&] { return MP_DrawRadarThumbnail(out.data(), 8, 8, 8, 0.5f, 0.5f, 0, 0, img.data(), img.data(), 0, 1); },
         MP_SUCCESS, 64},
        {"sequence, null ghost map",
         [&] {
             // One weight per source pixel (16 x 16 = 256), all 1; only the ghost map is null, so
             // the expected MP_ZEROPOINTER comes from that argument.
             std::vector<uint16_t> w(256, 1);
             return MP_RenderSequenceView(16, 16, img.data(), w.data(), nullptr, img.data(), w.data(), nullptr, 8, 8,
                                          out.data(), 0.5f, 0.5f, 1, 1);
         },
         MP_ZEROPOINTER, 0},
        {"compare, empty image", [&] {
             // Only the first image's width is 0; both pointers and the output are valid, and the
             // expected result is still MP_ZEROPOINTER with no pixel written.
             MP_SRCompareRecord r;
             r.first = r.second = img.data();
             r.firstWidth = 0;
             r.firstHeight = 16;
             r.secondWidth = r.secondHeight = 16;
             r.output = out.data();
             r.outputWidth = r.outputHeight = 8;
             return MP_RenderSRCompareView(&r);
         },
         MP_ZEROPOINTER, 0},
        {"crop view, empty image",
         [&] { return MP_RenderCropView(8, 8, out.data(), 0, 16, img.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr); },
         0, 0},
        {"geometry view, empty view",
         [&] { return MP_RenderGeometryView(0, 8, out.data(), 16, 16, img.data(), nullptr, 0, 0.5f); }, 0, 0},
    };
    for (const auto& c : cases) {
        // Refilled before every case so each call starts from an all-guard buffer of 72 slots and
        // a write left by an earlier case cannot hide or fake one by this case.
        out.assign(64 + 8, kGuard);
        EXPECT_EQ(c.call(), c.code) << c.what;
        // ASSERT rather than EXPECT ends the test at the first stray slot, so one faulty case
        // reports one pixel instead of up to 72.
        for (size_t i = c.writable; i < out.size(); ++i)
            ASSERT_EQ(out[i], kGuard) << c.what << " wrote pixel " << i;
    }

    // The text shadow without image or mask writes nothing.
    image16 = img;
    // The first call has no mask and the second no image; together they must leave image16 equal
    // to img, so neither may write through the pointer it was given.
    MP_PaintTextShadow(image16.data(), nullptr, 16, 16, 16, 2, 5, 2, 5, 0, 16, 0, 16);
    MP_PaintTextShadow(nullptr, img.data(), 16, 16, 16, 2, 5, 2, 5, 0, 16, 0, 16);
    EXPECT_EQ(image16, img);
    // A text box outside the area, or an area wider than the mask, stays inside the buffers.
    Image mask(size_t(4) * 4 * 3, 1);
    MP_PaintTextShadow(image16.data(), mask.data(), 16, 4, 4, 0, 16, 0, 16, 0, 16, 0, 16);
    MP_PaintTextShadow(image16.data(), mask.data(), 16, 4, 4, 40, 50, 40, 50, 0, 16, 0, 16);
}

// The thumbnail and compare renderers split their work into bands; each is run at 1, 3 and 64
// threads and every run must match the first bit for bit.
TEST_F(ViewRendererBadInput, TextureAndCompareViewsAreTheSameForEveryThreadCount)
{
    const Image tex = patternRGB48(23, 17);
    const Image other = noiseRGB48(31, 19, 4);
    std::vector<std::vector<uint32_t>> thumbs, compares;
    // Each pass starts the engine with that many threads, then renders both views into new buffers
    // that are kept for the comparisons after the loop.
    for (int threads : {1, 3, 64}) {
        startEngine(threads);
        MP_UI_AllocTexture(3, 23, 17, 6, 0);
        // The slot shows the test's texture instead of the buffer it made.
        std::free(MP_TextureSlotTable[3].pixels);
        MP_TextureSlotTable[3].pixels = const_cast<uint16_t*>(tex.data());
        std::vector<uint32_t> t(size_t(40) * 29, 0);
        // The 40 x 29 thumbnail is bigger than the 23 x 17 texture in both directions, so it is
        // drawn by scaling up.
        EXPECT_EQ(MP_DrawTextureThumbnail(40, 29, t.data(), 3), 1);
        MP_TextureSlotTable[3].pixels = nullptr;
        thumbs.push_back(t);

        // The second image (31 x 19) differs in size from the first (23 x 17) and from the 37 x 21
        // output, with a split at column 15 and a crop of 0.05..0.95 by 0.1..0.9, so scaling,
        // cropping and the split all take part in the comparison.
        std::vector<uint32_t> c(size_t(37) * 21, 0);
        MP_SRCompareRecord r;
        r.first = tex.data();
        r.firstWidth = 23;
        r.firstHeight = 17;
        r.second = other.data();
        r.secondWidth = 31;
        r.secondHeight = 19;
        r.output = c.data();
        r.outputWidth = 37;
        r.outputHeight = 21;
        r.split = 15;
        r.y0 = 0.1f;
        r.y1 = 0.9f;
        r.x0 = 0.05f;
        r.x1 = 0.95f;
        r.interpolation = 1;
        EXPECT_EQ(MP_RenderSRCompareView(&r), MP_SUCCESS);
        compares.push_back(c);
    }
    EXPECT_EQ(thumbs[0], thumbs[1]);
    EXPECT_EQ(thumbs[0], thumbs[2]);
    EXPECT_EQ(compares[0], compares[1]);
    EXPECT_EQ(compares[0], compares[2]);
}
