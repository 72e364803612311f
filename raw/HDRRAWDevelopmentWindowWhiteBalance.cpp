// The white-balance section: a light-source preset, a pick on the strip or a
// typed temperature chooses m_fColorTemperature (-1: automatic). The hidden
// last row of the list stands for a picked or typed temperature.
#include "HDRRAWDevelopmentWindow.h"

#include "HDRWhiteBalanceLabel.h"
#include "HDRWhiteBalanceSpinBox.h"

#include "engine/pixels/MP_ColorFields.h"
#include "engine/pixels/MP_Statistics.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_StyleTheme.h"

#include <QImage>
#include <QListWidget>

#include <algorithm>

namespace {
// The strip's temperature range. setColorTemperature maps a temperature into it as 0..1.
// HDRWhiteBalanceLabel::pick uses the same 1000 K start and 15500 K span, so both must change
// together.
constexpr float kMinimumKelvin = 1000.0f;
constexpr float kMaximumKelvin = 16500.0f;
constexpr int kStripWidth = 100;
constexpr int kStripHeight = 30;

// Zero-sized arrows hide the spin box's step buttons. The string is appended to every style the
// field gets.
const char* const kHiddenButtons =
    " QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
} // namespace

// The preset's temperature is stored under Qt::UserRole, and whiteBalanceSelected(int) reads it
// back as an int.
QListWidgetItem* HDRRAWDevelopmentWindow::createWhiteBalanceItem(const QString& text, int kelvin)
{
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, kelvin);
    return item;
}

void HDRRAWDevelopmentWindow::setColorTemperature(float kelvin)
{
    // f is the position on the strip. For example, 5000 K gives (5000 - 1000) / 15500 ≈ 0.258.
    const float f = (kelvin - kMinimumKelvin) / (kMaximumKelvin - kMinimumKelvin);
    QImage strip(kStripWidth, kStripHeight, QImage::Format_ARGB32);
    // The stored temperature is whatever the drawing call returns, so callers read
    // m_fColorTemperature back rather than reuse their argument. The pixel stride of kStripWidth
    // matches an ARGB32 row of 100 pixels.
    m_fColorTemperature = MP_DrawColorTemperatureScale(reinterpret_cast<uint32_t*>(strip.bits()), kStripWidth,
                                                       kStripHeight, kStripWidth, kMinimumKelvin, kMaximumKelvin, f);
    const CThreadSafePixmap pixmap(&strip);
    m_pWhiteBalanceLabel->setPixmap(pixmap.m_Pixmap);
}

void HDRRAWDevelopmentWindow::applyWhiteBalanceSpinBoxStyle(bool numberShown)
{
    // When numberShown is false the digits turn transparent, so the field keeps its value but
    // shows nothing.
    const QString colour = numberShown ? "QSpinBox { color: #STYLE_TEXTCOLOR; }" : "QSpinBox { color: transparent; }";
    const QString style = colour + kHiddenButtons +
                          " QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                          "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
    // The theme replaces the #STYLE_... placeholders with its colours.
    m_pWhiteBalanceSpinBox->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(style, GUI::eSTYLE_ALLGROUPS));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // This rejects -1 (no current row) and the hidden last row, so selecting the row that stands
    // for a picked or typed temperature loads no preset value.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1)
        return;
    const float kelvin = float(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toInt());
    setColorTemperature(kelvin);
    m_pWhiteBalanceSpinBox->setValue(int(m_fColorTemperature));
    // Row 0 hides the number; every other preset shows it.
    applyWhiteBalanceSpinBoxStyle(row != 0);
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 fValue)
{
    // Picks beyond the strip's edges are clamped into 1000..16500 K before drawing.
    setColorTemperature(std::clamp(fValue, kMinimumKelvin, kMaximumKelvin));
    // The hidden last row marks a picked temperature, and whiteBalanceSelected(int) ignores that
    // row.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    // int() truncates the stored temperature, for example 8749.9 becomes 8749.
    m_pWhiteBalanceSpinBox->setValue(int(m_fColorTemperature));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    // The field's value is passed on unclamped. The current row then moves to the hidden row that
    // stands for a typed temperature.
    setColorTemperature(float(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    // While the value is being edited, the field gets plain black text and hidden buttons, without
    // the theme's placeholders or tooltip style.
    m_pWhiteBalanceSpinBox->setStyleSheet(QString("QSpinBox { color: black; }") + kHiddenButtons);
}
