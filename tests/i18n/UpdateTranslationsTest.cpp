// Bringing the translation sources up to date: new texts arrive, texts that
// are gone leave, German entries are pre-filled.
#include "FixtureTree.h"

#include "i18n/TsFile.h"

#include <gtest/gtest.h>

namespace {
// Keys the messages of one locale's file by source text only; these fixtures use one context, so
// no source collides. When the file cannot be read, the map is empty, and the key comparisons fail
// with a message instead of crashing.
QMap<QString, STsMessage> Messages(const FixtureTree& tree, const char* locale)
{
    const auto messages = ReadTsFile(tree.Path(QString("data/translations/translation_") + locale + ".ts"));
    QMap<QString, STsMessage> bySource;
    if (messages)
        for (const STsMessage& message : *messages)
            bySource.insert(message.source, message);
    return bySource;
}
} // namespace

// "Weg" has entries but no longer appears in the source, so it must leave. "Neuer Text & mehr" and
// "PATH_PROJECTS" appear in the source and must arrive in both files.
TEST(UpdateTranslations, NewTextsArriveAndGoneTextsLeave)
{
    FixtureTree tree;
    tree.Source("app", "Fixture.cpp",
                "#include <QCoreApplication>\n"
                "QString a() { return QCoreApplication::translate(\"Fixture\", \"Alter Text\"); }\n"
                "QString b() { return QCoreApplication::translate(\"Fixture\", \"Neuer Text & mehr\"); }\n"
                "QString c() { return QCoreApplication::translate(\"Fixture\", \"PATH_PROJECTS\"); }\n");
    tree.Translations("de_DE", {{"Fixture", "Alter Text", "Alter Text"}, {"Fixture", "Weg", "Weg"}});
    tree.Translations("en_GB", {{"Fixture", "Alter Text", "Old text"}, {"Fixture", "Weg", "Gone"}});

    QString report;
    // The report is printed if the update fails.
    ASSERT_TRUE(UpdateTranslations(tree.Setup(), &report)) << report.toStdString();
    // Only the ordinary text is pre-filled; the key is not counted.
    EXPECT_TRUE(report.contains("1 new German entries pre-filled")) << report.toStdString();

    const auto german = Messages(tree, "de_DE");
    // QMap returns its keys sorted, and "Weg" is gone from them.
    EXPECT_EQ(german.keys(), QStringList({"Alter Text", "Neuer Text & mehr", "PATH_PROJECTS"}));
    // The "&" has to come back unchanged through the .ts file.
    EXPECT_EQ(german["Neuer Text & mehr"].translation, "Neuer Text & mehr");
    EXPECT_TRUE(german["Neuer Text & mehr"].finished);
    // A key needs German words written by hand.
    EXPECT_FALSE(german["PATH_PROJECTS"].finished);
    EXPECT_EQ(german["PATH_PROJECTS"].translation, QString());

    const auto english = Messages(tree, "en_GB");
    EXPECT_EQ(english.keys(), QStringList({"Alter Text", "Neuer Text & mehr", "PATH_PROJECTS"}));
    EXPECT_EQ(english["Alter Text"].translation, "Old text");
    EXPECT_TRUE(english["Alter Text"].finished);
    // New English entries arrive unfinished, waiting for a translator.
    EXPECT_FALSE(english["Neuer Text & mehr"].finished);

    // The check now names what is left, and a second update changes nothing.
    const QStringList findings = CheckTranslations(tree.Setup());
    // Three findings remain: the unfinished English entries of both new texts, plus the empty
    // German entry of the key.
    EXPECT_EQ(findings.size(), 3) << findings.join('\n').toStdString();
    const QByteArray before = tree.Read("data/translations/translation_de_DE.ts");
    ASSERT_TRUE(UpdateTranslations(tree.Setup(), &report));
    // The German file's bytes match what was read before the second run, so a second update writes
    // the same German file.
    EXPECT_EQ(tree.Read("data/translations/translation_de_DE.ts"), before);
}
