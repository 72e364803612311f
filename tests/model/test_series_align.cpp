/*
 * Runs the series' own alignment on the loaded bracketed fixture and checks, in order, the log and
 * progress texts, the cropped size, that the master is a pixel-exact crop of its loaded image,
 * that the luminance-matched exposures agree with it away from the moved object, and that
 * de-ghosting plus the reference merge leaves no seam. The crop offset has to be found by search
 * and handed to the fixture before the matched copies and the moved-object test are read, since
 * those are indexed in the cropped frame.
 */
#include "BracketedSeries.h"
#include "ModelFixture.h"

#include "engine/core/MP_Types.h"

#include <cstring>

using SeriesAlign = ModelTest;

// The series' own alignment run on the bracketed series: shift and rotation
// on, auto-crop on, one pass.
TEST_F(SeriesAlign, BracketedSeriesIsAlignedAndCroppedByItsOwnRun)
{
    BracketedSeries bracket(dir.path());
    ASSERT_TRUE(bracket.loaded());
    CExposureSeries& series = bracket.series;
    const int w0 = series.m_iWidth, h0 = series.m_iHeight;
    // Copied before Align because Align rewrites the master's pixels in place; three uint16
    // channels per pixel.
    const std::vector<uint16_t> loaded(series.m_pMaster->m_pImage, series.m_pMaster->m_pImage + size_t(w0) * h0 * 3);
    // Recorded so the test can show Align puts the verbose level back as it found it.
    const int verbose = MP_UI_GetVerbose();
    ::testing::internal::CaptureStdout();
    series.Align(2, true, true, false, false, false, 1.0f, 1.0f, true, 1, false, nullptr, false);
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_UI_GetVerbose(), verbose);
    EXPECT_NE(log.find("2 Pictures found for alignment"), std::string::npos);
    EXPECT_NE(log.find("Planned Size: "), std::string::npos);
    EXPECT_NE(log.find("New size: "), std::string::npos);
    // Texts posted with type 0, which the scripted tests use for successful results.
    const QStringList info = progress.texts(0);
    EXPECT_TRUE(info.contains(bracket.dark()->m_sFileName + " wurde erfolgreich ausgerichtet")) << info.join("; ").toStdString();
    EXPECT_TRUE(info.contains(bracket.bright()->m_sFileName + " wurde erfolgreich ausgerichtet"));

    // Cropped to the common area, previews of the new size.
    const int w = series.m_iWidth, h = series.m_iHeight;
    // Each dimension loses more than 8 pixels to the crop, while the width loses fewer than 40.
    EXPECT_LT(w, w0 - 8);
    EXPECT_LT(h, h0 - 8);
    EXPECT_GT(w, w0 - 40);
    EXPECT_EQ(bracket.dark()->m_iPreviewWidth, series.m_iPreviewWidth);
    // Within the crop the master's pixels are its loaded ones, bit for bit.
    int left = -1, top = -1;
    // Tries every offset of the w×h window inside the loaded w0×h0 image, comparing only every
    // seventh row (w * 6 bytes: three 2-byte channels) for speed; the first match wins and `left
    // >= 0` stops the outer loop after the break.
    for (int t = 0; t <= h0 - h && left < 0; ++t)
        for (int l = 0; l <= w0 - w; ++l) {
            bool same = true;
            for (int y = 0; y < h && same; y += 7)
                same = std::memcmp(series.m_pMaster->m_pImage + size_t(y) * w * 3,
                                   loaded.data() + (size_t(y + t) * w0 + size_t(l)) * 3, size_t(w) * 6) == 0;
            if (same) {
                left = l;
                top = t;
                break;
            }
        }
    ASSERT_GE(left, 0) << "the master is its loaded image, cropped";
    // The sampled rows only located the offset; every row is now checked at it.
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(std::memcmp(series.m_pMaster->m_pImage + size_t(y) * w * 3,
                              loaded.data() + (size_t(y + top) * w0 + size_t(left)) * 3, size_t(w) * 6),
                  0)
            << y;
    // Tells the fixture where the crop sits so its copies and its moved-object mask line up with
    // the cropped master.
    bracket.adoptCrop(left, top);

    // Brought to the master's luminance, the aligned exposures show the
    // master except where the object moved.
    const auto copies = bracket.matchedCopies();
    for (int i : {0, 2}) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < h; y += 2)
            for (int x = 0; x < w; x += 2) {
                // Pixels within 8 of the moved object are skipped, since there the exposures
                // differ from the master by design.
                if (bracket.nearMovedObject(x, y, 8))
                    continue;
                // The + 1 selects the second of the three channels at pixel (x, y); only every
                // second row and column is sampled.
                const size_t k = (size_t(y) * w + size_t(x)) * 3 + 1;
                sum += std::abs(int(copies[size_t(i)][k]) - int(series.m_pMaster->m_pImage[k]));
                ++n;
            }
        // The mean absolute difference must stay under 1000 on the 0–65535 scale.
        EXPECT_LT(sum / n, 1000.0) << i;
    }

    // De-ghosting and the merge: no seam.
    ::testing::internal::CaptureStdout();
    // De-ghosting's log is captured only to keep it off the test output.
    series.DeGhost(0.5f);
    ::testing::internal::GetCapturedStdout();
    const auto merged = bracket.referenceMerge();
    EXPECT_EQ(bracket.countSeams(merged, series.m_pMaster->m_pImage), 0);
}
