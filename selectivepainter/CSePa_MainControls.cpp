/*
 * Keeps the zoom slider and the view in step in both directions, and refreshes the overview
 * picture on demand. Update brings the slider, the 1:1 button and the panel's enabled state in
 * line with the view and the painter's mode.
 */
#include "CSePa_MainControls.h"

#include "CSePa_Image.h"
#include "CSePa_Painter.h"
#include "CSePa_Radar.h"
#include "CSelectivePainter.h"

#include "toolkit/GUI_CSlider.h"
#include "toolkit/Helper_Exceptions.h"

#include <QHBoxLayout>

#include <cmath>
#include <iostream>

CSePa_MainControls::CSePa_MainControls(CSelectivePainter* dialog, CSePa_Image* image, CSePa_Radar* radar,
                                       QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pDialog(dialog), m_pImage(image), m_pRadar(radar)
{
    auto* layout = new QHBoxLayout(this);
    m_pSlider = new GUI::CSlider(this, tr("Zoom"), QString(), QString());
    m_p1To1 = new QPushButton(tr("1:1"), this);
    m_p1To1->setToolTip(tr("Ein Bildpunkt auf einem Bildschirmpunkt"));
    layout->addWidget(m_pSlider, 1);
    layout->addWidget(m_p1To1);
    connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
    connect(m_p1To1, &QPushButton::clicked, m_pImage, &CSePa_Image::OnZoom1To1);
}

void CSePa_MainControls::OnZoom()
{
    // The slider fraction becomes a zoom through the view's logarithmic scale.
    m_pImage->SetZoomBySlider(m_pSlider->ValueFraction());
}

void CSePa_MainControls::Update(quint32 flags)
{
    // Bit 2 rebuilds the overview image; the overview is repainted either way.
    if (flags & 2u) {
        try {
            m_pRadar->UpdateImage();
        } catch (const Helper::CExceptionInvalidParameter& e) {
            // No room for the overview: the old picture stays.
            std::cout << "CSePa_MainControls::Update() -> " << e.what() << std::endl;
        }
    }
    m_pRadar->update();
    m_pSlider->SetValueFraction(m_pImage->ZoomSliderPosition(), true);
    // The 1:1 button is disabled when the zoom already equals the one-to-one zoom within a small
    // tolerance.
    m_p1To1->setEnabled(std::fabs(m_pImage->Zoom() - m_pImage->ZoomForPixelSize(1.0f)) > 1.1920929e-6f);
    // The panel is disabled in mode 7 or when the central page is not 0.
    setEnabled(m_pDialog->Painter()->Mode() != 7 && m_pDialog->CentralPage() == 0);
}
