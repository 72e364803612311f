// Stack entries built from the compiled-in operator catalogue: every offered
// operator runs at its catalogue defaults, and an operator the stack editor
// does not offer still travels through a preset file.
#include "ModelFixture.h"
#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "CatalogueEntry.h"
#include "tests/engine/TextureSlotFixture.h"

#include <cstring>
#include <vector>

namespace {

// Deterministic test pixels: the modulo and the +2000 keep every value between 2000 and 61999,
// away from both ends of the 16-bit range.
uint16_t sample(int x, int y, int c) { return uint16_t((x * 997 + y * 331 + c * 12011) % 60000 + 2000); }

// A preset holding one operator the editor does not offer (version 14) at its
// catalogue defaults, written to file and read back.
void savedAndLoaded(const std::string& kernel, const QString& file, CPostProcessing& saved, CPostProcessing& loaded)
{
    // The catalogue is looked up by kernel name.
    const auto ops = readCatalogue();
    const CatalogueOperator& op = ops.at(kernel);
    // An ASSERT in a void helper only returns from the helper, so the caller goes on even after a
    // failure here.
    ASSERT_EQ(op.attributes.at("version"), "14");
    saved.setDisplayName(QStringLiteral("Not offered"));
    saved.operators().append(entryAtDefaults(kernel, op));
    saved.setFilePath(file);
    // The saved preset is the one the second object reads back from the same path.
    ASSERT_TRUE(saved.savePreset(false));
    loaded.setFilePath(file);
    // EXPECT rather than ASSERT, so the caller still inspects whatever was loaded.
    EXPECT_TRUE(loaded.loadPreset());
}

} // namespace

TEST_F(ModelTest, EveryOfferedOperatorRunsAtItsCatalogueDefaults)
{
    // Clears the kernel runner, silences output and selects CPU mode, so every operator runs on
    // the CPU path.
    SetExposureKernelRunner(nullptr);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const int w = 64, h = 48;
    // Interleaved RGB, three 16-bit values per pixel.
    std::vector<uint16_t> input(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                input[(size_t(y) * w + x) * 3 + c] = sample(x, y, c);

    int offered = 0;
    for (const auto& [kernel, op] : readCatalogue()) {
        // Only entries with version "0" count as offered; every other version is skipped.
        if (op.attributes.at("version") != "0")
            continue;
        ++offered;
        SCOPED_TRACE(kernel);
        // The result buffer is refilled from input on each pass, so every operator starts from the
        // same picture and not from the previous operator's output.
        CPostProcessing::prepareResultBuffer(input.data(), w, h, 0, 0, false);
        CPostProcessing pp;
        pp.operators() = {entryAtDefaults(kernel, op)};
        // Marked as changed so that Process runs the stack.
        pp.setChanged(true);
        pp.Process(w, h, false);
        int rw = 0, rh = 0;
        CPostProcessing::resultSize(&rw, &rh);
        ASSERT_EQ(rw, w);
        ASSERT_EQ(rh, h);
        const uint16_t* out = CPostProcessing::resultBuffer();
        ASSERT_NE(out, nullptr);
        // input.size() * 2 is the byte count of the uint16_t buffer.
        if (MP_IsKernelStandIn(kernel.c_str())) {
            EXPECT_EQ(std::memcmp(out, input.data(), input.size() * 2), 0) << "a stand-in passes the image through";
        }
        // Clears the abort flag so that an operator which set it cannot stop the next one.
        MP_UI_SetAbort(0);
    }
    // The number of offered operators must match this exact count.
    EXPECT_EQ(offered, 146);
    // Frees the shared result buffers once after the loop.
    CPostProcessing::freeResultBuffers();
}

TEST_F(ModelTest, APresetNamingAnOperatorThatIsNotOfferedLoads)
{
    const std::string kernel = "MP_calcPixelStructureTone";
    CPostProcessing saved, loaded;
    savedAndLoaded(kernel, path(QStringLiteral("toning.ini")), saved, loaded);
    ASSERT_EQ(loaded.operators().size(), 1);
    const SPPOperator& entry = loaded.operators().front();
    EXPECT_EQ(entry.Kernel.toStdString(), kernel);
    // Slot count, then each slot's type and first value, must survive the save and load.
    ASSERT_EQ(entry.Params.size(), saved.operators().front().Params.size());
    for (int i = 0; i < entry.Params.size(); ++i) {
        EXPECT_EQ(entry.Params[i].eType, saved.operators().front().Params[i].eType) << "slot " << i;
        EXPECT_FLOAT_EQ(entry.Params[i].pfValues[0], saved.operators().front().Params[i].pfValues[0]) << "slot " << i;
    }
}

TEST_F(ModelTest, AFarbschemaPresetGivesAPhotographItsReferenceColours)
{
    CPostProcessing saved, loaded;
    savedAndLoaded("MP_calcPixelColorHarmonic", path(QStringLiteral("scheme.ini")), saved, loaded);
    ASSERT_EQ(loaded.operators().size(), 1);

    // A warm reference in slot 950 ("Typ" 0), a photograph-like picture.
    TestTextureSlot reference(950, 50, 50, 6, [](int x, int y, int c) {
        const int base[3] = {50000, 28000, 8000};
        return base[c] + (x * 97 + y * 53 + c * 11) % 6000;
    });
    FIBITMAP* photo = makeRGB8(160, 120, [](int x, int y) {
        // A synthetic picture with a colour gradient, saved as JPEG so that it is loaded as a
        // photograph.
        const uint32_t r = 60 + (x + y) % 120, g = 90 + y % 100, b = 140 + x % 100;
        return (r << 16) | (g << 8) | b;
    });
    ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, path("photo.jpg"), JPEG_QUALITYSUPERB));
    FreeImage_Unload(photo);
    const StackRun run = runPictureThroughStack(
        path("photo.jpg"), std::vector<SPPOperator>(loaded.operators().begin(), loaded.operators().end()));
    ASSERT_FALSE(run.output.empty());
    EXPECT_NE(run.output, run.input);
    // Warmer: red gains on blue on average.
    double inShift = 0, outShift = 0;
    for (size_t i = 0; i < run.input.size(); i += 3) {
        inShift += double(run.input[i]) - run.input[i + 2];
        outShift += double(run.output[i]) - run.output[i + 2];
    }
    EXPECT_GT(outShift, inShift);
}
