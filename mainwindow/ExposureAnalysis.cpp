/*
 * Measures an exposure series for a report. AnalysisDetailMask turns an RGB48 image into a
 * luminance plane and a detail mask, FindMostDetailedRect picks the mask's densest window, and
 * MeasureSharpness and MeasureContent sample the image on a grid whose spacing grows with the
 * pixel count. Both measures use the same per-pixel contrast: the summed absolute difference
 * between a pixel's three-channel sum and those of its eight neighbours. ClassifyAnalysedImages
 * turns the stored luminance and sharpness into classes, comparing each image's sharpness only
 * with the adjacent vector entries, and ExposureAnalysisReport renders the classes as translated
 * HTML. Images are interleaved 16-bit RGB, and masks and weights hold one 16-bit value per pixel,
 * all row-major with no row padding.
 */
#include "ExposureAnalysis.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// Maps a 16-bit sample to 0..1; applied to a three-channel sum it gives 0..3.
constexpr float kInverseFullScale = 1.0f / 65535.0f;

// The sum ranges 0..196605; the caller must keep x and y inside the image, as nothing here checks
// them.
int ChannelSum(const uint16_t* image, int width, int x, int y)
{
    const uint16_t* p = image + (size_t(y) * size_t(width) + size_t(x)) * 3;
    return int(p[0]) + int(p[1]) + int(p[2]);
}

// Σ |neighbour's channel sum − A| over the 8 neighbours, clamped to the image.
int NeighbourContrast(const uint16_t* image, int width, int height, int x, int y, int a)
{
    // Border pixels reuse the clamped edge pixel, so at a corner three neighbours are the pixel
    // itself and add nothing while two edge neighbours count twice; the total stays below 8 ×
    // 196605 = 1572840, well within int.
    int d = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            const int nx = std::clamp(x + dx, 0, width - 1);
            const int ny = std::clamp(y + dy, 0, height - 1);
            d += std::abs(ChannelSum(image, width, nx, ny) - a);
        }
    return d;
}

// The report's keys are the main window's texts.
QString ReportText(const char* key)
{
    // QT_TRANSLATE_NOOP only marks a key for extraction under the HDRMainWindow context; the
    // lookup happens here, so the context must match for the translation to be found.
    return QCoreApplication::translate("HDRMainWindow", key);
}

// Class 0 and any value outside -2..2 give nullptr, in which case the report writes no luminance
// text.
const char* LuminanceKey(int cls)
{
    switch (cls) {
    case -2:
        return QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum -2");
    case -1:
        return QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum -1");
    case 1:
        return QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum 1");
    case 2:
        return QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum 2");
    default:
        return nullptr;
    }
}
} // namespace

// The mask plane is computed first and then handed to the detail-mask pass together with the
// output mask; every parameter not set here stays zero, the luminance weights come from the UI
// settings, and the detail pass is split into jobs-per-thread × thread-count jobs.
void AnalysisDetailMask(const uint16_t* image, int width, int height, uint16_t* plane, uint16_t* mask)
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.loopstep = 1;
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 2.0f;
    MP_MT_CalcMaskPlane(image, nullptr, plane, width, height, &params);
    MP_MT_CalcDetailMask(0.25f, 0.0f, 1.0f, 1, MP_UI_GetJobsPerThread() * MP_UI_GetThreadCount(), width, height,
                         plane, mask, &params);
}

// With width 800, mw is 50, so column 0 spans x 0..150 and column 7 spans 650..800 after clamping;
// each score is the window's mean mask value scaled to 0..1. Windows are visited row by row, so on
// a tie the earlier one is kept. The caller seeds best: with best at 0, a mask of zeros leaves
// rect untouched, and an empty image gives empty windows that score 0.
void FindMostDetailedRect(const uint16_t* mask, int width, int height, SDetailRect& rect, double& best)
{
    const int mh = (height / 8) / 2;
    const int mw = (width / 8) / 2;
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 8; ++j) {
            SDetailRect w;
            w.y0 = std::clamp(k * height / 8 - mh, 0, height);
            w.y1 = std::clamp((k + 1) * height / 8 + mh, 0, height);
            w.x0 = std::clamp(j * width / 8 - mw, 0, width);
            w.x1 = std::clamp((j + 1) * width / 8 + mw, 0, width);
            double sum = 0.0;
            for (int y = w.y0; y < w.y1; ++y) {
                const uint16_t* row = mask + size_t(y) * size_t(width);
                for (int x = w.x0; x < w.x1; ++x)
                    sum += double(row[x]) * (1.0 / 65535.0);
            }
            const double score = sum / std::max(1.0, double(w.x1 - w.x0) * double(w.y1 - w.y0));
            if (score > best) {
                best = score;
                rect = w;
            }
        }
}

