#pragma once
// The presets dock ends the program when the current folder holds no factory
// preset in settings/. Programs that build the main window register this
// environment: while the current folder has none, the tests run in a
// temporary program folder holding one.
#include "model/postprocessing/CPostProcessing.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

inline bool WriteTestFactoryPreset(const QString& programFolder)
{
    if (!QDir(programFolder).mkpath("settings"))
        return false;
    CPostProcessing preset;
    preset.setDisplayName("Testvoreinstellung");
    preset.setCategory("natural");
    preset.setTimeStamp(1);
    return preset.savePresetTo(programFolder + "/settings/lumvexvideopp_v2_000_test.ini", false);
}

class FactoryPresetCurrentFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!QDir("settings").entryList({"lumvexvideopp_v2_*.ini"}, QDir::Files).isEmpty())
            return;
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(WriteTestFactoryPreset(m_folder->path()));
        m_saved = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_folder->path()));
    }
    void TearDown() override
    {
        if (m_folder)
            QDir::setCurrent(m_saved);
        m_folder.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_saved;
};
