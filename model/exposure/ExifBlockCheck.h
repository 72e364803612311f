#pragma once
// Checks the TIFF stream of an EXIF block the way FreeImage's EXIF reader
// will walk it, before FreeImage sees it: that reader trusts many offsets and
// counts and reads past its buffer on a damaged block. A block that fails is
// left out of what FreeImage gets, so the picture loads without its metadata.

#include <cstddef>
#include <cstdint>
#include <vector>

// No IFD of a sound file holds more entries than this (EXIF's largest
// directories stay below a hundred).
constexpr unsigned ZR_MAX_IFD_ENTRIES = 1024;

// Whether every IFD the reader follows (IFD0, the Exif, GPS and
// interoperability IFDs, the maker-note IFDs of the makers the reader knows,
// IFD1 with its thumbnail) lies inside the stream with all its values: counts
// times type sizes without overflow, no IFD reached twice, at most
// ZR_MAX_IFD_ENTRIES entries. `tiff` starts at the byte-order mark.
// `checkThumbnail` receives an embedded JPEG thumbnail to check in turn; null
// refuses any thumbnail.
bool ExifStreamIsSound(const uint8_t* tiff, size_t length, bool (*checkThumbnail)(const uint8_t*, size_t) = nullptr);

// The APP1 payload of a JPEG (after the length bytes): "Exif\0\0" and a sound
// TIFF stream. Payloads of another kind are not EXIF (false).
bool IsExifPayload(const uint8_t* payload, size_t length);
bool ExifPayloadIsSound(const uint8_t* payload, size_t length, bool (*checkThumbnail)(const uint8_t*, size_t) = nullptr);

// A TIFF file's EXIF or GPS directory at `ifd`, which FreeImage reads its
// metadata from through libtiff: sound as above (values inside the file, no
// loop back to `parentIfd` or into itself). `tiff` is the whole file.
bool TiffSubIfdIsSound(const uint8_t* tiff, size_t length, uint32_t ifd, uint32_t parentIfd);

// The entries of a TIFF file's first IFD that point to an EXIF or GPS
// directory that is not sound (positions of the 12-byte entries).
std::vector<size_t> DamagedTiffMetadataEntries(const uint8_t* tiff, size_t length);
