/*
 * A buttonless integer spin box with default and neutral values. Qt's valueChanged reaches
 * ValueChanged, which emits SigValueChanged only when the value differs from m_iLastEmittedValue;
 * SetValue shares that field through SetAnnouncedValue. UpdateStyle runs only while the box is
 * visible, and again in showEvent.
 */
#include "GUI_SpinBoxExt.h"

#include "GUI_ValueRules.h"

namespace GUI {
namespace {
// This is only the starting base style; UpdateStyle appends the marking rule to whatever base
// style is set at the time.
const char* const kNoButtons =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
}

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int minimum, int maximum)
    : CSpinBox(parent)
    , m_iDefaultValue((minimum + maximum) / 2)
    , m_iNeutralValue(m_iDefaultValue)
    , m_iLastEmittedValue(m_iDefaultValue)
    , m_BaseStyle(kNoButtons)
{
    setRange(minimum, maximum);
    setValue(m_iDefaultValue);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    // The connection is made last, so the constructor's own setValue never reaches ValueChanged.
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

CSpinBoxExt::~CSpinBoxExt() = default;

bool CSpinBoxExt::SetValue(int value, bool silent)
{
    if (!SetAnnouncedValue(this, value, silent, m_iLastEmittedValue, [this] { emit SigValueChanged(); }))
        return false;
    if (isVisible())
        UpdateStyle();
    return true;
}

void CSpinBoxExt::ResetToDefault(bool silent)
{
    if (value() != m_iDefaultValue)
        SetValue(m_iDefaultValue, silent);
}

void CSpinBoxExt::SetDefaultValue(int value)
{
    // Clamped against the range at call time; a later range change does not clamp it again.
    m_iDefaultValue = ClampToRange(value, minimum(), maximum());
}

void CSpinBoxExt::SetNeutralValue(int value)
{
    m_iNeutralValue = ClampToRange(value, minimum(), maximum());
}

bool CSpinBoxExt::IsDefault() const
{
    return value() == m_iDefaultValue;
}

bool CSpinBoxExt::IsAtNeutral() const
{
    // With colour marking off, no value counts as neutral.
    return m_bColorMarking && value() == m_iNeutralValue;
}

void CSpinBoxExt::SetColorMarking(bool on)
{
    m_bColorMarking = on;
}

void CSpinBoxExt::SetColor(const QColor& colour)
{
    m_Color = colour;
}

void CSpinBoxExt::SetBaseStyle(const QString& styleSheet)
{
    m_BaseStyle = styleSheet;
}

void CSpinBoxExt::UpdateStyle()
{
    QString style = m_BaseStyle;
    // The text is coloured only while marking is on and the value is away from neutral.
    if (m_bColorMarking && value() != m_iNeutralValue)
        style += FillColorTags("QSpinBox { color: COLOR_TAG; }", m_Color);
    SetStyleSheetIfChanged(this, style);
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyle();
    if (value() != m_iLastEmittedValue)
    {
        m_iLastEmittedValue = value();
        emit SigValueChanged();
    }
}

void CSpinBoxExt::showEvent(QShowEvent* event)
{
    UpdateStyle();
    QAbstractSpinBox::showEvent(event);
}
} // namespace GUI
