#pragma once
// Images with EXIF data, assembled byte by byte: a small TIFF stream writer
// (little-endian IFDs with their out-of-line values), the EXIF blocks of a
// camera and of an orientation, and a JPEG carrying such a block in its APP1
// segment. Shared by the model's metadata tests and the EXIF dock's tests.
#include "tests/common/DamagedImages.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ExifFixtures {
inline void put16(std::vector<uint8_t>& b, uint16_t v)
{
    b.push_back(uint8_t(v & 0xFF));
    b.push_back(uint8_t(v >> 8));
}
inline void put32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
inline void set32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// One IFD entry; a value that fits in four bytes is stored inline.
struct Entry
{
    uint16_t tag;
    uint16_t type; // 2 ASCII, 3 SHORT, 4 LONG, 1 BYTE, 7 UNDEFINED
    uint32_t count;
    std::vector<uint8_t> data;
};

inline Entry shortEntry(uint16_t tag, std::vector<uint16_t> values)
{
    Entry e{tag, 3, uint32_t(values.size()), {}};
    for (uint16_t v : values)
        put16(e.data, v);
    return e;
}
inline Entry longEntry(uint16_t tag, std::vector<uint32_t> values)
{
    Entry e{tag, 4, uint32_t(values.size()), {}};
    for (uint32_t v : values)
        put32(e.data, v);
    return e;
}
inline Entry srationalEntry(uint16_t tag, std::vector<int32_t> numerators)
{
    Entry e{tag, 10, uint32_t(numerators.size()), {}};
    for (int32_t v : numerators) {
        put32(e.data, uint32_t(v));
        put32(e.data, 1);
    }
    return e;
}
inline Entry byteEntry(uint16_t tag, uint16_t type, std::vector<uint8_t> bytes)
{
    return Entry{tag, type, uint32_t(bytes.size()), std::move(bytes)};
}
inline Entry asciiEntry(uint16_t tag, const std::string& text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return byteEntry(tag, 2, std::move(bytes));
}
inline Entry rationalEntry(uint16_t tag, std::vector<std::pair<uint32_t, uint32_t>> fractions)
{
    Entry e{tag, 5, uint32_t(fractions.size()), {}};
    for (const auto& [numerator, denominator] : fractions) {
        put32(e.data, numerator);
        put32(e.data, denominator);
    }
    return e;
}

// Writes an IFD at the end of `b` (entries sorted by tag), its out-of-line
// values after it; returns the offset of the IFD. `next` is the next-IFD offset.
inline size_t writeIfd(std::vector<uint8_t>& b, std::vector<Entry> entries, uint32_t next = 0)
{
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& c) { return a.tag < c.tag; });
    const size_t at = b.size();
    put16(b, uint16_t(entries.size()));
    size_t extra = at + 2 + entries.size() * 12 + 4;
    std::vector<uint8_t> tail;
    for (const Entry& e : entries) {
        put16(b, e.tag);
        put16(b, e.type);
        put32(b, e.count);
        if (e.data.size() <= 4) {
            std::vector<uint8_t> v = e.data;
            v.resize(4, 0);
            b.insert(b.end(), v.begin(), v.end());
        } else {
            put32(b, uint32_t(extra + tail.size()));
            tail.insert(tail.end(), e.data.begin(), e.data.end());
            if (tail.size() % 2)
                tail.push_back(0);
        }
    }
    put32(b, next);
    b.insert(b.end(), tail.begin(), tail.end());
    (void)extra;
    return at;
}
} // namespace ExifFixtures

// A TIFF byte stream holding only IFD0 with the Orientation tag, as EXIF carries it.
inline std::vector<uint8_t> exifOrientationBlock(uint16_t orientation)
{
    using namespace ExifFixtures;
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    put32(t, 8);
    writeIfd(t, {shortEntry(0x0112, {orientation})});
    return t;
}

