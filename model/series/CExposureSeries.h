#pragma once
// The exposure series: where opened images become exposures, the master is
// chosen, the preparation runs and the result image is computed. A series
// filled by loading holds one exposure and its result is a copy of the
// prepared master (sharpened in the preview pass); the batch window appends
// up to three prepared exposures. The series owns its exposures.

#include "model/exposure/CExposure.h"
#include "CExposureSeriesOptions.h"
#include "model/exposure/IExposure.h"
#include "model/IProject.h"
#include "model/SRawModuleData.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <vector>

// One image file handed to LoadImageFiles; an empty path is skipped.
struct SExp
{
    QString sPath;
    FIBITMAP* pBitmap = nullptr;
    float fRawPreviewLuminance = -1.0f;
};
using VecSExp = QVector<SExp>;

// What the last result calculation used: one record per exposure in series
// order, the HDR method's kernel name and its parameter block.
struct SHDRCalcState
{
    struct Exposure
    {
        CExposure* pExposure = nullptr;
        float fAvgLuminance = 0.0f;
        float fGlobalWeight = 0.0f;
        bool bActive = false;
        bool bMaster = false;
        bool bSynthetic = false;
        float fExposureValue = 0.0f;
    };
    std::vector<Exposure> vExposures;
    QString sKernel;
    float fParams[11][256] = {};

    void clear();
};

