/*
 * Gives each test a temporary program folder, made the current folder, and a temporary home. It
 * writes factory and user presets through CPostProcessing's own saver and builds docks on that
 * ground. SetUp must run first, because preset paths resolve against m_program and m_home and the
 * factory folder "settings" is created there. Derived fixtures call these SetUp and TearDown
 * around their own steps. The static helpers read the dock's group boxes in their stored order.
 */
#pragma once
// The presets dock's test ground: HOME and the program folder (the current
// folder) in temporary folders, presets written by the stack's own writer,
// the engine started for a screen width, dialogs answered by a recorder and
// usage events recorded.
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "presets/PresetFilterButton.h"
#include "views/HDRExposureLabel.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UsageEventRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// One tone-mapping entry at the catalogue's slot kinds; the kernel name may be unknown.
inline SPPOperator PresetsDockEntry(const QString& kernel = "MP_calcPixelTMfattal", float intensity = 0.5f)
{
    // Five plain parameters come first, and only the one at index 1 carries the intensity; with
    // the defaults it holds 0.5 and the other four hold 0.
    SPPOperator e;
    e.Kernel = kernel;
    e.eType = 0;
    for (int i = 0; i < 5; ++i) {
        SPPParameter s;
        s.pfValues[0] = i == 1 ? intensity : 0.0f;
        e.Params << s;
    }
    SPPParameter curve;
    curve.eType = eSPLINE;
    // Six x,y pairs with every y at 1, running from x 0 to x 1 in steps of 0.2.
    const float flat[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    std::copy(flat, flat + 12, curve.pfValues);
    e.Params << curve;
    SPPParameter combo;
    combo.eType = eCOMBO;
    combo.pfValues[1] = 100.0f;
    e.Params << combo;
    SPPParameter geo;
    geo.eType = eGEO;
    e.Params << geo;
    return e;
}

class PresetsDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // The previous folder is kept so that TearDown can leave m_program before the
        // QTemporaryDir member removes it, since members are destroyed only after TearDown
        // returns.
        m_saved = QDir::currentPath();
        // A failed ASSERT in SetUp returns from SetUp, so the later steps, the static flag
        // included, are skipped for that test.
        ASSERT_TRUE(QDir::setCurrent(m_program.path()));
        ASSERT_TRUE(QDir().mkpath("settings"));
        ASSERT_TRUE(m_home.MakeUserFolder());
        // This is a static flag, so it also stays set for later tests in the same process.
        HDRPresetsDockWidget::s_bSkipFirstArrange = true;
    }
    void TearDown() override { QDir::setCurrent(m_saved); }

    QString FactoryPath(const QString& name) const { return m_program.path() + "/settings/" + name; }
    // The name is appended to UserFolder() without any separator being added here.
    QString UserPath(const QString& name) const { return m_home.UserFolder() + name; }

    // Writes a preset through the stack's own writer; returns its path.
    static QString Write(const QString& path, const QString& name, const QString& category,
                         const QString& tag = QString(), const QString& kernel = "MP_calcPixelTMfattal",
                         float intensity = 0.5f, qint64 timeStamp = 1000)
    {
        CPostProcessing preset;
        preset.setDisplayName(name);
        preset.setCategory(category);
        preset.setSearchTag(tag);
        preset.setTimeStamp(timeStamp);
        preset.operators() << PresetsDockEntry(kernel, intensity);
        // EXPECT is used rather than ASSERT because this function returns a value; a failed save
        // is reported and the path is still returned.
        EXPECT_TRUE(preset.savePresetTo(path, false)) << path.toStdString();
        return path;
    }
    QString WriteFactory(const QString& slug, const QString& name, const QString& category,
                         const QString& tag = QString())
    {
        // For example, slug "a" gives <program>/settings/lumvexvideopp_v2_a.ini.
        return Write(FactoryPath("lumvexvideopp_v2_" + slug + ".ini"), name, category, tag);
    }
    QString WriteUser(const QString& number, const QString& name, const QString& tag = QString())
    {
        // User presets always get the category "user", and the number becomes part of the file
        // name.
        return Write(UserPath("lumvexvideopp_vu_" + number + ".ini"), name, "user", tag);
    }

    std::unique_ptr<HDRPresetsDockWidget> MakeDock(QWidget* parent = nullptr)
    {
        return std::make_unique<HDRPresetsDockWidget>("Voreinstellungen", parent);
    }

    static QStringList Titles(const HDRPresetsDockWidget& dock)
    {
        QStringList titles;
        for (const HDRPresetGroupBox* box : dock.m_PresetGroupBoxes)
            titles << box->title();
        return titles;
    }
    static QStringList VisibleTitles(const HDRPresetsDockWidget& dock)
    {
        QStringList titles;
        for (const HDRPresetGroupBox* box : dock.m_PresetGroupBoxes) {
            // This reads the box's own m_bVisible flag rather than QWidget::isVisible().
            if (box->m_bVisible)
                titles << box->title();
        }
        return titles;
    }
    static int SelectedIndex(const HDRPresetsDockWidget& dock)
    {
        for (size_t i = 0; i < dock.m_PresetGroupBoxes.size(); ++i) {
            // Returns the index of the first selected box, or -1 when none is selected.
            if (dock.m_PresetGroupBoxes[i]->isSelected())
                return int(i);
        }
        return -1;
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file yields the same empty array as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    EngineScreen m_screen{1920};
    TempHome m_home;
    QTemporaryDir m_program;
    QString m_saved;
};
