#pragma once
// The stencil painter's list: up to 200 stencils, each a target circle to be
// corrected and a source circle copied into it, in slots 0..n-1 without gaps.
// Positions are fractions of the image width and height, radii fractions of
// its shorter side. The view owns the list and forwards to it; what the list
// needs of the view (the image, the search quality, the view rectangle, the
// request to rebuild the pictures) arrives through hooks.
#include "engine/stencil/MP_Stencil.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CStencilList;
struct SStencil;

struct SStencilPoint
{
    double x = 0.5;
    double y = 0.5;
};

struct SStencilHandle
{
    enum EKind { eTARGET = 1, eSOURCE = 2 };

    SStencil* m_pStencil = nullptr;
    int m_eKind = eTARGET;
    bool m_bHovered = false;
    bool m_bSelected = false;
    SStencilPoint m_ptGrabOffset{0.0, 0.0};
};

struct SStencil
{
    explicit SStencil(CStencilList* owner);

    CStencilList* owner = nullptr;
    bool m_bActive = false;
    bool m_bAutoSource = true;
    float m_fRadius = 0.025f;
    SStencilPoint m_ptTarget;
    SStencilPoint m_ptSource;
    std::unique_ptr<SStencilHandle> m_pTargetHandle;
    std::unique_ptr<SStencilHandle> m_pSourceHandle;

    // 0 when no handle is hovered, else the hovered kind (eSOURCE when both).
    int HoveredKind() const;
    // Empty, automatic source, radius 0.025, both centres (0.5, 0.5), handles
    // neither hovered nor selected.
    void Reset();
    // Radius into [0.009, 0.05], target onto the image, source circle wholly
    // inside it (for an active stencil).
    void Clamp();
    // Adds the offset in image pixels to the target (nothing without an image).
    void MoveTarget(double dx, double dy);
};

// The values a stencil is made from or answered with.
struct SStencilValues
{
    bool bActive = false;
    bool bAutoSource = true;
    float fRadius = 0.025f;
    SStencilPoint ptTarget;
    SStencilPoint ptSource;
};

struct SStencilImage
{
    const uint16_t* data = nullptr;
    int width = 0;
    int height = 0;
    bool valid() const { return data && width > 0 && height > 0; }
};

// The view rectangle the image is shown in (for overlap distances).
struct SStencilViewRect
{
    double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
};

struct SStencilListHooks
{
    std::function<SStencilImage()> image;
    std::function<int()> quality;
    std::function<SStencilViewRect()> viewRect;
    std::function<void()> createPixmap; // the view's SigCreatePixmap
};

class CStencilList
{
public:
    static constexpr int kSlots = MP_STENCIL_MAX;
    enum EDirection { eNEXT, ePREVIOUS };

    explicit CStencilList(SStencilListHooks hooks = {});
    ~CStencilList();
    CStencilList(const CStencilList&) = delete;
    CStencilList& operator=(const CStencilList&) = delete;

    // ---- queries
    int StencilCount() const;
    int SelectedStencil() const;
    bool HasSelectedStencil() const { return SelectedStencil() >= 0; }
    int HoveredStencil() const;
    // The slot's values when it is active, else the defaults.
    SStencilValues StencilData(int slot) const;
    const SStencilArrays& ExportStencils();
    SStencil* Slot(int slot) const;

    // ---- changes
    // The template new stencils take their source mode and radius from.
    void SetTemplate(bool autoSource, float radius);
    // Returns the slot used before sorting, or the count when the list is full.
    int CreateStencil(SStencilPoint target);
    void FindSource(int slot);
    void RematchOverlapping(int slot);
    void SortByRadius();
    void DeleteSelected();
    void ResetStencils();
    void SelectOther(int from, EDirection direction);
    void MoveSelectedTarget(double dx, double dy);
    // Clamps every active stencil (every update of the window does).
    void ClampAll();

    SStencilImage Image() const;

private:
    void DeselectAll();
    void CreatePixmap();

    SStencilListHooks m_Hooks;
    std::array<std::unique_ptr<SStencil>, kSlots> m_Slots;
    SStencilValues m_Template;
    SStencilArrays m_Export;
};
