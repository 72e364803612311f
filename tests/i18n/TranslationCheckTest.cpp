// The check that keeps every text translated, run over small fixture trees.
#include "FixtureTree.h"

#include "i18n/TranslationRules.h"

#include <gtest/gtest.h>

namespace {
const QByteArray kCode = R"(#include <QCoreApplication>
QString a() { return QCoreApplication::translate("Fixture", "Zeit %1"); }
QString b() { return QCoreApplication::translate("Fixture", "Startseite CODE_HOMEPAGEURL"); }
QString c() { return QCoreApplication::translate("Fixture", "<b>Fett</b> gedruckt"); }
)";

// Every German entry equals its source. This passes because none of these three texts counts as a
// key that needs German words of its own.
const QList<SFixtureEntry> kGerman = {{"Fixture", "Zeit %1", "Zeit %1"},
                                      {"Fixture", "Startseite CODE_HOMEPAGEURL", "Startseite CODE_HOMEPAGEURL"},
                                      {"Fixture", "<b>Fett</b> gedruckt", "<b>Fett</b> gedruckt"}};
// Each English entry keeps its source's %1, CODE_HOMEPAGEURL and <b>…</b> tags, so the untouched
// tree has no findings. DamagedEntriesFail breaks these entries one at a time.
const QList<SFixtureEntry> kEnglish = {{"Fixture", "Zeit %1", "Time %1"},
                                       {"Fixture", "Startseite CODE_HOMEPAGEURL", "Home page CODE_HOMEPAGEURL"},
                                       {"Fixture", "<b>Fett</b> gedruckt", "printed in <b>bold</b>"}};

// A tree whose three texts are translated in both files.
void WriteTranslatedTree(const FixtureTree& tree)
{
    // The folder name becomes part of every cited place, for example "app/Fixture.cpp:2". It is
    // also the one folder that ProgramSourceFolders reports.
    tree.Source("app", "Fixture.cpp", kCode);
    tree.Translations("de_DE", kGerman);
    tree.Translations("en_GB", kEnglish);
}

// Gives an empty string when the check finds nothing, so a passing tree compares equal to
// QString(). The tests match fragments of the CheckReport text, so a change in its wording must be
// carried into the expected strings here.
QString Report(const FixtureTree& tree)
{
    const QStringList findings = CheckTranslations(tree.Setup());
    return findings.isEmpty() ? QString() : CheckReport(findings, tree.Setup());
}
} // namespace

// This is the baseline that every other check starts from. A failure here makes the findings
// expected below meaningless.
TEST(TranslationCheck, PassesWhenEveryTextIsTranslated)
{
    FixtureTree tree;
    WriteTranslatedTree(tree);
    EXPECT_EQ(Report(tree), QString());
}