// With 4 images the threshold is 655.35 / 2 = 327.675; 0 or 1 image gives 655.35, and a negative
// count, whose square root is NaN, also gives 655.35 because std::max returns its first argument
// when the comparison fails.
double SignificanceThreshold(int considered)
{
    return 655.35 / double(std::max(1.0f, std::sqrt(float(considered))));
}

// The bounds are exclusive: 999999 pixels sample every pixel, exactly 1000000 every second one,
// and a 24-megapixel image every fifth pixel in each direction, about one pixel in twenty-five.
int AnalysisSampleStep(int64_t pixels)
{
    if (pixels < 1000000)
        return 1;
    if (pixels < 5000000)
        return 2;
    if (pixels < 10000000)
        return 3;
    if (pixels < 20000000)
        return 4;
    return 5;
}

namespace {
// The sharpness sums of each sampled row, filled band by band; summed in row
// order afterwards, so the result does not depend on the banding.
struct SSharpnessJob
{
    const uint16_t* image;
    const uint16_t* mask;
    // step is the stride in both directions; y0 is the first sampled row, and x0 and x1 are
    // already clamped to the image.
    int width, height, step, x0, x1, y0;
    // Both arrays hold one slot per sampled row r, which is image row y0 + r × step.
    double* weighted;
    double* weights;
};

// Writes only the slots first..end-1, so bands never share an output. Example: every neighbour
// differs by 300, so the contrast is 2400 and c = 2400 / 65535 / 3 / 8 ≈ 0.00153; with a = 30000
// (brightness ≈ 0.458) and a full mask value (w = 1), the pixel adds ≈ 0.00333 to weighted and 1
// to weights.
void SharpnessRows(const SSharpnessJob& job, int first, int end)
{
    for (int r = first; r < end; ++r) {
        const int y = job.y0 + r * job.step;
        double weighted = 0.0, weights = 0.0;
        for (int x = job.x0; x < job.x1; x += job.step) {
            const int a = ChannelSum(job.image, job.width, x, y);
            const float c = float(NeighbourContrast(job.image, job.width, job.height, x, y, a)) * kInverseFullScale *
                            0.33333f * 0.125f;
            const float brightness = std::max(0.00001f, float(a) * kInverseFullScale);
            const float w = float(job.mask[size_t(y) * size_t(job.width) + size_t(x)]) * kInverseFullScale;
            // Brightness is a channel sum over 65535, so the test keeps pixels whose sum lies
            // strictly between about 3277 and 62258.
            if (brightness > 0.05f && brightness < 0.95f) {
                weighted += double(c / brightness * w);
                weights += double(w);
            }
        }
        job.weighted[r] = weighted;
        job.weights[r] = weights;
    }
}
} // namespace

