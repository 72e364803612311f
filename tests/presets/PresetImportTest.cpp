// Importing preset files: each file classified, the acceptable ones copied
// into the user folder as new user presets, and one message listing them all.
#include "PresetWindowFixture.h"

#include "app/HDRLastSettings.h"
#include "presets/PresetImportCheck.h"
#include "toolkit/GUI_LineEdit.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

namespace {
// A preset file of the given header lines and one operator group.
QString WriteIni(const QString& path, const QStringList& headerLines)
{
    // The parent folder is created so nested paths such as addon/... can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // Header lines, a blank line, then one operator section with a kernel key.
    file.write((headerLines.join("\n") + "\n\n[Operator_000000]\nKernel=MP_calcPixelTMfattal\n").toUtf8());
    return path;
}

// Version 1.16 build 3607 forms 11603607, the composite the import accepts.
const QStringList kCompleteHeader{"TimeStamp=7000", "DisplayName=Fremd", "Category=natural", "VersionFamily=20",
                                  "VersionMajor=1", "VersionMinor=16", "VersionBuild=3607"};

// The complete header with one key left out or given another value.
QStringList HeaderWith(const QString& key, const QString& value = QString())
{
    // A null value drops the key's line, e.g. HeaderWith("TimeStamp") has none; any other value
    // replaces it, as VersionMinor=17.
    QStringList lines;
    for (const QString& line : kCompleteHeader) {
        if (!line.startsWith(key + "="))
            lines << line;
        else if (!value.isNull())
            lines << key + "=" + value;
    }
    return lines;
}
} // namespace

TEST_F(PresetsDockTest, PresetImportClassifiesEachFile)
{
    WriteFactory("a", "Erste", "natural");
    WriteUser("000003", "Meins");
    // The dock is built after the files are written, so "Erste" and user preset 000003 count as
    // installed.
    auto dock = MakeDock();
    QTemporaryDir outside;
    const QString dir = outside.path() + "/";
    QStringList noVersionBuild = HeaderWith("VersionFamily", "19");
    noVersionBuild.removeIf([](const QString& line) { return line.startsWith("DisplayName=") || line.startsWith("VersionBuild="); });
    QStringList family19 = HeaderWith("VersionFamily", "19");
    family19.removeIf([](const QString& line) { return line.startsWith("DisplayName="); });
    QStringList lowerCase;
    for (const QString& line : kCompleteHeader)
        lowerCase << line.section('=', 0, 0).toLower() + "=" + line.section('=', 1);
    QStringList noStampNoCategory = HeaderWith("TimeStamp");
    noStampNoCategory.removeIf([](const QString& line) { return line.startsWith("Category="); });

    struct Case
    {
        const char* name;
        QString path;
        int result;
    };
    // A missing category wins over a missing time stamp. A non-numeric major is accepted, and so
    // is a header with no version keys. Family 19 without display name is incompatible, but
    // without build as well it is reported as missing its name. A name of an add-on's pattern
    // gives the add-on class unless the category is missing. Files that are missing or unreadable
    // end as no category.
    const Case cases[] = {
        {"complete", WriteIni(dir + "ok.ini", kCompleteHeader), ePresetImportable},
        {"no time stamp, no category", WriteIni(dir + "t.ini", noStampNoCategory), ePresetNoCategory},
        {"no time stamp", WriteIni(dir + "s.ini", HeaderWith("TimeStamp")), ePresetNoTimeStamp},
        {"no display name", WriteIni(dir + "d.ini", HeaderWith("DisplayName")), ePresetNoDisplayName},
        {"build 3608", WriteIni(dir + "b.ini", HeaderWith("VersionBuild", "3608")), ePresetIncompatible},
        {"minor 17", WriteIni(dir + "m.ini", HeaderWith("VersionMinor", "17")), ePresetIncompatible},
        {"major 2", WriteIni(dir + "j.ini", HeaderWith("VersionMajor", "2")), ePresetIncompatible},
        {"build beyond 32 bits", WriteIni(dir + "x.ini", HeaderWith("VersionBuild", "2147483647")),
         ePresetIncompatible},
        {"build far beyond 64 bits of the sum", WriteIni(dir + "y.ini", HeaderWith("VersionMajor", "9223372036854775807")),
         ePresetIncompatible},
        {"major no number", WriteIni(dir + "n.ini", HeaderWith("VersionMajor", "eins")), ePresetImportable},
        {"family 19 without display name", WriteIni(dir + "f.ini", family19), ePresetIncompatible},
        {"family 19 without display name and build", WriteIni(dir + "g.ini", noVersionBuild), ePresetNoDisplayName},
        {"without any version key", WriteIni(dir + "v.ini", kCompleteHeader.mid(0, 3)), ePresetImportable},
        {"add-on", WriteIni(dir + "addon/lumvexvideopp_va_x.ini", kCompleteHeader), ePresetOfAddon},
        {"add-on without category", WriteIni(dir + "pp_va_y.ini", HeaderWith("Category")), ePresetNoCategory},
        {"lower-case keys", WriteIni(dir + "l.ini", lowerCase), ePresetImportable},
        {"lower-case keys, build 3608", WriteIni(dir + "lb.ini", QStringList(lowerCase).replaceInStrings("3607", "3608")),
         ePresetIncompatible},
        {"factory preset", FactoryPath("lumvexvideopp_v2_a.ini"), ePresetAlreadyInstalled},
        {"user preset", UserPath("lumvexvideopp_vu_000003.ini"), ePresetAlreadyInstalled},
        {"no file", dir + "missing.ini", ePresetNoCategory},
        {"not an ini file", WriteIni(dir + "bin.ini", {QString::fromLatin1("\x01\x02\xff")}), ePresetNoCategory},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dock->importPresetFile(c.path), c.result) << c.name;
    // Classifying writes nothing.
    EXPECT_EQ(QDir(m_home.UserFolder()).entryList(QDir::Files), QStringList{"lumvexvideopp_vu_000003.ini"});
}

