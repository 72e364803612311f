// The parameter page of one catalogue operator: a group box in the page
// stack titled with the operator's name, one widget or row per parameter
// element, and the page record that lists the widgets by kind. Elements that
// are not shown still get their (hidden) widget and their slot.
#include "HDRPostProcessingDockWidget.h"

#include "HDRPositionPicker.h"
#include "PPCatalogueAttributes.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Textures.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_ShowWithParent.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRSlider.h"

#include <QDomElement>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The summary's order of the parameter kinds.
enum EPageKind { eKindCombo, eKindGeo, eKindSlider, eKindSpline, eKindLine, eKindPos, eKindColor };

// Wraps text as rich text: a heading-sized paragraph followed by an empty paragraph, which adds a
// blank line below it. Every tooltip on the page goes through this wrapper.
QString PageToolTip(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}

// elementsByTagName searches all descendants in document order, not only direct children. Nested
// elements with the same tag therefore also get a widget. An element with no such tags yields an
// empty list, and the matching loop below then builds nothing.
QList<QDomElement> PageElements(const QDomElement& element, const char* name)
{
    QList<QDomElement> elements;
    const QDomNodeList nodes = element.elementsByTagName(name);
    for (int i = 0; i < nodes.count(); ++i)
        elements.append(nodes.at(i).toElement());
    return elements;
}

// Milliseconds and count of one kind, added up while it runs.
class KindTimer
{
public:
    KindTimer(double& ms, int& count, int added) : m_ms(ms), m_stamp(MP_GetTimeStamp()) { count += added; }
    ~KindTimer() { m_ms += MP_GetElapsedMs(m_stamp); }
    KindTimer(const KindTimer&) = delete;
    KindTimer& operator=(const KindTimer&) = delete;

private:
    double& m_ms;
    double m_stamp;
};
} // namespace

