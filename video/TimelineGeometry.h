#pragma once
// The geometry of the video timeline as plain functions of the screen, label
// and video sizes, so that every figure can be checked for any screen. The
// strip holds 65 thumbnail slots; a stage 0..5 picks every 2^(5 - stage)-th.
#include <QSize>

#include <optional>

namespace TimelineGeometry {
constexpr int kSlotCount = 65;
constexpr int kStageCount = 6;

// Height of the strip on the largest screen: a fourteenth of its height,
// relatively lower on large screens; 0 without a screen.
int StripHeight(const QSize& largestScreen);
// The square box a thumbnail fits into: the strip minus the perforation.
int ThumbnailBox(int stripHeight);
// Thumbnail width for the box before the even rounding; 0 for an unknown video size.
int ThumbnailRawWidth(int box, const QSize& videoSize);
// Thumbnail size: the box's height, the video's aspect, an even width;
// (0, 0) when the box or the video size is not positive.
QSize ThumbnailSize(int box, const QSize& videoSize);
// Top of every thumbnail, centred in the strip.
int ThumbnailTop(int stripHeight, int box);

int SlotCount(int stage);
bool IsStage(int stage);
// Slot of the given stage and of the active stage.
bool IsSlotActive(int stage, int activeStage, int slot);
// The highest stage whose thumbnails fit side by side into the label width.
int HighestStage(int labelWidth, int box, const QSize& videoSize);

// Relative place of a slot along the strip.
float SlotPos(int slot);
// Milliseconds of the frame a slot shows: the centre of its thumbnail as if
// the strip were as wide as the largest screen, so resizing keeps the times.
int SlotTimeMs(int slot, int lengthMs, int thumbnailWidth, int screenWidth);
// Left edge of a slot's thumbnail: the first starts at 0, the last ends at the label width.
int ThumbnailX(int labelWidth, int thumbnailWidth, float slotPos);

// Pixel of a position within [0, width - 1], and the marker column within [1, width - 2].
int MarkerX(int width, float posRel);
int MarkerColumn(int width, float posRel);
// Whether the time label is drawn left of the marker: it changes sides only near the edges.
bool TimestampOnLeft(bool onLeftNow, int markerX, int width, int textWidth, float pointSize);
// The position a mouse x picks on a label of the given width; never exactly 1.
std::optional<float> PositionAt(int x, int width);
} // namespace TimelineGeometry
