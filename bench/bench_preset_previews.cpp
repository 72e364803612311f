// The presets dock's previews: one preview of each shipped factory preset at
// the largest box size (384 x 282) on a photograph-like image, as a timer tick
// computes it (fit into the box, then the preset's stack), and a whole refill
// of the shipped set. A tick computes up to two previews within its 20 ms.
// Reads the presets from the application folder of the build (build/bin/settings).
#include "BenchEngine.h"
#include "BenchQuietStdout.h"

#include "model/postprocessing/CPostProcessing.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int kSourceWidth = 768;
constexpr int kSourceHeight = 564;

// A sky gradient over textured ground with a bright sun, 16 bits a channel.
const std::vector<uint16_t>& PhotoImage()
{
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> pixels(size_t(kSourceWidth) * kSourceHeight * 3);
        for (int y = 0; y < kSourceHeight; ++y) {
            for (int x = 0; x < kSourceWidth; ++x) {
                const double t = 0.5 + 0.5 * std::sin(x * 0.11) * std::cos(y * 0.07);
                const double sky = double(y) / kSourceHeight;
                double r = 0.3 + 0.3 * sky, g = 0.45 + 0.2 * sky, b = 0.8 - 0.2 * sky;
                if (y > kSourceHeight * 11 / 20) {
                    r = 0.1 + 0.3 * t;
                    g = 0.18 + 0.3 * t;
                    b = 0.08 + 0.1 * t;
                }
                const int dx = x - kSourceWidth * 2 / 3, dy = y - kSourceHeight / 5;
                if (dx * dx + dy * dy < 40 * 40)
                    r = g = b = 1.0;
                uint16_t* p = &pixels[(size_t(y) * kSourceWidth + x) * 3];
                p[0] = uint16_t(r * 65535.0);
                p[1] = uint16_t(g * 65535.0);
                p[2] = uint16_t(b * 65535.0);
            }
        }
        return pixels;
    }();
    return image;
}

QString SettingsFolder()
{
    return QCoreApplication::applicationDirPath() + "/../bin/settings";
}

QStringList PresetFiles()
{
    return QDir(SettingsFolder()).entryList({"lumvexvideopp_v2_*.ini"}, QDir::Files, QDir::Name);
}

void RenderPreview(CPostProcessing& preset)
{
    CPostProcessing::prepareResultBuffer(PhotoImage().data(), kSourceWidth, kSourceHeight, 384, 282, true);
    preset.Process(kSourceWidth, kSourceHeight, true);
}

void BM_PresetPreview(benchmark::State& state, const QString& file)
{
    benchStartEngine(benchAllThreads());
    CPostProcessing preset;
    preset.setFilePath(SettingsFolder() + "/" + file);
    {
        QuietStdout quiet;
        preset.loadPreset();
    }
    for (auto _ : state) {
        QuietStdout quiet;
        RenderPreview(preset);
        benchmark::DoNotOptimize(CPostProcessing::previewResultBuffer());
    }
}

void BM_RefillShippedSet(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    std::vector<std::unique_ptr<CPostProcessing>> presets;
    for (const QString& file : PresetFiles()) {
        presets.push_back(std::make_unique<CPostProcessing>());
        presets.back()->setFilePath(SettingsFolder() + "/" + file);
        QuietStdout quiet;
        presets.back()->loadPreset();
    }
    for (auto _ : state) {
        QuietStdout quiet;
        for (auto& preset : presets)
            RenderPreview(*preset);
    }
    state.counters["presets"] = double(presets.size());
}

// The same picture copied once, for scale on a shared machine.
void BM_MemcpyOfThePicture(benchmark::State& state)
{
    std::vector<uint16_t> target(size_t(384) * 282 * 3);
    for (auto _ : state) {
        std::memcpy(target.data(), PhotoImage().data(), target.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(target.data());
    }
}
BENCHMARK(BM_MemcpyOfThePicture)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const QString& file : PresetFiles())
        benchmark::RegisterBenchmark(("BM_PresetPreview/" + file).toStdString().c_str(), BM_PresetPreview, file)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RefillShippedSet", BM_RefillShippedSet)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
