/*
 * Builds a fixed-size modal dialog at 85% of the primary screen, or of 1280x800 without one. The
 * zoomable view sits beside the overview and the control column. View signals drive the painter:
 * new-stencil mode and pixmap requests use direct connections, so their flags are set before the
 * emitting view call returns. Most handlers end in UpdateAll, which refreshes the view, clamps
 * every stencil, repaints both views and syncs the controls. m_bRecreateImages marks the display
 * images for rebuilding on the next Pixmap call.
 */
#include "CStencilPainter.h"

#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_OpacityWidgets.h"
#include "toolkit/GUI_Screen.h"
#include "tools/stencil/CStencilLabel.h"
#include "tools/stencil/CStencilPainterRadarLabel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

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

    auto* viewColumn = new QVBoxLayout;
    viewColumn->addWidget(m_pView);
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(viewColumn, 1);
    layout->addSpacing(3);
    layout->addLayout(BuildControls(GUI::ScaleToScreen(40, 1.0f) + 4 * GUI::ScaleToScreen(76, 1.0f)));

    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
    // Reset reads the buttons in m_Controls, so it must run after BuildControls has created them.
    Reset();
}

CStencilPainter::~CStencilPainter() { ReleaseBuffers(); }

// The quality is left as it is. The buttons are set under signal blockers, so their toggled
// handlers do not run.
void CStencilPainter::Reset()
{
    m_pView->Stencils().ResetStencils();
    m_fVariationIntensity = 0.5f;
    m_fTemplateRadius = 0.025f;
    m_pView->Stencils().SetTemplate(true, m_fTemplateRadius);
    m_bShowVariation = false;
    m_bStencilsActive = true;
    m_bShowSources = false;
    for (auto [button, checked] : {std::pair{m_Controls.showVariation, false}, std::pair{m_Controls.stencilsActive, true},
                                   std::pair{m_Controls.showSources, false}}) {
        const QSignalBlocker silent(button);
        button->setChecked(checked);
    }
    m_pView->ResetView();
    m_bRecreateImages = true;
    LeaveNewStencilMode();
}

void CStencilPainter::LeaveNewStencilMode()
{
    m_bNewStencilMode = false;
    const QSignalBlocker silent(m_Controls.newStencil);
    m_Controls.newStencil->setChecked(false);
}

SStencilImage CStencilPainter::Image() const
{
    return {m_Image.m_pData, m_Image.m_Size.width(), m_Image.m_Size.height()};
}

// The zoom slider's default is taken from the view's initial zoom before the first full update.
void CStencilPainter::showEvent(QShowEvent* event)
{
    m_pView->ResetView();
    m_bRecreateImages = true;
    LeaveNewStencilMode();
    m_pView->InitialZoom();
    m_Controls.zoom->SetDefaultFraction(float(m_pView->ZoomFraction()));
    UpdateAll();
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CStencilPainter::enterEvent(QEnterEvent*)
{
    m_bPointerInside = true;
    UpdateAll();
}

// For a top-level window, geometry() is in screen coordinates, the same space as QCursor::pos().
void CStencilPainter::leaveEvent(QEvent*)
{
    // Entering a child widget is no leaving.
    if (geometry().contains(QCursor::pos()))
        return;
    m_bPointerInside = false;
    UpdateAll();
}

// Clamp returns early for inactive slots, so only active stencils are changed.
void CStencilPainter::UpdateAll()
{
    m_pView->UpdateView();
    for (int i = 0; i < CStencilList::kSlots; ++i)
        if (SStencil* s = m_pView->Stencils().Slot(i))
            s->Clamp();
    m_pView->update();
    m_pOverview->UpdateView();
    m_pOverview->update();
    UpdateControls();
}

// With toggle true the source mode flips; with false it is forced to automatic. Only the automatic
// mode re-searches; switching to manual leaves the source where it is.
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
    m_bNewStencilMode = bState;
    // A change of the button runs OnNewStencil.
    m_Controls.newStencil->setChecked(bState);
}

void CStencilPainter::OnCreatePixmap() { m_bRecreateImages = true; }

void CStencilPainter::OnToggleBestMatch()
{
    SetAutoSource(true);
    UpdateAll();
}

// A nonzero mode selects the next stencil. With nothing selected the search starts from -1, so
// next finds the first active slot and previous finds the last one.
void CStencilPainter::OnSelectOther(int iMode)
{
    CStencilList& list = m_pView->Stencils();
    list.SelectOther(list.SelectedStencil(), iMode != 0 ? CStencilList::eNEXT : CStencilList::ePREVIOUS);
    UpdateAll();
}

// For example, index 5 moves the target 5 px right. An unknown index moves nothing, yet searches
// still rerun for a selected stencil and the images are flagged for rebuilding.
void CStencilPainter::OnMoveStencil(int iIdx)
{
    const bool known = iIdx >= 0 && iIdx < int(std::size(kStencilMoveOffsets));
    m_pView->Stencils().MoveSelectedTarget(known ? kStencilMoveOffsets[iIdx][0] : 0,
                                           known ? kStencilMoveOffsets[iIdx][1] : 0);
    m_bRecreateImages = true;
    UpdateAll();
}
