#include "HDRStatisticWindow.h"

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent) : QDialog(parent)
{
}
