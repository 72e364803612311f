// The batch window's slots of the source scan, the series list, the previews,
// the run and the resort mode. They are connected from the start so the
// window reacts as built; their work arrives with the scan and the run.
#include "HDRBatchWindow.h"

void HDRBatchWindow::recursiveClicked() {}
// No control is connected to it: the window has no filter field.
void HDRBatchWindow::filterTextChanged() {}
void HDRBatchWindow::extensionSelected(int) {}
void HDRBatchWindow::matchModeSelected(int) {}
void HDRBatchWindow::operatorSelected(int) {}
void HDRBatchWindow::presetSelected(int) {}
void HDRBatchWindow::calculatePreview(quint32) {}
void HDRBatchWindow::allActiveClicked() {}
void HDRBatchWindow::allInactiveClicked() {}
void HDRBatchWindow::onepicSeriesClicked() {}
void HDRBatchWindow::loadSelectedClicked() {}
void HDRBatchWindow::reloadClicked() {}
void HDRBatchWindow::stopClicked() {}
void HDRBatchWindow::removeBatchExposure(quint32) {}
void HDRBatchWindow::disableBatchExposure(quint32) {}
void HDRBatchWindow::loadThreadFinished() {}
void HDRBatchWindow::previewsThreadFinished() {}
void HDRBatchWindow::contextMenuOpenSeriesAsProject() {}
void HDRBatchWindow::contextMenuRemoveSeries() {}
void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel*) {}
void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel*) {}
void HDRBatchWindow::contextMenuPasteExposure() {}
void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel*) {}
void HDRBatchWindow::stopPreviews() {}
