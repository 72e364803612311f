#include "CRawModule.h"

#include "toolkit/ShortcutRegistry.h"

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
}

CRawModule::~CRawModule() = default;

void CRawModule::RegisterShortcuts(ShortcutRegistry* registry)
{
    // The window reads its own group; its shortcut targets arrive with its
    // controls.
    if (registry)
        registry->setGroup("RawModule");
}

void CRawModule::Clear()
{
    // No RAW data yet.
}

bool CRawModule::SaveProject(QSettings&, const QString&)
{
    // The RAW settings are not stored with projects yet.
    return true;
}

void CRawModule::LoadProject(QSettings&, const QString&)
{
}
