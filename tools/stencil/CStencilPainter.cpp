#include "CStencilPainter.h"

#include "tools/stencil/CStencilLabel.h"
#include "tools/stencil/CStencilPainterRadarLabel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Offsets of OnMoveStencil in image pixels, by index.
constexpr int kStencilMoveOffsets[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},   {-5, 0},  {5, 0},
                                          {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
} // namespace

CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
    qRegisterMetaType<EQualities>("CStencilPainter::EQualities");
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize extent = screen ? screen->size() : QSize(1280, 800);
    m_iWindowWidth = int(extent.width() * 0.85);
    m_iWindowHeight = int(extent.height() * 0.85);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setWindowTitle(tr("Stencil Painter"));

    m_pView = new CStencilLabel(this, this);
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pOverview = new CStencilPainterRadarLabel(this, m_pView, this);
    m_pFinishButton = new QPushButton(tr("Beenden"), this);

    auto* column = new QVBoxLayout;
    column->addWidget(m_pOverview);
    column->addStretch(1);
    column->addWidget(m_pFinishButton);
    auto* viewColumn = new QVBoxLayout;
    viewColumn->addWidget(m_pView);
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(viewColumn, 1);
    layout->addSpacing(3);
    layout->addLayout(column);
    const int overviewWidth = 4 * 76;
    m_pOverview->setFixedSize(overviewWidth, qRound(double(m_iWindowHeight) / m_iWindowWidth * overviewWidth));

    connect(m_pOverview, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pOverview, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    Reset();
}

CStencilPainter::~CStencilPainter() { ReleaseBuffers(); }

void CStencilPainter::Reset()
{
    m_pView->Stencils().ResetStencils();
    m_fVariationIntensity = 0.5f;
    m_fTemplateRadius = 0.025f;
    m_pView->Stencils().SetTemplate(true, m_fTemplateRadius);
    m_bShowVariation = false;
    m_bStencilsActive = true;
    m_bShowSources = false;
    m_pView->ResetView();
    m_bRecreateImages = true;
    m_bNewStencilMode = false;
}

SStencilImage CStencilPainter::Image() const
{
    return {m_Image.m_pData, m_Image.m_Size.width(), m_Image.m_Size.height()};
}

void CStencilPainter::showEvent(QShowEvent* event)
{
    m_pView->ResetView();
    m_bRecreateImages = true;
    m_bNewStencilMode = false;
    m_pView->InitialZoom();
    UpdateAll();
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CStencilPainter::enterEvent(QEnterEvent*)
{
    m_bPointerInside = true;
    UpdateAll();
}

void CStencilPainter::leaveEvent(QEvent*)
{
    // Entering a child widget is no leaving.
    if (geometry().contains(QCursor::pos()))
        return;
    m_bPointerInside = false;
    UpdateAll();
}

void CStencilPainter::UpdateAll()
{
    m_pView->UpdateView();
    for (int i = 0; i < CStencilList::kSlots; ++i)
        if (SStencil* s = m_pView->Stencils().Slot(i))
            s->Clamp();
    m_pView->update();
    m_pOverview->UpdateView();
    m_pOverview->update();
}

void CStencilPainter::SetAutoSource(bool toggle)
{
    CStencilList& list = m_pView->Stencils();
    const int selected = list.SelectedStencil();
    if (selected < 0)
        return;
    SStencil* s = list.Slot(selected);
    s->m_bAutoSource = toggle ? !s->m_bAutoSource : true;
    if (s->m_bAutoSource) {
        list.FindSource(selected);
        list.RematchOverlapping(selected);
    }
}

void CStencilPainter::OnUpdate() { UpdateAll(); }

void CStencilPainter::OnSetNewStencil(bool bState)
{
    if (bState)
        for (int i = 0; i < CStencilList::kSlots; ++i)
            if (SStencil* s = m_pView->Stencils().Slot(i); s && s->m_bActive)
                s->m_pTargetHandle->m_bSelected = s->m_pSourceHandle->m_bSelected = false;
    m_bNewStencilMode = bState;
    UpdateAll();
}

void CStencilPainter::OnCreatePixmap() { m_bRecreateImages = true; }

void CStencilPainter::OnToggleBestMatch()
{
    SetAutoSource(true);
    UpdateAll();
}

void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::OnSelectOther(int iMode)
{
    CStencilList& list = m_pView->Stencils();
    list.SelectOther(list.SelectedStencil(), iMode != 0 ? CStencilList::eNEXT : CStencilList::ePREVIOUS);
    UpdateAll();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    const bool known = iIdx >= 0 && iIdx < int(std::size(kStencilMoveOffsets));
    m_pView->Stencils().MoveSelectedTarget(known ? kStencilMoveOffsets[iIdx][0] : 0,
                                           known ? kStencilMoveOffsets[iIdx][1] : 0);
    m_bRecreateImages = true;
    UpdateAll();
}
