/*
 * Finds the Orientation tag (0x0112) among the entries of a TIFF's first directory by reading the
 * header and entries through QFile, then reads its value or overwrites it in place. isTiff checks
 * the signature and gives the byte order. Reader uses that byte order to decode 2- or 4-byte
 * integers at a file offset. Both public functions call isTiff first and then findOrientation.
 */
#include "TiffOrientation.h"

#include <QFile>

#include <cstdint>

namespace {
struct Reader
{
    QFile& file;
    bool little;

    bool read(qint64 at, int bytes, uint32_t* value)
    {
        uint8_t b[4] = {0, 0, 0, 0};
        if (!file.seek(at) || file.read(reinterpret_cast<char*>(b), bytes) != bytes)
            return false;
        uint32_t v = 0;
        // In big-endian files the last byte is the lowest: the bytes 0x01 0x12 in an "MM" file
        // give 0x0112.
        for (int i = 0; i < bytes; ++i)
            v |= uint32_t(b[little ? i : bytes - 1 - i]) << (8 * i);
        *value = v;
        return true;
    }
};

// The Orientation entry of the file's first directory.
struct SOrientationEntry
{
    qint64 at = -1; // the entry's offset; -1 when there is none
    uint32_t type = 0;
    uint32_t count = 0;
};

bool isTiff(QFile& file, bool* little)
{
    if (!file.seek(0))
        return false;
    const QByteArray head = file.read(4);
    *little = head.startsWith("II");
    return head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4);
}

SOrientationEntry findOrientation(Reader& r)
{
    uint32_t ifd = 0, count = 0;
    // Offset 4 of the header holds the first directory's offset. That directory starts with a
    // two-byte entry count, and each entry is 12 bytes.
    if (!r.read(4, 4, &ifd) || !r.read(ifd, 2, &count))
        return {};
    // A directory holds a few dozen entries; more means a damaged file.
    for (uint32_t i = 0; i < count && i < 4096; ++i) {
        const qint64 entry = qint64(ifd) + 2 + qint64(i) * 12;
        uint32_t tag = 0, type = 0, n = 0;
        if (!r.read(entry, 2, &tag) || !r.read(entry + 2, 2, &type) || !r.read(entry + 4, 4, &n))
            return {};
        if (tag == 0x0112)
            return {entry, type, n};
    }
    return {};
}
} // namespace

int TiffFileOrientation(const QString& path)
{
    QFile file(path);
    bool little = true;
    if (!file.open(QIODevice::ReadOnly) || !isTiff(file, &little))
        return 0;
    Reader r{file, little};
    const SOrientationEntry entry = findOrientation(r);
    uint32_t value = 0;
    // A LONG (type 4) is read as 4 bytes and any other type as 2, both from the inline value field
    // at entry + 8.
    if (entry.at < 0 || entry.count < 1 || !r.read(entry.at + 8, entry.type == 4 ? 4 : 2, &value))
        return 0;
    return value >= 1 && value <= 8 ? int(value) : 0;
}

bool WriteTiffFileOrientation(const QString& path, int orientation)
{
    QFile file(path);
    bool little = true;
    if (orientation < 1 || orientation > 8 || !file.open(QIODevice::ReadWrite) || !isTiff(file, &little))
        return false;
    Reader r{file, little};
    const SOrientationEntry entry = findOrientation(r);
    // SHORT (3), one value, inline in the first two bytes of the value field.
    if (entry.at < 0 || entry.type != 3 || entry.count != 1)
        return false;
    // The SHORT is written in the file's byte order. A value of 1..8 fits in its low byte, so the
    // high byte is 0.
    const char bytes[2] = {char(little ? orientation : 0), char(little ? 0 : orientation)};
    // Flushing here makes a failed write show up in the return value.
    return file.seek(entry.at + 8) && file.write(bytes, 2) == 2 && file.flush();
}
