// The chosen-filter area of the post-processing dock: the stack list with its
// four commands (kept in hidden buttons that the list's context menu clicks),
// the hidden panorama-mode and radius-display controls, and the stack of
// parameter pages below.
#include "HDRPostProcessingDockWidget.h"

#include "HDRPostProcessListWidget.h"
#include "HDRTonemappingListWidget.h"
#include "_QListWidget.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/HDRCollapsible.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Process-wide hook that, when set, takes the place of the main window's update in
// recomputeCurrentPostProcessing. It is empty until setRecomputeHook stores a function, and every
// dock instance shares it.
std::function<void()>& RecomputeHook()
{
    static std::function<void()> hook;
    return hook;
}

// Process-wide hook that, when set, receives every preset-preview call instead of the presets
// dock. Like the recompute hook, it is a static shared by all instances.
std::function<void(HDRPostProcessingDockWidget::EPresetPreviewCall)>& PresetPreviewHook()
{
    static std::function<void(HDRPostProcessingDockWidget::EPresetPreviewCall)> hook;
    return hook;
}

// The presets dock's preview call, or the test's hook in its place.
void PresetPreviewCall(HDRPostProcessingDockWidget::EPresetPreviewCall call)
{
    // A set hook takes precedence. Otherwise a stop call stops the presets dock's preview
    // calculation, and any other call asks it to recalculate its previews. With neither a hook nor
    // a presets dock, nothing happens.
    if (PresetPreviewHook())
        PresetPreviewHook()(call);
    else if (g_pPresetsDockWidget && call == HDRPostProcessingDockWidget::ePresetPreviewStop)
        g_pPresetsDockWidget->stopPreviewCalculation();
    else if (g_pPresetsDockWidget)
        g_pPresetsDockWidget->recalculatePreviews(true);
}

// Wraps the text as an H4 rich-text paragraph followed by an empty paragraph; every tooltip in
// this area is built this way.
QString StackToolTip(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}

// One row per stack command: its theme icon name and its untranslated tooltip. QT_TRANSLATE_NOOP
// only marks the text for extraction; tr translates it where the button is built.
struct SStackCommandRow
{
    const char* icon;
    const char* toolTip;
};

