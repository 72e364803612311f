// The stencil painter's control column: view, search quality, new stencils and
// the selected stencil, and how the column follows the painter's state.
#include "CStencilPainter.h"

#include "presets/PresetUsage.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_Frames.h"
#include "toolkit/GUI_OpacityWidgets.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/HDRSlider.h"
#include "toolkit/Helper_Numbers.h"
#include "tools/stencil/CStencilLabel.h"
#include "tools/stencil/CStencilPainterRadarLabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Gradient stops for the grooves of every slider in the column: the zoom and size CSliders through
// MakeStencilSlider, and the variation HDRSlider directly.
const char* const kStencilGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";
// Controls that cannot act are faded to this opacity.
constexpr float kStencilFadedOpacity = 0.25f;

// Builds an icon button from a theme icon name, at the given width and the scaled button height
// shared with the finish button. It is templated so that callers keep the concrete type;
// UpdateControls needs COpacityPushButton pointers to fade them.
template <typename Button>
Button* MakeStencilButton(QWidget* parent, const char* icon, const QString& toolTip, int width, bool checkable)
{
    auto* button = new Button(parent);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setFixedSize(width, GUI::ScaleToScreen(34, 1.0f));
    button->setToolTip(PresetUsage::ToolTip(toolTip));
    button->setCheckable(checkable);
    return button;
}

// Each CSlider shows "-" and "+" at its ends. Tracking is on, so the size slider reports values
// while it is being dragged; ResizeSelected relies on that to resize the circle live and to search
// the source only on release.
GUI::CSlider* MakeStencilSlider(QWidget* parent, const QString& title, const QString& toolTip, int width)
{
    auto* slider = new GUI::CSlider(parent, title, "-", "+");
    slider->SetGrooveGradient(kStencilGroove);
    slider->SetTracking(true);
    slider->setFixedWidth(width);
    slider->setToolTip(PresetUsage::ToolTip(toolTip));
    return slider;
}

// Zero margins line the row up with the group's other widgets. The trailing stretch keeps both
// widgets packed to the left when they are narrower than the group.
QHBoxLayout* StencilButtonRow(QWidget* first, QWidget* second)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch(1);
    return row;
}

// UpdateControls runs after every change, so an unchanged opacity returns early and does not
// repaint. Group boxes and buttons both expose m_fOpacity, which is why this is a template.
template <typename Widget>
void SetStencilOpacity(Widget* widget, float opacity)
{
    if (widget->m_fOpacity == opacity)
        return;
    widget->m_fOpacity = opacity;
    widget->update();
}
} // namespace

// m_pOverview and m_pView must exist before this runs, because BuildGeneralGroup sizes the
// overview and connects it to the view. innerWidth is the width left for widgets inside each
// group.
QVBoxLayout* CStencilPainter::BuildControls(int columnWidth)
{
    const int innerWidth = columnWidth - GUI::ScaleToScreen(20, 1.0f);
    BuildGeneralGroup(columnWidth, innerWidth);
    BuildStencilGroups(columnWidth, innerWidth);

    auto* finishFrame = new GUI::CGlobalSectionFrame(this);
    finishFrame->setFixedWidth(columnWidth);
    auto* finishRow = new QVBoxLayout(finishFrame);
    m_Controls.finish = new QPushButton(tr("Beenden"), finishFrame);
    m_Controls.finish->setFixedSize(innerWidth, GUI::ScaleToScreen(34, 1.0f));
    m_Controls.finish->setToolTip(PresetUsage::ToolTip(tr("tooltip Stencil Window Finish")));
    finishRow->addWidget(m_Controls.finish);
    m_Controls.finishFrame = finishFrame;
    connect(m_Controls.finish, &QPushButton::clicked, this, &CStencilPainter::OnFinish);

    auto* column = new QVBoxLayout;
    column->addWidget(m_Controls.general);
    column->addWidget(m_Controls.parameters);
    column->addWidget(m_Controls.stencils);
    column->addWidget(m_Controls.selected);
    // The stretch takes up any spare height, so the finish frame always sits at the bottom of the
    // column whatever the height of the groups above it.
    column->addStretch(1);
    column->addWidget(m_Controls.finishFrame);
    return column;
}

