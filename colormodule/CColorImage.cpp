#include "CColorImage.h"

namespace ColorModule {

CColorImage::CColorImage(CColorLayer* layer, QWidget* parent) : QWidget(parent), m_pLayer(layer) {}

bool CColorImage::UpdateState(unsigned int uiUpdateFlags)
{
    if (!(uiUpdateFlags & 0x10u) && m_bCacheValid)
        return false;
    m_bCacheValid = true;
    return true;
}

} // namespace ColorModule
