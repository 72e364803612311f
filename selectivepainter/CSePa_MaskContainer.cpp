/*
 * Owns the painter's masks with their parameters and states, a copy buffer, an undo pool and the
 * pixel buffers of the mask and overlay images. A mask is found through a description whose type
 * and subtype give an index. Lookups that fail return fallback objects that are reset on each
 * call, so callers always receive a reference. The editing methods act on the selected mask, set
 * its flags and refresh the mask image for the changed area; a default brush area stands for the
 * whole mask.
 */
#include "CSePa_MaskContainer.h"

#include "engine/kernels/colormodule/MP_SPMaskEngine.h"
#include "toolkit/Helper_Exceptions.h"

#include <algorithm>
#include <iostream>
#include <new>

CSePa_MaskContainer::CSePa_MaskContainer(const QSize& maskSize, QObject* parent) : QObject(parent)
{
    m_MaskSize = maskSize;
    // These links are set before the allocations, so the fallback and overlay buffers have states
    // even when allocation fails.
    m_FallbackMask.m_pState = &m_FallbackState;
    m_OverlayMask.m_pState = &m_OverlayState;
    try {
        // Masks are zeroed on first use, so the memory of masks never painted
        // is never touched.
        for (int i = 0; i < eMASKS; ++i) {
            m_Masks[size_t(i)].CreateForSize(maskSize, Helper::eCP_ON_FIRST_USE);
            m_Masks[size_t(i)].m_pState = &m_States[size_t(i)];
            m_States[size_t(i)].Reset();
            m_States[size_t(i)].m_bOwnsSettings = true;
        }
        m_CopyBuffer.CreateForSize(maskSize, Helper::eCP_ON_FIRST_USE);
        m_OverlayMask.CreateForSize(maskSize, Helper::eCP_ON_FIRST_USE);
        for (TSePa_MaskBuffer& b : m_UndoPool)
            b.CreateForSize(maskSize, Helper::eCP_ON_FIRST_USE);
        m_MaskImagePixels.CreateForSize(maskSize, Helper::eCP_ON_FIRST_USE);
        m_OverlayPixels.CreateForSize(maskSize, Helper::eCP_ON_FIRST_USE);
        // The update buffer gets the same capacity as the mask image pixels.
        m_UpdatePixels.tCreate(m_MaskImagePixels.GetCapacity(), Helper::eCP_ON_FIRST_USE);
    } catch (const std::bad_alloc&) {
        // On a failed allocation the constructor returns with m_bReady and m_bMasksAllocated still
        // false. Every lookup then falls back, and IsSelectionValid stays false.
        return;
    } catch (const Helper::CExceptionInvalidParameter&) {
        return;
    }
    // Each type's slots take consecutive indices starting at firstSubTypeId. Type 1 slots become
    // composites and type 2 slots textures; all others keep the kind Reset gives.
    for (int type = 0; type < SePa_MASKTYPES; ++type)
        for (int p = 0; p < SePa_MaskTypes[type].slotCount; ++p) {
            SSePa_MaskParam& param = m_Params[size_t(SePa_MaskTypes[type].firstSubTypeId + p)];
            param.Reset();
            if (type == 1)
                param.m_iKind = SSePa_MaskParam::eKIND_COMPOSITE;
            else if (type == 2)
                param.m_iKind = SSePa_MaskParam::eKIND_TEXTURE;
        }
    m_bMasksAllocated = true;
    m_bReady = true;
    m_bUndoEnabled = true;
}

CSePa_MaskContainer::~CSePa_MaskContainer() = default;

bool CSePa_MaskContainer::sCopyMaskValues(TSePa_MaskBuffer& destination, TSePa_MaskBuffer& source)
{
    // Both buffers must be usable and hold equal counts. Copying a buffer onto itself is skipped
    // but still succeeds.
    if (!destination.IsUsable() || !source.IsUsable() || destination.ValueCount() != source.ValueCount())
        return false;
    if (&destination != &source)
        std::copy_n(source.Values(), source.ValueCount(), destination.Values());
    return true;
}

int CSePa_MaskContainer::sMaskIndex(const CSePa_MaskDescription& description)
{
    if (!description.IsValid())
        return -1;
    // Example: a type whose firstSubTypeId is 4 with subtype index 2 maps to index 6. An invalid
    // description gives -1.
    return SePa_MaskTypes[description.Type()].firstSubTypeId + description.SubTypeIndex();
}

TSePa_MaskBuffer& CSePa_MaskContainer::GetMask(const CSePa_MaskDescription& description)
{
    const int i = sMaskIndex(description);
    if (m_bMasksAllocated && i >= 0)
        return m_Masks[size_t(i)];
    // Emptied, so that every buffer check on it fails.
    m_FallbackMask.Empty();
    m_FallbackState.Reset();
    return m_FallbackMask;
}

