#include "HDRAboutWindow.h"

HDRAboutWindow::HDRAboutWindow(QWidget* parent) : QDialog(parent)
{
}