// Rows are indexed by the stack-command enum. That order must match commandSignals and the button
// tests in choosenFilterButtonClicked.
const SStackCommandRow kStackCommandRows[HDRPostProcessingDockWidget::eStackCommandCount] = {
    {"StacklistAllActive", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle gewählten Filter aktivieren")},
    {"StacklistUptothis",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle bis zum selektierten Filter einschalten")},
    {"StacklistOnlythis", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "nur selektierten Filter einschalten")},
    {"StacklistAllInActive", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle gewählten Filter deaktivieren")},
};
} // namespace

void HDRPostProcessingDockWidget::setRecomputeHook(std::function<void()> hook)
{
    // Passing an empty function clears the hook and restores the main-window path.
    RecomputeHook() = std::move(hook);
}

void HDRPostProcessingDockWidget::setPresetPreviewHook(std::function<void(EPresetPreviewCall)> hook)
{
    PresetPreviewHook() = std::move(hook);
}

void HDRPostProcessingDockWidget::presetPreviewCall(EPresetPreviewCall call, bool onlyWhenShown)
{
    // With onlyWhenShown set, the call is dropped when no hook is set and the presets dock is
    // missing or hidden. A set hook always receives the call.
    if (onlyWhenShown && !PresetPreviewHook() && !(g_pPresetsDockWidget && g_pPresetsDockWidget->isVisible()))
        return;
    PresetPreviewCall(call);
}

void HDRPostProcessingDockWidget::recomputeAfterPanelChange()
{
    // Previews are stopped before the post-processing is marked changed and are restarted only
    // afterwards. Any running preview calculation therefore ends before the change, and the
    // recalculation starts after it.
    PresetPreviewCall(ePresetPreviewStop);
    markCurrentPostProcessingChanged(true, true);
    PresetPreviewCall(ePresetPreviewRecalculate);
}

void HDRPostProcessingDockWidget::recomputeCurrentPostProcessing()
{
    if (RecomputeHook())
        RecomputeHook()();
    else if (g_pMainWindow)
        g_pMainWindow->updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget* mainWindow)
{
    const int screenWidth = MP_UI_GetScreenWidth();
    // Extra width grows with screen width. A 2560-wide screen, for example, gets 100, making the
    // group box exactly 354 pixels wide.
    const int extra = screenWidth >= 3840 ? 150 : screenWidth >= 2560 ? 100 : 50;
    auto* window = qobject_cast<HDRMainWindow*>(mainWindow);

    m_pChoosenFilterBox = new QGroupBox(tr("gewählte Filter"), this);
    m_pChoosenFilterBox->setMinimumWidth(254 + extra);
    m_pChoosenFilterBox->setMaximumWidth(254 + extra);
    m_pContentLayout->addWidget(m_pChoosenFilterBox);
    auto* boxLayout = new QVBoxLayout(m_pChoosenFilterBox);
    boxLayout->setContentsMargins(11, screenWidth >= 3840 ? 11 : 5, 11, 11);
    boxLayout->setSpacing(3);
    m_pChoosenFilterBox->setToolTip(StackToolTip(tr("tooltip gewählte Filter groupBox")));

    auto* commandRow = new QHBoxLayout();
    boxLayout->addLayout(commandRow);
    // Buttons are created in enum order and stored by index; choosenFilterButtonClicked later
    // tells them apart through sender(). The second loop below hides all of them, so they are
    // reached only through the list's context commands.
    for (int which = 0; which < eStackCommandCount; ++which) {
        auto* button = new QPushButton(this);
        m_aStackCommandButtons[size_t(which)] = button;
        commandRow->addWidget(button);
        button->setIcon(QIcon::fromTheme(kStackCommandRows[which].icon, QIcon()));
        button->setToolTip(StackToolTip(tr(kStackCommandRows[which].toolTip)));
        button->setCheckable(false);
        button->setFixedSize(18, 18);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        // Highlighting is connected only when the passed widget really is an HDRMainWindow. The
        // qobject_cast yields null otherwise.
        if (window)
            connect(button, &QPushButton::clicked, window, &HDRMainWindow::highlightPostProcessingDockWidget);
    }

    m_pStackList = new _QListWidget(this);
    boxLayout->addWidget(m_pStackList);
    m_iStackListMaxRows = 30;
    // Row height is 17.9, plus 5 at 2560 or wider, plus 5 more at 3840 or wider. For example, at
    // 3840, 27.9 times 30 rows plus 2 gives a fixed height of 839. At 1920 it gives 539.
    const float rowHeight = (screenWidth >= 2560 ? 5.0f : 0.0f) + 17.9f + (screenWidth >= 3840 ? 5.0f : 0.0f) + 0.0f;
    m_pStackList->setFixedHeight(int(rowHeight * float(m_iStackListMaxRows)) + 2);
    m_pStackList->setFixedWidth(230 + extra);
    m_pStackList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pStackList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // The catalogue lists.
    connect(m_pTonemappingList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
    connect(m_pTonemappingList, &HDRTonemappingListWidget::contextItemAdd, this,
            &HDRPostProcessingDockWidget::addNewOperator);
    connect(m_pPostProcessArea, &HDRCollapsible::collapse, this,
            &HDRPostProcessingDockWidget::removeFilterButtonMargins);
    connect(m_pPostProcessList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
    connect(m_pPostProcessList, &HDRTonemappingListWidget::contextItemAdd, this,
            &HDRPostProcessingDockWidget::addNewOperator);
    using ListSignal = void (HDRPostProcessListWidget::*)();
    // Entries are looked up by eFilter value, so their order must follow that enum's values and
    // not the order of the loop below.
    const std::array<ListSignal, eFilterCount> filterSignals = {
        &HDRPostProcessListWidget::contextFilterAll,      &HDRPostProcessListWidget::contextFilterMask,
        &HDRPostProcessListWidget::contextFilterEnhance,  &HDRPostProcessListWidget::contextFilterGeometry,
        &HDRPostProcessListWidget::contextFilterExposure, &HDRPostProcessListWidget::contextFilterColorize,
        &HDRPostProcessListWidget::contextFilterSmooth,   &HDRPostProcessListWidget::contextFilterArtistic,
        &HDRPostProcessListWidget::contextFilterPanorama, &HDRPostProcessListWidget::contextFilterNone,
    };
    // In the list's signal order: all, enhance, ..., artistic, mask, panorama, none.
    for (int which : {eFilterAll, eFilterEnhance, eFilterGeometry, eFilterExposure, eFilterColorize, eFilterSmooth,
                      eFilterArtistic, eFilterMask, eFilterPanorama, eFilterNone}) {
        QPushButton* button = m_aFilterButtons[size_t(which)];
        // The list's context command clicks the hidden filter button, so the button's own click
        // handling runs in both cases.
        connect(m_pPostProcessList, filterSignals[size_t(which)], button, &QPushButton::click);
        button->setVisible(false);
    }

    // The stack list.
    connect(m_pStackList, &_QListWidget::itemContextRemoveAllClicked, this,
            &HDRPostProcessingDockWidget::removeAllOperators, Qt::DirectConnection);
    connect(m_pStackList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged,
            Qt::DirectConnection);
    connect(m_pStackList, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged,
            Qt::DirectConnection);
    using StackSignal = void (_QListWidget::*)();
    // Index by index, these signals pair with the buttons: activate for all active, toggle for up
    // to this, single for only this, and deactivate for all inactive.
    const std::array<StackSignal, eStackCommandCount> commandSignals = {
        &_QListWidget::contextFilterAllActivate, &_QListWidget::contextFilterAllToggle,
        &_QListWidget::contextFilterAllSingle, &_QListWidget::contextFilterAllDeactivate};
    for (int which = 0; which < eStackCommandCount; ++which) {
        connect(m_pStackList, commandSignals[size_t(which)], m_aStackCommandButtons[size_t(which)],
                &QPushButton::click);
        m_aStackCommandButtons[size_t(which)]->setVisible(false);
    }
    for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingList),
                              static_cast<QListWidget*>(m_pPostProcessList), static_cast<QListWidget*>(m_pStackList)})
        if (window)
            connect(list, &QListWidget::itemClicked, window, &HDRMainWindow::highlightPostProcessingDockWidget);
    for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingList),
                              static_cast<QListWidget*>(m_pPostProcessList), static_cast<QListWidget*>(m_pStackList)}) {
        // Mouse tracking is needed for itemEntered to fire while hovering without a pressed
        // button.
        list->setAttribute(Qt::WA_MouseTracking);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }

    auto* controlRow = new QHBoxLayout();
    boxLayout->addLayout(controlRow);
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    controlRow->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pPanoramaModeCheckBox->setToolTip(StackToolTip(tr("tooltip 360 Grad Panorama mode")));
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    // The panorama checkbox is created hidden, like the radius button below.
    m_pPanoramaModeCheckBox->hide();

    m_pRadiusDisplayButton = new QPushButton(this);
    controlRow->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pRadiusDisplayButton->setIcon(QIcon::fromTheme("RadiusDisplay", QIcon()));
    m_pRadiusDisplayButton->setToolTip(StackToolTip(tr("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    m_pRadiusDisplayButton->setEnabled(true);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);
    m_pRadiusDisplayButton->hide();

    // The parameter pages sit in a stack added to the content layout after the group box.
    m_pParameterStack = new QStackedWidget(this);
    m_pContentLayout->addWidget(m_pParameterStack);
}

// Works out which hidden command button was clicked and then copies the resulting check states
// into the current post-processing. When the slot is called directly, sender() matches no button,
// so no rows change, but the states are still synced.
void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    const QObject* button = sender();
    const int rows = m_pStackList->count();
    const auto setRows = [this, rows](auto checkedForRow) {
        // Blocking signals keeps each setCheckState from emitting itemChanged into
        // operatorItemChanged once per row. The earlier blocking state is restored afterwards.
        const bool blocked = m_pStackList->blockSignals(true);
        for (int row = 0; row < rows; ++row)
            m_pStackList->item(row)->setCheckState(checkedForRow(row) ? Qt::Checked : Qt::Unchecked);
        m_pStackList->blockSignals(blocked);
    };
    if (button == m_aStackCommandButtons[eStackAllActive]) {
        setRows([](int) { return true; });
    } else if (button == m_aStackCommandButtons[eStackUpToThis]) {
        // With rows 0 to 4 and row 2 selected, rows 0 to 2 are checked and rows 3 and 4 are
        // unchecked. If nothing is selected, last stays 0 and only row 0 is checked.
        int last = 0;
        for (int row = 0; row < rows; ++row)
            if (m_pStackList->item(row)->isSelected())
                last = row;
        setRows([last](int row) { return row <= last; });
    } else if (button == m_aStackCommandButtons[eStackOnlyThis]) {
        setRows([this](int row) { return m_pStackList->item(row)->isSelected(); });
    } else if (button == m_aStackCommandButtons[eStackAllInActive]) {
        setRows([](int) { return false; });
    }

    // The check states are mirrored into m_vStackItemChecked and then copied to the operators by
    // position, up to the shorter of the two lists.
    m_vStackItemChecked.clear();
    for (int row = 0; row < rows; ++row)
        m_vStackItemChecked.append(m_pStackList->item(row)->checkState() == Qt::Checked);
    if (m_pCurrentPostProcessing) {
        QList<SPPOperator>& entries = m_pCurrentPostProcessing->operators();
        for (int i = 0; i < m_vStackItemChecked.size() && i < entries.size(); ++i)
            entries[i].bActive = m_vStackItemChecked[i];
        m_pCurrentPostProcessing->setChanged(true);
        // Unlike recomputeAfterPanelChange, this path makes no preset-preview calls.
        recomputeCurrentPostProcessing();
    }
    // The header is refreshed even when there is no current post-processing.
    updateListHeader();
}
