#pragma once
// The before/after wipe shared by the web page and the movie: 14 frames in
// which the processed picture sweeps in from the left, holds, and the
// unprocessed one sweeps back in.
#include <cstdint>

inline constexpr int AnimationFrameCount = 14;

struct SAnimationSplit
{
    // Columns 0..column-1 come from the processed picture when leftProcessed,
    // the rest from the other one.
    int column = 0;
    bool leftProcessed = true;
};

SAnimationSplit AnimationFrameSplit(int frame, int width);

// Builds frame (0..13) into target (width x height RGB48) from the processed
// picture and the unprocessed one of the same size.
void BuildAnimationFrame(int frame, const uint16_t* processed, const uint16_t* unprocessed, int width, int height,
                         uint16_t* target);

// The page's frame size: at most 1280 wide for landscape, 1024 high for portrait.
void WebAnimationFrameSize(int width, int height, int& frameWidth, int& frameHeight);

struct SMovieFrameGeometry
{
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};
inline constexpr int MovieFrameWidth = 800;
inline constexpr int MovieFrameHeight = 600;

// The picture's letterboxed place in the movie's 800 x 600 frame.
SMovieFrameGeometry MovieAnimationGeometry(int width, int height);
