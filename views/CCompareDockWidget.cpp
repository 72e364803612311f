/*
 * Builds the compare dock: a row of four exclusive orientation buttons and a flip toggle, the
 * CCompareLabel, and a row holding a luminance toggle, a mode button and the CLuminanceLabel. The
 * dock keeps the view state (flip, grey, luminance on, luminance mode, update lock), and every
 * change ends in UpdateView, which hands that state to both labels and enables the controls to
 * match. Both labels' SigUpdate signals also lead to UpdateView. Orientation and position live in
 * the compare label's split, which the dock resets and rewrites.
 */
#include "CCompareDockWidget.h"

#include "CCompareLabel.h"
#include "CLuminanceLabel.h"

#include "engine/core/MP_State.h"
#include "presets/PresetUsage.h"
#include "toolkit/GUI_Screen.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>

#include <iostream>

namespace {
// Icon base names by orientation button id 0..3; UpdateOrientationIcons appends "Flipped" while
// the flip toggle is on.
const char* const kOrientationIcons[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                          "CompareDiagonal2"};
// Indexed by m_iLuminanceMode, which Reset and OnLuminanceMode keep within 0..2.
const char* const kLuminanceModeIcons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2",
                                            "CompareLuminanceSelect3"};

// An expanding spacer at each end of a row centres its buttons.
QSpacerItem* CompareRowSpacer() { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

// An icon missing from the theme gives an empty icon.
QIcon CompareIcon(const QString& name) { return QIcon::fromTheme(name, QIcon()); }
} // namespace

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    m_strTitle = tr("Compare Window");
    setWindowTitle(m_strTitle);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    // The size rules are applied before the content exists; showEvent applies them again.
    ApplySizeRules(false);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    // The content must be in place before any MakeButton call, because each button is parented to
    // widget().
    setWidget(content);

    auto* orientationRow = new QHBoxLayout();
    orientationRow->addItem(CompareRowSpacer());
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    const char* const orientationTips[4] = {
        QT_TR_NOOP("tooltip Compare Window Vertikal"), QT_TR_NOOP("tooltip Compare Window Horizontal"),
        QT_TR_NOOP("tooltip Compare Window Diagonal1"), QT_TR_NOOP("tooltip Compare Window Diagonal2")};
    for (int id = 0; id < 4; ++id) {
        m_pOrientationButtons[id] = MakeButton(tr(orientationTips[id]), true);
        m_pOrientationGroup->addButton(m_pOrientationButtons[id], id);
        orientationRow->addWidget(m_pOrientationButtons[id]);
    }
    // idPressed fires on every press, including one on the button already checked, so pressing it
    // again recentres the split.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    orientationRow->addSpacing(GUI::UnscaledPixels(10));
    m_pFlipButton = MakeButton(tr("tooltip Compare Window Buffer Flip"), true);
    m_pFlipButton->setIcon(CompareIcon("CompareBufferFlip"));
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    orientationRow->addWidget(m_pFlipButton);
    orientationRow->addItem(CompareRowSpacer());
    layout->addLayout(orientationRow);

    m_pCompareLabel = new CCompareLabel(content);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    layout->addWidget(m_pCompareLabel);

    auto* luminanceRow = new QHBoxLayout();
    luminanceRow->addItem(CompareRowSpacer());
    m_pLuminanceToggle = MakeButton(tr("tooltip Compare Window Luminance Toggle"), true);
    m_pLuminanceToggle->setIcon(CompareIcon("CompareLuminanceSelectOnOff"));
    connect(m_pLuminanceToggle, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    luminanceRow->addWidget(m_pLuminanceToggle);
    m_pLuminanceModeButton = MakeButton(tr("tooltip Compare Window Luminance Mode"), false);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    luminanceRow->addWidget(m_pLuminanceModeButton);
    m_pLuminanceLabel = new CLuminanceLabel(content);
    // The same screen-scaled side as the buttons; the label is one pixel lower and can grow to 20
    // sides through stretch 1.
    const int side = GUI::ScaleToScreen(26, 1.0f);
    m_pLuminanceLabel->setFixedHeight(side - 1);
    m_pLuminanceLabel->setMinimumWidth(side);
    m_pLuminanceLabel->setMaximumWidth(20 * side);
    m_pLuminanceLabel->setToolTip(PresetUsage::ToolTip(tr("tooltip Compare Window Luminance Thresholds")));
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    luminanceRow->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    luminanceRow->addItem(CompareRowSpacer());
    layout->addLayout(luminanceRow);
    content->adjustSize();

    // Reset runs last because it touches every button and both labels created above.
    Reset();
}

QPushButton* CCompareDockWidget::MakeButton(const QString& toolTipKey, bool checkable)
{
    auto* button = new QPushButton(widget());
    const int side = GUI::ScaleToScreen(26, 1.0f);
    button->setFixedSize(side, side);
    button->setCheckable(checkable);
    button->setToolTip(PresetUsage::ToolTip(toolTipKey));
    return button;
}

bool CCompareDockWidget::Refresh()
{
    // A hidden dock skips rendering and answers false; the count still grows when the update lock
    // makes UpdateView return early.
    if (!isVisible())
        return false;
    UpdateView();
    ++m_iRefreshCount;
    return true;
}

