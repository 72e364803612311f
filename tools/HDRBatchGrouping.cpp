/*
 * Finds the series a loaded image joins and gates images by their mean luminance; the window acts
 * on the index or the skip reason returned.
 */
#include "tools/HDRBatchGrouping.h"

int batchSeriesForImage(const std::vector<SBatchSeriesShape>& series, int groupSize, int width, int height)
{
    // Walking back from the end returns the newest match: if series 0 and 2 both fit, the image
    // joins 2.
    for (int index = static_cast<int>(series.size()) - 1; index >= 0; --index) {
        const SBatchSeriesShape& shape = series[static_cast<size_t>(index)];
        if (shape.inList && shape.imageCount < groupSize && shape.width == width && shape.height == height)
            return index;
    }
    return -1;
}

std::optional<EBatchSkipReason> batchLuminanceSkip(float meanLuminance)
{
    if (!(meanLuminance >= 0.01f)) // a NaN mean counts as too dark, never as groupable
        return EBatchSkipReason::TooDark;
    if (meanLuminance >= 0.95f)
        return EBatchSkipReason::TooBright;
    return std::nullopt;
}
