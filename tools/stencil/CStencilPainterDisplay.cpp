// The stencil painter's run on an image: its buffers, the modal run and the
// two display images rebuilt together from the image.
#include "CStencilPainter.h"

#include "tools/stencil/CStencilLabel.h"
#include "tools/stencil/StencilDisplayImage.h"

#include <iostream>

// Pixmap refuses to render unless both pixmaps and both buffers exist. Outside a run of Show, all
// four are released.
bool CStencilPainter::HasBuffers() const
{
    return m_pDisplay[0] && m_pDisplay[1] && m_WorkBuffer.GetCapacity() > 0 && m_DisplayBuffer.GetCapacity() > 0;
}

// Releasing first means a repeated call never keeps buffers sized for an earlier image. The work
// buffer holds three 16-bit samples per pixel, and the display buffer holds one 32-bit ARGB value
// per pixel.
void CStencilPainter::AllocateBuffers(int width, int height)
{
    ReleaseBuffers();
    const uint32_t pixels = uint32_t(width) * uint32_t(height);
    m_WorkBuffer.tCreate(pixels * 3, Helper::eCP_ON_CREATE);
    m_DisplayBuffer.tCreate(pixels, Helper::eCP_ON_CREATE);
    m_pDisplay[0] = std::make_unique<CThreadSafePixmap>();
    m_pDisplay[1] = std::make_unique<CThreadSafePixmap>();
}

void CStencilPainter::ReleaseBuffers()
{
    m_pDisplay[0].reset();
    m_pDisplay[1].reset();
    m_DisplayImage = QImage();
    m_WorkBuffer.Destroy();
    m_DisplayBuffer.Destroy();
}

// Buffers and the image exist only during the modal run and are released right after it. The
// result is false only for an invalid image or when the dialog ends with eCONTROLLED_CLOSED.
bool CStencilPainter::Show(uint16_t* image, int width, int height)
{
    if (!image || width <= 0 || height <= 0)
        return false;
    AllocateBuffers(width, height);
    m_Image.Set(image, QSize(width, height));
    const bool result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
    ReleaseBuffers();
    std::cout << "CStencilPainter::Show() -> Return value: " << (result ? 1 : 0) << std::endl;
    return result;
}

// Index 0 is the corrected image and index 1 the untouched one, which the overview draws. Both are
// rebuilt together when m_bRecreateImages is set, or one is rebuilt alone if its pixmap is still
// null. The passes share the work and display buffers, and m_DisplayImage wraps display without
// copying it, so each pixmap must hold its own image before the next pass overwrites display.
const QPixmap* CStencilPainter::Pixmap(int index)
{
    if (index < 0 || index >= 2 || !HasBuffers() || !m_Image.IsValid())
        return nullptr;
    const int width = m_Image.m_Size.width(), height = m_Image.m_Size.height();
    const SStencilDisplaySource source{m_Image.m_pData, width, height};
    uint16_t* work = m_WorkBuffer.HandleClearPolicy();
    uint32_t* display = m_DisplayBuffer.HandleClearPolicy();
    bool rebuilt = false;
    for (int i = 0; i < 2; ++i) {
        if (!m_bRecreateImages && !m_pDisplay[i]->m_Pixmap.isNull())
            continue;
        const bool corrected = i == 0;
        const SStencilArrays* stencils =
            corrected && m_bStencilsActive ? &m_pView->Stencils().ExportStencils() : nullptr;
        if (!StencilRenderDisplay(source, stencils, corrected && m_bShowVariation, m_fVariationIntensity, work,
                                  display))
            continue;
        m_DisplayImage = QImage(reinterpret_cast<const uchar*>(display), width, height, 4 * width, QImage::Format_ARGB32);
        m_pDisplay[i]->setImage(&m_DisplayImage);
        rebuilt = true;
    }
    if (rebuilt)
        ++m_iDisplayRebuilds;
    // The flag is cleared even when a render failed; a failed pixmap that stays null is retried on
    // the next call.
    m_bRecreateImages = false;
    return &m_pDisplay[index]->m_Pixmap;
}
