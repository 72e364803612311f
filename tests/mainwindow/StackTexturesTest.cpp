// The textures of a stack's kernels, filled through the run's hook with no
// add-on at all: every texture kernel of a stack finds its slot filled from
// the program's texture folder, offered in the catalogue or not, and a second
// run loads nothing again.
#include "TextureFixture.h"

#include "presets/FactoryPresets.h"

#include <cmath>
#include <cstring>

namespace {
struct StackCase
{
    const char* kernel;
    const char* file; // in the application folder's textures/
    int slot;
    int width;
    int height;
    bool sixteen;
};

// A texture with something in every channel: bright rings and a blob on dark.
TexelFn RingTexture(int width, int height)
{
    return [width, height](int x, int y) {
        const double dx = (x - width / 2.0) / (width / 2.0);
        const double dy = (y - height / 2.0) / (height / 2.0);
        const double r = std::sqrt(dx * dx + dy * dy);
        const double ring = 0.5 + 0.5 * std::cos(r * 18.0);
        const double blob = std::exp(-r * r * 8.0);
        const auto v = [](double f) { return uint16_t(std::clamp(f, 0.0, 1.0) * 65535.0); };
        return std::array<uint16_t, 3>{v(ring * 0.9), v(std::max(ring, blob)), v(blob)};
    };
}
} // namespace

class StackTextures : public TextureFixture, public ::testing::WithParamInterface<StackCase>
{
protected:
    // Runs the stack through the main window as a chosen preset, returns the result.
    std::vector<uint16_t> Run(CPostProcessing& stack)
    {
        stack.setForceUpdate(true);
        {
            CoutCapture quiet;
            m_window->updatePostProcessing(&stack, nullptr);
        }
        int w = 0, h = 0;
        CPostProcessing::resultSize(&w, &h);
        const uint16_t* result = CPostProcessing::resultBuffer();
        EXPECT_NE(result, nullptr);
        return result ? std::vector<uint16_t>(result, result + size_t(w) * size_t(h) * 3) : std::vector<uint16_t>();
    }
};

TEST_P(StackTextures, AStackKernelFindsItsTextureWithoutAnyAddon)
{
    const StackCase c = GetParam();
    Open({Photo("photo.jpg", 320, 240)});
    ASSERT_TRUE(m_window->m_bTexturesLoaded);

    CPostProcessing stack;
    QString error;
    const SFactoryPreset preset{"texture_test.ini", 1, "Textur", "natural", "", {{c.kernel, {{0, 0.0f}}}}};
    ASSERT_TRUE(BuildFactoryPreset(preset, stack, &error)) << error.toStdString();

    // Without its file the kernel has no texture and leaves the photograph as
    // the stack without the operator does.
    const std::vector<uint16_t> absent = Run(stack);
    EXPECT_EQ(MP_TextureSlotTable[c.slot].pixels, nullptr);
    stack.operators()[0].bActive = false;
    const std::vector<uint16_t> without = Run(stack);
    stack.operators()[0].bActive = true;
    ASSERT_FALSE(absent.empty());
    EXPECT_EQ(absent, without);

    // A fresh run of the program with the file in its texture folder.
    const QString path = ProgramTextures() + c.file;
    ASSERT_TRUE(WriteImage(path, c.width, c.height, RingTexture(c.width, c.height), c.sixteen));
    m_window->m_TriedTextureSlots.clear();
    const std::vector<uint16_t> present = Run(stack);
    const MP_TextureSlot& s = MP_TextureSlotTable[c.slot];
    ASSERT_NE(s.pixels, nullptr);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
    EXPECT_NE(present, absent) << "the texture changes the result";

    // A second run tries nothing again: the file is gone, the slot keeps its block.
    const void* loaded = s.pixels;
    ASSERT_TRUE(QFile::remove(path));
    const std::vector<uint16_t> again = Run(stack);
    EXPECT_EQ(MP_TextureSlotTable[c.slot].pixels, loaded);
    EXPECT_EQ(again, present);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, StackTextures,
    ::testing::Values(StackCase{"MP_calcPixelLightBorder", "li_border01.tif", 630, 1000, 1000, false},
                      StackCase{"MP_calcPixelStructureGlow", "li_glow01.tif", 600, 1000, 1000, false},
                      StackCase{"MP_calcPixelAnalogGrain", "an_grain01.tif", 900, 256, 256, true}),
    [](const ::testing::TestParamInfo<StackCase>& info) {
        return std::string(info.param.kernel).substr(std::strlen("MP_calcPixel"));
    });

TEST_F(TextureFixture, StackTexturesShowTheProgressWindowOnlyWhenAFileLoads)
{
    Open({Photo("photo.jpg", 320, 240)});
    CPostProcessing stack;
    QString error;
    const SFactoryPreset preset{"texture_test.ini", 1, "Textur", "natural", "", {{"MP_calcPixelLightBorder", {{0, 0.0f}}}}};
    ASSERT_TRUE(BuildFactoryPreset(preset, stack, &error)) << error.toStdString();
    {
        ProgressRecorder progress;
        m_window->loadStackTextures(stack);
        EXPECT_TRUE(progress.Messages().empty()) << "no file: no progress window";
    }
    m_window->m_TriedTextureSlots.clear();
    ASSERT_TRUE(WriteImage(ProgramTextures() + "li_border02.tif", 64, 64, RingTexture(64, 64), false));
    {
        ProgressRecorder progress;
        m_window->loadStackTextures(stack);
        EXPECT_FALSE(progress.Messages().empty());
        EXPECT_FLOAT_EQ(progress.LastOverall(), 1.0f);
    }
    EXPECT_EQ(MP_TextureSlotTable[631].width, 1000) << "resampled to the table's size";
    EXPECT_EQ(MP_TextureSlotTable[631].bytesPerPixel, 3);
    for (int slot = 630; slot <= 653; ++slot)
        EXPECT_EQ(MP_UI_GetTextureNeeded(slot), 1) << slot;
    {
        ProgressRecorder progress;
        m_window->loadStackTextures(stack);
        EXPECT_TRUE(progress.Messages().empty()) << "a second run loads nothing";
    }
}
