/*
 * Shows one preset as a titled picture backed by its own CPostProcessing stack, which the box
 * creates and deletes. setPresetFile points the stack at a file, loads it and flags a missing
 * effect; calculatePreview runs the stack on the current preview image and shows the result. Copy,
 * delete and move emit signals carrying the box, while rename, reset and save change the stack and
 * its file directly; confirmations and name dialogs come first where needed.
 */
#include "HDRPresetGroupBox.h"

#include "PresetFileCheck.h"
#include "PresetUsage.h"

#include "engine/core/MP_State.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/HDRInputDialog.h"
#include "toolkit/HDRMessageBox.h"
#include "views/HDRExposureLabel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace {
bool FromUltraWideScreen() { return MP_UI_GetScreenWidth() >= 3840; }
} // namespace

QSize HDRPresetGroupBox::PictureSize()
{
    // With s = 100 the picture is 334 x 245; with s = 50 it is 284 x 207, because 150 / 4
    // truncates to 37.
    const int s = GUI::PerScreenClass(50, 100, 150);
    return {s + 234, 3 * s / 4 + 170};
}

HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent, bool editable)
    : QGroupBox(parent), m_pPostProcessing(new CPostProcessing), m_bEditable(editable)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pImageLabel = new HDRExposureLabel(this);
    layout->addWidget(m_pImageLabel);
    m_pImageLabel->setFixedSize(PictureSize());
    m_pImageLabel->m_bKeepSelected = true;
    m_pImageLabel->m_iBorderWidth = 3;
    // qOverload<> selects the argument-free labelClicked slot, which re-emits the click with this
    // box as argument.
    connect(m_pImageLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    // The buttons are never shown; their enabled states carry the box's state.
    m_pCopyButton = makeButton("PresetCopy", QT_TR_NOOP("Duplizieren"));
    connect(m_pCopyButton, &QPushButton::clicked, this, &HDRPresetGroupBox::copyClicked);
    m_pResetButton = makeButton("PresetToDefault", QT_TR_NOOP("Zurücksetzen"));
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPresetGroupBox::reloadButtonClicked);
    // Save, rename and delete exist only on editable boxes; otherwise those pointers stay null,
    // which is why every later use checks them.
    if (editable) {
        m_pSaveButton = makeButton("PresetSave", QT_TR_NOOP("Einstellungen speichern"));
        connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = makeButton("PresetEdit", QT_TR_NOOP("Umbenennen"));
        connect(m_pRenameButton, &QPushButton::clicked, this, &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = makeButton("PresetDelete", QT_TR_NOOP("Löschen"));
        connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::deleteClicked);
    }
    hideButtons();
    m_pCopyButton->hide();
    m_pResetButton->hide();

    setStyleSheet(QString(FromUltraWideScreen() ? "QGroupBox {  padding-top: 13px;  padding-bottom: -7px; }"
                                                : "QGroupBox {  padding-top: 10px;  padding-bottom: -7px; }")
                  + "QGroupBox::title { subcontrol-origin: margin; left: 6px; }");
}

HDRPresetGroupBox::~HDRPresetGroupBox()
{
    delete m_pPostProcessing;
}

QPushButton* HDRPresetGroupBox::makeButton(const QString& icon, const char* toolTip)
{
    auto* button = new QPushButton(this);
    button->setIcon(QIcon::fromTheme(icon));
    button->setMaximumSize(18, FromUltraWideScreen() ? 26 : 18);
    button->setToolTip(PresetUsage::ToolTip(tr(toolTip)));
    return button;
}

void HDRPresetGroupBox::hideButtons()
{
    // Null entries are skipped, since a non-editable box has no save, rename or delete button.
    for (QPushButton* button : {m_pCopyButton, m_pResetButton, m_pSaveButton, m_pRenameButton, m_pDeleteButton,
                                m_pMoveUpButton, m_pMoveDownButton}) {
        if (button)
            button->hide();
    }
    m_pImageLabel->applySelectionStyle(false);
}

void HDRPresetGroupBox::setPresetFile(const QString& path)
{
    // Only a path containing "_vu_", matched case-sensitively, marks a user preset.
    m_bUserPreset = path.contains(QLatin1String("_vu_"), Qt::CaseSensitive);
    if (m_pRenameButton)
        m_pRenameButton->hide();
    // A freshly loaded file has no unsaved changes, so reset and save start disabled.
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->hide();
    }
    for (QPushButton* button : {m_pDeleteButton, m_pMoveUpButton, m_pMoveDownButton}) {
        if (button)
            button->hide();
    }
    // The path must be set before loading, since loadFromFile reads from it, and the title comes
    // from the loaded stack.
    m_pPostProcessing->setFilePath(path);
    loadFromFile();
    setTitle(m_pPostProcessing->listName());
}

void HDRPresetGroupBox::loadFromFile()
{
    const bool loaded = m_pPostProcessing->loadPreset();
    // PresetLoadedCompletely judges the load from the path, the load result and the operator
    // count. A failed or incomplete load marks the effect as missing, and the combine window then
    // leaves this entry out.
    m_bMissingEffect = !PresetLoadedCompletely(m_pPostProcessing->filePath(), loaded,
                                               int(m_pPostProcessing->operators().size()));
}

