#pragma once
// Brings each light frame of a stacking run to the brightness and position of
// the run's first light frame (the reference) before it is summed: an
// optional correction of a RAW frame towards its embedded preview, a mean
// luminance match by a re-exposure found on a reduced copy, a test for a frame
// turned by 180 degrees, and an alignment job (shift, rotation, zoom) that the
// run's chunk list executes later. All calls run on the GUI thread and work in
// place on the frame's RGB48 buffer; the lines go to standard output.

#include "engine/core/MP_Params.h"

#include <QString>

#include <cstdint>
#include <memory>

class CThreadList;

class CStackRegistration
{
public:
    // The run's thread count (task groups the alignment jobs cycle through),
    // the mapped slider fractions and the zoom-table type of the jobs.
    CStackRegistration(int threads, float accuracy, float searchRadius, int zoomTableType);
    ~CStackRegistration();
    CStackRegistration(const CStackRegistration&) = delete;
    CStackRegistration& operator=(const CStackRegistration&) = delete;

    // Re-exposes a RAW frame towards the mean luminance its embedded preview
    // had; the caller checks the switch and a previewLuminance of 0 or more.
    void correctPreviewLuminance(uint16_t* frame, int w, int h, float previewLuminance);
    // The reference sets referenceLuminance; a later frame is re-exposed to it.
    void matchLuminance(uint16_t* frame, int w, int h, bool isReference, const QString& name);
    // The reference's two bitmaps; the frame itself stays as it is.
    void prepareReference(const uint16_t* frame, int w, int h);
    // Turns the frame by 180 degrees when its bitmap matches the reference's
    // better that way.
    void test180Congruence(uint16_t* frame, int w, int h, const QString& name);
    // Adds the frame's alignment job (kind eALIGN_SHIFT_ROTATE_ZOOM) to list.
    void queueAlignment(uint16_t* frame, int w, int h, CThreadList& list);
    // Frees the four planes and reducedResult; the times stay readable.
    void release();

    // Whether later frames can be tested and aligned.
    bool hasReference() const { return normalisedReference != nullptr; }
    // The exposure setting b the last luminance match applied (0.5 when none).
    float lastExposureSetting() const { return m_fLastExposure; }

    int threads;
    float accuracy;
    float searchRadius;
    int zoomTableType;
    float referenceLuminance = 0.0f;
    uint8_t* normalisedReference = nullptr;
    uint8_t* plainReference = nullptr;
    uint8_t* frameBitmap = nullptr;
    uint8_t* smoothScratch = nullptr;
    uint16_t* reducedResult = nullptr;
    MP_Params params{};
    int nextGroup = 0;

    // Stage times of the run's report, in ms.
    double prvLumMs = 0.0;
    double luminanceMs = 0.0;
    double rotationMs = 0.0;

private:
    // reducedResult of at least `values` uint16 values; false without memory.
    bool ensureReducedResult(size_t values);

    size_t m_reducedValues = 0;
    float m_fLastExposure = 0.5f;
};
