/*
 * Keeps the open flag of each collapsible section by key in an INI file in the per-user folder,
 * with a new QSettings for each call. Saving creates the folder first and syncs at once, so a load
 * made right after it reads the new value.
 */
#include "GUI_CollapsibleStates.h"

#include "Helper_UserFolder.h"

#include <QSettings>

namespace GUI {
namespace {
QString statesPath()
{
    return Helper::UserFolder() + "collapsibles.ini";
}
} // namespace

void SaveCollapsibleState(const QString& key, bool open)
{
    if (key.isEmpty())
        return;
    Helper::MakeUserFolder();
    QSettings settings(statesPath(), QSettings::IniFormat);
    settings.setValue(key, open);
    settings.sync();
}

bool LoadCollapsibleState(const QString& key)
{
    if (key.isEmpty())
        return true;
    QSettings settings(statesPath(), QSettings::IniFormat);
    // A key that was never saved reads as open.
    return settings.value(key, true).toBool();
}

bool HasCollapsibleState(const QString& key)
{
    if (key.isEmpty())
        return false;
    QSettings settings(statesPath(), QSettings::IniFormat);
    return settings.contains(key);
}
} // namespace GUI
