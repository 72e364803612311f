// The selective painter's painting side: modes, the brush at the pointer over
// the main window's result, the dab spacing, the job preparation and the
// result calculation, and the composite image container.
#include "selectivepainter/CSePa_ImageContainer.h"
#include "selectivepainter/CSePa_PaintControls.h"
#include "selectivepainter/CSePa_Painter.h"
#include "selectivepainter/CSelectivePainter.h"

#include "engine/core/MP_Types.h"
#include "engine/kernels/colormodule/MP_SPBrush.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/QtTestApp.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
bool Has(const std::string& text, const std::string& line)
{
    return text.find(line) != std::string::npos;
}

class PainterAlone : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_EQ(g_pMainWindow, nullptr);
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(40, 30));
        m_dialog->SelectMask(CSePa_MaskDescription(0, 2));
    }
    CSePa_Painter* Painter() const { return m_dialog->Painter(); }
    CSePa_PaintParam& Selected() const
    {
        return m_dialog->PaintControls()->GetPaintParam(m_dialog->SelectedDescription());
    }
    CoutCapture m_log;
    std::unique_ptr<CSelectivePainter> m_dialog;
};

TEST_F(PainterAlone, SetActiveLogsAndDropsTheDataIdInModeZero)
{
    Painter()->SetActive(6, 17);
    EXPECT_EQ(Painter()->Mode(), 6);
    EXPECT_EQ(Painter()->DataId(), 17);
    Painter()->SetActive(0, 17);
    EXPECT_EQ(Painter()->Mode(), 0);
    EXPECT_EQ(Painter()->DataId(), -1);
    EXPECT_TRUE(Has(m_log.Text(), "CSePa_Painter::SetActive() -> Mode: 6 - DataId: 17\n"));
    EXPECT_TRUE(Has(m_log.Text(), "CSePa_Painter::SetActive() -> Mode: 0 - DataId: 17\n"));
}

TEST_F(PainterAlone, DabSpacingFollowsTheBrushSize)
{
    struct Case
    {
        int pixels;
        int spacing;
    };
    const Case cases[] = {{1, 1}, {3, 1}, {7, 1}, {8, 2}, {12, 3}, {19, 4}, {20, 5}, {400, 5}};
    for (const Case& c : cases) {
        Selected().m_iMinSize = c.pixels;
        Selected().m_iMaxSize = c.pixels;
        EXPECT_EQ(Painter()->DabSpacing(), c.spacing) << c.pixels << " px";
    }
    Painter()->ResetLastDab();
    EXPECT_TRUE(Painter()->IsDabDue(QPoint(3, 3))) << "the first dab of a stroke always applies";
}

TEST_F(PainterAlone, WithoutASeriesTheEngineGetsNoImages)
{
    Painter()->Init(MP_SP_GROUP_EFFECTS);
    Painter()->SetActive(1, -1);
    SSePa_BrushArea empty;
    m_log.Clear();
    EXPECT_EQ(Painter()->CalcResult(empty), MP_ZEROPOINTER);
    const std::string text = m_log.Text();
    const size_t brush = text.find("CSePa_Painter::CalcResult() -> Brush area only: No\n");
    const size_t prepared = text.find("CSePa_Painter::PrepareData() -> Prepared for internal use.\n");
    const size_t calc = text.find("CSePa_Painter::CalcResult() -> Calculation: MP_ZEROPOINTER\n");
    ASSERT_NE(brush, std::string::npos);
    ASSERT_NE(prepared, std::string::npos);
    ASSERT_NE(calc, std::string::npos);
    EXPECT_LT(brush, prepared);
    EXPECT_LT(prepared, calc);
    const SSePa_EffectJob& job = Painter()->Job();
    EXPECT_EQ(job.brushX, -1);
    EXPECT_EQ(job.brushY, -1);
    EXPECT_EQ(job.brushRadius, 0.0f);
    EXPECT_EQ(job.seriesImage, nullptr);
    EXPECT_EQ(job.resultImage, nullptr);
    for (int i = 0; i < MP_SP_TEXTURE_COUNT; ++i)
        EXPECT_EQ(job.textureSlot[i], -1);

    m_log.Clear();
    Painter()->SetActive(6, -1);
    Painter()->CalcResult(empty);
    EXPECT_FALSE(Has(m_log.Text(), "Brush area only")) << "only the paint modes name the brush area";
    m_log.Clear();
    Painter()->PrepareData(false);
    EXPECT_TRUE(Has(m_log.Text(), "CSePa_Painter::PrepareData() -> Prepared for external use.\n"));
}

