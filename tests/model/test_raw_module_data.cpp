// The RAW adjustment record: ids, names, member order, reset, equality, its
// settings form against the active lists, and the content lists themselves.
#include "model/RawModuleContent.h"
#include "model/SRawModuleData.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/FileBytes.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {
// The content lists are global, so each test starts and ends with them reset; the temporary
// directory holds the settings files the tests write.
class RawModuleData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetRawModuleContent();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { ResetRawModuleContent(); }
    QString File(const QString& name) const { return m_dir.filePath(name); }
    static void Write(const QString& path, const QByteArray& text) { ASSERT_TRUE(WriteFileBytes(path, text)); }

    QTemporaryDir m_dir;
};
using RawModuleContent = RawModuleData;

// Gives a char pointer so member addresses can be compared by byte offset.
const char* bytesOf(const void* p)
{
    return static_cast<const char*>(p);
}
} // namespace

TEST_F(RawModuleData, IdsNamesAndTheMemberOrder)
{
    SRawModuleData d;
    const struct
    {
        const char* what;
        QString actual;
        QString expected;
    } names[] = {
        {"float 101", SRawModuleData::ValueFloatName(101), "___UNKNOWN___"},
        {"float -1", SRawModuleData::ValueFloatName(-1), "___UNKNOWN___"},
        {"bool 2", SRawModuleData::ValueBoolName(2), "___UNKNOWN___"},
        {"float 0", SRawModuleData::ValueFloatName(0), "eWHITEBALANCE_TEMPERATURE"},
        {"float 23", SRawModuleData::ValueFloatName(SRawModuleData::eEXPOSE_EV), "eEXPOSE_EV"},
        {"float 53", SRawModuleData::ValueFloatName(53), "eCOLOR_PASTELL"},
        {"float 79", SRawModuleData::ValueFloatName(79), "eDISTORTION_SCROLLV"},
        {"float 96", SRawModuleData::ValueFloatName(96), "eCOLORFILTER_YELLOGREEN"},
        {"float 100", SRawModuleData::ValueFloatName(100), "eCOLORFILTER_PURPLE"},
        {"bool 0", SRawModuleData::ValueBoolName(0), "eDISTORTION_AUTOFIT"},
        {"bool 1", SRawModuleData::ValueBoolName(1), "ePANORAMA_MODE"},
    };
    // Out-of-range ids (negative, above 100 for floats, above 1 for bools) give the name
    // ___UNKNOWN___ and a nullptr from the accessors.
    for (const auto& n : names)
        EXPECT_EQ(n.actual, n.expected) << n.what;
    // Ids 53 and 96 and the count 101 are fixed here, so renumbering the enumeration fails these
    // checks.
    EXPECT_EQ(SRawModuleData::eCOLOR_PASTELL, 53);
    EXPECT_EQ(SRawModuleData::eCOLORFILTER_YELLOGREEN, 96);
    EXPECT_EQ(SRawModuleData::eVALUEFLOAT_COUNT, 101);

    EXPECT_EQ(d.ValueFloat(101), nullptr);
    EXPECT_EQ(d.ValueFloat(-1), nullptr);
    EXPECT_EQ(d.ValueBool(2), nullptr);
    EXPECT_EQ(d.ValueBool(-1), nullptr);
    // Member order: 0-66, 93-100, 67-79, auto-fit, 80-83, 86-88, 84-85, 89-92, panorama.
    const struct
    {
        const void* first;
        const void* next;
        const char* what;
    } order[] = {
        {d.ValueFloat(66), d.ValueFloat(93), "93 after 66"},
        {d.ValueFloat(100), d.ValueFloat(67), "67 after 100"},
        {d.ValueFloat(79), d.ValueBool(0), "auto-fit after 79"},
        {d.ValueBool(0), d.ValueFloat(80), "80 after auto-fit"},
        {d.ValueFloat(83), d.ValueFloat(86), "86 after 83"},
        {d.ValueFloat(88), d.ValueFloat(84), "84 after 88"},
        {d.ValueFloat(85), d.ValueFloat(89), "89 after 85"},
        {d.ValueFloat(92), d.ValueBool(1), "panorama after 92"},
    };
    // Each pair of ids that follow each other in memory must lie exactly 4 bytes apart, so
    // reordering a member of the block or inserting one fails here.
    for (const auto& o : order)
        EXPECT_EQ(bytesOf(o.first) + 4, bytesOf(o.next)) << o.what;
    EXPECT_EQ(bytesOf(d.ValueBool(1)) + 4, bytesOf(&d.m_Values) + sizeof(d.m_Values)) << "panorama ends the block";
    // Panorama fills the last 4 bytes of m_Values, and float id 0 starts 12 bytes in, after the
    // head fields.
    EXPECT_EQ(bytesOf(d.ValueFloat(0)), bytesOf(&d.m_Values) + 12) << "after the head";
    // Every id has its own member.
    for (int a = 0; a < 101; ++a)
        for (int b = a + 1; b < 101; ++b)
            ASSERT_NE(d.ValueFloat(a), d.ValueFloat(b)) << a << " " << b;
}

