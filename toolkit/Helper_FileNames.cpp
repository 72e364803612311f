#include "Helper_FileNames.h"

#include "Helper_Files.h"
#include "Helper_Text.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace Helper {
QString AppendChar(const QString& text, char c)
{
    return text + QChar::fromLatin1(c);
}

QString NumberedFileName(const QString& folder, const QString& baseName, const QString& suffix, int n)
{
    return folder + "/" + baseName + " " + QString::number(n) + "." + suffix;
}

QString NextFreeFileName(const QString& path, bool searchFree)
{
    const QString folder = DirectoryOfPath(path);
    const QString fileName = FileNameOfPath(path);
    const QString base = RemoveSuffix(fileName);
    const QString suffix = SuffixOfPath(fileName);
    if (path.isEmpty() || folder.isEmpty() || base.isEmpty() || suffix.isEmpty())
        return QString();
    if (!searchFree)
        return NumberedFileName(folder, base, suffix, 2);
    for (int n = 2;; ++n) {
        const QString candidate = NumberedFileName(folder, base, suffix, n);
        if (!FileExists(candidate))
            return candidate;
    }
}
} // namespace Helper

namespace Helper {
namespace {
bool refusePrivateFolder(const QString& folder, const char* reason)
{
    std::cout << "Helper::PrivateTempFolder() -> " << folder.toStdString() << " refused: " << reason << std::endl;
    return false;
}

// lstat, so that a link in the folder's place is seen as the link.
bool isOwnPrivateFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    if (lstat(name.constData(), &info) != 0)
        return refusePrivateFolder(folder, "not accessible");
    if (S_ISLNK(info.st_mode))
        return refusePrivateFolder(folder, "symbolic link");
    if (!S_ISDIR(info.st_mode))
        return refusePrivateFolder(folder, "not a folder");
    if (info.st_uid != geteuid())
        return refusePrivateFolder(folder, "owned by another user");
    if ((info.st_mode & 077) != 0)
        return refusePrivateFolder(folder, "open to other users");
    return true;
}
} // namespace

QString PrivateTempFolder()
{
    const QString folder = QDir::tempPath() + "/zavaverudiz-" + QString::number(geteuid());
    const QByteArray name = QFile::encodeName(folder);
    if (mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        refusePrivateFolder(folder, "cannot be created");
        return QString();
    }
    if (!isOwnPrivateFolder(folder))
        return QString();
    return folder + "/";
}
} // namespace Helper
