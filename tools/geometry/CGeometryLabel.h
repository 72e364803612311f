#pragma once
// The canvas of the geometry painter: owns the 32 shapes of a geometry
// parameter and runs the operations on their list.
#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_Bounded.h"
#include "toolkit/Helper_GrowingBuffer.h"
#include "tools/geometry/SGeometryData.h"

#include <QRect>

#include <array>
#include <cstdint>

class CGeometry;
class CGeometryPainter;
class HDRPositionPicker;

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CGeometryLabel(CGeometryPainter* painter, QWidget* parent = nullptr);
    ~CGeometryLabel() override;

    // Phase 0, no source size, no rectangles, every shape idle and cleared,
    // overlay block zeroed.
    void Reset();

    // The size of the image while the painter is shown; 0 x 0 while hidden.
    void SetSourceSize(int width, int height);
    // Renders the displayed image of the main window into the canvas.
    void UpdateImage();
    // Lays the image of iw x ih out in the contents and renders it; keeps the
    // current pixmap when the sizes do not fit or the engine refuses.
    void RenderImage(const uint16_t* image, int iw, int ih);
    // Advances the pulse of the idle centres, kept in [0, 2000) ms.
    void AdvancePhase(float milliseconds);
    float Phase() const { return m_fPhase; }
    bool IsInHandleArea(const QPoint& p) const;
    QRect ImageRect() const { return m_imageRect.toRect(); }
    QRect HandleArea() const { return m_handleArea.toRect(); }

    // A new shape in the lowest free slot, selected; nothing when all are used.
    void AddGeometry(bool positive);
    // Selects a used shape; other indices change nothing.
    void SelectGeometry(unsigned index);
    // Selects the next or previous used shape, wrapping around.
    void SelectOther(bool next);
    // A copy of the selected shape at the image centre, selected.
    void DuplicateSelected();
    // Removes the selected shape, closes the gap and selects the last used one.
    void DeleteSelected();
    // Swaps positive and negative of a used shape; state and values stay.
    void InvertGeometry(unsigned index);
    // Every shape idle; no signal.
    void DeselectAll();
    int GeometryCount() const;
    // The selected shape's record, or a cleared one without a selection.
    SGeometryData SelectedData() const;

    // Loads and stores all 32 records.
    void LoadFromPicker(const HDRPositionPicker* picker);
    void StoreToPicker(HDRPositionPicker* picker) const;

    CGeometry& Shape(int index) { return *m_apShapes[size_t(index)]; }
    const CGeometry& Shape(int index) const { return *m_apShapes[size_t(index)]; }
    CGeometryPainter* Painter() const { return m_pPainter; }
    // The lowest selected index, or -1.
    int SelectedIndex() const;
    // The lowest unused index, or -1.
    int FreeIndex() const;

signals:
    // A pointer event was handled: the painter renders again.
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Image rectangle and handle area for a contents of wc x hc and an image
    // of iw x ih; false when the contents is too small.
    bool LayOut(int wc, int hc, int iw, int ih);
    bool HasCanvasPixmap() const;

    CGeometryPainter* m_pPainter = nullptr;
    float m_fPhase = 0.0f;
    int m_iSourceWidth = 0;
    int m_iSourceHeight = 0;
    Helper::CGrowingBuffer<uint32_t> m_displayBuffer;
    SBoundedRect m_handleArea;
    SBoundedRect m_imageRect;
    std::array<CGeometry*, 32> m_apShapes{};
    std::array<float, 256> m_afOverlay{};
};
