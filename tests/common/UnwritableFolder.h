#pragma once
#include "FileSizeLimit.h"

#include <QFile>
#include <QString>

// Makes writing into a folder fail for this process, also for root (which
// ignores permissions): the folder becomes read-only and files cannot grow
// beyond a few bytes.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString& folder) : m_folder(folder)
    {
        m_permissions = QFile(folder).permissions();
        QFile(folder).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~UnwritableFolder() { QFile(m_folder).setPermissions(m_permissions); }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    QString m_folder;
    QFileDevice::Permissions m_permissions;
    FileSizeLimit m_small{8};
};
