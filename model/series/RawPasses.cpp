/*
 * Builds the fixed table of 44 development passes and the weight of the effects the chain does not
 * run. Each Pass pairs a kernel name with a condition that tests whether its values differ from
 * neutral, a cost weight that is usually fixed and sometimes scales with the denoise quality q, a
 * slot writer that fills MP_Params, and an Extra flag. Most slot writers put their values in
 * column 0 of the leading slots. They end with recurring layouts: a six-point spline, a layer slot
 * holding mode and opacity, and a zeroed geometry slot. Table() exposes the passes in chain order,
 * and UnprocessedWeight() adds the weights of set effects that no pass runs.
 */
#include "RawPasses.h"

#include "CExposureSeries.h"

#include "engine/pixels/MP_Statistics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace RawPasses {

bool Context::set(int id, float neutral) const { return std::fabs(v(id) - neutral) >= kSetThreshold; }

namespace {
using V = SRawModuleData;

// ---- recurring slot contents

void splineOf(float* slot, const std::array<float, 6>& y)
{
    // The knots are evenly spaced on 0..1, and the slot receives interleaved pairs x0, y0, x1, y1,
    // and so on, so it must hold at least 12 floats.
    constexpr std::array<float, 6> x = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (size_t i = 0; i < 6; ++i) {
        slot[2 * i] = x[i];
        slot[2 * i + 1] = y[i];
    }
}
// Flat is 1 at every knot; bell rises from 0 at both ends to 1 over the two middle knots.
void flatSpline(float* slot) { splineOf(slot, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}); }
void bellSpline(float* slot) { splineOf(slot, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}); }
// The tonal spline of the local-contrast passes from shadows, midtones, lights.
void tonalSpline(float* slot, float sh, float mi, float li)
{
    // For example sh = 0.2, mi = 0.4, li = 0.8 gives y = 0.2, 0.3, 0.45, 0.6, 0.9, 0.8; with li =
    // 1 the fifth knot would be 1.1 and is clamped to 1.
    std::array<float, 6> y = {sh, sh + mi / 4.0f, sh / 4.0f + mi, li / 4.0f + mi, li + mi / 4.0f, li};
    for (float& value : y)
        value = std::clamp(value, 0.0f, 1.0f);
    splineOf(slot, y);
}
// The layer slot at k (normal blend, opacity in percent) and the empty
// geometry slot after it: the tail of nearly every pass.
void layerAndNoGeometry(MP_Params& p, int k, float opacity = 100.0f)
{
    // Column 0 gets 0 and column 1 the opacity; slot k+1 is zeroed over its whole size.
    p.p[k][0] = 0.0f;
    p.p[k][1] = opacity;
    std::memset(p.p[k + 1], 0, sizeof p.p[k + 1]);
}
// A spline slot at k followed by the layer and geometry.
void flatTail(MP_Params& p, int k)
{
    // Occupies three slots: the spline at k, the layer at k+1 and the empty geometry at k+2.
    flatSpline(p.p[k]);
    layerAndNoGeometry(p, k + 1);
}
void bellTail(MP_Params& p, int k)
{
    bellSpline(p.p[k]);
    layerAndNoGeometry(p, k + 1);
}

// Lifts q by 0.001 and caps it at 1: q = 0 gives 0.001 and q = 1 gives 1.
float quality(const Context& c) { return std::min(c.q + 0.001f, 1.0f); }
// Linear in q: q = 0 gives 0.1 × 995.8 = 99.58, and q = 1 gives 3.1 × 995.8 ≈ 3087. The sharpen
// weight follows the same form with 678.6, so q = 0 gives 67.86 there.
float lumaDenoiseWeight(const Context& c) { return (3.0f * c.q + 0.1f) * 995.8f; }
float sharpenWeight(const Context& c) { return (3.0f * c.q + 0.1f) * 678.6f; }
// The constants are given in hundredths: a float template argument needs a
// newer compiler than the clang the fuzz builds use. The quotient of two exact
// integers rounds to the same float as the decimal literal.
template <int Hundredths>
float fixed(const Context&)
{
    // For example fixed<34120> yields 341.2 for every context.
    return float(Hundredths) / 100.0f;
}
template <int Hundredths>
float share(const Context& c)
{
    // A fraction of the luminance-denoise weight: share<75> at q = 0 is 0.75 × 99.58 ≈ 74.69. The
    // two HD luminance passes use 75 and 25, so together they count the full weight once.
    return float(Hundredths) / 100.0f * lumaDenoiseWeight(c);
}

