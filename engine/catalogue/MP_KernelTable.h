#pragma once
// Everything the engine knows about a kernel besides its code, one record per
// kernel name, found by exact name through one hash map. The catalogue, the
// radius and budget lookups and the CPU dispatcher all read these records.

#include "engine/core/MP_Kernel.h"

#include <cstddef>
#include <cstdint>
#include <span>

// How the dispatcher calls a record's driver.
enum class MP_DriverForm : uint8_t {
    Common,      // the common driver signature
    MaskRemove,  // image arguments only
    GaussAura,   // a leading mode ahead of the common arguments
    PassThrough, // no driver: the call succeeds and leaves the image alone
    None,        // no driver: the dispatcher treats the name as unknown
};

// Which parameter test decides that a kernel would leave the image unchanged.
enum class MP_EffectTest : uint8_t {
    Always, // no test: always effective
    SharpenLike,
    AddGrain,
    LightShadow,
    ManualBWPoint,
    RedEyes,
    LocalWhitebalance,
    ColorBalance,
    ColorMix,
    ColorPalette,
    HSL,
    HueShift,
    ColorLightShadow,
    Whitebalance,
    ImageBloom,
    RadialBlur,
    ColorTemperature,
    ImageSmooth,
    GradationLagrange,
    BWcorrection,
    SoftContrast,
    SoftRGBContrast,
    LocalContrast,
};

// Whether a kernel may run on an OpenCL device.
enum class MP_CpuOnlyRule : uint8_t {
    Never,      // may always run on a device
    SpeedFlag,  // the kernel's force-CPU flag decides
    OptionWord, // CPU only while the engine option word is positive
    Always,     // CPU only
};

// How the kernel's reach in pixels follows from the record:
// Default 500; Fixed mul; Param trunc(p[0][0]); Preview trunc(previewscale x mul);
// ParamPreview trunc(p[0][0] x mul / div x previewscale).
enum class MP_RadiusRule : uint8_t { Default, Fixed, Param, Preview, ParamPreview };

// The split-count groups of the large-window denoise and sharpen kernels.
enum class MP_SplitGroup : uint8_t { None, HD, UHD, U2HD };

// Property bits.
constexpr uint8_t K_G = 1; // whole image (moves pixels or reaches far)
constexpr uint8_t K_M = 2; // mask kernel
constexpr uint8_t K_T = 4; // tone-mapping kernel
constexpr uint8_t K_O = 8; // needs the image from before the operator

struct MP_KernelInfo
{
    const char* name;
    MP_KernelDriver driver; // null unless form is Common
    MP_DriverForm form;
    MP_EffectTest effect;
    MP_CpuOnlyRule cpuOnly;
    int8_t speedFlag; // index of the kernel's force-CPU flag, or -1
    uint8_t bits;     // K_G | K_M | K_T | K_O
    MP_RadiusRule radiusRule;
    float radiusMul;
    float radiusDiv;
    int8_t splineSlot;   // -1: none
    int8_t geometrySlot; // -1: none
    float loopstepFactor;
    MP_SplitGroup split;
};

// The record of exactly this name, or null (also for a null name).
const MP_KernelInfo* MP_FindKernelInfo(const char* name);

// All records in table order: the dispatcher's kernels first, then the 3-D
// effect names that have no driver.
std::span<const MP_KernelInfo> MP_KernelInfoTable();

// Number of force-CPU flags a record may name.
constexpr int MP_KERNEL_SPEEDFLAGS = 14;
