#include "ExrHeaderCheck.h"

#include <QFile>

#include <cstdint>
#include <cstring>

namespace {
// Skips a zero-terminated text; false when the file ends first.
bool skipText(const QByteArray& b, qsizetype& at, bool* empty)
{
    const qsizetype end = b.indexOf('\0', at);
    if (end < 0)
        return false;
    if (empty)
        *empty = end == at;
    at = end + 1;
    return true;
}
} // namespace

bool ExrHeaderIsComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Headers are small; a header still open after 16 MiB counts as damaged.
    const QByteArray b = file.read(16 << 20);
    static const char magic[4] = {0x76, 0x2f, 0x31, 0x01};
    if (b.size() < 8 || std::memcmp(b.constData(), magic, 4) != 0)
        return false;
    const bool multiPart = (uint8_t(b[5]) & 0x10) != 0;
    qsizetype at = 8;
    for (;;) {
        bool emptyName = false;
        if (!skipText(b, at, &emptyName))
            return false;
        if (emptyName)
            return !multiPart || (at < b.size() && b[at - 1] == '\0');
        if (!skipText(b, at, nullptr) || at + 4 > b.size())
            return false;
        int32_t size = 0;
        std::memcpy(&size, b.constData() + at, 4);
        at += 4;
        if (size < 0 || at + size > b.size())
            return false;
        at += size;
    }
}
