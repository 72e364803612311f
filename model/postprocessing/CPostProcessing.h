#pragma once
// A post-processing stack: an ordered list of operator entries with the
// preset's names, its preset file, and the run that applies the stack to one
// of the two process-wide result buffers.

#include "IPPPanelValues.h"
#include "SPPOperator.h"

#include <QList>
#include <QPixmap>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

class CExposureSeries;
class CPostProcessing;
struct MP_Params;

// What a run tells the windows above the model. Every hook may be empty.
struct SPPRunHooks
{
    // A full run starts: apply a pending fit-to-screen, mark the project changed.
    std::function<void()> fullRunStarting;
    // The options push their luminance weights to the engine.
    std::function<void()> applyLuminanceWeights;
    // The run's elapsed milliseconds for the usage statistics.
    std::function<void(double)> reportCalcTime;
    // A full run ended by the user's stop request.
    std::function<void()> fullRunAborted;
    // Before the first pass: fill the texture slots the stack's kernels read.
    std::function<void(const CPostProcessing&)> loadStackTextures;
};

// The depth map that a run hands to the kernels, taken from the stack's
// series. A null data pointer means none.
struct SPPDepthMap
{
    int width = 1;
    int height = 1;
    unsigned char* data = nullptr;
};
using PPDepthMapProvider = SPPDepthMap (*)(const CExposureSeries* series);

class CPostProcessing
{
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    QList<SPPOperator>& operators() { return m_Operators; }
    const QList<SPPOperator>& operators() const { return m_Operators; }

    void setDisplayName(const QString& name) { DisplayName = name; }
    void setCategory(const QString& category) { Category = category; }
    QString category() const { return Category; }
    void setFilePath(const QString& path) { m_FilePath = path; }
    QString filePath() const { return m_FilePath; }
    QString displayName() const;
    QString listName() const { return displayName(); }
    QString searchTag() const { return SearchTag; }
    QString searchTagTranslated() const { return m_SearchTagTranslated; }
    int64_t timeStamp() const { return TimeStamp; }
    void setTimeStamp(int64_t seconds) { TimeStamp = seconds; }
    void setSearchTag(const QString& tag) { SearchTag = tag; }

    void setGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    void setGreyScaleIntensity(float value) { m_fGreyScaleIntensity = value; }
    float greyScaleColor() const { return m_fGreyScaleColor; }
    float greyScaleIntensity() const { return m_fGreyScaleIntensity; }
    void setStructureSettings(int type, float smoothing, float w0, float w1, float w2, float w3, bool show,
                              int c0, int c1, int c2, int c3);
    int structureType() const { return m_iStructureType; }
    float structureSmoothing() const { return m_fStructureSmoothing; }
    uint32_t structureColor(int i) const { return m_uiStructureColors[i & 3]; }
    float structureWeight(int i) const { return m_fStructureWeights[i & 3]; }
    bool structureShown() const { return m_bShowStructure; }
    void setFilmType(int type) { m_iFilmType = type; }
    int filmType() const { return m_iFilmType; }
    void setExposureSeries(CExposureSeries* series) { m_pExposureSeries = series; }

    bool changed() const { return m_bChanged; }
    void setChanged(bool on) { m_bChanged = on; }
    bool changedForMainWindow() const { return m_bChanged2; }
    void setChangedForMainWindow(bool on) { m_bChanged2 = on; }
    bool forceUpdate() const { return m_bForceUpdate; }
    void setForceUpdate(bool on) { m_bForceUpdate = on; }

    // ---- preset files ------------------------------------------------------
    // False when the file is missing or unreadable, or an entry named a
    // kernel the catalogue does not know (that entry is skipped).
    bool loadPreset();
    bool appendPreset(const QString& path);
    // Writes atomically; false when the file could not be written.
    bool savePreset(bool asUser);
    bool savePresetTo(const QString& path, bool asUser);
    static QString parameterGroupName(int slot);
    int layerEffectCode(int index) const;

