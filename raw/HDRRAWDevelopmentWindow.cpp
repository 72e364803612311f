/*
 * Builds the RAW development dialog and keeps its widgets consistent with one another. The
 * constructor lays out the sections in two columns, wires the white-balance widgets, applies the
 * defaults, publishes itself as g_RAWDevelopmentWindow and then loads rawdev settings over those
 * defaults. Readers such as imageType, denoiseQuality, alignQuality and loadStepCount turn button
 * states into numbers. The click slots make their button sets behave as exclusive groups by hand.
 * showEvent and done bracket each run: showing saves the info-dock text and clears m_bConfirmed,
 * and closing restores the text, saves the settings, syncs the HDR method dock and emits closed.
 */
#include "HDRRAWDevelopmentWindow.h"

#include "HDRWhiteBalanceLabel.h"
#include "HDRWhiteBalanceSpinBox.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRSlider.h"
#include "views/HDROperatorDockWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

// Set only at the end of the constructor and cleared by the destructor, so it is null until a
// window is fully built.
HDRRAWDevelopmentWindow* g_RAWDevelopmentWindow = nullptr;

namespace {
// Does nothing while there is no main window or no HDR operator dock.
void syncHDRMethodDock()
{
    if (g_pMainWindow && g_pMainWindow->m_pHDROperatorDock)
        g_pMainWindow->m_pHDROperatorDock->syncDeghostControls();
}
} // namespace

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // Registers f32 under its name so it can travel through queued signal connections and
    // QVariant.
    qRegisterMetaType<f32>("f32");
    setWindowIcon(QIcon::fromTheme("rawdevelopment"));
    setWindowTitle(tr("RAW-Entwicklung lumvexvideo"));
    // The dialog takes the size of its layout and cannot be resized by the user.
    mainLayout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* contents = new QVBoxLayout();
    mainLayout()->addLayout(contents);
    createImageTypeSection(contents);
    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    left->setAlignment(Qt::AlignTop);
    right->setAlignment(Qt::AlignTop);
    columns->addLayout(left);
    columns->addLayout(right);
    contents->addLayout(columns);
    // The order of the calls fixes placement: scale, white balance and RAW options go to the left
    // column, and colour space, denoise, optimisation, alignment and de-ghosting go to the right,
    // top-aligned.
    createScaleSection(left);
    createColorspaceSection(right);
    createWhiteBalanceSection(left);
    createRAWOptionsSection(left);
    createDenoiseSection(right);
    createOptimizeSection(right);
    createAlignmentSection(right);
    createDeGhostSection(right);
    createBottomRow(contents);

    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);

    // Defaults first, so whatever loadSettings does not set keeps its default value.
    defaultClicked();
    adjustSize();
    g_RAWDevelopmentWindow = this;
    m_pConfirmButton->setFocus();
    createInfoPanel();
    loadSettings("rawdev");
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    // Clears the global only if it still points at this window, leaving a newer window's pointer
    // untouched.
    if (g_RAWDevelopmentWindow == this)
        g_RAWDevelopmentWindow = nullptr;
}

QPushButton* HDRRAWDevelopmentWindow::imageTypeButton(int type) const
{
    const std::array<QPushButton*, 9> buttons = {m_pTyp1Button, m_pTyp2Button, m_pTyp3Button,
                                                 m_pTyp4Button, m_pTyp5Button, m_pTyp6Button,
                                                 m_pTyp7Button, m_pTyp8Button, m_pTyp9Button};
    // Type 1 maps to m_pTyp1Button and type 9 to m_pTyp9Button; any other value gives null.
    return type >= 1 && type <= 9 ? buttons[size_t(type - 1)] : nullptr;
}

QPushButton* HDRRAWDevelopmentWindow::alignmentQualityButton(int level) const
{
    const std::array<QPushButton*, 5> buttons = {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2,
                                                 m_pAlignmentQualityButton3, m_pAlignmentQualityButton4,
                                                 m_pAlignmentQualityButton5};
    // Level 0 maps to m_pAlignmentQualityButton1 and level 4 to m_pAlignmentQualityButton5.
    return level >= 0 && level <= 4 ? buttons[size_t(level)] : nullptr;
}