void HDRPresetGroupBox::setSelected(bool selected)
{
    m_pImageLabel->setSelected(selected);
}

bool HDRPresetGroupBox::isSelected() const
{
    return m_pImageLabel->m_bSelected;
}

void HDRPresetGroupBox::clearPreview()
{
    m_pImageLabel->setPixmap(QPixmap());
}

void HDRPresetGroupBox::setResetEnabled(bool enabled)
{
    m_pResetButton->setEnabled(enabled);
}

void HDRPresetGroupBox::calculatePreview()
{
    CExposureSeries* series = g_pExposureSeries;
    // Without an image nothing is processed and the old picture stays.
    if (!series || !series->m_pPreviewImage)
        return;
    m_pPostProcessing->setExposureSeries(series);
    // Buffer and pixmap are reached through static calls, so the result is shared between stacks:
    // the buffer must be prepared before Process and read right after it.
    CPostProcessing::prepareResultBuffer(series->m_pPreviewImage, series->m_iPreviewWidth, series->m_iPreviewHeight,
                                         m_pImageLabel->width(), m_pImageLabel->height(), true);
    m_pPostProcessing->Process(series->m_iWidth, series->m_iHeight, true);
    updatePreviewImage();
}

void HDRPresetGroupBox::updatePreviewImage()
{
    const QPixmap picture = CPostProcessing::resultPixmap(false, true);
    // A null pixmap leaves the previous picture in place.
    if (!picture.isNull())
        m_pImageLabel->setPixmap(picture);
}

void HDRPresetGroupBox::labelClicked()
{
    emit labelClicked(this);
}

void HDRPresetGroupBox::copyClicked()
{
    // The proposed name is the current one plus the translated copy suffix, for example "Warm
    // (Kopie)".
    HDRInputDialog dialog(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
                          m_pPostProcessing->displayName() + " (" + tr("Kopie") + ")", tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(PresetUsage::InputDialogStyle());
    if (GUI::ExecInputDialog(dialog) != QDialog::Accepted)
        return;
    // Counted only once a name was accepted; the box itself copies nothing and only emits.
    PresetUsage::Count("m_iPresetCreated");
    PresetUsage::Track("0605_PresetCreated");
    emit copyPresetClicked(this, dialog.textValue());
}

void HDRPresetGroupBox::renameClicked()
{
    HDRInputDialog dialog(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                          m_pPostProcessing->displayName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(PresetUsage::InputDialogStyle());
    if (GUI::ExecInputDialog(dialog) != QDialog::Accepted)
        return;
    PresetUsage::Count("m_iPresetRenamed");
    PresetUsage::Track("0607_PresetRenamed");
    // The new name is written to the preset's file at once, and the title is refreshed from the
    // list name.
    m_pPostProcessing->setDisplayName(dialog.textValue());
    m_pPostProcessing->savePreset(false);
    setTitle(m_pPostProcessing->listName());
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
}

bool HDRPresetGroupBox::confirm(const QString& title, const QString& text)
{
    // With confirmations turned off, every question counts as a yes.
    if (!PresetUsage::ConfirmationsOn())
        return true;
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(FromUltraWideScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                            : "QPushButton{min-width:80px; min-height: 20px}");
    GUI::ExecMessageBox(box);
    // True only when the accept button was clicked.
    return box.acceptClicked();
}

void HDRPresetGroupBox::deleteClicked()
{
    if (!confirm(tr("Voreinstellung löschen"), tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")
                                                    .arg(m_pPostProcessing->displayName())))
        return;
    PresetUsage::Count("m_iPresetDeleted");
    PresetUsage::Track("0606_PresetDeleted");
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    // When asking, a declined question leaves the stack untouched.
    if (askforreload
        && !confirm(tr("Voreinstellung zurücksetzen"), tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                                                           .arg(m_pPostProcessing->displayName())))
        return;
    // Reloading from the file drops unsaved changes; the force-update flag comes from the caller.
    loadFromFile();
    m_pPostProcessing->setForceUpdate(bForceUpdate);
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    // Emits the same signal as a click on the picture, then marks the picture selected.
    emit labelClicked(this);
    setSelected(true);
}

void HDRPresetGroupBox::reloadButtonClicked()
{
    reloadClicked(true, true);
    // Tracked even when the question was declined, since reloadClicked returns without saying
    // whether it reloaded.
    PresetUsage::Track("0608_PresetToDefault");
}

void HDRPresetGroupBox::saveClicked()
{
    // Writes the stack to its own file, after which there is nothing left to reset or save.
    m_pPostProcessing->savePreset(false);
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::moveUpClicked()
{
    // Both directions count under the same key.
    PresetUsage::Count("m_iPresetResorted");
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    PresetUsage::Count("m_iPresetResorted");
    emit movePresetDownClicked(this);
}
