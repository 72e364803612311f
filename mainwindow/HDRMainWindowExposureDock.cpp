// The series analysis and clean-up slots the exposure dock offers; their work
// arrives with the analysis functions.
#include "HDRMainWindow.h"

void HDRMainWindow::analyseExposureSeries()
{
}

void HDRMainWindow::resetAnalyseExposureSeries()
{
}

void HDRMainWindow::removeUnusedImages()
{
}
