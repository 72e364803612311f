#pragma once
// The histogram picture of the RAW adjust window: red, green, blue and
// luminance of the image the large view shows, drawn into a buffer that only
// grows.
#include "CRawModuleCalcThread.h"

#include "toolkit/Helper_GrowingBuffer.h"

#include <QLabel>

class CRawModuleHistogramm : public QLabel
{
    Q_OBJECT
public:
    explicit CRawModuleHistogramm(QWidget* parent);
    ~CRawModuleHistogramm() override;

    // The picture's size by screen class: 396 x 158, 444 x 177 or 490 x 196.
    static QSize HistogramSize();

    // The four curves of the buffer over the full grid; a failed drawing
    // keeps the previous picture.
    void SetImage(const SRawModuleBufferDesc& desc);
    // Only the background and the frame lines.
    void Clear();

    QSize m_Size;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

private:
    unsigned int* PrepareBuffer();
    void ShowBuffer(const unsigned int* pixels);
};
