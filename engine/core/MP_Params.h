#pragma once
// The parameter record of one kernel call. It is uploaded byte for byte as the
// struct Params of the OpenCL program, so its layout is fixed and checked below.

#include "MP_Types.h"

#include <cstddef>
#include <cstdint>

struct MP_Params
{
    int32_t loopstep;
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
    int32_t panoramamode;
    int32_t geometry_needed;
    int32_t geometry_addidx[MP_MAX_GEOMETRYSETS];
    int32_t geometry_addam;
    int32_t geometry_subidx[MP_MAX_GEOMETRYSETS];
    int32_t geometry_subam;
    int32_t width;
    int32_t height;
    int32_t y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    int16_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    int16_t lx_max;
    int32_t depthmapwidth;
    int32_t depthmapheight;
    // The device declaration has 8 chars at 13756; the host keeps a pointer
    // at 13760. Both are reserved and never read.
    char depthmap_reserved[4];
    unsigned char* depthmap;
};

static_assert(offsetof(MP_Params, loopstep) == 0);
static_assert(offsetof(MP_Params, previewscalingfactor) == 24);
static_assert(offsetof(MP_Params, anim_count) == 32);
static_assert(offsetof(MP_Params, panoramamode) == 56);
static_assert(offsetof(MP_Params, geometry_needed) == 60);
static_assert(offsetof(MP_Params, geometry_addidx) == 64);
static_assert(offsetof(MP_Params, geometry_addam) == 192);
static_assert(offsetof(MP_Params, geometry_subidx) == 196);
static_assert(offsetof(MP_Params, geometry_subam) == 324);
static_assert(offsetof(MP_Params, width) == 328);
static_assert(offsetof(MP_Params, y_offset) == 336);
static_assert(offsetof(MP_Params, a) == 340);
static_assert(offsetof(MP_Params, xp) == 452);
static_assert(offsetof(MP_Params, p) == 480);
static_assert(offsetof(MP_Params, lx) == 11744);
static_assert(offsetof(MP_Params, lx_max) == 13746);
static_assert(offsetof(MP_Params, depthmapwidth) == 13748);
static_assert(offsetof(MP_Params, depthmapheight) == 13752);
static_assert(offsetof(MP_Params, depthmap) == 13760);
static_assert(sizeof(MP_Params) == 13768);

// Fills lx and lx_max for a superquadric footprint of the given radius with the
// record's kernel_exponent. A radius above MP_MAX_KERNEL_HEIGHT leaves lx zero
// and sets lx_max to 501.
void MP_calcKernelWidths(int radius, MP_Params* params);

// loopstep + kernelsize / trunc(divisor) in integers; a divisor below 1 counts as 1.
int MP_calcLoopstep(int loopstep, int kernelsize, float divisor);
// The CPU drivers' form: the divisor is the record's cpu_loopstep_mulitplier.
int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params);
