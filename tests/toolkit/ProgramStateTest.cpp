/*
 * Tests how the program-state singleton chooses its language. Each case builds a LanguageWorld: a
 * temporary home whose user folder may hold language.ini, and a temporary application folder, made
 * current, whose translations/ holds copies of the listed test translation files. Select then runs
 * selectLanguage, and the checks cover the chosen locale, what was written back to language.ini,
 * the preview and real-time flags, and the translator. The world's destructor restores the working
 * folder and releases the singleton, so each case starts from a new instance. The death test runs
 * selection in a child process with only LANG set, to cover the case where no language.ini exists.
 */
#include "toolkit/CProgramState.h"

#include "toolkit/Helper_Text.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "engine/core/MP_State.h"
#include "tests/common/BuildPaths.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// A per-user folder in a temporary home and an application folder as the
// current folder, whose translations/ holds the named test translations.
class LanguageWorld
{
public:
    // The current folder is saved before the constructor body changes it, so the destructor can
    // put it back.
    explicit LanguageWorld(const QStringList& locales) : m_savedCwd(QDir::currentPath())
    {
        QDir().mkpath(m_appDir.path() + "/translations");
        for (const QString& locale : locales)
        {
            const QString name = "translation_" + locale + ".qm";
            // Only the listed locales get a file, so leaving a locale out of the list is how a
            // case models a missing translation.
            QFile::copy(QString(build_paths::testTranslations) + "/" + name, m_appDir.path() + "/translations/" + name);
        }
        // With the temporary folder current, the relative path translations/ resolves to these
        // copies alone, as the check of translations/translation_de_DE.qm relies on.
        QDir::setCurrent(m_appDir.path());
    }
    ~LanguageWorld()
    {
        QDir::setCurrent(m_savedCwd);
        // The folder is restored before release, and release makes the next Instance() call build
        // a fresh state with start flags and an empty translator.
        CProgramState::Release();
    }

    QString LanguageIni() const { return m_home.UserFolder() + "language.ini"; }
    void StoreIni(const QString& locale) const
    {
        // The user folder is made before QSettings writes the ini into it.
        m_home.MakeUserFolder();
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // value to disk before selection reads it.
        QSettings(LanguageIni(), QSettings::IniFormat).setValue("locale", locale);
    }
    QString ReadIni() const
    {
        // "<missing>" keeps an absent file apart from a stored empty value, which the empty-value
        // case needs.
        if (!QFile::exists(LanguageIni()))
            return "<missing>";
        return QSettings(LanguageIni(), QSettings::IniFormat).value("locale").toString();
    }

private:
    TempHome m_home;
    QTemporaryDir m_appDir;
    QString m_savedCwd;
};

QString Select()
{
    CoutCapture out;
    CProgramState::Instance()->selectLanguage();
    return CProgramState::Instance()->m_strLocale;
}
} // namespace

// Checks that the de_DE test file loads from the current folder and holds both the neutral and the
// plain version-name key in the "Program" context.
TEST(ProgramState, TestTranslationsCarryBothVersionNames)
{
    LanguageWorld world({"de_DE", "en_GB"});
    EXPECT_TRUE(QFile::exists("translations/translation_de_DE.qm"));
    QTranslator translator;
    ASSERT_TRUE(translator.load("translation_de_DE", QDir::currentPath() + "/translations"));
    EXPECT_FALSE(translator.translate("Program", "VERSION_NAME_NEUTRAL ZAVAVERUDIZ").isEmpty());
    EXPECT_FALSE(translator.translate("Program", "VERSION_NAME ZAVAVERUDIZ").isEmpty());
}

// Each row gives the stored locale, the translation files present and the locale expected both as
// the choice and in the rewritten ini. An unsupported name such as nl_NL falls back to en_GB,
// while a name such as jp_JP with no file falls to de_DE, the first working language in the list.
TEST(ProgramState, StoredLocaleChoice)
{
    const struct
    {
        const char* stored;
        QStringList files;
        const char* chosen;
    } cases[] = {
        {"en_GB", {"de_DE", "en_GB"}, "en_GB"},
        {"nl_NL", {"de_DE", "en_GB"}, "en_GB"}, // unsupported: English
        {"", {"de_DE", "en_GB"}, "en_GB"},      // empty value: English
        {"jp_JP", {"de_DE", "en_GB"}, "de_DE"}, // no Japanese file: first working language
        {"en_GB", {"en_GB"}, "en_GB"},
        {"jp_JP", {"en_GB"}, "en_GB"},
        {"fr_FR", {"fr_FR", "en_GB"}, "en_GB"}, // the French file lacks the neutral name
        {"fr_FR", {}, "fr_FR"},                 // nothing works: the choice stays
    };
    for (const auto& c : cases)
    {
        // A new world per row means each row's destructor releases the singleton before the next
        // row starts.
        LanguageWorld world(c.files);
        world.StoreIni(c.stored);
        EXPECT_EQ(Select(), c.chosen) << c.stored << " with " << c.files.join(",").toStdString();
        // The choice is written back even when it differs from the stored value; when no file
        // works, fr_FR is kept and stored.
        EXPECT_EQ(world.ReadIni(), c.chosen) << c.stored;
    }
}