// tr() inside a Q_OBJECT class files the text under the class name CNew. Neither file has an entry
// for it, so the report names both languages, the command to run and the file to edit.
TEST(TranslationCheck, ANewTextFailsWithItsPlaceAndTheCommand)
{
    FixtureTree tree;
    WriteTranslatedTree(tree);
    tree.Source("views", "NewText.cpp", "#include <QObject>\nclass CNew : public QObject\n{\n    Q_OBJECT\n"
                                        "    QString t() { return tr(\"Neuer Text\"); }\n};\n");
    const QString report = Report(tree);
    // The tr() call is the fifth line of the written file, hence "views/NewText.cpp:5".
    EXPECT_TRUE(report.contains("\"Neuer Text\" (context \"CNew\", views/NewText.cpp:5): no finished English entry"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("no finished German entry")) << report.toStdString();
    EXPECT_TRUE(report.contains("run scripts/update-translations")) << report.toStdString();
    EXPECT_TRUE(report.contains("data/translations/translation_en_GB.ts")) << report.toStdString();
}

// Each case swaps in one damaged English entry and expects one fragment of the report. A correct
// text whose fourth field is false, and an empty text, are both reported as having no finished
// entry, the same as a missing one.
TEST(TranslationCheck, DamagedEntriesFail)
{
    const struct
    {
        SFixtureEntry english;
        const char* expected;
    } cases[] = {
        {{"Fixture", "Zeit %1", "Time"}, "the English entry \"Time\" lost \"%1\""},
        {{"Fixture", "Zeit %1", "Time %1", false}, "\"Zeit %1\" (context \"Fixture\", app/Fixture.cpp:2): no finished"},
        {{"Fixture", "Zeit %1", ""}, "\"Zeit %1\" (context \"Fixture\", app/Fixture.cpp:2): no finished"},
        {{"Fixture", "Startseite CODE_HOMEPAGEURL", "Home page"}, "lost \"CODE_HOMEPAGEURL\""},
        {{"Fixture", "<b>Fett</b> gedruckt", "printed in bold"}, "does not keep the HTML tags"},
        {{"Fixture", "Startseite CODE_HOMEPAGEURL", "CODE_HOMEPAGEURL https://example.invalid"},
         "holds a web address"},
    };
    // A fresh tree for each case keeps one case's damaged file from leaking into the next.
    for (const auto& c : cases)
    {
        FixtureTree tree;
        WriteTranslatedTree(tree);
        // Only the entry with the same source is replaced, so any finding comes from that entry
        // alone.
        QList<SFixtureEntry> english = kEnglish;
        for (SFixtureEntry& entry : english)
            if (QString(entry.source) == c.english.source)
                entry = c.english;
        // The test relies on this write replacing the English file that WriteTranslatedTree made.
        tree.Translations("en_GB", english);
        const QString report = Report(tree);
        // On failure the expected fragment is printed beside the full report.
        EXPECT_TRUE(report.contains(c.expected)) << c.expected << "\n" << report.toStdString();
    }
}

TEST(TranslationCheck, AMissingGermanEntryFails)
{
    FixtureTree tree;
    WriteTranslatedTree(tree);
    tree.Translations("de_DE", {{"Fixture", "Zeit %1", "Zeit %1"},
                                {"Fixture", "Startseite CODE_HOMEPAGEURL", "Startseite CODE_HOMEPAGEURL"}});
    const QString report = Report(tree);
    EXPECT_TRUE(report.contains("\"<b>Fett</b> gedruckt\" (context \"Fixture\", app/Fixture.cpp:4): no finished "
                                "German entry in data/translations/translation_de_DE.ts"))
        << report.toStdString();
    EXPECT_FALSE(report.contains("no finished English")) << report.toStdString();
}

TEST(TranslationCheck, ATextWhoseContextLupdateCannotTellFails)
{
    FixtureTree tree;
    WriteTranslatedTree(tree);
    // tr() of a class without Q_OBJECT runs in its base's context at run
    // time, while lupdate files the text under the class itself.
    tree.Source("model", "Derived.cpp", "#include \"Base.h\"\nclass CDerived : public CBase {};\n"
                                        "QString CDerived::text() { return tr(\"Abgeleitet\"); }\n");
    const QString report = Report(tree);
    // Only the place and the "lupdate:" prefix are fixed here; the rest of the message is left to
    // lupdate.
    EXPECT_TRUE(report.contains("model/Derived.cpp:3: lupdate:")) << report.toStdString();
}

// These three texts have no entry in either file, yet the report stays empty. That holds only
// because tests, bench and i18n are left out of the scanned folders.
TEST(TranslationCheck, TestsAndBenchmarksAreNotScanned)
{
    FixtureTree tree;
    WriteTranslatedTree(tree);
    tree.Source("tests", "FixtureTest.cpp", "QString t() { return QCoreApplication::translate(\"T\", \"Testtext\"); }\n");
    tree.Source("bench", "Bench.cpp", "QString t() { return QCoreApplication::translate(\"B\", \"Messung\"); }\n");
    tree.Source("i18n", "Tool.cpp", "QString t() { return QCoreApplication::translate(\"I\", \"Werkzeug\"); }\n");
    EXPECT_EQ(ProgramSourceFolders(tree.Root()), QStringList({"app"}));
    EXPECT_EQ(Report(tree), QString());
}

// TranslationFaults returns the list of faults of one source/translation pair, empty when the pair
// is fine. From the cases: the order of %1 and %2 may change, but each must stay. A literal %
// after %1 is not an argument. Tag names match without regard to case, though every tag must
// remain. A bare "<" is not taken for a tag.
TEST(TranslationRules, FaultsOfOneTranslation)
{
    const struct
    {
        const char* source;
        const char* translation;
        QStringList faults;
    } cases[] = {
        {"Zeit %1 von %2", "%2 of time %1", {}},
        {"Zeit %1 von %2", "time of %2", {"lost \"%1\""}},
        {"%1%", "%1 %", {}},
        {"COLOR_TAG Rand", "edge", {"lost \"COLOR_TAG\""}},
        {"<H4><p>Titel</p></H4><p></p>", "<h4><p>Title</p></h4><p></p>", {}},
        {"<H4><p>Titel</p></H4><p></p>", "<H4>Title</H4>", {"does not keep the HTML tags of its source"}},
        {"Fortschritt", "Progress", {}},
        {"Seite", "see www.example.invalid", {"holds a web address"}},
        {"a < b", "a < b", {}},
    };
    // The whole list is compared, so both the wording and the order of the faults matter.
    for (const auto& c : cases)
        EXPECT_EQ(TranslationFaults(c.source, c.translation), c.faults) << c.source << " -> " << c.translation;
}

// From these cases, a key is an upper-case token holding an underscore, or a text led by "tooltip"
// in either case. A mixed-case word joined by an underscore, and ordinary German sentences, are
// not keys.
TEST(TranslationRules, KeysThatNeedGermanWords)
{
    EXPECT_TRUE(LooksLikeKey("VERSION_NAME ZAVAVERUDIZ"));
    EXPECT_TRUE(LooksLikeKey("tooltip TM Radius"));
    EXPECT_TRUE(LooksLikeKey("Tooltip HDR Gamma Wert"));
    EXPECT_TRUE(LooksLikeKey("PATH_PROJECTS"));
    EXPECT_FALSE(LooksLikeKey("Fraktales_Korn"));
    EXPECT_FALSE(LooksLikeKey("Initialisiere System"));
    EXPECT_FALSE(LooksLikeKey("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
}

// NeedsGermanWords is wider than LooksLikeKey: "Fraktales_Korn" is no key, yet it needs words. An
// underscore inside a word, a UI-element prefix, a bracketed tag or an English phrase all need
// words. German words, or an underscore held only by an upper-case placeholder, do not.
TEST(TranslationRules, SourcesWhoseGermanEntryNeedsWords)
{
    const struct
    {
        const char* source;
        bool needsWords;
    } cases[] = {
        {"Fraktales_Korn", true},
        {"Analoges_Korn (HSL)", true},
        {"_Highlight Recover", true},
        {"tooltip TM Radius", true},
        {"Preset Title", true},
        {"SearchTag leer", true},
        {"Blendmode Normal", true},
        {"[Menu]loadImageAct", true},
        {"Button alle Reihen aktivieren", true},
        {"Batchbutton Beenden", true},
        {"Checkbox rekursiv", true},
        {"Batch HDR Preset", true},
        {"HDR Preset Entropie scharf", true},
        {"MovieHandling Processing Video File (Converting)", true},
        {"Progress Stapelverarbeitung starten", true},
        {"Raw Adjust Window", true},
        {"Shortcut Window...", true},
        {"Addon Information", true},
        // German words, or only a placeholder holds the underscore.
        {"Startseite CODE_HOMEPAGEURL", false},
        {"ToolTips Aktivieren", false},
        {"Voreinstellungen", false},
        {"Preset Titel", false},
        {"HDR Presets", false},
        {"Windows-Bitmap", false},
    };
    // The source is printed with each failing case.
    for (const auto& c : cases)
        EXPECT_EQ(NeedsGermanWords(c.source), c.needsWords) << c.source;
}

TEST(TranslationCheck, AGermanEntryThatRepeatsAKeyFailsNamingIt)
{
    FixtureTree tree;
    tree.Source("presets", "Dock.cpp",
                QByteArray(kCode) + "QString d() { return QCoreApplication::translate(\"Fixture\", \"Preset Title\"); }\n"
                                    "QString e() { return QCoreApplication::translate(\"Fixture\", \"Fraktales_Korn\"); }\n");
    // After kGerman's three entries, "Preset Title" is index 3 and "Fraktales_Korn" is index 4.
    QList<SFixtureEntry> german = kGerman;
    german << SFixtureEntry{"Fixture", "Preset Title", "Preset Title"}
           << SFixtureEntry{"Fixture", "Fraktales_Korn", "Fraktales Korn"};
    QList<SFixtureEntry> english = kEnglish;
    english << SFixtureEntry{"Fixture", "Preset Title", "Presets"}
            << SFixtureEntry{"Fixture", "Fraktales_Korn", "Fractal Grain"};
    tree.Translations("de_DE", german);
    tree.Translations("en_GB", english);
    const QString report = Report(tree);
    EXPECT_TRUE(report.contains("\"Preset Title\" (context \"Fixture\", presets/Dock.cpp:5): the German entry "
                                "\"Preset Title\" repeats its key"))
        << report.toStdString();
    EXPECT_FALSE(report.contains("Fraktales")) << report.toStdString();

    // Writing German words for index 3 clears the last finding, so the report becomes empty.
    german[3] = SFixtureEntry{"Fixture", "Preset Title", "Voreinstellungen"};
    tree.Translations("de_DE", german);
    EXPECT_EQ(Report(tree), QString());
}

namespace {
// The fixture tree with one more text whose German entry reads as its English one.
QString ReportWithSameEntry(FixtureTree& tree, const QByteArray& sameList)
{
    tree.Source("tools", "Window.cpp",
                QByteArray(kCode) + "QString f() { return QCoreApplication::translate(\"Fixture\", \"Shortcut Window...\"); }\n"
                                    "QString g() { return QCoreApplication::translate(\"Fixture\", \"Zoom\"); }\n");
    QList<SFixtureEntry> german = kGerman;
    german << SFixtureEntry{"Fixture", "Shortcut Window...", "Shortcut Window..."}
           << SFixtureEntry{"Fixture", "Zoom", "Zoom"};
    QList<SFixtureEntry> english = kEnglish;
    english << SFixtureEntry{"Fixture", "Shortcut Window...", "Shortcut Window..."}
            << SFixtureEntry{"Fixture", "Zoom", "Zoom"};
    tree.Translations("de_DE", german);
    tree.Translations("en_GB", english);
    // A null array writes no list file at all. A non-null empty array would still write an empty
    // file.
    if (!sameList.isNull())
        tree.Write("data/translations/same_in_german_and_english.txt", sameList);
    return Report(tree);
}
} // namespace

// "Zoom" is an ordinary text, so its identical entries are reported with both ways out. "Shortcut
// Window..." needs German words, so it is reported as repeating its key instead.
TEST(TranslationCheck, AGermanEntryThatReadsAsItsEnglishOneFailsUnlessListedWithAReason)
{
    {
        FixtureTree tree;
        const QString report = ReportWithSameEntry(tree, QByteArray());
        EXPECT_TRUE(report.contains("\"Zoom\" (context \"Fixture\", tools/Window.cpp:6): the German entry \"Zoom\" "
                                    "reads as its English entry; write the German words in "
                                    "data/translations/translation_de_DE.ts, or list the text with the reason it is "
                                    "the same in both languages in data/translations/same_in_german_and_english.txt"))
            << report.toStdString();
        EXPECT_TRUE(report.contains("\"Shortcut Window...\" (context \"Fixture\", tools/Window.cpp:5): the German "
                                    "entry \"Shortcut Window...\" repeats its key"))
            << report.toStdString();
    }
    {
        FixtureTree tree;
        // Lines starting with "#" and blank lines are skipped. A listed line is the quoted text
        // followed by its reason.
        const QString report = ReportWithSameEntry(tree, "# shared words\n\n\"Zoom\"  German as well\n");
        // Listing "Zoom" removes its finding, while the key stays reported.
        EXPECT_FALSE(report.contains("\"Zoom\"")) << report.toStdString();
        EXPECT_TRUE(report.contains("Shortcut Window...")) << report.toStdString();
    }
    // Faults in the list are cited by their line in the list file, counted from 1. A duplicate is
    // cited at its second line. An entry that no German entry needs is reported without a line
    // number.
    const struct
    {
        const char* name;
        QByteArray list;
        const char* expected;
    } faults[] = {
        {"no reason", "\"Zoom\"\n", "same_in_german_and_english.txt:1: \"Zoom\" needs the reason"},
        {"no quotes", "Zoom  German as well\n", "same_in_german_and_english.txt:1: a line must start with the quoted text"},
        {"twice", "\"Zoom\" a\n\"Zoom\" b\n", "same_in_german_and_english.txt:2: \"Zoom\" is listed twice"},
        {"unused", "\"Zoom\"  German as well\n\"Lupe\"  never needed\n",
         "same_in_german_and_english.txt: \"Lupe\" is listed, but no German entry reads as its English one"},
    };
    // SCOPED_TRACE names the case in any failure inside the loop.
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        FixtureTree tree;
        const QString report = ReportWithSameEntry(tree, f.list);
        EXPECT_TRUE(report.contains(f.expected)) << report.toStdString();
    }
}
