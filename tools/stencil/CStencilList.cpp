/*
 * Keeps a fixed array of kSlots stencils whose active entries stay packed at the front: creation
 * uses the active count as the new slot, and deletion shifts later values down. Each stencil owns
 * its two handles, which point back to it; selection and hover live in those handle flags.
 * Creating or moving a target runs FindSource, which exports all active stencils into flat arrays
 * for the engine's best-match search. RematchOverlapping then re-searches stencils whose sources
 * the target now touches, and creation finishes with SortByRadius. The image, search quality, view
 * rectangle and pixmap rebuild requests come through the hooks, with empty defaults when a hook is
 * unset.
 */
#include "CStencilList.h"

#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
SStencilValues ValuesOf(const SStencil& s)
{
    return {s.m_bActive, s.m_bAutoSource, s.m_fRadius, s.m_ptTarget, s.m_ptSource};
}

void ClearHandle(SStencilHandle& h)
{
    h.m_bHovered = false;
    h.m_bSelected = false;
    h.m_ptGrabOffset = {0.0, 0.0};
}
} // namespace

// ---- one stencil ----

SStencil::SStencil(CStencilList* list)
    : owner(list), m_pTargetHandle(std::make_unique<SStencilHandle>()),
      m_pSourceHandle(std::make_unique<SStencilHandle>())
{
    // The stencils live behind unique_ptrs that SortByRadius swaps, so these back pointers stay
    // valid while slots are reordered.
    m_pTargetHandle->m_pStencil = this;
    m_pTargetHandle->m_eKind = SStencilHandle::eTARGET;
    m_pSourceHandle->m_pStencil = this;
    m_pSourceHandle->m_eKind = SStencilHandle::eSOURCE;
}

int SStencil::HoveredKind() const
{
    // Inactive stencils report 0 whatever their flags say, because UpdateHover clears flags only
    // on active ones.
    if (!m_bActive)
        return 0;
    if (m_pSourceHandle->m_bHovered)
        return SStencilHandle::eSOURCE;
    return m_pTargetHandle->m_bHovered ? SStencilHandle::eTARGET : 0;
}

void SStencil::Reset()
{
    m_bActive = false;
    m_bAutoSource = true;
    m_fRadius = 0.025f;
    m_ptTarget = {0.5, 0.5};
    m_ptSource = {0.5, 0.5};
    ClearHandle(*m_pTargetHandle);
    ClearHandle(*m_pSourceHandle);
}

// The target is kept within [0, (w-1)/w], so x*w never passes the last pixel; for example, with w
// = 1000 the limit is 0.999. The source limits convert the radius from the shorter side to each
// axis. For example, at 2000x1000 with r = 0.05, rx = 0.025 and ry = 0.05, so source x stays in
// [0.025, 0.975].
void SStencil::Clamp()
{
    if (!m_bActive)
        return;
    const SStencilImage image = owner ? owner->Image() : SStencilImage();
    const double w = std::max(1, image.width), h = std::max(1, image.height);
    m_fRadius = std::clamp(m_fRadius, 0.009f, 0.05f);
    m_ptTarget.x = std::clamp(m_ptTarget.x, 0.0, (w - 1.0) / w);
    m_ptTarget.y = std::clamp(m_ptTarget.y, 0.0, (h - 1.0) / h);
    const double r = m_fRadius;
    const double rx = h > w ? r : r * h / w;
    const double ry = h > w ? r * w / h : r;
    m_ptSource.x = std::clamp(m_ptSource.x, rx, 1.0 - rx);
    m_ptSource.y = std::clamp(m_ptSource.y, ry, 1.0 - ry);
}

// Converts pixels to fractions; for example, dx 5 on width 1000 adds 0.005. No clamping happens
// here.
void SStencil::MoveTarget(double dx, double dy)
{
    const SStencilImage image = owner ? owner->Image() : SStencilImage();
    if (image.width <= 0 || image.height <= 0)
        return;
    m_ptTarget.x += dx / double(image.width);
    m_ptTarget.y += dy / double(image.height);
}

// ---- the list ----

CStencilList::CStencilList(SStencilListHooks hooks) : m_Hooks(std::move(hooks))
{
    for (auto& slot : m_Slots)
        slot = std::make_unique<SStencil>(this);
}

CStencilList::~CStencilList() = default;

