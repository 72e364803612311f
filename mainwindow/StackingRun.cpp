/*
 * The window-free parts of the stacking run: the texts of each frame kind, the memory plan and its
 * log, the default master name, the remembered save format and the timing report. The memory plan
 * is derived from the first frame's header and cuts the thread count to the frames that fit. The
 * allocation gate is a process-wide function slot that the run's allocations consult.
 */
#include "StackingRun.h"

#include "SavedFormats.h"

#include "model/exposure/ImageFiles.h"

#include <QSettings>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {
// QT_TRANSLATE_NOOP only marks the texts for translation; they are stored untranslated and
// translated where shown.
constexpr SStackKindTexts kStackKindTexts[] = {
    {eSTACK_BIAS, QT_TRANSLATE_NOOP("CExposureSeries", "Biasframes"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "BIASframes auswählen"), QT_TRANSLATE_NOOP("HDRMainWindow", "Masterbias")},
    {eSTACK_DARK, QT_TRANSLATE_NOOP("CExposureSeries", "Darkframes"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "DARKframes auswählen"), QT_TRANSLATE_NOOP("HDRMainWindow", "Masterdark")},
    {eSTACK_FLAT, QT_TRANSLATE_NOOP("CExposureSeries", "Flatframes"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "FLATframes auswählen"), QT_TRANSLATE_NOOP("HDRMainWindow", "Masterflat")},
    {eSTACK_LIGHT, QT_TRANSLATE_NOOP("CExposureSeries", "Lightframes"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "LIGHTframes auswählen"), QT_TRANSLATE_NOOP("HDRMainWindow", "Masterlight")},
};

constexpr const char* kStackFormatKey = "lastSavedStackFormat";
// Row 2 of kSavedFormats, "TIFF 16-Bit (*.tiff)".
constexpr unsigned kStackDefaultFormat = 2;

// Two overloads so that a %f format gets a double and a %d format an int; a line longer than 127
// characters is cut.
std::string StackLine(const char* format, double value)
{
    char line[128];
    std::snprintf(line, sizeof line, format, value);
    return line;
}

std::string StackLine(const char* format, int value)
{
    char line[128];
    std::snprintf(line, sizeof line, format, value);
    return line;
}

StackAllocationGate& StackGateSlot()
{
    // Built on first use and empty until a gate is set.
    static StackAllocationGate gate;
    return gate;
}
} // namespace

const SStackKindTexts& StackKindTexts(EStackFrameKind kind)
{
    for (const SStackKindTexts& texts : kStackKindTexts)
        if (texts.kind == kind)
            return texts;
    // A kind without a row gets the last row, the light frames' texts.
    return kStackKindTexts[std::size(kStackKindTexts) - 1];
}

SStackMemoryPlan PlanStackMemory(int width, int height, int threads, int count, float totalMiB, float availableMiB,
                                 double diskTotalGB, double diskFreeGB)
{
    const std::string dashes = std::string(52, '-') + "\r\n";
    SStackMemoryPlan plan;
    plan.planned = true;
    plan.threads = threads;
    // Six bytes per pixel, three 16-bit channels: 6000 x 4000 gives 144 MB.
    plan.frameMB = double(height) * double(width) * 6.0 / 1000000.0;
    // Each frame in memory needs two copies, and no more frames are held than there are: 8 threads
    // with 5 frames need 5 x 144 x 2 = 1440 MB.
    const double neededRAM = double(std::min(threads, count)) * plan.frameMB * 2.0;
    const double neededHD = double(count) * plan.frameMB;
    // Truncated: 1000 available with 144 MB frames gives 1000 / 288 = 3 images; a zero-size frame
    // leaves the count at threads, so nothing is reduced.
    plan.images = plan.frameMB > 0.0 ? int(float(double(availableMiB) / (plan.frameMB * 2.0))) : threads;
    plan.log = dashes + StackLine("Threads: %d \r\n", threads);
    char line[160];
    std::snprintf(line, sizeof line, "ImageSize: %d/%d - %8.2f MB \r\n", width, height, plan.frameMB);
    plan.log += line;
    plan.log += StackLine("Needed RAM: %8.2f MB \r\n", neededRAM);
    plan.log += StackLine("Needed HD:  %8.2f MB \r\n", neededHD);
    std::snprintf(line, sizeof line, "RAM Available %8.2f MB of %8.2f MB \r\n", double(availableMiB),
                  double(totalMiB));
    plan.log += line;
    plan.log += StackLine("Enough RAM for %d images \r\n", plan.images);
    if (plan.images < threads) {
        // At least one thread, even when not a single frame fits.
        plan.threads = std::max(1, plan.images);
        plan.log += StackLine("Reduced to %d threads \r\n", plan.threads);
    }
    plan.log += dashes;
    if (diskTotalGB > 0.0 && diskFreeGB > 0.0) {
        plan.log += StackLine("Total HD:  %8.2f GB \r\n", diskTotalGB);
        plan.log += StackLine("Free HD:   %8.2f GB \r\n", diskFreeGB);
    }
    plan.log += dashes;
    return plan;
}

