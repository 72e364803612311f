// The main window's RAW development step: a value block develops the open
// series under its own progress window, then the result is recomputed and
// shown as after a geometry change.
#include "MainRoadFixture.h"

#include "model/series/CExposureSeries.h"
#include "tests/common/RawBlocks.h"
#include "toolkit/HDRProgressWindow.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include <QApplication>
#include <QLabel>

#include <vector>

namespace {
class RawDevelopSeries : public MainRoadFixture
{
protected:
    // A neutral block with only the exposure raised to 0.6 EV, so developing with it must change
    // the pixels. ValueFloat hands back a pointer into the block's own storage.
    static SRawModuleData brighter()
    {
        SRawModuleData d = NeutralRawBlock();
        *d.ValueFloat(SRawModuleData::eEXPOSE_EV) = 0.6f;
        return d;
    }
    // Counts top-level widgets that cast to HDRProgressWindow, so any progress window that is
    // created and left open shows in the count.
    static int progressWindows()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<HDRProgressWindow*>(w))
                ++n;
        return n;
    }
};
} // namespace

TEST_F(RawDevelopSeries, DevelopsTheOpenSeriesAndShowsTheRecomputedResult)
{
    Open({Photo("photo.jpg", 320, 240)});
    CExposureSeries* series = m_window->m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    ASSERT_FALSE(series->m_vExposures.empty());
    const CExposure* master = series->m_vExposures[0];
    // Three 16-bit samples per pixel; the copy below keeps the pixels from before development for
    // comparison.
    const size_t samples = size_t(master->m_iWidth) * size_t(master->m_iHeight) * 3;
    const std::vector<uint16_t> before(master->m_pImage, master->m_pImage + samples);
    // The pixmap's cache key changes when a new pixmap is set, which shows that the preview was
    // redrawn.
    const qint64 shown = m_window->m_pImagePreview->label()->pixmap().cacheKey();

    ProgressRecorder progress;
    {
        CoutCapture quiet;
        m_window->developRawSeries(brighter());
    }
    EXPECT_EQ(m_window->m_pExposureSeries, series);
    const std::vector<uint16_t> after(master->m_pImage, master->m_pImage + samples);
    EXPECT_NE(after, before);

    std::vector<float> fractions;
    int calculations = 0;
    // Step id 22 carries the development fractions, which must run from exactly 0 to exactly 1.
    // Step 3 with that text counts recomputations of the result, expected once.
    for (const auto& [message, overall] : progress.Messages()) {
        if (message.iStepId == 22)
            fractions.push_back(message.fProgress);
        if (message.iStepId == 3 && message.strText == "Berechne HDR-Bild")
            ++calculations;
    }
    ASSERT_FALSE(fractions.empty());
    EXPECT_EQ(fractions.front(), 0.0f);
    EXPECT_EQ(fractions.back(), 1.0f);
    EXPECT_EQ(calculations, 1);
    const QStringList titles = progress.Titles();
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.front(), "RAW-Entwicklung");
    EXPECT_TRUE(titles.contains("RAW-Entwicklung 1/1")) << titles.join(", ").toStdString();
    EXPECT_NE(m_window->m_pImagePreview->label()->pixmap().cacheKey(), shown);
}

TEST_F(RawDevelopSeries, WithoutASeriesNothingHappens)
{
    ASSERT_EQ(m_window->m_pExposureSeries, nullptr);
    const int windowsBefore = progressWindows();
    ProgressRecorder progress;
    m_window->developRawSeries(brighter());
    // Pending events are processed, so a window or message that was merely queued would also be
    // counted.
    QCoreApplication::processEvents();
    EXPECT_TRUE(progress.Messages().empty());
    EXPECT_TRUE(progress.Titles().isEmpty());
    EXPECT_EQ(progressWindows(), windowsBefore);
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
}
