/*
 * Builds the geometry window's bottom bar and turns its buttons into calls on the painter's
 * canvas. Reset and Finish go straight to the painter. The edit buttons call the canvas through
 * m_pPainter->Canvas() and then emit SigUpdateGeometry, while selection, display-mode and strength
 * changes emit SigUpdate. Three checkable display buttons form an exclusive group that sets
 * m_iDisplayMode, and a context menu on two of them picks the overlay strength. UpdateEnabled must
 * be called after canvas changes to match the enabled states to the geometries, and
 * CreateShortCuts adds optional shortcuts whose signals start blocked.
 */
#include "CGePaBottomControls.h"

#include "presets/PresetUsage.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/ShortcutRegistry.h"
#include "tools/geometry/CGeometry.h"
#include "tools/geometry/CGeometryLabel.h"
#include "tools/geometry/CGeometryPainter.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <cmath>

namespace {
// A menu entry of the overlay strength: a translatable label and the value stored in
// m_fDisplayStrength.
struct SGePaStrengthEntry
{
    const char* text;
    float value;
};
// The strengths of the mask overlay, strongest first.
constexpr SGePaStrengthEntry kGePaStrengths[] = {
    {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung stark"), 0.7f},
    {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung normal"), 0.5f},
    {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung schwach"), 0.3f},
};
} // namespace

CGePaBottomControls::CGePaBottomControls(CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto* row = new QHBoxLayout(this);
    row->addSpacing(4);
    // Reset and Finish are two standard button widths wide and one high, both scaled for the
    // screen.
    const QSize wide(2 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    m_pReset = new QPushButton(tr("Reset"), this);
    m_pReset->setFixedSize(wide);
    m_pReset->setToolTip(PresetUsage::ToolTip(tr("tooltip Geometry Window Reset")));
    // Reset and Finish connect to the painter directly, so this bar emits no signal for them.
    connect(m_pReset, &QPushButton::clicked, painter, &CGeometryPainter::OnReset);
    row->addWidget(m_pReset, 1, Qt::AlignLeft);

    auto* inner = new QHBoxLayout();
    m_pAddPositive = MakeIconButton("GeometryAddPositive", tr("tooltip Geometry Window Add Positive"));
    m_pAddNegative = MakeIconButton("GeometryAddNegative", tr("tooltip Geometry Window Add Negative"));
    m_pInvert = MakeIconButton("GeometryInvert", tr("tooltip Geometry Window Invert Selected"));
    m_pDuplicate = MakeIconButton("GeometryDuplicate", tr("tooltip Geometry Window Duplicate Selected"));
    m_pDelete = MakeIconButton("GeometrySingleDelete", tr("tooltip Geometry Window Delete Selected"));
    m_pInvertAll = MakeIconButton("GeometryInvertAll", tr("tooltip Geometry Window Invert All"));
    // The last argument is the menu id sent back with SigContextMenu: -1 for None and 0 for Single
    // and All, so only the latter two open the strength menu.
    m_pDisplayNone = MakeDisplayButton("GeometryShowNone", tr("tooltip Geometry Window Display Geometries None"), -1);
    m_pDisplaySingle =
        MakeDisplayButton("GeometryShowSingle", tr("tooltip Geometry Window Display Geometries Single"), 0);
    m_pDisplayAll = MakeDisplayButton("GeometryShowAll", tr("tooltip Geometry Window Display Geometries All"), 0);
    m_pSelectNext = MakeIconButton("GeometrySelectNext", tr("tooltip Geometry Window Select Next Geometry"));
    m_pSelectPrevious =
        MakeIconButton("GeometrySelectPrevious", tr("tooltip Geometry Window Select Previous Geometry"));
    const auto add = [inner](QWidget* w) { inner->addWidget(w, 0, Qt::AlignCenter); };
    add(m_pAddPositive);
    add(m_pAddNegative);
    inner->addSpacing(10);
    add(m_pInvert);
    add(m_pDuplicate);
    add(m_pDelete);
    inner->addSpacing(10);
    add(m_pInvertAll);
    inner->addSpacing(50);
    add(m_pDisplayNone);
    add(m_pDisplaySingle);
    add(m_pDisplayAll);
    inner->addSpacing(50);
    add(m_pSelectNext);
    add(m_pSelectPrevious);
    row->addLayout(inner);

    m_pFinish = new QPushButton(tr("Beenden"), this);
    m_pFinish->setFixedSize(wide);
    m_pFinish->setToolTip(PresetUsage::ToolTip(tr("tooltip Geometry Window Beenden")));
    connect(m_pFinish, &QPushButton::clicked, painter, &CGeometryPainter::OnFinish);
    row->addWidget(m_pFinish, 1, Qt::AlignRight);
    row->addSpacing(4);

    connect(m_pAddPositive, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_pAddNegative, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_pInvert, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_pDuplicate, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_pDelete, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_pInvertAll, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);
    // Next passes 1 and previous passes 0; OnSelectOther turns this into the bool that SelectOther
    // takes.
    connect(m_pSelectNext, &QPushButton::clicked, this, [this] { OnSelectOther(1); });
    connect(m_pSelectPrevious, &QPushButton::clicked, this, [this] { OnSelectOther(0); });

    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    m_pDisplayGroup->addButton(m_pDisplayNone, eSHOW_NONE);
    m_pDisplayGroup->addButton(m_pDisplaySingle, eSHOW_SINGLE);
    m_pDisplayGroup->addButton(m_pDisplayAll, eSHOW_ALL);
    // idPressed fires on a press, including one from click() by a shortcut, and passes the
    // button's group id to OnDisplayGeometriesChanged.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
    // setChecked does not emit idPressed, so this start state does not change m_iDisplayMode.
    m_pDisplayNone->setChecked(true);
}

QPushButton* CGePaBottomControls::MakeIconButton(const QString& icon, const QString& toolTip)
{
    auto* button = new QPushButton(this);
    button->setIcon(QIcon::fromTheme(icon));
    button->setFixedSize(GUI::ScaleToScreen(34, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    button->setToolTip(PresetUsage::ToolTip(toolTip));
    return button;
}

GUI::CContextMenuPushButton* CGePaBottomControls::MakeDisplayButton(const QString& icon, const QString& toolTip,
                                                                     int menuId)
{
    auto* button = new GUI::CContextMenuPushButton(this);
    button->setIcon(QIcon::fromTheme(icon));
    button->setFixedSize(GUI::ScaleToScreen(34, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    button->setToolTip(PresetUsage::ToolTip(toolTip));
    // The button is checkable so that the exclusive group keeps exactly one display mode pressed.
    button->setCheckable(true);
    button->SetId(menuId);
    button->SetCheckedOnly(true);
    connect(button, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
    return button;
}

GUI::CContextMenuPushButton* CGePaBottomControls::DisplayButton(int mode) const
{
    // An unknown mode falls back to the None button.
    if (mode == eSHOW_SINGLE)
        return m_pDisplaySingle;
    if (mode == eSHOW_ALL)
        return m_pDisplayAll;
    return m_pDisplayNone;
}

QShortcut* CGePaBottomControls::MakeShortcut(ShortcutRegistry* registry, const QString& name)
{
    // Shortcuts are parented on the painter with no modifier, and their signals are blocked at
    // once, so none fires until its signals are unblocked.
    QShortcut* shortcut = registry->createShortcut(m_pPainter, name, ShortcutRegistry::ModifierNone);
    if (shortcut)
        shortcut->blockSignals(true);
    return shortcut;
}

void CGePaBottomControls::CreateShortCuts(ShortcutRegistry* registry)
{
    // Without a registry nothing is made, and m_bShortcutsMade keeps its value.
    if (!registry)
        return;
    m_pDeleteShortcut = MakeShortcut(registry, "deleteSelected");
    // Delete and the display shortcuts go through the buttons' click(), which does nothing on a
    // disabled button, so they follow UpdateEnabled. The select shortcuts call OnSelectOther
    // directly and act either way.
    if (m_pDeleteShortcut)
        connect(m_pDeleteShortcut, &QShortcut::activated, m_pDelete, &QPushButton::click);
    m_pSelectPreviousShortcut = MakeShortcut(registry, "selectPrevious");
    if (m_pSelectPreviousShortcut)
        connect(m_pSelectPreviousShortcut, &QShortcut::activated, this, [this] { OnSelectOther(0); });
    m_pSelectNextShortcut = MakeShortcut(registry, "selectNext");
    if (m_pSelectNextShortcut)
        connect(m_pSelectNextShortcut, &QShortcut::activated, this, [this] { OnSelectOther(1); });
    m_pDisplayNoneShortcut = MakeShortcut(registry, "displayNone");
    if (m_pDisplayNoneShortcut)
        connect(m_pDisplayNoneShortcut, &QShortcut::activated, m_pDisplayNone, &QPushButton::click);
    m_pDisplaySelectedShortcut = MakeShortcut(registry, "displaySelected");
    if (m_pDisplaySelectedShortcut)
        connect(m_pDisplaySelectedShortcut, &QShortcut::activated, m_pDisplaySingle, &QPushButton::click);
    m_pDisplayAllShortcut = MakeShortcut(registry, "displayAll");
    if (m_pDisplayAllShortcut)
        connect(m_pDisplayAllShortcut, &QShortcut::activated, m_pDisplayAll, &QPushButton::click);
    m_bShortcutsMade = true;
}

QList<QShortcut*> CGePaBottomControls::Shortcuts() const
{
    QList<QShortcut*> list;
    // Only the shortcuts that were created are listed, in the order they were created.
    for (QShortcut* s : {m_pDeleteShortcut, m_pSelectPreviousShortcut, m_pSelectNextShortcut, m_pDisplayNoneShortcut,
                         m_pDisplaySelectedShortcut, m_pDisplayAllShortcut})
        if (s)
            list.append(s);
    return list;
}

void CGePaBottomControls::OnAddPos()
{
    // True adds a positive geometry and false a negative one. UpdateEnabled disables both add
    // buttons when the canvas has no free slot.
    m_pPainter->Canvas()->AddGeometry(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    m_pPainter->Canvas()->AddGeometry(false);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int iMode)
{
    m_pPainter->Canvas()->SelectOther(iMode != 0);
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    const int index = m_pPainter->Canvas()->SelectedIndex();
    // A negative index means nothing is selected; the update signal is emitted either way.
    if (index >= 0)
        m_pPainter->Canvas()->InvertGeometry(unsigned(index));
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    m_pPainter->Canvas()->DuplicateSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    m_pPainter->Canvas()->DeleteSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    CGeometryLabel* canvas = m_pPainter->Canvas();
    // Walks every slot up to CGeometry::Count, inverts only the used ones, then emits one update
    // for all of them.
    for (int k = 0; k < CGeometry::Count; ++k)
        if (canvas->Shape(k).IsUsed())
            canvas->InvertGeometry(unsigned(k));
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int iButtonId)
{
    // Any id other than single or all counts as show none.
    m_iDisplayMode = iButtonId == eSHOW_SINGLE ? eSHOW_SINGLE : iButtonId == eSHOW_ALL ? eSHOW_ALL : eSHOW_NONE;
    emit SigUpdate();
}

void CGePaBottomControls::OnContextmenu(int iId, QPoint rPos)
{
    // Only id 0 opens the strength menu, so the None button's -1 is ignored.
    if (iId == 0)
        ShowStrengthMenu(rPos);
}

void CGePaBottomControls::ShowStrengthMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    int index = 0;
    for (const SGePaStrengthEntry& entry : kGePaStrengths) {
        QAction* action = menu.addAction(tr(entry.text));
        action->setCheckable(true);
        // An entry is ticked when it lies within 0.1 of the current strength, and its table index
        // goes into the action data.
        action->setChecked(std::fabs(m_fDisplayStrength - entry.value) < 0.1f);
        action->setData(index++);
    }
    // adjustSize fixes the menu height first, so the menu can open with its bottom edge at the
    // pointer.
    menu.adjustSize();
    // m_pOpenMenu points at the menu on the stack only while exec runs and is cleared right after,
    // before the menu is destroyed.
    m_pOpenMenu = &menu;
    const QAction* chosen = menu.exec(QPoint(globalPos.x(), globalPos.y() - menu.height()));
    m_pOpenMenu = nullptr;
    // A dismissed menu returns null and changes nothing.
    if (!chosen)
        return;
    const int data = chosen->data().toInt();
    // The index is checked against the three table entries before it is used.
    if (data >= 0 && data < 3) {
        m_fDisplayStrength = kGePaStrengths[data].value;
        emit SigUpdate();
    }
}

void CGePaBottomControls::UpdateEnabled()
{
    CGeometryLabel* canvas = m_pPainter->Canvas();
    const int used = canvas->GeometryCount();
    const bool selected = canvas->SelectedIndex() >= 0;
    const bool free = canvas->FreeIndex() >= 0;
    // Reset and invert-all need at least one geometry, and add needs a free slot. Duplicate needs
    // both a selection and a free slot, and next and previous need at least two geometries.
    m_pReset->setEnabled(used > 0);
    m_pAddPositive->setEnabled(free);
    m_pAddNegative->setEnabled(free);
    m_pInvert->setEnabled(selected);
    m_pDelete->setEnabled(selected);
    m_pDuplicate->setEnabled(selected && free);
    m_pInvertAll->setEnabled(used > 0);
    m_pSelectNext->setEnabled(used > 1);
    m_pSelectPrevious->setEnabled(used > 1);
    // Repaints the bar after the states change.
    update();
}
