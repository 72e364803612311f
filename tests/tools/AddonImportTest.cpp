// Import and removal of add-on packages on real files in a temporary home,
// the file lists they write and read, the start-up loading that follows, and
// the information text. Hostile descriptors and lists must never write or
// delete anything outside "Addons/".
#include "tools/AddonImport.h"
#include "tools/AddonInformationText.h"
#include "tools/AddonPackages.h"
#include "tools/AddonRemoval.h"

#include "tests/common/AddonPackageFiles.h"
#include "tests/common/CoutCapture.h"
#include "tests/common/SwitchableFolder.h"
#include "tests/common/TempHome.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

namespace {

// Fixture that builds a temporary home holding a per-user folder and a package source folder. It
// plants two sentinel files with known content and a fixed modification time, and it wraps import,
// removal and start-up loading so each of them runs with standard output captured.
class AddonImportTest : public ::testing::Test
{
public:
    // Public: the tables of cases reach the fixture through a reference.
    void SetUp() override
    {
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_user = m_home.UserFolder();
        // Package sources sit under download/Foo in the home, outside the per-user folder, so
        // every import copies files across folders.
        m_package = m_home.Path() + "/download/Foo";
        // Files a hostile package aims at: one in the per-user folder beside
        // "Addons/", one in the home folder.
        for (const QString& path : {m_user + "sentinel.txt", m_home.Path() + "/.profile"}) {
            ASSERT_TRUE(WriteAddonTestFile(path, "keep " + QFile::encodeName(path)));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // A fixed old modification time lets ExpectSentinelsUntouched tell a rewrite with
            // identical bytes apart from no write at all.
            ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2020, 5, 4), QTime(3, 2, 1)), QFileDevice::FileModificationTime));
        }
    }

    // These are the four destination folders an import fills, each derived from the per-user
    // folder.
    QString Addons() const { return AddonFolder(m_user); }
    QString Xml() const { return AddonXmlFolder(m_user); }
    QString Settings() const { return AddonSettingsFolder(m_user); }
    QString Textures() const { return AddonTexturesFolder(m_user); }

    SAddonImportResult Import(const QString& descriptor)
    {
        // The capture keeps the import's log out of the test output; Remove hands the captured
        // text back only when a string is passed in.
        CoutCapture quiet;
        return ImportAddonPackage(descriptor, m_user);
    }
    SAddonRemoveResult Remove(const QString& packageFile, std::string* log = nullptr)
    {
        CoutCapture capture;
        SAddonRemoveResult result = RemoveAddonPackage(packageFile, m_user);
        if (log)
            *log = capture.Text();
        return result;
    }
    // Replays a program start in this order: clean-up first, then loading. Each test installs at
    // most one package, so slot 0 holds it if there is one.
    SAddonInfo LoadFirstSlot()
    {
        AddonTable table;
        CoutCapture quiet;
        removeUnusedAddonFiles(m_user);
        AddonLoadAllInformation(m_user, table);
        return table[0];
    }
    void ExpectSentinelsUntouched() const
    {
        for (const QString& path : {m_user + "sentinel.txt", m_home.Path() + "/.profile"}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            EXPECT_EQ(file.readAll(), "keep " + QFile::encodeName(path));
            EXPECT_EQ(QFileInfo(path).lastModified(), QDateTime(QDate(2020, 5, 4), QTime(3, 2, 1)));
        }
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file compares as an empty array, so a missing copy matches a
        // missing source but not an existing one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempHome m_home;
    QString m_user;
    QString m_package;
};

