/*
 * Builds the per-user folder from the current home path and creates it on demand.
 */
#include "Helper_UserFolder.h"

#include <QDir>

namespace Helper {
QString UserFolder()
{
    return QDir::homePath() + "/" + "ZavaveRudiz" + " 1" + "/";
}

bool MakeUserFolder()
{
    const QString folder = UserFolder();
    return QDir(folder).exists() || QDir().mkpath(folder);
}
} // namespace Helper
