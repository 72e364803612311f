// OpenCL program of the pixel engine. The host prepends its defines and
// uploads MP_Params byte for byte as struct Params.
//
// Every kernel takes the same five arguments: the image width, the number of
// image rows held in the device buffers, the source and destination buffers
// (interleaved 16-bit RGB) and the parameter record. Dimension 0 of the range
// is the column, dimension 1 the row within the device buffers; the record's
// y_offset is the image row of the buffers' first row. A kernel that the
// program does not hold runs on the CPU.
//
// The shared device helpers below give the same results as the engine's CPU
// routines of the same names, which are the reference.

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_INV65535 1.5259022e-5f
#define MP_EPSILON 0.001f

// The record as the host lays it out (13768 bytes with the host's pointer).
struct Params
{
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    char depthmap_reserved[12];
};

// Address space of the record as the kernels receive it.
#ifndef MP_PARAMS_SPACE
#define MP_PARAMS_SPACE __global
#endif

// ---- colour models (hue 0..1 for the full circle) --------------------------------

float3 MP_RGBtoHSV(float3 c)
{
    float r = c.x, g = c.y, b = c.z, k = 0.0f, t;
    if (g < b) {
        t = g; g = b; b = t;
        k = -1.0f;
    }
    if (r < g) {
        t = r; r = g; g = t;
        k = -1.0f / 3.0f - k;
    }
    const float chroma = r - (g < b ? g : b);
    return (float3)(fabs(k + (g - b) / (6.0f * chroma + 1e-20f)), chroma / (r + 1e-20f), r);
}

float3 MP_HSVtoRGB(float3 hsv)
{
    float h = hsv.x;
    const float s = hsv.y, v = hsv.z;
    if (s == 0.0f)
        return (float3)(v, v, v);
    if (!(h >= 0.0f && h < 1.0f)) {
        h = isfinite(h) ? h - floor(h) : 0.0f;
        if (h >= 1.0f)
            h = 0.0f;
    }
    const float h6 = 6.0f * h;
    const int i = (int)floor(h6);
    const float f = h6 - (float)i;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: return (float3)(v, t, p);
    case 1: return (float3)(q, v, p);
    case 2: return (float3)(p, v, t);
    case 3: return (float3)(p, q, v);
    case 4: return (float3)(t, p, v);
    default: return (float3)(v, p, q);
    }
}

float3 MP_RGBtoHSL(float3 c)
{
    const float mi = fmin(c.x, fmin(c.y, c.z));
    const float ma = fmax(c.x, fmax(c.y, c.z));
    const float l = (ma + mi) * 0.5f;
    if (ma == mi)
        return (float3)(0.0f, 0.0f, l);
    const float d = ma - mi;
    const float s = l > 0.5f ? d / (2.0f - ma - mi) : d / (ma + mi);
    float hue;
    if (c.x == ma)
        hue = (c.y - c.z) / d + (c.y < c.z ? 6.0f : 0.0f);
    else if (c.y == ma)
        hue = (c.z - c.x) / d + 2.0f;
    else
        hue = (c.x - c.y) / d + 4.0f;
    return (float3)(hue / 6.0f, s, l);
}

float MP_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

float3 MP_HSLtoRGB(float3 hsl)
{
    const float h = hsl.x, s = hsl.y, l = hsl.z;
    if (s == 0.0f)
        return (float3)(l, l, l);
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return (float3)(MP_hue2rgb(p, q, h + 1.0f / 3.0f), MP_hue2rgb(p, q, h), MP_hue2rgb(p, q, h - 1.0f / 3.0f));
}

// ---- layer blend modes --------------------------------------------------------------

float3 MP_mix3(float3 x, float3 y, float t) { return x * (1.0f - t) + y * t; }

float MP_vividLight(float b, float e)
{
    return b <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * b + MP_EPSILON) : e / (2.0f * (1.0f - b) + MP_EPSILON);
}

float MP_channelMode(int mode, float b, float e, float qb)
{
    switch (mode) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    case 1: return fmax(b, e);
    case 2: return fmin(b, e);
    case 3: return b * e;
    case 4: return (b + e) / 2.0f;
    case 5: return sqrt(b * e * (b + e) / 2.0f);
    case 6: return 2.0f * (e - b) + b;
    case 7: return fabs(e - b);
    case 8: return 1.0f - fabs(1.0f - e - b);
    case 9: return 1.0f - (1.0f - b) * (1.0f - e);
    case 10: return b + e - 2.0f * b * e;
    case 11: return b <= e ? b * b / (e + MP_EPSILON) : e * e / (b + MP_EPSILON);
    case 12:
        e = e >= 0.0f ? e : 0.0f;
        return b <= 0.5f ? e + (2.0f * b - 1.0f) * (e - e * e) : e + (2.0f * b - 1.0f) * (sqrt(e) - e);
    case 13: return b <= 0.5f ? 2.0f * b * e : 1.0f - 2.0f * (1.0f - b) * (1.0f - e);
    case 14: return e / (1.0f - b + MP_EPSILON);
    case 15: return 1.0f - (1.0f - e) / (b + MP_EPSILON);
    case 16: return b + e;
    case 17: return b + e - 1.0f;
    case 18: return e + 2.0f * b - 1.0f;
    case 19: return MP_vividLight(b, e);
    case 20:
        if (e < 2.0f * b - 1.0f)
            return 2.0f * b - 1.0f;
        return e > 2.0f * b ? 2.0f * b : e;
    case 21: return MP_vividLight(b, e) < 0.5f ? 0.0f : 1.0f;
    case 22: return e * e / (1.0f - b + MP_EPSILON);
    case 23: return b * b / (fmax(0.0f, 1.0f - e) + MP_EPSILON);
    case 24: return fmin(b, e) - fmax(b, e) + 1.0f;
    case 25: return e / (b + MP_EPSILON);
    case 26: return sqrt(b * b * b + e * e * e);
    case 27: return sqrt((b * b + e * e) / 2.0f);
    case 31: return (1.0f - e) * e + b;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
    case 45: return fmin(b + e, 1.0f);
    case 46: return fmin(b + e * (1.0f - qb), 1.0f);
    case 47: return fmin(e + fabs(e - b), 1.0f);
#endif
    default: return e;
    }
}

float3 MP_colourModelMode(float3 base, float3 effect, int mode)
{
    const int hsl = mode >= 60;
    const float3 tb = hsl ? MP_RGBtoHSL(base) : MP_RGBtoHSV(base);
    const float3 te = hsl ? MP_RGBtoHSL(effect) : MP_RGBtoHSV(effect);
    float3 t = tb;
    switch (mode % 10) {
    case 0: t.x = te.x; break;
    case 1: t.y = te.y; break;
    case 2: t.x = te.x; t.y = te.y; break;
    case 3: t.z = te.z; break;
    case 4: t.y = sqrt(tb.y * te.y); t.z = sqrt(tb.z * te.z); break;
    case 5: t.z = fmin(tb.z, te.z); break;
    case 6: t.z = fmax(tb.z, te.z); break;
    case 7: t.y = fmin(tb.y, te.y); break;
    case 8: t.y = fmax(tb.y, te.y); break;
    default: break;
    }
    return hsl ? MP_HSLtoRGB(t) : MP_HSVtoRGB(t);
}

// The blended colour of mode `mode`, no clamp; channels that are not a number
// keep the base.
float3 MP_calcLayerMethod(float3 base, float3 effect, int mode)
{
    if (mode <= 0)
        return effect;
    const float qb = 0.333f * (base.x + base.y + base.z);
    float3 r = effect;
    if (mode >= 50 && mode <= 58) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV
        r = MP_colourModelMode(base, effect, mode);
#endif
    } else if (mode >= 60 && mode <= 68) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL
        r = MP_colourModelMode(base, effect, mode);
#endif
    } else if (mode == 28 || mode == 29) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
        const float qe = 0.333f * (effect.x + effect.y + effect.z);
        const float sign = mode == 28 ? -1.0f : 1.0f;
        r = effect + sign * ((float3)(qe, qe, qe) - base) / 2.0f;
#endif
    } else if (mode == 30) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
        if (0.33333f * (effect.x + effect.y + effect.z) < 0.5f)
            r = 2.0f * base * effect;
        else
            r = 1.0f - 2.0f * (1.0f - base) * (1.0f - effect);
#endif
    } else if ((mode >= 32 && mode <= 36) || mode == 43 || mode == 44) {
        float t = -1.0f;
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
        if (mode == 32) t = 1.0f - qb;
        else if (mode == 33) t = 1.0f - 2.0f * fabs(0.5f - qb);
        else if (mode == 34) t = qb;
        else if (mode == 35 || mode == 36) {
            const float s = 0.333f * (fabs(qb - base.x) + fabs(qb - base.y) + fabs(qb - base.z));
            const float u = (1.0f - s) * (1.0f - s);
            t = mode == 35 ? u * u : sqrt(sqrt(s));
        }
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
        if (mode == 43) t = (1.0f - qb) * (1.0f - qb);
        else if (mode == 44) t = qb * qb;
#endif
        if (t >= 0.0f)
            r = MP_mix3(base, effect, t);
    } else if (mode >= 37 && mode <= 42) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
        if (mode == 37) r = (float3)(effect.x, base.y, base.z);
        else if (mode == 38) r = (float3)(base.x, effect.y, base.z);
        else if (mode == 39) r = (float3)(base.x, base.y, effect.z);
        else if (mode == 40) r = (float3)(base.x, effect.y, effect.z);
        else if (mode == 41) r = (float3)(effect.x, base.y, effect.z);
        else r = (float3)(effect.x, effect.y, base.z);
