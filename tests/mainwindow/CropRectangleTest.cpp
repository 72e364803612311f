// Crop rectangles from crop records: the pixel rectangle for an image size
// with and without an aspect lock, the series' rectangle grown to the least
// size, and the interactive crop through the crop window's result.
#include "MainRoadFixture.h"

#include "app/HDRStatistic.h"
#include "tools/crop/CCropWindow.h"
#include "views/HDRImagePreview.h"
#include "tools/crop/SCropData.h"

#include <limits>
#include <vector>

namespace {
// Builds a crop record with the four fractional edges and an aspect. The default -1 means no lock;
// the first table row turns it into the whole image.
SCropData CropOf(float left, float top, float right, float bottom, float aspect = -1.0f)
{
    SCropData crop;
    crop.rectCrop.Set(left, top, right, bottom);
    crop.fAspect = aspect;
    return crop;
}
} // namespace

class CropRectangle : public MainRoadFixture
{
};

TEST_F(CropRectangle, FractionsAndAspectGiveWholePixels)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Rows, worked on 4000x3000: aspect 1 gives a centred 3000 square from 500 to 3500. Aspect 1.5
    // gives height 4000/1.5, rounded to 2667, with top (3000-2667)/2 = 166 and bottom 2833. A
    // right edge of 0 still gives right 1. Fractions 0.25 to 0.75 and 0.2 to 0.875 give 1000 to
    // 3000 and 600 to 2625, height 2025.
    const struct
    {
        float l, t, r, b, aspect;
        int W, H;
        int left, right, top, bottom, height;
    } cases[] = {
        {0, 0, 1, 1, -1.0f, 4000, 3000, 0, 4000, 0, 3000, 3000},
        {0, 0, 1, 1, 1.0f, 4000, 3000, 500, 3500, 0, 3000, 3000},
        {0, 0, 1, 1, 1.5f, 4000, 3000, 0, 4000, 166, 2833, 2667},
        {0, 0, 0, 1, -1.0f, 4000, 3000, 0, 1, 0, 3000, 3000},
        {0.25f, 0.2f, 0.75f, 0.875f, -1.0f, 4000, 3000, 1000, 3000, 600, 2625, 2025},
        // A damaged record counts as the whole image; an empty image gives an empty crop.
        {nan, 0.2f, 0.75f, 0.875f, -1.0f, 4000, 3000, 0, 4000, 0, 3000, 3000},
        {0.25f, nan, 0.75f, 0.875f, 1.0f, 4000, 3000, 500, 3500, 0, 3000, 3000},
        {0.25f, 0.2f, 0.75f, 0.875f, -1.0f, 0, 3000, 0, 0, 0, 0, 0},
        {0, 0, 1, 1, 1.0f, 4000, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Starts from a whole-image record and writes the edges one by one, so NaN values reach
        // the function exactly as the table holds them.
        SCropData crop = CropOf(0, 0, 1, 1, c.aspect);
        crop.rectCrop.left = c.l;
        crop.rectCrop.top = c.t;
        crop.rectCrop.right = c.r;
        crop.rectCrop.bottom = c.b;
        // Every output starts at -7, so a value that was never written shows up in the checks.
        int left = -7, right = -7, top = -7, bottom = -7, width = -7, height = -7;
        const int returned =
            HDRMainWindow::CalcCropRectFromCropData(&crop, c.W, c.H, &left, &right, &top, &bottom, &width, &height);
        const std::string at = std::to_string(c.l) + "," + std::to_string(c.r) + " aspect " +
                               std::to_string(c.aspect) + " on " + std::to_string(c.W) + "x" + std::to_string(c.H);
        EXPECT_EQ(left, c.left) << at;
        EXPECT_EQ(right, c.right) << at;
        EXPECT_EQ(top, c.top) << at;
        EXPECT_EQ(bottom, c.bottom) << at;
        EXPECT_EQ(width, c.right - c.left) << at;
        EXPECT_EQ(height, c.height) << at;
        // The return value equals the height in every row, including the zero rows for an empty
        // image.
        EXPECT_EQ(returned, c.height) << at;
        // Every output is optional; the height is returned either way.
        EXPECT_EQ(HDRMainWindow::CalcCropRectFromCropData(&crop, c.W, c.H, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                          nullptr),
                  c.height)
            << at;
    }
}

