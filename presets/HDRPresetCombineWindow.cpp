/*
 * Lets the user add two presets of the presets dock together and keep the sum as a new user
 * preset. Each showing refills both lists from the dock's loadable entries and picks a user path
 * for the result. Every change of either list saves A and B from memory into work files and
 * appends both into one stack, saved as the pending result; all three are previewed with the
 * current image. Confirming asks for a name, writes the result to the user path and hands it to
 * the dock. done removes the work files whatever the outcome.
 */
#include "HDRPresetCombineWindow.h"

#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "PresetUsage.h"

#include "engine/core/MP_State.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/GUI_ButtonStyles.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/GUI_TextFit.h"
#include "toolkit/HDRInputDialog.h"
#include "toolkit/HDRMessageBox.h"
#include "platform/PlatformPrivateTemp.h"
#include "toolkit/Helper_FileNames.h"
#include "views/HDRExposureLabel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

namespace {
// From a screen width of 3840 the lists and buttons are drawn larger.
bool CombineOnUltraWideScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// A preview needs the current image.
bool CombineImageLoaded()
{
    // Both the series and its preview image must exist; if either is null, confirming stays
    // disabled.
    const CExposureSeries* series = g_pExposureSeries;
    return series && series->m_pPreviewImage;
}

// The dock entry behind the list's current item; null when the list is empty.
HDRPresetGroupBox* CombineListEntry(const HDRPresetsDockWidget* dock, const GUI::CComboBox* list)
{
    // A negative index means an empty list. The item's data is the dock index stored in showEvent,
    // not the list position, because entries with a missing effect are skipped there.
    if (!dock || list->currentIndex() < 0)
        return nullptr;
    return dock->presetGroupBox(list->currentData(Qt::UserRole).toInt());
}

// A list above its entry, in a row of its own without margins.
QVBoxLayout* CombineColumn(GUI::CComboBox* list, HDRPresetGroupBox* entry)
{
    auto* column = new QVBoxLayout();
    auto* listRow = new QHBoxLayout();
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->addWidget(list);
    column->addLayout(listRow);
    column->addWidget(entry);
    return column;
}
} // namespace

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pPresetsDock(presetsDock)
{
    const bool wide = CombineOnUltraWideScreen();
    setWindowIcon(QIcon::fromTheme("PresetCombine"));
    setWindowTitle(tr("Voreinstellungen kombinieren"));

    auto* windowLayout = new QVBoxLayout();
    mainLayout()->addLayout(windowLayout);
    mainLayout()->setAlignment(windowLayout, Qt::AlignRight | Qt::AlignBottom);

    auto* content = new QWidget();
    content->setObjectName("combine_addition");
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    content->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(
        ".QWidget { background: #STYLE_BACKGROUND+1; }", GUI::eSTYLE_ALLGROUPS));

    // Each list belongs to the tab page, and any index change recomputes A, B and the result.
    const auto makeList = [this, content, wide](const QString& toolTip) {
        auto* list = new GUI::CComboBox(content);
        list->setToolTip(PresetUsage::ToolTip(toolTip));
        list->setMaxVisibleItems(15);
        list->setFixedHeight(wide ? 32 : 24);
        connect(list, &QComboBox::currentIndexChanged, this, &HDRPresetCombineWindow::presetSelected);
        return list;
    };
    // Entries are built editable, but their pictures cannot be selected and their buttons stay
    // hidden, so they only display a preset.
    const auto makeEntry = [content](const QString& toolTip) {
        auto* entry = new HDRPresetGroupBox(content, true);
        entry->setToolTip(PresetUsage::ToolTip(toolTip));
        entry->m_pImageLabel->m_bSelectable = false;
        entry->hideButtons();
        return entry;
    };
    m_pPresetComboBoxA = makeList(tr("PostProcessing Preset A"));
    m_pPresetComboBoxB = makeList(tr("PostProcessing Preset B"));
    m_pPresetGroupBoxA = makeEntry(tr("tooltip Preset Groupbox A"));
    m_pPresetGroupBoxB = makeEntry(tr("tooltip Preset Groupbox B"));

    auto* firstRow = new QHBoxLayout();
    firstRow->addLayout(CombineColumn(m_pPresetComboBoxA, m_pPresetGroupBoxA));
    firstRow->addSpacing(10);
    auto* plus = new QLabel(content);
    plus->setPixmap(QIcon::fromTheme("PresetCombineAdd").pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    firstRow->addWidget(plus);
    firstRow->addSpacing(10);
    firstRow->addLayout(CombineColumn(m_pPresetComboBoxB, m_pPresetGroupBoxB));
    contentLayout->addLayout(firstRow);

    m_pPresetGroupBoxResult = makeEntry(tr("tooltip Preset Groupbox Result"));
    // The result picture is larger than the A and B pictures, which keep the group box's
    // PictureSize.
    m_pPresetGroupBoxResult->m_pImageLabel->setFixedSize(504, 320);
    auto* secondRow = new QHBoxLayout();
    secondRow->addWidget(m_pPresetGroupBoxResult, 0, Qt::AlignCenter);
    contentLayout->addLayout(secondRow);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName("combine_presets_tab");
    windowLayout->addWidget(m_pTabWidget);
    m_pTabWidget->addTab(content, tr("Addieren"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->addWidget(new QWidget(this), 1);
    const QSize buttonSize = wide ? QSize(136, 40) : QSize(76, 34);
    m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
    m_pConfirmButton->setFixedSize(buttonSize);
    m_pConfirmButton->setToolTip(PresetUsage::ToolTip(tr("Kombinieren ausführen")));
    GUI::SetGreenButtonStyle(m_pConfirmButton);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    buttonRow->addWidget(m_pConfirmButton);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(buttonSize);
    m_pCancelButton->setToolTip(PresetUsage::ToolTip(tr("Kombinieren abbrechen")));
    GUI::SetRedButtonStyle(m_pCancelButton);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    buttonRow->addWidget(m_pCancelButton);
    windowLayout->addLayout(buttonRow);

    m_pConfirmButton->setFocus();
    createInfoPanel();
    GUI::LetTextsFit(this);
}

QString HDRPresetCombineWindow::workFilePath(const QString& fileName)
{
    // An empty folder or name gives an empty path, which callers treat as no work file:
    // presetSelected then combines nothing and done removes nothing.
    const QString folder = Helper::PrivateTempFolder();
    return folder.isEmpty() || fileName.isEmpty() ? QString() : folder + fileName;
}

QString HDRPresetCombineWindow::pendingResultFilePath() const
{
    // Only the file name of the chosen user path is kept, placed in the temporary folder, so the
    // pending result and the final preset share a name but not a folder.
    return m_strResultFilePath.isEmpty() ? QString() : workFilePath(QFileInfo(m_strResultFilePath).fileName());
}

void HDRPresetCombineWindow::showInfoHtml()
{
    GUI::IInfoDock* dock = GUI::InfoDock();
    // Nothing is shown when there is no info dock or no info browser yet.
    if (dock && infoBrowser())
        infoBrowser()->setHtml(dock->infoHtml());
}

void HDRPresetCombineWindow::clearEntry(HDRPresetGroupBox* box)
{
    box->clearPreview();
    box->setTitle(QString());
    box->m_pPostProcessing->operators().clear();
}

void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    GUI::IInfoDock* dock = GUI::InfoDock();
    // The dock's current help text is saved here and restored in done, so it shows its own text
    // again once the window closes.
    if (dock)
        dock->saveCurrentText();
    // Switching to tab 0 fires tabChanged, which sets the info text itself; only when already on
    // tab 0 is it set here.
    if (m_pTabWidget->currentIndex() != 0) {
        m_pTabWidget->setCurrentIndex(0);
    } else {
        if (dock)
            dock->setInfoText(tr("HDRPresetCombineWindow Addition"));
        showInfoHtml();
    }
    // A fresh user path for each showing. Without a dock it stays empty, which makes the pending
    // result path empty, so nothing can be combined.
    m_strResultFilePath = m_pPresetsDock ? m_pPresetsDock->createNewPresetFilePath() : QString();
    m_bPresetCreated = false;

    {
        // Blocking both lists stops clear, addItem and setCurrentIndex from running presetSelected
        // once per change; it runs once afterwards.
        const QSignalBlocker blockA(m_pPresetComboBoxA);
        const QSignalBlocker blockB(m_pPresetComboBoxB);
        m_pPresetComboBoxA->clear();
        m_pPresetComboBoxB->clear();
        int selected = 0;
        const int count = m_pPresetsDock ? int(m_pPresetsDock->m_PresetGroupBoxes.size()) : 0;
        for (int i = 0; i < count; ++i) {
            const HDRPresetGroupBox* entry = m_pPresetsDock->m_PresetGroupBoxes[size_t(i)];
            // Entries with a missing effect are left out of both lists, so positions and dock
            // indexes can differ. For example, with dock entries 0 to 3 and entry 1 missing, the
            // items hold 0, 2 and 3.
            if (entry->m_bMissingEffect)
                continue;
            // Read before the addItem, so it is the selected entry's list position. With no entry
            // selected, A starts at the first item; B always starts at its first item.
            if (entry->isSelected())
                selected = m_pPresetComboBoxA->count();
            m_pPresetComboBoxA->addItem(entry->title(), i);
            m_pPresetComboBoxB->addItem(entry->title(), i);
        }
        if (m_pPresetComboBoxA->count() > 0)
            m_pPresetComboBoxA->setCurrentIndex(selected);
    }
    // Runs once for the filled lists, since their signals were blocked; the argument is not used.
    presetSelected(-1);

    // Each list is made as wide as the entry shown below it.
    m_pPresetComboBoxA->setFixedWidth(m_pPresetGroupBoxA->sizeHint().width());
    m_pPresetComboBoxB->setFixedWidth(m_pPresetGroupBoxB->sizeHint().width());
    HDRInfoDialog::showEvent(event);
}

void HDRPresetCombineWindow::presetSelected(int)
{
    const HDRPresetGroupBox* entryA = CombineListEntry(m_pPresetsDock, m_pPresetComboBoxA);
    const HDRPresetGroupBox* entryB = CombineListEntry(m_pPresetsDock, m_pPresetComboBoxB);
    const QString pathA = workFilePath("_tempA.ini");
    const QString pathB = workFilePath("_tempB.ini");
    const QString resultPath = pendingResultFilePath();

    // A and B as they are in memory, unsaved changes included; their own
    // files are neither read nor touched.
    const bool savedAB = entryA && entryB && !resultPath.isEmpty()
                         && entryA->m_pPostProcessing->savePresetTo(pathA, false)
                         && entryB->m_pPostProcessing->savePresetTo(pathB, false);
    if (savedAB) {
        // Each work file is loaded into its own entry and previewed; hideButtons also drops the
        // selection look from the picture.
        for (const auto& [box, path] : {std::pair{m_pPresetGroupBoxA, pathA}, std::pair{m_pPresetGroupBoxB, pathB}}) {
            box->setPresetFile(path);
            box->hideButtons();
            box->calculatePreview();
        }
    } else {
        // If either entry or the result path is missing, or a save fails, both pictures and stacks
        // are emptied.
        clearEntry(m_pPresetGroupBoxA);
        clearEntry(m_pPresetGroupBoxB);
    }

    bool combined = false;
    if (savedAB) {
        QFile::remove(resultPath);
        CPostProcessing result;
        // A's operators come first, then B's, both read back from the work files rather than from
        // the dock entries.
        result.appendPreset(pathA);
        result.appendPreset(pathB);
        // The proposed name joins both display names, for example "Warm + Sharp"; the user can
        // change it on confirm.
        result.setDisplayName(entryA->m_pPostProcessing->displayName() + " + "
                              + entryB->m_pPostProcessing->displayName());
        result.setCategory("user");
        combined = result.savePresetTo(resultPath, false);
    }
    if (combined) {
        m_pPresetGroupBoxResult->setPresetFile(resultPath);
        m_pPresetGroupBoxResult->hideButtons();
        m_pPresetGroupBoxResult->calculatePreview();
    } else {
        clearEntry(m_pPresetGroupBoxResult);
    }
    // Without an image the user would name a combination never seen.
    m_pConfirmButton->setEnabled(combined && CombineImageLoaded());
}

void HDRPresetCombineWindow::confirmClicked()
{
    // Also stops direct calls of the slot while no combination can be confirmed.
    if (!m_pConfirmButton->isEnabled())
        return;
    // This is the stack loaded from the pending file in presetSelected, so what gets saved is what
    // the preview showed.
    CPostProcessing* result = m_pPresetGroupBoxResult->m_pPostProcessing;
    HDRInputDialog dialog(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                          result->displayName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(PresetUsage::InputDialogStyle());
    // Cancelling the name dialog keeps the window open with nothing written.
    if (GUI::ExecInputDialog(dialog) != QDialog::Accepted)
        return;
    result->setDisplayName(dialog.textValue());
    QDir().mkpath(QFileInfo(m_strResultFilePath).absolutePath());
    // Saved from memory to the user path. The pending file stays in the temporary folder for done
    // to remove.
    if (!result->savePresetTo(m_strResultFilePath, false)) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Voreinstellungen kombinieren"),
                          tr("Die kombinierte Voreinstellung konnte nicht gespeichert werden."), QString(),
                          tr("OK"));
        GUI::ExecMessageBox(box);
        return;
    }
    // Tells callers the window ended with a new preset; it is reset at each showing.
    m_bPresetCreated = true;
    close();
    PresetUsage::Count("m_iPresetCreated");
    // The dock builds its entry from the file just written; without a dock the file stays on disk
    // but is not listed.
    if (m_pPresetsDock)
        m_pPresetsDock->createNewPresetFromFilePath(m_strResultFilePath);
}

void HDRPresetCombineWindow::cancelClicked()
{
    close();
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    // Only tab 0 sets an info text; on any other tab the dock keeps its current text, but the
    // panel is refreshed either way.
    if (index == 0) {
        if (GUI::IInfoDock* dock = GUI::InfoDock())
            dock->setInfoText(tr("HDRPresetCombineWindow Addition"));
    }
    showInfoHtml();
}

void HDRPresetCombineWindow::done(int r)
{
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        dock->setInfoText(dock->savedText());
    // The working files all live in the temporary folder; a confirmed result
    // was written to its user preset path by then.
    for (const QString& path : {workFilePath("_tempA.ini"), workFilePath("_tempB.ini"), pendingResultFilePath()}) {
        // Empty paths, from a missing temporary folder or result path, are skipped.
        if (!path.isEmpty())
            QFile::remove(path);
    }
    HDRInfoDialog::done(r);
}
