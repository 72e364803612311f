// The stack editor: binds the stack list and the parameter pages to the
// current post-processing stack. Row i of the list is entry i of the stack;
// the page of the selected row shows that entry's values, and every change of
// a page widget is written back into the entry, after which the main window
// recomputes the result while the row is switched on.
#include "HDRPostProcessingDockWidget.h"

#include "HDRPositionPicker.h"
#include "_QListWidget.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/GUI_UsageEvents.h"
#include "toolkit/HDRSlider.h"

#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>

namespace {
// The leading values of a picker kind that decide whether it changed.
int ComparedPickerValues(int kind)
{
    switch (kind) {
    case ePOS: return 2;
    case eLINE: return 4;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    default: return PP_SLOT_VALUES;
    }
}
// The page's picker array of a picker kind; null for the other kinds.
const PageWidgets<HDRPositionPicker>* PickersOfKind(const SParameterPage& page, int kind)
{
    // Sliders and combos are not pickers and give null, so callers use this only for picker kinds.
    switch (kind) {
    case ePOS: return &page.vpPositionPickers;
    case eLINE: return &page.vpLinePickers;
    case eSPLINE: return &page.vpSplinePickers;
    case eCOLOR: return &page.vpColorPickers;
    case eGEO: return &page.vpGeometryPickers;
    default: return nullptr;
    }
}

int WidgetsOfKind(const SParameterPage& page, int kind)
{
    // Returns how many widgets of a kind the page has, or 0 for a kind with no array.
    if (kind == eSLIDER)
        return int(page.vpSliders.size());
    if (kind == eCOMBO)
        return int(page.vpComboBoxes.size());
    const PageWidgets<HDRPositionPicker>* pickers = PickersOfKind(page, kind);
    return pickers ? int(pickers->size()) : 0;
}

// Walks an entry's slots in slot order; each meets the next page widget of
// its kind (index k), or is passed over when the page has no more of them.
template <typename Entry, typename Visit>
void WalkEntrySlots(Entry& entry, const SParameterPage& page, Visit&& visit)
{
    // One counter per kind. For slots slider, combo, slider on a page with one slider: the first
    // slot meets slider 0 and the combo meets combo 0. The third slot gets k = 1 and is passed
    // over. Slots outside eSLIDER..eGEO are skipped and counted by no kind.
    int counters[eGEO + 1] = {};
    for (auto& slot : entry.Params) {
        const int kind = slot.eType;
        if (kind < eSLIDER || kind > eGEO)
            continue;
        const int k = counters[kind]++;
        if (k < WidgetsOfKind(page, kind))
            visit(slot, kind, k);
    }
}
} // namespace

void HDRPostProcessingDockWidget::trackUsage(const QString& eventId)
{
    // Goes through the main window when there is one, otherwise straight to the usage events.
    if (g_pMainWindow)
        g_pMainWindow->trackEvent(eventId);
    else
        GUI::TrackUsageEvent(eventId);
}

int HDRPostProcessingDockWidget::pageIndexForRow(int row) const
{
    const QListWidgetItem* item = m_pStackList->item(row);
    // The row's UserRole holds the kernel id. The result is -1 when no item is at that row or the
    // id is not in the catalogue.
    return item ? findCatalogueIndex(item->data(Qt::UserRole).toUInt()) : -1;
}

SPPOperator* HDRPostProcessingDockWidget::entryAt(int row) const
{
    // Row i is entry i. The pointer points into the stack's list and holds only until that list
    // changes.
    if (!m_pCurrentPostProcessing || row < 0 || row >= m_pCurrentPostProcessing->operators().size())
        return nullptr;
    return &m_pCurrentPostProcessing->operators()[row];
}

bool HDRPostProcessingDockWidget::rowChecked(int row) const
{
    const QListWidgetItem* item = m_pStackList->item(row);
    return item && item->checkState() == Qt::Checked;
}

// The snapshot lets operatorItemChanged tell whether a check state really changed.
void HDRPostProcessingDockWidget::rememberCheckStates()
{
    m_vStackItemChecked.clear();
    for (int row = 0; row < m_pStackList->count(); ++row)
        m_vStackItemChecked.append(rowChecked(row));
}

void HDRPostProcessingDockWidget::showPageStackForRows()
{
    // Outside expert mode the page stack's visibility is left alone.
    if (m_pExpertModeButton && m_pExpertModeButton->isChecked())
        m_pParameterStack->setVisible(m_pStackList->count() > 0);
}