TEST_F(PresetsDockTest, PresetImportCompositeVersionIsFormedIn64Bits)
{
    // 1·10^7 + 16·10^5 + 3607 = 10000000 + 1600000 + 3607 = 11603607.
    EXPECT_EQ(PresetCompositeVersion(1, 16, 3607), 11603607);
    // A build at the 32-bit maximum passes through unchanged.
    EXPECT_EQ(PresetCompositeVersion(0, 0, 2147483647), 2147483647);
    EXPECT_GT(PresetCompositeVersion(1, 16, 2147483647), 11603607);
    // The extremes keep their order: the largest major comes out greater and the smallest
    // negative, with no wrap.
    EXPECT_GT(PresetCompositeVersion(std::numeric_limits<qint64>::max(), 0, 0), 11603607);
    EXPECT_LT(PresetCompositeVersion(std::numeric_limits<qint64>::min(), 0, 0), 0);
}

namespace {
class PresetImport : public PresetWindowFixture
{
protected:
    QString Outside(const QString& name) const { return m_outside.path() + "/" + name; }
    // Text of the first message box, or an empty string if none was shown.
    QString Message() const
    {
        for (const GUI::SDialogRequest& request : dialogs.requests) {
            if (request.kind == GUI::EDialogKind::MessageBox)
                return request.text;
        }
        return QString();
    }
    // The import shows one summary box; this counts them.
    int MessageCount() const
    {
        return int(std::count_if(dialogs.requests.begin(), dialogs.requests.end(),
                                 [](const GUI::SDialogRequest& r) { return r.kind == GUI::EDialogKind::MessageBox; }));
    }
    QTemporaryDir m_outside;
};
} // namespace

