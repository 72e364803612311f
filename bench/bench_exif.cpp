// Reading the metadata of a 24 MP JPEG (header only) against loading the whole
// picture, the load the metadata read avoids.
#include "BenchQuietStdout.h"
#include "model/exposure/CExposure.h"
#include "model/exposure/ImageFiles.h"
#include "engine/core/MP_State.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;

// An EXIF block whose IFD0 holds Make and Model, as FreeImage writes it into
// the JPEG's APP1 segment.
std::vector<uint8_t> exifBlock()
{
    // Each string is copied with its terminating zero, because its count comes from sizeof: 19
    // bytes for the make and 9 for the model.
    const char make[] = "Bench Camera Works";
    const char model[] = "Bench 24";
    std::vector<uint8_t> b = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0};
    // Both writers put the low byte first, e.g. put16(0x010F) appends 0x0F and then 0x01.
    const auto put16 = [&b](uint16_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    const auto put32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    };
    // The 8-byte header, the 2-byte entry count, two 12-byte entries and the 4-byte next-IFD
    // offset come before the strings, so the make starts at 38 and the model at 38 + 19 = 57.
    const uint32_t values = 8 + 2 + 2 * 12 + 4; // offsets count from the TIFF header
    const auto asciiEntry = [&](uint16_t tag, uint32_t count, uint32_t offset) {
        put16(tag);
        put16(2);
        put32(count);
        put32(offset);
    };
    put16(2);
    asciiEntry(0x010F, sizeof make, values);
    asciiEntry(0x0110, sizeof model, values + sizeof make);
    put32(0);
    b.insert(b.end(), make, make + sizeof make);
    b.insert(b.end(), model, model + sizeof model);
    return b;
}

struct File
{
    QTemporaryDir dir;
    QString jpeg;
    File()
    {
        // The engine is initialised here, inside the shared fixture, so both benchmarks run after
        // this call.
        MP_UI_Init("", QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetVerbose(0);
        jpeg = dir.filePath("p.jpg");
        FIBITMAP* rgb8 = FreeImage_Allocate(W, H, 24);
        for (int y = 0; y < H; ++y) {
            BYTE* line = FreeImage_GetScanLine(rgb8, y);
            for (int x = 0; x < W * 3; ++x)
                line[x] = BYTE((x * 7 + y * 13) & 0xFF);
        }
        const std::vector<uint8_t> exif = exifBlock();
        FITAG* tag = FreeImage_CreateTag();
        FreeImage_SetTagKey(tag, "ExifRaw");
        FreeImage_SetTagType(tag, FIDT_BYTE);
        FreeImage_SetTagCount(tag, DWORD(exif.size()));
        FreeImage_SetTagLength(tag, DWORD(exif.size()));
        FreeImage_SetTagValue(tag, exif.data());
        FreeImage_SetMetadata(FIMD_EXIF_RAW, rgb8, "ExifRaw", tag);
        FreeImage_DeleteTag(tag);
        SaveFIBitmap(FIF_JPEG, rgb8, jpeg, JPEG_QUALITYGOOD);
        FreeImage_Unload(rgb8);
    }
};

File& file()
{
    // Built on the first call only, so the JPEG is written once per process and both benchmarks
    // read the same file.
    static File f;
    return f;
}

void BM_LoadExif(benchmark::State& state)
{
    const QString& path = file().jpeg;
    CExposure e;
    e.m_sFilePath = path;
    {
        // Output is silenced only around the timed loop; the check below runs after this scope
        // ends.
        QuietStdout quiet;
        for (auto _ : state) {
            e.LoadExif();
            benchmark::DoNotOptimize(e.m_mapExifHtml.size());
        }
    }
    // Compares against the make that exifBlock wrote, so a read that finds no metadata is reported
    // as an error instead of being timed as a fast run.
    if (e.GetMake() != QLatin1String("Bench Camera Works"))
        state.SkipWithError("the metadata was not read");
}
BENCHMARK(BM_LoadExif)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullLoad(benchmark::State& state)
{
    const QString& path = file().jpeg;
    QuietStdout quiet;
    for (auto _ : state) {
        FIBITMAP* b = LoadImageToFiBitmap(path, nullptr);
        benchmark::DoNotOptimize(b);
        // Each decoded bitmap is freed inside the loop, so memory does not grow across iterations
        // and the free is timed too.
        FreeImage_Unload(b);
    }
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
