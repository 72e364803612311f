// One refresh of the post-processing dock's radar loupe, as the preview asks
// for on every mouse move: the thumbnail rendered from a 6000 x 4000 series
// image and result, wrapped in a QImage and turned into a pixmap. Its cost
// follows the thumbnail's size (280 x 210, 330 x 247, 380 x 285), not the
// image's.
#include "BenchOffscreenApp.h"

#include "engine/pixels/MP_SequenceViews.h"
#include "model/CThreadSafePixmap.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {
constexpr int kImageWidth = 6000;
constexpr int kImageHeight = 4000;

const std::vector<uint16_t>& Image(int seed)
{
    static std::vector<uint16_t> images[2];
    std::vector<uint16_t>& image = images[seed];
    if (image.empty())
    {
        image.resize(size_t(kImageWidth) * kImageHeight * 3);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = uint16_t((i * (seed ? 2654435761u : 40503u)) >> 7);
    }
    return image;
}

void BM_RadarRefresh(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const std::vector<uint16_t>& source = Image(0);
    const std::vector<uint16_t>& result = Image(1);
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    float x = 0.1f;
    for (auto _ : state)
    {
        // A moving mouse: the centre changes on every refresh.
        x = x > 0.9f ? 0.1f : x + 0.01f;
        MP_DrawRadarThumbnail(pixels.data(), width, height, width, x, 0.5f, kImageWidth, kImageHeight,
                              source.data(), result.data(), 0, 0);
        const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, 4 * width,
                           QImage::Format_ARGB32);
        const CThreadSafePixmap pixmap(&image);
        benchmark::DoNotOptimize(pixmap.m_Pixmap.cacheKey());
    }
}
BENCHMARK(BM_RadarRefresh)->Args({280, 210})->Args({330, 247})->Args({380, 285})->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
