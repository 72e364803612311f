// The preview's refresh after one slider change at the 1 MP preview size: a
// five-operator stack (Fattal, mean-log and sigmoid tone mapping, sharpen,
// average denoise, each at its catalogue defaults) run by
// CPostProcessing::Process, then the display end: RGB48ToPixmap, showPixmap
// and one paint of the label. And one label paint during a drag, with the
// navigator, for a 24 MP and a 1 MP pixmap, against the paint of the pixmap
// alone and against building the navigator's thumbnail anew. And the same
// refresh through the main window's post-processing run.
#include "BenchEngine.h"

#include "mainwindow/HDRMainWindow.h"
#include "toolkit/CProgramState.h"

#include "model/exposure/IExposure.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/HDRSlider.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"
#include "views/HDRPreviewScrollArea.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QImage>
#include <QMouseEvent>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {
constexpr int kPreviewWidth = 1200;
constexpr int kPreviewHeight = 833;

QApplication* BenchApp()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

SPPParameter Slot(int32_t type, std::initializer_list<float> values)
{
    SPPParameter p;
    p.eType = type;
    int i = 0;
    for (float v : values)
        p.pfValues[i++] = v;
    return p;
}

// Sliders at their catalogue defaults, a masking curve of full effect, blend
// mode 0 at 100 %, no area masks.
SPPOperator Entry(const char* kernel, std::initializer_list<float> sliders)
{
    SPPOperator e;
    e.Kernel = QString::fromLatin1(kernel);
    for (float v : sliders)
        e.Params.append(Slot(eSLIDER, {v}));
    SPPParameter curve;
    curve.eType = eSPLINE;
    for (int k = 0; k < 6; ++k)
    {
        curve.pfValues[2 * k] = float(k) * 0.2f;
        curve.pfValues[2 * k + 1] = 1.0f;
    }
    e.Params.append(curve);
    e.Params.append(Slot(eCOMBO, {0.0f, 100.0f}));
    e.Params.append(Slot(eGEO, {}));
    return e;
}

// The whole stack (only = -1) or one of its operators.
void BuildStack(CPostProcessing& pp, int only)
{
    const std::initializer_list<float> toneMapping = {0.0f, 0.501f, 0.25f, 0.0f, 0.0f};
    const QVector<SPPOperator> stack = {
        Entry("MP_calcPixelTMfattal", toneMapping), Entry("MP_calcPixelTMmeanlog", toneMapping),
        Entry("MP_calcPixelTMsigmoid", toneMapping), Entry("MP_calcPixelSharpen", {0.5f}),
        Entry("MP_calcPixelDeNoiseAverage", {0.1f})};
    pp.operators().clear();
    for (int i = 0; i < stack.size(); ++i)
        if (only < 0 || only == i)
            pp.operators().append(stack[i]);
}