SStencilImage CStencilList::Image() const
{
    return m_Hooks.image ? m_Hooks.image() : SStencilImage();
}

// Returns null for any index outside 0..kSlots-1, including -1 from the "none" queries.
SStencil* CStencilList::Slot(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_Slots[size_t(slot)].get() : nullptr;
}

// Because active stencils are packed, the count is also the index of the first free slot.
int CStencilList::StencilCount() const
{
    return int(std::count_if(m_Slots.begin(), m_Slots.end(), [](const auto& s) { return s->m_bActive; }));
}

int CStencilList::SelectedStencil() const
{
    for (int i = 0; i < kSlots; ++i) {
        const SStencil& s = *m_Slots[size_t(i)];
        if (s.m_bActive && (s.m_pTargetHandle->m_bSelected || s.m_pSourceHandle->m_bSelected))
            return i;
    }
    return -1;
}

int CStencilList::HoveredStencil() const
{
    for (int i = 0; i < kSlots; ++i)
        if (m_Slots[size_t(i)]->HoveredKind() != 0)
            return i;
    return -1;
}

SStencilValues CStencilList::StencilData(int slot) const
{
    const SStencil* s = Slot(slot);
    return s && s->m_bActive ? ValuesOf(*s) : SStencilValues();
}

// Rebuilds the member arrays from active stencils in slot order. Because slots are packed, array
// index equals slot index, which FindSource relies on. The returned reference stays the same while
// its contents change on every export.
const SStencilArrays& CStencilList::ExportStencils()
{
    m_Export.Clear();
    for (const auto& s : m_Slots) {
        if (!s->m_bActive)
            continue;
        const uint32_t i = m_Export.count++;
        m_Export.targetX[i] = float(s->m_ptTarget.x);
        m_Export.targetY[i] = float(s->m_ptTarget.y);
        m_Export.sourceX[i] = float(s->m_ptSource.x);
        m_Export.sourceY[i] = float(s->m_ptSource.y);
        m_Export.radius[i] = s->m_fRadius;
    }
    return m_Export;
}

void CStencilList::SetTemplate(bool autoSource, float radius)
{
    m_Template.bAutoSource = autoSource;
    m_Template.fRadius = radius;
}

// A full list returns kSlots and changes nothing. The source starts at the centre and stays there
// when the template has automatic search off. Sorting comes last, so the stencil may end up in a
// slot other than the one returned.
int CStencilList::CreateStencil(SStencilPoint target)
{
    const int n = StencilCount();
    if (n >= kSlots)
        return n;
    SStencil& s = *m_Slots[size_t(n)];
    s.m_bAutoSource = m_Template.bAutoSource;
    s.m_fRadius = m_Template.fRadius;
    s.m_ptTarget = target;
    s.m_ptSource = {0.5, 0.5};
    s.m_bActive = true;
    FindSource(n);
    RematchOverlapping(n);
    SortByRadius();
    return n;
}

void CStencilList::FindSource(int slot)
{
    SStencil* s = Slot(slot);
    const SStencilImage image = Image();
    // Returns early for a bad slot, an inactive stencil, a missing image or a manual source.
    if (!s || !s->m_bActive || !image.valid() || !s->m_bAutoSource)
        return;
    const SStencilArrays& list = ExportStencils();
    if (uint32_t(slot) >= list.count)
        return;
    // Without a quality hook, search preset 1 is used.
    MP_StencilSetSearchPreset(m_Hooks.quality ? m_Hooks.quality() : 1);
    float x = 0.0f, y = 0.0f;
    const int result = MP_StencilFindBestMatch(1.0f, int(list.count), slot, list.targetX, list.targetY, list.radius,
                                               image.width, image.height, image.data, &x, &y);
    // The engine receives every active target and radius plus the slot searched for, and writes
    // the found source centre into x and y.
    if (result == MP_SUCCESS)
        s->m_ptSource = {double(x), double(y)};
    else
        // The source stays where it was and no longer follows the search.
        s->m_bAutoSource = false;
    s->m_bActive = true;
    CreatePixmap();
}

