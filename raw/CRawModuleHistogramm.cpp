/*
 * Draws the histogram into a pixel buffer sized once from the screen class and shows it as the
 * label's pixmap. SetImage and Clear both prepare the buffer, let MP_DrawHistogram paint into it,
 * then wrap it in an ARGB32 image that CThreadSafePixmap turns into the pixmap. The pixmap keeps
 * the picture while the buffer is reused by the next call.
 */
#include "CRawModuleHistogramm.h"

#include "CRawModuleAeraFrame.h"

#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_ViewRender.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_Screen.h"

#include <QImage>

QSize CRawModuleHistogramm::HistogramSize()
{
    const int extra = RawModuleExtraWidth();
    const int s24 = GUI::ScaleToScreen(24, 1.0f);
    // For instance, with extra width 50 and a scaled 24 of 24: 50 + 370 - 24 = 396 wide, (26 * 10
    // + 3700) / 25 = 158 high.
    return QSize(extra + 370 - s24, ((extra - s24) * 10 + 3700) / 25);
}

CRawModuleHistogramm::CRawModuleHistogramm(QWidget* parent) : QLabel(parent), m_Size(HistogramSize())
{
    setFixedSize(m_Size);
}

CRawModuleHistogramm::~CRawModuleHistogramm()
{
    m_Buffer.Destroy();
}

unsigned int* CRawModuleHistogramm::PrepareBuffer()
{
    if (m_Size.width() <= 0 || m_Size.height() <= 0)
        return nullptr;
    // One unsigned int per pixel, laid out as ARGB32.
    m_Buffer.tCreate(uint32_t(m_Size.width()) * uint32_t(m_Size.height()), Helper::eCP_ON_CREATE);
    return m_Buffer.HandleClearPolicy();
}

void CRawModuleHistogramm::ShowBuffer(const unsigned int* pixels)
{
    // The stride is four bytes per pixel; this QImage only wraps the buffer, so the pixmap has to
    // be made before the buffer is written again.
    const QImage image(reinterpret_cast<const uchar*>(pixels), m_Size.width(), m_Size.height(),
                       4 * m_Size.width(), QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.m_Pixmap);
}

void CRawModuleHistogramm::SetImage(const SRawModuleBufferDesc& desc)
{
    if (!desc.IsValid())
        return;
    unsigned int* pixels = PrepareBuffer();
    if (!pixels)
        return;
    // The curves span the label's full width and height; on failure the function returns before
    // ShowBuffer.
    if (MP_DrawHistogram(desc.pData, pixels, m_Size.width(), desc.size.width(), desc.size.height(), m_Size.width(),
                         m_Size.height(), true, true, true, true, false, 1) != MP_SUCCESS)
        return;
    ShowBuffer(pixels);
}

void CRawModuleHistogramm::Clear()
{
    unsigned int* pixels = PrepareBuffer();
    if (!pixels)
        return;
    // Without a source only the background and the frame are drawn.
    MP_DrawHistogram(nullptr, pixels, m_Size.width(), 0, 0, m_Size.width(), m_Size.height(), false, false, false,
                     false, false, 0);
    ShowBuffer(pixels);
}
