/*
 * Builds and runs the exposure strip. Rebuild fills a vertical layout inside the scroll area with
 * one CRawModuleExposure per usable series exposure, and a QSignalMapper maps each entry's click
 * to its strip index. OnExposureClicked moves the selection flag and emits update flag 5, while
 * scrolling emits flag 4 whenever some thumbnail still waits for its calculation. Entries are
 * deleted by hand, so Rebuild clears first and the destructor clears too. Strip indices and series
 * indices differ once exposures are skipped, and m_iExposureIndex keeps the series index.
 */
#include "CRawModuleExposureSeries.h"

#include "CRawModule.h"
#include "CRawModuleAeraFrame.h"
#include "CRawModuleExposure.h"
#include "CRawModuleExposureLabel.h"

#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"

#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

CRawModuleExposureSeries::CRawModuleExposureSeries(CRawModule* parent)
    : GUI::CScrollArea(parent, true), m_pWindow(parent)
{
    setFixedWidth(RawModuleExtraWidth() + 210);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // Every change of scroll position goes to OnSliderValueChanged, which may start pending
    // thumbnail calculations.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* inner = new QWidget(this);
    m_pLayout = new QVBoxLayout(inner);
    // SetFixedSize makes the inner widget take its layout's size hint, so the scroll range grows
    // with each added entry.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    // The mapper turns each entry's parameterless SigClicked into OnExposureClicked with the strip
    // index set in Rebuild.
    m_pMapper = new QSignalMapper(this);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries()
{
    Clear();
}

void CRawModuleExposureSeries::Rebuild()
{
    Clear();
    // Without a series the strip stays empty and, with zero entries, hidden.
    const CExposureSeries* series = g_pExposureSeries;
    if (series) {
        for (size_t i = 0; i < series->m_vExposures.size(); ++i) {
            const CExposure* exposure = series->m_vExposures[i];
            // Null, synthetic, dark and flat exposures get no entry, so strip index and series
            // index can differ: with a dark frame at series index 0, strip entry 0 holds series
            // index 1.
            if (!exposure || exposure->m_bSynthetic || exposure->m_bDark || exposure->m_bFlat)
                continue;
            auto* entry = new CRawModuleExposure(widget(), m_pWindow);
            entry->m_iExposureIndex = int(i);
            entry->m_bMaster = exposure->m_bMaster;
            m_pLayout->addWidget(entry);
            m_Entries.append(entry);
        }
    }
    // Mappings are made once all entries exist; a master entry clears every other selection, so
    // when several exposures are masters the last one ends selected.
    for (int j = 0; j < m_Entries.size(); ++j) {
        CRawModuleExposure* entry = m_Entries[j];
        m_pMapper->setMapping(entry, j);
        connect(entry, &CRawModuleExposure::SigClicked, m_pMapper, qOverload<>(&QSignalMapper::map));
        if (entry->m_bMaster) {
            for (CRawModuleExposure* other : m_Entries)
                other->m_bSelected = false;
            entry->m_bSelected = true;
        }
    }
    // With zero or one entry the strip hides, and UpdateThumbnails then returns at once.
    setVisible(m_Entries.size() > 1);
}

void CRawModuleExposureSeries::Clear()
{
    // Front to back, each entry loses its mapping and its layout slot before it is deleted.
    while (!m_Entries.isEmpty()) {
        CRawModuleExposure* entry = m_Entries.first();
        m_pMapper->removeMappings(entry);
        m_pLayout->removeWidget(entry);
        m_Entries.remove(0);
        delete entry;
    }
}

int CRawModuleExposureSeries::SelectedIndex() const
{
    for (int i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i]->m_bSelected)
            return i;
    return -1;
}

int CRawModuleExposureSeries::SelectedExposureIndex() const
{
    const int index = SelectedIndex();
    return index >= 0 ? m_Entries[index]->m_iExposureIndex : -1;
}

void CRawModuleExposureSeries::UpdateThumbnails(bool bRecalculate, const SRawModuleData* pData)
{
    if (!isVisible())
        return;
    for (CRawModuleExposure* entry : m_Entries)
        entry->m_pLabel->Update(bRecalculate, pData);
}

void CRawModuleExposureSeries::OnExposureClicked(int iIdx)
{
    // Only entries that were selected are repainted when cleared, then the new one; an
    // out-of-range index changes nothing but still emits flag 5.
    if (iIdx >= 0 && iIdx < m_Entries.size()) {
        for (CRawModuleExposure* entry : m_Entries) {
            if (entry->m_bSelected) {
                entry->m_bSelected = false;
                entry->m_pLabel->update();
            }
        }
        m_Entries[iIdx]->m_bSelected = true;
        m_Entries[iIdx]->m_pLabel->update();
    }
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    // A single pending label is enough to emit flag 4 once; with none pending, scrolling emits
    // nothing.
    for (const CRawModuleExposure* entry : m_Entries) {
        if (entry->m_pLabel->m_bCalcPending) {
            emit SigUpdate(4);
            return;
        }
    }
}

void CRawModuleExposureSeries::ScrollToSelected()
{
    const int selected = SelectedIndex();
    if (selected < 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
        return;
    }
    // From the bottom, ensureWidgetVisible scrolls up only as far as needed, so the selected entry
    // ends 50 pixels below the viewport top, or stays put if it already shows on the last page.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    ensureWidgetVisible(m_Entries[selected], 50, 50);
}

void CRawModuleExposureSeries::showEvent(QShowEvent* event)
{
    // Scrolling before the base show event lets the strip open on the selected entry.
    ScrollToSelected();
    GUI::CScrollArea::showEvent(event);
}
