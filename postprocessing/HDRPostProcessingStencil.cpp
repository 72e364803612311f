// The stencil panel of the post-processing dock: it switches the engine's
// stencil on and off and opens the stencil painter on the current result,
// computed for it without the stencil. It also carries the dock's slot for
// the info buttons of the RAW, selective and stencil painters.
#include "HDRPostProcessingDockWidget.h"
#include "PPPanelGroupBox.h"
#include "PPPanelLayout.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"
#include "tools/stencil/CStencilPainter.h"
#include "views/HDRImagePreview.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The info buttons by object name, with the text each one explains.
struct SStencilInfoButton {
    const char* objectName;
    const char* text;
};
// Three entries, one per info button, matched by object name in
// combinedRAWSelectiveStencilInfoButtonClicked; QT_TRANSLATE_NOOP only marks each text for
// translation in the dock's context, and the slot translates it with tr when the button is
// clicked.
const SStencilInfoButton kStencilInfoButtons[3] = {
    {"m_pRAWInfoButton",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "combinedRAWSelectiveStencil Info RAW Message Text")},
    {"m_pSelectivePainterInfoButton",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget",
                       "combinedRAWSelectiveStencil Info SelectivePainter Message Text")},
    {"m_pStencilPainterInfoButton",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "combinedRAWSelectiveStencil Info StencilPainter Message Text")},
};

// The presets dock's previews are stopped and recalculated only while it is shown.
HDRPresetsDockWidget* VisiblePresetsDockForStencil()
{
    // Gives null when the global presets dock is null or hidden, so both the stop before the
    // painter and the recalculation after it are skipped together in those cases.
    return g_pPresetsDockWidget && g_pPresetsDockWidget->isVisible() ? g_pPresetsDockWidget : nullptr;
}
} // namespace

