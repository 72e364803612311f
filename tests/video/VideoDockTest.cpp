/*
 * Checks the pure rules behind the video dock panel, with no widgets. It covers the size and
 * length labels, where a frame rate is shown only when it is plausible, and the combo tables that
 * map entries to codec, quality and artefact values in both directions. It also checks that
 * choosing an entry changes a destination description, and how the position buttons move a
 * normalised position. Each case calls a VideoDockRules function on plain values and compares the
 * result.
 */
#include "video/VideoDockRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace video_dock_test {

using namespace VideoDockRules;
using Dst = CMovieHandling::SDstDesc;

TEST(VideoDockRules, LabelsShowSizeLengthAndAKnownRate)
{
    // A size with a side that is not positive has no label, as the next two cases show.
    EXPECT_EQ(ResolutionText(QSize(320, 240)), QString::fromUtf8("Auflösung: 320 x 240 px"));
    EXPECT_EQ(ResolutionText(QSize(-2, -2)), QString());
    EXPECT_EQ(ResolutionText(QSize(640, 0)), QString());

    // parsedRate is the rate as read from the clip, fps is what KeptFps makes of it, and text is
    // the label for a 2000 ms clip. For example, 29.97 rounds to 30 and is shown, while 500 and -1
    // become 0 and give no rate suffix.
    struct Case { float parsedRate; int fps; const char* text; };
    const std::vector<Case> cases = {
        {25.0f, 25, "Länge: 00:00:02.000  (25 fps)"},
        {29.97f, 30, "Länge: 00:00:02.000  (30 fps)"},
        {300.4f, 300, "Länge: 00:00:02.000  (300 fps)"},
        {500.0f, 0, "Länge: 00:00:02.000"},   // an implausible rate is not shown
        {-1.0f, 0, "Länge: 00:00:02.000"},    // a rate that cannot be read is not shown as "-1 fps"
        {0.0f, 0, "Länge: 00:00:02.000"},
    };
    for (const Case& c : cases)
    {
        // The kept rate, not the parsed one, goes into the label, so a 0 leaves the suffix out.
        const int fps = KeptFps(c.parsedRate);
        EXPECT_EQ(fps, c.fps) << c.parsedRate;
        EXPECT_EQ(LengthText(2000, fps), QString::fromUtf8(c.text)) << c.parsedRate;
    }
}

TEST(VideoDockRules, ComboTablesMapEntriesToValuesBothWays)
{
    // The order of this list is the order of the combo entries, so index 2 is eNORMAL.
    const std::vector<Dst::EQuality> qualities = {Dst::eBEST, Dst::eBETTER, Dst::eNORMAL, Dst::eLOW, Dst::eLOWEST};
    for (int i = 0; i < kQualityEntries; ++i)
    {
        EXPECT_EQ(QualityAt(i), qualities[size_t(i)]);
        EXPECT_EQ(IndexOfQuality(qualities[size_t(i)]), i);
        // Artefact entries map one to one onto the enum values.
        EXPECT_EQ(ArtefactAt(i), Dst::EArtefact(i));
        EXPECT_EQ(IndexOfArtefact(Dst::EArtefact(i)), i);
    }
    EXPECT_EQ(CodecAt(1), Dst::eCODEC1);
    EXPECT_EQ(IndexOfCodec(Dst::eCODEC0), 0);
    // Values read from outside the list have no entry.
    EXPECT_EQ(IndexOfCodec(Dst::ECodec(7)), -1);
    EXPECT_EQ(IndexOfQuality(Dst::EQuality(-3)), -1);
}

