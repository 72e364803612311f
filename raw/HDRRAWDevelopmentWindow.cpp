#include "HDRRAWDevelopmentWindow.h"

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : QDialog(parent)
{
}
