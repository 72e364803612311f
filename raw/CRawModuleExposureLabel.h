#pragma once
// The thumbnail of one exposure strip entry: the exposure's preview scaled to
// thumbnail size and developed in place with the current values, calculated
// only while it is visible.
#include "CRawModuleLabel.h"

class CRawModuleExposure;

class CRawModuleExposureLabel : public CRawModuleLabel
{
    Q_OBJECT
public:
    explicit CRawModuleExposureLabel(CRawModuleExposure* pEntry);
    ~CRawModuleExposureLabel() override;

    // (E + 160) x ((3 E + 480) / 4): 210 x 157, 260 x 195 or 310 x 232.
    static QSize ThumbnailSize();

    Helper::CGrowingBuffer<unsigned short>& ResultBuffer() override;
    void ImageShown(const SBufferDesc&) override {}
    // The pending step, then (while pending and visible) the calculation.
    void Update(bool bRecalculate, const SRawModuleData* pData);
    // A four-pixel frame in the select colour between dark edges.
    void DrawSelectionFrame(QPainter& painter);

    CRawModuleExposure* m_pEntry;

protected:
    void paintEvent(QPaintEvent* event) override;
};
