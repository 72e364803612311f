#pragma once
// Builds the parameter record of a kernel call the way the operator pages
// fill it: sliders, colours, positions, six-point splines, the layer combo
// and area-mask sets, on a zeroed record.

#include "PixelTestFixture.h"

#include "engine/core/MP_Params.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>

// The eight values of one area-mask set.
struct MaskSetValues
{
    float mode = 1.0f; // 1 additive, 2 subtractive
    float width = 0.5f;
    float height = 0.5f;
    float sharpness = 0.5f;
    float exponent = 0.5f;
    float intensity = 1.0f;
    float centerX = 0.5f;
    float centerY = 0.5f;
};

class RecordBuilder
{
public:
    RecordBuilder() : p_(std::make_unique<MP_Params>()) { std::memset(p_.get(), 0, sizeof(MP_Params)); }

    RecordBuilder& slider(int k, float v)
    {
        p_->p[k][0] = v;
        return *this;
    }
    RecordBuilder& colour(int k, float r, float g, float b)
    {
        p_->p[k][2] = r;
        p_->p[k][3] = g;
        p_->p[k][4] = b;
        return *this;
    }
    RecordBuilder& position(int k, float x, float y)
    {
        p_->p[k][0] = x;
        p_->p[k][1] = y;
        return *this;
    }
    // Six (x, y) points; missing points repeat the last one.
    RecordBuilder& spline(int k, std::initializer_list<std::pair<float, float>> points)
    {
        int i = 0;
        std::pair<float, float> last{1.0f, 1.0f};
        for (const auto& pt : points) {
            if (i == 6)
                break;
            last = pt;
            p_->p[k][2 * i] = pt.first;
            p_->p[k][2 * i + 1] = pt.second;
            ++i;
        }
        for (; i < 6; ++i) {
            p_->p[k][2 * i] = last.first;
            p_->p[k][2 * i + 1] = last.second;
        }
        return *this;
    }
    // Layer mode and opacity in percent.
    RecordBuilder& combo(int k, float mode, float opacityPercent)
    {
        p_->p[k][0] = mode;
        p_->p[k][1] = opacityPercent;
        return *this;
    }
    // One area-mask set; geometry_needed grows as the kernel runner would set it.
    RecordBuilder& maskSet(int k, int set, const MaskSetValues& v)
    {
        setMaskSet(*p_, k, set, v.mode, v.width, v.height, v.sharpness, v.exponent, v.intensity, v.centerX,
                   v.centerY);
        return *this;
    }
    RecordBuilder& lumWeights(float r, float g, float b)
    {
        p_->lumr = r;
        p_->lumg = g;
        p_->lumb = b;
        return *this;
    }
    RecordBuilder& size(int w, int h)
    {
        p_->width = w;
        p_->height = h;
        return *this;
    }

    MP_Params& record() { return *p_; }
    std::unique_ptr<MP_Params> build() { return std::move(p_); }

private:
    std::unique_ptr<MP_Params> p_;
};