void CStencilList::RematchOverlapping(int slot)
{
    const SStencil* s = Slot(slot);
    if (!s || !s->m_bActive)
        return;
    SStencilViewRect rect = m_Hooks.viewRect ? m_Hooks.viewRect() : SStencilViewRect();
    if (rect.width <= 0.0 || rect.height <= 0.0) {
        const SStencilImage image = Image();
        rect = {0.0, 0.0, double(image.width), double(image.height)};
    }
    const double side = std::min(rect.width, rect.height);
    const double tx = rect.left + s->m_ptTarget.x * rect.width, ty = rect.top + s->m_ptTarget.y * rect.height;
    for (int j = 0; j < kSlots; ++j) {
        const SStencil& o = *m_Slots[size_t(j)];
        if (j == slot || !o.m_bActive)
            continue;
        const double sx = rect.left + o.m_ptSource.x * rect.width, sy = rect.top + o.m_ptSource.y * rect.height;
        const double reach = (double(s->m_fRadius) + double(o.m_fRadius)) * side;
        if (std::hypot(sx - tx, sy - ty) <= reach)
            FindSource(j);
    }
}

// Sorts active slots by descending radius by swapping pointers, so each stencil keeps its address,
// handles and flags. Inactive slots are never swapped in, so the packing holds.
void CStencilList::SortByRadius()
{
    for (int i = 0; i < kSlots - 1; ++i) {
        if (!m_Slots[size_t(i)]->m_bActive)
            continue;
        for (int j = i + 1; j < kSlots; ++j)
            if (m_Slots[size_t(j)]->m_bActive && m_Slots[size_t(j)]->m_fRadius > m_Slots[size_t(i)]->m_fRadius)
                std::swap(m_Slots[size_t(i)], m_Slots[size_t(j)]);
    }
}

// Each slot from the deleted one on is reset, clearing its handles, then takes the values of the
// next slot; the last slot ends empty. For example, with slots 0 to 3 active, deleting slot 1
// moves 2 into 1 and 3 into 2, then selects slot 0. Deleting slot 0 wraps round to the last active
// slot.
void CStencilList::DeleteSelected()
{
    const int a = SelectedStencil();
    if (a < 0)
        return;
    for (int s = a; s < kSlots; ++s) {
        SStencil& here = *m_Slots[size_t(s)];
        here.Reset();
        if (s < kSlots - 1) {
            const SStencil& next = *m_Slots[size_t(s + 1)];
            here.m_bActive = next.m_bActive;
            here.m_bAutoSource = next.m_bAutoSource;
            here.m_fRadius = next.m_fRadius;
            here.m_ptTarget = next.m_ptTarget;
            here.m_ptSource = next.m_ptSource;
        }
    }
    // The nearest active stencil before the deleted one, wrapping round.
    SelectOther(a, ePREVIOUS);
    CreatePixmap();
}

// The export arrays are cleared as well, so no stale stencils remain in them.
void CStencilList::ResetStencils()
{
    for (auto& s : m_Slots)
        s->Reset();
    m_Export.Clear();
}

// At most kSlots steps are taken, and only a target handle gets selected; with no active stencil
// everything ends deselected. Starting from -1, eNEXT reaches slot 0 first and ePREVIOUS reaches
// the last slot first.
void CStencilList::SelectOther(int from, EDirection direction)
{
    int slot = from;
    for (int step = 0; step < kSlots; ++step) {
        slot += direction == eNEXT ? 1 : -1;
        if (slot >= kSlots)
            slot = 0;
        if (slot < 0)
            slot = kSlots - 1;
        DeselectAll();
        SStencil& s = *m_Slots[size_t(slot)];
        if (s.m_bActive) {
            s.m_pTargetHandle->m_bSelected = true;
            return;
        }
    }
}

// Searches run again only for active stencils, for this stencil and for those it now overlaps.
// Clamping is left to the next update.
void CStencilList::MoveSelectedTarget(double dx, double dy)
{
    const int slot = SelectedStencil();
    if (slot < 0)
        return;
    SStencil& s = *m_Slots[size_t(slot)];
    s.MoveTarget(dx, dy);
    if (s.m_bActive) {
        FindSource(slot);
        RematchOverlapping(slot);
    }
}

void CStencilList::ClampAll()
{
    for (auto& s : m_Slots)
        s->Clamp();
}

void CStencilList::DeselectAll()
{
    for (auto& s : m_Slots)
        if (s->m_bActive) {
            s->m_pTargetHandle->m_bSelected = false;
            s->m_pSourceHandle->m_bSelected = false;
        }
}

void CStencilList::CreatePixmap()
{
    if (m_Hooks.createPixmap)
        m_Hooks.createPixmap();
}
