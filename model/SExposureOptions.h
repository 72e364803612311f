#pragma once
// The choices of the RAW development and options windows that loading and the
// exposure preparation read. The GUI thread copies them into this plain record
// before work starts and hands it down, so no worker thread touches a widget.

struct SExposureOptions
{
    // Noise group: slider fraction 0..1, quality 0, 1 or 2.
    bool bDenoise = false;
    float fDenoise = 0.5f;
    bool bDenoiseDark = false;
    bool bDenoiseHotPixel = false;
    int iDenoiseQuality = 1;

    // Optimisation group.
    bool bOptimize = false;
    bool bOptimizeDarkGrey = false;

    // White balance group: colour temperature in kelvin.
    bool bWhiteBalance = false;
    float fColorTemperature = 6500.0f;

    // Colour-space group: 0 sRGB, 1 Adobe RGB, 2 ProPhoto RGB.
    bool bColorspace = false;
    int iColorspace = 0;

    // Match a RAW file to the brightness of its embedded camera preview.
    bool bRAWjpgprvlum = true;
    // Turn pictures upright from their EXIF orientation.
    bool bOrientation = true;

    // Alignment group: with any of these searches on, the preview is made
    // after alignment instead of by the preparation.
    bool bAlignment = false;
    bool bAlignDisplacement = false;
    bool bAlignRotate = false;
    bool bAlignZoom = false;
    bool bAlignDetail = false;
    bool bAlignMicroDetails = false;

    // The options' luminance weights, pushed to the engine before bitmaps and
    // luminances are computed; negative (unset) weights leave the engine's.
    float fLumWeights[3] = {-1.0f, -1.0f, -1.0f};

    bool alignmentPending() const
    {
        return bAlignment &&
               (bAlignDisplacement || bAlignZoom || bAlignRotate || bAlignDetail || bAlignMicroDetails);
    }
    void applyLuminanceWeights() const;
};