    // ---- the run -----------------------------------------------------------
    void Process(int fullWidth, int fullHeight, bool preview);
    static void prepareResultBuffer(const uint16_t* source, int sourceWidth, int sourceHeight, int boxWidth,
                                    int boxHeight, bool preview);
    static void freeResultBuffers();
    static uint16_t* resultBuffer();
    static void resultSize(int* width, int* height);
    static uint16_t* previewResultBuffer();
    static void previewResultSize(int* width, int* height);
    static QPixmap resultPixmap(bool setBackground, bool preview);
    static QPixmap resultHistogramPixmap(int width, int height, bool showLuminance, bool showRed, bool showGreen,
                                         bool showBlue, bool cumulative);
    bool isOperatorEffective(const SPPOperator& entry) const;
    bool previousStageOnCpu(int index) const;
    bool nextStageOnCpu(int index) const;

    // A kernel that writes a target apart from its source directly gets a
    // spare block as its target, which then becomes the full result buffer.
    // Off only in benchmarks that compare with the passes in place.
    static inline bool spareTargetsEnabled = true;

    static void setRunHooks(const SPPRunHooks& hooks);
    static void setDepthMapProvider(PPDepthMapProvider provider);
    // The dock's panel values that the film-type and underwater chains read;
    // null when there is no dock.
    static void setPanelValues(IPPPanelValues* values);
    static IPPPanelValues* panelValues();
    // The registered panels' values now; on the GUI thread only.
    static SPPPanelValues currentPanelValues();
    // Copies the panels' values now, on the GUI thread, for every later run
    // of this stack: a stack handed to a worker thread then reads no widget.
    void pinPanelValues();

    // ---- film-type and underwater chains -------------------------------------
    // Takes the panels' values for this run (the pinned copy, or the
    // registered panels' now) and from them the film type, intensity and
    // graining.
    void readFilmTypeSettings();
    // Both chains work in place on a buffer of width x height; the full size
    // sets the record's preview scaling as in the run. They stop at the first
    // pass that fails or is aborted.
    void applyFilmType(int fullWidth, int fullHeight, bool preview, uint16_t* image, int width, int height);
    void applyUnderwaterCorrection(int fullWidth, int fullHeight, bool preview, uint16_t* image, int width,
                                   int height);
    float filmIntensity() const { return m_fFilmIntensity; }
    float filmGraining() const { return m_fFilmGraining; }

private:
    // The record every pass of a run starts from: zero, with the engine's loop
    // step, luminance weights and kernel exponent and the scaling between the
    // full size and the buffer's.
    static void initRunRecord(MP_Params* record, int fullWidth, int fullHeight, int width, int height);
    // Puts a malloc'ed block of `capacity` bytes that holds the run's current
    // picture in place of the full result buffer; returns the former block
    // and its capacity.
    static uint16_t* exchangeResultBuffer(uint16_t* pixels, size_t capacity, size_t* formerCapacity);

    bool readPresetFile(const QString& path);
    bool writePresetFile(const QString& path, bool asUser) const;

    QList<SPPOperator> m_Operators;
    QString DisplayName;
    QString Category;
    QString m_FilePath;
    bool m_bAppendMode = false;
    bool m_bForceUpdate = false;
    bool m_bChanged = false;
    bool m_bChanged2 = false;
    int64_t TimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleIntensity = 0.0f;
    int m_iStructureType = 0;
    float m_fStructureSmoothing = 0.0f;
    float m_fStructureWeights[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    uint32_t m_uiStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bShowStructure = false;
    int m_iFilmType = 0;
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGraining = 0.0f;
    bool m_bPanelValuesPinned = false;
    SPPPanelValues m_PinnedPanelValues;
    SPPPanelValues m_RunPanelValues; // what the chains of the current run read
    CExposureSeries* m_pExposureSeries = nullptr;
    QString m_SearchTagTranslated;
    QString SearchTag;
};
