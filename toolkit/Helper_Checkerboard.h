#pragma once
// Paints a checkerboard (the stand-in picture of removed images).
#include <QColor>
#include <QImage>

namespace Helper {
// Fills the image with the background colour and paints every other cell with
// the square colour, the top-left cell staying background. Cells are the
// longer side divided by cells, at least 16 pixels. False for a null image,
// cells of 0 or less or an invalid colour.
bool FillCheckerboard(QImage& image, int cells, const QColor& background, const QColor& squares);
} // namespace Helper
