#pragma once
// The eleven groups of the RAW adjust window: their titles, the layout list of
// each (controls, separators, headlines), the group presets and the preset
// ids the preset boxes carry. A child of the RAW adjust window; building it
// registers every group that has a layout as available.
#include "model/SRawModuleData.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

class CRawModuleGroupData : public QObject
{
    Q_OBJECT
public:
    // Item ids 0..105 name controls; these two mark layout entries.
    static constexpr int kSeparatorItem = 107;
    static constexpr int kHeadlineItem = 108;
    static constexpr int kGroupCount = 11;

    // A layout entry: an item id, a separator's height (else -1), whether the
    // separator draws a line, a headline's translated title.
    struct SLayoutItem
    {
        int id = -1;
        int size = -1;
        bool line = false;
        QString text;
    };

    // A named preset of a group; a separator entry shows as a line.
    struct SGroupPreset
    {
        SRawModuleData data;
        QString name = QStringLiteral("Unnamed");
        bool separator = false;
    };

    // 0..15 an entry of the group's preset list, 16 the group's defaults, 17 the user's values.
    enum EGroupPreset : int { ePRESET_FIRST = 0, ePRESET_LAST = 15, eDEFAULTS = 16, eUSER = 17 };

    explicit CRawModuleGroupData(QObject* parent);
    ~CRawModuleGroupData() override;

    // The translated title of a group; "___UNKNOWN___" outside 0..10.
    static QString GroupName(int group);
    static QString DefaultsLabel();
    static QString UserLabel();

    // The entry at an index of a group's layout; {-1, -1, false, ""} outside.
    SLayoutItem LayoutItem(int group, int index) const;
    int LayoutCount(int group) const;
    // A copy of the item at the end of a group's layout; nothing outside 0..10.
    void AddLayoutItem(int group, const SLayoutItem& item);

    const QVector<EGroupPreset>& PresetIds() const { return m_PresetIds; }
    // The group's presets; outside 0..10 the spare list, emptied first.
    QVector<SGroupPreset>& Presets(int group);

    // The preset id as item data, and back: another type reads as 0.
    static QVariant PresetVariant(EGroupPreset id);
    static EGroupPreset PresetFromVariant(const QVariant& value);

private:
    void SetUpLayout();

    QVector<QVector<SLayoutItem>> m_Layouts;
    QVector<EGroupPreset> m_PresetIds;
    QVector<QVector<SGroupPreset>> m_Presets;
    QVector<SGroupPreset> m_SparePresets;
};

Q_DECLARE_METATYPE(CRawModuleGroupData::EGroupPreset)