bool ReadStackFrameHeader(const QString& path, int* width, int* height)
{
    // Detection by content first; the file name decides only when the content is not recognised.
    FREE_IMAGE_FORMAT format = GetFileType(path);
    if (format == FIF_UNKNOWN)
        format = GetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return false;
    FIBITMAP* header = LoadFIBitmap(format, path, FIF_LOAD_NOPIXELS);
    // On failure width and height are left as they were.
    if (!header)
        return false;
    *width = int(FreeImage_GetWidth(header));
    *height = int(FreeImage_GetHeight(header));
    FreeImage_Unload(header);
    return true;
}

SStackMemoryPlan PlanStackMemoryFromFile(const QString& firstPath, int threads, int count, float totalMiB,
                                         float availableMiB, double diskTotalGB, double diskFreeGB)
{
    int width = 0;
    int height = 0;
    if (!ReadStackFrameHeader(firstPath, &width, &height)) {
        // planned stays false and the log empty, so the caller keeps its thread count and prints
        // nothing.
        SStackMemoryPlan unplanned;
        unplanned.threads = threads;
        return unplanned;
    }
    return PlanStackMemory(width, height, threads, count, totalMiB, availableMiB, diskTotalGB, diskFreeGB);
}

QString StackDefaultName(const QString& firstPath, int stacked, const QString& masterName)
{
    QString path = firstPath;
    path.replace('\\', '/');
    // The extension is searched in the file name only: a dot in a folder
    // name must not cut the path there.
    const int nameStart = int(path.lastIndexOf('/')) + 1;
    const int dot = int(path.lastIndexOf('.'));
    // Example: "C:\shots.v1\IMG_1.CR2" with stacked 10 and "Masterdark" gives
    // "IMG_1_plus_9_Masterdark"; a name without a dot is taken whole, as a length of -1 reads to
    // the end.
    QString name = path.mid(nameStart, dot >= nameStart ? dot - nameStart : -1);
    return name + QStringLiteral("_plus_%1").arg(stacked - 1) + "_" + masterName;
}

QString StackPreselectedFilter()
{
    const QSettings settings(LastSaveFormatFile(), QSettings::IniFormat);
    const QVariant stored = settings.value(kStackFormatKey);
    if (!stored.isValid())
        return SavedFormatFilter(kStackDefaultFormat);
    bool number = false;
    // Blanks around the number are allowed; a negative or too large value later reads past the
    // table and gives an empty filter.
    const qlonglong value = stored.toString().trimmed().toLongLong(&number);
    if (!number)
        return SavedFormatFilter(kStackDefaultFormat);
    return SavedFormatFilter(unsigned(value));
}

bool RememberStackFormat(const QString& writtenPath)
{
    const int index = SavedFormatIndex(writtenPath);
    if (index < 0)
        return false;
    // QSettings writes the file through a temporary sibling that replaces it.
    QSettings settings(LastSaveFormatFile(), QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    // Stored as an index into kSavedFormats, so the table's order must stay fixed for stored files
    // to keep their meaning.
    settings.setValue(kStackFormatKey, unsigned(index));
    settings.sync();
    // The result is false when the sync could not write the file.
    return settings.status() == QSettings::NoError;
}

std::string StackTimingReport(const SStackTimes& t, double fullMs)
{
    const std::string dashes = std::string(37, '-') + "\n";
    const struct
    {
        double ms;
        const char* label;
    } stages[] = {
        {t.load, "Load Images"},          {t.exifRotation, "Exif Rotation"},
        {t.convert, "Convert to 16-Bit"}, {t.prvLum, "PrvLum Correction"},
        {t.luminance, "Luminance Correction"}, {0.0, "Biasframe Calibration"},
        {0.0, "Darkframe Calibration"},   {0.0, "Flatframe Calibration"},
        {t.rotation, "180° Rotation"},    {t.alignment, "Alignment"},
        {t.drizzling, "Drizzling"},       {0.0, "Sigma-Clipping"},
        {0.0, "Temp-File handling"},      {t.memory, "Memory handling"},
    };
    std::string report = dashes;
    char line[128];
    for (const auto& stage : stages) {
        // Example: 1500 ms prints "     1.500 sec - Load Images".
        std::snprintf(line, sizeof line, "%10.3f sec - %s\n", stage.ms / 1000.0, stage.label);
        report += line;
    }
    report += dashes;
    std::snprintf(line, sizeof line, "%10.3f sec - Full Stacking Time\n", fullMs / 1000.0);
    report += line;
    return report;
}

void SetStackAllocationGate(StackAllocationGate gate)
{
    // Replaces any earlier gate; an empty function restores plain allocation.
    StackGateSlot() = std::move(gate);
}

bool StackAllocationAllowed(EStackAllocation what)
{
    const StackAllocationGate& gate = StackGateSlot();
    // Without a gate every allocation is allowed.
    return !gate || gate(what);
}
