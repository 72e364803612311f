// The result image writer at 24 MP: its 8- and 16-bit scan-line fill against
// a memcpy of the 144 MB RGB48 image (the copy roofline), and whole saves of
// a 24 MP result in TIFF 16, PNG 16 and JPEG through writeImageFile, to show
// what FreeImage's encoders cost beside the fill; and the crop-and-subtitle
// step (a 24 MP cut with a subtitle on a darkened box) against the plain
// write of the same 24 MP image.
#include "BenchOffscreenApp.h"
#include "BenchQuietStdout.h"

#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ResultImageFill.h"
#include "tools/crop/SCropData.h"

#include <FreeImage.h>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& Image24()
{
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> pixels(size_t(kW) * size_t(kH) * 3);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint16_t((i * 2654435761u) >> 16);
        return pixels;
    }();
    return image;
}

// "depth" 0: memcpy of the image; 8 or 16: the fill.
void BM_ScanLineFill(benchmark::State& state)
{
    const std::vector<uint16_t>& image = Image24();
    const int depth = int(state.range(0));
    std::vector<uint16_t> copy(image.size());
    FIBITMAP* bitmap = depth == 0 ? nullptr
                                  : FreeImage_AllocateT(depth == 8 ? FIT_BITMAP : FIT_RGB16, kW, kH,
                                                        depth == 8 ? 24 : 0);
    for (auto _ : state) {
        if (depth == 0)
            std::memcpy(copy.data(), image.data(), image.size() * 2);
        else
            FillBitmapFromRGB48(bitmap, depth, image.data(), kW, kH, -1);
        benchmark::ClobberMemory();
    }
    if (bitmap)
        FreeImage_Unload(bitmap);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size() * 2));
}

// "format" 0 TIFF 16, 1 PNG 16, 2 JPEG.
void BM_WholeSave(benchmark::State& state)
{
    const std::vector<uint16_t>& image = Image24();
    QTemporaryDir folder;
    const char* names[] = {"/r.tiff", "/r.png", "/r.jpg"};
    const QString path = folder.path() + names[state.range(0)];
    QuietStdout quiet;
    HDRMainWindow window(0, QString(), "bench");
    SImageFileOptions options;
    options.pngCompression = 2;
    for (auto _ : state)
        window.writeImageFile(path, image.data(), 100, false, nullptr, kW, kH, nullptr, options);
}

// "crop" 0: the plain write; 1: a crop record of the whole image without
// text; 2: the same with a subtitle on its darkened box. TIFF 16 each.
void BM_CropSubtitleSave(benchmark::State& state)
{
    const std::vector<uint16_t>& image = Image24();
    QTemporaryDir folder;
    const QString path = folder.path() + "/c.tiff";
    QuietStdout quiet;
    HDRMainWindow window(0, QString(), "bench");
    SCropData crop;
    if (state.range(0) == 2) {
        crop.strText = "Abendlicht am Bergsee, Sommer";
        crop.bTextBackground = true;
    }
    const SCropData* record = state.range(0) == 0 ? nullptr : &crop;
    for (auto _ : state)
        window.writeImageFile(path, image.data(), 100, false, nullptr, kW, kH, record, SImageFileOptions());
}
} // namespace

BENCHMARK(BM_ScanLineFill)->ArgName("depth")->Arg(0)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeSave)->ArgName("format")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(2);

BENCHMARK(BM_CropSubtitleSave)->ArgName("crop")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(4);

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
