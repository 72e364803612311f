#pragma once
// The exposure series analysis without its window: the most detailed part of
// a detail mask, the sharpness and content measures of one image, the
// classification of the analysed images and the report text.
#include <QString>

#include <cstdint>
#include <vector>

struct SDetailRect
{
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0; // ends exclusive
};

// The luminance plane of the RGB48 image and its detail mask, as the
// analysis compares them (both width x height).
void AnalysisDetailMask(const uint16_t* image, int width, int height, uint16_t* plane, uint16_t* mask);

// The best of 64 overlapping windows (8 x 8, each grown by half an eighth on
// every side, clamped to the image) by its mean mask value; a window replaces
// `rect` only with a strictly greater score than `best`, which is updated.
void FindMostDetailedRect(const uint16_t* mask, int width, int height, SDetailRect& rect, double& best);

// The significance threshold of the removal for n considered images:
// 655.35 / max(1, sqrt(n)).
double SignificanceThreshold(int considered);

// The sampling step of the measures: 1 below 1 MP, 2 below 5, 3 below 10,
// 4 below 20, else 5.
int AnalysisSampleStep(int64_t pixels);

// Local contrast against brightness, weighted by the detail mask, over the
// rectangle; 0 on a flat image.
double MeasureSharpness(const uint16_t* image, const uint16_t* mask, int width, int height, const SDetailRect& rect);

// The mean of (contrast / largest contrast)^(1/8) times the weight map over
// the sampled pixels; `scratch` holds width x height floats.
double MeasureContent(const uint16_t* image, const uint16_t* weights, int width, int height, float* scratch);

struct SAnalysedImage
{
    int index = 0; // in the series
    QString fileName;
    bool active = true;
    double sharpness = -1.0;
    double luminance = -1.0;
    int luminanceClass = 0; // -2 very dark .. 2 very bright
    int sharpnessClass = 0; // 0 none, 1 slightly blurred, 2 blurred
    QString line;           // the classification's log text
};

struct SAnalysisThresholds
{
    float sharpness = 0.25f;
    float shadow = 0.02f;
    float light = 0.9f;
};

// Classifies every active image (the others keep class 0) and counts the
// findings of each kind.
void ClassifyAnalysedImages(std::vector<SAnalysedImage>& images, const SAnalysisThresholds& thresholds,
                            int* luminanceFindings, int* sharpnessFindings);

// The report's HTML, its keys translated as the main window's texts.
QString ExposureAnalysisReport(const std::vector<SAnalysedImage>& images);
