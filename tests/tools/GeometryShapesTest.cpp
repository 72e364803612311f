// The 32 shape records of a geometry parameter: loaded from and stored to a
// real geometry picker, edited by the canvas's list operations, and turned
// into an opacity mask by the engine's area masks.
#include "tools/geometry/CGeometry.h"
#include "tools/geometry/CGeometryLabel.h"

#include "engine/core/MP_Params.h"
#include "engine/steps/MP_AreaMasks.h"

#include "tests/postprocessing/PPPickerFixture.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Record = std::array<float, 8>;

// Each test starts from a real geometry picker whose 32 records are all zeros and a canvas with no
// parent; the helpers below read and write whole records so they can be compared with EXPECT_EQ.
class GeometryShapes : public PPPickerTest
{
protected:
    void SetUp() override
    {
        PPPickerTest::SetUp();
        picker = MakePicker(HDRPositionPicker::eGeometry);
        // Zeroing every record means a plain load yields 32 unused shapes, which
        // ZerosLoadThirtyTwoUnusedShapes relies on.
        for (unsigned q = 0; q < 32; ++q)
            WriteRecord(q, {0, 0, 0, 0, 0, 0, 0, 0});
        canvas = std::make_unique<CGeometryLabel>(nullptr);
    }
    void WriteRecord(unsigned q, const Record& r)
    {
        // The eight floats go in record order, with the shape index q as the last argument.
        picker->setQuad(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], q);
    }
    Record ReadRecord(unsigned q) const
    {
        // Value-initialised, so any float that getQuad leaves unwritten compares as 0.
        Record r{};
        picker->getQuad(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], q);
        return r;
    }
    // Lays a shape's eight values out as Float(0..7) so they compare against a picker record; the
    // tests show index 0 holds the mode (0 unused, 1 positive, 2 negative).
    static Record Floats(const SGeometryData& d)
    {
        Record r{};
        for (int k = 0; k < 8; ++k)
            r[size_t(k)] = d.Float(k);
        return r;
    }
    // Shapes 0..count-1 used, each with its own centre.
    void UseShapes(int count)
    {
        for (int k = 0; k < count; ++k) {
            canvas->Shape(k).InitNew(true);
            // Distinct centres (shape 3 gets 0.3) let DeleteClosesTheGap tell which shape moved to
            // which slot.
            canvas->Shape(k).Data().centreX = 0.1f * float(k);
        }
    }

    HDRPositionPicker* picker = nullptr;
    std::unique_ptr<CGeometryLabel> canvas;
};

TEST_F(GeometryShapes, ZerosLoadThirtyTwoUnusedShapes)
{
    // Shape 3 is made used first, so the checks prove that loading replaces every shape rather
    // than only adding to them.
    canvas->Shape(3).InitNew(true);
    canvas->LoadFromPicker(picker);
    EXPECT_EQ(canvas->GeometryCount(), 0);
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(canvas->Shape(k).Index(), k);
        EXPECT_EQ(canvas->Shape(k).State(), eIDLE);
    }
}

