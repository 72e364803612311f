// The road of one slider change, split into its shares: the editor's share
// (a real mouse drag on the slider of row 0 of a five-operator stack until
// the change is stored and the recomputation asked for), the run of that
// stack over a 1 MP preview, and the display end (the result made into the
// preview's pixmap). Offscreen, built-in catalogue, HOME in a temporary folder.
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "BenchOffscreenApp.h"
#include "model/postprocessing/CPostProcessing.h"
#include "postprocessing/_QListWidget.h"
#include "tests/common/PPDefaultEntry.h"

#include <QSlider>
#include <QStyleOptionSlider>
#include <QApplication>
#include <QPushButton>
#include <QMouseEvent>

#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

namespace {
// The five operators are looked up in the dock's built-in catalogue and appended in this order, so
// row 0 holds the first one.
const char* const kFiveOperators[] = {"MP_calcPixelTMfattal", "MP_calcPixelSharpen", "MP_calcPixelVignette",
                                      "MP_calcPixelColorVibrance", "MP_calcPixelGaussSmooth"};

struct SEditorRig
{
    SEditorRig()
    {
        std::ostringstream quiet;
        // The dock's constructor output goes into a discarded string stream, and std::cout is
        // restored right after the constructor returns.
        std::streambuf* saved = std::cout.rdbuf(quiet.rdbuf());
        dock = std::make_unique<HDRPostProcessingDockWidget>("Expertenmodus", nullptr);
        std::cout.rdbuf(saved);
        for (const char* kernel : kFiveOperators)
            stack.operators().append(PPDefaultEntry(*dock, PPCatalogueIndexOf(*dock, kernel)));
        dock->m_pExpertModeButton->setChecked(true);
        dock->m_pFinishModeButton->setChecked(false);
        dock->loadPostProcessing(&stack);
        dock->show();
    }
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    CPostProcessing stack;
};

// Each event is delivered synchronously through sendEvent, so the slider has handled it when the
// call returns. The event's button is always LeftButton; the held-buttons state is NoButton on
// release.
void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The handle's centre is worked out from the slider's current range, position and value through
// its style. It is called on every iteration because each drag moves the handle.
QPoint HandleOf(const QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

void BM_SliderChangeEditorShare(benchmark::State& state)
{
    SEditorRig rig;
    int asked = 0;
    // The hook counts requests to recompute instead of running them. It is cleared after the loop,
    // and the counter reports the total over all iterations.
    HDRPostProcessingDockWidget::setRecomputeHook([&asked] { ++asked; });
    const SParameterPage& page = rig.dock->parameterPage(rig.dock->operatorIndexForRow(0));
    // This is the second slider on row 0's parameter page. Widening it to 200 px gives a 20 px
    // drag room to change the value.
    auto* bar = page.vpSliders[1]->findChild<QSlider*>();
    bar->resize(200, bar->sizeHint().height());
    // The direction alternates: +20 px, then -20 px, and so on. The handle therefore swings back
    // and forth instead of running into the end of the range.
    int direction = 1;
    for (auto _ : state) {
        const QPoint start = HandleOf(bar);
        const QPoint end = start + QPoint(20 * direction, 0);
        SendMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseMove, end, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseButtonRelease, end, Qt::NoButton);
        direction = -direction;
    }
    HDRPostProcessingDockWidget::setRecomputeHook({});
    state.counters["recomputations"] = double(asked);
}
BENCHMARK(BM_SliderChangeEditorShare)->Unit(benchmark::kMillisecond);

void BM_FiveOperatorRun1MP(benchmark::State& state)
{
    SEditorRig rig;
    // 1200 x 833 is about one megapixel.
    const int w = 1200, h = 833;
    std::vector<uint16_t> source(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint16_t((i * 2654435761u) >> 16);
    // The result buffers are prepared from the source before Process runs, and they are freed once
    // the loop ends.
    CPostProcessing::prepareResultBuffer(source.data(), w, h, 0, 0, false);
    for (auto _ : state)
        rig.stack.Process(w, h, false);
    CPostProcessing::freeResultBuffers();
}
BENCHMARK(BM_FiveOperatorRun1MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DisplayEnd1MP(benchmark::State& state)
{
    const int w = 1200, h = 833;
    // The source is a constant grey of 30000. Only the conversion of the result into a pixmap is
    // timed.
    std::vector<uint16_t> source(size_t(w) * size_t(h) * 3, 30000);
    CPostProcessing::prepareResultBuffer(source.data(), w, h, 0, 0, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(CPostProcessing::resultPixmap(false, false));
    CPostProcessing::freeResultBuffers();
}
BENCHMARK(BM_DisplayEnd1MP)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
