// The geometry kernels' tiled walk with its sampled spans and direct writes
// against the per-pixel walk through the scratch buffer: the same bytes for
// every mapping, turn angle, image shape and thread count, in place or not.
#include "EngineFixture.h"
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"

#include "engine/kernels/artistic/MP_ArtFrame.h"
#include "engine/kernels/mask/MP_Geometry.h"
#include "engine/kernels/mask/MP_GeometryConventions.h"
#include "engine/pixels/MP_SamplerSpan.h"

#include <functional>
#include <memory>
#include <string>

namespace geometry_tiles_test {

namespace {
using kit::Image;
using Driver = int (*)(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*);

// One driver run under test: the label used in traces and failure messages, the kernel's driver
// entry, the slot that receives the combo, and the lambda that fills the sliders and positions
// before the combo is added.
struct Case
{
    const char* what;
    Driver driver;
    int combo;
    std::function<void(RecordBuilder&)> settings;
};

// Rotate's angle slider a: the turn is (0.5 - a) of a full turn.
std::function<void(RecordBuilder&)> turned(float degrees)
{
    // Example: turned(90) sets slider 0 to 0.5 - 0.25 = 0.25, and turned(-30) sets it to 0.5 +
    // 30/360, the same value the twisted case below writes by hand. Slider 1 is 0.5, slider 2 is 0
    // and the position is the image centre.
    return [degrees](RecordBuilder& b) {
        b.slider(0, 0.5f - degrees / 360.0f).slider(1, 0.5f).slider(2, 0.0f).position(3, 0.5f, 0.5f);
    };
}

const std::vector<Case>& cases()
{
    // Built once on first use. In every entry the combo slot is one past the highest slot its
    // settings fill: Twirl and Magnet fill 0, 1 and 3, so their combo is 4, and Offset fills 0 and
    // 1, so its combo is 2.
    static const std::vector<Case> all = {
        {"Rotate 0", MP_calcPixelRotate, 4, turned(0.0f)},
        {"Rotate 90", MP_calcPixelRotate, 4, turned(90.0f)},
        {"Rotate -30", MP_calcPixelRotate, 4, turned(-30.0f)},
        {"Rotate -30 twisted, zoomed", MP_calcPixelRotate, 4,
         [](RecordBuilder& b) { b.slider(0, 0.5f + 30.0f / 360.0f).slider(1, 0.3f).slider(2, 0.4f).position(3, 0.3f, 0.6f); }},
        {"AddFrame 50 %", MP_calcPixelAddFrame, 2, [](RecordBuilder& b) { b.slider(0, 0.0f).position(1, 0.5f, 0.5f); }},
        {"AddFrame 90 % off centre", MP_calcPixelAddFrame, 2,
         [](RecordBuilder& b) { b.slider(0, 0.8f).position(1, 0.2f, 0.7f); }},
        {"Horizon", MP_calcPixelHorizon, 3, [](RecordBuilder& b) { b.slider(0, 0.3f).slider(1, 0.2f).position(2, 0.5f, 0.5f); }},
        {"Trapez", MP_calcPixelTrapez, 4,
         [](RecordBuilder& b) { b.slider(0, 0.3f).slider(1, 0.7f).slider(2, 0.4f).slider(3, 0.6f); }},
        {"Perspective", MP_calcPixelPerspective, 4,
         [](RecordBuilder& b) { b.slider(0, 0.3f).slider(1, 0.65f).slider(2, 0.2f).position(3, 0.5f, 0.5f); }},
        {"Scissor", MP_calcPixelScissor, 4,
         [](RecordBuilder& b) { b.slider(0, 0.3f).slider(1, 0.65f).slider(2, 0.1f).position(3, 0.5f, 0.5f); }},
        {"Stretch", MP_calcPixelStretch, 4,
         [](RecordBuilder& b) { b.slider(0, 0.3f).slider(1, 0.65f).slider(2, 0.0f).position(3, 0.4f, 0.5f); }},
        {"Twirl", MP_calcPixelTwirl, 4, [](RecordBuilder& b) { b.slider(0, 0.3f).slider(1, 0.65f).position(3, 0.5f, 0.5f); }},
        {"Magnet", MP_calcPixelMagnet, 4, [](RecordBuilder& b) { b.slider(0, 0.3f).slider(1, 0.65f).position(3, 0.5f, 0.5f); }},
        {"LensCorrection", MP_calcPixelLensCorrection, 2, [](RecordBuilder& b) { b.slider(0, 0.3f).position(1, 0.5f, 0.5f); }},
        {"Airbag", MP_calcPixelAirbag, 3, [](RecordBuilder& b) { b.slider(0, 0.3f).slider(1, 0.6f).position(2, 0.5f, 0.5f); }},
        {"Offset", MP_calcPixelOffset, 2, [](RecordBuilder& b) { b.slider(0, 0.3f).slider(1, 0.65f); }},
    };
    return all;
}

// A fresh record on each call, so nothing a kernel writes into its record can carry over into the
// next run.
std::unique_ptr<MP_Params> record(const Case& k)
{
    RecordBuilder b;
    k.settings(b);
    b.combo(k.combo, 0.0f, 100.0f);
    // Set on the builder's record before build(), so every run works at full size.
    b.record().previewscalingfactor = 1.0f;
    return b.build();
}

Image run(const Case& k, const Image& src, int w, int h, bool inPlace)
{
    // In place, out starts as a copy of src and the driver gets it as both source and destination.
    // Otherwise out starts filled with 0x5a5a, and the reference run starts from that same fill.
    Image out = inPlace ? src : Image(src.size(), 0x5a5a);
    const auto p = record(k);
    // Any status other than MP_SUCCESS fails the case, and the case label shows up in the message.
    EXPECT_EQ(k.driver(w, h, inPlace ? out.data() : src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS) << k.what;
    return out;
}

// The per-pixel walk through the scratch buffer with the scalar sampler.
struct UntiledWalk
{
    // Turns off the tiled walk, the direct writes and the span lanes for its lifetime. The
    // destructor sets all three back to true whatever they were before, so it must only wrap code
    // that starts with them on.
    UntiledWalk()
    {
        mp_geometry::mappedTilesEnabled = false;
        mp_artistic::directWritesEnabled = false;
        mp_sampler::spanLanesEnabled = false;
    }
    ~UntiledWalk()
    {
        mp_geometry::mappedTilesEnabled = true;
        mp_artistic::directWritesEnabled = true;
        mp_sampler::spanLanesEnabled = true;
    }
};

class GeometryTiles : public EngineTest
{
};
} // namespace

TEST_F(GeometryTiles, SameBytesAsThePerPixelWalkForEveryShapeAndThreadCount)
{
    // One pixel, one row, one column, narrower than a vector, odd sizes
    // spanning several tiles.
    const int shapes[][2] = {{1, 1}, {37, 1}, {1, 23}, {7, 5}, {67, 45}, {131, 70}};
    for (const auto& shape : shapes) {
        const int w = shape[0], h = shape[1];
        // The seed is derived from the shape, so each shape gets its own random image that is the
        // same on every run.
        const Image src = kit::random(w, h, uint32_t(w * 1000 + h));
        for (const Case& k : cases()) {
            SCOPED_TRACE(std::string(k.what) + " at " + std::to_string(w) + " x " + std::to_string(h));
            // The reference always comes from one thread. The inner scope ends the UntiledWalk
            // before any compared run.
            kit::restartEngine(1);
            Image reference;
            {
                UntiledWalk untiled;
                reference = run(k, src, w, h, false);
            }
            // 1, 3 and 8 threads divide the odd sizes into different row bands.
            for (int threads : {1, 3, 8}) {
                kit::restartEngine(threads);
                for (bool inPlace : {false, true})
                    ASSERT_EQ(run(k, src, w, h, inPlace), reference) << threads << " threads" << (inPlace ? ", in place" : "");
                // Tiles and direct writes stay on while only the sampler falls back to scalar. The
                // switch is set back before the ASSERT, so a failure cannot leave it off for later
                // tests.
                mp_sampler::spanLanesEnabled = false;
                const Image scalarSpan = run(k, src, w, h, false);
                mp_sampler::spanLanesEnabled = true;
                ASSERT_EQ(scalarSpan, reference) << threads << " threads, scalar span";
            }
        }
    }
    // Puts the engine back to the fixture's thread count, since the loop leaves it at 8.
    kit::restartEngine(threads());
}

} // namespace geometry_tiles_test
