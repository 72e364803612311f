#include "ModelState.h"

#include <atomic>

namespace {
std::atomic<bool> previewMode{false};
std::atomic<bool> viewGamma{false};
} // namespace

void ModelState::SetPreviewMode(bool on) { previewMode = on; }
bool ModelState::PreviewMode() { return previewMode; }
void ModelState::SetViewGamma(bool on) { viewGamma = on; }
bool ModelState::ViewGamma() { return viewGamma; }
