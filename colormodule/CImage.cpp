#include "CImage.h"

#include "CColorModule.h"

#include <QVBoxLayout>

namespace ColorModule {

CImage::CImage(CColorModule* dialog, QWidget* parent) : QWidget(parent), m_pDialog(dialog)
{
    setMinimumSize(200, 200);
}

void CImage::Update(uint uiUpdateFlags)
{
    m_uiLastFlags = uiUpdateFlags;
    if ((uiUpdateFlags & 0x01u) && m_pDialog)
        m_bLastCalcOk = m_pDialog->CalcImage(m_pDialog->PrepareCalcData(-1, false));
}

void CImage::OnSaveModifiedMask() {}

CImageControls::CImageControls(CColorModule* dialog, QWidget* parent)
    : QFrame(parent), m_pDialog(dialog), m_pImage(new CImage(dialog, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pImage);
}

} // namespace ColorModule
