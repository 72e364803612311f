/*
 * Builds the HDR method dock and serves the selected method to other threads. The constructor
 * reads the catalogue once and builds each box in display order into one fixed-size layout. It
 * connects the dock's update signals to a main-window parent and resets everything with its own
 * signals blocked. Only then does it publish itself in g_pHDROperatorDock. renewSnapshot copies
 * the selected row's kernel name and slider fractions under a mutex, and the two accessors read
 * only that copy, not the widgets.
 */
#include "HDROperatorDockWidget.h"

#include "_QListWidgetWithContextMenu.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/GUI_TextFit.h"
#include "toolkit/HDRSlider.h"

#include <QDomDocument>
#include <QGroupBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

HDROperatorDockWidget* g_pHDROperatorDock = nullptr;

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    QDomDocument document;
    readCatalogue(document);

    m_pPanelWidget = new QWidget(m_pContentWidget);
    auto* layout = new QVBoxLayout(m_pPanelWidget);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);
    createExportButtons(layout);
    buildFusionModeBox(layout);
    buildFusionSumBox(layout);

    // The list is created before the preset box is built but added to the layout after it, so it
    // sits below the presets.
    m_pOperatorList = new _QListWidgetWithContextMenu(m_pPanelWidget);
    buildOperatorList(document);
    buildPresetBox(layout);
    layout->addWidget(m_pOperatorList);
    buildSmoothingBox(layout);
    buildParameterBox(layout);
    buildParameterPages(document);
    applyParameterPageStyle();
    buildDeGhostBox(layout);
    buildDepthMapBox(layout);
    buildDynamicsBox(layout);
    m_pContentLayout->addWidget(m_pPanelWidget);

    if (auto* window = qobject_cast<HDRMainWindow*>(parent)) {
        connect(this, &HDROperatorDockWidget::operatorUpdated, window, &HDRMainWindow::operatorUpdated);
        connect(this, &HDROperatorDockWidget::operatorUpdatedForced, window, &HDRMainWindow::operatorUpdatedForced);
    }
    applyExportButtonStyles();

    m_pPresetComboBox->setFixedWidth(width() - 40);
    m_pOperatorList->hide();
    m_pSmoothingGroupBox->hide();
    m_pParameterGroupBox->hide();
    setFixedHeight(90);
    {
        // Blocking the dock's own signals keeps resetAll from sending operatorUpdated to the main
        // window connected just above.
        const QSignalBlocker blocker(this);
        resetAll();
    }
    g_pHDROperatorDock = this;
    GUI::LetTextsFit(this);
    m_pContentWidget->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // The global is cleared only if it still points to this dock.
    if (g_pHDROperatorDock == this)
        g_pHDROperatorDock = nullptr;
}

QString& HDROperatorDockWidget::builtInCataloguePath()
{
    // A static local returned by reference, so assigning to it changes which catalogue later docks
    // read.
    static QString path = QStringLiteral(":/operators/HDROperators.xml");
    return path;
}

void HDROperatorDockWidget::infoText(QString& text)
{
    text = tr("HDROperatorDockWidget lumvexvideo");
}

void HDROperatorDockWidget::applyParameterPageStyle()
{
    if (m_pParameterStack)
        m_pParameterStack->setStyleSheet(
            GUI::StyleTheme().applyStylePlaceholders("QWidget { background-color: transparent; }", 0));
}

HDRSlider* HDROperatorDockWidget::slider(int row, int slot) const
{
    // Any row or slot outside the tables gives null rather than an out-of-range access.
    if (row < 0 || row >= int(m_vSliderTables.size()) || slot < 0 || slot >= kSlots)
        return nullptr;
    return m_vSliderTables[size_t(row)][size_t(slot)];
}

void HDROperatorDockWidget::renewSnapshot()
{
    const int row = m_pOperatorList ? m_pOperatorList->currentRow() : -1;
    QString kernel;
    // The block is value-initialised, so every float stays 0 unless a slider fills it.
    std::array<float, kSlots * kSlotFloats> block{};
    if (QListWidgetItem* item = row >= 0 ? m_pOperatorList->item(row) : nullptr) {
        kernel = item->data(Qt::UserRole).toString();
        // Only the first float of each 256-float slot is written. For example, slot 2 lands at
        // index 512 and its other 255 floats stay zero.
        for (int slot = 0; slot < kSlots; ++slot)
            if (HDRSlider* s = slider(row, slot))
                block[size_t(slot * kSlotFloats)] = s->valueFraction();
    }
    // The widgets are read before locking, so the mutex is held only for the two assignments.
    const QMutexLocker locker(&m_snapshotMutex);
    m_strSnapshotKernel = kernel;
    m_aSnapshotParameters = block;
}

QString HDROperatorDockWidget::currentOperatorKernel() const
{
    const QMutexLocker locker(&m_snapshotMutex);
    return m_strSnapshotKernel;
}

void HDROperatorDockWidget::currentOperatorParameters(float* pParameters) const
{
    const QMutexLocker locker(&m_snapshotMutex);
    // This copies all 11 * 256 = 2816 floats, so pParameters must have room for that many.
    std::copy(m_aSnapshotParameters.begin(), m_aSnapshotParameters.end(), pParameters);
}
