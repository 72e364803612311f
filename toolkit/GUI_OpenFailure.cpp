/*
 * Builds and shows the warning for an address the system could not open, and tells a missing local
 * file apart before the system is asked. The text is chosen by address kind and translated in the
 * "SystemOpen" context. The box goes over the active window and runs through ExecMessageBox.
 */
#include "GUI_OpenFailure.h"

#include "GUI_DialogSeam.h"
#include "HDRMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace GUI {
namespace {
QString translated(const char* text)
{
    return QCoreApplication::translate("SystemOpen", text);
}
} // namespace

bool IsMissingLocalFile(const QUrl& url)
{
    // A non-local address is never reported missing; only local files are checked on disk.
    return url.isLocalFile() && !QFileInfo::exists(url.toLocalFile());
}

void TellNotOpened(const QUrl& url, bool missing)
{
    QString text;
    // A non-local address always gets the browser text, whatever missing says; local paths are
    // shown with the platform's separators.
    if (!url.isLocalFile())
        text = translated(QT_TRANSLATE_NOOP("SystemOpen", "Die Seite %1 konnte nicht geöffnet werden: "
                                                          "Das System hat keinen Browser dafür gefunden."))
                   .arg(url.toString());
    else if (missing)
        text = translated(QT_TRANSLATE_NOOP("SystemOpen", "Die Datei %1 konnte nicht geöffnet werden: "
                                                          "Es gibt sie nicht."))
                   .arg(QDir::toNativeSeparators(url.toLocalFile()));
    else
        text = translated(QT_TRANSLATE_NOOP("SystemOpen", "Die Datei %1 konnte nicht geöffnet werden: "
                                                          "Das System hat kein Programm gefunden, das sie anzeigt."))
                   .arg(QDir::toNativeSeparators(url.toLocalFile()));
    // No accept text is given; the translated OK is the only other button text.
    HDRMessageBox box(QApplication::activeWindow(), QMessageBox::Warning,
                      translated(QT_TRANSLATE_NOOP("SystemOpen", "Öffnen nicht möglich")), text, QString(),
                      translated(QT_TRANSLATE_NOOP("SystemOpen", "OK")));
    ExecMessageBox(box);
}
} // namespace GUI