// Builds the hidden stencil group box with a single row holding the open button and the stencil
// toggle. It assumes the box from PPMakeHiddenPanelBox carries a QVBoxLayout, since the
// static_cast does not check it.
void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    const bool large = PPPanelLargeScreen();

    m_pStencilGroupBox = PPMakeHiddenPanelBox(this, tr("Kratzer/Sensorverunreinigungen"), "m_pStencilGroupBox",
                                              "tooltip Kratzer & Sensorfehler");
    auto* panel = static_cast<QVBoxLayout*>(m_pStencilGroupBox->layout());

    auto* row = new QHBoxLayout();
    panel->addLayout(row);
    m_pStencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), m_pStencilGroupBox);
    m_pStencilOpenButton->setObjectName("m_pStencilOpenButton");
    m_pStencilOpenButton->setToolTip(PPPanelToolTip("tooltip Korrekturfenster Öffnen"));
    m_pStencilOpenButton->setFixedHeight(large ? 40 : 32);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    row->addWidget(m_pStencilOpenButton);

    m_pStencilActiveButton = new QPushButton(m_pStencilGroupBox);
    m_pStencilActiveButton->setObjectName("m_pStencilActiveButton");
    m_pStencilActiveButton->setIcon(QIcon::fromTheme("StencilView"));
    m_pStencilActiveButton->setToolTip(PPPanelToolTip("tooltip Stencil an/aus"));
    m_pStencilActiveButton->setFixedSize(large ? 28 : 22, large ? 28 : 22);
    m_pStencilActiveButton->setCheckable(true);
    // The toggle starts checked; the engine is only told its state when the user clicks, so the
    // first click turns the stencil off.
    m_pStencilActiveButton->setChecked(true);
    // The slot is tied to clicked, not toggled, so the setChecked(true) in
    // stencilOpenButtonClicked changes the button without calling stencilActiveButtonClicked
    // again.
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    row->addWidget(m_pStencilActiveButton);

    m_pContentLayout->addWidget(m_pStencilGroupBox);
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    // The checked state maps to 1 or 0 for the engine, and the current stack is marked changed so
    // the image is computed again with or without the stencil.
    MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    markCurrentPostProcessingChanged(true, true);
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    HDRMainWindow* window = g_pMainWindow;
    // An undo point is taken before the painter opens, but only when the options window has its
    // auto-undo stencil box checked; each pointer in the chain may be null and then no undo is
    // set.
    if (window && window->m_pOptionsWindow && window->m_pOptionsWindow->m_pAutoUndoStencilCheckBox &&
        window->m_pOptionsWindow->m_pAutoUndoStencilCheckBox->isChecked())
        window->setUndo();
    if (window && window->m_pHDRStatistic)
        window->m_pHDRStatistic->Update("m_iStencilWindowOpened", 1);
    trackUsage("0403_SensorCorrection");

    // The painter works on the result computed without the stencil.
    const int stencil = MP_UI_GetStencilActive();
    // The engine's stencil is switched off for the recomputation below, and the saved value is put
    // back before the painter is shown.
    MP_UI_SetStencilActive(0);
    // The current preview mode is remembered so it can be put back after the painter closes.
    const bool previewMode = CProgramState::Instance()->m_bPreviewMode;
    HDRImagePreview* preview = window ? window->m_pImagePreview : nullptr;
    QPushButton* previewModeButton = preview ? preview->previewModeButton() : nullptr;
    // The view is saved before any mode toggle changes it and is restored near the end of this
    // method.
    if (preview)
        preview->saveViewState();
    if (previewMode)
        markCurrentPostProcessingChanged(true, true);
    else if (previewModeButton)
        previewModeButton->toggle(); // to the preview size, which recomputes
    // Pending events are handled here, so work queued by the mark or the toggle above can run
    // before the result image is taken.
    QCoreApplication::processEvents();
    // Preset previews are stopped while the painter is open and are recalculated at the end of
    // this method.
    if (HDRPresetsDockWidget* presets = VisiblePresetsDockForStencil())
        presets->stopPreviewCalculation();
    MP_UI_SetStencilActive(stencil);

    int width = 0;
    int height = 0;
    // getResultImage fills width and height; with no main window the image stays null and the size
    // stays 0 by 0.
    uint16_t* image = window ? window->getResultImage(width, height) : nullptr;
    // painted is false when there is no window or no painter, or when Show returns false.
    const bool painted = window && window->m_pStencilPainter && window->m_pStencilPainter->Show(image, width, height);

    // Whatever the painter did, the stencil is on afterwards.
    m_pStencilActiveButton->setChecked(true);
    // The engine is switched on to match the button, which was set from code and so did not call
    // its slot.
    MP_UI_SetStencilActive(1);
    if (painted && m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->setChanged(true);
        m_pCurrentPostProcessing->setChangedForMainWindow(true);
    }
    // The user's preview mode comes back also when the painter did not open.
    if (previewModeButton && CProgramState::Instance()->m_bPreviewMode != previewMode)
        previewModeButton->toggle();
    else if (painted && m_pCurrentPostProcessing)
        recomputeCurrentPostProcessing();
    if (preview)
        preview->restoreViewState();
    if (HDRPresetsDockWidget* presets = VisiblePresetsDockForStencil())
        presets->recalculatePreviews(true);
}

// The dialog text depends on which button sent the signal. A null sender or an unknown object name
// leaves the text empty, and no dialog is shown.
void HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked()
{
    QString text;
    const QObject* source = sender();
    for (const SStencilInfoButton& button : kStencilInfoButtons)
        if (source && source->objectName() == QLatin1String(button.objectName))
            text = tr(button.text);
    if (text.isEmpty())
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("combinedRAWSelectiveStencil Info Message Box Title"), text,
                      QString(), tr("Ok"));
    // The large-screen layout gets larger minimum sizes for the message box's buttons.
    box.setStyleSheet(PPPanelLargeScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                           : "QPushButton{min-width:50px; min-height: 20px}");
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    GUI::ExecMessageBox(box);
}
