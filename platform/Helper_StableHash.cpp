#include "Helper_StableHash.h"

namespace Helper {
uint32_t StableStringHash(const QString& text)
{
    // The classic ELF-style hash over the UTF-16 code units, 28 bits wide.
    uint32_t h = 0;
    for (const QChar c : text)
    {
        h = (h << 4) + c.unicode();
        h ^= (h & 0xf0000000u) >> 23;
        h &= 0x0fffffffu;
    }
    return h;
}
} // namespace Helper
