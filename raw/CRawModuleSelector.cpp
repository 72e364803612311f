/*
 * Builds the category bar above the RAW controls and keeps it in step with the current image and
 * the edited values. The constructor walks kRawCategories and skips every group for which
 * IsAvailableGroup is false. Each remaining entry gets one checkable button in an exclusive button
 * group, and a press emits SigGroupSelected with that button's m_iGroup. SelectAll checks the
 * all-groups button, announces -1 and then hides inactive groups through EnableSelectors.
 * UpdateSelectorMarks frames the buttons of changed groups, reading the controls through
 * g_pRawModule. All three methods walk the same m_Buttons list, which the constructor filled in
 * table order.
 */
#include "CRawModuleSelector.h"

#include "CRawModule.h"
#include "CRawModuleControls.h"
#include "CRawModuleGroup.h"
#include "CRawModuleGroupData.h"
#include "CRawModuleValueControls.h"

#include "engine/core/MP_State.h"
#include "model/RawModuleContent.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/Helper_Numbers.h"

#include <QButtonGroup>
#include <QHBoxLayout>

#include <iostream>
#include <iterator>

namespace {
// One table entry; group -1 stands for the all-groups button and is the only entry never filtered
// out.
struct SRawCategory
{
    int group;
    const char* icon;
};

// Position in the row, the group it shows and its icon; the numbers in the
// icon names do not follow the group ids.
constexpr SRawCategory kRawCategories[] = {
    {-1, "Raw_Cat00_All"},         {0, "Raw_Cat01_WhiteBalance"}, {1, "Raw_Cat02_DeNoise"},
    {2, "Raw_Cat03_ColorBalance"}, {3, "Raw_Cat04_Luminance"},    {4, "Raw_Cat05_Detail"},
    {5, "Raw_Cat11_Colorfilter"},  {6, "Raw_Cat06_Color"},        {7, "Raw_Cat07_Palette"},
    {8, "Raw_Cat08_Verzeichnung"}, {9, "Raw_Cat10_FX"},           {10, "Raw_Cat09_General"},
};

} // namespace

CRawModuleSelector::CRawModuleSelector(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    setFixedWidth(GUI::PerScreenClass(50, 100, 150) + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(6);
    row->addSpacing(2);

    auto* buttons = new QButtonGroup(this);
    // Exclusive, so pressing one category unchecks the one checked before and exactly one stays
    // checked.
    buttons->setExclusive(true);
    // The button's own group, not the button group's id: the all-groups
    // button would otherwise report the id Qt assigns in place of -1.
    connect(buttons, &QButtonGroup::buttonPressed, this, [this](QAbstractButton* button) {
        if (const auto* category = qobject_cast<CRawModuleGroupButton*>(button))
            OnSelection(category->m_iGroup);
    });

    const int side = GUI::ScaleToScreen(22, 1.0f);
    const QColor highlight = QColor::fromRgb(QRgb(MP_UI_GetHighlightColor()));
    for (int position = 0; position < int(std::size(kRawCategories)); ++position) {
        const SRawCategory& category = kRawCategories[position];
        // An unavailable group gets no button at all, so m_Buttons and later lookups only ever see
        // available groups; the position index still counts the skipped entries.
        if (category.group != -1 && !IsAvailableGroup(category.group))
            continue;
        auto* button = new CRawModuleGroupButton(this);
        button->setFixedSize(side, side);
        button->setIcon(QIcon::fromTheme(category.icon));
        button->setCheckable(true);
        button->SetColor(highlight);
        const QString toolTip = category.group == -1
                                    ? tr("tooltip Raw Adjust Window Category Selector All")
                                    : tr("tooltip Raw Adjust Window Category Selector %1")
                                          .arg(CRawModuleGroupData::GroupName(category.group));
        button->setToolTip(RawModuleToolTip(toolTip));
        button->m_iGroup = category.group;
        m_Buttons.append(button);
        buttons->addButton(button, category.group);
        // Position 0 (all groups) sits left, and position 1 takes stretch 1 so every later button
        // is pushed right; when group 0 is unavailable no button in the row carries the stretch.
        row->addWidget(button, position == 1 ? 1 : 0, position == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    row->addSpacing(2);
}

void CRawModuleSelector::OnSelection(int iGroup)
{
    emit SigGroupSelected(iGroup);
}

void CRawModuleSelector::SelectAll()
{
    // Finds the first button with group -1; SigGroupSelected(-1) is emitted only if such a button
    // exists, and break stops after it.
    for (CRawModuleGroupButton* button : m_Buttons) {
        if (button->m_iGroup != -1)
            continue;
        button->setChecked(true);
        emit SigGroupSelected(-1);
        break;
    }
    EnableSelectors();
}

void CRawModuleSelector::EnableSelectors()
{
    for (CRawModuleGroupButton* button : m_Buttons) {
        // The all-groups button is always shown; a group button is hidden, not disabled, when
        // IsActiveGroup is false, and shown again on the next call once it is active.
        const bool shown = button->m_iGroup == -1 || IsActiveGroup(button->m_iGroup);
        if (!shown)
            std::cout << "CRawModuleSelector::EnableSelectors() -> Disable selector: " << button->m_iGroup
                      << std::endl;
        button->setVisible(shown);
    }
}

void CRawModuleSelector::UpdateSelectorMarks()
{
    // Without a RAW module no controls can be read, and every button loses its frame.
    const CRawModuleControls* controls = g_pRawModule ? g_pRawModule->m_pControls : nullptr;
    for (CRawModuleGroupButton* button : m_Buttons) {
        const int group = button->m_iGroup;
        // IsValidIndex rejects -1 and anything at or above kGroupCount before m_Groups is indexed,
        // so the all-groups button is never framed.
        const bool changed = controls && Helper::IsValidIndex(group, CRawModuleControls::kGroupCount) &&
                             controls->m_Groups[group]->isChanged();
        button->SetColorFrame(changed);
    }
}