TEST_F(GeometryShapes, LoadRoundsModesAndClampsValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Mode floats round to the nearest mode: 1.4 gives 1 (positive), 1.5 gives 2 (negative), and
    // 2.6 rounds to 3, which is no mode, so it falls back to unused, as do NaN and -1. The other
    // values clamp to [0, 1] with NaN read as 0, e.g. -0.5 gives 0, 1.7 gives 1, 2.0 gives 1.
    struct Case
    {
        Record stored;
        int mode;
        Record loaded;  // mode float as written back
    } cases[] = {
        {{1.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, ePOSITIVE, {1, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        {{2.6f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, eUNUSED, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
        {{1.5f, -0.5f, 1.7f, nan, 0.5f, nan, 2.0f, -1.0f}, eNEGATIVE, {2, 0, 1, 0, 0.5f, 0, 1, 0}},
        {{nan, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, eUNUSED, {0, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
        {{-1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, eUNUSED, {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        // Every case goes through record 7 and shape 7, so both the load and the store back are
        // checked on the same record.
        WriteRecord(7, c.stored);
        CGeometry& shape = canvas->Shape(7);
        shape.LoadFromPicker(picker);
        // Failures are tagged with the stored mode float, which tells the cases apart.
        EXPECT_EQ(shape.Data().iMode, c.mode) << c.stored[0];
        EXPECT_EQ(Floats(shape.Data()), c.loaded) << c.stored[0];
        shape.StoreToPicker(picker);
        EXPECT_EQ(ReadRecord(7), c.loaded) << c.stored[0];
    }
}

TEST_F(GeometryShapes, LoadThenStoreGivesBackTheSameValues)
{
    std::vector<Record> records;
    for (unsigned q = 0; q < 32; ++q) {
        const float f = float(q) / 32.0f;
        // q = 0, 3, 6 ... are unused, and the rest alternate: odd q gives 2, even q gives 1.
        const float mode = q % 3 == 0 ? 0.0f : float(1 + q % 2);
        // All values lie in [0, 1] and are exact binary fractions of q/32, so neither clamping nor
        // rounding alters them on the way through.
        records.push_back({mode, f, 1 - f, f * 0.5f, 0.25f + f * 0.5f, 1 - f * 0.5f, f * 0.75f, 0.125f + f * 0.5f});
        WriteRecord(q, records.back());
    }
    canvas->LoadFromPicker(picker);
    for (unsigned q = 0; q < 32; ++q)
        WriteRecord(q, {9, 9, 9, 9, 9, 9, 9, 9});
    // The spy starts after the load and the overwrite, so it counts only the valueUpdated signals
    // sent while storing, and none are expected.
    QSignalSpy valueUpdates(picker, &HDRPositionPicker::valueUpdated);
    canvas->StoreToPicker(picker);
    for (unsigned q = 0; q < 32; ++q)
        EXPECT_EQ(ReadRecord(q), records[q]) << q;
    EXPECT_EQ(valueUpdates.count(), 0);
}

TEST_F(GeometryShapes, NewShapeAndOverlayValues)
{
    canvas->AddGeometry(false);
    const CGeometry& shape = canvas->Shape(0);
    // AddGeometry(false) on an empty canvas fills slot 0 with a negative shape (mode 2) and
    // default values.
    EXPECT_EQ(Floats(shape.Data()), (Record{2, 0.25f, 0.25f, 0.5f, 0.5f, 1, 0.5f, 0.5f}));

    // An idle shape shows in the overlay only when every shape is displayed.
    struct Case
    {
        int state;
        int display;
        bool written;
    } cases[] = {{eIDLE, eSHOW_NONE, false}, {eIDLE, eSHOW_SINGLE, false}, {eIDLE, eSHOW_ALL, true},
                 {eHOVERED, eSHOW_SINGLE, true}, {eRESIZING, eSHOW_NONE, true}};
    for (const Case& c : cases) {
        // Filling with -1 reveals untouched entries: shape 0 writes only block[0..7], so block[8]
        // must stay -1.
        std::array<float, 256> block;
        block.fill(-1.0f);
        // The state is changed through the canvas because shape is a const reference.
        canvas->Shape(0).SetState(c.state);
        shape.WriteOverlayValues(block.data(), c.display);
        EXPECT_EQ(block[0], c.written ? 2.0f : -1.0f) << c.state << " " << c.display;
        EXPECT_EQ(block[5], c.written ? 1.0f : -1.0f);
        EXPECT_EQ(block[8], -1.0f);
    }
}

// The list operations, each from its own start.
struct ListCase
{
    const char* name;
    int used;                   // shapes 0..used-1 are used
    int selected;               // -1: none
    // Captureless lambdas in the table convert to this function pointer.
    void (*run)(CGeometryLabel&);
    int expectSelected;         // -1: none
    int expectCount;
};

// The table shows the rules: next wraps from 4 to 0 and previous from 0 to 4; with nothing
// selected, next picks 0 and previous the last used shape; unused or out-of-range indexes leave
// the selection unchanged; add and duplicate select the new slot 5 and do nothing when all 32 are
// used; delete keeps a selection at the slot after the deleted one, moves to 30 when 31 is
// deleted, and leaves none after the only shape goes.
TEST_F(GeometryShapes, ListOperations)
{
    const ListCase cases[] = {
        {"next on last", 5, 4, [](CGeometryLabel& c) { c.SelectOther(true); }, 0, 5},
        {"next", 5, 1, [](CGeometryLabel& c) { c.SelectOther(true); }, 2, 5},
        {"previous on first", 5, 0, [](CGeometryLabel& c) { c.SelectOther(false); }, 4, 5},
        {"previous", 5, 3, [](CGeometryLabel& c) { c.SelectOther(false); }, 2, 5},
        {"next without selection", 5, -1, [](CGeometryLabel& c) { c.SelectOther(true); }, 0, 5},
        {"previous without selection", 5, -1, [](CGeometryLabel& c) { c.SelectOther(false); }, 4, 5},
        {"next without shapes", 0, -1, [](CGeometryLabel& c) { c.SelectOther(true); }, -1, 0},
        {"select unused", 5, 1, [](CGeometryLabel& c) { c.SelectGeometry(7); }, 1, 5},
        {"select beyond", 5, 1, [](CGeometryLabel& c) { c.SelectGeometry(32); }, 1, 5},
        {"select", 5, 1, [](CGeometryLabel& c) { c.SelectGeometry(3); }, 3, 5},
        {"add", 5, 1, [](CGeometryLabel& c) { c.AddGeometry(true); }, 5, 6},
        {"add when full", 32, 1, [](CGeometryLabel& c) { c.AddGeometry(true); }, 1, 32},
        {"duplicate", 5, 1, [](CGeometryLabel& c) { c.DuplicateSelected(); }, 5, 6},
        {"duplicate when full", 32, 1, [](CGeometryLabel& c) { c.DuplicateSelected(); }, 1, 32},
        {"duplicate without selection", 5, -1, [](CGeometryLabel& c) { c.DuplicateSelected(); }, -1, 5},
        {"delete", 5, 2, [](CGeometryLabel& c) { c.DeleteSelected(); }, 3, 4},
        {"delete the only one", 1, 0, [](CGeometryLabel& c) { c.DeleteSelected(); }, -1, 0},
        {"delete the last of all", 32, 31, [](CGeometryLabel& c) { c.DeleteSelected(); }, 30, 31},
        {"delete without selection", 5, -1, [](CGeometryLabel& c) { c.DeleteSelected(); }, -1, 5},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset clears the previous case before shapes are set up, so cases share no state.
        canvas->Reset();
        UseShapes(c.used);
        if (c.selected >= 0)
            canvas->Shape(c.selected).SetState(eMOVING);
        c.run(*canvas);
        int selected = -1, selectedCount = 0;
        for (int k = 0; k < 32; ++k)
            if (canvas->Shape(k).IsSelected()) {
                // The first selected index is kept, and the count catches a second selection.
                selected = selected < 0 ? k : selected;
                ++selectedCount;
            }
        EXPECT_EQ(selected, c.expectSelected);
        EXPECT_LE(selectedCount, 1);
        // Only a selection that moved to another shape must be in eSELECTED; one that stayed put
        // may still be eMOVING.
        if (selected >= 0 && selected != c.selected) {
            EXPECT_EQ(canvas->Shape(selected).State(), eSELECTED);
        }
        EXPECT_EQ(canvas->GeometryCount(), c.expectCount);
    }
}

TEST_F(GeometryShapes, DeleteClosesTheGap)
{
    UseShapes(5);
    canvas->Shape(2).Select();
    // Deleting shape 2 of five moves shapes 3 and 4 down one slot, clears slot 4 to an all-zero
    // record, and leaves slot 3, now holding centre 0.4, selected.
    canvas->DeleteSelected();
    const float centres[] = {0.0f, 0.1f, 0.3f, 0.4f};
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(canvas->Shape(k).Data().centreX, centres[k]) << k;
    EXPECT_FALSE(canvas->Shape(4).IsUsed());
    EXPECT_EQ(Floats(canvas->Shape(4).Data()), Record{});
    EXPECT_EQ(canvas->Shape(3).State(), eSELECTED);
    // An exact compare works because the selected centre is moved, not recomputed.
    EXPECT_EQ(canvas->SelectedData().centreX.Value(), 0.4f);
}

TEST_F(GeometryShapes, DuplicateLiesAtTheCentreWithTheSameShape)
{
    canvas->AddGeometry(false);
    SGeometryData& source = canvas->Shape(0).Data();
    source.centreX = 0.2f;
    source.centreY = 0.8f;
    source.halfWidth = 0.1f;
    source.halfHeight = 0.3f;
    source.sharpness = 0.7f;
    // The spy watches slot 1, where the copy will land, and expects exactly one selection change
    // there.
    QSignalSpy selections(&canvas->Shape(1), &CGeometry::SigSelectionChanged);
    canvas->DuplicateSelected();
    EXPECT_EQ(selections.count(), 1);
    // The copy takes the source's half sizes and sharpness but not its 0.2, 0.8 centre; its other
    // values match a new shape's, and the source goes back to idle with its centre kept.
    EXPECT_EQ(Floats(canvas->Shape(1).Data()), (Record{2, 0.1f, 0.3f, 0.7f, 0.5f, 1, 0.5f, 0.5f}));
    EXPECT_EQ(canvas->Shape(0).State(), eIDLE);
    EXPECT_FLOAT_EQ(canvas->Shape(0).Data().centreX, 0.2f);
}

TEST_F(GeometryShapes, InvertSwapsTheModeOnly)
{
    UseShapes(2);
    canvas->Shape(1).InitNew(false);
    canvas->Shape(1).SetState(eSELECTED);
    const Record before = Floats(canvas->Shape(1).Data());
    canvas->InvertGeometry(1);
    canvas->InvertGeometry(0);
    // Slot 5 is unused and 40 lies beyond the 32 slots; both calls must change nothing and must
    // not make slot 5 used.
    canvas->InvertGeometry(5);   // unused
    canvas->InvertGeometry(40);  // beyond
    EXPECT_EQ(canvas->Shape(1).Data().iMode, ePOSITIVE);
    EXPECT_EQ(canvas->Shape(0).Data().iMode, eNEGATIVE);
    EXPECT_FALSE(canvas->Shape(5).IsUsed());
    EXPECT_EQ(canvas->Shape(1).State(), eSELECTED);
    Record after = Floats(canvas->Shape(1).Data());
    // Copying the old mode over the new one leaves only the other seven values to compare, proving
    // that inversion changed the mode alone.
    after[0] = before[0];
    EXPECT_EQ(after, before);
}

// The engine's opacity of the picker's records on a 200 x 100 image.
class GeometryMask : public GeometryShapes
{
protected:
    // The picker's 256 values are copied into params row Slot before the engine prepares its masks
    // for a W x H image.
    static constexpr int W = 200, H = 100, Slot = 3;
    // Must run again after every store, since the engine reads params and not the picker.
    void Prepare()
    {
        params = std::make_unique<MP_Params>();
        std::array<float, 256> values{};
        picker->getValues(values.data());
        for (int i = 0; i < 256; ++i)
            params->p[Slot][i] = values[size_t(i)];
        // Opacity may only be queried after this preparation succeeds.
        ASSERT_EQ(MP_prepareGeometry(W, H, Slot, params.get()), MP_SUCCESS);
    }
    float Opacity(int x, int y) const { return MP_calcGeometryMethodOpacity(x, y, W, H, Slot, params.get()); }
    // A shape through the canvas and into the picker.
    void Store(int index, bool positive, float intensity, float cx, float cy, float hw, float hh)
    {
        CGeometry& shape = canvas->Shape(index);
        shape.InitNew(positive);
        shape.Data().intensity = intensity;
        shape.Data().centreX = cx;
        shape.Data().centreY = cy;
        shape.Data().halfWidth = hw;
        shape.Data().halfHeight = hh;
        shape.StoreToPicker(picker);
    }
    std::unique_ptr<MP_Params> params;
};

TEST_F(GeometryMask, PositiveShapeOfIntensityZeroGivesNothing)
{
    Store(0, true, 0.0f, 0.5f, 0.5f, 0.25f, 0.25f);
    Prepare();
    // Every 7th pixel in both directions is sampled; a positive shape of intensity zero must add
    // nothing anywhere.
    for (int y = 0; y < H; y += 7)
        for (int x = 0; x < W; x += 7)
            ASSERT_EQ(Opacity(x, y), 0.0f) << x << ", " << y;
}

TEST_F(GeometryMask, NegativeShapesOnlyLeaveTheRest)
{
    // In pixels the centres are (50, 50) and (150, 50); the point (100, 50) between them lies
    // outside both shapes.
    Store(0, false, 1.0f, 0.25f, 0.5f, 0.1f, 0.2f);
    Store(1, false, 0.5f, 0.75f, 0.5f, 0.1f, 0.2f);
    Prepare();
    EXPECT_EQ(Opacity(0, 0), 1.0f);
    EXPECT_EQ(Opacity(100, 50), 1.0f);
    EXPECT_EQ(Opacity(199, 99), 1.0f);
    // Inside a negative shape of intensity 1 nothing is left, while intensity 0.5 at (150, 50)
    // leaves 0.5.
    EXPECT_EQ(Opacity(50, 50), 0.0f);
    EXPECT_NEAR(Opacity(150, 50), 0.5f, 1e-3f);
}

TEST_F(GeometryMask, OverlappingPositiveShapesGiveTheLargerValue)
{
    // Each shape alone, then both: where they overlap the larger value wins.
    const auto row = [this] {
        // The row at y = 50 is read after a fresh Prepare, so it reflects the picker's current
        // records.
        Prepare();
        std::vector<float> values;
        for (int x = 0; x < W; ++x)
            values.push_back(Opacity(x, 50));
        return values;
    };
    const Record unused{};
    Store(0, true, 0.6f, 0.45f, 0.5f, 0.2f, 0.4f);
    const std::vector<float> first = row();
    // Clearing record 0 in the picker leaves shape 1 alone for the second row; Store then writes
    // shape 0 back for the combined row.
    WriteRecord(0, unused);
    Store(1, true, 0.5f, 0.55f, 0.5f, 0.2f, 0.4f);
    const std::vector<float> second = row();
    Store(0, true, 0.6f, 0.45f, 0.5f, 0.2f, 0.4f);
    const std::vector<float> both = row();
    int overlap = 0;
    for (int x = 0; x < W; ++x) {
        EXPECT_NEAR(both[size_t(x)], std::max(first[size_t(x)], second[size_t(x)]), 1e-6f) << x;
        overlap += first[size_t(x)] > 0.05f && second[size_t(x)] > 0.05f;
    }
    EXPECT_GT(overlap, 20);
    // Column 90 is shape 0's centre (0.45 x 200), where its 0.6 outweighs shape 1; column 5 lies
    // outside both 40-pixel half widths.
    EXPECT_NEAR(both[90], 0.6f, 1e-3f);
    EXPECT_EQ(both[5], 0.0f);
}

TEST_F(GeometryMask, EllipseFallsOffAsTheProfile)
{
    Store(0, true, 1.0f, 0.5f, 0.5f, 0.25f, 0.25f);
    canvas->Shape(0).Data().sharpness = 0.0f;
    canvas->Shape(0).Data().roundness = 0.5f;
    canvas->Shape(0).StoreToPicker(picker);
    Prepare();
    // The half width maps to 0.999 x 0.25 + 0.001 = 0.25075 of W, i.e. 50.15 pixels, so dx = 51 is
    // outside and 49 is inside.
    const float hw = (0.999f * 0.25f + 0.001f) * float(W);
    const float r = 0.999f * 0.5f + 0.001f;
    // With r = 0.5005, t = 2 + (8 x 0.0005)^2, about 2.000016, so the distance term is close to
    // squared.
    const float t = 2.0f + (8.0f * (r - 0.5f)) * (8.0f * (r - 0.5f));
    const auto profile = [t](float q) {
        q = std::clamp(q, 0.0f, 1.0f);
        const float v = 1.0f - std::pow(q, 1.0f / (0.08f * t + 0.92f));
        return std::pow(v, 1.999f * 1.0f + 0.001f);
    };
    const float step = 1.0f / 16383.0f;
    for (int dx : {0, 3, 10, 20, 30, 40, 45, 49}) {
        // Worked example: dx = 20 gives s = (20 / 50.15)^t, about 0.159, and a profile of about (1
        // - 0.159)^2, or 0.707.
        const float s = std::pow(float(dx) / hw, t);
        const float v = Opacity(100 + dx, 50);
        // The bounds allow two steps of 1/16383 on either side of s; where the lower bound falls
        // under 0.0025, zero is also accepted.
        const float lo = std::min(profile(s - 2 * step), profile(s + 2 * step));
        const float hi = std::max(profile(s - 2 * step), profile(s + 2 * step));
        EXPECT_GE(v, lo < 0.0025f ? 0.0f : lo - 1e-4f) << dx;
        EXPECT_LE(v, hi + 1e-4f) << dx;
    }
    EXPECT_EQ(Opacity(100 + 51, 50), 0.0f);
}

} // namespace
