#include "HDRGrainDefaultWindow.h"

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget* parent) : QDialog(parent)
{
}
