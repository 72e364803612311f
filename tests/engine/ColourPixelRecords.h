/*
 * Builds parameter records for nine per-pixel colour kernels and lists them with their drivers in
 * one table. Each builder passes its layer slot to ColourRecord's constructor, which sets that
 * slot to 100 % opacity. It then fills the sliders, colours and mask curves in the slots below the
 * layer slot. pixelKernelCases pairs each record with its driver, its name and that same layer
 * slot, so shared checks can place a blend layer and area masks without knowing each kernel's
 * layout.
 */
#pragma once
// The records of the small per-pixel colour kernels at their operators'
// defaults, and the nine kernels in one table for the checks they share.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourPixelKernels.h"

#include <vector>

// A mask curve of six control points all at v in slot `slot`.
inline ColourRecord& pixelKernelFlatCurve(ColourRecord& r, int slot, float v)
{
    // The x positions run evenly from 0 to 1 in steps of 0.2, so point i is (0.2 i, v) and the
    // first twelve entries of the slot are written.
    for (int i = 0; i < 6; ++i) {
        r->p[slot][2 * i] = 0.2f * float(i);
        r->p[slot][2 * i + 1] = v;
    }
    return r;
}

inline ColourRecord pixelKernelGreyscale()
{
    // The layer sits in slot 6, after six sliders in slots 0 to 5, each set to 0.5.
    ColourRecord r(6);
    for (int i = 0; i < 6; ++i)
        r.slider(i, 0.5f);
    return r;
}
inline ColourRecord pixelKernelColorFilter(float hue = 0.0f, float intensity = 0.3f, float desaturation = 0.0f)
{
    ColourRecord r(3);
    return r.slider(0, hue).slider(1, intensity).slider(2, desaturation);
}
inline ColourRecord pixelKernelBleachBypass(float strength = 0.25f, float desaturation = 0.5f, float mask = 1.0f)
{
    ColourRecord r(3);
    r.slider(0, strength).slider(1, desaturation);
    // The mask curve takes slot 2, behind the two sliders, and the layer slot is 3.
    return pixelKernelFlatCurve(r, 2, mask);
}
inline ColourRecord pixelKernelSepia(float mask = 1.0f)
{
    ColourRecord r(2);
    // colour() writes entries 2 to 4 of slot 1, and the mask curve goes in slot 0.
    r.colour(1, 0.9f, 0.8f, 0.6f);
    return pixelKernelFlatCurve(r, 0, mask);
}
// No parameter slots, so the layer is slot 0.
inline ColourRecord pixelKernelNegative() { return ColourRecord(0); }
inline ColourRecord pixelKernelOriginalBlend(float intensity = 0.5f, float mask = 1.0f)
{
    ColourRecord r(2);
    r.slider(0, intensity);
    return pixelKernelFlatCurve(r, 1, mask);
}
inline ColourRecord pixelKernelColorMix(float strength = 0.5f)
{
    ColourRecord r(2);
    return r.slider(0, strength).colour(1, 0.9f, 0.7f, 0.3f);
}
inline ColourRecord pixelKernelColorTint(float bleaching = 0.1f, float mask = 1.0f)
{
    ColourRecord r(2);
    r.slider(0, bleaching);
    return pixelKernelFlatCurve(r, 1, mask);
}
inline ColourRecord pixelKernelRedEyes(float correction = 0.5f)
{
    ColourRecord r(1);
    return r.slider(0, correction);
}

struct PixelKernelCase
{
    const char* name;
    MP_KernelDriver driver;
    ColourRecord record;
    // Equals the number each builder passed to ColourRecord's constructor, from 0 for Negative to
    // 6 for Greyscale.
    int layerSlot;
};

inline std::vector<PixelKernelCase> pixelKernelCases()
{
    // OriginalBlend, ColorTint and RedEyes are built with 0.8, 0.4 and 0.8 instead of their
    // builders' defaults, and the other six use the defaults.
    return {{"Greyscale", MP_calcPixelGreyscale, pixelKernelGreyscale(), 6},
            {"ColorFilter", MP_calcPixelColorFilter, pixelKernelColorFilter(), 3},
            {"BleachBypass", MP_calcPixelBleachBypass, pixelKernelBleachBypass(), 3},
            {"Sepia", MP_calcPixelSepia, pixelKernelSepia(), 2},
            {"Negative", MP_calcPixelNegative, pixelKernelNegative(), 0},
            {"OriginalBlend", MP_calcPixelOriginalBlend, pixelKernelOriginalBlend(0.8f), 2},
            {"ColorMix", MP_calcPixelColorMix, pixelKernelColorMix(), 2},
            {"ColorTint", MP_calcPixelColorTint, pixelKernelColorTint(0.4f), 2},
            {"RedEyes", MP_calcPixelRedEyes, pixelKernelRedEyes(0.8f), 1}};
}