// Returns 0 for missing buffers, an empty image or a rectangle with no rows inside the image; a
// rectangle with no columns inside gives rows of zero and also yields 0. A total weight below 1 is
// divided by 1 instead.
double MeasureSharpness(const uint16_t* image, const uint16_t* mask, int width, int height, const SDetailRect& rect)
{
    if (!image || !mask || width <= 0 || height <= 0)
        return 0.0;
    const int step = AnalysisSampleStep(int64_t(width) * height);
    const int y0 = std::max(0, rect.y0), y1 = std::min(height, rect.y1);
    if (y1 <= y0)
        return 0.0;
    // Rounds up: rows 0..9 with step 3 give 4 sampled rows, at y = 0, 3, 6 and 9.
    const int rows = (y1 - y0 + step - 1) / step;
    std::vector<double> weighted(static_cast<size_t>(rows)), weights(static_cast<size_t>(rows));
    const SSharpnessJob job{image, mask, width, height, step, std::max(0, rect.x0), std::min(width, rect.x1), y0,
                            weighted.data(), weights.data()};
    // No lock is needed, since each band writes disjoint slots of the two vectors.
    MP_RunViewBands<SSharpnessJob, SharpnessRows>(job, 0, rows, MP_UI_GetThreadCount());
    double sumWeighted = 0.0, sumWeights = 0.0;
    for (int r = 0; r < rows; ++r) {
        sumWeighted += weighted[size_t(r)];
        sumWeights += weights[size_t(r)];
    }
    return sumWeighted / std::max(1.0, sumWeights);
}

// Two passes over the same sampled grid: the first stores each sample's raw contrast in scratch
// and finds the largest, and the second normalises by it. scratch is written and read only at
// sampled positions, so its other entries may hold anything. weights are used as raw 16-bit
// values, so a sample at half the largest contrast with weight 65535 adds 0.5^(1/8) × 65535 ≈
// 60096 before the division by the sample count.
double MeasureContent(const uint16_t* image, const uint16_t* weights, int width, int height, float* scratch)
{
    if (!image || !weights || !scratch || width <= 0 || height <= 0)
        return 0.0;
    const int step = AnalysisSampleStep(int64_t(width) * height);
    float largest = 0.0f;
    int64_t samples = 0;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const int a = ChannelSum(image, width, x, y);
            const float d = float(NeighbourContrast(image, width, height, x, y, a));
            scratch[size_t(y) * size_t(width) + size_t(x)] = d;
            largest = std::max(largest, d);
            ++samples;
        }
    // On a flat image every contrast is 0; setting largest to 0.001 keeps the inverse finite while
    // every ratio stays 0, so the result is 0.
    if (!(largest > 0.0f))
        largest = 0.001f;
    const float inverse = 1.0f / largest;
    float sum = 0.0f;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const size_t p = size_t(y) * size_t(width) + size_t(x);
            // The eighth root by three square roots.
            const float r = std::sqrt(std::sqrt(std::sqrt(scratch[p] * inverse)));
            sum += r * float(weights[p]);
        }
    return double(sum) / double(std::max<int64_t>(1, samples));
}

