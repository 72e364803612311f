// The main window's side of the video frame pass: every decoded frame comes
// in here and leaves as the output frame that is encoded.
#include "HDRMainWindow.h"

#include "toolkit/Helper_ImageBuffer.h"

#include <cstring>

namespace {
bool holdsVideoFrame(const Helper::CRGB24Buffer& buffer)
{
    return buffer.GetCapacity() > 0 && buffer.GetSize().width() > 0 && buffer.GetSize().height() > 0;
}
} // namespace

void HDRMainWindow::ProcessVideoFrame(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output)
{
    if (!holdsVideoFrame(source) || !holdsVideoFrame(output))
        return;
    unsigned char* outputData = output.HandleClearPolicy();
    unsigned char* sourceData = source.HandleClearPolicy();
    if (!outputData || !sourceData)
        return;
    ProcessVideoFrame(sourceData, source.GetSize().width(), source.GetSize().height(), outputData,
                      output.GetSize().width(), output.GetSize().height());
}

void HDRMainWindow::ProcessVideoFrame(unsigned char* source, int sourceWidth, int sourceHeight,
                                      unsigned char* output, int outputWidth, int outputHeight)
{
    if (!source || !output || sourceWidth <= 0 || sourceHeight <= 0 || sourceWidth != outputWidth
        || sourceHeight != outputHeight)
        return;
    std::memcpy(output, source, size_t(sourceWidth) * size_t(sourceHeight) * 3);
}
