/*
 * A scrollable panel that drives the mask container: a type box, a box of the type's masks, an
 * active switch, an intensity slider, a page stack with the image and texture parameter controls,
 * and buttons for undo, redo, paste and whole-mask actions. For each type it keeps a display order
 * and the names of the mask slots. Each box row carries its slot number as item data, and that
 * number is turned with the type into a description sent by SigSelected. Update refreshes the row
 * icons, reloads the thumbnail caches when flag 16 is set, and then UpdateControls reads the
 * selected mask's state and parameters to set values and enable controls.
 */
#include "CSePa_MaskControls.h"

#include "CSePa_MaskContainer.h"
#include "CSePa_Painter.h"
#include "CSelectivePainter.h"
#include "SePa_MaskNames.h"

#include "toolkit/GUI_SmallDialogs.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <iostream>

namespace {
// Pairs a parameter with its untranslated slider title. buildPages uses the parameter both as the
// index into m_pParamSliders and as the value the slider reports on change.
struct SSePaParamSlider
{
    SSePa_MaskParam::EParam param;
    const char* title;
};
// The page sliders top-down, composite then texture.
constexpr SSePaParamSlider SePaCompositeSliders[] = {
    {SSePa_MaskParam::eCOM_ZOOM, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Zoom")},
    {SSePa_MaskParam::eCOM_SCROLL_H, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Horizontal verschieben")},
    {SSePa_MaskParam::eCOM_SCROLL_V, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Vertikal verschieben")},
    {SSePa_MaskParam::eCOM_LUMINANCE, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Helligkeit")},
    {SSePa_MaskParam::eCOM_CONTRAST, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast")},
    {SSePa_MaskParam::eCOM_SATURATION, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Sättigung")},
    {SSePa_MaskParam::eCOM_ASPECT, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Seitenverhältnis")},
};
constexpr SSePaParamSlider SePaTextureSliders[] = {
    {SSePa_MaskParam::eTXT_SCALE, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung")},
    {SSePa_MaskParam::eTXT_SCALE_H, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung horizontal")},
    {SSePa_MaskParam::eTXT_SCALE_V, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung vertikal")},
    {SSePa_MaskParam::eTXT_OFFSET_H, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Versatz horizontal")},
    {SSePa_MaskParam::eTXT_OFFSET_V, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Versatz vertikal")},
    {SSePa_MaskParam::eTXT_SPECULARITY, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Glanz")},
    {SSePa_MaskParam::eTXT_LUMINANCE, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Helligkeit")},
    {SSePa_MaskParam::eTXT_CONTRAST, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast")},
    {SSePa_MaskParam::eTXT_GAMMA_R, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Rot")},
    {SSePa_MaskParam::eTXT_GAMMA_G, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Grün")},
    {SSePa_MaskParam::eTXT_GAMMA_B, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Blau")},
    {SSePa_MaskParam::eTXT_IMAGE_STRUCTURE, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bildstruktur")},
    {SSePa_MaskParam::eTXT_DISTORT_H, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verzerrung horizontal")},
    {SSePa_MaskParam::eTXT_DISTORT_V, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verzerrung vertikal")},
    {SSePa_MaskParam::eTXT_COLOR_SOURCE, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbquelle")},
};
// Type names and icons in the order of the type box, indexed by selector position rather than by
// catalogue type.
constexpr const char* SePaTypeNames[SePa_MASKTYPES] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Effekte"),     QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bilder"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Texturen"),    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Relief"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbfilter"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Einfärbung"),
};
constexpr const char* SePaTypeIcons[SePa_MASKTYPES] = {"SP_ModeEffects", "SP_ModeComposite", "SP_ModeTexture",
                                                       "SP_Mode3D",      "SP_ModeColorFilter", "SP_ModeColorize"};

// Looks the name up in the icon theme and returns an empty icon when the theme lacks it.
QIcon sePaThemeIcon(const char* name)
{
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon());
}

QPushButton* sePaButton(QWidget* parent, const char* icon, const QString& tip)
{
    auto* button = new QPushButton(parent);
    button->setIcon(sePaThemeIcon(icon));
    button->setToolTip(tip);
    return button;
}
} // namespace

// Each type starts in slot order, so a type with 8 slots has the order 0..7, together with its
// initial names.
CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter* dialog, QWidget* parent)
    : CSePa_ScrollArea(parent), m_pDialog(dialog)
{
    for (int t = 0; t < SePa_MASKTYPES; ++t) {
        for (int p = 0; p < SePa_MaskSlotCount(t); ++p)
            m_Order[size_t(t)].push_back(p);
        m_Names[size_t(t)] = SePa_InitialMaskNames(t);
    }
    m_ActiveIcon = sePaThemeIcon("SP_MaskActive");
    m_InactiveIcon = sePaThemeIcon("SP_MaskInActive");

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    m_pTypeBox = new GUI::CComboBox(content);
    for (int t = 0; t < SePa_MASKTYPES; ++t)
        m_pTypeBox->addItem(sePaThemeIcon(SePaTypeIcons[t]), tr(SePaTypeNames[t]));
    layout->addWidget(m_pTypeBox);
    m_pSubTypeBox = new GUI::CComboBox(content);
    layout->addWidget(m_pSubTypeBox);
    m_pActivate = new QCheckBox(tr("Aktiv"), content);
    layout->addWidget(m_pActivate);
    m_pIntensity = new GUI::CSlider(content, tr("Intensität"), tr("0%"), tr("100%"), QString("%"), 0, 100, 40);
    layout->addWidget(m_pIntensity);
    m_pStack = new CSePa_TypeControlStack(content);
    buildPages();
    layout->addWidget(m_pStack);

    auto* actions = new QGridLayout();
    m_pUndo = sePaButton(content, "SP_Undo", tr("Rückgängig"));
    m_pRedo = sePaButton(content, "SP_Redo", tr("Wiederholen"));
    actions->addWidget(m_pUndo, 0, 0);
    actions->addWidget(m_pRedo, 0, 1);
    // Button m calls OnPaste(m). Its tips name plain, maximum, minimum and difference paste in
    // that order.
    const char* pasteIcons[4] = {"SP_MaskPaste", "SP_MaskPaste_Max", "SP_MaskPaste_Min", "SP_MaskPaste_MaxSubMin"};
    const QString pasteTips[4] = {tr("Maske einfügen"), tr("Maske einfügen (Maximum)"),
                                  tr("Maske einfügen (Minimum)"), tr("Maske einfügen (Differenz)")};
    for (int m = 0; m < 4; ++m) {
        m_pPaste[size_t(m)] = sePaButton(content, pasteIcons[m], pasteTips[m]);
        actions->addWidget(m_pPaste[size_t(m)], 1, m);
        connect(m_pPaste[size_t(m)], &QPushButton::clicked, this, [this, m] { OnPaste(m); });
    }
    const char* actionIcons[6] = {"SP_RemoveMask", "SP_MaskInvert", "SP_MaskClear",
                                  "SP_MaskCopy",   "SP_save_mask",  "SP_load_mask"};
    const QString actionTips[6] = {tr("Maske löschen"), tr("Maske umkehren"),  tr("Maske leeren"),
                                   tr("Maske kopieren"), tr("Maske speichern"), tr("Maske laden")};
    for (int a = 0; a < 6; ++a) {
        m_pActions[size_t(a)] = sePaButton(content, actionIcons[a], actionTips[a]);
        // The six action buttons fill row 2, columns 0..3, and row 3, columns 0..1. For example, a
        // = 5 gives row 3, column 1. The connects below and UpdateControls address these buttons
        // by index, so the order of the arrays must stay as it is.
        actions->addWidget(m_pActions[size_t(a)], 2 + a / 4, a % 4);
    }
    layout->addLayout(actions);
    layout->addStretch();
    setWidget(content);
    setWidgetResizable(true);

    // The boxes react to activated, which Qt emits only for a user's choice, so setting an index
    // in code does not re-enter these handlers.
    connect(m_pTypeBox, qOverload<int>(&QComboBox::activated), this,
            qOverload<int>(&CSePa_MaskControls::OnTypeSelected));
    connect(m_pSubTypeBox, qOverload<int>(&QComboBox::activated), this, &CSePa_MaskControls::OnSubTypeSelected);
    connect(m_pSubTypeBox, &GUI::CComboBox::SigContextMenu, this, &CSePa_MaskControls::OnSubTypeContextMenu);
    connect(m_pActivate, &QCheckBox::clicked, this, &CSePa_MaskControls::OnActivate);
    connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
    connect(m_pUndo, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pRedo, &QPushButton::clicked, this, &CSePa_MaskControls::OnRedo);
    connect(m_pActions[0], &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
    connect(m_pActions[1], &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pActions[2], &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);
    connect(m_pActions[3], &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    connect(m_pActions[4], &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_pActions[5], &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
}

void CSePa_MaskControls::buildPages()
{
    // One page more than there are types is created. Only pages 2 and 3 get controls, the image
    // and the texture page, and the other pages stay empty.
    for (int page = 0; page <= SePa_MASKTYPES; ++page)
        m_pStack->addWidget(new QWidget(m_pStack));
    // Each slider runs from 0 to 1000 and is stored under its parameter index so UpdateControls
    // can find it. Its change signal calls onParamSlider with the captured parameter.
    auto makeSliders = [this](QWidget* page, QVBoxLayout* layout, const SSePaParamSlider* rows, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            auto* slider = new GUI::CSlider(page, tr(rows[i].title), QString(), QString(), QString(), 0, 1000, 40);
            m_pParamSliders[size_t(rows[i].param)] = slider;
            layout->addWidget(slider);
            const SSePa_MaskParam::EParam param = rows[i].param;
            connect(slider, &GUI::CSlider::SigValueChanged, this, [this, param] { onParamSlider(param); });
        }
    };
    QWidget* composite = m_pStack->widget(2);
    auto* com = new QVBoxLayout(composite);
    m_pImageThumb = new CSePa_Thumbnail(composite, true);
    m_pImageThumb->setIconSize(QSize(96, 64));
    m_pImageThumb->setToolTip(tr("Bild einladen"));
    com->addWidget(m_pImageThumb);
    makeSliders(composite, com, SePaCompositeSliders, std::size(SePaCompositeSliders));
    m_pTiling = new QCheckBox(tr("Kacheln"), composite);
    m_pAutoAspect = new QCheckBox(tr("Seitenverhältnis automatisch"), composite);
    m_pFlipX = sePaButton(composite, "SP_ComposingMirror", tr("Bild spiegeln"));
    m_pFlipY = sePaButton(composite, "SP_ComposingFlip", tr("Bild kippen"));
    m_pComDefaults = sePaButton(composite, "SP_ToDefault", tr("Standardwerte"));
    // The casts give the initializer list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(m_pTiling), static_cast<QWidget*>(m_pAutoAspect),
                       static_cast<QWidget*>(m_pFlipX), static_cast<QWidget*>(m_pFlipY),
                       static_cast<QWidget*>(m_pComDefaults)})
        com->addWidget(w);
    connect(m_pImageThumb, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);
    connect(m_pTiling, &QCheckBox::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pAutoAspect, &QCheckBox::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(m_pFlipX, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(m_pFlipY, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);
    connect(m_pComDefaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);

    QWidget* texture = m_pStack->widget(3);
    auto* txt = new QVBoxLayout(texture);
    m_pTextureThumb = new CSePa_Thumbnail(texture, true);
    m_pTextureThumb->setIconSize(QSize(64, 64));
    m_pTextureThumb->setToolTip(tr("Textur wählen"));
    txt->addWidget(m_pTextureThumb);
    makeSliders(texture, txt, SePaTextureSliders, std::size(SePaTextureSliders));
    m_pTxtDefaults = sePaButton(texture, "SP_ToDefault", tr("Standardwerte"));
    txt->addWidget(m_pTxtDefaults);
    connect(m_pTextureThumb, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    connect(m_pTxtDefaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

// Translates the stack's selector position into a catalogue type. An out-of-range position gives
// -1, which callers use to skip their work.
int CSePa_MaskControls::catalogueType() const
{
    const int t = m_pStack->m_iTypeIdx;
    return t >= 0 && t < SePa_MASKTYPES ? SePa_MaskTypeOfSelectorPosition[t] : -1;
}

// Turns a box row into a slot through the order of the selector position's catalogue type.
// Example: with order {2,0,1}, row 0 gives slot 2, and a row outside the order gives -1.
int CSePa_MaskControls::MapToSubTypeIdx(int type, int row) const
{
    if (type < 0 || type >= SePa_MASKTYPES)
        return -1;
    const std::vector<int32_t>& order = m_Order[size_t(SePa_MaskTypeOfSelectorPosition[type])];
    const int answer = row >= 0 && row < int(order.size()) ? order[size_t(row)] : -1;
    std::cout << "CSePa_MaskControls::MapToSubTypeIdx() - Type: " << type << "  Size: " << order.size()
              << "  Idx: " << row << " --> " << answer << std::endl;
    return answer;
}

// The position goes to a subtype id and back to a slot index before the name lookup. Anything out
// of range yields the unknown marker.
QString CSePa_MaskControls::SubTypeName(int type, int position) const
{
    if (type < 0 || type >= SePa_MASKTYPES)
        return "___UNKNOWN___";
    const int T = SePa_MaskTypeOfSelectorPosition[type];
    const int slot = CSePa_MaskDescription::sSubTypeIndex(T, CSePa_MaskDescription::sSubTypeId(T, position));
    const std::vector<QString>& names = m_Names[size_t(T)];
    return slot >= 0 && slot < int(names.size()) ? names[size_t(slot)] : QString("___UNKNOWN___");
}

// The box's signals are blocked while it is rebuilt, but this object's own signals are not, so the
// explicit OnSubTypeSelected(0) still emits the new selection. Slots whose id is disabled are
// skipped, so a box row can differ from its position in the order. The item data therefore holds
// the slot.
void CSePa_MaskControls::FillSubTypeList()
{
    const bool blocked = m_pSubTypeBox->blockSignals(true);
    m_pSubTypeBox->clear();
    const int t = m_pStack->m_iTypeIdx;
    const int T = catalogueType();
    const int count = SePa_MaskSlotCount(T);
    if (T >= 0)
        m_pSubTypeBox->setMaxVisibleItems(count);
    for (int i = 0; i < count; ++i) {
        const int p = MapToSubTypeIdx(t, i);
        if (!CSePa_MaskDescription::sIsEnabled(T, CSePa_MaskDescription::sSubTypeId(T, p)))
            continue;
        m_pSubTypeBox->addItem(QIcon(), SubTypeName(t, p), p);
    }
    if (m_pSubTypeBox->count() > 0) {
        m_pSubTypeBox->setCurrentIndex(0);
        OnSubTypeSelected(0);
    }
    m_pSubTypeBox->blockSignals(blocked);
}

void CSePa_MaskControls::OnSubTypeSelected(int iCBIdx)
{
    const int T = catalogueType();
    // The slot comes from the row's item data, not from the row number. The selection is emitted
    // first, then painting is stopped.
    if (T < 0 || iCBIdx < 0 || iCBIdx >= m_pSubTypeBox->count())
        return;
    const int p = m_pSubTypeBox->itemData(iCBIdx).toInt();
    const CSePa_MaskDescription d = CSePa_MaskDescription::sFromSlot(T, p);
    std::cout << "OCSePa_MaskControls::OnSubTypeSelected() -> Type: " << d.Type()
              << "   Index: " << uint32_t(d.SubTypeIndex()) << std::endl;
    emit SigSelected(d);
    emit SigStopPainting();
}

void CSePa_MaskControls::OnTypeSelected(int iTypeIdx, bool bForce)
{
    // Choosing the current type again does nothing unless forced. Forcing is used after a reorder
    // or a rename to rebuild the list with the new order and names. The update is sent with flag
    // 16, which makes Update reload the parameter caches.
    if (iTypeIdx < 0 || iTypeIdx >= SePa_MASKTYPES || (!bForce && iTypeIdx == m_pStack->m_iTypeIdx))
        return;
    std::cout << "CSePa_MaskControls::OnTypeSelected() -> " << iTypeIdx << " - Forced: " << (bForce ? "Yes" : "No")
              << std::endl;
    m_pStack->m_iTypeIdx = iTypeIdx;
    if (m_pTypeBox->currentIndex() != iTypeIdx)
        m_pTypeBox->SetCurrentIndex(iTypeIdx, true);
    FillSubTypeList();
    ResetTypeThumbnail();
    emit SigUpdate(16);
}

void CSePa_MaskControls::ResetTypeThumbnail()
{
    const int T = catalogueType();
    // Catalogue type 1 clears the image thumbnail and type 2 clears the texture thumbnail. Other
    // types keep theirs.
    if (T == 1)
        m_pImageThumb->ShowNothing();
    else if (T == 2)
        m_pTextureThumb->ShowNothing();
}

void CSePa_MaskControls::OnSubTypeContextMenu(int iCBIdx, QPoint GlobalPos)
{
    std::cout << "CSePa_MaskControls::OnSubTypeContextMenu() -> iCBIdx: " << iCBIdx << std::endl;
    const int t = m_pStack->m_iTypeIdx;
    // The menu is offered only at selector positions 1, 2 and 5, and only for an existing row.
    if (t != 1 && t != 2 && t != 5)
        return;
    std::cout << "CSePa_MaskControls::OnSubTypeContextMenu() -> TypeIdx: " << t << std::endl;
    const int rows = m_pSubTypeBox->count();
    if (iCBIdx < 0 || iCBIdx >= rows)
        return;
    QMenu menu(this);
    // The move entries are disabled where they cannot move: the first two at the top row, the last
    // two at the bottom row.
    const struct
    {
        const char* text;
        const char* icon;
        bool enabled;
    } items[] = {
        {QT_TR_NOOP("Position Anfang"), "SP_KontextMenu_First", iCBIdx != 0},
        {QT_TR_NOOP("Position Hoch"), "SP_KontextMenu_Up", iCBIdx != 0},
        {QT_TR_NOOP("Position Runter"), "SP_KontextMenu_Down", iCBIdx < rows - 1},
        {QT_TR_NOOP("Position Ende"), "SP_KontextMenu_Last", iCBIdx < rows - 1},
        {QT_TR_NOOP("Umbenennen"), "SP_KontextMenu_Rename", t == 1 || t == 2 || t == 4 || t == 5},
    };
    for (int i = 0; i < 5; ++i) {
        QAction* action = menu.addAction(sePaThemeIcon(items[i].icon), tr(items[i].text));
        action->setData(i);
        action->setEnabled(items[i].enabled);
    }
    menu.adjustSize();
    // adjustSize settles the menu's height first, so the menu opens just above the click point.
    QAction* chosen = menu.exec(QPoint(GlobalPos.x(), GlobalPos.y() - menu.height()));
    if (!chosen)
        return;
    menu.hide();
    m_pSubTypeBox->hidePopup();
    // The chosen action's data is its index in items. Whatever changed, the forced OnTypeSelected
    // afterwards rebuilds the box from the new order and names.
    switch (chosen->data().toInt()) {
    case 0:
        SetSubTypeItemPos(t, iCBIdx, 0);
        break;
    case 1:
        ShiftSubTypeItem(t, iCBIdx, -1);
        break;
    case 2:
        ShiftSubTypeItem(t, iCBIdx, +1);
        break;
    case 3:
        SetSubTypeItemPos(t, iCBIdx, int(m_Order[size_t(t)].size()) - 1);
        break;
    default:
        RenameSubItem(t, iCBIdx);
        break;
    }
    OnTypeSelected(t, true);
}

bool CSePa_MaskControls::ShiftSubTypeItem(int type, int index, int direction)
{
    std::cout << "CSePa_MaskControls::ShiftSubTypeItem() - Type idx: " << type << "   SubType idx: " << index
              << "   Dir: " << direction << std::endl;
    if (type < 0 || type >= SePa_MASKTYPES)
        return false;
    std::vector<int32_t>& order = m_Order[size_t(type)];
    if (index < 0 || index >= int(order.size()))
        return false;
    // Swaps with the neighbour in the given direction. At either end nothing moves, yet the result
    // is still true. Example: order {0,1,2}, index 1 and direction +1 gives {0,2,1}.
    if (direction > 0 && index + 1 < int(order.size()))
        std::swap(order[size_t(index)], order[size_t(index) + 1]);
    else if (direction < 0 && index >= 1)
        std::swap(order[size_t(index) - 1], order[size_t(index)]);
    return true;
}

bool CSePa_MaskControls::SetSubTypeItemPos(int type, int source, int destination)
{
    std::cout << "CSePa_MaskControls::SetSubTypeItemPos() - Type idx: " << type << "   Source SubType idx: " << source
              << "   Dest SubType idx: " << destination << std::endl;
    if (type < 0 || type >= SePa_MASKTYPES)
        return false;
    std::vector<int32_t>& order = m_Order[size_t(type)];
    const int n = int(order.size());
    if (source < 0 || source >= n || destination < 0 || destination >= n || source == destination)
        return false;
    // Moves by erase and insert, so the entries in between shift by one. Example: {0,1,2,3} with
    // source 0 and destination 3 gives {1,2,3,0}.
    const int32_t moved = order[size_t(source)];
    order.erase(order.begin() + source);
    order.insert(order.begin() + destination, moved);
    return true;
}

void CSePa_MaskControls::RenameSubItem(int type, int row)
{
    const int p = MapToSubTypeIdx(type, row);
    std::cout << "CSePa_MaskControls::RenameSubItem() - Type idx: " << type << "   SubType: " << p << std::endl;
    if (type < 0 || type >= SePa_MASKTYPES)
        return;
    std::vector<QString>& names = m_Names[size_t(type)];
    if (p < 0 || p >= int(names.size()))
        return;
    const QString answer = GUI::GetText(this, tr("Maske umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                                        names[size_t(p)], tr("OK"), tr("Abbrechen"));
    // An empty answer keeps the old name.
    if (!answer.isEmpty())
        names[size_t(p)] = answer;
}

void CSePa_MaskControls::UpdateSubTypeItems()
{
    const int T = catalogueType();
    if (T < 0)
        return;
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    for (int r = 0; r < m_pSubTypeBox->count(); ++r) {
        const CSePa_MaskDescription d = CSePa_MaskDescription::sFromSlot(T, m_pSubTypeBox->itemData(r).toInt());
        const CSePa_MaskState* state = masks->GetMask(d).m_pState;
        // A row can be chosen when its mask owns its settings or its settings state is active.
        const bool selectable = (state && state->m_bOwnsSettings) || masks->GetSettingsState(d).m_bActive;
        m_pSubTypeBox->SetItemSelectable(r, selectable);
    }
}

void CSePa_MaskControls::UpdateControls()
{
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    const CSePa_MaskDescription selected = masks->GetSelection();
    TSePa_MaskBuffer& mask = masks->GetMask(selected);
    // The state is copied, and a default state stands in when the mask has none, so the controls
    // below always read defined values.
    const CSePa_MaskState state = mask.m_pState ? *mask.m_pState : CSePa_MaskState();
    const SSePa_MaskParam& P = masks->GetParam(selected);

    const bool blocked = m_pActivate->blockSignals(true);
    m_pActivate->setChecked(state.m_bActive);
    m_pActivate->blockSignals(blocked);
    m_pActivate->setIcon(state.m_bActive ? m_ActiveIcon : m_InactiveIcon);
    m_pIntensity->SetValueFraction(state.m_fIntensity, true);
    UpdateSubTypeItems();

    // The settings state decides which page is shown and whether intensity can be edited. Undo,
    // redo and load need an active mask. Invert, clear, copy and save also need content. Paste
    // depends only on the copy buffer.
    const bool A = masks->GetSettingsState(selected).m_bActive;
    m_pStack->ShowTypePage(A);
    m_pActivate->setEnabled(true);
    m_pIntensity->SetControlsEnabled(A);

    const bool d = state.m_bActive;
    const bool c = d && state.m_bHasContent;
    m_pUndo->setEnabled(d && masks->CanUndoRedo(0));
    m_pRedo->setEnabled(d && masks->CanUndoRedo(1));
    const bool copied = masks->IsCopyValid();
    for (QPushButton* paste : m_pPaste)
        paste->setEnabled(copied);
    m_pActions[0]->setEnabled(true); // remove
    m_pActions[5]->setEnabled(d);    // load
    m_pActions[1]->setEnabled(c);    // invert
    m_pActions[2]->setEnabled(c);    // clear
    m_pActions[3]->setEnabled(c);    // copy
    m_pActions[4]->setEnabled(c);    // save

    const int T = catalogueType();
    m_pIntensity->setVisible(T != 3);
    // A default record of the same kind, with the image path cleared. The defaults buttons are
    // enabled only while the record differs from it.
    SSePa_MaskParam defaults = P;
    defaults.m_sImagePath.clear();
    defaults.SetDefaults();
    if (T == 1) {
        // A filled cache is shown once. The applied flag stops every later update from reloading
        // the same thumbnail.
        if (!m_ImageCache.content.m_View.IsValid())
            m_pImageThumb->ShowNothing();
        else if (!m_ImageCache.applied) {
            m_pImageThumb->ShowImageView(m_ImageCache.content);
            m_ImageCache.applied = true;
        }
        const bool E = A && !P.m_sImagePath.isEmpty();
        for (const SSePaParamSlider& row : SePaCompositeSliders) {
            GUI::CSlider* slider = m_pParamSliders[size_t(row.param)];
            slider->SetValueFraction(P.m_fParams[row.param], true);
            slider->SetControlsEnabled(E);
        }
        for (QCheckBox* box : {m_pTiling, m_pAutoAspect}) {
            const bool b = box->blockSignals(true);
            box->setChecked(box == m_pTiling ? P.m_bTiling : P.m_bAutoAspect);
            box->blockSignals(b);
            box->setEnabled(E);
        }
        // The aspect slider stays locked while the aspect is set automatically.
        m_pParamSliders[SSePa_MaskParam::eCOM_ASPECT]->SetControlsEnabled(E && !P.m_bAutoAspect);
        m_pImageThumb->setEnabled(A);
        m_pFlipX->setEnabled(E);
        m_pFlipY->setEnabled(E);
        m_pComDefaults->setEnabled(E && (P != defaults));
    } else if (T == 2) {
        if (m_TextureCache.content.m_iTextureId < 0)
            m_pTextureThumb->ShowNothing();
        else if (!m_TextureCache.applied) {
            m_pTextureThumb->ShowTexture(m_TextureCache.content);
            m_TextureCache.applied = true;
        }
        const bool E = A && P.m_iTextureId >= 0;
        for (const SSePaParamSlider& row : SePaTextureSliders) {
            GUI::CSlider* slider = m_pParamSliders[size_t(row.param)];
            slider->SetValueFraction(P.m_fParams[row.param], true);
            slider->SetControlsEnabled(E);
        }
        m_pTextureThumb->setEnabled(A);
        m_pTxtDefaults->setEnabled(E && (P != defaults));
    }
}

void CSePa_MaskControls::UpdateImageParam()
{
    // The cache is emptied first, so any early return leaves no image for UpdateControls to show.
    // When the record has an image, the cache gets a view of that subtype's pixels in the image
    // container, but only if the buffer has a positive size.
    m_ImageCache = SCache();
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    const CSePa_MaskDescription selected = masks->GetSelection();
    if (!masks->AreMasksAllocated() || !selected.IsValid())
        return;
    const SSePa_MaskParam& P = masks->GetParam(selected);
    if (P.m_iKind != SSePa_MaskParam::eKIND_COMPOSITE)
        return;
    std::cout << "CSePa_MaskControls::UpdateImageParam()" << std::endl;
    if (P.m_sImagePath.isEmpty())
        return;
    CSePa_ImageContainer::SImage& image = m_pDialog->ImageContainer().GetImage(selected.SubTypeIndex());
    unsigned short* pixels = image.m_Buffer.HandleClearPolicy();
    const QSize size = image.m_Buffer.GetSize();
    if (pixels && size.width() > 0 && size.height() > 0) {
        m_ImageCache.content.m_View.Set(pixels, size);
        m_ImageCache.applied = false;
    }
}

void CSePa_MaskControls::UpdateTextureParam()
{
    // As with the image, the cache is emptied first and filled only with a texture id of 0 or
    // more.
    m_TextureCache = SCache();
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    const CSePa_MaskDescription selected = masks->GetSelection();
    if (!selected.IsValid())
        return;
    const SSePa_MaskParam& P = masks->GetParam(selected);
    if (P.m_iKind != SSePa_MaskParam::eKIND_TEXTURE)
        return;
    std::cout << "CSePa_MaskControls::UpdateTextureParam()" << std::endl;
    if (P.m_iTextureId >= 0) {
        m_TextureCache.content.m_iTextureId = P.m_iTextureId;
        m_TextureCache.applied = false;
    }
}

void CSePa_MaskControls::ResetParamCaches()
{
    m_ImageCache = SCache();
    m_TextureCache = SCache();
    m_pImageThumb->ShowNothing();
    m_pTextureThumb->ShowNothing();
}

void CSePa_MaskControls::Update(quint32 flags)
{
    const int T = catalogueType();
    CSePa_MaskContainer* masks = m_pDialog->MaskContainer();
    if (T >= 0) {
        // Each row's icon follows whether its mask is active. Rows whose description is invalid
        // keep their icon.
        for (int r = 0; r < m_pSubTypeBox->count(); ++r) {
            const CSePa_MaskDescription d = CSePa_MaskDescription::sFromSlot(T, m_pSubTypeBox->itemData(r).toInt());
            if (!d.IsValid())
                continue;
            const CSePa_MaskState* state = masks->GetMask(d).m_pState;
            m_pSubTypeBox->setItemIcon(r, state && state->m_bActive ? m_ActiveIcon : m_InactiveIcon);
        }
    }
    // Flag 16 reloads both thumbnail caches from the selected mask's record before the controls
    // are refreshed.
    if (flags & 16u) {
        UpdateImageParam();
        UpdateTextureParam();
    }
    UpdateControls();
    // The whole panel is disabled while the painter is in mode 7 or the dialog's central page is
    // not 0.
    setEnabled(m_pDialog->Painter()->Mode() != 7 && m_pDialog->CentralPage() == 0);
}
