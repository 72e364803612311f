// The RAW adjust window's part of a project: the open states of its three
// sections in "RawModule/RawModule.ini" of the project's data folder.
#include "CRawModule.h"

#include "CRawModuleHistogrammAera.h"
#include "CRawModuleInformationAera.h"
#include "CRawModuleOptionsAera.h"

#include "model/IniSnapshot.h"
#include "toolkit/GUI_SmallDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <exception>
#include <iostream>
#include <utility>

namespace {
// The window's state is kept in its own folder below the project's data folder.
const char* const kRawModuleFolder = "RawModule";
// Each section's open flag is stored under this key inside a group named after the section, and
// SaveProject and LoadProject must use the same group names.
const char* const kRawModuleOpenedKey = "HDRCollapsible::IsOpened()";
// LoadProject checks only the major version; a file with another major version is ignored, and the
// layout set by Clear stays.
constexpr int kRawModuleVersionMajor = 1;
constexpr int kRawModuleVersionMinor = 0;
} // namespace

void CRawModule::Clear()
{
    std::cout << "CRawModule::Clear()" << std::endl;
    // The default layout has the options section open and the histogram and information sections
    // closed; the fallbacks in LoadProject match it.
    m_pOptionsArea->setExpanded(true);
    m_pHistogramArea->setExpanded(false);
    m_pInformationArea->setExpanded(false);
}

QString CRawModule::ProjectFileName(const QString& folder)
{
    return folder + "/" + "RawModule.ini";
}

bool CRawModule::SaveProject(QSettings&, const QString& dataPath)
{
    std::cout << "CRawModule::SaveProject() -> " << dataPath.toLatin1().constData() << std::endl;
    try {
        const QString folder = dataPath + "/" + kRawModuleFolder;
        // Without its folder the window keeps no state; the project still saves.
        if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
            return true;
        // The file is rewritten whole, so no key of an earlier version
        // survives; the folder's other files are not the window's to remove.
        QSettings settings(ProjectFileName(folder), QSettings::IniFormat);
        settings.clear();
        settings.setValue("VersionMajor", kRawModuleVersionMajor);
        settings.setValue("VersionMinor", kRawModuleVersionMinor);
        std::cout << "CRawModule::SaveProject() ->"
                  << " Saving data version  V" << kRawModuleVersionMajor << "." << kRawModuleVersionMinor
                  << std::endl;
        const std::pair<const char*, const HDRCollapsible*> sections[] = {{"OptionesAera", m_pOptionsArea},
                                                                          {"HistogrammAera", m_pHistogramArea},
                                                                          {"InformationAera", m_pInformationArea}};
        for (const auto& [group, section] : sections) {
            settings.beginGroup(group);
            settings.setValue(kRawModuleOpenedKey, section->IsOpened());
            settings.endGroup();
        }
        // Written through a temporary file: a failure keeps the earlier one.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            std::cout << "CRawModule::SaveProject() -> Could not write " << folder.toLatin1().constData()
                      << std::endl;
    } catch (const std::exception& error) {
        GUI::SystemError(error);
    }
    // The window's part never makes the project save fail; errors are only logged or shown.
    return true;
}

void CRawModule::LoadProject(QSettings&, const QString& dataPath)
{
    std::cout << "CRawModule::LoadProject() -> " << dataPath.toLatin1().constData() << std::endl;
    // Clearing first means a missing folder, a missing file or another version still leaves the
    // default layout.
    Clear();
    try {
        const QString folder = dataPath + "/" + kRawModuleFolder;
        if (!QFileInfo(folder).isDir())
            return;
        const QString fileName = ProjectFileName(folder);
        if (!QFileInfo(fileName).isFile())
            return;
        // An undo point's data folder may have been renumbered into place.
        const CIniSnapshot snapshot(fileName);
        const QSettings& settings = snapshot.Settings();
        bool majorOk = false;
        bool minorOk = false;
        // A missing or non-numeric value fails toInt and counts as -1, so it never equals a real
        // version.
        int major = settings.value("VersionMajor", -1).toInt(&majorOk);
        int minor = settings.value("VersionMinor", -1).toInt(&minorOk);
        if (!majorOk)
            major = -1;
        if (!minorOk)
            minor = -1;
        std::cout << "CRawModule::LoadProject() ->"
                  << " Found data version  V" << major << "." << minor << std::endl;
        // The minor version is only logged, so a file with any minor version of major version 1 is
        // read.
        if (major != kRawModuleVersionMajor)
            return;
        const auto opened = [&settings](const QString& group, bool fallback) {
            // Reads "<group>/<key>", the same key that SaveProject writes inside beginGroup; a
            // missing key gives the fallback.
            return settings.value(group + "/" + kRawModuleOpenedKey, fallback).toBool();
        };
        m_pOptionsArea->setExpanded(opened("OptionesAera", true));
        m_pHistogramArea->setExpanded(opened("HistogrammAera", false));
        m_pInformationArea->setExpanded(opened("InformationAera", false));
    } catch (const std::exception& error) {
        // Returns to the default layout, because some sections may already have been set before
        // the error.
        Clear();
        GUI::SystemError(error);
    }
}
