// The real program on a fresh home without language.ini chooses its language
// from the system locale and finds its translation in the application folder.
#include "ProgramRunner.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct SSystemLocaleCase
{
    const char* system;
    const char* chosen;
};

void PrintTo(const SSystemLocaleCase& c, std::ostream* os)
{
    *os << c.system;
}

class SystemLanguage : public testing::TestWithParam<SSystemLocaleCase>
{
};
} // namespace

TEST_P(SystemLanguage, ChoosesLogsAndStoresTheLocale)
{
    ProgramRunner runner;
    runner.SetEnvironment("LC_ALL", GetParam().system);
    runner.SetEnvironment("LANG", GetParam().system);
    runner.SetEnvironment("ZR_TEST_CLOSE_AFTER_MS", "100");
    ASSERT_EQ(runner.Run({}, 30000), 0);
    const QString log = runner.ReadUserFile("startup.log");
    EXPECT_TRUE(log.contains(QString("Selected Locale: ") + GetParam().chosen + "\n")) << log.toStdString();
    EXPECT_EQ(QSettings(runner.UserFolder() + "language.ini", QSettings::IniFormat).value("locale").toString(),
              GetParam().chosen);
}

// fr_FR is supported but ships no file: the walk of the supported locales
// starts at de_DE.
INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguage,
                         testing::Values(SSystemLocaleCase{"en_US.UTF-8", "en_US"},
                                         SSystemLocaleCase{"de_AT.UTF-8", "de_DE"},
                                         SSystemLocaleCase{"nl_NL.UTF-8", "en_GB"},
                                         SSystemLocaleCase{"fr_FR.UTF-8", "de_DE"}));
