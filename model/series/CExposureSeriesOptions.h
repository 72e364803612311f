#pragma once
// The RAW development window's choices that the series reads besides those of
// its exposures. The GUI thread copies them into the series before it loads,
// prepares or reloads, so no series operation touches a widget.

#include "model/SExposureOptions.h"

struct SSeriesOptions
{
    // Handed to every exposure and to the loader.
    SExposureOptions exposure;

    // Alignment group: slider fractions 0..1 of the search radius and the
    // accuracy, auto-crop, the reduce-artifacts index (zoom-table type), the
    // multi-pass switch and the quality level 0..4 of the preset buttons.
    float fAlignRadius = 0.5f;
    float fAlignAccuracy = 0.5f;
    bool bAlignAutoCrop = false;
    int iAlignInterpolation = 0;
    bool bAlignMultiPass = false;
    int iAlignQuality = 1;

    // Optimisation group (its switch is exposure.bOptimize): the exposure box.
    bool bOptimizeExposure = false;

    // De-ghost group: switch, slider fraction, local switch, blend fraction.
    bool bDeGhost = false;
    float fDeGhost = 0.5f;
    bool bDeGhostLocal = false;
    float fDeGhostBlend = 0.5f;

    // Scale after loading: percentage 10..900 (the main window passes 100
    // when the program runs as a filter plug-in) and the filter index
    // 0 box, 1 bilinear, 2 B-spline, 3 bicubic, 4 Catmull-Rom, 5 Lanczos-3.
    int iScalePercent = 100;
    int iScaleFilter = 1;
};
