// The extractor of the data files' translatable texts.
#include "FixtureTree.h"

#include "i18n/DataTexts.h"

#include <gtest/gtest.h>

namespace {
QStringList Described(const QList<SDataText>& texts)
{
    QStringList out;
    for (const SDataText& text : texts)
        out.append(text.context + " | " + text.text + " | " + text.file + ":" + QString::number(text.line));
    return out;
}
} // namespace

TEST(DataTexts, CatalogueAndPresetTexts)
{
    // The tree holds one operator catalogue and three settings files, and it is removed when the
    // test ends.
    FixtureTree tree;
    tree.Write("resources/operators/PPOperators.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n"
               "  <operator visible=\"1\" version=\"0\" name=\"Schärfen\" kernel=\"MP_calcPixelSharpen\">\n"
               "    <slider name=\"Stärke\" tooltip=\"tooltip Schärfen Stärke\" low=\"0\" high=\"weich\" "
               "style=\"stop:0 #ffffff, stop:1 #7f7f7f\" unit=\"px\"/>\n"
               "    <combo visible=\"1\" tooltip=\"tooltip LayerEffekt Combo\"/>\n"
               "    <geometry visible=\"1\" tooltip=\"tooltip Geometry\" name=\"\"/>\n"
               "  </operator>\n"
               "  <operator name=\"Weich &quot;zeichnen&quot;\" kernel=\"MP_calcPixelSoft\">\n"
               "    <combo tooltip=\"tooltip LayerEffekt Combo\"/>\n"
               "  </operator>\n</operators>\n");
    tree.Write("data/settings/lumvexvideopp_v2_001.ini",
               "[General]\nCategory=landscape\nDisplayName=Preset Klarer Himmel\nSearchTag=Landschaft\n");
    tree.Write("data/settings/lumvexvideopp_v2_002.ini", "[General]\nCategory=user\nDisplayName=Mein Preset\n");
    tree.Write("data/settings/other_001.ini", "[General]\nDisplayName=Nicht gelesen\n");
    const QStringList expected = {
        "PPOperators.xml | Schärfen | resources/operators/PPOperators.xml:3",
        "PPOperators.xml | tooltip MP_calcPixelSharpen | resources/operators/PPOperators.xml:3",
        "PPOperators.xml | Stärke | resources/operators/PPOperators.xml:4",
        "PPOperators.xml | tooltip Schärfen Stärke | resources/operators/PPOperators.xml:4",
        "PPOperators.xml | weich | resources/operators/PPOperators.xml:4",
        "PPOperators.xml | tooltip LayerEffekt Combo | resources/operators/PPOperators.xml:5",
        "PPOperators.xml | tooltip Geometry | resources/operators/PPOperators.xml:6",
        "PPOperators.xml | Weich \"zeichnen\" | resources/operators/PPOperators.xml:8",
        "PPOperators.xml | tooltip MP_calcPixelSoft | resources/operators/PPOperators.xml:8",
        "PPPreset | Preset Klarer Himmel | data/settings/lumvexvideopp_v2_001.ini:3",
        "PPPresetCategory | Landschaft | data/settings/lumvexvideopp_v2_001.ini:4",
    };
    EXPECT_EQ(Described(CollectDataTexts(tree.Root())), expected);
}

TEST(DataTexts, GeneratedSourceTracesBackToTheDataFile)
{
    FixtureTree tree;
    // The texts hold a quote, a backslash, %1 and a newline, so the test shows how each is written
    // into a C string literal.
    const QList<SDataText> texts = {{"PPOperators.xml", "Weich \"zeichnen\" \\ %1", "resources/a.xml", 7},
                                    {"PPPreset", "Zwei\nZeilen", "data/settings/b.ini", 2}};
    ASSERT_TRUE(WriteDataTextSource(texts, tree.Path("DataTexts.cpp")));
    // Index 0 is not checked, so the first text is expected on the second line of the generated
    // file.
    const QList<QByteArray> lines = tree.Read("DataTexts.cpp").split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.at(1), "QT_TRANSLATE_NOOP(\"PPOperators.xml\", \"Weich \\\"zeichnen\\\" \\\\ %1\") // resources/a.xml:7");
    EXPECT_EQ(lines.at(2), "QT_TRANSLATE_NOOP(\"PPPreset\", \"Zwei\\nZeilen\") // data/settings/b.ini:2");
    // DataTextOrigin reads back the trailing "// file:line" and returns an empty string for a line
    // without one.
    EXPECT_EQ(DataTextOrigin(QString::fromUtf8(lines.at(1))), "resources/a.xml:7");
    EXPECT_EQ(DataTextOrigin("QString a() { return tr(\"x\"); }"), QString());
}

TEST(DataTexts, ADataTextWithoutEntryFailsTheCheckAtItsDataFile)
{
    FixtureTree tree;
    // The program folder's only source declares no translatable text, so any finding must come
    // from the data file.
    tree.Source("app", "Empty.cpp", "int x;\n");
    tree.Write("data/settings/lumvexvideopp_v2_001.ini", "[General]\nCategory=portrait\nDisplayName=Portrait Weich\n");
    // Both translation files have no entries, so the preset's DisplayName has no finished English
    // translation.
    tree.Translations("de_DE", {});
    tree.Translations("en_GB", {});
    const QStringList findings = CheckTranslations(tree.Setup());
    ASSERT_FALSE(findings.isEmpty());
    // The finding names the data file and its line, 3, rather than the generated source.
    EXPECT_TRUE(findings.first().startsWith(
        "\"Portrait Weich\" (context \"PPPreset\", data/settings/lumvexvideopp_v2_001.ini:3): no finished English"))
        << findings.join('\n').toStdString();
}
