#include "HDRBenchmarkWindow.h"

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : QDialog(parent)
{
}
