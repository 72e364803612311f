/*
 * Builds a composite slider: an inner bar with a spin box, a title, a unit and two end labels, on
 * top of the outer QAbstractSlider whose value is the authority. Values are held multiplied by
 * m_iScale, and the spin box shows them divided back. Each change, from the bar, the spin box or
 * the setters, goes through applyValue, which snaps the value and sets all three parts with their
 * signals blocked. emitIfChanged then emits valueUpdated only when the bar's value differs from
 * the last one emitted. Fonts and the field style wait for the first show; a radius slider
 * rescales its range on each paint.
 */
#include "HDRSlider.h"

#include "GUI_Screen.h"
#include "GUI_SliderWheel.h"
#include "GUI_TimeSource.h"
#include "GUI_ValueRules.h"
#include "HDRInnerSlider.h"
#include "Helper_Numbers.h"

#include "engine/core/MP_State.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// Zero-size arrow buttons, so the field shows only the number.
const char* const kNoButtonsRule =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
// Two presses on the bar within this many milliseconds count as a double press.
const double kDoublePressMs = 200.0;
// The innermost memo of this thread; memos nest as a stack through m_pOuter.
thread_local HDRSlider::CFieldWidthMemo* t_pFieldWidthMemo = nullptr;

QHBoxLayout* tightRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

void setFontSize(QLabel* label, int pixels)
{
    if (label && pixels > 0)
        label->setStyleSheet(QString("font: %1px;").arg(pixels));
}
} // namespace

HDRSlider::HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
                     const QString& unit, int minimum, int maximum, int singleStep, int snap, bool liveUpdate,
                     const QString& gradientStops, bool centred, int scale)
    : QAbstractSlider(parent)
{
    setup(title, leftText, rightText, unit, minimum, maximum, singleStep, snap, liveUpdate, gradientStops, centred,
          true, scale);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
                     bool centred)
    : QAbstractSlider(parent)
{
    setup(title, leftText, rightText, tr("%"), 0, 100, 5, 1, false, " ", centred, true, 1);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText) : QAbstractSlider(parent)
{
    setup("UNDEFINED", leftText, rightText, "UNDEFINED", 0, 100, 5, 1, false, " ", false, false, 1);
}

HDRSlider::~HDRSlider() = default;

// Construction pushes the memo and destruction pops it, so while a memo lives, sliders built on
// the same thread share the field widths they measured.
HDRSlider::CFieldWidthMemo::CFieldWidthMemo() : m_pOuter(t_pFieldWidthMemo)
{
    t_pFieldWidthMemo = this;
}

HDRSlider::CFieldWidthMemo::~CFieldWidthMemo()
{
    t_pFieldWidthMemo = m_pOuter;
}

int HDRSlider::fieldWidthHint() const
{
    CFieldWidthMemo* memo = t_pFieldWidthMemo;
    // Without a memo every slider measures its own field.
    if (!memo)
        return m_pSpinBox->sizeHint().width();
    // Fields with the same style, font and range measure alike, so the key holds exactly these.
    CFieldWidthMemo::Key key{m_pSpinBox->style(), m_pSpinBox->font().key(), m_pSpinBox->minimum(),
                             m_pSpinBox->maximum()};
    const auto known = memo->m_Widths.find(key);
    if (known != memo->m_Widths.end())
        return known->second;
    const int width = m_pSpinBox->sizeHint().width();
    memo->m_Widths.emplace(std::move(key), width);
    return width;
}

