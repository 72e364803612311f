#pragma once
// One engine job of a series on buffers its creator owns, run on its own
// thread. The creator fills the fields its kind reads, a CThreadList runs it,
// and the creator reads m_iResult and the out fields back.

#include "engine/core/MP_Params.h"
#include "model/SExposureOptions.h"

#include <FreeImage.h>
#include <QSaveFile>
#include <QString>
#include <QThread>

#include <cstdint>
#include <memory>

class CExposure;
struct MP_HDRMergeRecord;

class CAlignmentThread : public QThread
{
public:
    enum EJob
    {
        eALIGN_SHIFT = 1,
        eALIGN_DETAIL = 2,
        eALIGN_MICRODETAIL = 3,
        eCROP = 4,
        eBUILD_PREVIEW = 5,
        eBLUR_LINEAR = 6,
        eMERGE_ROWS = 7,
        eCONTEXT_NOP = 8,
        eBLUR_GHOSTMAP = 9,
        eCALC_GHOSTMAP = 10,
        eOPTIMIZE_LATITUDE = 11,
        eOPTIMIZE_LATITUDE_SCAN = 12,
        eSMOOTH_BRUSH = 13,
        eSTAMP_BRUSH = 14,
        eBUILD_PREVIEW_GHOSTMAP = 15,
        eSAVE_SIDEFILES = 16,
        eLOAD_SIDEFILES = 17,
        eSAVE_CHUNK = 18,
        eBUILD_PREVIEW_AFTER_LOAD = 19,
        eROTATE_LEFT = 20,
        eROTATE_RIGHT = 21,
        eMIRROR = 22,
        eFLIP = 23,
        eLUMINANCE_MAP_ROWS = 24,
        eALIGN_ROTATE = 25,
        eALIGN_ZOOM = 26,
        eMAP_ROWS = 27,
        eCROP_AND_PREVIEW = 28,
        eLOAD_BITMAP = 29,
        eALIGN_ROTATE_SHIFT_ZOOM = 30,
        eALIGN_SHIFT_ROTATE_ZOOM = 31,
        eSAVE_BUFFER = 32,
        eLOAD_BUFFER = 33,
        eSAVE_JPEG_PREVIEW = 34
    };

    CAlignmentThread() = default;
    ~CAlignmentThread() override;

    int m_eJob = 0;
    // The JPEG preview writer of job eSAVE_JPEG_PREVIEW (path m_sPath,
    // pixels m_pSrc, flags m_iFlag, m_iWidth x m_iHeight); the main window
    // installs it. Without one the job answers MP_UNKNOWNKERNEL.
    using JpegPreviewWriter = bool (*)(const QString& path, const uint16_t* pixels, int flags, int width,
                                       int height);
    static void SetJpegPreviewWriter(JpegPreviewWriter writer);

    // The five searches the alignment jobs run, by default the engine's; a
    // test may put scripted ones in their place (and must put these back).
    struct Searches
    {
        int (*shift)(int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                     float radiusFactor, float* before, float* after, int* left, int* top, int* right, int* bottom,
                     const uint8_t* masterBitmap);
        int (*rotate)(int pass, int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                      int height, int interpolation, float* before, float* after, int* left, int* top, int* right,
                      int* bottom, const uint8_t* masterBitmap);
        int (*zoom)(int pass, int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                    int height, int interpolation, float* before, float* after, int* left, int* top, int* right,
                    int* bottom, const uint8_t* masterBitmap);
        int (*detail)(int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                      int interpolation, float q, float rf, int B, float f, float* before, float* after,
                      const uint8_t* masterBitmap);
        int (*micro)(int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                     int interpolation, float* before, float* after, const uint8_t* masterBitmap);
    };
    static Searches& searches();
    static const Searches& engineSearches();

    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    uint16_t* m_pSrc = nullptr;
    uint16_t* m_pDst = nullptr;
    uint16_t* m_pSrc2 = nullptr;
    uint16_t* m_pDst2 = nullptr;
    // A byte offset: side-file buffers may exceed 2 GB.
    int64_t m_iOffset = 0;
    int m_iLength = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iWidth2 = 0;
    int m_iHeight2 = 0;
    float m_fQuality = 0.0f;
    float m_fRadius = 0.0f;
    int m_iGridSize = 0;
    float m_fMinEquality = 0.0f;
    float m_fEqualityBefore = 0.0f;
    float m_fEqualityAfter = 1.0f;
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    uint8_t* m_pReferenceBitmap = nullptr;
    int m_iIndex = -1;
    int m_iGroup = -1;
    MP_Params* m_pParams = nullptr;
    MP_HDRMergeRecord* m_pRecord = nullptr;
    int m_iFirstRow = 0;
    int m_iEndRow = 0;
    int16_t* m_pMap = nullptr;
    int16_t* m_pMap2 = nullptr;
    float m_fStrength = 0.5f;
    float m_fLuminance = 0.5f;
    float m_fTargetLuminance = 0.5f;
    float m_fBrushRadius = 1.0f;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    QString m_sFile;
    QString m_sFile2;
    float m_fBrushStrength = 0.0f;
    int m_iFlag = 0;
    void* m_pBuffer = nullptr;
    int m_iInterpolation = 0;
    int m_iPass = 0;
    float m_fRawPreviewLuminance = 0.0f;
    FIBITMAP* m_pBitmap = nullptr;
    QString m_sPath;
    // What eSAVE_CHUNK wrote: its chunk of m_sPath, checked on the disk and
    // not yet in place; whoever runs the jobs commits all of them or none.
    std::unique_ptr<QSaveFile> m_pStagedChunk;
    // The choices eLOAD_BITMAP loads with (RAW preview luminance, orientation).
    SExposureOptions m_LoadOptions;
    int m_iBytesPerPixel = 0;
    // The codec steps of the side-file jobs' image (ModelState's save mode
    // bits); -1 takes the save mode itself.
    int m_iCodecMode = -1;

protected:
    void run() override;

private:
    void runSearch();
    void saveSideFiles();
    void loadSideFiles();
    int codecMode() const;
    // The side-file and buffer kinds: eSAVE_SIDEFILES, eLOAD_SIDEFILES,
    // eSAVE_CHUNK, eSAVE_BUFFER, eLOAD_BUFFER.
    void runBufferJob();
    void brush(bool stamp);
};
