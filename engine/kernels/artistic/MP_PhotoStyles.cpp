// The photo styles and ageing: fixed chains of other families' kernels run on
// a working image W with a copy of the caller's record, the values of each
// step derived from the style's sliders, the result laid over the source by
// the style's layer mode, opacity and area masks. The chains are data; one
// routine runs them. Indian Summer adds a colour pass of its own.
#include "MP_PhotoStyles.h"

#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/kernels/colour/MP_ColourPixelKernels.h"
#include "engine/kernels/denoise/MP_DenoiseSharpen.h"
#include "engine/kernels/mask/MP_Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

// The internals sit in a named namespace of their own, so that no other
// source built into the same unit meets their short names.
namespace {
namespace photo {

using K = MP_StyleKernel;

// Runs fixed chains of other kernels' drivers on one working image, then lays the result over the
// source. runStyle looks up the style's chain and turns the caller's sliders into the vars array.
// For each step, applySet writes the step's values into one copy of the caller's record, and the
// driver is called through styleDrivers. The first step reads the source and later steps work on W
// in place; the record keeps every value earlier steps left in it. Indian Summer runs its own HSV
// pass in bands, then an optional bloom and grain through the same runStep.
constexpr int STYLE_KERNELS = int(K::Count);

// One entry per kernel, in MP_StyleKernel order: its driver and the parameter set holding its area
// masks. runStep treats the set just before that one as the step's combo.
struct StyleKernelInfo
{
    MP_StyleDriver driver;
    int maskSlot;
};

// Entries must stay in MP_StyleKernel order, because both tables are indexed by int(kernel).
const StyleKernelInfo styleKernelInfo[STYLE_KERNELS] = {
    {MP_calcPixelChromaticMove, 6}, {MP_calcPixelBasicTools, 5},        {MP_calcPixelBleachBypass, 4},
    {MP_calcPixelCenterLight, 5},   {MP_calcPixelColorFilter, 4},       {MP_calcPixelColorGradation, 4},
    {MP_calcPixelColorIntensity, 3}, {MP_calcPixelColorMix, 3},         {MP_calcPixelColorTint, 3},
    {MP_calcPixelDynamicLuminance, 3}, {MP_calcPixelGammaColor, 4},     {MP_calcPixelGradationLagrange, 2},
    {MP_calcPixelLightShadow, 5},   {MP_calcPixelSepia, 3},             {MP_calcPixelWeighedBW, 2},
    {MP_calcPixelDeNoiseAverage, 3}, {MP_calcPixelSharpen, 3},          {MP_calcPixelAddGrain, 4},
    {MP_calcPixelEnhance, 5},       {MP_calcPixelFocus, 4},             {MP_calcPixelFractalGrain, 5},
    {MP_calcPixelImageBloom, 5},    {MP_calcPixelImageSmooth, 4},       {MP_calcPixelLocalContrast, 4},
    {MP_calcPixelSoftBorderlight, 8}, {MP_calcPixelSoftRGBContrast, 4},
};

// A writable driver array. runStep calls through it and MP_photoStyleDrivers hands it out, so
// replacing an entry changes what the chains run; MP_photoStyleDriver still returns the table
// above.
MP_StyleDriver styleDrivers[STYLE_KERNELS] = {
    MP_calcPixelChromaticMove,  MP_calcPixelBasicTools,        MP_calcPixelBleachBypass,
    MP_calcPixelCenterLight,    MP_calcPixelColorFilter,       MP_calcPixelColorGradation,
    MP_calcPixelColorIntensity, MP_calcPixelColorMix,          MP_calcPixelColorTint,
    MP_calcPixelDynamicLuminance, MP_calcPixelGammaColor,      MP_calcPixelGradationLagrange,
    MP_calcPixelLightShadow,    MP_calcPixelSepia,             MP_calcPixelWeighedBW,
    MP_calcPixelDeNoiseAverage, MP_calcPixelSharpen,           MP_calcPixelAddGrain,
    MP_calcPixelEnhance,        MP_calcPixelFocus,             MP_calcPixelFractalGrain,
    MP_calcPixelImageBloom,     MP_calcPixelImageSmooth,       MP_calcPixelLocalContrast,
    MP_calcPixelSoftBorderlight, MP_calcPixelSoftRGBContrast,
};

// ---- the chain tables ------------------------------------------------------------------

// The quantities a value is formed from: a style's sliders by their initial,
// and the derived ones of ageing and cross development.
enum Var : int8_t { None = -1, I, H, Kg, D, F, G, Bl, A, V, Vig, VPow, VInvPow, dR, dG, dB, VarCount };

// c + m x var (+ m2 x var2).
struct Term
{
    // With var None the value is c alone and m is ignored; var2 adds only when set. Example:
    // t(0.25, 0.5, D) with D 0.6 gives 0.55.
    float c = 0.0f;
    float m = 0.0f;
    Var var = None;
    float m2 = 0.0f;
    Var var2 = None;
};
constexpr Term k(float c) { return {c, 0.0f, None}; }
constexpr Term t(float c, float m, Var v) { return {c, m, v}; }
constexpr Term is(Var v) { return {0.0f, 1.0f, v}; }
constexpr Term sum(float m, Var v, float m2, Var v2) { return {0.0f, m, v, m2, v2}; }

enum class SetKind : uint8_t { Slider, Curve, Colour, ColourFrom, PositionFrom, Combo };

// One parameter a step sets. Curves use x = 0, 0.2, ..., 1 and the six terms
// as y; a colour its three terms; a combo the mode (terms[0]) and the opacity
// in percent (terms[1]); the copies read the caller's parameter `from`.
struct Set
{
    SetKind kind;
    int8_t p;
    Term terms[6];
    // The parameter set of the caller's record that ColourFrom and PositionFrom copy from.
    int8_t from = 0;
};

Set slider(int p, Term v) { return {SetKind::Slider, int8_t(p), {v}}; }
Set curve(int p, Term y0, Term y1, Term y2, Term y3, Term y4, Term y5)
{
    return {SetKind::Curve, int8_t(p), {y0, y1, y2, y3, y4, y5}};
}
Set colour(int p, float r, float g, float b) { return {SetKind::Colour, int8_t(p), {k(r), k(g), k(b)}}; }
Set colourFrom(int p, int from) { return {SetKind::ColourFrom, int8_t(p), {}, int8_t(from)}; }
Set positionFrom(int p, int from) { return {SetKind::PositionFrom, int8_t(p), {}, int8_t(from)}; }
Set combo(int p, float mode, Term opacity) { return {SetKind::Combo, int8_t(p), {k(mode), opacity}}; }

// curveM rises to 1 in the middle and falls to 0 at both ends; curveU is flat at 1.
Set curveM(int p) { return curve(p, k(0.0f), k(0.8f), k(1.0f), k(1.0f), k(0.8f), k(0.0f)); }
Set curveU(int p) { return curve(p, k(1.0f), k(1.0f), k(1.0f), k(1.0f), k(1.0f), k(1.0f)); }

struct Step
{
    K kernel;
    std::vector<Set> sets;
    int radius = 0;          // > 0: kernel widths for this radius first
    bool keepOffset = false; // progress offset not advanced after the step
};

struct StyleChain
{
    // The caller's parameter sets that runStyle passes to finishEffect with blend.
    int combo, geometry;
    MP_EffectBlendName blend;
    // In every chain this is 1 over its number of steps, so advancing by the scale after each step
    // walks through the chain's share.
    float scaleFactor; // 1 / n, or Cross's 0.25
    // Indexed by Var; the five derived entries are always NS.
    int sliders[VarCount]; // the caller's parameter of each slider initial (-1: none)
    std::vector<Step> steps;
};

constexpr int NS = -1;

// Sliders of the styles: I H K D F G B A V Vig at these parameters.
std::vector<Step> highLowKeyChain(bool high)
{
    // c2 rises above the diagonal by the intensity for high-key and sinks below it for low-key.
    // Example: at x 0.4 with I 1, high-key gives 0.64 and low-key 0.18.
    const Set c1 = high ? curve(2, k(0.0f), k(0.1f), k(0.25f), k(0.65f), k(1.0f), k(0.0f))
                        : curve(2, k(0.0f), k(1.0f), k(0.35f), k(0.1f), k(0.05f), k(0.0f));
    const Set c2 = high ? curve(0, k(0.0f), t(0.2f, 0.08f, I), t(0.4f, 0.24f, I), t(0.6f, 0.22f, I),
                                t(0.8f, 0.13f, I), k(1.0f))
                        : curve(0, k(0.0f), t(0.2f, -0.13f, I), t(0.4f, -0.22f, I), t(0.6f, -0.24f, I),
                                t(0.8f, -0.08f, I), k(1.0f));
    // The local-contrast and gradation pair repeats at radii 50, 100 and 150 with strengths 0.1,
    // 0.2 and 0.3, between two milder passes at radius 25 and 50.
    std::vector<Step> s = {
        {K::ColorIntensity, {slider(0, t(0.0f, 0.5f, F)), curveU(1)}},
        {K::LocalContrast, {slider(0, k(0.05f)), slider(1, t(0.25f, -0.2f, G)), curveU(2)}, 25},
        {K::LocalContrast, {slider(0, k(0.1f)), slider(1, t(0.25f, 0.5f, D)), c1}, 50},
        {K::GradationLagrange, {c2}},
        {K::LocalContrast, {slider(0, k(0.2f)), slider(1, t(0.25f, 0.5f, D)), c1}, 100},
        {K::GradationLagrange, {c2}},
        {K::LocalContrast, {slider(0, k(0.3f)), slider(1, t(0.25f, 0.5f, D)), c1}, 150},
        {K::GradationLagrange, {c2}},
        {K::LocalContrast, {slider(0, k(0.1f)), slider(1, t(0.25f, -0.2f, G)), curveU(2)}, 50},
        {K::WeighedBW, {slider(0, k(0.0f))}},
    };
    // Only high-key adds the tint, so its chain has 11 steps against 10 for low-key.
    if (high)
        s.push_back({K::ColorTint, {slider(0, t(0.0f, 0.5f, Bl)), curveU(1)}});
    return s;
}

// Steps shared by several chains: grain by the Kg slider, brightness by H.
const Step grain = {K::AddGrain, {slider(0, is(Kg)), slider(1, k(0.1f)), curveM(2)}};
const Step brightness = {K::DynamicLuminance, {slider(0, is(H)), slider(1, k(0.0f))}};

enum class Style { Aging, Buttercream, Holga, Orton, Lomo, Virivo, LithPrint, Infrared, HighKey, LowKey, Cross };

//                                            I   H   K   D   F   G   B   A   V  Vig
#define STYLE_SLIDERS(i, h, kk, d, f, g, b, a, v, vig) {i, h, kk, d, f, g, b, a, v, vig, NS, NS, NS, NS, NS}

// Built once, on first use. The push order must follow Style, because chains[size_t(s)] picks the
// chain.
const StyleChain& styleChain(Style s)
{
    static const std::vector<StyleChain> chains = [] {
        std::vector<StyleChain> c;
        // Ageing.
        c.push_back({3, 4, MP_calcEffectBlendSlice4b, 1.0f / 5.0f, STYLE_SLIDERS(NS, NS, NS, NS, NS, NS, NS, 0, 1, NS),
                     {
                         {K::FractalGrain, {slider(0, t(0.0f, 0.13f, A)), slider(1, is(VPow)), slider(2, t(0.5f, 0.5f, A)), curveM(3)}},
                         {K::ColorIntensity, {slider(0, t(0.5f, -0.25f, A)), curveU(1)}},
                         {K::Sepia, {curve(0, is(A), t(0.0f, 0.9f, A), t(0.0f, 0.6f, A), t(0.0f, 0.4f, A), t(0.0f, 0.1f, A), k(0.0f)), colourFrom(1, 2)}},
                         {K::BasicTools, {slider(0, k(0.5f)), slider(1, t(0.5f, -0.2f, A)), slider(2, k(0.5f)), curveU(3)}},
                         {K::FractalGrain, {slider(0, t(0.0f, 0.11f, A)), slider(1, is(VInvPow)), slider(2, t(0.5f, 0.5f, A)), curveM(3)}},
                     }});
        // Buttercream.
        c.push_back({4, 5, MP_calcEffectBlendSlice5, 1.0f / 7.0f, STYLE_SLIDERS(0, 1, 2, NS, NS, NS, NS, NS, NS, NS),
                     {
                         {K::LightShadow, {slider(0, k(1.0f)), slider(1, k(0.0f)), slider(2, t(0.5f, -0.25f, I)), slider(3, t(0.5f, 0.25f, I))}},
                         {K::ColorMix, {slider(0, t(0.0f, 0.8f, I)), colourFrom(1, 3)}},
                         {K::Sepia, {curve(0, k(1.0f), k(0.8f), k(0.2f), k(0.04f), k(0.02f), k(0.0f)), colour(1, 0.1f, 0.1f, 0.8f), combo(2, 0.0f, t(0.0f, 100.0f, I))}},
                         {K::LocalContrast, {slider(0, k(0.1f)), slider(1, t(0.25f, -0.25f, I)), curveM(2)}},
                         {K::BasicTools, {slider(0, k(0.5f)), slider(1, k(0.5f)), slider(2, t(0.5f, 0.25f, I)), curveU(3)}},
                         brightness,
                         grain,
                     }});
        // Holga.
        c.push_back({4, 5, MP_calcEffectBlendSlice5, 1.0f / 6.0f, STYLE_SLIDERS(0, 1, 2, NS, NS, NS, NS, NS, NS, NS),
                     {
                         {K::ChromaticMove, {slider(0, k(1.0f)), slider(1, k(1.0f)), slider(2, k(0.0f)), slider(3, k(0.0f)), positionFrom(4, 3), combo(5, 1.0f, t(0.0f, 100.0f, I))}},
                         {K::Focus, {slider(0, k(0.16f)), slider(1, k(0.7f)), positionFrom(2, 3), combo(3, 6.0f, t(0.0f, 100.0f, I))}},
                         {K::LightShadow, {slider(0, k(1.0f)), slider(1, k(0.0f)), slider(2, t(0.5f, -0.3f, I)), slider(3, t(0.5f, 0.25f, I))}},
                         {K::CenterLight, {slider(0, t(0.5f, 0.25f, I)), slider(1, t(0.5f, -0.4f, I)), slider(2, k(1.0f)), positionFrom(3, 3)}},
                         brightness,
                         grain,
                     }});
        // Orton.
        c.push_back({3, 4, MP_calcEffectBlendSlice4b, 1.0f / 6.0f, STYLE_SLIDERS(0, 1, 2, NS, NS, NS, NS, NS, NS, NS),
                     {
                         {K::BasicTools, {slider(0, k(0.5f)), slider(1, k(0.5f)), slider(2, t(0.5f, 0.1f, I)), curveM(3)}},
                         {K::ImageSmooth, {slider(0, k(0.2f)), slider(1, k(0.5f)), curveM(2), combo(3, 0.0f, t(0.0f, 100.0f, I))}},
                         {K::LocalContrast, {slider(0, k(0.2f)), slider(1, t(0.25f, 0.5f, I)), curveM(2)}},
                         {K::SoftRGBContrast, {slider(0, k(0.5f)), slider(1, is(I)), curve(2, k(0.0f), k(0.8f), k(1.0f), k(0.9f), k(0.5f), k(0.0f))}},
                         brightness,
                         grain,
                     }});
        // Lomo.
        c.push_back({4, 5, MP_calcEffectBlendSlice5, 1.0f / 7.0f, STYLE_SLIDERS(0, 1, 2, NS, NS, NS, NS, NS, NS, NS),
                     {
                         {K::CenterLight, {slider(0, t(0.5f, 0.15f, I)), slider(1, t(0.5f, -0.5f, I)), slider(2, k(1.0f)), positionFrom(3, 3)}},
                         {K::BasicTools, {slider(0, t(0.5f, -0.05f, I)), slider(1, t(0.5f, 0.25f, I)), slider(2, k(0.5f)), curveM(3)}},
                         {K::Focus, {slider(0, k(0.2f)), slider(1, k(0.7f)), positionFrom(2, 3), combo(3, 6.0f, t(0.0f, 100.0f, I))}},
                         {K::GammaColor, {slider(0, t(0.5f, 0.15f, I)), slider(1, t(0.5f, 0.1f, I)), slider(2, t(0.5f, -0.075f, I))}},
                         {K::GradationLagrange, {curve(0, k(0.0f), t(0.2f, 0.04f, I), t(0.4f, 0.03f, I), k(0.6f), k(0.8f), k(1.0f))}},
                         brightness,
                         grain,
                     }});
        // Virivo.
        c.push_back({4, 5, MP_calcEffectBlendSlice5, 1.0f / 9.0f, STYLE_SLIDERS(0, 1, NS, 2, 3, NS, NS, NS, NS, NS),
                     {
                         {K::BleachBypass, {slider(0, t(0.0f, 0.3f, I)), slider(1, t(1.0f, -1.0f, F)), curveM(2)}},
                         {K::LocalContrast, {slider(0, k(0.1f)), slider(1, t(0.25f, -0.125f, I)), curveU(2)}, 50},
                         {K::Enhance, {slider(0, k(0.1f)), slider(1, sum(0.1f, I, 0.5f, D)), slider(2, is(I)), curveU(3)}, 50},
                         {K::LocalContrast, {slider(0, k(0.3f)), slider(1, t(0.25f, 0.5f, I)), curveM(2)}, 150},
                         {K::LocalContrast, {slider(0, k(1.0f)), slider(1, t(0.25f, 0.5f, I)), curveM(2)}, 500},
                         {K::Sharpen, {slider(0, is(I)), curveU(1)}},
                         {K::DeNoiseAverage, {slider(0, is(I)), curveU(1)}, 0, true},
                         {K::Sharpen, {slider(0, is(I)), curveU(1)}},
                         brightness,
                     }});
        // Lith print.
        c.push_back({4, 5, MP_calcEffectBlendSlice5, 1.0f / 7.0f, STYLE_SLIDERS(0, 1, 2, NS, NS, NS, NS, NS, NS, NS),
                     {
                         {K::GradationLagrange, {curve(0, k(0.0f), t(0.2f, -0.18f, I), t(0.4f, -0.12f, I), t(0.6f, 0.05f, I), t(0.8f, 0.1f, I), k(1.0f))}},
                         {K::LocalContrast, {slider(0, k(0.1f)), slider(1, t(0.25f, -0.25f, I)), curveM(2)}, 50},
                         {K::LocalContrast, {slider(0, k(1.0f)), slider(1, t(0.25f, 0.5f, I)), curveM(2)}, 500},
                         {K::Sepia, {curveU(0), colourFrom(1, 3)}},
                         {K::ImageBloom, {slider(0, k(0.15f)), slider(1, is(I)), slider(2, k(0.35385185f)), curve(3, k(0.0f), k(0.04f), k(0.1f), k(0.6f), k(0.8f), k(1.0f))}, 75, true},
                         brightness,
                         grain,
                     }});
        // Infrared.
        c.push_back({3, 4, MP_calcEffectBlendSlice4b, 1.0f / 6.0f, STYLE_SLIDERS(0, 1, 2, NS, NS, NS, NS, NS, NS, NS),
                     {
                         {K::LocalContrast, {slider(0, k(0.1f)), slider(1, t(0.25f, -0.25f, I)), curveU(2)}, 50},
                         brightness,
                         {K::ColorFilter, {slider(0, k(0.0f)), slider(1, t(0.0f, 0.5f, I)), slider(2, k(0.0f))}},
                         {K::ColorFilter, {slider(0, k(0.291f)), slider(1, t(0.0f, 0.95f, I)), slider(2, k(1.0f))}},
                         {K::ImageBloom, {slider(0, k(0.1f)), slider(1, t(0.0f, 0.3f, I)), slider(2, k(0.348148f)), curve(3, k(0.0f), k(0.6f), k(1.0f), k(1.0f), k(0.6f), k(0.0f))}, 50, true},
                         grain,
                     }});
        // High-key and low-key.
        c.push_back({5, 6, MP_calcEffectBlendSlice6, 1.0f / 11.0f, STYLE_SLIDERS(0, NS, NS, 1, 2, 3, 4, NS, NS, NS), highLowKeyChain(true)});
        c.push_back({4, 5, MP_calcEffectBlendSlice5, 1.0f / 10.0f, STYLE_SLIDERS(0, NS, NS, 1, 2, 3, NS, NS, NS, NS), highLowKeyChain(false)});
        // Cross development.
        auto channel = [](int p, Var d) {
            // Each channel's curve bows by its quantity. With dR 0.5 the red curve passes 0.2975
            // at x 0.2 and 0.7025 at x 0.8; a negative value bows it the other way.
            return curve(p, k(0.0f), t(0.2f, 0.195f, d), t(0.4f, 0.095f, d), t(0.6f, -0.095f, d), t(0.8f, -0.195f, d), k(1.0f));
        };
        // Vig drives all four border sliders of the final step; the colour shifts come from
        // parameters 0 to 2 through styleVars.
        c.push_back({6, 7, MP_calcEffectBlendSlice7, 0.25f, STYLE_SLIDERS(NS, 3, 4, NS, NS, NS, NS, NS, NS, 5),
                     {
                         {K::ColorGradation, {channel(0, dR), channel(1, dG), channel(2, dB)}},
                         brightness,
                         grain,
                         {K::SoftBorderlight, {slider(0, k(0.75f)), slider(1, k(0.05f)), slider(2, is(Vig)), slider(3, is(Vig)), slider(4, is(Vig)), slider(5, is(Vig)), curveU(6)}},
                     }});
        return c;
    }();
    return chains[size_t(s)];
}

#undef STYLE_SLIDERS

const float curveX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

float termValue(const Term& term, const float vars[VarCount])
{
    float v = term.var == None ? term.c : term.c + term.m * vars[term.var];
    if (term.var2 != None)
        v += term.m2 * vars[term.var2];
    return v;
}

// The slider values of a call, with the derived quantities.
void styleVars(const StyleChain& chain, Style style, const MP_Params& p, float vars[VarCount])
{
    // Quantities with no slider stay 0.
    std::fill(vars, vars + VarCount, 0.0f);
    for (int v = 0; v < VarCount; ++v)
        if (chain.sliders[v] >= 0)
            vars[v] = p.p[chain.sliders[v]][0];
    // Derived for every style but read only by Ageing's two grain steps.
    vars[VPow] = powf(vars[V], 0.81f);
    vars[VInvPow] = powf(1.0f - vars[V], 0.75f);
    if (style == Style::Cross) {
        // Cross centres parameters 0 to 2 on 0 and takes from each a quarter of the other two.
        // Example: p0 1 with p1 and p2 at 0.5 gives dR 0.5 and dG = dB = -0.125.
        const float r = (2.0f * p.p[0][0] - 1.0f) * 0.5f, g = (2.0f * p.p[1][0] - 1.0f) * 0.5f,
                    b = (2.0f * p.p[2][0] - 1.0f) * 0.5f;
        vars[dR] = r - (b + g) * 0.25f;
        vars[dG] = g - (b + r) * 0.25f;
        vars[dB] = b - (g + r) * 0.25f;
    }
}

void applySet(const Set& s, const float vars[VarCount], const MP_Params& caller, MP_Params& work)
{
    // q is the step's parameter set in the working record. Each kind writes only its own fields,
    // leaving the rest as earlier steps or the caller left them.
    float* q = work.p[s.p];
    switch (s.kind) {
    case SetKind::Slider:
        q[0] = termValue(s.terms[0], vars);
        break;
    case SetKind::Curve:
        for (int i = 0; i < 6; ++i) {
            // Points go in as x, y pairs in q[0] to q[11].
            q[2 * i] = curveX[i];
            q[2 * i + 1] = termValue(s.terms[i], vars);
        }
        break;
    case SetKind::Colour:
        // Colours sit in q[2] to q[4].
        for (int i = 0; i < 3; ++i)
            q[2 + i] = termValue(s.terms[i], vars);
        break;
    case SetKind::ColourFrom:
        std::memcpy(q + 2, caller.p[s.from] + 2, 3 * sizeof(float));
        break;
    case SetKind::PositionFrom:
        q[0] = caller.p[s.from][0];
        q[1] = caller.p[s.from][1];
        break;
    case SetKind::Combo:
        q[0] = termValue(s.terms[0], vars);
        q[1] = termValue(s.terms[1], vars);
        break;
    }
}

// Advances the running kernel's progress offset by its scale.
void advanceProgress()
{
    MP_SetKernelProgress(MP_GetKernelProgressStep(), MP_GetKernelProgressOffset() + MP_GetKernelProgressScale(),
                         MP_GetKernelProgressScale());
}

void scaleProgress(float factor)
{
    // Called once before a chain, so the factors multiply: a chain at 1/5 inside a kernel at scale
    // 0.5 runs at 0.1.
    MP_SetKernelProgress(MP_GetKernelProgressStep(), MP_GetKernelProgressOffset(),
                         MP_GetKernelProgressScale() * factor);
}

// One step: its values into the working record, its area masks cleared, the
// kernel widths for its radius, then the driver. A failure or an abort ends
// the chain.
int runStep(const Step& step, const float vars[VarCount], const MP_Params& caller, MP_Params& work, int width,
            int height, const uint16_t* source, uint16_t* W)
{
    // The combo slot maskSlot - 1 is reset to mode 0 at 100 per cent first. The tables place a
    // step's own combo set on that slot, so it overrides the reset.
    const int mask = styleKernelInfo[int(step.kernel)].maskSlot;
    applySet(combo(mask - 1, 0.0f, k(100.0f)), vars, caller, work);
    for (const Set& s : step.sets)
        applySet(s, vars, caller, work);
    // Zeroing the step's mask set keeps the caller's masks of that slot from reaching the inner
    // driver.
    std::memset(work.p[mask], 0, sizeof(work.p[mask]));
    if (step.radius > 0)
        MP_calcKernelWidths(int(work.previewscalingfactor * float(step.radius) * work.unit_kernel_multiplier), &work);
    // Every driver is called with 6 bytes per pixel in and out; W is always the target and, after
    // the first step, also the source.
    const int r = styleDrivers[int(step.kernel)](width, height, source, W, 6, 6, &work);
    // Abort is checked only after a successful driver; a driver's own failure code is returned
    // unchanged.
    return r == MP_SUCCESS && MP_UI_GetAbort() ? MP_ABORTED : r;
}

std::unique_ptr<uint16_t[]> workingImage(int width, int height)
{
    size_t bytes = 0;
    // Returns null when MP_SafeBufferSize rejects the size or when allocation fails.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return nullptr;
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[bytes / 2]);
}

int runStyle(Style style, int width, int height, const uint16_t* source, uint16_t* destination,
             const MP_Params* params)
{
    int started = MP_SUCCESS;
    if (!mp_artistic::callStarts(width, height, source, destination, params, &started))
        return started;
    const StyleChain& chain = styleChain(style);
    std::unique_ptr<uint16_t[]> W = workingImage(width, height);
    if (!W)
        return MP_OUTOFMEMORY;
    // Every step changes this copy; the caller's record is only read.
    auto work = std::make_unique<MP_Params>(*params);
    float vars[VarCount];
    styleVars(chain, style, *params, vars);
    scaleProgress(chain.scaleFactor);
    for (size_t i = 0; i < chain.steps.size(); ++i) {
        const Step& step = chain.steps[i];
        // The first step reads the caller's source, so W needs no copy of it beforehand.
        const int r = runStep(step, vars, *params, *work, width, height, i == 0 ? source : W.get(), W.get());
        if (r != MP_SUCCESS)
            return r;
        // A keepOffset step leaves the offset where it is, so the next step reports over the same
        // share.
        if (!step.keepOffset)
            advanceProgress();
    }
    // Blends W over the source with the chain's blend and the caller's combo and geometry sets.
    return mp_artistic::finishEffect(chain.blend, chain.combo, chain.geometry, width, height, source, W.get(),
                                     destination, params);
}

// ---- Indian Summer ----------------------------------------------------------------------

using mp_artistic::KernelJobContext;

// Kept at file level so the band workers reach them through summerTask.context; both are reset at
// each call.
KernelJobContext summerContext;
TaskFuncParams summerTask;

enum SummerValue { SummerIntensity, SummerBrightness, SummerSaturation };

// Yellow to green hues turned towards red by the intensity (faded in from 50
// to 75 degrees, more in darker pixels), brightness and saturation moved;
// blue-dominant, near-black and near-grey pixels keep their words.
MP_ART_INLINE void summerPixel(const KernelJobContext& c, const uint16_t* src, uint16_t* dst)
{
    const float R = float(src[0]) * MP_INV65535, G = float(src[1]) * MP_INV65535, B = float(src[2]) * MP_INV65535;
    const float mx = std::max(R, std::max(G, B)), mn = std::min(R, std::min(G, B));
    // Pixels are copied as they are when blue is a maximum (ties included), when every channel is
    // below 0.001, or when all channels lie within 0.05 of each other.
    if (B >= mx || mx < 0.001f
        || (std::fabs(R - G) < 0.05f && std::fabs(R - B) < 0.05f && std::fabs(G - B) < 0.05f)) {
        mp_artistic::copyPixel(src, dst);
        return;
    }
    float d = mx - mn;
    if (d <= 0.0f)
        d = 0.001f;
    // The hue in degrees is measured from the largest channel, as in HSV; a negative hue in the
    // red sector wraps up by 360.
    float v = mx, s = d / mx, h;
    if (R == mx)
        h = 60.0f * ((G - B) / d);
    else if (G == mx)
        h = 60.0f * ((B - R) / d + 2.0f);
    else
        h = 60.0f * ((R - G) / d + 4.0f);
    if (h < 0.0f)
        h += 360.0f;
    // Only pixels with saturation above 0.1 and hue from 50 up to 130 degrees change; the rest go
    // back through the conversion with their own values.
    if (s > 0.1f && h >= 50.0f && h < 130.0f) {
        const float fade = h < 75.0f ? 1.0f - (75.0f - h) / 25.0f : 1.0f;
        // Example: h 100, v 0.75 and intensity 1 give a shift of sqrt(0.25) * 100 = 50, so h
        // becomes 50; at h 62.5 the fade is 0.5. An intensity above 1 can push h below 0, which
        // the wrap below handles.
        h = h - sqrtf(1.0f - v) * h * c.values[SummerIntensity] * fade;
        if (h < 0.0f)
            h += 360.0f;
        else if (h >= 360.0f)
            h -= 360.0f;
        // Brightness and saturation move by up to 0.2 either way, and saturation is held in 0.001
        // to 1.
        v = std::clamp(v + c.values[SummerBrightness], 0.0f, 1.0f);
        s = s + c.values[SummerSaturation];
        if (s > 1.0f)
            s = 1.0f;
        if (s < 0.001f)
            s = 0.001f;
    }
    float out[3] = {R, G, B};
    if (s == 0.0f) {
        out[0] = out[1] = out[2] = v;
    } else {
        // Converts back to RGB through the six 60-degree sectors of HSV.
        const float h6 = h * 0.016666666f;
        const float fi = std::floor(h6);
        const float f = h6 - fi;
        const float p = (1.0f - s) * v, q = (1.0f - f * s) * v, tt = (1.0f - (1.0f - f) * s) * v;
        switch (int(fi)) {
        case 0: out[0] = v; out[1] = tt; out[2] = p; break;
        case 1: out[0] = q; out[1] = v; out[2] = p; break;
        case 2: out[0] = p; out[1] = v; out[2] = tt; break;
        case 3: out[0] = p; out[1] = q; out[2] = v; break;
        case 4: out[0] = tt; out[1] = p; out[2] = v; break;
        case 5: out[0] = v; out[1] = p; out[2] = q; break;
        default: break;
        }
    }
    // Each channel is truncated to 16 bits.
    for (int i = 0; i < 3; ++i)
        dst[i] = uint16_t(int(out[i] * 65535.0f));
}

void summerRows(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int, int, const uint16_t* src, uint16_t* dst) {
        summerPixel(c, src, dst);
    });
}

