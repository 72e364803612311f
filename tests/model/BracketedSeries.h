#pragma once
// A bracketed series for end-to-end tests of the alignment road: a textured
// 640 x 480 16-bit scene written as three TIFF files at exposure settings
// 0.3, 0.5 and 0.7 (the 0.5 one as taken), loaded through the image loader
// into a series whose master becomes the 0.5 exposure. The dark exposure is
// shifted by (5, -3), the bright one turned by 1.8 degrees about the centre,
// and a 40 x 40 object of its own pattern sits 48 px further right in the
// dark exposure only.

#include "engine/core/MP_Params.h"
#include "model/series/CExposureSeries.h"

#include <QString>

#include <cstdint>
#include <vector>

class BracketedSeries
{
public:
    static constexpr int kWidth = 640, kHeight = 480;
    static constexpr int kShiftX = 5, kShiftY = -3;
    static constexpr float kTurnDegrees = 1.8f;
    // The object's top-left corner in the master; in the dark exposure it
    // sits kObjectMove further right.
    static constexpr int kObjectX = 300, kObjectY = 200, kObjectSize = 40, kObjectMove = 48;

    // Writes the files into folder and loads them; check loaded() after.
    // With blurredThirds the dark, middle and bright exposure each have their
    // first, second and third vertical third box-blurred (5 x 5), the blur
    // fading in over kBlurRamp columns from each border inside the frame.
    static constexpr int kBlurRamp = 16;
    explicit BracketedSeries(const QString& folder, bool blurredThirds = false);

    // The scene as taken, unblurred, in the current (cropped) frame.
    std::vector<uint16_t> scene() const;

    bool loaded() const { return m_loaded; }
    // The exposures by setting, whatever their place in the series.
    CExposure* dark() const { return m_dark; }
    CExposure* middle() const { return m_middle; }
    CExposure* bright() const { return m_bright; }

    // What one alignment run did.
    struct Outcome
    {
        int code[3] = {-99, -99, -99}; // per stage entry: dark, middle, bright (middle: the master, not searched)
        float before[3] = {}, after[3] = {};
        int rotateCode[3] = {-99, -99, -99}, shiftCode[3] = {-99, -99, -99};
        int left = 0, top = 0, right = 0, bottom = 0; // the common area in the uncropped frame
        int resized = -99;                             // MP_SUCCESS: cropped to the common area
    };
    // Aligns the series by its own alignment run (shift and rotation on,
    // auto-crop on, quality 1, one pass), recording what the rotation and
    // shift searches answered. code holds the shift's code, or the
    // rotation's when it succeeded and the shift did not; resized is
    // MP_SUCCESS when the series ended at the common area's size.
    Outcome align();

    // Copies of the aligned exposures brought to the master's weighted
    // luminance (by re-exposure), indexed dark, middle, bright.
    std::vector<std::vector<uint16_t>> matchedCopies() const;
    // The reference merge of the matched copies: each weighed by
    // max(32, weight + 2 x signed curve(ghost)) as the merge rows do, over all
    // three exposures, on the current (cropped) frame, with the signed curve
    // of the series' de-ghost blend. Until weighExposures made the HDR weight
    // maps every exposure weighs kMergeWeight before its ghost map.
    static constexpr int kMergeWeight = 32767;
    bool weighted() const { return m_weighted; }
    std::vector<uint16_t> referenceMerge() const;

    // Each exposure's weight map (m_pWeightMap) by the weight-map kernel
    // through the kernel runner; afterwards the reference merge weighs by the
    // maps instead of kMergeWeight. False when a kernel call failed.
    bool weighExposures(const char* kernel, const MP_Params& params);

    // Whether pixel (x, y) of the current frame lies within margin of one of
    // the two places of the moved object.
    bool nearMovedObject(int x, int y, int margin) const;

    // Records a crop the series made itself (by its own alignment run): the
    // top-left corner of the current frame in the original one.
    void adoptCrop(int left, int top)
    {
        m_offsetX = left;
        m_offsetY = top;
    }

    // Mean absolute difference of all channels of two RGB48 images over a rectangle.
    static double meanDifference(const uint16_t* a, const uint16_t* b, int width, int x0, int y0, int x1, int y1);
    // Steps between neighbouring pixels of the merge that exceed the scene's
    // own step there by more than 4 % of full scale (a seam), counted over all
    // channels; pixels near the moved object are left out when margin >= 0.
    int countSeams(const std::vector<uint16_t>& merged, const uint16_t* scene, int objectMargin = -1) const;
    // The same over columns x0 .. x1 - 1 of the current frame, where a step
    // counts only when it also exceeds every input's own step there by that
    // much: a step the merge made, not one it took over from an exposure.
    int countSeams(const std::vector<uint16_t>& merged, const uint16_t* scene,
                   const std::vector<std::vector<uint16_t>>& inputs, int x0, int x1) const;

    CExposureSeries series;

private:
    // Seams of the steps from (x, y) to its right and lower neighbour.
    int seamsAt(const std::vector<uint16_t>& merged, const uint16_t* scene,
                const std::vector<std::vector<uint16_t>>& inputs, int x, int y) const;

    bool m_loaded = false;
    bool m_weighted = false;
    std::vector<uint16_t> m_scene; // the 0.5 exposure without blur, uncropped
    CExposure* m_dark = nullptr;
    CExposure* m_middle = nullptr;
    CExposure* m_bright = nullptr;
    int m_offsetX = 0, m_offsetY = 0; // the crop's top-left corner in the original frame
};