void HDRPostProcessingDockWidget::markAndRecompute()
{
    if (!m_pCurrentPostProcessing)
        return;
    m_pCurrentPostProcessing->setChanged(true);
    recomputeCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::loadPostProcessing(CPostProcessing* stack)
{
    // A null stack keeps the old title.
    m_strTitle = stack ? stack->listName() : m_strTitle;
    setHighlighted(false);
    m_pCurrentPostProcessing = stack;
    if (stack) {
        // The panel's grey scale and film type are pushed into the stack, replacing what it held.
        stack->setGreyScaleColor(m_pGreyScaleColorSlider->valueFraction());
        stack->setGreyScaleIntensity(m_pGreyScaleIntensitySlider->valueFraction());
        stack->setFilmType(m_pFilmTypComboBox->currentData(Qt::UserRole).toInt());
    }
    m_pStackList->clear();
    m_vStackItemChecked.clear();
    if (!stack) {
        showPageStackForRows();
        updateListHeader();
        return;
    }

    QList<SPPOperator>& entries = stack->operators();
    for (int j = 0; j < entries.size(); ++j) {
        // Only the last row added selects itself, so the earlier adds do not each select.
        // selectOperator(0) below then moves to the first row.
        const bool last = j == entries.size() - 1;
        const int index = findCatalogueIndex(entries[j].KernelId);
        if (index >= 0) {
            addOperator(m_vCatalogueItems[index], last);
            continue;
        }
        // An operator the catalogue does not offer (a hidden one a preset
        // names) keeps its own name and gets no page.
        QListWidgetItem stored(entries[j].Name.isEmpty() ? entries[j].Kernel : entries[j].Name);
        stored.setData(Qt::UserRole, QVariant::fromValue<unsigned int>(entries[j].KernelId));
        addOperator(&stored, last);
    }
    {
        // Blocked so unchecking rows does not reach operatorItemChanged; selectOperator(0) takes
        // the snapshot of the check states afterwards.
        const QSignalBlocker block(m_pStackList);
        for (int row = 0; row < m_pStackList->count() && row < entries.size(); ++row) {
            // Rows with a page take the list's catalogue name into the entry; rows without one
            // keep the stored name.
            if (pageIndexForRow(row) >= 0)
                entries[row].Name = m_pStackList->item(row)->text();
            if (!entries[row].bActive)
                m_pStackList->item(row)->setCheckState(Qt::Unchecked);
        }
    }
    // The position, line, spline and geometry pickers of every page adapt to the image; colour
    // pickers are not included.
    for (const SParameterPage& page : m_vParameterPages) {
        for (const auto* pickers : {&page.vpPositionPickers, &page.vpLinePickers, &page.vpSplinePickers,
                                    &page.vpGeometryPickers})
            for (HDRPositionPicker* picker : *pickers)
                picker->adaptToImage();
    }
    // With no rows, selectOperator(0) only hides the page stack in expert mode and clears the
    // snapshot.
    selectOperator(0);
    updateListHeader();
}

// The item is cloned so the catalogue's own item stays untouched. Each new row is checkable and
// starts checked, and a null item adds no row and returns null.
QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* item, bool select)
{
    if (!item)
        return nullptr;
    QListWidgetItem* row = item->clone();
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Checked);
    m_pStackList->addItem(row);
    if (select) {
        selectOperator(m_pStackList->count() - 1);
        showPageStackForRows();
    }
    updateStackIcons();
    return row;
}

QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* item)
{
    return addOperator(item, true);
}

void HDRPostProcessingDockWidget::showEntryOnPage(const SPPOperator& entry, const SParameterPage& page)
{
    // Loads an entry's values into its page with signals blocked, so showing a row writes nothing
    // back.
    WalkEntrySlots(entry, page, [this, &page](const SPPParameter& slot, int kind, int k) {
        const float* e = slot.pfValues; // e[0] is the slot's first value
        if (kind == eSLIDER) {
            HDRSlider* slider = page.vpSliders[k];
            const QSignalBlocker block(slider);
            slider->initValueFraction(e[0]);
        } else if (kind == eCOMBO) {
            GUI::CComboBox* combo = page.vpComboBoxes[k];
            const QSignalBlocker blockCombo(combo);
            // Each item is made current in turn until one carries the id in e[0], so an id no item
            // carries leaves the combo on its last item.
            const int id = int(e[0]);
            for (int index = 0; index < combo->count(); ++index) {
                combo->setCurrentIndex(index);
                if (combo->itemData(index, Qt::UserRole).toInt() == id)
                    break;
            }
            // Opacity spin box k belongs to combo k, and e[1] holds its value.
            GUI::CDoubleSpinBox* opacity = page.vpOpacitySpinBoxes[k];
            const QSignalBlocker blockOpacity(opacity);
            opacity->setValue(double(e[1]));
            combo->update();
            opacity->update();
        } else {
            // PickersOfKind is not null here, because WalkEntrySlots only calls for kinds whose
            // page count is above k.
            showPickerValues((*PickersOfKind(page, kind))[k], e);
        }
    });
}

