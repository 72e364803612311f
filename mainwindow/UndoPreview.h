#pragma once
// The pictures of an undo point: the preview canvas of a third of the screen
// width (4:3) with the current image fitted and centred on the interface
// background, and the raw 160 x 120 thumbnail made from that canvas.
#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

// W = screen width / 3, H = W * 3 / 4.
QSize UndoCanvasSize(int screenWidth);
// The image size shrunk by steps of 0.9999 until it fits the canvas, each
// side then rounded; an image that fits is not enlarged.
QSize UndoPreviewFit(int width, int height, QSize canvas);

struct SUndoPictures
{
    QSize canvasSize;
    QSize imageSize;   // the fitted image inside the canvas
    QPoint imageAt;    // its top-left corner
    std::vector<uint16_t> canvas;    // RGB48, canvasSize
    std::vector<uint16_t> thumbnail; // RGB48, 160 x 120
};

// Builds both pictures from an RGB48 image; false (and nothing built) when
// a buffer cannot be had. background is 0xRRGGBB.
bool BuildUndoPictures(const uint16_t* image, int width, int height, QSize canvas, int background,
                       SUndoPictures& pictures);
// The thumbnail as "undo.dat" holds it: 115,200 little-endian bytes.
QByteArray UndoThumbnailBytes(const std::vector<uint16_t>& thumbnail);