TEST_F(CropRectangle, TheRecordStartsWithTheResetValues)
{
    SCropData crop;
    crop.strText = "x";
    crop.fAspect = 2.0f;
    // As checked, a width of 0.5 comes back as 1.0 and a height of 1500 as 999.99, while the
    // preset 5 is kept.
    crop.aspect.Set(0.5f, 1500.0f, 5);
    EXPECT_EQ(crop.aspect.fWidth, 1.0f);
    EXPECT_FLOAT_EQ(crop.aspect.fHeight, 999.99f);
    EXPECT_EQ(crop.aspect.iPreset, 5);
    crop.Reset();
    EXPECT_FALSE(crop.bUsed);
    EXPECT_EQ(crop.rectCrop.left.Value(), 0.0f);
    EXPECT_EQ(crop.rectCrop.right.Value(), 1.0f);
    EXPECT_EQ(crop.rectCrop.bottom.Value(), 1.0f);
    EXPECT_EQ(crop.fAspect, -1.0f);
    EXPECT_EQ(crop.aspect.iPreset, 0);
    EXPECT_EQ(crop.aspect.fWidth, 1.0f);
    EXPECT_TRUE(crop.bTextBottom);
    EXPECT_FALSE(crop.bTextBackground);
    EXPECT_EQ(crop.iTextSize, 1);
    EXPECT_TRUE(crop.strText.isEmpty());
    EXPECT_EQ(crop.strFont, "Arial");
}

TEST_F(CropRectangle, TheSeriesRectangleGrowsToTheLeastSize)
{
    // The test owns the series. It clears the window's pointer before deleting it, so the window
    // never holds a freed series.
    auto* series = new CExposureSeries;
    m_window->m_pExposureSeries = series;
    const struct
    {
        int W, H;
        float l, t, r, b;
        qint32 result;
        qint32 x1, x2, y1, y2;
    } cases[] = {
        // 100 x 300: ten pixels more on each side.
        {1000, 800, 0.5f, 0.25f, 0.6f, 0.625f, -9, 490, 610, 200, 500},
        // 60 pixels at the left border: the right side alone grows.
        {1000, 800, 0.0f, 0.25f, 60.5f / 1000.0f, 0.625f, -9, 0, 120, 200, 500},
        {1000, 800, 0.5f, 0.25f, 0.75f, 0.625f, 0, 500, 750, 200, 500},
        // A series narrower than the least size stops at its own edges.
        {80, 800, 0.25f, 0.25f, 0.5f, 0.625f, -9, 0, 80, 200, 500},
    };
    // Case 1 is 100x300 at 1000x800: it returns -9 and grows 10 pixels on each side to 490..610.
    // Case 2 starts at the left border, so only its right edge moves, out to 120. Case 3 is 250
    // wide, returns 0 and is left alone. Case 4, on an 80-wide series, stops at 0..80. In every
    // case the height of 300 stays.
    for (const auto& c : cases) {
        series->m_iWidth = c.W;
        series->m_iHeight = c.H;
        const SCropData crop = CropOf(c.l, c.t, c.r, c.b);
        qint32 x1 = -1, x2 = -1, y1 = -1, y2 = -1;
        EXPECT_EQ(m_window->CalcCropRectCoordsFromCropData(&crop, &x1, &x2, &y1, &y2), c.result) << c.W << " " << c.l;
        EXPECT_EQ(x1, c.x1) << c.W << " " << c.l;
        EXPECT_EQ(x2, c.x2) << c.W << " " << c.l;
        EXPECT_EQ(y1, c.y1) << c.W << " " << c.l;
        EXPECT_EQ(y2, c.y2) << c.W << " " << c.l;
    }
    const SCropData crop = CropOf(0, 0, 1, 1);
    int width = 0, height = 0;
    // The whole-image record on the last 80x800 series gives exactly the series size.
    m_window->CalcCropSizeFromCropData(&crop, &width, &height);
    EXPECT_EQ(width, 80);
    EXPECT_EQ(height, 800);

    // No record: 0, 120, 0, 120 and -2; outputs not given are skipped.
    qint32 x1 = -1, x2 = -1, y1 = -1, y2 = -1;
    // Without a record the call returns -2 and writes 0, 120, 0, 120.
    EXPECT_EQ(m_window->CalcCropRectCoordsFromCropData(nullptr, &x1, &x2, &y1, &y2), -2);
    EXPECT_EQ(std::vector<qint32>({x1, x2, y1, y2}), std::vector<qint32>({0, 120, 0, 120}));
    // Only x2 is asked for here; it gets the 80-pixel series edge and the call still returns -9.
    EXPECT_EQ(m_window->CalcCropRectCoordsFromCropData(&crop, nullptr, &x2, nullptr, nullptr), -9);
    EXPECT_EQ(x2, 80);
    m_window->m_pExposureSeries = nullptr;
    delete series;
    // With no series the call returns -2 again, even for a valid record.
    EXPECT_EQ(m_window->CalcCropRectCoordsFromCropData(&crop, &x1, &x2, &y1, &y2), -2);
}

