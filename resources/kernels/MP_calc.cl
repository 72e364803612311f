// OpenCL program of the pixel engine. The host prepends its defines and
// uploads MP_Params byte for byte as struct Params.
//
// Every kernel takes the same five arguments: the image width, the number of
// image rows held in the device buffers, the source and destination buffers
// (interleaved 16-bit RGB) and the parameter record. Dimension 0 of the range
// is the column, dimension 1 the row within the device buffers; the record's
// y_offset is the image row of the buffers' first row. A kernel that the
// program does not hold runs on the CPU.

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
// The float nearest 1/65535, as the CPU kernels use it.
#define MP_INV65535 1.5259022e-5f

typedef struct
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
    char depthmap[8]; // reserved
} Params;

#define MP_KERNEL_ARGS                                                                                     \
    const uint width, const uint rows, __global const ushort* src, __global ushort* dst,                   \
        __global const Params* params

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
