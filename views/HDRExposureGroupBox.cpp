/*
 * Builds and drives the box of one exposure. The constructor lays out two thumbnails, a row with
 * the master label, the synthetic check box and the delete button, and two sliders, then leaves
 * the box uncheckable and disabled until setExposure fills it. setExposure copies the exposure's
 * flags, thumbnails and slider values into the widgets and keeps the pointer, which every click
 * and slider slot then sends out in a signal. The guards that keep the last active exposure read
 * the global series, and reordering goes through the dock's box index and the series' swap before
 * the main window recomputes.
 */
#include "HDRExposureGroupBox.h"

#include "HDRExposureDockWidget.h"
#include "HDRExposureLabel.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/series/CExposureSeries.h"
#include "presets/PresetUsage.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// PerScreenClass gets 0 for the first two classes and 1 for the third, so the test holds only for
// the class that receives the third value.
bool LargestScreenClass()
{
    return GUI::PerScreenClass(0, 0, 1) == 1;
}

// The main window shows the result again before an exposure's view changes.
void ResetMainWindowDisplayMode()
{
    // Does nothing while there is no main window.
    if (g_pMainWindow)
        g_pMainWindow->resetExposureDisplayMode();
}
} // namespace

HDRExposureGroupBox::HDRExposureGroupBox(HDRExposureDockWidget* dock, QWidget* parent)
    : QGroupBox(parent), m_pDock(dock)
{
    const bool large = LargestScreenClass();
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    // The cap follows the screen class: 310, 360 or 410 pixels.
    setMaximumWidth(GUI::PerScreenClass(50, 100, 150) + 260);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The top margin is 10 pixels on the largest class and 5 on the others.
    layout->setContentsMargins(4, large ? 10 : 5, 4, 5);
    layout->setSpacing(5);

    auto* pictures = new QHBoxLayout();
    pictures->setContentsMargins(0, 1, 0, 1);
    pictures->setSpacing(2);
    m_pColorLabel = new HDRExposureLabel(this);
    m_pColorLabel->setToolTip(PresetUsage::ToolTip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightmapLabel = new HDRExposureLabel(this);
    m_pWeightmapLabel->setToolTip(PresetUsage::ToolTip(tr("tooltip Gewichtungsbild")));
    // Both thumbnails share one slot, which tells them apart by sender().
    connect(m_pColorLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pWeightmapLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    pictures->addWidget(m_pColorLabel);
    pictures->addWidget(m_pWeightmapLabel);
    layout->addLayout(pictures);

    auto* roles = new QHBoxLayout();
    roles->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    // Stays hidden until setExposure is given a master exposure.
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(PresetUsage::ToolTip(tr("tooltip Synthetisch checkbox")));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(QIcon::fromTheme("ExposureDelete"));
    m_pDeleteButton->setMaximumSize(large ? QSize(24, 24) : QSize(18, 18));
    m_pDeleteButton->setToolTip(PresetUsage::ToolTip(tr("Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    roles->addWidget(m_pMasterLabel);
    roles->addWidget(m_pSyntheticCheckBox);
    roles->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(roles);

    // Spans 0 to 100 percent with a default of 50; the value leaves the box as valueFraction.
    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), "%", 0, 100, 5, 1,
                                    false, "stop:0 #3f3f3f, stop:1 #bfbfbf", false, 1);
    m_pWeightSlider->setToolTip(PresetUsage::ToolTip(tr("tooltip Global weight slider")));
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    m_pWeightSlider->setDefaultValue(50);
    m_pWeightSlider->setMinimumWidth(246);
    layout->addWidget(m_pWeightSlider);

    // Spans -100 to 100 percent with a default of 0.
    m_pExposureValueSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), "%", -100, 100,
                                           10, 1, false, "stop:0 #0f0f0f, stop:1 #efefef", false, 1);
    m_pExposureValueSlider->setToolTip(PresetUsage::ToolTip(tr("tooltip EV slider")));
    m_pExposureValueSlider->setDefaultValue(0);
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);
    layout->addWidget(m_pExposureValueSlider);

    // The 80-pixel spacer holds room only until the first setExposure, which hides it in both of
    // its branches.
    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    layout->addWidget(m_pSpacer);
    // An unfilled box takes no input: it has no title check box, is disabled and hides the
    // synthetic switch.
    m_pSyntheticCheckBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

void HDRExposureGroupBox::showEvent(QShowEvent* event)
{
    // The style sheets and the size adjustment run on the first show only; later shows skip them.
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        m_pMasterLabel->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(
            "font-weight: bold; color: #STYLE_TEXTCOLOR+2;", GUI::eSTYLE_ALLGROUPS));
        m_pSpacer->setStyleSheet("QWidget { background: transparent; }");
        adjustSize();
    }
    QGroupBox::showEvent(event);
}

// The thumbnails are not touched here; setExposure enables them separately.
void HDRExposureGroupBox::enableControls(bool enabled)
{
    m_pDeleteButton->setEnabled(enabled);
    m_pWeightSlider->setEnabledSilently(enabled);
    m_pExposureValueSlider->setEnabledSilently(enabled);
}

