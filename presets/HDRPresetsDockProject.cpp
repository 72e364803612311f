// The presets dock's part of a project: the applied box, the scroll position,
// the category buttons, and copies of the modified presets in the project's
// data folder.
#include "HDRPresetsDockWidget.h"

#include "HDRPresetGroupBox.h"
#include "PresetFileCheck.h"
#include "PresetFilterButton.h"

#include "model/postprocessing/CPostProcessing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

namespace {
QString FileNameOf(const HDRPresetGroupBox* box)
{
    return QFileInfo(box->m_pPostProcessing->filePath()).fileName();
}
} // namespace

bool HDRPresetsDockWidget::SaveProject(QSettings& settings, const QString& dataPath)
{
    int selected = -1;
    for (size_t i = 0; i < m_PresetGroupBoxes.size(); ++i) {
        if (m_PresetGroupBoxes[i]->isSelected())
            selected = int(i);
    }
    settings.setValue("PresetsDock/Selected", selected);
    settings.setValue("PresetsDock/ScrollVerPos", m_pPresetScrollArea->verticalScrollBar()->value());
    settings.setValue("PresetsDock/ScrollHorPos", m_pPresetScrollArea->horizontalScrollBar()->value());
    for (int i = 0; i < m_FilterButtons.size(); ++i)
        settings.setValue(QString("Filter/Button%1").arg(i), m_FilterButtons[i]->isChecked());

    // Earlier copies go, those of add-ons too: a copy left from an earlier
    // save would come back on load as a change the user had undone.
    QDir folder(dataPath);
    for (const QString& name : folder.entryList({"lumvexvideopp_*.ini", "*_va_*.ini"}, QDir::Files))
        folder.remove(name);
    for (const HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        if (!box->m_pResetButton->isEnabled())
            continue;
        if (!QDir().mkpath(dataPath) || !box->m_pPostProcessing->savePresetTo(dataPath + "/" + FileNameOf(box), false))
            return false;
    }
    return true;
}

HDRPresetGroupBox* HDRPresetsDockWidget::boxOfProjectCopy(const QString& dataFolder, const QString& name) const
{
    if (!name.contains("_vu_") && !name.contains("_va_")) {
        for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
            if (!box->m_bUserPreset && FileNameOf(box) == name)
                return box;
        }
        return nullptr;
    }
    // User and add-on copies are found by their time stamp. Several boxes may
    // share one (combined presets carry 0, two copies made in one second share
    // theirs): the box of the copy's own name wins, else the first.
    const bool user = name.contains("_vu_");
    const qint64 stamp = QSettings(dataFolder + "/" + name, QSettings::IniFormat).value("TimeStamp").toLongLong();
    HDRPresetGroupBox* first = nullptr;
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        if ((user && !box->m_bUserPreset) || box->m_pPostProcessing->timeStamp() != stamp)
            continue;
        if (FileNameOf(box) == name)
            return box;
        if (!first)
            first = box;
    }
    return first;
}

void HDRPresetsDockWidget::LoadProject(QSettings& settings, const QString& dataPath)
{
    const int selected = settings.value("PresetsDock/Selected", 0).toInt();
    for (size_t i = 0; i < m_PresetGroupBoxes.size(); ++i) {
        m_PresetGroupBoxes[i]->m_bCalculated = int(i) == selected;
        m_PresetGroupBoxes[i]->setSelected(false);
    }
    m_iRestoreScrollVerPos = settings.value("PresetsDock/ScrollVerPos", 0).toInt();
    m_iRestoreScrollHorPos = settings.value("PresetsDock/ScrollHorPos", 0).toInt();

    const QStringList copies = QDir(dataPath).entryList(
        {QString("lumvexvideopp_v%1_*.ini").arg(2), "lumvexvideopp_vu_*.ini", "*_va_*.ini"}, QDir::Files, QDir::Name);
    for (const QString& name : copies) {
        const QString copy = dataPath + "/" + name;
        // A damaged copy is no modification; the box keeps its own preset.
        if (!IsPresetFile(copy))
            continue;
        HDRPresetGroupBox* box = boxOfProjectCopy(dataPath, name);
        if (!box)
            continue;
        CPostProcessing* preset = box->m_pPostProcessing;
        const QString own = preset->filePath();
        preset->setFilePath(copy);
        preset->loadPreset();
        preset->setFilePath(own);
        box->setResetEnabled(true);
        if (box->m_pSaveButton)
            box->m_pSaveButton->setEnabled(true);
    }

    for (int i = 0; i < m_FilterButtons.size(); ++i)
        m_FilterButtons[i]->setChecked(settings.value(QString("Filter/Button%1").arg(i), false).toBool());
    EnableFilterButtons();
    if (!m_FilterButtons[1]->isEnabled() && m_FilterButtons[1]->isChecked()) {
        m_FilterButtons[0]->setChecked(true);
        m_FilterButtons[1]->setChecked(false);
    }
    applyFilterButton(nullptr);
}
