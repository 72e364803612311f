#include "CRawModule.h"

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
}

CRawModule::~CRawModule() = default;

void CRawModule::RegisterShortcuts(ShortcutRegistry*)
{
    // The window has no shortcut targets yet.
}

void CRawModule::Clear()
{
    // No RAW data yet.
}

void CRawModule::SaveProject(QSettings&, const QString&)
{
    // The RAW settings are not stored with projects yet.
}

void CRawModule::LoadProject(QSettings&, const QString&)
{
}
