/*
 * Runs one job, chosen by m_eJob, on a worker thread when run() is called. The members set before
 * the start are its inputs, and its results go back into members such as m_iResult, the equality
 * values and the crop bounds. Alignment searches go through a table of functions that starts as
 * the engine's own and can be replaced. JPEG previews are written by a writer registered
 * process-wide. The destructor waits for a running job.
 */
#include "CAlignmentThread.h"

#include "model/exposure/CExposure.h"
#include "model/exposure/ImageFiles.h"
#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/core/MP_HandOver.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/kernels/exposure/MP_FocusStack.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <atomic>

namespace {
std::atomic<CAlignmentThread::JpegPreviewWriter>& JpegWriterSlot()
{
    // Null until SetJpegPreviewWriter stores a writer; atomic so a worker can read it while
    // another thread sets it.
    static std::atomic<CAlignmentThread::JpegPreviewWriter> slot{nullptr};
    return slot;
}
} // namespace

const CAlignmentThread::Searches& CAlignmentThread::engineSearches()
{
    static const Searches engine{MP_AlignScroll, MP_AlignRotate, MP_AlignZoom, MP_AlignDetail, MP_AlignMikro};
    return engine;
}

CAlignmentThread::Searches& CAlignmentThread::searches()
{
    // Copied once from the engine table; changes to it affect every later search of every thread.
    static Searches current = engineSearches();
    return current;
}

void CAlignmentThread::SetJpegPreviewWriter(JpegPreviewWriter writer)
{
    JpegWriterSlot().store(writer);
}

CAlignmentThread::~CAlignmentThread()
{
    // Waiting keeps the members a running job reads and writes alive until run() returns.
    if (isRunning())
        wait();
}

void CAlignmentThread::brush(bool stamp)
{
    const auto at = [&](float x) {
        if (stamp)
            MP_StampBrushToMask16(m_iWidth, m_iHeight, x, m_fY, m_pMap, m_fBrushRadius, m_fBrushStrength);
        else
            MP_SmoothBrushMask16(m_iWidth, m_iHeight, x, m_fY, m_pMap, m_fBrushRadius);
    };
    // In panorama de-ghost mode, the brush is also applied one image width to the left and right,
    // so strokes wrap across the seam.
    at(m_fX);
    if (MP_UI_GetDeGhostPanorama() == 1) {
        at(m_fX - float(m_iWidth));
        at(m_fX + float(m_iWidth));
    }
}

void CAlignmentThread::runSearch()
{
    const auto rotate = [this](int pass) {
        m_iResult = searches().rotate(pass, m_iGroup, static_cast<uint8_t*>(m_pBuffer), m_pSrc, m_pDst, m_iWidth,
                                   m_iHeight, m_iInterpolation, &m_fEqualityBefore, &m_fEqualityAfter, &m_iLeft,
                                   &m_iTop, &m_iRight, &m_iBottom, m_pReferenceBitmap);
    };
    const auto scroll = [this] {
        m_iResult = searches().shift(m_iGroup, static_cast<uint8_t*>(m_pBuffer), m_pSrc, m_pDst, m_iWidth, m_iHeight, m_fRadius,
                                   &m_fEqualityBefore, &m_fEqualityAfter, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                                   m_pReferenceBitmap);
    };
    const auto zoom = [this] {
        m_iResult = searches().zoom(m_iPass, m_iGroup, static_cast<uint8_t*>(m_pBuffer), m_pSrc, m_pDst, m_iWidth,
                                 m_iHeight, m_iInterpolation, &m_fEqualityBefore, &m_fEqualityAfter, &m_iLeft,
                                 &m_iTop, &m_iRight, &m_iBottom, m_pReferenceBitmap);
    };
    // Bounds start as the whole frame; a search may narrow them.
    m_iLeft = 0;
    m_iTop = 0;
    m_iRight = m_iWidth;
    m_iBottom = m_iHeight;
    switch (m_eJob) {
    case eALIGN_SHIFT: scroll(); break;
    case eALIGN_ROTATE: rotate(m_iPass); break;
    case eALIGN_ZOOM: zoom(); break;
    case eALIGN_ROTATE_SHIFT_ZOOM:
        rotate(m_iPass);
        // A second rotation runs only if the first one improved the match. m_iResult ends as the
        // last search's result.
        if (m_iResult != MP_NOIMPROVEMENT)
            rotate(m_iPass + 1);
        scroll();
        zoom();
        break;
    case eALIGN_SHIFT_ROTATE_ZOOM:
        scroll();
        // The shift is repeated only when the first shift improved the match.
        if (m_iResult != MP_NOIMPROVEMENT)
            scroll();
        rotate(m_iPass);
        zoom();
        break;
    default: break;
    }
}

