#pragma once
// A fresh per-user folder, the engine at a chosen screen width and forced
// calculation mode, and options.ini fixtures for the options dialog's tests.
#include "app/HDROptionsWindow.h"

#include "engine/core/MP_State.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_AppLinks.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

class OptionsDialogTest : public testing::Test
{
protected:
    OptionsDialogTest() : m_savedCwd(QDir::currentPath())
    {
        EnsureQtApp();
        m_home.MakeUserFolder();
        MP_UI_SetCalcForceMode(0);
    }
    ~OptionsDialogTest() override
    {
        MP_UI_SetCalcForceMode(0);
        CProgramState::Release();
        QDir::setCurrent(m_savedCwd);
    }

    QString IniPath() const { return m_home.UserFolder() + "options.ini"; }
    void WriteIni(const std::vector<std::pair<QString, QVariant>>& values) const
    {
        QSettings settings(IniPath(), QSettings::IniFormat);
        settings.clear();
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
    }
    QVariant Stored(const QString& key) const { return QSettings(IniPath(), QSettings::IniFormat).value(key); }
    QStringList StoredKeys() const { return QSettings(IniPath(), QSettings::IniFormat).allKeys(); }
    // The shipped translations lie in the application folder of the build.
    void UseAppFolder() const { QDir::setCurrent(ZR_APP_FOLDER); }

    TempHome m_home;
    EngineScreen m_screen;
    QString m_savedCwd;
};

// The info dock as the dialog sees it: the current text and the saved one.
class OptionsInfoDock : public GUI::IInfoDock
{
public:
    OptionsInfoDock() { GUI::SetInfoDock(this); }
    ~OptionsInfoDock() override { GUI::ClearInfoDock(this); }
    OptionsInfoDock(const OptionsInfoDock&) = delete;
    OptionsInfoDock& operator=(const OptionsInfoDock&) = delete;

    void setInfoText(const QString& text) override
    {
        current = text;
        browser.setHtml(text);
    }
    QString infoHtml() const override { return browser.toHtml(); }
    QWidget* infoDockWidget() override { return &browser; }
    void saveCurrentText() override { saved = current; }
    QString savedText() const override { return saved; }

    QString current;
    QString saved;
    QTextBrowser browser;
};
