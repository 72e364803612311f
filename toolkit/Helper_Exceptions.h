#pragma once
// The toolkit's exceptions for bad image sizes.
#include <exception>

namespace Helper {
// An image buffer sized for a width or height of 0 or less, or for more
// elements than a buffer can count.
class CExceptionInvalidParameter : public std::exception
{
public:
    const char* what() const noexcept override;
};

// Two images combined pixel by pixel differ in width or height.
class CExceptionInvalidImageMetric : public std::exception
{
public:
    const char* what() const noexcept override;
};
} // namespace Helper
