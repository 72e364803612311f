#pragma once
// What the shake and gradient-sharpen drivers share beside the denoise frame
// (private to this folder): the frame's blending context of a shake job and
// the malloc'ed planes of a call, freed on every road out.
#include "MP_DNFrame.h"
#include "MP_DenoiseShake.h"

#include <cstdlib>

namespace mp_denoise {

// The frame context of a blending walk from the job's source to its destination.
inline DNJobContext blendContextOf(const MP_ShakeJob& j)
{
    DNJobContext c;
    c.width = j.width;
    c.height = j.height;
    c.source = j.source;
    c.output = j.destination;
    c.blendMode = j.blendMode;
    c.opacity = j.opacity;
    c.masks = j.masks;
    return c;
}

// Up to three planes of a call; each is freed when the record goes.
struct ShakePlanes
{
    uint16_t* first = nullptr;
    uint16_t* second = nullptr;
    uint16_t* colorMap = nullptr;
    ShakePlanes() = default;
    ShakePlanes(const ShakePlanes&) = delete;
    ShakePlanes& operator=(const ShakePlanes&) = delete;
    ~ShakePlanes()
    {
        std::free(first);
        std::free(second);
        std::free(colorMap);
    }
    // Two Grey16 planes and, when asked, an RGB48 colour map.
    bool take(size_t planeBytes, size_t imageBytes, bool withColorMap)
    {
        first = static_cast<uint16_t*>(std::malloc(planeBytes));
        second = static_cast<uint16_t*>(std::malloc(planeBytes));
        if (withColorMap)
            colorMap = static_cast<uint16_t*>(std::malloc(imageBytes));
        return first && second && (colorMap || !withColorMap);
    }
};

} // namespace mp_denoise
