// Installed add-on packages on real files in a temporary per-user folder:
// descriptors, file lists, the version test, the start-up clean-up and
// loading, and hostile inputs that must never reach outside "Addons/".
#include "tools/AddonPackages.h"

#include "tests/common/CoutCapture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <utility>

namespace {

using AddonKeys = std::map<QString, QString>;

// Deletes any old file before writing through QSettings, so keys from a previous case cannot
// survive; the parent folders are made first.
void WriteAddonIni(const QString& path, const AddonKeys& keys)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    QSettings s(path, QSettings::IniFormat);
    for (const auto& [key, value] : keys)
        s.setValue(key, value);
    s.sync();
}

// ASSERT inside this void helper ends only the helper on failure, not the calling test.
void WriteAddonBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Fixture with a fresh temporary home per test. It holds a per-user folder path whose name
// contains a space, and a sentinel file in the home folder beside it whose content and
// modification time are recorded for later comparison.
class AddonPackagesTest : public ::testing::Test
{
public:
    // Public: the tables of cases below change the folder through it.
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_user = m_home.path() + "/ZavaveRudiz 1/";
        m_sentinel = m_home.path() + "/sentinel";
        WriteAddonBytes(m_sentinel, "keep me");
        m_sentinelTime = QFileInfo(m_sentinel).lastModified();
    }

    QString addons() const { return AddonFolder(m_user); }

    // A package in the layout the import makes: descriptor, catalogue, one
    // preset and one texture, and its file list with the recorded sizes.
    void WritePackage(const QString& base, const AddonKeys& extra = {})
    {
        // These defaults make a package the program accepts: family 20 and version 1.16.3607, the
        // program's own version number.
        AddonKeys keys{{"Addon/name", base},          {"Addon/family", "20"},
                       {"Addon/majorversion", "1"},   {"Addon/minorversion", "16"},
                       {"Addon/buildversion", "3607"}, {"Addon/ppxml", base + ".xml"},
                       {"Addon/presets", base + "_"}, {"Addon/textures_2d", "true"}};
        for (const auto& [key, value] : extra)
            keys[key] = value;
        WriteAddonIni(addons() + base + ".praddon", keys);
        WriteAddonBytes(AddonXmlFolder(m_user) + base + ".xml", "<catalogue/>");
        WriteAddonBytes(AddonSettingsFolder(m_user) + base + "_one.ini", "[General]\nx=1\n");
        WriteAddonBytes(AddonTexturesFolder(m_user) + base + "_t.dat", QByteArray(100, 'd'));
        const QStringList names{addons() + base + ".praddon", AddonXmlFolder(m_user) + base + ".xml",
                                AddonSettingsFolder(m_user) + base + "_one.ini",
                                AddonTexturesFolder(m_user) + base + "_t.dat"};
        QList<SAddonFileEntry> entries;
        for (int j = 0; j < names.size(); ++j) {
            SAddonFileEntry e;
            e.strName = names[j];
            e.bHasSize = true;
            e.iSize = qint32(QFileInfo(names[j]).size());
            // As in the list an import writes, descriptor and catalogue carry remove, and only the
            // preset (j == 2) skips the size check.
            e.bRemove = j < 2;
            e.bCheckSize = j != 2;
            entries << e;
        }
        ASSERT_TRUE(WriteAddonFileList(addons() + base + ".ini", entries));
    }

    std::pair<SAddonInfo, std::string> Load()
    {
        AddonTable table;
        CoutCapture log;
        // Loads without the clean-up, so files planted by a case are still in place when the
        // loader reads them.
        AddonLoadAllInformation(m_user, table);
        return {table[0], log.Text()};
    }

    void ExpectSentinelUntouched() const
    {
        QFile f(m_sentinel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("keep me"));
        EXPECT_EQ(QFileInfo(m_sentinel).lastModified(), m_sentinelTime);
    }

    QTemporaryDir m_home;
    QString m_user;
    QString m_sentinel;
    QDateTime m_sentinelTime;
};

