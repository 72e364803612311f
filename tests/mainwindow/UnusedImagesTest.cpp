// The removal of images that contribute too little: threshold and measures
// as plain functions, the questions answered through the dialog seam.
#include "SeriesToolsFixture.h"

#include "mainwindow/ExposureAnalysis.h"

// SignificanceThreshold gives 655.35 for one image and half that for four; a count of 0 gives the
// same as 1. meanWeight averages width x height samples, so {0, 100, 200, 300} over 2 x 2 gives
// 600 / 4 = 150.
TEST(UnusedImagesMeasures, ThresholdAndWeightMeasures)
{
    EXPECT_NEAR(SignificanceThreshold(1), 655.35, 1e-9);
    EXPECT_NEAR(SignificanceThreshold(4), 327.675, 1e-9);
    EXPECT_NEAR(SignificanceThreshold(0), 655.35, 1e-9);
    const std::vector<uint16_t> full(12, 65535);
    EXPECT_EQ(HDRMainWindow::meanWeight(full.data(), 4, 3), 65535.0);
    const std::vector<uint16_t> mixed = {0, 100, 200, 300};
    EXPECT_EQ(HDRMainWindow::meanWeight(mixed.data(), 2, 2), 150.0);

    EngineScreen screen;
    const std::vector<uint16_t> flat(size_t(8) * 6 * 3, 20000);
    const std::vector<uint16_t> weights(size_t(8) * 6, 65535);
    // A flat picture has no content, so its content weight is 0 even with full weights. One bright
    // pixel makes it positive, and it stays at most 65535.
    EXPECT_EQ(HDRMainWindow::contentWeight(flat.data(), weights.data(), 8, 6), 0.0);
    std::vector<uint16_t> edge = flat;
    for (size_t i = 0; i < 3; ++i)
        edge[i] = 60000; // one bright pixel
    const double content = HDRMainWindow::contentWeight(edge.data(), weights.data(), 8, 6);
    EXPECT_GT(content, 0.0);
    EXPECT_LE(content, 65535.0);
}

// Opens a single 200 x 150 photo, so each test judges one image against the one-image threshold of
// 655.35.
class UnusedImages : public SeriesToolsFixture
{
protected:
    void SetUp() override
    {
        SeriesToolsFixture::SetUp();
        Open({Photo("bild.jpg", 200, 150)});
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        ASSERT_EQ(m_window->m_pExposureSeries->m_vExposures.size(), 1u);
    }
    CExposure* Only() const { return m_window->m_pExposureSeries->m_vExposures[0]; }
    // Weights of the maps the program works with now.
    void SetWeights(uint16_t value)
    {
        CExposureSeries* s = m_window->m_pExposureSeries;
        CExposure* e = Only();
        ASSERT_NE(e->m_pWeightMapPreview, nullptr);
        // The preview map must exist; the full-size map is filled only when allocated. Either map
        // the removal reads then holds the same weight.
        std::fill_n(e->m_pWeightMapPreview, size_t(s->m_iPreviewWidth) * size_t(s->m_iPreviewHeight), value);
        if (e->m_pWeightMap)
            std::fill_n(e->m_pWeightMap, size_t(s->m_iWidth) * size_t(s->m_iHeight), value);
    }
    std::string Run()
    {
        // The removal writes its per-image table to the console, so the captured text is returned
        // for the tests to search.
        CoutCapture out;
        m_window->removeUnusedImages();
        return out.Text();
    }
};

TEST_F(UnusedImages, AnImageBelowTheThresholdIsRemovedAfterTheSingularQuestion)
{
    // 600 is below 655.35, so the only image is marked (*) in its log line and removed after
    // "Entfernen".
    SetWeights(600);
    DialogRecorder dialogs;
    dialogs.answers.push_back(ClickButton("Gewichtsbasiert"));
    dialogs.answers.push_back(ClickButton("Entfernen"));
    const std::string log = Run();
    ASSERT_EQ(dialogs.requests.size(), 2u) << "an empty kept list offers no reload";
    EXPECT_EQ(dialogs.requests[1].text, QCoreApplication::translate("CExposureSeries", "Ungenutztes Bild entfernen?"));
    EXPECT_EQ(dialogs.requests[1].label,
              QCoreApplication::translate("CExposureSeries",
                                          "Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?"));
    EXPECT_NE(log.find("Nr: 001 -   600.00 | 65535.00 -   600.00/  655.35 (*) bild.jpg"), std::string::npos) << log;
    EXPECT_TRUE(m_window->m_pExposureSeries->m_vExposures.empty());
}

TEST_F(UnusedImages, CancelAtEitherQuestionLeavesTheSeries)
{
    SetWeights(10);
    // Cancelling at the first question, the choice of method, makes one request; picking
    // content-based first makes two. Either way the series keeps its image.
    for (const bool atMethod : {true, false}) {
        DialogRecorder dialogs;
        if (!atMethod)
            dialogs.answers.push_back(ClickButton("Inhaltsbasiert"));
        dialogs.answers.push_back(ClickButton("Abbrechen"));
        Run();
        EXPECT_EQ(dialogs.requests.size(), atMethod ? 1u : 2u);
        ASSERT_EQ(m_window->m_pExposureSeries->m_vExposures.size(), 1u) << atMethod;
    }
}

TEST_F(UnusedImages, AnImageAboveTheThresholdOrSwitchedOffIsKept)
{
    const struct
    {
        uint16_t weight;
        bool active;
        bool synthetic;
    } cases[] = {{700, true, false}, {10, false, false}, {10, true, true}};
    for (const auto& c : cases) {
        SetWeights(c.weight);
        Only()->m_bActive = c.active;
        Only()->m_bSynthetic = c.synthetic;
        DialogRecorder dialogs;
        dialogs.answers.push_back(ClickButton("Gewichtsbasiert"));
        const std::string log = Run();
        ASSERT_EQ(dialogs.requests.size(), 2u);
        EXPECT_EQ(dialogs.requests[1].title,
                  QCoreApplication::translate("HDRMainWindow", "Keine ungenutzten Bilder gefunden"));
        EXPECT_EQ(log.find("Nr: 001"), c.active && !c.synthetic ? 0u : std::string::npos) << log;
        EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures.size(), 1u);
    }
}
