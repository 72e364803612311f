/*
 * Implements the preview label. The pixel buffers are process-wide function statics.
 * RequestCalculation fills the source and result descriptions for an exposure: a thumbnail is
 * scaled into the result buffer and then used as both source and result, while the large view
 * reads the exposure's image and writes into the result buffer. StartCalcThread takes the window's
 * input lock and starts the one global calculation thread. When the thread finishes,
 * OnCalcFinished deletes it, shows the result through the display buffer, releases the lock and
 * emits SigUpdate. Two timers drive the spinner while a calculation is pending.
 */
#include "CRawModuleLabel.h"

#include "CRawModule.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Resample.h"
#include "model/CThreadSafePixmap.h"
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/Helper_Numbers.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

Helper::CGrowingBuffer<unsigned int>& RawModuleDisplayBuffer()
{
    // Each buffer is created on its first call and shared by every label that uses it.
    static Helper::CGrowingBuffer<unsigned int> buffer;
    return buffer;
}

Helper::CGrowingBuffer<unsigned short>& RawModuleImageResultBuffer()
{
    static Helper::CGrowingBuffer<unsigned short> buffer;
    return buffer;
}

Helper::CGrowingBuffer<unsigned short>& RawModuleThumbnailResultBuffer()
{
    static Helper::CGrowingBuffer<unsigned short> buffer;
    return buffer;
}

namespace {
// w * h * channels elements in the buffers' 32-bit count, or 0 when the image
// is empty or too large for it.
uint32_t rawLabelElementCount(int width, int height, int channels)
{
    if (width <= 0 || height <= 0)
        return 0;
    const size_t count = size_t(width) * size_t(height) * size_t(channels);
    // Dividing back detects a wrapped size_t, and the second test enforces the 32-bit limit:
    // 70000x70000x3 is about 14.7e9, so the result is 0.
    if (count / size_t(channels) / size_t(width) != size_t(height) || count > std::numeric_limits<uint32_t>::max())
        return 0;
    return uint32_t(count);
}

// Rows of one image copied into another of the same size and format.
struct SRawLabelRowCopy
{
    const uchar* src;
    qsizetype srcBytesPerLine;
    uchar* dst;
    qsizetype dstBytesPerLine;
    size_t rowBytes;
};

// Copies the rows first up to end (not including end). MP_RunViewBands calls it once per band, so
// the bands must not overlap.
void RawLabelCopyRows(const SRawLabelRowCopy& job, int first, int end)
{
    for (int y = first; y < end; ++y)
        std::memcpy(job.dst + y * job.dstBytesPerLine, job.src + y * job.srcBytesPerLine, job.rowBytes);
}
} // namespace