void HDRPostProcessingDockWidget::showPickerValues(HDRPositionPicker* picker, const float* e)
{
    // Values come as x, y pairs, with point k taking e[2k] and e[2k+1]. A spline sets six points
    // (12 values) and a geometry picker PointCount points.
    switch (picker->type()) {
    case HDRPositionPicker::ePosition: picker->setPoint(e[0], e[1], 0); break;
    case HDRPositionPicker::eLine:
        picker->setPoint(e[0], e[1], 0);
        picker->setPoint(e[2], e[3], 1);
        break;
    case HDRPositionPicker::eSpline:
        for (unsigned k = 0; k < 6; ++k)
            picker->setPoint(e[2 * k], e[2 * k + 1], k);
        // Once the points are set, the spline's preset choice is matched to them.
        picker->selectMatchingPreset();
        break;
    case HDRPositionPicker::eGeometry:
        for (unsigned k = 0; k < HDRPositionPicker::PointCount; ++k)
            picker->setPoint(e[2 * k], e[2 * k + 1], k);
        break;
    case HDRPositionPicker::eColor:
        // The marker's place in the colour field goes with the colour.
        picker->setPoint(e[0], e[1], 0);
        picker->setColorF(e[2], e[3], e[4]);
        break;
    default: break;
    }
    picker->updatePicture();
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    // A negative row does nothing.
    if (row < 0)
        return;
    if (m_pStackList->count() > 0) {
        const int index = pageIndexForRow(row);
        const bool expert = m_pExpertModeButton && m_pExpertModeButton->isChecked();
        if (index >= 0) {
            // The page stack index is the catalogue index of the row's kernel.
            m_pParameterStack->setCurrentIndex(index);
            if (expert)
                m_pParameterStack->setVisible(true);
        } else if (expert) {
            // No page belongs to an operator the catalogue does not offer.
            m_pParameterStack->setVisible(false);
        }
        {
            // Blocked so selecting the row here emits none of the list's selection signals.
            const QSignalBlocker block(m_pStackList);
            m_pStackList->setCurrentRow(row);
        }
        const SPPOperator* entry = entryAt(row);
        // A row without a page loads nothing.
        if (entry && index >= 0)
            showEntryOnPage(*entry, m_vParameterPages[size_t(index)]);
    } else if (m_pExpertModeButton && m_pExpertModeButton->isChecked()) {
        m_pParameterStack->setVisible(false);
    }
    // Snapshots the check states and resizes the content widget to the page now shown.
    rememberCheckStates();
    m_pContentWidget->adjustSize();
}

void HDRPostProcessingDockWidget::parameterValueChanged()
{
    storeParameterChange(sender());
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // Spin box changes are ignored while MP_UI_GetProcessingActive reports 1.
    if (MP_UI_GetProcessingActive() == 1)
        return;
    storeParameterChange(sender());
}

