/*
 * Builds the right-click menu of the post-process catalogue list and turns its choices into
 * signals. The constructor creates one action per dock filter index from kFilterActionRows and
 * routes every trigger to contextClick. contextMenuEvent remembers the item under the cursor and
 * shows the add entry only over an item. Then come All and None, and then the seven categories,
 * whose icons mirror the dock's filter buttons each time the menu opens. contextClick finds the
 * sender's index and emits the signal at the same index, so the row table, the action array and
 * the signal table must all keep the dock's filter button order.
 */
#include "HDRPostProcessListWidget.h"

#include "HDRPostProcessingDockWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

namespace {
using Dock = HDRPostProcessingDockWidget;

// One row per filter action. The panorama row has no icon names and is not placed in this menu; it
// is reached only through filterAction.
struct SFilterActionRow
{
    const char* key; // the action's text, a translation key
    // Read only for the categories in kMenuCategories. It is chosen when the dock's button for
    // that category is checked; otherwise inactiveIcon is used.
    const char* activeIcon;
    const char* inactiveIcon;
};

// In the dock's filter button order.
const SFilterActionRow kFilterActionRows[Dock::eFilterCount] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterAllAct"), "FilterListAllActive", ""},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterMaskAct"), "FilterListMaskActive",
     "FilterListMaskInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterEnhanceAct"), "FilterListEnhanceActive",
     "FilterListEnhanceInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterGeometryAct"), "FilterListGeometryActive",
     "FilterListGeometryInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterExposureAct"), "FilterListLuminanceActive",
     "FilterListLuminanceInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterColorizeAct"), "FilterListColorActive",
     "FilterListColorInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterSmoothAct"), "FilterListSmoothActive",
     "FilterListSmoothInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterArtisticAct"), "FilterListArtisticActive",
     "FilterListArtisticInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterPanoramaAct"), "", ""},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterNoneAct"), "FilterListAllInActive", ""},
};

// The category entries of the menu in their order.
constexpr int kMenuCategories[] = {Dock::eFilterMask,     Dock::eFilterEnhance, Dock::eFilterGeometry,
                                   Dock::eFilterExposure, Dock::eFilterColorize, Dock::eFilterSmooth,
                                   Dock::eFilterArtistic};
} // namespace

HDRPostProcessListWidget::HDRPostProcessListWidget(HDRPostProcessingDockWidget* dock)
    : HDRTonemappingListWidget(dock), m_pDock(dock)
{
    // The loop index is both the row in kFilterActionRows and the slot in m_aFilterActs. The
    // widget is each action's parent, so it owns the actions.
    for (int which = 0; which < Dock::eFilterCount; ++which) {
        auto* action = new QAction(tr(kFilterActionRows[which].key), this);
        m_aFilterActs[size_t(which)] = action;
        connect(action, &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    }
    // All and None get fixed icons once here, because the menu loop only refreshes the category
    // icons.
    m_aFilterActs[Dock::eFilterAll]->setIcon(QIcon::fromTheme("FilterListAllActive", QIcon()));
    m_aFilterActs[Dock::eFilterNone]->setIcon(QIcon::fromTheme("FilterListAllInActive", QIcon()));
}

void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // This is stored before exec because contextClick runs during exec and reads it. It is null
    // when the click lands on empty space, and then the add entry is left out.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (m_pContextItem) {
        menu.addAction(m_pContextAddAct);
        menu.addSeparator();
    }
    menu.addAction(m_aFilterActs[Dock::eFilterAll]);
    menu.addAction(m_aFilterActs[Dock::eFilterNone]);
    menu.addSeparator();
    for (int which : kMenuCategories) {
        const SFilterActionRow& row = kFilterActionRows[which];
        // With no dock, or no button at that index, the category shows its inactive icon.
        const QPushButton* toggle = m_pDock ? m_pDock->filterButton(which) : nullptr;
        const bool checked = toggle && toggle->isChecked();
        m_aFilterActs[size_t(which)]->setIcon(QIcon::fromTheme(checked ? row.activeIcon : row.inactiveIcon, QIcon()));
        menu.addAction(m_aFilterActs[size_t(which)]);
    }
    // exec blocks until the menu closes. A chosen action's contextClick runs inside this call.
    menu.exec(event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void HDRPostProcessListWidget::contextClick()
{
    const QObject* action = sender();
    if (action == m_pContextAddAct)
        emit contextItemAdd(m_pContextItem);
    using Signal = void (HDRPostProcessListWidget::*)();
    // These are indexed like m_aFilterActs. For example, index 1, the mask row of
    // kFilterActionRows, emits contextFilterMask.
    static const Signal signals_[Dock::eFilterCount] = {
        &HDRPostProcessListWidget::contextFilterAll,      &HDRPostProcessListWidget::contextFilterMask,
        &HDRPostProcessListWidget::contextFilterEnhance,  &HDRPostProcessListWidget::contextFilterGeometry,
        &HDRPostProcessListWidget::contextFilterExposure, &HDRPostProcessListWidget::contextFilterColorize,
        &HDRPostProcessListWidget::contextFilterSmooth,   &HDRPostProcessListWidget::contextFilterArtistic,
        &HDRPostProcessListWidget::contextFilterPanorama, &HDRPostProcessListWidget::contextFilterNone,
    };
    // The add action matches no slot and emits no filter signal. The first match ends the search.
    for (int which = 0; which < Dock::eFilterCount; ++which)
        if (action == m_aFilterActs[size_t(which)]) {
            emit(this->*signals_[which])();
            break;
        }
}
