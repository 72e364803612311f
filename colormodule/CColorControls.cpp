// The layer list: its layers, picks, shortcuts and refresh.
#include "CColorControls.h"

#include "CColorImage.h"
#include "CColorLayer.h"
#include "CColorModule.h"
#include "CImage.h"

#include "toolkit/GUI_Questions.h"
#include "toolkit/Helper_Exceptions.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace ColorModule {

CScrollArea::CScrollArea(QWidget* parent, bool bordered) : GUI::CScrollArea(parent, bordered)
{
    // Any change of the vertical range drops the saved scroll position, because the old value may
    // no longer point at the same content.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

// -1 means that no position is saved; Update restores only values of 0 or more.
void CScrollArea::VerticalRangeChanged(int, int) { m_iSavedScrollPos = -1; }

CColorControls::CColorControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking)
    : CScrollArea(parent, true), m_pDialog(dialog), m_bDisableWhilePicking(disableWhilePicking)
{
    auto* content = new QWidget(this);
    auto* v = new QVBoxLayout(content);
    auto* buttons = new QHBoxLayout();
    m_pAdd = new QPushButton(tr("Neuer Layer"), content);
    m_pSave = new QPushButton(tr("Layer speichern"), content);
    m_pLoad = new QPushButton(tr("Layer einladen"), content);
    buttons->addWidget(m_pAdd);
    buttons->addStretch();
    buttons->addWidget(m_pSave);
    buttons->addWidget(m_pLoad);
    v->addLayout(buttons);
    m_pLayerLayout = new QVBoxLayout();
    v->addLayout(m_pLayerLayout);
    v->addStretch();
    setWidget(content);
    setWidgetResizable(true);
    connect(m_pAdd, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
    connect(m_pSave, &QPushButton::clicked, this, &CColorControls::OnSaveLayerSettings);
    connect(m_pLoad, &QPushButton::clicked, this, &CColorControls::OnLoadLayerSettings);

    // The shortcut actions on the open layer.
    QWidget* scope = dialog ? static_cast<QWidget*>(dialog) : this;
    // Shortcuts are parented to the dialog when there is one, so they fire while focus is anywhere
    // in that dialog and not only in this list.
    const auto bind = [&](const QKeySequence& keys, auto slot) {
        auto* shortcut = new QShortcut(keys, scope);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    // The key codes Key_1 and onward are consecutive, so i = 0 gives Ctrl+1, which toggles the
    // first layer.
    for (int i = 0; i < MaxLayers; ++i) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), scope);
        connect(shortcut, &QShortcut::activated, this, [this, i] { OnSCOpenLayer(i); });
    }
    bind(QKeySequence(Qt::CTRL | Qt::Key_N), &CColorControls::OnSCNewLayer);
    bind(QKeySequence(Qt::Key_Delete), &CColorControls::OnSCDeleteLayer);
    bind(QKeySequence(Qt::Key_S), &CColorControls::OnSCPickSourceColor);
    bind(QKeySequence(Qt::Key_D), &CColorControls::OnSCPickDestinationColor);
    bind(QKeySequence(Qt::Key_I), &CColorControls::OnSCInvertSelection);
    bind(QKeySequence(Qt::CTRL | Qt::Key_C), &CColorControls::OnSCCopy);
    bind(QKeySequence(Qt::CTRL | Qt::Key_V), &CColorControls::OnSCPaste);
    bind(QKeySequence(Qt::Key_M), &CColorControls::OnSCShowMask);
    bind(QKeySequence(Qt::CTRL | Qt::Key_M), &CColorControls::OnSCSaveMask);
    bind(QKeySequence(Qt::Key_R), &CColorControls::OnSCResetLayer);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Up), &CColorControls::OnSCMoveLayerUp);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Down), &CColorControls::OnSCMoveLayerDown);
}

// Returns false once MaxLayers layers exist. Otherwise the new layer is appended and wired,
// Renumber makes its index equal to its position, and the layout is rebuilt. The mask-save signal
// is wired only when a dialog exists.
bool CColorControls::AddLayer()
{
    if (m_Layers.size() >= MaxLayers)
        return false;
    auto* layer = new CColorLayer(this);
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    if (m_pDialog)
        connect(layer, &CColorLayer::SigSaveModifiedMask, m_pDialog->ImageView(), &CImage::OnSaveModifiedMask);
    m_Layers.append(layer);
    Renumber();
    RebuildLayout();
    return true;
}

// Returns false for a position outside the list. The layer's signals are cut, and the layer is
// taken out of the list and the layout before it is deleted, so neither holds a deleted widget.
// The layers after it are then renumbered one lower.
bool CColorControls::RemoveLayer(int position)
{
    if (position < 0 || position >= m_Layers.size())
        return false;
    CColorLayer* layer = m_Layers[position];
    disconnect(layer, &CColorLayer::SigSaveModifiedMask, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigMoveDown, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigMoveUp, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigRemoveLayer, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigUpdate, nullptr, nullptr);
    m_Layers.removeAt(position);
    Renumber();
    RebuildLayout();
    delete layer;
    return true;
}

