#include "ProjectFileAssociation.h"

#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"
#include "ProgramIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
constexpr int refreshTimeoutMs = 10000;

// The image types the loader reads, by their shared-mime-info names (Radiance
// by its registered name), so that a file manager's "Open with" offers the
// program for photos too. Formats without a common type name are left out.
const char* const kOpenedImageTypes[] = {
    "image/jpeg",           "image/png",           "image/tiff",          "image/x-exr",
    "image/vnd.radiance",   "image/x-portable-pixmap", "image/jp2",       "image/x-adobe-dng",
    "image/x-canon-cr2",    "image/x-canon-crw",   "image/x-fuji-raf",    "image/x-kodak-dcr",
    "image/x-kodak-kdc",    "image/x-minolta-mrw", "image/x-nikon-nef",   "image/x-nikon-nrw",
    "image/x-olympus-orf",  "image/x-panasonic-rw", "image/x-panasonic-rw2", "image/x-pentax-pef",
    "image/x-sigma-x3f",    "image/x-sony-arw",    "image/x-sony-sr2",    "image/x-sony-srf",
};

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString programFileName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// One file of the association; on failure one warning box names it.
bool setAssociationFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    const bool ok = QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                    file.write(content) == content.size() && file.commit();
    if (!ok) {
        HDRMessageBox box(nullptr, QMessageBox::Warning, "Error in setting Registry values",
                          QString("registration database update failed for key '%1'.").arg(path), QString(), "OK");
        GUI::ExecMessageBox(box);
    }
    return ok;
}

// An argument of a desktop entry's Exec line: quoted, with the characters
// that stay special inside quotes escaped, then the entry's own escapes.
QString execArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted = '"' + quoted + '"';
    return quoted.replace("\\", "\\\\").replace("%", "%%");
}

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The type that the desktop currently gives files with this extension; empty
// when none does.
QString currentTypeOfExtension(const QString& extension)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile("file" + extension, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.name();
}

void refresh(const QString& program, const QString& folder)
{
    const QString tool = QStandardPaths::findExecutable(program);
    if (tool.isEmpty())
        return;
    QProcess process;
    process.start(tool, {folder});
    if (!process.waitForFinished(refreshTimeoutMs))
        process.kill();
    process.waitForFinished();
}
} // namespace

QString mimeTypeForIdentifier(const QString& identifier)
{
    QString name;
    for (const QChar c : identifier.toLower())
        name += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar('-');
    return "application/x-" + name;
}

QString mimePackagePath(const QString& identifier)
{
    return dataFolder() + "/mime/packages/" + mimeTypeForIdentifier(identifier).section('/', 1) + ".xml";
}

QString desktopEntryPath()
{
    return dataFolder() + "/applications/" + programFileName() + ".desktop";
}

bool registerFileType(const QString& identifier, const QString& description, const QString& extension, int iconIndex,
                      const QStringList& alsoOpens)
{
    Q_UNUSED(iconIndex); // the program file holds no icons on this platform
    const QString type = mimeTypeForIdentifier(identifier);
    const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());

    const QString entry = "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=" + QFileInfo(program).completeBaseName() + "\n"
                          "Exec=" + execArgument(program) + " %f\n"
                          "MimeType=" + QStringList(QStringList{type} + alsoOpens).join(';') + ";\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n";
    if (!setAssociationFile(desktopEntryPath(), entry.toUtf8()))
        return false;

    // The extension is taken only when it is free or already ours.
    const QString owner = currentTypeOfExtension(extension);
    const bool takeExtension = owner.isEmpty() || owner == type;
    QString package = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                      "  <mime-type type=\"" + type + "\">\n"
                      "    <comment>" + xmlEscaped(description) + "</comment>\n";
    if (takeExtension)
        package += "    <glob pattern=\"*" + xmlEscaped(extension) + "\"/>\n";
    package += "  </mime-type>\n"
               "</mime-info>\n";
    if (!setAssociationFile(mimePackagePath(identifier), package.toUtf8()))
        return false;

    refresh("update-mime-database", dataFolder() + "/mime");
    refresh("update-desktop-database", dataFolder() + "/applications");
    return true;
}

QStringList openedImageTypes()
{
    QStringList types;
    for (const char* type : kOpenedImageTypes)
        types << QString::fromLatin1(type);
    return types;
}

void registerProjectFileType()
{
    registerFileType("LUMVEX Video Pelion.Project",
                     QCoreApplication::translate("WindowsRegistryHelper", "Lumvex Video Pelion Projektdatei"),
                     Program::ProjectExtension, 1, openedImageTypes());
}
