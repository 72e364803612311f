#pragma once
// A fresh per-user folder, the engine at a chosen screen width and forced
// calculation mode, and options.ini fixtures for the options dialog's tests.
#include "app/HDROptionsWindow.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_AppLinks.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/FakeInfoDock.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/BuildPaths.h"

#include <QDir>
#include <QFile>
#include <QSettings>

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
    void UseAppFolder() const { QDir::setCurrent(build_paths::appFolder); }

    TempHome m_home;
    EngineScreen m_screen;
    QString m_savedCwd;
};

// The engine's luminance weights are r, g, b.
inline void ExpectOptionsEngineWeights(float r, float g, float b)
{
    float wr = -1.0f;
    float wg = -1.0f;
    float wb = -1.0f;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    EXPECT_NEAR(wr, r, 1e-6f);
    EXPECT_NEAR(wg, g, 1e-6f);
    EXPECT_NEAR(wb, b, 1e-6f);
}
