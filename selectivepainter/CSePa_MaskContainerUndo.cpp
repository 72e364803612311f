// Undo and redo of the selected mask: a pool of five buffers and two lists,
// newest first, of at most four entries each, owned by one mask at a time.
#include "CSePa_MaskContainer.h"

#include <algorithm>
#include <iostream>

// Takes the first pool buffer that is in neither list, puts it at the front of the chosen list and
// trims the list to four entries. A trimmed oldest buffer is free again for the next call. Null
// comes back when all five buffers are already held by the two lists, or when the first free
// buffer is not usable.
TSePa_MaskBuffer* CSePa_MaskContainer::UndoRedoStoreBuffer(int list)
{
    for (int i = 0; i < eUNDOPOOL; ++i) {
        TSePa_MaskBuffer* buffer = &m_UndoPool[size_t(i)];
        if (IsInUndoRedo(buffer))
            continue;
        std::cout << "CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: " << i << std::endl;
        if (!buffer->IsUsable())
            return nullptr;
        std::vector<TSePa_MaskBuffer*>& entries = UndoList(list);
        entries.insert(entries.begin(), buffer);
        if (entries.size() > eUNDOLIMIT)
            entries.resize(eUNDOLIMIT);
        return buffer;
    }
    return nullptr;
}

bool CSePa_MaskContainer::CopySelectedMaskToUndoRedo(int list)
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    TSePa_MaskBuffer* store = UndoRedoStoreBuffer(list);
    if (!store || !sCopyMaskValues(*store, *mask))
        return false;
    std::cout << "CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: " << list << " -> Done." << std::endl;
    return true;
}

bool CSePa_MaskContainer::ClearUndoRedo(bool clearRedo)
{
    if (!m_bUndoEnabled || !IsSelectionValid())
        return false;
    // When another mask is selected, both lists are dropped before its first step is stored. For
    // the same owner, clearRedo drops only the redo list, since a new edit makes the redo steps
    // stale.
    if (!(m_UndoOwner == m_Selected)) {
        ForgetUndoRedo();
    } else if (clearRedo) {
        m_RedoList.clear();
        std::cout << "CSePa_MaskContainer::ClearUndoRedo() -> Mode: " << 1 << " -> Done." << std::endl;
    }
    // The current values become the newest undo entry. Ownership moves to the selection only after
    // this copy succeeds.
    if (!CopySelectedMaskToUndoRedo(0))
        return false;
    m_UndoOwner = m_Selected;
    return true;
}

void CSePa_MaskContainer::ForgetUndoRedo()
{
    m_UndoOwner = CSePa_MaskDescription();
    m_UndoList.clear();
    m_RedoList.clear();
    std::cout << "CSePa_MaskContainer::ClearUndoRedo() -> Mode: " << 2 << " -> Done." << std::endl;
}

bool CSePa_MaskContainer::StoreRedo()
{
    // Redo steps are stored only for the mask that owns the lists.
    if (!m_bUndoEnabled || !IsSelectionValid() || !(m_UndoOwner == m_Selected))
        return false;
    return CopySelectedMaskToUndoRedo(1);
}

bool CSePa_MaskContainer::CanUndoRedo(int list)
{
    // Steps are offered only while undo is enabled and the selected mask owns the lists. The
    // newest entry must also be a usable buffer.
    if (!m_bUndoEnabled || !IsSelectionValid() || !m_UndoOwner.IsValid() || !(m_UndoOwner == m_Selected))
        return false;
    const std::vector<TSePa_MaskBuffer*>& entries = UndoList(list);
    return !entries.empty() && entries.front()->IsUsable();
}

TSePa_MaskBuffer* CSePa_MaskContainer::TakeUndoRedo(int list)
{
    std::vector<TSePa_MaskBuffer*>& entries = UndoList(list);
    if (entries.empty())
        return nullptr;
    TSePa_MaskBuffer* newest = entries.front();
    entries.erase(entries.begin());
    return newest;
}

bool CSePa_MaskContainer::IsInUndoRedo(const TSePa_MaskBuffer* buffer) const
{
    return std::find(m_UndoList.begin(), m_UndoList.end(), buffer) != m_UndoList.end() ||
           std::find(m_RedoList.begin(), m_RedoList.end(), buffer) != m_RedoList.end();
}

bool CSePa_MaskContainer::UndoRedo(int list)
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask || !CanUndoRedo(list))
        return false;
    // The present values are saved on the opposite list before they are overwritten. A redo stores
    // them as undo through ClearUndoRedo(false), which keeps the redo list. An undo stores them as
    // redo. After that the newest entry of the requested list is taken and copied into the mask.
    if (list == 1)
        ClearUndoRedo(false);
    else
        StoreRedo();
    TSePa_MaskBuffer* entry = TakeUndoRedo(list);
    if (!entry || !sCopyMaskValues(*mask, *entry))
        return false;
    // Restored values count as content, and the coloured image is refreshed through
    // UpdateMaskImage with a default area.
    mask->m_pState->m_bHasContent = true;
    UpdateMaskImage(SSePa_BrushArea());
    return true;
}
