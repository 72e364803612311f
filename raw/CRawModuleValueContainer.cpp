/*
 * Fills the spin-box and check-box descriptor tables from small local row tables, one Add per row.
 * Every descriptor gets iMinImageSize -1 and the item number and value enum from its row. The spin
 * boxes share the range 0..255, default 255 and one tool tip, and differ only in their border
 * colour. The check-box texts are marked with QT_TRANSLATE_NOOP and translated by tr while the
 * table is built.
 */
#include "CRawModuleValueContainer.h"

#include <QColor>

namespace {
using V = SRawModuleData;
} // namespace

CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    struct Row
    {
        V::EValueFloat value;
        int item;
        QRgb border;
    };
    const Row rows[] = {{V::eWHITEBALANCE_RED, 1, 0xbf2f2f},
                        {V::eWHITEBALANCE_GREEN, 2, 0x1f6f1f},
                        {V::eWHITEBALANCE_BLUE, 3, 0x3f3fdf}};
    for (const Row& row : rows) {
        SRawModuleSpinBoxDesc d;
        d.iItem = row.item;
        d.iMinImageSize = -1;
        d.eValue = row.value;
        d.iMin = 0;
        d.iMax = 255;
        d.iDefault = 255;
        // QColor::name gives "#rrggbb", so the border 0xbf2f2f becomes "border-color: #bf2f2f;" in
        // the style sheet.
        d.strStyleSheet = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                              .arg(QColor(row.border).name(), 0, QLatin1Char(' '));
        d.strToolTip = tr("tooltip Raw Adjust Window Weißabgleich Farbe");
        Add(d);
    }
}

CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    struct Row
    {
        V::EValueBool value;
        int item;
        bool defaultState;
        int spare;
        const char* text;
        const char* toolTip;
    };
    // The context string matches the class name, which is also the context tr uses in this
    // Q_OBJECT class, so tr(row.text) below finds the marked translations.
    static const Row rows[] = {
        {V::eDISTORTION_AUTOFIT, 83, true, 20,
         QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "Automatisch einpassen"),
         QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window DistortionAutofit")},
        {V::ePANORAMA_MODE, 97, false, 15,
         QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "360-Grad Panorama-Modus"),
         QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window PanoramaMode")},
    };
    for (const Row& row : rows) {
        SRawModuleCheckBoxDesc d;
        d.iItem = row.item;
        d.iMinImageSize = -1;
        d.eValue = row.value;
        d.bDefault = row.defaultState;
        d.iSpare = row.spare;
        d.strText = tr(row.text);
        d.strToolTip = tr(row.toolTip);
        Add(d);
    }
}
