// The batch window's slots of the source scan, the series list, the previews,
// the run and the resort mode. They are connected from the start so the
// window reacts as built; their work arrives with the scan and the run.
#include "HDRBatchWindow.h"

// No control is connected to it: the window has no filter field.
void HDRBatchWindow::filterTextChanged() {}
void HDRBatchWindow::loadSelectedClicked() {}
