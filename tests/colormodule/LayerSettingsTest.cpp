// A colour layer's record: its defaults, the edits of the source sliders, the
// pick rules with their reset values, and its settings form.
#include "colormodule/CLayerSettings.h"
#include "tests/common/CoutCapture.h"
#include "tests/common/TempHome.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ColorModule::SLayerSettings;

namespace {

// Every value of the record, for whole-record comparisons.
std::vector<double> values(const SLayerSettings& s)
{
    // All 29 values of the record flattened into doubles, with booleans as 0 or 1 and each point
    // as two coordinates. One comparison then covers the whole record, and the damaged-value range
    // check reaches every field.
    return {double(s.m_bActive), double(s.m_bSrcFirstSet), double(s.m_bDstFirstSet), double(s.m_bShowModifiedMask),
            double(s.m_bShowSrcBaseCtrls), s.m_pntSrcImagePosRel.x(), s.m_pntSrcImagePosRel.y(),
            s.m_pntDstImagePosRel.x(), s.m_pntDstImagePosRel.y(), double(s.m_bInverted), s.m_fSrcHue,
            s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcHueReset, s.m_fSrcSat, s.m_fSrcSatMin, s.m_fSrcSatMax,
            s.m_fSrcSatReset, s.m_fSrcVal, s.m_fSrcValReset, s.m_fSrcSoftness, s.m_fDstHue, s.m_fDstHueReset,
            s.m_fDstSat, s.m_fDstSatReset, s.m_fDstVal, s.m_fDstValReset, s.m_fDstSatContrast,
            s.m_fDstValContrast};
}

// A record with a distinct value in every field.
SLayerSettings unusualRecord()
{
    // Every boolean is set against its default, and both points leave the default (-1, -1).
    SLayerSettings s;
    s.m_bActive = true;
    s.m_bSrcFirstSet = false;
    s.m_bDstFirstSet = false;
    s.m_bShowModifiedMask = true;
    s.m_bShowSrcBaseCtrls = true;
    s.m_pntSrcImagePosRel = QPointF(0.25, 0.75);
    s.m_pntDstImagePosRel = QPointF(0.125, 0.5);
    s.m_bInverted = true;
    // The 19 floats get 0.01, 0.0617, 0.1134 and so on, up to 0.01 + 18 * 0.0517 = 0.9406. They
    // are all distinct and all inside 0 to 1, so a field swapped or left out on saving shows up.
    float v = 0.01f;
    for (float* f : {&s.m_fSrcHue, &s.m_fSrcHueMin, &s.m_fSrcHueMax, &s.m_fSrcHueReset, &s.m_fSrcSat,
                     &s.m_fSrcSatMin, &s.m_fSrcSatMax, &s.m_fSrcSatReset, &s.m_fSrcVal, &s.m_fSrcValReset,
                     &s.m_fSrcSoftness, &s.m_fDstHue, &s.m_fDstHueReset, &s.m_fDstSat, &s.m_fDstSatReset,
                     &s.m_fDstVal, &s.m_fDstValReset, &s.m_fDstSatContrast, &s.m_fDstValContrast}) {
        *f = v;
        v += 0.0517f;
    }
    return s;
}

class LayerSettings : public ::testing::Test
{
protected:
    QString iniPath() const { return home.Path() + "/layers.ini"; }
    // Writes the raw bytes in place of any earlier file. The file is closed when f goes out of
    // scope, before a QSettings opens the path.
    QString writeIni(const QByteArray& text) const
    {
        QFile f(iniPath());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return iniPath();
    }
    TempHome home;
    CoutCapture cout;
};

} // namespace

