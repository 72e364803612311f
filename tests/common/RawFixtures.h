#pragma once
// A small camera RAW file assembled byte by byte: a DNG holding a 16-bit
// RGGB mosaic (a brighter left half over a darker right half, linear) and an
// embedded grey JPEG preview with EXIF, from the maker "ZR", model "ZR Test".
// The preview's EXIF (what FreeImage reports as the file's metadata) gives the
// orientation, or the block the caller passes. Shared by the model, RAW and
// main-window tests.
#include "tests/common/ExifFixtures.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// A preview EXIF naming the camera, with orientation 1; with the recording
// values also f/5.6, 1/125 s, 35 mm and ISO 100 (the ISO then joins the
// camera's caption: "ZR ZR Test - ISO 100").
inline std::vector<uint8_t> exifCameraNameBlock(const std::string& make, const std::string& model,
                                                bool withRecordingValues = false)
{
    using namespace ExifFixtures;
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    put32(t, 0); // IFD0 offset, set below
    std::vector<Entry> ifd0 = {asciiEntry(0x010F, make), asciiEntry(0x0110, model), shortEntry(0x0112, {1})};
    if (withRecordingValues) {
        const size_t exif = writeIfd(t, {rationalEntry(0x829A, {{1, 125}}), rationalEntry(0x829D, {{56, 10}}),
                                         shortEntry(0x8827, {100}), rationalEntry(0x920A, {{35, 1}})});
        ifd0.push_back(longEntry(0x8769, {uint32_t(exif)}));
    }
    set32(t, 4, uint32_t(writeIfd(t, ifd0)));
    return t;
}

inline std::vector<uint8_t> smallDng(int w, int h, const std::vector<uint8_t>& previewExif = exifOrientationBlock(1))
{
    using namespace ExifFixtures;
    // The embedded preview: a grey JPEG at a quarter of the size with EXIF.
    const int tw = std::max(8, w / 4), th = std::max(8, h / 4);
    FIBITMAP* thumb = FreeImage_Allocate(tw, th, 24);
    for (int y = 0; y < th; ++y)
        std::fill_n(FreeImage_GetScanLine(thumb, y), size_t(FreeImage_GetPitch(thumb)), BYTE(0x80));
    const std::vector<uint8_t> jpeg = jpegWithExif(thumb, previewExif);
    FreeImage_Unload(thumb);

    // The raw: an RGGB mosaic of a mid-grey scene with a brighter left half.
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t v = uint16_t((x < w / 2 ? 30000 : 12000) + ((x + y) % 2) * 100);
            put16(raw, v);
        }

    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    put32(t, 0); // IFD0 offset, set below
    const uint32_t jpegAt = uint32_t(t.size());
    t.insert(t.end(), jpeg.begin(), jpeg.end());
    if (t.size() % 2)
        t.push_back(0);
    const uint32_t rawAt = uint32_t(t.size());
    t.insert(t.end(), raw.begin(), raw.end());

    // The raw image lives in a sub-IFD written first, IFD0 (the preview) after it.
    const std::vector<uint8_t> model = {'Z', 'R', ' ', 'T', 'e', 's', 't', 0};
    const size_t subIfd = writeIfd(
        t, {longEntry(254, {0}), longEntry(256, {uint32_t(w)}), longEntry(257, {uint32_t(h)}), shortEntry(258, {16}),
            shortEntry(259, {1}), shortEntry(262, {32803}), longEntry(273, {rawAt}), shortEntry(277, {1}),
            longEntry(278, {uint32_t(h)}), longEntry(279, {uint32_t(raw.size())}), shortEntry(284, {1}),
            shortEntry(33421, {2, 2}), byteEntry(33422, 1, {0, 1, 1, 2}), longEntry(50717, {65535}),
            shortEntry(50714, {0})});
    if (t.size() % 2)
        t.push_back(0);
    const std::vector<uint8_t> make = {'Z', 'R', 0};
    const size_t ifd0 = writeIfd(
        t, {longEntry(254, {1}), longEntry(256, {uint32_t(tw)}), longEntry(257, {uint32_t(th)}),
            shortEntry(258, {8, 8, 8}), shortEntry(259, {7}), shortEntry(262, {6}), longEntry(273, {jpegAt}),
            shortEntry(277, {3}), longEntry(278, {uint32_t(th)}), longEntry(279, {uint32_t(jpeg.size())}),
            byteEntry(271, 2, make), byteEntry(272, 2, model), shortEntry(274, {1}), longEntry(330, {uint32_t(subIfd)}),
            byteEntry(50706, 1, {1, 4, 0, 0}), byteEntry(50707, 1, {1, 1, 0, 0}), byteEntry(50708, 2, model),
            srationalEntry(50721, {1, 0, 0, 0, 1, 0, 0, 0, 1}), shortEntry(50778, {21})});
    set32(t, 4, uint32_t(ifd0));
    return t;
}
