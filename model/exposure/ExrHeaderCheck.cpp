#include "ExrHeaderCheck.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
constexpr int kCompressionCount = 10; // none .. DWAB

// Scan lines per chunk of each compression.
int64_t linesPerChunk(int compression)
{
    static const int lines[kCompressionCount] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};
    return lines[compression];
}

// What the checks need of one part's header.
struct ExrPart
{
    bool channels = false;
    int channelCount = 0;
    bool dataWindow = false;
    bool displayWindow = false;
    bool lineOrder = false;
    int compression = -1;
    int64_t width = 0;
    int64_t height = 0;
    int64_t chunkCount = -1;
    int64_t tileWidth = 0;
    int64_t tileHeight = 0;
    bool tiled = false;
    bool deep = false;
};

class ExrReader
{
public:
    explicit ExrReader(const QByteArray& bytes) : b_(bytes) {}

    // A zero-terminated text of 1..maxLength characters (an empty one when
    // allowEmpty); false when the file ends first.
    bool text(QByteArray* out, int maxLength, bool allowEmpty)
    {
        const qsizetype end = b_.indexOf('\0', at_);
        if (end < 0 || end - at_ > maxLength || (!allowEmpty && end == at_))
            return false;
        *out = b_.mid(at_, end - at_);
        at_ = end + 1;
        return true;
    }
    bool i32(int32_t* v, qsizetype at) const
    {
        if (at < 0 || at + 4 > b_.size())
            return false;
        std::memcpy(v, b_.constData() + at, 4);
        return true;
    }
    qsizetype at_ = 8;
    const QByteArray& b_;
};

bool box(const ExrReader& r, qsizetype at, int32_t size, int64_t* w, int64_t* h)
{
    int32_t v[4];
    if (size != 16)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!r.i32(&v[i], at + 4 * i))
            return false;
    if (v[2] < v[0] || v[3] < v[1])
        return false;
    *w = int64_t(v[2]) - v[0] + 1;
    *h = int64_t(v[3]) - v[1] + 1;
    return true;
}

// Records of name, pixel type, linear flag, three reserved bytes and two
// sampling rates, closed by an empty name exactly at the attribute's end.
bool channelList(const QByteArray& b, qsizetype at, qsizetype end, int maxName, int* channels)
{
    ExrReader r(b);
    r.at_ = at;
    int count = 0;
    for (;;) {
        if (r.at_ >= end)
            return false;
        QByteArray name;
        if (!r.text(&name, maxName, true) || r.at_ > end)
            return false;
        if (name.isEmpty()) {
            *channels = count;
            return r.at_ == end && count > 0;
        }
        int32_t type = 0, xs = 0, ys = 0;
        if (r.at_ + 16 > end || !r.i32(&type, r.at_) || !r.i32(&xs, r.at_ + 8) || !r.i32(&ys, r.at_ + 12))
            return false;
        if (type < 0 || type > 2 || xs < 1 || ys < 1)
            return false;
        r.at_ += 16;
        ++count;
    }
}

// One attribute whose content the reader trusts: false when it is malformed.
bool attribute(const ExrReader& r, const QByteArray& name, const QByteArray& type, qsizetype at, int32_t size,
               int maxName, ExrPart* part)
{
    const QByteArray& b = r.b_;
    int32_t v = 0;
    if (name == "channels")
        return type == "chlist" && (part->channels = channelList(b, at, at + size, maxName, &part->channelCount));
    if (name == "dataWindow")
        return type == "box2i" && (part->dataWindow = box(r, at, size, &part->width, &part->height));
    if (name == "displayWindow") {
        int64_t w = 0, h = 0;
        return type == "box2i" && (part->displayWindow = box(r, at, size, &w, &h));
    }
    if (name == "lineOrder")
        return type == "lineOrder" && size == 1 && uint8_t(b[at]) <= 2 && (part->lineOrder = true);
    if (name == "compression") {
        if (type != "compression" || size != 1 || uint8_t(b[at]) >= kCompressionCount)
            return false;
        part->compression = uint8_t(b[at]);
        return true;
    }
    if (name == "chunkCount") {
        if (type != "int" || size != 4 || !r.i32(&v, at) || v < 0)
            return false;
        part->chunkCount = v;
        return true;
    }
    if (name == "tiles") {
        int32_t tw = 0, th = 0;
        if (type != "tiledesc" || size != 9 || !r.i32(&tw, at) || !r.i32(&th, at + 4) || tw < 1 || th < 1)
            return false;
        part->tileWidth = tw;
        part->tileHeight = th;
        return true;
    }
    if (name == "type") {
        const QByteArray t = b.mid(at, size);
        part->tiled = t.startsWith("tiledimage");
        part->deep = t.startsWith("deep");
    }
    return true;
}

