/*
 * Fixed messages for the two toolkit exceptions. what() returns string literals, so the pointers
 * stay valid.
 */
#include "Helper_Exceptions.h"

namespace Helper {
const char* CExceptionInvalidParameter::what() const noexcept
{
    return "Invalid parameter detected";
}

const char* CExceptionInvalidImageMetric::what() const noexcept
{
    return "Invalid image metric detected";
}
} // namespace Helper