void HDRExposureGroupBox::setExposure(CExposure* pExposure, bool imagesOnly)
{
    // This path redraws the two pixmaps at the labels' current sizes and nothing else: title,
    // flags, sliders and the kept pointer stay as they were, and a null exposure changes nothing.
    if (imagesOnly) {
        if (pExposure) {
            m_pColorLabel->setPixmap(pExposure->GetPixmap(m_pColorLabel->width(), m_pColorLabel->height()));
            m_pWeightmapLabel->setPixmap(
                pExposure->GetWeightmapPixmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
        }
        return;
    }
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    m_pColorLabel->show();
    m_pWeightmapLabel->show();
    // setChecked runs before isChecked is read, so the controls follow the exposure's m_bActive; a
    // master exposure shows its label and gets no delete button.
    if (pExposure) {
        show();
        setCheckable(true);
        setChecked(pExposure->m_bActive);
        setEnabled(true);
        setTitle(pExposure->GetFileName());
        m_pSyntheticCheckBox->setChecked(pExposure->m_bSynthetic);
        const bool on = isChecked();
        enableControls(on);
        m_pColorLabel->setEnabled(on);
        m_pWeightmapLabel->setEnabled(on);
        m_pColorLabel->setPixmap(pExposure->GetPixmap(m_pColorLabel->width(), m_pColorLabel->height()));
        m_pWeightmapLabel->setPixmap(
            pExposure->GetWeightmapPixmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
        // setValueFraction is the counterpart of the valueFraction the slider slots emit.
        m_pWeightSlider->setValueFraction(pExposure->m_fGlobalWeight);
        m_pExposureValueSlider->setValueFraction(pExposure->m_fExposureValue);
        m_pMasterLabel->setVisible(pExposure->m_bMaster);
        m_pSyntheticCheckBox->hide();
        m_pDeleteButton->setVisible(!pExposure->m_bMaster);
    } else {
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pSyntheticCheckBox->setChecked(false);
        m_pSyntheticCheckBox->show();
        m_pDeleteButton->setEnabled(true);
        m_pDeleteButton->hide();
        m_pMasterLabel->hide();
        m_pColorLabel->clear();
        m_pWeightmapLabel->clear();
    }
    // Both branches end here: sliders shown, spacer hidden, and the pointer, which may be null,
    // stored last.
    m_pWeightSlider->show();
    m_pExposureValueSlider->show();
    m_pSpacer->hide();
    m_pExposure = pExposure;
}

void HDRExposureGroupBox::setLabelHighlights(bool colour, bool weightMap)
{
    m_pColorLabel->setSelected(colour);
    m_pWeightmapLabel->setSelected(weightMap);
}

// When the user unchecks the box while the series has exactly one active exposure, the check is
// put back with the box's signals blocked and nothing is emitted. For example, with three
// exposures and one active, unchecking that one is reverted. Without a series the change always
// goes through.
void HDRExposureGroupBox::activateClicked(bool checked)
{
    // The last active exposure cannot be switched off.
    if (!checked && g_pExposureSeries && g_pExposureSeries->CountActiveExposures() == 1) {
        const QSignalBlocker blocker(this);
        setChecked(true);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    // The controls follow the new state after the signal.
    enableControls(checked);
}

void HDRExposureGroupBox::setMasterClicked()
{
}

// The display mode is reset only for an empty box; the signal goes out in both cases, with a null
// pointer for an empty box.
void HDRExposureGroupBox::syntheticClicked()
{
    if (!m_pExposure)
        ResetMainWindowDisplayMode();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    // Counts active exposures, not all of them: with two exposures of which one is active, either
    // delete shows the message instead. Without a series the message is shown as well.
    if (g_pExposureSeries && g_pExposureSeries->CountActiveExposures() > 1) {
        ResetMainWindowDisplayMode();
        emit deleteExposure(m_pExposure);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Löschen nicht möglich"),
                      tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."),
                      QString(), tr("Ok"));
    // Button minimum sizes follow the screen class.
    box.setStyleSheet(LargestScreenClass() ? "QPushButton{min-width:80px; min-height: 30px}"
                                           : "QPushButton{min-width:50px; min-height: 20px}");
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    GUI::ExecMessageBox(box);
}

void HDRExposureGroupBox::labelClicked()
{
    // An empty box ignores clicks; the label still toggles its own highlight after the signal.
    if (!m_pExposure)
        return;
    if (sender() == m_pColorLabel) {
        ResetMainWindowDisplayMode();
        emit displayExposureColour(m_pExposure);
    } else if (sender() == m_pWeightmapLabel) {
        ResetMainWindowDisplayMode();
        emit displayExposureWeightmap(m_pExposure);
    }
}

// Moves this box's exposure by offset places in the series. The index comes from the dock, which
// answers 0 for its box and -1 otherwise, so i is 0 here. With offset 1 and three exposures j is
// 1, exposures 0 and 1 are swapped and the main window recomputes; with offset -1 j is -1 and
// nothing happens.
void HDRExposureGroupBox::swapWith(int offset)
{
    CExposureSeries* series = g_pExposureSeries;
    const int i = m_pDock ? m_pDock->indexOfExposureBox(this) : -1;
    if (!series || i < 0)
        return;
    const int j = i + offset;
    if (j < 0 || j >= int(series->m_vExposures.size()))
        return;
    series->SwapExposures(i, j);
    if (g_pMainWindow)
        g_pMainWindow->recalculateHDR(true, false);
}

void HDRExposureGroupBox::upButtonClicked()
{
    swapWith(-1);
}

void HDRExposureGroupBox::downButtonClicked()
{
    swapWith(1);
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    // An empty box emits nothing.
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pWeightSlider->valueFraction());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    // Only the exposure-value slider's own signal counts; a direct call, which has no sender,
    // emits nothing.
    if (m_pExposure && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->valueFraction());
}
