#include "HDRTMStyleWindow.h"

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent) : QDialog(parent)
{
}