// A fresh record holds the defaults, and SetDefaults brings a record with every field changed back
// to exactly the same values.
TEST_F(LayerSettings, FreshRecordHoldsTheDefaults)
{
    const SLayerSettings s;
    EXPECT_FALSE(s.m_bActive);
    EXPECT_TRUE(s.m_bSrcFirstSet);
    EXPECT_TRUE(s.m_bDstFirstSet);
    EXPECT_FALSE(s.m_bShowModifiedMask);
    EXPECT_FALSE(s.m_bShowSrcBaseCtrls);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(-1, -1));
    EXPECT_EQ(s.m_pntDstImagePosRel, QPointF(-1, -1));
    EXPECT_FALSE(s.m_bInverted);
    struct Expected
    {
        const char* name;
        float value, expected;
    };
    for (const Expected& e : {Expected{"SrcHue", s.m_fSrcHue, 0.0f}, Expected{"SrcHueMin", s.m_fSrcHueMin, 0.95f},
                              Expected{"SrcHueMax", s.m_fSrcHueMax, 0.05f}, Expected{"SrcHueReset", s.m_fSrcHueReset, 0.0f},
                              Expected{"SrcSat", s.m_fSrcSat, 0.9f}, Expected{"SrcSatMin", s.m_fSrcSatMin, 0.8f},
                              Expected{"SrcSatMax", s.m_fSrcSatMax, 1.0f}, Expected{"SrcSatReset", s.m_fSrcSatReset, 0.9f},
                              Expected{"SrcVal", s.m_fSrcVal, 1.0f}, Expected{"SrcValReset", s.m_fSrcValReset, 1.0f},
                              Expected{"SrcSoftness", s.m_fSrcSoftness, 0.5f}, Expected{"DstHue", s.m_fDstHue, 0.0f},
                              Expected{"DstHueReset", s.m_fDstHueReset, 0.0f}, Expected{"DstSat", s.m_fDstSat, 0.9f},
                              Expected{"DstSatReset", s.m_fDstSatReset, 0.9f}, Expected{"DstVal", s.m_fDstVal, 1.0f},
                              Expected{"DstValReset", s.m_fDstValReset, 1.0f},
                              Expected{"DstSatContrast", s.m_fDstSatContrast, 0.5f},
                              Expected{"DstValContrast", s.m_fDstValContrast, 0.5f}})
        EXPECT_NEAR(e.value, e.expected, 1e-6f) << e.name;

    SLayerSettings changed = unusualRecord();
    changed.SetDefaults();
    EXPECT_EQ(values(changed), values(s));
}

// WrapHue adds or removes whole turns until the hue lies from 0 up to but not including 1, e.g.
// -1.25 + 2 = 0.75 and 2.25 - 2 = 0.25. 1.0 itself becomes 0.
TEST_F(LayerSettings, WrapBringsHuesIntoOneTurn)
{
    struct Case
    {
        float in, out;
    };
    for (const Case& c : {Case{-0.05f, 0.95f}, Case{1.05f, 0.05f}, Case{1.0f, 0.0f}, Case{0.0f, 0.0f},
                          Case{0.5f, 0.5f}, Case{-1.25f, 0.75f}, Case{2.25f, 0.25f}})
        EXPECT_NEAR(ColorModule::WrapHue(c.in), c.out, 1e-6f) << c.in;
}

// A grey source gets the red window 0.95 to 0.05 around hue 0 and the lowest saturation window,
// 0.1 to 0.2 with centre 0.15. The value still follows the colour: 128 / 255 is about 0.502.
TEST_F(LayerSettings, GreySourceGivesRedWindowAndLowestSaturations)
{
    SLayerSettings s;
    s.SetSrcColor(QColor(128, 128, 128), QPointF(0.5, 0.25));
    EXPECT_EQ(s.m_fSrcHue, 0.0f);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.95f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.05f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.1f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcSatMax, 0.2f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcSat, 0.15f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcVal, 128.0f / 255.0f, 1e-3f);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.5, 0.25));
}

TEST_F(LayerSettings, SaturationSliderKeepsTheWindowSymmetricAndAboveTheFloor)
{
    struct Case
    {
        int slider;
        float satMin, satMax; // window before
        float newMin, newMax;
    };
    for (const Case& c : {Case{0, 0.8f, 1.0f, 0.1f, 0.3f}, Case{100, 0.8f, 1.0f, 0.8f, 1.0f},
                          Case{50, 0.8f, 1.0f, 0.4f, 0.6f}, Case{0, 0.1f, 0.9f, 0.1f, 0.9f},
                          Case{30, 0.5f, 0.6f, 0.25f, 0.35f}}) {
        SLayerSettings s;
        s.m_fSrcSatMin = c.satMin;
        s.m_fSrcSatMax = c.satMax;
        s.UpdateSrcCenter();
        s.EditSrcSat(c.slider, 100);
        EXPECT_NEAR(s.m_fSrcSatMin, c.newMin, 1e-5f) << c.slider << " " << c.satMin;
        EXPECT_NEAR(s.m_fSrcSatMax, c.newMax, 1e-5f) << c.slider << " " << c.satMin;
        EXPECT_NEAR(s.m_fSrcSat, (c.newMin + c.newMax) / 2, 1e-5f);
        EXPECT_GE(s.m_fSrcSatMin, 0.1f);
    }
}