// The EXIF of a camera as a TIFF stream: IFD0 with Make "NIKON CORPORATION"
// (when asked), Model "NIKON D800", 240 dpi and DateTime "2016:03:01 12:00:00";
// the Exif IFD with ExposureTime 1/250, FNumber 2.8, ISOSpeedRatings 100,
// DateTimeOriginal "2016:03:01 11:59:58", FocalLength 50 and a one-tag
// makernote; the GPS IFD at N 48:8:3.50, E 11:34:30.00.
inline std::vector<uint8_t> exifCameraBlock(bool withMake = true)
{
    using namespace ExifFixtures;
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    put32(t, 0); // IFD0 offset, set below
    // A makernote of a bare IFD with one inline value, as the maker writes it.
    std::vector<uint8_t> makernote;
    writeIfd(makernote, {shortEntry(0x0002, {0, 100})});
    const size_t exif = writeIfd(
        t, {rationalEntry(0x829A, {{1, 250}}), rationalEntry(0x829D, {{28, 10}}), shortEntry(0x8827, {100}),
            asciiEntry(0x9003, "2016:03:01 11:59:58"), rationalEntry(0x920A, {{50, 1}}),
            byteEntry(0x927C, 7, makernote)});
    const size_t gps = writeIfd(t, {byteEntry(0x0000, 1, {2, 2, 0, 0}), asciiEntry(0x0001, "N"),
                                    rationalEntry(0x0002, {{48, 1}, {8, 1}, {350, 100}}), asciiEntry(0x0003, "E"),
                                    rationalEntry(0x0004, {{11, 1}, {34, 1}, {3000, 100}})});
    std::vector<Entry> ifd0 = {asciiEntry(0x0110, "NIKON D800"), rationalEntry(0x011A, {{240, 1}}),
                               rationalEntry(0x011B, {{240, 1}}), shortEntry(0x0128, {2}),
                               asciiEntry(0x0132, "2016:03:01 12:00:00"), longEntry(0x8769, {uint32_t(exif)}),
                               longEntry(0x8825, {uint32_t(gps)})};
    if (withMake)
        ifd0.push_back(asciiEntry(0x010F, "NIKON CORPORATION"));
    set32(t, 4, uint32_t(writeIfd(t, ifd0)));
    return t;
}

// A JPEG of the bitmap with an APP1 EXIF segment holding the TIFF stream.
inline std::vector<uint8_t> jpegWithExif(FIBITMAP* bitmap, const std::vector<uint8_t>& tiff)
{
    const std::vector<uint8_t> jpeg = DamagedImages::savedBytes(bitmap, FIF_JPEG, JPEG_QUALITYSUPERB);
    std::vector<uint8_t> app1 = {'E', 'x', 'i', 'f', 0, 0};
    app1.insert(app1.end(), tiff.begin(), tiff.end());
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2); // SOI
    out.push_back(0xFF);
    out.push_back(0xE1);
    const size_t len = app1.size() + 2;
    out.push_back(uint8_t(len >> 8));
    out.push_back(uint8_t(len & 0xFF));
    out.insert(out.end(), app1.begin(), app1.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

namespace ExifFixtures {
inline uint16_t get16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); }
inline uint32_t get32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24);
}
// Where the entry of the tag lies in the little-endian IFD at `ifd`.
inline size_t entryOf(const std::vector<uint8_t>& t, size_t ifd, uint16_t tag)
{
    for (size_t i = 0, n = get16(t, ifd); i < n; ++i)
        if (get16(t, ifd + 2 + 12 * i) == tag)
            return ifd + 2 + 12 * i;
    return 0;
}
} // namespace ExifFixtures

// The camera block damaged in the ways that broke FreeImage's EXIF reader,
// each with a name for the file that carries it.
inline std::vector<std::pair<std::string, std::vector<uint8_t>>> damagedExifBlocks()
{
    using namespace ExifFixtures;
    const std::vector<uint8_t> sound = exifCameraBlock();
    const size_t ifd0 = get32(sound, 4);
    const size_t exifPointer = entryOf(sound, ifd0, 0x8769);
    const size_t exif = get32(sound, exifPointer + 8);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;

    std::vector<uint8_t> t = sound;
    set32(t, exifPointer + 8, uint32_t(t.size() + 64));
    out.emplace_back("exif-ifd-past-the-block", t);

    t = sound; // 0x20000001 rationals of 8 bytes: 2^32 + 8 bytes
    set32(t, entryOf(t, exif, 0x829A) + 4, 0x20000001u);
    out.emplace_back("count-overflowing-32-bits", t);

    t = sound;
    set32(t, exifPointer + 8, uint32_t(ifd0));
    out.emplace_back("ifd-pointing-to-itself", t);

    t = sound;
    set32(t, entryOf(t, exif, 0x927C) + 8, uint32_t(t.size() + 100));
    out.emplace_back("maker-note-past-the-end", t);

    t = sound;
    t.resize(t.size() / 2);
    out.emplace_back("truncated-block", t);
    return out;
}

