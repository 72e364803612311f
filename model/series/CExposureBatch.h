#pragma once
// The exposure of batch processing: no preparation steps, and in preview mode
// it lives on a small preview alone.

#include "model/exposure/CExposure.h"

class CExposureBatch : public CExposure
{
public:
    using CExposure::CExposure;

    bool AllocateBuffers() override;
    void InitMaps() override;
    // A preview of at most 14400 pixels; false without a message for a null bitmap.
    bool LoadFile(const QString& path, FIBITMAP* bitmap) override;
    // Process, then the average luminance of the preview. The bitmap stays
    // with the caller.
    bool Prepare(FIBITMAP* bitmap, float rawPreviewLuminance) override;
    // False for a bitmap without pixels or with a side below 120 pixels.
    bool Process(FIBITMAP** bitmap, float rawPreviewLuminance) override;
};
