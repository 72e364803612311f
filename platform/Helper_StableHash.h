#pragma once
// A 32-bit string hash that is the same in every run and on every machine, for
// ids that are compared or stored (operator ids from kernel names). Qt's own
// qHash is seeded per process and must not be used for them.
#include <QString>

#include <cstdint>

namespace Helper {
uint32_t StableStringHash(const QString& text);
} // namespace Helper
