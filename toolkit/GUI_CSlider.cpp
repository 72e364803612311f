/*
 * Combines a COpacitySlider, labels for ends, title and unit, and an optional CSpinBoxExt into one
 * value control. m_iValue holds the value, and ApplyValue keeps slider and spin box on it.
 * announce emits SigValueChanged when the value moves away from the last announced one. finish
 * emits SigControlFinished once after such an emission. User edits arrive through SliderUpdated
 * and SpinBoxUpdated, which hold back finish while the handle is dragged.
 */
#include "GUI_CSlider.h"

#include "GUI_OpacitySlider.h"
#include "GUI_OpacityWidgets.h"
#include "GUI_Screen.h"
#include "GUI_SpinBoxExt.h"
#include "Helper_Numbers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <iostream>

namespace GUI {
namespace {
COpacityLabel* fontLabel(const QString& text, int pixels, QWidget* parent)
{
    auto* label = new COpacityLabel(text, parent);
    label->m_StyleSheet = QString("font: %1px;").arg(pixels);
    return label;
}

QHBoxLayout* tightRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}
} // namespace

CSlider::CSlider(QWidget* parent, const QString& title, const QString& minimumText, const QString& maximumText)
    : QWidget(parent)
{
    // Without a spin box the range is fixed at 0..100, so the handle starts at 50.
    Init(title, minimumText, maximumText, QString(), 0, 100, false, 0);
}

CSlider::CSlider(QWidget* parent, const QString& title, const QString& minimumText, const QString& maximumText,
                 const QString& unit, int minimum, int maximum, int spinBoxWidth)
    : QWidget(parent)
{
    Init(title, minimumText, maximumText, unit, minimum, maximum, true, spinBoxWidth);
}