TEST(VideoDockRules, CodecChoiceResetsQualityAndForgetsTheResult)
{
    Dst desc;
    desc.SetQuality(Dst::eBEST);
    desc.m_strPath = "/tmp/out/result";
    // ChooseCodec returns true when it takes the entry. It also resets the quality to eNORMAL and
    // clears the result path. With eCODEC1 the quality combo is not editable.
    ASSERT_TRUE(ChooseCodec(desc, 1));
    EXPECT_EQ(desc.m_eCodec, Dst::eCODEC1);
    EXPECT_EQ(desc.m_eQuality, Dst::eNORMAL);
    EXPECT_TRUE(desc.m_strPath.isEmpty());
    EXPECT_FALSE(QualityEditable(desc));

    desc.m_strPath = "/tmp/out/result";
    ASSERT_TRUE(ChooseCodec(desc, 0));
    EXPECT_TRUE(QualityEditable(desc));
    EXPECT_EQ(IndexOfQuality(desc.m_eQuality), 2);  // "Video Quality Normal"
    EXPECT_TRUE(desc.m_strPath.isEmpty());

    // Indices outside the lists (a cleared combo emits -1) change nothing.
    desc.SetQuality(Dst::eLOW);
    desc.SetArtefact(Dst::eSTRONG);
    desc.m_strPath = "/tmp/out/kept";
    // Index 2 lies outside the two codec entries but inside the quality and artefact lists, so for
    // 2 only ChooseCodec is expected to refuse.
    for (int index : {-1, 2, 5, 100})
    {
        EXPECT_FALSE(ChooseCodec(desc, index)) << index;
        if (index != 2)
        {
            EXPECT_FALSE(ChooseQuality(desc, index)) << index;
            EXPECT_FALSE(ChooseArtefact(desc, index)) << index;
        }
    }
    // All the refused calls leave the earlier values as they were, including eCODEC0 from the last
    // accepted choice and the kept path.
    EXPECT_EQ(desc.m_eCodec, Dst::eCODEC0);
    EXPECT_EQ(desc.m_eQuality, Dst::eLOW);
    EXPECT_EQ(desc.m_eArtefact, Dst::eSTRONG);
    EXPECT_EQ(desc.m_strPath, "/tmp/out/kept");

    ASSERT_TRUE(ChooseQuality(desc, 0));
    EXPECT_EQ(desc.m_eQuality, Dst::eBEST);
    EXPECT_TRUE(desc.m_strPath.isEmpty());
    desc.m_strPath = "/tmp/out/kept";
    // Artefact index 4 is eMAXIMAL because the index equals the enum value. Like a quality choice,
    // it clears the result path.
    ASSERT_TRUE(ChooseArtefact(desc, 4));
    EXPECT_EQ(desc.m_eArtefact, Dst::eMAXIMAL);
    EXPECT_TRUE(desc.m_strPath.isEmpty());
}

TEST(VideoDockRules, PositionButtonsOnATenSecondClip)
{
    using M = EPositionMove;
    // Positions run from 0 to 1 over a 10000 ms clip. At 25 fps one frame is 40 ms, which is 0.004
    // of the clip, and one second is 0.1. Moves are clamped: 0.95 plus a second gives 1.0, and
    // 0.05 minus a second gives 0.0. With fps 0, a frame is taken as 1/29.97 s.
    struct Case { M move; float from; int fps; float to; };
    const std::vector<Case> cases = {
        {M::eRIGHT_FRAME, 0.0f, 25, 0.004f},
        {M::eRIGHT_SECOND, 0.0f, 25, 0.1f},
        {M::eRIGHT_SECOND, 0.95f, 25, 1.0f},
        {M::eLEFT_SECOND, 0.05f, 25, 0.0f},
        {M::eLEFT_FRAME, 0.5f, 25, 0.496f},
        {M::eRIGHT_FRAME, 0.0f, 0, 1.0f / 29.97f / 10.0f},  // rate not kept: NTSC frames
        {M::eSTART, 0.7f, 25, 0.0f},
        {M::eCENTER, 0.7f, 25, 0.5f},
        {M::eEND, 0.2f, 25, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MovedPosition(c.move, c.from, 10000, c.fps), c.to, 1e-6f) << int(c.move) << " from " << c.from;
    // Without a known length only the absolute buttons move.
    EXPECT_FLOAT_EQ(MovedPosition(M::eRIGHT_SECOND, 0.3f, 0, 25), 0.3f);
    EXPECT_FLOAT_EQ(MovedPosition(M::eLEFT_FRAME, 0.3f, 0, 25), 0.3f);
    EXPECT_FLOAT_EQ(MovedPosition(M::eEND, 0.3f, 0, 25), 1.0f);

    const std::vector<M> left = {M::eSTART, M::eLEFT_SECOND, M::eLEFT_FRAME};
    const std::vector<M> right = {M::eRIGHT_FRAME, M::eRIGHT_SECOND, M::eEND};
    // The left buttons are off at 0 and the right buttons are off at 1. The centre button is off
    // only at exactly 0.5.
    struct State { float pos; bool left; bool centre; bool right; };
    const std::vector<State> states = {
        {0.0f, false, true, true}, {0.5f, true, false, true}, {1.0f, true, true, false}, {0.3f, true, true, true}};
    for (const State& s : states)
    {
        for (M m : left)
            EXPECT_EQ(PositionMoveEnabled(m, s.pos), s.left) << s.pos;
        for (M m : right)
            EXPECT_EQ(PositionMoveEnabled(m, s.pos), s.right) << s.pos;
        EXPECT_EQ(PositionMoveEnabled(M::eCENTER, s.pos), s.centre) << s.pos;
    }
}

} // namespace video_dock_test
