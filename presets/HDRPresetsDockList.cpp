// The presets dock's box list: adding, copying, deleting and moving presets,
// their arrangement in the grid, and selection.
#include "HDRPresetsDockWidget.h"

#include "HDRPresetGroupBox.h"
#include "PresetFilterButton.h"
#include "PresetScan.h"
#include "PresetUsage.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "views/HDRExposureLabel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {
// This is the same folder the constructor lists user presets from and the import checks against.
QString UserPresetFolder()
{
    return QDir::homePath() + "/ZavaveRudiz 1/";
}
} // namespace

// Each new box takes the size of the first box so all grid cells match. It stays hidden until
// arrangePresetGroupBoxes places and shows it. labelClicked is connected twice, and Qt calls the
// slots in connection order. So the preset is first sent on through labelClicked, and only then
// does resetLabelHighlights clear the highlights.
HDRPresetGroupBox* HDRPresetsDockWidget::addPresetGroupBox(const QString& path, bool editable)
{
    auto* box = new HDRPresetGroupBox(m_pPresetScrollArea, editable);
    box->setToolTip(PresetUsage::ToolTip(tr("tooltip Preset Groupbox")));
    box->setPresetFile(path);
    connect(box, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(box, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(box, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(box, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(box, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(box, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
    if (!m_PresetGroupBoxes.empty())
        box->setFixedSize(m_PresetGroupBoxes.front()->size());
    box->hide();
    m_PresetGroupBoxes.push_back(box);
    return box;
}

// Returns the first selected box in list order, or null when none is selected.
HDRPresetGroupBox* HDRPresetsDockWidget::selectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        if (box->isSelected())
            return box;
    }
    return nullptr;
}

// Any index outside the list, such as -1 or the list size, gives null instead of touching the
// vector.
HDRPresetGroupBox* HDRPresetsDockWidget::presetGroupBox(int index) const
{
    if (index < 0 || index >= int(m_PresetGroupBoxes.size()))
        return nullptr;
    return m_PresetGroupBoxes[size_t(index)];
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

// NextUserPresetPath chooses the new file name inside the user folder. Both the copy and the
// import write to this path.
QString HDRPresetsDockWidget::createNewPresetFilePath() const
{
    return NextUserPresetPath(UserPresetFolder());
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    const QString newPath = createNewPresetFilePath();
    CPostProcessing* preset = pPresetGroupBox->m_pPostProcessing;
    preset->setTimeStamp(QDateTime::currentSecsSinceEpoch());
    QDir().mkpath(UserPresetFolder());
    // Written once, atomically, under its new name and category; the box keeps
    // its own and the new time stamp. A copy that could not be written adds no box.
    CPostProcessing copy(*preset);
    copy.setDisplayName(DisplayName);
    copy.setCategory("user");
    if (!copy.savePresetTo(newPath, false))
        return;
    addNewUserPreset(newPath);
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(const QString& FilePath)
{
    addNewUserPreset(FilePath);
}

void HDRPresetsDockWidget::addNewUserPreset(const QString& path)
{
    HDRPresetGroupBox* box = addPresetGroupBox(path, true);
    EnableFilterButtons();
    // If either of the first two filter buttons is checked, the new box only needs placing.
    // Otherwise button 1 is clicked to switch the filter. m_bAutoActivate is off during the click,
    // so activateFirstVisiblePreset returns at once if reached, and the current selection stays.
    if (m_FilterButtons[0]->isChecked() || m_FilterButtons[1]->isChecked()) {
        arrangePresetGroupBoxes();
    } else {
        m_bAutoActivate = false;
        m_FilterButtons[1]->click();
        m_bAutoActivate = true;
    }
    // The new box is last in the list, so scrolling to the end brings it into view.
    box->reloadClicked(true, false);
    scrollToEnd();
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    // A box no longer in the list is ignored, so a repeated delete signal for it does nothing.
    const auto it = std::find(m_PresetGroupBoxes.begin(), m_PresetGroupBoxes.end(), pPresetGroupBox);
    if (it == m_PresetGroupBoxes.end())
        return;
    // This is read before the box is erased, to decide below whether another preset must be
    // activated.
    const bool wasSelected = pPresetGroupBox->isSelected();
    QFile::remove(pPresetGroupBox->m_pPostProcessing->filePath());
    // The box is still inside its own signal: out of the list now, destroyed later.
    m_PresetGroupBoxes.erase(it);
    // The main window's pointer is cleared if it points at this box's preset, since that preset
    // goes away with the box.
    if (g_pMainWindow && g_pMainWindow->m_pPostProcessing == pPresetGroupBox->m_pPostProcessing)
        g_pMainWindow->m_pPostProcessing = nullptr;
    m_pPresetLayout->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    pPresetGroupBox->deleteLater();
    EnableFilterButtons();
    // While button 1 stays enabled, or is not the checked one, the list is rearranged, and the
    // first visible box is activated if the deleted one was selected. If button 1 is checked but
    // now disabled, button 0 is clicked to change the view.
    if (m_FilterButtons[1]->isEnabled() || !m_FilterButtons[1]->isChecked()) {
        arrangePresetGroupBoxes();
        if (wasSelected)
            activateFirstVisiblePreset();
    } else {
        m_FilterButtons[0]->click();
    }
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    movePreset(pPresetGroupBox, -1);
}

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    movePreset(pPresetGroupBox, +1);
}

void HDRPresetsDockWidget::movePreset(HDRPresetGroupBox* pPresetGroupBox, int step)
{
    const auto found = std::find(m_PresetGroupBoxes.rbegin(), m_PresetGroupBoxes.rend(), pPresetGroupBox);
    if (found == m_PresetGroupBoxes.rend())
        return;
    // This converts the reverse iterator to a forward index. With three boxes and the target last,
    // found is rbegin, rend minus found is 3, so the index is 2.
    const int index = int(m_PresetGroupBoxes.rend() - found) - 1;
    const QString category = pPresetGroupBox->m_pPostProcessing->category();
    // The move happens only if some box further in the step's direction shares the category, yet
    // the swap is always with the direct neighbour. With categories A, B, A, moving the first A
    // down swaps it with B. Moving B down does nothing, because no B follows.
    bool sameCategoryBeyond = false;
    for (int i = index + step; i >= 0 && i < int(m_PresetGroupBoxes.size()); i += step)
        sameCategoryBeyond = sameCategoryBeyond || m_PresetGroupBoxes[size_t(i)]->m_pPostProcessing->category() == category;
    if (!sameCategoryBeyond)
        return;
    HDRPresetGroupBox* other = m_PresetGroupBoxes[size_t(index + step)];
    std::swap(m_PresetGroupBoxes[size_t(index)], m_PresetGroupBoxes[size_t(index + step)]);
    // The names stay where they are; the contents follow the new order.
    const QString pathOfMoved = pPresetGroupBox->m_pPostProcessing->filePath();
    pPresetGroupBox->m_pPostProcessing->setFilePath(other->m_pPostProcessing->filePath());
    other->m_pPostProcessing->setFilePath(pathOfMoved);
    pPresetGroupBox->m_pPostProcessing->savePreset(false);
    other->m_pPostProcessing->savePreset(false);
    arrangePresetGroupBoxes();
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*)
{
    EnableFilterButtons();
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    PresetUsage::Count("m_iPresetCombinerOpened");
    PresetUsage::Track("0405_PresetCombiner");
    emit combineClicked();
}

// Every box is taken out of the grid first, then only visible ones are put back in list order.
// Hidden boxes therefore leave no gap.
void HDRPresetsDockWidget::arrangePresetGroupBoxes()
{
    if (m_PresetGroupBoxes.empty())
        return;
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
        m_pPresetLayout->removeWidget(box);
    int columns = 1;
    // A docked list has one column. A floating one fits as many box widths plus an 8 pixel gap as
    // it can, at least one. For example, 600 pixels with 282 pixel boxes gives 600 / 290 = 2
    // columns.
    if (isFloating())
        columns = std::max(1, width() / (m_PresetGroupBoxes.front()->width() + 8));
    int j = 0;
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        if (!box->m_bVisible)
            continue;
        // With two columns, the fourth visible box (j = 3) goes to row 1, column 1.
        m_pPresetLayout->addWidget(box, j / columns, j % columns);
        box->show();
        ++j;
    }
    if (width() - 12 > 0)
        m_pPresetScrollArea->setFixedWidth(width() - 12);
    // The scroll area gets the dock's height less the filter area and 30 pixels when floating, or
    // 55 when docked. A size that would be zero or less is not applied.
    const int height = this->height() - m_pFilterArea->height() - (isFloating() ? 30 : 55);
    if (height > 0)
        m_pPresetScrollArea->setFixedHeight(height);
}

void HDRPresetsDockWidget::activateFirstVisiblePreset()
{
    // While m_bAutoActivate is false this does nothing. It also does nothing when no box is
    // visible, leaving the selection as it was.
    if (!m_bAutoActivate || m_PresetGroupBoxes.empty())
        return;
    const auto found = std::find_if(m_PresetGroupBoxes.begin(), m_PresetGroupBoxes.end(),
                                    [](const HDRPresetGroupBox* box) { return box->m_bVisible; });
    if (found == m_PresetGroupBoxes.end())
        return;
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        // Every box loses its applied and selected state, so afterwards only the first visible box
        // is selected. That box is then sent on through updatePostProcessing.
        box->m_bCalculated = false;
        box->setSelected(false);
    }
    (*found)->setSelected(true);
    emit updatePostProcessing((*found)->m_pPostProcessing, *found);
    ensureSelectedPresetVisible();
}

void HDRPresetsDockWidget::ensureSelectedPresetVisible()
{
    if (m_PresetGroupBoxes.empty())
        return;
    // If no visible box is selected, the first box is used. The scroll area keeps a 50 pixel
    // margin around the target.
    HDRPresetGroupBox* target = m_PresetGroupBoxes.front();
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        if (box->m_bVisible && box->isSelected()) {
            target = box;
            break;
        }
    }
    m_pPresetScrollArea->ensureWidgetVisible(target, 50, 50);
}

void HDRPresetsDockWidget::scrollToEnd()
{
    m_pPresetScrollArea->verticalScrollBar()->setValue(m_pPresetScrollArea->verticalScrollBar()->maximum());
    m_pPresetScrollArea->horizontalScrollBar()->setValue(m_pPresetScrollArea->horizontalScrollBar()->maximum());
}

void HDRPresetsDockWidget::ResetAllPresets()
{
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        // Each preset is read again from its own file, which drops changes not saved to it, and
        // its reset button is disabled.
        box->m_pPostProcessing->loadPreset();
        box->setResetEnabled(false);
    }
}