void HDRSlider::setup(const QString& title, const QString& leftText, const QString& rightText, const QString& unit,
                      int minimum, int maximum, int step, int snap, bool liveUpdate,
                      const QString& gradientStops, bool centred, bool valueRow, int scale)
{
    // A scale below 1 is raised to 1. Example: range 0..100 with scale 10 gives an outer range of
    // 0..1000 and a spin box range of 0..100.
    m_iScale = std::max(1, scale);
    m_iBaseMinimum = minimum * m_iScale;
    m_iBaseMaximum = maximum * m_iScale;
    setRange(m_iBaseMinimum, m_iBaseMaximum);
    m_bLiveUpdate = liveUpdate;
    m_Title = title;
    m_Unit = unit;
    m_iTitleFont = GUI::PerScreenClass(12, 14, 16);
    m_iUnitFont = GUI::PerScreenClass(10, 12, 14);
    m_iLeftFont = GUI::PerScreenClass(9, 11, 13);
    m_iRightFont = m_iLeftFont;

    // A step of 5 means the automatic step, derived from the span; any other step is multiplied by
    // the scale.
    setSingleStep(step == 5 ? autoSingleStep() : step * m_iScale);
    setPageStep(0);
    // The default starts at the middle of the range: 0..1000 gives 500.
    setDefaultFraction(0.5f);
    // A snap of 0 or below becomes 1, which means no snapping.
    m_iSnap = snap == 0 ? 1 : std::max(1, snap);

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* valueRowLayout = tightRow();
    QHBoxLayout* barRow = tightRow();
    column->addLayout(valueRowLayout);
    column->addLayout(barRow);

    m_pLeftLabel = new QLabel(leftText, this);
    m_pRightLabel = new QLabel(rightText, this);
    m_pTitleLabel = new QLabel(title, this);
    m_pUnitLabel = new QLabel(unit, this);
    m_pSpinBox = new GUI::CSpinBox(this);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setRange(m_iBaseMinimum / m_iScale, m_iBaseMaximum / m_iScale);
    m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSpinBox->setKeyboardTracking(false);
    if (MP_UI_GetScreenWidth() >= 3840)
        m_pSpinBox->setFixedHeight(26);

    valueRowLayout->addWidget(m_pLeftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    if (centred)
    {
        auto* group = tightRow();
        m_pSpacerLeft = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_pSpacerRight = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        // The field is at least the screen-class width, or wider when the widest value of the
        // range needs it.
        m_pSpinBox->setFixedWidth(std::max(GUI::PerScreenClass(48, 56, 65), fieldWidthHint()));
        m_pSpinBox->setAlignment(m_pSpinBox->alignment() | Qt::AlignVCenter);
        group->addStretch(8);
        group->addWidget(m_pTitleLabel, 0, Qt::AlignVCenter);
        group->addSpacerItem(m_pSpacerLeft);
        group->addWidget(m_pSpinBox);
        group->addSpacerItem(m_pSpacerRight);
        group->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
        group->addStretch(8);
        valueRowLayout->addLayout(group);
    }
    else
    {
        m_pTitleLabel->setMinimumWidth(GUI::PerScreenClass(98, 106, 115));
        // The screen-class width, or more where the range's widest value needs it.
        m_pSpinBox->setFixedWidth(std::max(GUI::ScaleToScreen(40, 1.5f), fieldWidthHint()));
        valueRowLayout->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        valueRowLayout->addSpacing(2);
        valueRowLayout->addWidget(m_pSpinBox);
        valueRowLayout->addSpacing(2);
        valueRowLayout->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    valueRowLayout->addWidget(m_pRightLabel, 0, Qt::AlignRight | Qt::AlignBottom);
    // Without the value row the title, field and unit are hidden, and only the end labels and the
    // bar remain.
    if (!valueRow)
    {
        m_pTitleLabel->hide();
        setSpinBoxVisible(false);
    }

    m_pSlider = new _QSlider(this);
    m_pSlider->setFixedHeight(14);
    // The inner bar shares the outer range in scaled units, so values pass between them unchanged.
    m_pSlider->setRange(minimum * m_iScale, maximum * m_iScale);
    m_pSlider->setSingleStep(singleStep());
    m_pSlider->setPageStep(pageStep());
    m_pSlider->setTracking(true);
    setGrooveGradient(gradientStops);
    barRow->addWidget(m_pSlider);

    // Field edits go through spinboxUpdated. A bar change first updates the field and then runs
    // sliderUpdated; a release also runs sliderUpdated, and a press checks for a double press.
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

int HDRSlider::autoSingleStep() const
{
    static const struct
    {
        int from;
        int step;
    } steps[] = {{6000, 8000}, {3000, 4000}, {1500, 2000}, {750, 1000}, {375, 500}, {175, 250}, {75, 100},
                 {37, 50},     {16, 25},     {8, 10},      {3, 5},      {2, 2}};
    // Example: span 100 gives n = trunc(5 + 0.1) = 5, and the first entry with from ≤ 5 is {3, 5},
    // so the step is 5 × scale. Span 10 gives n = 0, no entry matches, and the step is the scale.
    const int span = maximum() / m_iScale - minimum() / m_iScale;
    const int n = int(std::trunc(float(span) / 20.0f + 0.1f));
    for (const auto& s : steps)
        if (n >= s.from)
            return m_iScale * s.step;
    return m_iScale;
}

int HDRSlider::snapped(int value) const
{
    if (m_iSnap <= 1)
        return value;
    // Nearest multiple; a value halfway between two goes to the larger one.
    const int64_t s = m_iSnap;
    // Example with snap 10: 15 gives twice = 40 and q = 2, so 20. -15 gives twice = -20 and q = -1
    // exactly, so -10. -16 gives twice = -22; the division truncates to -1, and the non-zero
    // remainder of a negative value lowers q to -2, so -20.
    const int64_t twice = 2 * int64_t(value) + s;
    int64_t q = twice / (2 * s);
    if (twice % (2 * s) != 0 && twice < 0)
        --q;
    // Computed in 64 bits and clamped back into int, so large values and snaps cannot overflow.
    return int(std::clamp<int64_t>(q * s, INT_MIN, INT_MAX));
}

int HDRSlider::toSpinBox(int value) const
{
    // Rounds half up: with scale 10, the value 15 shows 2 and -15 shows -1.
    return int(std::floor(double(value) / double(m_iScale) + 0.5));
}

void HDRSlider::applyValue(int value)
{
    const int v = snapped(value);
    // All three parts are blocked, so setting each other causes no loops and no emissions; the
    // caller decides what to emit.
    const QSignalBlocker self(this);
    const QSignalBlocker spin(m_pSpinBox);
    const QSignalBlocker bar(m_pSlider);
    setValue(v);
    // Read back through value(), which the outer slider bounds to its range, so the field and the
    // bar get the bounded value.
    m_pSpinBox->setValue(toSpinBox(this->value()));
    m_pSlider->setValue(this->value());
}

void HDRSlider::setDefaultValue(int value)
{
    // The default stays within the current range.
    m_iDefaultValue = Helper::Clamp(value, minimum(), maximum());
}

float HDRSlider::defaultFraction() const
{
    // An empty range has no fraction; it reads as the start.
    const int span = maximum() - minimum();
    if (span == 0)
        return 0.0f;
    return float(double(m_iDefaultValue - minimum()) / double(span));
}

void HDRSlider::setDefaultFraction(float f)
{
    // Truncates: a range of 0..9 at 0.5 gives 4.
    setDefaultValue(minimum() + int(std::trunc(double(maximum() - minimum()) * double(f))));
}

void HDRSlider::setDefaultFractionRounded(float f)
{
    setDefaultValue(minimum() + Helper::Round(float(maximum() - minimum()) * f));
}

void HDRSlider::resetToDefault()
{
    applyValue(m_iDefaultValue);
    // Forgets the last emitted value; resetToDefault itself emits nothing.
    m_iLastEmitted = kNothingEmitted;
}

float HDRSlider::valueFraction() const
{
    const int span = maximum() - minimum();
    if (span == 0)
        return 0.0f;
    return float(double(value() - minimum()) / double(span));
}

float HDRSlider::valueFractionClamped() const
{
    if (maximum() - minimum() <= 0)
        return 0.0f;
    return std::clamp(valueFraction(), 0.0f, 1.0f);
}

void HDRSlider::setValueFraction(float f)
{
    const double clamped = std::clamp(double(f), 0.0, 1.0);
    // One extra interval (scale/100, at least 1) is added before truncation. With 0..100, scale 1
    // and f 0.5 this gives trunc(50.5) = 50; f 1 gives 101, which the outer slider bounds to 100.
    const double intervals = double(maximum() - minimum()) + double(std::max(1, m_iScale / 100));
    applyValue(minimum() + int(std::trunc(intervals * clamped)));
}

void HDRSlider::initValueFraction(float f)
{
    setValueFraction(f);
    // Records the new value as already emitted, so setting it up this way raises no valueUpdated
    // on the next check.
    m_iLastEmitted = m_pSlider->value();
}

void HDRSlider::setValueFractionRounded(float f)
{
    applyValue(Helper::Clamp(minimum() + Helper::Round(float(maximum() - minimum()) * f), minimum(), maximum()));
}

void HDRSlider::setEnabledSilently(bool enabled)
{
    {
        const QSignalBlocker blocker(this);
        setEnabled(enabled);
    }
    // Restyles the field so that a disabled slider hides its number and an enabled one shows it.
    applySpinBoxStyle(true);
}

void HDRSlider::setSpinBoxVisible(bool visible)
{
    m_pSpinBox->setVisible(visible);
    m_pUnitLabel->setVisible(visible);
    // With the field hidden the spacers shrink to 0, so the title and the unit close up.
    const int width = visible ? 4 : 0;
    for (QSpacerItem* spacer : {m_pSpacerLeft, m_pSpacerRight})
        if (spacer)
            spacer->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (layout())
        layout()->invalidate();
}

void HDRSlider::setGrooveGradient(const QString& stops)
{
    // An empty or one-character text leaves the groove as it is; the shorter constructors pass a
    // single space.
    if (stops.size() > 1)
        m_pSlider->setStyleSheet("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " +
                                 stops + "); }");
}

void HDRSlider::setTitle(const QString& title)
{
    m_Title = title;
    m_pTitleLabel->setText(title);
}

QString HDRSlider::title() const
{
    return m_Title;
}

void HDRSlider::emitIfChanged()
{
    // Compares the inner bar's value, which applyValue has set equal to the outer one.
    const int inner = m_pSlider->value();
    if (inner != m_iLastEmitted)
    {
        m_iLastEmitted = inner;
        emit valueUpdated();
    }
}

void HDRSlider::sliderUpdated()
{
    const bool dragging = m_pSlider->isSliderDown();
    // While dragging, the value is taken only with live update; on a release or a move that is not
    // a drag it is always taken.
    if (!dragging || m_bLiveUpdate)
    {
        applyValue(m_pSlider->value());
        emitIfChanged();
    }
    // The end of a gesture gives controlFinished; a live drag step gives controlUpdated.
    if (!dragging)
        emit controlFinished();
    else if (m_bLiveUpdate)
        emit controlUpdated();
}

void HDRSlider::updateSpinBoxValue(int value)
{
    const QSignalBlocker blocker(m_pSpinBox);
    m_pSpinBox->setValue(toSpinBox(value));
}

void HDRSlider::spinboxUpdated()
{
    // The field's whole number is scaled back: with scale 10, field 7 gives 70.
    applyValue(m_pSpinBox->value() * m_iScale);
    const QSignalBlocker blocker(m_pSpinBox);
    // The field stays blocked while valueUpdated goes out, so receivers that change the slider do
    // not re-enter through the field's signal.
    emitIfChanged();
    emit controlFinished();
}

void HDRSlider::sliderClicked()
{
    const double now = GUI::NowMs();
    // A first press has no earlier time to compare. With reset enabled, a second press within 200
    // ms resets the value.
    if (m_bResetOnDoublePress && m_LastPressMs && now - *m_LastPressMs <= kDoublePressMs)
        resetToDefault();
    m_LastPressMs = now;
}

void HDRSlider::applySpinBoxStyle(bool withColour)
{
    // The first show styles the field itself and replaces what is set before
    // it; a sheet set on a field that was already measured restyles it, which
    // costs every slider of every hidden page at start-up.
    if (!m_bFontsApplied)
        return;
    QString style = kNoButtonsRule;
    // A disabled field is coloured only when asked to; showEvent passes false.
    if (withColour && !isEnabled())
    {
        // The number is drawn in the field's background colour, so a disabled
        // slider shows no value.
        const QColor c = m_pSpinBox->palette().color(m_pSpinBox->backgroundRole());
        style += QString(" QSpinBox { color : rgba( %1, %2, %3, %4 ); }")
                     .arg(c.red())
                     .arg(c.green())
                     .arg(c.blue())
                     .arg(c.alpha());
    }
    GUI::SetStyleSheetIfChanged(m_pSpinBox, style);
}

void HDRSlider::showEvent(QShowEvent* event)
{
    // Runs once, on the first show, and only after the bar exists.
    if (!m_bFontsApplied && m_pSlider)
    {
        m_bFontsApplied = true;
        setFontSize(m_pTitleLabel, m_iTitleFont);
        setFontSize(m_pUnitLabel, m_iUnitFont);
        setFontSize(m_pLeftLabel, m_iLeftFont);
        setFontSize(m_pRightLabel, m_iRightFont);
        applySpinBoxStyle(false);
    }
    QAbstractSlider::showEvent(event);
}

void HDRSlider::followKernelMultiplier()
{
    // The new maximum is the multiplier times the base maximum times 2, rounded: multiplier 1.5
    // with base maximum 100 gives 300.
    const int newMaximum =
        int(std::trunc(double(MP_UI_GetUnitKernelMultiplier()) * double(m_iBaseMaximum) * 2.0 + 0.5));
    const int oldMaximum = maximum();
    if (newMaximum == oldMaximum)
        return;
    const QSignalBlocker self(this);
    const QSignalBlocker spin(m_pSpinBox);
    const QSignalBlocker bar(m_pSlider);
    // The fraction is taken before the range changes, so the position keeps its proportion.
    const float f = valueFraction();
    setRange(m_iBaseMinimum, newMaximum);
    // The default scales by the same ratio: base range 0..100, default 50, old maximum 200 and new
    // maximum 300 give 75.
    if (oldMaximum > 0)
        setDefaultValue(int(std::trunc(double(m_iDefaultValue - m_iBaseMinimum) * double(newMaximum) /
                                           double(oldMaximum) +
                                       double(m_iBaseMinimum) + 0.5)));
    m_pSlider->setRange(minimum(), maximum());
    m_pSpinBox->setRange(minimum() / m_iScale, maximum() / m_iScale);
    setValueFraction(f);
}

void HDRSlider::paintEvent(QPaintEvent* event)
{
    // A radius slider follows the multiplier lazily; it checks it on every paint.
    if (m_bIsRadius)
        followKernelMultiplier();
    QAbstractSlider::paintEvent(event);
}

void HDRSlider::wheelEvent(QWheelEvent* event)
{
    // With the focus on the widget itself the step goes to the bar, so spin
    // box, value and signals follow as for any other move of the bar.
    GUI::SliderWheel(this, m_pSlider, event);
}
