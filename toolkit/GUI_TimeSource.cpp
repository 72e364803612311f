#include "GUI_TimeSource.h"

#include "engine/core/MP_State.h"

#include <utility>

namespace GUI {
namespace {
std::function<double()>& source()
{
    static std::function<double()> s;
    return s;
}
} // namespace

double NowMs()
{
    if (source())
        return source()();
    // The engine's stamp is in counter ticks; the elapsed time since tick 0
    // is the stamp in milliseconds.
    return MP_GetElapsedMs(0.0);
}

void SetTimeSource(std::function<double()> s)
{
    source() = std::move(s);
}
} // namespace GUI
