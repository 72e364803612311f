#pragma once
// Helpers shared by the kernel catalogue, radius and dispatcher tests.

#include "engine/catalogue/MP_KernelTable.h"

#include <memory>
#include <string>
#include <vector>

// A zeroed parameter record on the heap (the record is 13 KB).
inline std::unique_ptr<MP_Params> zeroRecord()
{
    return std::make_unique<MP_Params>(MP_Params{});
}

inline std::string kernelName(const char* shortName) { return std::string("MP_calcPixel") + shortName; }

// The names of the dispatcher's kernels (those with a driver), in table order.
inline std::vector<std::string> dispatchNames()
{
    std::vector<std::string> names;
    for (const MP_KernelInfo& info : MP_KernelInfoTable())
        if (info.form != MP_DriverForm::PassThrough && info.form != MP_DriverForm::None)
            names.emplace_back(info.name);
    return names;
}
