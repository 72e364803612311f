/*
 * Saves a textured 16-bit TIFF, loads it back and makes a shifted copy; the copy and the loaded
 * master both go through the same darkening re-exposure. A single eALIGN_SHIFT job then registers
 * the copy against the smoothed MP_CalcMTB bitmap of the master. The test checks the offset and
 * window the job found, and that the aligned copy matches the darkened master in its interior.
 */
#include "ModelFixture.h"

#include "engine/core/MP_Types.h"
#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/kernels/align/MP_AlignSearch.h"
#include "engine/kernels/exposure/MP_ReExpose.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "model/exposure/ImageFiles.h"
#include "model/series/CThreadList.h"

#include <cstring>

using AlignEndToEnd = ModelTest;

// A 16-bit file written here, loaded through FreeImage, and a copy that shows
// the scene 3 columns right and 2 rows down, darker: the shift job registers
// the copy with the loaded picture again.
TEST_F(AlignEndToEnd, ShiftJobRegistersAShiftedDarkerCopy)
{
    const int w = 400, h = 300;
    FIBITMAP* bitmap = makeRGB16(w, h, [](int x, int y, int c) {
        uint32_t v = uint32_t(x / 5) * 2654435761u ^ uint32_t(y / 5) * 40503u;
        v ^= v >> 11;
        v *= 0x9E3779B1u;
        return uint16_t(1500 + (v >> 8) % 60000u + uint32_t(c) * 100u);
    });
    ASSERT_TRUE(saveBitmap(bitmap, FIF_TIFF, path("master.tif")));
    FreeImage_Unload(bitmap);

    std::vector<uint16_t> master(size_t(w) * h * 3), exposure(master.size()), expected(master.size());
    ASSERT_EQ(LoadImageToRGB48(path("master.tif"), w, h, master.data(), false), ZR_LOAD_OK);
    std::vector<uint16_t> moved(master.size());
    // The last two arguments give the offset; the copy shows the scene 3 columns right and 2 rows
    // down.
    MP_ShiftRGB48(1, -1, w, h, master.data(), moved.data(), -3, -2);
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = 0.5f;
    // A setting of 0.3, below the neutral 0.5, darkens both pictures in the same way, so once
    // aligned the copy must equal the darkened master exactly.
    p.p[1][0] = 0.3f;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    ASSERT_EQ(MP_calcPixelReExposePicture(w, h, moved.data(), exposure.data(), 6, 6, &p), MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelReExposePicture(w, h, master.data(), expected.data(), 6, 6, &p), MP_SUCCESS);

    std::vector<uint8_t> masterBitmap(size_t(w) * h), smooth(masterBitmap.size());
    MP_CalcMTB(-1, master.data(), masterBitmap.data(), w, h, nullptr, nullptr, nullptr);
    MP_SmoothMTB(-1, 2, w, h, masterBitmap.data(), smooth.data());

    // A scratch buffer of eight bytes per pixel for the job.
    std::vector<uint8_t> scratch(size_t(8) * w * h);
    CThreadList list(1);
    CAlignmentThread* job = list.AddJob(CAlignmentThread::eALIGN_SHIFT);
    job->m_pSrc = master.data();
    job->m_pDst = exposure.data();
    job->m_iWidth = w;
    job->m_iHeight = h;
    job->m_fRadius = 1.0f;
    job->m_iGroup = 3;
    job->m_pBuffer = scratch.data();
    job->m_pReferenceBitmap = masterBitmap.data();
    list.StartAndWait();

    EXPECT_EQ(job->m_iResult, MP_SUCCESS);
    // The window found is the whole picture moved by (-3, -2), which undoes the copy's shift.
    EXPECT_EQ(job->m_iLeft, -3);
    EXPECT_EQ(job->m_iTop, -2);
    EXPECT_EQ(job->m_iRight, w - 3);
    EXPECT_EQ(job->m_iBottom, h - 2);
    EXPECT_GT(job->m_fEqualityAfter, job->m_fEqualityBefore);
    // A border of 4 pixels, where the shift fills in pixels, is left out, and only the red channel
    // is compared.
    for (int y = 4; y < h - 4; ++y)
        for (int x = 4; x < w - 4; ++x)
            ASSERT_EQ(exposure[(size_t(y) * w + size_t(x)) * 3], expected[(size_t(y) * w + size_t(x)) * 3])
                << x << "," << y;
}