// Builds one page and returns only frameMs. That value is the time spent creating the group box
// and its layout. The time for the parameter widgets is added per kind into m_aKindTiming instead.
// The page joins m_pParameterStack first, and its record is pushed onto m_vParameterPages only
// after every kind has been built.
double HDRPostProcessingDockWidget::buildParameterPage(const QDomElement& element, const QString& displayName)
{
    const double frameStamp = MP_GetTimeStamp();
    const int screenWidth = MP_UI_GetScreenWidth();
    // b is the width step shared by all fixed sizes on the page: 150 from 3840 pixels up, 100 from
    // 2560, otherwise 50. At 2560, pickers and sliders get b + 230 = 330 pixels.
    const bool large = screenWidth >= 3840;
    const int b = large ? 150 : screenWidth >= 2560 ? 100 : 50;
    auto* page = new QGroupBox(this);
    m_pParameterStack->addWidget(page);
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The top margin grows with the screen: 8, 4 or 0 pixels for the same three width bands.
    layout->setContentsMargins(9, large ? 8 : screenWidth >= 2560 ? 4 : 0, 10, 11);
    layout->addSpacing(5);
    page->setTitle(displayName);
    SParameterPage record;
    bool hasParameters = false;
    const double frameMs = MP_GetElapsedMs(frameStamp);

    // Builds a picker that is added to the page layout in element order. Its visibility follows
    // the element, and it is enabled only when shown, so hidden pickers still exist but take no
    // input. It captures page, layout and b by reference.
    const auto makePicker = [&](const QDomElement& item, int type, int presetKind) {
        auto* picker = new HDRPositionPicker(type, PPCatalogue::Text(item, "name"), page, presetKind);
        picker->setFixedWidth(b + 230);
        picker->setToolTip(PageToolTip(PPCatalogue::Text(item, "tooltip")));
        layout->addWidget(picker);
        const bool shown = PPCatalogue::Shown(item);
        GUI::SetShownWithParent(picker, shown);
        picker->setEnabled(shown);
        return picker;
    };
    // Connected once the picker holds its start values, so setting them is
    // never reported as an edit.
    const auto connectPicker = [this](HDRPositionPicker* picker) {
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
    };

    // Combos are built first. Each element gets one row with an optional browser button, the combo
    // and an opacity spin box. Combo and spin box are appended to the record even when hidden, so
    // both lists stay index-aligned with the combo elements.
    const QList<QDomElement> combos = PageElements(element, "combo");
    {
        // The timing slot comes from EPageKind, not from the order of these blocks. Splines, for
        // example, use slot 3 although they are built after positions.
        KindTimer timer(m_aKindTiming[eKindCombo].fMs, m_aKindTiming[eKindCombo].iCount, int(combos.size()));
        for (const QDomElement& item : combos) {
            const bool shown = PPCatalogue::Shown(item);
            auto* row = new QHBoxLayout();
            layout->addLayout(row);
            if (shown) {
                auto* browser = new QPushButton(page);
                browser->setFlat(true);
                browser->setCheckable(false);
                browser->setIcon(QIcon::fromTheme("HDRBrowser", QIcon()));
                browser->setToolTip(PageToolTip(tr("Tooltip LayerMode Browser Button")));
                browser->setFixedSize(32, large ? 32 : 26);
                row->addWidget(browser);
                connect(browser, &QPushButton::clicked, this,
                        &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
            }
            auto* combo = new GUI::CComboBox(page, false);
            row->addWidget(combo);
            auto* opacity = new GUI::CDoubleSpinBox(page);
            row->addWidget(opacity);
            if (shown) {
                // The combo is filled before its signal is connected below, so the initial fill is
                // not reported as a parameter change.
                fillLayerEffectComboBox(combo);
                combo->setToolTip(PageToolTip(PPCatalogue::Text(item, "tooltip")));
                combo->setMaxVisibleItems(combo->count());
                // Integer division keeps the widths whole. For b = 100 the combo is 100*45/60 +
                // 136 = 211 pixels wide and the spin box is 100*13/60 + 55 = 76. For b = 50 they
                // are 173 and 65.
                combo->setFixedSize(b * 45 / 60 + 136, large ? 32 : 24);
                combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
                opacity->setToolTip(PageToolTip(tr("Tooltip LayerEffekt SpinBox")));
                opacity->setFixedSize(b * 13 / 60 + 55, large ? 32 : 24);
                opacity->setDecimals(0);
                opacity->setRange(0.0, 100.0);
                opacity->setSingleStep(10.0);
                opacity->setAccelerated(true);
                opacity->setValue(100.0);
                opacity->setSuffix("%");
                opacity->setContextMenuPolicy(Qt::NoContextMenu);
                opacity->setKeyboardTracking(false);
                // For combos and geometry, only shown elements count towards hasParameters. The
                // later kinds count any element, shown or not.
                hasParameters = true;
            } else {
                combo->hide();
                opacity->hide();
            }
            connect(combo, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
            connect(opacity, &QDoubleSpinBox::valueChanged, this,
                    &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
            record.vpComboBoxes.append(combo);
            record.vpOpacitySpinBoxes.append(opacity);
        }
    }

    const QList<QDomElement> geometries = PageElements(element, "geometry");
    {
        KindTimer timer(m_aKindTiming[eKindGeo].fMs, m_aKindTiming[eKindGeo].iCount, int(geometries.size()));
        for (const QDomElement& item : geometries) {
            const bool shown = PPCatalogue::Shown(item);
            // Every point of the geometry picker is reset to (0, 0). The picker itself is hidden
            // right after makePicker and stays hidden. It is edited only through the four buttons.
            HDRPositionPicker* picker = makePicker(item, HDRPositionPicker::eGeometry, 0);
            picker->hide();
            for (unsigned point = 0; point < HDRPositionPicker::PointCount; ++point)
                picker->setDefaultPoint(0.0f, 0.0f, point);
            picker->updateMarkers(false);
            connectPicker(picker);
            record.vpGeometryPickers.append(picker);
            // Buttons stay null when the element is hidden. A null entry is still appended to each
            // button list, so index i in every geometry list refers to the same element.
            std::array<QPushButton*, 4> buttons{};
            if (shown) {
                struct SGeometryButtonRow
                {
                    const char* icon;
                    QString toolTip;
                    Qt::Alignment alignment;
                    int width;
                };
                const SGeometryButtonRow rows[4] = {
                    {"GeometryEdit", tr("Tooltip GeometryButton Select"), Qt::AlignLeft, b / 8 + 52},
                    {"GeometryCopy", tr("Tooltip GeometryButtonCopy Select"), Qt::AlignRight, b / 8 + 32},
                    {"GeometryPaste", tr("Tooltip GeometryButtonPaste Select"), Qt::AlignLeft, b / 8 + 32},
                    {"GeometryDelete", tr("Tooltip GeometryButtonClear Select"), Qt::AlignRight, b / 8 + 40},
                };
                auto* row = new QHBoxLayout();
                layout->addLayout(row);
                for (size_t i = 0; i < buttons.size(); ++i) {
                    auto* button = new QPushButton(page);
                    button->setIcon(QIcon::fromTheme(rows[i].icon, QIcon()));
                    button->setToolTip(PageToolTip(rows[i].toolTip));
                    button->setFixedSize(rows[i].width, large ? 40 : 32);
                    row->addWidget(button, 0, rows[i].alignment | Qt::AlignVCenter);
                    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
                    buttons[i] = button;
                }
                // Paste starts disabled. Only the geometry button handlers, not shown here, can
                // enable it.
                buttons[2]->setEnabled(false);
                hasParameters = true;
            }
            record.vpGeometryEditButtons.append(buttons[0]);
            record.vpGeometryCopyButtons.append(buttons[1]);
            record.vpGeometryPasteButtons.append(buttons[2]);
            record.vpGeometryClearButtons.append(buttons[3]);
        }
    }

    const QList<QDomElement> sliders = PageElements(element, "slider");
    {
        KindTimer timer(m_aKindTiming[eKindSlider].fMs, m_aKindTiming[eKindSlider].iCount, int(sliders.size()));
        hasParameters = hasParameters || !sliders.isEmpty();
        for (const QDomElement& item : sliders) {
            const bool shown = PPCatalogue::Shown(item);
            // A texture slider shows a texture-select button in its row instead of the slider. The
            // slider is still built, hidden, and listed in both vpSliders and vpTextureSliders.
            // vpTextureButtons is appended in the same order, so vpTextureButtons[i] belongs to
            // vpTextureSliders[i].
            const bool texture = PPCatalogue::Flag(item, "hastexture");
            const int minimum = PPCatalogue::Int(item, "min");
            const int maximum = PPCatalogue::Int(item, "max");
            auto* row = new QHBoxLayout();
            layout->addLayout(row);
            // Marks every texture slot from min to max inclusive as needed. For example, min 2 and
            // max 4 mark slots 2, 3 and 4. When min is above max, nothing is marked.
            if (texture) {
                for (int slot = minimum; slot <= maximum; ++slot)
                    MP_UI_SetTextureNeeded(slot, 1);
                auto* button = new QPushButton(page);
                button->setToolTip(PageToolTip(tr("Tooltip SliderButton Texture Select")));
                // The icon variant follows the same three screen-width bands as b.
                button->setIcon(QIcon::fromTheme(large                    ? "TextureSelect_150"
                                                 : screenWidth >= 2560 ? "TextureSelect_100"
                                                                       : "TextureSelect_050",
                                                 QIcon()));
                button->setFixedHeight(large ? 48 : 40);
                GUI::SetShownWithParent(button, shown);
                row->addWidget(button);
                connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
                record.vpTextureButtons.append(button);
            }
            auto* slider = new HDRSlider(page, PPCatalogue::Text(item, "name"), PPCatalogue::Text(item, "low"),
                                         PPCatalogue::Text(item, "high"), item.attribute("unit"), minimum, maximum, 5,
                                         PPCatalogue::Int(item, "grating"), false, PPCatalogue::Text(item, "style"),
                                         false, 1);
            slider->setFixedWidth(b + 230);
            slider->setToolTip(PageToolTip(PPCatalogue::Text(item, "tooltip")));
            row->addWidget(slider);
            GUI::SetShownWithParent(slider, shown && !texture);
            // A texture slider is enabled when its element is shown, even though the slider itself
            // stays hidden.
            slider->setEnabledSilently(shown);
            // The catalogue default is applied both as the current value and as the reset value.
            // The valueUpdated connection comes afterwards, so this setup is not reported.
            const float fraction = PPCatalogue::Float(item, "default");
            slider->setValueFraction(fraction);
            slider->setDefaultFraction(fraction);
            slider->m_bIsRadius = PPCatalogue::Flag(item, "isradius");
            connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
            record.vpSliders.append(slider);
            if (texture)
                record.vpTextureSliders.append(slider);
        }
    }

    const QList<QDomElement> lines = PageElements(element, "line");
    {
        KindTimer timer(m_aKindTiming[eKindLine].fMs, m_aKindTiming[eKindLine].iCount, int(lines.size()));
        hasParameters = hasParameters || !lines.isEmpty();
        for (const QDomElement& item : lines) {
            HDRPositionPicker* picker = makePicker(item, HDRPositionPicker::eLine, 0);
            // A line picker has two points: index 0 takes (x1, y1) and index 1 takes (x2, y2).
            // Markers are refreshed only after both points are set.
            picker->setDefaultPoint(PPCatalogue::Float(item, "x1"), PPCatalogue::Float(item, "y1"), 0);
            picker->setDefaultPoint(PPCatalogue::Float(item, "x2"), PPCatalogue::Float(item, "y2"), 1);
            picker->updateMarkers(false);
            connectPicker(picker);
            record.vpLinePickers.append(picker);
        }
    }

    const QList<QDomElement> positions = PageElements(element, "position");
    {
        KindTimer timer(m_aKindTiming[eKindPos].fMs, m_aKindTiming[eKindPos].iCount, int(positions.size()));
        hasParameters = hasParameters || !positions.isEmpty();
        for (const QDomElement& item : positions) {
            HDRPositionPicker* picker = makePicker(item, HDRPositionPicker::ePosition, 0);
            // The position style is set before the default point and before the markers are drawn.
            picker->setPositionStyle(PPCatalogue::Int(item, "type"));
            picker->setDefaultPoint(PPCatalogue::Float(item, "x"), PPCatalogue::Float(item, "y"), 0);
            picker->updateMarkers(false);
            connectPicker(picker);
            record.vpPositionPickers.append(picker);
        }
    }

    const QList<QDomElement> splines = PageElements(element, "spline");
    {
        KindTimer timer(m_aKindTiming[eKindSpline].fMs, m_aKindTiming[eKindSpline].iCount, int(splines.size()));
        hasParameters = hasParameters || !splines.isEmpty();
        for (const QDomElement& item : splines) {
            // The category is passed twice: as the picker's preset kind and again to choose the
            // preset together with the catalogue default. Splines skip updateMarkers.
            const int category = PPCatalogue::Int(item, "category");
            HDRPositionPicker* picker = makePicker(item, HDRPositionPicker::eSpline, category);
            picker->setSplinePreset(category, PPCatalogue::Int(item, "default"));
            picker->setCurveColor(PPCatalogue::Int(item, "color"));
            connectPicker(picker);
            record.vpSplinePickers.append(picker);
        }
    }

    const QList<QDomElement> colours = PageElements(element, "color");
    {
        KindTimer timer(m_aKindTiming[eKindColor].fMs, m_aKindTiming[eKindColor].iCount, int(colours.size()));
        hasParameters = hasParameters || !colours.isEmpty();
        for (const QDomElement& item : colours) {
            HDRPositionPicker* picker = makePicker(item, HDRPositionPicker::eColor, 0);
            // Colour pickers take their default as three float components read from r, g and b.
            picker->setDefaultColorF(PPCatalogue::Float(item, "r"), PPCatalogue::Float(item, "g"),
                                     PPCatalogue::Float(item, "b"));
            picker->updateMarkers(false);
            connectPicker(picker);
            record.vpColorPickers.append(picker);
        }
    }

    // The record is moved in even when the page has no parameters. This way m_vParameterPages
    // gains one entry for each page added to the stack in this method.
    m_vParameterPages.push_back(std::move(record));
    // The placeholder label appears only when no counted element was found. Its width, b + 233,
    // sits three pixels wider than a picker.
    if (!hasParameters) {
        auto* label = new QLabel(tr("keine Parameter verfügbar"), page);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet("font: italic");
        label->setFixedSize(b + 233, 15);
        layout->addWidget(label);
    }
    return frameMs;
}
