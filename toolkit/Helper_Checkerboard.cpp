/*
 * Fills an image with one colour, then paints alternating cells of a cells-by-cells grid in a
 * second colour, each row starting one column later than the row above.
 */
#include "Helper_Checkerboard.h"

#include <QPainter>

#include <algorithm>

namespace Helper {
bool FillCheckerboard(QImage& image, int cells, const QColor& background, const QColor& squares)
{
    if (image.isNull() || cells <= 0 || !background.isValid() || !squares.isValid())
        return false;
    QPainter painter(&image);
    // Source mode writes both colours, alpha included, as given rather than blending them over the
    // old pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int width = image.width();
    const int height = image.height();
    painter.fillRect(image.rect(), background);
    // For example, 800 by 600 with 10 cells gives 80-pixel cells, while 100 by 50 with 10 cells
    // gives 16, and cells beyond the image are skipped below.
    float cell = float(std::max(width, height)) / float(cells);
    if (cell <= 16.0f)
        cell = 16.0f;
    for (int i = 0; i < cells; ++i)
    {
        for (int j = (i % 2 == 0) ? 1 : 0; j < cells; j += 2)
        {
            const float left = float(j) * cell;
            const float top = float(i) * cell;
            if (left < float(width) && top < float(height))
            {
                const float w = cell + (j == cells - 1 ? 1.0f : 0.0f);
                const float h = cell + (i == cells - 1 ? 1.0f : 0.0f);
                painter.fillRect(QRectF(left, top, w, h), squares);
            }
        }
    }
    painter.end();
    return true;
}
} // namespace Helper
