// The group data of the RAW adjust window (layouts, presets, titles) and the
// camera and user profile files, on a temporary home with real INI files and
// a series loaded from a small DNG.
#include "raw/CRawModuleGroupData.h"
#include "raw/CRawModuleProfile.h"

#include "model/RawModuleContent.h"
#include "model/series/CExposureSeries.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/FileBytes.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/RawFixtures.h"
#include "tests/common/TempHome.h"
#include "tests/common/UnwritableFolder.h"

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QSettings>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {
// Fixture that makes sure a Qt application exists and resets the shared RAW module content before
// and after each test, so active values or groups registered by one test never reach the next.
class RawGroupData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // Reset before the test as well, so it starts from the same content even if a test that
        // failed earlier left registrations behind.
        ResetRawModuleContent();
    }
    // Reset after the test because several tests register active floats or clear the active
    // content, and later tests expect the default set.
    void TearDown() override { ResetRawModuleContent(); }
};

// Adds a temporary home, plus the profile list and defaults that CRawModuleProfile::Load fills,
// and helpers that write, read and scan profile files under that home.
class RawProfiles : public RawGroupData
{
protected:
    // The parent folder is created first because the profile folders under the temporary home do
    // not exist until a file is written; an ASSERT inside this void helper only leaves the helper,
    // so the calling test carries on after a failure.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(WriteFileBytes(path, bytes));
    }
    static QByteArray Read(const QString& path) { return ReadFileBytes(path); }
    // Builds the [Header] section of a profile INI; for example Header("Mine", h, 1) gives the two
    // version lines, then strName=Mine, strHash=h and iType=1, while withVersion false leaves the
    // version lines out so the scan sees version 0.
    static QByteArray Header(const QString& name, const QString& hash, int type, bool withVersion = true)
    {
        QByteArray text = "[Header]\n";
        if (withVersion)
            text += "iVersionMajor=1\niVersionMinor=0\n";
        text += "strName=" + name.toUtf8() + "\nstrHash=" + hash.toUtf8() + "\niType=" + QByteArray::number(type) +
                "\n";
        return text;
    }
    // Scans and returns the log.
    std::string Scan(const QString& camera)
    {
        // Standard output is captured because the scan reports refused files and newly stored
        // profiles only as log lines.
        CoutCapture out;
        // Load fills m_profiles from both profile folders and may first create the profile file of
        // the given camera.
        CRawModuleProfile::Load(m_profiles, m_defaults, camera);
        return out.Text();
    }
    // Stems in the order Load accepted them, used to check both which profiles were kept and their
    // order.
    QStringList Stems() const
    {
        QStringList stems;
        for (const auto& p : m_profiles)
            stems << p.stem;
        return stems;
    }

    TempHome m_home;
    SRawModuleData m_defaults;
    QVector<CRawModuleProfile::SProfile> m_profiles;
};
} // namespace

TEST_F(RawGroupData, GroupZeroAndTheLayoutOrder)
{
    CRawModuleGroupData data(nullptr);
    // Each tuple is (id, size, line, text); only the item with id 108 carries text, and only the
    // first item has line set.
    const std::vector<std::tuple<int, int, bool, QString>> group0 = {
        {107, 0, true, ""}, {108, -1, false, "Chromatische Adaption"}, {0, -1, false, ""}, {107, 10, false, ""},
        {4, -1, false, ""}};
    ASSERT_EQ(data.LayoutCount(0), int(group0.size()));
    for (int i = 0; i < data.LayoutCount(0); ++i) {
        const CRawModuleGroupData::SLayoutItem item = data.LayoutItem(0, i);
        EXPECT_EQ(std::make_tuple(item.id, item.size, item.line, item.text), group0[size_t(i)]) << i;
    }

    std::vector<int> group8;
    // Ids 107 and above are skipped so only the ids below 107 in group 8 are compared, in layout
    // order.
    for (int i = 0; i < data.LayoutCount(8); ++i)
        if (data.LayoutItem(8, i).id < 107)
            group8.push_back(data.LayoutItem(8, i).id);
    EXPECT_EQ(group8, (std::vector<int>{68, 70, 69, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83}));
    // Checks the second-to-last item, which is a separator in group 8.
    EXPECT_EQ(data.LayoutItem(8, data.LayoutCount(8) - 2).line, false) << "the last separator draws no line";
    EXPECT_EQ(data.LayoutItem(10, 0).id, 97);

    // Every item 0..105 stands in exactly one list, except those the pickers place.
    std::map<int, int> seen;
    // Walks all eleven groups 0..10 and counts each id below 107, so an id placed twice or never
    // shows up in seen.
    for (int group = 0; group < 11; ++group)
        for (int i = 0; i < data.LayoutCount(group); ++i) {
            const CRawModuleGroupData::SLayoutItem item = data.LayoutItem(group, i);
            if (item.id < 107)
                ++seen[item.id];
            // Text is empty exactly when the id is not 108, in every group.
            EXPECT_EQ(item.text.isEmpty(), item.id != 108) << item.id;
            // Only items with id 107 may carry a size; every other item reports -1.
            if (item.id != 107) {
                EXPECT_EQ(item.size, -1);
            }
        }
    for (int id = 0; id < 106; ++id) {
        // These four ids are expected zero times because the pickers place them outside the layout
        // lists; every other id up to 105 exactly once.
        const bool placedByPicker = id == 1 || id == 2 || id == 3 || id == 71;
        EXPECT_EQ(seen[id], placedByPicker ? 0 : 1) << id;
    }

    // An index past the end (group 0 holds five items, so 5 is one past), a negative index, group
    // 11 and group -1 all give the empty item instead of failing.
    for (const auto& [group, index] : {std::pair{0, 5}, std::pair{0, -1}, std::pair{11, 0}, std::pair{-1, 0}}) {
        const CRawModuleGroupData::SLayoutItem none = data.LayoutItem(group, index);
        EXPECT_EQ(std::make_tuple(none.id, none.size, none.line, none.text), std::make_tuple(-1, -1, false, QString()))
            << group << " " << index;
    }
}

