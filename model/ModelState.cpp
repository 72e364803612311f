/*
 * Holds each switch in its own process-wide atomic, so one thread can set a value while another
 * reads it with no lock; a reader gets the last value stored, or the initial value if none has
 * been set.
 */
#include "ModelState.h"

#include <atomic>

namespace {
std::atomic<bool> previewMode{false};
std::atomic<bool> viewGamma{false};
std::atomic<int> saveMode{8};
std::atomic<bool> parallelChunkWrites{true};
} // namespace

void ModelState::SetPreviewMode(bool on) { previewMode = on; }
bool ModelState::PreviewMode() { return previewMode; }
void ModelState::SetViewGamma(bool on) { viewGamma = on; }
bool ModelState::ViewGamma() { return viewGamma; }
void ModelState::SetSaveMode(int mode) { saveMode = mode; }
int ModelState::SaveMode() { return saveMode; }
void ModelState::SetParallelChunkWrites(bool on) { parallelChunkWrites = on; }
bool ModelState::ParallelChunkWrites() { return parallelChunkWrites; }
