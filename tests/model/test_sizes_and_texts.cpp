/*
 * Table tests for the size and text helpers of exposures: fitting a size into a box without
 * enlarging it, taking the file name from a path with either separator, turning GPS
 * degree:minute:second text into degrees with eight decimals, and mirroring a colour temperature.
 */
#include "model/exposure/CExposure.h"
#include "model/exposure/ExposureSizes.h"

#include <gtest/gtest.h>

TEST(FitSizeIntoBox, TableOfBoxes)
{
    struct Case
    {
        int w, h;
        bool requested;
        int outW, outH;
    } cases[] = {
        {0, 0, false, 4000, 3000},   // no box: the source size
        {5000, 100, true, 4000, 3000}, // wider than the source: never enlarged
        {400, 400, true, 400, 300},
        {300, 400, true, 300, 225},
        {4000, 3000, true, 4000, 3000},
        {-1, 200, true, 4000, 3000},
    };
    for (const Case& c : cases) {
        int w = c.w, h = c.h;
        // A 0x0 box is no request; a box with a negative side counts as requested but keeps the
        // source size. A 400x400 box fits the 4000x3000 source by width at 0.1, giving 400x300.
        EXPECT_EQ(FitSizeIntoBox(w, h, 4000, 3000), c.requested) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
    }
}

TEST(FileNameOfPath, EitherSeparatorShorterWins)
{
    EXPECT_EQ(FileNameOfPath("C:\\photos\\a.jpg"), "a.jpg");
    EXPECT_EQ(FileNameOfPath("/home/u/photos/b.png"), "b.png");
    // With both separators present, the shorter tail wins: "\x/c.tif" gives c.tif.
    EXPECT_EQ(FileNameOfPath("/home/u\\x/c.tif"), "c.tif");
    EXPECT_EQ(FileNameOfPath("plain.tif"), "plain.tif");
}

TEST(GpsDecimal, SinglePrecisionEightDecimals)
{
    // 48 + 8/60 + 3.5/3600 ≈ 48.1343056, printed after single-precision rounding as 48.13430405.
    EXPECT_EQ(GPSTextToDecimal("48:8:3.50"), "48.13430405");
    EXPECT_EQ(GPSTextToDecimal(""), "");
    // Fields that are missing or not a number count 0.
    EXPECT_EQ(GPSTextToDecimal("12"), "12.00000000");
    EXPECT_EQ(GPSTextToDecimal("10:x:0.0"), "10.00000000");

    CExposure e;
    EXPECT_EQ(e.GetGPSLatitudeDecimal(), "");
    // The latitude and longitude references come first, then the two coordinate texts.
    e.SetGPS("N", "E", "48:8:3.50", "11:34:30.00");
    EXPECT_EQ(e.GetGPSLatitudeDecimal(), "48.13430405");
    EXPECT_EQ(e.GetGPSLongitudeDecimal(), GPSTextToDecimal("11:34:30.00"));
}

TEST(GpsDecimal, SetGpsUpperCasesSingleLetterReferencesAndKeepsEmptyFields)
{
    CExposure e;
    e.SetGPS("N", "W", "1:2:3.4", "5:6:7.8");
    // Empty fields keep what the first call set, and the lower-case single letter becomes S.
    e.SetGPS("s", "", "", "");
    EXPECT_EQ(e.m_sGPSLatitudeRef, "S");
    EXPECT_EQ(e.m_sGPSLongitudeRef, "W");
    EXPECT_EQ(e.m_sGPSLatitude, "1:2:3.4");
    EXPECT_EQ(e.m_sGPSLongitude, "5:6:7.8");
    e.SetGPS("", "east", "", "");
    // Longer references are stored exactly as given.
    EXPECT_EQ(e.m_sGPSLongitudeRef, "east");
}

TEST(WhiteBalance, TemperatureIsMirroredAboutThePivot)
{
    // Inside 1000..16500 K a value maps across a pivot near 6484.7 K, so 1000 becomes 16500.
    EXPECT_FLOAT_EQ(MirrorColorTemperature(1000.0f), 16500.0f);
    EXPECT_NEAR(MirrorColorTemperature(6484.70f), 6484.70f, 0.05f);
    EXPECT_FLOAT_EQ(MirrorColorTemperature(16500.0f), 16500.0f);
    // Outside that range the temperature comes back unchanged.
    EXPECT_FLOAT_EQ(MirrorColorTemperature(20000.0f), 20000.0f);
    EXPECT_FLOAT_EQ(MirrorColorTemperature(900.0f), 900.0f);
    // Just below 16500 K mirrors to just above 1000 K.
    EXPECT_NEAR(MirrorColorTemperature(16499.0f), 1000.0f, 2.0f);
}
