/*
 * Builds and drives one exposure strip entry: a thumbnail label and a master mark inside a group
 * box. It resets the entry to a placeholder and titles it from the exposure series by index. It
 * re-elides the title when shown or resized and reports left clicks.
 */
#include "CRawModuleExposure.h"

#include "CRawModule.h"
#include "CRawModuleExposureLabel.h"

#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_Elide.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

CRawModuleExposure::CRawModuleExposure(QWidget* parent, CRawModule* pWindow) : QGroupBox(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    m_pLabel = new CRawModuleExposureLabel(this);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    // Without a window the thumbnail's update requests go nowhere; with one they reach
    // CRawModule::OnUpdate.
    if (pWindow)
        connect(m_pLabel, &CRawModuleLabel::SigUpdate, pWindow, &CRawModule::OnUpdate);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    Reset();
}

CRawModuleExposure::~CRawModuleExposure()
{
    m_pLabel->setPixmap(QPixmap());
}

void CRawModuleExposure::Reset()
{
    m_pLabel->setPixmap(QPixmap());
    m_bSelected = false;
    m_bMaster = false;
    m_iExposureIndex = -1;
    m_pLabel->Reset();
    m_pMasterLabel->hide();
    // A placeholder title until UpdateTitle finds an exposure for the index.
    setTitle("___EMPTY___");
}

void CRawModuleExposure::UpdateTitle()
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!series || m_iExposureIndex < 0 || m_iExposureIndex >= int(series->m_vExposures.size()))
        return;
    const CExposure* exposure = series->m_vExposures[size_t(m_iExposureIndex)];
    if (!exposure)
        return;
    const QString name = exposure->GetFileName();
    // Elision depends on the box's width, which is why showEvent and resizeEvent call this again.
    setTitle(GUI::ElideToWidth(name, "...", font(), width()));
    setToolTip("<H4><p>" + name + "</p></H4><p></p>");
}

void CRawModuleExposure::showEvent(QShowEvent* event)
{
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* event)
{
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* event)
{
    // The click is reported and then still passed to the group box.
    if (event->button() == Qt::LeftButton)
        emit SigClicked();
    QGroupBox::mousePressEvent(event);
}