void CSlider::Init(const QString& title, QString minimumText, QString maximumText, const QString& unit, int minimum,
                   int maximum, bool withSpinBox, int spinBoxWidth)
{
    // Empty end texts show the range numbers themselves.
    if (minimumText.isEmpty())
        minimumText = QString::number(minimum);
    if (maximumText.isEmpty())
        maximumText = QString::number(maximum);
    // The start value is the integer midpoint, e.g. 0..255 gives 127; the announced value equals
    // it, so nothing is reported until the value leaves it.
    const int mid = (minimum + maximum) / 2;
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_iValue = mid;
    m_iAnnouncedValue = mid;
    m_bWithSpinBox = withSpinBox;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    QHBoxLayout* left = tightRow();
    QHBoxLayout* middle = tightRow();
    QHBoxLayout* right = tightRow();
    QHBoxLayout* barRow = tightRow();
    grid->addLayout(left, 0, 0);
    grid->addLayout(middle, 0, 1);
    grid->addLayout(right, 0, 2);
    column->addSpacing(4);
    column->addLayout(grid);
    column->addLayout(barRow);

    const int endFont = PerScreenClass(9, 11, 13);
    m_pMinimumLabel = fontLabel(minimumText, endFont, this);
    m_pMaximumLabel = fontLabel(maximumText, endFont, this);
    m_pTitleLabel = fontLabel(title, PerScreenClass(12, 14, 16), this);

    left->addWidget(m_pMinimumLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    left->addStretch();
    // With a spin box the title moves to the left cell beside the minimum label and the middle
    // cell keeps only a spacing; without one the title sits centred in the middle cell.
    if (withSpinBox)
    {
        middle->addSpacing(2);
        left->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pUnitLabel = fontLabel(unit, PerScreenClass(10, 12, 14), this);
        m_pSpinBox = new CSpinBoxExt(this, minimum, maximum);
        if (spinBoxWidth > 0)
            m_pSpinBox->setFixedWidth(ScaleToScreen(spinBoxWidth, 1.5f));
        m_pSpinBox->SetValue(mid, true);
        right->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        right->addSpacing(2);
        right->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
    }
    else
    {
        middle->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    }
    right->addStretch();
    right->addWidget(m_pMaximumLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(minimum, maximum, this);
    m_pSlider->SetValue(mid, true);
    barRow->addWidget(m_pSlider);
    // Both value changes and the handle's release come to SliderUpdated; the release is what lets
    // finish run after a drag.
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    // Example: 0..100 spans 100, which reaches 60 but not 150, giving step 5.
    m_pSlider->setSingleStep(Helper::Clamp(AutoSingleStep(), 1, 1000));
    SetOpacity(1.0f);
}

int CSlider::AutoSingleStep() const
{
    static const struct
    {
        int from;
        int step;
    } steps[] = {{15000, 1000}, {7500, 500}, {3000, 250}, {1500, 100}, {750, 50},
                 {300, 25},     {150, 10},   {60, 5},     {30, 2}};
    const int span = m_iMaximum - m_iMinimum;
    // The table must stay in descending order because the first threshold the span reaches wins;
    // spans below 30 step by 1.
    for (const auto& s : steps)
        if (span >= s.from)
            return s.step;
    return 1;
}

bool CSlider::ApplyValue(int value, bool silent)
{
    // The clamped value goes to both controls; a true return from either, or a new m_iValue,
    // counts as a change.
    const int clamped = Helper::Clamp(value, m_iMinimum, m_iMaximum);
    bool changed = m_pSlider->SetValue(clamped, silent);
    if (m_pSpinBox && m_pSpinBox->SetValue(clamped, silent))
        changed = true;
    if (clamped != m_iValue)
    {
        m_iValue = clamped;
        changed = true;
    }
    return changed;
}

void CSlider::announce(bool silent)
{
    // A silent call still records the value as announced and sets no pending finish, so a later
    // edit back to that value is not reported.
    if (m_iValue == m_iAnnouncedValue)
        return;
    m_iAnnouncedValue = m_iValue;
    if (silent)
        return;
    // Marks that finish owes one SigControlFinished for this change.
    m_bFinishPending = true;
    emit SigValueChanged();
}

void CSlider::finish(bool silent)
{
    if (!m_bFinishPending)
        return;
    m_bFinishPending = false;
    if (!silent)
        emit SigControlFinished();
}

void CSlider::SetValue(int value, bool silent)
{
    // Nothing is announced when neither control nor m_iValue changed; otherwise a programmatic set
    // reports the change and the finish together.
    if (!ApplyValue(value, silent))
        return;
    announce(silent);
    finish(silent);
}

void CSlider::SetValueFraction(float fraction, bool silent)
{
    SetValue(Helper::Interpolate(m_iMinimum, m_iMaximum, fraction), silent);
}

float CSlider::ValueFraction() const
{
    const int span = m_iMaximum - m_iMinimum;
    // An empty or inverted range gives 0; example: 0..200 with value 50 gives 0.25.
    if (span <= 0)
        return 0.0f;
    return Helper::Clamp(float(m_iValue - m_iMinimum) / float(span), 0.0f, 1.0f);
}

void CSlider::SetDefaultFraction(float fraction)
{
    m_pSlider->SetDefaultValue(Helper::Interpolate(m_iMinimum, m_iMaximum, fraction));
}

void CSlider::SetDefaultValue(int value) { m_pSlider->SetDefaultValue(value); }

void CSlider::SetNeutralFraction(float fraction)
{
    m_pSlider->SetNeutralValue(Helper::Interpolate(m_iMinimum, m_iMaximum, fraction));
}

void CSlider::SetTracking(bool on)
{
    m_bTracking = on;
}

void CSlider::SetColorMarking(bool on)
{
    m_pSlider->m_bColorMarking = on;
}

void CSlider::SetColor(const QColor& colour)
{
    m_pSlider->m_Color = colour;
}

void CSlider::SetGrooveGradient(const QString& stops)
{
    m_pSlider->SetGrooveGradient(stops);
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    m_pSlider->triggerAction(action);
}

void CSlider::SetControlsEnabled(bool on)
{
    m_pSlider->setEnabled(on);
    if (m_pSpinBox)
        m_pSpinBox->setEnabled(on);
}

bool CSlider::IsAtNeutral() const
{
    // False whenever colour marking is off, whatever the value.
    return m_pSlider->m_bColorMarking && m_pSlider->value() == m_pSlider->NeutralValue();
}

void CSlider::SetOpacity(float opacity)
{
    // A slider with a spin box never fades: a half-visible number reads wrong.
    if (m_bWithSpinBox)
        opacity = 1.0f;
    // Skips null widgets and ones already at this opacity, so repaint(), which paints at once,
    // runs only on a real change.
    const auto apply = [opacity](auto* widget) {
        if (!widget || widget->m_fOpacity == opacity)
            return;
        widget->m_fOpacity = opacity;
        widget->repaint();
    };
    apply(m_pMinimumLabel);
    apply(m_pMaximumLabel);
    apply(m_pTitleLabel);
    apply(m_pUnitLabel);
    apply(m_pSlider);
}

void CSlider::SingleStepMinus()
{
    // A disabled slider ignores these steps.
    if (m_pSlider->isEnabled())
        m_pSlider->SingleStepMinus();
}

void CSlider::SingleStepPlus()
{
    if (m_pSlider->isEnabled())
        m_pSlider->SingleStepPlus();
}

void CSlider::editUpdated()
{
    // With the handle not held, an edit is reported and finished at once; while it is dragged,
    // only tracking reports it and finish waits for the release. Example: without tracking, a drag
    // from 10 to 40 emits nothing until release, then SigValueChanged and SigControlFinished once
    // each.
    if (!m_pSlider->isSliderDown())
    {
        announce(false);
        finish(false);
    }
    else if (m_bTracking)
    {
        announce(false);
    }
}

void CSlider::SliderUpdated()
{
    // Applied silently so pushing the value back into slider and spin box does not re-enter these
    // slots; the signals come from editUpdated.
    ApplyValue(m_pSlider->value(), true);
    editUpdated();
}

void CSlider::SpinBoxUpdated()
{
    // The spin box's value takes the same path as a slider move.
    ApplyValue(m_pSpinBox->value(), true);
    editUpdated();
}

bool CSlider::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Other key presses return false without reaching QWidget::event, so this widget's own key
        // handlers never see them.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Return or Enter while the spin box has focus moves focus to the slider; the key is
        // consumed in either case.
        if (m_pSpinBox && m_pSpinBox->hasFocus())
        {
            m_pSlider->setFocus(Qt::OtherFocusReason);
            std::cout << "GUI::CSlider::event() -> Focus of spinbox removed." << std::endl;
        }
        event->accept();
        return true;
    }
    return QWidget::event(event);
}
} // namespace GUI
