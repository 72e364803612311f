#pragma once
// The painting side of the selective painter: the paint mode, the brush at
// the pointer, the dabs that change the selected mask during a stroke, the
// pick that creates a mask from a clicked position, and the calculation of
// the painter's result image through the effects engine.
#include "SSePa_BrushArea.h"
#include "TSePa_MaskBuffer.h"

#include "engine/kernels/colormodule/MP_SPEffectJob.h"
#include "toolkit/Helper_GrowingBuffer.h"
#include "toolkit/Helper_ImageBuffer.h"

#include <QObject>
#include <QPoint>

class CSelectivePainter;

class CSePa_Painter : public QObject
{
    Q_OBJECT
public:
    explicit CSePa_Painter(CSelectivePainter* dialog);

    // Sizes the result image like the current post-processing result and
    // sets the layer groups; false without a result image.
    bool Init(int layerGroups);

    void SetActive(int mode, int dataId);
    int Mode() const { return m_iMode; }
    int DataId() const { return m_iDataId; }

    // The stroke state the view drives: 1 while a stroke is drawn, 2 for a pick click.
    int m_iStrokeState = 0;
    // Starts a stroke: its first dab always applies.
    void ResetLastDab() { m_LastDab = QPoint(-1, -1); }
    int DabCount() const { return m_iDabCount; }

    void SetBrushAt(const QPoint& widgetPos, const QPoint& imagePos);
    const SSePa_BrushArea& BrushArea() const { return m_BrushArea; }
    int DabSpacing() const;
    bool IsDabDue(const QPoint& imagePos) const;
    // One dab of the mode at the brush area into the selected mask.
    void PaintDab();
    // Picks into the selected mask, or for the preview into the overlay.
    void PickAt(const QPoint& imagePos, bool preview);

    void PrepareData(bool internalUse);
    int CalcResult(const SSePa_BrushArea& area);
    const SSePa_EffectJob& Job() const { return m_Job; }
    Helper::CRGB48Buffer& ResultImage() { return m_Result; }
    int LayerGroups() const { return m_iLayerGroups; }

signals:
    void SigUpdate(quint32 flags);
    void SigPixelPicked(int, TSePa_MaskBuffer::SPixel);
    void SigStopPainting();
    void SigRestoreEditFocus();

private:
    // The mask's values for the job: null unless active; a clear-on-first-use
    // mask never cleared is zeroed here.
    static const uint16_t* jobMaskValues(TSePa_MaskBuffer& mask);

    CSelectivePainter* m_pDialog;
    int m_iMode = 0;
    int m_iDataId = -1;
    int m_iDabCount = 0;
    QPoint m_LastDab{-1, -1};
    SSePa_EffectJob m_Job;
    SSePa_BrushArea m_BrushArea;
    SSePa_BrushArea m_BrushArea2;
    Helper::CRGB48Buffer m_Result;
    Helper::CGrowingBuffer<unsigned int> m_Preview;
    int m_iLayerGroups = 0;
};
