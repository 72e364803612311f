// The real program on a fresh home without language.ini chooses its language
// from the system locale and finds its translation in the application folder.
#include "ProgramRunner.h"

#include <QSettings>

#include <gtest/gtest.h>

TEST(SystemLanguage, ChoosesLogsAndStoresTheLocale)
{
    // One start after the other: the program starts are heavy, and the other
    // program tests run beside this one.
    const struct
    {
        const char* system;
        const char* chosen;
    } cases[] = {
        {"en_US.UTF-8", "en_US"},
        {"de_AT.UTF-8", "de_DE"},
        {"nl_NL.UTF-8", "en_GB"},
        // Supported without a file: the walk of the supported locales starts at de_DE.
        {"fr_FR.UTF-8", "de_DE"},
    };
    for (const auto& c : cases)
    {
        ProgramRunner runner;
        runner.SetEnvironment("LC_ALL", c.system);
        runner.SetEnvironment("LANG", c.system);
        runner.SetEnvironment("ZR_TEST_CLOSE_AFTER_MS", "100");
        ASSERT_EQ(runner.Run({}, 60000), 0) << c.system;
        const QString log = runner.ReadUserFile("startup.log");
        EXPECT_TRUE(log.contains(QString("Selected Locale: ") + c.chosen + "\n")) << c.system << "\n"
                                                                                  << log.toStdString();
        EXPECT_EQ(QSettings(runner.UserFolder() + "language.ini", QSettings::IniFormat).value("locale").toString(),
                  c.chosen)
            << c.system;
    }
}
