/*
 * Builds the "Optionen" section with a zoom slider and a brightness slider, both added to the
 * section's inner widget by AddSlider. Moving a slider passes its fraction to the window's large
 * view, if there is one, and emits SigUpdate. SyncWithImage sets the sliders back from the view's
 * zoom and gamma.
 */
#include "CRawModuleOptionsAera.h"

#include "CRawModule.h"
#include "CRawModuleAeraFrame.h"
#include "CRawModuleImage.h"
#include "CRawModuleValueControls.h"

#include "toolkit/GUI_CSlider.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

float RawModuleBrightnessFraction(float fGamma)
{
    // This is the inverse of the view's brightness rule. Gamma 1 gives (1 - 0.6) / 0.8 = 0.5, the
    // slider's default. Gamma 0.36 (square root 0.6) gives 0, gamma 3.8416 (fourth root 1.4) gives
    // 1, and anything beyond is clamped.
    const float p = fGamma >= 1.0f ? 0.25f : 0.5f;
    return std::clamp((std::pow(fGamma, p) - 0.6f) / 0.79999995f, 0.0f, 1.0f);
}

CRawModuleOptionsAera::CRawModuleOptionsAera(CRawModule* parent) : HDRCollapsible(parent), m_pWindow(parent)
{
    QVBoxLayout* layout = SetUpRawModuleAera(this, tr("Optionen"));
    QWidget* inner = layout->parentWidget();
    m_pZoomSlider = AddSlider(inner, tr("Zoom"), "stop:0 #3f3f3f, stop:1 #bfbfbf", 0.0f,
                              tr("tooltip Raw Adjust Window Zoom"));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
    m_pBrightnessSlider = AddSlider(inner, tr("Helligkeit"), "stop:0 #0f0f0f, stop:1 #efefef", 0.5f,
                                    tr("tooltip Raw Adjust Window Brightness"));
    connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
    layout->addSpacing(2);
}

GUI::CSlider* CRawModuleOptionsAera::AddSlider(QWidget* inner, const QString& title, const char* gradient,
                                               float fraction, const QString& toolTip)
{
    auto* row = new QHBoxLayout;
    row->addSpacing(2);
    auto* slider = new GUI::CSlider(inner, title, "-", "+");
    slider->SetGrooveGradient(QString::fromLatin1(gradient));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->SetDefaultFraction(fraction);
    slider->SetValueFraction(fraction, true);
    slider->SetTracking(true);
    slider->setToolTip(RawModuleToolTip(toolTip));
    row->addWidget(slider);
    // This relies on the inner widget having a QVBoxLayout, the layout SetUpRawModuleAera returned
    // at construction.
    static_cast<QVBoxLayout*>(inner->layout())->addLayout(row);
    return slider;
}

void CRawModuleOptionsAera::OnZoom()
{
    // Without a large view only the update signal goes out.
    if (m_pWindow->m_pImage)
        m_pWindow->m_pImage->SetZoomFraction(m_pZoomSlider->ValueFraction());
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness()
{
    if (m_pWindow->m_pImage)
        m_pWindow->m_pImage->SetBrightness(m_pBrightnessSlider->ValueFraction());
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::SyncWithImage()
{
    const CRawModuleImage* image = m_pWindow->m_pImage;
    if (!image)
        return;
    // The zoom slider is disabled when the view cannot zoom.
    m_pZoomSlider->SetValueFraction(image->ZoomFraction(), true);
    m_pZoomSlider->SetControlsEnabled(image->CanZoom());
    m_pBrightnessSlider->SetValueFraction(RawModuleBrightnessFraction(image->m_fGamma), true);
}
