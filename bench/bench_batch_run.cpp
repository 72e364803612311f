// The batch run against the same work done as separate single runs: N = 8
// camera-sized (24 MP) JPEG photos through the batch worker with a
// one-operator preset, against N single runs that load each photo into a
// series, process it through CPostProcessing::Process and write it. And the
// fixed cost per image: one 24 MP series through createProcessedImage with
// an empty preset plus the write, per target format, against a plain
// FreeImage_Save of the same bitmap.
#include "BenchOffscreenApp.h"
#include "BenchQuietStdout.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/ModelState.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/HDRProgressThread.h"
#include "tools/HDRBatchProcessThread.h"
#include "tools/HDRBatchSeriesRun.h"

#include <FreeImage.h>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr int kPhotos = 8;

// The photos, written once: a gradient with noise, so the JPEG codec works.
const QStringList& Photos()
{
    static QTemporaryDir folder;
    static const QStringList photos = [] {
        QStringList paths;
        FIBITMAP* bitmap = FreeImage_Allocate(kW, kH, 24);
        for (int i = 0; i < kPhotos; ++i) {
            for (int y = 0; y < kH; ++y) {
                BYTE* line = FreeImage_GetScanLine(bitmap, y);
                for (int x = 0; x < kW; ++x) {
                    const unsigned noise = (unsigned(x) * 2654435761u ^ unsigned(y + i) * 40503u) % 31u;
                    line[3 * x + 0] = BYTE((x * 255 / kW + noise) & 255);
                    line[3 * x + 1] = BYTE((y * 255 / kH + noise + 20 * i) & 255);
                    line[3 * x + 2] = BYTE((128 + noise * 3) & 255);
                }
            }
            const QString path = folder.path() + QString("/photo%1.jpg").arg(i);
            FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), 90);
            paths << path;
        }
        FreeImage_Unload(bitmap);
        return paths;
    }();
    return photos;
}

std::shared_ptr<CPostProcessing> OneOperatorPreset()
{
    auto preset = std::make_shared<CPostProcessing>();
    SPPOperator entry;
    entry.Kernel = "MP_calcPixelSepia";
    SPPParameter slider;
    slider.pfValues[0] = 0.5f;
    entry.Params.append(slider);
    SPPParameter combo;
    combo.eType = eCOMBO;
    combo.pfValues[1] = 100.0f;
    entry.Params.append(combo);
    preset->operators().append(entry);
    return preset;
}

// One main window for every benchmark, left to the end of the program (its
// destructor would run after the application's).
HDRMainWindow& Window()
{
    static HDRMainWindow* window = [] {
        QuietStdout quiet;
        return new HDRMainWindow(0, QString(), "bench");
    }();
    return *window;
}

SBatchRunSettings Settings(const QString& target, const QString& extension, std::shared_ptr<CPostProcessing> preset)
{
    SBatchRunSettings settings;
    settings.targetFolder = target;
    settings.extension = extension;
    settings.preset = std::move(preset);
    settings.writer = &Window();
    return settings;
}

void BM_BatchRun(benchmark::State& state)
{
    const QStringList& photos = Photos();
    HDRMainWindow& window = Window();
    std::vector<std::unique_ptr<QGroupBox>> boxes;
    QVector<SBatchRunSeries> series;
    for (int i = 0; i < kPhotos; ++i) {
        boxes.push_back(std::make_unique<QGroupBox>(QString("Bild%1").arg(i)));
        boxes.back()->setCheckable(true);
        boxes.back()->setChecked(true);
        series.append(SBatchRunSeries{boxes.back().get(), {SExp{photos[i], nullptr, -1.0f}}});
    }
    const std::atomic<bool> cancel{false};
    QuietStdout quiet;
    for (auto _ : state) {
        QTemporaryDir target;
        HDRProgressThread progress(1, 0);
        HDRBatchProcessThread worker(series, Settings(target.path(), ".jpg", OneOperatorPreset()),
                                     [&boxes](int i) { return boxes[size_t(i)]->isChecked(); }, &cancel);
        QEventLoop loop;
        QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
        worker.start();
        loop.exec();
        worker.wait();
    }
    (void)window;
    state.counters["images"] = kPhotos;
}

