#pragma once
// Values that stay inside a range on every assignment. The crop, geometry and
// comparison tools keep positions relative to an image in them (ranges [0, 1]).
#include "Helper_Numbers.h"

#include <QPair>
#include <QPoint>
#include <QRect>

#include <type_traits>

// Tag for the relative-position form of the bounded points: ranges [0, 1].
struct SRelativeRange
{
};

template <typename T>
struct SBoundedValue
{
    // Float values default to the range [0, 1], integers to [0, 0].
    SBoundedValue() : m_value(0), m_min(0), m_max(DefaultMaximum()) {}
    explicit SBoundedValue(T v) : m_value(0), m_min(0), m_max(DefaultMaximum()) { Set(v); }
    SBoundedValue(T v, T minimum, T maximum) : m_value(0), m_min(minimum), m_max(maximum) { Set(v); }

    // Clamps into the bounds in whichever order they are; the bounds stay.
    void Set(T v) { m_value = Helper::Clamp(v, m_min, m_max); }
    // New bounds (either order); the stored value is clamped into them again.
    void SetRange(T minimum, T maximum)
    {
        m_min = minimum;
        m_max = maximum;
        Set(m_value);
    }
    SBoundedValue& operator=(T v)
    {
        Set(v);
        return *this;
    }
    T Value() const { return m_value; }
    T Minimum() const { return m_min; }
    T Maximum() const { return m_max; }
    operator T() const { return m_value; }

private:
    static constexpr T DefaultMaximum() { return std::is_floating_point_v<T> ? T(1) : T(0); }

    T m_value;
    T m_min;
    T m_max;
};

template <typename T>
struct SBoundedPoint
{
    // Ranges [0, 0], value (0, 0).
    SBoundedPoint() : x(0, 0, 0), y(0, 0, 0) {}
    // Relative positions: ranges [0, 1], value (0, 0) or the given one clamped.
    explicit SBoundedPoint(SRelativeRange) : x(0, 0, 1), y(0, 0, 1) {}
    SBoundedPoint(T px, T py) : x(px, 0, 1), y(py, 0, 1) {}

    void Set(T px, T py)
    {
        x.Set(px);
        y.Set(py);
    }
    QPoint toPoint() const { return QPoint(int(x.Value()), int(y.Value())); }

    SBoundedValue<T> x;
    SBoundedValue<T> y;
};

// Two fractions (x, y), each kept in [0, 1]: build it with SRelativeRange().
using SBoundedPointF = SBoundedPoint<float>;

struct SBoundedRectF;

// A pixel rectangle whose four edges each stay inside a range of their own.
// Width and height are right - left and bottom - top; nothing keeps the edges
// in order, the owner decides what a reversed rectangle means.
struct SBoundedRect
{
    // All four values and all eight bounds 0.
    SBoundedRect() = default;
    SBoundedRect(const SBoundedRect&) = default;
    SBoundedRect& operator=(const SBoundedRect&) = default;
    // A rectangle placed inside source by fractions of its extent; right and
    // bottom take the ranges of source's left and top edges.
    SBoundedRect(const SBoundedRect& source, const SBoundedRectF& fractions);

    void SetLeft(int v) { left.Set(v); }
    void SetTop(int v) { top.Set(v); }
    void SetRight(int v) { right.Set(v); }
    void SetBottom(int v) { bottom.Set(v); }
    void Set(int l, int t, int r, int b)
    {
        SetLeft(l);
        SetTop(t);
        SetRight(r);
        SetBottom(b);
    }
    // (first, second) become the bounds of left, then of right.
    void SetHorizontalRange(const QPair<int, int>& range)
    {
        left.SetRange(range.first, range.second);
        right.SetRange(range.first, range.second);
    }
    // (first, second) become the bounds of top, then of bottom.
    void SetVerticalRange(const QPair<int, int>& range)
    {
        top.SetRange(range.first, range.second);
        bottom.SetRange(range.first, range.second);
    }
    // The whole range: the first bound for left and top, the second for right
    // and bottom, also when a range is reversed.
    void Maximize() { Set(left.Minimum(), top.Minimum(), right.Maximum(), bottom.Maximum()); }
    // The current rectangle becomes the range, so no edge can leave it.
    void LimitToSelf()
    {
        const int l = left, t = top, r = right, b = bottom;
        SetHorizontalRange({l, r});
        SetVerticalRange({t, b});
    }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    QRect toRect() const { return QRect(QPoint(left, top), QPoint(right, bottom)); }

    SBoundedValue<int> left;
    SBoundedValue<int> top;
    SBoundedValue<int> right;
    SBoundedValue<int> bottom;
};

struct SBoundedRectF
{
    // Ranges [0, 1] for all four, values 0.
    SBoundedRectF() = default;
    void Set(float l, float t, float r, float b)
    {
        left.Set(l);
        top.Set(t);
        right.Set(r);
        bottom.Set(b);
    }

    SBoundedValue<float> left;
    SBoundedValue<float> top;
    SBoundedValue<float> right;
    SBoundedValue<float> bottom;
};

inline SBoundedRect::SBoundedRect(const SBoundedRect& source, const SBoundedRectF& fractions)
{
    SetHorizontalRange({source.left.Minimum(), source.left.Maximum()});
    SetVerticalRange({source.top.Minimum(), source.top.Maximum()});
    const float ex = float(source.Width() > 0 ? source.Width() : 0);
    const float ey = float(source.Height() > 0 ? source.Height() : 0);
    Set(source.left + Helper::Round(ex * fractions.left), source.top + Helper::Round(ey * fractions.top),
        source.left + Helper::Round(ex * fractions.right), source.top + Helper::Round(ey * fractions.bottom));
}
