/*
 * Holds the fixed layout table of all eleven groups and turns it into one list of SLayoutItem per
 * group at construction, translating headline titles then. Rows are appended in table order, so
 * each group's list follows its rows; group 10 stands before group 5 in the table but still lands
 * in its own list. The constructor fills the preset id list 0..15, sizes layouts and presets to
 * eleven groups, builds the layout, and passes each of the eleven groups, all of which have rows,
 * to RegisterAvailableGroup. Lookups outside 0..10 or outside a list return a default item, zero
 * or the spare preset list.
 */
#include "CRawModuleGroupData.h"

#include "model/RawModuleContent.h"

#include <iostream>

namespace {
// One row of the layout table: a separator (height, line), a headline
// (title) or a control item.
struct SLayoutRow
{
    // Index 0..10 of the group list the row joins.
    int group;
    // A control id, or kSep or kHead for the two marker rows.
    int id;
    // A separator's height; -1 on other rows.
    int size;
    bool line;
    // The untranslated title, null except on headline rows.
    const char* headline;
};

// The marker ids of the class, shortened for the table.
constexpr int kSep = CRawModuleGroupData::kSeparatorItem;
constexpr int kHead = CRawModuleGroupData::kHeadlineItem;

// Each builder leaves the fields of the other row kinds at -1, false or null; a separator of
// height 0 with a line opens every group except group 10.
constexpr SLayoutRow sep(int group, int height, bool line) { return {group, kSep, height, line, nullptr}; }
constexpr SLayoutRow head(int group, const char* title) { return {group, kHead, -1, false, title}; }
constexpr SLayoutRow item(int group, int id) { return {group, id, -1, false, nullptr}; }

// The layouts group by group; group 10 stands before group 5.
const SLayoutRow kLayout[] = {
    sep(0, 0, true), head(0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Chromatische Adaption")), item(0, 0),
    sep(0, 10, false), item(0, 4),

    sep(1, 0, true), head(1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Präzision")), item(1, 5), sep(1, 30, true),
    head(1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrauschen")), item(1, 6), sep(1, 10, false), item(1, 7),
    item(1, 8), item(1, 9), item(1, 10), item(1, 11), sep(1, 30, true),
    head(1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildschärfe")), item(1, 12),

    sep(2, 0, true), head(2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Balance")), item(2, 13), item(2, 14),
    item(2, 15), sep(2, 30, true), head(2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißkorrektur")), item(2, 16),
    item(2, 17), item(2, 18), item(2, 19), sep(2, 30, true),
    head(2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schwarzkorrektur")), item(2, 20), item(2, 21), item(2, 22),
    item(2, 23),

    sep(3, 0, true), head(3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "EV-Wert")), item(3, 24), item(3, 25),
    sep(3, 30, true), head(3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Helligkeit & Kontrast")), item(3, 26),
    item(3, 27), item(3, 28), item(3, 29), item(3, 32), sep(3, 30, true),
    head(3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schatten & Licht")), item(3, 30), item(3, 31), item(3, 33),
    item(3, 34), item(3, 35), item(3, 36),

    sep(4, 0, true), head(4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Details")), item(4, 37), sep(4, 10, false),
    item(4, 38), item(4, 39), item(4, 40), sep(4, 30, true),
    head(4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Mikrodetails")), item(4, 41), sep(4, 10, false), item(4, 42),
    item(4, 43), item(4, 44), sep(4, 30, true), head(4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weiche Details")),
    item(4, 45),

    item(10, 97),

    sep(5, 0, true), item(5, 98), item(5, 99), item(5, 100), item(5, 101), item(5, 102), item(5, 103), item(5, 104),
    item(5, 105),

    sep(6, 0, true), head(6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfehlerkorrektur")), item(6, 46),
    item(6, 47), item(6, 48), item(6, 49), sep(6, 30, true), head(6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe")),
    item(6, 50), item(6, 51), item(6, 52), item(6, 53), sep(6, 30, true),
    head(6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farb FX")), item(6, 54), item(6, 55), item(6, 59),
    sep(6, 30, true), head(6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbkanäle")), item(6, 56), item(6, 57),
    item(6, 58),

    sep(7, 0, true), head(7, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbpalette")), item(7, 60), item(7, 61),
    item(7, 62), item(7, 63), item(7, 64), item(7, 65), item(7, 66), item(7, 67),

    sep(8, 0, true), item(8, 68), sep(8, 15, true),
    head(8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Objektiv-Verzeichnung")), item(8, 70), item(8, 69),
    sep(8, 30, true), head(8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Horizont & Perspektive")), item(8, 72),
    item(8, 73), item(8, 74), item(8, 75), sep(8, 30, true),
    head(8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Trapez-Korrektur")), item(8, 76), item(8, 77), item(8, 78),
    item(8, 79), sep(8, 30, true), head(8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Aspekt-Ratio")), item(8, 80),
    item(8, 81), item(8, 82), sep(8, 30, false), item(8, 83),

    sep(9, 0, true), head(9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrettung")), item(9, 84), item(9, 85),
    item(9, 86), item(9, 87), sep(9, 30, true), head(9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Spezial-Effekte")),
    item(9, 88), item(9, 89), item(9, 90), item(9, 91), item(9, 92), sep(9, 30, true),
    head(9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verläufe")), item(9, 93), item(9, 94), item(9, 95),
    item(9, 96),
};

// QT_TRANSLATE_NOOP only marks these strings; GroupName translates them at call time in the same
// context.
const char* const kGroupNames[CRawModuleGroupData::kGroupCount] = {
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfilter"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein"),
};
} // namespace

// m_Presets starts with one empty preset list per group.
CRawModuleGroupData::CRawModuleGroupData(QObject* parent) : QObject(parent), m_Presets(kGroupCount)
{
    // Registering the enum by name lets it travel inside a QVariant.
    qRegisterMetaType<EGroupPreset>("CRawModuleGroupData::EGroupPreset");
    // Ids 0..15 in order; eDEFAULTS and eUSER are not in the list.
    for (int id = ePRESET_FIRST; id <= ePRESET_LAST; ++id)
        m_PresetIds.append(EGroupPreset(id));
    // The lists must exist before SetUpLayout, because AddLayoutItem drops rows for a group
    // without one.
    m_Layouts.resize(kGroupCount);
    SetUpLayout();
    for (int group = 0; group < kGroupCount; ++group)
        if (!m_Layouts[group].isEmpty())
            RegisterAvailableGroup(group);
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    std::cout << "CRawModuleGroupData::~CRawModuleGroupData" << std::endl;
}

void CRawModuleGroupData::SetUpLayout()
{
    // tr runs here, so headline titles keep the language that was active when this object was
    // built.
    for (const SLayoutRow& row : kLayout) {
        SLayoutItem entry;
        entry.id = row.id;
        entry.size = row.size;
        entry.line = row.line;
        if (row.headline)
            entry.text = tr(row.headline);
        AddLayoutItem(row.group, entry);
    }
}

QString CRawModuleGroupData::GroupName(int group)
{
    // A group out of range gets a fixed marker string instead of indexing the array.
    if (group < 0 || group >= kGroupCount)
        return QStringLiteral("___UNKNOWN___");
    return tr(kGroupNames[group]);
}

QString CRawModuleGroupData::DefaultsLabel()
{
    return tr("Defaults");
}

QString CRawModuleGroupData::UserLabel()
{
    return tr("User");
}

CRawModuleGroupData::SLayoutItem CRawModuleGroupData::LayoutItem(int group, int index) const
{
    // Any group or index out of range yields a default item with id -1.
    if (group < 0 || group >= m_Layouts.size() || index < 0 || index >= m_Layouts[group].size())
        return SLayoutItem();
    return m_Layouts[group][index];
}

int CRawModuleGroupData::LayoutCount(int group) const
{
    // Zero for an unknown group, so a loop up to LayoutCount runs no times.
    return group >= 0 && group < m_Layouts.size() ? int(m_Layouts[group].size()) : 0;
}

void CRawModuleGroupData::AddLayoutItem(int group, const SLayoutItem& item)
{
    // Rows for an unknown group are dropped without notice.
    if (group >= 0 && group < m_Layouts.size())
        m_Layouts[group].append(item);
}

QVector<CRawModuleGroupData::SGroupPreset>& CRawModuleGroupData::Presets(int group)
{
    // The spare list is emptied on each such call, so anything written to it is lost at the next
    // out-of-range call; callers always get a reference.
    if (group < 0 || group >= m_Presets.size()) {
        m_SparePresets.clear();
        return m_SparePresets;
    }
    return m_Presets[group];
}

QVariant CRawModuleGroupData::PresetVariant(EGroupPreset id)
{
    // Registers again so a QVariant can be made even before any object of this class exists.
    qRegisterMetaType<EGroupPreset>("CRawModuleGroupData::EGroupPreset");
    return QVariant::fromValue(id);
}

CRawModuleGroupData::EGroupPreset CRawModuleGroupData::PresetFromVariant(const QVariant& value)
{
    // The exact type is unpacked directly; any other type goes through qvariant_cast's conversion.
    if (value.metaType() == QMetaType::fromType<EGroupPreset>())
        return value.value<EGroupPreset>();
    return qvariant_cast<EGroupPreset>(value);
}
