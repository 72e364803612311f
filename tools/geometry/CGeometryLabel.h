#pragma once
// The canvas of the geometry painter: owns the 32 shapes of a geometry
// parameter and runs the operations on their list.
#include "toolkit/GUI_BaseLabel.h"
#include "tools/geometry/SGeometryData.h"

#include <array>

class CGeometry;
class CGeometryPainter;
class HDRPositionPicker;

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CGeometryLabel(CGeometryPainter* painter, QWidget* parent = nullptr);
    ~CGeometryLabel() override;

    // Every shape idle and cleared.
    void Reset();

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

private:
    // The lowest selected index, or -1.
    int SelectedIndex() const;
    // The lowest unused index, or -1.
    int FreeIndex() const;

    CGeometryPainter* m_pPainter = nullptr;
    std::array<CGeometry*, 32> m_apShapes{};
};