template <int Id, int NeutralHundredths>
bool isSet(const Context& c)
{
    // The neutral is also in hundredths: isSet<Id, 50> tests against 0.5 and isSet<Id, 0> against
    // 0.
    return c.set(Id, float(NeutralHundredths) / 100.0f);
}
bool temperatureSet(const Context& c) { return c.set(V::eWHITEBALANCE_TEMPERATURE, kNeutralTemperature); }
bool anySet(const Context& c, std::initializer_list<int> ids, float neutral)
{
    // True as soon as one id differs from the shared neutral.
    return std::any_of(ids.begin(), ids.end(), [&](int id) { return c.set(id, neutral); });
}

// Clarity and micro-detail strength: doubled above the neutral 0.25.
float localContrastStrength(float v) { return v > 0.25f ? 2.0f * (v - 0.25f) : v; }
// Fills the radius in slot 0, the strength in slot 1 and the tonal spline in slot 2, then the
// layer in slot 3 and the geometry in slot 4. The strength of 0.75 becomes 2 × 0.5 = 1.0, while
// 0.2 passes through unchanged.
void localContrast(const Context& c, MP_Params& p, float radius, int value, int shadows, int midtones, int lights)
{
    p.p[0][0] = radius;
    p.p[1][0] = localContrastStrength(c.v(value));
    tonalSpline(p.p[2], c.v(shadows), c.v(midtones), c.v(lights));
    layerAndNoGeometry(p, 3);
}

// The colour filters: hue and intensity factor of each, in chain order.
struct ColorFilter
{
    // Hue as a fraction of the colour circle.
    float hue;
    // Scales the filter's value before it is written to slot 1.
    float factor;
};
// Index F is paired with value id eCOLORFILTER_RED + F, so these entries follow the order of those
// consecutive ids.
constexpr std::array<ColorFilter, 8> kColorFilters = {{{0.0f, 0.45f},
                                                        {1.0f / 12.0f, 0.55f},
                                                        {1.0f / 6.0f, 0.6f},
                                                        {0.25f, 0.55f},
                                                        {1.0f / 3.0f, 0.45f},
                                                        {0.5f, 0.6f},
                                                        {2.0f / 3.0f, 0.45f},
                                                        {5.0f / 6.0f, 0.6f}}};
template <int F>
bool colorFilterSet(const Context& c)
{
    // A colour filter counts as set when its value moves away from 0.
    return c.set(V::eCOLORFILTER_RED + F, 0.0f);
}
template <int F>
void colorFilter(const Context& c, MP_Params& p)
{
    p.p[0][0] = kColorFilters[F].hue;
    // For example a value of 0.5 on the filter at index 2, whose factor is 0.6, writes 0.3.
    p.p[1][0] = c.v(V::eCOLORFILTER_RED + F) * kColorFilters[F].factor;
    p.p[2][0] = 0.0f;
    layerAndNoGeometry(p, 3);
}
// All eight filter passes share one kernel and the fixed weight 47.2; only F differs.
#define ZR_COLOR_FILTER(F) {"MP_calcPixelColorFilter", colorFilterSet<F>, fixed<4720>, colorFilter<F>, Extra::None}

