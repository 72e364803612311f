#include "HDRPanoramaView.h"

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : QDialog(parent)
{
}

void HDRPanoramaView::resetClicked()
{
    // The view has no angles or zoom of its own yet.
}
