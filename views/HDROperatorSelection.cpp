// The HDR method dock's choices: presets, the method list, smoothing and the
// parameter sliders, and how each change reaches the main window.
#include "HDROperatorDockWidget.h"

#include "HDRPresetTable.h"
#include "_QListWidgetWithContextMenu.h"
#include "engine/core/MP_State.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRSlider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// One smoothing box entry: its text for translation and the fraction that smoothingSelected writes
// into the smoothing slider.
struct SSmoothingChoice
{
    const char* text;
    float value;
};

// Entry 0 is added for every row, and its -1 is never written, because smoothingSelected ignores
// index 0. The other entries appear only when the current row has a smoothing slider.
constexpr SSmoothingChoice kSmoothingChoices[] = {
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "individuell"), -1.0f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "scharf"), 0.0f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "normal"), 0.25f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "weich"), 0.5f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "sehr weich"), 0.75f},
};

constexpr int kSmoothingSlot = 4;

// Counts the dock's slots in progress, so that one user change that runs
// several of them (a preset selects a row; a slider change falls back to the
// first preset) tells the main window once.
class ChangeScope
{
public:
    explicit ChangeScope(int& depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~ChangeScope() { --m_depth; }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;
    // Because the scope is created before any early return, its destructor always restores the
    // depth. Example: comboBoxIndexChanged is at depth 1, its setCurrentRow runs operatorSelected
    // at depth 2, which does not emit, and only the outer call emits.
    bool outermost() const { return m_depth == 1; }

private:
    int& m_depth;
};

// The preset and smoothing boxes: 50, 54 or 66 high, the top margin 4, 8 or
// 12, by the screen width.
void SizeChoiceBox(QGroupBox* box, QVBoxLayout* layout)
{
    const int width = MP_UI_GetScreenWidth();
    box->setFixedHeight(width >= 3840 ? 66 : width >= 2560 ? 54 : 50);
    layout->setContentsMargins(4, width >= 3840 ? 12 : width >= 2560 ? 8 : 4, 4, 5);
}
} // namespace

// The number of presets offered depends on the number of methods. Index 3 is chosen before the
// connect, so building the box never runs comboBoxIndexChanged; selectDefaultPreset uses the same
// index.
void HDROperatorDockWidget::buildPresetBox(QVBoxLayout* layout)
{
    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), m_pPanelWidget);
    m_pPresetGroupBox->setToolTip(tr("tooltip HDRPreset Groupbox"));
    auto* boxLayout = new QVBoxLayout(m_pPresetGroupBox);
    SizeChoiceBox(m_pPresetGroupBox, boxLayout);
    m_pPresetComboBox = new GUI::CComboBox(m_pPresetGroupBox);
    m_pPresetComboBox->setMinimumWidth(245);
    m_pPresetComboBox->setMaxVisibleItems(41);
    const int offered = HDRPresetTable::offeredCount(m_iOperatorCount);
    for (int index = 0; index < offered; ++index)
        m_pPresetComboBox->addItem(tr(HDRPresetTable::entry(index).name));
    m_pPresetComboBox->setCurrentIndex(3);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);
    boxLayout->addWidget(m_pPresetComboBox);
    layout->addWidget(m_pPresetGroupBox);
}

// The box is left empty here; updateSmoothingChoice fills it for each row.
void HDROperatorDockWidget::buildSmoothingBox(QVBoxLayout* layout)
{
    m_pSmoothingGroupBox = new QGroupBox(m_pPanelWidget);
    m_pSmoothingGroupBox->setToolTip(tr("tooltip HDRSmoothing Groupbox"));
    auto* boxLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    SizeChoiceBox(m_pSmoothingGroupBox, boxLayout);
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox);
    m_pSmoothingComboBox->setMinimumWidth(245);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);
    boxLayout->addWidget(m_pSmoothingComboBox);
    layout->addWidget(m_pSmoothingGroupBox);
}

// m_pOperatorList must already exist, since all of its signals are wired here. The context menu's
// reset goes to the same slot as a double-click.
void HDROperatorDockWidget::buildParameterBox(QVBoxLayout* layout)
{
    m_pParameterGroupBox = new QGroupBox(m_pPanelWidget);
    auto* boxLayout = new QVBoxLayout(m_pParameterGroupBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    m_pParameterStack = new QStackedWidget(m_pParameterGroupBox);
    boxLayout->addWidget(m_pParameterStack);
    layout->addWidget(m_pParameterGroupBox);
    // Each list row shows the stack page with the same index, so the pages must be added in row
    // order.
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterStack, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    m_pOperatorList->setMouseTracking(true);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);
}

void HDROperatorDockWidget::resetOperatorSliders(int row)
{
    // Rows outside the tables, including -1, are ignored, and empty slots are skipped.
    if (row < 0 || row >= int(m_vSliderTables.size()))
        return;
    for (HDRSlider* s : m_vSliderTables[size_t(row)])
        if (s)
            s->resetToDefault();
    renewSnapshot();
}

void HDROperatorDockWidget::resetAll()
{
    for (int row = 0; row < m_iOperatorCount; ++row)
        resetOperatorSliders(row);
    // Selects row 1 when there are at least two methods, else row 0. resetAll has no ChangeScope
    // of its own, so when the row changes, operatorSelected may emit operatorUpdated.
    m_pOperatorList->setCurrentRow(m_iOperatorCount > 1 ? 1 : 0);
    renewSnapshot();
    m_pSigmoidSlider->resetToDefault();
    updateSigmoidCurve();
}