TEST(SePaBrushArea, ValidOnlyWithSizesPositionsAndPreview)
{
    const QImage preview(4, 4, QImage::Format_ARGB32);
    struct Case
    {
        const char* what;
        QPoint widget;
        QPoint image;
        int size;
        float relative;
        QImage picture;
        bool valid;
    };
    const Case cases[] = {
        {"complete", {1, 2}, {0, 0}, 10, 0.01f, preview, true},
        {"no size", {1, 2}, {3, 4}, 0, 0.01f, preview, false},
        {"no relative size", {1, 2}, {3, 4}, 10, 0.0f, preview, false},
        {"widget x negative", {-1, 2}, {3, 4}, 10, 0.01f, preview, false},
        {"image y negative", {1, 2}, {3, -4}, 10, 0.01f, preview, false},
        {"no preview", {1, 2}, {3, 4}, 10, 0.01f, QImage(), false},
    };
    for (const Case& c : cases) {
        SSePa_BrushArea area;
        area.Set(c.widget, c.image, c.size, c.relative, c.picture);
        EXPECT_EQ(area.IsValid(), c.valid) << c.what;
        area.Reset();
        EXPECT_FALSE(area.IsValid());
        EXPECT_EQ(area.m_ImagePos, QPoint(-1, -1));
    }
}

// An RGB48 pixel of an image container slot.
const unsigned short* SlotPixel(CSePa_ImageContainer& c, int slot, int x, int y)
{
    return c.GetImage(slot).m_Buffer.HandleClearPolicy() + (size_t(y) * size_t(c.ImageSize().width()) + size_t(x)) * 3;
}

TEST(SePaImageContainer, SlotsFallbackAndMirrors)
{
    CoutCapture quiet;
    CSePa_ImageContainer c;
    EXPECT_FALSE(c.IsReady());
    EXPECT_EQ(c.GetImage(0).m_Buffer.HandleClearPolicy(), nullptr) << "not ready: the emptied fallback";
    ASSERT_TRUE(c.Create(QSize(5, 3)));
    EXPECT_EQ(c.GetImage(8).m_Buffer.GetSize(), QSize(0, 0));
    EXPECT_EQ(c.GetImage(7).m_Buffer.GetSize(), QSize(5, 3));
    EXPECT_TRUE(c.GetDefaultImage().m_bHasContent);
    EXPECT_FALSE(c.GetImage(2).m_bHasContent);

    unsigned short* pixels = c.GetImage(2).m_Buffer.HandleClearPolicy();
    for (int i = 0; i < 5 * 3 * 3; ++i)
        pixels[i] = uint16_t(i * 1000);
    const std::vector<unsigned short> before(pixels, pixels + 45);
    EXPECT_FALSE(c.Mirror(2, true)) << "the scratch buffer is not sized";
    c.Scratch().CreateForSize(QSize(5, 3), Helper::eCP_NO_CLEAR);
    ASSERT_TRUE(c.Mirror(2, true));
    EXPECT_EQ(SlotPixel(c, 2, 0, 1)[0], before[(1 * 5 + 4) * 3]) << "left to right";
    ASSERT_TRUE(c.Mirror(2, false));
    EXPECT_EQ(SlotPixel(c, 2, 0, 0)[1], before[(2 * 5 + 4) * 3 + 1]) << "then top to bottom";
    ASSERT_TRUE(c.Mirror(2, false));
    ASSERT_TRUE(c.Mirror(2, true));
    EXPECT_EQ(std::vector<unsigned short>(pixels, pixels + 45), before) << "two flips restore the image";
    EXPECT_FALSE(c.Create(QSize(0, 3)));
    EXPECT_FALSE(c.IsReady());
}

