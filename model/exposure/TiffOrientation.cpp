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
        for (int i = 0; i < bytes; ++i)
            v |= uint32_t(b[little ? i : bytes - 1 - i]) << (8 * i);
        *value = v;
        return true;
    }
};
} // namespace

int TiffFileOrientation(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(4);
    if (head != QByteArray("II*\0", 4) && head != QByteArray("MM\0*", 4))
        return 0;
    Reader r{file, head.startsWith("II")};
    uint32_t ifd = 0, count = 0;
    if (!r.read(4, 4, &ifd) || !r.read(ifd, 2, &count))
        return 0;
    // A directory holds a few dozen entries; more means a damaged file.
    for (uint32_t i = 0; i < count && i < 4096; ++i) {
        const qint64 entry = qint64(ifd) + 2 + qint64(i) * 12;
        uint32_t tag = 0, type = 0, n = 0, value = 0;
        if (!r.read(entry, 2, &tag) || !r.read(entry + 2, 2, &type) || !r.read(entry + 4, 4, &n))
            return 0;
        if (tag != 0x0112)
            continue;
        if (n < 1 || !r.read(entry + 8, type == 4 ? 4 : 2, &value))
            return 0;
        return value >= 1 && value <= 8 ? int(value) : 0;
    }
    return 0;
}