#endif
    } else {
        r = (float3)(MP_channelMode(mode, base.x, effect.x, qb), MP_channelMode(mode, base.y, effect.y, qb),
                     MP_channelMode(mode, base.z, effect.z, qb));
    }
    return (float3)(isnan(r.x) ? base.x : r.x, isnan(r.y) ? base.y : r.y, isnan(r.z) ? base.z : r.z);
}

// Mode, opacity mix and clamp to 0..1.
float3 MP_calcLayerMethodOpacity(float3 base, float3 effect, int mode, float opacity)
{
    float3 e = MP_calcLayerMethod(base, effect, mode);
    if (opacity < 1.0f)
        e = base * (1.0f - opacity) + e * opacity;
    return clamp(e, 0.0f, 1.0f);
}

// ---- area masks ------------------------------------------------------------------------

#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_GEOMETRY_OUTSIDE 0xfffffff

// Distance weight dist^t in units of 2^-28, or 2.0 outside the shape, as the CPU tables hold it.
int MP_geometryWeight(float dist, float t)
{
    if (!(dist <= 1.0f))
        return (int)(2.0f * 268435456.0f);
    return (int)(pow(dist, t) * 268435456.0f);
}

// Opacity of set i at pixel (x, row), or -1 when the set does not cover it.
float MP_geometrySetOpacity(MP_PARAMS_SPACE const float* v, int x, int row, int width, int height, int panorama)
{
    const float f = v[4] * 0.999f + 0.001f;
    const float g = (f - 0.5f) * 8.0f;
    const float t = f < 0.5f ? 2.0f * f + 1.0f : g * g + 2.0f;
    const float h = (1.0f - v[3]) * 1.999f + 0.001f;
    const float invW = 1.0f / ((v[1] * 0.999f + 0.001f) * (float)width);
    const float invH = 1.0f / ((v[2] * 0.999f + 0.001f) * (float)height);
    const float cx = v[6] * (float)width;
    const float cy = v[7] * (float)height;
    const int wy = MP_geometryWeight(fabs((float)row - cy) * invH, t);
    if (wy > MP_GEOMETRY_OUTSIDE)
        return -1.0f;
    const float fx = (float)x;
    float dx = fabs(fx - cx);
    if (panorama)
        dx = fmin(dx, fmin(fabs(fx - (float)width - cx), fabs(fx + (float)width - cx)));
    const int wx = MP_geometryWeight(dx * invW, t);
    if (wx > MP_GEOMETRY_OUTSIDE || wx + wy > MP_GEOMETRY_OUTSIDE)
        return -1.0f;
    const float len = (float)((wx + wy) >> 14) / 16383.0f;
    const float invR = 1.0f / (t * MP_GEOMETRY_SHARPNESS_EXP + 0.92f);
    return pow(1.0f - pow(len, invR), h) * v[5];
}

// Area-mask opacity 0..1 of pixel (x, y) of a strip; y_offset places the strip's
// rows in the whole image. Only sets of mode 1 (positive) and 2 (negative) count.
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int slot, MP_PARAMS_SPACE const struct Params* p)
{
    const int row = y + p->y_offset;
    float a = -1.0f, n = -1.0f;
    int positive = 0;
    for (int i = 0; i < p->geometry_needed && i < MP_MAX_GEOMETRYSETS; ++i) {
        MP_PARAMS_SPACE const float* v = p->p[slot] + 8 * i;
        const float mode = v[0];
        if (mode != 1.0f && mode != 2.0f)
            continue;
        if (mode == 1.0f)
            positive = 1;
        const float o = MP_geometrySetOpacity(v, x, row, width, height, p->panoramamode);
        if (o < 0.0f)
            continue;
        if (mode == 1.0f)
            a = fmax(a, o);
        else
            n = fmax(n, o);
    }
    if (a < 0.0f)
        a = positive ? 0.0f : 1.0f;
    if (n >= 0.0f)
        a -= n;
    if (a < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return a > 1.0f ? 1.0f : a;
}

float3 MP_calcGeometryMethodBlend(float3 base, float3 color, float a) { return base * (1.0f - a) + color * a; }

float3 MP_calcGeometryMethod(float3 base, float3 color, int x, int y, int width, int height, int slot,
                             MP_PARAMS_SPACE const struct Params* p)
{
    return MP_calcGeometryMethodBlend(base, color, MP_calcGeometryMethodOpacity(x, y, width, height, slot, p));
}

// ---- spline from the coefficients the host stored in the record -----------------------

float MP_cubicSplineFromCoefficients(float x, MP_PARAMS_SPACE const struct Params* p)
{
    int idx = 1;
    for (int i = 6; i >= 2; --i)
        if (x >= p->xp[i]) {
            idx = i;
            break;
        }
    const float t = x - p->xp[idx];
    return clamp(((p->d[idx] * t + p->c[idx]) * t + p->b[idx]) * t + p->a[idx], 0.0f, 1.0f);
}

// ---- kernel frame ---------------------------------------------------------------

#define MP_KERNEL_ARGS                                                                                     \
    const uint width, const uint rows, __global const ushort* src, __global ushort* dst,                   \
        MP_PARAMS_SPACE const struct Params* params

// loopstep + kernelsize / trunc(divisor), integers; a divisor below 1 counts as 1.
int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
    int d = (divisor >= 1.0f) ? (int)divisor : 1;
    return loopstep + kernelsize / d;
}

// Float to 16-bit sample: truncation toward zero, as on the CPU.
inline ushort MP_store16(float v) { return (ushort)((int)(v * 65535.0f)); }

// ---- re-exposure --------------------------------------------------------------
// Both twins compute per pixel what the CPU drivers read from their tables:
// pow (not a native or half form) on the same single-precision operands.

__kernel void MP_calcPixelSyntheticExposePicture(MP_KERNEL_ARGS)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= width || y >= rows)
        return;
    const float s = params->p[0][0];
    const bool brighten = s > 0.5f;
    float v0, vex, vadd;
    if (brighten) {
        v0 = (s - 0.5f) * 2.0f;
        vex = 1.0f / (v0 * 2.0f + 1.0f);
        vadd = v0 * 0.5f;
    } else {
        v0 = (0.5f - s) * 2.0f;
        vex = v0 * 2.0f + 1.0f;
        vadd = v0 * 0.125f;
    }
    const size_t i = ((size_t)y * width + x) * 3;
    float c0 = (float)src[i] * MP_INV65535;
    float c1 = (float)src[i + 1] * MP_INV65535;
    float c2 = (float)src[i + 2] * MP_INV65535;
    const float lum = c1 * params->lumg + c0 * params->lumr + c2 * params->lumb + 0.001f;
    const float scaled = lum * 65535.0f;
    const int index = scaled >= 65535.0f ? 65535 : (scaled >= 0.0f ? (int)scaled : 0);
    const float gain = pow((float)index * MP_INV65535, vex - 1.0f);
    if (brighten) {
        c0 = fmin(gain * c0 + vadd, 1.0f);
        c1 = fmin(gain * c1 + vadd, 1.0f);
        c2 = fmin(gain * c2 + vadd, 1.0f);
    } else {
        c0 = fmax(gain * c0 - vadd, 0.0f);
        c1 = fmax(gain * c1 - vadd, 0.0f);
        c2 = fmax(gain * c2 - vadd, 0.0f);
    }
    dst[i] = MP_store16(c0);
    dst[i + 1] = MP_store16(c1);
    dst[i + 2] = MP_store16(c2);
}

__kernel void MP_calcPixelReExposePicture(MP_KERNEL_ARGS)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= width || y >= rows)
        return;
    const float e = pow((1.0f - params->p[0][0]) + 0.5f, 1.3f);
    const float f = pow((1.0f - params->p[1][0]) + 0.5f, 1.3f);
    const float k = (1.0f / e) * f;
    const size_t i = ((size_t)y * width + x) * 3;
    dst[i] = MP_store16(pow((float)src[i] * MP_INV65535, k));
    dst[i + 1] = MP_store16(pow((float)src[i + 1] * MP_INV65535, k));
    dst[i + 2] = MP_store16(pow((float)src[i + 2] * MP_INV65535, k));
}

// ---- local tone mapping -------------------------------------------------------
// The device form of the CPU frame: every table value is computed where the
// CPU reads it (the 14-bit fixed-point luminance of each neighbour, the range
// weight of the integer difference, the radial weight of the truncated
// exponent index, the gamma, edge and mask curves at the 16-bit index), and
// the walk, the 3 x 3 pass, the blend pass and the tail follow the CPU.

#ifdef CL_COMPILE_ALG_TONEMAPPING

// Products are not fused into their sums here, so the centre luminance that
// indexes the range weights rounds as on the CPU.
#pragma OPENCL FP_CONTRACT OFF

// 16-bit luminance with the record's weights in 14-bit fixed point.
inline int MP_TMluminance(__global const ushort* p, int wr, int wg, int wb)
{
    return (int)((ushort)((int)((uint)p[0] * (uint)wr + (uint)p[1] * (uint)wg + (uint)p[2] * (uint)wb) >> 14));
}

inline int MP_TMindex(float v) { return v >= 65535.0f ? 65535 : (v > 0.0f ? (int)v : 0); }

inline float MP_TMrangeWeight(int d) { return 1.0f / ((float)d * (1.0f / 65535.0f) + 0.001f); }

inline float MP_TMradialWeight(int kx, int ky, float rs)
{
    const int i = MP_TMindex((float)(kx * kx + ky * ky) * rs);
    return exp(-((float)i / 65535.0f));
}

inline int MP_TMfirstAligned(int r, int pos, int L)
{
    if (pos - r >= 0)
        return -r;
    return -r + ((r - pos + L - 1) / L) * L;
}

