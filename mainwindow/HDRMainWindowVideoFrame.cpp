// The main window's side of the video frame pass: every decoded frame goes
// into the master image, through the corrections, the series and the stack
// the user set up on the first frame, and leaves as the output frame that is
// encoded. Also the display of a single extracted frame.
#include "HDRMainWindow.h"

#include "VideoFrameHistory.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/exposure/MP_ReExpose.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/video/MP_CombineVideoFrames.h"
#include "engine/video/MP_VideoSplitView.h"
#include "model/exposure/ImageFiles.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/Helper_ImageBuffer.h"
#include "video/CVideoDockWidget.h"
#include "views/HDRExposureDockWidget.h"


#include <QDockWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {
bool holdsVideoFrame(const Helper::CRGB24Buffer& buffer)
{
    // A buffer counts as holding a frame only with storage and both sides above zero; otherwise
    // ProcessVideoFrame returns at once and the output buffer is left as it was.
    return buffer.GetCapacity() > 0 && buffer.GetSize().width() > 0 && buffer.GetSize().height() > 0;
}

// The image a frame goes into and the image the output is taken from.
struct SVideoFrameImages
{
    // The master receives the decoded frame; the result is read for the output and stays null when
    // no result of the frame's size exists.
    uint16_t* master = nullptr;
    uint16_t* result = nullptr;
    int width = 0;
    int height = 0;
};

// The dock's visibility decides where the result is taken from and whether the series previews are
// refreshed during the pass.
bool videoSeriesDockShown(const QWidget* dock)
{
    return dock && !dock->isHidden();
}

SVideoFrameImages videoFrameImages(const CExposureSeries* series, bool seriesDockShown)
{
    SVideoFrameImages images;
    // Without a series or a master exposure the images come back null and zero-sized, and every
    // user then skips its work.
    if (!series || !series->m_pMaster)
        return images;
    // In preview mode both the size and the buffers are the preview ones, so master, result and
    // size always describe the same image.
    const bool preview = CProgramState::Instance()->m_bPreviewMode;
    images.width = preview ? series->m_iPreviewWidth : series->m_iWidth;
    images.height = preview ? series->m_iPreviewHeight : series->m_iHeight;
    images.master = preview ? series->m_pMaster->m_pPreviewImage : series->m_pMaster->m_pImage;
    // With the series dock shown the series' own image is the result; otherwise the
    // post-processing result buffer is used, and only when it has exactly the series size.
    if (seriesDockShown) {
        images.result = preview ? series->m_pPreviewImage : series->m_pImage;
    } else {
        int w = 0;
        int h = 0;
        CPostProcessing::resultSize(&w, &h);
        // A result of another size is not this frame's.
        if (w == images.width && h == images.height)
            images.result = CPostProcessing::resultBuffer();
    }
    return images;
}

