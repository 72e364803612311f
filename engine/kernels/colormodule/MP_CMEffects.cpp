// The colour module's calculation: every active layer builds its cube table
// and then moves the colours it selects towards its destination.
#include "MP_CMBands.h"
#include "MP_ColorModule.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_ColorModuleTables.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The end of the last successful calculation, for the first log line.
double cmLastCalculationEnd = 0.0;

struct CMLayerJob
{
    const uint16_t* input; // the source for the first active layer, else the destination
    uint16_t* output;
    size_t width;
    bool copyUnselected; // the first layer into another buffer
    float hueShift, satShift, valShift;
    float k; // saturation contrast factor
    float q; // value contrast factor
};


void cmLayerRow(const CMLayerJob& j, int y)
{
    const size_t row = size_t(y) * j.width * 3;
    const uint16_t* in = j.input + row;
    uint16_t* out = j.output + row;
    for (size_t x = 0; x < j.width; ++x, in += 3, out += 3) {
        const size_t cell = ((size_t(in[0] >> 9) << 7) + size_t(in[1] >> 9)) * 128 + (in[2] >> 9);
        const uint16_t weight = MP_CM_RGBTable[cell];
        if (weight == 0) {
            if (j.copyUnselected) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
            continue;
        }
        const float t = float(weight) * MP_INV65535;
        const float x0[3] = {float(in[0]) / 65535.0f, float(in[1]) / 65535.0f, float(in[2]) / 65535.0f};
        float h, s, v;
        MP_RGBtoHSV(x0[0], x0[1], x0[2], &h, &s, &v);
        // Whole turns bring the shifted hue into 0..1; exactly 1 is hue 0.
        h += j.hueShift;
        h -= std::floor(h);
        if (!(h >= 0.0f && h < 1.0f)) // exactly 1, or a shift that is no number
            h = 0.0f;
        const float s2 = MP_clampf((s + j.satShift - 0.5f) * j.k + 0.5f, 0.0f, 1.0f);
        const float v2 = MP_clampf(v + j.valShift, 0.0f, 1.0f);
        float c[3];
        MP_HSVtoRGBInRange(h, s2, v2, &c[0], &c[1], &c[2]);
        for (int i = 0; i < 3; ++i) {
            const float mixed = MP_clampf(((c[i] - 0.5f) * j.q + 0.5f) * t + (1.0f - t) * x0[i], 0.0f, 1.0f);
            // A value that is no number passes the sample through.
            out[i] = mixed == mixed ? uint16_t(mixed * 65535.0f) : in[i];
        }
    }
}

// The shifts and contrast factors a layer derives from its record values.
CMLayerJob cmLayerShifts(const MP_CMParams& p, int l)
{
    CMLayerJob j{};
    const float hueMin = p.hueMin[l];
    const float hueMax = p.hueMax[l];
    const float centre = hueMin > hueMax ? std::fmod((hueMax + 1.0f + hueMin) * 0.5f, 1.0f)
                                         : (hueMin + hueMax) * 0.5f;
    j.hueShift = p.dstHue[l] - centre;
    j.satShift = (p.dstSat[l] - (p.satMin[l] + p.satMax[l]) * 0.5f) * ((p.satMax[l] - p.satMin[l]) * 0.5f + 1.0f);
    j.valShift = p.dstValue[l] - p.srcValue[l];
    j.k = 2.0f * p.dstSatContrast[l];
    if (j.k < 1.0f)
        j.k = std::sqrt(j.k);
    j.q = 1.9f * p.dstValContrast[l] + 0.05f;
    if (j.q < 1.0f)
        j.q = std::sqrt(j.q);
    return j;
}

// Applies layer l over interleaved row bands.
void MP_CM_CalcCMLayer(const MP_CMParams& p, int l, bool first)
{
    CMLayerJob job = cmLayerShifts(p, l);
    job.input = first ? p.source : p.destination;
    job.output = p.destination;
    job.width = p.width;
    job.copyUnselected = first && p.source != p.destination;
    MP_CM_RunInterleavedRows<CMLayerJob, cmLayerRow>(job, int(p.height));
}

} // namespace

bool MP_CM_IsSameParams(const MP_CMParams& a, const MP_CMParams& b)
{
    for (int l = 0; l < MP_CM_MAXLAYERS; ++l) {
        const bool same = a.active[l] == b.active[l] && a.hueMin[l] == b.hueMin[l] && a.hueMax[l] == b.hueMax[l]
                          && a.satMin[l] == b.satMin[l] && a.satMax[l] == b.satMax[l]
                          && a.srcValue[l] == b.srcValue[l] && a.softness[l] == b.softness[l]
                          && a.inverted[l] == b.inverted[l] && a.dstHue[l] == b.dstHue[l]
                          && a.dstSat[l] == b.dstSat[l] && a.dstValue[l] == b.dstValue[l]
                          && a.dstSatContrast[l] == b.dstSatContrast[l]
                          && a.dstValContrast[l] == b.dstValContrast[l];
        if (!same)
            return false;
    }
    return a.source == b.source && a.destination == b.destination && a.width == b.width && a.height == b.height;
}

int MP_UI_CalcCMEffects(const MP_CMParams* params)
{
    const double stamp = MP_GetTimeStamp();
    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose) {
        std::printf("---------------------------------------------------\r\n");
        std::printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n", MP_GetElapsedMs(cmLastCalculationEnd));
    }
    if (!params || !params->source || !params->destination)
        return MP_ZEROPOINTER;
    const MP_CMParams& p = *params;
    // The sizes index the buffers: a size that is 0 or came from a negative
    // int is refused before anything is read.
    if (p.width == 0 || p.height == 0 || p.width > uint32_t(INT_MAX) || p.height > uint32_t(INT_MAX))
        return MP_NORESOLUTION;
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    bool first = true;
    for (int l = 0; l < MP_CM_MAXLAYERS; ++l) {
        if (p.active[l] == 0)
            continue;
        MP_CM_CreateValueTable(p.srcValue[l]);
        const double tableStamp = MP_GetTimeStamp();
        MP_CM_CreateRGBTable(p.hueMin[l], p.hueMax[l], p.satMin[l], p.satMax[l], p.srcValue[l], p.softness[l],
                             p.inverted[l]);
        if (verbose)
            std::printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", l, MP_GetElapsedMs(tableStamp));
        const double layerStamp = MP_GetTimeStamp();
        MP_CM_CalcCMLayer(p, l, first);
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        if (verbose)
            std::printf(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", l, MP_GetElapsedMs(layerStamp));
        first = false;
    }
    if (first && p.source != p.destination)
        std::memcpy(p.destination, p.source, size_t(p.width) * size_t(p.height) * 6);
    if (verbose)
        std::printf("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_GetElapsedMs(stamp));
    cmLastCalculationEnd = MP_GetTimeStamp();
    return MP_SUCCESS;
}
