// The layer settings files of the layer list: all layers in one INI file
// with the extension "cml".
#include "CColorControls.h"

#include "CColorLayer.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "mainwindow/DialogStartFolder.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/GUI_SmallDialogs.h"

#include <QSettings>

#include <exception>
#include <iostream>

namespace ColorModule {

namespace {
const char* const layerFileExtension = "cml";
} // namespace

// With no options window an empty project path is passed on, and MainDialogStartFolder decides the
// folder from that.
QString CColorControls::DefaultFolder()
{
    const QString projects = g_pHDROptionsWindow ? g_pHDROptionsWindow->projectPath() : QString();
    return MainDialogStartFolder(projects);
}

void CColorControls::tSave(QSettings& settings) const
{
    std::cout << "ColorModule::CColorControls::tSave()" << std::endl;
    // The count is written first under "Layer"; each layer then gets its own group, named by the
    // layer, holding its settings.
    settings.setValue("Layer", int(m_Layers.size()));
    for (const CColorLayer* layer : m_Layers)
        SaveLayerGroup(settings, layer->GetGroupName(), layer->Settings());
}

void CColorControls::tLoad(QSettings& settings)
{
    std::cout << "ColorModule::CColorControls::tLoad()" << std::endl;
    // The list is emptied even when the file holds no layer count, so loading such a file leaves
    // no layers.
    Clear();
    bool ok = false;
    // A missing or non-numeric "Layer" value leaves ok false and loads nothing; a count of 9 loads
    // six layers because of MaxLayers.
    const int count = settings.value("Layer", 0).toInt(&ok);
    for (int i = 0; ok && i < count && i < MaxLayers; ++i)
        if (AddLayer())
            m_Layers.last()->LoadGroup(settings);
}

void CColorControls::OnSaveLayerSettings()
{
    try {
        const QString path = GUI::ExecSaveFileDialog(this, tr("Layer speichern"),
                                                     DefaultFolder() + "/" + tr("Meine Layer"),
                                                     QStringLiteral("*.%1").arg(layerFileExtension), nullptr, {});
        if (path.isEmpty())
            return;
        HDRLastSettings::setLastSetting(path, "lastDialogPath", true);
        // The settings library replaces the file only once it is written whole.
        QSettings settings(path, QSettings::IniFormat);
        // Keys left from an older file at the same path are removed, so no stale layer groups
        // survive a save with fewer layers.
        settings.clear();
        settings.setValue("VersionMajor", 1);
        settings.setValue("VersionMinor", 0);
        tSave(settings);
        settings.sync();
    } catch (const std::exception& error) {
        GUI::SystemError(error);
    }
}

void CColorControls::OnLoadLayerSettings()
{
    try {
        // The overwrite question is asked only when layers exist; an empty list loads without
        // asking.
        if (!m_Layers.isEmpty()
            && !GUI::SecurityQuery(this, tr("Layer laden"), tr("Sollen bestehende Layer wirklich überschrieben werden?"),
                                   tr("Ja"), tr("Nein"), true, true))
            return;
        const QString path = GUI::ExecOpenFileDialog(this, tr("Layer einladen"), DefaultFolder(),
                                                     tr("Layer (*.%1)").arg(layerFileExtension), nullptr, {});
        if (path.isEmpty())
            return;
        HDRLastSettings::setLastSetting(path, "lastDialogPath", true);
        QSettings settings(path, QSettings::IniFormat);
        // Only major version 1 is read; a file without the key gives -1 and returns with the
        // current layers untouched.
        if (settings.value("VersionMajor", -1).toInt() != 1)
            return;
        settings.value("VersionMinor", -1); // read and ignored
        Clear();
        tLoad(settings);
        emit SigUpdate(35);
    } catch (const std::exception& error) {
        GUI::SystemError(error);
    }
}

} // namespace ColorModule
