/*
 * Builds the white-balance colour row and keeps its parts in step. The three channel boxes are
 * made through the panel's CreateSpinBox, so they live in the panel's spin-box list. ChannelBox
 * finds them there again by item. Edits in the boxes, the pipette colour and the reset all end in
 * one SigControlUpdate. UpdateControl reads the boxes back to enable the reset button and repaint
 * the swatch. The pipette toggle is wired both ways with the panel, and OnPickColor's sender check
 * ends the round trip.
 */
#include "CRawModuleColorPicker.h"

#include "CRawModuleControls.h"
#include "CRawModuleValueControls.h"

#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/GUI_StyleTheme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// Items 1, 2 and 3: the white balance's red, green and blue.
constexpr int kColorPickerChannelItems[3] = {1, 2, 3};
} // namespace

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* controls, int group,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(controls, group, desc), m_pControls(controls)
{
    // One row with no spacing or margins: the label takes the stretch, and everything else packs
    // against the right edge.
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);

    // Both icon buttons are square with this scaled side.
    const int side = GUI::ScaleToScreen(26, 1.0f);
    m_pPickButton = MakeRawModuleIconButton(
        this, "Pipette", tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true, QSize(side, side));
    row->addWidget(m_pPickButton, 0, Qt::AlignRight);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);

    AddRawModuleGap(row, this, 22, Qt::AlignRight);

    m_pResetButton = MakeRawModuleIconButton(
        this, "Reset", tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false, QSize(side, side));
    row->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);

    AddRawModuleGap(row, this, 10, Qt::AlignRight);

    // The boxes are made but not added to a group, so their changes reach the panel only through
    // this row's OnControlUpdated. An item without a descriptor is simply left out of the row.
    for (int item : kColorPickerChannelItems) {
        CRawModuleSpinBox* box = controls->CreateSpinBox(item, group);
        if (!box)
            continue;
        row->addWidget(box, 0, Qt::AlignRight);
        connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
    }

    AddRawModuleGap(row, this, 5, Qt::AlignRight);

    m_pSwatch = new QLabel(this);
    const int swatchSide = GUI::ScaleToScreen(20, 1.0f);
    m_pSwatch->setFixedSize(swatchSide, swatchSide);
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(
        "border: 2px solid; border-color: #STYLE_BACKGROUND+1;", GUI::eSTYLE_ALLGROUPS));
    row->addWidget(m_pSwatch);
    // A 4×4 pixmap is enough: the label scales its contents to the 20-pixel square, and a flat
    // fill survives scaling.
    m_pSwatchPixmap = QPixmap(4, 4);
    m_pSwatchPixmap.fill(QColor(0, 0, 0, 255));
    m_pSwatch->setPixmap(m_pSwatchPixmap);
    // Starts black to match the pixmap, so an update whose boxes give black skips the refill.
    m_Color = QColor(0, 0, 0, 255);

    // Tab goes from the reset button to the pipette.
    setTabOrder(m_pResetButton, m_pPickButton);
}

CRawModuleSpinBox* CRawModuleColorPicker::ChannelBox(int item) const
{
    // Null if no control has the item, or if the first one found for it is not a spin box.
    // FindControl looks at sliders before spin boxes.
    return dynamic_cast<CRawModuleSpinBox*>(m_pControls->FindControl(item));
}

void CRawModuleColorPicker::OnControlUpdated()
{
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnPickColor(bool bState)
{
    // Needed when the toggle comes from the panel rather than from a click on the pipette.
    if (m_pPickButton->isChecked() != bState)
        GUI::SetChecked(m_pPickButton, bState, true);
    // A toggle from the button itself reaches the panel. One echoed back from the panel does not,
    // so the loop stops after one turn.
    if (sender() == m_pPickButton)
        emit SigPickColor(bState);
}

void CRawModuleColorPicker::OnSetColor(QColor Color)
{
    // A picked colour of (200, 180, 150) sets item 1 to 200, item 2 to 180 and item 3 to 150. One
    // update follows all three boxes.
    const int channels[3] = {Color.red(), Color.green(), Color.blue()};
    for (int i = 0; i < 3; ++i)
        if (CRawModuleSpinBox* box = ChannelBox(kColorPickerChannelItems[i]))
            box->SetValue(channels[i], true);
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnResetColor()
{
    for (int item : kColorPickerChannelItems)
        if (CRawModuleSpinBox* box = ChannelBox(item))
            box->ResetToDefault(true);
    emit SigControlUpdate();
}

void CRawModuleColorPicker::UpdateControl()
{
    // A missing box counts as 0 for its channel and never counts as changed.
    int channels[3] = {0, 0, 0};
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        const CRawModuleSpinBox* box = ChannelBox(kColorPickerChannelItems[i]);
        if (!box)
            continue;
        channels[i] = box->value();
        // Any single box away from its default is enough to enable the reset button.
        if (!box->IsDefault())
            changed = true;
    }
    m_pResetButton->setEnabled(changed);
    const QColor colour(channels[0], channels[1], channels[2], 255);
    // The swatch is repainted only when the colour actually differs from the one last shown.
    if (colour == m_Color)
        return;
    m_pSwatchPixmap.fill(colour);
    m_pSwatch->setPixmap(m_pSwatchPixmap);
    m_Color = colour;
}
