#pragma once
// Records and a plain scalar reference of the edge enhancers and the
// bilateral smoothers: powers, roots and exponentials computed per sample, no
// tables and no bands, over the footprint of the family's reference walk.
#include "BlurTestSupport.h"

#include <cmath>

// The records of the five kernels as the runner fills them: radius p0, the
// catalogue defaults of the other sliders, flat masking splines at `mask`,
// blend mode 0 at 100 %, no area masks, the footprint of the radius.
inline std::unique_ptr<MP_Params> enhanceRecord(float radius = 0.7f, float macro = 0.6f, float micro = 0.1f,
                                                float mask = 1.0f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = radius;
    p->p[1][0] = macro;
    p->p[2][0] = micro;
    flatCurve(*p, 3, mask);
    p->p[4][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

inline std::unique_ptr<MP_Params> colorEnhanceRecord(float radius = 0.7f, float macro = 0.5f, float micro = 0.2f,
                                                     float r = 1.0f, float g = 1.0f, float b = 1.0f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = radius;
    p->p[1][0] = macro;
    p->p[2][0] = micro;
    p->p[3][2] = r;
    p->p[3][3] = g;
    p->p[3][4] = b;
    p->p[4][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

inline std::unique_ptr<MP_Params> artworkEnhanceRecord(float radius = 0.5f, float detail = 0.5f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = radius;
    p->p[1][0] = detail;
    p->p[2][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

inline std::unique_ptr<MP_Params> channelSmoothRecord(float radius = 0.5f, float r = 0.5f, float g = 0.5f,
                                                      float b = 0.5f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = radius;
    p->p[1][0] = r;
    p->p[2][0] = g;
    p->p[3][0] = b;
    p->p[4][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

inline std::unique_ptr<MP_Params> imageSmoothRecord(float radius = 0.5f, float sharpness = 0.25f, float mask = 1.0f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = radius;
    p->p[1][0] = sharpness;
    flatCurve(*p, 2, mask);
    p->p[3][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

// The radius slider value that gives kernel size k (loop step 1).
inline float radiusFor(int k) { return (float(k) + 0.5f) / 500.0f; }

namespace enhance_reference {

enum class Kernel { Enhance, ColorEnhance, ArtworkEnhance, ChannelSmooth, ImageSmooth };

// The luminance plane with the 14-bit weights of the record.
inline std::vector<int> plane(const Image16& img, const MP_Params& p)
{
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    std::vector<int> out(img.size() / 3);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (img[i * 3] * wr + img[i * 3 + 1] * wg + img[i * 3 + 2] * wb) >> 14;
    return out;
}

inline double sgn(double d) { return d > 0.0 ? 1.0 : (d < 0.0 ? -1.0 : 0.0); }

// One kernel at kernel size k and loop step 1 with flat masking curves at 1.
// For the artwork enhancer, `alternative` (when given) receives the result
// with the other integer mean where the mean lies within 0.01 of an integer,
// and the result elsewhere.
inline Image16 run(Kernel kernel, const Image16& src, int w, int h, int k, const MP_Params& p, bool panorama,
                   Image16* alternative = nullptr)
{
    int ambiguous = 0;
    const std::vector<int> L = plane(src, p);
    const double n = kernel == Kernel::ArtworkEnhance ? 1.0 / (double(k) * k) : 65535.0 / (2.0 * k * k);
    const auto radial = [&](int kx, int ky) {
        return std::exp(-std::min(double(kx * kx + ky * ky) * n, 65535.0) / 65535.0);
    };
    const double range = kernel == Kernel::ChannelSmooth || kernel == Kernel::ImageSmooth ? 0.05 : 0.001;
    const auto R = [range](double d) { return 1.0 / (std::fabs(d) / 65535.0 + range); };
    Image16 out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            const auto samples = referenceFootprint(x, y, w, h, k, 1, p.lx, panorama);
            const int L0 = L[i];
            double c[3], e[3] = {};
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = src[i * 3 + size_t(ch)] / 65535.0;
            const double length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            double sw = 0.0, sv = 0.0, sc[3] = {};
            const auto walk = [&](int centre, const std::function<double(int, size_t)>& value) {
                sw = sv = sc[0] = sc[1] = sc[2] = 0.0;
                for (const FootprintSample& f : samples) {
                    const size_t j = size_t(y + f.ky) * w + size_t(f.column);
                    const double wt = radial(f.kx, f.ky) * R(L[j] - centre);
                    sw += wt;
                    sv += wt * value(L[j], j);
                    for (int ch = 0; ch < 3; ++ch)
                        sc[ch] += wt * src[j * 3 + size_t(ch)];
                }
            };
            switch (kernel) {
            case Kernel::Enhance: {
                walk(L0, [&](int L1, size_t) { return -sgn(L1 - L0) * std::sqrt(std::fabs(L1 - L0) / 65535.0); });
                const double lumdet = sv / sw;
                const double micro = 1.0 + 5.0 * lumdet / (length + 0.001), macro = 1.0 + 1.3 * lumdet;
                const double gain = micro * p.p[2][0] + macro * (1.0 - p.p[2][0]);
                for (int ch = 0; ch < 3; ++ch)
                    e[ch] = c[ch] * (gain * p.p[1][0] + (1.0 - p.p[1][0]));
                break;
            }
            case Kernel::ColorEnhance: {
                double u[3] = {p.p[3][2] + 0.001, p.p[3][3] + 0.001, p.p[3][4] + 0.001};
                const double ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
                double diff = 0.0;
                for (int ch = 0; ch < 3; ++ch)
                    diff += std::fabs(u[ch] / ul - c[ch] / (length + 0.001));
                const double a = 1.0 - diff * 0.333333;
                // The tone curve is read at the truncated 16-bit index.
                const double t = (std::pow(std::floor(a * 65535.0) / 65535.0, 24.0) - 0.1) / 0.9;
                if (t <= 0.0) {
                    std::copy(c, c + 3, e);
                    break;
                }
                const double power = 1.0 - p.p[1][0] * 0.5;
                walk(L0, [&](int L1, size_t) { return -sgn(L1 - L0) * std::pow(std::fabs(L1 - L0) / 65535.0, power); });
                const double lumsum = sv / (0.0001 + sw), mc = p.p[2][0];
                const double gain = ((1.0 + lumsum) * (1.0 - mc) + (1.0 + 5.0 * lumsum / (length + 0.001)) * mc) * t
                                  + (1.0 - t);
                for (int ch = 0; ch < 3; ++ch)
                    e[ch] = c[ch] * gain;
                break;
            }
            case Kernel::ArtworkEnhance: {
                walk(L0, [](int L1, size_t) { return double(L1); });
                const double mean = sv / sw;
                const double power = 0.5 - p.p[1][0] * 0.5 + 0.001;
                const auto effect = [&](int Lavg, double* into) {
                    walk(Lavg, [&](int L1, size_t) {
                        return -sgn(L1 - Lavg) * std::pow(std::fabs(L1 - Lavg) / 65535.0, power);
                    });
                    for (int ch = 0; ch < 3; ++ch)
                        into[ch] = c[ch] * (1.0 + sv / sw);
                };
                effect(int(mean), e);
                // Within 0.01 of an integer the truncated mean depends on the
                // last bits of the sums, and a sample at the mean weighs a
                // thousand times more than one far from it: both integers
                // are right.
                const double near = std::round(mean);
                if (alternative && std::fabs(mean - near) < 0.01) {
                    double other[3];
                    effect(int(near) == int(mean) ? int(near) - 1 : int(near), other);
                    for (int ch = 0; ch < 3; ++ch)
                        (*alternative)[i * 3 + size_t(ch)] = uint16_t(int(std::clamp(other[ch], 0.0, 1.0) * 65535.0));
                    ++ambiguous;
                }
                break;
            }
            case Kernel::ChannelSmooth: {
                walk(L0, [](int, size_t) { return 0.0; });
                for (int ch = 0; ch < 3; ++ch) {
                    const double s = p.p[1 + ch][0];
                    out[i * 3 + size_t(ch)] = uint16_t(src[i * 3 + size_t(ch)] * (1.0 - s) + sc[ch] / sw * s);
                }
                continue;
            }
            case Kernel::ImageSmooth: {
                const double power = (p.p[1][0] * 0.999 + 0.001) * 2.0;
                walk(L0, [&](int L1, size_t) { return std::pow(std::fabs(L1 - L0) / 65535.0, power); });
                const double s = sv / sw;
                for (int ch = 0; ch < 3; ++ch)
                    out[i * 3 + size_t(ch)] = uint16_t(src[i * 3 + size_t(ch)] * s + sc[ch] / sw * (1.0 - s));
                continue;
            }
            }
            for (int ch = 0; ch < 3; ++ch)
                out[i * 3 + size_t(ch)] = uint16_t(int(std::clamp(e[ch], 0.0, 1.0) * 65535.0));
            if (alternative && kernel == Kernel::ArtworkEnhance && ambiguous == 0)
                std::copy_n(&out[i * 3], 3, &(*alternative)[i * 3]);
            ambiguous = 0;
        }
    return out;
}

} // namespace enhance_reference
