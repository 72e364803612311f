/*
 * Builds the post-processing dock by running its setup phases in a fixed order through
 * RunTimedDockPhase, which prints each phase's duration to standard output. The first phase clears
 * the catalogue lists, builds the title bar and content layout, and sets g_PostProcessingDock.
 * Later phases build the panels and the filter stack, then read the catalogues before the list
 * widgets are filled. The constructor ends by registering the dock as the panel-value source; the
 * destructor drops that registration and the global pointer only while they still name this dock.
 */
#include "HDRPostProcessingDockWidget.h"

#include "HDRPostProcessListWidget.h"
#include "HDRTonemappingListWidget.h"
#include "_QListWidget.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"

#include <QDockWidget>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <iostream>

HDRPostProcessingDockWidget* g_PostProcessingDock = nullptr;

namespace {
// One timed construction phase: " " + whole milliseconds + the phase text.
template <typename Work>
void RunTimedDockPhase(const char* phaseText, Work&& work)
{
    // The time is taken before the work runs, so the printed figure covers only this phase.
    const double stamp = MP_GetTimeStamp();
    work();
    // The cast truncates toward zero: a phase taking 12.7 ms prints " 12 ms - Clear Data".
    std::cout << " " << static_cast<long long>(MP_GetElapsedMs(stamp)) << phaseText << std::endl;
}
} // namespace

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // The catalogue containers are sized up front for 256 operators; 256 is also the inline
    // capacity of m_vCatalogueItems.
    m_vCatalogueItems.reserve(256);
    m_vOperatorDescriptors.reserve(256);
    m_vParameterPages.reserve(256);

    RunTimedDockPhase(" ms - Clear Data", [this] {
        m_slKnownKernels.clear();
        m_slCategoryOrder.clear();
        buildTitleBar();
        m_afGeometryClipboard.fill(0.0f);
        // Every structure type's four recovery values start at 1.0, that is all 11 × 4 entries.
        for (auto& row : m_fStructureRecoverValues)
            for (float& value : row)
                value = 1.0f;
        setupContentLayout();
        // The global is set inside the first phase, so it is already in place when the later
        // phases run.
        g_PostProcessingDock = this;
        // Each optimizer group's optimum starts at 0.5; the next phase copies each stored trend
        // into the current trend.
        for (SOptimizerEntry& entry : m_aOptimizer)
            entry.fOptimum = 0.5f;
    });
    RunTimedDockPhase(" ms - SetupOptimizerTrends", [this] {
        for (SOptimizerEntry& entry : m_aOptimizer)
            entry.fTrend = entry.fStoredTrend;
    });
    RunTimedDockPhase(" ms - InitializeEditingMode", [this] { InitializeEditingMode(); });
    RunTimedDockPhase(" ms - InitializeExportArea", [this] { InitializeExportArea(); });
    // The video split area is not built; its four widget pointers stay null.
    RunTimedDockPhase(" ms - InitializeVideoSplitArea", [this] {
        m_pVideoSplitButton1 = nullptr;
        m_pVideoSplitButton2 = nullptr;
        m_pVideoSplitFramesComboBox = nullptr;
        m_pVideoSplitCombineComboBox = nullptr;
    });
    RunTimedDockPhase(" ms - InitializeRadarLabel", [this] { InitializeRadarLabel(); });
    // The expert info area stays null, and the RecalcExpertInfoArea phase below does no work, so
    // it only prints a timing line.
    RunTimedDockPhase(" ms - InitializeExpertInfoArea", [this] { m_pExpertInfoArea = nullptr; });
    RunTimedDockPhase(" ms - InitializeTonemappingPostprocessList",
                      [this, parent] { InitializeTonemappingPostprocessList(parent); });
    RunTimedDockPhase(" ms - InitializeGreyConversion", [this] { InitializeGreyConversion(); });
    RunTimedDockPhase(" ms - InitializeFilmtypes", [this] { InitializeFilmtypes(); });
    RunTimedDockPhase(" ms - InitializeMultipleTonemapping", [this] { InitializeMultipleTonemapping(); });
    RunTimedDockPhase(" ms - InitializeStructureDetection", [this] { InitializeStructureDetection(); });
    RunTimedDockPhase(" ms - InitializeUnderWaterArea", [this] { InitializeUnderWaterArea(); });
    RunTimedDockPhase(" ms - InitializeOptimizerArea", [this] { InitializeOptimizerArea(); });
    RunTimedDockPhase(" ms - InitializeColorTones", [this] { InitializeColorTones(); });
    RunTimedDockPhase(" ms - InitializeStencilPainter", [this] { InitializeStencilPainter(); });
    RunTimedDockPhase(" ms - InitializeWebAnimArea", [this] { InitializeWebAnimArea(); });
    RunTimedDockPhase(" ms - InitializeFilterStack", [this, parent] { InitializeFilterStack(parent); });
    // The built-in catalogue is read before the add-on catalogues, so for a kernel that appears in
    // both, the built-in entry is the one kept.
    RunTimedDockPhase(" ms - AddEffectsToStackedWidget", [this] { readBuiltInCatalogue(); });
    RunTimedDockPhase(" ms - Addons AddEffectsToStackedWidget", [this] { readAddonCatalogues(); });
    // This runs after both catalogue passes, so the sorted lists hold the operators from every
    // catalogue.
    RunTimedDockPhase(" ms - AddEffectsToListWidgets", [this] { AddEffectsToListWidgets(); });
    RunTimedDockPhase(" ms - RecalcExpertInfoArea", [] {});
    RunTimedDockPhase(" ms - updateListHeader", [this] { updateListHeader(); });
    // This call is not timed.
    updateFilterTMList();
    RunTimedDockPhase(" ms - SetDynamicStyleSheets", [this] { SetDynamicStyleSheets(); });
    RunTimedDockPhase(" ms - ResetAllFilterButtons", [this] { showAllFilters(); });
    RunTimedDockPhase(" ms - SetupDockWidgetByMode", [this] { SetupDockWidgetByMode(); });
    // Every run of a stack reads the film-type and underwater panels from now on.
    CPostProcessing::setPanelValues(this);
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // Another object may have registered itself since; its registration is left in place.
    if (CPostProcessing::panelValues() == this)
        CPostProcessing::setPanelValues(nullptr);
    // The catalogue's bookkeeping goes first; the widgets it points to belong
    // to their Qt parents and go with the base class.
    m_mCategoryItems.clear();
    m_slCategoryOrder.clear();
    m_slKnownKernels.clear();
    // Parameter pages are removed one at a time, starting with the last.
    while (!m_vParameterPages.empty())
        m_vParameterPages.pop_back();
    m_vStackItemChecked.clear();
    m_vOperatorDescriptors.clear();
    m_vCatalogueItems.clear();
    m_strSettingsPath.clear();
    if (g_PostProcessingDock == this)
        g_PostProcessingDock = nullptr;
}

void HDRPostProcessingDockWidget::buildTitleBar()
{
    // A plain widget replaces the standard title bar; the panels put their
    // rows into its layout.
    m_pTitleBarWidget = new QWidget();
    // The title bar is 10 pixels narrower than DockWidth().
    m_pTitleBarWidget->setFixedWidth(DockWidth() - 10);
    m_pTitleBarWidget->setLayout(m_pPanelLayout);
    setTitleBarWidget(m_pTitleBarWidget);
}

void HDRPostProcessingDockWidget::setupContentLayout()
{
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    // Margins are left 9, top 11, right 7 and bottom 11 pixels.
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
}

void HDRPostProcessingDockWidget::paintEvent(QPaintEvent* event)
{
    QDockWidget::paintEvent(event);
}

void HDRPostProcessingDockWidget::showEvent(QShowEvent* event)
{
    // This calls QWidget's handler directly, skipping the showEvent of HDRDockWidget and
    // QDockWidget.
    QWidget::showEvent(event);
}

void HDRPostProcessingDockWidget::infoText(QString& text)
{
    // The text is replaced rather than appended to, and it ends with a "</br>" tag.
    text = tr("HDRPostProcessingDockWidget lumvexvideo VERSION_NORMAL") + "</br>";
}