#ifndef CL_DISABLE_PixelTMfattal
__kernel void MP_calcPixelTMfattal(MP_KERNEL_ARGS)
{
    const int x = (int)get_global_id(0);
    const int yl = (int)get_global_id(1);
    const int w = (int)width;
    if (x >= w || yl >= (int)rows)
        return;
    const int h = params->height;
    const int yOff = params->y_offset;
    const int y = yl + yOff;

    // Radius and loop step as the CPU driver derives them.
    const float prod = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    int v = prod >= 2147483520.0f ? MP_MAX_KERNEL_HEIGHT : (prod > 0.0f ? (int)prod : 0);
    v = min(v, MP_MAX_KERNEL_HEIGHT);
    const int L = max(1, MP_calcLoopstep(params->loopstep, v, params->cpu_loopstep_mulitplier));
    v -= v % L;
    const int B = max(1, v);
    const float rs = 1.0f / ((float)B * (float)B);

    const int wr = (int)(params->lumr * 16384.0f);
    const int wg = (int)(params->lumg * 16384.0f);
    const int wb = (int)(params->lumb * 16384.0f);
    const float s = params->p[1][0] + 0.001f;
    const float opacity = params->p[6][1] * 0.01f;
    const int mode = (int)params->p[6][0];
    const int blend = mode > 0 || opacity < 1.0f || params->geometry_needed != 0;
    const int pano = params->panoramamode;

    const size_t ci = ((size_t)yl * (size_t)w + (size_t)x) * 3;
    __global const ushort* sp = src + ci;
    __global ushort* dp = dst + ci;
    float a = 1.0f;
    if (blend && params->geometry_needed) {
        a = MP_calcGeometryMethodOpacity(x, yl, w, h, 7, params);
        if (a <= 0.0f) {
            dp[0] = sp[0];
            dp[1] = sp[1];
            dp[2] = sp[2];
            return;
        }
    }
    const float3 c0 = (float3)((float)sp[0] * MP_INV65535, (float)sp[1] * MP_INV65535, (float)sp[2] * MP_INV65535);

    int Y0;
    float lum0;
    float sw = 0.0f, sd = 0.0f, sy = 0.0f;
    if (!blend && B == 1) {
        Y0 = MP_TMluminance(sp, wr, wg, wb);
        lum0 = (float)Y0 * MP_INV65535;
        const int ys[3] = {max(0, y - 1), y, min(h - 1, y + 1)};
        int xs[3];
        xs[0] = pano ? (x == 0 ? w - 1 : x - 1) : max(0, x - 1);
        xs[1] = x;
        xs[2] = pano ? (x == w - 1 ? 0 : x + 1) : min(w - 1, x + 1);
        const float wc = MP_TMradialWeight(0, 0, rs) * MP_TMrangeWeight(0);
        const float wo = MP_TMradialWeight(0, 1, rs);
        const float wd = MP_TMradialWeight(1, 1, rs);
        for (int j = 0; j < 3; ++j) {
            const int r = clamp(ys[j] - yOff, 0, (int)rows - 1);
            for (int k = 0; k < 3; ++k) {
                const int Yn = MP_TMluminance(src + ((size_t)r * (size_t)w + (size_t)xs[k]) * 3, wr, wg, wb);
                const int d = abs(Y0 - Yn);
                float wt;
                if (j == 1 && k == 1)
                    wt = wc;
                else
                    wt = ((j == 1 || k == 1) ? wo : wd) * MP_TMrangeWeight(d);
                sw += wt;
                sd += wt * (float)d;
                sy += wt * (float)Yn;
            }
        }
    } else {
        lum0 = params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z;
        Y0 = MP_TMindex(lum0 * 65535.0f);
        const int y1 = pano ? (y - B < 0 ? -y : -B) : MP_TMfirstAligned(B, y, L);
        const int y2 = (y + B >= h - 1) ? h - 1 - y : B;
        for (int ky = y1; ky <= y2; ky += L) {
            const int lx = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
            const int r = clamp(y + ky - yOff, 0, (int)rows - 1);
            __global const ushort* row = src + (size_t)r * (size_t)w * 3;
            const int x1 = pano ? -lx : MP_TMfirstAligned(lx, x, L);
            const int x2 = pano ? lx : ((x + lx >= w - 1) ? w - 1 - x : lx);
            for (int kx = x1; kx <= x2; kx += L) {
                int col = x + kx;
                if (pano)
                    col = ((col % w) + w) % w;
                const int Yn = MP_TMluminance(row + (size_t)col * 3, wr, wg, wb);
                const int d = abs(Y0 - Yn);
                const float wt = MP_TMrangeWeight(d) * MP_TMradialWeight(kx, ky, rs);
                sw += wt;
                sd += wt * (float)d;
                sy += wt * (float)Yn;
            }
        }
    }
    if (!(sw > 0.0f)) {
        dp[0] = sp[0];
        dp[1] = sp[1];
        dp[2] = sp[2];
        return;
    }

    // T1, tone compression.
    const float vc = params->p[2][0] * 0.99f + 0.01f;
    float3 c0b = c0;
    if (lum0 - (1.0f - vc) > 0.0f) {
        const float t = (lum0 - (1.0f - vc)) / vc;
        const float q = (params->p[2][0] * 0.999f + 1.0f) + 0.001f;
        const float3 g = (float3)(pow((float)MP_TMindex(c0.x * 65535.0f) * MP_INV65535, q),
                                  pow((float)MP_TMindex(c0.y * 65535.0f) * MP_INV65535, q),
                                  pow((float)MP_TMindex(c0.z * 65535.0f) * MP_INV65535, q));
        c0b = t * g + (1.0f - t) * c0;
    }
    // T2, the gain.
    const float k = (1.0f / sw) * (1.0f / 65535.0f);
    const float lumsum = sy * k;
    const float lumdist = sd * k;
    const float vg = lumsum > 0.0f ? (s / lumsum) * pow(lumsum / s, lumdist + 0.05f) : 0.0f;
    float3 ce = ((1.0f - s) + s * vg) * c0b;
    // T3, T4: brightness damping and dark compression.
    const float Lce = clamp(params->lumr * ce.x + params->lumg * ce.y + params->lumb * ce.z, 0.0f, 1.0f);
    const float S = 1.0f - 0.7f * Lce;
    const float u = (0.5f - lum0) * 2.0f;
    const float u3 = u * u * u;
    const float t6 = u3 * u3;
    const float dc = 1.0f - t6;
    ce = S * dc * ce + ((1.0f - S) * dc + t6) * c0b;
    // T5, edge protection.
    if (params->tmedgeprotectmul >= 0.001f) {
        const int ei = MP_TMindex(lumdist * s * 65535.0f);
        const float e = 1.0f - pow((float)ei * MP_INV65535, params->tmedgeprotectexp) * params->tmedgeprotectmul;
        ce = e * ce + (1.0f - e) * c0b;
    }
    // T6, mask curve at the 16-bit centre luminance.
    const float m = MP_cubicSplineFromCoefficients((float)Y0 * MP_INV65535, params);
    ce = m * ce + (1.0f - m) * c0;
    // T7 / T7b.
    if (blend) {
        ce = MP_calcLayerMethodOpacity(c0, ce, mode, opacity);
        if (a < 1.0f)
            ce = MP_calcGeometryMethodBlend(c0, ce, a);
    } else {
        ce = clamp(ce, 0.0f, 1.0f);
    }
    if (isnan(ce.x) || isnan(ce.y) || isnan(ce.z)) {
        dp[0] = sp[0];
        dp[1] = sp[1];
        dp[2] = sp[2];
        return;
    }
    dp[0] = ce.x == c0.x ? sp[0] : MP_store16(ce.x);
    dp[1] = ce.y == c0.y ? sp[1] : MP_store16(ce.y);
    dp[2] = ce.z == c0.z ? sp[2] : MP_store16(ce.z);
}
#endif

#pragma OPENCL FP_CONTRACT ON

#endif

// ---- non-local means ----------------------------------------------------------
// The device forms of the CPU drivers' general steps (patch and window
// clipped to the image, the distance normalised by the weights used): the
// scaled distance is truncated to the CPU's weight-table index and the weight
// computed at that index, the spline taken at the CPU's truncated 16-bit
// luminance. Candidates are read from the strip by their image row.

// Products are not fused into their sums, so distances and luminances round
// as on the CPU.
#pragma OPENCL FP_CONTRACT OFF

inline int MP_HDqualityIndex(float position)
{
    const float q = position * 9.0f + 0.1f;
    if (!(q >= 0.0f))
        return 0;
    return q >= 9.0f ? 9 : (int)q;
}

inline int MP_HDindex(float scaled) { return scaled < 65535.0f ? (scaled > 0.0f ? (int)scaled : 0) : 65535; }

// Weight-table entry i: exp(-(i / 65535)^2 / h^2).
inline float MP_HDweight(int i, float inv)
{
    const float f = (float)i;
    return exp(-(((f * MP_INV65535) * f) * MP_INV65535) * inv);
}

inline float MP_HDspatial(int u, int v) { return exp(-(float)(u * u + v * v) * 1.0f); }

inline float MP_HDcurve(float lum, MP_PARAMS_SPACE const struct Params* p)
{
    return MP_cubicSplineFromCoefficients((float)MP_HDindex(lum * 65535.0f) * MP_INV65535, p);
}

inline float3 MP_HDpixel(__global const ushort* src, int w, int x, int row)
{
    __global const ushort* q = src + ((size_t)row * (size_t)w + (size_t)x) * 3;
    return (float3)((float)q[0] * MP_INV65535, (float)q[1] * MP_INV65535, (float)q[2] * MP_INV65535);
}

