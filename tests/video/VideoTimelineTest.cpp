/*
 * Checks the timeline strip's pure geometry in TimelineGeometry, then the CTimelineLabel inside a
 * CVideoDockWidget. The geometry is a chain: StripHeight comes from the screen, ThumbnailBox and
 * ThumbnailTop come from the strip, and ThumbnailSize comes from the box and the video size.
 * HighestStage, SlotTimeMs and ThumbnailX all build on that thumbnail width. The fixture builds
 * the dock around its own CMovieHandling and destroys them in reverse order. Its tests read and
 * set the label's private members, such as m_iActiveStage, m_bDirty and m_fXPosRel, directly.
 */
#include "video/TimelineGeometry.h"

#include "VideoFixtures.h"
#include "tests/common/CoutCapture.h"
#include "video/CTimelineLabel.h"
#include "video/CVideoDockWidget.h"

#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <vector>

namespace video_timeline_test {

using namespace TimelineGeometry;

namespace {
// Every strip, box, stage width and slot time below derives from this screen size, so the expected
// numbers all change with it.
const QSize kFullHd(1920, 1080);
}

TEST(VideoTimelineGeometry, StripAndThumbnailsOnAFullHdScreen)
{
    const int strip = StripHeight(kFullHd);
    EXPECT_EQ(strip, 77);
    const int box = ThumbnailBox(strip);
    EXPECT_EQ(box, 53);
    // The box sits centred in the strip: (77 - 53) / 2 = 12.
    EXPECT_EQ(ThumbnailTop(strip, box), 12);

    struct Case { QSize video; QSize thumbnail; };
    // Each thumbnail is 53 high and as wide as the video's aspect allows, 53 x 16 / 9 = 94.2 for
    // both 16:9 sizes. Unknown or zero video sizes give an empty size.
    const std::vector<Case> cases = {
        {{1920, 1080}, {94, 53}},  // 94.2 -> 94
        {{640, 360}, {94, 53}},
        {{320, 240}, {70, 53}},    // 70.67 -> 71 -> even 70
        {{1080, 1920}, {30, 53}},  // 29.8 -> 30
        {{1, 1000}, {0, 0}},       // rounds to no width at all
        {{-2, -2}, {0, 0}},        // not probed yet
        {{640, 0}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThumbnailSize(box, c.video), c.thumbnail) << c.video.width() << " x " << c.video.height();
    // A box of zero height yields no thumbnail whatever the video.
    EXPECT_EQ(ThumbnailSize(0, QSize(640, 360)), QSize(0, 0));
    // No screen, or a strip lower than the perforation.
    EXPECT_EQ(StripHeight(QSize(0, 0)), 0);
    EXPECT_EQ(ThumbnailBox(10), 0);
    // The same centring with no box at all: (10 - 0) / 2 = 5.
    EXPECT_EQ(ThumbnailTop(10, 0), 5);
}

TEST(VideoTimelineGeometry, StagesHoldEveryNthSlotAndTheWidthLimitsThem)
{
    // Stage s holds 2^(s+1) + 1 of the 65 slots, so stage 0 is slots 0, 32 and 64 and stage 5 is
    // all of them.
    const std::vector<int> counts = {3, 5, 9, 17, 33, 65};
    for (int stage = 0; stage < kStageCount; ++stage)
    {
        int active = 0;
        // With the second stage at 5, which holds every slot, the count isolates the first stage's
        // set.
        for (int slot = 0; slot < kSlotCount; ++slot)
            active += IsSlotActive(stage, 5, slot) ? 1 : 0;
        EXPECT_EQ(active, counts[size_t(stage)]) << stage;
        EXPECT_EQ(SlotCount(stage), counts[size_t(stage)]) << stage;
    }
    // A slot must belong to both stages.
    EXPECT_TRUE(IsSlotActive(5, 0, 32));
    // Slot 16 is in stage 5 but not in stage 0, so it is inactive whichever argument carries the
    // 0.
    EXPECT_FALSE(IsSlotActive(5, 0, 16));
    EXPECT_FALSE(IsSlotActive(0, 5, 16));
    // Stages outside 0..5 and slots outside 0..64 are never active.
    for (const auto& [stage, active, slot] : std::vector<std::tuple<int, int, int>>{
             {6, 5, 0}, {-1, 5, 0}, {5, 6, 0}, {5, -1, 0}, {5, 5, -1}, {5, 5, 65}})
        EXPECT_FALSE(IsSlotActive(stage, active, slot)) << stage << " " << active << " " << slot;
    EXPECT_FALSE(IsStage(6));
    EXPECT_FALSE(IsStage(-1));

    // A stage fits only when the width strictly exceeds its slot count times thumbnail plus gap.
    // So 882 still means stage 1, 883 allows stage 2, and 1667 is the first width for stage 3's 17
    // slots.
    const int box = ThumbnailBox(StripHeight(kFullHd));
    const QSize wide(1920, 1080);
    struct Case { int width; int stage; };
    // Thumbnails of 94 plus a gap of 4: 9 x 98 = 882, 17 x 98 = 1666.
    const std::vector<Case> cases = {{1600, 2}, {1666, 2}, {1667, 3}, {883, 2}, {882, 1}, {100, 0}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(HighestStage(c.width, box, wide), c.stage) << c.width;
    // An unprobed video size keeps the strip at stage 0 however wide the label is.
    EXPECT_EQ(HighestStage(100000, box, QSize(-2, -2)), 0);
}

TEST(VideoTimelineGeometry, SlotTimesFollowTheLargestScreenNotTheLabel)
{
    // A 640 x 360 video on the Full HD strip gives a 94 wide thumbnail.
    const int thumbnailWidth = ThumbnailSize(ThumbnailBox(StripHeight(kFullHd)), QSize(640, 360)).width();
    struct Case { int slot; int ms; };
    // The time is taken at the thumbnail's centre across the screen width. Slot 0 is 47 / 1920 x
    // 10000 = 244.8 -> 245, slot 16 is (47 + 0.25 x 1826) / 1920 x 10000 = 2622, and slot 64
    // mirrors slot 0.
    const std::vector<Case> cases = {{0, 245}, {32, 5000}, {64, 9755}, {16, 2622}};
    for (const Case& c : cases)
        EXPECT_EQ(SlotTimeMs(c.slot, 10000, thumbnailWidth, kFullHd.width()), c.ms) << c.slot;
    // A thumbnail wider than the screen still stays within the video.
    EXPECT_EQ(SlotTimeMs(0, 10000, 4000, 1920), 10000);
    EXPECT_EQ(SlotTimeMs(64, 10000, 4000, 1920), 0);
    // A zero screen width yields time 0 instead of a division.
    EXPECT_EQ(SlotTimeMs(0, 10000, 94, 0), 0);

    // First thumbnail at the left edge, last ending at the label's right edge.
    EXPECT_EQ(ThumbnailX(1600, 94, SlotPos(0)), 0);
    EXPECT_EQ(ThumbnailX(1600, 94, SlotPos(64)), 1600 - 94);
    // The middle slot sits halfway along the free width: 0.5 x (1600 - 94) = 753.
    EXPECT_EQ(ThumbnailX(1600, 94, SlotPos(32)), 753);
    // SlotPos clamps slots beyond either end to 0 and 1.
    EXPECT_FLOAT_EQ(SlotPos(70), 1.0f);
    EXPECT_FLOAT_EQ(SlotPos(-3), 0.0f);
}

TEST(VideoTimelineGeometry, MarkerAndMousePositions)
{
    struct Case { float pos; int x; int column; };
    // Markers stay inside a label 100 wide: x runs 0..99 and the column 1..98. Positions outside
    // 0..1 are clamped to the ends.
    const std::vector<Case> cases = {{0.0f, 0, 1}, {1.0f, 99, 98}, {0.5f, 50, 50}, {-1.0f, 0, 1}, {2.0f, 99, 98}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(MarkerX(100, c.pos), c.x) << c.pos;
        EXPECT_EQ(MarkerColumn(100, c.pos), c.column) << c.pos;
    }
    EXPECT_EQ(PositionAt(0, 200), 0.0f);
    // A mouse beyond the right edge clamps to the last column's position, 199 / 200, not to 1.
    EXPECT_EQ(PositionAt(500, 200), 199.0f / 200.0f);
    EXPECT_EQ(PositionAt(199, 200), 199.0f / 200.0f);
    // A negative x or a zero width gives no position at all.
    EXPECT_EQ(PositionAt(-1, 200), std::nullopt);
    EXPECT_EQ(PositionAt(5, 0), std::nullopt);
}

TEST(VideoTimelineGeometry, TimeLabelChangesSidesOnlyNearTheEdges)
{
    // Label 1000 wide, text 80 wide, 10 pt: right zone from x > 890, left zone below x < 110.
    const int width = 1000, text = 80;
    const float pt = 10.0f;
    bool left = false;
    // Between the two zones the previous side is kept, so 500 lands on whichever side the last
    // edge chose.
    const std::vector<std::pair<int, bool>> walk = {
        {500, false}, {890, false}, {891, true}, {500, true}, {110, true}, {109, false}, {500, false}};
    for (const auto& [x, expected] : walk)
    {
        left = TimestampOnLeft(left, x, width, text, pt);
        EXPECT_EQ(left, expected) << x;
    }
}

// The label itself, in a dock without a main window and without a video.
class VideoTimelineLabel : public VideoFixtures::VideoTest
{
protected:
    void SetUp() override
    {
        CoutCapture quiet;
        // Output printed while the movie handler and the dock are built is swallowed.
        m_movie = std::make_unique<CMovieHandling>(nullptr);
        m_dock = std::make_unique<CVideoDockWidget>("Video", nullptr, m_movie.get());
    }
    void TearDown() override
    {
        CoutCapture quiet;
        // The dock goes before the movie handler whose pointer it was given.
        m_dock.reset();
        m_movie.reset();
        VideoTest::TearDown();
    }
    CTimelineLabel* Strip() const { return m_dock->m_pTimeline; }

    std::unique_ptr<CMovieHandling> m_movie;
    std::unique_ptr<CVideoDockWidget> m_dock;
};

TEST_F(VideoTimelineLabel, StagesOutsideZeroToFiveChangeNothing)
{
    CoutCapture quiet;
    // Invalid stages neither change the active stage nor mark the strip for redraw.
    for (int stage : {6, -1, 100}) {
        Strip()->SetImageActiveState(stage);
        EXPECT_EQ(Strip()->m_iActiveStage, 0) << stage;
        EXPECT_FALSE(Strip()->m_bDirty) << stage;
    }
    for (int stage : {5, 0, 2}) {
        // Dirty is cleared first so each valid stage proves it marks the redraw itself.
        Strip()->m_bDirty = false;
        Strip()->SetImageActiveState(stage);
        EXPECT_EQ(Strip()->m_iActiveStage, stage);
        EXPECT_TRUE(Strip()->m_bDirty) << stage;
    }
    // Unknown video size: no stage above 0 fits.
    EXPECT_EQ(Strip()->CalcHighestActiveStage(5000), 0);
}

TEST_F(VideoTimelineLabel, PositionsAreClampedAndTheKeysRoundTrip)
{
    CoutCapture quiet;
    struct SCase { float in; float stored; };
    // NaN is stored as 0, like any position below the range.
    for (const SCase c : {SCase{-0.5f, 0.0f}, SCase{0.25f, 0.25f}, SCase{3.0f, 1.0f}, SCase{NAN, 0.0f}}) {
        Strip()->SetPosRel(c.in);
        EXPECT_FLOAT_EQ(Strip()->m_fXPosRel, c.stored) << c.in;
    }
    QTemporaryDir folder;
    QSettings settings(folder.path() + "/p.ini", QSettings::IniFormat);
    Strip()->SetPosRel(0.75f);
    Strip()->m_bFlipTimestamp = true;
    // Save writes both the position and the flip flag, Reset clears them, and Load brings them
    // back.
    Strip()->Save(&settings);
    Strip()->Reset();
    EXPECT_FLOAT_EQ(Strip()->m_fXPosRel, 0.0f);
    EXPECT_FALSE(Strip()->m_bFlipTimestamp);
    Strip()->Load(&settings);
    EXPECT_FLOAT_EQ(Strip()->m_fXPosRel, 0.75f);
    EXPECT_TRUE(Strip()->m_bFlipTimestamp);
    struct SGarbage { QVariant value; float loaded; };
    // Load clamps read values the same way, and non-numbers and "nan" fall back to 0.
    for (const SGarbage& g : {SGarbage{7, 1.0f}, SGarbage{-3, 0.0f}, SGarbage{"x", 0.0f}, SGarbage{"nan", 0.0f}}) {
        // Load reads this key, so overwriting it feeds Load each bad value in turn.
        settings.setValue("Timeline/m_fXPosRel", g.value);
        Strip()->Load(&settings);
        EXPECT_FLOAT_EQ(Strip()->m_fXPosRel, g.loaded) << g.value.toString().toStdString();
    }
}

TEST_F(VideoTimelineLabel, WithoutAVideoTheStripStaysDirtyAndEmpty)
{
    CoutCapture quiet;
    m_dock->m_SrcDesc.m_strPath = m_env.Work() + "/missing.mp4";
    Strip()->m_bDirty = true;
    // Refresh on a missing file leaves the strip dirty and draws no pixmap.
    Strip()->Refresh(false);
    EXPECT_TRUE(Strip()->m_bDirty);
    EXPECT_TRUE(Strip()->pixmap().isNull());
    // A video without a known size gives the empty film strip only.
    m_dock->m_SrcDesc.m_strPath = Clip();
    // UpdateImage fails for an unknown size, a zero duration or a missing file, each with the
    // other inputs valid.
    EXPECT_FALSE(Strip()->UpdateImage(Clip(), QSize(-2, -2), 2000, false));
    EXPECT_FALSE(Strip()->UpdateImage(Clip(), QSize(320, 240), 0, false));
    EXPECT_FALSE(Strip()->UpdateImage(m_env.Work() + "/missing.mp4", QSize(320, 240), 2000, false));
}

} // namespace video_timeline_test
