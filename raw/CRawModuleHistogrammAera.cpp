/*
 * Lays out the Histogramm section: the histogram centred on top, then one row with a colour swatch
 * at the left and read-only RGB and HSL elements, split by expanding spacers. OnSetMouseColor is
 * where the pointer colour enters; the constructor calls it once without a colour, so the row
 * starts disabled and black.
 */
#include "CRawModuleHistogrammAera.h"

#include "CRawModule.h"
#include "CRawModuleAeraFrame.h"
#include "CRawModuleHistogramm.h"
#include "CRawModuleValueControls.h"

#include "toolkit/GUI_ColorElement.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/GUI_StyleTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

CRawModuleHistogrammAera::CRawModuleHistogrammAera(CRawModule* parent) : HDRCollapsible(parent)
{
    QVBoxLayout* layout = SetUpRawModuleAera(this, tr("Histogramm"));
    QWidget* inner = layout->parentWidget();
    m_pHistogramm = new CRawModuleHistogramm(inner);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(2);
    CreateColorField(row);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    // Each element has a label and a 5-pixel gap before it; being read-only, it only displays the
    // colour it is given.
    const auto addElement = [&](const QString& label, int mode, const QString& toolTip) {
        row->addWidget(new QLabel(label, inner));
        row->addSpacing(5);
        auto* element = new GUI::CColorElement(mode, false, inner);
        element->SetReadOnly(true);
        element->setToolTip(RawModuleToolTip(toolTip));
        row->addWidget(element);
        return element;
    };
    m_pRgbElement =
        addElement(tr("RGB:"), GUI::CColorElement::eRGB, tr("tooltip Raw Adjust Window Mouse Pos Color RGB"));
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    m_pHslElement =
        addElement(tr("HSL:"), GUI::CColorElement::eHSL, tr("tooltip Raw Adjust Window Mouse Pos Color HSL"));
    row->addSpacing(2);
    layout->addLayout(row);
    // Black equals the swatch's initial colour, so this first call refills no pixmap and only
    // disables the swatch and the elements.
    OnSetMouseColor(false, QColor(0, 0, 0));
}

void CRawModuleHistogrammAera::CreateColorField(QHBoxLayout* row)
{
    const QString style = GUI::StyleTheme().applyStylePlaceholders(
        "border: 2px solid; border-color: #STYLE_BACKGROUND+1;", GUI::eSTYLE_ALLGROUPS);
    m_pColorField = new QLabel(this);
    const int side = GUI::ScaleToScreen(20, 1.0f);
    m_pColorField->setFixedSize(side, side);
    m_pColorField->setScaledContents(true);
    m_pColorField->setStyleSheet(style);
    row->addWidget(m_pColorField);
    // A 4 x 4 pixmap is scaled up to fill the square swatch, which is enough for a flat colour.
    m_ColorPixmap = QPixmap(4, 4);
    m_ColorPixmap.fill(QColor(0, 0, 0, 255));
    m_pColorField->setPixmap(m_ColorPixmap);
    m_Color = QColor(0, 0, 0, 255);
}

void CRawModuleHistogrammAera::OnSetMouseColor(bool bVisible, QColor Color)
{
    // Off the image the colour shown is opaque black whatever Color holds.
    const QColor shown = bVisible ? Color : QColor(0, 0, 0, 255);
    m_pColorField->setEnabled(bVisible);
    // m_Color caches the swatch colour so the pixmap is refilled only on change, while both
    // elements are set on every call.
    if (shown != m_Color) {
        m_ColorPixmap.fill(shown);
        m_pColorField->setPixmap(m_ColorPixmap);
        m_Color = shown;
    }
    for (GUI::CColorElement* element : {m_pRgbElement, m_pHslElement}) {
        element->setEnabled(bVisible);
        element->SetColor(shown);
    }
    update();
}