void CColorControls::Clear()
{
    // Removal runs from the back, so each remaining index stays valid while the list shrinks.
    for (int i = int(m_Layers.size()) - 1; i >= 0; --i)
        RemoveLayer(i);
    m_Clipboard.SetDefaults();
    m_bClipboardValid = false;
}

// The settings come back in list order, with the top layer first.
QVector<SLayerSettings> CColorControls::GetLayerData() const
{
    QVector<SLayerSettings> data;
    for (const CColorLayer* layer : m_Layers)
        data.append(layer->Settings());
    return data;
}

// Layers report their index in their signals, for example to remove or move themselves, so after
// every insert, removal or swap each index must equal the layer's list position.
void CColorControls::Renumber()
{
    for (int i = 0; i < m_Layers.size(); ++i)
        m_Layers[i]->SetIndex(i);
}

void CColorControls::RebuildLayout()
{
    m_pLayerLayout->invalidate();
    // Deleting a layout item leaves its widget alive, so the layer widgets survive and are added
    // again below in list order.
    while (QLayoutItem* item = m_pLayerLayout->takeAt(0))
        delete item;
    for (CColorLayer* layer : m_Layers) {
        m_pLayerLayout->addWidget(layer, 0, Qt::AlignLeft);
        layer->show();
    }
    m_pLayerLayout->update();
}

bool CColorControls::IsPickingSrc() const
{
    for (const CColorLayer* layer : m_Layers)
        if (layer->IsPickingSrc())
            return true;
    return false;
}

bool CColorControls::IsPickingDst() const
{
    for (const CColorLayer* layer : m_Layers)
        if (layer->IsPickingDst())
            return true;
    return false;
}

// Returns the first open layer, or null when none is open.
CColorLayer* CColorControls::OpenLayer() const
{
    for (CColorLayer* layer : m_Layers)
        if (layer->IsOpen())
            return layer;
    return nullptr;
}

bool CColorControls::IsOpenLayerShowingMask() const
{
    const CColorLayer* open = OpenLayer();
    // A shown mask counts only while the open layer is active.
    return open && open->Settings().m_bActive && open->Settings().m_bShowModifiedMask;
}

void CColorControls::StopPicking()
{
    for (CColorLayer* layer : m_Layers)
        layer->StopPicking();
}

void CColorControls::OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

void CColorControls::OnAddLayer()
{
    // The new layer is opened only if it was actually added.
    if (AddLayer())
        m_Layers.last()->Open();
}

