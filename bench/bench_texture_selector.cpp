// The texture selector's opening: the thumbnails of 50 slots of 1000 x 1000
// textures drawn into the grid of a 1920 x 1080 screen (the dialog should
// stand within 100 ms), beside a plain copy of the same texture bytes.
#include "presets/CTextureSelector.h"

#include "BenchOffscreenApp.h"
#include "BenchQuietStdout.h"

#include "engine/pixels/MP_Textures.h"

#include <QSlider>
#include <QTimer>

#include <cstring>
#include <vector>

namespace {
constexpr int kSelectorBenchSlots = 50;
constexpr int kSelectorBenchEdge = 1000;

void FillSelectorBenchSlots()
{
    for (int slot = 0; slot < kSelectorBenchSlots; ++slot) {
        MP_UI_AllocTexture(slot, kSelectorBenchEdge, kSelectorBenchEdge, 3, 1);
        auto* p = static_cast<uint8_t*>(MP_TextureSlotTable[slot].pixels);
        for (size_t i = 0; i < size_t(kSelectorBenchEdge) * kSelectorBenchEdge * 3; ++i)
            p[i] = uint8_t(i * 7 + size_t(slot));
    }
}

// One opening through selectTexture: the thumbnails of the 10 x 5 grid are
// drawn in showEvent, and a zero timer closes the dialog from its first turn
// of the modal loop, so the figure is the time until the dialog stands.
void BM_SelectorOpen50Slots(benchmark::State& state)
{
    FillSelectorBenchSlots();
    CTextureSelector selector(nullptr);
    QSlider slider;
    slider.setRange(0, kSelectorBenchSlots - 1);
    slider.setValue(7);
    for (auto _ : state) {
        QuietStdout quiet;
        QTimer::singleShot(0, &selector, &QDialog::reject);
        benchmark::DoNotOptimize(selector.selectTexture(&slider));
    }
    state.counters["layout"] = selector.m_iLayoutIndex;
    state.counters["thumbnail"] = selector.m_aLayouts[size_t(selector.m_iLayoutIndex)].size;
    MP_UI_ClearTextureSlots();
}

// A plain copy of the same 150 MB of texture bytes, for scale on a shared machine.
void BM_CopySameTextureBytes(benchmark::State& state)
{
    const size_t bytes = size_t(kSelectorBenchEdge) * kSelectorBenchEdge * 3;
    std::vector<uint8_t> source(bytes * kSelectorBenchSlots, 3);
    std::vector<uint8_t> target(bytes * kSelectorBenchSlots);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
    }
}
} // namespace

BENCHMARK(BM_SelectorOpen50Slots)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CopySameTextureBytes)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv, QSize(1920, 1080)); }
