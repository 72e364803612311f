// Crop, mirror, flip and quarter turns of every exposure of a series.
#include "CExposureSeries.h"

#include "CThreadList.h"
#include "model/exposure/ExposureTransforms.h"
#include "engine/core/MP_Buffers.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

// The crop rectangle is half-open in full-size pixels; for example 100, 50, 900, 650 on a 1000 x
// 800 series gives 800 x 600. A rectangle that is empty or outside the image returns
// MP_ZEROPOINTER with nothing changed.
int CExposureSeries::Resize(int left, int top, int right, int bottom, bool rebuildPreviews)
{
    const double start = MP_GetTimeStamp();
    if (left < 0 || top < 0 || right <= left || bottom <= top || right > m_iWidth || bottom > m_iHeight)
        return MP_ZEROPOINTER;
    MP_ClearBuffer();
    const int w = right - left, h = bottom - top;
    // The new result buffers are had before any exposure changes, so a
    // failure leaves the whole series as it was.
    float pw = 0.0f, ph = 0.0f, scale = 0.0f;
    // The preview size comes from the cropped size and the preview megapixel setting, and is at
    // least 1 x 1.
    MP_UI_CalcPreviewSize(float(w), float(h), MP_UI_GetPreviewMegapixel(), &pw, &ph, &scale);
    const int previewW = std::max(1, int(pw)), previewH = std::max(1, int(ph));
    size_t imageBytes = 0, previewBytes = 0, displayBytes = 0;
    MP_SafeBufferSize(uint64_t(w), uint64_t(h), 6, &imageBytes);
    MP_SafeBufferSize(uint64_t(previewW), uint64_t(previewH), 6, &previewBytes);
    MP_SafeBufferSize(uint64_t(w), uint64_t(h), 4, &displayBytes);
    // Only the result buffers that already exist are replaced, and their new contents are not
    // filled here. The display buffer is always replaced, at 4 bytes per pixel.
    uint16_t* image = m_pImage ? static_cast<uint16_t*>(std::malloc(imageBytes)) : nullptr;
    uint16_t* preview = m_pPreviewImage ? static_cast<uint16_t*>(std::malloc(previewBytes)) : nullptr;
    uint32_t* display = static_cast<uint32_t*>(std::malloc(displayBytes));
    if ((m_pImage && !image) || (m_pPreviewImage && !preview) || !display) {
        std::free(image);
        std::free(preview);
        std::free(display);
        ReportOutOfMemory();
        return MP_OUTOFMEMORY;
    }
    int result = MP_SUCCESS;
    {
        // The thread count is derived from the size before cropping.
        CThreadList list(MP_UI_CalcImageBufferCount(m_iWidth, m_iHeight, 6));
        for (CExposure* e : m_vExposures) {
            CAlignmentThread* job =
                list.AddJob(rebuildPreviews ? CAlignmentThread::eCROP_AND_PREVIEW : CAlignmentThread::eCROP);
            job->m_pExposure = e;
            job->m_iLeft = left;
            job->m_iTop = top;
            job->m_iRight = right;
            job->m_iBottom = bottom;
        }
        list.StartAndWait();
        // When several jobs fail, the last failing job in list order gives the returned code.
        for (const CAlignmentThread* job : list.jobs())
            if (job->m_iResult != MP_SUCCESS)
                result = job->m_iResult;
    }
    // The sizes and buffers are switched even when a job failed, and the old result buffers are
    // freed.
    m_iWidth = w;
    m_iHeight = h;
    m_iPreviewWidth = previewW;
    m_iPreviewHeight = previewH;
    if (m_pImage) {
        std::free(m_pImage);
        m_pImage = image;
    }
    if (m_pPreviewImage) {
        std::free(m_pPreviewImage);
        m_pPreviewImage = preview;
    }
    // The shared display buffer is swapped for one sized w x h.
    std::free(s_pDisplayBuffer);
    s_pDisplayBuffer = display;
    s_iDisplayBufferPixels = size_t(w) * size_t(h);
    if (MP_UI_GetVerbose())
        std::cout << "CExposureSeries::Resize: " << MP_GetElapsedMs(start) << " ms" << std::endl;
    // An exposure whose enlarged preview could not be had has none until rebuilt.
    if (result != MP_SUCCESS)
        ReportOutOfMemory();
    return result;
}

