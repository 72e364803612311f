#pragma once
// The presets dock inside a real main window: two factory presets, the
// statistics kept in the temporary home, dialogs answered by a recorder and
// usage events recorded.
#include "PresetsDockFixture.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "mainwindow/HDRMainWindow.h"

#include <QCheckBox>

class PresetWindowFixture : public PresetsDockTest
{
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        WritePresets();
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        // The window counted its start in a statistic of its own: replaced, not leaked.
        delete m_window->m_pHDRStatistic;
        m_window->m_pHDRStatistic = new HDRStatistic(m_home.UserFolder());
        dock = m_window->m_pPresetsDockWidget;
    }
    void TearDown() override
    {
        if (!m_window)
            return;
        delete m_window->m_pHDRStatistic;
        m_window->m_pHDRStatistic = nullptr;
        m_window.reset();
        PresetsDockTest::TearDown();
    }
    // The presets the window finds at its start.
    virtual void WritePresets()
    {
        WriteFactory("a", "Erste", "natural");
        WriteFactory("b", "Zweite", "landscape");
    }
    // The options' switch "Sicherheitsabfragen immer anzeigen".
    void SetConfirmations(bool on) { m_window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(on); }
    int Counter(const char* key) const { return HDRStatistic(m_home.UserFolder()).Value(key); }
    // Runs a slot of the dock the way the program reaches it: by name.
    void Invoke(const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(dock, slot)); }

    std::unique_ptr<HDRMainWindow> m_window;
    HDRPresetsDockWidget* dock = nullptr;
    DialogRecorder dialogs;
    UsageEventRecorder events;
};
