#pragma once
// Starts the engine with a given screen width for one test and releases it
// after, so screen-dependent sizes can be checked per screen class.
#include "engine/core/MP_State.h"

class EngineScreen
{
public:
    explicit EngineScreen(int width = 1920) { Set(width); }
    ~EngineScreen() { MP_UI_Release(); }
    EngineScreen(const EngineScreen&) = delete;
    EngineScreen& operator=(const EngineScreen&) = delete;

    void Set(int width)
    {
        MP_UI_Release();
        MP_UI_Init("", 1, width, width / 2);
    }
};