int indianSummer(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params)
{
    int started = MP_SUCCESS;
    if (!mp_artistic::callStarts(width, height, source, destination, params, &started))
        return started;
    const MP_Params& p = *params;
    // Three equal shares: the colour pass, the glow and the grain. Each one advances the offset
    // even when its step is skipped.
    scaleProgress(1.0f / 3.0f);
    mp_artistic::BlendChoice choice;
    int r = mp_artistic::decideBlend(width, height, 5, 6, p, choice);
    if (r != MP_SUCCESS)
        return r;
    std::unique_ptr<uint16_t[]> own;
    // Without blending, the colour pass writes destination directly and the later steps run there
    // in place.
    if (choice.blend) {
        own = workingImage(width, height);
        if (!own)
            return MP_OUTOFMEMORY;
    }
    uint16_t* W = choice.blend ? own.get() : destination;

    KernelJobContext& c = summerContext;
    c = KernelJobContext{};
    c.width = width;
    c.height = height;
    c.params = params;
    c.source = source;
    c.target = W;
    c.values[SummerIntensity] = p.p[0][0];
    // The brightness and saturation sliders are centred on 0.5 and map to -0.2..0.2.
    c.values[SummerBrightness] = (p.p[1][0] - 0.5f) * 2.0f * 0.2f;
    c.values[SummerSaturation] = (p.p[2][0] - 0.5f) * 2.0f * 0.2f;
    summerTask = TaskFuncParams{};
    summerTask.xend = width;
    summerTask.params = params;
    summerTask.context = &c;
    r = mp_artistic::runPasses(summerRows, summerTask, height, MP_ProgressCadence::Never);
    if (r != MP_SUCCESS)
        return r;
    advanceProgress();

    const float glow = p.p[4][0], grainAmount = p.p[3][0];
    std::unique_ptr<MP_Params> work;
    // All zero: both steps below use constants only, so no quantity is read.
    const float noVars[VarCount] = {};
    if (glow > 0.001f) {
        // One working record, made when first needed, serves both steps, so the grain sees
        // whatever the bloom left in it.
        work = std::make_unique<MP_Params>(p);
        const Step bloom = {K::ImageBloom,
                            {slider(0, k(0.05f)), slider(1, k(glow * 0.75f)), slider(2, k(0.348148f)),
                             curve(3, k(0.0f), k(0.6f), k(1.0f), k(1.0f), k(0.6f), k(0.0f))},
                            25};
        r = runStep(bloom, noVars, p, *work, width, height, W, W);
        if (r != MP_SUCCESS)
            return r;
    }
    advanceProgress();
    if (grainAmount > 0.001f) {
        if (!work)
            work = std::make_unique<MP_Params>(p);
        const Step summerGrain = {K::AddGrain,
                                  {slider(0, k(grainAmount)), slider(1, k(0.1f)),
                                   curve(2, k(0.3f), k(0.8f), k(1.0f), k(1.0f), k(0.8f), k(0.3f))}};
        r = runStep(summerGrain, noVars, p, *work, width, height, W, W);
        if (r != MP_SUCCESS)
            return r;
    }
    advanceProgress();
    // Without blending, the result is already in destination.
    if (!choice.blend)
        return MP_SUCCESS;
    return mp_artistic::finishEffect(MP_calcEffectBlendSlice6, 5, 6, width, height, source, W, destination, params);
}

} // namespace photo
} // namespace

