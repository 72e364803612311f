// One frame of a video save through the main window: into the master image,
// the corrections, the frame history, the series and the stack, and out of
// the result at the output size. A small photo is the series; the engine
// runs on the CPU.
#include "MainRoadFixture.h"
#include "VideoStackFixtures.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/denoise/MP_DenoiseHD.h"
#include "engine/kernels/exposure/MP_ReExpose.h"
#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Resample.h"
#include "mainwindow/VideoFrameHistory.h"
#include "model/exposure/ImageFiles.h"
#include "model/series/CExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "toolkit/Helper_ImageBuffer.h"
#include "video/CVideoDockWidget.h"
#include "views/HDRExposureDockWidget.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// A decoded frame of another size than the master.
constexpr int kFrameW = 33;
// 33 x 21 differs from the enlarged master, so frames of this size take the scaling path.
constexpr int kFrameH = 21;

// Channel values are (x*7 + y*13 + c*50) % 256. For x=1, y=1, c=2 that is 7+13+100 = 120, so
// neighbouring pixels and channels differ.
std::vector<unsigned char> PatternFrame(int w, int h)
{
    std::vector<unsigned char> frame(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                frame[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    static_cast<unsigned char>((x * 7 + y * 13 + c * 50) % 256);
    return frame;
}

std::vector<uint16_t> Widen(const std::vector<unsigned char>& frame)
{
    std::vector<uint16_t> wide(frame.size());
    for (size_t i = 0; i < frame.size(); ++i)
        wide[i] = uint16_t(frame[i] * 257);
    return wide;
}

// The artefact record as the save fills it, level 1 to 4.
void ArtefactRecord(MP_Params* params, int level, int w, int h)
{
    // One row per level 1 to 4, holding the first three parameters; the level picks row level-1.
    static constexpr float kRows[4][3] = {{0.15f, 0.001f, 0.8f},
                                          {0.25f, 0.112f, 0.85f},
                                          {0.35f, 0.223f, 0.9f},
                                          {0.45f, 0.334f, 0.95f}};
    // Zeroed first, so every parameter not set below is 0.
    std::memset(params, 0, sizeof *params);
    params->p[0][0] = kRows[level - 1][0];
    params->p[1][0] = kRows[level - 1][1];
    params->p[2][0] = kRows[level - 1][2];
    params->p[4][0] = 0.5f;
    // Twelve values: the steps 0, 0.2 ... 1.0, each followed by 1.0.
    const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 12; ++i)
        params->p[7][i] = spline[i];
    params->p[8][1] = 100.0f;
    // The remaining fields come from the program state, as in the save. The preview scale uses the
    // same size as source and target.
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->previewscalingfactor = MP_UI_GetSizeRatio(w, h, w, h);
}
} // namespace

class VideoFrameProcessing : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        // The calculation mode is kept and set to CPU, so results are exact and repeatable;
        // TearDown restores it.
        m_calcMode = MP_UI_GetCalcMode();
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        Open({Photo("frame.png", kFrameW, kFrameH)});
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        // Preview mode off, so the frame is worked at full size.
        CProgramState::Instance()->m_bPreviewMode = false;
        // The loader enlarges so small a photo: the series' size is the master size.
        m_w = m_window->m_pExposureSeries->m_iWidth;
        m_h = m_window->m_pExposureSeries->m_iHeight;
        // Even sizes, so halving them in the scaling case loses no pixel.
        ASSERT_EQ(m_w % 2, 0);
        ASSERT_EQ(m_h % 2, 0);
        // An empty stack in the post-processing view.
        m_window->m_pPostProcessing->operators().clear();
        m_window->m_pExposureSeriesDock->hide();
        m_window->m_pVideoDock->m_DstDesc = CMovieHandling::SDstDesc();
        VideoFrameHistory().Reset(1);
    }
    void TearDown() override
    {
        // Sets the history and split queries back to (1, 0, 0), which the history test changes,
        // and frees the history slots.
        HDRPostProcessingDockWidget::SetVideoQueriesForTests(1, 0, 0);
        VideoFrameHistory().Release();
        MP_UI_SetCalcMode(m_calcMode);
        MainRoadFixture::TearDown();
    }
    uint16_t* Master() const { return m_window->m_pExposureSeries->m_pMaster->m_pImage; }
    std::vector<uint16_t> MasterCopy() const
    {
        return std::vector<uint16_t>(Master(), Master() + size_t(m_w) * size_t(m_h) * 3);
    }
    // A frame of the master size (or the given one) through the window.
    std::vector<unsigned char> Process(std::vector<unsigned char> frame, int outW = 0, int outH = 0, int inW = 0,
                                       int inH = 0)
    {
        // A size of 0 means the master size, for input and output alike.
        inW = inW > 0 ? inW : m_w;
        inH = inH > 0 ? inH : m_h;
        outW = outW > 0 ? outW : m_w;
        outH = outH > 0 ? outH : m_h;
        // The output is pre-filled with 0xAB, so bytes the call never writes can be seen.
        std::vector<unsigned char> output(size_t(outW) * size_t(outH) * 3, 0xAB);
        CoutCapture quiet;
        m_window->ProcessVideoFrame(frame.data(), inW, inH, output.data(), outW, outH);
        return output;
    }
    std::vector<unsigned char> Frame() const { return PatternFrame(m_w, m_h); }
    std::vector<unsigned char> Flat(unsigned char value) const
    {
        return std::vector<unsigned char>(size_t(m_w) * size_t(m_h) * 3, value);
    }

    int m_w = 0;
    int m_h = 0;
    int m_calcMode = 0;
};

