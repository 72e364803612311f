// The structure detection panel ("Struktur-Assistent") of the post-processing
// dock: eleven structure types, each naming up to four image categories with
// a strength slider, a smoothing slider and a show-detection toggle. Every
// change hands the whole settings record to the stacks of the presets and to
// the current stack. No processing step reads them yet, so a change
// recomputes the same image; the panel is never shown.
#include "HDRPostProcessingDockWidget.h"
#include "PPPanelLayout.h"

#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRSlider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// One category of a structure type: the slider's title and the end colour of
// its groove; a null groove leaves the groove as it is.
struct SStructureCategory
{
    // The source text of the slider title, translated in SetStructureTyp through StructureText.
    const char* title;
    // Six hex digits that SetStructureTyp appends after "stop:1 #" to build the slider's two-stop
    // groove gradient.
    const char* groove;
    // Copied into m_iStructureColors when the type is chosen and handed on with the settings; the
    // panel itself does not draw with it.
    int colour;
};

struct SStructureType
{
    const char* icon; // null: the button shows "-"
    const char* toolTip;
    SStructureCategory categories[4];
    // True for types 8, 9 and 10, whose fourth category is "leer"; SetStructureTyp then keeps the
    // fourth slider hidden.
    bool fourthHidden;
};

#define ZR_STRUCT(text) QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", text)
// Row index equals the type number and the index into m_pStructureTypButtons.
// InitializeStructureDetection creates buttons 0 to 10, and SetStructureTyp checks the type
// against the button array's size before it reads a row.
const SStructureType kStructureTypes[11] = {
    {nullptr, ZR_STRUCT("tooltip Struktur Typ keiner"),
     {{ZR_STRUCT("leer"), nullptr, 0xFFFFFF}, {ZR_STRUCT("leer"), nullptr, 0xFFFFFF},
      {ZR_STRUCT("leer"), nullptr, 0xFFFFFF}, {ZR_STRUCT("leer"), nullptr, 0xFFFFFF}},
     false},
    {"StrukturTyp_01_Wiese", ZR_STRUCT("tooltip Struktur Typ Landschaft"),
     {{ZR_STRUCT("organisch"), "7fdf7f", 0x1FDF1F}, {ZR_STRUCT("blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {ZR_STRUCT("Wolken/Nebel"), "dfdfdf", 0xDFDFDF}, {ZR_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     false},
    {"StrukturTyp_02_Altstadt", ZR_STRUCT("tooltip Struktur Typ Altstadt"),
     {{ZR_STRUCT("Himmel"), "7f7fdf", 0x1F1FDF}, {ZR_STRUCT("Holz/Steine"), "dfaf7f", 0xDFAF1F},
      {ZR_STRUCT("Beton/Wolken"), "dfdfdf", 0xDFDFDF}, {ZR_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     false},
    {"StrukturTyp_03_Strand", ZR_STRUCT("tooltip Struktur Typ Strand"),
     {{ZR_STRUCT("Sand"), "dfbf7f", 0xDFBF1F}, {ZR_STRUCT("Wasser/Himmel"), "7f7fdf", 0x1F1FDF},
      {ZR_STRUCT("Wolken/Gischt"), "dfdfdf", 0xDFDFDF}, {ZR_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     false},
    {"StrukturTyp_04_Blume", ZR_STRUCT("tooltip Struktur Typ Blumen"),
     {{ZR_STRUCT("Himmel"), "7f7fdf", 0x1F1FDF}, {ZR_STRUCT("Blüten"), "df7f7f", 0xDF1F1F},
      {ZR_STRUCT("organisch"), "7fdf7f", 0x1FDF1F}, {ZR_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     false},
    {"StrukturTyp_05_Wald", ZR_STRUCT("tooltip Struktur Typ Wald"),
     {{ZR_STRUCT("grünes Laub"), "7fdf7f", 0x1FDF1F}, {ZR_STRUCT("Herbstlaub"), "df9f7f", 0xDF5F1F},
      {ZR_STRUCT("Himmel/Wolken"), "7f7fdf", 0x1F1FDF}, {ZR_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     false},
    {"StrukturTyp_06_Wuste", ZR_STRUCT("tooltip Struktur Typ Wüste"),
     {{ZR_STRUCT("Sand/Steine"), "dfaf7f", 0xDF8F1F}, {ZR_STRUCT("organisch"), "7fdf7f", 0x1FDF1F},
      {ZR_STRUCT("Himmel/Wolken"), "7f7fdf", 0x1F1FDF}, {ZR_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     false},
    {"StrukturTyp_07_Schneeberg", ZR_STRUCT("tooltip Struktur Typ Schneeberge"),
     {{ZR_STRUCT("Schnee/Wolken"), "dfdfdf", 0xDFDFDF}, {ZR_STRUCT("blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {ZR_STRUCT("organisch"), "7fdf7f", 0x1FDF1F}, {ZR_STRUCT("andere"), "df7fdf", 0xDF1FDF}},
     false},
    {"StrukturTyp_08_Sharpness", ZR_STRUCT("tooltip Struktur Typ Schärfe"),
     {{ZR_STRUCT("hohe Schärfe"), "df7f7f", 0xDF1F1F}, {ZR_STRUCT("mittlere Schärfe"), "7fdf7f", 0x1FDF1F},
      {ZR_STRUCT("geringe Schärfe"), "7f7fdf", 0x1F1FDF}, {ZR_STRUCT("leer"), "dfdfdf", 0x0F0F0F}},
     true},
    {"StrukturTyp_09_Luminanz", ZR_STRUCT("tooltip Struktur Typ Helligkeit"),
     {{ZR_STRUCT("Lichter"), "dfdf7f", 0xDFDF7F}, {ZR_STRUCT("Mitteltöne"), "bfbfbf", 0xBFBFBF},
      {ZR_STRUCT("Schatten"), "7f7fdf", 0x1F1F7F}, {ZR_STRUCT("leer"), "dfdfdf", 0x0F0F0F}},
     true},
    {"StrukturTyp_10_Saturation", ZR_STRUCT("tooltip Struktur Typ Farbe"),
     {{ZR_STRUCT("kräftige Farbe"), "df7f7f", 0xDF1F1F}, {ZR_STRUCT("normale Farbe"), "afaf5f", 0xDFDF7F},
      {ZR_STRUCT("gringe Farbe"), "afafaf", 0xAFAFAF}, {ZR_STRUCT("leer"), "dfdfdf", 0x0F0F0F}},
     true},
};
#undef ZR_STRUCT

QString StructureText(const char* text)
{
    // Translates at run time the texts that ZR_STRUCT marked, in the same context the marks used.
    return QCoreApplication::translate("HDRPostProcessingDockWidget", text);
}

// member becomes the Qt object name. A null icon leaves the button without one, so type 0 gets its
// "-" text from the caller.
QPushButton* MakeStructureButton(QWidget* parent, const char* member, const char* icon, const char* toolTip)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(member);
    if (icon)
        button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(PPPanelToolTip(toolTip));
    return button;
}

HDRSlider* MakeStructureSlider(QWidget* dock, const QString& title, const char* stops, const char* toolTip)
{
    // Every structure slider runs from 0 to 100 percent. Only the title, the groove stops and the
    // tooltip differ between the category sliders and the smoothing slider.
    auto* slider = new HDRSlider(dock, title, StructureText("0%"), StructureText("100%"), "%", 0, 100, 10, 1, false,
                                 stops, false, 1);
    slider->setToolTip(PPPanelToolTip(toolTip));
    PPPanelSlowKeys(slider);
    return slider;
}
} // namespace

// Builds the panel in fixed order: type buttons in two rows, a separator, the category sliders, a
// second separator and the smoothing slider. All the rows that depend on the type start hidden,
// and the group box itself is hidden at the end.
void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    const bool large = PPPanelLargeScreen();
    m_pStructureGroupBox = new QGroupBox(tr("Struktur-Assistent"), this);
    m_pStructureGroupBox->setObjectName("m_pStructureGroupBox");
    // Minimum and maximum are set to the same value, so the box width is fixed at 254 plus the
    // panel's extra width.
    m_pStructureGroupBox->setMinimumWidth(254 + PPPanelExtraWidth());
    m_pStructureGroupBox->setMaximumWidth(254 + PPPanelExtraWidth());
    m_pContentLayout->addWidget(m_pStructureGroupBox);
    m_pStructureGroupBox->setToolTip(PPPanelToolTip("tooltip Struktur-Assistent"));
    auto* panel = new QVBoxLayout(m_pStructureGroupBox);

    // Each button is named m_pStructureTypButton plus its type number. Only type 0 starts checked,
    // which matches SetStructureTyp's state for "none".
    const auto makeTypeButton = [&](size_t type) {
        const QString member = QString("m_pStructureTypButton%1").arg(type);
        QPushButton* button = MakeStructureButton(m_pStructureGroupBox, qPrintable(member),
                                                  kStructureTypes[type].icon, kStructureTypes[type].toolTip);
        if (type == 0) {
            button->setText(tr("-"));
            button->setFixedSize(20, large ? 28 : 22);
        } else {
            button->setFixedHeight(large ? 32 : 22);
        }
        button->setCheckable(true);
        button->setChecked(type == 0);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
        m_pStructureTypButtons[type] = button;
        return button;
    };

    auto* firstRow = new QHBoxLayout();
    firstRow->setAlignment(Qt::AlignVCenter);
    panel->addLayout(firstRow);
    // Types 0 to 5 fill the first row, followed by the show toggle. The second row holds types 6
    // to 10 between the zero and full buttons.
    for (size_t type = 0; type <= 5; ++type)
        firstRow->addWidget(makeTypeButton(type));
    m_pStructureShowButton = MakeStructureButton(m_pStructureGroupBox, "m_pStructureShowButton",
                                                 "StructureShowDetection", "tooltip Struktur anzeigen");
    m_pStructureShowButton->setFixedSize(20, large ? 28 : 22);
    m_pStructureShowButton->setCheckable(true);
    // The show, zero and full buttons stay disabled until SetStructureTyp selects a type other
    // than 0.
    m_pStructureShowButton->setEnabled(false);
    // The show toggle shares the type buttons' slot. Its sender is not found among the type
    // buttons there, so only the hand-over and the recompute run for it.
    connect(m_pStructureShowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypButtonClicked);
    firstRow->addWidget(m_pStructureShowButton);

    auto* secondRow = new QHBoxLayout();
    secondRow->setAlignment(Qt::AlignBottom);
    panel->addLayout(secondRow);
    m_pStructureToZeroButton = MakeStructureButton(m_pStructureGroupBox, "m_pStructureToZeroButton",
                                                   "StrukturSetValue", "tooltip Struktur Typ Zero");
    m_pStructureToFullButton = MakeStructureButton(m_pStructureGroupBox, "m_pStructureToFullButton",
                                                   "StrukturSetValue", "tooltip Struktur Typ Full");
    for (QPushButton* button : {m_pStructureToZeroButton, m_pStructureToFullButton}) {
        button->setFixedSize(20, large ? 24 : 18);
        button->setEnabled(false);
    }
    connect(m_pStructureToZeroButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
    connect(m_pStructureToFullButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);
    secondRow->addWidget(m_pStructureToZeroButton);
    for (size_t type = 6; type <= 10; ++type)
        secondRow->addWidget(makeTypeButton(type));
    secondRow->addWidget(m_pStructureToFullButton);

    const auto makeSeparator = [&](size_t index) {
        auto* line = new QWidget(m_pStructureGroupBox);
        line->setObjectName(QString("m_pStructureSeparator%1").arg(index + 1));
        line->setFixedHeight(2);
        line->hide();
        line->setStyleSheet(
            GUI::StyleTheme().applyStylePlaceholders("border: 1px solid #STYLE_BORDERCOLOR+1;", GUI::eSTYLE_ALLGROUPS));
        panel->addWidget(line);
        m_pStructureSeparators[index] = line;
    };

    makeSeparator(0);
    // Category sliders start at full value with a blank title. SetStructureTyp later sets their
    // titles, grooves and visibility.
    for (size_t i = 0; i < m_pStructureSliders.size(); ++i) {
        HDRSlider* slider =
            MakeStructureSlider(this, " ", "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip Struktur Slider");
        slider->setObjectName(QString("m_pStructureSlider%1").arg(i + 1));
        slider->setValueFraction(1.0f);
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::structureSliderChanged);
        panel->addWidget(slider);
        m_pStructureSliders[i] = slider;
    }
    makeSeparator(1);
    m_pStructureSmoothSlider = MakeStructureSlider(
        this, tr("Glättung"),
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 "
        "#bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f",
        "tooltip Struktur Glättung Slider");
    m_pStructureSmoothSlider->setObjectName("m_pStructureSmoothSlider");
    // Smoothing starts at a quarter of its range, and that value is also its default.
    m_pStructureSmoothSlider->setValueFraction(0.25f);
    m_pStructureSmoothSlider->setDefaultFraction(0.25f);
    m_pStructureSmoothSlider->hide();
    connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::structureSliderChanged);
    panel->addWidget(m_pStructureSmoothSlider);

    m_pStructureGroupBox->hide();
}

// All buttons are unchecked first, so an out-of-range type leaves none checked and structureTyp
// then reports 0. Type 0 also unchecks the show toggle, disables the show, zero and full buttons,
// and hides the separators and sliders.
void HDRPostProcessingDockWidget::SetStructureTyp(int type)
{
    for (QPushButton* button : m_pStructureTypButtons)
        button->setChecked(false);
    if (type < 0 || type >= int(m_pStructureTypButtons.size()))
        return;
    const SStructureType& row = kStructureTypes[type];
    const bool none = type == 0;
    if (none)
        m_pStructureShowButton->setChecked(false);
    for (QPushButton* button : {m_pStructureShowButton, m_pStructureToZeroButton, m_pStructureToFullButton})
        button->setEnabled(!none);
    m_pStructureTypButtons[size_t(type)]->setChecked(true);
    for (QWidget* line : m_pStructureSeparators)
        line->setVisible(!none);
    m_pStructureSmoothSlider->setVisible(!none);
    for (size_t i = 0; i < m_pStructureSliders.size(); ++i) {
        HDRSlider* slider = m_pStructureSliders[i];
        const SStructureCategory& category = row.categories[i];
        // Example: type 9 has fourthHidden set, so sliders 0 to 2 show with their titles while
        // slider 3 stays hidden. Its title, gradient and colour are still updated, and its value
        // is still handed on.
        slider->setVisible(!none && !(i == 3 && row.fourthHidden));
        slider->setTitle(StructureText(category.title));
        slider->setGrooveGradient(category.groove ? QString("stop:0 #3f3f3f, stop:1 #") + category.groove
                                                  : QString());
        // These colours go out with every later hand-over, so they must be set before
        // handOverStructureSettings reads them.
        m_iStructureColors[i] = category.colour;
    }
}

// Signals are blocked, so loading values does not call structureSliderChanged or recompute; the
// four values match the four category sliders by position.
void HDRPostProcessingDockWidget::setStructureSliderValues(float smoothing, float value1, float value2, float value3,
                                                           float value4)
{
    const float values[] = {value1, value2, value3, value4};
    const QSignalBlocker blockSmooth(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->setValueFraction(smoothing);
    for (size_t i = 0; i < m_pStructureSliders.size(); ++i) {
        const QSignalBlocker block(m_pStructureSliders[i]);
        m_pStructureSliders[i]->setValueFraction(values[i]);
    }
}

// Gives the highest checked index, or 0 when no button is checked.
int HDRPostProcessingDockWidget::structureTyp() const
{
    int type = 0;
    for (size_t i = 0; i < m_pStructureTypButtons.size(); ++i)
        if (m_pStructureTypButtons[i]->isChecked())
            type = int(i);
    return type;
}

// Reads the whole panel and pushes the same record to every preset stack and to the current stack;
// each receiver is skipped when it is null.
void HDRPostProcessingDockWidget::handOverStructureSettings()
{
    const int type = structureTyp();
    const float smoothing = m_pStructureSmoothSlider->valueFraction();
    float w[4];
    for (size_t i = 0; i < 4; ++i)
        w[i] = m_pStructureSliders[i]->valueFraction();
    const bool show = m_pStructureShowButton->isChecked();
    const std::array<int, 4>& c = m_iStructureColors;
    if (g_pPresetsDockWidget)
        g_pPresetsDockWidget->setStructureForAll(type, smoothing, w[0], w[1], w[2], w[3], show, c[0], c[1], c[2], c[3]);
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->setStructureSettings(type, smoothing, w[0], w[1], w[2], w[3], show, c[0], c[1], c[2],
                                                       c[3]);
}

void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    // Qt has toggled the sender already.
    int current = 0;
    int previous = -1;
    // Example: type 2 is checked and the user clicks type 5. Both are now checked, so current is 5
    // and previous is 2.
    for (size_t i = 0; i < m_pStructureTypButtons.size(); ++i) {
        if (!m_pStructureTypButtons[i]->isChecked())
            continue;
        current = int(i);
        if (m_pStructureTypButtons[i] != sender())
            previous = int(i);
    }
    // When only the sender is checked, previous falls back to current.
    if (previous < 0)
        previous = current;

    const auto typeButton = std::find(m_pStructureTypButtons.begin(), m_pStructureTypButtons.end(), sender());
    if (typeButton != m_pStructureTypButtons.end()) {
        // The sliders' values are saved under the previous type and the new type's saved values
        // are loaded with signals blocked. Switching back to a type therefore shows its earlier
        // values again.
        for (size_t i = 0; i < 4; ++i)
            m_fStructureRecoverValues[previous][i] = m_pStructureSliders[i]->valueFraction();
        const int type = int(typeButton - m_pStructureTypButtons.begin());
        for (size_t i = 0; i < 4; ++i) {
            const QSignalBlocker block(m_pStructureSliders[i]);
            m_pStructureSliders[i]->setValueFraction(m_fStructureRecoverValues[type][i]);
        }
        // SetStructureTyp unchecks the previous button and sets the new type's titles and colours
        // before the hand-over reads them.
        SetStructureTyp(type);
    }

    handOverStructureSettings();
    // While the detection is shown the preset previews are left alone.
    if (m_pStructureShowButton->isChecked())
        markCurrentPostProcessingChanged(true, true);
    else
        recomputeAfterPanelChange();
}

// The new values are also stored as the current type's saved values, so a later type switch does
// not lose them.
void HDRPostProcessingDockWidget::structureSliderChanged()
{
    const int type = structureTyp();
    for (size_t i = 0; i < 4; ++i)
        m_fStructureRecoverValues[type][i] = m_pStructureSliders[i]->valueFraction();
    handOverStructureSettings();
    recomputeAfterPanelChange();
}

// Returns false when every slider already sits at the target, so the zero and full buttons then
// skip the hand-over and the recompute. The fourth slider counts even when it is hidden; example:
// all sliders at 1.0 and target 1.0 gives false.
bool HDRPostProcessingDockWidget::setStructureCategoriesTo(float fraction)
{
    const bool allThere = std::all_of(m_pStructureSliders.begin(), m_pStructureSliders.end(), [&](HDRSlider* slider) {
        // Zero needs an exact 0; full accepts any value of 1 or more.
        return fraction <= 0.0f ? slider->valueFraction() == 0.0f : slider->valueFraction() >= 1.0f;
    });
    if (allThere)
        return false;
    // Signals are blocked so the four sets cause no per-slider recompute; the caller hands the
    // record over once.
    for (HDRSlider* slider : m_pStructureSliders) {
        const QSignalBlocker block(slider);
        slider->setValueFraction(fraction);
    }
    return true;
}

void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked()
{
    // Sets every category slider to zero, then hands the record over and recomputes once.
    if (!setStructureCategoriesTo(0.0f))
        return;
    handOverStructureSettings();
    recomputeAfterPanelChange();
}

void HDRPostProcessingDockWidget::structureTypToFullButtonClicked()
{
    // Sets every category slider to full, then hands the record over and recomputes once.
    if (!setStructureCategoriesTo(1.0f))
        return;
    handOverStructureSettings();
    recomputeAfterPanelChange();
}
