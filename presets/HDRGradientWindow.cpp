#include "HDRGradientWindow.h"

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : QDialog(parent)
{
}
