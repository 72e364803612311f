/*
 * Builds the paint panel and keeps one CSePa_PaintParam per mask plus a fallback, always editing
 * the one for the dialog's selected description. OnEdit turns a tool button id into a painter
 * mode, and UpdateEnabled then shows only the choice buttons and sliders that mode uses. The
 * slider slots write their 0..1 position into the selected settings, and LoadParam writes those
 * settings back into the widgets. Each change is announced through SigUpdate with a flag value for
 * the dialog.
 */
#include "CSePa_PaintControls.h"

#include "CSePa_Painter.h"
#include "CSelectivePainter.h"
#include "SePa_MaskTypes.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>

#include <algorithm>
#include <iostream>

void CSePa_SliderCapsule::SetObjectEnabled(int index, bool enabled)
{
    // A null slider from GetObject makes this call do nothing, and IsObjectEnabled then answers
    // false.
    if (GUI::CSlider* slider = GetObject(index))
        slider->setEnabled(enabled);
}

bool CSePa_SliderCapsule::IsObjectEnabled(int index)
{
    GUI::CSlider* slider = GetObject(index);
    return slider && slider->isEnabled();
}

namespace {
// The tool buttons in id order: icon theme name and tool tip.
struct SSePaToolButton
{
    const char* icon;
    const char* tip;
};
// Row i is tool id i, and OnEdit turns that id into a painter mode, so reordering rows changes
// which mode each button starts.
constexpr SSePaToolButton SePaToolButtons[CSePa_PaintControls::eTOOL_COUNT] = {
    {"SP_PaintAdd", QT_TRANSLATE_NOOP("CSePa_PaintControls", "Maske malen")},
    {"SP_PaintRaise", QT_TRANSLATE_NOOP("CSePa_PaintControls", "Maske bis zur Deckkraft anheben")},
    {"SP_PaintErase", QT_TRANSLATE_NOOP("CSePa_PaintControls", "Maske radieren")},
    {"SP_PaintLower", QT_TRANSLATE_NOOP("CSePa_PaintControls", "Maske bis zur Deckkraft absenken")},
    {"SP_PaintSmooth", QT_TRANSLATE_NOOP("CSePa_PaintControls", "Maske glätten")},
    {"SP_PaintPick", QT_TRANSLATE_NOOP("CSePa_PaintControls", "Bereich auswählen")},
    {"SP_PaintFill", QT_TRANSLATE_NOOP("CSePa_PaintControls", "Maske füllen")},
};

// The slider position: the value relative to the range, 0..1.
float sePaSliderPosition(const GUI::CSlider* slider)
{
    // SetBrushSizeRel clamps again, but the other settings store the fraction as given, so this
    // clamp keeps them in 0..1.
    return std::clamp(slider->ValueFraction(), 0.0f, 1.0f);
}

QPushButton* sePaMakeButton(QWidget* parent, const char* icon, const QString& tip)
{
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    // A theme without the icon gives an empty icon, so the tool tip is left to identify the
    // button.
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setToolTip(tip);
    button->setIconSize(QSize(16, 16));
    return button;
}
} // namespace

CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter* dialog, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pDialog(dialog)
{
    // Every index, the fallback 56 included, starts from its table row with its values at their
    // defaults.
    for (int i = 0; i < SePa_PAINTPARAM_COUNT; ++i)
        m_Params[size_t(i)] = CSePa_PaintParam::sForIndex(i);

    auto* layout = new QHBoxLayout(this);
    m_pToolGroup = new GUI::CButtonGroup(true, this);
    for (int i = 0; i < eTOOL_COUNT; ++i) {
        m_pTools[size_t(i)] = sePaMakeButton(this, SePaToolButtons[i].icon, tr(SePaToolButtons[i].tip));
        m_pToolGroup->AddButton(m_pTools[size_t(i)], i);
        layout->addWidget(m_pTools[size_t(i)]);
    }
    connect(m_pToolGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);

    m_pBrushModeGroup = new GUI::CButtonGroup(false, this);
    m_pPickModeGroup = new GUI::CButtonGroup(false, this);
    const char* brushIcons[2] = {"SP_BrushRegion", "SP_BrushRays"};
    const char* pickIcons[2] = {"SP_PickColor", "SP_PickLuminance"};
    const QString brushTips[2] = {tr("Pinsel folgt ähnlichen Bereichen"), tr("Pinsel mit Kantenerkennung")};
    const QString pickTips[2] = {tr("Auswahl nach Farbe"), tr("Auswahl nach Helligkeit")};
    // Capsule c holds brush-mode button c as object 0 and pick-mode button c as object 1, so
    // UpdateEnabled shows the brush pair or the pick pair with one index for both capsules.
    for (int c = 0; c < 2; ++c) {
        m_pChoice[size_t(c)] = new GUI::CPushButtonHideCapsule(this);
        m_pBrushMode[size_t(c)] = sePaMakeButton(m_pChoice[size_t(c)], brushIcons[c], brushTips[c]);
        m_pPickMode[size_t(c)] = sePaMakeButton(m_pChoice[size_t(c)], pickIcons[c], pickTips[c]);
        m_pChoice[size_t(c)]->AddObject(m_pBrushMode[size_t(c)]);
        m_pChoice[size_t(c)]->AddObject(m_pPickMode[size_t(c)]);
        m_pBrushModeGroup->AddButton(m_pBrushMode[size_t(c)], c);
        m_pPickModeGroup->AddButton(m_pPickMode[size_t(c)], c);
        layout->addWidget(m_pChoice[size_t(c)]);
    }
    connect(m_pBrushModeGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickModeGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnPickMode);

    auto makeSlider = [this](const QString& title) {
        auto* slider = new GUI::CSlider(this, title, tr("Min"), tr("Max"), QString(), 0, 1000, 40);
        slider->setMinimumWidth(140);
        return slider;
    };
    GUI::CSlider* size = makeSlider(tr("Pinselgröße"));
    GUI::CSlider* tolerance = makeSlider(tr("Toleranz"));
    GUI::CSlider* opacity = makeSlider(tr("Deckkraft"));
    GUI::CSlider* edge = makeSlider(tr("Kantenerkennung"));
    GUI::CSlider* softness = makeSlider(tr("Weichheit"));
    m_pSizeCapsule = new CSePa_SliderCapsule(this);
    // Size and tolerance share a capsule: object 0 is shown in brush modes and object 1 in pick
    // mode.
    m_pSizeCapsule->AddObject(size);
    m_pSizeCapsule->AddObject(tolerance);
    m_pOpacityCapsule = new CSePa_SliderCapsule(this);
    m_pOpacityCapsule->AddObject(opacity);
    m_pEdgeCapsule = new CSePa_SliderCapsule(this);
    m_pEdgeCapsule->AddObject(edge);
    m_pSoftnessCapsule = new CSePa_SliderCapsule(this);
    m_pSoftnessCapsule->AddObject(softness);
    for (QWidget* capsule : {static_cast<QWidget*>(m_pSizeCapsule), static_cast<QWidget*>(m_pOpacityCapsule),
                             static_cast<QWidget*>(m_pEdgeCapsule), static_cast<QWidget*>(m_pSoftnessCapsule)})
        layout->addWidget(capsule);
    layout->addStretch();
    connect(size, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
    connect(tolerance, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnTolerance);
    connect(opacity, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnOpacity);
    connect(edge, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnEdgeDetect);
    connect(softness, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnSoftness);

    // Escape stops painting. It stays disabled until OnEdit leaves the painter in a nonzero mode.
    m_pStop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pStop->setContext(Qt::WindowShortcut);
    m_pStop->setEnabled(false);
    connect(m_pStop, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
}

CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& description)
{
    // A valid description indexes its type's first paint parameter plus its subtype index, the
    // same order sForIndex used to fill m_Params.
    if (description.IsValid())
        return m_Params[size_t(SePa_MaskTypes[description.Type()].firstSubTypeId + description.SubTypeIndex())];
    // The fallback is reset on every call. Edits made through it, as by the slider slots while no
    // valid mask is selected, last only until the next lookup.
    CSePa_PaintParam& fallback = m_Params[SePa_PAINTPARAM_FALLBACK];
    fallback.m_iMinSize = 2;
    fallback.m_iMaxSize = 2;
    fallback.m_Opacity = fallback.m_Edge = fallback.m_Softness = fallback.m_Tolerance = {0.0f, 1.0f};
    fallback.SetDefaults();
    return fallback;
}

CSePa_PaintParam& CSePa_PaintControls::selectedParam()
{
    return GetPaintParam(m_pDialog->SelectedDescription());
}

GUI::CSlider* CSePa_PaintControls::capsuleSlider(CSePa_SliderCapsule* capsule, int index)
{
    return capsule ? capsule->GetObject(index) : nullptr;
}

void CSePa_PaintControls::OnEdit(int id)
{
    std::cout << "CSePa_PaintControls::OnEdit() -> Button id: " << id << std::endl;
    // Ids 0..4 map to modes 1..5, id 5 to mode 6 and id 6 to mode 8. Any other id, such as -1,
    // gives mode 0. Example: id 3, the lower tool, gives mode 4.
    int mode = 0;
    if (id >= 0 && id <= 4)
        mode = id + 1;
    else if (id == 5)
        mode = 6;
    else if (id == 6)
        mode = 8;
    // A new tool choice ends any busy state before UpdateEnabled reads it to enable the tool
    // group.
    m_bBusy = false;
    CSePa_Painter* painter = m_pDialog->Painter();
    // No data id is passed. The stop shortcut then follows the mode the painter reports, not the
    // one requested.
    painter->SetActive(mode, -1);
    m_pStop->setEnabled(painter->Mode() != 0);
    UpdateEnabled();
    // Brush modes send 4, pick mode sends 8, and fill and mode 0 send 0.
    emit SigUpdate(mode >= 1 && mode <= 5 ? 4u : mode == 6 ? 8u : 0u);
}

void CSePa_PaintControls::OnStopPainting()
{
    std::cout << "CSePa_PaintControls::OnStopPainting()" << std::endl;
    m_bBusy = false;
    m_pStop->setEnabled(false);
    // Only the checked tool is cleared here. The tool group is enabled again only once the next
    // UpdateEnabled sees m_bBusy false.
    m_pToolGroup->SetCurrentId(-1, false);
}

void CSePa_PaintControls::OnRestoreEditFocus()
{
    std::cout << "CSePa_PaintControls::OnRestoreEditFocus()" << std::endl;
    // Gives focus to the first checked tool button; with none checked, nothing changes.
    for (QPushButton* button : m_pTools) {
        if (button->isChecked()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void CSePa_PaintControls::OnBrushMode(int id)
{
    std::cout << "CSePa_PaintControls::OnBrushMode()" << std::endl;
    // Choice 1 is the edge-detection brush, stored as true; GetBrush turns that into brush type 1.
    selectedParam().m_bBrushMode = id == 1;
    emit SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int id)
{
    std::cout << "CSePa_PaintControls::OnPickMode()" << std::endl;
    // Choice 1 picks by luminance; GetBrush turns that into pick kind 2, and choice 0 into kind 1.
    selectedParam().m_bPickMode = id == 1;
    emit SigUpdate(0);
}

void CSePa_PaintControls::OnBrushSize()
{
    std::cout << "CSePa_PaintControls::OnBrushSize()" << std::endl;
    // The size slider is object 0 of its capsule. Its fraction goes through SetBrushSizeRel, and
    // GetBrush maps it onto the pixel range.
    if (GUI::CSlider* slider = capsuleSlider(m_pSizeCapsule, 0))
        selectedParam().SetBrushSizeRel(sePaSliderPosition(slider));
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnTolerance()
{
    std::cout << "CSePa_PaintControls::OnTolerance()" << std::endl;
    // Tolerance is object 1 of the capsule it shares with the size slider.
    if (GUI::CSlider* slider = capsuleSlider(m_pSizeCapsule, 1))
        selectedParam().m_fTolerance = sePaSliderPosition(slider);
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnOpacity()
{
    std::cout << "CSePa_PaintControls::OnOpacity()" << std::endl;
    if (GUI::CSlider* slider = capsuleSlider(m_pOpacityCapsule, 0))
        selectedParam().m_fOpacity = sePaSliderPosition(slider);
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnEdgeDetect()
{
    std::cout << "CSePa_PaintControls::OnEdgeDetect()" << std::endl;
    if (GUI::CSlider* slider = capsuleSlider(m_pEdgeCapsule, 0))
        selectedParam().m_fEdge = sePaSliderPosition(slider);
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnSoftness()
{
    std::cout << "CSePa_PaintControls::OnSoftness()" << std::endl;
    if (GUI::CSlider* slider = capsuleSlider(m_pSoftnessCapsule, 0))
        selectedParam().m_fSoftness = sePaSliderPosition(slider);
    emit SigUpdate(36);
}

void CSePa_PaintControls::setSliders(const CSePa_PaintParam& p)
{
    const struct
    {
        CSePa_SliderCapsule* capsule;
        int index;
        float value;
        float defaultValue;
    } rows[] = {
        {m_pSizeCapsule, 0, p.m_fSize, p.m_fDefaultSize},
        {m_pSizeCapsule, 1, p.m_fTolerance, p.m_fDefaultTolerance},
        {m_pOpacityCapsule, 0, p.m_fOpacity, p.m_fDefaultOpacity},
        {m_pEdgeCapsule, 0, p.m_fEdge, p.m_fDefaultEdge},
        {m_pSoftnessCapsule, 0, p.m_fSoftness, p.m_fDefaultSoftness},
    };
    // Each row pairs a capsule slot with a value and its default. A slot without a slider is
    // skipped, and the other rows are still applied.
    for (const auto& row : rows) {
        if (GUI::CSlider* slider = capsuleSlider(row.capsule, row.index)) {
            slider->SetValueFraction(row.value, true);
            slider->SetDefaultFraction(row.defaultValue);
        }
    }
}

void CSePa_PaintControls::LoadParam()
{
    // Sliders come first, then both mode groups, then UpdateEnabled, so visibility matches the
    // painter mode once the values are in place.
    const CSePa_PaintParam& p = selectedParam();
    setSliders(p);
    m_pBrushModeGroup->SetCurrentId(p.m_bBrushMode ? 1 : 0, true);
    m_pPickModeGroup->SetCurrentId(p.m_bPickMode ? 1 : 0, true);
    UpdateEnabled();
}

void CSePa_PaintControls::UpdateEnabled()
{
    // Page 0 is the image page. On any other page, brush, pick and fill are all false, so every
    // capsule gets -1.
    const bool imagePage = m_pDialog->CentralPage() == 0;
    const int mode = m_pDialog->Painter()->Mode();
    const bool brush = imagePage && mode >= 1 && mode <= 5;
    const bool pick = imagePage && mode == 6;
    const bool fill = imagePage && mode == 8;
    // Tools can be chosen only when not busy, on the image page and with a valid selection.
    m_pToolGroup->SetEnabled(!m_bBusy && imagePage && m_pDialog->IsSelectionValid());
    // Example: pick mode 6 gives choice 1, so both choice capsules show their pick-mode button and
    // the size capsule shows tolerance. Fill mode 8 uses only the opacity slider.
    const int choice = brush ? 0 : pick ? 1 : -1;
    for (GUI::CPushButtonHideCapsule* capsule : m_pChoice)
        capsule->ShowObject(choice);
    m_pSizeCapsule->ShowObject(brush ? 0 : pick ? 1 : -1);
    m_pOpacityCapsule->ShowObject(brush || fill ? 0 : -1);
    m_pEdgeCapsule->ShowObject(brush ? 0 : -1);
    m_pSoftnessCapsule->ShowObject(brush ? 0 : -1);
}