TEST_F(PresetImport, OneFileOfEachClassOnlyTheImportableOneBecomesAUserPreset)
{
    // Sizes that let the preset list scroll, for the scroll check at the end.
    m_window->resize(1200, 900);
    dock->resize(332, 700);
    const QString faulty = WriteIni(Outside("d.ini"), HeaderWith("TimeStamp"));
    const QString incompatible = WriteIni(Outside("c.ini"), HeaderWith("VersionMinor", "17"));
    const QString fresh = Write(Outside("a.ini"), "Neu", "natural", "", "MP_calcPixelTMfattal", 0.5f, 5000);
    // Same header as the factory preset "Erste", so it counts as already present.
    const QString existing = Write(Outside("b.ini"), "Erste", "natural"); // the factory preset's header
    const QString addon = WriteIni(Outside("pp_va_e.ini"), kCompleteHeader);
    // Files are given in another order than the message lists them; the message groups them by
    // class.
    dialogs.QueuePaths({faulty, addon, incompatible, fresh, existing});
    Invoke("importButtonClicked");

    ASSERT_GE(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::OpenFiles);
    EXPECT_EQ(dialogs.requests[0].title, "Presets importieren");
    EXPECT_EQ(dialogs.requests[0].filter, "ini (*.ini)");
    EXPECT_EQ(dialogs.requests[0].selectedFilter, "ini (*.ini)");

    // The copy is named with the user prefix and the first free six-digit number.
    const QString copy = UserPath("lumvexvideopp_vu_000000.ini");
    EXPECT_EQ(QDir(m_home.UserFolder()).entryList({"*.ini"}, QDir::Files).filter("lumvexvideopp_"),
              QStringList{"lumvexvideopp_vu_000000.ini"});
    // The copy matches the source byte for byte.
    EXPECT_EQ(Bytes(copy), Bytes(fresh));
    ASSERT_EQ(dock->m_PresetGroupBoxes.size(), 3u);
    HDRPresetGroupBox* box = dock->presetGroupBox(2);
    EXPECT_EQ(box->m_pPostProcessing->filePath(), copy);
    EXPECT_EQ(box->title(), "Neu");
    EXPECT_TRUE(box->m_bVisible);
    // The imported preset becomes the active one.
    EXPECT_EQ(m_window->m_pPostProcessing, box->m_pPostProcessing);
    const QScrollBar* bar = dock->m_pPresetScrollArea->verticalScrollBar();
    // The list is scrolled to its end, where the new box is added.
    EXPECT_EQ(bar->value(), bar->maximum());

    EXPECT_EQ(MessageCount(), 1);
    // Imported files are in green and every other class in red, in the order imported, present,
    // incompatible, faulty, add-on; sections are joined by two line breaks.
    EXPECT_EQ(Message(), "<font color=\"#5fbf5f\">Importierte Presets:<br/> - a.ini</font><br/><br/>"
                         "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - b.ini</font><br/><br/>"
                         "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> -  c.ini</font><br/><br/>"
                         "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - d.ini</font><br/><br/>"
                         "<font color=\"#bf5f5f\">Zu Addons gehörende Presets:<br/> - pp_va_e.ini</font>");
    EXPECT_EQ(dialogs.requests.back().title, "Preset Import Messagetitle");
    // Counter and event grow once per import that adds a preset.
    EXPECT_EQ(Counter("m_iPresetsImported"), 1);
    EXPECT_EQ(events.events.count("0603_PresetImport"), 1);
}

