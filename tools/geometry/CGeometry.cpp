#include "tools/geometry/CGeometry.h"

#include "postprocessing/HDRPositionPicker.h"
#include "toolkit/Helper_Numbers.h"

#include <cmath>

namespace {
// The mode float of a stored record: rounded half away from zero, and only
// 1 and 2 name a used shape.
int GeometryModeFromFloat(float value)
{
    if (!std::isfinite(value) || std::fabs(value) > 8.0f)
        return eUNUSED;
    const int rounded = Helper::Round(value);
    return rounded == ePOSITIVE || rounded == eNEGATIVE ? rounded : eUNUSED;
}
} // namespace

CGeometry::CGeometry(CGeometryLabel* canvas, int index) : m_iIndex(index), m_pCanvas(canvas)
{
    for (int k = 0; k < int(m_aHandles.size()); ++k) {
        m_aHandles[size_t(k)].pShape = this;
        m_aHandles[size_t(k)].iSides = SGeometryHandle::SideFlags[k];
    }
    Reset();
}

void CGeometry::ResetInteraction()
{
    m_iState = eIDLE;
    m_moveOffset = QPoint();
    for (SGeometryHandle& handle : m_aHandles)
        handle.Reset();
}

void CGeometry::Reset()
{
    ResetInteraction();
    m_data.Clear();
}

void CGeometry::LoadFromPicker(const HDRPositionPicker* picker)
{
    Reset();
    if (!picker)
        return;
    float v[SGeometryData::FloatCount] = {};
    picker->getQuad(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], unsigned(m_iIndex));
    m_data.iMode = GeometryModeFromFloat(v[0]);
    for (int k = 1; k < SGeometryData::FloatCount; ++k)
        m_data.SetFloat(k, v[k]);
}

void CGeometry::StoreToPicker(HDRPositionPicker* picker) const
{
    if (!picker)
        return;
    const SGeometryData& d = m_data;
    picker->setQuad(d.Float(0), d.Float(1), d.Float(2), d.Float(3), d.Float(4), d.Float(5), d.Float(6), d.Float(7),
                    unsigned(m_iIndex));
}

void CGeometry::WriteOverlayValues(float* block, int displayMode) const
{
    if (!block || (displayMode != eSHOW_ALL && m_iState == eIDLE))
        return;
    for (int k = 0; k < SGeometryData::FloatCount; ++k)
        block[m_iIndex * SGeometryData::FloatCount + k] = m_data.Float(k);
}

void CGeometry::InitNew(bool positive)
{
    Reset();
    m_data.iMode = positive ? ePOSITIVE : eNEGATIVE;
    m_data.halfWidth = 0.25f;
    m_data.halfHeight = 0.25f;
    m_data.sharpness = 0.5f;
    m_data.roundness = 0.5f;
    m_data.intensity = 1.0f;
    m_data.centreX = 0.5f;
    m_data.centreY = 0.5f;
}

void CGeometry::CopyFrom(const CGeometry& other)
{
    Reset();
    m_data.iMode = other.m_data.iMode;
    for (int k = 1; k < SGeometryData::FloatCount; ++k)
        m_data.SetFloat(k, other.m_data.Float(k));
}

void CGeometry::Select()
{
    if (m_iState != eIDLE)
        return;
    m_iState = eSELECTED;
    emit SigSelectionChanged();
}