// The tail of both twins: the area-mask opacity m was taken before; a
// channel left at its source value keeps its sample.
inline void MP_HDstore(__global const ushort* sp, __global ushort* dp, float3 S, float3 M, int blend, int mode,
                       float opacity, float m)
{
    if (blend) {
        M = MP_calcLayerMethodOpacity(S, M, mode, opacity);
        if (m < 1.0f)
            M = MP_calcGeometryMethodBlend(S, M, m);
    } else {
        M = clamp(M, 0.0f, 1.0f);
    }
    dp[0] = M.x == S.x ? sp[0] : MP_store16(M.x);
    dp[1] = M.y == S.y ? sp[1] : MP_store16(M.y);
    dp[2] = M.z == S.z ? sp[2] : MP_store16(M.z);
}

// The luminance estimate of pixel (x, y) over its clipped window: the
// weighted colour sum in *sum and the weight sum as the result.
inline float MP_HDlumEstimate(__global const ushort* src, int W, int H, int x, int y, int yOff, int last, int K,
                              int L, float inv, MP_PARAMS_SPACE const struct Params* params, float3* sum)
{
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const int kx0 = max(0, x - K) - x, kx1 = min(W - 1, x + K) - x;
    const int ky0 = max(0, y - K) - y, ky1 = min(H - 1, y + K) - y;
    float sw = 0.0f;
    for (int v = ky0; v <= ky1; ++v) {
        const int r2 = K - abs(v);
        for (int u = max(kx0, -r2); u <= min(kx1, r2); ++u)
            sw += MP_HDspatial(u, v);
    }
    const float scale = 65535.0f / sw;
    float3 acc = (float3)(0.0f, 0.0f, 0.0f);
    float Z = 0.0f;
    const int dy0 = max(0, y + ky0 - L) - (y + ky0), dy1 = min(H - 1, y + ky1 + L) - (y + ky1);
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int r = L - abs(dy);
        const int dx0 = max(-r, -(x + kx0)), dx1 = min(r, W - 1 - x - kx1);
        for (int dx = dx0; dx <= dx1; ++dx) {
            float sd = 0.0f;
            for (int v = ky0; v <= ky1; ++v) {
                const int r2 = K - abs(v);
                const int prow = clamp(y + v - yOff, 0, last), crow = clamp(y + dy + v - yOff, 0, last);
                for (int u = max(kx0, -r2); u <= min(kx1, r2); ++u) {
                    const float3 a = MP_HDpixel(src, W, x + dx + u, crow);
                    const float3 b = MP_HDpixel(src, W, x + u, prow);
                    const float d = ((lg * a.y + lr * a.x) + lb * a.z) - ((lg * b.y + lr * b.x) + lb * b.z);
                    sd += MP_HDspatial(u, v) * (d * d);
                }
            }
            const float wt = MP_HDweight(MP_HDindex(scale * sd), inv);
            const float3 c = MP_HDpixel(src, W, x + dx, clamp(y + dy - yOff, 0, last));
            acc.x += wt * c.x;
            acc.y += wt * c.y;
            acc.z += wt * c.z;
            Z += wt;
        }
    }
    *sum = acc;
    return Z;
}

// One pixel of the luminance twins: the estimate over the window of patch
// radius K and search radius L, then the denoise tail (the pixel moved
// towards the estimate by the spline) or the sharpen tail (pushed away from
// it by 1.2 of their difference, mixed with it by the spline).
inline void MP_HDlumPixel(__global const ushort* src, __global ushort* dst, uint width, uint rows,
                          MP_PARAMS_SPACE const struct Params* params, int K, int L, int sharpen)
{
    const int x = (int)get_global_id(0);
    const int yl = (int)get_global_id(1);
    const int W = (int)width;
    if (x >= W || yl >= (int)rows)
        return;
    const int H = params->height;
    const int yOff = params->y_offset;
    const int y = yl + yOff;
    const int last = (int)rows - 1;

    const float s = params->p[0][0];
    const float psf = params->previewscalingfactor;
    const float h = (1.0f - pow(1.0f - psf, 0.5f)) * ((s * s * psf) * 0.09f) + 0.000001f;
    const float inv = 1.0f / (h * h);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    const int blend = mode > 0 || opacity < 1.0f || params->geometry_needed != 0;

    const size_t ci = ((size_t)yl * (size_t)W + (size_t)x) * 3;
    __global const ushort* sp = src + ci;
    __global ushort* dp = dst + ci;
    float m = 1.0f;
    if (params->geometry_needed) {
        m = MP_calcGeometryMethodOpacity(x, yl, W, H, 4, params);
        if (!(m > 0.0f)) {
            dp[0] = sp[0];
            dp[1] = sp[1];
            dp[2] = sp[2];
            return;
        }
    }
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float3 S = MP_HDpixel(src, W, x, yl);
    float3 sum;
    const float Z = MP_HDlumEstimate(src, W, H, x, y, yOff, last, K, L, inv, params, &sum);
    if (!(Z > 0.0f)) {
        dp[0] = sp[0];
        dp[1] = sp[1];
        dp[2] = sp[2];
        return;
    }
    const float vs = MP_HDcurve((lg * S.y + lr * S.x) + lb * S.z, params);
    float3 M;
    if (sharpen) {
        const float iz = 1.0f / Z;
        const float3 N = (float3)(sum.x * iz, sum.y * iz, sum.z * iz);
        const float3 t = (float3)(2.0f * S.x - N.x, 2.0f * S.y - N.y, 2.0f * S.z - N.z);
        const float3 u = (float3)(t.x + 0.2f * (t.x - S.x), t.y + 0.2f * (t.y - S.y), t.z + 0.2f * (t.z - S.z));
        M = (float3)(u.x * vs + (1.0f - vs) * S.x, u.y * vs + (1.0f - vs) * S.y, u.z * vs + (1.0f - vs) * S.z);
    } else {
        const float vz = vs / Z;
        M = (float3)((1.0f - vs) * S.x + vz * sum.x, (1.0f - vs) * S.y + vz * sum.y,
                     (1.0f - vs) * S.z + vz * sum.z);
    }
    MP_HDstore(sp, dp, S, M, blend, mode, opacity, m);
}

#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(MP_KERNEL_ARGS)
{
    const int q = MP_HDqualityIndex(params->p[1][0]);
    MP_HDlumPixel(src, dst, width, rows, params, q < 2 ? 1 : 2, q + 1, 0);
}
#endif

// The U2HD search radius: (position x 49 + 1) + 0.001, bounded to 1..50.
inline int MP_HDu2Radius(float position)
{
    const float v = (position * 49.0f + 1.0f) + 0.001f;
    if (!(v >= 1.0f))
        return 1;
    return v >= 50.0f ? 50 : (int)v;
}

__kernel void MP_calcPixelU2HDLumSharpen(MP_KERNEL_ARGS)
{
    MP_HDlumPixel(src, dst, width, rows, params, 2, MP_HDu2Radius(params->p[1][0]), 1);
}

#ifndef CL_DISABLE_PixelDeNoiseHD
__kernel void MP_calcPixelDeNoiseHD(MP_KERNEL_ARGS)
{
    const int x = (int)get_global_id(0);
    const int yl = (int)get_global_id(1);
    const int W = (int)width;
    if (x >= W || yl >= (int)rows)
        return;
    const int H = params->height;
    const int yOff = params->y_offset;
    const int y = yl + yOff;
    const int last = (int)rows - 1;

    const int q = MP_HDqualityIndex(params->p[1][0]);
    const int K = q < 2 ? 1 : 2;
    const int L = q + 1;
    const float s = params->p[0][0];
    const float psf = params->previewscalingfactor;
    const float h = 0.000001f + 0.27f * (s * s) * psf * (1.0f - pow(1.0f - psf, 0.5f));
    const float inv = 1.0f / (h * h);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    const int blend = mode > 0 || opacity < 1.0f || params->geometry_needed != 0;

    const size_t ci = ((size_t)yl * (size_t)W + (size_t)x) * 3;
    __global const ushort* sp = src + ci;
    __global ushort* dp = dst + ci;
    float m = 1.0f;
    if (params->geometry_needed) {
        m = MP_calcGeometryMethodOpacity(x, yl, W, H, 4, params);
        if (!(m > 0.0f)) {
            dp[0] = sp[0];
            dp[1] = sp[1];
            dp[2] = sp[2];
            return;
        }
    }
    const float3 P = MP_HDpixel(src, W, x, yl);

    const int kx0 = max(0, x - K) - x, kx1 = min(W - 1, x + K) - x;
    const int ky0 = max(0, y - K) - y, ky1 = min(H - 1, y + K) - y;
    float sw = 0.0f;
    for (int v = ky0; v <= ky1; ++v) {
        const int r2 = K - abs(v);
        for (int u = max(kx0, -r2); u <= min(kx1, r2); ++u)
            sw += MP_HDspatial(u, v);
    }
    float3 num = (float3)(0.0f, 0.0f, 0.0f);
    float3 den = (float3)(0.0f, 0.0f, 0.0f);
    const int dy0 = max(0, y + ky0 - L) - (y + ky0), dy1 = min(H - 1, y + ky1 + L) - (y + ky1);
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int r = L - abs(dy);
        const int dx0 = max(-r, -(x + kx0)), dx1 = min(r, W - 1 - x - kx1);
        for (int dx = dx0; dx <= dx1; ++dx) {
            float3 sd = (float3)(0.0f, 0.0f, 0.0f);
            for (int v = ky0; v <= ky1; ++v) {
                const int r2 = K - abs(v);
                const int prow = clamp(y + v - yOff, 0, last), crow = clamp(y + dy + v - yOff, 0, last);
                for (int u = max(kx0, -r2); u <= min(kx1, r2); ++u) {
                    const float3 d = MP_HDpixel(src, W, x + dx + u, crow) - MP_HDpixel(src, W, x + u, prow);
                    const float g = MP_HDspatial(u, v);
                    sd.x += g * (d.x * d.x);
                    sd.y += g * (d.y * d.y);
                    sd.z += g * (d.z * d.z);
                }
            }
            const float3 wt = (float3)(MP_HDweight(MP_HDindex(sd.x / sw * 65535.0f), inv),
                                       MP_HDweight(MP_HDindex(sd.y / sw * 65535.0f), inv),
                                       MP_HDweight(MP_HDindex(sd.z / sw * 65535.0f), inv));
            const float3 c = MP_HDpixel(src, W, x + dx, clamp(y + dy - yOff, 0, last));
            num.x += wt.x * c.x;
            num.y += wt.y * c.y;
            num.z += wt.z * c.z;
            den += wt;
        }
    }
    if (!(den.x > 0.0f && den.y > 0.0f && den.z > 0.0f)) {
        dp[0] = sp[0];
        dp[1] = sp[1];
        dp[2] = sp[2];
        return;
    }
    const float vs = MP_HDcurve(params->lumr * P.x + params->lumg * P.y + params->lumb * P.z, params);
    const float3 M = (float3)(vs * (num.x / den.x) + (1.0f - vs) * P.x, vs * (num.y / den.y) + (1.0f - vs) * P.y,
                              vs * (num.z / den.z) + (1.0f - vs) * P.z);
    MP_HDstore(sp, dp, P, M, blend, mode, opacity, m);
}
#endif

