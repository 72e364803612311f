/*
 * Builds the RAW controls column, a scroll area of fixed width. It holds one collapsible section
 * per group, each preceded by a spacer. Every group but the last gets a defaults button and a
 * preset box, wired through signal mappers that pass the group index to the slots. Each group's
 * layout items then become separators, headlines, sliders, spin boxes, check boxes or custom
 * controls. The finished panel is held back and installed into the scroll area on the first show.
 * The values and group data are reached through the parent window.
 */
#include "CRawModuleControls.h"

#include "CRawModule.h"
#include "CRawModuleColorPicker.h"
#include "CRawModuleGridControl.h"
#include "CRawModuleGroup.h"
#include "CRawModuleLayoutControls.h"
#include "CRawModuleRotatePicker.h"
#include "CRawModuleValueControls.h"

#include "engine/core/MP_State.h"
#include "model/RawModuleContent.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/Helper_Numbers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <utility>

namespace {
// The extra width of the column by screen class.
int rawControlsWidthBase()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    // A 2560-wide screen gives 100; a 1920-wide screen gives 50.
    return screenWidth >= 3840 ? 150 : screenWidth >= 2560 ? 100 : 50;
}

constexpr int kRawControlsWidth = 370;
// These are the item ids that CreateCustomControl turns into the colour row, the grid control and
// the rotate picker.
constexpr int kColorPickerItem = 4;
constexpr int kGridControlItem = 68;
constexpr int kRotatePickerItem = 72;
} // namespace

CRawModuleControls::CRawModuleControls(CRawModule* parent) : GUI::CScrollArea(parent, true), m_pParent(parent)
{
    for (int& index : m_GroupPresetIndex)
        index = -1;
    // For example, 370 + 100 = 470 pixels on a 2560-wide screen.
    setFixedWidth(kRawControlsWidth + rawControlsWidthBase());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An always-present vertical scroll bar keeps the viewport width the same whether or not the
    // panel overflows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // Made in the viewport that setWidget puts it in: moving the finished
    // panel there would restyle every control in it once more.
    auto* inner = new QWidget(viewport());
    auto* layout = new QVBoxLayout(inner);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    // Starts disabled, so Escape does nothing until it is enabled.
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);

    // The groups must exist first, because the button rows and the controls both index m_Groups.
    // The button rows are added to each group before its controls.
    CreateGroups(layout);
    CreateGroupButtons();
    CreateGroupControls();
    m_pPendingPanel = inner;
    Reset();
}

void CRawModuleControls::showEvent(QShowEvent* event)
{
    // std::exchange clears the pending pointer, so setWidget runs on the first show only.
    if (m_pPendingPanel)
        setWidget(std::exchange(m_pPendingPanel, nullptr));
    GUI::CScrollArea::showEvent(event);
}

CRawModuleControls::~CRawModuleControls() = default;

SRawModuleData& CRawModuleControls::Data() const
{
    // A reference into the parent's values, shared with every control of the panel.
    return m_pParent->m_Data;
}

CRawModuleGroupData* CRawModuleControls::GroupData() const
{
    return m_pParent->m_pGroupData;
}

void CRawModuleControls::CreateGroups(QVBoxLayout* layout)
{
    const int base = rawControlsWidthBase();
    for (int i = 0; i < kGroupCount; ++i) {
        auto* group = new CRawModuleGroup(this);
        // Unscaled, this is 100 + 370 − 54 + 24 = 440 pixels on a 2560-wide screen.
        group->setFixedWidth(base + kRawControlsWidth - GUI::ScaleToScreen(54, 1.0f) + GUI::ScaleToScreen(24, 1.0f));
        group->setStyleSheet("QGroupBox { padding-top: 0px; }");
        group->setTitle(CRawModuleGroupData::GroupName(i));
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        m_Groups[i] = group;

        auto* spacer = new QWidget(this);
        // Group 0 gets no gap, group 10 gets 16 pixels and every other group gets 6.
        spacer->setFixedSize(0, i == 0 ? 0 : i == 10 ? 16 : 6);
        m_GroupSpacers[i] = spacer;
        layout->addWidget(spacer);
        layout->addWidget(group);
    }
}

