// The painter's display images through the real engine: untouched, with the
// stencils applied, and as the variation map, each converted to ARGB32.
#include "tools/stencil/StencilDisplayImage.h"

#include "engine/pixels/MP_Conversions.h"
#include "tests/common/EngineScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The painter's image is kDisplayW by kDisplayH pixels with three 16-bit channels per pixel.
constexpr int kDisplayW = 120;
constexpr int kDisplayH = 80;

class StencilDisplay : public ::testing::Test
{
protected:
    // The work buffer has the same element count as the image.
    StencilDisplay() : image(size_t(kDisplayW) * kDisplayH * 3), work(image.size())
    {
        // Left half dark, right half bright, one bright spot in the dark half.
        for (int y = 0; y < kDisplayH; ++y)
            for (int x = 0; x < kDisplayW; ++x)
                for (int c = 0; c < 3; ++c) {
                    uint16_t v = x < kDisplayW / 2 ? 8000 : 50000;
                    // The spot covers the 5 by 5 pixels within 2 of (30, 40), in the dark half.
                    if (std::abs(x - 30) < 3 && std::abs(y - 40) < 3)
                        v = 65000;
                    image[(size_t(y) * kDisplayW + size_t(x)) * 3 + size_t(c)] = v;
                }
        // One stencil covering the spot, sourced from the clean dark area.
        stencils.count = 1;
        // Stencil positions are fractions of the image size: the target is (0.25, 0.5) on the spot
        // and the source is (0.25, 0.1875), which is pixel (30, 15) in the clean dark area.
        stencils.targetX[0] = 30.0f / kDisplayW;
        stencils.targetY[0] = 40.0f / kDisplayH;
        stencils.sourceX[0] = 30.0f / kDisplayW;
        stencils.sourceY[0] = 15.0f / kDisplayH;
        stencils.radius[0] = 0.1f;
    }
    std::vector<uint32_t> Render(const SStencilArrays* list, bool variation)
    {
        // The display starts zeroed and is filled by StencilRenderDisplay, which gets the image,
        // the optional stencil list, the variation switch, 0.5, the work buffer and the output. A
        // failed call is reported here and the zeroed buffer is returned.
        std::vector<uint32_t> display(size_t(kDisplayW) * kDisplayH, 0);
        EXPECT_TRUE(StencilRenderDisplay({image.data(), kDisplayW, kDisplayH}, list, variation, 0.5f, work.data(),
                                         display.data()));
        return display;
    }
    std::vector<uint32_t> Converted(const std::vector<uint16_t>& rgb48)
    {
        std::vector<uint32_t> display(size_t(kDisplayW) * kDisplayH, 0);
        // The reference is the engine's own RGB48 to ARGB32 conversion of a buffer, with no
        // stencils.
        MP_MT_ConvertRGB48ToARGB32(kDisplayW, kDisplayH, rgb48.data(), display.data());
        return display;
    }
    uint32_t At(const std::vector<uint32_t>& display, int x, int y) { return display[size_t(y) * kDisplayW + size_t(x)]; }

    EngineScreen engine;
    std::vector<uint16_t> image;
    std::vector<uint16_t> work;
    SStencilArrays stencils;
};

TEST_F(StencilDisplay, StencilsOffShowTheUntouchedImage)
{
    const std::vector<uint16_t> before = image;
    // A null stencil list without variation must equal the plain conversion of the image.
    EXPECT_EQ(Render(nullptr, false), Converted(image));
    EXPECT_EQ(image, before) << "the painter's image is never written";
}

TEST_F(StencilDisplay, StencilsOnCorrectTheTargetOnly)
{
    const std::vector<uint32_t> untouched = Converted(image);
    const std::vector<uint32_t> corrected = Render(&stencils, false);
    EXPECT_NE(At(corrected, 30, 40), At(untouched, 30, 40));
    // The target pixel takes the value of the source pixel (30, 15), which is dark. Pixels in the
    // bright half and the dark pixel at (30, 5) stay the same as before.
    EXPECT_EQ(At(corrected, 30, 40), At(untouched, 30, 15)) << "the spot takes the dark source";
    EXPECT_EQ(At(corrected, 90, 40), At(untouched, 90, 40));
    EXPECT_EQ(At(corrected, 30, 5), At(untouched, 30, 5));
}

TEST_F(StencilDisplay, VariationViewMapsTheImageWithOrWithoutStencils)
{
    std::vector<uint16_t> variation(image.size());
    // The variation reference uses the same 0.5 that Render passes, so with no stencils the two
    // must match exactly.
    MP_StencilShowVariation(0.5f, kDisplayW, kDisplayH, image.data(), variation.data());
    EXPECT_EQ(Render(nullptr, true), Converted(variation));
    // With the stencil the spot's variation is gone.
    const std::vector<uint32_t> withStencil = Render(&stencils, true);
    EXPECT_NE(withStencil, Converted(variation));
}

TEST_F(StencilDisplay, MissingBuffersRenderNothing)
{
    // Every call below fails: a null image, a zero width, or a null work buffer each return false.
    // Afterwards the display still holds its fill of 7 everywhere.
    std::vector<uint32_t> display(size_t(kDisplayW) * kDisplayH, 7);
    EXPECT_FALSE(StencilRenderDisplay({nullptr, kDisplayW, kDisplayH}, nullptr, false, 0.5f, work.data(),
                                      display.data()));
    EXPECT_FALSE(StencilRenderDisplay({image.data(), 0, kDisplayH}, nullptr, false, 0.5f, work.data(),
                                      display.data()));
    EXPECT_FALSE(StencilRenderDisplay({image.data(), kDisplayW, kDisplayH}, nullptr, false, 0.5f, nullptr,
                                      display.data()));
    EXPECT_EQ(display, std::vector<uint32_t>(display.size(), 7u));
}

} // namespace
