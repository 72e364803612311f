#pragma once
// What the caller hands the comparison window, plus the display fields the
// view fills before each rendering.
#include <cstdint>

struct SSRCompareData
{
    // Zero-terminated UTF-16 texts; null falls back to the window's own texts.
    const char16_t* title = nullptr;
    const char16_t* originalCaption = nullptr;
    const char16_t* processedCaption = nullptr;
    const uint16_t* original = nullptr; // RGB48
    int32_t originalWidth = 0;
    int32_t originalHeight = 0;
    const uint16_t* processed = nullptr; // RGB48; its size is the view's canvas
    int32_t processedWidth = 0;
    int32_t processedHeight = 0;
    uint32_t* display = nullptr; // ARGB32
    int32_t displayWidth = 0;
    int32_t displayHeight = 0;
    int32_t splitColumn = 0; // first output column of the second part
    float top = 0.0f;        // the shown region, relative to the image
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    int32_t displayType = 0;   // 0, 1 split; 2, 3 side by side
    int32_t interpolation = 0; // 1 bilinear, otherwise nearest
    float centreX = 0.0f;      // initial view centre, relative
    float centreY = 0.0f;
};