// Metadata segments of other kinds and an EXIF thumbnail, assembled in code.
namespace ExifFixtures {
// A JPEG with one more segment (marker and payload) right after its SOI.
inline std::vector<uint8_t> withSegment(const std::vector<uint8_t>& jpeg, uint8_t marker, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
    const size_t length = payload.size() + 2;
    out.insert(out.end(), {0xFF, marker, uint8_t(length >> 8), uint8_t(length)});
    out.insert(out.end(), payload.begin(), payload.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

inline std::vector<uint8_t> text(const char* s, size_t n)
{
    const std::string t(s, n);
    return std::vector<uint8_t>(t.begin(), t.end());
}

// An APP13 payload: the Photoshop signature and one IPTC resource holding
// the records (record 2, dataset, 16-bit length, value).
inline std::vector<uint8_t> photoshopIptc(const std::vector<std::pair<uint8_t, std::string>>& records, int lengthSkew = 0)
{
    std::vector<uint8_t> iptc;
    for (const auto& [dataset, value] : records) {
        const size_t n = value.size() + size_t(lengthSkew);
        iptc.insert(iptc.end(), {0x1C, 0x02, dataset, uint8_t(n >> 8), uint8_t(n)});
        iptc.insert(iptc.end(), value.begin(), value.end());
    }
    std::vector<uint8_t> b = text("Photoshop 3.0\0", 14);
    b.insert(b.end(), {'8', 'B', 'I', 'M', 0x04, 0x04, 0, 0});
    DamagedImages::put32be(b, uint32_t(iptc.size()));
    b.insert(b.end(), iptc.begin(), iptc.end());
    if (iptc.size() % 2)
        b.push_back(0);
    return b;
}

inline std::vector<uint8_t> xmpPayload()
{
    std::vector<uint8_t> b = text("http://ns.adobe.com/xap/1.0/\0", 29);
    const std::string packet = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF/></x:xmpmeta>";
    b.insert(b.end(), packet.begin(), packet.end());
    return b;
}


// An EXIF stream whose IFD1 names the JPEG as its thumbnail, inside the block.
inline std::vector<uint8_t> exifWithThumbnail(const std::vector<uint8_t>& jpeg)
{
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    put32(t, 8);
    const size_t ifd0 = writeIfd(t, {shortEntry(0x0112, {1})});
    const size_t thumbnailAt = t.size() + 2 + 2 * 12 + 4;
    set32(t, ifd0 + 2 + 12, uint32_t(t.size())); // IFD0's link to IFD1
    writeIfd(t, {longEntry(0x0201, {uint32_t(thumbnailAt)}), longEntry(0x0202, {uint32_t(jpeg.size())})});
    t.insert(t.end(), jpeg.begin(), jpeg.end());
    return t;
}
} // namespace ExifFixtures

// JPEGs of a small picture that carry the damaged EXIF blocks, and one whose
// EXIF thumbnail declares a 2.9-gigapixel progressive frame, by file name.
inline std::vector<std::pair<std::string, std::vector<uint8_t>>> damagedExifJpegs()
{
    FIBITMAP* b = FreeImage_Allocate(24, 16, 24);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    for (const auto& [name, block] : damagedExifBlocks())
        out.emplace_back(name + ".jpg", jpegWithExif(b, block));
    out.emplace_back("giant-exif-thumbnail.jpg",
                     jpegWithExif(b, ExifFixtures::exifWithThumbnail(DamagedImages::jpegDeclaring(45594, 63952, JPEG_PROGRESSIVE))));
    FreeImage_Unload(b);
    return out;
}

// An 8 x 4 grey TIFF whose first IFD points to an EXIF directory holding an
// exposure time and an ISO value; `damaged`: the exposure time's count makes
// its size overflow 32 bits.
inline std::vector<uint8_t> tiffWithExif(bool damaged)
{
    using namespace ExifFixtures;
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    put32(t, 0);
    const uint32_t pixels = uint32_t(t.size());
    for (int i = 0; i < 32; ++i)
        t.push_back(uint8_t(i * 7));
    const size_t exif = writeIfd(t, {rationalEntry(0x829A, {{1, 250}}), shortEntry(0x8827, {100})});
    if (damaged)
        set32(t, entryOf(t, exif, 0x829A) + 4, 0x20000001u);
    set32(t, 4,
          uint32_t(writeIfd(t, {longEntry(256, {8}), longEntry(257, {4}), shortEntry(258, {8}), shortEntry(259, {1}),
                                shortEntry(262, {1}), longEntry(273, {pixels}), shortEntry(277, {1}),
                                longEntry(278, {4}), longEntry(279, {32}), longEntry(0x8769, {uint32_t(exif)})})));
    return t;
}
