// The translation files built with the program, as it loads them.
#include "AppFolderLanguage.h"

#include "app/ProgramIdentity.h"
#include "i18n/DataTexts.h"
#include "i18n/TsFile.h"
#include "tests/common/BuildPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

TEST(ShippedTranslations, TheApplicationFolderHoldsExactlyTheThreeFiles)
{
    // Only files count, sorted by name, so any extra file in the folder fails the comparison.
    const QStringList files = QDir(QString(build_paths::appFolder) + "/translations").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"translation_de_DE.qm", "translation_en_GB.qm", "translation_en_US.qm"}));
}

TEST(ShippedTranslations, HasTranslationOnlyForTheShippedLanguages)
{
    // The fixture makes the application folder current, and its destructor releases the program
    // state.
    AppFolderLanguage language;
    const CProgramState* state = CProgramState::Instance();
    for (const char* locale : {"de_DE", "en_GB", "en_US"})
        EXPECT_TRUE(state->hasTranslation(locale)) << locale;
    // QTranslator's lookup shortens a name at "_": a file without a country
    // would answer for these.
    for (const char* locale : {"fr_FR", "it_IT", "es_ES", "jp_JP", "ru_RU"})
        EXPECT_FALSE(state->hasTranslation(locale)) << locale;
}

TEST(ShippedTranslations, EnglishAndGermanSpeakTheirLanguage)
{
    const struct
    {
        const char* locale;
        const char* splash;
        const char* progress;
    } cases[] = {
        {"en_GB", "Initialising system", "Progress"},
        {"en_US", "Initialising system", "Progress"},
        {"de_DE", "Initialisiere System", "Fortschritt"},
    };
    // A fresh fixture for each case releases the state of the case before it and restores the
    // previous current folder.
    for (const auto& c : cases)
    {
        AppFolderLanguage language;
        // Select returns the locale the program kept, so a fallback to another language fails this
        // check.
        EXPECT_EQ(language.Select(c.locale), c.locale);
        // en_US expects the same "Initialising" spelling as en_GB.
        EXPECT_EQ(QCoreApplication::translate("SplashScreen", "Initialisiere System"), c.splash) << c.locale;
        EXPECT_EQ(QCoreApplication::translate("HDRProgressThread", "Fortschritt"), c.progress) << c.locale;
    }
}

TEST(ShippedTranslations, TheProgramKeysReadTheSameInBothLanguages)
{
    // Each key is looked up straight from the built .qm files through a QTranslator of its own,
    // not through the program's language choice.
    for (const char* key : {Program::NameNeutralKey, Program::NameKey, Program::EditionKey})
    {
        QStringList texts;
        for (const char* locale : {"de_DE", "en_GB"})
        {
            QTranslator translator;
            ASSERT_TRUE(translator.load(QString("translation_") + locale, QString(build_paths::appFolder) + "/translations"));
            const QString text = translator.translate(Program::TranslationContext, key);
            EXPECT_FALSE(text.isEmpty()) << key;
            // A '#' in the text fails the key, and the German and English texts must match
            // exactly.
            EXPECT_FALSE(text.contains('#')) << key;
            texts.append(text);
        }
        EXPECT_EQ(texts.at(0), texts.at(1)) << key;
    }
}

namespace {
// The operator names of the catalogue, read apart from the extractor.
QStringList OperatorNames(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QStringList names;
    // Every operator element adds its name attribute, which is an empty string if the attribute is
    // absent.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"operator")
            names.append(xml.attributes().value("name").toString());
    return names;
}
} // namespace

TEST(ShippedTranslations, EveryDataTextHasItsEnglishEntry)
{
    QTranslator english;
    // QTranslator::translate returns an empty string when the .qm has no entry, and every check
    // below relies on that.
    ASSERT_TRUE(english.load("translation_en_GB", QString(build_paths::appFolder) + "/translations"));
    // The texts come from the real source tree, so each catalogue or preset text added there needs
    // an en_GB entry.
    const QList<SDataText> texts = CollectDataTexts(build_paths::sourceRoot);
    QStringList extractedNames;
    for (const SDataText& text : texts)
    {
        EXPECT_FALSE(english.translate(text.context.toUtf8(), text.text.toUtf8()).isEmpty())
            << text.context.toStdString() << ": " << text.text.toStdString() << " (" << text.file.toStdString()
            << ":" << text.line << ")";
        if (text.context == "PPOperators.xml")
            extractedNames.append(text.text);
    }
    // The catalogue is read a second time with a separate reader, so an operator the extractor
    // skips still fails the test.
    const QStringList names = OperatorNames(QString(build_paths::sourceRoot) + "/resources/operators/PPOperators.xml");
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names)
    {
        EXPECT_TRUE(extractedNames.contains(name)) << name.toStdString();
        // Some names read the same in English: an entry must exist, not differ.
        EXPECT_FALSE(english.translate("PPOperators.xml", name.toUtf8()).isEmpty()) << name.toStdString();
    }
    // Every factory preset's name and search tag.
    const QDir settings(QString(build_paths::sourceRoot) + "/data/settings");
    for (const QString& preset : settings.entryList({"lumvexvideopp_v2_*.ini"}, QDir::Files))
    {
        const QSettings ini(settings.filePath(preset), QSettings::IniFormat);
        // User presets are skipped, as the extractor skips them, and a preset without a SearchTag
        // checks only its name.
        if (ini.value("Category").toString() == "user")
            continue;
        EXPECT_FALSE(english.translate("PPPreset", ini.value("DisplayName").toString().toUtf8()).isEmpty())
            << preset.toStdString();
        const QString tag = ini.value("SearchTag").toString();
        if (!tag.isEmpty())
        {
            EXPECT_FALSE(english.translate("PPPresetCategory", tag.toUtf8()).isEmpty()) << preset.toStdString();
        }
    }
}
