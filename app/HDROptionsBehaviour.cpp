// How the option widgets react while the user edits them: the checks and
// warnings, the pickers, the engine settings that take effect at once, the
// preview pictures and the three commands of the button row.
#include "HDROptionsWindow.h"

#include "HDROptionsWidgets.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_ColorFields.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRInputDialog.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
// The characters an export prefix or suffix may hold.
const QString kOptionsNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #";

// Every character outside the allowed set becomes "_".
QString OptionsCleanName(QString text)
{
    // Each character outside the set becomes "_"; for example "my.shot" becomes "my_shot", while
    // spaces and "#" are kept.
    for (QChar& c : text)
        if (!kOptionsNameCharacters.contains(c))
            c = QLatin1Char('_');
    return text;
}

void OptionsCleanLineEdit(QLineEdit* edit)
{
    const QString cleaned = OptionsCleanName(edit->text());
    // setText emits textChanged and resets the cursor, so the text is written back only when
    // cleaning actually changed it; a second pass over clean text leaves the field alone.
    if (cleaned != edit->text())
        edit->setText(cleaned);
}

// Index of the sender among the widgets; -1 when it is none of them.
template <typename T, size_t N>
int OptionsSenderIndex(const QObject* sender, T* const (&widgets)[N])
{
    // The lookup compares pointers one by one, so the index is the sender's position in the array.
    for (size_t i = 0; i < N; ++i)
        if (widgets[i] == sender)
            return int(i);
    return -1;
}

// Draws a pictogram of w x h pixels with the routine and shows it on the label.
template <typename FDraw>
void OptionsShowPicture(QLabel* label, int w, int h, FDraw draw)
{
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    draw(pixels.data());
    // The QImage only wraps the vector's memory with a stride of 4·w bytes, so the pixmap is built
    // from it and handed to the label while the vector still lives.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), w, h, 4 * w, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    label->setPixmap(pixmap.m_Pixmap);
}
} // namespace

void HDROptionsWindow::showOptionsWarning(const QString& text)
{
    HDRMessageBox box(this, QMessageBox::Warning, QString(), text, QString(), tr("Ok"));
    box.setStyleSheet(OptionsWidgets::WideScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                                   : "QPushButton{min-width:50px; min-height: 20px}");
    GUI::ExecMessageBox(box);
}