void CRawModuleControls::CreateGroupButtons()
{
    // Each button or box is mapped to its group index, so one slot serves all groups and learns
    // which group fired.
    auto* defaultsMapper = new QSignalMapper(this);
    connect(defaultsMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
    auto* presetMapper = new QSignalMapper(this);
    connect(presetMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupPreset);
    // "Allgemein" has neither.
    for (int group = 0; group < kGroupCount - 1; ++group)
        CreateGroupButtonRow(group, defaultsMapper, presetMapper);
}

void CRawModuleControls::CreateGroupButtonRow(int group, QSignalMapper* defaultsMapper, QSignalMapper* presetMapper)
{
    // Nothing is built for an invalid group, or when neither mapper is given.
    if (!Helper::IsValidIndex(group, kGroupCount) || (!defaultsMapper && !presetMapper))
        return;
    CRawModuleGroup* owner = m_Groups[group];
    auto* spacer = new QWidget(owner);
    spacer->setFixedHeight(GUI::UnscaledPixels(10));
    owner->addWidget(spacer);
    auto* row = new QHBoxLayout;
    owner->addLayout(row);
    AddGroupDefaultsButton(group, row, defaultsMapper);
    CreateGroupPresetBox(group, row, presetMapper);
}

bool CRawModuleControls::AddGroupDefaultsButton(int group, QBoxLayout* row, QSignalMapper* mapper)
{
    if (!Helper::IsValidIndex(group, kGroupCount))
        return false;
    // Without a row or mapper nothing is added, yet the call still counts as success. Only an
    // invalid group gives false.
    if (!row || !mapper)
        return true;
    // The 8-pixel gap goes in only when something already sits in the row.
    if (row->count() > 0)
        row->addSpacing(8);
    auto* button = new GUI::CPushButton(this);
    const int side = GUI::ScaleToScreen(26, 1.0f);
    button->setFixedSize(side, side);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme("RAWToDefault"));
    button->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Group Defaults")));
    button->SetIndex(group);
    row->addWidget(button, 0, Qt::AlignLeft);
    m_GroupDefaultsButtons.append(button);
    m_Groups[group]->addCollapsibleWidget(button);
    mapper->setMapping(button, group);
    // qOverload<> picks map() without arguments, so the mapper reports the index stored by
    // setMapping.
    connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    return true;
}

void CRawModuleControls::CreateGroupPresetBox(int group, QBoxLayout* row, QSignalMapper* mapper)
{
    if (!row || !mapper)
        return;
    if (row->count() > 0)
        row->addSpacing(8);
    auto* box = new GUI::CComboBox(this);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setMaxVisibleItems(18);
    // The box keeps its group in the tag as well as in the mapper.
    box->m_iTag = group;
    FillGroupPresetBox(group, box);
    row->addWidget(box);
    m_GroupPresetBoxes.append(box);
    m_Groups[group]->addCollapsibleWidget(box);
    mapper->setMapping(box, group);
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), mapper, qOverload<>(&QSignalMapper::map));
}

void CRawModuleControls::FillGroupPresetBox(int group, GUI::CComboBox* box)
{
    if (!Helper::IsValidIndex(group, kGroupCount))
        return;
    // Rows 0 and 1 are always Defaults and User. Preset rows start after a separator, so preset
    // indices shift by at least 3.
    box->addItem(QIcon(), CRawModuleGroupData::DefaultsLabel(),
                 CRawModuleGroupData::PresetVariant(CRawModuleGroupData::eDEFAULTS));
    box->addItem(QIcon(), CRawModuleGroupData::UserLabel(),
                 CRawModuleGroupData::PresetVariant(CRawModuleGroupData::eUSER));
    QString toolTip = tr("tooltip Raw Adjust Window No Presets Available");
    const QVector<CRawModuleGroupData::SGroupPreset>& presets = GroupData()->Presets(group);
    const QVector<CRawModuleGroupData::EGroupPreset>& ids = GroupData()->PresetIds();
    if (!presets.isEmpty()) {
        toolTip = tr("tooltip Raw Adjust Window List Of Section Presets");
        box->insertSeparator(box->count());
        // The loop stops at the shorter list: 5 presets with 4 ids give 4 entries. A separator
        // entry uses up its id index too.
        for (qsizetype i = 0; i < std::min(presets.size(), ids.size()); ++i) {
            if (presets[i].separator)
                box->insertSeparator(box->count());
            else
                box->addItem(presets[i].name, CRawModuleGroupData::PresetVariant(ids[i]));
        }
    }
    box->setToolTip(RawModuleToolTip(toolTip));
    // Defaults and User only show the state; nobody picks them.
    box->SetItemSelectable(0, false);
    box->SetItemSelectable(1, false);
}

