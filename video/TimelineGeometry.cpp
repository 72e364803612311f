/*
 * Pure functions for the thumbnail strip: its height, the thumbnail below the perforation, which
 * slots each stage shows, and where slots, the marker and its timestamp sit.
 */
#include "TimelineGeometry.h"

#include "toolkit/GUI_Screen.h"
#include "toolkit/Helper_Numbers.h"

#include <algorithm>

namespace TimelineGeometry {
namespace {
constexpr int kTimelineLastSlot = kSlotCount - 1;
constexpr int kTimelinePerforationHeight = 24;
constexpr int kTimelineThumbnailGap = 4;
} // namespace

int StripHeight(const QSize& largestScreen)
{
    if (largestScreen.height() <= 0)
        return 0;
    // For a 1080-pixel screen, 1080 / 14 rounds to 77 before the screen scaling.
    return GUI::ScaleToScreen(Helper::Round(float(largestScreen.height()) / 14.0f), -1.0f);
}

int ThumbnailBox(int stripHeight)
{
    return std::max(0, stripHeight - kTimelinePerforationHeight);
}

int ThumbnailRawWidth(int box, const QSize& videoSize)
{
    if (box <= 0 || videoSize.width() < 1 || videoSize.height() < 1)
        return 0;
    return Helper::Round(float(box) * float(videoSize.width()) / float(videoSize.height()));
}

QSize ThumbnailSize(int box, const QSize& videoSize)
{
    const int width = ThumbnailRawWidth(box, videoSize);
    if (width <= 0)
        return QSize(0, 0);
    // Rounded down to an even width: a box of 53 on 1920x1080 gives 94.2, rounded 94; a raw 95
    // would become 94.
    return QSize(std::max(0, width - width % 2), box);
}

int ThumbnailTop(int stripHeight, int box)
{
    return std::max(0, Helper::Round(float(stripHeight - box) * 0.5f));
}

bool IsStage(int stage)
{
    return stage >= 0 && stage < kStageCount;
}

int SlotCount(int stage)
{
    // Each stage below the highest halves the last slot index; a last slot of 8 would give 9, 5
    // and 3 slots over three stages.
    return IsStage(stage) ? (kTimelineLastSlot >> (kStageCount - 1 - stage)) + 1 : 0;
}

bool IsSlotActive(int stage, int activeStage, int slot)
{
    if (!IsStage(stage) || !IsStage(activeStage) || slot < 0 || slot >= kSlotCount)
        return false;
    const int step = 1 << (kStageCount - 1 - std::min(stage, activeStage));
    return slot % step == 0;
}

int HighestStage(int labelWidth, int box, const QSize& videoSize)
{
    if (videoSize.width() < 1 || videoSize.height() < 1)
        return 0;
    const int width = ThumbnailRawWidth(box, videoSize);
    // The thumbnails plus a 4-pixel gap each must fit strictly within the label; stage 0 is taken
    // without that check.
    for (int stage = kStageCount - 1; stage >= 1; --stage)
        if (SlotCount(stage) * (width + kTimelineThumbnailGap) < labelWidth)
            return stage;
    return 0;
}

float SlotPos(int slot)
{
    return Helper::Clamp(float(slot) / float(kTimelineLastSlot), 0.0f, 1.0f);
}

int SlotTimeMs(int slot, int lengthMs, int thumbnailWidth, int screenWidth)
{
    float x = SlotPos(slot);
    // Shifts the time to the thumbnail's centre as ThumbnailX places it when screenWidth is the
    // label width: slot 0 with 94-pixel thumbnails on 940 gets x = 0.05, 500 ms of 10 s.
    if (screenWidth > 0)
        x += (0.5f - float(slot) / float(kTimelineLastSlot)) * float(thumbnailWidth) / float(screenWidth);
    return Helper::Round(float(lengthMs) * Helper::Clamp(x, 0.0f, 1.0f));
}

int ThumbnailX(int labelWidth, int thumbnailWidth, float slotPos)
{
    return Helper::Round(float(labelWidth) * slotPos - float(thumbnailWidth) * slotPos);
}

int MarkerX(int width, float posRel)
{
    return Helper::Clamp(Helper::Round(float(width) * posRel), 0, std::max(0, width - 1));
}

int MarkerColumn(int width, float posRel)
{
    // Width 100 at position 1.0: 100 clamps to 99, then to column 98.
    return Helper::Clamp(MarkerX(width, posRel), 1, std::max(1, width - 2));
}

bool TimestampOnLeft(bool onLeftNow, int markerX, int width, int textWidth, float pointSize)
{
    const int pad = Helper::Round(pointSize);
    const int reach = Helper::Round(2.0f * pointSize);
    if (markerX + reach > width - textWidth - pad)
        return true;
    if (markerX - reach < textWidth + pad)
        return false;
    // Between the two limits the side stays as it is, so the text does not flip at every move.
    return onLeftNow;
}

std::optional<float> PositionAt(int x, int width)
{
    if (width <= 0 || x < 0)
        return std::nullopt;
    // An x past the end counts as the last column: width 100, x 150 gives 0.99.
    return float(std::min(x, width - 1)) / float(width);
}
} // namespace TimelineGeometry