void HDROptionsWindow::anythingChanged()
{
    // When another slot calls this method directly, sender() still names that slot's sender, so
    // these comparisons see the widget that started the chain.
    const QObject* origin = sender();
    if (origin && origin == m_pLanguageComboBox)
        showOptionsWarning(tr("Messagebox Erfordert einen Neustart des Programms."));
    // The warning appears only when the box was just unchecked while the window is visible, so
    // filling the widgets while the window is hidden stays silent.
    if (origin && origin == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
        showOptionsWarning(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

    updateExportNameVisibility();
    OptionsCleanLineEdit(m_pExportPrefixLineEdit);
    OptionsCleanLineEdit(m_pExportSuffixLineEdit);
    // Format index 0 adds ".tif", 1 adds ".jpg" and 2 adds ".tiff"; any other index adds no
    // extension. For example, prefix "HDR", suffix "v2" and index 1 show "HDR_Dateiname_v2.jpg"
    // with the translated word.
    static const char* const extensions[] = {".tif", ".jpg", ".tiff"};
    const int format = m_pExportFormatComboBox->currentIndex();
    QString example = "-> <b>";
    if (!m_pExportPrefixLineEdit->text().isEmpty())
        example += m_pExportPrefixLineEdit->text() + "_";
    example += tr("Dateiname");
    if (!m_pExportSuffixLineEdit->text().isEmpty())
        example += "_" + m_pExportSuffixLineEdit->text();
    if (format >= 0 && format < 3)
        example += extensions[format];
    example += "</b>";
    m_pExportSuffixInfoLabel->setText(example);

    // The box labels are refreshed from the stored names, which picks up a rename made in the
    // dialog.
    for (int i = 0; i < kExternalCount; ++i)
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);

    // Handing a result to the program itself would start a second copy of it.
    const QString program = QDir::fromNativeSeparators(QCoreApplication::applicationFilePath());
    bool cleared = false;
    for (GUI::CLineEdit* edit : m_pExternalPathLineEdit) {
        const QString path = QString(edit->text()).replace('\\', '/');
        // Backslashes are turned into "/" before the case-insensitive test; an empty program path
        // is skipped because every text contains an empty string.
        if (!program.isEmpty() && path.contains(program, Qt::CaseInsensitive)) {
            edit->clear();
            cleared = true;
        }
    }
    if (cleared)
        showOptionsWarning(tr("Unzulässiger Export exe Pfad gefunden"));

    // Any edit enables Apply, even one that only cleaned a field.
    m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::selectPathClicked()
{
    // A sender that is none of the path buttons falls back to row 0; a cancelled dialog returns an
    // empty folder and leaves the field as it was.
    const int row = std::max(0, OptionsSenderIndex(sender(), m_pPathButton));
    const QString folder = GUI::ExecDirectoryDialog(this, tr("Pfad auswählen"), m_pPathLineEdit[row]->text(),
                                                    QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        m_pPathLineEdit[row]->setText(folder);
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    const int k = std::max(0, OptionsSenderIndex(sender(), m_pExternalCheckBox));
    // The box has already toggled, so this is its state after the click.
    const bool selected = m_pExternalCheckBox[k]->isChecked();
    for (int i = 0; i < kExternalCount; ++i)
        if (i != k)
            m_pExternalCheckBox[i]->setChecked(false);
    m_iExternalIndex = k;
    // A click on the selected editor's box falls back to the first editor.
    if (!selected) {
        m_pExternalCheckBox[0]->setChecked(true);
        m_iExternalIndex = 0;
    }
    anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    const int i = OptionsSenderIndex(sender(), m_pExternalRenameButton);
    // A sender that is none of the rename buttons does nothing; the dialog starts from the box's
    // current label.
    if (i < 0)
        return;
    HDRInputDialog dialog(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                          m_pExternalCheckBox[i]->text(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(OptionsWidgets::WideScreen()
                             ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
                             : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
    if (GUI::ExecInputDialog(dialog) != QDialog::Accepted)
        return;
    // Only the name is stored here; anythingChanged copies it onto the check box.
    m_strExternalName[i] = dialog.textValue();
    anythingChanged();
}

void HDROptionsWindow::selectExternalClicked()
{
    int row = OptionsSenderIndex(sender(), m_pExternalSelectButton);
    if (row < 0) {
        // Without a select button as sender, the row is the highest checked box, or 0 when none is
        // checked.
        row = 0;
        for (int i = 0; i < kExternalCount; ++i)
            if (m_pExternalCheckBox[i]->isChecked())
                row = i;
    }
    // Any executable may be the editor: no file-name filter.
    const QString program = GUI::ExecOpenFileDialog(this, tr("Programm auswählen"),
                                                    m_pExternalPathLineEdit[row]->text(), QString(), nullptr, {});
    if (!program.isEmpty())
        m_pExternalPathLineEdit[row]->setText(QDir::toNativeSeparators(program));
}

void HDROptionsWindow::CompressionLevelChanged()
{
    // The fraction is scaled to 0–5 and truncated, so 0.5 gives level 2 and only a full slider
    // gives 5.
    MP_UI_SetCompressionLevel(int(5.0f * m_pCompressionSlider->valueFraction()));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    // The fraction times 20 is truncated; for example 0.37 gives 7.
    MP_UI_SetTM3dValue(int(20.0f * m_pTM3dRSlider->valueFraction()));
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    if (sender() == m_pPreviewFullButton && m_pPreviewFullButton->isChecked())
        m_pPreviewFastButton->setChecked(false);
    if (sender() == m_pPreviewFastButton && m_pPreviewFastButton->isChecked())
        m_pPreviewFullButton->setChecked(false);
    // The full and fast buttons exclude each other, and the size spin box is enabled only when
    // neither is checked.
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewFullButton->isChecked() && !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    const QObject* origin = sender();
    // The buttons act like radio buttons: only the sender stays checked, and a click on the
    // checked button keeps it checked.
    for (QPushButton* button : {m_pSampleRateLowButton, m_pSampleRateNormalButton, m_pSampleRateHighButton,
                                m_pSampleRateUltraButton, m_pSampleRateExtremeButton, m_pSampleRateUltimateButton})
        button->setChecked(button == origin);
    if (origin == m_pSampleRateExtremeButton)
        showOptionsWarning(tr("Achtung: Abtastdichte Stufe 5"));
    if (origin == m_pSampleRateUltimateButton)
        showOptionsWarning(tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::qualityChanged()
{
    // The scale runs from 0.4 at an empty slider to 0.95 at a full one. For example, a 100×80
    // label at 0.5 gives scale 0.675 and a 67×54 picture, never smaller than 5 pixels or larger
    // than the label.
    const float scale = m_pQualitySlider->valueFraction() * 0.55f + 0.4f;
    const int W = m_pQualityLabel->width();
    const int H = m_pQualityLabel->height();
    const int w = MP_clamp(int(float(W) * scale), 5, W);
    const int h = MP_clamp(int(float(H) * scale), 5, H);
    // e goes from 7 at an empty superquadric slider to 0 at a full one.
    const float e = (1.0f - m_pSuperquadricSlider->valueFraction()) * 7.0f;
    OptionsShowPicture(m_pQualityLabel, w, h, [&](uint32_t* pixels) { MP_DrawQualityPictogram(pixels, w, h, w, e); });
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const int W = m_pOptimizeLabel->width();
    const int H = m_pOptimizeLabel->height();
    // p goes from 4.0 at an empty slider down to 0.25 at a full one.
    const float p = (1.0f - m_pOptimizeSlider->valueFraction()) * 3.75f + 0.25f;
    OptionsShowPicture(m_pOptimizeLabel, W, H, [&](uint32_t* pixels) { MP_DrawOptimizePictogram(pixels, W, H, W, p); });
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    // Index 0 means no preset; it is the entry luminanceSliderUpdated selects, which is why
    // choosing it changes nothing here.
    if (m_pLuminancePresetsComboBox->currentIndex() == 0)
        return;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    MP_UI_GetLuminancePreset(m_pLuminancePresetsComboBox->currentData().toInt(), &r, &g, &b);
    setLuminanceSliders(r, g, b);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    // Moving a slider by hand ends the preset choice; selecting index 0 triggers no reload,
    // because luminancePresetSelected returns on it.
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
    HDRSlider* moved = qobject_cast<HDRSlider*>(sender());
    HDRSlider* a = m_pLuminanceGSlider;
    HDRSlider* b = m_pLuminanceBSlider;
    if (moved == m_pLuminanceGSlider)
        a = m_pLuminanceRSlider;
    else if (moved == m_pLuminanceBSlider) {
        a = m_pLuminanceRSlider;
        b = m_pLuminanceGSlider;
    } else
        moved = m_pLuminanceRSlider;
    const float s = moved->valueFraction();
    const float sum = a->valueFraction() + b->valueFraction();
    // The other two sliders share what remains, 1 − s, in their old proportion, and a sum at or
    // below 0.01 splits it evenly. For example, R moved to 0.5 with G 0.3 and B 0.1 gives G 0.375
    // and B 0.125.
    const float shareA = sum <= 0.01f ? 0.5f : a->valueFraction() / sum;
    const float shareB = sum <= 0.01f ? 0.5f : b->valueFraction() / sum;
    a->initValueFraction(shareA * (1.0f - s));
    b->initValueFraction(shareB * (1.0f - s));
    // The moved slider takes whatever the two snapped values leave, so the three fractions still
    // add up to 1 after step rounding.
    moved->initValueFraction(1.0f - (a->valueFraction() + b->valueFraction()));
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    const float r = m_pLuminanceRSlider->valueFraction();
    const float g = m_pLuminanceGSlider->valueFraction();
    const float b = m_pLuminanceBSlider->valueFraction();
    const int W = m_pLuminanceColorLabel->width();
    const int H = m_pLuminanceColorLabel->height();
    // The colour field never changes: it is drawn once per run.
    if (!m_pLuminanceColorBuffer) {
        // The buffer is sized from the label's size at the first call and is reused on every later
        // call.
        m_pLuminanceColorBuffer = new uint32_t[size_t(W) * size_t(H)];
        MP_DrawColorWheel(m_pLuminanceColorBuffer, W, H, W);
        const QImage image(reinterpret_cast<const uchar*>(m_pLuminanceColorBuffer), W, H, 4 * W,
                           QImage::Format_ARGB32);
        const CThreadSafePixmap pixmap(&image);
        m_pLuminanceColorLabel->setPixmap(pixmap.m_Pixmap);
    }
    // The grey view depends on the weights, so it is redrawn on every update.
    OptionsShowPicture(m_pLuminanceGrayLabel, W, H,
                       [&](uint32_t* pixels) { MP_DrawColorWheelLuminance(pixels, W, H, W, r, g, b); });
    // The fractions are copied under the mutex that applyLuminanceWeights reads them with.
    storeLuminanceFractions();
    anythingChanged();
}

void HDROptionsWindow::defaultClicked()
{
    // Only pages that are visible are reset, each by its own flag in setPageDefaults.
    if (m_pProgramPage->isVisible())
        setPageDefaults(true, false, false, false, false);
    if (m_pExternalPage->isVisible())
        setPageDefaults(false, true, false, false, false);
    if (m_pCalcPage->isVisible())
        setPageDefaults(false, false, true, false, false);
    if (m_pFileFormatPage->isVisible())
        setPageDefaults(false, false, false, true, false);
    if (m_pAutomaticsPage->isVisible())
        setPageDefaults(false, false, false, false, true);
}

void HDROptionsWindow::confirmClicked()
{
    // The values are applied first, so closing never drops an edit.
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    // The widgets return to the stored values, the OpenCL box to the stored choice.
    loadOptions();
    close();
}
