#pragma once
// The shipped translations as the program finds them: the application folder
// as the current folder, a fresh per-user folder holding language.ini, and the
// chosen translator installed for the test.
#include "toolkit/CProgramState.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/BuildPaths.h"

#include <QDir>
#include <QSettings>

class AppFolderLanguage
{
public:
    AppFolderLanguage() : m_savedCwd(QDir::currentPath())
    {
        EnsureQtApp();
        QDir::setCurrent(build_paths::appFolder);
    }
    ~AppFolderLanguage()
    {
        CProgramState::Release();
        QDir::setCurrent(m_savedCwd);
    }
    AppFolderLanguage(const AppFolderLanguage&) = delete;
    AppFolderLanguage& operator=(const AppFolderLanguage&) = delete;

    // Chooses the language as start-up does, from language.ini, and installs
    // the translator; the chosen locale.
    QString Select(const QString& locale)
    {
        m_home.MakeUserFolder();
        QSettings(m_home.UserFolder() + "language.ini", QSettings::IniFormat).setValue("locale", locale);
        CoutCapture out;
        CProgramState::Instance()->selectLanguage();
        QCoreApplication::installTranslator(&CProgramState::Instance()->m_translator);
        return CProgramState::Instance()->m_strLocale;
    }

private:
    TempHome m_home;
    QString m_savedCwd;
};
