/*
 * Owns 32 heap-allocated shapes, created in the constructor with a back pointer and their index,
 * and deleted in the destructor. The list operations work in index order: new shapes and
 * duplicates take the lowest free slot, and deletion shifts the later records down one place.
 * Every operation that selects first deselects all shapes, because CGeometry::Select only acts on
 * an idle shape. Picker load and store simply pass through to each shape.
 */
#include "tools/geometry/CGeometryLabel.h"

#include "tools/geometry/CGeometry.h"

CGeometryLabel::CGeometryLabel(CGeometryPainter* painter, QWidget* parent) : GUI::CBaseLabel(parent), m_pPainter(painter)
{
    for (int k = 0; k < CGeometry::Count; ++k)
        m_apShapes[size_t(k)] = new CGeometry(this, k);
    // Mouse tracking sends button-less moves to mouseMoveEvent, which the shapes need for hover.
    setAttribute(Qt::WA_MouseTracking);
    Reset();
}

CGeometryLabel::~CGeometryLabel()
{
    for (CGeometry* shape : m_apShapes)
        delete shape;
    m_displayBuffer.Destroy();
}

void CGeometryLabel::Reset()
{
    m_fPhase = 0.0f;
    m_iSourceWidth = 0;
    m_iSourceHeight = 0;
    m_handleArea = SBoundedRect();
    m_imageRect = SBoundedRect();
    for (CGeometry* shape : m_apShapes)
        shape->Reset();
    m_afOverlay.fill(0.0f);
}

int CGeometryLabel::SelectedIndex() const
{
    // IsSelected covers the selected, moving and resizing states.
    for (int k = 0; k < CGeometry::Count; ++k)
        if (m_apShapes[size_t(k)]->IsSelected())
            return k;
    return -1;
}

int CGeometryLabel::FreeIndex() const
{
    for (int k = 0; k < CGeometry::Count; ++k)
        if (!m_apShapes[size_t(k)]->IsUsed())
            return k;
    return -1;
}

void CGeometryLabel::DeselectAll()
{
    for (CGeometry* shape : m_apShapes)
        shape->SetState(eIDLE);
}

void CGeometryLabel::AddGeometry(bool positive)
{
    const int free = FreeIndex();
    if (free < 0)
        return;
    DeselectAll();
    Shape(free).InitNew(positive);
    Shape(free).Select();
}

void CGeometryLabel::SelectGeometry(unsigned index)
{
    // The parameter is unsigned, so a negative index passed in becomes a large value and fails the
    // same bound check.
    if (index >= unsigned(CGeometry::Count) || !Shape(int(index)).IsUsed())
        return;
    DeselectAll();
    Shape(int(index)).Select();
}

void CGeometryLabel::SelectOther(bool next)
{
    // last is the highest used index; wrapping is measured against it.
    int last = -1;
    for (int k = 0; k < CGeometry::Count; ++k)
        if (Shape(k).IsUsed())
            last = k;
    if (last < 0)
        return;
    const int selected = SelectedIndex();
    int candidate = -1;
    // Example with used shapes 0 to 4: next from 4 gives candidate 5, which is past last, so it
    // wraps to 0. Previous from 0 leaves the candidate at -1, so it goes to 4. With no selection,
    // next picks 0 and previous picks 4.
    if (next)
        candidate = selected < 0 ? 0 : selected + 1;
    else if (selected > 0)
        candidate = selected - 1;
    const int target = candidate >= 0 && candidate <= last ? candidate : (next ? 0 : last);
    SelectGeometry(unsigned(target));
}

void CGeometryLabel::DuplicateSelected()
{
    const int selected = SelectedIndex();
    const int free = FreeIndex();
    if (selected < 0 || free < 0)
        return;
    DeselectAll();
    CGeometry& copy = Shape(free);
    copy.CopyFrom(Shape(selected));
    // The duplicate keeps the mode, size, roundness, sharpness and intensity of the original, but
    // is moved to the image centre.
    copy.Data().centreX = 0.5f;
    copy.Data().centreY = 0.5f;
    copy.Select();
}

void CGeometryLabel::DeleteSelected()
{
    const int selected = SelectedIndex();
    if (selected < 0)
        return;
    DeselectAll();
    // Each later record moves down one slot and slot 31 is cleared. Example: with 0 to 3 used,
    // deleting 1 moves 2 and 3 into 1 and 2, and then 2 is selected as the highest used.
    for (int k = selected; k < CGeometry::Count - 1; ++k)
        Shape(k).CopyFrom(Shape(k + 1));
    Shape(CGeometry::Count - 1).Reset();
    for (int k = CGeometry::Count - 1; k >= 0; --k) {
        if (Shape(k).IsUsed()) {
            Shape(k).Select();
            return;
        }
    }
}

void CGeometryLabel::InvertGeometry(unsigned index)
{
    if (index >= unsigned(CGeometry::Count) || !Shape(int(index)).IsUsed())
        return;
    SGeometryData& data = Shape(int(index)).Data();
    // Only the mode flips; any other mode value of a used record becomes positive.
    data.iMode = data.iMode == ePOSITIVE ? eNEGATIVE : ePOSITIVE;
}

int CGeometryLabel::GeometryCount() const
{
    int count = 0;
    for (const CGeometry* shape : m_apShapes)
        count += shape->IsUsed() ? 1 : 0;
    return count;
}

SGeometryData CGeometryLabel::SelectedData() const
{
    const int selected = SelectedIndex();
    return selected < 0 ? SGeometryData() : Shape(selected).Data();
}

void CGeometryLabel::LoadFromPicker(const HDRPositionPicker* picker)
{
    for (CGeometry* shape : m_apShapes)
        shape->LoadFromPicker(picker);
}

void CGeometryLabel::StoreToPicker(HDRPositionPicker* picker) const
{
    for (const CGeometry* shape : m_apShapes)
        shape->StoreToPicker(picker);
}
