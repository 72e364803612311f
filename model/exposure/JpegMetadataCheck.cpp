#include "JpegMetadataCheck.h"

#include "ExifBlockCheck.h"
#include "ImageHeaderCheck.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint8_t kSOI = 0xD8, kEOI = 0xD9, kSOS = 0xDA, kAPP1 = 0xE1, kAPP13 = 0xED;
const char kXmpSignature[] = "http://ns.adobe.com/xap/1.0/"; // followed by a zero byte
const char kPhotoshopSignature[] = "Photoshop 3.0";           // likewise
// An EXIF thumbnail holding a thumbnail holding ... stops here.
constexpr int kMaxThumbnailDepth = 2;
thread_local int thumbnailDepth = 0;

bool isFrameHeader(uint8_t m)
{
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

bool isStandalone(uint8_t m) { return m == 0x01 || m == kSOI || (m >= 0xD0 && m <= 0xD7); }

uint32_t be16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t be32(const uint8_t* p) { return (be16(p) << 16) | be16(p + 2); }

// IPTC records as FreeImage walks them: from the first 0x1C 0x02 on, each a
// 0x1C, the record and dataset numbers, a 16-bit length and the value, until
// a byte that starts no record.
bool iptcRecordsAreSound(const uint8_t* p, size_t n)
{
    size_t at = 0;
    while (at + 1 < n && !(p[at] == 0x1C && p[at + 1] == 0x02))
        ++at;
    while (at < n && p[at] == 0x1C) {
        if (at + 5 > n)
            return false;
        const uint32_t length = be16(p + at + 3);
        if (length & 0x8000)
            return false; // an extended length, which the reader takes as a plain one
        at += 5;
        if (length > n - at)
            return false;
        at += length;
    }
    return true;
}

// The Photoshop resource blocks: "8BIM", an id, a padded Pascal name, a
// 32-bit size and the padded data, each inside the segment.
bool photoshopResourcesAreSound(const uint8_t* p, size_t n)
{
    size_t at = sizeof kPhotoshopSignature;
    while (at < n) {
        if (n - at < 12)
            return true; // padding after the last block
        if (std::memcmp(p + at, "8BIM", 4) != 0)
            return false;
        at += 6;
        if (at >= n)
            return false;
        const size_t name = (size_t(p[at]) + 2) & ~size_t(1);
        if (name > n - at || n - at - name < 4)
            return false;
        at += name;
        const uint64_t size = be32(p + at);
        at += 4;
        if (size > n - at)
            return false;
        at += size_t(size + (size & 1));
    }
    return true;
}
} // namespace

bool JpegApp1IsSound(const uint8_t* payload, size_t length)
{
    if (IsExifPayload(payload, length))
        return ExifPayloadIsSound(payload, length, JpegThumbnailIsSound);
    // FreeImage compares the payload's start with both signatures.
    if (length < 6)
        return false;
    if (length >= sizeof kXmpSignature - 1 && std::memcmp(payload, kXmpSignature, sizeof kXmpSignature - 1) == 0)
        return length > sizeof kXmpSignature && payload[sizeof kXmpSignature - 1] == 0;
    return true;
}

bool JpegApp13IsSound(const uint8_t* payload, size_t length)
{
    if (length >= sizeof kPhotoshopSignature &&
        std::memcmp(payload, kPhotoshopSignature, sizeof kPhotoshopSignature) == 0 &&
        !photoshopResourcesAreSound(payload, length))
        return false;
    return iptcRecordsAreSound(payload, length);
}

bool ScanJpeg(const uint8_t* data, size_t size, JpegScan* out)
{
    *out = JpegScan();
    if (!data || size < 4 || data[0] != 0xFF || data[1] != kSOI)
        return false;
    size_t at = 2;
    while (at < size) {
        if (data[at] != 0xFF)
            return true; // stray bytes: the decoder will say what it makes of them
        while (at < size && data[at] == 0xFF)
            ++at;
        if (at >= size)
            return true;
        const uint8_t marker = data[at++];
        if (isStandalone(marker))
            continue;
        if (marker == kEOI || marker == kSOS)
            return true;
        const size_t start = at - 2;
        if (size - at < 2 || be16(data + at) < 2)
            return true;
        const size_t end = at + be16(data + at);
        const bool metadata = marker == kAPP1 || marker == kAPP13;
        if (end > size) {
            // A metadata segment cut by the end of the file: the rest is its.
            if (metadata)
                out->damagedSegments.emplace_back(start, size);
            return true;
        }
        const uint8_t* payload = data + at + 2;
        const size_t length = end - at - 2;
        if (isFrameHeader(marker) && !out->hasFrame && length >= 6) {
            out->hasFrame = true;
            out->height = be16(payload + 1);
            out->width = be16(payload + 3);
            out->components = payload[5];
        } else if ((marker == kAPP1 && !JpegApp1IsSound(payload, length)) ||
                   (marker == kAPP13 && !JpegApp13IsSound(payload, length))) {
            out->damagedSegments.emplace_back(start, end);
        }
        at = end;
    }
    return true;
}

bool JpegThumbnailIsSound(const uint8_t* data, size_t size)
{
    if (thumbnailDepth >= kMaxThumbnailDepth)
        return false;
    ++thumbnailDepth;
    JpegScan scan;
    const bool scanned = ScanJpeg(data, size, &scan);
    --thumbnailDepth;
    if (!scanned || !scan.hasFrame || !scan.damagedSegments.empty())
        return false;
    DeclaredPicture picture{scan.width, scan.height, 8 * std::max(scan.components, 1)};
    // A thumbnail is small: what its bytes hold, and no more than a screen's worth.
    return DeclaredPictureIsPlausible(picture, int64_t(size), uint64_t(64) << 20);
}

QByteArray WithoutRanges(const uint8_t* data, size_t size, const std::vector<std::pair<size_t, size_t>>& ranges)
{
    QByteArray out;
    out.reserve(qsizetype(size));
    size_t at = 0;
    for (const auto& [first, second] : ranges) {
        out.append(reinterpret_cast<const char*>(data + at), qsizetype(first - at));
        at = second;
    }
    out.append(reinterpret_cast<const char*>(data + at), qsizetype(size - at));
    return out;
}
