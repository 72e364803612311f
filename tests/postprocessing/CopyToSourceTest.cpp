// Copying the current result into the source exposures, on the real main
// window with a photo opened as a user opens it.
#include "tests/mainwindow/MainRoadFixture.h"

#include "engine/pixels/MP_Resample.h"
#include "model/exposure/CExposure.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/_QListWidget.h"
#include "views/HDRImagePreview.h"

#include <QPushButton>

#include <vector>

namespace {
std::vector<uint16_t> Pixels(const uint16_t* image, int width, int height)
{
    return image ? std::vector<uint16_t>(image, image + size_t(width) * size_t(height) * 3) : std::vector<uint16_t>();
}

} // namespace

class PPCopyToSource : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        m_dock = m_window->m_pPostProcessingDockWidget;
        OpenPhoto();
    }
    // A new project of one photo above the preview limit of 1 MP, so the
    // preview is smaller than the image; the underwater reset is enabled.
    void OpenPhoto()
    {
        Open({Photo("photo.png", 1280, 960)});
        m_series = m_window->m_pExposureSeries;
        ASSERT_NE(m_series, nullptr);
        ASSERT_EQ(m_series->m_vExposures.size(), 1u);
        ASSERT_LT(m_series->m_iPreviewWidth, m_series->m_iWidth);
        ASSERT_GT(m_dock->stackList()->count(), 0) << "the first factory preset is shown";
        for (int row = 0; row < m_dock->stackList()->count(); ++row)
            ASSERT_EQ(m_dock->stackList()->item(row)->checkState(), Qt::Checked);
        ASSERT_TRUE(CProgramState::Instance()->m_bPreviewMode);
        m_dock->m_pUWResetButton->setEnabled(true);
    }
    void Copy()
    {
        CoutCapture quiet;
        m_dock->copyToOriginalClicked();
    }
    // The full-size result as the program computes it with the preview mode off.
    std::vector<uint16_t> FullSizeResult()
    {
        CoutCapture quiet;
        m_window->m_pImagePreview->previewModeButton()->toggle();
        int width = 0, height = 0;
        const uint16_t* result = m_window->getDisplayedSourceImage(width, height);
        EXPECT_EQ(width, m_series->m_iWidth);
        std::vector<uint16_t> copy = Pixels(result, width, height);
        m_window->m_pImagePreview->previewModeButton()->toggle();
        return copy;
    }
    void ExpectStackOffAndUnderwaterReset()
    {
        for (int row = 0; row < m_dock->stackList()->count(); ++row)
            EXPECT_EQ(m_dock->stackList()->item(row)->checkState(), Qt::Unchecked) << row;
        EXPECT_FALSE(m_dock->m_pUWResetButton->isEnabled()) << "the underwater reset was clicked";
        EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode);
    }

    enum class Kind { Real, Dark, Flat };
    void CheckCopy(Kind kind);

    HDRPostProcessingDockWidget* m_dock = nullptr;
    CExposureSeries* m_series = nullptr;
};

// Copies with the exposure marked as kind; only a real exposure takes the result.
void PPCopyToSource::CheckCopy(Kind kind)
{
    const int w = m_series->m_iWidth, h = m_series->m_iHeight;
    const int pw = m_series->m_iPreviewWidth, ph = m_series->m_iPreviewHeight;
    CExposure* exposure = m_series->m_vExposures[0];
    exposure->m_bDark = kind == Kind::Dark;
    exposure->m_bFlat = kind == Kind::Flat;
    // Storing an undo point once beforehand, as the copy does, so the expected
    // result is computed from the same state.
    {
        CoutCapture quiet;
        m_window->setUndo();
    }
    const std::vector<uint16_t> result = FullSizeResult();
    ASSERT_FALSE(result.empty());
    const std::vector<uint16_t> before = Pixels(exposure->m_pImage, w, h);
    const std::vector<uint16_t> previewBefore = Pixels(exposure->m_pPreviewImage, pw, ph);
    ASSERT_NE(result, before) << "the preset changes the picture";

    UsageEventRecorder events;
    Copy();

    if (kind == Kind::Real) {
        EXPECT_EQ(Pixels(exposure->m_pImage, w, h), result);
        std::vector<uint16_t> scaled(size_t(pw) * size_t(ph) * 3);
        MP_MT_CropAndScaleRGB48(float(pw), float(ph), float(pw), float(w), float(h), 0.0f, 0.0f, float(w),
                                float(h), result.data(), scaled.data());
        EXPECT_EQ(Pixels(exposure->m_pPreviewImage, pw, ph), scaled);
    } else {
        EXPECT_EQ(Pixels(exposure->m_pImage, w, h), before);
        EXPECT_EQ(Pixels(exposure->m_pPreviewImage, pw, ph), previewBefore);
    }
    ExpectStackOffAndUnderwaterReset();
    EXPECT_TRUE(events.events.contains("0117_CopyResultToSource"));
    EXPECT_TRUE(QDir(m_home.UserFolder() + "temp1").exists()) << "the copy stored its own undo point";
}

TEST_F(PPCopyToSource, TheFullSizeResultBecomesTheSourceOfARealExposure)
{
    CheckCopy(Kind::Real);
}

TEST_F(PPCopyToSource, ADarkExposureKeepsItsPicture)
{
    CheckCopy(Kind::Dark);
}

TEST_F(PPCopyToSource, AFlatExposureKeepsItsPicture)
{
    CheckCopy(Kind::Flat);
}

TEST_F(PPCopyToSource, AResultSmallerThanTheSeriesIsNotCopied)
{
    const int w = m_series->m_iWidth, h = m_series->m_iHeight;
    CExposure* real = m_series->m_vExposures[0];
    // Storing an undo point touches the source; the copy's own point then changes nothing.
    {
        CoutCapture quiet;
        m_window->setUndo();
    }
    const std::vector<uint16_t> before = Pixels(real->m_pImage, w, h);
    // Without the preview the mode cannot be switched: the displayed result stays at the preview size.
    HDRImagePreview* preview = m_window->m_pImagePreview;
    m_window->m_pImagePreview = nullptr;
    int width = 0, height = 0;
    ASSERT_NE(m_window->getDisplayedSourceImage(width, height), nullptr);
    ASSERT_LT(width, w);
    Copy();
    m_window->m_pImagePreview = preview;

    EXPECT_EQ(Pixels(real->m_pImage, w, h), before);
    ExpectStackOffAndUnderwaterReset();
}