TEST_F(VideoFrameProcessing, FrameAndOutputSizesStraightCroppedOrScaled)
{
    const std::vector<unsigned char> frame = Frame();
    const std::vector<uint16_t> wide = Widen(frame);
    // The master size: straight in, straight out.
    const int counter = m_window->m_iVideoFrameCounter;
    EXPECT_EQ(Process(frame), frame);
    EXPECT_EQ(MasterCopy(), wide);
    // Each processed frame adds exactly one to the window's frame counter.
    EXPECT_EQ(m_window->m_iVideoFrameCounter, counter + 1);

    const struct
    {
        int w;
        int h;
        bool cropped;
    } cases[] = {{m_w - 1, m_h - 1, true}, {m_w / 2, m_h / 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        const std::vector<unsigned char> output = Process(frame, c.w, c.h);
        std::vector<unsigned char> expected(size_t(c.w) * size_t(c.h) * 3);
        if (c.cropped) {
            // Each row takes the first c.w pixels of a source row that is m_w pixels wide.
            for (int y = 0; y < c.h; ++y)
                std::memcpy(&expected[size_t(y) * size_t(c.w) * 3], &frame[size_t(y) * size_t(m_w) * 3],
                            size_t(c.w) * 3);
        } else {
            std::vector<uint16_t> scaled(expected.size());
            // The expected result is scaled in 16 bits and then narrowed to 8 bits, in the same
            // two steps as the window.
            MP_MT_CropAndScaleRGB48(float(c.w), float(c.h), float(c.w), float(m_w), float(m_h), 0.0f, 0.0f,
                                    float(m_w), float(m_h), wide.data(), scaled.data());
            MP_MT_ConvertRGB48ToRGB24(c.w, c.h, c.w, c.h, scaled.data(), expected.data());
        }
        EXPECT_EQ(output, expected);
    }

    // A decoded frame of another size is scaled into the master.
    const std::vector<unsigned char> small = PatternFrame(kFrameW, kFrameH);
    // The 33 x 21 frame is scaled up to the master size before anything else happens.
    Process(small, 0, 0, kFrameW, kFrameH);
    std::vector<uint16_t> scaled(size_t(m_w) * size_t(m_h) * 3);
    const std::vector<uint16_t> smallWide = Widen(small);
    MP_MT_CropAndScaleRGB48(float(m_w), float(m_h), float(m_w), float(kFrameW), float(kFrameH), 0.0f, 0.0f,
                            float(kFrameW), float(kFrameH), smallWide.data(), scaled.data());
    EXPECT_EQ(MasterCopy(), scaled);

    // Empty or zero-sized buffers change nothing.
    const std::vector<uint16_t> master = MasterCopy();
    const int before = m_window->m_iVideoFrameCounter;
    std::vector<unsigned char> output(frame.size(), 0xAB);
    // The inverted frame would change the master if any of the calls below wrote it.
    std::vector<unsigned char> other = frame;
    for (unsigned char& v : other)
        v = static_cast<unsigned char>(255 - v);
    // A null input, a zero input width, a zero output height and a null output each return without
    // work, and so do both calls with an empty buffer. Output, master and counter all stay as they
    // were.
    m_window->ProcessVideoFrame(nullptr, m_w, m_h, output.data(), m_w, m_h);
    m_window->ProcessVideoFrame(other.data(), 0, m_h, output.data(), m_w, m_h);
    m_window->ProcessVideoFrame(other.data(), m_w, m_h, output.data(), m_w, 0);
    m_window->ProcessVideoFrame(other.data(), m_w, m_h, nullptr, m_w, m_h);
    Helper::CRGB24Buffer empty;
    Helper::CRGB24Buffer full;
    full.CreateForSize(QSize(m_w, m_h), Helper::eCP_ON_CREATE);
    m_window->ProcessVideoFrame(empty, full);
    m_window->ProcessVideoFrame(full, empty);
    EXPECT_EQ(output, std::vector<unsigned char>(output.size(), 0xAB));
    EXPECT_EQ(MasterCopy(), master);
    EXPECT_EQ(m_window->m_iVideoFrameCounter, before);
}

TEST_F(VideoFrameProcessing, ArtefactLevelsDenoiseBeforeTheMirror)
{
    const std::vector<unsigned char> frame = Frame();
    CMovieHandling::SDstDesc& dst = m_window->m_pVideoDock->m_DstDesc;
    dst.m_bFlipX = true;
    // Level 0: mirrored during the conversion, nothing else.
    dst.m_eArtefact = CMovieHandling::SDstDesc::eUNCHANGED;
    // Level 0 only mirrors, during the 8- to 16-bit conversion.
    Process(frame);
    std::vector<uint16_t> mirrored = Widen(frame);
    MP_MT_FlipHorizontalRGB48(mirrored.data(), m_w, m_h);
    EXPECT_EQ(MasterCopy(), mirrored);

    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        dst.m_eArtefact = CMovieHandling::SDstDesc::EArtefact(level);
        Process(frame);
        std::vector<uint16_t> expected = Widen(frame);
        MP_Params params;
        ArtefactRecord(&params, level, m_w, m_h);
        // The denoise runs on the unmirrored frame and the flip follows. Equality with the master
        // proves that order, and the inequality shows each level does change the frame.
        ASSERT_EQ(MP_calcPixelMaskDeNoiseArtifactsLumHD(m_w, m_h, expected.data(), expected.data(), 6, 6, &params),
                  0);
        MP_MT_FlipHorizontalRGB48(expected.data(), m_w, m_h);
        EXPECT_EQ(MasterCopy(), expected);
        EXPECT_NE(expected, mirrored);
    }
}