void CAlignmentThread::run()
{
    // Constructed first, so it is destroyed last, after the job has written its results.
    const MP_HandOverAtEnd handOver(this);
    CExposure* e = m_pExposure;
    // Jobs that assign no result leave m_iResult as it was before the start.
    switch (m_eJob) {
    case eALIGN_SHIFT:
    case eALIGN_ROTATE:
    case eALIGN_ZOOM:
    case eALIGN_ROTATE_SHIFT_ZOOM:
    case eALIGN_SHIFT_ROTATE_ZOOM: runSearch(); break;
    case eALIGN_DETAIL:
        m_iResult = searches().detail(m_iGroup, static_cast<uint8_t*>(m_pBuffer), m_pSrc, m_pDst, m_iWidth, m_iHeight,
                                   m_iInterpolation, m_fQuality, m_fRadius, m_iGridSize, m_fMinEquality,
                                   &m_fEqualityBefore, &m_fEqualityAfter, m_pReferenceBitmap);
        break;
    case eALIGN_MICRODETAIL:
        m_iResult = searches().micro(m_iGroup, static_cast<uint8_t*>(m_pBuffer), m_pSrc, m_pDst, m_iWidth, m_iHeight,
                                  m_iInterpolation, &m_fEqualityBefore, &m_fEqualityAfter, m_pReferenceBitmap);
        break;
    case eCROP:
    case eCROP_AND_PREVIEW:
        // A failed crop is reported as out of memory; without an exposure nothing happens.
        if (e && !e->Crop(m_iLeft, m_iTop, m_iRight, m_iBottom, m_eJob == eCROP_AND_PREVIEW))
            m_iResult = MP_OUTOFMEMORY;
        break;
    case eBUILD_PREVIEW:
    case eBUILD_PREVIEW_AFTER_LOAD:
        if (e)
            e->BuildPreviews(true, true);
        break;
    case eBUILD_PREVIEW_GHOSTMAP:
        if (e)
            e->BuildPreviews(false, true);
        break;
    case eBLUR_LINEAR:
        m_iResult = MP_calcPixelHDRlinBlurHorVer(m_iWidth, m_iHeight, m_pSrc, m_pDst, 2, 2, m_pParams);
        break;
    case eMERGE_ROWS: MP_BlendMergeRowsIfOutput(m_pRecord, m_iFirstRow, m_iEndRow); break;
    case eCONTEXT_NOP: break;
    case eBLUR_GHOSTMAP:
        if (m_pMap && m_pParams) {
            int16_t* plane = m_pMap;
            // The ghost map is blurred in place, with wraparound at the sides in panorama mode.
            if (MP_UI_GetDeGhostPanorama() == 1)
                MP_BlurShortSeamless(m_iWidth, m_iHeight, plane, plane, 2, 2, m_pParams);
            else
                MP_BlurShortParams(m_iWidth, m_iHeight, plane, plane, 2, 2, m_pParams);
        }
        break;
    case eCALC_GHOSTMAP:
        m_iResult = MP_CalcDeGhostWeights(m_iWidth2, m_iHeight2, m_iWidth, m_iHeight, m_pDst, m_pReferenceBitmap,
                                          m_pMap2, m_pMap, m_fStrength);
        break;
    case eOPTIMIZE_LATITUDE:
        m_iResult = MP_MatchExposureReExpose(m_iWidth, m_iHeight, m_iWidth2, m_iHeight2, m_fLuminance,
                                             m_fTargetLuminance, m_pSrc, m_pSrc2);
        break;
    case eOPTIMIZE_LATITUDE_SCAN:
        m_iResult = MP_MatchExposureGain(m_iWidth, m_iHeight, m_iWidth2, m_iHeight2, m_fLuminance,
                                         m_fTargetLuminance, m_pSrc, m_pSrc2);
        break;
    case eSMOOTH_BRUSH: brush(false); break;
    case eSTAMP_BRUSH: brush(true); break;
    case eROTATE_LEFT:
    case eROTATE_RIGHT:
    case eMIRROR:
    case eFLIP:
        if (e) {
            bool ok = false;
            if (m_eJob == eROTATE_LEFT)
                ok = e->RotateLeft(m_pBuffer, m_iGroup);
            else if (m_eJob == eROTATE_RIGHT)
                ok = e->RotateRight(m_pBuffer, m_iGroup);
            else if (m_eJob == eMIRROR)
                ok = e->Mirror(m_pBuffer, m_iGroup);
            else
                ok = e->Flip(m_pBuffer, m_iGroup);
            if (!ok)
                m_iResult = MP_OUTOFMEMORY;
        }
        break;
    case eLUMINANCE_MAP_ROWS: MP_CalcLuminanceMapRows(m_pRecord, m_iFirstRow, m_iEndRow); break;
    case eMAP_ROWS: MP_CalcMergeWeightRows(m_pRecord, m_iFirstRow, m_iEndRow, m_iFlag); break;
    case eLOAD_BITMAP: {
        // The luminance starts at -1 and is stored as the loader leaves it.
        float luminance = -1.0f;
        m_pBitmap = LoadImageToFiBitmap(QString(m_sPath), &luminance, m_LoadOptions);
        m_fRawPreviewLuminance = luminance;
        break;
    }
    case eSAVE_SIDEFILES:
    case eLOAD_SIDEFILES:
    case eSAVE_CHUNK:
    case eSAVE_BUFFER:
    case eLOAD_BUFFER: runBufferJob(); break;
    case eSAVE_JPEG_PREVIEW:
        // Without a registered writer the job reports MP_UNKNOWNKERNEL; a writer returning false
        // gives MP_ZEROPOINTER.
        if (const JpegPreviewWriter writer = JpegWriterSlot().load())
            m_iResult = writer(m_sPath, m_pSrc, m_iFlag, m_iWidth, m_iHeight) ? MP_SUCCESS : MP_ZEROPOINTER;
        else
            m_iResult = MP_UNKNOWNKERNEL;
        break;
    default: break;
    }
}
