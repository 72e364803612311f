/*
 * Points TMPDIR at a channel folder for the life of a scope object, and builds an instance's
 * lock-file paths inside that folder.
 */
#include "InstanceChannelKey.h"

#include <QDir>
#include <QFile>

ChannelFolderScope::ChannelFolderScope(const QString& channelFolder)
    : m_saved(qgetenv("TMPDIR")), m_wasSet(qEnvironmentVariableIsSet("TMPDIR"))
{
    qputenv("TMPDIR", QFile::encodeName(QDir(channelFolder).absolutePath()));
}

ChannelFolderScope::~ChannelFolderScope()
{
    // Puts back the earlier value, or removes the variable if it was unset before, as opposed to
    // set but empty.
    if (m_wasSet)
        qputenv("TMPDIR", m_saved);
    else
        qunsetenv("TMPDIR");
}

QString InstanceOwnerLockPath(const QString& instanceKey, const QString& channelFolder)
{
    // A relative folder is made absolute, and the key becomes the stem of the file name.
    return QDir(channelFolder).absoluteFilePath(instanceKey + ".owner.lock");
}

QString InstanceStartLockPath(const QString& instanceKey, const QString& channelFolder)
{
    return QDir(channelFolder).absoluteFilePath(instanceKey + ".start.lock");
}