TEST_F(VideoFrameProcessing, ReExposureAndWhichResultIsSent)
{
    const std::vector<unsigned char> frame = Frame();
    CExposure* master = m_window->m_pExposureSeries->m_pMaster;
    const float saved = master->m_fExposureValue;
    // 0.5005 leaves the frame as it is, while 0.502 re-exposes it from 0.5 to 0.502.
    master->m_fExposureValue = 0.5005f;
    Process(frame);
    EXPECT_EQ(MasterCopy(), Widen(frame));
    master->m_fExposureValue = 0.502f;
    Process(frame);
    std::vector<uint16_t> expected = Widen(frame);
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.502f;
    MP_calcPixelReExposePicture(m_w, m_h, expected.data(), expected.data(), 6, 6, &params);
    EXPECT_EQ(MasterCopy(), expected);
    EXPECT_NE(expected, Widen(frame));
    // The exposure value is put back, so the stack cases below start from the plain frame.
    master->m_fExposureValue = saved;

    // A visible stack: the output is the stack's result with the series dock
    // hidden, the series' own result with it shown.
    m_window->m_pPostProcessing->operators() = {VisibleOperator()};
    // One visible operator, with an update forced so the stack runs on this frame.
    m_window->m_pPostProcessing->setForceUpdate(true);
    const std::vector<unsigned char> stacked = Process(frame);
    std::vector<unsigned char> ppResult(stacked.size());
    MP_MT_ConvertRGB48ToRGB24(m_w, m_h, m_w, m_h, CPostProcessing::resultBuffer(), ppResult.data());
    // With the series dock hidden, the output is the stack's 16-bit result narrowed to 8 bits.
    EXPECT_EQ(stacked, ppResult);
    EXPECT_NE(stacked, frame);
    // Showing the series dock makes the output the series' own image instead of the stack result.
    m_window->m_pExposureSeriesDock->show();
    const std::vector<unsigned char> series = Process(frame);
    std::vector<unsigned char> hdr(series.size());
    MP_MT_ConvertRGB48ToRGB24(m_w, m_h, m_w, m_h, m_window->m_pExposureSeries->m_pImage, hdr.data());
    EXPECT_EQ(series, hdr);
    EXPECT_NE(series, stacked);
}

