#include "CSelectivePainter.h"

#include "CSePa_PaintControls.h"
#include "CSePa_Painter.h"

#include <QVBoxLayout>

CSelectivePainter::CSelectivePainter(QWidget* parent) : QDialog(parent)
{
    m_pPainter = new CSePa_Painter(this);
    m_pPaintControls = new CSePa_PaintControls(this, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPaintControls);
    layout->addStretch();
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    m_pPaintControls->LoadParam();
}

CSelectivePainter::~CSelectivePainter() = default;

void CSelectivePainter::SelectMask(const CSePa_MaskDescription& description)
{
    m_Selected = description;
    m_pPaintControls->LoadParam();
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