// An RGB48 image of w x h pixels; empty when it cannot be had.
std::vector<uint16_t> videoTemporaryImage(int w, int h)
{
    try {
        // Three 16-bit values per pixel; for example 1920 x 1080 gives 6,220,800 values. A failed
        // allocation returns an empty vector, and callers skip the step instead of throwing.
        return std::vector<uint16_t>(size_t(w) * size_t(h) * 3);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

// The record of the artefact reduction at a level of 1 to 4.
void fillVideoArtefactParams(MP_Params* params, int level, float sizeRatio)
{
    static constexpr float kSharpness[4] = {0.15f, 0.25f, 0.35f, 0.45f};
    static constexpr float kQuality[4] = {0.001f, 0.112f, 0.223f, 0.334f};
    static constexpr float kArtefacts[4] = {0.8f, 0.85f, 0.9f, 0.95f};
    // Levels below 1 use the first row and levels above 4 the last, so any level indexes inside
    // the tables; level 3 gives row 2: sharpness 0.35, quality 0.223, artefacts 0.9.
    const int row = std::clamp(level, 1, 4) - 1;
    // Zeroed first, so every field not set below is 0.
    std::memset(params, 0, sizeof *params);
    params->p[0][0] = kSharpness[row];
    params->p[1][0] = kQuality[row];
    params->p[2][0] = kArtefacts[row];
    params->p[3][0] = 0.0f;
    params->p[4][0] = 0.5f;
    params->p[5][0] = 0.0f;
    params->p[6][0] = 0.0f;
    // Row 7 gets six pairs: the even entries run 0, 0.2, 0.4 up to 1.0, and every odd entry is
    // 1.0.
    for (int i = 0; i < 6; ++i) {
        params->p[7][2 * i] = 0.2f * float(i);
        params->p[7][2 * i + 1] = 1.0f;
    }
    params->p[8][0] = 0.0f;
    params->p[8][1] = 100.0f;
    // The remaining fields come from the engine's current UI state at the time of the call.
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->previewscalingfactor = sizeRatio;
}
} // namespace

void HDRMainWindow::ProcessVideoFrame(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output)
{
    if (!holdsVideoFrame(source) || !holdsVideoFrame(output))
        return;
    // A null pointer from either buffer ends the call without touching the output.
    unsigned char* outputData = output.HandleClearPolicy();
    unsigned char* sourceData = source.HandleClearPolicy();
    if (!outputData || !sourceData)
        return;
    ProcessVideoFrame(sourceData, source.GetSize().width(), source.GetSize().height(), outputData,
                      output.GetSize().width(), output.GetSize().height());
}

// The steps run in a fixed order: frame into the master (mirrored, scaled, corrected), frame
// history, re-exposure, synthetic exposures, HDR recalculation, then the result is fetched again
// and converted into the output.
void HDRMainWindow::ProcessVideoFrame(unsigned char* source, int sourceWidth, int sourceHeight,
                                      unsigned char* output, int outputWidth, int outputHeight)
{
    if (!source || !output || sourceWidth <= 0 || sourceHeight <= 0 || outputWidth <= 0 || outputHeight <= 0)
        return;
    const bool seriesDock = videoSeriesDockShown(m_pExposureSeriesDock);
    const SVideoFrameImages images = videoFrameImages(m_pExposureSeries, seriesDock);
    const int f = images.width;
    const int e = images.height;
    uint16_t* master = images.master;
    // The engine gets this frame's index before any kernel of the frame runs.
    MP_UI_SetVideoFrameIndex(m_iVideoFrameCounter);

    // The frame into the master image, mirrored here unless the artefact
    // reduction runs first.
    const CMovieHandling::SDstDesc settings = m_pVideoDock ? m_pVideoDock->m_DstDesc : CMovieHandling::SDstDesc();
    // The artefact setting as an integer is the reduction level; 0 or less means no reduction.
    const int level = int(settings.m_eArtefact);
    // With a reduction level the flips are left to CorrectVideoFrame, which applies them after the
    // kernel, so a frame is never flipped twice.
    const int mirror = level <= 0 && settings.m_bFlipX ? 1 : 0;
    const int flip = level <= 0 && settings.m_bFlipY ? 1 : 0;
    if (master && f > 0 && e > 0) {
        // A source of the master's size is converted straight in; any other size goes through a
        // temporary image scaled to f x e. If that image cannot be allocated, the master keeps the
        // previous frame.
        if (sourceWidth == f && sourceHeight == e) {
            MP_MT_ConvertRGB24ToRGB48(f, e, master, source, mirror, flip);
        } else {
            std::vector<uint16_t> frame = videoTemporaryImage(sourceWidth, sourceHeight);
            if (!frame.empty()) {
                MP_MT_ConvertRGB24ToRGB48(sourceWidth, sourceHeight, frame.data(), source, mirror, flip);
                MP_MT_CropAndScaleRGB48(float(f), float(e), float(f), float(sourceWidth), float(sourceHeight), 0.0f,
                                        0.0f, float(sourceWidth), float(sourceHeight), frame.data(), master);
            }
        }
        if (level > 0)
            CorrectVideoFrame(master, f, e, settings.m_bFlipX, settings.m_bFlipY, level);
    }

    CVideoFrameHistory& history = VideoFrameHistory();
    const int splitMode = m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->videoSplitMode() : 0;
    // With a history of two or more slots the frame is stored in the current slot, the slots are
    // combined into the master, the split view is drawn from that slot and the master, and the
    // index moves on.
    if (history.Length() > 1 && master) {
        StoreVideoFrameHistory(master, f, e);
        const int method = m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->videoFrameCombineMethod() : 0;
        MP_MT_CombineVideoFrames(history.Slots(), master, f, e, history.Index(), history.Length(), method);
        MP_MT_VideoSplitView(history.Slots()[history.Index()], master, f, e, splitMode);
        history.Advance();
    }

    // Runs even without a master, since ReExposeVideoFrame checks for null itself.
    ReExposeVideoFrame(f, e, master);
    if (m_pExposureSeries)
        m_pExposureSeries->UpdateSyntheticExposures();

    // While video processing is on, the series previews are refreshed only on every 1000th frame
    // or after 3000 ms since the last refresh; at 25 frames per second the time rule fires about
    // every 75 frames.
    if (MP_UI_GetVideoProcessing() != 0) {
        const bool refresh = seriesDock && (m_iVideoFrameCounter % 1000 == 0
                                            || MP_GetElapsedMs(m_fLastPreviewRefreshTime) >= 3000.0);
        recalculateHDR(refresh, true);
        if (refresh) {
            m_iLastPreviewRefreshFrame = m_iVideoFrameCounter;
            m_fLastPreviewRefreshTime = MP_GetTimeStamp();
        }
    } else {
        // Outside video processing the refresh simply follows the dock's visibility.
        recalculateHDR(seriesDock, true);
    }
    // Without the series dock the output comes from post-processing, so it is marked changed for
    // this frame.
    if (m_pPostProcessingDockWidget && !seriesDock)
        m_pPostProcessingDockWidget->markCurrentPostProcessingChanged(true, true);

    // The result images may have been made anew by the runs above.
    const SVideoFrameImages after = videoFrameImages(m_pExposureSeries, seriesDock);
    uint16_t* result = after.result;
    // With no history the split view is drawn here into the result; with history it was already
    // drawn into the master.
    if (history.Length() <= 1 && after.master && result)
        MP_MT_VideoSplitView(after.master, result, f, e, splitMode);

    if (result && f > 0 && e > 0) {
        const int modulo = MP_UI_GetVideoResolutionModulo();
        // The middle case matches NormaliseVideoResolution: with modulo 16 and f = 1930, an output
        // 1920 wide lies in (1914, 1930], so the rows are read 1930 wide and no scaling is done.
        if (outputWidth == f && outputHeight == e) {
            MP_MT_ConvertRGB48ToRGB24(outputWidth, outputHeight, outputWidth, outputHeight, result, output);
        } else if (f - modulo < outputWidth && outputWidth <= f && e - modulo < outputHeight && outputHeight <= e) {
            // Only the rows and columns lost to the rounding are dropped.
            MP_MT_ConvertRGB48ToRGB24(outputWidth, outputHeight, f, e, result, output);
        } else {
            // Any other output size is scaled through a temporary image; if it cannot be
            // allocated, the output buffer is left untouched.
            std::vector<uint16_t> scaled = videoTemporaryImage(outputWidth, outputHeight);
            if (!scaled.empty()) {
                MP_MT_CropAndScaleRGB48(float(outputWidth), float(outputHeight), float(outputWidth), float(f),
                                        float(e), 0.0f, 0.0f, float(f), float(e), result, scaled.data());
                MP_MT_ConvertRGB48ToRGB24(outputWidth, outputHeight, outputWidth, outputHeight, scaled.data(),
                                          output);
            }
        }
    }
    // Reached by every frame that passed the input check, including frames with no master or
    // result.
    ++m_iVideoFrameCounter;
}

void HDRMainWindow::CorrectVideoFrame(uint16_t* frame, int width, int height, bool mirror, bool flip, int level)
{
    if (!frame || width <= 0 || height <= 0)
        return;
    if (level > 0) {
        auto params = std::make_unique<MP_Params>();
        // The ratio compares the series' full size with the frame's size; without a series it is
        // 1.
        const float ratio = m_pExposureSeries ? MP_UI_GetSizeRatio(m_pExposureSeries->m_iWidth,
                                                                    m_pExposureSeries->m_iHeight, width, height)
                                              : 1.0f;
        fillVideoArtefactParams(params.get(), level, ratio);
        OpenCLManager::instance()->executeKernel("MP_calcPixelMaskDeNoiseArtifactsLumHD", width, height, frame, frame,
                                                 6, 6, params.get(), -1, 0.0f, 0.0f, true, true);
    }
    // Flips come after the kernel, so the reduction always sees the frame as decoded.
    if (flip)
        MP_MT_FlipVerticalRGB48(frame, width, height);
    if (mirror)
        MP_MT_FlipHorizontalRGB48(frame, width, height);
}

void HDRMainWindow::ReExposeVideoFrame(int width, int height, uint16_t* frame)
{
    if (!frame || width <= 0 || height <= 0 || !m_pExposureSeries || !m_pExposureSeries->m_pMaster)
        return;
    const float value = m_pExposureSeries->m_pMaster->m_fExposureValue;
    // An exposure value within 0.001 of 0.5 counts as unchanged and skips the kernel: 0.5005 is
    // skipped, 0.502 is not.
    if (std::fabs(value - 0.5f) <= 0.001f)
        return;
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof *params);
    params->p[0][0] = 0.5f;
    params->p[1][0] = value;
    MP_calcPixelReExposePicture(width, height, frame, frame, 6, 6, params.get());
}