CRawModuleLabel::CRawModuleLabel(QWidget* parent, bool bSmall) : GUI::CBaseLabel(parent), m_bSmall(bSmall)
{
    m_pDelayTimer = new QTimer(this);
    // Nothing is connected to the delay timer. OnProgressTimeout only checks whether it is still
    // active, which holds the spinner back for 500 ms after the latest request.
    m_pDelayTimer->setInterval(500);
    m_pDelayTimer->setSingleShot(true);
    m_pProgressTimer = new QTimer(this);
    // The progress timer is single-shot and OnProgressTimeout restarts it, so it ticks every 100
    // ms while a calculation is pending.
    m_pProgressTimer->setInterval(100);
    m_pProgressTimer->setSingleShot(true);
    connect(m_pProgressTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
    Reset();
}

CRawModuleLabel::~CRawModuleLabel()
{
    // Only a thread that this label created and parented is deleted here.
    if (g_pRawModuleCalcThread && g_pRawModuleCalcThread->parent() == this) {
        // The thread writes into buffers that outlive the label; it only has
        // to end before its object goes.
        delete g_pRawModuleCalcThread;
        g_pRawModuleCalcThread = nullptr;
        // Releases the lock that StartCalcThread took for this calculation.
        if (m_bCalcRunning && g_pRawModule)
            g_pRawModule->UnlockInput();
    }
}

void CRawModuleLabel::Reset()
{
    setPixmap(QPixmap());
    m_ShownImage = QImage();
    m_bCalcPending = false;
    m_bCalcRunning = false;
    m_bShowSpinner = false;
    m_iSpinnerIndex = 0;
    m_Source = SBufferDesc();
    m_Result = SBufferDesc();
}

void CRawModuleLabel::UpdatePending(bool bRecalculate)
{
    if (bRecalculate) {
        // Restarting both timers means the spinner appears only 500 ms after the most recent
        // change.
        m_bCalcPending = true;
        m_bShowSpinner = false;
        m_iSpinnerIndex = 0;
        m_pDelayTimer->start();
        m_pProgressTimer->start();
    } else if (!m_bCalcPending) {
        // A pending label does not repaint, so its old picture stays until the result arrives.
        repaint();
    }
}

void CRawModuleLabel::RequestCalculation(int iExposureIndex, const SRawModuleData* pData)
{
    // At most one calculation thread exists in the process.
    if (g_pRawModuleCalcThread || !pData)
        return;
    CExposureSeries* series = g_pExposureSeries;
    if (!series || iExposureIndex < 0 || iExposureIndex >= int(series->m_vExposures.size()))
        return;
    CExposure* exposure = series->m_vExposures[size_t(iExposureIndex)];
    if (!exposure)
        return;
    Helper::CGrowingBuffer<unsigned short>& buffer = ResultBuffer();
    if (m_bSmall) {
        const int w = exposure->m_iPreviewWidth;
        const int h = exposure->m_iPreviewHeight;
        if (!exposure->m_pPreviewImage || w <= 0 || h <= 0)
            return;
        int tw = 0;
        int th = 0;
        // The thumbnail size comes from the preview size, and the buffer holds three channels for
        // each thumbnail pixel.
        CExposureSeries::FitThumbnailSize(unsigned(w), unsigned(h), &tw, &th);
        const uint32_t count = rawLabelElementCount(tw, th, 3);
        if (count == 0)
            return;
        buffer.tCreate(count, Helper::eCP_ON_CREATE);
        unsigned short* pixels = buffer.HandleClearPolicy();
        // The preview is scaled straight into the result buffer, so the calculation reads from and
        // writes to the same buffer.
        MP_MT_CropAndScaleRGB48(float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                                exposure->m_pPreviewImage, pixels);
        m_Source = {pixels, QSize(tw, th)};
        m_Result = m_Source;
    } else {
        const int w = exposure->m_iWidth;
        const int h = exposure->m_iHeight;
        const uint32_t count = rawLabelElementCount(w, h, 3);
        if (!exposure->m_pImage || count == 0)
            return;
        buffer.tCreate(count, Helper::eCP_ON_CREATE);
        // The large view reads the exposure's full image and writes into the separate result
        // buffer.
        m_Source = {exposure->m_pImage, QSize(w, h)};
        m_Result = {buffer.HandleClearPolicy(), QSize(w, h)};
    }
    StartCalcThread(CRawModuleCalcThread::SCalcDesc(m_Source, m_Result, *pData));
}

void CRawModuleLabel::StartCalcThread(const CRawModuleCalcThread::SCalcDesc& desc)
{
    // With no requester, LockInput connects no abort slot and blocks every mouse event in the
    // application.
    if (g_pRawModuleCalcThread || !g_pRawModule || !g_pRawModule->LockInput(nullptr))
        return;
    m_bCalcRunning = true;
    // The progress is reset before the thread starts, so the ring begins empty.
    MP_UI_ResetProgress();
    // The label is the thread's parent, which the destructor checks before deleting it.
    g_pRawModuleCalcThread = new CRawModuleCalcThread(this, desc);
    connect(g_pRawModuleCalcThread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished);
    g_pRawModuleCalcThread->start(QThread::InheritPriority);
}

void CRawModuleLabel::OnCalcFinished()
{
    if (g_pRawModuleCalcThread) {
        // finished() arrives while the thread is still winding down; its
        // destructor waits for the end.
        delete g_pRawModuleCalcThread;
        g_pRawModuleCalcThread = nullptr;
    }
    m_bCalcPending = false;
    m_bShowSpinner = false;
    m_bCalcRunning = false;
    ShowBuffer(m_Result);
    if (g_pRawModule)
        g_pRawModule->UnlockInput();
    emit SigUpdate(4);
}

void CRawModuleLabel::ShowBuffer(const SBufferDesc& desc)
{
    if (!desc.IsValid())
        return;
    const int w = desc.size.width();
    const int h = desc.size.height();
    const uint32_t count = rawLabelElementCount(w, h, 1);
    // The test with four channels also makes sure the byte size of the ARGB32 image fits in 32
    // bits.
    if (count == 0 || rawLabelElementCount(w, h, 4) == 0)
        return;
    Helper::CGrowingBuffer<unsigned int>& display = RawModuleDisplayBuffer();
    display.tCreate(count, Helper::eCP_ON_CREATE);
    unsigned int* pixels = display.HandleClearPolicy();
    MP_MT_ConvertRGB48ToARGB32(w, h, desc.pData, pixels);
    // Every converted pixel is opaque, so the image is taken as RGB32, which
    // a pixmap uses as it is (ARGB32 would cost a premultiplying pass). A
    // pixmap would then share the bits, but the display buffer serves every
    // label and is overwritten by the next one: the pixmap shares the label's
    // own image instead, which is reused while the size stays. Dropping the
    // old pixmap first lets the copy write into it without detaching.
    const QImage converted(reinterpret_cast<const uchar*>(pixels), w, h, 4 * w, QImage::Format_RGB32);
    setPixmap(QPixmap());
    // The image is reallocated only when the size changes. Otherwise its memory is reused.
    if (m_ShownImage.size() != converted.size())
        m_ShownImage = QImage(converted.size(), QImage::Format_RGB32);
    if (m_ShownImage.isNull())
        return;
    const SRawLabelRowCopy copy{converted.constBits(), converted.bytesPerLine(), m_ShownImage.bits(),
                                m_ShownImage.bytesPerLine(), size_t(w) * 4};
    // The rows are copied in parallel bands using the UI thread count.
    MP_RunViewBands<SRawLabelRowCopy, RawLabelCopyRows>(copy, 0, h, MP_UI_GetThreadCount());
    CThreadSafePixmap pixmap(&m_ShownImage);
    setPixmap(pixmap.m_Pixmap);
    ImageShown(desc);
}

void CRawModuleLabel::OnProgressTimeout()
{
    if (!m_bCalcPending)
        return;
    if (!m_pDelayTimer->isActive()) {
        m_bShowSpinner = true;
        // The white dot moves one index down, kept within 0..15. Because the dots run
        // counter-clockwise, it appears to turn clockwise.
        m_iSpinnerIndex = Helper::Wrap(m_iSpinnerIndex - 1, 0, 15);
    }
    // The timer is restarted only while a calculation is pending, so it stops by itself once the
    // label settles.
    m_pProgressTimer->start();
    repaint();
}

void CRawModuleLabel::paintEvent(QPaintEvent* event)
{
    GUI::CBaseLabel::paintEvent(event);
    PaintSpinner();
}

void CRawModuleLabel::PaintSpinner()
{
    if (!m_bShowSpinner)
        return;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor grey(0x50, 0x50, 0x50);
    const int ringRadius = m_bSmall ? 24 : 40;
    const int dotRadius = m_bSmall ? 3 : 5;
    const QRect contents = contentsRect();
    // The spinner is skipped when it does not fit: the small one needs both sides of the contents
    // to be at least 54 px, the large one at least 90 px.
    if (dotRadius + ringRadius > 0.5 * std::min(contents.width(), contents.height()))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(contents.x() + contents.width() / 2.0, contents.y() + contents.height() / 2.0);
    for (int i = 0; i < 16; ++i) {
        // Counter-clockwise from 3 o'clock, with y pointing down on screen.
        const double angle = i * 22.5 * M_PI / 180.0;
        const QPointF dot(centre.x() + ringRadius * std::cos(angle), centre.y() - ringRadius * std::sin(angle));
        painter.setPen(grey);
        painter.setBrush(i == m_iSpinnerIndex ? white : black);
        painter.drawEllipse(dot, dotRadius, dotRadius);
    }
    // The progress ring is drawn only on the large view and only while the thread runs.
    if (m_bSmall || !m_bCalcRunning || ringRadius <= 10)
        return;
    // With ring radius 40, q is 30. The outer rectangle is 62 px square and the inner ellipse is
    // 50 px, inset by 6, which leaves a thin band.
    const int q = ringRadius - 10;
    const int cx = contents.x() + contents.width() / 2;
    const int cy = contents.y() + contents.height() / 2;
    const QRect outer(cx - q, cy - q, 2 * q + 2, 2 * q + 2);
    const QRect inner(cx - q + 6, cy - q + 6, 2 * q - 10, 2 * q - 10);
    QPainterPath clip;
    clip.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    // The clip is the outer square minus the inner ellipse, so the pie below fills only the band.
    painter.setClipPath(clip.subtracted(hole));
    painter.setPen(black);
    painter.setBrush(black);
    painter.drawEllipse(outer);
    // Qt measures angles in sixteenths of a degree. The pie starts at 12 o'clock and a negative
    // span runs clockwise, and sweeps of 1 degree or less are not drawn.
    const int sweep = int(MP_UI_GetProgress() * 360.0f);
    if (sweep > 1) {
        painter.setPen(white);
        painter.setBrush(white);
        painter.drawPie(outer, 90 * 16, -sweep * 16);
    }
    painter.setClipping(false);
    // With clipping off, the two outlines border both edges of the band.
    painter.setPen(QPen(grey, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
}
