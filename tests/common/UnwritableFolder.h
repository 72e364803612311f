#pragma once
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/resource.h>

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
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit small = m_limit;
        small.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &small);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~UnwritableFolder()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
        QFile(m_folder).setPermissions(m_permissions);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    QString m_folder;
    QFileDevice::Permissions m_permissions;
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};
