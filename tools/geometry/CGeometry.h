#pragma once
// One of the 32 shapes of the geometry canvas: its record, its place in the
// parameter, its selection state and its resize handles.
#include "tools/geometry/SGeometryData.h"
#include "tools/geometry/SGeometryHandle.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <array>

class CGeometryLabel;
class QPainter;
class HDRPositionPicker;

enum EGeometryState { eIDLE = 0, eHOVERED = 1, eSELECTED = 2, eMOVING = 3, eRESIZING = 4 };

class CGeometry : public QObject
{
    Q_OBJECT
public:
    // The 32 records of a parameter.
    static constexpr int Count = 32;

    // Created without a Qt parent: the canvas owns and deletes it.
    CGeometry(CGeometryLabel* canvas, int index);

    // Reads the record of this index from the picker, modes rounded half away
    // from zero (1 positive, 2 negative, else unused), values clamped into
    // [0, 1]. Without a picker the shape stays cleared.
    void LoadFromPicker(const HDRPositionPicker* picker);
    // Writes the mode as 1.0, 2.0 or 0.0 and the seven values; no signal.
    void StoreToPicker(HDRPositionPicker* picker) const;
    // Copies the eight floats into places 8 * index .. of the 256-float block
    // when every shape is displayed or this one is hovered or selected.
    void WriteOverlayValues(float* block, int displayMode) const;
    // A fresh positive or negative shape at the image centre.
    void InitNew(bool positive);
    // Idle with the other shape's record.
    void CopyFrom(const CGeometry& other);
    // Idle, record cleared, handles reset.
    void Reset();

    // The record in canvas pixels of the canvas's image rectangle; all of it
    // needs an image rectangle at least 1 px wide and high.
    QPoint CentrePixel() const;
    QPoint HalfSizePixel() const;
    // The shape's rectangle clipped to the image rectangle.
    QRect RectPixel() const;
    void SetCentrePixel(const QPoint& p);
    void SetHalfSizePixel(int sx, int sy);
    // Places the eight handles on the current rectangle.
    void UpdateHandles();

    // The pointer rules; unused shapes ignore them. A forced press grabs the
    // selected shape wherever the pointer is.
    void MousePress(const QPoint& pos, Qt::MouseButton button, bool force = false);
    void MouseMove(const QPoint& pos, Qt::MouseButtons buttons);
    void MouseRelease(const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons);

    // The drawing of the shape on the canvas; the centre pulses with the
    // canvas phase (ms) while the shape is idle.
    void PaintOutline(QPainter& painter) const;
    void PaintCross(QPainter& painter) const;
    void PaintCentre(QPainter& painter, float phase) const;
    void CentreColours(float phase, QColor* main, QColor* second) const;

    int Index() const { return m_iIndex; }
    CGeometryLabel* Canvas() const { return m_pCanvas; }
    int State() const { return m_iState; }
    bool IsSelected() const { return m_iState >= eSELECTED; }
    bool IsUsed() const { return m_data.IsUsed(); }
    void SetState(int state) { m_iState = state; }
    // From idle to selected, announced by SigSelectionChanged.
    void Select();
    QPoint MoveOffset() const { return m_moveOffset; }
    SGeometryData& Data() { return m_data; }
    const SGeometryData& Data() const { return m_data; }
    SGeometryHandle& Handle(int k) { return m_aHandles[size_t(k)]; }
    const SGeometryHandle& Handle(int k) const { return m_aHandles[size_t(k)]; }

signals:
    // A drag has ended: the parameter must be written back.
    void SigUpdateGeometry();
    // The shape has just become selected.
    void SigSelectionChanged();

private:
    void ResetInteraction();

    int m_iIndex = 0;
    CGeometryLabel* m_pCanvas = nullptr;
    int m_iState = eIDLE;
    QPoint m_moveOffset;
    std::array<SGeometryHandle, 8> m_aHandles;
    SGeometryData m_data;
};
