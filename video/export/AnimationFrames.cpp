/*
 * Computes the wipe's split column for each frame and copies the rows of two RGB48 pictures around
 * it, and fits a picture into the page's and the movie's frame sizes.
 */
#include "AnimationFrames.h"

#include <algorithm>
#include <cstring>

SAnimationSplit AnimationFrameSplit(int frame, int width)
{
    // For width 1000, frames 0..4 give columns 0, 200, ..., 800 with processed on the left, so
    // frame 0 is wholly unprocessed; frames 5..9 are wholly processed; frames 10..13 put 200..800
    // unprocessed columns on the left.
    if (frame <= 4)
        return {frame * width / 5, true};
    if (frame <= 9)
        return {0, false};
    return {(frame - 9) * width / 5, false};
}

void BuildAnimationFrame(int frame, const uint16_t* processed, const uint16_t* unprocessed, int width, int height,
                         uint16_t* target)
{
    const SAnimationSplit split = AnimationFrameSplit(frame, width);
    const uint16_t* left = split.leftProcessed ? processed : unprocessed;
    const uint16_t* right = split.leftProcessed ? unprocessed : processed;
    // Rows are packed without padding, three values per pixel, and both sources share that layout.
    const size_t rowValues = size_t(width) * 3;
    const size_t leftValues = size_t(split.column) * 3;
    for (int y = 0; y < height; ++y) {
        const size_t row = size_t(y) * rowValues;
        std::memcpy(target + row, left + row, leftValues * sizeof(uint16_t));
        std::memcpy(target + row + leftValues, right + row + leftValues, (rowValues - leftValues) * sizeof(uint16_t));
    }
}

void WebAnimationFrameSize(int width, int height, int& frameWidth, int& frameHeight)
{
    frameWidth = width;
    frameHeight = height;
    // Square pictures take the landscape branch: 4000 x 3000 gives 1280 x 960, and 2000 x 3000
    // gives 682 x 1024 after truncation.
    if (height > width && height > 1024) {
        frameWidth = int(float(width) * 1024.0f / float(height));
        frameHeight = 1024;
    } else if (height <= width && width > 1280) {
        frameWidth = 1280;
        frameHeight = int(float(height) * 1280.0f / float(width));
    }
}

SMovieFrameGeometry MovieAnimationGeometry(int width, int height)
{
    SMovieFrameGeometry geometry;
    geometry.width = MovieFrameWidth;
    // The width is fitted to 800 first: 1920 x 1080 gives 800 x 450 at y 75, while 3000 x 4000
    // gives height 1066, which is too high, so the width becomes 480000 / 1066 = 450 at x 175.
    geometry.height = width > 0 ? int(float(height) * 800.0f / float(width)) : MovieFrameHeight;
    if (geometry.height > MovieFrameHeight) {
        geometry.width = int(800.0f * 600.0f / float(geometry.height));
        geometry.height = MovieFrameHeight;
    }
    geometry.width = std::clamp(geometry.width, 1, MovieFrameWidth);
    geometry.height = std::clamp(geometry.height, 1, MovieFrameHeight);
    geometry.x = std::max(0, (MovieFrameWidth - geometry.width) / 2);
    geometry.y = std::max(0, (MovieFrameHeight - geometry.height) / 2);
    return geometry;
}