TEST_F(AddonImportTest, AGoodPackageLandsInTheFourFoldersWithItsList)
{
    const QString descriptor = WriteAddonTestPackage(m_package, "Foo");
    const SAddonImportResult result = Import(descriptor);
    EXPECT_EQ(result.eOutcome, EAddonImportOutcome::Installed);
    EXPECT_TRUE(result.failedFiles.isEmpty());
    EXPECT_EQ(result.strPackageFile, "Foo.praddon");
    EXPECT_EQ(result.info.strName, "Foo");

    // The install copies seven files in a fixed order: descriptor, catalogue, two presets, three
    // textures. The source list below pairs each destination with the file it came from.
    const QStringList expected{Addons() + "Foo.praddon", Xml() + "Foo.xml",       Settings() + "Foo_a.ini",
                               Settings() + "Foo_b.ini", Textures() + "Foo_1.dat", Textures() + "Foo_2.dat",
                               Textures() + "Foo_3.dat"};
    const QStringList sources{descriptor,
                              m_package + "/xml/Foo.xml",
                              m_package + "/presets/Foo_a.ini",
                              m_package + "/presets/Foo_b.ini",
                              m_package + "/textures/Foo_1.dat",
                              m_package + "/textures/Foo_2.dat",
                              m_package + "/textures/Foo_3.dat"};
    AddonFileList list;
    ASSERT_TRUE(ReadAddonFileList(Addons() + "Foo.ini", list));
    EXPECT_EQ(list.iAmount, 7);
    ASSERT_EQ(list.entries.size(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const SAddonFileEntry& e = list.entries[i];
        EXPECT_EQ(e.strName, expected[i]);
        EXPECT_EQ(Bytes(expected[i]), Bytes(sources[i]));
        EXPECT_TRUE(e.bHasSize);
        EXPECT_EQ(e.iSize, qint32(QFileInfo(sources[i]).size()));
        // Entries 0 and 1 (descriptor and catalogue) carry remove=true. The presets at 2 and 3
        // skip the size check, so an edited preset does not get the package refused at the next
        // start.
        EXPECT_EQ(e.bRemove, i < 2);
        EXPECT_EQ(e.bCheckSize, i != 2 && i != 3);
    }
    EXPECT_FALSE(QFileInfo::exists(Settings() + "readme.txt"));

    // The next start keeps every file and accepts the package.
    const SAddonInfo info = LoadFirstSlot();
    EXPECT_TRUE(info.bAccepted);
    EXPECT_EQ(info.iStatus, 0);
    for (const QString& path : expected)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    ExpectSentinelsUntouched();
}

TEST_F(AddonImportTest, AnotherFamilyIdOrNewerVersionIsRefusedBeforeAnythingIsWritten)
{
    struct Case
    {
        const char* what;
        AddonDescriptorKeys keys;
        EAddonImportOutcome outcome;
    };
    // Each case starts with empty add-on and package folders. Exists(Addons()) may become true
    // only for Installed, which proves that a refusal comes before any write. A large build number
    // such as 200000 still counts as newer than the program's 1.16.3607 when the minor version is
    // 15.
    const Case cases[] = {
        {"family 21", {{"Addon/family", "21"}}, EAddonImportOutcome::Incompatible},
        {"another id", {{"Addon/hash", "700301"}}, EAddonImportOutcome::Incompatible},
        // The family is refused before the version is looked at.
        {"family 21 and newer", {{"Addon/family", "21"}, {"Addon/buildversion", "3608"}},
         EAddonImportOutcome::Incompatible},
        {"1.16.3608", {{"Addon/buildversion", "3608"}}, EAddonImportOutcome::NeedsNewerProgram},
        {"1.15.200000", {{"Addon/minorversion", "15"}, {"Addon/buildversion", "200000"}},
         EAddonImportOutcome::NeedsNewerProgram},
        {"0.99.99999", {{"Addon/majorversion", "0"}, {"Addon/minorversion", "99"}, {"Addon/buildversion", "99999"}},
         EAddonImportOutcome::Installed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Addons()).removeRecursively();
        QDir(m_package).removeRecursively();
        const SAddonImportResult result = Import(WriteAddonTestPackage(m_package, "Foo", c.keys));
        EXPECT_EQ(result.eOutcome, c.outcome);
        EXPECT_EQ(QFileInfo::exists(Addons()), c.outcome == EAddonImportOutcome::Installed);
    }
    // A missing descriptor reads as the reset record.
    EXPECT_EQ(Import(m_package + "/Missing.praddon").eOutcome, EAddonImportOutcome::Incompatible);
    // Backslashes of a path are separators.
    QDir(Addons()).removeRecursively();
    QString windowsStyle = WriteAddonTestPackage(m_package, "Foo");
    // Every separator of the descriptor path becomes a backslash; the import must still find the
    // package folder and the catalogue beside it.
    windowsStyle.replace('/', '\\');
    EXPECT_EQ(Import(windowsStyle).eOutcome, EAddonImportOutcome::Installed);
    EXPECT_TRUE(QFileInfo::exists(Xml() + "Foo.xml"));
}

TEST_F(AddonImportTest, HostileOrDamagedDescriptorsWriteAndDeleteNothing)
{
    struct Case
    {
        const char* what;
        std::function<QString(AddonImportTest&)> write; // returns the descriptor to import
        EAddonImportOutcome outcome;
    };
    // keys makes a case that changes descriptor keys. bytes writes a normal package and then
    // overwrites its descriptor with raw content.
    const auto keys = [](AddonDescriptorKeys changes) {
        return [changes](AddonImportTest& t) { return WriteAddonTestPackage(t.m_package, "Foo", changes); };
    };
    const auto bytes = [](QByteArray content) {
        return [content](AddonImportTest& t) {
            WriteAddonTestPackage(t.m_package, "Foo");
            WriteAddonTestFile(t.m_package + "/Foo.praddon", content);
            return t.m_package + "/Foo.praddon";
        };
    };
    const Case cases[] = {
        {"catalogue climbing to the per-user folder", keys({{"Addon/ppxml", "../../sentinel.txt"}}),
         EAddonImportOutcome::InvalidPaths},
        {"catalogue climbing to the home folder", keys({{"Addon/ppxml", "../../../.profile"}}),
         EAddonImportOutcome::InvalidPaths},
        {"absolute catalogue", keys({{"Addon/ppxml", m_home.Path() + "/.profile"}}), EAddonImportOutcome::InvalidPaths},
        {"catalogue in a sub-folder", keys({{"Addon/ppxml", "a/b.xml"}}), EAddonImportOutcome::InvalidPaths},
        {"catalogue with a backslash", keys({{"Addon/ppxml", "a\\b.xml"}}), EAddonImportOutcome::InvalidPaths},
        {"preset prefix with a slash", keys({{"Addon/presets", "../Foo_"}}), EAddonImportOutcome::InvalidPaths},
        {"preset prefix ..", keys({{"Addon/presets", ".."}}), EAddonImportOutcome::InvalidPaths},
        {"preset folder above the package", keys({{"Addon/settings", "../.."}}), EAddonImportOutcome::InvalidPaths},
        {"absolute texture folder", keys({{"Addon/textures", m_package + "/textures"}}),
         EAddonImportOutcome::InvalidPaths},
        {"catalogue folder above the package", keys({{"Addon/xml", "xml/../../Other"}}),
         EAddonImportOutcome::InvalidPaths},
        {"catalogue folder linked out of the add-on tree",
         [](AddonImportTest& t) {
             // The xml destination folder is replaced by a link to the home folder, so a catalogue
             // named ".profile" would land on the sentinel if the import followed the link.
             QDir().mkpath(t.Addons());
             EXPECT_EQ(::symlink(QFile::encodeName(t.m_home.Path()).constData(),
                                 QFile::encodeName(t.Addons() + "xml").constData()),
                       0);
             return WriteAddonTestPackage(t.m_package, "Foo", {{"Addon/ppxml", ".profile"}});
         },
         EAddonImportOutcome::InvalidPaths},
        {"binary junk", bytes(QByteArray("\0\xff[Addon]\x01=\n\x80" "family=20", 22)), EAddonImportOutcome::Incompatible},
        {"empty file", bytes(QByteArray()), EAddonImportOutcome::Incompatible},
        {"truncated line",
         bytes("[Addon]\nfamily=20\nmajorversion=1\nminorversion=16\nbuildversion=3607\nppxml=Foo.xml\nhash=70"),
         EAddonImportOutcome::Incompatible},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the link left by the previous case before the folders are emptied.
        QFile::remove(Addons() + "xml");
        QDir(Addons()).removeRecursively();
        QDir(m_package).removeRecursively();
        const QString descriptor = c.write(*this);
        const SAddonImportResult result = Import(descriptor);
        EXPECT_EQ(result.eOutcome, c.outcome);
        // No case may leave a list or a descriptor behind, nor put a catalogue into the home
        // folder that the link case points at.
        EXPECT_FALSE(QFileInfo::exists(Addons() + "Foo.ini"));
        EXPECT_FALSE(QFileInfo::exists(Addons() + "Foo.praddon"));
        EXPECT_FALSE(QFileInfo::exists(m_home.Path() + "/Foo.xml"));
        ExpectSentinelsUntouched();
    }
}

TEST_F(AddonImportTest, AMissingCatalogueIsReportedAndTheListStillWritten)
{
    const QString descriptor = WriteAddonTestPackage(m_package, "Foo");
    QFile::remove(m_package + "/xml/Foo.xml");
    const SAddonImportResult result = Import(descriptor);
    EXPECT_EQ(result.eOutcome, EAddonImportOutcome::Incomplete);
    // With the catalogue gone, the list still records its destination with size 0, so a later
    // removal can find and delete whatever did arrive.
    EXPECT_EQ(result.failedFiles, QStringList{m_package + "/xml/Foo.xml"});
    AddonFileList list;
    ASSERT_TRUE(ReadAddonFileList(Addons() + "Foo.ini", list));
    ASSERT_EQ(list.entries.size(), 7);
    EXPECT_EQ(list.entries[1].strName, Xml() + "Foo.xml");
    EXPECT_EQ(list.entries[1].iSize, 0);
    // The list lets a removal clean up what did arrive.
    EXPECT_TRUE(Remove("Foo.praddon").bComplete);
    EXPECT_FALSE(QFileInfo::exists(Addons() + "Foo.praddon"));
    EXPECT_FALSE(QFileInfo::exists(Addons() + "Foo.ini"));
}

TEST_F(AddonImportTest, APresetThatCannotBeCopiedIsReported)
{
    // A read-only settings folder makes both preset copies fail while the textures still copy.
    SwitchableFolder settings(Settings());
    if (!settings.Usable())
        GTEST_SKIP() << "no folder can be made read-only for root here";
    ASSERT_TRUE(settings.SetWritable(false));
    const SAddonImportResult result = Import(WriteAddonTestPackage(m_package, "Foo"));
    EXPECT_EQ(result.eOutcome, EAddonImportOutcome::Incomplete);
    EXPECT_EQ(result.failedFiles, (QStringList{m_package + "/presets/Foo_a.ini", m_package + "/presets/Foo_b.ini"}));
    AddonFileList list;
    ASSERT_TRUE(ReadAddonFileList(Addons() + "Foo.ini", list));
    ASSERT_EQ(list.entries.size(), 7);
    // A failed copy records size 0; a copied texture records its real 100 bytes.
    EXPECT_EQ(list.entries[2].iSize, 0);
    EXPECT_EQ(list.entries[4].iSize, 100);
}

TEST_F(AddonImportTest, APackageWithoutCatalogueNamesTheCatalogueFolder)
{
    // An empty catalogue key makes entry 1 of the list name the xml folder itself with remove set.
    // Removal must then leave that folder and the unrelated Other.xml in place and log no skip.
    const QString descriptor = WriteAddonTestPackage(m_package, "Foo", {{"Addon/ppxml", ""}});
    QDir().mkpath(Xml());
    WriteAddonTestFile(Xml() + "Other.xml", "<other/>");
    const SAddonImportResult result = Import(descriptor);
    EXPECT_EQ(result.eOutcome, EAddonImportOutcome::Installed);
    AddonFileList list;
    ASSERT_TRUE(ReadAddonFileList(Addons() + "Foo.ini", list));
    ASSERT_EQ(list.entries.size(), 7);
    EXPECT_EQ(list.entries[1].strName, Xml());
    EXPECT_EQ(list.entries[1].iSize, 0);
    EXPECT_TRUE(list.entries[1].bRemove);
    EXPECT_TRUE(list.entries[1].bCheckSize);
    EXPECT_TRUE(LoadFirstSlot().bAccepted);

    std::string log;
    EXPECT_TRUE(Remove("Foo.praddon", &log).bComplete);
    EXPECT_TRUE(QFileInfo(Xml()).isDir());
    EXPECT_EQ(Bytes(Xml() + "Other.xml"), "<other/>");
    EXPECT_EQ(log.find("Skipping"), std::string::npos) << log;
}

TEST_F(AddonImportTest, ImportingTwiceReplacesTheCopiesAndTheList)
{
    const QString descriptor = WriteAddonTestPackage(m_package, "Foo");
    ASSERT_EQ(Import(descriptor).eOutcome, EAddonImportOutcome::Installed);
    // The second import sees one rewritten texture and one deleted texture. The list shrinks to 6
    // entries, and entry 4 records the new 7 bytes.
    WriteAddonTestFile(m_package + "/textures/Foo_1.dat", QByteArray(7, 'n'));
    QFile::remove(m_package + "/textures/Foo_3.dat");
    ASSERT_EQ(Import(descriptor).eOutcome, EAddonImportOutcome::Installed);
    AddonFileList list;
    ASSERT_TRUE(ReadAddonFileList(Addons() + "Foo.ini", list));
    EXPECT_EQ(list.iAmount, 6);
    EXPECT_EQ(list.entries[4].iSize, 7);
    EXPECT_EQ(Bytes(Textures() + "Foo_1.dat"), QByteArray(7, 'n'));
    // Importing the installed descriptor itself keeps it.
    ASSERT_EQ(Import(Addons() + "Foo.praddon").eOutcome, EAddonImportOutcome::Installed);
    EXPECT_EQ(Bytes(Addons() + "Foo.praddon"), Bytes(descriptor));
}

TEST_F(AddonImportTest, AFailedListWriteLeavesTheEarlierListWhole)
{
    // A read-only Addons folder stops the new list from being written. The list shows up as the
    // last failed file. The old list bytes and the folder's file names must be unchanged, so no
    // partial or temporary list is left behind.
    SwitchableFolder addons(Addons());
    if (!addons.Usable())
        GTEST_SKIP() << "no folder can be made read-only for root here";
    const QString descriptor = WriteAddonTestPackage(m_package, "Foo");
    ASSERT_EQ(Import(descriptor).eOutcome, EAddonImportOutcome::Installed);
    const QByteArray before = Bytes(Addons() + "Foo.ini");
    ASSERT_FALSE(before.isEmpty());
    const QStringList filesBefore = QDir(Addons()).entryList(QDir::Files, QDir::Name);

    ASSERT_TRUE(addons.SetWritable(false));
    WriteAddonTestFile(m_package + "/textures/Foo_1.dat", QByteArray(7, 'n'));
    const SAddonImportResult result = Import(descriptor);
    // Write access comes back before any expectation, so the temporary home can still be deleted
    // when a check fails.
    ASSERT_TRUE(addons.SetWritable(true));
    EXPECT_EQ(result.eOutcome, EAddonImportOutcome::Incomplete);
    ASSERT_FALSE(result.failedFiles.isEmpty());
    EXPECT_EQ(result.failedFiles.last(), Addons() + "Foo.ini");
    EXPECT_EQ(Bytes(Addons() + "Foo.ini"), before);
    EXPECT_EQ(QDir(Addons()).entryList(QDir::Files, QDir::Name), filesBefore);
}

TEST_F(AddonImportTest, RemovalDeletesDescriptorCatalogueAndListOnly)
{
    // Removal deletes the list and the entries flagged remove, that is descriptor and catalogue;
    // presets and textures wait for the clean-up at the next start.
    ASSERT_EQ(Import(WriteAddonTestPackage(m_package, "Foo")).eOutcome, EAddonImportOutcome::Installed);
    std::string log;
    const SAddonRemoveResult result = Remove("Foo.praddon", &log);
    EXPECT_TRUE(result.bComplete);
    EXPECT_TRUE(result.remaining.isEmpty());
    for (const QString& gone : {Addons() + "Foo.praddon", Xml() + "Foo.xml", Addons() + "Foo.ini"})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    for (const QString& kept : {Settings() + "Foo_a.ini", Textures() + "Foo_3.dat"})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    EXPECT_NE(log.find(" Removing: " + (Xml() + "Foo.xml").toStdString()), std::string::npos) << log;

    // The next start's clean-up takes the rest and the emptied folders.
    LoadFirstSlot();
    EXPECT_FALSE(QFileInfo::exists(Addons()));
    ExpectSentinelsUntouched();
}

TEST_F(AddonImportTest, RemovalsThatCannotFinishSayWhatStayed)
{
    struct Case
    {
        const char* what;
        std::function<void(AddonImportTest&)> change;
        QStringList remaining; // relative to the per-user folder
        QStringList kept;      // files that must still exist
    };
    // list replaces Foo.ini after a normal install with a hand-written [General] section whose
    // names are absolute paths.
    const auto list = [](const QByteArray& body) {
        return [body](AddonImportTest& t) { WriteAddonTestFile(t.Addons() + "Foo.ini", "[General]\n" + body); };
    };
    const QByteArray user = QFile::encodeName(m_user);
    // With amount 0 or no list at all, removal finds no entries and reports the descriptor (and
    // the list, if present) as remaining. An entry outside the add-on tree, a catalogue entry
    // naming a preset, or an entry climbing out through ".." is skipped with a log line, and the
    // removal still counts as complete.
    const Case cases[] = {
        {"amount 0", list("Amount=0\nname0=" + user + "Addons/Foo.praddon\nremove0=true\n"),
         {"Addons/Foo.praddon", "Addons/Foo.ini"}, {"Addons/Foo.praddon", "Addons/Foo.ini", "Addons/xml/Foo.xml"}},
        {"no list", [](AddonImportTest& t) { QFile::remove(t.Addons() + "Foo.ini"); }, {"Addons/Foo.praddon"},
         {"Addons/Foo.praddon", "Addons/xml/Foo.xml"}},
        {"entry outside the add-on tree",
         list("Amount=2\nname0=" + user + "sentinel.txt\nremove0=true\nname1=" + user
              + "Addons/xml/Foo.xml\nremove1=true\n"),
         {}, {"sentinel.txt", "Addons/Foo.praddon"}},
        {"catalogue entry naming a preset",
         list("Amount=2\nname0=" + user + "Addons/Foo.praddon\nremove0=true\nname1=" + user
              + "Addons/settings/Foo_a.ini\nremove1=true\n"),
         {}, {"Addons/settings/Foo_a.ini", "Addons/xml/Foo.xml"}},
        {"climbing catalogue entry",
         list("Amount=2\nname0=" + user + "Addons/Foo.praddon\nremove0=true\nname1=" + user
              + "Addons/xml/../../sentinel.txt\nremove1=true\n"),
         {}, {"sentinel.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Addons()).removeRecursively();
        ASSERT_EQ(Import(WriteAddonTestPackage(m_package, "Foo")).eOutcome, EAddonImportOutcome::Installed);
        c.change(*this);
        std::string log;
        const SAddonRemoveResult result = Remove("Foo.praddon", &log);
        QStringList remaining;
        for (const QString& path : c.remaining)
            remaining << m_user + path;
        // bComplete is true exactly when nothing remains.
        EXPECT_EQ(result.bComplete, remaining.isEmpty());
        EXPECT_EQ(result.remaining, remaining);
        for (const QString& path : c.kept)
            EXPECT_TRUE(QFileInfo::exists(m_user + path)) << path.toStdString();
        // Only the cases that skip an entry must log the skip line.
        if (c.remaining.isEmpty()) {
            EXPECT_NE(log.find(" Skipping outside the add-on folder: "), std::string::npos) << log;
        }
        ExpectSentinelsUntouched();
    }
}

TEST_F(AddonImportTest, ARemovalThatCannotDeleteTheCatalogueNamesIt)
{
    // With the xml folder read-only the catalogue cannot be deleted. Removal still deletes the
    // descriptor and the list, and it names only the catalogue as remaining.
    SwitchableFolder xml(Xml());
    if (!xml.Usable())
        GTEST_SKIP() << "no folder can be made read-only for root here";
    ASSERT_EQ(Import(WriteAddonTestPackage(m_package, "Foo")).eOutcome, EAddonImportOutcome::Installed);
    ASSERT_TRUE(xml.SetWritable(false));
    const SAddonRemoveResult result = Remove("Foo.praddon");
    ASSERT_TRUE(xml.SetWritable(true));
    EXPECT_FALSE(result.bComplete);
    EXPECT_EQ(result.remaining, QStringList{Xml() + "Foo.xml"});
    EXPECT_TRUE(QFileInfo::exists(Xml() + "Foo.xml"));
    EXPECT_FALSE(QFileInfo::exists(Addons() + "Foo.praddon"));
    EXPECT_FALSE(QFileInfo::exists(Addons() + "Foo.ini"));
}

TEST_F(AddonImportTest, InformationTextListsTheTableThenWhatWaitsForARestart)
{
    AddonTable table;
    // slot fills one table entry. The expected text shows that status 1 adds the required program
    // version and status 2 reports changed files. An unaccepted slot with status 0, like
    // "Invisible", appears neither in the text nor in the count of 4.
    const auto slot = [&table](int i, const char* name, bool accepted, int status) {
        table[size_t(i)].strName = name;
        table[size_t(i)].bAccepted = accepted;
        table[size_t(i)].iStatus = status;
    };
    // An empty table and empty lists give one fixed message.
    EXPECT_EQ(AddonInformationText(table, {}, {}), "Es konnten keine importierten Addons gefunden werden.");
    slot(0, "Foo", true, 0);
    slot(1, "Old", false, 1);
    slot(2, "Invisible", false, 0);
    slot(3, "Changed", false, 2);
    slot(127, "<b>x</b>", true, 0);
    const QString display = AddonProgramDisplayName();
    // Names from the table and from both lists are HTML-escaped, and so is the program's display
    // name. After the restart heading the second argument is listed in green and the third in red.
    const QString text = AddonInformationText(table, {"New.praddon", "A<i>.praddon"}, {"Foo.praddon"});
    EXPECT_EQ(text, "<font color=\"#5fbf5f\">Addon -> Foo -  aktiv</font><br/><br/>"
                    "<font color=\"#bf5f5f\">Addon -> Old -  deaktiviert - erfordert "
                        + display.toHtmlEscaped() + " V1.16.03607</font><br/><br/>"
                    "<font color=\"#bf5f5f\">Addon -> Changed -  deaktiviert - veränderte Dateien wurden "
                    "festgestellt.</font><br/><br/>"
                    "<font color=\"#5fbf5f\">Addon -> &lt;b&gt;x&lt;/b&gt; -  aktiv</font><br/><br/>"
                    "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
                    "<font color=\"#5fbf5f\">New.praddon - Aktivierung</font><br/><br/>"
                    "<font color=\"#5fbf5f\">A&lt;i&gt;.praddon - Aktivierung</font><br/><br/>"
                    "<font color=\"#bf5f5f\">Foo.praddon - Deaktivierung</font><br/><br/>");
    QTextDocument shown;
    shown.setHtml(text);
    // HTML shows the two blanks as one.
    EXPECT_TRUE(shown.toPlainText().contains("Addon -> <b>x</b> - aktiv")) << shown.toPlainText().toStdString();
    EXPECT_EQ(AddonShownCount(table), 4);
    // Only the lists: the restart part alone.
    EXPECT_EQ(AddonInformationText(AddonTable{}, {}, {"Foo.praddon"}),
              "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
              "<font color=\"#bf5f5f\">Foo.praddon - Deaktivierung</font><br/><br/>");
}

} // namespace