void CCompareDockWidget::SetUpdateLocked(bool lock, bool refresh)
{
    if (lock == m_bUpdateLocked)
        return;
    m_bUpdateLocked = lock;
    // Unlocking renders only when asked to and while visible; locking never renders.
    if (!lock && refresh && isVisible())
        UpdateView();
    // Each actual change of the lock is logged to standard output.
    std::cout << "CCompareDockWidget::SetUpdateLocked(): " << (lock ? 1 : 0) << std::endl;
}

void CCompareDockWidget::Reset()
{
    SCompareSplit& split = m_pCompareLabel->Split();
    // The split is reset and then set to vertical at 0.5 to match the checked button with id 0;
    // setChecked does not emit idPressed, so OnOrientationChanged does not run.
    split.Reset();
    m_pLuminanceLabel->ResetThresholds();
    m_pOrientationButtons[0]->setChecked(true);
    split.orientation = SCompareSplit::eVertical;
    split.position.Set(0.5f);
    // The toggles' slots would re-render; the fields are set below anyway.
    const QSignalBlocker flipBlocker(m_pFlipButton);
    const QSignalBlocker luminanceBlocker(m_pLuminanceToggle);
    m_pFlipButton->setChecked(false);
    m_pLuminanceToggle->setChecked(false);
    // Reset also lifts the update lock without rendering, so the next UpdateView draws with the
    // cleared state.
    m_bFlip = m_bLuminanceOn = m_bGrey = m_bUpdateLocked = false;
    m_iLuminanceMode = 0;
    UpdateOrientationIcons();
    UpdateLuminanceModeIcon();
    // Luminance is off after a reset, so its mode button and label stay disabled until UpdateView
    // sees it switched on.
    m_pLuminanceModeButton->setEnabled(false);
    m_pLuminanceLabel->setEnabled(false);
}

void CCompareDockWidget::ApplySizeRules(bool adjust)
{
    const int screenWidth = MP_UI_GetScreenWidth();
    // A screen width of 3840 or more gives 432, 2560 or more gives 382, and anything narrower
    // gives 332.
    const int side = 282 + (screenWidth >= 3840 ? 150 : screenWidth >= 2560 ? 100 : 50);
    // A floating dock may grow beyond the side, while a docked one is held at a fixed square.
    if (isFloating()) {
        setMinimumSize(side, side);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (adjust)
            adjustSize();
        return;
    }
    setFixedSize(side, side);
}

void CCompareDockWidget::UpdateView()
{
    if (m_bUpdateLocked)
        return;
    // Mode 0 means luminance off; modes 1..3 are m_iLuminanceMode 0..2 shifted up by one.
    const int mode = m_bLuminanceOn ? m_iLuminanceMode + 1 : 0;
    setWindowTitle(m_strTitle);
    // The luminance label is updated first and then passed into the compare label's render.
    m_pLuminanceLabel->UpdateImage(mode);
    m_pCompareLabel->UpdateImage(mode, m_bFlip, m_bGrey, m_pLuminanceLabel);
    // Orientation and flip are offered only while the split reports itself usable.
    const bool usable = m_pCompareLabel->Split().Usable();
    for (QPushButton* button : m_pOrientationButtons)
        button->setEnabled(usable);
    m_pFlipButton->setEnabled(usable);
    m_pLuminanceModeButton->setEnabled(m_bLuminanceOn);
    m_pLuminanceLabel->setEnabled(m_bLuminanceOn);
    // repaint draws at once rather than queueing a paint like update.
    repaint();
}

void CCompareDockWidget::UpdateOrientationIcons()
{
    for (int id = 0; id < 4; ++id)
        m_pOrientationButtons[id]->setIcon(
            CompareIcon(QString(kOrientationIcons[id]) + (m_bFlip ? QStringLiteral("Flipped") : QString())));
}

void CCompareDockWidget::UpdateLuminanceModeIcon()
{
    const QString name = kLuminanceModeIcons[m_iLuminanceMode];
    m_pLuminanceModeButton->setIcon(CompareIcon(name));
}

void CCompareDockWidget::OnUpdate() { UpdateView(); }

void CCompareDockWidget::OnOrientationChanged(int iOrientationId)
{
    if (iOrientationId >= 0 && iOrientationId <= 3) {
        SCompareSplit& split = m_pCompareLabel->Split();
        // Button ids 0..3 map to orientations 1..4, and each choice recentres the split at 0.5;
        // other ids only refresh the view.
        split.orientation = iOrientationId + 1;
        split.position.Set(0.5f);
    }
    UpdateView();
}

void CCompareDockWidget::OnFlipSide(bool bChecked)
{
    m_bFlip = bChecked;
    UpdateOrientationIcons();
    UpdateView();
}

void CCompareDockWidget::OnGreyEnable(bool bChecked)
{
    m_bGrey = bChecked;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked)
{
    m_bLuminanceOn = bChecked;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Cycles 0, 1, 2, 0, so the index always fits kLuminanceModeIcons.
    m_iLuminanceMode = (m_iLuminanceMode + 1) % 3;
    UpdateLuminanceModeIcon();
    UpdateView();
}

void CCompareDockWidget::resizeEvent(QResizeEvent* event)
{
    UpdateView();
    QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::closeEvent(QCloseEvent* event)
{
    // SigClosed is emitted before the base class handles the close.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent* event)
{
    // The floating state and the screen width may have changed since construction, so the size
    // rules are applied again before showing.
    ApplySizeRules(false);
    UpdateView();
    QDockWidget::showEvent(event);
}
