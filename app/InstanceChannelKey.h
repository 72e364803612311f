#pragma once
// Where the single-instance channel's key files live. Qt keeps the key files
// of a shared-memory segment and of its lock semaphore in the temporary
// folder, which may differ between two starts of one user (another TMPDIR);
// keyed there, a second start would run as a second full instance on the
// same per-user files. So the channel is keyed to the per-user folder.
#include <QByteArray>
#include <QString>

// While it lives, Qt's temporary folder is the channel folder (which must
// exist): the segment's setKey, attach and create take their key files then.
class ChannelFolderScope
{
public:
    explicit ChannelFolderScope(const QString& channelFolder);
    ~ChannelFolderScope();
    ChannelFolderScope(const ChannelFolderScope&) = delete;
    ChannelFolderScope& operator=(const ChannelFolderScope&) = delete;

private:
    QByteArray m_saved;
    bool m_wasSet;
};

// The lock the first instance holds for its whole run.
QString InstanceOwnerLockPath(const QString& instanceKey, const QString& channelFolder);
// The lock a start holds while it decides whether it is the first instance.
QString InstanceStartLockPath(const QString& instanceKey, const QString& channelFolder);