std::vector<uint16_t> Source(int w, int h)
{
    std::vector<uint16_t> source(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                source[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t((x * 997 + y * 331 + c * 12011) % 60000 + 2000);
    return source;
}

struct PreviewWindow
{
    QToolBar toolBar;
    HDRImagePreview preview{nullptr, &toolBar};
    QImage target;
    PreviewWindow()
    {
        preview.resize(1600, 1000);
        preview.show();
    }
    // A paint of the label's visible part, as the window system asks for it.
    void Paint()
    {
        _QPreviewLabel* label = preview.label();
        const QWidget* viewport = preview.scrollArea()->viewport();
        const QRect visible =
            QRect(label->mapFrom(viewport, QPoint(0, 0)), viewport->size()).intersected(label->rect());
        if (target.size() != visible.size())
            target = QImage(visible.size(), QImage::Format_ARGB32_Premultiplied);
        label->render(&target, QPoint(), QRegion(visible));
    }
};

// One slider change: the run, then the display end. "operator" -1 runs the
// whole stack, 0..4 one of its operators alone.
void BM_PreviewRefresh(benchmark::State& state)
{
    BenchApp();
    benchStartEngine(benchAllThreads());
    const bool display = state.range(0) != 0;
    const bool run = state.range(1) != 0;
    const std::vector<uint16_t> source = Source(kPreviewWidth, kPreviewHeight);
    PreviewWindow window;
    CPostProcessing pp;
    BuildStack(pp, int(state.range(2)));
    CPostProcessing::prepareResultBuffer(source.data(), kPreviewWidth, kPreviewHeight, 0, 0, false);
    for (auto _ : state)
    {
        if (run)
        {
            QuietStdout quiet;
            CPostProcessing::prepareResultBuffer(source.data(), kPreviewWidth, kPreviewHeight, 0, 0, false);
            pp.Process(kPreviewWidth, kPreviewHeight, false);
        }
        if (display)
        {
            int w = 0, h = 0;
            CPostProcessing::resultSize(&w, &h);
            window.preview.showPixmap(
                RGB48ToPixmap(CPostProcessing::resultBuffer(), unsigned(w), unsigned(h), w, h));
            window.Paint();
        }
    }
    CPostProcessing::freeResultBuffers();
}

// One paint of the label while a zoomed image is dragged (navigator shown),
// or of the image alone (no press).
void BM_LabelPaint(benchmark::State& state)
{
    BenchApp();
    const bool large = state.range(0) != 0;
    const bool navigator = state.range(1) != 0;
    PreviewWindow window;
    QImage picture(large ? 6000 : 1200, large ? 4000 : 833, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));
    window.preview.showPixmap(QPixmap::fromImage(picture));
    // The navigator needs an image larger than the 1600 x 1000 area: the
    // 1 MP one is shown at 300 %.
    if (!large)
        window.preview.zoomSlider()->applyValue(300);
    window.preview.resizeLabel(false);
    QWidget* viewport = window.preview.scrollArea()->viewport();
    if (navigator)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
    }
    for (auto _ : state)
        window.Paint();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
}

// What every paint would cost if the thumbnail were made anew each time.
void BM_NavigatorThumbnail(benchmark::State& state)
{
    BenchApp();
    const bool large = state.range(0) != 0;
    QImage picture(large ? 6000 : 1200, large ? 4000 : 833, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));
    const QPixmap pixmap = QPixmap::fromImage(picture);
    // The navigator of a 1600 x 1000 area: 300 high, width by the aspect ratio.
    const int nh = 300;
    const int nw = int(float(nh) / float(pixmap.height()) * float(pixmap.width()));
    for (auto _ : state)
        benchmark::DoNotOptimize(_QPreviewLabel::navigatorThumbnail(pixmap, nw, nh));
}
// The same refresh as the main window runs it: a 1 MP photograph opened into
// the window, the five-operator stack made current, and per iteration one
// changed stack through HDRMainWindow::updateCurrentPostProcessing (run,
// result pixmap, preview, histogram, docks).
void BM_PreviewRefreshThroughMainWindow(benchmark::State& state)
{
    BenchApp();
    benchStartEngine(benchAllThreads());
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + "/ZavaveRudiz 1");
    const QString saved = QDir::currentPath();
    QDir::setCurrent(QCoreApplication::applicationDirPath() + "/../bin");
    const QString path = home.path() + "/preview.png";
    QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB888).save(path);
    CProgramState::Instance()->m_bPreviewMode = false;
    {
        QuietStdout quiet;
        HDRMainWindow window(0, QString(), "bench");
        window.show();
        window.loadExposureLatitude({path}, true);
        CPostProcessing pp;
        BuildStack(pp, -1);
        window.updatePostProcessing(&pp, nullptr, false);
        for (auto _ : state) {
            pp.setChanged(true);
            window.updateCurrentPostProcessing();
        }
        window.updatePostProcessing(nullptr, nullptr, false);
    }
    CProgramState::Instance()->m_bPreviewMode = true;
    QDir::setCurrent(saved);
}
} // namespace

BENCHMARK(BM_PreviewRefreshThroughMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewRefresh)
    ->ArgNames({"display", "run", "operator"})
    ->Args({1, 1, -1})
    ->Args({0, 1, -1})
    ->Args({1, 0, -1})
    ->Args({0, 1, 0})
    ->Args({0, 1, 1})
    ->Args({0, 1, 2})
    ->Args({0, 1, 3})
    ->Args({0, 1, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LabelPaint)
    ->ArgNames({"24MP", "navigator"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_NavigatorThumbnail)->ArgName("24MP")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