// Hands out the writable driver array that runStep calls through.
MP_StyleDriver* MP_photoStyleDrivers() { return photo::styleDrivers; }

// Indexes the fixed table by int(kernel); the kernel must be below Count.
MP_StyleDriver MP_photoStyleDriver(MP_StyleKernel kernel) { return photo::styleKernelInfo[int(kernel)].driver; }

int MP_photoStyleMaskSlot(MP_StyleKernel kernel) { return photo::styleKernelInfo[int(kernel)].maskSlot; }

// Each style driver ignores the byte counts; its chain always calls the inner drivers at 6 bytes
// per pixel.
#define MP_PHOTO_STYLE(name, style)                                                             \
    MP_ARTISTIC_DRIVER(name)                                                                    \
    {                                                                                           \
        (void)bytesPerPixelIn;                                                                  \
        (void)bytesPerPixelOut;                                                                 \
        return photo::runStyle(photo::Style::style, width, height, source, destination, params); \
    }

MP_PHOTO_STYLE(MP_calcPixelAging, Aging)
MP_PHOTO_STYLE(MP_calcPixelStyleButtercream, Buttercream)
MP_PHOTO_STYLE(MP_calcPixelStyleHolga, Holga)
MP_PHOTO_STYLE(MP_calcPixelStyleOrton, Orton)
MP_PHOTO_STYLE(MP_calcPixelStyleLomo, Lomo)
MP_PHOTO_STYLE(MP_calcPixelStyleVirivo, Virivo)
MP_PHOTO_STYLE(MP_calcPixelStyleLithPrint, LithPrint)
MP_PHOTO_STYLE(MP_calcPixelStyleInfrared, Infrared)
MP_PHOTO_STYLE(MP_calcPixelStyleHighKey, HighKey)
MP_PHOTO_STYLE(MP_calcPixelStyleLowKey, LowKey)
MP_PHOTO_STYLE(MP_calcPixelStyleCross, Cross)

MP_ARTISTIC_DRIVER(MP_calcPixelStyleIndianSummer)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return photo::indianSummer(width, height, source, destination, params);
}
