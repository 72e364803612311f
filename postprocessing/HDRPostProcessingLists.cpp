// The two catalogue lists of the post-processing dock with their sections,
// the category filter and the list headers.
#include "HDRPostProcessingDockWidget.h"

#include "HDRPostProcessListWidget.h"
#include "HDRTonemappingListWidget.h"
#include "toolkit/HDRCollapsible.h"

#include <QPushButton>
#include <QVBoxLayout>

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget*)
{
    m_pTonemappingArea = new HDRCollapsible(this);
    m_pTonemappingArea->setTitle(tr("Tonemapping"));
    m_pContentLayout->addWidget(m_pTonemappingArea);
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pTonemappingArea->addWidget(m_pTonemappingList, true, true);
    m_pTonemappingArea->hide();

    m_pPostProcessArea = new HDRCollapsible(this);
    m_pPostProcessArea->setTitle(tr("Post-Processing Filter"));
    m_pContentLayout->addWidget(m_pPostProcessArea);
    m_pFilterAllButton = new QPushButton(this);
    m_pFilterAllButton->hide();
    connect(m_pFilterAllButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pPostProcessArea->addWidget(m_pPostProcessList, true, true);
    m_pPostProcessArea->hide();
}

bool HDRPostProcessingDockWidget::lessCaseInsensitive(const QString& a, const QString& b)
{
    return a.toLower() < b.toLower();
}

void HDRPostProcessingDockWidget::showAllFilters()
{
    if (m_pFilterAllButton)
        m_pFilterAllButton->click();
}

void HDRPostProcessingDockWidget::updateListHeader() {}
void HDRPostProcessingDockWidget::updateFilterList() {}
void HDRPostProcessingDockWidget::updateFilterTMList() {}
void HDRPostProcessingDockWidget::filterButtonClicked() {}
void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem*) {}
