/*
 * Puts the colour wheel label above a steps check box and a close button. A pick on the label is
 * forwarded as SigColorSelect with the id last given to SetColor, followed by SigClose. The check
 * box switches the label between its pictures 0 and 1 and rebuilds them.
 */
#include "CSePa_ColorWheel.h"

#include "toolkit/Helper_Exceptions.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pLabel = new CSePa_ColorWheelLabel(this);
    m_pLabel->setMinimumSize(120, 120);
    m_pLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pLabel, 1);
    auto* row = new QHBoxLayout();
    m_pGrating = new QCheckBox(tr("Farbstufen"), this);
    m_pClose = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pGrating);
    row->addStretch();
    row->addWidget(m_pClose);
    layout->addLayout(row);
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
    connect(m_pGrating, &QCheckBox::clicked, this, &CSePa_ColorWheel::OnGrating);
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
}

void CSePa_ColorWheel::SetColor(int colorId, const QColor& colour)
{
    m_iColorId = colorId;
    // The marker position is found in the picture currently shown, then the label repaints.
    m_pLabel->m_CurrentColor = colour;
    m_pLabel->SetCurrentColorPos();
    m_pLabel->update();
}

void CSePa_ColorWheel::OnClose()
{
    emit SigClose();
}

void CSePa_ColorWheel::OnColorSelect(QColor colour)
{
    emit SigColorSelect(m_iColorId, colour);
    // A pick closes the page right after it is reported.
    emit SigClose();
}

void CSePa_ColorWheel::OnGrating()
{
    const int g = m_pGrating->isChecked() ? 1 : 0;
    // An unchanged state skips the costly rebuild of both pictures.
    if (g == m_pLabel->m_iGrating)
        return;
    m_pLabel->m_iGrating = g;
    try {
        m_pLabel->CreateImage();
    } catch (const Helper::CExceptionInvalidParameter&) {
        // A wheel without area keeps its pictures until it is laid out.
    }
    // The label repaints even when the rebuild threw, so it shows the stored picture for the new
    // state.
    m_pLabel->update();
}