TEST_F(RawModuleData, ResetAndCopy)
{
    SRawModuleData d;
    // Each float id gets its own value, 0.25 + id / 1000, so id 93 holds 0.343 in both copies.
    for (int id = 0; id < 101; ++id)
        *d.ValueFloat(id) = 0.25f + float(id) / 1000.0f;
    *d.ValueBool(1) = 1;
    d.strName = "Name";
    d.strHash = "hash";
    d.iType = 1;
    d.iVersionMajor = 3;
    d.iVersionMinor = 2;
    d.m_Values.iHead0 = 7;

    SRawModuleData copy(d);
    SRawModuleData assigned;
    assigned = d;
    // The copy constructor and assignment must both carry name, type, version and head along with
    // the values.
    for (const SRawModuleData* c : {&copy, &assigned}) {
        EXPECT_TRUE(c->IsEqual(d));
        EXPECT_EQ(c->strName, "Name");
        EXPECT_EQ(c->iType, 1);
        EXPECT_EQ(c->iVersionMajor, 3);
        EXPECT_EQ(c->iVersionMinor, 2);
        EXPECT_EQ(c->m_Values.iHead0, 7) << "the head travels with the block";
        EXPECT_FLOAT_EQ(*c->ValueFloat(93), 0.25f + 0.093f);
    }

    // Reset gives version 1.0, type 0, empty strings, zero values and flags, and head values 0, 0
    // and 0.05.
    d.Reset();
    EXPECT_EQ(d.iVersionMajor, 1);
    EXPECT_EQ(d.iVersionMinor, 0);
    EXPECT_EQ(d.iType, 0);
    EXPECT_TRUE(d.strName.isEmpty());
    EXPECT_TRUE(d.strHash.isEmpty());
    for (int id = 0; id < 101; ++id)
        EXPECT_EQ(*d.ValueFloat(id), 0.0f) << id;
    EXPECT_EQ(*d.ValueBool(0), 0);
    EXPECT_EQ(*d.ValueBool(1), 0);
    EXPECT_EQ(d.m_Values.iHead0, 0);
    EXPECT_EQ(d.m_Values.iHead1, 0);
    EXPECT_FLOAT_EQ(d.m_Values.fHead2, 0.05f);
}

TEST_F(RawModuleData, EqualityComparesClampedValuesAndFlagsOnly)
{
    const struct
    {
        const char* what;
        void (*change)(SRawModuleData&);
        bool equal;
    } cases[] = {
        {"name", [](SRawModuleData& d) { d.strName = "other"; }, true},
        {"hash", [](SRawModuleData& d) { d.strHash = "other"; }, true},
        {"type", [](SRawModuleData& d) { d.iType = 1; }, true},
        {"version", [](SRawModuleData& d) { d.iVersionMajor = 4; d.iVersionMinor = 9; }, true},
        {"head", [](SRawModuleData& d) { d.m_Values.fHead2 = 9.0f; }, true},
        {"1.2 against 1.0", [](SRawModuleData& d) { *d.ValueFloat(SRawModuleData::eDENOISE_NOISE) = 1.2f; }, true},
        {"-3 against 0", [](SRawModuleData& d) { *d.ValueFloat(SRawModuleData::eFX_FOG) = -3.0f; }, true},
        {"half the tolerance", [](SRawModuleData& d) { *d.ValueFloat(40) += 0.5f * 1.1920929e-6f; }, true},
        {"twice the tolerance", [](SRawModuleData& d) { *d.ValueFloat(40) += 2.0f * 1.1920929e-6f; }, false},
        {"last id", [](SRawModuleData& d) { *d.ValueFloat(100) = 0.5f; }, false},
        {"flags 2 and 1", [](SRawModuleData& d) { *d.ValueBool(1) = 2; }, true},
        {"flag off", [](SRawModuleData& d) { *d.ValueBool(0) = 0; }, false},
    };
    // Name, hash, type, version and head never count; floats compare after clamping to 0..1, so
    // 1.2 equals 1.0 and -3 equals 0, within a tolerance of 1.1920929e-6 that half passes and
    // twice fails; flags compare as true or false, so 2 equals 1.
    for (const auto& c : cases) {
        SRawModuleData a, b;
        *a.ValueFloat(SRawModuleData::eDENOISE_NOISE) = 1.0f;
        *b.ValueFloat(SRawModuleData::eDENOISE_NOISE) = 1.0f;
        *a.ValueFloat(40) = *b.ValueFloat(40) = 0.5f;
        *a.ValueBool(0) = *b.ValueBool(0) = 1;
        *a.ValueBool(1) = *b.ValueBool(1) = 1;
        // Each case changes one field of b in an otherwise equal pair, and equality is checked in
        // both directions.
        c.change(b);
        EXPECT_EQ(a.IsEqual(b), c.equal) << c.what;
        EXPECT_EQ(b.IsEqual(a), c.equal) << c.what;
    }
}

