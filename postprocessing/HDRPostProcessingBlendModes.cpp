// The blend modes of the operators' layer stage: the 66 entries of the
// pages' blend-mode combos, and the icon and tool tip of each stack row by
// its operator's layer effect code.
#include "HDRPostProcessingDockWidget.h"

#include "_QListWidget.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/GUI_ComboBox.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListWidgetItem>
#include <QStandardItemModel>

#include <iterator>

namespace {
// Pairs the id a stack stores with its translation key. The combo row is not the id: row 7 holds
// id 3 ("Blendmode Multiplizieren"), so callers must go by the item data, never by the row index.
struct SBlendMode
{
    // Not contiguous: 48, 49 and 59 are absent.
    int id;
    const char* text;
};

// In combo order; the id is what a stack stores.
const SBlendMode kBlendModes[] = {
    {0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal")},
    {1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen")},
    {2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln")},
    {4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt")},
    {45, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Addieren")},
    {46, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode begrenzt Addieren")},
    {47, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz Addieren")},
    {3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren")},
    {5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge")},
    {6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke")},
    {26, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch")},
    {27, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch")},
    {30, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden")},
    {7, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz")},
    {8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation")},
    {10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss")},
    {31, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren")},
    {9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren")},
    {12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht")},
    {13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht")},
    {18, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht")},
    {19, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht")},
    {20, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt")},
    {14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln")},
    {15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten")},
    {16, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln")},
    {17, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten")},
    {22, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren")},
    {23, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten")},
    {28, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren")},
    {29, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren")},
    {21, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung")},
    {11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division")},
    {24, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix")},
    {25, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division")},
    {43, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode tiefe Schatten")},
    {32, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren")},
    {33, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren")},
    {34, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren")},
    {44, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode helle Lichter")},
    {35, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren")},
    {36, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren")},
    {37, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal")},
    {38, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal")},
    {39, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal")},
    {40, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal")},
    {41, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal")},
    {42, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal")},
    {50, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbton")},
    {51, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Sättigung")},
    {52, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbe")},
    {53, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Luminanz")},
    {54, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Geometrisch")},
    {55, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Luminanz")},
    {56, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Luminanz")},
    {57, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Farbe")},
    {58, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Farbe")},
    {60, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbton")},
    {61, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Sättigung")},
    {62, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbe")},
    {63, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Luminanz")},
    {64, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Geometrisch")},
    {65, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Luminanz")},
    {66, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Luminanz")},
    {67, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Farbe")},
    {68, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Farbe")},
};
// Pins the table at 66 rows, so adding or removing a mode fails the build until this count is
// changed too.
static_assert(std::size(kBlendModes) == 66);
} // namespace

void HDRPostProcessingDockWidget::fillLayerEffectComboBox(GUI::CComboBox* combo)
{
    // A null combo gets no rows.
    if (!combo)
        return;
    // Every shown page fills one list at start-up: the modes go into the
    // list's model in one insertion, which leaves the same rows and the same
    // single change of the current index as adding them one by one.
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    // For a model other than QStandardItemModel, the modes are added one at a time, with the same
    // text and the id as user data.
    if (!model) {
        for (const SBlendMode& mode : kBlendModes)
            combo->addItem(QIcon(), tr(mode.text), mode.id);
        return;
    }
    // Each new item passes to the model when appendRows runs.
    QList<QStandardItem*> items;
    items.reserve(qsizetype(std::size(kBlendModes)));
    for (const SBlendMode& mode : kBlendModes) {
        auto* item = new QStandardItem(tr(mode.text));
        // Qt::UserRole is where QComboBox::addItem puts its user data, so itemData returns the id
        // on both paths.
        item->setData(mode.id, Qt::UserRole);
        items.append(item);
    }
    // The rows are appended after whatever the combo already holds. Nothing is cleared, so a
    // second call adds the 66 rows again.
    model->invisibleRootItem()->appendRows(items);
}

// Decodes a layer effect code into the row's icon, the stored icon name and the tool tip. The low
// seven bits give the mode, bit 7 marks it selective, and 0xFFFF means no effect.
void HDRPostProcessingDockWidget::setStackItemIcon(QListWidgetItem* item, int code)
{
    if (!item)
        return;
    // Worked cases: 0x83 gives mode 3 and selective, so the icon is "Layer_03_lighten+selective"
    // with the word "aktiv". 0x05 gives mode 5, outside 0 to 4, so the defaults stay. 0xFFFF gives
    // mode -1 and not selective.
    const int mode = code == 0xFFFF ? -1 : (code & 0x7F);
    const bool selective = code != 0xFFFF && (code & 0x80) != 0;
    QString icon = "Layer_xx_impossible";
    QString word = tr("nicht verfügbar");
    // Only modes 0 to 4 have their own icon name; any other mode keeps "Layer_xx_impossible" and
    // "nicht verfügbar".
    if (mode >= 0 && mode <= 4) {
        static const char* const kIcons[] = {"Layer_00_normal", "Layer_01_lighten", "Layer_02_lighten",
                                             "Layer_03_lighten", "Layer_04_lighten"};
        icon = QString(kIcons[mode]) + (selective ? "+selective" : "");
        // The tool tip only tells mode 0 ("normal") from the other four ("aktiv").
        word = mode == 0 ? tr("normal") : tr("aktiv");
    }
    item->setIcon(QIcon::fromTheme(icon, QIcon()));
    // The name the row's icon stands for, so what a row shows can be read back.
    item->setData(Qt::UserRole + 1, icon);
    QString kernel;
    // With no descriptors the kernel stays empty. Otherwise an id missing from the catalogue maps
    // to index 0, so the row shows the first operator's text. This relies on
    // m_vOperatorDescriptors keeping the same indices as m_vCatalogueItems.
    if (!m_vOperatorDescriptors.isEmpty())
        kernel = m_vOperatorDescriptors[operatorIndexForId(item->data(Qt::UserRole).toUInt())].Kernel;
    // The key "tooltip " plus the kernel is looked up in the "PPOperators.xml" translation
    // context. Without a translation, Qt returns the key itself.
    const QByteArray key = ("tooltip " + kernel).toLocal8Bit();
    item->setToolTip("<H4><p>" + tr("Layer Effekt: ") + word + "<br/><br/>" +
                     QCoreApplication::translate("PPOperators.xml", key.constData()) + "</p></H4><p></p>");
}

void HDRPostProcessingDockWidget::updateStackIcons()
{
    // Without a current post processing there are no codes to read, and the rows keep their icons.
    if (!m_pCurrentPostProcessing)
        return;
    // Keeps the list's change signals from firing for every icon, data and tool tip set below.
    // Blocking ends when the function returns.
    const QSignalBlocker block(m_pStackList);
    // The row number is passed as the layer index, so the stack rows must match the layers one to
    // one.
    for (int row = 0; row < m_pStackList->count(); ++row)
        setStackItemIcon(m_pStackList->item(row), m_pCurrentPostProcessing->layerEffectCode(row));
}
