#pragma once
// How the batch window sorts a loaded image into its series: by a fixed group
// size and the image size, or (automatic mode) alone once its brightness
// passes the gate.
#include "tools/HDRBatchScan.h"

#include <optional>
#include <vector>

// What the grouping needs to know of one series in the list.
struct SBatchSeriesShape
{
    int width = 0;         // of its first image as loaded
    int height = 0;
    int imageCount = 0;
    bool inList = true;    // false once taken out: it takes no part
};

// The series a new image of width x height joins with group size N (1 to 9):
// the newest one in the list that holds fewer than N images and has the
// image's size; -1 when a new series must be made for it. The series itself
// may still refuse it (a series holds at most three images).
int batchSeriesForImage(const std::vector<SBatchSeriesShape>& series, int groupSize, int width, int height);

// The automatic mode leaves out images too dark (mean luminance below 0.01)
// or too bright (0.95 and up) to group; nothing for the others.
std::optional<EBatchSkipReason> batchLuminanceSkip(float meanLuminance);
