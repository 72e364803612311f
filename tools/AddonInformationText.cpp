/*
 * Builds the add-on information box as HTML. It writes one coloured line per slot that is accepted
 * or has a status. When the run queued activations or deactivations, a restart notice follows,
 * then one line per queued name. Texts come through the "HDRMainWindow" translation context;
 * package names and queued names are escaped, the translated texts are not.
 */
#include "AddonInformationText.h"

#include "AddonImport.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString addonInfoTr(const char* text)
{
    return QCoreApplication::translate("HDRMainWindow", text);
}

QString addonStateText(const SAddonInfo& info)
{
    // Status 1 marks a package the start found incompatible and names the program version it
    // needs; status 2 marks changed files; any other status reads as active.
    if (info.iStatus == 1)
        return " " + addonInfoTr(QT_TRANSLATE_NOOP("HDRMainWindow", "deaktiviert")) + " - "
            + addonInfoTr(QT_TRANSLATE_NOOP("HDRMainWindow", "erfordert")) + " " + AddonProgramDisplayName().toHtmlEscaped()
            + " " + kAddonProgramVersionText;
    if (info.iStatus == 2)
        return " " + addonInfoTr(QT_TRANSLATE_NOOP("HDRMainWindow", "deaktiviert")) + " - "
            + addonInfoTr(QT_TRANSLATE_NOOP("HDRMainWindow", "veränderte Dateien wurden festgestellt."));
    return " " + addonInfoTr(QT_TRANSLATE_NOOP("HDRMainWindow", "aktiv"));
}

QString addonColoured(const char* colour, const QString& text)
{
    return QStringLiteral("<font color=\"%1\">").arg(QLatin1String(colour)) + text + "</font>";
}

} // namespace

bool AddonIsShown(const SAddonInfo& info)
{
    return info.bAccepted || info.iStatus != 0;
}

int AddonShownCount(const AddonTable& table)
{
    return int(std::count_if(table.begin(), table.end(), AddonIsShown));
}

QString AddonInformationText(const AddonTable& table, const QStringList& activations,
                             const QStringList& deactivations)
{
    // With nothing shown and nothing queued, the box holds a single message instead of an empty
    // text.
    if (AddonShownCount(table) == 0 && activations.isEmpty() && deactivations.isEmpty())
        return addonInfoTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Es konnten keine importierten Addons gefunden werden."));
    QString text;
    for (const SAddonInfo& info : table) {
        if (!AddonIsShown(info))
            continue;
        // Only an accepted slot with status 0 gets the first colour; a rejected slot, or one with
        // any nonzero status, gets the second.
        const char* colour = info.bAccepted && info.iStatus == 0 ? "#5fbf5f" : "#bf5f5f";
        text += addonColoured(colour, addonInfoTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Addon")) + " -> "
                                          + info.strName.toHtmlEscaped() + " - " + addonStateText(info))
            + "<br/><br/>";
    }
    // The restart notice appears only when something waits for a restart.
    if (activations.isEmpty() && deactivations.isEmpty())
        return text;
    text += "<br/>" + addonColoured("#bfbf5f", addonInfoTr(QT_TRANSLATE_NOOP("HDRMainWindow", "NEUSTART erforderlich")))
        + "<br/><br/>";
    for (const QString& name : activations)
        text += addonColoured("#5fbf5f", name.toHtmlEscaped() + " - "
                                             + addonInfoTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Aktivierung")))
            + "<br/><br/>";
    for (const QString& name : deactivations)
        text += addonColoured("#bf5f5f", name.toHtmlEscaped() + " - "
                                             + addonInfoTr(QT_TRANSLATE_NOOP("HDRMainWindow", "Deaktivierung")))
            + "<br/><br/>";
    return text;
}
