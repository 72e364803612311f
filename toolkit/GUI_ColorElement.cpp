/*
 * Builds a row of three CSpinBoxExt fields for RGB or HSL, and optionally a square label that
 * shows the colour through a one-pixel pixmap stretched over it. m_Color is the one source of
 * truth: SetColor fills the fields and repaints without announcing. When the user edits any field,
 * all three values are read back, m_Color is rebuilt in the mode's model with full alpha, the
 * square is repainted and SigValueChanged is emitted. The square shows black while the widget is
 * disabled and repaints at each change of the enabled state.
 */
#include "GUI_ColorElement.h"

#include "GUI_Screen.h"
#include "GUI_SpinBoxExt.h"
#include "GUI_StyleTheme.h"

#include <QHBoxLayout>

#include <algorithm>
#include <iostream>

namespace GUI {
namespace {
// Hides the spin arrows so only the number and a 2px solid border remain; each field appends its
// own border colour rule after this.
const char* const kColorFieldBaseStyle = "QSpinBox::up-button { width: 0px; height: 0px; }"
                               "QSpinBox::down-button { width: 0px; height: 0px; }"
                               "QSpinBox { border-style: solid; border-width: 2px; }";

QString colorFieldBorderRule(const QColor& colour)
{
    return QString("QSpinBox:enabled { border-color: %1; }").arg(colour.name());
}

struct SColorFieldStyle
{
    int maximum;
    QString border;
};

// Mode 0 gives every field the range 0 to 255 with a plain border colour. Any other mode gets the
// HSL set: hue 0 to 359, then saturation and lightness 0 to 255, each with a gradient border;
// field picks the entry, 0 to 2.
SColorFieldStyle colorFieldStyle(int mode, int field)
{
    if (mode == 0) {
        const QRgb colours[3] = {0xBF2F2F, 0x1F6F1F, 0x3F3FDF};
        return {255, colorFieldBorderRule(QColor(colours[field]))};
    }
    switch (field) {
    case 0:
        return {359, "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, "
                     "stop: 0.00 #2f2faf, stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }"};
    case 1:
        return {255, "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, "
                     "stop: 0.00 #3f3f3f, stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }"};
    default:
        return {255, "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, "
                     "stop: 0.00 #3f3f3f, stop: 1.00 #bfbfbf); }"};
    }
}
} // namespace

CColorElement::CColorElement(int mode, bool withColorField, QWidget* parent) : QWidget(parent), m_iMode(mode)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Mode 2 (eFIELD_ONLY) and any unknown mode leave m_pFields null, which hasAllFields guards
    // for fillFields, SetReadOnly and OnComponentChanged.
    const bool withFields = mode == eRGB || mode == eHSL;
    if (withFields) {
        for (int i = 0; i < 3; ++i) {
            const SColorFieldStyle style = colorFieldStyle(mode, i);
            auto* field = new CSpinBoxExt(this, 0, style.maximum);
            field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            field->setAlignment(Qt::AlignRight);
            field->SetBaseStyle(kColorFieldBaseStyle + style.border);
            field->UpdateStyle();
            layout->addWidget(field);
            connect(field, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
            m_pFields[i] = field;
        }
        // Puts the initial black colour into the new fields.
        fillFields();
    }
    if (withColorField) {
        // The label is a fixed square that is scaled to the screen; setScaledContents stretches
        // the 1x1 pixmap over all of it.
        const int size = ScaleToScreen(20, 1.0f);
        if (withFields)
            layout->addSpacing(5);
        // The pixmap is owned through this raw pointer and is deleted in the destructor; the label
        // is a child widget, so Qt deletes it.
        m_pFieldPixmap = new QPixmap(1, 1);
        m_pColorField = new CNestedColorFieldLabel(this);
        m_pColorField->setFixedSize(size, size);
        m_pColorField->setScaledContents(true);
        layout->addWidget(m_pColorField);
        paintField();
    }
}

CColorElement::~CColorElement()
{
    delete m_pFieldPixmap;
}

bool CColorElement::hasAllFields() const
{
    return m_pFields[0] && m_pFields[1] && m_pFields[2];
}

void CColorElement::SetColor(const QColor& colour)
{
    // An unchanged colour causes no field writes and no repaint.
    if (colour == m_Color)
        return;
    m_Color = colour;
    fillFields();
    paintField();
}

void CColorElement::fillFields()
{
    if (!hasAllFields())
        return;
    int values[3] = {m_Color.red(), m_Color.green(), m_Color.blue()};
    if (m_iMode == eHSL) {
        // QColor reports hue -1 for greys, and the hue field starts at 0, so a grey shows hue 0.
        values[0] = std::max(m_Color.hslHue(), 0); // grey has hue -1
        values[1] = m_Color.hslSaturation(); // the HSL value, so the fields rebuild the colour
        values[2] = m_Color.lightness();
    }
    for (int i = 0; i < 3; ++i)
        m_pFields[i]->SetValue(values[i], true);
}

void CColorElement::paintField()
{
    if (!m_pColorField || !m_pFieldPixmap)
        return;
    // Black while disabled; changeEvent calls this again on EnabledChange so the square follows
    // the state.
    m_pFieldPixmap->fill(isEnabled() ? m_Color : QColor(Qt::black));
    m_pColorField->setPixmap(*m_pFieldPixmap);
}

void CColorElement::SetReadOnly(bool on)
{
    if ((m_iMode != eRGB && m_iMode != eHSL) || !hasAllFields())
        return;
    for (CSpinBoxExt* field : m_pFields)
        field->setReadOnly(on);
}

void CColorElement::OnComponentChanged()
{
    std::cout << "GUI::CColorElement::OnComponentChanged()" << std::endl;
    if (hasAllFields()) {
        const int a = m_pFields[0]->value();
        const int b = m_pFields[1]->value();
        const int c = m_pFields[2]->value();
        // The field ranges match what QColor expects here: 0 to 255 for each RGB part, and hue 0
        // to 359 with saturation and lightness 0 to 255 for HSL. Alpha is always set to opaque.
        if (m_iMode == eRGB)
            m_Color.setRgb(a, b, c, 255);
        else
            m_Color.setHsl(a, b, c, 255);
    }
    paintField();
    emit SigValueChanged();
}

void CColorElement::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && m_pColorField)
        paintField();
    QWidget::changeEvent(event);
}

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent* event)
{
    // Set at each show so the border picks up the theme's current background placeholder.
    setStyleSheet(StyleTheme().applyStylePlaceholders("border: 2px solid; border-color: #STYLE_BACKGROUND+1;",
                                                      eSTYLE_ALLGROUPS));
    QWidget::showEvent(event);
}
} // namespace GUI