void CColorControls::OnRemoveLayer(int iIdx)
{
    if (!GUI::SecurityQuery(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // The update is emitted only when a layer was really removed.
    if (RemoveLayer(iIdx))
        emit SigUpdate(35);
}

void CColorControls::SwapLayers(int a, int b)
{
    // Out-of-range pairs are ignored: OnMoveLayerUp(0) calls SwapLayers(-1, 0), which returns
    // here, and moving the last layer down behaves the same way.
    if (a < 0 || b < 0 || a >= m_Layers.size() || b >= m_Layers.size())
        return;
    m_Layers.swapItemsAt(a, b);
    Renumber();
    RebuildLayout();
    // The widgets under the pointer take their hover state anew.
    static bool nudgeDown = true;
    // The nudge alternates between one pixel down and one pixel up, so the pointer does not drift
    // over repeated swaps. The flag is static and is therefore shared by all instances.
    QCursor::setPos(QCursor::pos() + QPoint(0, nudgeDown ? 1 : -1));
    nudgeDown = !nudgeDown;
    emit SigUpdate(35);
}

void CColorControls::OnMoveLayerUp(int iIdx) { SwapLayers(iIdx - 1, iIdx); }
void CColorControls::OnMoveLayerDown(int iIdx) { SwapLayers(iIdx, iIdx + 1); }

void CColorControls::OnSetSrcColor(QColor Color, QPointF fPntImagePosRel)
{
    // Only the first layer that is picking takes the colour; after that, every layer stops
    // picking.
    for (CColorLayer* layer : m_Layers)
        if (layer->IsPickingSrc()) {
            layer->Settings().TakeSrcColor(Color, fPntImagePosRel);
            break;
        }
    StopPicking();
    emit SigUpdate(115);
}

void CColorControls::OnSetDstColor(QColor Color, QPointF fPntImagePosRel)
{
    for (CColorLayer* layer : m_Layers)
        if (layer->IsPickingDst()) {
            layer->Settings().TakeDstColor(Color, fPntImagePosRel);
            break;
        }
    StopPicking();
    emit SigUpdate(115);
}

// Returns null when no layer is open, or when needsActive is set and the open layer is inactive.
// Delete, source pick and the moves work on an inactive layer; all other shortcuts need an active
// one.
CColorLayer* CColorControls::ShortcutLayer(bool needsActive) const
{
    CColorLayer* layer = OpenLayer();
    if (!layer || (needsActive && !layer->Settings().m_bActive))
        return nullptr;
    return layer;
}

void CColorControls::OnSCOpenLayer(int iIdx)
{
    // Toggles whether the layer is open. A key beyond the list, such as Ctrl+5 with three layers,
    // does nothing.
    if (iIdx >= 0 && iIdx < m_Layers.size())
        m_Layers[iIdx]->OnOpen(!m_Layers[iIdx]->IsOpen());
}

void CColorControls::OnSCNewLayer() { OnAddLayer(); }

void CColorControls::OnSCDeleteLayer()
{
    if (CColorLayer* layer = ShortcutLayer(false))
        OnRemoveLayer(layer->Index());
}

void CColorControls::OnSCPickSourceColor()
{
    if (CColorLayer* layer = ShortcutLayer(false); layer && !layer->IsPickingSrc())
        layer->OnPickSrcColor(true);
}

void CColorControls::OnSCPickDestinationColor()
{
    if (CColorLayer* layer = ShortcutLayer(true); layer && !layer->IsPickingDst())
        layer->OnPickDstColor(true);
}

void CColorControls::OnSCInvertSelection()
{
    if (CColorLayer* layer = ShortcutLayer(true))
        layer->OnInvert(!layer->Settings().m_bInverted);
}

void CColorControls::OnSCCopy()
{
    if (CColorLayer* layer = ShortcutLayer(true))
        layer->OnCopy();
}

void CColorControls::OnSCPaste()
{
    if (CColorLayer* layer = ShortcutLayer(true))
        layer->OnPaste();
}

void CColorControls::OnSCShowMask()
{
    if (CColorLayer* layer = ShortcutLayer(true))
        layer->OnShowModifiedMask(!layer->Settings().m_bShowModifiedMask);
}

void CColorControls::OnSCSaveMask()
{
    if (CColorLayer* layer = ShortcutLayer(true))
        layer->OnSaveModifiedMask();
}

void CColorControls::OnSCResetLayer()
{
    if (CColorLayer* layer = ShortcutLayer(true))
        layer->OnReset();
}

void CColorControls::OnSCMoveLayerUp()
{
    if (CColorLayer* layer = ShortcutLayer(false))
        layer->OnMoveUp();
}

void CColorControls::OnSCMoveLayerDown()
{
    if (CColorLayer* layer = ShortcutLayer(false))
        layer->OnMoveDown();
}

void CColorControls::UpdateWheel(CColorImage* wheel, unsigned int uiUpdateFlags)
{
    // The `|=` operator always runs each update, even after an earlier one has reported a change.
    // Hover and drag are always refreshed; background and image are refreshed only when flag 0x10
    // is set.
    bool changed = wheel->UpdateHover();
    changed |= wheel->UpdateDrag();
    if (uiUpdateFlags & 0x10u) {
        changed |= wheel->UpdateBackground();
        // A wheel without area keeps its old picture.
        try {
            changed |= wheel->UpdateImage();
        } catch (const Helper::CExceptionInvalidParameter&) {
        }
    }
    // The wheel repaints only if at least one step reported a change.
    if (changed)
        wheel->repaint();
}

void CColorControls::Update(unsigned int uiUpdateFlags)
{
    // The wheel is updated only for an open layer, but every layer's controls are updated.
    for (CColorLayer* layer : m_Layers) {
        if (layer->IsOpen())
            UpdateWheel(layer->ColorWheel(), uiUpdateFlags);
        layer->UpdateControls();
    }
    // The add button is disabled at MaxLayers, and the save button is disabled while the list is
    // empty.
    m_pAdd->setEnabled(m_Layers.size() < MaxLayers);
    m_pSave->setEnabled(!m_Layers.isEmpty());

    const bool wanted = !(m_bDisableWhilePicking && m_pDialog && m_pDialog->IsPicking());
    // Scrolling is saved and restored only when the enabled state flips, not on every update.
    if (isEnabled() == wanted)
        return;
    QScrollBar* bar = verticalScrollBar();
    // When the list is disabled during picking, the scroll position is saved, because disabling
    // can move the scroll bar.
    if (!wanted)
        m_iSavedScrollPos = bar->value();
    setEnabled(wanted);
    // The saved position is restored only if it is still set, still inside the scroll bar's range
    // and differs from the current value. A range change in between has already reset it to -1.
    if (m_iSavedScrollPos >= 0 && m_iSavedScrollPos >= bar->minimum() && m_iSavedScrollPos <= bar->maximum()
        && m_iSavedScrollPos != bar->value())
        bar->setValue(m_iSavedScrollPos);
}

} // namespace ColorModule
