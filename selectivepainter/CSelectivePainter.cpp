#include "CSelectivePainter.h"

#include "CSePa_MaskContainer.h"
#include "CSePa_PaintControls.h"
#include "CSePa_Painter.h"

#include <QVBoxLayout>

CSelectivePainter::CSelectivePainter(QWidget* parent, const QSize& maskSize) : QDialog(parent)
{
    m_pMaskContainer = new CSePa_MaskContainer(maskSize, this);
    m_pMaskContainer->SetMaskColor(QColor(255, 64, 64));
    m_ImageContainer.Create(maskSize);
    m_pPainter = new CSePa_Painter(this);
    m_pPaintControls = new CSePa_PaintControls(this, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPaintControls);
    layout->addStretch();
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigCalcResult, this, &CSelectivePainter::OnCalcResult);
    connect(m_pPainter, &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    m_pPaintControls->LoadParam();
}

CSelectivePainter::~CSelectivePainter() = default;

CSePa_MaskDescription CSelectivePainter::SelectedDescription() const
{
    return m_pMaskContainer->GetSelection();
}

bool CSelectivePainter::IsSelectionValid() const
{
    return m_pMaskContainer->IsSelectionValid();
}

void CSelectivePainter::SelectMask(const CSePa_MaskDescription& description)
{
    m_pMaskContainer->OnSelectMask(description);
    m_pPaintControls->LoadParam();
}

int CSelectivePainter::DisplaySlot(int type, int position) const
{
    return position >= 0 && position < CSePa_MaskContainer::sMaskCount(type) ? position : -1;
}

QColor CSelectivePainter::MaskDisplayColor() const
{
    return m_pMaskContainer->GetMaskColor();
}

void CSelectivePainter::SetCentralPage(int page)
{
    m_iCentralPage = page;
    m_pPaintControls->UpdateEnabled();
}

void CSelectivePainter::OnUpdate(quint32 flags)
{
    emit SigUpdated(flags);
}

void CSelectivePainter::OnCalcResult(const SSePa_BrushArea& area)
{
    m_pPainter->CalcResult(area);
}