// Order here is the chain order. A kernel can appear more than once, as with the two HD luminance
// passes, the two smooth passes and the three local-contrast passes, and each entry runs as its
// own pass.
const Pass kPasses[] = {
    {"MP_calcPixelDeNoiseColor", isSet<V::eDENOISE_COLOR, 0>, fixed<34120>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = 1.0f;
         p.p[1][0] = c.v(V::eDENOISE_COLOR);
         flatTail(p, 2);
     },
     Extra::None},
    {"MP_calcPixelDeNoiseLumHD", isSet<V::eDENOISE_NOISE, 0>, share<75>,
     [](const Context& c, MP_Params& p) {
         // The strength grows as noise^1.2 times the square root of the size ratio: noise 0.5 with
         // s = 0.25 gives 0.435 × 0.5 ≈ 0.218.
         p.p[0][0] = std::pow(c.v(V::eDENOISE_NOISE), 1.2f) * std::sqrt(c.s);
         p.p[1][0] = quality(c);
         flatTail(p, 2);
     },
     Extra::None},
    {"MP_calcPixelDeNoiseLumHD", isSet<V::eDENOISE_NOISE, 0>, share<25>,
     [](const Context& c, MP_Params& p) {
         // This second pass uses a third of the first pass's strength and half its quality.
         p.p[0][0] = std::pow(c.v(V::eDENOISE_NOISE), 1.2f) * 0.33333f * std::sqrt(c.s);
         p.p[1][0] = 0.5f * quality(c);
         flatTail(p, 2);
     },
     Extra::None},
    {"MP_calcPixelColorClouds", isSet<V::eDENOISE_COLORCLOUDS, 0>, fixed<128540>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = c.v(V::eDENOISE_COLORCLOUDS);
         flatTail(p, 2);
     },
     Extra::None},
    {"MP_calcPixelDeNoiseBanding", isSet<V::eDENOISE_BANDING, 0>, fixed<136080>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = 1.0f;
         p.p[1][0] = c.v(V::eDENOISE_BANDING);
         flatTail(p, 2);
     },
     Extra::None},
#define ZR_SMOOTH_PASS                                                                                              \
    {"MP_calcPixelLocalContrast", isSet<V::eDENOISE_SMOOTH, 0>, fixed<52505>,                                  \
     [](const Context& c, MP_Params& p) {                                                                           \
         p.p[0][0] = 0.1f;                                                                                          \
         p.p[1][0] = 0.25f - 0.1875f * std::pow(c.v(V::eDENOISE_SMOOTH), 0.75f);                                    \
         flatTail(p, 2);                                                                                            \
     },                                                                                                             \
     Extra::None}
    ZR_SMOOTH_PASS,
    ZR_SMOOTH_PASS,
