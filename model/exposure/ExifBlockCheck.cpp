#include "ExifBlockCheck.h"

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {
constexpr uint16_t kTagMake = 0x010F;
constexpr uint16_t kTagExifIfd = 0x8769;
constexpr uint16_t kTagGpsIfd = 0x8825;
constexpr uint16_t kTagInteropIfd = 0xA005;
constexpr uint16_t kTagMakerNote = 0x927C;
constexpr uint16_t kTagThumbnailOffset = 0x0201;
constexpr uint16_t kTagThumbnailLength = 0x0202;
// A reader that follows more directories than this walks a damaged block.
constexpr size_t kMaxIfds = 64;
// The maker-note reader compares up to this many bytes at the note's start.
constexpr size_t kMakerSignatureBytes = 16;

// Bytes per value of the twelve TIFF types; 0 for unknown types.
size_t typeSize(uint16_t type)
{
    // 13 (IFD, a 32-bit offset) appears in TIFF files' directories.
    static const uint8_t sizes[14] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < 14 ? sizes[type] : 0;
}

class Stream
{
public:
    Stream(const uint8_t* data, size_t length, bool bigEndian) : d_(data), n_(length), big_(bigEndian) {}
    size_t size() const { return n_; }
    bool fits(uint64_t offset, uint64_t bytes) const { return offset <= n_ && bytes <= n_ - offset; }
    uint16_t u16(size_t at) const
    {
        return big_ ? uint16_t((d_[at] << 8) | d_[at + 1]) : uint16_t(d_[at] | (d_[at + 1] << 8));
    }
    uint32_t u32(size_t at, bool big) const
    {
        const uint8_t* p = d_ + at;
        return big ? (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]
                   : (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
    uint32_t u32(size_t at) const { return u32(at, big_); }
    const uint8_t* at(size_t offset) const { return d_ + offset; }
    bool bigEndian() const { return big_; }
    Stream withOrder(bool big) const { return Stream(d_, n_, big); }

private:
    const uint8_t* d_;
    size_t n_;
    bool big_;
};

struct Entry
{
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    size_t valueAt = 0; // where the value lies: inline or at its offset
    uint64_t bytes = 0;
};

bool startsWith(const uint8_t* p, const char* text, size_t n) { return std::memcmp(p, text, n) == 0; }

bool startsWithNoCase(const std::string& make, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    if (make.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower((unsigned char)make[i]) != std::tolower((unsigned char)prefix[i]))
            return false;
    return true;
}

class Walker
{
public:
    explicit Walker(bool (*thumbnail)(const uint8_t*, size_t)) : thumbnail_(thumbnail) {}

    // The entries of the IFD at `offset`, or false when it does not lie in
    // the stream with every value, or was reached before. Only IFD0's link
    // to the next IFD is read.
    bool readIfd(const Stream& s, size_t offset, std::vector<Entry>* entries, bool withNext = false)
    {
        if (!visited_.insert(offset).second || visited_.size() > kMaxIfds)
            return false;
        if (!s.fits(offset, 2))
            return false;
        const unsigned n = s.u16(offset);
        if (n > ZR_MAX_IFD_ENTRIES || !s.fits(offset, 2 + 12 * uint64_t(n) + (withNext ? 4 : 0)))
            return false;
        entries->clear();
        for (unsigned i = 0; i < n; ++i) {
            const size_t at = offset + 2 + 12 * size_t(i);
            Entry e;
            e.tag = s.u16(at);
            e.type = s.u16(at + 2);
            e.count = s.u32(at + 4);
            const size_t unit = typeSize(e.type);
            if (unit == 0)
                return false;
            e.bytes = uint64_t(e.count) * unit;
            if (e.bytes > 0xFFFFFFFFull)
                return false;
            e.valueAt = at + 8;
            if (e.bytes > 4) {
                e.valueAt = s.u32(at + 8);
                if (!s.fits(e.valueAt, e.bytes))
                    return false;
            }
            entries->push_back(e);
        }
        return true;
    }

    // An IFD a walk must not reach (the directory that points to the walked one).
    void forbid(size_t offset) { visited_.insert(offset); }

    bool walk(const Stream& s, size_t offset, bool isIfd0)
    {
        std::vector<Entry> entries;
        if (!readIfd(s, offset, &entries, isIfd0))
            return false;
        if (isIfd0)
            make_ = makeOf(s, entries);
        for (const Entry& e : entries) {
            if (e.tag == kTagExifIfd || e.tag == kTagGpsIfd || e.tag == kTagInteropIfd) {
                // The reader takes four bytes at the value as the offset.
                if (!s.fits(e.valueAt, 4) || !walk(s, s.u32(e.valueAt), false))
                    return false;
            } else if (e.tag == kTagMakerNote && !makerNote(s, e)) {
                return false;
            }
        }
        return !isIfd0 || ifd1(s, offset + 2 + 12 * entries.size());
    }

private:
    static std::string makeOf(const Stream& s, const std::vector<Entry>& entries)
    {
        for (const Entry& e : entries)
            if (e.tag == kTagMake && e.type == 2) {
                const char* text = reinterpret_cast<const char*>(s.at(e.valueAt));
                return std::string(text, strnlen(text, size_t(e.bytes)));
            }
        return {};
    }

    // Where the reader looks for the maker-note IFD, from the note's
    // signature or else the camera maker; none when it keeps the note as
    // plain bytes.
    std::vector<size_t> makerNoteIfds(const Stream& s, size_t note) const
    {
        const uint8_t* p = s.at(note);
        if (startsWith(p, "OLYMP\0\1", 7) || startsWith(p, "OLYMP\0\2", 7) || startsWith(p, "EPSON", 5) ||
            startsWith(p, "AGFA", 4))
            return {8};
        if (startsWith(p, "OLYMPUS\0II\3\0", 12))
            return {12};
        if (startsWith(p, "Nikon", 5)) {
            if (p[6] == 1)
                return {8};
            if (p[6] == 2)
                return {18};
            return {};
        }
        if (startsWithNoCase(make_, "NIKON") || startsWithNoCase(make_, "Canon"))
            return {0};
        if (startsWithNoCase(make_, "CASIO"))
            return {startsWith(p, "QVC\0\0\0", 6) ? size_t(6) : size_t(0)};
        if (startsWith(p, "FUJIFILM", 8) || startsWithNoCase(make_, "FUJIFILM"))
            return {s.u32(note + 8, false), s.u32(note + 8)};
        if (startsWith(p, "KYOCERA", 7))
            return {22};
        if (startsWithNoCase(make_, "Minolta"))
            return {0};
        if (startsWith(p, "Panasonic\0\0\0", 12))
            return {12};
        if (startsWithNoCase(make_, "Pentax") || startsWithNoCase(make_, "Asahi"))
            return {startsWith(p, "AOC\0", 4) ? size_t(6) : size_t(0)};
        if (startsWith(p, "SONY CAM \0\0\0", 12) || startsWith(p, "SONY DSC \0\0\0", 12))
            return {12};
        if (startsWith(p, "SIGMA\0\0\0", 8) || startsWith(p, "FOVEON\0\0", 8))
            return {10};
        return {};
    }

    bool makerNote(const Stream& s, const Entry& e)
    {
        // The signature comparisons read this much at the note, whatever its size.
        if (!s.fits(e.valueAt, kMakerSignatureBytes))
            return false;
        // Fujifilm writes its note little-endian whatever the block's order.
        const bool fuji = startsWith(s.at(e.valueAt), "FUJIFILM", 8);
        for (size_t sub : makerNoteIfds(s, e.valueAt)) {
            if (sub >= s.size())
                continue; // the reader keeps such a note as plain bytes
            for (int pass = 0; pass < (fuji ? 2 : 1); ++pass) {
                visited_.erase(e.valueAt + sub);
                if (!walk(pass == 0 ? s : s.withOrder(false), e.valueAt + sub, false))
                    return false;
            }
        }
        return true;
    }

    // IFD1 names the thumbnail the reader decodes: its directory must lie in
    // the stream, and the thumbnail too, and be sound itself.
    bool ifd1(const Stream& s, size_t nextField)
    {
        const uint32_t next = s.u32(nextField);
        if (next == 0 || next >= s.size())
            return true; // the reader looks no further
        std::vector<Entry> entries;
        if (!readIfd(s, next, &entries))
            return false;
        uint64_t offset = 0, length = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            // The reader takes the raw value field, whatever the type.
            const uint32_t raw = s.u32(next + 2 + 12 * i + 8);
            if (entries[i].tag == kTagThumbnailOffset)
                offset = raw;
            else if (entries[i].tag == kTagThumbnailLength)
                length = raw;
        }
        if (offset == 0 || length == 0)
            return true;
        if (!s.fits(offset, length))
            return false;
        return thumbnail_ && thumbnail_(s.at(size_t(offset)), size_t(length));
    }

    bool (*thumbnail_)(const uint8_t*, size_t);
    std::set<size_t> visited_;
    std::string make_;
};

bool streamOrder(const uint8_t* tiff, size_t length, bool* big)
{
    if (!tiff || length < 8)
        return false;
    if (tiff[0] == 'M' && tiff[1] == 'M')
        *big = true;
    else if (tiff[0] == 'I' && tiff[1] == 'I')
        *big = false;
    else
        return false;
    return Stream(tiff, length, *big).u16(2) == 42;
}
} // namespace

bool ExifStreamIsSound(const uint8_t* tiff, size_t length, bool (*checkThumbnail)(const uint8_t*, size_t))
{
    bool big = false;
    if (!streamOrder(tiff, length, &big))
        return false;
    const Stream s(tiff, length, big);
    Walker walker(checkThumbnail);
    return walker.walk(s, s.u32(4), true);
}

bool TiffSubIfdIsSound(const uint8_t* tiff, size_t length, uint32_t ifd, uint32_t parentIfd)
{
    bool big = false;
    if (!streamOrder(tiff, length, &big))
        return false;
    const Stream s(tiff, length, big);
    Walker walker(nullptr);
    walker.forbid(parentIfd);
    return walker.walk(s, ifd, false);
}

std::vector<size_t> DamagedTiffMetadataEntries(const uint8_t* tiff, size_t length)
{
    std::vector<size_t> damaged;
    bool big = false;
    if (!streamOrder(tiff, length, &big))
        return damaged;
    const Stream s(tiff, length, big);
    const uint32_t ifd0 = s.u32(4);
    if (!s.fits(ifd0, 2))
        return damaged;
    const unsigned n = s.u16(ifd0);
    if (!s.fits(ifd0, 2 + 12 * uint64_t(n)))
        return damaged; // the picture's own directory: libtiff refuses it
    for (unsigned i = 0; i < n; ++i) {
        const size_t at = ifd0 + 2 + 12 * size_t(i);
        const uint16_t tag = s.u16(at);
        if ((tag == kTagExifIfd || tag == kTagGpsIfd) && !TiffSubIfdIsSound(tiff, length, s.u32(at + 8), ifd0))
            damaged.push_back(at);
    }
    return damaged;
}

bool IsExifPayload(const uint8_t* payload, size_t length)
{
    return payload && length >= 6 && std::memcmp(payload, "Exif\0\0", 6) == 0;
}

bool ExifPayloadIsSound(const uint8_t* payload, size_t length, bool (*checkThumbnail)(const uint8_t*, size_t))
{
    return IsExifPayload(payload, length) && ExifStreamIsSound(payload + 6, length - 6, checkThumbnail);
}
