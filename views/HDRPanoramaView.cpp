#include "HDRPanoramaView.h"

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : QDialog(parent)
{
}
