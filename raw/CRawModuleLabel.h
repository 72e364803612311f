#pragma once
// A preview of the RAW adjust window that develops its source buffer into its
// result buffer on a worker thread. While it waits it shows a spinner (after a
// delay) and, on the large view, a progress ring; at most one calculation runs
// in the whole process, under the window's input lock.
#include "CRawModuleCalcThread.h"

#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_GrowingBuffer.h"

#include <QImage>

class QTimer;

class CRawModuleLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    using SBufferDesc = SRawModuleBufferDesc;

    CRawModuleLabel(QWidget* parent, bool bSmall);
    // Waits for a calculation of its own: a running thread must not be destroyed.
    ~CRawModuleLabel() override;

    void Reset();
    // Prepares source and result for the exposure of the current series and
    // starts the calculation; nothing while another one exists, without a
    // series or for an index outside its exposures (the label stays pending).
    void RequestCalculation(int iExposureIndex, const SRawModuleData* pData);
    // Nothing while a calculation thread exists or the input lock cannot be taken.
    void StartCalcThread(const CRawModuleCalcThread::SCalcDesc& desc);
    void ShowBuffer(const SBufferDesc& desc);

    // The process-wide buffer that holds this kind of label's result.
    virtual Helper::CGrowingBuffer<unsigned short>& ResultBuffer() = 0;
    // Called after a buffer has been put on screen.
    virtual void ImageShown(const SBufferDesc& desc) = 0;

    bool m_bSmall = false;
    bool m_bCalcPending = false;
    bool m_bCalcRunning = false;
    bool m_bShowSpinner = false;
    int m_iSpinnerIndex = 0;
    SBufferDesc m_Source;
    SBufferDesc m_Result;
    QTimer* m_pDelayTimer = nullptr;
    QTimer* m_pProgressTimer = nullptr;
    // The pixels of the shown pixmap, which shares them.
    QImage m_ShownImage;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    // The first step of every update: marks the label pending (and restarts
    // the timers) when bRecalculate is set, else repaints a settled label.
    void UpdatePending(bool bRecalculate);
    void paintEvent(QPaintEvent* event) override;
    // The spinner and the progress ring over whatever the derived class drew.
    void PaintSpinner();
};

// The display buffer through which every label's result becomes a pixmap, and
// the result buffers of the large view and of the thumbnails; they only grow.
Helper::CGrowingBuffer<unsigned int>& RawModuleDisplayBuffer();
Helper::CGrowingBuffer<unsigned short>& RawModuleImageResultBuffer();
Helper::CGrowingBuffer<unsigned short>& RawModuleThumbnailResultBuffer();