TEST_F(PresetImport, TheSameFileTwiceImportsOnceAndAnOnlyNaturalListSwitchesToUser)
{
    dock->m_FilterButtons[2]->click(); // "Natürlich"
    ASSERT_TRUE(dock->m_FilterButtons[2]->isChecked());
    // An exported preset: the category of a user preset.
    const QString fresh = Write(Outside("a.ini"), "Neu", "user", "", "MP_calcPixelTMfattal", 0.5f, 5000);
    // The second time, the first copy already exists, so it is listed as present.
    dialogs.QueuePaths({fresh, fresh});
    Invoke("importButtonClicked");

    EXPECT_EQ(Message(), "<font color=\"#5fbf5f\">Importierte Presets:<br/> - a.ini</font><br/><br/>"
                         "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - a.ini</font>");
    EXPECT_EQ(dock->m_PresetGroupBoxes.size(), 3u);
    // The new preset's category is "user"; with only "natural" checked it would be hidden, so the
    // filter switches to user.
    EXPECT_TRUE(dock->m_FilterButtons[1]->isChecked());
    EXPECT_FALSE(dock->m_FilterButtons[2]->isChecked());
    EXPECT_EQ(VisibleTitles(*dock), QStringList{"Neu"});
}

TEST_F(PresetImport, AFileOfBackslashesIsNamedAfterItsLastPart)
{
    const QString fresh = Write(Outside("a.ini"), "Neu", "natural", "", "MP_calcPixelTMfattal", 0.5f, 5000);
    const QString faulty = WriteIni(Outside("d.ini"), HeaderWith("Category"));
    // The message names it d.ini, the last part after the backslashes.
    dialogs.QueuePaths({QString(faulty).replace('/', '\\'), fresh});
    Invoke("importButtonClicked");
    // The first is read through its mended path, so it is classified, not missing.
    EXPECT_EQ(Message(), "<font color=\"#5fbf5f\">Importierte Presets:<br/> - a.ini</font><br/><br/>"
                         "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - d.ini</font>");
}

TEST_F(PresetImport, CancellingShowsNoMessage)
{
    // No path is queued, so the file dialog is cancelled: no message, no box, no counter.
    Invoke("importButtonClicked");
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::OpenFiles);
    EXPECT_EQ(dock->m_PresetGroupBoxes.size(), 2u);
    EXPECT_EQ(Counter("m_iPresetsImported"), 0);
}

TEST_F(PresetImport, ACopyThatCannotBeWrittenAddsNoBoxAndIsListedAsFaulty)
{
    const QString fresh = Write(Outside("a.ini"), "Neu", "natural", "", "MP_calcPixelTMfattal", 0.5f, 5000);
    // The user folder becomes a place where no file can be made, even by root.
    const QString folder = m_home.Path() + "/ZavaveRudiz 1";
    // The folder is replaced by a link to /proc/self, where creating a file fails.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile::link("/proc/self", folder));
    dialogs.QueuePaths({fresh});
    Invoke("importButtonClicked");
    // The link is removed right after the run so the checks and teardown see no link.
    QFile::remove(folder);

    // A copy that cannot be written is listed as faulty and adds no box.
    EXPECT_EQ(Message(), "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - a.ini</font>");
    EXPECT_EQ(dock->m_PresetGroupBoxes.size(), 2u);
    EXPECT_EQ(Counter("m_iPresetsImported"), 0);
}

TEST_F(PresetImport, StartsInThePresetsFolderWhileTheOptionsNameAResultsFolder)
{
    // The last dialog path names a file in m_outside, so without a results folder the dialog
    // starts in that file's folder.
    HDRLastSettings::setLastSetting(Outside("x.ini"), "lastDialogPath", true);
    QTemporaryDir results;
    QTemporaryDir presets;
    struct Case
    {
        QString results;
        QString start;
    };
    // With a results folder set, the dialog starts in the presets folder from path field 4
    // instead.
    const Case cases[] = {{"", m_outside.path()}, {results.path(), presets.path()}};
    for (const Case& c : cases) {
        m_window->m_pOptionsWindow->m_pPathLineEdit[3]->setText(c.results);
        m_window->m_pOptionsWindow->m_pPathLineEdit[4]->setText(presets.path());
        dialogs.requests.clear();
        Invoke("importButtonClicked");
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].startPath, c.start) << c.results.toStdString();
    }
}
