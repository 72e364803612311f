#pragma once
// The luminance row of the comparison dock: a grey scale on which the marked
// luminance range is hatched, with two threshold markers (lower and upper)
// that the user drags or double-clicks back to their defaults. The markers
// always stay at least 0.05 apart.
#include "toolkit/GUI_BaseLabel.h"
#include "toolkit/Helper_Bounded.h"
#include "toolkit/Helper_GrowingBuffer.h"

#include <array>
#include <memory>

class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    struct SMarker
    {
        explicit SMarker(CLuminanceLabel* owner) : label(owner) {}
        // Clears hover, dragging and the grab offset.
        void Release();

        CLuminanceLabel* label;
        SBoundedValue<float> position; // luminance fraction 0..1
        bool hover = false;
        bool dragging = false;
        int32_t grabOffset = 0; // marker x minus press x
    };

    // The thresholds' defaults, lower and upper.
    static const std::array<float, 2> kDefaultThresholds;
    static constexpr float kThresholdGap = 0.05f;

    explicit CLuminanceLabel(QWidget* parent = nullptr);
    ~CLuminanceLabel() override;

    // Draws the scale for marking mode 0..3; a refused drawing keeps the last picture.
    void UpdateImage(int mode);
    void ResetThresholds();
    // Sets threshold 0 (lower) or 1 (upper) and pushes the other to keep the gap.
    void SetThreshold(int index, float value);
    float Threshold(int index) const { return m_Markers[size_t(index)]->position; }
    const SMarker& Marker(int index) const { return *m_Markers[size_t(index)]; }
    SMarker& Marker(int index) { return *m_Markers[size_t(index)]; }
    // The label x of a luminance value, inside the scale.
    int MarkerX(float value) const;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Near(const SMarker& marker, int x) const;

    std::array<std::unique_ptr<SMarker>, 2> m_Markers;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};
