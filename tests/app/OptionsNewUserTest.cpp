// A new user on a German system switches the program to English in the
// settings of the real main window; the next start speaks English.
#include "ProgramRunner.h"

#include "app/HDROptionsWindow.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ComboBox.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/BuildPaths.h"

#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

TEST(OptionsNewUser, ChoosingEnglishInTheSettingsSticksAtTheNextStart)
{
    ProgramRunner runner;
    runner.SetEnvironment("LC_ALL", "de_DE.UTF-8");
    runner.SetEnvironment("LANG", "de_DE.UTF-8");
    runner.SetEnvironment("ZR_TEST_CLOSE_AFTER_MS", "100");
    ASSERT_EQ(runner.Run({}, 60000), 0);
    ASSERT_TRUE(runner.ReadUserFile("startup.log").contains("Selected Locale: de_DE\n"));

    // The settings of the main window, opened and confirmed as a user does.
    {
        EnsureQtApp();
        const QByteArray savedHome = qgetenv("HOME");
        const QString savedCwd = QDir::currentPath();
        qputenv("HOME", runner.Home().toLocal8Bit());
        QDir::setCurrent(build_paths::appFolder);
        CProgramState::Instance()->selectLanguage();
        ASSERT_EQ(CProgramState::Instance()->m_strLocale, "de_DE");
        {
            // The language change warns that it takes effect at the next start.
            DialogRecorder dialogs;
            EngineScreen screen;
            auto window = std::make_unique<HDRMainWindow>(0, QString(), QString());
            HDROptionsWindow* options = window->m_pOptionsWindow;
            ASSERT_NE(options, nullptr);
            bool shown = false;
            QTimer::singleShot(0, options, [&] {
                shown = options->isVisible();
                GUI::CComboBox* languages = options->m_pLanguageComboBox;
                languages->setCurrentIndex(languages->findData("en_GB"));
                options->m_pConfirmButton->click();
            });
            window->properties();
            EXPECT_TRUE(shown);
            EXPECT_FALSE(options->isVisible());
            ASSERT_EQ(dialogs.requests.size(), 1u);
            EXPECT_EQ(dialogs.requests[0].text, "Messagebox Erfordert einen Neustart des Programms.");
        }
        CProgramState::Release();
        QDir::setCurrent(savedCwd);
        qputenv("HOME", savedHome);
    }
    EXPECT_EQ(QSettings(runner.UserFolder() + "language.ini", QSettings::IniFormat).value("locale").toString(),
              "en_GB");

    ASSERT_EQ(runner.Run({}, 60000), 0);
    EXPECT_TRUE(runner.ReadUserFile("startup.log").contains("Selected Locale: en_GB\n"))
        << runner.ReadUserFile("startup.log").toStdString();
}