int HDRRAWDevelopmentWindow::imageType() const
{
    // Scans 1..9 only, so imageTypeButton never returns null here, and the lowest checked type
    // wins.
    for (int type = 1; type <= 9; ++type)
        if (imageTypeButton(type)->isChecked())
            return type;
    return 0;
}

int HDRRAWDevelopmentWindow::denoiseQuality() const
{
    // Checked from the highest button down, so with buttons 2 and 3 both checked the result is 2;
    // with none checked it falls back to 1.
    if (m_pDenoiseQualityButton3->isChecked())
        return 2;
    if (m_pDenoiseQualityButton2->isChecked())
        return 1;
    if (m_pDenoiseQualityButton1->isChecked())
        return 0;
    return 1;
}

int HDRRAWDevelopmentWindow::alignQuality() const
{
    // Scans from level 4 down, so the highest checked button wins.
    for (int level = 4; level >= 0; --level)
        if (alignmentQualityButton(level)->isChecked())
            return level;
    return 1;
}

int HDRRAWDevelopmentWindow::loadStepCount() const
{
    int steps = 3;
    // For example, alignment on with only a detail correction plus optimisation on gives 3 + 1 + 1
    // = 5; rotation or zoom alone add no step.
    if (m_pAlignmentGroupBox->isChecked() &&
        (m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
         m_pAlignmentMicroDetailsCheckBox->isChecked()))
        ++steps;
    if (m_pOptimizeGroupBox->isChecked())
        ++steps;
    if (m_pDeGhostGroupBox->isChecked())
        ++steps;
    return steps;
}

