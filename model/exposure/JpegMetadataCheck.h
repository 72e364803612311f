#pragma once
// A JPEG's markers up to its first scan, read by us before FreeImage: the
// frame header's size, and the metadata segments FreeImage would parse (APP1
// EXIF and XMP, APP13 IPTC) checked so that a damaged one can be left out.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct JpegScan
{
    bool hasFrame = false; // a frame header (SOFn) was found before the first scan
    int64_t width = 0;
    int64_t height = 0;
    int components = 0;
    // Byte ranges [first, second) of the segments to leave out.
    std::vector<std::pair<size_t, size_t>> damagedSegments;
};

// Walks the markers of the JPEG in `data`. False when it does not start as a
// JPEG does.
bool ScanJpeg(const uint8_t* data, size_t size, JpegScan* out);

// Whether an APP1 or APP13 payload (the bytes after the length field) is
// sound for FreeImage's readers; segments of other kinds are left alone.
bool JpegApp1IsSound(const uint8_t* payload, size_t length);
bool JpegApp13IsSound(const uint8_t* payload, size_t length);

// An EXIF thumbnail FreeImage would decode: a JPEG whose own metadata is
// sound and whose frame its bytes can plausibly hold.
bool JpegThumbnailIsSound(const uint8_t* data, size_t size);

// The bytes without the given ranges (sorted, not overlapping).
QByteArray WithoutRanges(const uint8_t* data, size_t size, const std::vector<std::pair<size_t, size_t>>& ranges);
