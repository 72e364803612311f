// The mask catalogue: slot counts, subtype ids and the enabled list, and the
// mask parameter record with its ranges, defaults and comparison.
#include "selectivepainter/CSePa_MaskContainer.h"
#include "selectivepainter/CSePa_MaskDescription.h"
#include "selectivepainter/SSePa_MaskParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {
using P = SSePa_MaskParam;

// This calls sIsEnabled with stdout captured, returns the printed text and passes the result out
// through the pointer. gtest's stdout capture cannot be nested.
std::string capturedEnabledLog(int type, int id, bool* enabled)
{
    ::testing::internal::CaptureStdout();
    *enabled = CSePa_MaskDescription::sIsEnabled(type, id);
    return ::testing::internal::GetCapturedStdout();
}

TEST(MaskCatalogue, CountsIdsAndPositions)
{
    // Ids run on across types: type 0 has ids 0..14, type 1 has 15..22, type 2 has 23..38, type 3
    // only 39, and type 5 ends at 55. A type or slot outside the catalogue gives a count of 0 or
    // an id of -1.
    struct Case
    {
        const char* what;
        int got;
        int expected;
    } cases[] = {
        {"sMaskCount(3)", CSePa_MaskContainer::sMaskCount(3), 1},
        {"sMaskCount(6)", CSePa_MaskContainer::sMaskCount(6), 0},
        {"sMaskCount(-1)", CSePa_MaskContainer::sMaskCount(-1), 0},
        {"sMaskCount(0)", CSePa_MaskContainer::sMaskCount(0), 15},
        {"sMaskCount(2)", CSePa_MaskContainer::sMaskCount(2), 16},
        {"sSubTypeId(0,14)", CSePa_MaskDescription::sSubTypeId(0, 14), 14},
        {"sSubTypeId(0,15)", CSePa_MaskDescription::sSubTypeId(0, 15), -1},
        {"sSubTypeId(1,0)", CSePa_MaskDescription::sSubTypeId(1, 0), 15},
        {"sSubTypeId(1,8)", CSePa_MaskDescription::sSubTypeId(1, 8), -1},
        {"sSubTypeId(3,0)", CSePa_MaskDescription::sSubTypeId(3, 0), 39},
        {"sSubTypeId(5,7)", CSePa_MaskDescription::sSubTypeId(5, 7), 55},
        {"sSubTypeId(6,0)", CSePa_MaskDescription::sSubTypeId(6, 0), -1},
        {"sSubTypeId(2,-1)", CSePa_MaskDescription::sSubTypeId(2, -1), -1},
        {"sSubTypeIndex(0,7)", CSePa_MaskDescription::sSubTypeIndex(0, 7), 7},
        {"sSubTypeIndex(1,15)", CSePa_MaskDescription::sSubTypeIndex(1, 15), 0},
        {"sSubTypeIndex(2,38)", CSePa_MaskDescription::sSubTypeIndex(2, 38), 15},
        {"sSubTypeIndex(2,5)", CSePa_MaskDescription::sSubTypeIndex(2, 5), -1},
        {"sSubTypeIndex(0,15)", CSePa_MaskDescription::sSubTypeIndex(0, 15), -1},
        {"sSubTypeIndex(-1,3)", CSePa_MaskDescription::sSubTypeIndex(-1, 3), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(MaskCatalogue, EverySlotHasItsOwnEnabledIdInSlotOrder)
{
    // The ids seen are collected to prove there are no duplicates. expectedId counts the slots
    // walked so far.
    std::set<int> ids;
    int expectedId = 0;
    // Walking types 0..5 and their slots in order, the ids must run 0, 1, 2 and so on without
    // gaps. Each slot's description must equal (type, id) and be valid.
    for (int type = 0; type < 6; ++type)
        for (int p = 0; p < CSePa_MaskContainer::sMaskCount(type); ++p, ++expectedId) {
            const int id = CSePa_MaskDescription::sSubTypeId(type, p);
            EXPECT_EQ(id, expectedId) << type << "/" << p;
            EXPECT_EQ(CSePa_MaskDescription::sSubTypeIndex(type, id), p);
            ids.insert(id);
            const CSePa_MaskDescription d = CSePa_MaskDescription::sFromSlot(type, p);
            EXPECT_EQ(d, CSePa_MaskDescription(type, id));
            EXPECT_TRUE(d.IsValid());
        }
    // The 56 slots give 56 distinct ids, ending at 55.
    EXPECT_EQ(ids.size(), 56u);
    EXPECT_EQ(*ids.rbegin(), 55);
}

TEST(MaskCatalogue, EnabledAcceptsExactlyTheCatalogueIdsAndLogsRefusals)
{
    // The grid goes one step beyond the catalogue on every side: types -1..6 and ids -2..57.
    for (int type = -1; type <= 6; ++type)
        for (int id = -2; id <= 57; ++id) {
            bool enabled = false;
            const std::string log = capturedEnabledLog(type, id, &enabled);
            // The rule tested checks type and id ranges separately. An id of another type, such as
            // type 1 with id 3, still counts as enabled here, unlike with IsValid.
            const bool expected = type >= 0 && type <= 5 && id >= 0 && id <= 55;
            EXPECT_EQ(enabled, expected) << type << " / " << id;
            if (expected)
                EXPECT_EQ(log, "");
            else
                EXPECT_EQ(log, "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: " + std::to_string(type) +
                                   " / " + std::to_string(id) + "\n");
        }
}

TEST(MaskCatalogue, DescriptionsOutsideTheCatalogueAreInvalid)
{
    ::testing::internal::CaptureStdout();
    // A slot outside the catalogue gives the default description. What sFromSlot prints for it is
    // captured and thrown away.
    EXPECT_EQ(CSePa_MaskDescription::sFromSlot(0, 15), CSePa_MaskDescription());
    EXPECT_EQ(CSePa_MaskDescription::sFromSlot(6, 0), CSePa_MaskDescription());
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(CSePa_MaskDescription().IsValid());
    EXPECT_FALSE(CSePa_MaskDescription(0, 15).IsValid());
    EXPECT_FALSE(CSePa_MaskDescription(6, 0).IsValid());
    // An id of another type has no slot in this type.
    EXPECT_FALSE(CSePa_MaskDescription(1, 3).IsValid());
    // Id 22 is the last id of type 1, so the pair (1, 22) is valid.
    EXPECT_TRUE(CSePa_MaskDescription(1, 22).IsValid());
}

TEST(MaskParam, SetDefaultsStoresTheDefaultFractionsAndKeepsTheRest)
{
    // Every field is set to a value other than its default, so the test can tell which fields
    // SetDefaults writes.
    P p;
    p.m_iTextureId = 805;
    p.m_iKind = 3;
    p.m_bTiling = true;
    p.m_sImagePath = "a.png";
    p.m_uTextureQuality = 77;
    for (float& f : p.m_fParams)
        f = 0.9f;
    p.SetDefaults();
    // SetDefaults writes 0.5 to every fraction except scale and specularity (0) and image
    // structure (0.2), and it zeroes the texture quality.
    for (int i = 0; i < P::ePARAM_COUNT; ++i) {
        float expected = 0.5f;
        if (i == P::eTXT_SCALE || i == P::eTXT_SPECULARITY)
            expected = 0.0f;
        if (i == P::eTXT_IMAGE_STRUCTURE)
            expected = 0.2f;
        EXPECT_EQ(p.m_fParams[i], expected) << "parameter " << i;
    }
    EXPECT_EQ(p.m_uTextureQuality, 0u);
    // Texture id, kind, tiling and image path are left untouched by SetDefaults.
    EXPECT_EQ(p.m_iTextureId, 805);
    EXPECT_EQ(p.m_iKind, 3);
    EXPECT_TRUE(p.m_bTiling);
    EXPECT_EQ(p.m_sImagePath, "a.png");
}

TEST(MaskParam, ResetEmptiesPathFlagsSizeAndTexture)
{
    P p;
    p.m_sImagePath = "x.tif";
    p.m_bTiling = p.m_bAutoAspect = true;
    p.m_iImageWidth = 10;
    p.m_iImageHeight = 20;
    p.m_iTextureId = 805;
    p.m_fParams[P::eCOM_ZOOM] = 1.0f;
    // Reset clears what SetDefaults keeps (path, tiling, auto aspect, image size and texture id,
    // set to -1) and also restores the fractions, such as zoom to 0.5.
    p.Reset();
    EXPECT_TRUE(p.m_sImagePath.isEmpty());
    EXPECT_FALSE(p.m_bTiling);
    EXPECT_FALSE(p.m_bAutoAspect);
    EXPECT_EQ(p.m_iImageWidth, 0);
    EXPECT_EQ(p.m_iImageHeight, 0);
    EXPECT_EQ(p.m_iTextureId, -1);
    EXPECT_EQ(p.m_fParams[P::eCOM_ZOOM], 0.5f);
}

TEST(MaskParam, ComparisonLooksAtTheValuesOnly)
{
    P a;
    a.m_fParams[P::eTXT_GAMMA_G] = 0.3f;
    P b = a;
    EXPECT_FALSE(a != b);
    // Tiling, image path and texture id take no part in the comparison.
    b.m_bTiling = !a.m_bTiling;
    b.m_sImagePath = "other";
    b.m_iTextureId = 12;
    EXPECT_FALSE(a != b);
    // A change of one float step in a single fraction is enough to make the records differ.
    b.m_fParams[P::eCOM_ZOOM] = std::nextafter(a.m_fParams[P::eCOM_ZOOM], 1.0f);
    EXPECT_TRUE(a != b);
    P c = a;
    // Texture quality does take part in the comparison.
    c.m_uTextureQuality = 1;
    EXPECT_TRUE(a != c);
    P n = a;
    n.m_fParams[P::eTXT_COLOR_SOURCE] = std::numeric_limits<float>::quiet_NaN();
    P m = n;
    // NaN never compares equal to itself, so a copy holding a NaN fraction differs from its
    // source.
    EXPECT_TRUE(n != m) << "a NaN counts as different";
}

TEST(MaskParam, FractionsAndValuesConvertWithinTheRange)
{
    struct Case
    {
        P::EParam param;
        float fraction;
        float value;
    } cases[] = {
        {P::eCOM_ZOOM, 0.5f, 1.0f},      {P::eCOM_ZOOM, 0.0f, 0.5f},         {P::eCOM_ZOOM, 1.0f, 1.5f},
        {P::eTXT_SCALE, 0.0f, 1.0f},     {P::eTXT_SCALE, 1.0f, 20.0f},       {P::eTXT_SPECULARITY, 1.0f, 256.0f},
        {P::eTXT_IMAGE_STRUCTURE, 0.2f, 0.4f}, {P::eTXT_CONTRAST, 0.25f, -0.5f}, {P::eCOM_SCROLL_H, 2.0f, 1.0f},
        {P::eCOM_SCROLL_H, -3.0f, -1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(P::sFractionToValue(c.param, c.fraction), c.value) << c.param << " " << c.fraction;
    EXPECT_FLOAT_EQ(P::sValueToFraction(P::eCOM_ZOOM, 1.0f), 0.5f);
    // sValueToFraction clamps into 0..1, and a NaN value gives 0.
    EXPECT_EQ(P::sValueToFraction(P::eCOM_ZOOM, 9.0f), 1.0f);
    EXPECT_EQ(P::sValueToFraction(P::eCOM_ZOOM, -9.0f), 0.0f);
    EXPECT_EQ(P::sValueToFraction(P::eCOM_ZOOM, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // A NaN fraction gives the value at fraction 0, which is 1 for scale.
    EXPECT_EQ(P::sFractionToValue(P::eTXT_SCALE, std::numeric_limits<float>::quiet_NaN()), 1.0f);
    P p;
    // A default record reads 0.4 for image structure (from its default fraction 0.2) and 1.0 for
    // luminance (from 0.5).
    EXPECT_FLOAT_EQ(p.Value(P::eTXT_IMAGE_STRUCTURE), 0.4f);
    EXPECT_FLOAT_EQ(p.Value(P::eCOM_LUMINANCE), 1.0f);
}
} // namespace