void HDRPostProcessingDockWidget::storeParameterChange(const QObject* source)
{
    // Finds the slot of the changed widget and stores the widget's values there. Slots run
    // sliders, position, line, spline and colour pickers, combos, then geometry pickers. With 2
    // sliders, 1 position picker, 1 combo and 1 geometry picker, the slots are 0 and 1 for the
    // sliders, 2 for the position, 3 for the combo and 4 for the geometry.
    if (m_pStackList->count() == 0 || !source)
        return;
    const int row = m_pStackList->currentRow();
    const int index = pageIndexForRow(row);
    SPPOperator* entry = entryAt(row);
    if (index < 0 || !entry)
        return;
    const SParameterPage& page = m_vParameterPages[size_t(index)];
    const int nSlider = int(page.vpSliders.size());
    const int nPos = int(page.vpPositionPickers.size());
    const int nLine = int(page.vpLinePickers.size());
    const int nSpline = int(page.vpSplinePickers.size());
    const int nColor = int(page.vpColorPickers.size());
    const int nCombo = int(page.vpComboBoxes.size());

    // A slot past the entry's parameters gives null. The widget still counts as found, so nothing
    // is stored, but a checked row is still recomputed.
    const auto slotFor = [entry](int slot) -> SPPParameter* {
        return slot >= 0 && slot < entry->Params.size() ? &entry->Params[slot] : nullptr;
    };
    bool changed = false;
    bool found = false;
    for (int k = 0; k < nSlider && !found; ++k) {
        if (source != page.vpSliders[k])
            continue;
        found = true;
        if (SPPParameter* slot = slotFor(k)) {
            const float value = page.vpSliders[k]->valueFraction();
            // A slider counts as changed only for a move of 0.0002 or more; the value is stored
            // either way.
            changed = std::fabs(slot->pfValues[0] - value) >= 0.0002f;
            slot->pfValues[0] = value;
        }
    }
    // Each group's first slot follows the counts of the groups before it. Geometry comes after the
    // combos, so its first slot also skips nCombo.
    const struct
    {
        const PageWidgets<HDRPositionPicker>* pickers;
        int firstSlot;
        int kind;
    } pickerGroups[] = {
        {&page.vpPositionPickers, nSlider, ePOS},
        {&page.vpLinePickers, nSlider + nPos, eLINE},
        {&page.vpSplinePickers, nSlider + nPos + nLine, eSPLINE},
        {&page.vpColorPickers, nSlider + nPos + nLine + nSpline, eCOLOR},
        {&page.vpGeometryPickers, nSlider + nPos + nLine + nSpline + nColor + nCombo, eGEO},
    };
    for (const auto& group : pickerGroups) {
        for (int k = 0; k < group.pickers->size() && !found; ++k) {
            HDRPositionPicker* picker = (*group.pickers)[k];
            if (source != picker)
                continue;
            found = true;
            SPPParameter* slot = slotFor(group.firstSlot + k);
            if (!slot)
                break;
            float values[PP_SLOT_VALUES];
            picker->getValues(values);
            const int compared = ComparedPickerValues(group.kind);
            // Only the compared values decide the change, 4 for a line, tested with ==. All
            // PP_SLOT_VALUES are still copied.
            for (int i = 0; i < compared && !changed; ++i)
                changed = !(slot->pfValues[i] == values[i]);
            std::copy(values, values + PP_SLOT_VALUES, slot->pfValues);
        }
    }
    const int firstCombo = nSlider + nPos + nLine + nSpline + nColor;
    for (int k = 0; k < nCombo && !found; ++k) {
        GUI::CComboBox* combo = page.vpComboBoxes[k];
        GUI::CDoubleSpinBox* opacity = page.vpOpacitySpinBoxes[k];
        if (source != combo && source != opacity)
            continue;
        found = true;
        SPPParameter* slot = slotFor(firstCombo + k);
        if (!slot)
            break;
        // A stored mode that no entry carries stays until the user picks a
        // mode in the combo itself.
        const bool storedModeOffered = combo->findData(int(slot->pfValues[0]), Qt::UserRole) >= 0;
        // For example, with a stored id 7 that no item carries, an opacity change keeps 7, while
        // picking in the combo replaces it.
        const float id = source == combo || storedModeOffered
                             ? float(combo->currentData(Qt::UserRole).toInt())
                             : slot->pfValues[0];
        const float alpha = float(opacity->value());
        // The id counts as changed from 0.002 and the opacity from 0.001.
        changed = std::fabs(slot->pfValues[0] - id) >= 0.002f || std::fabs(slot->pfValues[1] - alpha) >= 0.001f;
        slot->pfValues[0] = id;
        slot->pfValues[1] = alpha;
        updateStackIcons();
    }
    if (!found)
        return;
    // A change marks the stack. A checked row is recomputed even when nothing changed, and an
    // unchecked row stores its values silently.
    const bool checked = rowChecked(row);
    if (changed && checked)
        m_pCurrentPostProcessing->setChanged(true);
    if (checked)
        recomputeCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* item)
{
    if (!item)
        return;
    const int row = m_pStackList->row(item);
    if (row < 0)
        return;
    const bool checked = item->checkState() == Qt::Checked;
    // The row's check state becomes the entry's bActive; the stack is recomputed only when the
    // state differs from the snapshot.
    if (SPPOperator* entry = entryAt(row))
        entry->bActive = checked;
    // A row with no remembered state is padded with the opposite state, so its first report counts
    // as a change.
    while (m_vStackItemChecked.size() <= row)
        m_vStackItemChecked.append(!checked);
    if (m_vStackItemChecked[row] != checked)
        markAndRecompute();
    m_vStackItemChecked[row] = checked;
    updateListHeader();
}

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    // Rebuilds the entries after a drag to match g_vStackOrder, where order[i] is the old index of
    // the entry now at row i.
    if (!m_pCurrentPostProcessing)
        return;
    QList<SPPOperator>& entries = m_pCurrentPostProcessing->operators();
    const QList<SPPOperator> copy = entries;
    const int rows = m_pStackList->count();
    // Only an order that names every old entry once is applied.
    QVector<int> order(g_vStackOrder.begin(), g_vStackOrder.end());
    QVector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // For {2,0,1} the sorted list is {0,1,2}; with three rows and three entries, the new list is
    // old 2, old 0, old 1. An order such as {0,0,2}, or one whose length differs from the rows, is
    // ignored.
    for (int i = 0; i < sorted.size(); ++i)
        if (sorted[i] != i)
            return;
    if (order.size() != rows || order.size() != copy.size())
        return;
    entries.clear();
    for (int i = 0; i < rows; ++i)
        entries.append(copy[order[i]]);
    rememberCheckStates();
    // Recomputes only when the current row is checked.
    if (rowChecked(m_pStackList->currentRow()))
        markAndRecompute();
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* item)
{
    // Sliders go to their default fraction, combos to the first item with opacity 100, and pickers
    // to their defaults. A row with no page or no entry only refreshes the icons and header.
    if (!item)
        return;
    const int row = m_pStackList->row(item);
    const int index = findCatalogueIndex(item->data(Qt::UserRole).toUInt());
    SPPOperator* entry = entryAt(row);
    if (index >= 0 && entry) {
        const SParameterPage& page = m_vParameterPages[size_t(index)];
        WalkEntrySlots(*entry, page, [this, &page](SPPParameter& slot, int kind, int k) {
            if (kind == eSLIDER) {
                HDRSlider* slider = page.vpSliders[k];
                slot.pfValues[0] = slider->defaultFraction();
                const QSignalBlocker block(slider);
                slider->initValueFraction(slot.pfValues[0]);
            } else if (kind == eCOMBO) {
                GUI::CComboBox* combo = page.vpComboBoxes[k];
                GUI::CDoubleSpinBox* opacity = page.vpOpacitySpinBoxes[k];
                const QSignalBlocker blockCombo(combo);
                const QSignalBlocker blockOpacity(opacity);
                combo->setCurrentIndex(0);
                opacity->setValue(100.0);
                slot.pfValues[0] = float(combo->currentData(Qt::UserRole).toInt());
                slot.pfValues[1] = 100.0f;
            } else {
                HDRPositionPicker* picker = (*PickersOfKind(page, kind))[k];
                picker->getDefaultValues(slot.pfValues);
                showPickerValues(picker, slot.pfValues);
            }
        });
        // The values are reset either way, but only a checked row is recomputed.
        if (item->checkState() == Qt::Checked)
            markAndRecompute();
    }
    updateStackIcons();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    // Nothing is removed unless the user confirms.
    if (!GUI::SecurityQuery(this, tr("Alle Operatoren entfernen"),
                            tr("Sollen alle Operatoren aus der Liste entfernt werden?"), tr("Ja"), tr("Nein"), true,
                            true))
        return;
    trackUsage("0704_RemoveAllEffects");
    clearStack();
}

void HDRPostProcessingDockWidget::clearStack()
{
    // Rows are taken from the last to the first, so each removeAt(row) matches the row just taken
    // and the lower indices stay valid.
    for (int row = m_pStackList->count() - 1; row >= 0; --row) {
        delete m_pStackList->takeItem(row);
        if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->operators().size())
            m_pCurrentPostProcessing->operators().removeAt(row);
        showPageStackForRows();
    }
    // The stack is marked and recomputed once after all rows are gone, even when the list was
    // already empty.
    markAndRecompute();
    m_vStackItemChecked.clear();
    updateListHeader();
}

void HDRPostProcessingDockWidget::markCurrentPostProcessingChanged(bool changed, bool panelChanged)
{
    // Recomputes whenever a stack is loaded. changed marks the stack for itself, and panelChanged
    // marks it for the main window.
    if (!m_pCurrentPostProcessing)
        return;
    if (changed)
        m_pCurrentPostProcessing->setChanged(true);
    if (panelChanged)
        m_pCurrentPostProcessing->setChangedForMainWindow(true);
    recomputeCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::sliderButtonPressed() {}
