#pragma once
// The program-state and option switches that the model's renderers read. The
// model sits below the widget layer, so the program state and the options
// window forward their values here when they change; any thread may read them.

namespace ModelState {
// True while the program computes at preview size.
void SetPreviewMode(bool on);
bool PreviewMode();
// The options' "gamma/view" switch: apply the view gamma in the renderers.
void SetViewGamma(bool on);
bool ViewGamma();
// The codec mode of the project's side files (the main window's save mode;
// 8 until set).
void SetSaveMode(int mode);
int SaveMode();
// The options' "alle Prozessorkerne nutzen" box: chunk files are written by
// parallel jobs while it is on (on until set, as the box is checked whenever
// the options load).
void SetParallelChunkWrites(bool on);
bool ParallelChunkWrites();
} // namespace ModelState