void CRawModuleControls::AddGroupSpacer(CRawModuleGroup* group, int height)
{
    auto* spacer = new QWidget(group);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spacer->setFixedSize(0, height);
    group->addWidget(spacer);
}

void CRawModuleControls::CreateGroupControls()
{
    CRawModuleGroupData* data = GroupData();
    for (int group = 0; group < kGroupCount; ++group) {
        // A group with no layout items gets no top spacer.
        const int count = data->LayoutCount(group);
        if (count == 0)
            continue;
        AddGroupSpacer(m_Groups[group], 15);
        // These hold the most recent separator and headline. Every later control's id is appended
        // to both, until another of the same kind replaces it.
        CRawModuleLayoutControlSeperator* separator = nullptr;
        CRawModuleLayoutControlHeadline* headline = nullptr;
        for (int index = 0; index < count; ++index) {
            const SLayoutItem item = data->LayoutItem(group, index);
            if (item.id == CRawModuleGroupData::kSeparatorItem) {
                SRawModuleSeperatorDesc desc;
                desc.iHeight = item.size;
                desc.bLine = item.line;
                separator = new CRawModuleLayoutControlSeperator(this, group, desc);
                m_Groups[group]->AddControl(separator, separator->m_iId);
                m_Seperators.append(separator);
                continue;
            }
            if (item.id == CRawModuleGroupData::kHeadlineItem) {
                SRawModuleHeadlineDesc desc;
                desc.strText = item.text;
                headline = AddHeadline(group, desc);
                continue;
            }
            // The first factory that knows the item wins. An item found in the slider table is
            // never tried as a spin box.
            CRawModuleControlBase* control = AddSlider(item, group);
            if (!control)
                control = AddSpinBox(item, group);
            if (!control)
                control = AddCheckBox(item, group);
            if (!control)
                control = CreateCustomControl(item.id, group);
            // An item that no factory knows is dropped and attached to no separator or headline.
            if (!control)
                continue;
            if (separator)
                separator->m_ControlIds.append(control->m_iId);
            if (headline)
                headline->m_ControlIds.append(control->m_iId);
        }
    }
}

CRawModuleControlBase* CRawModuleControls::CreateCustomControl(int item, int group)
{
    if (!Helper::IsValidIndex(group, kGroupCount))
        return nullptr;
    // The descriptor carries only the item id.
    SRawModuleCustomControlDesc desc;
    desc.iItem = item;
    CRawModuleCustomControl* control = nullptr;
    if (item == kColorPickerItem) {
        auto* picker = new CRawModuleColorPicker(this, group, desc);
        connect(picker, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        // The pipette is wired both ways. The panel's SigPickColor comes back into the picker's
        // OnPickColor, where the sender check stops the echo.
        connect(picker, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        connect(this, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
        connect(this, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
        control = picker;
    } else if (item == kGridControlItem) {
        auto* grid = new CRawModuleGridControl(this, group, desc);
        connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        control = grid;
    } else if (item == kRotatePickerItem) {
        auto* picker = new CRawModuleRotatePicker(this, group, desc);
        connect(picker, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(picker, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        connect(this, &CRawModuleControls::SigSetRotate, picker, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, picker, &CRawModuleRotatePicker::OnPickRotate);
        control = picker;
    } else {
        // Any other id makes no control, which tells CreateCustomControlGroups to skip the item.
        return nullptr;
    }
    // Custom controls register their item but no value of their own.
    m_CustomControls.append(control);
    RegisterAvailableItem(item);
    m_Groups[group]->AddControl(control, control->m_iId);
    return control;
}