TEST_F(CropRectangle, TheCropWindowsResultCropsEveryExposureAndWarnsWhenItGrew)
{
    Open({Photo("weit.png", 1000, 800)});
    CExposureSeries* series = m_window->m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    CExposure* master = series->m_vExposures.front();
    ASSERT_EQ(master->m_iWidth, 1000);
    const std::vector<uint16_t> before(master->m_pImage, master->m_pImage + size_t(1000) * 800 * 3);

    // A default SResult leaves the series 1000 wide and shows no dialog.
    CCropWindow::SResult cancelled;
    m_window->m_pCropWindow->SetStandInResult(cancelled);
    DialogRecorder dialogs;
    {
        CoutCapture quiet;
        m_window->OnImageCrop();
    }
    EXPECT_EQ(m_window->m_pCropWindow->mode(), 1);
    EXPECT_EQ(series->m_iWidth, 1000);
    EXPECT_TRUE(dialogs.requests.empty());

    CCropWindow::SResult chosen;
    chosen.bCancelled = false;
    chosen.cropData = CropOf(0.5f, 0.25f, 0.6f, 0.625f);
    m_window->m_pCropWindow->SetStandInResult(chosen);
    UsageEventRecorder events;
    {
        CoutCapture out;
        m_window->OnImageCrop();
        // The chosen 100x300 part is grown to 120 wide, centred: 490 to 610, with y from 200 to
        // 500.
        EXPECT_NE(out.Text().find("Crop to (490,200) - (610,500)"), std::string::npos);
    }
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Warnung");
    EXPECT_EQ(dialogs.requests[0].text,
              "Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
    EXPECT_TRUE(events.events.contains("0404_CropSourceImages"));
    // Both calls to OnImageCrop count, the cancelled one included.
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iOriginalImageCropOpened"), 2);
    EXPECT_EQ(series->m_iWidth, 120);
    EXPECT_EQ(series->m_iHeight, 300);
    for (CExposure* exposure : series->m_vExposures) {
        EXPECT_EQ(exposure->m_iWidth, 120);
        EXPECT_EQ(exposure->m_iHeight, 300);
    }
    // The exposure holds the chosen part of the image.
    bool same = true;
    // The cropped row stride is 120*3 = 360 values. The source value sits at row 200+y and pixel
    // 490 of the 1000-wide original, times three channels.
    for (int y = 0; y < 300 && same; ++y)
        for (int x = 0; x < 120 * 3 && same; ++x)
            same = master->m_pImage[size_t(y) * 360 + size_t(x)] == before[(size_t(200 + y) * 1000 + 490) * 3 + size_t(x)];
    EXPECT_TRUE(same);
    EXPECT_FALSE(m_window->m_pImagePreview->previewModeButtonVisible());
}