void HDROperatorDockWidget::selectDefaultPreset()
{
    m_pPresetComboBox->setCurrentIndex(3);
}

// A preset whose row is outside the list leaves the sliders alone and emits nothing.
void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    const ChangeScope scope(m_iChangeDepth);
    const SHDRPreset& preset = HDRPresetTable::entry(index);
    if (preset.operatorRow < 0 || preset.operatorRow >= m_iOperatorCount)
        return;
    // Fractions are written before the row is selected. The row change runs operatorSelected,
    // whose presetDiffers check would otherwise see the old values and switch the box to entry 0.
    for (int slot = 0; slot < int(preset.fractions.size()); ++slot)
        if (HDRSlider* s = slider(preset.operatorRow, slot))
            s->initValueFraction(preset.fractions[size_t(slot)]);
    m_pOperatorList->setCurrentRow(preset.operatorRow);
    updateSmoothingChoice();
    renewSnapshot();
    if (scope.outermost())
        emit operatorUpdated();
}

// Only the first fractions.size() slots are compared, with exact float equality. A preset with a
// negative row never counts as changed.
bool HDROperatorDockWidget::presetDiffers() const
{
    const SHDRPreset& preset = HDRPresetTable::entry(m_pPresetComboBox->currentIndex());
    if (preset.operatorRow < 0)
        return false;
    if (preset.operatorRow != m_pOperatorList->currentRow())
        return true;
    for (int slot = 0; slot < int(preset.fractions.size()); ++slot)
        if (HDRSlider* s = slider(preset.operatorRow, slot); s && s->valueFraction() != preset.fractions[size_t(slot)])
            return true;
    return false;
}

void HDROperatorDockWidget::fallBackToFirstPresetIfChanged()
{
    if (presetDiffers())
        m_pPresetComboBox->setCurrentIndex(0);
}

void HDROperatorDockWidget::operatorSelected(int)
{
    const ChangeScope scope(m_iChangeDepth);
    // The row argument is ignored; the current row is read instead, and it is -1 when nothing is
    // selected.
    if (m_pOperatorList->currentRow() < 0)
        return;
    fallBackToFirstPresetIfChanged();
    updateSmoothingChoice();
    if (QListWidgetItem* item = m_pOperatorList->currentItem())
        m_pParameterGroupBox->setTitle(item->text());
    renewSnapshot();
    if (scope.outermost())
        emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    const ChangeScope scope(m_iChangeDepth);
    if (m_pOperatorList->currentRow() < 0)
        return;
    fallBackToFirstPresetIfChanged();
    updateSmoothingChoice();
    renewSnapshot();
    if (scope.outermost())
        emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    const ChangeScope scope(m_iChangeDepth);
    if (!item || m_pOperatorList->currentRow() < 0)
        return;
    // Resets the clicked item's row, which may differ from the current one. A current row must
    // still exist.
    resetOperatorSliders(m_pOperatorList->row(item));
    fallBackToFirstPresetIfChanged();
    updateSmoothingChoice();
    renewSnapshot();
    if (scope.outermost())
        emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (!item)
        return;
    // The tooltip text is the item's UserRole string after "tooltip ", looked up in the
    // "HDROperators.xml" context. It is set on the whole list, so it follows the last item the
    // mouse entered.
    const QString key = "tooltip " + item->data(Qt::UserRole).toString();
    m_pOperatorList->setToolTip("<H4><p>" + QCoreApplication::translate("HDROperators.xml", key.toUtf8().constData()) +
                                "</p></H4><p></p>");
}

void HDROperatorDockWidget::updateSmoothingChoice()
{
    const int row = m_pOperatorList->currentRow();
    QListWidgetItem* item = m_pOperatorList->currentItem();
    m_pSmoothingGroupBox->setTitle((item ? item->text() : QString()) + " " + tr("Glättung"));
    // Blocked so that clearing and refilling the box does not run smoothingSelected.
    const QSignalBlocker blocker(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr(kSmoothingChoices[0].text), kSmoothingChoices[0].value);
    HDRSlider* smoothing = slider(row, kSmoothingSlot);
    // Without a smoothing slider there is nothing to choose.
    if (row <= 0 || !smoothing) {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    for (size_t i = 1; i < std::size(kSmoothingChoices); ++i)
        m_pSmoothingComboBox->addItem(tr(kSmoothingChoices[i].text), kSmoothingChoices[i].value);
    const float fraction = smoothing->valueFraction();
    // The first entry within 0.01 wins: 0.26 selects "normal" (0.25), while 0.3 matches nothing
    // and leaves "individuell" selected.
    for (int i = 1; i < int(std::size(kSmoothingChoices)); ++i) {
        if (std::fabs(kSmoothingChoices[i].value - fraction) < 0.01f) {
            m_pSmoothingComboBox->setCurrentIndex(i);
            break;
        }
    }
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    const ChangeScope scope(m_iChangeDepth);
    // Index 0 ("individuell") and -1 (an empty box) change nothing.
    if (index <= 0)
        return;
    HDRSlider* smoothing = slider(m_pOperatorList->currentRow(), kSmoothingSlot);
    if (!smoothing)
        return;
    smoothing->initValueFraction(m_pSmoothingComboBox->itemData(index).toFloat());
    {
        // Blocked so that entry 0 is shown without comboBoxIndexChanged applying it.
        const QSignalBlocker blocker(m_pPresetComboBox);
        m_pPresetComboBox->setCurrentIndex(0);
    }
    renewSnapshot();
    if (scope.outermost())
        emit operatorUpdated();
}