void HDRMainWindow::StoreVideoFrameHistory(const uint16_t* frame, int width, int height)
{
    if (!frame)
        return;
    // A null slot means nothing is stored for this frame.
    if (uint16_t* slot = VideoFrameHistory().CurrentSlot(width, height))
        MP_MT_CopyRGB48(frame, slot, width, height);
}

// Always works on the full-size image, whatever the preview mode, and rebuilds the previews
// itself; the presets' preview calculation is stopped first and restarted at the end, so it never
// runs on a half-loaded master.
void HDRMainWindow::ShowVideoFrame(const QString& path, bool mirror, bool flip, int level)
{
    if (!m_pExposureSeries || !m_pExposureSeries->m_pMaster)
        return;
    const bool presetsShown = m_pPresetsDockWidget && !m_pPresetsDockWidget->isHidden();
    if (presetsShown)
        m_pPresetsDockWidget->stopPreviewCalculation();
    const int w = m_pExposureSeries->m_iWidth;
    const int h = m_pExposureSeries->m_iHeight;
    uint16_t* master = m_pExposureSeries->m_pMaster->m_pImage;
    LoadImageToRGB48(path, w, h, master, false);
    CorrectVideoFrame(master, w, h, mirror, flip, level);
    ReExposeVideoFrame(w, h, master);
    m_pExposureSeries->UpdatePreviews();
    m_pExposureSeries->UpdateSyntheticExposures();
    const bool seriesDock = videoSeriesDockShown(m_pExposureSeriesDock);
    recalculateHDR(seriesDock, false);
    if (!seriesDock && m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->markCurrentPostProcessingChanged(true, true);
    if (presetsShown)
        m_pPresetsDockWidget->recalculatePreviews(true);
}
