/*
 * Holds the comparison view's settings as plain members: display type, radar, zoom on or off, zoom
 * mode and interpolation. Button presses are turned into member changes plus a SigUpdate flag
 * word. The buttons do not own the state: Reset writes the members and UpdateControls copies them
 * onto the buttons with signals blocked, so UpdateControls must follow any Reset for the buttons
 * to match. Interpolation is set only by Reset. Each slot logs its argument to stdout.
 */
#include "CSuRe_TopControls.h"

#include "SuRe_Placement.h"

#include "presets/PresetUsage.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/ShortcutRegistry.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>

#include <cstdio>

namespace {
// Every button is checkable. The exclusive groups make the display and zoom-mode buttons act as
// radio sets, while radar and zoom toggle on their own.
QPushButton* MakeSuReButton(QWidget* parent, int width, int height, const char* icon, const QString& tip)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(GUI::ScaleToScreen(width, 1.0f), GUI::ScaleToScreen(height, 1.0f));
    button->setCheckable(true);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(PresetUsage::ToolTip(tip));
    return button;
}
} // namespace

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow* window)
    : GUI::CGlobalSectionFrame(nullptr), m_pWindow(window)
{
    m_DisplayGroup.setExclusive(true);
    m_ZoomModeGroup.setExclusive(true);
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();

    // The table order is the left-to-right order on screen (1, 0, 3, 2), and each id is the
    // display type number stored in m_iDisplayType.
    const struct
    {
        int id;
        const char* icon;
        QString tip;
    } displays[] = {
        {1, "SRCompare_DisplayType_1", tr("tooltip Super Resolution Compare Window Display Mode1")},
        {0, "SRCompare_DisplayType_0", tr("tooltip Super Resolution Compare Window Display Mode0")},
        {3, "SRCompare_DisplayType_3", tr("tooltip Super Resolution Compare Window Display Mode3")},
        {2, "SRCompare_DisplayType_2", tr("tooltip Super Resolution Compare Window Display Mode2")},
    };
    for (size_t i = 0; i < std::size(displays); ++i) {
        // The gap before the third button separates the split types 1 and 0 from the side-by-side
        // types 3 and 2.
        if (i == 2)
            layout->addSpacing(10);
        QPushButton* button = MakeSuReButton(this, 50, 34, displays[i].icon, displays[i].tip);
        m_DisplayGroup.addButton(button, displays[i].id);
        layout->addWidget(button);
    }
    // idPressed fires on every mouse press, even on the button that is already checked. It is not
    // emitted by the setChecked calls in UpdateControls.
    connect(&m_DisplayGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);

    layout->addSpacing(50);
    layout->addSpacing(10);
    m_pRadarButton = MakeSuReButton(this, 34, 34, "SRCompare_Radar", tr("tooltip Super Resolution Compare Window Radar"));
    // toggled also fires on a programmatic setChecked, which is why UpdateControls blocks this
    // button's signals.
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    layout->addWidget(m_pRadarButton);
    layout->addSpacing(10);
    m_pZoomButton = MakeSuReButton(this, 34, 34, "SRCompare_Zoom", tr("tooltip Super Resolution Compare Window Zoom"));
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    layout->addWidget(m_pZoomButton);

    // The zoom-mode buttons get the ids 0 and 1. These are the values OnZoomModeChanged stores.
    QPushButton* mode0 =
        MakeSuReButton(this, 22, 22, "SRCompare_ZoomMode1", tr("tooltip Super Resolution Compare Window Zoom Mode0"));
    QPushButton* mode1 =
        MakeSuReButton(this, 22, 22, "SRCompare_ZoomMode2", tr("tooltip Super Resolution Compare Window Zoom Mode1"));
    m_ZoomModeGroup.addButton(mode0, 0);
    m_ZoomModeGroup.addButton(mode1, 1);
    layout->addWidget(mode0);
    layout->addWidget(mode1);
    connect(&m_ZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
    layout->addStretch();
}

// Only the members change. Nothing is emitted and the buttons keep their look until UpdateControls
// runs.
void CSuRe_TopControls::Reset()
{
    m_iDisplayType = 1;
    m_bRadar = true;
    m_iInterpolation = 0;
    m_iZoomMode = 0;
    m_bZoom = false;
}

void CSuRe_TopControls::UpdateControls(bool radarApplies)
{
    for (QAbstractButton* button : m_DisplayGroup.buttons()) {
        const QSignalBlocker blocker(button);
        button->setChecked(m_DisplayGroup.id(button) == m_iDisplayType);
    }
    {
        const QSignalBlocker blocker(m_pRadarButton);
        // The radar button can be disabled while still showing m_bRadar as its checked state.
        m_pRadarButton->setEnabled(radarApplies);
        m_pRadarButton->setChecked(m_bRadar);
    }
    {
        const QSignalBlocker blocker(m_pZoomButton);
        m_pZoomButton->setEnabled(true);
        m_pZoomButton->setVisible(true);
        m_pZoomButton->setChecked(m_bZoom);
    }
    for (QAbstractButton* button : m_ZoomModeGroup.buttons()) {
        const QSignalBlocker blocker(button);
        // The zoom-mode buttons follow m_bZoom only as of this call. OnZoomEnabled does not call
        // UpdateControls itself.
        button->setEnabled(m_bZoom);
        button->setChecked(m_ZoomModeGroup.id(button) == m_iZoomMode);
        button->setVisible(true);
    }
}

void CSuRe_TopControls::CreateShortCuts(ShortcutRegistry* registry)
{
    // With a null registry, or if createShortcut returns null, no shortcut is connected.
    if (!registry)
        return;
    // The shortcut calls click(), which toggles the zoom button and reaches OnZoomEnabled through
    // toggled, the same path as a mouse click.
    if (QShortcut* shortcut = registry->createShortcut(this, "toggleZoom", 0))
        connect(shortcut, &QShortcut::activated, m_pZoomButton, &QPushButton::click);
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode)
{
    std::printf("CSuRe_TopControls::OnDisplayModeChanged() -> %d\n", iDisplayMode);
    std::fflush(stdout);
    // The previous type is kept to tell whether the layout family changed.
    const int previous = m_iDisplayType;
    m_iDisplayType = iDisplayMode;
    emit SigDisplayModeChanged();
    // SigDisplayModeChanged goes out first. The flags are 0x12 when switching between split and
    // side by side (for example 1 to 3) and 0x10 within a family (for example 1 to 0).
    emit SigUpdate(SuReIsSideBySide(previous) != SuReIsSideBySide(iDisplayMode) ? 0x12u : 0x10u);
}

void CSuRe_TopControls::OnRadarEnabled(bool bState)
{
    std::printf("CSuRe_TopControls::OnRadarEnabled() -> %d\n", bState ? 1 : 0);
    std::fflush(stdout);
    m_bRadar = bState;
    emit SigUpdate(0x10u);
}

void CSuRe_TopControls::OnZoomEnabled(bool bState)
{
    std::printf("CSuRe_TopControls::OnZoomEnabled() -> %d\n", bState ? 1 : 0);
    std::fflush(stdout);
    m_bZoom = bState;
    // Turning zoom on sends 0xC0 and turning it off sends 0x01.
    emit SigUpdate(bState ? 0xC0u : 0x01u);
}

void CSuRe_TopControls::OnZoomModeChanged(int iZoomMode)
{
    std::printf("CSuRe_TopControls::OnZoomModeChanged() -> %d\n", iZoomMode);
    std::fflush(stdout);
    // Ids other than 0 and 1 are ignored. No signal is emitted, so readers see the new mode only
    // through zoomMode().
    if (iZoomMode == 0 || iZoomMode == 1)
        m_iZoomMode = iZoomMode;
}
