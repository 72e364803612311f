#include "HDRHistogramDockWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    m_pImageLabel = new QLabel(m_pContentWidget);
    m_pImageLabel->setFixedSize(256, 160);
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    m_pContentLayout->addWidget(m_pImageLabel);
    auto* switches = new QWidget(m_pContentWidget);
    auto* layout = new QHBoxLayout(switches);
    m_pLuminanceCheckBox = new QCheckBox(tr("Luminanz"), switches);
    m_pRedCheckBox = new QCheckBox(tr("Rot"), switches);
    m_pGreenCheckBox = new QCheckBox(tr("Grün"), switches);
    m_pBlueCheckBox = new QCheckBox(tr("Blau"), switches);
    m_pCumulativeCheckBox = new QCheckBox(tr("kumulativ"), switches);
    for (QCheckBox* box : {m_pLuminanceCheckBox, m_pRedCheckBox, m_pGreenCheckBox, m_pBlueCheckBox}) {
        box->setChecked(true);
        layout->addWidget(box);
    }
    layout->addWidget(m_pCumulativeCheckBox);
    for (QCheckBox* box :
         {m_pLuminanceCheckBox, m_pRedCheckBox, m_pGreenCheckBox, m_pBlueCheckBox, m_pCumulativeCheckBox})
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::updateHistogram);
    m_pContentLayout->addWidget(switches);
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

void HDRHistogramDockWidget::infoText(QString&)
{
    // No help text yet.
}

