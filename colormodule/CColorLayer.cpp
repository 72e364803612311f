// Construction of a colour layer's panel: its head row, tool row and
// parameter area.
#include "CColorLayer.h"

#include "CColorBaseControls.h"
#include "CColorControls.h"
#include "CColorImage.h"
#include "CColorModuleLook.h"
#include "CHeadlineButton.h"

#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_CheckBox.h"
#include "toolkit/GUI_ColorElement.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_StyleTheme.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ColorModule {

namespace {
// Shared by the title label, whose fixed width is measured with this same font, and by the
// parameter area's heading.
QFont layerTitleFont() { return QFont(QStringLiteral("Arial"), 10); }

// Builds the square buttons of all three rows with a fixed side and a tooltip passed through
// CMToolTip, and makes them checkable on request. A null icon leaves the button without one;
// UpdateControls gives the open and show-mask buttons their icons according to state. The last
// flag goes unchanged to the CPushButton constructor.
GUI::CPushButton* layerSquareButton(QWidget* parent, int side, bool checkable, const char* icon,
                                    const QString& tip, bool option)
{
    auto* b = new GUI::CPushButton(parent, option);
    b->setFixedSize(side, side);
    b->setCheckable(checkable);
    if (icon)
        b->setIcon(CMIcon(icon));
    b->setToolTip(CMToolTip(tip));
    return b;
}
} // namespace

// The object name is what the #AreaBaseWidget selector in showEvent matches, so renaming either
// side loses the background.
CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AreaBaseWidget"));
}

void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent* event)
{
    // The style sheet is rebuilt on every show, so the placeholder is resolved against the theme
    // in effect at that moment and not at construction.
    setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(
        QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }"), GUI::eSTYLE_ALLGROUPS));
    QWidget::showEvent(event);
}

// Stacks the three rows with no margin or spacing so they join into one panel. ResetState must run
// last because it writes into the source and destination colour fields, which exist only after
// CreateHeadRow.
CColorLayer::CColorLayer(CColorControls* list) : QWidget(list), m_pList(list)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateHeadRow());
    layout->addWidget(CreateToolRow());
    layout->addWidget(CreateParameterArea());
    ResetState();
}

CColorLayer::~CColorLayer()
{
    // The wheel is deleted before QWidget's destructor deletes the remaining children. Qt removes
    // a deleted child from its parent, so the area does not delete it a second time.
    delete m_pColorWheel;
    m_pColorWheel = nullptr;
}

QWidget* CColorLayer::CreateHeadRow()
{
    auto* row = new CNestedAreaBaseWidget(this);
    row->setFixedWidth(LayerRowWidth());
    auto* h = new QHBoxLayout(row);
    h->setSpacing(0);
    const int side = S(26);
    m_pOpen = layerSquareButton(row, side, true, nullptr, tr("tooltip Color Adjust Window Open Layer"), true);
    h->addWidget(m_pOpen);
    h->addSpacing(10);
    m_pTitle = new QLabel(row);
    m_pTitle->setFont(layerTitleFont());
    m_pTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is that of GetTitle(100), which is "100.", so numbers of up to three digits fit
    // and the controls to the right do not shift as layers are renumbered.
    m_pTitle->setFixedWidth(QFontMetrics(layerTitleFont()).horizontalAdvance(GetTitle(100)));
    h->addWidget(m_pTitle);
    h->addSpacing(10);
    m_pActive = new GUI::CCheckBox(row);
    m_pActive->setToolTip(CMToolTip(tr("tooltip Color Adjust Window Layer Active")));
    h->addWidget(m_pActive);
    h->addStretch();
    m_pPickSrc = layerSquareButton(row, side, true, "CM_PickFromImage",
                                   tr("tooltip Color Adjust Window Pick Source Color"), true);
    h->addWidget(m_pPickSrc);
    // Colour fields are one and a half buttons wide. A side of 26 gives 39 by 26, and int()
    // truncates odd products, so a side of 27 gives 40.
    const QSize fieldSize(int(1.5 * side), side);
    m_pSrcColor = new GUI::CColorElement(GUI::CColorElement::eFIELD_ONLY, true, row);
    m_pSrcColor->setFixedSize(fieldSize);
    h->addSpacing(2);
    h->addWidget(m_pSrcColor);
    h->addSpacing(2);
    auto* arrow = new QLabel(row);
    arrow->setFixedSize(16, 16);
    arrow->setPixmap(CMIcon("CM_Arrow").pixmap(16, 16));
    h->addWidget(arrow);
    m_pDstColor = new GUI::CColorElement(GUI::CColorElement::eFIELD_ONLY, true, row);
    m_pDstColor->setFixedSize(fieldSize);
    h->addSpacing(2);
    h->addWidget(m_pDstColor);
    h->addSpacing(2);
    m_pPickDst = layerSquareButton(row, side, true, "CM_PickColor",
                                   tr("tooltip Color Adjust Window Pick Destination Color"), true);
    h->addWidget(m_pPickDst);
    h->addStretch();
    m_pRemove = layerSquareButton(row, side, false, "CM_DeleteLayer", tr("tooltip Color Adjust Window Remove Layer"),
                                  false);
    h->addWidget(m_pRemove);
    h->addSpacing(8);
    // The two small move buttons get their own column, and the stretches above and below centre
    // the pair within the row height.
    auto* moves = new QVBoxLayout();
    moves->setSpacing(2);
    moves->addStretch();
    m_pMoveUp = layerSquareButton(row, 14, false, "CM_LayerMoveUp", tr("tooltip Color Adjust Window Move Layer Up"),
                                  false);
    moves->addWidget(m_pMoveUp, 0, Qt::AlignTop);
    m_pMoveDown = layerSquareButton(row, 14, false, "CM_LayerMoveDown",
                                    tr("tooltip Color Adjust Window Move Layer Down"), false);
    moves->addWidget(m_pMoveDown, 0, Qt::AlignBottom);
    moves->addStretch();
    h->addLayout(moves);

    // Checkable buttons report through toggled, which also fires when their state is set from
    // code. The handlers connected here return early when the state is unchanged, so such
    // refreshes do not loop. Plain buttons use clicked.
    connect(m_pOpen, &QAbstractButton::toggled, this, &CColorLayer::OnOpen);
    connect(m_pActive, &QAbstractButton::toggled, this, &CColorLayer::OnLayerActive);
    connect(m_pPickSrc, &QAbstractButton::toggled, this, &CColorLayer::OnPickSrcColor);
    connect(m_pPickDst, &QAbstractButton::toggled, this, &CColorLayer::OnPickDstColor);
    connect(m_pRemove, &QAbstractButton::clicked, this, &CColorLayer::OnRemove);
    connect(m_pMoveUp, &QAbstractButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDown, &QAbstractButton::clicked, this, &CColorLayer::OnMoveDown);
    return row;
}

