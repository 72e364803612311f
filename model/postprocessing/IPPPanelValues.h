#pragma once
// What a post-processing run reads from the post-processing dock's panels:
// the chosen film type with its two sliders and record, and the underwater
// panel's sliders. The dock implements it and registers itself with
// CPostProcessing::setPanelValues; without a registered dock both chains
// leave the picture alone.

#include <array>

class IPPPanelValues
{
public:
    static constexpr int FILM_RECORD_SIZE = 25;
    static constexpr int UNDERWATER_VALUES = 27;

    virtual ~IPPPanelValues() = default;

    // The film-type combo's current item data (0 = none).
    virtual int filmTypeIndex() const = 0;
    // The fractions 0..1 of the film-type intensity and graining sliders.
    virtual float filmIntensity() const = 0;
    virtual float filmGraining() const = 0;
    // The 25 values of one film type in catalogue attribute order (gradation,
    // brightness, contrast, denoisesharp, saturation, temperature,
    // grainstrength, grainsize, the eight palette values from red, infrared,
    // the colourise strength and colour, aura, vignette, black and white
    // point); false when the table holds no such index.
    virtual bool filmTypeRecord(int index, float out[FILM_RECORD_SIZE]) const = 0;
    // The underwater sliders' fractions in their hand-over order: noise,
    // colour noise, banding, hot pixels, aberration, depth, distance, red,
    // green, blue, colour temperature, tone mapping, highlight recovery,
    // brightness, contrast, colour, details, aura, sharpen, then the palette
    // red, yellow, orange, green, cyan, blue, purple, magenta. Null outputs
    // are skipped.
    virtual void underwaterValues(float* out[UNDERWATER_VALUES]) const = 0;
};

// The panels' values as one run reads them, copied from the dock on the GUI
// thread: a run on a worker thread reads no widget.
struct SPPPanelValues
{
    bool present = false; // a dock was registered when they were copied
    int filmTypeIndex = 0;
    float filmIntensity = 1.0f;
    float filmGraining = 0.0f;
    bool filmRecordFound = false; // the record of filmTypeIndex
    std::array<float, IPPPanelValues::FILM_RECORD_SIZE> filmRecord{};
    std::array<float, IPPPanelValues::UNDERWATER_VALUES> underwater{};
};