// The slider fraction maps onto 0 to 359 degrees, so 1.0 is hue 359 / 360, about 0.9972. The
// window keeps 0.05 on each side, so its maximum wraps past red to about 0.0472, below the minimum
// of about 0.9472.
TEST_F(LayerSettings, HueSliderKeepsTheWindowShapeAndWrapsPastRed)
{
    SLayerSettings s;
    s.EditSrcHue(1.0f); // 359 degrees
    EXPECT_NEAR(s.m_fSrcHue, 359.0f / 360.0f, 1e-6f);
    EXPECT_GT(s.m_fSrcHueMin, s.m_fSrcHueMax);
    EXPECT_NEAR(s.m_fSrcHueMin, 359.0f / 360.0f - 0.05f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcHueMax, 359.0f / 360.0f + 0.05f - 1.0f, 1e-5f);
    EXPECT_NEAR(s.GetSrcHueLowerRange(), 0.05f, 1e-5f);
    EXPECT_NEAR(s.GetSrcHueUpperRange(), 0.05f, 1e-5f);

    // A lopsided window keeps both ranges around the new hue.
    s.m_fSrcHueMin = 0.1f;
    s.m_fSrcHueMax = 0.4f;
    s.m_fSrcHue = 0.2f;
    // The window 0.1 to 0.4 around hue 0.2 has ranges of 0.1 below and 0.2 above. 180 / 359 is 180
    // degrees, hue 0.5, so the window becomes 0.4 to 0.7. The hue then moves to its middle, 0.55.
    s.EditSrcHue(180.0f / 359.0f);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.4f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.7f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcHue, 0.55f, 1e-5f); // re-centred on the window

    // The value slider sets only the value, 25 of 100 giving 0.25, and leaves the hue window where
    // the hue edit put it.
    s.EditSrcVal(25, 100);
    EXPECT_NEAR(s.m_fSrcVal, 0.25f, 1e-6f);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.4f, 1e-5f);
}

