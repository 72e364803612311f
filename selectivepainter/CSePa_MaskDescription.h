#pragma once
// The name of one selective-painter mask: its type (0..5) and the global id of
// its subtype; (-1, -1) names no mask. The static functions map slot positions
// within a type to ids and back, and decide which ids are offered at all.
#include <QMetaType>

#include <cstdint>
#include <vector>

class CSePa_MaskDescription
{
public:
    CSePa_MaskDescription() = default;
    CSePa_MaskDescription(int32_t type, int32_t subTypeId) : m_iType(type), m_iSubTypeId(subTypeId) {}
    // (type, id of the slot) when that pair is enabled, else (-1, -1).
    static CSePa_MaskDescription sFromSlot(int type, int position);

    int32_t Type() const { return m_iType; }
    int32_t SubTypeId() const { return m_iSubTypeId; }
    // The slot position of the id within the type, -1 when it has none.
    int32_t SubTypeIndex() const { return sSubTypeIndex(m_iType, m_iSubTypeId); }
    // Neither member -1 and the slot position below the type's slot count.
    bool IsValid() const;

    bool operator==(const CSePa_MaskDescription& o) const = default;

    static int sSubTypeId(int type, int position);
    static int sSubTypeIndex(int type, int id);
    static bool sIsEnabled(int type, int id);
    // The lists are built once per process, on first use.
    static void sBuildSubTypeLists();
    static void sBuildEnabledList();
    // The subtype id list of a type (empty for another number).
    static const std::vector<int32_t>& sSubTypeList(int type);

private:
    int32_t m_iType = -1;
    int32_t m_iSubTypeId = -1;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)