TEST_F(AddonPackagesTest, DescriptorAndVersionTest)
{
    struct Case
    {
        AddonKeys keys;
        bool compatible;
    };
    const auto v = [](const char* family, const char* major, const char* minor, const char* build) {
        return AddonKeys{{"Addon/family", family},
                         {"Addon/majorversion", major},
                         {"Addon/minorversion", minor},
                         {"Addon/buildversion", build}};
    };
    // Compatible means family 20 and a version number not above 1.16.3607. Missing version keys,
    // any larger version part, another family and a family that is not a number are all refused.
    const Case cases[] = {
        {{{"Addon/name", "Only"}}, false},
        {v("20", "1", "16", "3607"), true},
        {v("20", "0", "99", "99999"), true},
        {v("20", "1", "16", "3608"), false},
        {v("20", "1", "17", "0"), false},
        {v("20", "1", "15", "200000"), false},
        {v("21", "1", "16", "3607"), false},
        {v("20", "430", "0", "0"), false},
        // Beyond 32 bits: read whole, so refused rather than read as 0.
        {v("20", "5000000000", "0", "0"), false},
        {v("20", "1", "16", "4294970903"), false},
        {v("20", "1", "4294967312", "3607"), false},
        {v("20", "99999999999999999", "0", "0"), false},
        {v("abc", "1", "16", "3607"), false},
    };
    for (const Case& c : cases) {
        const QString path = addons() + "D.praddon";
        QFile::remove(path);
        WriteAddonIni(path, c.keys);
        // The info starts dirty in every case, to show that reading a descriptor resets
        // acceptance, status and preset prefix whatever the outcome.
        SAddonInfo info;
        info.bAccepted = true;
        info.iStatus = 2;
        info.strPresetPrefix = "stale";
        readAddonDescriptor(path, info);
        SCOPED_TRACE(c.keys.begin()->second.toStdString());
        EXPECT_EQ(AddonIsCompatible(info), c.compatible);
        EXPECT_FALSE(info.bAccepted);
        EXPECT_EQ(info.iStatus, 0);
        EXPECT_TRUE(info.strPresetPrefix.isEmpty());
    }
    // Only a name: everything else keeps its reset value.
    WriteAddonIni(addons() + "N.praddon", {{"Addon/name", "Only"}});
    SAddonInfo info;
    readAddonDescriptor(addons() + "N.praddon", info);
    EXPECT_EQ(info.strName, "Only");
    EXPECT_EQ(info.iFamily, -1);
    EXPECT_EQ(info.iMajor, -1);
    EXPECT_EQ(info.iMinor, -1);
    EXPECT_EQ(info.iBuild, -1);
    EXPECT_EQ(info.iPackageVersion, -1);
    EXPECT_EQ(info.iCompatibilityId, 0);
    EXPECT_FALSE(info.b2d || info.b3d || info.bAn || info.bLi || info.bNat || info.bCd0 || info.bCd2);
    // A value that is no number reads as 0.
    WriteAddonIni(addons() + "B.praddon", {{"Addon/family", "abc"}});
    readAddonDescriptor(addons() + "B.praddon", info);
    EXPECT_EQ(info.iFamily, 0);
    // The huge major stays refused: 430 x 10000000 does not wrap.
    EXPECT_EQ(AddonVersionNumber(430, 0, 0), 4300000000LL);
    // The program's own version passes exactly at the limit.
    EXPECT_EQ(AddonVersionNumber(1, 16, 3607), kAddonProgramVersionNumber);
}

TEST_F(AddonPackagesTest, FileListNamesAndRoundTrip)
{
    // Only the last suffix is swapped for .ini, so inner dots survive.
    EXPECT_EQ(AddonFileListName("Foo.praddon"), "Foo.ini");
    EXPECT_EQ(AddonFileListName("a.b.praddon"), "a.b.ini");
    // A name with a space and a comma, and a negative size, must survive the INI round trip
    // unchanged; the fields are name, has-size, size, remove, check-size.
    SAddonFileEntry e{addons() + "textures/a b,c.dat", true, -7, false, true};
    EXPECT_FALSE(WriteAddonFileList(addons() + "L.ini", {e})) << "no folder to write into";
    ASSERT_TRUE(QDir().mkpath(addons()));
    // Two identical entries are both kept, and the write leaves no file in the folder besides
    // L.ini.
    ASSERT_TRUE(WriteAddonFileList(addons() + "L.ini", {e, e}));
    AddonFileList list;
    ASSERT_TRUE(ReadAddonFileList(addons() + "L.ini", list));
    ASSERT_EQ(list.entries.size(), 2);
    EXPECT_EQ(list.entries[1].strName, e.strName);
    EXPECT_EQ(list.entries[1].iSize, -7);
    EXPECT_TRUE(list.entries[1].bCheckSize);
    EXPECT_FALSE(list.entries[1].bRemove);
    EXPECT_EQ(QDir(addons()).entryList(QDir::Files), QStringList{"L.ini"});
}