// The first source pick activates the layer and clears both first-set flags. It stores the colour
// as source, source reset and destination, and logs both reset steps; green gives hue 1/3.
TEST_F(LayerSettings, FirstPickActivatesAndCopiesSecondKeepsFirstAsReset)
{
    SLayerSettings s;
    s.TakeSrcColor(QColor(0, 255, 0), QPointF(0.1, 0.2));
    EXPECT_TRUE(s.m_bActive);
    EXPECT_FALSE(s.m_bSrcFirstSet);
    EXPECT_FALSE(s.m_bDstFirstSet);
    EXPECT_NEAR(s.m_fSrcHue, 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(s.m_fSrcHueReset, 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(s.m_fDstHue, s.m_fSrcHue);
    EXPECT_EQ(s.m_fDstSat, s.m_fSrcSat);
    EXPECT_EQ(s.m_fDstHueReset, s.m_fSrcHue);
    EXPECT_NE(cout.Text().find("ColorModule::CColorLayer::SetSrcResetValues()\n"), std::string::npos);
    EXPECT_NE(cout.Text().find("ColorModule::CColorLayer::SetDstResetValues()\n"), std::string::npos);

    // Blue, hue 2/3, moves only the source hue and the pick position.
    s.TakeSrcColor(QColor(0, 0, 255), QPointF(0.3, 0.4));
    EXPECT_NEAR(s.m_fSrcHue, 2.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(s.m_fSrcHueReset, 1.0f / 3.0f, 1e-4f); // the first pick stays the default
    EXPECT_NEAR(s.m_fDstHue, 1.0f / 3.0f, 1e-4f);      // the destination is taken only once
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.3, 0.4));

    // Destination picks: the first sets its own reset, later ones keep the one before.
    s.TakeDstColor(QColor(255, 255, 0), QPointF(0.5, 0.5));
    // Yellow gives hue 1/6, while the destination reset keeps the 1/3 of the first pick.
    EXPECT_NEAR(s.m_fDstHue, 1.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(s.m_fDstHueReset, 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(s.m_pntDstImagePosRel, QPointF(0.5, 0.5));

    // A destination pick on a fresh record takes its own colour as reset, cyan giving hue 0.5. It
    // clears only the destination flag and does not activate the layer.
    SLayerSettings fresh;
    fresh.m_fDstVal = 0.4f;
    fresh.TakeDstColor(QColor(0, 255, 255), QPointF(0.6, 0.7));
    EXPECT_NEAR(fresh.m_fDstHue, 0.5f, 1e-4f);
    EXPECT_NEAR(fresh.m_fDstHueReset, 0.5f, 1e-4f);
    EXPECT_EQ(fresh.m_fDstVal, 0.4f); // the value is not picked
    EXPECT_FALSE(fresh.m_bDstFirstSet);
    EXPECT_FALSE(fresh.m_bActive);
}

// When m_bDstFirstSet is already false, as in unusualRecord, the destination reset values are
// taken before the copy. On a fresh record they are taken after it, and the flag is cleared.
TEST_F(LayerSettings, CopyToDestinationAndResetOfTheColourSettings)
{
    SLayerSettings s = unusualRecord();
    s.CopySrcToDst();
    EXPECT_EQ(s.m_fDstHue, s.m_fSrcHue);
    EXPECT_EQ(s.m_fDstSat, s.m_fSrcSat);
    EXPECT_EQ(s.m_fDstVal, s.m_fSrcVal);
    EXPECT_EQ(s.m_fDstHueReset, unusualRecord().m_fDstHue); // reset values taken before the copy

    SLayerSettings first;
    first.m_fSrcHue = 0.3f;
    first.CopySrcToDst();
    EXPECT_EQ(first.m_fDstHueReset, 0.3f); // taken after the copy
    EXPECT_FALSE(first.m_bDstFirstSet);

    // ResetColorSettings restores the colour fields to the defaults but keeps the active state,
    // the first-set and mask flags and the pick position.
    SLayerSettings reset = unusualRecord();
    reset.ResetColorSettings();
    EXPECT_TRUE(reset.IsSameColorSettings(SLayerSettings()));
    EXPECT_TRUE(reset.m_bActive);
    EXPECT_FALSE(reset.m_bSrcFirstSet);
    EXPECT_TRUE(reset.m_bShowModifiedMask);
    EXPECT_EQ(reset.m_pntSrcImagePosRel, QPointF(0.25, 0.75));

    // IsSameColorSettings ignores m_bActive but compares the contrasts and m_bInverted. A NaN
    // never compares equal, so a record holding one differs even from itself.
    SLayerSettings other;
    other.m_bActive = true; // outside the colour settings
    EXPECT_TRUE(other.IsSameColorSettings(SLayerSettings()));
    other.m_fDstValContrast = 0.6f;
    EXPECT_FALSE(other.IsSameColorSettings(SLayerSettings()));
    other = SLayerSettings();
    other.m_bInverted = true;
    EXPECT_FALSE(other.IsSameColorSettings(SLayerSettings()));
    other = SLayerSettings();
    other.m_fSrcHue = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(other.IsSameColorSettings(other));
}

// LayerGroupName(3) gives "Layer3", while saving under LayerGroupName(-1) writes no group, so only
// Layer3 appears. Its 27 keys load back into every value.
TEST_F(LayerSettings, SaveAndLoadReproduceEveryValueAsPlainDecimals)
{
    const SLayerSettings saved = unusualRecord();
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        ColorModule::SaveLayerGroup(ini, ColorModule::LayerGroupName(3), saved);
        ColorModule::SaveLayerGroup(ini, ColorModule::LayerGroupName(-1), SLayerSettings());
    }
    QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.childGroups(), QStringList{"Layer3"});
    ini.beginGroup("Layer3");
    EXPECT_EQ(ini.childKeys().size(), 27);
    ini.endGroup();

    SLayerSettings loaded;
    ColorModule::LoadLayerGroup(ini, "Layer3", loaded);
    EXPECT_EQ(values(loaded), values(saved));

    // The file text is read raw to check that values are written as plain decimals, points as "x,
    // y" and booleans as words, not as variant blobs.
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_FALSE(text.contains("@Variant")) << text.constData();
    EXPECT_TRUE(text.contains("m_fSrcHue=0.01\n")) << text.constData();
    EXPECT_TRUE(text.contains("m_pntSrcImagePosRel=0.25, 0.75\n")) << text.constData();
    EXPECT_TRUE(text.contains("m_bActive=true\n")) << text.constData();
}

// Only keys present in the group change the record, and every missing key keeps the value it had.
// Loading under LayerGroupName(-1) changes nothing.
TEST_F(LayerSettings, MissingKeysAndAnUnnamedGroupKeepTheValues)
{
    writeIni("[Layer0]\nm_fDstHue=0.5\nm_bInverted=true\n");
    QSettings ini(iniPath(), QSettings::IniFormat);
    SLayerSettings s = unusualRecord();
    s.m_bInverted = false;
    ColorModule::LoadLayerGroup(ini, "Layer0", s);
    SLayerSettings expected = unusualRecord();
    expected.m_fDstHue = 0.5f;
    expected.m_bInverted = true;
    EXPECT_EQ(values(s), values(expected));

    SLayerSettings untouched = unusualRecord();
    ColorModule::LoadLayerGroup(ini, ColorModule::LayerGroupName(-1), untouched);
    EXPECT_EQ(values(untouched), values(unusualRecord()));
}

TEST_F(LayerSettings, DamagedValuesLoadClampedOrKeepTheCurrentValue)
{
    const QPointF keep = unusualRecord().m_pntSrcImagePosRel;
    const float keepHue = unusualRecord().m_fDstHue;
    struct Damaged
    {
        const char* text;
        float dstHue;
        QPointF srcPos;
        bool active;
    };
    // An unreadable number, NaN or a point with one coordinate keeps the current value. An
    // unreadable boolean loads false and 1 loads true. 5 clamps to 1 in a hue and in a coordinate.
    // -3 clamps a hue to 0, but a negative coordinate gives the unset point (-1, -1). inf clamps
    // to 1, and a NaN coordinate keeps the point.
    for (const Damaged& d : {
             Damaged{"m_fDstHue=junk\nm_pntSrcImagePosRel=a, b\nm_bActive=junk\n", keepHue, keep, false},
             Damaged{"m_fDstHue=NaN\nm_pntSrcImagePosRel=0.5\nm_bActive=1\n", keepHue, keep, true},
             Damaged{"m_fDstHue=5\nm_pntSrcImagePosRel=5, 0.5\nm_bActive=false\n", 1.0f, QPointF(1.0, 0.5), false},
             Damaged{"m_fDstHue=-3\nm_pntSrcImagePosRel=-3, 0.5\nm_bActive=true\n", 0.0f, QPointF(-1, -1), true},
             // Cut-off variant blobs read as 0 and (0, 0); an unknown one keeps the value.
             Damaged{"m_fDstHue=@Variant(\\0\\0\\0\\x87?)\nm_pntSrcImagePosRel=@Variant(\\0\\0\\0\\x1a?\\xe0)\n"
                     "m_bActive=@Variant(\\xff\\xff)\n",
                     0.0f, QPointF(0, 0), true},
             // The settings library's variant forms of a float and a point.
             Damaged{"m_fDstHue=@Variant(\\0\\0\\0\\x87?@\\0\\0)\nm_pntSrcImagePosRel=@Point(1 0)\n", 0.75f,
                     QPointF(1, 0), true},
             Damaged{"m_fDstHue=inf\nm_pntSrcImagePosRel=nan, 0.5\n", 1.0f, keep, true},
         }) {
        // Each case replaces the whole file with a single Layer0 group.
        writeIni(QByteArray("[Layer0]\n") + d.text);
        QSettings ini(iniPath(), QSettings::IniFormat);
        // Loading into a record with every field changed tells kept values apart from defaults.
        SLayerSettings s = unusualRecord();
        ColorModule::LoadLayerGroup(ini, "Layer0", s);
        EXPECT_EQ(s.m_fDstHue, d.dstHue) << d.text;
        EXPECT_EQ(s.m_pntSrcImagePosRel, d.srcPos) << d.text;
        EXPECT_EQ(s.m_bActive, d.active) << d.text;
        // After every case each value lies within 0 to 1 or is -1, the unset coordinate.
        for (double v : values(s))
            EXPECT_TRUE(v == -1.0 || (v >= 0.0 && v <= 1.0)) << d.text;
    }
    // The bytes are passed with their length, so any zero byte inside is kept. Nothing loads, and
    // the record stays unchanged.
    writeIni(QByteArray("\x00\xff\x12[[[=\n\xfe", 9));
    QSettings junk(iniPath(), QSettings::IniFormat);
    SLayerSettings s = unusualRecord();
    ColorModule::LoadLayerGroup(junk, "Layer0", s);
    EXPECT_EQ(values(s), values(unusualRecord()));
}
