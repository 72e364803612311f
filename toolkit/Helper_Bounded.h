#pragma once
// Values that stay inside a range on every assignment. The crop, geometry and
// comparison tools keep positions relative to an image in them (ranges [0, 1]).
#include "Helper_Numbers.h"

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

    void Set(T v) { m_value = Helper::Clamp(v, m_min, m_max); }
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

struct SBoundedRect
{
    void Set(int l, int t, int r, int b)
    {
        left.Set(l);
        top.Set(t);
        right.Set(r);
        bottom.Set(b);
    }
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