SSePa_MaskParam& CSePa_MaskContainer::GetParam(const CSePa_MaskDescription& description)
{
    const int i = sMaskIndex(description);
    if (m_bMasksAllocated && i >= 0)
        return m_Params[size_t(i)];
    m_FallbackParam.Reset();
    std::cout << "CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using fallback."
              << std::endl;
    return m_FallbackParam;
}

CSePa_MaskState& CSePa_MaskContainer::GetSettingsState(const CSePa_MaskDescription& description)
{
    const int i = sMaskIndex(description);
    // A mask that does not own its settings shares the state of the first mask of the same type
    // that does. If none does, the reset fallback is used.
    if (m_bMasksAllocated && i >= 0) {
        if (m_States[size_t(i)].m_bOwnsSettings)
            return m_States[size_t(i)];
        const int type = description.Type();
        const int listLength = int(CSePa_MaskDescription::sSubTypeList(type).size());
        for (int p = 0; p < listLength; ++p) {
            const int other = sMaskIndex(CSePa_MaskDescription::sFromSlot(type, p));
            if (other >= 0 && m_States[size_t(other)].m_bOwnsSettings)
                return m_States[size_t(other)];
        }
    }
    m_FallbackState.Reset();
    return m_FallbackState;
}

bool CSePa_MaskContainer::IsSelectionValid() const
{
    return m_bReady && m_Selected.IsValid();
}

bool CSePa_MaskContainer::IsSelectedMaskActive()
{
    return IsSelectionValid() && GetMask(m_Selected).m_pState && GetMask(m_Selected).m_pState->m_bActive;
}

TSePa_MaskBuffer* CSePa_MaskContainer::UsableSelectedMask()
{
    if (!IsSelectionValid())
        return nullptr;
    TSePa_MaskBuffer& mask = GetMask(m_Selected);
    return mask.IsUsable() ? &mask : nullptr;
}

bool CSePa_MaskContainer::CopySelectedMask()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask || !sCopyMaskValues(m_CopyBuffer, *mask))
        return false;
    m_Copied = m_Selected;
    return true;
}

bool CSePa_MaskContainer::IsCopyValid() const
{
    return m_Copied.IsValid() && m_CopyBuffer.IsUsable();
}

bool CSePa_MaskContainer::PasteToSelectedMask(int operation)
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask || !m_Copied.IsValid() || !m_CopyBuffer.IsUsable() || m_CopyBuffer.GetSize() != mask->GetSize())
        return false;
    // Operations outside 1..3 become 0. A non-zero result from the engine returns false before the
    // flags and the mask image are touched.
    if (operation < 1 || operation > 3)
        operation = 0;
    const QSize s = mask->GetSize();
    if (MP_MT_CalcSPGrey16PasteBoolean(operation, s.width(), s.height(), m_CopyBuffer.ConstValues(),
                                       mask->Values()) != 0)
        return false;
    mask->m_pState->m_bHasContent = true;
    mask->m_pState->m_bActive = true;
    UpdateMaskImage(SSePa_BrushArea());
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    // Clearing drops the content flag but leaves the active flag as it was.
    mask->m_pState->m_bHasContent = false;
    std::fill_n(mask->Values(), mask->ValueCount(), uint16_t(0));
    UpdateMaskImage(SSePa_BrushArea());
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    mask->m_pState->m_bHasContent = true;
    uint16_t* v = mask->Values();
    // Each value is mirrored within the 16-bit range: 0 becomes 65535 and 40000 becomes 25535.
    for (uint32_t i = 0; i < mask->ValueCount(); ++i)
        v[i] = uint16_t(65535 - v[i]);
    UpdateMaskImage(SSePa_BrushArea());
    return true;
}

bool CSePa_MaskContainer::RefreshSelectedMask()
{
    if (!UsableSelectedMask())
        return false;
    UpdateMaskImage(SSePa_BrushArea());
    return true;
}

bool CSePa_MaskContainer::SetSelectedMaskPainted(const SSePa_BrushArea& area)
{
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    if (!mask)
        return false;
    mask->m_pState->m_bHasContent = true;
    mask->m_pState->m_bActive = true;
    UpdateMaskImage(area);
    return true;
}

void CSePa_MaskContainer::OnSelectMask(CSePa_MaskDescription description)
{
    if (!m_bReady)
        return;
    m_Selected = description;
    // The default brush area stands for the whole mask, both for the mask image and for the result
    // recalculation.
    const SSePa_BrushArea whole;
    UpdateMaskImage(whole);
    emit SigCalcResult(whole);
    emit SigUpdate(17);
}
