#include "HDRBenchmarkWindow.h"

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : QDialog(parent)
{
}

void HDRBenchmarkWindow::exitClicked()
{
    close();
}
