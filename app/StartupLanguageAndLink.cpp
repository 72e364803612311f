/*
 * Maps the installer's language arguments to locales and decides whether the link page opens on
 * this start, counting those starts in the per-user oem.ini.
 */
#include "StartupSteps.h"

#include "toolkit/Helper_UserFolder.h"

#include <QFileInfo>
#include <QSettings>

#include <limits>

QString localeForLanguageArgument(const QString& argument)
{
    // Matching is exact and case-sensitive, so "-lang_de" gives an empty text.
    if (argument == "-Lang_DE")
        return "de_DE";
    if (argument == "-Lang_EN")
        return "en_GB";
    if (argument == "-Lang_FR")
        return "fr_FR";
    return QString();
}

QString linkPageToOpen(const QString& applicationFolder)
{
    const QString linkFile = applicationFolder + "/settings/link_lumvex_video.ini";
    if (!QFileInfo::exists(linkFile))
        return QString();
    // A page address with a comma comes back as a list.
    const QString page = QSettings(linkFile, QSettings::IniFormat).value("openbrowserpage").toStringList().join(',');
    if (page.isEmpty())
        return QString();
    Helper::MakeUserFolder();
    QSettings oem(Helper::UserFolder() + "oem.ini", QSettings::IniFormat);
    const uint loaded = oem.value("loaded", 0u).toUInt();
    // The count stops at the uint maximum instead of wrapping to 0, which would open the page
    // again.
    const uint starts = loaded == std::numeric_limits<uint>::max() ? loaded : loaded + 1;
    oem.setValue("loaded", starts);
    // Stored values 0 and 1 give starts 1 and 2, which open the page; from a stored 2 on, it stays
    // closed.
    return starts <= 2 ? page : QString();
}