TEST_F(RawModuleData, StoreWritesTheHeaderAndTheActiveValuesOnly)
{
    // Only eEXPOSE_EV and ePANORAMA_MODE are active, so fog stays out of the file even though it
    // is set.
    RegisterActiveFloat(SRawModuleData::eEXPOSE_EV);
    RegisterActiveBool(SRawModuleData::ePANORAMA_MODE);
    SRawModuleData d;
    *d.ValueFloat(SRawModuleData::eEXPOSE_EV) = 1.5f;
    *d.ValueFloat(SRawModuleData::eFX_FOG) = 0.7f;
    *d.ValueBool(SRawModuleData::ePANORAMA_MODE) = 5;
    d.strName = "Kamera";
    d.strHash = "abc";
    CoutCapture out;
    {
        QSettings settings(File("a.prf"), QSettings::IniFormat);
        d.Store(settings);
    }
    QSettings read(File("a.prf"), QSettings::IniFormat);
    QStringList keys = read.allKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"Header/iType", "Header/iVersionMajor", "Header/iVersionMinor", "Header/strHash",
                                 "Header/strName", "Param/eEXPOSE_EV", "Param/ePANORAMA_MODE"}));
    // The stored EV is 1 although 1.5 was set, so values are clamped on writing, and the flag 5 is
    // stored as true.
    EXPECT_EQ(read.value("Param/eEXPOSE_EV").toString(), "1");
    EXPECT_EQ(read.value("Param/ePANORAMA_MODE").toString(), "true");
    EXPECT_EQ(read.value("Header/strName").toString(), "Kamera");
    EXPECT_EQ(read.value("Header/iVersionMajor").toInt(), 1);
    const std::string log = out.Text();
    EXPECT_NE(log.find("SRawModuleData::Store() -> File: " + File("a.prf").toStdString()), std::string::npos);
    // Each inactive value, float or bool, is logged as skipped; active ones are not.
    EXPECT_NE(log.find("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eFX_FOG'.\n"),
              std::string::npos);
    EXPECT_NE(log.find("Skipping unused value 'eDISTORTION_AUTOFIT'."), std::string::npos);
    EXPECT_EQ(log.find("Skipping unused value 'eEXPOSE_EV'"), std::string::npos);
}