class CExposureSeries : public IExposure, public IProject
{
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)
public:
    CExposureSeries();
    ~CExposureSeries() override;

    // The RAW development window's choices; exposures made afterwards get
    // their exposure part.
    void SetOptions(const SSeriesOptions& options) { m_Options = options; }
    const SSeriesOptions& Options() const { return m_Options; }

    // ---- loading and composition
    void LoadImageFiles(VecSExp& files);
    // True when the series is full (holds exactly one exposure). The entry's
    // bitmap is consumed or unloaded in every outcome and set to null.
    bool AddExposure(SExp& entry);
    // Batch window: up to three prepared exposures; the series takes the
    // exposure when it appends it (the caller sees it from the count).
    void AppendExposure(CExposure* exposure);
    void UpdateMaster();
    void SortExposures();
    void SwapExposures(int i, int j);
    void RemoveExposure(CExposure* exposure, bool deleteIt, bool force);
    void DiscardExposure(CExposure* exposure, bool deleteIt, bool force);
    bool ToggleSyntheticExposure(CExposure* exposure, float exposureValue, bool append, bool recalculate);
    void UpdateSyntheticExposures();

    // ---- preparation and result
    void PrepareExposures(CExposure* only, bool flag);
    bool CalcHDR(bool force, bool skipPreviewInVideo);
    void StoreHDRState();
    bool HasHDRStateChanged(bool reset);

    // The preparation steps. Align moves every other exposure onto the master
    // by the engine's searches (rotation, shift, zoom, detail, micro-detail)
    // in passes, crops to the common area when asked and rebuilds the
    // previews; the master comes back bit for bit. minimumPass is the first
    // pass in which the detail searches may run; the last argument is not read.
    void Align(int mode, bool shift, bool rotate, bool zoom, bool detail, bool microDetail, float radius,
               float quality, bool crop, int interpolation, bool multiPass, CExposure* only, bool flag);
    void OptimizeLatitude();
    void DeGhost(float strength);
    void ClearGhostMaps();
    // One global weight per exposure by method 1..8 (any other index changes
    // nothing); methods 3 and 4 weigh by the bitmap equality with the master.
    void CalcGlobalHDRWeights(int method);
    // How well a candidate fits the series, 0..1: the bitmap equality of its
    // preview with every sqrt(n)-th exposure's, times the square root of a
    // capture-time factor (0 twenty minutes outside the series); 0 for
    // another size or file extension.
    float Similarity(CExposure* candidate);

    // Resizes a freshly loaded bitmap by the scale option, or to a fixed
    // target size when both are above 0, keeping its metadata. Returns the
    // bitmap to use: the given one when no resize is needed or resampling
    // fails, else the new one (the given one is unloaded); null for null.
    FIBITMAP* RescaleImage(FIBITMAP* bitmap, int width = -1, int height = -1) const;
    static FIBITMAP* RescaleImage(FIBITMAP* bitmap, const SSeriesOptions& options, int width, int height);

    // ---- RAW development
    // Develops an RGB48 image with one value block: the passes whose values
    // differ from neutral, in place on the destination (the source is copied
    // there first when they differ). Progress goes to stepId from offset over
    // scale, shared among count images. Returns 0; does nothing but reset the
    // engine progress when a buffer is missing.
    int ApplyRawFilterChain(SRawModuleData values, int width, int height, const uint16_t* source,
                            uint16_t* destination, int stepId, float offset, float scale, int count) const;
    // Develops every exposure that is neither synthetic, dark nor flat,
    // rebuilds their previews and recomputes the synthetic exposures.
    void DevelopRaw(SRawModuleData values);

    // ---- utilities of the RAW and batch windows
    // Whether the block asks for the RAW geometry correction.
    static bool HasRawGeometryCorrection(const SRawModuleData& values);
    // The thumbnail size of the RAW windows: the size scaled down on a 0.999
    // grid to the smallest one above 160 x 120; a size not above both stays.
    // Returns the new height before truncation.
    static float FitThumbnailSize(unsigned width, unsigned height, int* newWidth = nullptr, int* newHeight = nullptr);
    // In preview mode the full-size result image is not needed: frees it.
    void ReleaseFullImageInPreview();

    // ---- geometry: 0 on success; a negative engine code (and a message for
    // a memory failure) with the series unchanged otherwise.
    int Resize(int left, int top, int right, int bottom, bool rebuildPreviews);
    int Mirror();
    int Flip();
    int RotateLeft();
    int RotateRight();
    void UpdatePreviews();

    // ---- names
    QString GetSeriesName(int maximumLength) const;
    QString CameraCaption(bool withIso) const;
    QString GetCameraName(bool sanitise) const;

    // ---- project: the series' keys, and its first exposure's image and ghost
    // map in the data folder's side files. A load expects a fresh series; a
    // project it cannot restore whole leaves the series empty.
    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    qint64 ProjectBytes() const override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;
    // Whether LoadProject would restore a series of at least one exposure from
    // the keys and side files: the sizes fit and every side file reads back
    // whole. Reads without changing any series.
    static bool ProjectReadable(const QSettings& settings, const QString& dataPath);

    // ---- accessors; the index is clamped to the exposures
    uint16_t* GetExposureImage(int index) const;
    uint16_t* GetExposureWeightMap(int index) const;
    int16_t* GetExposureGhostMap(int index) const;
    QString GetExposureFileName(int index) const;
    int CountActiveExposures() const;

    std::vector<CExposure*> m_vExposures;
    CExposure* m_pMaster = nullptr;
    // The files of LoadImageFiles whose picture data the decoder reported
    // damaged, though they loaded.
    QStringList m_vDamagedFiles;
    QString m_sHDRKernel;
    float m_fHDRParams[11][256] = {};
    uint8_t* m_pLoadReserve = nullptr;
    int32_t m_iLoadReserveUsers = 0;
    float m_fDynamicRange = 1.0f;
    int32_t m_iDepthMapWidth = 0;
    int32_t m_iDepthMapHeight = 0;
    uint16_t* m_pDepthMap = nullptr;
    SHDRCalcState m_HDRState;

private:
    void CalcWeightsEqual();
    void CalcWeightsLuminance();
    void CalcWeightsCongruence();
    void CalcWeightsLuminanceCongruence();
    void CalcWeightsPosition();
    void CalcWeightsDarkness();
    void CalcWeightsMidtone();
    void CalcWeightsBrightness();
    void calcBitmapWeights(bool luminance);
    // The preview luminances with their range (lmax at least lmin + 0.001).
    std::vector<float> previewLuminances(float* lmin, float* lmax) const;
    bool takeLoadReserve();
    void releaseLoadReserve();
    bool matchesHDRState() const;
    // Removes the exposure from the list (deleting it when asked); false
    // when it is not in the series.
    bool takeOut(CExposure* exposure, bool deleteIt);
    CExposure* exposureAt(int index) const;
    int transformAll(int kind, const char* name);
    // Deletes the exposures a project load made and reports that the project
    // could not be loaded; the rest of the series stays as it was.
    void abandonLoad(const std::vector<CExposure*>& restored);

    SSeriesOptions m_Options;
};

// The current series; every series stores itself here and clears it when it
// is destroyed while still current.
extern CExposureSeries* g_pExposureSeries;