void CStencilPainter::BuildGeneralGroup(int columnWidth, int innerWidth)
{
    const int s34 = GUI::ScaleToScreen(34, 1.0f), s76 = GUI::ScaleToScreen(76, 1.0f);
    auto* group = new QGroupBox(tr("Allgemeine Elemente"), this);
    group->setFixedWidth(columnWidth);
    auto* box = new QVBoxLayout(group);

    // The overview takes the window's aspect ratio at the inner width. For example, a 1600x900
    // window with an inner width of 280 gives a height of 157.5 before Helper::Round.
    m_pOverview->setFixedSize(innerWidth, Helper::Round(float(m_iWindowHeight) / float(m_iWindowWidth) * innerWidth));
    box->addWidget(m_pOverview);

    m_Controls.zoom = MakeStencilSlider(group, tr("Zoom"), tr("tooltip Stencil Window Zoom"), innerWidth);
    // Fraction 0 is zoom 1: ZoomFromFraction maps 0 to kZoomStep to the power 0.
    m_Controls.zoom->SetDefaultFraction(0.0f);
    box->addWidget(m_Controls.zoom);
    box->addSpacing(GUI::UnscaledPixels(20));

    m_Controls.showVariation = MakeStencilButton<QPushButton>(group, "StencilShowVariation",
                                                              tr("tooltip Stencil Window Show Variation"), s34, true);
    m_Controls.variation = new HDRSlider(group, QString(), "-", "+", false);
    m_Controls.variation->setSpinBoxVisible(false);
    m_Controls.variation->setGrooveGradient(kStencilGroove);
    m_Controls.variation->setDefaultFractionRounded(0.5f);
    m_Controls.variation->m_bLiveUpdate = true;
    // The slider is narrowed by two button widths so that it fits in one row beside the 34-wide
    // showVariation button.
    m_Controls.variation->setFixedWidth(innerWidth - 2 * s34);
    m_Controls.variation->setToolTip(PresetUsage::ToolTip(tr("tooltip Stencil Window Variation Intensity")));
    box->addLayout(StencilButtonRow(m_Controls.showVariation, m_Controls.variation));
    box->addSpacing(GUI::UnscaledPixels(4));

    m_Controls.stencilsActive = MakeStencilButton<QPushButton>(group, "StencilActive",
                                                               tr("tooltip Stencil Window Stencil Active"), s76, true);
    m_Controls.showSources = MakeStencilButton<QPushButton>(group, "StencilShowSources",
                                                            tr("tooltip Stencil Window Show Sources"), s76, true);
    box->addLayout(StencilButtonRow(m_Controls.stencilsActive, m_Controls.showSources));
    m_Controls.general = group;

    // Overview clicks, drags and wheel turns go straight to the large view, not through the
    // painter; the painter learns of the zoom change only when the view updates.
    connect(m_pOverview, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pOverview, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
    connect(m_Controls.zoom, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    connect(m_Controls.showVariation, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    connect(m_Controls.variation, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    connect(m_Controls.stencilsActive, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    connect(m_Controls.showSources, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
}

void CStencilPainter::BuildStencilGroups(int columnWidth, int innerWidth)
{
    const int s34 = GUI::ScaleToScreen(34, 1.0f), s76 = GUI::ScaleToScreen(76, 1.0f);
    // Both size sliders default to the fraction for radius 0.025, clamped into the allowed radius
    // range by FractionFromRadius.
    const float templateFraction = StencilView::FractionFromRadius(0.025f);

    // COpacityGroupBox rather than QGroupBox, so that UpdateControls can fade the whole group when
    // the view cannot be edited.
    m_Controls.parameters = new GUI::COpacityGroupBox(this);
    m_Controls.parameters->setTitle(tr("Stencil Parameter"));
    m_Controls.parameters->setFixedWidth(columnWidth);
    m_Controls.quality = new GUI::CComboBox(m_Controls.parameters, false);
    m_Controls.quality->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_Controls.quality->setMaxVisibleItems(5);
    m_Controls.quality->setToolTip(PresetUsage::ToolTip(tr("tooltip Stencil Window Qualities")));
    // Each item's data holds its EQualities value. UpdateControls finds the item with findData,
    // and OnQualitySelected reads the enum back with itemData, so the display order does not
    // matter.
    m_Controls.quality->addItem(tr("StencilQualityFast"), int(eFAST));
    m_Controls.quality->addItem(tr("StencilQualityGood"), int(eGOOD));
    m_Controls.quality->addItem(tr("StencilQualityExcellent"), int(eEXCELLENT));
    m_Controls.quality->addItem(tr("StencilQualityWiderange"), int(eWIDERANGE));
    m_Controls.quality->addItem(tr("StencilQualityUltrawiderange"), int(eULTRAWIDERANGE));
    (new QVBoxLayout(m_Controls.parameters))->addWidget(m_Controls.quality);

    m_Controls.stencils = new GUI::COpacityGroupBox(this);
    // UpdateControls replaces this title with the stencil count on every update.
    m_Controls.stencils->setTitle("Placeholder");
    m_Controls.stencils->setFixedWidth(columnWidth);
    auto* stencilsBox = new QVBoxLayout(m_Controls.stencils);
    // Checkable: checking it enters new-stencil mode through OnNewStencil, and unchecking it
    // leaves that mode.
    m_Controls.newStencil = MakeStencilButton<GUI::COpacityPushButton>(
        m_Controls.stencils, "StencilNew", tr("tooltip Stencil Window New Stencil"), s34, true);
    m_Controls.newSize = MakeStencilSlider(m_Controls.stencils, tr("Größe"),
                                           tr("tooltip Stencil Window New Stencil Size"), innerWidth - 2 * s34);
    m_Controls.newSize->SetDefaultFraction(templateFraction);
    stencilsBox->addLayout(StencilButtonRow(m_Controls.newStencil, m_Controls.newSize));
    m_Controls.recalcAll = MakeStencilButton<GUI::COpacityPushButton>(
        m_Controls.stencils, "StencilRecalcAll", tr("tooltip Stencil Window Recalc All"), s76, false);
    m_Controls.deleteAll = MakeStencilButton<GUI::COpacityPushButton>(
        m_Controls.stencils, "StencilDeleteAll", tr("tooltip Stencil Window Delete All"), s76, false);
    stencilsBox->addLayout(StencilButtonRow(m_Controls.recalcAll, m_Controls.deleteAll));

    m_Controls.selected = new GUI::COpacityGroupBox(this);
    m_Controls.selected->setTitle(tr("Selektierter Bereich"));
    m_Controls.selected->setFixedWidth(columnWidth);
    auto* selectedBox = new QVBoxLayout(m_Controls.selected);
    m_Controls.size =
        MakeStencilSlider(m_Controls.selected, tr("Größe"), tr("tooltip Stencil Window Stencil Size"), innerWidth);
    m_Controls.size->SetDefaultFraction(templateFraction);
    selectedBox->addWidget(m_Controls.size);
    m_Controls.bestMatch = MakeStencilButton<GUI::COpacityPushButton>(
        m_Controls.selected, "StencilBestMatch", tr("tooltip Stencil Window Best Match"), s76, false);
    m_Controls.deleteSelected = MakeStencilButton<GUI::COpacityPushButton>(
        m_Controls.selected, "StencilDelete", tr("tooltip Stencil Window Delete"), s76, false);
    selectedBox->addLayout(StencilButtonRow(m_Controls.bestMatch, m_Controls.deleteSelected));

    connect(m_Controls.quality, &QComboBox::currentIndexChanged, this, &CStencilPainter::OnQualitySelected);
    connect(m_Controls.newStencil, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    connect(m_Controls.newSize, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    connect(m_Controls.recalcAll, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    connect(m_Controls.deleteAll, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    // The size slider has two links: live changes resize the circle only, and SigControlFinished
    // runs the source search once.
    connect(m_Controls.size, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_Controls.size, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    connect(m_Controls.bestMatch, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    connect(m_Controls.deleteSelected, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
}

// Derives every control's state from the painter and from m_pView, so it can be called after any
// change. Stencil editing is possible only when the view has an image and the drawn image is large
// enough to edit (IsEditable). Otherwise every editing control is disabled and faded to
// kStencilFadedOpacity.
void CStencilPainter::UpdateControls()
{
    const CStencilList& list = m_pView->Stencils();
    const int count = list.StencilCount();
    const SStencilPainterControls& c = m_Controls;
    float opacity = kStencilFadedOpacity;
    if (StencilView::HasImage(m_pView->View()) && m_pView->IsEditable()) {
        // A new stencil needs a free slot; with all kSlots in use the button is disabled.
        c.newStencil->setEnabled(count < CStencilList::kSlots);
        const int selected = list.SelectedStencil();
        const SStencil* stencil = selected >= 0 ? list.Slot(selected) : nullptr;
        // Editing the selection requires new-stencil mode to be off and a slot to be selected.
        // SelectedStencil below 0 means that no slot is selected.
        const bool editSelected = !m_bNewStencilMode && stencil;
        c.newSize->SetControlsEnabled(m_bNewStencilMode);
        if (editSelected)
            c.size->SetValueFraction(StencilView::FractionFromRadius(stencil->m_fRadius), true);
        c.size->SetControlsEnabled(editSelected);
        c.deleteSelected->setEnabled(editSelected);
        // Switching the source back on only makes sense after it was placed by hand.
        c.bestMatch->setEnabled(editSelected && !stencil->m_bAutoSource);
        opacity = 1.0f;
    } else {
        c.newStencil->setEnabled(false);
        c.newSize->SetControlsEnabled(false);
        c.size->SetControlsEnabled(false);
        c.deleteSelected->setEnabled(false);
        c.bestMatch->setEnabled(false);
    }
    // Keeps the zoom slider in step with zoom changes made in the view, for example by the wheel
    // over the overview.
    c.zoom->SetValueFraction(float(m_pView->ZoomFraction()), true);

    // The general group is not in these lists, so the view controls stay fully opaque even when
    // editing is impossible.
    for (GUI::COpacityGroupBox* group : {c.stencils, c.parameters, c.selected})
        SetStencilOpacity(group, opacity);
    for (GUI::COpacityPushButton* button : {c.newStencil, c.bestMatch, c.deleteSelected, c.recalcAll, c.deleteAll})
        SetStencilOpacity(button, opacity);
    c.newSize->SetOpacity(opacity);
    c.size->SetOpacity(opacity);

    c.variation->setEnabledSilently(m_bShowVariation);
    {
        // Blocking signals keeps this write-back from emitting valueUpdated into
        // OnVariationIntensityUpdated, which would set m_bRecreateImages again and rebuild both
        // images.
        const QSignalBlocker silent(c.variation);
        c.variation->setValueFractionRounded(m_fVariationIntensity);
    }
    // For example, 3 stencils give the title "Korrektureinheiten  ( 3/N )", where N is kSlots.
    c.stencils->setTitle(tr("Korrektureinheiten") + "  " +
                         QString::asprintf("( %i/%i )", count, int(CStencilList::kSlots)));
    c.newSize->SetValueFraction(StencilView::FractionFromRadius(m_fTemplateRadius), true);
    // These depend only on the count, not on whether the view can be edited, although they are
    // still faded with the rest.
    c.recalcAll->setEnabled(count > 0);
    c.deleteAll->setEnabled(count > 0);
    // findData returns -1 if m_eQuality matches no item; OnQualitySelected ignores negative
    // indices.
    const int qualityIndex = c.quality->findData(int(m_eQuality));
    c.quality->SetCurrentIndex(qualityIndex, true);
}
