/*
 * Builds the rotation row and relays its state. Toggles of the pick button go out as
 * SigPickRotate. Slider changes and values set from outside go out as SigControlUpdate. The circle
 * button's state is stored in m_bRotateCircle and announced with SigUpdate.
 */
#include "CRawModuleRotatePicker.h"

#include "CRawModuleControls.h"
#include "CRawModuleValueControls.h"

#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Screen.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

#include <iostream>

namespace {
// The item number under which CreateSlider makes the rotation slider and FindControl finds it
// again; both calls must use the same number.
constexpr int kRotationSliderItem = 71;
} // namespace

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* controls, int group,
                                               const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(controls, group, desc), m_pControls(controls)
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    const int side = GUI::ScaleToScreen(26, 1.0f);

    m_pPickButton = MakeRawModuleIconButton(
        this, "RAWhorizon", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true, QSize(side, side));
    row->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);

    AddRawModuleGap(row, this, 15, Qt::AlignLeft);
    // The row is built without a slider when the panel provides none.
    if (CRawModuleSlider* slider = controls->CreateSlider(kRotationSliderItem, group)) {
        row->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    AddRawModuleGap(row, this, 15, Qt::AlignRight);

    m_pCircleButton = MakeRawModuleIconButton(
        this, "RAWShowAngle", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"), true,
        QSize(side, side));
    row->addWidget(m_pCircleButton, 0, Qt::AlignRight);
    connect(m_pCircleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

int CRawModuleRotatePicker::CircleLineWidthForScreen(const QSize& screenSize)
{
    // Both sides must exceed 1920 by 1080: a 2560 by 1440 screen gives 3, while 1920 by 1080 or
    // 2560 by 1080 gives 1.
    return screenSize.width() > 1920 && screenSize.height() > 1080 ? 3 : 1;
}

void CRawModuleRotatePicker::SetDefaults()
{
    m_bRotateCircle = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen an empty size is passed, which gives width 1.
    m_iCircleLineWidth = CircleLineWidthForScreen(screen ? screen->size() : QSize());
}

void CRawModuleRotatePicker::UpdateControl()
{
    // Sets the button only when it differs, so no toggle is raised when the button already
    // matches.
    if (m_pCircleButton->isChecked() != m_bRotateCircle)
        GUI::SetChecked(m_pCircleButton, m_bRotateCircle, true);
}

void CRawModuleRotatePicker::OnControlUpdated()
{
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnPickRotate(bool bState)
{
    if (m_pPickButton->isChecked() != bState)
        GUI::SetChecked(m_pPickButton, bState, true);
    // Calls from elsewhere only move the button; only a toggle of the button itself is sent on, so
    // the state is not echoed back to its source.
    if (sender() == m_pPickButton)
        emit SigPickRotate(bState);
}

void CRawModuleRotatePicker::OnSetRotate(int iRotate)
{
    if (auto* slider = dynamic_cast<CRawModuleSlider*>(m_pControls->FindControl(kRotationSliderItem)))
        slider->SetValue(iRotate, true);
    // Sent even when the slider is not found.
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnRotateCircle(bool bState)
{
    std::cout << "CRawModuleRotatePicker::OnRotateCircle: " << bState << std::endl;
    m_bRotateCircle = bState;
    emit SigUpdate(4);
}
