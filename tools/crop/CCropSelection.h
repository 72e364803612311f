#pragma once
// The crop rectangle of the crop view with its nine handles: the image
// rectangle it lives in, the uncropped rectangle and the current crop, all
// in view pixels. The rules are CropGeometry's; this object keeps the state
// between mouse events and draws the outline and the handles.
#include "CCropHandle.h"
#include "CropGeometry.h"
#include "toolkit/Helper_Bounded.h"

#include <array>
#include <memory>

class CCropLabel;
class QMouseEvent;
class QPainter;

class CCropSelection
{
public:
    explicit CCropSelection(CCropLabel* label);
    ~CCropSelection();
    CCropSelection(const CCropSelection&) = delete;
    CCropSelection& operator=(const CCropSelection&) = delete;

    // Empty rectangles and cleared handles; the next placement starts over.
    void Reset();
    // Starts the selection on the view image when it has no image yet.
    void InitFromImageRect(const SBoundedRect& viewImageRect);
    void PlaceHandles();
    bool IsCropped() const;
    bool IsInsideCrop(const QPoint& point) const;
    SBoundedRectF RelativeCrop() const;
    void MoveBy(const QPoint& delta);
    // Whether some handle is being dragged.
    bool IsDragging() const;

    void MousePress(const QMouseEvent* event);
    void MouseRelease(const QMouseEvent* event);
    void MouseMove(const QMouseEvent* event);
    void Leave();
    // The outline, the guides of the crop record and the handles.
    void Paint(QPainter* painter);
    // The centre mark, then the ratio lines or the spiral the record asks for.
    void DrawGuides(QPainter* painter);

    int Unit() const;
    const SBoundedRect& ImageRect() const { return m_ImageRect; }
    const SBoundedRect& InitialCrop() const { return m_InitialCrop; }
    const SBoundedRect& Crop() const { return m_Crop; }
    const CCropHandle& Handle(int index) const { return *m_Handles[size_t(index)]; }
    // Landscape or portrait of the last spiral; unknown after Reset.
    int SpiralOrientation() const { return m_iSpiralOrientation; }

private:
    CropGeometry::SRules Rules() const;
    int Preset() const;
    void DrawCenter(QPainter* painter, int guideType) const;
    void DrawRatioLines(QPainter* painter, float ratio) const;
    void DrawSpiral(QPainter* painter);

    CCropLabel* m_pLabel;
    SBoundedRect m_ImageRect;
    SBoundedRect m_InitialCrop;
    SBoundedRect m_Crop;
    std::array<std::unique_ptr<CCropHandle>, CropGeometry::kHandleCount> m_Handles;
    // Kept between paints, so a crop near the square keeps its spiral.
    int m_iSpiralOrientation = -1;
};
