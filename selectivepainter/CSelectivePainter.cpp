#include "CSelectivePainter.h"

#include "CSePa_MaskContainer.h"
#include "CSePa_MaskControls.h"
#include "CSePa_MaskDisplayControls.h"
#include "CSePa_PaintControls.h"
#include "CSePa_Painter.h"

#include <QVBoxLayout>

CSelectivePainter::CSelectivePainter(QWidget* parent, const QSize& maskSize) : QDialog(parent)
{
    m_pMaskDisplay = new CSePa_MaskDisplayControls(this);
    m_pMaskContainer = new CSePa_MaskContainer(maskSize, this);
    m_pMaskContainer->SetMaskColor(m_pMaskDisplay->MaskColor());
    m_ImageContainer.Create(maskSize);
    m_pPainter = new CSePa_Painter(this);
    // The result image at the current result's size; every layer group.
    m_pPainter->Init(MP_SP_GROUP_EFFECTS | MP_SP_GROUP_COMPOSITES | MP_SP_GROUP_TEXTURES);
    m_pPaintControls = new CSePa_PaintControls(this, this);
    m_pMaskControls = new CSePa_MaskControls(this, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPaintControls);
    layout->addWidget(m_pMaskControls, 1);
    layout->addWidget(m_pMaskDisplay);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplay, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigCalcResult, this, &CSelectivePainter::OnCalcResult);
    connect(m_pPainter, &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMaskContainer, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    m_pMaskControls->OnTypeSelected(0, true);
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
    if (type < 0 || type >= SePa_MASKTYPES)
        return -1;
    const std::vector<int32_t>& order = m_pMaskControls->DisplayOrder(type);
    return position >= 0 && position < int(order.size()) ? order[size_t(position)] : -1;
}

QColor CSelectivePainter::MaskDisplayColor() const
{
    return m_pMaskDisplay->MaskColor();
}

void CSelectivePainter::SetCentralPage(int page)
{
    m_iCentralPage = page;
    m_pPaintControls->UpdateEnabled();
}

void CSelectivePainter::OnUpdate(quint32 flags)
{
    m_pMaskContainer->SetMaskColor(m_pMaskDisplay->MaskColor());
    m_pMaskControls->Update(flags);
    m_pPaintControls->LoadParam();
    m_pMaskDisplay->UpdateControls();
    emit SigUpdated(flags);
}

void CSelectivePainter::OnCalcResult(const SSePa_BrushArea& area)
{
    m_pPainter->CalcResult(area);
}
