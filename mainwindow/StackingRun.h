#pragma once
// The pieces of the stacking run that need no window: the frame kinds, the
// memory plan from the first frame's header, the default name of the master
// frame, the remembered save format of stacked images and the timing report.
// The run itself is HDRMainWindow::stackImages (HDRMainWindowStacking.cpp).
#include <QString>

#include <functional>
#include <string>

// The kind of frames one run stacks; it decides the texts, the master name
// and whether light frames are registered.
enum EStackFrameKind
{
    eSTACK_BIAS = 1,
    eSTACK_DARK = 2,
    eSTACK_FLAT = 3,
    eSTACK_LIGHT = 4
};

// The kind question's button, the file dialog's caption and the master name
// of a kind, untranslated (contexts "CExposureSeries" and "HDRMainWindow").
struct SStackKindTexts
{
    EStackFrameKind kind;
    const char* button;
    const char* caption;
    const char* masterName;
};
const SStackKindTexts& StackKindTexts(EStackFrameKind kind);

// How many frames the run holds in memory at once: every frame needs its
// FreeImage bitmap and its RGB48 buffer, so available / (2 x frame size)
// frames fit, and the thread count (the chunk size) is cut to that.
struct SStackMemoryPlan
{
    bool planned = false; // the first frame's header was read
    double frameMB = 0.0; // width x height x 6 / 10^6
    int images = 0;       // frames that fit
    int threads = 0;      // the thread count after the plan
    std::string log;      // the plan's lines for standard output
};
// The plan for frames of width x height; memory in MiB, disk space in GiB
// (printed only when both are above 0).
SStackMemoryPlan PlanStackMemory(int width, int height, int threads, int count, float totalMiB, float availableMiB,
                                 double diskTotalGB, double diskFreeGB);
// The size of a file's first frame from its header alone; false when the
// format is unknown or unreadable or the header cannot be loaded.
bool ReadStackFrameHeader(const QString& path, int* width, int* height);
// The plan from the first file; without a readable header the threads stay.
SStackMemoryPlan PlanStackMemoryFromFile(const QString& firstPath, int threads, int count, float totalMiB,
                                         float availableMiB, double diskTotalGB, double diskFreeGB);

// The proposed name of the master frame: the first frame's file name without
// its extension, "_plus_" and stacked - 1, "_" and the master name.
QString StackDefaultName(const QString& firstPath, int stacked, const QString& masterName);

// The save dialog's preselected filter from "lastSavedStackFormat" of
// "lastsaveformat.ini": index 2 when the file or the key is missing or the
// value is no number, the row's filter for a stored index, an empty filter
// for any other number (a negative one read as unsigned lies past the table).
QString StackPreselectedFilter();
// Stores the table index of the written file's ending; a name of no row
// stores nothing. Returns whether the key was written.
bool RememberStackFormat(const QString& writtenPath);

// The accumulated stage times of a run, in ms.
struct SStackTimes
{
    double load = 0.0;
    double exifRotation = 0.0;
    double convert = 0.0;
    double prvLum = 0.0;
    double luminance = 0.0;
    double rotation = 0.0;
    double alignment = 0.0;
    double drizzling = 0.0;
    double memory = 0.0;
};
// The report's lines, seconds with three decimals, in the run's stage order.
std::string StackTimingReport(const SStackTimes& times, double fullMs);

// Test seam on the run's large allocations: a gate that answers false makes
// that allocation fail as if the memory were exhausted. An empty gate
// restores plain allocation.
enum class EStackAllocation
{
    SumImage,
    FrameBuffer,
    ResultImages
};
using StackAllocationGate = std::function<bool(EStackAllocation)>;
void SetStackAllocationGate(StackAllocationGate gate);
bool StackAllocationAllowed(EStackAllocation what);