#pragma OPENCL FP_CONTRACT ON

// ---- 3 x 3 median ---------------------------------------------------------------
// The device form of the CPU median workers: the same window (rows clamped
// to the image, columns clamped or wrapped in panorama mode), the exact
// per-channel median by the 19-exchange network, the strength mix on 16-bit
// values (plain) or on 0..1 (blending), the spline at the CPU's truncated
// 16-bit luminance.

// Products are not fused into their sums, so the luminance that indexes the
// spline and the mixes round as on the CPU.
#pragma OPENCL FP_CONTRACT OFF

#define MP_MEDIAN_EXCHANGE(i, j)                                                                             \
    {                                                                                                        \
        const int t = min(v[i], v[j]);                                                                       \
        v[j] = max(v[i], v[j]);                                                                              \
        v[i] = t;                                                                                            \
    }

inline int MP_median9(int v[9])
{
    MP_MEDIAN_EXCHANGE(1, 2) MP_MEDIAN_EXCHANGE(4, 5) MP_MEDIAN_EXCHANGE(7, 8) MP_MEDIAN_EXCHANGE(0, 1)
    MP_MEDIAN_EXCHANGE(3, 4) MP_MEDIAN_EXCHANGE(6, 7) MP_MEDIAN_EXCHANGE(1, 2) MP_MEDIAN_EXCHANGE(4, 5)
    MP_MEDIAN_EXCHANGE(7, 8) MP_MEDIAN_EXCHANGE(0, 3) MP_MEDIAN_EXCHANGE(5, 8) MP_MEDIAN_EXCHANGE(4, 7)
    MP_MEDIAN_EXCHANGE(3, 6) MP_MEDIAN_EXCHANGE(1, 4) MP_MEDIAN_EXCHANGE(2, 5) MP_MEDIAN_EXCHANGE(4, 7)
    MP_MEDIAN_EXCHANGE(4, 2) MP_MEDIAN_EXCHANGE(6, 4) MP_MEDIAN_EXCHANGE(4, 2)
    return v[4];
}

inline int MP_medianIndex(float v) { return v < 65535.0f ? (v > 0.0f ? (int)v : 0) : 65535; }

__kernel void MP_calcPixelDeNoiseMedian(MP_KERNEL_ARGS)
{
    const int x = (int)get_global_id(0);
    const int yl = (int)get_global_id(1);
    const int W = (int)width;
    if (x >= W || yl >= (int)rows)
        return;
    const int H = params->height;
    const int yOff = params->y_offset;
    const int y = yl + yOff;
    const int last = (int)rows - 1;
    const int pano = params->panoramamode;

    const float S = params->p[0][0];
    const int mode = (int)params->p[2][0];
    const float opacity = params->p[2][1] * 0.01f;
    const int blend = mode > 0 || opacity < 1.0f || params->geometry_needed != 0;

    const size_t ci = ((size_t)yl * (size_t)W + (size_t)x) * 3;
    __global const ushort* sp = src + ci;
    __global ushort* dp = dst + ci;
    float m = 1.0f;
    if (params->geometry_needed) {
        m = MP_calcGeometryMethodOpacity(x, yl, W, H, 3, params);
        if (!(m > 0.0f)) {
            dp[0] = sp[0];
            dp[1] = sp[1];
            dp[2] = sp[2];
            return;
        }
    }
    const int rs[3] = {clamp(max(0, y - 1) - yOff, 0, last), yl, clamp(min(H - 1, y + 1) - yOff, 0, last)};
    const int cs[3] = {pano ? (x == 0 ? W - 1 : x - 1) : max(0, x - 1), x,
                       pano ? (x + 1 >= W ? 0 : x + 1) : min(W - 1, x + 1)};
    int med[3];
    for (int ch = 0; ch < 3; ++ch) {
        int v[9];
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                v[3 * r + k] = src[((size_t)rs[r] * (size_t)W + (size_t)cs[k]) * 3 + ch];
        med[ch] = MP_median9(v);
    }
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    if (!blend) {
        const float c0 = (float)sp[0], c1 = (float)sp[1], c2 = (float)sp[2];
        const int Y = MP_medianIndex(lr * c0 + lg * c1 + lb * c2);
        const float s = MP_cubicSplineFromCoefficients((float)Y * MP_INV65535, params);
        const float a0 = (float)med[0] * S + (1.0f - S) * c0;
        const float a1 = (float)med[1] * S + (1.0f - S) * c1;
        const float a2 = (float)med[2] * S + (1.0f - S) * c2;
        dp[0] = (ushort)(int)(s * a0 + (1.0f - s) * c0);
        dp[1] = (ushort)(int)(s * a1 + (1.0f - s) * c1);
        dp[2] = (ushort)(int)(s * a2 + (1.0f - s) * c2);
        return;
    }
    const float3 c = (float3)((float)sp[0] * MP_INV65535, (float)sp[1] * MP_INV65535, (float)sp[2] * MP_INV65535);
    const int Y = MP_medianIndex((lr * c.x + lg * c.y + lb * c.z) * 65535.0f);
    const float s = MP_cubicSplineFromCoefficients((float)Y * MP_INV65535, params);
    const float3 a = (float3)((float)med[0] * S * MP_INV65535 + (1.0f - S) * c.x,
                              (float)med[1] * S * MP_INV65535 + (1.0f - S) * c.y,
                              (float)med[2] * S * MP_INV65535 + (1.0f - S) * c.z);
    float3 r = (float3)(s * a.x + (1.0f - s) * c.x, s * a.y + (1.0f - s) * c.y, s * a.z + (1.0f - s) * c.z);
    r = MP_calcLayerMethodOpacity(c, r, mode, opacity);
    if (m < 1.0f)
        r = MP_calcGeometryMethodBlend(c, r, m);
    dp[0] = MP_store16(r.x);
    dp[1] = MP_store16(r.y);
    dp[2] = MP_store16(r.z);
}

#pragma OPENCL FP_CONTRACT ON

// ---- bilateral window denoise -----------------------------------------------------
// The device forms of the CPU colour-cloud, banding and colour-denoise
// workers: the CPU's kernel size, loop step and grids, the 14-bit plane
// luminance of every sample, the radial weight at the CPU's truncated table
// index, the range weight of the CPU's tables (colour denoise's mirrored one
// step lower for negative differences), the spline at the CPU's truncated
// 16-bit luminance. Rows are clamped in panorama mode, never wrapped; the
// strip's rows are found through y_offset. An empty window keeps the pixel.

// Products are not fused into their sums, so weights and sums round as on the CPU.
#pragma OPENCL FP_CONTRACT OFF

inline int MP_TMindexWIN(float v) { return v >= 65535.0f ? 65535 : (v > 0.0f ? (int)v : 0); }

inline int MP_WINsize(float v) { return !(v > 0.0f) ? 0 : (v >= 500.0f ? 500 : (int)v); }

inline int MP_WINfirst(int size, int pos, int step)
{
    if (pos - size >= 0)
        return -size;
    return -size + ((size - pos + step - 1) / step) * step;
}

inline int MP_WINplane(__global const ushort* p, int wr, int wg, int wb)
{
    return (int)((ushort)(((int)p[0] * wr + (int)p[1] * wg + (int)p[2] * wb) >> 14));
}

