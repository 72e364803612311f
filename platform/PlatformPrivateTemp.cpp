/*
 * Makes or reuses a per-user folder under the system temporary path. It hands the folder out only
 * after lstat shows a real directory owned by the effective user with no group or other permission
 * bits. Every refusal is printed to standard output and yields an empty string.
 */
#include "PlatformPrivateTemp.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace Helper {
namespace {
bool refusePrivateFolder(const QString& folder, const char* reason)
{
    // It always returns false, so a check can return its result directly.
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
    // 077 keeps only the group and other bits: mode 0755 leaves 055 and is refused, while 0700
    // leaves 0 and passes.
    if ((info.st_mode & 077) != 0)
        return refusePrivateFolder(folder, "open to other users");
    return true;
}
} // namespace

QString PrivateTempFolder()
{
    const QString folder = QDir::tempPath() + "/zavaverudiz-" + QString::number(geteuid());
    const QByteArray name = QFile::encodeName(folder);
    // EEXIST is accepted because the folder may remain from an earlier run; its owner and mode are
    // then checked instead of relying on the mkdir mode.
    if (mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        refusePrivateFolder(folder, "cannot be created");
        return QString();
    }
    if (!isOwnPrivateFolder(folder))
        return QString();
    // The trailing slash lets callers append a file name directly.
    return folder + "/";
}
} // namespace Helper