TEST_F(RawModuleData, ReadingTakesActiveKeysAndTheFallbackForEverythingElse)
{
    for (int id : {int(SRawModuleData::eEXPOSE_EV), int(SRawModuleData::eEXPOSE_GAMMA),
                   int(SRawModuleData::eDETAIL_CLARITY), int(SRawModuleData::eCOLOR_HUE), 19, 21})
        RegisterActiveFloat(id);
    RegisterActiveBool(SRawModuleData::eDISTORTION_AUTOFIT);
    Write(File("b.prf"), "[Header]\niVersionMajor=2\nstrName=Mein Profil\nstrHash=h\niType=1\n"
                         "[Param]\neFX_FOG=0.9\neEXPOSE_EV=0.75\neEXPOSE_GAMMA=abc\neCOLOR_HUE=7\n"
                         "eWHITEBALANCE_RED=0.3\neDISTORTION_AUTOFIT=true\n"
                         "eCOLORBALANCE_BLACK_MG=@Variant(\\0\\0\\0\\x87>\\x80\\0\\0)\n"
                         "eCOLORBALANCE_BLACK=nan\n");
    // All fallback values are 0.5 except clarity at 3.0, which shows that a fallback is clamped
    // too when it is used.
    SRawModuleData fallback;
    for (int id = 0; id < 101; ++id)
        *fallback.ValueFloat(id) = 0.5f;
    *fallback.ValueFloat(SRawModuleData::eDETAIL_CLARITY) = 3.0f;
    SRawModuleData d;
    QSettings settings(File("b.prf"), QSettings::IniFormat);
    d.Load(settings, fallback);
    // The major version comes from the file; the minor is absent there and reads 0.
    EXPECT_EQ(d.iVersionMajor, 2);
    EXPECT_EQ(d.iVersionMinor, 0);
    EXPECT_EQ(d.iType, 1);
    EXPECT_EQ(d.strName, "Mein Profil");
    const struct
    {
        int id;
        float expected;
        const char* why;
    } cases[] = {
        {SRawModuleData::eEXPOSE_EV, 0.75f, "active and present"},
        {SRawModuleData::eFX_FOG, 0.5f, "never active: the file's key is ignored"},
        {SRawModuleData::eWHITEBALANCE_RED, 0.5f, "inactive"},
        {SRawModuleData::eEXPOSE_GAMMA, 0.0f, "not a number"},
        {SRawModuleData::eCOLOR_HUE, 1.0f, "clamped"},
        {SRawModuleData::eDETAIL_CLARITY, 1.0f, "missing: the fallback clamped"},
        {SRawModuleData::eCOLORBALANCE_BLACK_MG, 0.25f, "QSettings' float form"},
        {SRawModuleData::eCOLORBALANCE_BLACK, 0.0f, "nan"},
    };
    // Active keys are read and clamped, a non-number or nan gives 0, an inactive id takes its
    // fallback even when the file has its key, and a missing active key takes the fallback clamped
    // to 1.0.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(*d.ValueFloat(c.id), c.expected) << c.why;
    EXPECT_EQ(*d.ValueBool(SRawModuleData::eDISTORTION_AUTOFIT), 1);
    // Panorama is neither active nor in the file, so it reads 0.
    EXPECT_EQ(*d.ValueBool(SRawModuleData::ePANORAMA_MODE), 0);
}

TEST_F(RawModuleContent, ListsKeepTheFirstPlaceOfAnIdAndTheLogCountsThem)
{
    // Registering 3 twice keeps it in its first place, ahead of 1, and an id never registered is
    // not available.
    RegisterAvailableItem(3);
    RegisterAvailableItem(1);
    RegisterAvailableItem(3);
    EXPECT_EQ(AvailableItems(), (std::vector<int>{3, 1}));
    EXPECT_TRUE(IsAvailableItem(1));
    EXPECT_FALSE(IsAvailableItem(2));

    for (int id = 0; id < 106; ++id)
        RegisterAvailableItem(id);
    for (int id = 0; id < 101; ++id) {
        RegisterAvailableFloat(id);
        RegisterActiveFloat(id);
    }
    RegisterAvailableBool(0);
    RegisterAvailableBool(1);
    RegisterActiveBool(1);
    for (int id = 0; id < 11; ++id)
        RegisterAvailableGroup(id);
    for (int id : {0, 1, 2})
        RegisterActiveGroup(id);
    RegisterActiveItem(7);
    CoutCapture out;
    // For each list, available and active, the log gives the registered count over the total
    // number of ids.
    CRawModuleContentManagement();
    EXPECT_EQ(out.Text(), "CRawModuleContentManagement() -> Available items: 106/106\n"
                          "CRawModuleContentManagement() -> Active items: 1/106\n"
                          "CRawModuleContentManagement() -> Available float-values: 101/101\n"
                          "CRawModuleContentManagement() -> Active float-values: 101/101\n"
                          "CRawModuleContentManagement() -> Available bool-values: 2/2\n"
                          "CRawModuleContentManagement() -> Active bool-values: 1/2\n"
                          "CRawModuleContentManagement() -> Available groups: 11/11\n"
                          "CRawModuleContentManagement() -> Active groups: 3/11\n");

    // Clearing empties only the active lists; the available lists keep every registration.
    ClearActiveContent();
    EXPECT_TRUE(ActiveItems().empty());
    EXPECT_TRUE(ActiveFloats().empty());
    EXPECT_TRUE(ActiveBools().empty());
    EXPECT_TRUE(ActiveGroups().empty());
    EXPECT_EQ(AvailableFloats().size(), 101u) << "the available lists are only added to";
    EXPECT_TRUE(IsAvailableGroup(10));
    EXPECT_FALSE(IsActiveGroup(0));
}
