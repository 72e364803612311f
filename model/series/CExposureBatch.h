#pragma once
// The exposure of batch processing: no preparation steps, and in preview mode
// it lives on a small preview alone.

#include "model/exposure/CExposure.h"

#include <QSize>

class CExposureBatch : public CExposure
{
public:
    using CExposure::CExposure;

    bool AllocateBuffers() override;
    void InitMaps() override;
    // The preview's size in megapixels (14400 pixels).
    static constexpr float kPreviewMegapixel = 0.0144f;
    // The side a JPEG of this size may be decoded down to (the decoder keeps
    // the larger side at least this long) so that the preview is still averaged
    // from four source pixels per side at least; 0 for an unknown size.
    static int ReducedJpegDecodeSize(const QSize& fullSize);

    // A preview of at most 14400 pixels; false without a message for a null bitmap.
    bool LoadFile(const QString& path, FIBITMAP* bitmap) override;
    // The same for a bitmap decoded at a reduced scale of a picture of the
    // given size: the exposure keeps the picture's own size, and its preview
    // is made from the smaller bitmap.
    bool LoadFile(const QString& path, FIBITMAP* bitmap, const QSize& fullSize);
    // Process, then the average luminance of the preview. The bitmap stays
    // with the caller.
    bool Prepare(FIBITMAP* bitmap, float rawPreviewLuminance) override;
    // False for a bitmap without pixels or a picture with a side below 120
    // pixels. A reduced bitmap is only taken in preview mode.
    bool Process(FIBITMAP** bitmap, float rawPreviewLuminance) override;

private:
    bool previewFromReducedBitmap(FIBITMAP* source);
};