TEST_F(AddonPackagesTest, InstalledPackageIsAccepted)
{
    WritePackage("Foo");
    const auto [info, log] = Load();
    EXPECT_TRUE(info.bAccepted);
    EXPECT_EQ(info.iStatus, 0);
    EXPECT_EQ(info.strCatalogueFile, "Foo.xml");
    EXPECT_EQ(info.strPresetPrefix, "Foo_");
    // The loader logs one acceptance line per package and a separator of 61 underscores.
    EXPECT_NE(log.find(" Addon 'Foo' accepted"), std::string::npos);
    EXPECT_NE(log.find(std::string(61, '_')), std::string::npos);
}

TEST_F(AddonPackagesTest, ChangedFilesAndDamagedLists)
{
    struct Case
    {
        const char* what;
        std::function<void(AddonPackagesTest&)> change;
        bool accepted;
        int status;
        const char* logLine;
    };
    // A texture of the wrong size gives status 2. An edited preset passes because its entry skips
    // the size check. A missing list or a list with amount 0 rejects with status 0, and an entry
    // without size0 counts as a size failure. A newer version gives status 1.
    const Case cases[] = {
        {"texture grew",
         [](AddonPackagesTest& t) { WriteAddonBytes(AddonTexturesFolder(t.m_user) + "Foo_t.dat", "short"); },
         false, 2, "/Foo_t.dat -> wrong size: 100/5"},
        {"preset changed",
         [](AddonPackagesTest& t) { WriteAddonBytes(AddonSettingsFolder(t.m_user) + "Foo_one.ini", "changed!!!!!!"); },
         true, 0, " Addon 'Foo' accepted"},
        {"missing file list", [](AddonPackagesTest& t) { QFile::remove(t.addons() + "Foo.ini"); }, false, 0,
         " Addon 'Foo' rejected"},
        {"amount 0", [](AddonPackagesTest& t) { WriteAddonIni(t.addons() + "Foo.ini", {{"Amount", "0"}}); }, false, 0,
         " Addon 'Foo' rejected"},
        {"no size0",
         [](AddonPackagesTest& t) {
             WriteAddonBytes(t.addons() + "Foo.ini", "[General]\nAmount=1\nname0=" + QFile::encodeName(t.addons())
                                                         + "Foo.praddon\nchecksize0=true\n");
         },
         false, 2, " Addon File "},
        {"newer version",
         [](AddonPackagesTest& t) {
             QSettings(t.addons() + "Foo.praddon", QSettings::IniFormat).setValue("Addon/buildversion", 3608);
             WriteAddonBytes(AddonTexturesFolder(t.m_user) + "Foo_t.dat", "short");
         },
         false, 1, " Addon 'Foo' rejected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(addons()).removeRecursively();
        WritePackage("Foo");
        c.change(*this);
        const auto [info, log] = Load();
        EXPECT_EQ(info.bAccepted, c.accepted);
        EXPECT_EQ(info.iStatus, c.status);
        EXPECT_NE(log.find(c.logLine), std::string::npos) << log;
        // Status 1 must be decided from the descriptor alone, so no per-file line of the list may
        // appear in the log.
        if (c.status == 1) {
            EXPECT_EQ(log.find(" Addon File "), std::string::npos) << "the file list was read";
        }
    }
}

TEST_F(AddonPackagesTest, OnlyTheFirst128DescriptorsAreRead)
{
    // 130 descriptors in name order, but the table has 128 slots, so P128 and P129 are never read.
    // P127 has no version keys and is rejected with status 1.
    for (int i = 0; i < 130; ++i)
        WriteAddonIni(addons() + QString("P%1.praddon").arg(i, 3, 10, QLatin1Char('0')),
                      {{"Addon/name", QString("P%1").arg(i, 3, 10, QLatin1Char('0'))}});
    AddonTable table;
    CoutCapture log;
    AddonLoadAllInformation(m_user, table);
    EXPECT_EQ(table[0].strName, "P000");
    EXPECT_EQ(table[127].strName, "P127");
    EXPECT_EQ(table[127].iStatus, 1);
    EXPECT_NE(log.Text().find(" Addon 'P127' rejected"), std::string::npos);
    EXPECT_EQ(log.Text().find("P128"), std::string::npos);
    EXPECT_EQ(log.Text().find("P129"), std::string::npos);
}

TEST_F(AddonPackagesTest, ThreeDimensionalTexturesEnableNoFamily)
{
    // 3D textures alone set b3d and no other texture flag.
    WritePackage("Foo", {{"Addon/textures_2d", "false"}, {"Addon/textures_3d", "true"}});
    const auto [info, log] = Load();
    EXPECT_TRUE(info.bAccepted);
    EXPECT_TRUE(info.b3d);
    EXPECT_FALSE(info.b2d || info.bAn || info.bLi || info.bNat || info.bCd0 || info.bCd2);
}

TEST_F(AddonPackagesTest, CleanUpKeepsListedTexturesAndItsSiblings)
{
    // Clean-up keeps listed files and, in the textures folder, files that share a listed texture's
    // base name under another extension. It removes the unlisted y.jpg and stale.ini.
    WritePackage("Foo");
    const QString t = AddonTexturesFolder(m_user);
    for (const char* name : {"Foo_t.jpg", "Foo_t.tif", "y.jpg"})
        WriteAddonBytes(t + name, "x");
    WriteAddonBytes(AddonSettingsFolder(m_user) + "stale.ini", "x");
    CoutCapture log;
    removeUnusedAddonFiles(m_user);
    EXPECT_EQ(QDir(t).entryList(QDir::Files, QDir::Name), (QStringList{"Foo_t.dat", "Foo_t.jpg", "Foo_t.tif"}));
    EXPECT_EQ(QDir(AddonSettingsFolder(m_user)).entryList(QDir::Files), QStringList{"Foo_one.ini"});
    EXPECT_NE(log.Text().find(" Removing: " + (t + "y.jpg").toStdString()), std::string::npos);
}

TEST_F(AddonPackagesTest, CleanUpAfterTheLastListRemovesEverything)
{
    WritePackage("Foo");
    // What the removal deletes directly: descriptor, catalogue and list.
    QFile::remove(addons() + "Foo.praddon");
    QFile::remove(AddonXmlFolder(m_user) + "Foo.xml");
    QFile::remove(addons() + "Foo.ini");
    CoutCapture log;
    removeUnusedAddonFiles(m_user);
    // Once no list is left, clean-up deletes the remaining preset, the texture and the empty
    // Addons tree, but keeps the per-user folder.
    EXPECT_FALSE(QFileInfo::exists(addons()));
    EXPECT_TRUE(QFileInfo::exists(m_user));
}

TEST_F(AddonPackagesTest, HostileInputsStayInsideTheAddonFolder)
{
    struct Case
    {
        const char* what;
        std::function<void(AddonPackagesTest&)> plant;
        bool loads; // the loader runs; else the clean-up
        bool accepted;
        int status;
    };
    const auto listWithName0 = [](AddonPackagesTest& t, const QByteArray& name) {
        WriteAddonBytes(t.addons() + "Foo.ini",
                        "[General]\nAmount=1\nname0=" + name + "\nsize0=7\nchecksize0=true\nremove0=true\n");
    };
    // loads selects the path under test: load and then clean-up, or clean-up alone for the planted
    // link. Absolute, relative and climbing names fail the size check with status 2. Junk, a
    // negative amount and an absurd amount reject with status 0.
    const Case cases[] = {
        {"absolute name", [&](AddonPackagesTest& t) { listWithName0(t, QFile::encodeName(t.m_sentinel)); }, true,
         false, 2},
        {"relative name", [&](AddonPackagesTest& t) { listWithName0(t, "Addons/../../sentinel"); }, true, false, 2},
        {"climbing name",
         [&](AddonPackagesTest& t) { listWithName0(t, QFile::encodeName(t.addons() + "../../sentinel")); }, true,
         false, 2},
        {"link to the sentinel",
         [](AddonPackagesTest& t) {
             // The link sits in the textures folder and points at the sentinel. Clean-up must
             // remove the link without touching its target.
             ASSERT_EQ(::symlink(QFile::encodeName(t.m_sentinel).constData(),
                                 QFile::encodeName(AddonTexturesFolder(t.m_user) + "evil.jpg").constData()),
                       0);
         },
         false, false, 0},
        {"named pipe",
         [&](AddonPackagesTest& t) {
             const QString pipe = t.addons() + "Foo.fifo";
             // The pipe is listed with size 0; loading must finish and accept the package with it
             // in place.
             ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
             WriteAddonBytes(t.addons() + "Foo.ini", "[General]\nAmount=1\nname0=" + QFile::encodeName(pipe)
                                                         + "\nsize0=0\nchecksize0=true\n");
         },
         true, true, 0},
        {"binary junk", [](AddonPackagesTest& t) { WriteAddonBytes(t.addons() + "Foo.ini", QByteArray("\0\xff[\x01=\n\x80", 7)); },
         true, false, 0},
        {"negative amount", [](AddonPackagesTest& t) { WriteAddonIni(t.addons() + "Foo.ini", {{"Amount", "-5"}}); },
         true, false, 0},
        {"absurd amount", [](AddonPackagesTest& t) { WriteAddonIni(t.addons() + "Foo.ini", {{"Amount", "100000"}}); },
         true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(addons()).removeRecursively();
        WritePackage("Foo");
        c.plant(*this);
        if (c.loads) {
            const auto [info, log] = Load();
            EXPECT_EQ(info.bAccepted, c.accepted);
            EXPECT_EQ(info.iStatus, c.status);
            EXPECT_NE(log.find(c.accepted ? " Addon 'Foo' accepted" : " Addon 'Foo' rejected"), std::string::npos);
        }
        {
            // Clean-up runs in every case, after the load where there is one, and the sentinel
            // must still be unchanged afterwards.
            CoutCapture log;
            removeUnusedAddonFiles(m_user);
        }
        if (!c.loads) {
            EXPECT_FALSE(QFileInfo(AddonTexturesFolder(m_user) + "evil.jpg").isSymLink());
        }
        ExpectSentinelUntouched();
    }
}

TEST_F(AddonPackagesTest, PathContainment)
{
    // The settings folder is a link to a folder outside the tree, so even a file directly inside
    // it counts as outside.
    QDir().mkpath(AddonTexturesFolder(m_user));
    QDir().mkpath(m_home.path() + "/elsewhere");
    ASSERT_EQ(::symlink(QFile::encodeName(m_home.path() + "/elsewhere").constData(),
                        QFile::encodeName(addons() + "settings").constData()),
              0);
    const QString t = AddonTexturesFolder(m_user);
    const struct
    {
        QString path;
        QString folder;
        bool inside;
    } cases[] = {
        {t + "a.dat", t, true},
        {t + "a.dat", addons(), false},
        {t + "../a.praddon", addons(), true},
        {t + "../../a.praddon", addons(), false},
        {"Addons/textures/a.dat", t, false},
        {t + "sub/a.dat", t, false},
        {AddonSettingsFolder(m_user) + "a.ini", AddonSettingsFolder(m_user), false},
        {m_sentinel, t, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddonPathInside(c.path, c.folder), c.inside) << c.path.toStdString();
}

} // namespace

TEST_F(AddonPackagesTest, AGapInTheFileListProtectsTheFilesAfterIt)
{
    WritePackage("Foo");
    const QString preset = AddonSettingsFolder(m_user) + "Foo_one.ini";
    const QString texture = AddonTexturesFolder(m_user) + "Foo_t.dat";
    // Entries 0, 1, 3 and 4; entry 2 has no "name2".
    WriteAddonBytes(addons() + "Foo.ini", "[General]\nAmount=5\nname0=" + QFile::encodeName(addons()) +
                                              "Foo.praddon\nname1=" + QFile::encodeName(AddonXmlFolder(m_user)) +
                                              "Foo.xml\nsize2=7\nname3=" + QFile::encodeName(preset) +
                                              "\nname4=" + QFile::encodeName(texture) + "\n");
    AddonFileList list;
    ASSERT_TRUE(ReadAddonFileList(addons() + "Foo.ini", list));
    ASSERT_EQ(list.entries.size(), 5);
    EXPECT_TRUE(list.entries[2].strName.isEmpty());
    EXPECT_EQ(list.entries[2].iSize, 7);
    EXPECT_EQ(list.entries[4].strName, texture);

    CoutCapture log;
    removeUnusedAddonFiles(m_user);
    for (const QString& path : {addons() + "Foo.praddon", AddonXmlFolder(m_user) + "Foo.xml", preset, texture})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(AddonPackagesTest, AHugeAmountReadsOnlyTheEntriesThatAreThere)
{
    ASSERT_TRUE(QDir().mkpath(addons()));
    // Amount far exceeds the keys present; entries stop after the last name found (index 6),
    // giving 7, while iAmount keeps the stated value.
    WriteAddonBytes(addons() + "L.ini", "[General]\nAmount=2000000000\nname0=a\nname6=b\n");
    AddonFileList list;
    ASSERT_TRUE(ReadAddonFileList(addons() + "L.ini", list));
    EXPECT_EQ(list.iAmount, 2000000000);
    ASSERT_EQ(list.entries.size(), 7);
    EXPECT_EQ(list.entries[6].strName, "b");
    // Fewer than the keys say: Amount decides.
    WriteAddonBytes(addons() + "L.ini", "[General]\nAmount=2\nname0=a\nname6=b\n");
    ASSERT_TRUE(ReadAddonFileList(addons() + "L.ini", list));
    EXPECT_EQ(list.entries.size(), 2);
}