#undef ZR_SMOOTH_PASS
    {"MP_calcPixelDeNoiseMedian", isSet<V::eDENOISE_HOTPIXEL, 0>, fixed<20870>,
     [](const Context& c, MP_Params& p) {
         // Here the bell spline sits in slot 1, so the layer lands in slot 2 and the geometry in
         // slot 3.
         p.p[0][0] = c.v(V::eDENOISE_HOTPIXEL);
         bellTail(p, 1);
     },
     Extra::None},
    {"MP_calcPixelColorTemperature", temperatureSet, fixed<2470>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = c.v(V::eWHITEBALANCE_TEMPERATURE);
         flatTail(p, 1);
     },
     Extra::None},
    {"MP_calcPixelWhitebalance",
     [](const Context& c) {
         // Only differences between the three channels count. Equal values such as 0.6, 0.6, 0.6
         // skip the pass whatever their level.
         const float r = c.v(V::eWHITEBALANCE_RED), g = c.v(V::eWHITEBALANCE_GREEN), b = c.v(V::eWHITEBALANCE_BLUE);
         return std::fabs(r - g) >= kSetThreshold || std::fabs(r - b) >= kSetThreshold ||
                std::fabs(g - b) >= kSetThreshold;
     },
     fixed<1450>,
     [](const Context& c, MP_Params& p) {
         // Writes columns 2 to 4 of slot 0 and leaves columns 0 and 1 of that slot unwritten.
         p.p[0][2] = c.v(V::eWHITEBALANCE_RED);
         p.p[0][3] = c.v(V::eWHITEBALANCE_GREEN);
         p.p[0][4] = c.v(V::eWHITEBALANCE_BLUE);
         layerAndNoGeometry(p, 1);
     },
     Extra::None},
    {"MP_calcPixelChromaticZoom",
     [](const Context& c) { return anySet(c, {V::eCOLOR_CA_GREEN, V::eCOLOR_CA_BLUE, V::eCOLOR_CA_RED}, 0.5f); },
     fixed<13000>,
     [](const Context& c, MP_Params& p) {
         // Each shift is clamped to 0..1 before it is written.
         p.p[0][0] = std::clamp(c.v(V::eCOLOR_CA_GREEN), 0.0f, 1.0f);
         p.p[1][0] = std::clamp(c.v(V::eCOLOR_CA_BLUE), 0.0f, 1.0f);
         p.p[2][0] = std::clamp(c.v(V::eCOLOR_CA_RED), 0.0f, 1.0f);
         p.p[3][0] = 0.0f;
         p.p[4][0] = 0.5f;
         p.p[4][1] = 0.5f;
         layerAndNoGeometry(p, 5);
     },
     Extra::None},
    {"MP_calcPixelChromaticAberration", isSet<V::eCOLOR_ABERRATION, 0>, fixed<66010>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = 0.4f;
         p.p[1][0] = c.v(V::eCOLOR_ABERRATION);
         layerAndNoGeometry(p, 2);
     },
     Extra::None},
    {"MP_calcPixelColorBalance",
     [](const Context& c) {
         return anySet(c, {V::eCOLORBALANCE_CR, V::eCOLORBALANCE_MG, V::eCOLORBALANCE_YB}, 0.5f);
     },
     fixed<1770>,
     [](const Context& c, MP_Params& p) {
         // Halves the distance from 0.5, mapping 0..1 onto 0.25..0.75; for example 1.0 becomes
         // 0.75.
         p.p[0][0] = (c.v(V::eCOLORBALANCE_CR) - 0.5f) * 0.5f + 0.5f;
         p.p[1][0] = (c.v(V::eCOLORBALANCE_MG) - 0.5f) * 0.5f + 0.5f;
         p.p[2][0] = (c.v(V::eCOLORBALANCE_YB) - 0.5f) * 0.5f + 0.5f;
         layerAndNoGeometry(p, 3);
     },
     Extra::None},
    {"MP_calcPixelBWcorrection",
     [](const Context& c) {
         // Relies on the ids from eCOLORBALANCE_WHITE to eCOLORBALANCE_BLACK_YB being consecutive;
         // the writer below reads eight ids starting at WHITE.
         for (int id = V::eCOLORBALANCE_WHITE; id <= V::eCOLORBALANCE_BLACK_YB; ++id)
             if (c.set(id, 0.5f))
                 return true;
         return false;
     },
     fixed<13860>,
     [](const Context& c, MP_Params& p) {
         for (int i = 0; i < 8; ++i)
             p.p[i][0] = c.v(V::eCOLORBALANCE_WHITE + i);
         layerAndNoGeometry(p, 8);
     },
     Extra::None},
    {"MP_calcPixelExposureValue", [](const Context& c) { return anySet(c, {V::eEXPOSE_EV, V::eEXPOSE_EV_FINE}, 0.5f); },
     fixed<13120>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = c.v(V::eEXPOSE_EV);
         p.p[1][0] = c.v(V::eEXPOSE_EV_FINE);
         layerAndNoGeometry(p, 2);
     },
     Extra::None},
    {"MP_calcPixelWeighedBW", isSet<V::eEXPOSE_BRILLIANCE, 0>, fixed<1680>,
     [](const Context& c, MP_Params& p) {
         // The strength scales with the image's average luminance to the power 1.5: an average of
         // 0.25 gives 0.125 times the brilliance value.
         const float a = MP_UI_GetAverageLuminance(float(c.width), float(c.height), c.image);
         p.p[0][0] = std::pow(a, 1.5f) * c.v(V::eEXPOSE_BRILLIANCE);
         layerAndNoGeometry(p, 1);
     },
     Extra::Brilliance},
    {"MP_calcPixelBasicTools",
     [](const Context& c) { return anySet(c, {V::eEXPOSE_GAMMA, V::eEXPOSE_CONTRAST}, 0.5f); }, fixed<7290>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = c.v(V::eEXPOSE_CONTRAST);
         // Gamma is compressed toward 0.5 the same way as the colour balance values.
         p.p[2][0] = (c.v(V::eEXPOSE_GAMMA) - 0.5f) * 0.5f + 0.5f;
         flatTail(p, 3);
     },
     Extra::None},
    {"MP_calcPixelDynamicLuminance", isSet<V::eEXPOSE_DYN_BRIGHTNESS, 50>, fixed<11050>,
     [](const Context& c, MP_Params& p) {
         const float v = c.v(V::eEXPOSE_DYN_BRIGHTNESS);
         p.p[0][0] = v;
         p.p[1][0] = 0.0f;
         // Opacity is the distance from 0.5 in percent: v = 0.8 gives 60, and v = 0.2 gives 60 as
         // well.
         layerAndNoGeometry(p, 2, std::fabs(v - 0.5f) * 200.0f);
     },
     Extra::None},
    {"MP_calcPixelLightShadow",
     [](const Context& c) { return anySet(c, {V::eEXPOSE_SHADOWS, V::eEXPOSE_LIGHTS}, 0.5f); }, fixed<6240>,
     [](const Context& c, MP_Params& p) {
         // The lights value precedes the shadows value in slot order.
         p.p[0][0] = 1.0f;
         p.p[1][0] = 0.0f;
         p.p[2][0] = c.v(V::eEXPOSE_LIGHTS);
         p.p[3][0] = c.v(V::eEXPOSE_SHADOWS);
         layerAndNoGeometry(p, 4);
     },
     Extra::None},
    {"MP_calcPixelSoftContrast", isSet<V::eEXPOSE_SOFTCONTRAST, 50>, fixed<4710>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = 1.0f;
         // The value is inverted: 0.3 is written as 0.7.
         p.p[1][0] = 1.0f - c.v(V::eEXPOSE_SOFTCONTRAST);
         bellTail(p, 2);
     },
     Extra::None},
    {"MP_calcPixelBalanceShadowLight",
     [](const Context& c) { return anySet(c, {V::eEXPOSE_BALANCE_SHADOWS, V::eEXPOSE_BALANCE_LIGHTS}, 0.0f); },
     fixed<5330>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = c.v(V::eEXPOSE_BALANCE_SHADOWS);
         p.p[1][0] = c.v(V::eEXPOSE_BALANCE_LIGHTS);
         layerAndNoGeometry(p, 2);
     },
     Extra::None},
    {"MP_calcPixelmanualbwpoint",
     [](const Context& c) { return c.set(V::eEXPOSE_BLACKPOINT, 0.0f) || c.set(V::eEXPOSE_WHITEPOINT, 1.0f); },
     fixed<940>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = c.v(V::eEXPOSE_BLACKPOINT);
         p.p[1][0] = c.v(V::eEXPOSE_WHITEPOINT);
         layerAndNoGeometry(p, 2);
     },
     Extra::None},
    {"MP_calcPixelLocalContrast", isSet<V::eDETAIL_CLARITY, 25>, fixed<84510>,
     [](const Context& c, MP_Params& p) {
         // Clarity uses radius 1.0, while micro-detail below uses 0.1 with its own tonal values.
         localContrast(c, p, 1.0f, V::eDETAIL_CLARITY, V::eDETAIL_CLARITY_SHADOWS, V::eDETAIL_CLARITY_MIDTONES,
                       V::eDETAIL_CLARITY_LIGHTS);
     },
     Extra::PushLuminance},
    {"MP_calcPixelLocalContrast", isSet<V::eDETAIL_MICRODETAIL, 25>, fixed<49620>,
     [](const Context& c, MP_Params& p) {
         localContrast(c, p, 0.1f, V::eDETAIL_MICRODETAIL, V::eDETAIL_MICRODETAIL_SHADOWS,
                       V::eDETAIL_MICRODETAIL_MIDTONES, V::eDETAIL_MICRODETAIL_LIGHTS);
     },
     Extra::None},
    {"MP_calcPixelSoftDetail", isSet<V::eDETAIL_SOFTDETAIL, 50>, fixed<4780>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = 0.4f;
         p.p[1][0] = c.v(V::eDETAIL_SOFTDETAIL);
         bellTail(p, 2);
     },
     Extra::None},
    ZR_COLOR_FILTER(0),
    ZR_COLOR_FILTER(1),
    ZR_COLOR_FILTER(2),
    ZR_COLOR_FILTER(3),
    ZR_COLOR_FILTER(4),
    ZR_COLOR_FILTER(5),
    ZR_COLOR_FILTER(6),
    ZR_COLOR_FILTER(7),
    {"MP_calcPixelColorVibrance", isSet<V::eCOLOR_DYNAMIC, 50>, fixed<6580>,
     [](const Context& c, MP_Params& p) {
         // The value in slot 0 is followed by a flat spline, a layer and a geometry slot.
         p.p[0][0] = c.v(V::eCOLOR_DYNAMIC);
         flatTail(p, 1);
     },
     Extra::None},
    {"MP_calcPixelColorIntensity", isSet<V::eCOLOR_INTENSITY, 50>, fixed<3540>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = c.v(V::eCOLOR_INTENSITY);
         flatTail(p, 1);
     },
     Extra::None},
    {"MP_calcPixelGammaColor",
     [](const Context& c) {
         return anySet(c, {V::eCOLOR_GAMMA_RED, V::eCOLOR_GAMMA_GREEN, V::eCOLOR_GAMMA_BLUE}, 0.0f);
     },
     fixed<1060>,
     [](const Context& c, MP_Params& p) {
         for (int i = 0; i < 3; ++i)
             p.p[i][0] = 0.25f * c.v(V::eCOLOR_GAMMA_RED + i) + 0.5f;
         layerAndNoGeometry(p, 3);
     },
     Extra::None},
    {"MP_calcPixelHSL", isSet<V::eCOLOR_HUE, 50>, fixed<3940>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = c.v(V::eCOLOR_HUE);
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5f;
         flatTail(p, 3);
     },
     Extra::None},
    {"MP_calcPixelColorPalette",
     [](const Context& c) {
         // Like the black-and-white range above, this relies on ePALETTE_RED..ePALETTE_MAGENTA
         // being consecutive; the writer reads eight ids.
         for (int id = V::ePALETTE_RED; id <= V::ePALETTE_MAGENTA; ++id)
             if (c.set(id, 0.5f))
                 return true;
         return false;
     },
     fixed<4720>,
     [](const Context& c, MP_Params& p) {
         for (int i = 0; i < 8; ++i)
             p.p[i][0] = c.v(V::ePALETTE_RED + i);
         layerAndNoGeometry(p, 8);
     },
     Extra::None},
    {"MP_calcPixelColorLightShadow",
     [](const Context& c) { return anySet(c, {V::eCOLOR_SHADOWS, V::eCOLOR_LIGHTS}, 0.5f); }, fixed<3280>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = c.v(V::eCOLOR_LIGHTS);
         p.p[1][0] = c.v(V::eCOLOR_SHADOWS);
         layerAndNoGeometry(p, 2);
     },
     Extra::None},
    {"MP_calcPixelPastell", isSet<V::eCOLOR_PASTELL, 0>, fixed<11540>,
     [](const Context& c, MP_Params& p) {
         p.p[0][0] = c.v(V::eCOLOR_PASTELL);
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5f;
         layerAndNoGeometry(p, 3);
     },
     Extra::None},
    {"MP_calcPixelBleachBypass", isSet<V::eCOLOR_BLEACHBYPASS, 0>, fixed<1140>,
     [](const Context& c, MP_Params& p) {
         // Both slots derive from one value: 1.0 writes 0.65 and 0.9.
         p.p[0][0] = 0.65f * c.v(V::eCOLOR_BLEACHBYPASS);
         p.p[1][0] = 0.9f * c.v(V::eCOLOR_BLEACHBYPASS);
         flatTail(p, 2);
     },
     Extra::None},
    {"MP_calcPixelVignette", isSet<V::eDISTORTION_VIGNETTE, 50>, fixed<6840>,
     [](const Context& c, MP_Params& p) {
         // d spans -1..1 as v spans 0..1. For v = 0.75, d = 0.5 and 0.35 × 0.354 + 0.5 ≈ 0.624,
         // while v = 0.25 gives ≈ 0.376; the sign keeps the direction.
         const float d = 2.0f * (c.v(V::eDISTORTION_VIGNETTE) - 0.5f);
         const float sign = d < 0.0f ? -1.0f : (d > 0.0f ? 1.0f : 0.0f);
         p.p[0][0] = 0.35f * sign * std::pow(std::fabs(d), 1.5f) + 0.5f;
         p.p[1][0] = 0.0f;
         p.p[2][0] = 1.0f;
         p.p[3][0] = 0.5f;
         p.p[3][1] = 0.5f;
         p.p[4][2] = 1.0f;
         p.p[4][3] = 1.0f;
         p.p[4][4] = 1.0f;
         layerAndNoGeometry(p, 5);
     },
     Extra::None},
    {"MP_calcPixelRAWGeometry", [](const Context& c) { return CExposureSeries::HasRawGeometryCorrection(c.values); },
     fixed<36120>,
     [](const Context& c, MP_Params& p) {
         // This writer ends at slot 9 and writes no layer or geometry tail.
         p.p[0][0] = c.v(V::eDISTORTION_LENS);
         p.p[1][0] = c.v(V::eDISTORTION_VERTICAL);
         p.p[2][0] = c.v(V::eDISTORTION_HORIZONTAL);
         p.p[3][0] = c.v(V::eDISTORTION_ROTATE);
         // Zoom is re-centred so the neutral 0.5 becomes 0.
         p.p[4][0] = c.v(V::eDISTORTION_ZOOM) - 0.5f;
         p.p[5][0] = c.v(V::eDISTORTION_ASPECT);
         p.p[6][0] = c.v(V::eDISTORTION_SCROLLH);
         p.p[6][1] = c.v(V::eDISTORTION_SCROLLV);
         p.p[7][0] = 0.5f;
         p.p[7][1] = 0.5f;
         // The kernel reads the switch's bits, not a number.
         p.p[8][0] = std::bit_cast<float>(*c.values.ValueBool(V::eDISTORTION_AUTOFIT));
         // The trapezoid and stretch values are inverted, so 0 is written as 1.
         p.p[9][0] = 1.0f - c.v(V::eDISTORTION_TRAPEZH);
         p.p[9][1] = 1.0f - c.v(V::eDISTORTION_TRAPEZV);
         p.p[9][2] = 1.0f - c.v(V::eDISTORTION_STRETCHV);
         p.p[9][3] = 1.0f - c.v(V::eDISTORTION_STRETCHH);
     },
     Extra::None},
    {"MP_calcPixelHDLumSharpen", isSet<V::eDENOISE_SHARPEN, 0>, sharpenWeight,
     [](const Context& c, MP_Params& p) {
         // Sharpening strength scales with the square root of the size ratio; the weight comes
         // from sharpenWeight and so rises with q.
         p.p[0][0] = std::sqrt(c.s) * c.v(V::eDENOISE_SHARPEN);
         p.p[1][0] = quality(c);
         flatTail(p, 2);
     },
     Extra::PushLuminance},
};
#undef ZR_COLOR_FILTER

