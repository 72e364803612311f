/*
 * Builds the selective painter's dialog. It creates the masks, composite images and painter at the
 * mask size, creates the panels and lays them out. It then wires their signals and brings
 * everything to a first consistent state. Each SigUpdate connected here leads to OnUpdate.
 * OnUpdate copies the display colour to the masks, updates the panels in a fixed order and
 * re-emits the flags as SigUpdated. Closing always passes through reject, which stops painting and
 * restores the override cursor first.
 */
#include "CSelectivePainter.h"

#include "CSePa_MaskContainer.h"
#include "CSePa_MaskControls.h"
#include "CSePa_MaskDisplayControls.h"
#include "CSePa_PaintControls.h"
#include "CSePa_Painter.h"

#include "CSePa_CentralControls.h"
#include "CSePa_Image.h"
#include "CSePa_MainControls.h"
#include "CSePa_Radar.h"
#include "CSePa_Selector.h"

#include "engine/steps/MP_ColorModuleTables.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

CSelectivePainter::CSelectivePainter(QWidget* parent, const QSize& maskSize) : GUI::CDialog(parent)
{
    setWindowTitle(tr("Selektiver Pinsel"));
    m_pMaskDisplay = new CSePa_MaskDisplayControls(this);
    m_pMaskContainer = new CSePa_MaskContainer(maskSize, this);
    // The masks get the display colour before any update runs. OnUpdate repeats this on every
    // call, so later colour changes reach them too.
    m_pMaskContainer->SetMaskColor(m_pMaskDisplay->MaskColor());
    m_ImageContainer.Create(maskSize);
    m_pPainter = new CSePa_Painter(this);
    // The result image at the current result's size; every layer group.
    const bool hasResult =
        m_pPainter->Init(MP_SP_GROUP_EFFECTS | MP_SP_GROUP_COMPOSITES | MP_SP_GROUP_TEXTURES);
    m_pPaintControls = new CSePa_PaintControls(this, this);
    m_pMaskControls = new CSePa_MaskControls(this, this);
    m_pImage = new CSePa_Image(this, nullptr);
    m_pCentral = new CSePa_CentralControls(m_pImage, this);
    m_pRadar = new CSePa_Radar(this);
    m_pMainControls = new CSePa_MainControls(this, m_pImage, m_pRadar, this);

    auto* centre = new QVBoxLayout;
    centre->addWidget(m_pCentral, 1);
    centre->addWidget(m_pPaintControls);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pRadar);
    bottom->addWidget(m_pMainControls, 1);
    centre->addLayout(bottom);
    auto* side = new QVBoxLayout;
    side->addWidget(m_pMaskControls, 1);
    side->addWidget(m_pMaskDisplay);
    auto* layout = new QHBoxLayout(this);
    // The centre column and the side column share the width 3 to 1.
    layout->addLayout(centre, 3);
    layout->addLayout(side, 1);

    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplay, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pImage, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    // A calculation request carries its brush area to the painter through OnCalcResult.
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigCalcResult, this, &CSelectivePainter::OnCalcResult);
    connect(m_pPainter, &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMaskContainer, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pImage, &CSePa_Image::SigSetZoomAera, m_pRadar, &CSePa_Radar::OnSetZoomAera);
    connect(m_pRadar, &CSePa_Radar::SigSetZoomCenter, m_pImage, &CSePa_Image::OnSetZoomCenter);
    connect(m_pRadar, &CSePa_Radar::SigWheel, m_pImage, &CSePa_Image::OnWheel);
    connect(m_pRadar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentral, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pCentral, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentral, &CSePa_CentralControls::SigZoomMin, m_pImage, &CSePa_Image::OnZoomMin);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentral,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentral,
            &CSePa_CentralControls::OnOpenSelector);
    // A texture chosen in the central selector is handed to the mask controls.
    connect(m_pCentral->Selector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);
    // The selector is reset through this signal, which reject emits.
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentral, &CSePa_CentralControls::OnResetSelector);
    connect(m_pImage, &CSePa_Image::SigImageEntered, m_pMaskControls, &CSePa_MaskControls::OnImageEntered);
    // The start-up order matters. Type 0 is selected first, the paint controls then load the
    // parameters, and a result is calculated over the whole mask using an empty brush area. A
    // single update with flags 1 and 2 together comes last.
    m_pMaskControls->OnTypeSelected(0, true);
    m_pPaintControls->LoadParam();
    if (hasResult)
        m_pPainter->CalcResult(SSePa_BrushArea());
    OnUpdate(1 | 2);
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
    // The paint controls reload so they show the parameters of the newly selected mask.
    m_pPaintControls->LoadParam();
}

int CSelectivePainter::DisplaySlot(int type, int position) const
{
    // A type outside the mask types, or a position outside that type's order, gives -1. With an
    // order of {4, 0, 2}, position 1 gives 0 and position 3 gives -1.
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
    m_pCentral->ShowPage(page);
    // After a page change the paint controls' enabled states are refreshed, and the main controls
    // are updated with flags 0.
    m_pPaintControls->UpdateEnabled();
    m_pMainControls->Update(0);
}

void CSelectivePainter::OnUpdate(quint32 flags)
{
    // The colour is copied on each call, before the image view updates. SigUpdated is emitted only
    // after every panel has been updated.
    m_pMaskContainer->SetMaskColor(m_pMaskDisplay->MaskColor());
    m_pImage->Update(flags);
    m_pMainControls->Update(flags);
    m_pMaskDisplay->UpdateControls();
    m_pPaintControls->LoadParam();
    m_pMaskControls->Update(flags);
    emit SigUpdated(flags);
}

void CSelectivePainter::showEvent(QShowEvent* event)
{
    // Picks made elsewhere leave their working buffer; the painter's picks
    // build their own on the result shown here.
    MP_UI_ReleaseCreateMaskBuffer();
    GUI::CDialog::showEvent(event);
}

void CSelectivePainter::reject()
{
    // Leaves no tool on and no cursor of the view behind.
    m_pPaintControls->OnStopPainting();
    // restoreOverrideCursor removes one level of the override cursor stack, and only when one is
    // set.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // The selector is reset before the dialog closes, while the panels still exist.
    emit SigResetSelector();
    GUI::CDialog::reject();
}

void CSelectivePainter::OnClose()
{
    // Closing by this slot takes the same path as any other rejection.
    reject();
}

int CSelectivePainter::CentralPage() const
{
    return m_pCentral->CurrentPage();
}

void CSelectivePainter::OnCalcResult(const SSePa_BrushArea& area)
{
    m_pPainter->CalcResult(area);
}
