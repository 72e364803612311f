/*
 * Runs the modal editor for a picker's area-mask shapes, stacking a title, top controls, the
 * canvas and bottom controls. Updates from the canvas, its shapes and both control rows arrive as
 * SigUpdate, which only refreshes the view, or as SigUpdateGeometry, which writes the canvas
 * shapes into the picker at once; a shape's selection change goes to the top controls. Show loads
 * the picker into the canvas before the dialog or a test responder runs. While the window is
 * shown, a repeating 100 ms timer advances the canvas phase, and the move shortcuts are unblocked
 * only while the pointer is over the window.
 */
#include "CGeometryPainter.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/HDRPositionPicker.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/ShortcutRegistry.h"
#include "tools/geometry/CGePaBottomControls.h"
#include "tools/geometry/CGePaTopControls.h"
#include "tools/geometry/CGeometry.h"
#include "tools/geometry/CGeometryLabel.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <iostream>

namespace {
// A function-local static, so a single responder is shared by every painter and exists from its
// first use.
CGeometryPainter::ShowResponder& GeometryShowResponder()
{
    static CGeometryPainter::ShowResponder responder;
    return responder;
}

// Canvas pixels per move key: none, Shift, Ctrl.
constexpr int kGePaMoveSteps[3] = {1, 5, 10};
const char* const kGePaMoveNames[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
} // namespace

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
    // Without a primary screen a 1440 x 900 screen is assumed; the fixed window takes 80 % of each
    // side, which is 1536 x 864 on a 1920 x 1080 screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1440, 900);
    m_iWindowWidth = int(0.8 * geometry.width());
    m_iWindowHeight = int(0.8 * geometry.height());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setWindowTitle(tr("Geometry Painter"));
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
    CreateLayout();
}

void CGeometryPainter::CreateLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* titleRow = new QHBoxLayout();
    m_pTitle = new QLabel(this);
    QFont font = m_pTitle->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pTitle->setFont(font);
    titleRow->addWidget(m_pTitle, 0, Qt::AlignCenter);
    layout->addLayout(titleRow);
    layout->addSpacing(10);

    m_pTopControls = new CGePaTopControls(this);
    layout->addWidget(m_pTopControls);

    auto* canvasRow = new QHBoxLayout();
    m_pCanvas = new CGeometryLabel(this, this);
    m_pCanvas->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    canvasRow->addWidget(m_pCanvas);
    layout->addLayout(canvasRow, 1);

    m_pBottomControls = new CGePaBottomControls(this);
    layout->addWidget(m_pBottomControls);

    for (int k = 0; k < CGeometry::Count; ++k) {
        connect(&m_pCanvas->Shape(k), &CGeometry::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
        connect(&m_pCanvas->Shape(k), &CGeometry::SigSelectionChanged, this, &CGeometryPainter::OnSelectionChanged);
    }
    connect(m_pCanvas, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);

    m_pTopControls->Roundness()->SetValueFraction(0.5f, true);
    m_pTopControls->Sharpness()->SetValueFraction(0.5f, true);
    m_pTopControls->Intensity()->SetValueFraction(0.5f, true);
}

// The canvas is created before the bottom controls, so anything it asks in between gets no overlay
// and a strength of 0.5.
int CGeometryPainter::DisplayMode() const
{
    return m_pBottomControls ? m_pBottomControls->DisplayMode() : eSHOW_NONE;
}

float CGeometryPainter::DisplayStrength() const
{
    return m_pBottomControls ? m_pBottomControls->DisplayStrength() : 0.5f;
}

void CGeometryPainter::CreateShortCuts(ShortcutRegistry* registry)
{
    if (!registry)
        return;
    registry->setGroup("GeometryPainter");
    for (int kind = 0; kind < 3; ++kind) {
        for (int n = 0; n < 4; ++n) {
            // Index 4 * kind + n pairs a modifier kind with a direction in the layout
            // OnMoveGeometry decodes; Shift (1) with down (3) gives 7.
            const int index = 4 * kind + n;
            QShortcut* shortcut = registry->createShortcut(this, kGePaMoveNames[n], kind);
            m_apMoveShortcuts[size_t(index)] = shortcut;
            if (!shortcut)
                continue;
            shortcut->setAutoRepeat(false);
            // Shortcuts start blocked and are freed only when the pointer enters the window.
            shortcut->blockSignals(true);
            connect(shortcut, &QShortcut::activated, this, [this, index] { OnMoveGeometry(index); });
        }
    }
    m_bMoveShortcutsMade = true;
    m_pBottomControls->CreateShortCuts(registry);
}

void CGeometryPainter::SetShowResponder(ShowResponder responder)
{
    GeometryShowResponder() = std::move(responder);
}