// Ties the table length to the 44 that the header promises.
static_assert(std::size(kPasses) == 44);

// Effects of the full RAW module that this chain does not run but whose
// weight the progress total includes.
struct UnprocessedEffect
{
    // The value id tested against neutral.
    int id;
    float neutral;
    // Added to the progress total when the effect is set.
    float weight;
};
// The four ND gradient filters are neutral at 0.5 and all other effects at 0.
constexpr UnprocessedEffect kUnprocessed[] = {
    {V::eFX_FOG, 0.0f, 219.5f},       {V::eFX_HIGHLIGHTS, 0.0f, 131.0f}, {V::eFX_VEILINGGLARE, 0.0f, 248.3f},
    {V::eFX_POLFILTER, 0.0f, 304.7f}, {V::eFX_SEPIA, 0.0f, 10.2f},       {V::eFX_GRAIN, 0.0f, 41.9f},
    {V::eFX_FRACTALGRAIN, 0.0f, 120.4f}, {V::eFX_GAUSS_BLUR, 0.0f, 181.7f}, {V::eFX_AURA, 0.0f, 211.5f},
    {V::eFX_ND_TOP, 0.5f, 37.3f},     {V::eFX_ND_BOTTOM, 0.5f, 37.3f},   {V::eFX_ND_LEFT, 0.5f, 37.3f},
    {V::eFX_ND_RIGHT, 0.5f, 37.3f},
};
} // namespace

// The span views the static array, so it stays valid for the life of the program.
std::span<const Pass> Table() { return kPasses; }

float UnprocessedWeight(const Context& c)
{
    // For example with only fog and sepia set, the sum is 219.5 + 10.2 = 229.7.
    float sum = 0.0f;
    for (const UnprocessedEffect& e : kUnprocessed)
        if (c.set(e.id, e.neutral))
            sum += e.weight;
    return sum;
}

} // namespace RawPasses