TEST(ProgramState, FlagsAfterSelection)
{
    LanguageWorld world({"de_DE"});
    world.StoreIni("de_DE");
    CProgramState* state = CProgramState::Instance();
    EXPECT_TRUE(state->m_bPreviewMode);
    EXPECT_TRUE(state->m_bRealTimeMode);
    // Clearing the flag first shows that selection itself turns real-time mode back on.
    state->m_bRealTimeMode = false;
    Select();
    EXPECT_FALSE(state->m_bPreviewMode);
    EXPECT_TRUE(state->m_bRealTimeMode);
    // In batch mode, selection leaves preview mode on; batch mode is switched off again before the
    // check so later tests are not affected.
    MP_UI_SetBatchMode(1);
    Select();
    MP_UI_SetBatchMode(0);
    EXPECT_TRUE(state->m_bPreviewMode);
}

TEST(ProgramState, StoreLocaleIgnoresUnsupportedNames)
{
    LanguageWorld world({"de_DE", "en_GB"});
    world.StoreIni("de_DE");
    Select();
    CProgramState* state = CProgramState::Instance();
    // The unknown name xx_XX changes neither the member nor the file, whereas fr_FR below is
    // accepted and stored although this world has no French file, so storeLocale checks the name,
    // not the files present.
    state->storeLocale("xx_XX");
    EXPECT_EQ(state->m_strLocale, "de_DE");
    EXPECT_EQ(world.ReadIni(), "de_DE");
    state->storeLocale("fr_FR");
    EXPECT_EQ(state->m_strLocale, "fr_FR");
    EXPECT_EQ(world.ReadIni(), "fr_FR");
}

TEST(ProgramState, HasTranslationNeedsTheVersionName)
{
    LanguageWorld world({"de_DE", "fr_FR"});
    CProgramState* state = CProgramState::Instance();
    EXPECT_TRUE(state->hasTranslation("de_DE"));
    EXPECT_TRUE(state->hasTranslation("fr_FR"));
    // en_GB has no file in this world, so the probe fails; fr_FR passes although the choice test
    // shows that file lacks the neutral name.
    EXPECT_FALSE(state->hasTranslation("en_GB"));
    EXPECT_TRUE(state->m_translator.isEmpty()); // the probe leaves the translator alone
}

TEST(ProgramState, InstalledTranslatorTranslates)
{
    // installTranslator needs an application object.
    EnsureQtApp();
    LanguageWorld world({"de_DE"});
    world.StoreIni("de_DE");
    Select();
    QCoreApplication::installTranslator(&CProgramState::Instance()->m_translator);
    EXPECT_EQ(Helper::Translate("Program", "VERSION_NAME ZAVAVERUDIZ"), "ZavaveRudiz Deutsch");
    // Releasing deletes the translator, which takes itself out of the application.
    CProgramState::Release();
    // Once the translator is gone, the lookup returns the source text unchanged.
    EXPECT_EQ(Helper::Translate("Program", "VERSION_NAME ZAVAVERUDIZ"), "VERSION_NAME ZAVAVERUDIZ");
}

TEST(ProgramState, SystemLocaleMapping)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {{"de_AT", "de_DE"}, {"de_ch", "de_DE"}, {"en_IE", "en_GB"}, {"fr_CA", "fr_FR"},
                 {"de_BE", "de_BE"}, {"en_US", "en_US"}};
    for (const auto& c : cases)
        EXPECT_EQ(CProgramState::MapSystemLocale(c.in), c.out) << c.in;
}

namespace {
// Runs in a fresh process, so the system locale is read from the environment
// set by the test.
void SelectFromSystemLocale()
{
    // No StoreIni call, so no language.ini exists and selection must fall back to the system
    // locale.
    LanguageWorld world({"de_DE", "en_GB"});
    const QString chosen = Select();
    const QString stored = world.ReadIni();
    if (chosen != "de_DE" || stored != "de_DE")
    {
        std::fprintf(stderr, "chosen %s, stored %s\n", qPrintable(chosen), qPrintable(stored));
        // The exit code carries the result to the parent, and the line on stderr shows what went
        // wrong.
        std::exit(1);
    }
    std::exit(0);
}
} // namespace

TEST(ProgramStateDeathTest, NoLanguageIniUsesTheMappedSystemLocale)
{
    // The threadsafe style re-executes the test binary for the child, which inherits the
    // environment set below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Clearing every other locale variable leaves LANG as the only source; de_AT then maps to
    // de_DE, as in the mapping table.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_CTYPE", "LANGUAGE"})
        unsetenv(name);
    setenv("LANG", "de_AT.UTF-8", 1);
    EXPECT_EXIT(SelectFromSystemLocale(), ::testing::ExitedWithCode(0), "");
}
