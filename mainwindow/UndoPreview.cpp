/*
 * Builds the pictures of an undo point from an RGB48 image and packs the thumbnail into bytes.
 * UndoPreviewFit decides the fitted size; BuildUndoPictures scales the image to it and centres it
 * on a canvas filled with the background colour. It then scales the whole canvas down to the 160 x
 * 120 thumbnail, so the thumbnail shows the background margins too.
 */
#include "UndoPreview.h"

#include "engine/pixels/MP_Resample.h"

#include <QByteArray>
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <new>

namespace {
constexpr int kUndoThumbWidth = 160;
constexpr int kUndoThumbHeight = 120;
} // namespace

QSize UndoCanvasSize(int screenWidth)
{
    const int width = screenWidth / 3;
    return QSize(width, width * 3 / 4);
}

QSize UndoPreviewFit(int width, int height, QSize canvas)
{
    float w = float(width);
    float h = float(height);
    // Shrinks in 0.01 % steps: 2000 x 1000 on a 640 x 480 canvas takes about 11,400 steps and ends
    // near 640 x 320.
    while (w > float(canvas.width()) || h > float(canvas.height())) {
        w *= 0.9999f;
        h *= 0.9999f;
    }
    return QSize(int(std::floor(w + 0.5f)), int(std::floor(h + 0.5f)));
}

bool BuildUndoPictures(const uint16_t* image, int width, int height, QSize canvas, int background,
                       SUndoPictures& pictures)
{
    if (!image || width <= 0 || height <= 0 || canvas.isEmpty())
        return false;
    const QSize fitted = UndoPreviewFit(width, height, canvas);
    std::vector<uint16_t> scaled;
    try {
        scaled.resize(size_t(fitted.width()) * size_t(fitted.height()) * 3);
        pictures.canvas.assign(size_t(canvas.width()) * size_t(canvas.height()) * 3, 0);
        pictures.thumbnail.assign(size_t(kUndoThumbWidth) * kUndoThumbHeight * 3, 0);
    } catch (const std::bad_alloc&) {
        pictures.canvas.clear();
        pictures.thumbnail.clear();
        return false;
    }
    MP_MT_CropAndScaleRGB48(float(fitted.width()), float(fitted.height()), float(fitted.width()), float(width),
                            float(height), 0.0f, 0.0f, float(width), float(height), image, scaled.data());
    // The 8-bit background channels go to the high byte: 0x336699 fills with 0x3300, 0x6600 and
    // 0x9900.
    const uint16_t fill[3] = {uint16_t(((background >> 16) & 0xFF) << 8), uint16_t(((background >> 8) & 0xFF) << 8),
                              uint16_t((background & 0xFF) << 8)};
    for (size_t i = 0; i < pictures.canvas.size(); i += 3)
        for (int c = 0; c < 3; ++c)
            pictures.canvas[i + size_t(c)] = fill[c];
    // The fitted size never exceeds the canvas, so the offset is never negative.
    const QPoint at((canvas.width() - fitted.width()) / 2, (canvas.height() - fitted.height()) / 2);
    for (int y = 0; y < fitted.height(); ++y)
        std::copy_n(scaled.data() + size_t(y) * size_t(fitted.width()) * 3, size_t(fitted.width()) * 3,
                    pictures.canvas.data() + (size_t(y + at.y()) * size_t(canvas.width()) + size_t(at.x())) * 3);
    MP_MT_CropAndScaleRGB48(float(kUndoThumbWidth), float(kUndoThumbHeight), float(kUndoThumbWidth),
                            float(canvas.width()), float(canvas.height()), 0.0f, 0.0f, float(canvas.width()),
                            float(canvas.height()), pictures.canvas.data(), pictures.thumbnail.data());
    pictures.canvasSize = canvas;
    pictures.imageSize = fitted;
    pictures.imageAt = at;
    return true;
}

QByteArray UndoThumbnailBytes(const std::vector<uint16_t>& thumbnail)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(thumbnail.size() * 2));
    for (uint16_t v : thumbnail) {
        // Low byte first for each 16-bit value.
        bytes.append(char(v & 0xFF));
        bytes.append(char(v >> 8));
    }
    return bytes;
}