void HDRRAWDevelopmentWindow::takeDeGhostSettings()
{
    const HDROperatorDockWidget* dock = g_pHDROperatorDock;
    if (!dock)
        return;
    // The method rule is applied only after the group, local box and method are copied, so the
    // combo's enabled state matches the copied values.
    m_pDeGhostGroupBox->setChecked(dock->m_pDeGhostGroupBox->isChecked());
    m_pDeGhostLocalCheckBox->setChecked(dock->m_pDeGhostLocalCheckBox->isChecked());
    m_pDeGhostLocalComboBox->setCurrentIndex(dock->m_pDeGhostLocalComboBox->currentIndex());
    applyDeGhostMethodRule();
    m_pDeGhostBlendSlider->setValueFraction(dock->m_pDeGhostBlendSlider->valueFraction());
    m_pDeGhostSlider->setValueFraction(dock->m_pDeGhostSlider->valueFraction());
    m_pDeGhostPanoramaCheckBox->setChecked(dock->m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::saveGroupStates()
{
    // Kept only in these members, not in the file; the scale group is not part of the save,
    // restore or uncheck set.
    m_bColorspaceGroupState = m_pColorspaceGroupBox->isChecked();
    m_bWhiteBalanceGroupState = m_pWhiteBalanceGroupBox->isChecked();
    m_bRAWOptionsGroupState = m_pRAWOptionsGroupBox->isChecked();
    m_bDenoiseGroupState = m_pDenoiseGroupBox->isChecked();
    m_bOptimizeGroupState = m_pOptimizeGroupBox->isChecked();
    m_bAlignmentGroupState = m_pAlignmentGroupBox->isChecked();
    m_bDeGhostGroupState = m_pDeGhostGroupBox->isChecked();
}

void HDRRAWDevelopmentWindow::restoreGroupStates()
{
    m_pColorspaceGroupBox->setChecked(m_bColorspaceGroupState);
    m_pWhiteBalanceGroupBox->setChecked(m_bWhiteBalanceGroupState);
    m_pRAWOptionsGroupBox->setChecked(m_bRAWOptionsGroupState);
    m_pDenoiseGroupBox->setChecked(m_bDenoiseGroupState);
    m_pOptimizeGroupBox->setChecked(m_bOptimizeGroupState);
    m_pAlignmentGroupBox->setChecked(m_bAlignmentGroupState);
    m_pDeGhostGroupBox->setChecked(m_bDeGhostGroupState);
}

void HDRRAWDevelopmentWindow::uncheckAllGroups()
{
    for (QGroupBox* box : {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox, m_pDenoiseGroupBox,
                           m_pOptimizeGroupBox, m_pAlignmentGroupBox, m_pDeGhostGroupBox})
        box->setChecked(false);
}

void HDRRAWDevelopmentWindow::resetAndSave()
{
    defaultClicked();
    saveSettings("rawdev");
    syncHDRMethodDock();
}

void HDRRAWDevelopmentWindow::applyDeGhostMethodRule()
{
    // The method combo is usable only while both the de-ghost group and its local box are checked.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    // Enabled while any of the five corrections is checked; disabling it does not clear its check
    // mark.
    m_pAlignmentAlignGeneticCheckBox->setEnabled(
        m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
        m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
        m_pAlignmentMicroDetailsCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    // The panorama choice goes to the shared state before the dialog closes; showEvent reads it
    // back on the next show.
    MP_UI_SetDeGhostPanorama(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    m_bConfirmed = true;
    syncHDRMethodDock();
    done(QDialog::Accepted);
}

void HDRRAWDevelopmentWindow::defaultClicked()
{
    m_pScaleSpinBox->setValue(100);
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->resetToDefault();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(false);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(true);
    m_pRAWNormalizeCheckBox->setChecked(true);
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
    // With every type unchecked, imageType returns 0.
    for (int type = 1; type <= 9; ++type)
        imageTypeButton(type)->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    // The list emits currentRowChanged only on a change, so when row 0 is already current the
    // explicit call below still updates the white balance.
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    whiteBalanceSelected(0);
    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseQualityButton2->setChecked(false);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->resetToDefault();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(false);
    // Level 1 checked, which is also alignQuality's fallback value.
    for (int level = 0; level <= 4; ++level)
        alignmentQualityButton(level)->setChecked(level == 1);
    for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        box->setChecked(false);
    m_pAlignmentAccuracySlider->resetToDefault();
    m_pAlignmentSearchRadiusSlider->resetToDefault();
    m_pAlignmentAlignGeneticCheckBox->setChecked(false);
    m_pAlignmentAutoCropCheckBox->setChecked(false);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(0);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->resetToDefault();
    // Applied last, after the group and local box have taken their defaults.
    applyDeGhostMethodRule();
}

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    for (int type = 1; type <= 9; ++type) {
        QPushButton* button = imageTypeButton(type);
        // The sender keeps whatever state its own click gave it; when the slot is called directly
        // there is no sender and all nine buttons are unchecked.
        if (button != sender())
            button->setChecked(false);
    }
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    applyDeGhostMethodRule();
}

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    // All three are cleared and then the clicked one is rechecked, so clicking the already checked
    // button leaves it checked.
    for (QPushButton* button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        button->setChecked(false);
    if (clicked)
        clicked->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    // isChecked is read before the loop below clears it, so the warning appears only when the
    // ultra button has just become checked; screens 3840 pixels wide or more get larger buttons.
    if (clicked && clicked == m_pAlignmentQualityButton5 && clicked->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? "QPushButton{min-width:80px; min-height: 30px}"
                                                         : "QPushButton{min-width:50px; min-height: 20px}");
        GUI::ExecMessageBox(box);
    }
    for (int level = 0; level <= 4; ++level)
        alignmentQualityButton(level)->setChecked(false);
    if (clicked)
        clicked->setChecked(true);
}

// Every close, accepted or not, restores the saved info text, closes through the base class,
// writes rawdev settings, syncs the dock and emits closed, in that order.
void HDRRAWDevelopmentWindow::done(int r)
{
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        dock->setInfoText(dock->savedText());
    HDRInfoDialog::done(r);
    saveSettings("rawdev");
    syncHDRMethodDock();
    emit closed();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event)
{
    GUI::IInfoDock* dock = GUI::InfoDock();
    if (dock)
        dock->saveCurrentText();
    // Reset on every show; only confirmClicked sets it back to true.
    m_bConfirmed = false;
    if (dock)
        dock->setInfoText(tr("HDRRAWDevelopmentWindow lumvexvideo Topic") +
                          tr("HDRRAWDevelopmentWindow lumvexvideo VERSION_NORMAL"));
    // The panorama box is refreshed from the shared state on each show, mirroring the write in
    // confirmClicked.
    m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetDeGhostPanorama() == 1);
    HDRInfoDialog::showEvent(event);
}