int CExposureSeries::transformAll(int kind, const char* name)
{
    const double start = MP_GetTimeStamp();
    MP_ClearBuffer();
    // The thread count is derived from the size enlarged by 20 pixels in each direction.
    const int n = MP_UI_CalcImageBufferCount(m_iWidth + 20, m_iHeight + 20, 6);
    if (MP_UI_GetVerbose())
        std::cout << "Using up to " << n << " threads at 32BIT" << std::endl;
    // A quarter turn needs one temporary buffer per exposure, all had before
    // any exposure changes: either every exposure is transformed or none is.
    const bool turn = kind == CAlignmentThread::eROTATE_LEFT || kind == CAlignmentThread::eROTATE_RIGHT;
    std::vector<void*> scratch;
    bool ok = true;
    // There is one scratch entry per exposure, so job i gets exposure i's buffer. Mirror and flip
    // use null entries. A turn needs width x height x 6 bytes, for example 72,000,000 for 4000 x
    // 3000; a size MP_SafeBufferSize rejects leaves null and fails the whole transform.
    for (const CExposure* e : m_vExposures) {
        size_t bytes = 0;
        void* buffer = nullptr;
        if (turn) {
            if (MP_SafeBufferSize(uint64_t(std::max(0, e->m_iWidth)), uint64_t(std::max(0, e->m_iHeight)), 6, &bytes))
                buffer = AllocTransformBuffer(bytes);
            // Allocation continues after a failure, so every buffer that was had is still released
            // below.
            ok = ok && buffer;
        }
        scratch.push_back(buffer);
    }
    if (ok) {
        CThreadList list(n);
        for (size_t i = 0; i < m_vExposures.size(); ++i) {
            CAlignmentThread* job = list.AddJob(kind);
            job->m_pExposure = m_vExposures[i];
            job->m_pBuffer = scratch[i];
            job->m_iIndex = int(i);
            job->m_iGroup = int(i);
        }
        list.StartAndWait();
    }
    // The scratch buffers are released whether or not the jobs ran.
    for (void* buffer : scratch)
        FreeTransformBuffer(buffer);
    if (!ok) {
        ReportOutOfMemory();
        return MP_OUTOFMEMORY;
    }
    // After a quarter turn the series swaps its full and preview sizes; the job results are not
    // read.
    if (kind == CAlignmentThread::eROTATE_LEFT || kind == CAlignmentThread::eROTATE_RIGHT) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iPreviewWidth, m_iPreviewHeight);
    }
    // The timing line is printed even when verbose output is off.
    std::printf("%11.4f ms %s\n", MP_GetElapsedMs(start), name);
    return MP_SUCCESS;
}

int CExposureSeries::Mirror() { return transformAll(CAlignmentThread::eMIRROR, "Mirror"); }
int CExposureSeries::Flip() { return transformAll(CAlignmentThread::eFLIP, "Flip"); }
int CExposureSeries::RotateLeft() { return transformAll(CAlignmentThread::eROTATE_LEFT, "RotateLeft"); }
int CExposureSeries::RotateRight() { return transformAll(CAlignmentThread::eROTATE_RIGHT, "RotateRight"); }

// Rescales each full image into its existing preview buffer at the series preview size. Exposures
// lacking either buffer are skipped, and nothing is allocated.
void CExposureSeries::UpdatePreviews()
{
    for (CExposure* e : m_vExposures)
        if (e->m_pImage && e->m_pPreviewImage)
            MP_MT_CropAndScaleRGB48(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                                    float(e->m_iWidth), float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth),
                                    float(e->m_iHeight), e->m_pImage, e->m_pPreviewImage);
}