bool CGeometryPainter::Show(HDRPositionPicker* picker, const QString& title)
{
    bool result = false;
    // Without a picker nothing is loaded or opened, and false is returned.
    if (picker) {
        m_pPicker = picker;
        m_pTitle->setText(title);
        m_pCanvas->LoadFromPicker(picker);
        // A set responder answers in the dialog's place, so the window never opens.
        if (GeometryShowResponder())
            result = GeometryShowResponder()(picker, title);
        else
            result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
    }
    std::cout << "CGeometryPainter::Show() -> Return value: " << result << std::endl;
    return result;
}

void CGeometryPainter::Refresh()
{
    m_pCanvas->UpdateImage();
    m_pTopControls->UpdateEnabled();
    m_pBottomControls->UpdateEnabled();
    update();
}

bool CGeometryPainter::UpdateIfVisible()
{
    if (!isVisible())
        return false;
    Refresh();
    return true;
}

void CGeometryPainter::BlockShortcuts(bool block)
{
    // Move slots may be null where the registry made no shortcut.
    for (QShortcut* shortcut : m_apMoveShortcuts)
        if (shortcut)
            shortcut->blockSignals(block);
    for (QShortcut* shortcut : m_pBottomControls->Shortcuts())
        shortcut->blockSignals(block);
}

void CGeometryPainter::showEvent(QShowEvent* event)
{
    int w = 0, h = 0;
    if (g_pMainWindow)
        g_pMainWindow->getDisplayedSourceImage(w, h);
    m_pCanvas->SetSourceSize(w, h);
    // Resetting the tick keeps the time spent hidden out of the first phase step.
    m_fLastTick = MP_GetTimeStamp();
    m_timer.start(100);
    Refresh();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent* event)
{
    m_pCanvas->SetSourceSize(0, 0);
    m_timer.stop();
    GUI::CDialog::hideEvent(event);
}

void CGeometryPainter::enterEvent(QEnterEvent* event)
{
    m_bMouseInside = true;
    BlockShortcuts(false);
    Refresh();
    GUI::CDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent* event)
{
    // geometry() of this top-level dialog and QCursor::pos() are both in screen coordinates; a
    // leave reported while the cursor is still inside keeps the shortcuts free.
    if (!geometry().contains(QCursor::pos())) {
        m_bMouseInside = false;
        BlockShortcuts(true);
        Refresh();
    }
    GUI::CDialog::leaveEvent(event);
}

void CGeometryPainter::OnTimer()
{
    if (!m_pPicker || !isVisible())
        return;
    // Each tick is about 100 ms, but the time is measured rather than assumed, so a late timer
    // still advances the phase by the real time; repaint() paints at once instead of queuing.
    const double elapsed = MP_GetElapsedMs(m_fLastTick);
    m_fLastTick = MP_GetTimeStamp();
    m_pCanvas->AdvancePhase(float(elapsed));
    repaint();
}

void CGeometryPainter::OnUpdate()
{
    Refresh();
}

void CGeometryPainter::OnUpdateGeometry()
{
    std::cout << "CGeometryPainter::OnUpdateGeometry" << std::endl;
    if (!m_pPicker)
        return;
    // The canvas shapes are stored after the markers update and before the value signal, so
    // listeners see the new shapes.
    m_pPicker->updateMarkers(true);
    m_pCanvas->StoreToPicker(m_pPicker);
    m_pPicker->emitValueUpdated();
}

void CGeometryPainter::OnReset()
{
    if (!m_pPicker)
        return;
    // Nothing changes unless the confirmation query is answered yes.
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pPicker->updateMarkers(true);
    // The canvas is reloaded from the picker, and the result is written back through
    // OnUpdateGeometry.
    m_pCanvas->LoadFromPicker(m_pPicker);
    OnUpdateGeometry();
}

void CGeometryPainter::OnMoveGeometry(int iIdx)
{
    int dx = 0, dy = 0;
    // An index outside 0..11 moves nothing, yet the geometry is still written back; index 4 gives
    // step 5 and direction 0, so dx = -5.
    if (iIdx >= 0 && iIdx < 12) {
        const int step = kGePaMoveSteps[iIdx / 4];
        const int n = iIdx % 4;
        dx = n == 0 ? -step : n == 1 ? step : 0;
        dy = n == 2 ? -step : n == 3 ? step : 0;
    }
    const int index = m_pCanvas->SelectedIndex();
    if (index >= 0) {
        CGeometry& shape = m_pCanvas->Shape(index);
        // The shape must also be in state eSELECTED; a valid selected index alone is not enough.
        if (shape.State() == eSELECTED)
            shape.SetCentrePixel(shape.CentrePixel() + QPoint(dx, dy));
    }
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish()
{
    accept();
}

void CGeometryPainter::OnSelectionChanged()
{
    m_pTopControls->TransferSelected();
}