// Every image's classes and log line are reset before it is classified, so a repeated run does not
// accumulate text. The counters are only incremented, so the caller zeroes them, and either may be
// null.
void ClassifyAnalysedImages(std::vector<SAnalysedImage>& images, const SAnalysisThresholds& thresholds,
                            int* luminanceFindings, int* sharpnessFindings)
{
    // The float 0.001 widened to double. A sharpness at or below it, including the default -1 of
    // an unmeasured image, counts as not measured.
    const double floor = double(0.001f);
    const int count = int(images.size());
    for (int k = 0; k < count; ++k) {
        SAnalysedImage& image = images[size_t(k)];
        image.luminanceClass = image.sharpnessClass = 0;
        image.line.clear();
        if (!image.active)
            continue;
        const double l = image.luminance;
        // With the default thresholds, below 0.01 is class -2, from 0.01 up to 0.02 class -1,
        // above 0.95 class 2, and above 0.9 up to 0.95 class 1.
        if (l < 0.5 * double(thresholds.shadow)) {
            image.line += " - sehr dunkel";
            image.luminanceClass = -2;
        } else if (l < double(thresholds.shadow)) {
            image.line += " - dunkel";
            image.luminanceClass = -1;
        }
        if (l > (double(thresholds.light) + 1.0) * 0.5) {
            image.line += " - sehr hell";
            image.luminanceClass = 2;
        } else if (l > double(thresholds.light)) {
            image.line += " - hell";
            image.luminanceClass = 1;
        }
        if (image.luminanceClass != 0 && luminanceFindings)
            ++*luminanceFindings;

        const double s = image.sharpness;
        // Neighbours are the adjacent vector entries whether active or not; only their measured
        // sharpness decides whether they take part.
        const bool hasPrevious = k >= 1 && images[size_t(k - 1)].sharpness > floor;
        const bool hasNext = k + 1 < count && images[size_t(k + 1)].sharpness > floor;
        if (s > floor && (hasPrevious || hasNext)) {
            const double previous = hasPrevious ? images[size_t(k - 1)].sharpness : 0.0;
            const double next = hasNext ? images[size_t(k + 1)].sharpness : 0.0;
            const float o = thresholds.sharpness;
            // True when the neighbour is missing or sharper than factor × s, so a missing
            // neighbour never blocks a class; the enclosing test already requires at least one
            // measured neighbour.
            auto sharperBy = [&](bool has, double neighbour, float factor) {
                return !has || neighbour > double(factor) * s;
            };
            // With the default 0.25, blurred needs the previous image above 1.25 × s and the next
            // above 1.1875 × s, and slightly blurred needs 1.125 × s and 1.0625 × s. For s =
            // 0.010, previous 0.013 and no measured next, 0.013 > 0.0125 gives class 2.
            if (sharperBy(hasPrevious, previous, o + 1.0f) && sharperBy(hasNext, next, 0.75f * o + 1.0f)) {
                image.line += " - unscharf";
                image.sharpnessClass = 2;
            } else if (sharperBy(hasPrevious, previous, 0.5f * o + 1.0f) &&
                       sharperBy(hasNext, next, 0.25f * o + 1.0f)) {
                image.line += " - leicht unscharf";
                image.sharpnessClass = 1;
            }
            if (image.sharpnessClass != 0 && sharpnessFindings)
                ++*sharpnessFindings;
        }
    }
}

// Flagged entries point into images, which outlives the loop. One active image gets its own
// message before any findings are listed, and no flagged image, including the case with no active
// image, gives the no-findings text.
QString ExposureAnalysisReport(const std::vector<SAnalysedImage>& images)
{
    QString html =
        ReportText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Einleitung")) + "<br/>" + "<hr>";
    int active = 0;
    std::vector<const SAnalysedImage*> flagged;
    for (const SAnalysedImage& image : images) {
        active += image.active ? 1 : 0;
        if (image.luminanceClass != 0 || image.sharpnessClass != 0)
            flagged.push_back(&image);
    }
    if (active == 1)
        return html + "<br/>" +
               ReportText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Nur 1 Bild aktiv")) + "<br/>" +
               "<hr>";
    if (flagged.empty())
        return html + "<br/>" +
               ReportText(QT_TRANSLATE_NOOP(
                   "HDRMainWindow",
                   "Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der "
                   "Belichtungsreihe gefunden.")) +
               "<br/>" + "<hr>";
    const int count = int(flagged.size());
    bool dotsShown = false;
    for (int l = 0; l < count; ++l) {
        // Long lists keep the first five and the last five entries. With 12 flagged images,
        // entries 0–4 and 7–11 are shown and entries 5 and 6 become a single run of dots; up to 10
        // entries all appear.
        if (l >= 5 && l < count - 5) {
            if (!dotsShown)
                html += "<br/>.<br/>.<br/>";
            dotsShown = true;
            continue;
        }
        const SAnalysedImage& image = *flagged[size_t(l)];
        // image.index counts from 0 in the series and is shown counting from 1.
        html += "<br/><b>" + ReportText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: BildNr")) +
                QString::asprintf(": %d - ", image.index + 1) + image.fileName + "</b><br/>-> ";
        if (const char* key = LuminanceKey(image.luminanceClass))
            html += ReportText(key);
        // The separator appears only when both a luminance and a sharpness text follow the arrow.
        if (image.luminanceClass != 0 && image.sharpnessClass != 0)
            html += ", ";
        if (image.sharpnessClass == 1)
            html += ReportText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 1"));
        else if (image.sharpnessClass == 2)
            html += ReportText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 2"));
        html += "<br/>";
    }
    return html + "<hr>" + "<br/>" +
           ReportText(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: mind. 1 Bild aktiv")) + "<br/>";
}
