// The colour kernels that look their results up in 16-bit channel tables
// against their per-pixel forms: the same bytes for every sample value, for
// random images, 1, 3 and 8 threads and in place.
#include "ColourTestFixture.h"
#include "EngineFixture.h"
#include "KernelRunKit.h"

#include "engine/kernels/colour/MP_ChannelTables16.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <gtest/gtest.h>

#include <string>

namespace colour_tables16_test {

namespace {

// Takes the record by value and returns the changed copy. It gives the same six evenly spaced
// points as pixelKernelFlatCurve, here through spline().
ColourRecord withFlatMask(ColourRecord r, int slot, float level)
{
    return r.spline(slot, {{0.0f, level}, {0.2f, level}, {0.4f, level}, {0.6f, level}, {0.8f, level}, {1.0f, level}});
}

ColourRecord basicTools(float brightness, float contrast, float gamma, float mask)
{
    // Brightness, contrast and gamma fill slots 0 to 2, the mask curve fills slot 3, and the layer
    // is slot 4.
    ColourRecord r(4);
    r.slider(0, brightness).slider(1, contrast).slider(2, gamma);
    return withFlatMask(r, 3, mask);
}

ColourRecord threeSliders(float a, float b, float c)
{
    ColourRecord r(3);
    r.slider(0, a).slider(1, b).slider(2, c);
    return r;
}

ColourRecord sigmoid(float value, float spread)
{
    ColourRecord r(6);
    for (int ch = 0; ch < 3; ++ch)
        r.slider(2 * ch, value + 0.1f * float(ch)).slider(2 * ch + 1, spread);
    return r;
}

struct Case
{
    std::string what;
    MP_KernelDriver driver;
    ColourRecord record;
};

Image run(const Case& k, const Image& src, int w, int h, bool inPlace)
{
    // In place, out starts as a copy of src and is passed as both buffers. Otherwise it is filled
    // with 0x5a5a, so a sample the kernel fails to write shows up in the comparison.
    Image out = inPlace ? src : Image(src.size(), 0x5a5a);
    EXPECT_EQ(k.driver(w, h, inPlace ? out.data() : src.data(), out.data(), 6, 6, k.record.get()), MP_SUCCESS)
        << k.what;
    return out;
}

struct PerPixelForms
{
    // Turns the 16-bit tables off while the object lives. The destructor always sets them back on,
    // whatever they were before.
    PerPixelForms() { mp_colour::channelTables16Enabled = false; }
    ~PerPixelForms() { mp_colour::channelTables16Enabled = true; }
};

class ColourTables16 : public EngineTest
{
};
} // namespace

TEST_F(ColourTables16, SameBytesAsThePerPixelForms)
{
    const std::vector<Case> cases = {
        {"BasicTools neutral", MP_calcPixelBasicTools, basicTools(0.5f, 0.5f, 0.5f, 1.0f)},
        {"BasicTools 0.6/0.6/0.6", MP_calcPixelBasicTools, basicTools(0.6f, 0.6f, 0.6f, 1.0f)},
        {"BasicTools dark, flat", MP_calcPixelBasicTools, basicTools(0.2f, 0.1f, 0.9f, 1.0f)},
        {"BasicTools mask 0.4", MP_calcPixelBasicTools, basicTools(0.7f, 0.8f, 0.3f, 0.4f)},
        {"BasicTools mask 0", MP_calcPixelBasicTools, basicTools(0.7f, 0.8f, 0.3f, 0.0f)},
        {"BasicTools curved mask", MP_calcPixelBasicTools,
         ColourRecord(basicTools(0.7f, 0.8f, 0.3f, 1.0f))
             .spline(3, {{0.0f, 0.0f}, {0.2f, 0.5f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.5f}, {1.0f, 0.2f}})},
        {"GammaColor", MP_calcPixelGammaColor, threeSliders(0.3f, 0.5f, 0.8f)},
        {"ColorBalance", MP_calcPixelColorBalance, threeSliders(0.3f, 0.55f, 0.7f)},
        {"SigmoidColor", MP_calcPixelSigmoidColor, sigmoid(0.4f, 0.6f)},
    };
    // Every 16-bit value once in each channel (256 x 256), then random odd shapes.
    const Image every = kit::make(256, 256, [](int x, int y, int c) { return (y * 256 + x + c * 21845) & 0xffff; });
    const std::pair<int, int> shapes[] = {{256, 256}, {37, 1}, {1, 19}, {61, 43}};
    for (const auto& [w, h] : shapes) {
        // Only the 256-wide shape uses the every-value image, and the others get seeded random
        // images: 37 x 1 uses seed 3701.
        const Image src = w == 256 ? every : kit::random(w, h, uint32_t(w * 100 + h));
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what + " at " + std::to_string(w) + " x " + std::to_string(h));
            // The reference always comes from one thread.
            kit::restartEngine(1);
            Image reference;
            {
                PerPixelForms perPixel;
                reference = run(k, src, w, h, false);
            }
            for (int threads : {1, 3, 8}) {
                kit::restartEngine(threads);
                // Each thread count is checked twice, into a separate buffer and in place, against
                // the one per-pixel reference.
                for (bool inPlace : {false, true})
                    ASSERT_EQ(run(k, src, w, h, inPlace), reference)
                        << threads << " threads" << (inPlace ? ", in place" : "");
            }
        }
    }
    // Leaves the engine at 8 threads for the tests after this one.
    kit::restartEngine(8);
}

} // namespace colour_tables16_test
