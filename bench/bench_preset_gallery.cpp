// The presets dock's HTML gallery on a 1 MP photograph with the 13 factory
// presets at full size: milliseconds per preset of the whole gallery (render,
// JPEG and page), of the render alone through the main window, and of one
// preview of the same presets in their boxes.
#include "BenchOffscreenApp.h"
#include "BenchQuietStdout.h"

#include "mainwindow/HDRMainWindow.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "presets/PresetFilterButton.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_DialogSeam.h"

#include <FreeImage.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Builds a 1200 x 833 patterned PNG in a temporary folder, opens it in an offscreen main window,
// applies the first preset filter and collects the boxes it leaves visible, then times one of
// three paths over those boxes: the whole gallery action, a post-processing update sent through
// the dock's signal for each box, or each box's own preview. Every dialog and URL request is
// answered by a stub so nothing waits for a user. Preview mode is switched off for the whole run
// and set back on at the end.
constexpr int kGalleryWidth = 1200;
constexpr int kGalleryHeight = 833;

QString GalleryPhoto(const QString& folder)
{
    const QString path = folder + "/gallery.png";
    // 24 bits a pixel gives one byte per channel; each channel follows its own mix of x and y
    // modulo 256, so the picture has structure in every channel.
    FIBITMAP* bitmap = FreeImage_Allocate(kGalleryWidth, kGalleryHeight, 24);
    for (int y = 0; y < kGalleryHeight; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < kGalleryWidth; ++x, line += 3) {
            line[FI_RGBA_RED] = BYTE((x * 7 + y) % 256);
            line[FI_RGBA_GREEN] = BYTE((x + y * 3) % 256);
            line[FI_RGBA_BLUE] = BYTE((x * 3 + y * 5) % 256);
        }
    }
    FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0);
    FreeImage_Unload(bitmap);
    return path;
}

// what 0: the gallery; 1: each visible preset rendered through the main
// window; 2: each visible preset's box preview.
void BM_PresetGallery(benchmark::State& state)
{
    QTemporaryDir files;
    const QString photo = GalleryPhoto(files.path());
    CProgramState::Instance()->m_bPreviewMode = false;
    MP_UI_SetAskSaveProject(0);
    // Every dialog gets a negative answer, and a directory request also gets the temporary folder,
    // so anything the gallery writes lands there and is removed with it.
    GUI::SetDialogResponder([&files](const GUI::SDialogRequest& request) {
        GUI::SDialogAnswer answer(false);
        if (request.kind == GUI::EDialogKind::Directory)
            answer.path = files.path();
        return answer;
    });
    GUI::SetUrlOpener([](const QUrl&) { return true; });
    QuietStdout quiet;
    HDRMainWindow window(0, QString(), "bench");
    window.show();
    window.loadExposureLatitude({photo}, true);
    HDRPresetsDockWidget* dock = window.m_pPresetsDockWidget;
    // The visible list is gathered after the click, so it holds only the boxes this filter shows.
    dock->m_FilterButtons[0]->click();
    std::vector<HDRPresetGroupBox*> visible;
    for (HDRPresetGroupBox* box : dock->m_PresetGroupBoxes) {
        if (box->m_bVisible)
            visible.push_back(box);
    }
    double ms = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        switch (state.range(0)) {
        // invokeMethod calls the method by name through the meta-object system, so the dock's
        // gallery runs as if its button had been pressed.
        case 0: QMetaObject::invokeMethod(dock, "galleryButtonClicked"); break;
        case 1:
            for (HDRPresetGroupBox* box : visible)
                emit dock->updatePostProcessing(box->m_pPostProcessing, box);
            break;
        default:
            for (HDRPresetGroupBox* box : visible)
                box->calculatePreview();
            break;
        }
        ms += double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["presets"] = double(visible.size());
    // Total time is divided by iterations and by visible boxes; for example 3 iterations over 13
    // boxes taking 390 ms give 10 ms per preset. The max with 1 avoids dividing by zero when no
    // box is visible.
    state.counters["ms_per_preset"] = ms / double(state.iterations()) / double(std::max<size_t>(visible.size(), 1));
    GUI::SetDialogResponder({});
    GUI::SetUrlOpener({});
    CProgramState::Instance()->m_bPreviewMode = true;
}
} // namespace

BENCHMARK(BM_PresetGallery)
    ->ArgName("what")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