// One header up to its empty attribute name.
bool header(ExrReader& r, int maxName, ExrPart* part)
{
    for (;;) {
        QByteArray name, type;
        if (!r.text(&name, maxName, true))
            return false;
        if (name.isEmpty())
            return true;
        int32_t size = 0;
        if (!r.text(&type, maxName, false) || !r.i32(&size, r.at_))
            return false;
        r.at_ += 4;
        if (size < 0 || r.at_ + size > r.b_.size())
            return false;
        if (!attribute(r, name, type, r.at_, size, maxName, part))
            return false;
        r.at_ += size;
    }
}

// The chunks the part's data window needs (level 0 only for tiled parts: a
// lower bound, enough to show an absurd window).
int64_t chunksNeeded(const ExrPart& p)
{
    if (p.tiled) {
        const int64_t across = (p.width + p.tileWidth - 1) / p.tileWidth;
        const int64_t down = (p.height + p.tileHeight - 1) / p.tileHeight;
        // Both are below 2^32: the product cannot overflow as unsigned.
        return int64_t(std::min<uint64_t>(uint64_t(across) * uint64_t(down), uint64_t(INT64_MAX / 2)));
    }
    const int64_t lines = linesPerChunk(p.compression);
    return (p.height + lines - 1) / lines;
}
// The chunks of a single-part file that the offset table names lie inside the
// file, and the last of them ends inside it: a file cut in its pixels is
// refused here, since the reader fills what it could not read and reports
// success. Only the table and the last chunk's header are read.
bool chunksLieInFile(QFile& file, qsizetype tableStart, int64_t chunks, bool tiled)
{
    const int64_t fileSize = file.size();
    const int64_t tableEnd = tableStart + chunks * 8;
    // Scan-line chunks start with the line and the data size, tiled ones with
    // four tile coordinates and the data size.
    const int sizeAt = tiled ? 16 : 4;
    if (tableEnd > fileSize || !file.seek(tableStart))
        return false;
    const QByteArray table = file.read(chunks * 8);
    if (table.size() != chunks * 8)
        return false;
    int64_t last = 0;
    for (int64_t i = 0; i < chunks; ++i) {
        int64_t offset = 0;
        std::memcpy(&offset, table.constData() + i * 8, 8);
        if (offset < tableEnd || offset > fileSize - (sizeAt + 4))
            return false;
        last = std::max(last, offset);
    }
    int32_t size = 0;
    if (!file.seek(last + sizeAt) || file.read(reinterpret_cast<char*>(&size), 4) != 4)
        return false;
    return size >= 0 && size <= fileSize - last - sizeAt - 4;
}

bool checkExr(QFile& file, const QByteArray& b, ExrDeclared* declared);
} // namespace

bool ExrHeaderIsComplete(const QString& path, ExrDeclared* declared)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const int64_t fileSize = file.size();
    // Headers are small: the first 64 KiB hold nearly all. A header still open
    // after 16 MiB counts as damaged.
    const QByteArray start = file.read(64 << 10);
    if (checkExr(file, start, declared))
        return true;
    if (fileSize <= start.size() || !file.seek(0))
        return false;
    return checkExr(file, file.read(16 << 20), declared);
}

namespace {
bool checkExr(QFile& file, const QByteArray& b, ExrDeclared* declared)
{
    const int64_t fileSize = file.size();
    static const char magic[4] = {0x76, 0x2f, 0x31, 0x01};
    if (b.size() < 8 || std::memcmp(b.constData(), magic, 4) != 0)
        return false;
    const uint8_t flags = uint8_t(b[5]);
    const bool tiledSinglePart = (flags & 0x02) != 0;
    const bool longNames = (flags & 0x04) != 0;
    const bool deep = (flags & 0x08) != 0;
    const bool multiPart = (flags & 0x10) != 0;
    if (deep)
        return false; // deep pictures have no flat form to show
    const int maxName = longNames ? 255 : 31;
    ExrReader r(b);
    int64_t chunks = 0;
    for (int n = 0;; ++n) {
        if (multiPart && n > 0) {
            // The headers of a multi-part file end with an empty header.
            if (r.at_ >= b.size())
                return false;
            if (b[r.at_] == '\0') {
                ++r.at_;
                break;
            }
        }
        ExrPart part;
        part.tiled = tiledSinglePart;
        if (!header(r, maxName, &part))
            return false;
        if (!part.channels || !part.dataWindow || !part.displayWindow || !part.lineOrder || part.compression < 0)
            return false;
        if (part.deep || (part.tiled && part.tileWidth < 1) || (multiPart && part.chunkCount < 0))
            return false;
        if (declared && n == 0)
            *declared = {part.width, part.height, part.channelCount};
        chunks += std::max(chunksNeeded(part), part.chunkCount);
        if (chunks > fileSize)
            return false;
        if (!multiPart)
            break;
    }
    // Each chunk takes an 8-byte offset and at least an 8-byte chunk header.
    if (chunks > (fileSize - r.at_) / 16)
        return false;
    return multiPart || chunksLieInFile(file, r.at_, chunks, tiledSinglePart);
}
} // namespace