TEST_F(VideoFrameProcessing, HistoryCombinesFramesAndTheSplitMarksItsSeam)
{
    // As the program answers: no history at all.
    Process(Flat(120));
    // The default queries keep no history, so no slot is allocated.
    EXPECT_EQ(VideoFrameHistory().AllocatedSlots(), 0);

    // Three frames averaged.
    HDRPostProcessingDockWidget::SetVideoQueriesForTests(3, 0, 1);
    VideoFrameHistory().Reset(m_window->m_pPostProcessingDockWidget->videoSplitStep());
    const unsigned char inputs[] = {0, 120, 240};
    // Flat frames are averaged over the frames seen so far: 0 gives 0, (0+120)/2 = 60, and
    // (0+120+240)/3 = 120.
    const unsigned char outputs[] = {0, 60, 120};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Process(Flat(inputs[i])), Flat(outputs[i]));
    }
    EXPECT_EQ(VideoFrameHistory().AllocatedSlots(), 3);

    // Split mode 1 without history: two brightened columns at the seam.
    HDRPostProcessingDockWidget::SetVideoQueriesForTests(1, 1, 0);
    VideoFrameHistory().Reset(1);
    const std::vector<unsigned char> split = Process(Flat(120));
    std::vector<int> brightColumns;
    for (int x = 0; x < m_w; ++x) {
        bool bright = true;
        bool plain = true;
        for (int y = 0; y < m_h; ++y)
            for (int c = 0; c < 3; ++c) {
                const unsigned char v = split[(size_t(y) * size_t(m_w) + size_t(x)) * 3 + size_t(c)];
                // The seam value: 120*257 = 30840, >>1 = 15420, +32767 = 48187, >>8 = 188.
                bright = bright && v == (((120 * 257) >> 1) + 32767) >> 8;
                plain = plain && v == 120;
            }
        // Every column is wholly seam-valued or wholly unchanged; no other value may appear.
        EXPECT_TRUE(bright || plain) << x;
        if (bright)
            brightColumns.push_back(x);
    }
    // Exactly two adjacent seam columns, within one pixel of the middle.
    ASSERT_EQ(brightColumns.size(), 2u);
    EXPECT_EQ(brightColumns[1], brightColumns[0] + 1);
    EXPECT_NEAR(brightColumns[0], m_w / 2, 1);
    EXPECT_EQ(VideoFrameHistory().AllocatedSlots(), 0);
}

TEST_F(VideoFrameProcessing, ASingleFrameShownMirroredAsTheMaster)
{
    const QString framePath = Photo("shown.png", m_w, m_h);
    std::vector<uint16_t> expected(size_t(m_w) * size_t(m_h) * 3);
    // The frame is loaded at the master size and flipped vertically, which is what ShowVideoFrame
    // must put into the master with these arguments.
    ASSERT_EQ(LoadImageToRGB48(framePath, m_w, m_h, expected.data(), false), 0);
    MP_MT_FlipVerticalRGB48(expected.data(), m_w, m_h);
    {
        CoutCapture quiet;
        m_window->ShowVideoFrame(framePath, false, true, 0);
    }
    EXPECT_EQ(MasterCopy(), expected);
    // The stack ran on the shown frame.
    int w = 0;
    int h = 0;
    CPostProcessing::resultSize(&w, &h);
    ASSERT_EQ(QSize(w, h), QSize(m_w, m_h));
    // The stack is empty, so its result is the shown frame itself, at the master size.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), CPostProcessing::resultBuffer()));
}
