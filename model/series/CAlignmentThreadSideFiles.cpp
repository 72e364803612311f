// The side-file jobs of CAlignmentThread: an exposure's image and ghost map
// to and from a project's chunk files, and plain buffers to and from them.

#include "CAlignmentThread.h"

#include "ChunkedFiles.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_ImageCodec.h"
#include "model/ModelState.h"
#include "model/exposure/CExposure.h"

#include <cstdlib>
#include <cstring>

namespace {
// Bytes of a width x height buffer; false for an empty or oversized one.
bool bufferBytes(int width, int height, int bytesPerPixel, size_t* bytes)
{
    return width > 0 && height > 0 && bytesPerPixel > 0 &&
           MP_SafeBufferSize(uint64_t(width), uint64_t(height), uint64_t(bytesPerPixel), bytes);
}

// The image as the codec's mode stores it. The scratch buffer is taken once
// for both directions, so the image in memory is always decoded again after
// the write: it then equals what a later load returns.
int writeEncodedImage(uint16_t* image, int width, int height, size_t bytes, const QString& path, int group, int mode)
{
    const size_t scratchBytes = MP_CodecScratchBytes(width, height, mode);
    void* scratch = scratchBytes ? std::malloc(scratchBytes) : nullptr;
    if (scratchBytes && !scratch)
        return 1; // a payload that does not match the mode is never stored
    MP_EncodeRGB48(image, width, height, mode, group, scratch);
    const int result = WriteChunkedFile(image, bytes, path);
    MP_DecodeRGB48(image, width, height, mode, group, scratch);
    std::free(scratch);
    return result;
}
} // namespace

int CAlignmentThread::codecMode() const
{
    return m_iCodecMode >= 0 ? m_iCodecMode : ModelState::SaveMode();
}

void CAlignmentThread::saveSideFiles()
{
    CExposure* e = m_pExposure;
    size_t imageBytes = 0, mapBytes = 0;
    if (!e || !bufferBytes(e->m_iWidth, e->m_iHeight, 6, &imageBytes) ||
        !bufferBytes(e->m_iWidth, e->m_iHeight, 2, &mapBytes)) {
        m_iResult |= 1;
        return;
    }
    if (!e->m_bSynthetic) {
        if (!e->m_pImage)
            m_iResult |= 1;
        else if (MP_UI_GetCompressData() != 0)
            m_iResult |= writeEncodedImage(e->m_pImage, e->m_iWidth, e->m_iHeight, imageBytes, m_sFile, m_iGroup,
                                           codecMode());
        else
            m_iResult |= WriteChunkedFile(e->m_pImage, imageBytes, m_sFile);
    }
    m_iResult |= WriteChunkedFile(e->m_pGhostWeightMap, mapBytes, m_sFile2);
}

// A short image or map (a missing chunk, an empty file, a damaged stream)
// fails the job, so the series never shows memory the files did not fill.
void CAlignmentThread::loadSideFiles()
{
    CExposure* e = m_pExposure;
    size_t imageBytes = 0, mapBytes = 0;
    if (!e || !bufferBytes(e->m_iWidth, e->m_iHeight, 6, &imageBytes) ||
        !bufferBytes(e->m_iWidth, e->m_iHeight, 2, &mapBytes) || !e->m_pImage || !e->m_pGhostWeightMap) {
        m_iResult = 1;
        return;
    }
    if (!e->m_bSynthetic) {
        if (ReadChunkedFile(e->m_pImage, imageBytes, m_sFile) != imageBytes)
            m_iResult = 1;
        else if (MP_UI_GetCompressData() != 0 &&
                 !MP_DecodeRGB48(e->m_pImage, e->m_iWidth, e->m_iHeight, codecMode(), m_iGroup))
            m_iResult = 1;
    } else {
        // The series recomputes a synthetic image from its master; until then
        // it is black rather than whatever the allocation held.
        std::memset(e->m_pImage, 0, imageBytes);
    }
    if (ReadChunkedFile(e->m_pGhostWeightMap, mapBytes, m_sFile2) != mapBytes)
        m_iResult = 1;
}

void CAlignmentThread::runBufferJob()
{
    switch (m_eJob) {
    case eSAVE_CHUNK:
        if (m_iOffset < 0 || m_iLength < 0)
            m_iResult |= 1;
        else
            m_pStagedChunk = StageChunk(m_pBuffer, size_t(m_iOffset), size_t(m_iLength), m_sPath);
        if (!m_pStagedChunk)
            m_iResult |= 1;
        break;
    case eSAVE_BUFFER:
    case eLOAD_BUFFER: {
        size_t bytes = 0;
        if (m_iWidth < 0 || m_iHeight < 0 || m_iBytesPerPixel < 0 ||
            !MP_SafeBufferSize(uint64_t(m_iWidth), uint64_t(m_iHeight), uint64_t(m_iBytesPerPixel), &bytes))
            m_iResult |= 1;
        else if (m_eJob == eSAVE_BUFFER)
            m_iResult |= WriteChunkedFile(m_pBuffer, bytes, m_sPath);
        else if (ReadChunkedFile(m_pBuffer, bytes, m_sPath) != bytes)
            m_iResult |= 1;
        break;
    }
    case eSAVE_SIDEFILES: saveSideFiles(); break;
    case eLOAD_SIDEFILES: loadSideFiles(); break;
    default: break;
    }
}