class PainterOnTheMainRoad : public MainRoadFixture
{
protected:
    void OpenAndBuild()
    {
        Open({Photo("paint.png", 400, 300)});
        int w = 0, h = 0;
        ASSERT_NE(m_window->getResultImage(w, h), nullptr);
        ASSERT_EQ(QSize(w, h), QSize(400, 300));
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(400, 300));
        m_dialog->SelectMask(CSePa_MaskDescription(0, 2));
        ASSERT_TRUE(m_dialog->Painter()->Init(MP_SP_GROUP_EFFECTS | MP_SP_GROUP_COMPOSITES | MP_SP_GROUP_TEXTURES));
    }
    CSePa_Painter* Painter() const { return m_dialog->Painter(); }
    std::unique_ptr<CSelectivePainter> m_dialog;
};

TEST_F(PainterOnTheMainRoad, TheBrushFollowsThePointerOverTheResult)
{
    OpenAndBuild();
    CoutCapture quiet;
    Painter()->SetActive(1, -1);
    Painter()->SetBrushAt(QPoint(30, 40), QPoint(200, 150));
    const SSePa_BrushArea& area = Painter()->BrushArea();
    ASSERT_TRUE(area.IsValid());
    EXPECT_EQ(area.m_iSize, 101) << "the default size 0.1 of 1..1000 pixels";
    EXPECT_FLOAT_EQ(area.m_fRelativeSize, 101.0f / 1414.0f);
    EXPECT_EQ(area.m_Preview.size(), QSize(MP_SPBRUSH_SIZE, MP_SPBRUSH_SIZE));
    EXPECT_EQ(area.m_WidgetPos, QPoint(30, 40));
    const QColor centre = area.m_Preview.pixelColor(MP_SPBRUSH_CENTRE, MP_SPBRUSH_CENTRE);
    EXPECT_GT(centre.alpha(), 200) << "the footprint is coloured under the pointer";
    EXPECT_EQ(area.m_Preview.pixelColor(0, 0).alpha(), 0) << "and transparent far from it";

    struct Case
    {
        const char* what;
        int mode;
        QPoint image;
    };
    const Case outside[] = {{"left of the image", 1, {-1, 10}},
                            {"below the image", 1, {10, 300}},
                            {"pick mode", 6, {10, 10}},
                            {"no tool", 0, {10, 10}}};
    for (const Case& c : outside) {
        Painter()->SetActive(c.mode, -1);
        Painter()->SetBrushAt(QPoint(5, 5), c.image);
        EXPECT_FALSE(Painter()->BrushArea().IsValid()) << c.what;
    }
}

TEST_F(PainterOnTheMainRoad, TheJobReadsTheSeriesAndTheResult)
{
    OpenAndBuild();
    int sw = 0, sh = 0, rw = 0, rh = 0;
    const uint16_t* series = m_window->getSeriesImage(sw, sh);
    const uint16_t* result = m_window->getResultImage(rw, rh);
    CoutCapture log;
    Painter()->SetActive(1, -1);
    Painter()->SetBrushAt(QPoint(1, 1), QPoint(100, 100));
    Painter()->CalcResult(Painter()->BrushArea());
    EXPECT_TRUE(Has(log.Text(), "CSePa_Painter::CalcResult() -> Brush area only: Yes\n"));
    const SSePa_EffectJob& job = Painter()->Job();
    EXPECT_EQ(job.seriesImage, series);
    EXPECT_EQ(job.sourceImage, result);
    EXPECT_EQ(job.resultImage, Painter()->ResultImage().HandleClearPolicy());
    EXPECT_EQ(job.imageWidth, 400u);
    EXPECT_EQ(job.imageHeight, 300u);
    EXPECT_EQ(job.brushX, 100);
    EXPECT_EQ(job.brushY, 100);
    EXPECT_FLOAT_EQ(job.brushRadius, 101.0f / 1414.0f);
}
} // namespace
