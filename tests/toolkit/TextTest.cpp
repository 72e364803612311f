/*
 * Checks the Helper text functions by expected values: splitting paths at the last '/' and '.',
 * joining with a dot, quoting, removing whitespace, millisecond time codes and translation lookup.
 */
#include "toolkit/Helper_Text.h"

#include <gtest/gtest.h>

namespace text_test {

using namespace Helper;

TEST(Text, PathsSplitAtTheLastSeparators)
{
    // A suffix counts only with a non-empty directory before the last '/' and a '.' after it, so a
    // bare name, a dot only in a folder, a file directly under '/' and the empty string all fail.
    EXPECT_FALSE(HasFileSuffix("clip.mp4"));
    EXPECT_TRUE(HasFileSuffix("D:/videos/clip.mp4"));
    EXPECT_FALSE(HasFileSuffix("D:/videos.old/clip"));
    EXPECT_FALSE(HasFileSuffix("/clip.mp4"));
    EXPECT_FALSE(HasFileSuffix(""));
    EXPECT_EQ(DirectoryOfPath("D:/videos/clip.mp4"), "D:/videos");
    EXPECT_EQ(FileNameOfPath("D:/videos/clip.mp4"), "clip.mp4");
    // Directory and file name come back empty whenever HasFileSuffix fails, as for a name without
    // a suffix or without a '/'.
    EXPECT_EQ(DirectoryOfPath("D:/videos.old/clip"), "");
    EXPECT_EQ(FileNameOfPath("clip.mp4"), "");
    // A dot at position 0 starts a hidden name rather than a suffix, and with several dots only
    // the last one splits: "a.b.c" gives "c" and "a.b".
    EXPECT_EQ(SuffixOfPath(".hidden"), "");
    EXPECT_EQ(SuffixOfPath("a.b.c"), "c");
    EXPECT_EQ(SuffixOfPath("noext"), "");
    EXPECT_EQ(RemoveSuffix("a.b.c"), "a.b");
    EXPECT_EQ(RemoveSuffix(".hidden"), "");
}

TEST(Text, JoinQuoteAndWhitespace)
{
    // An empty part on either side yields an empty result, never a stray dot.
    EXPECT_EQ(JoinWithDot("frame", ""), "");
    EXPECT_EQ(JoinWithDot("", "png"), "");
    EXPECT_EQ(JoinWithDot("frame", "png"), "frame.png");
    EXPECT_EQ(Quoted("/t/a b.mp4"), "\"/t/a b.mp4\"");
    EXPECT_EQ(RemoveWhitespace("  a b\t\n c  "), "abc");
    EXPECT_EQ(RemoveWhitespace(""), "");
}

TEST(Text, MillisecondsToTimeCode)
{
    const struct
    {
        int ms;
        const char* code;
    } cases[] = {{3723004, "01:02:03.004"}, {360000000, "100:00:00.000"}, {0, "00:00:00.000"},
                 {59999, "00:00:59.999"},   {-1, ""}};
    // 3723004 ms is 1 h 2 min 3 s 4 ms; hours are not capped at two digits (360000000 ms gives 100
    // h), and a negative input gives the empty string.
    for (const auto& c : cases)
        EXPECT_EQ(MillisecondsToTimeCode(c.ms), QString(c.code)) << c.ms;
}

TEST(Text, TranslateNeedsContextAndKey)
{
    // An empty context or an empty key gives an empty string before any lookup.
    EXPECT_EQ(Translate("", "key"), "");
    EXPECT_EQ(Translate("Program", ""), "");
    // Without a translator the key comes back.
    EXPECT_EQ(Translate("Program", "VERSION_NAME ZAVAVERUDIZ"), "VERSION_NAME ZAVAVERUDIZ");
}

} // namespace text_test
