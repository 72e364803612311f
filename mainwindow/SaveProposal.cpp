/*
 * Helpers for the save dialog's proposed name and for the overwrite question. FilterExtension and
 * WithExtension give a proposed path its extension, FirstFreeName steps a counter until no file
 * exists, and MayReplace asks before an existing file is written.
 */
#include "SaveProposal.h"
#include "HDRMainWindow.h"

#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"

#include <QFileInfo>
#include <QRegularExpression>

QString FilterExtension(const QString& filter)
{
    // Only the first "*.ext" counts: "TIFF 32-Bit (*.tif32 *.tif)" gives ".tif32", and a filter of
    // "*.*" gives nothing.
    static const QRegularExpression firstPattern(R"(\*(\.\w+))");
    const QRegularExpressionMatch match = firstPattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString WithExtension(const QString& path, const QString& extension)
{
    // A name that already has any suffix is kept as it is: "a.png" with ".jpg" stays "a.png", and
    // an empty path stays empty.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + extension;
}

QString FirstFreeName(const QString& folder, const QString& name, const QString& extension,
                      const std::function<QString(const QString&)>& finalPath)
{
    const auto taken = [&finalPath](const QString& candidate) {
        // An empty finalPath checks the candidate itself.
        return QFileInfo::exists(finalPath ? finalPath(candidate) : candidate);
    };
    QString candidate = folder + "/" + name + extension;
    // The counter ends long before it could run out; a folder of that many
    // names gets the last one proposed and the question on saving.
    for (int counter = 1; taken(candidate) && counter < 100000; ++counter)
        candidate = folder + "/" + name + QStringLiteral("_%1").arg(counter) + extension;
    return candidate;
}

bool MayReplace(QWidget* parent, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    HDRMessageBox box(parent, QMessageBox::Question, HDRMainWindow::tr("Warnung"),
                      HDRMainWindow::tr("Datei existiert bereits. Überschreiben?"), HDRMainWindow::tr("Ja"),
                      HDRMainWindow::tr("Nein"));
    GUI::ExecMessageBox(box);
    return box.acceptClicked();
}