// Sums of the window of image pixel (x, y) around the centre luminance c:
// s[0] weights, s[1] weighted differences, s[2..4] weighted channels.
void MP_WINwalk(__global const ushort* src, int W, int rows, int yOff, int H, int x, int y, int c, int g, int h,
                float rs, int isSigned, MP_PARAMS_SPACE const struct Params* p, float s[5])
{
    const int wr = (int)(p->lumr * 16384.0f), wg = (int)(p->lumg * 16384.0f), wb = (int)(p->lumb * 16384.0f);
    const int pano = p->panoramamode;
    const int r1 = y + g >= H - 1 ? H - 1 - y : g;
    const int r0 = pano ? (y - g < 0 ? -y : -g) : MP_WINfirst(g, y, h);
    for (int i = 0; i < 5; ++i)
        s[i] = 0.0f;
    for (int ky = r0; ky <= r1; ky += h) {
        const int L = clamp((int)p->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
        const int row = clamp(y + ky - yOff, 0, rows - 1);
        __global const ushort* line = src + (size_t)row * (size_t)W * 3;
        const int k0 = pano ? -L : MP_WINfirst(L, x, h);
        const int k1 = pano ? L : min(L, W - 1 - x);
        for (int kx = k0; kx <= k1; kx += h) {
            int col = x + kx;
            if (pano) {
                col %= W;
                if (col < 0)
                    col += W;
            }
            __global const ushort* q = line + (size_t)col * 3;
            const int n = MP_WINplane(q, wr, wg, wb);
            const float ri = (float)(kx * kx + ky * ky) * rs;
            const float radial = exp(-(float)(ri < 65535.0f ? (int)ri : 65535) / 65535.0f);
            float range;
            if (isSigned) {
                const int d = n - c;
                range = 1.0f / ((float)(d >= 0 ? d : -d - 1) * (1.0f / 65535.0f) + 0.001f);
            } else {
                range = 1.0f / ((float)abs(c - n) * (1.0f / 65535.0f) + 0.010000001f);
            }
            const float w = range * radial;
            if (!isSigned)
                s[1] += w * (float)abs(c - n);
            s[0] += w;
            s[2] += w * (float)q[0];
            s[3] += w * (float)q[1];
            s[4] += w * (float)q[2];
        }
    }
}

inline float MP_WINcurve(int c, MP_PARAMS_SPACE const struct Params* p)
{
    return MP_cubicSplineFromCoefficients((float)clamp(c, 0, 65535) * MP_INV65535, p);
}

// kind 0: colour clouds, 1: banding, 2: colour denoise.
void MP_WINpixel(__global const ushort* src, __global ushort* dst, uint width, uint rows,
                 MP_PARAMS_SPACE const struct Params* p, int kind)
{
    const int x = (int)get_global_id(0);
    const int yl = (int)get_global_id(1);
    const int W = (int)width;
    if (x >= W || yl >= (int)rows)
        return;
    const int H = p->height;
    const int yOff = p->y_offset;
    const int y = yl + yOff;
    int g, h;
    if (kind == 2) {
        const int f0 = MP_WINsize(p->p[0][0] * 50.0f / 3.0f * p->previewscalingfactor * p->unit_kernel_multiplier);
        g = max(1, f0 - f0 % 4);
        h = g == 1 ? 1 : 4;
    } else {
        const int g0 = MP_WINsize(p->p[0][0] * 500.0f * p->previewscalingfactor * p->unit_kernel_multiplier);
        h = max(1, MP_calcLoopstep(p->loopstep, g0, p->cpu_loopstep_mulitplier));
        g = max(1, g0 - g0 % h);
    }
    const float rs = 65535.0f / (2.0f * (float)g * (float)g);
    const float s = p->p[1][0];
    const int mode = (int)p->p[3][0];
    const float opacity = p->p[3][1] * 0.01f;
    const int blend = mode > 0 || opacity < 1.0f || p->geometry_needed != 0;

    const size_t ci = ((size_t)yl * (size_t)W + (size_t)x) * 3;
    __global const ushort* sp = src + ci;
    __global ushort* dp = dst + ci;
    float a = 1.0f;
    if (p->geometry_needed) {
        a = MP_calcGeometryMethodOpacity(x, yl, W, H, 4, p);
        if (!(a > 0.0f)) {
            dp[0] = sp[0];
            dp[1] = sp[1];
            dp[2] = sp[2];
            return;
        }
    }
    const int wr = (int)(p->lumr * 16384.0f), wg = (int)(p->lumg * 16384.0f), wb = (int)(p->lumb * 16384.0f);
    const float3 S = (float3)((float)sp[0] * MP_INV65535, (float)sp[1] * MP_INV65535, (float)sp[2] * MP_INV65535);
    const float lum0 = p->lumr * S.x + p->lumg * S.y + p->lumb * S.z;
    const int c = (blend && kind != 2) ? clamp(MP_TMindexWIN(lum0 * 65535.0f), 0, 65535) : MP_WINplane(sp, wr, wg, wb);
    float sums[5];
    MP_WINwalk(src, W, (int)rows, yOff, H, x, y, c, g, h, rs, kind == 2, p, sums);
    if (!(sums[0] > 0.0f)) {
        dp[0] = sp[0];
        dp[1] = sp[1];
        dp[2] = sp[2];
        return;
    }
    const float A[3] = {sums[2] / sums[0], sums[3] / sums[0], sums[4] / sums[0]};
    const float m = MP_WINcurve(c, p);
    const float v[3] = {(float)sp[0], (float)sp[1], (float)sp[2]};
    float M[3];
    if (kind == 2) {
        if (!blend) {
            const float k = (float)c / (p->lumr * A[0] + p->lumg * A[1] + p->lumb * A[2] + 0.001f) * s * m;
            const float keep = (1.0f - m) + (1.0f - s) * m;
            for (int ch = 0; ch < 3; ++ch) {
                const float r = v[ch] * keep + k * A[ch];
                dst[ci + ch] = (ushort)(int)(r < 65535.0f ? r : 65535.0f);
            }
            return;
        }
        const float A1[3] = {A[0] * (1.0f / 65535.0f), A[1] * (1.0f / 65535.0f), A[2] * (1.0f / 65535.0f)};
        const float q = s * ((float)c / 65535.0f) / (p->lumr * A1[0] + p->lumg * A1[1] + p->lumb * A1[2] + 0.001f);
        const float Sv[3] = {S.x, S.y, S.z};
        for (int ch = 0; ch < 3; ++ch) {
            M[ch] = fmin(1.0f, A1[ch] * q + (1.0f - s) * Sv[ch]);
            if (m < 1.0f)
                M[ch] = m * M[ch] + (1.0f - m) * Sv[ch];
        }
    } else {
        const float mean = sums[1] / sums[0] * 32.0f;
        const int t = mean < 65535.0f ? (int)mean : 65535;
        const float xt = (float)t * (1.0f / 65535.0f);
        float P;
        if (kind == 0) {
            const float q = pow(xt, 0.05f + 1.95f * s);
            P = q * q;
        } else {
            P = pow(xt, 0.05f + 1.45f * s);
        }
        if (!blend) {
            if (kind == 1) {
                for (int ch = 0; ch < 3; ++ch)
                    dst[ci + ch] = (ushort)(int)(v[ch] * ((1.0f - m) + m * P) + A[ch] * (1.0f - P) * m);
                return;
            }
            float N[3];
            for (int ch = 0; ch < 3; ++ch)
                N[ch] = P * v[ch] + (1.0f - P) * A[ch];
            const float k = m * (float)c / (p->lumr * N[0] + p->lumg * N[1] + p->lumb * N[2] + 0.001f);
            for (int ch = 0; ch < 3; ++ch) {
                const float r = (1.0f - m) * v[ch] + k * N[ch];
                dst[ci + ch] = (ushort)(int)(r < 65535.0f ? r : 65535.0f);
            }
            return;
        }
        const float Sv[3] = {S.x, S.y, S.z};
        float N[3];
        for (int ch = 0; ch < 3; ++ch)
            N[ch] = P * Sv[ch] + (1.0f - P) * (A[ch] * (1.0f / 65535.0f));
        if (kind == 0) {
            const float den = p->lumr * N[0] + p->lumg * N[1] + p->lumb * N[2] + 0.001f;
            for (int ch = 0; ch < 3; ++ch)
                N[ch] = fmin(1.0f, N[ch] * lum0 / den);
        }
        for (int ch = 0; ch < 3; ++ch)
            M[ch] = m * N[ch] + (1.0f - m) * Sv[ch];
    }
    float3 r = MP_calcLayerMethodOpacity(S, (float3)(M[0], M[1], M[2]), mode, opacity);
    if (a < 1.0f)
        r = MP_calcGeometryMethodBlend(S, r, a);
    dp[0] = MP_store16(r.x);
    dp[1] = MP_store16(r.y);
    dp[2] = MP_store16(r.z);
}

__kernel void MP_calcPixelColorClouds(MP_KERNEL_ARGS) { MP_WINpixel(src, dst, width, rows, params, 0); }
__kernel void MP_calcPixelDeNoiseBanding(MP_KERNEL_ARGS) { MP_WINpixel(src, dst, width, rows, params, 1); }
__kernel void MP_calcPixelDeNoiseColor(MP_KERNEL_ARGS) { MP_WINpixel(src, dst, width, rows, params, 2); }

#pragma OPENCL FP_CONTRACT ON

// ---- warp streaks -------------------------------------------------------------
// The ray, sample count, step and glow of the CPU driver, on the same single-
// precision operands. The masking curve is evaluated at the luminance index
// the CPU uses for its table, so both read the same curve value. The twin needs
// the whole image (its rays reach far beyond any strip margin).

#pragma OPENCL FP_CONTRACT OFF

// The last step of the artistic twins: the effect e laid over the source S
// by the layer mode and opacity of the combo slot and the area masks of the
// geometry slot, stored truncated.
void MP_ARTstore(__global ushort* dst, float3 S, float3 e, int x, int yb, int W, int H, int comboSlot,
                 int geometrySlot, MP_PARAMS_SPACE const struct Params* params)
{
    const float modeValue = params->p[comboSlot][0];
    const int mode = modeValue >= 1.0f ? (modeValue >= 1000.0f ? 1000 : (int)modeValue) : 0;
    const float a = MP_calcGeometryMethodOpacity(x, yb, W, H, geometrySlot, params);
    float3 M = S;
    if (a > 0.0f) {
        M = MP_calcLayerMethodOpacity(S, e, mode, params->p[comboSlot][1] * 0.01f);
        if (a < 1.0f)
            M = MP_calcGeometryMethodBlend(S, M, a);
    }
    M = clamp(M, 0.0f, 1.0f);
    __global ushort* dp = dst + ((size_t)yb * W + x) * 3;
    dp[0] = MP_store16(M.x);
    dp[1] = MP_store16(M.y);
    dp[2] = MP_store16(M.z);
}

inline float MP_WARPslider(float v) { return v > 0.0f ? fmin(v, 1.0f) : 0.0f; }

inline float MP_WARPcentre(int size, float fraction)
{
    const float c = (float)size * fraction;
    if (!(c > 0.0f))
        return 0.0f;
    return c >= (float)size ? (float)(size - 1) : c;
}

#ifndef CL_DISABLE_PixelWarp
__kernel void MP_calcPixelWarp(MP_KERNEL_ARGS)
{
    const int x = (int)get_global_id(0);
    const int yb = (int)get_global_id(1);
    const int W = (int)width, rows_ = (int)rows;
    if (x >= W || yb >= rows_)
        return;
    const int H = params->height;
    const int yOff = params->y_offset;
    const int y = yb + yOff;
    const float L0 = MP_WARPslider(params->p[0][0]) * 500.0f + 1.0f;
    const int Lp = max(1, (int)(L0 * 10.0f));
    const float g = MP_WARPslider(params->p[1][0]);
    const float cx = MP_WARPcentre(W, params->p[2][0]);
    const float cy = MP_WARPcentre(H, params->p[2][1]);
    const float fw = (float)W, fh = (float)H;
    const float diag = sqrt(fw * fw + fh * fh);

    __global const ushort* sp = src + ((size_t)yb * W + x) * 3;
    const float dx = cx - (float)x, dy = cy - (float)y;
    const float dist = sqrt(dx * dx + dy * dy);
    const int n = (int)((float)Lp / diag * dist);
    const int N = max(1, n);
    int s0 = sp[0], s1 = sp[1], s2 = sp[2];
    if (n > 1) {
        const float f = (float)Lp * 0.0003f / (float)N;
        float px = (float)x, py = (float)y;
        for (int i = 1; i < n; ++i) {
            px += (cx - px) * f;
            py += (cy - py) * f;
            const int row = clamp((int)py - yOff, 0, rows_ - 1);
            __global const ushort* q = src + ((size_t)row * W + (int)px) * 3;
            s0 += q[0];
            s1 += q[1];
            s2 += q[2];
        }
    }
    const float3 S = (float3)((float)sp[0] * MP_INV65535, (float)sp[1] * MP_INV65535, (float)sp[2] * MP_INV65535);
    const float lum = params->lumr * S.x + params->lumg * S.y + params->lumb * S.z;
    const float scaled = lum * 65535.0f;
    const int index = scaled >= 65535.0f ? 65535 : (scaled > 0.0f ? (int)scaled : 0);
    const float v = MP_cubicSplineFromCoefficients((float)index * MP_INV65535, params);
    const float3 m = (float3)((float)s0 / (float)N / 65535.0f, (float)s1 / (float)N / 65535.0f,
                              (float)s2 / (float)N / 65535.0f);
    const float3 q = fmin((float3)(1.0f, 1.0f, 1.0f), (m * m + S * S) * 0.707f);
    const float3 streak = g * q + (1.0f - g) * m;
    const float3 e = v * streak + (1.0f - v) * S;

    MP_ARTstore(dst, S, e, x, yb, W, H, 4, 5, params);
}
#endif

#pragma OPENCL FP_CONTRACT ON

// ---- foil relief --------------------------------------------------------------
// The CPU driver's arithmetic per work item: the 14-bit luminance of every
// window sample as a float, the signed and absolute distance weights
// ks / (|j| + 1), the row half-widths of the record, the cosine quantised to
// 1/65535 before the boosted power. Rows never wrap; columns wrap in panorama
// mode. Rows outside the uploaded block are read at its edge.

#pragma OPENCL FP_CONTRACT OFF

inline float MP_PLAlum(__global const ushort* p, uint kr, uint kg, uint kb)
{
    return (float)(((int)((uint)p[0] * kr + (uint)p[1] * kg + (uint)p[2] * kb)) >> 14) * MP_INV65535;
}

#ifndef CL_DISABLE_PixelPlastics
__kernel void MP_calcPixelPlastics(MP_KERNEL_ARGS)
{
    const int x = (int)get_global_id(0);
    const int yb = (int)get_global_id(1);
    const int W = (int)width, B = (int)rows;
    if (x >= W || yb >= B)
        return;
    const int H = params->height;
    const int yOff = params->y_offset;
    const int y = yb + yOff;
    const float kf = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int ks = !(kf >= 1.0f) ? 1 : (kf >= (float)MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : (int)kf);
    const float P = params->p[1][0] * 2.0f + 0.001f;
    const float Lx = (params->p[2][0] - 0.5f) * 1.0f, Ly = (params->p[2][1] - 0.5f) * 1.0f, Lz = 0.1f;
    const float len = sqrt(Lx * Lx + Ly * Ly + Lz * Lz);
    const uint kr = (uint)(int)(params->lumr * 16384.0f), kg = (uint)(int)(params->lumg * 16384.0f),
               kb = (uint)(int)(params->lumb * 16384.0f);
    const int pano = params->panoramamode;

    __global const ushort* sp = src + ((size_t)yb * W + x) * 3;
    const float Lc = MP_PLAlum(sp, kr, kg, kb);
    float sx = 0.0f, sy = 0.0f, ax = 0.0f, ay = 0.0f;
    const int k0 = max(-ks, -y), k1 = min(ks, H - 1 - y);
    for (int ky = k0; ky <= k1; ++ky) {
        const int n = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
        __global const ushort* line = src + (size_t)clamp(yb + ky, 0, B - 1) * W * 3;
        const float wy = ky == 0 ? 0.0f : (ky > 0 ? 1.0f : -1.0f) * ((float)ks / (float)(abs(ky) + 1));
        const float ay1 = ky == 0 ? 0.0f : (float)ks / (float)(abs(ky) + 1);
        const int x0 = pano ? -n : max(-n, -x), x1 = pano ? n : min(n, W - 1 - x);
        for (int kx = x0; kx <= x1; ++kx) {
            int col = x + kx;
            if (col < 0 || col >= W) {
                col %= W;
                if (col < 0)
                    col += W;
            }
            const float d = Lc - MP_PLAlum(line + (size_t)col * 3, kr, kg, kb);
            const float a = kx == 0 ? 0.0f : (float)ks / (float)(abs(kx) + 1);
            sx += d * (kx < 0 ? -a : a);
            sy += d * wy;
            ax += a;
        }
        ay += (float)(x1 - x0 + 1) * ay1;
    }
    const float gx = ax > 0.0f ? sx * 10.0f / ax : sx;
    const float gy = ay > 0.0f ? sy * 10.0f / ay : sy;
    const float cosine = (gx * Lx + gy * Ly + Lz) / (sqrt(gx * gx + gy * gy + 1.0f) * len);
    const float q = fabs(cosine * 65535.0f);
    const int index = q >= 65535.0f ? 65535 : (q > 0.0f ? (int)q : 0);
    const float t = pow((float)index * MP_INV65535, P) * (1.0f + P / 2.0f);

    const float3 S = (float3)((float)sp[0] * MP_INV65535, (float)sp[1] * MP_INV65535, (float)sp[2] * MP_INV65535);
    const float3 e = fmax(S, (float3)(t, t, t));
    MP_ARTstore(dst, S, e, x, yb, W, H, 3, 4, params);
}
#endif

#pragma OPENCL FP_CONTRACT ON

// ---- colour space conversion and chromatic aberration -------------------------------
// The device forms of the CPU colour drivers of the same names. The
// conversion is the CPU's integer arithmetic (same coefficients, shifts,
// 64-bit sums and clamp), so both give the same bits. The aberration reads
// the 14-bit plane luminance of every sample, the CPU's range weight (a
// darker neighbour weighs as a difference one smaller), the spatial weight
// at the CPU's truncated exponential index (exp(-1) beyond the radius), the
// record's row half-widths; rows are clipped to the image, columns wrap in
// panorama mode. The strip's rows are found through y_offset.

#pragma OPENCL FP_CONTRACT OFF

#define MP_CSC_COEFFICIENT_LIMIT 1048576.0f

// (int)(m x 1024), held to +-2^20, NaN 0: as the CPU driver.
inline long MP_CSCcoefficient(float m)
{
    const float v = m * 1024.0f;
    if (isnan(v))
        return 0;
    return (long)(int)clamp(v, -MP_CSC_COEFFICIENT_LIMIT, MP_CSC_COEFFICIENT_LIMIT);
}

inline ushort MP_CSCstore(long v) { return (ushort)(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

#ifndef CL_DISABLE_PixelColorSpaceConversion
__kernel void MP_calcPixelColorSpaceConversion(MP_KERNEL_ARGS)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= width || y >= rows)
        return;
    long a[9], b[9];
    for (int i = 0; i < 9; ++i) {
        a[i] = MP_CSCcoefficient(params->p[3][i]);
        b[i] = MP_CSCcoefficient(params->p[4][i]);
    }
    const size_t i = ((size_t)y * width + x) * 3;
    const long R = src[i], G = src[i + 1], B = src[i + 2];
    const long X = (a[0] * R + a[1] * G + a[2] * B) >> 8;
    const long Y = (a[3] * R + a[4] * G + a[5] * B) >> 8;
    const long Z = (a[6] * R + a[7] * G + a[8] * B) >> 8;
    dst[i] = MP_CSCstore((b[0] * X + b[1] * Y + b[2] * Z) >> 12);
    dst[i + 1] = MP_CSCstore((b[3] * X + b[4] * Y + b[5] * Z) >> 12);
    dst[i + 2] = MP_CSCstore((b[6] * X + b[7] * Y + b[8] * Z) >> 12);
}
#endif

// The plane luminance: 32-bit products that wrap as on the CPU, the
// arithmetic shift, the low 16 bits.
inline int MP_CAluminance(__global const ushort* p, uint wr, uint wg, uint wb)
{
    return (int)(ushort)((int)((uint)p[0] * wr + (uint)p[1] * wg + (uint)p[2] * wb) >> 14);
}

inline int MP_CAwrap(int c, int w)
{
    if (c >= 0 && c < w)
        return c;
    c %= w;
    return c < 0 ? c + w : c;
}

#ifndef CL_DISABLE_PixelChromaticAberration
__kernel void MP_calcPixelChromaticAberration(MP_KERNEL_ARGS)
{
    const int x = (int)get_global_id(0);
    const int yl = (int)get_global_id(1);
    const int W = (int)width;
    if (x >= W || yl >= (int)rows)
        return;
    MP_PARAMS_SPACE const struct Params* p = params;
    const int H = p->height;
    const int yOff = p->y_offset;
    const int y = yl + yOff;
    const size_t ci = ((size_t)yl * (size_t)W + (size_t)x) * 3;
    __global const ushort* sp = src + ci;
    __global ushort* dp = dst + ci;

    const int mode = (int)p->p[2][0];
    const float opacity = p->p[2][1] * 0.01f;
    const int blend = mode > 0 || opacity < 1.0f || p->geometry_needed != 0;
    float a = 1.0f;
    if (p->geometry_needed) {
        a = MP_calcGeometryMethodOpacity(x, yl, W, H, 3, p);
        if (!(a > 0.0f)) {
            dp[0] = sp[0];
            dp[1] = sp[1];
            dp[2] = sp[2];
            return;
        }
    }

    const float rf = p->p[0][0] * 30.0f * p->previewscalingfactor * p->unit_kernel_multiplier;
    const int r = rf >= 1.0f ? (rf < 500.0f ? (int)rf : 500) : 1;
    const float spatialScale = 65535.0f / (float)(r * r);
    const float power = p->p[1][0] * 20.0f;
    const uint wr = (uint)(int)(p->lumr * 16384.0f), wg = (uint)(int)(p->lumg * 16384.0f),
               wb = (uint)(int)(p->lumb * 16384.0f);
    const int lum0 = MP_CAluminance(sp, wr, wg, wb);
    const int r0 = sp[0], g0 = sp[1], b0 = sp[2];
    const int pano = p->panoramamode;
    const int ky0 = max(-r, -y);
    const int ky1 = y + r >= H - 1 ? H - 1 - y : r;
    float sumw = 0.0f, sumd = 0.0f;
    for (int ky = ky0; ky <= ky1; ++ky) {
        const int lx = clamp((int)p->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
        const int row = clamp(y + ky - yOff, 0, (int)rows - 1);
        __global const ushort* line = src + (size_t)row * (size_t)W * 3;
        const int kx0 = pano ? -lx : (x - lx < 0 ? -x : -lx);
        const int kx1 = pano ? lx : (x + lx >= W - 1 ? W - 1 - x : lx);
        for (int kx = kx0; kx <= kx1; ++kx) {
            const int col = pano ? MP_CAwrap(x + kx, W) : x + kx;
            __global const ushort* q = line + (size_t)col * 3;
            const int d = MP_CAluminance(q, wr, wg, wb) - lum0;
            const float range = 1.0f / ((float)(d >= 0 ? d : -d - 1) * MP_INV65535 + 0.05f);
            const float si = (float)(kx * kx + ky * ky) * spatialScale;
            const int idx = si >= 65535.0f ? 65535 : (si > 0.0f ? (int)si : 0);
            const float w = range * exp(-(float)idx / 65535.0f);
            sumw += w;
            sumd += (float)(abs(r0 - (int)q[0]) + abs(g0 - (int)q[1]) + abs(b0 - (int)q[2])) * w;
        }
    }
    float s = 0.0f;
    if (sumw > 0.0f) {
        s = ((sumd * (0.3333f / 65535.0f)) / sumw - 0.02f) * power;
        s = s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f;
    }
    if (!blend) {
        const float v[3] = {(float)r0, (float)g0, (float)b0};
        for (int ch = 0; ch < 3; ++ch) {
            const float o = v[ch] * (1.0f - s) + (float)lum0 * s;
            dp[ch] = (ushort)(int)(o > 0.0f ? (o < 65535.0f ? o : 65535.0f) : 0.0f);
        }
        return;
    }
    const float3 S = (float3)((float)r0 * MP_INV65535, (float)g0 * MP_INV65535, (float)b0 * MP_INV65535);
    const float l = (float)lum0 * MP_INV65535;
    float3 e = (1.0f - s) * S + s * l;
    e = MP_calcLayerMethodOpacity(S, e, mode, opacity);
    if (a < 1.0f)
        e = MP_calcGeometryMethodBlend(S, e, a);
    dp[0] = MP_store16(e.x);
    dp[1] = MP_store16(e.y);
    dp[2] = MP_store16(e.z);
}
#endif

#pragma OPENCL FP_CONTRACT ON

// ---- pencil drawing -------------------------------------------------------------
// The CPU driver's arithmetic per work item: the 14-bit integer luminance of
// every footprint sample, the difference weight and hardness the CPU's tables
// hold at the same integer indices, the masking curve at the centre's integer
// luminance. Rows never wrap; columns wrap in panorama mode. Rows outside the
// uploaded block are read at its edge.

#pragma OPENCL FP_CONTRACT OFF

inline int MP_PENlum(__global const ushort* p, uint kr, uint kg, uint kb)
{
    return ((int)((uint)p[0] * kr + (uint)p[1] * kg + (uint)p[2] * kb)) >> 14;
}

inline float MP_PENslider(float v) { return v > 0.0f ? fmin(v, 1.0f) : 0.0f; }

#ifndef CL_DISABLE_PixelPencilPaint
__kernel void MP_calcPixelPencilPaint(MP_KERNEL_ARGS)
{
    const int x = (int)get_global_id(0);
    const int yb = (int)get_global_id(1);
    const int W = (int)width, B = (int)rows;
    if (x >= W || yb >= B)
        return;
    const int H = params->height;
    const int y = yb + params->y_offset;
    const float kf = params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier;
    const int K = !(kf >= 2.0f) ? 2 : (kf >= (float)MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : (int)kf);
    const float power = 1.0f - (MP_PENslider(params->p[0][0]) * 0.16f + 0.74f) + 0.001f;
    const float strength = (1.0f - MP_PENslider(params->p[1][0])) * 0.5f + 0.4f;
    const uint kr = (uint)(int)(params->lumr * 16384.0f), kg = (uint)(int)(params->lumg * 16384.0f),
               kb = (uint)(int)(params->lumb * 16384.0f);
    const int pano = params->panoramamode;

    __global const ushort* sp = src + ((size_t)yb * W + x) * 3;
    const int lum0 = MP_PENlum(sp, kr, kg, kb);
    float sum = 0.0f;
    int n = 0;
    const int k0 = max(-K, -y), k1 = min(K, H - 1 - y);
    for (int ky = k0; ky <= k1; ++ky) {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
        __global const ushort* line = src + (size_t)clamp(yb + ky, 0, B - 1) * W * 3;
        const int x0 = pano ? -h : max(-h, -x), x1 = pano ? h : min(h, W - 1 - x);
        for (int kx = x0; kx <= x1; ++kx) {
            int col = x + kx;
            if (col < 0 || col >= W) {
                col %= W;
                if (col < 0)
                    col += W;
            }
            const int d = abs(MP_PENlum(line + (size_t)col * 3, kr, kg, kb) - lum0);
            sum += pow((float)d * MP_INV65535, power);
            ++n;
        }
    }
    const float e = sum / (float)n;
    const float F = (e - 0.4f) * 1.66666f;
    const float Fs = F * 65535.0f;
    const int fi = Fs >= 65535.0f ? 65535 : (Fs > 0.0f ? (int)Fs : 0);
    const float f = F < 0.0f ? 0.0f : pow((float)fi * MP_INV65535, strength);
    const float v = MP_cubicSplineFromCoefficients((float)lum0 * MP_INV65535, params);

    const float modeValue = params->p[3][0];
    const int blend = modeValue >= 1.0f || params->p[3][1] * 0.01f < 1.0f || params->geometry_needed > 0;
    if (!blend) {
        __global ushort* dp = dst + ((size_t)yb * W + x) * 3;
        const float white = (1.0f - f) * 65535.0f * v;
        dp[0] = (ushort)min(65535, (int)((float)sp[0] * (1.0f - v) + white));
        dp[1] = (ushort)min(65535, (int)((float)sp[1] * (1.0f - v) + white));
        dp[2] = (ushort)min(65535, (int)((float)sp[2] * (1.0f - v) + white));
        return;
    }
    const float3 S = (float3)((float)sp[0] * MP_INV65535, (float)sp[1] * MP_INV65535, (float)sp[2] * MP_INV65535);
    const float3 eff = S * (1.0f - v) + (1.0f - f) * v;
    MP_ARTstore(dst, S, eff, x, yb, W, H, 3, 4, params);
}
#endif

#pragma OPENCL FP_CONTRACT ON