TEST_F(RawGroupData, RegistrationNamesPresetsAndTheDestructor)
{
    auto data = std::make_unique<CRawModuleGroupData>(nullptr);
    // Groups 0..10 are registered once each; adding items to 11 or -1 is ignored, so group 11
    // still counts zero.
    EXPECT_EQ(AvailableGroups(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    data->AddLayoutItem(11, {});
    data->AddLayoutItem(-1, {});
    EXPECT_EQ(data->LayoutCount(11), 0);

    const struct
    {
        int group;
        const char* title;
    } titles[] = {{0, "Weißabgleich"}, {1, "Entrauschen / Schärfen"}, {5, "Farbfilter"}, {10, "Allgemein"},
                  {11, "___UNKNOWN___"}, {-1, "___UNKNOWN___"}};
    // Group numbers outside 0..10 give the placeholder title instead of failing.
    for (const auto& t : titles)
        EXPECT_EQ(CRawModuleGroupData::GroupName(t.group), QString::fromUtf8(t.title)) << t.group;
    EXPECT_EQ(CRawModuleGroupData::DefaultsLabel(), "Defaults");
    EXPECT_EQ(CRawModuleGroupData::UserLabel(), "User");

    // PresetIds holds 16 entries whose values run 0..15 in order.
    ASSERT_EQ(data->PresetIds().size(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(int(data->PresetIds()[i]), i);
    for (int group = 0; group < 11; ++group)
        EXPECT_TRUE(data->Presets(group).isEmpty());
    // An out-of-range group gives a spare list; the item appended through group 12 must be gone
    // when group -3 asks for the spare list.
    data->Presets(12).append(CRawModuleGroupData::SGroupPreset());
    EXPECT_TRUE(data->Presets(-3).isEmpty()) << "the spare list is emptied before use";
    const CRawModuleGroupData::SGroupPreset preset;
    EXPECT_EQ(preset.name, "Unnamed");
    EXPECT_FALSE(preset.separator);
    EXPECT_TRUE(preset.data.IsEqual(SRawModuleData()));

    // The preset enum passes through a QVariant under its registered type name and converts back
    // unchanged.
    const QVariant user = CRawModuleGroupData::PresetVariant(CRawModuleGroupData::eUSER);
    EXPECT_STREQ(user.typeName(), "CRawModuleGroupData::EGroupPreset");
    EXPECT_EQ(CRawModuleGroupData::PresetFromVariant(user), CRawModuleGroupData::eUSER);
    // eDEFAULTS round-trips as the value 16.
    EXPECT_EQ(CRawModuleGroupData::PresetFromVariant(CRawModuleGroupData::PresetVariant(CRawModuleGroupData::eDEFAULTS)),
              16);
    // Variants that do not hold the enum convert to 0, even a string equal to the defaults label.
    for (const QVariant& other : {QVariant(QStringLiteral("Defaults")), QVariant(QPointF(1, 2)), QVariant()})
        EXPECT_EQ(CRawModuleGroupData::PresetFromVariant(other), 0) << other.typeName();

    // The destructor logs its name; capturing around reset checks that it ran once and logged
    // nothing else.
    CoutCapture out;
    data.reset();
    EXPECT_EQ(out.Text(), "CRawModuleGroupData::~CRawModuleGroupData\n");
}

TEST_F(RawProfiles, NamesKeysHashesAndDescriptors)
{
    EXPECT_EQ(CRawModuleProfile::HashName("UserProfile3.prf"), "56c479a607025a9da21e29e3caff9bb9");
    EXPECT_EQ(CRawModuleProfile::UserProfileName(0), "UserProfile0.prf");
    EXPECT_EQ(CRawModuleProfile::UserProfileName(17), "UserProfile17.prf");
    const struct
    {
        QString file;
        QString stem;
    } stems[] = {{"My Camera 1.prf", "My Camera 1"}, {".prf", ".prf"}, {"", ""}, {"NoDot", "NoDot"}};
    for (const auto& s : stems)
        EXPECT_EQ(CRawModuleProfile::StripExtension(s.file), s.stem) << s.file.toStdString();
    // KeyName turns spaces into underscores, so the camera "My Camera 1" has the key My_Camera_1,
    // while FileNameOf keeps the spaces.
    EXPECT_EQ(CRawModuleProfile::KeyName("My Camera 1"), "My_Camera_1");
    EXPECT_EQ(CRawModuleProfile::FileNameOf("My Camera 1"), "My Camera 1.prf");
    EXPECT_EQ(CRawModuleProfile::CameraProfileFolder(), m_home.Path() + "/ProjectData/Camera Profiles");
    EXPECT_EQ(CRawModuleProfile::UserProfileFolder(), m_home.Path() + "/ProjectData/User Camera Profiles");
    // A profile of type 7 maps to the camera folder; the type 1 profile below maps to the user
    // folder.
    EXPECT_EQ(CRawModuleProfile::FolderOf(7), CRawModuleProfile::CameraProfileFolder());

    CRawModuleProfile::SProfile p;
    p.stem = "My Camera 1";
    p.data.iType = 1;
    p.data.strName = "Anzeige";
    // Desc pairs the key of the stem with the type, so "My Camera 1" with type 1 gives
    // {"My_Camera_1", 1}.
    EXPECT_EQ(p.Desc(), (CRawModuleProfile::SDesc{"My_Camera_1", 1}));
    EXPECT_EQ(p.Name(), "Anzeige");
    EXPECT_EQ(p.Folder(), CRawModuleProfile::UserProfileFolder());
    const QVariant desc = QVariant::fromValue(p.Desc());
    // An SDesc survives a QVariant round trip; any variant that holds no SDesc converts to the
    // default SDesc.
    EXPECT_EQ(CRawModuleProfile::SDesc::FromVariant(desc), p.Desc());
    for (const QVariant& other : {QVariant(QStringLiteral("My_Camera_1")), QVariant(1), QVariant()})
        EXPECT_EQ(CRawModuleProfile::SDesc::FromVariant(other), CRawModuleProfile::SDesc()) << other.typeName();
    // The type takes part in equality, so the same key with another type is a different
    // descriptor.
    EXPECT_NE((CRawModuleProfile::SDesc{"a", 0}), (CRawModuleProfile::SDesc{"a", 1}));
}

TEST_F(RawProfiles, HeadersThatFailTheCheckAreRefused)
{
    const QString user = CRawModuleProfile::UserProfileFolder() + "/";
    const QString camera = CRawModuleProfile::CameraProfileFolder() + "/";
    const QString hash3 = CRawModuleProfile::HashName("UserProfile3.prf");
    // Each case gives a path, the file contents and the refusal line expected: a user file
    // carrying another file's hash, a camera file of type 1, a file without version lines, an
    // uppercased hash (the comparison is case-sensitive), a user file with an empty hash, a file
    // cut to 22 bytes, and binary bytes.
    const struct
    {
        QString path;
        QByteArray text;
        std::string line;
    } cases[] = {
        {user + "UserProfile4.prf", Header("Mein", hash3, 1), "strHash isn't valid: " + hash3.toStdString()},
        {camera + "Mine.prf", Header("Mine", CRawModuleProfile::HashName("Mine.prf"), 1),
         "iType isn't valid: 1 - Expected: 0"},
        {camera + "Old.prf", Header("Old", CRawModuleProfile::HashName("Old.prf"), 0, false),
         "iVersionMajor isn't valid: 0"},
        {camera + "Upper.prf", Header("Upper", CRawModuleProfile::HashName("Upper.prf").toUpper(), 0),
         "strHash isn't valid: " + CRawModuleProfile::HashName("Upper.prf").toUpper().toStdString()},
        {user + "UserProfile1.prf", Header("Benannt", "", 1), "strName isn't valid: Benannt"},
        {camera + "Cut.prf", Header("Cut", CRawModuleProfile::HashName("Cut.prf"), 0).left(22), "strName isn't valid: "},
        {camera + "Binary.prf", QByteArray("\x00\x01\xff[Header\xfe\nstrName=\x00\x02", 16), "Profile isn't valid: Binary.prf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // ProjectData is removed before each case so every scan sees only that case's file plus
        // the camera profile the scan itself creates.
        QDir(m_home.Path() + "/ProjectData").removeRecursively();
        Write(c.path, c.text);
        // Scanning for camera "Cam" also creates Cam's own profile, which is why "Cam" is the only
        // stem expected to survive.
        const std::string log = Scan("Cam");
        // The expected text must end a line; the file cut to 22 bytes ends inside its version
        // line, so it has no strName at all and the line ends right after the colon.
        EXPECT_NE(log.find(c.line + "\n"), std::string::npos) << log;
        // Every refused file also gets the general refusal line naming that file.
        EXPECT_NE(log.find("Profile isn't valid: " + QFileInfo(c.path).fileName().toStdString()), std::string::npos);
        // A refused profile must not reach m_profiles; only the profile made for "Cam" is loaded.
        EXPECT_EQ(Stems(), QStringList{"Cam"}) << "only the camera profile made for the camera";
    }
}

TEST_F(RawProfiles, TheScanMakesTheCameraProfileOfASeriesOnce)
{
    EngineScreen screen;
    const QString dng = m_home.Path() + "/camera.dng";
    // The DNG carries EXIF make "ZR" and model "ZR Test/Mk.2"; the series joins them and turns '/'
    // and '.' into '_', giving "ZR ZR Test_Mk_2".
    const std::vector<uint8_t> bytes = smallDng(160, 120, exifCameraNameBlock("ZR", "ZR Test/Mk.2"));
    Write(dng, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    QString cameraName;
    {
        // Loading output is silenced twice over, through CoutCapture and the gtest capture, and
        // the captured text is discarded.
        CoutCapture quiet;
        ::testing::internal::CaptureStdout();
        CExposureSeries series;
        VecSExp files{SExp{dng, nullptr, -1.0f}};
        series.LoadImageFiles(files);
        ::testing::internal::GetCapturedStdout();
        ASSERT_EQ(series.m_vExposures.size(), 1u);
        cameraName = series.GetCameraName(true);
    }
    ASSERT_FALSE(cameraName.isEmpty());
    EXPECT_EQ(cameraName, "ZR ZR Test_Mk_2") << "the preview's EXIF names the camera, sanitised";

    // The first scan finds no file for this camera, so Store writes one and logs it.
    const std::string first = Scan(cameraName);
    const QString path = CRawModuleProfile::CameraProfileFolder() + "/" + cameraName + ".prf";
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_NE(first.find("SRawModuleData::Store() -> File: "), std::string::npos);
    ASSERT_EQ(m_profiles.size(), 1);
    EXPECT_EQ(m_profiles[0].stem, cameraName);
    {
        QSettings file(path, QSettings::IniFormat);
        EXPECT_EQ(file.value("Header/strName").toString(), cameraName);
        // A camera profile's header holds the camera name, HashName of the file name with its
        // extension, type 0 and major version 1.
        EXPECT_EQ(file.value("Header/strHash").toString(), CRawModuleProfile::HashName(cameraName + ".prf"));
        EXPECT_EQ(file.value("Header/iType").toInt(), 0);
        EXPECT_EQ(file.value("Header/iVersionMajor").toInt(), 1);
    }
    // The bytes are kept to prove that the second scan neither stores nor rewrites the file.
    const QByteArray written = Read(path);
    const std::string second = Scan(cameraName);
    EXPECT_EQ(second.find("SRawModuleData::Store()"), std::string::npos) << "nothing made the second time";
    EXPECT_EQ(Read(path), written);
    EXPECT_EQ(m_profiles.size(), 1);
}

TEST_F(RawProfiles, KeysUsersFirstInactiveValuesAndUnknownCameras)
{
    // "My_Camera_1.prf" is the profile of the camera "My Camera 1".
    Write(CRawModuleProfile::CameraProfileFolder() + "/My_Camera_1.prf",
          Header("Meine Kamera", CRawModuleProfile::HashName("My_Camera_1.prf"), 0));
    // A user profile of type 1 whose hash matches its own file name, so the scan accepts it.
    CRawModuleProfile::SProfile user;
    user.stem = "UserProfile0";
    user.data.strName = "Mein Profil";
    user.data.strHash = CRawModuleProfile::HashName("UserProfile0.prf");
    user.data.iType = 1;
    // Only registered active floats are saved; eEXPOSE_EV_FINE gets a value but stays inactive, so
    // its key is left out of the file.
    RegisterActiveFloat(SRawModuleData::eEXPOSE_EV);
    *user.data.ValueFloat(SRawModuleData::eEXPOSE_EV) = 0.8f;
    *user.data.ValueFloat(SRawModuleData::eEXPOSE_EV_FINE) = 0.9f;
    {
        CoutCapture quiet;
        ASSERT_TRUE(user.Save());
    }
    const QString userPath = CRawModuleProfile::UserProfileFolder() + "/UserProfile0.prf";
    EXPECT_TRUE(QSettings(userPath, QSettings::IniFormat).contains("Param/eEXPOSE_EV"));
    EXPECT_FALSE(QSettings(userPath, QSettings::IniFormat).contains("Param/eEXPOSE_EV_FINE"));

    // Now eEXPOSE_EV_FINE is active with the default 0.3; the user file lacks that key, so loading
    // takes the default.
    RegisterActiveFloat(SRawModuleData::eEXPOSE_EV_FINE);
    *m_defaults.ValueFloat(SRawModuleData::eEXPOSE_EV_FINE) = 0.3f;
    // The camera "My Camera 1" has the key My_Camera_1, whose file already exists, so no Store is
    // logged.
    const std::string log = Scan("My Camera 1");
    EXPECT_EQ(log.find("SRawModuleData::Store()"), std::string::npos) << log;
    EXPECT_EQ(Stems(), (QStringList{"UserProfile0", "My_Camera_1"})) << "user profiles come first";
    EXPECT_FLOAT_EQ(*m_profiles[0].data.ValueFloat(SRawModuleData::eEXPOSE_EV), 0.8f);
    EXPECT_FLOAT_EQ(*m_profiles[0].data.ValueFloat(SRawModuleData::eEXPOSE_EV_FINE), 0.3f)
        << "a value saved inactive loads at its default";

    // Saving again after fewer values became active keeps the earlier keys.
    ClearActiveContent();
    // With only eEXPOSE_EV_FINE active, Save writes that key while the eEXPOSE_EV key from the
    // first save stays in the file.
    RegisterActiveFloat(SRawModuleData::eEXPOSE_EV_FINE);
    {
        CoutCapture quiet;
        ASSERT_TRUE(m_profiles[0].Save());
    }
    EXPECT_TRUE(QSettings(userPath, QSettings::IniFormat).contains("Param/eEXPOSE_EV"));
    EXPECT_TRUE(QSettings(userPath, QSettings::IniFormat).contains("Param/eEXPOSE_EV_FINE"));

    // A camera name that sanitising left empty counts as "Unknown".
    Scan("   ");
    // A name of only spaces gives "Unknown.prf"; no file named ".prf" is ever made.
    EXPECT_TRUE(QFile::exists(CRawModuleProfile::CameraProfileFolder() + "/Unknown.prf"));
    EXPECT_TRUE(Stems().contains("Unknown"));
    EXPECT_FALSE(QFile::exists(CRawModuleProfile::CameraProfileFolder() + "/.prf"));

    // A default SProfile has an empty stem.
    CRawModuleProfile::SProfile nameless;
    EXPECT_FALSE(nameless.Save()) << "an empty stem is never saved";
}

TEST_F(RawProfiles, AFailedSaveKeepsTheEarlierFile)
{
    CRawModuleProfile::SProfile p;
    p.stem = "Kamera";
    p.data.strName = "Kamera";
    // With iType left at its default, Save writes to the camera folder.
    p.data.strHash = CRawModuleProfile::HashName("Kamera.prf");
    {
        CoutCapture quiet;
        ASSERT_TRUE(p.Save());
    }
    const QString path = CRawModuleProfile::CameraProfileFolder() + "/Kamera.prf";
    const QByteArray before = Read(path);
    ASSERT_FALSE(before.isEmpty());
    p.data.strName = "Umbenannt";
    bool saved = true;
    {
        CoutCapture quiet;
        // The folder is unwritable only inside this scope, so Save fails while the earlier file is
        // still in place.
        UnwritableFolder locked(CRawModuleProfile::CameraProfileFolder());
        saved = p.Save();
    }
    EXPECT_FALSE(saved);
    // The earlier bytes are unchanged after the failed save: the file is not emptied or partly
    // rewritten.
    EXPECT_EQ(Read(path), before);
}