void BM_SeparateRuns(benchmark::State& state)
{
    const QStringList& photos = Photos();
    HDRMainWindow& window = Window();
    const std::shared_ptr<CPostProcessing> preset = OneOperatorPreset();
    QuietStdout quiet;
    for (auto _ : state) {
        QTemporaryDir target;
        for (int i = 0; i < kPhotos; ++i) {
            ModelState::SetPreviewMode(false);
            auto series = std::make_unique<CExposureSeries>();
            VecSExp files{SExp{photos[i], nullptr, -1.0f}};
            series->LoadImageFiles(files);
            const int w = series->m_iWidth;
            const int h = series->m_iHeight;
            CPostProcessing::prepareResultBuffer(series->m_pImage, w, h, w, h, false);
            preset->setExposureSeries(series.get());
            preset->Process(w, h, false);
            preset->setExposureSeries(nullptr);
            window.writeImageFile(target.path() + QString("/Bild%1.jpg").arg(i), CPostProcessing::resultBuffer(), 100,
                                  false, nullptr, w, h, nullptr, SImageFileOptions());
            ModelState::SetPreviewMode(true);
        }
    }
    state.counters["images"] = kPhotos;
}

const char* const kExtensions[] = {".tif", ".jpg", ".tiff", ".png", ".jp2"};

// One series through the batch's own steps, empty preset, plus the write.
void BM_FixedCostBatchImage(benchmark::State& state)
{
    const QString photo = Photos().front();
    HDRMainWindow& window = Window();
    const QString extension = kExtensions[state.range(0)];
    QuietStdout quiet;
    for (auto _ : state) {
        QTemporaryDir target;
        const SBatchRunSettings settings = Settings(target.path(), extension, nullptr);
        HDRBatchSeriesRun run(settings, "Bild", {SExp{photo, nullptr, -1.0f}});
        const uint16_t* pixels = run.createProcessedImage();
        window.writeImageFile(target.path() + "/Bild" + extension, pixels, 100, false, nullptr, run.width(),
                              run.height(), nullptr, SImageFileOptions());
    }
}

// The same photo loaded and saved by FreeImage alone, in the same format, depth and flags.
void BM_FixedCostPlainSave(benchmark::State& state)
{
    const QByteArray photo = QFile::encodeName(Photos().front());
    const int index = int(state.range(0));
    const FREE_IMAGE_FORMAT formats[] = {FIF_TIFF, FIF_JPEG, FIF_TIFF, FIF_PNG, FIF_J2K};
    const bool sixteen = index >= 2;
    for (auto _ : state) {
        QTemporaryDir target;
        FIBITMAP* loaded = FreeImage_Load(FIF_JPEG, photo.constData(), 0);
        FIBITMAP* bitmap = sixteen ? FreeImage_ConvertToRGB16(loaded) : loaded;
        const QByteArray path = QFile::encodeName(target.path() + "/Bild" + kExtensions[index]);
        // The writer's flags for default options: no TIFF or PNG compression, JPEG quality 91.
        const int flags[] = {TIFF_NONE, 91, TIFF_NONE, PNG_Z_NO_COMPRESSION, 0};
        FreeImage_Save(index == 4 ? FIF_JP2 : formats[index], bitmap, path.constData(), flags[index]);
        if (bitmap != loaded)
            FreeImage_Unload(bitmap);
        FreeImage_Unload(loaded);
    }
}
} // namespace

BENCHMARK(BM_BatchRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_SeparateRuns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_FixedCostBatchImage)->ArgName("format")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_FixedCostPlainSave)->ArgName("format")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(2);

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
