/*
 * Holds one fixed-size RGB48 image per composite slot and a default image, all filled with a
 * checkerboard by Create, plus a scratch buffer for mirroring. The accessors hand out an emptied
 * fallback while the container is not ready or for a bad slot. Mirror copies the slot into the
 * scratch buffer and then rebuilds it row by row in bands.
 */
#include "CSePa_ImageContainer.h"

#include "engine/core/MP_BandRunner.h"
#include "toolkit/Helper_Exceptions.h"

#include <cstring>

namespace {
struct SSePaMirrorJob
{
    const unsigned short* scratch;
    unsigned short* image;
    size_t width;
    size_t height;
    bool horizontal;
};

// Rows ystart..yend-1 of the image from the scratch copy, mirrored.
void sePaMirrorRows(TaskFuncParams p)
{
    // Pixels are three shorts, so a row holds width * 3 values. A horizontal mirror keeps the row
    // and reverses its pixels; a vertical one copies row height - 1 - y whole. Each band writes
    // only its own rows and reads only the scratch buffer.
    const auto* job = static_cast<const SSePaMirrorJob*>(p.context);
    const size_t w = job->width;
    const size_t row = w * 3;
    for (size_t y = size_t(p.ystart); y < size_t(p.yend); ++y) {
        const unsigned short* from = job->scratch + (job->horizontal ? y : job->height - 1 - y) * row;
        unsigned short* to = job->image + y * row;
        if (!job->horizontal) {
            std::memcpy(to, from, row * sizeof(unsigned short));
            continue;
        }
        for (size_t x = 0; x < w; ++x)
            std::memcpy(to + x * 3, from + (w - 1 - x) * 3, 3 * sizeof(unsigned short));
    }
}
} // namespace

bool CSePa_ImageContainer::Create(const QSize& size)
{
    // Not ready is set first, so any failure below leaves the container unusable.
    m_bReady = false;
    m_Size = QSize(0, 0);
    try {
        for (SImage& image : m_Images) {
            image.m_Buffer.CreateForSize(size, Helper::eCP_NO_CLEAR);
            image.m_bHasContent = false;
            if (!image.m_Buffer.SetCheckerboard())
                return false;
        }
        m_Default.m_Buffer.CreateForSize(size, Helper::eCP_NO_CLEAR);
        // The default image counts as having content from the start.
        m_Default.m_bHasContent = true;
        if (!m_Default.m_Buffer.SetCheckerboard())
            return false;
    } catch (const Helper::CExceptionInvalidParameter&) {
        return false;
    }
    m_Size = size;
    m_bReady = true;
    return true;
}

CSePa_ImageContainer::SImage& CSePa_ImageContainer::GetImage(int slot)
{
    if (m_bReady && slot >= 0 && slot < eIMAGE_COUNT)
        return m_Images[size_t(slot)];
    // The fallback is emptied on every call, so nothing written to it survives.
    m_Fallback.m_Buffer.Destroy();
    m_Fallback.m_bHasContent = false;
    return m_Fallback;
}

CSePa_ImageContainer::SImage& CSePa_ImageContainer::GetDefaultImage()
{
    if (m_bReady)
        return m_Default;
    m_Fallback.m_Buffer.Destroy();
    m_Fallback.m_bHasContent = false;
    return m_Fallback;
}

bool CSePa_ImageContainer::Mirror(int slot, bool horizontal)
{
    if (!m_bReady || slot < 0 || slot >= eIMAGE_COUNT || m_Scratch.GetSize() != m_Size)
        return false;
    unsigned short* image = m_Images[size_t(slot)].m_Buffer.HandleClearPolicy();
    unsigned short* scratch = m_Scratch.HandleClearPolicy();
    if (!image || !scratch)
        return false;
    const size_t w = size_t(m_Size.width());
    const size_t h = size_t(m_Size.height());
    // The whole image is copied first, because mirroring in place would overwrite pixels before
    // they are read.
    std::memcpy(scratch, image, w * h * 3 * sizeof(unsigned short));
    SSePaMirrorJob job{scratch, image, w, h, horizontal};
    TaskFuncParams task;
    task.xend = int32_t(w);
    task.context = &job;
    // The band runner splits the h rows into bands, each of which calls sePaMirrorRows.
    MP_MT_RunSinglePass(sePaMirrorRows, &task, int(h));
    return true;
}
