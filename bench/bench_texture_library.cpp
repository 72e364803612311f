// The texture library's costs: the load of the 2d and li families from TIFF
// files with every slot needed (what the first opened image pays with those
// add-on families), the reduction of one 1024 x 1024 texture to RGB24 beside
// a plain byte loop, and the stack hook on a stack whose textures are all
// loaded (it runs before every post-processing run).
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/TextureTable.h"

#include "BenchOffscreenApp.h"

#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Textures.h"

#include <FreeImage.h>
#include <QFileInfo>

#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

namespace {
// Textures the program folder lacks are written as plain TIFFs into the user
// texture folder (which the loader searches first); with the build's
// generated pictures in place the benchmark reads those.
void EnsureTiffs(HDRMainWindow& window, ETextureFamily family)
{
    const QString folder = window.userFolder() + "textures/";
    QDir().mkpath(folder);
    for (const STextureEntry* e : TextureFamilyEntries(family)) {
        if (QFileInfo(window.findTextureFile(e->fileName)).suffix() == "tif")
            continue;
        FIBITMAP* bitmap = e->to8Bit ? FreeImage_Allocate(e->width, e->height, 24)
                                     : FreeImage_AllocateT(FIT_RGB16, e->width, e->height);
        for (int y = 0; y < e->height; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            const size_t bytes = size_t(e->width) * (e->to8Bit ? 3 : 6);
            for (size_t i = 0; i < bytes; ++i)
                line[i] = BYTE((i * 7 + size_t(y) * 3) >> 3);
        }
        FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(folder + e->stem() + ".tif").constData(), TIFF_ADOBE_DEFLATE);
        FreeImage_Unload(bitmap);
    }
}

std::unique_ptr<HDRMainWindow> QuietWindow()
{
    std::ostringstream quiet;
    std::streambuf* saved = std::cout.rdbuf(quiet.rdbuf());
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "bench");
    std::cout.rdbuf(saved);
    return window;
}

// Loads the families (all when none is named) with every slot of theirs needed.
void LoadFamilies(benchmark::State& state, std::vector<ETextureFamily> families)
{
    if (families.empty())
        for (int f = 0; f < TEXTURE_FAMILY_COUNT; ++f)
            families.push_back(ETextureFamily(f));
    auto window = QuietWindow();
    SAddonInfo& info = window->m_aAddonInfo[0];
    info.bAccepted = true;
    for (ETextureFamily family : families) {
        EnsureTiffs(*window, family);
        info.b2d = info.b2d || family == ETextureFamily::TwoD;
        info.bCd0 = info.bCd0 || family == ETextureFamily::Cd0;
        info.bCd2 = info.bCd2 || family == ETextureFamily::Cd2;
        info.bAn = info.bAn || family == ETextureFamily::An;
        info.bNat = info.bNat || family == ETextureFamily::Nat;
        info.bLi = info.bLi || family == ETextureFamily::Li;
    }
    for (auto _ : state) {
        MP_UI_ClearTextureSlots();
        for (ETextureFamily family : families)
            for (const STextureEntry* e : TextureFamilyEntries(family))
                MP_UI_SetTextureNeeded(e->slot, 1);
        window->LoadAllTextures();
    }
    state.counters["MB"] = MP_UI_GetTextureMemory() / 1048576.0;
    MP_UI_ClearTextureSlots();
}

void BM_LoadFamily2d(benchmark::State& state) { LoadFamilies(state, {ETextureFamily::TwoD}); }
void BM_LoadFamilyCd0(benchmark::State& state) { LoadFamilies(state, {ETextureFamily::Cd0}); }
void BM_LoadFamilyCd2(benchmark::State& state) { LoadFamilies(state, {ETextureFamily::Cd2}); }
void BM_LoadFamilyAn(benchmark::State& state) { LoadFamilies(state, {ETextureFamily::An}); }
void BM_LoadFamilyNat(benchmark::State& state) { LoadFamilies(state, {ETextureFamily::Nat}); }
void BM_LoadFamilyLi(benchmark::State& state) { LoadFamilies(state, {ETextureFamily::Li}); }
void BM_LoadAllFamilies(benchmark::State& state) { LoadFamilies(state, {}); }

constexpr int kSide = 1024;

std::vector<uint16_t> NoiseTexture()
{
    std::vector<uint16_t> src(size_t(kSide) * kSide * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(i * 2654435761u >> 16);
    return src;
}

void BM_ReduceToRGB24(benchmark::State& state)
{
    const std::vector<uint16_t> src = NoiseTexture();
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state) {
        MP_MT_ConvertRGB48ToRGB24(kSide, kSide, kSide, kSide, src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size()) * 2);
}

void BM_ReduceToRGB24PlainLoop(benchmark::State& state)
{
    const std::vector<uint16_t> src = NoiseTexture();
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state) {
        for (size_t i = 0; i < src.size(); ++i)
            dst[i] = uint8_t(src[i] >> 8);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size()) * 2);
}

// A stack of every texture kernel, each of its slots already holding a texture.
void BM_StackTexturesAllLoaded(benchmark::State& state)
{
    auto window = QuietWindow();
    MP_UI_ClearTextureSlots();
    CPostProcessing stack;
    for (const STextureEntry& e : TextureTable()) {
        MP_UI_AllocTexture(e.slot, 4, 4, 6, e.value);
        SPPOperator op;
        op.Kernel = QString::fromLatin1(e.kernels[0]);
        if (stack.operators().isEmpty() || stack.operators().back().Kernel != op.Kernel)
            stack.operators() << op;
    }
    for (auto _ : state)
        window->loadStackTextures(stack);
    state.counters["operators"] = double(stack.operators().size());
    MP_UI_ClearTextureSlots();
}
} // namespace

BENCHMARK(BM_LoadFamily2d)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadFamilyCd0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadFamilyCd2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadFamilyAn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadFamilyNat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadFamilyLi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadAllFamilies)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReduceToRGB24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReduceToRGB24PlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StackTexturesAllLoaded)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