QWidget* CColorLayer::CreateToolRow()
{
    auto* row = new CNestedAreaBaseWidget(this);
    // Kept so that UpdateControls can show the row only while the layer is open.
    m_pToolRow = row;
    row->setFixedWidth(LayerRowWidth());
    auto* h = new QHBoxLayout(row);
    // Drops only the top and bottom margins and keeps the layout's default left and right ones.
    h->setContentsMargins(h->contentsMargins().left(), 0, h->contentsMargins().right(), 0);
    const int side = S(34);
    m_pInvert = layerSquareButton(row, side, true, "CM_Invert", tr("tooltip Color Adjust Window Invert Source Color"),
                                  true);
    h->addWidget(m_pInvert);
    h->addStretch();
    m_pCopy = layerSquareButton(row, side, false, "CM_Copy", tr("tooltip Color Adjust Window Copy Layer Data"), true);
    h->addWidget(m_pCopy);
    m_pPaste = layerSquareButton(row, side, false, "CM_Paste", tr("tooltip Color Adjust Window Paste Layer Data"),
                                 true);
    h->addWidget(m_pPaste);
    h->addStretch();
    m_pShowMask = layerSquareButton(row, side, true, nullptr, tr("tooltip Color Adjust Window Show Modified Mask"),
                                    true);
    h->addWidget(m_pShowMask);
    m_pSaveMask = layerSquareButton(row, side, false, "CM_SaveMask",
                                    tr("tooltip Color Adjust Window Save Modified Mask"), true);
    h->addWidget(m_pSaveMask);

    connect(m_pInvert, &QAbstractButton::toggled, this, &CColorLayer::OnInvert);
    // Copy, paste and save act on pressed, so they run as soon as the button goes down and not on
    // release.
    connect(m_pCopy, &QAbstractButton::pressed, this, &CColorLayer::OnCopy);
    connect(m_pPaste, &QAbstractButton::pressed, this, &CColorLayer::OnPaste);
    connect(m_pShowMask, &QAbstractButton::toggled, this, &CColorLayer::OnShowModifiedMask);
    connect(m_pSaveMask, &QAbstractButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
    return row;
}

// Builds the area that is shown only while the layer is open. Each editing control in it is wired
// to a slot that writes the record and emits SigUpdate.
QWidget* CColorLayer::CreateParameterArea()
{
    auto* area = new CNestedAreaBaseWidget(this);
    m_pParameterArea = area;
    area->setFixedWidth(LayerRowWidth());
    auto* v = new QVBoxLayout(area);
    const int sliderWidth = LayerSliderWidth();

    v->addSpacing(10);
    auto* label = new QLabel(tr("Parameterbereich"), area);
    label->setToolTip(CMToolTip(tr("tooltip Color Adjust Window Parameters Area")));
    label->setFont(layerTitleFont());
    label->setAlignment(Qt::AlignCenter);
    v->addWidget(label);
    v->addSpacing(2);

    m_pColorWheel = new CColorImage(this, area);
    // Clearing the lowest bit makes the square wheel even-sized: a slider width of 201 gives 200,
    // and 200 stays 200.
    const int wheelSide = sliderWidth & ~1;
    m_pColorWheel->setFixedSize(wheelSide, wheelSide);
    v->addWidget(m_pColorWheel, 0, Qt::AlignHCenter);
    // The wheel's own update requests are passed on through OnUpdate as this layer's SigUpdate.
    connect(m_pColorWheel, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);

    v->addSpacing(10);
    m_pSrcHeadline = new CHeadlineButton(tr("Quell Parameter"), area);
    m_pSrcHeadline->setToolTip(CMToolTip(tr("tooltip Color Adjust Window Show Source Base Parameters")));
    v->addWidget(m_pSrcHeadline);
    m_pSrcControls = new CColorBaseControls(0, area, sliderWidth);
    v->addWidget(m_pSrcControls);
    // Pressing the source headline toggles whether the source controls are visible. The finished
    // signals go to slots that read the values back from the controls.
    connect(m_pSrcHeadline, &QAbstractButton::pressed, this, &CColorLayer::OnSrcHeadline);
    connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);

    // Shared setup of the three percentage sliders: fixed to the slider width, tracking off, a
    // gradient groove, and a default at half the range. Values reach the record only through the
    // SigControlFinished connection made after each call.
    const auto slider = [&](const QString& title, const QString& low, const QString& high, int minimum,
                            const char* groove, const QString& tip) {
        auto* s = new GUI::CSlider(area, title, low, high, QStringLiteral("%"), minimum, 100, 40);
        s->setFixedWidth(sliderWidth);
        s->SetTracking(false);
        s->SetGrooveGradient(QString::fromLatin1(groove));
        s->setToolTip(CMToolTip(tip));
        s->SetDefaultFraction(0.5f);
        return s;
    };
    v->addSpacing(10);
    m_pSoftness = slider(tr("Quell Weichheit"), tr("niedrig"), tr("hoch"), 0,
                         "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                         "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, "
                         "stop:0.82 #bfbfbf, stop:1 #3f3f3f",
                         tr("tooltip Color Adjust Window Source Softness"));
    v->addWidget(m_pSoftness);
    connect(m_pSoftness, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);

    v->addSpacing(15);
    m_pDstHeadline = new CHeadlineButton(tr("Ziel Parameter"), area);
    m_pDstHeadline->setIcon(CMIcon("CM_DestParamCopy"));
    m_pDstHeadline->setToolTip(CMToolTip(tr("tooltip Color Adjust Window Copy Source Parameters To Destination")));
    v->addWidget(m_pDstHeadline);
    m_pDstControls = new CColorBaseControls(1, area, sliderWidth);
    v->addWidget(m_pDstControls);
    // Unlike the source headline, this one copies the source parameters to the destination, after
    // OnDstHeadline has asked for confirmation.
    connect(m_pDstHeadline, &QAbstractButton::pressed, this, &CColorLayer::OnDstHeadline);
    connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);

    v->addSpacing(15);
    m_pSatContrast = slider(tr("Ziel Sättigungs Kontrast"), QString(), QString(), -100,
                            "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, "
                            "stop:0.500 #7fbf7f, stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, "
                            "stop:1.000 #7f7fff",
                            tr("tooltip Color Adjust Window Destination Saturation Contrast"));
    v->addWidget(m_pSatContrast);
    m_pValContrast = slider(tr("Ziel Belichtungs Kontrast"), QString(), QString(), -100,
                            "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, "
                            "stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, "
                            "stop:0.801 #afafaf, stop:1.0 #afafaf",
                            tr("tooltip Color Adjust Window Destination Value Contrast"));
    v->addWidget(m_pValContrast);
    connect(m_pSatContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
    connect(m_pValContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);

    v->addSpacing(10);
    // The reset button uses the larger tool-row size. UpdateControls enables it only while the
    // colour settings differ from a default record.
    m_pReset = layerSquareButton(area, S(34), false, "CM_Reset", tr("tooltip Color Adjust Window Reset Color Settings"),
                                 true);
    v->addWidget(m_pReset, 0, Qt::AlignHCenter);
    connect(m_pReset, &QAbstractButton::pressed, this, &CColorLayer::OnReset);
    return area;
}

QString CColorLayer::GetTitle(int number)
{
    // Numbers of zero or below give an empty string. UpdateControls passes index + 1, so the unset
    // index -1 yields no title and index 0 yields "1.".
    return number > 0 ? QStringLiteral("%1.").arg(number) : QString();
}

// Clears the open and pick flags directly instead of going through the slots, so no SigUpdate is
// emitted and the abort shortcut and the wheel are left as they are.
void CColorLayer::ResetState()
{
    m_bOpen = false;
    m_bPickingSrc = false;
    m_bPickingDst = false;
    m_pSrcColor->SetColor(Qt::black);
    m_pDstColor->SetColor(Qt::black);
    m_Settings.SetDefaults();
}

} // namespace ColorModule
