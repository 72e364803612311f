#pragma once
// Runs the real program as a child process with HOME, TMPDIR and the XDG
// folders in temporary folders of its own, headless. The single-instance
// channel is keyed to the per-user folder of HOME, so every runner has a
// channel of its own and no test meets a program the user runs.
#include "app/InstanceChannelKey.h"
#include "app/ProgramIdentity.h"
#include "tests/common/BuildPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

class ProgramRunner
{
public:
    ProgramRunner() = default;
    ~ProgramRunner()
    {
        for (auto& process : m_processes)
            Kill(*process);
        RemoveChannel();
    }
    ProgramRunner(const ProgramRunner&) = delete;
    ProgramRunner& operator=(const ProgramRunner&) = delete;

    QString Home() const { return m_sharedHome.isEmpty() ? m_home.path() : m_sharedHome; }
    QString Temp() const { return m_temp.path(); }
    QString UserFolder() const { return Home() + "/ZavaveRudiz 1/"; }
    QString DataHome() const { return Home() + "/.local/share"; }
    // The program runs with another's home (and so meets its channel); the
    // channel is then that other's to remove.
    void ShareHome(const QString& home) { m_sharedHome = home; }
    QString ReadUserFile(const QString& name) const
    {
        QFile file(UserFolder() + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Home());
        env.insert("TMPDIR", m_temp.path());
        env.insert("XDG_DATA_HOME", DataHome());
        env.insert("XDG_CONFIG_HOME", Home() + "/.config");
        env.insert("XDG_CACHE_HOME", Home() + "/.cache");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (auto it = m_extraEnvironment.cbegin(); it != m_extraEnvironment.cend(); ++it)
            env.insert(it.key(), it.value());
        return env;
    }
    void SetEnvironment(const QString& name, const QString& value) { m_extraEnvironment.insert(name, value); }

    // Starts the program and leaves it running; the runner kills what is
    // still alive at its end.
    QProcess& Start(const QStringList& arguments, const QString& program = build_paths::program)
    {
        m_processes.push_back(std::make_unique<QProcess>());
        QProcess& process = *m_processes.back();
        process.setProcessEnvironment(Environment());
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(program, arguments);
        process.waitForStarted();
        return process;
    }

    // Runs the program to its end; -1000 when it did not end in time.
    int Run(const QStringList& arguments, int timeoutMs = 15000)
    {
        QProcess& process = Start(arguments);
        if (!process.waitForFinished(timeoutMs))
            return -1000;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1001;
    }

    // Collects standard output until it holds text; false after timeoutMs.
    static bool WaitForOutput(QProcess& process, QByteArray& collected, const QByteArray& text, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!collected.contains(text) && clock.elapsed() < timeoutMs) {
            process.waitForReadyRead(50);
            collected += process.readAllStandardOutput();
            if (process.state() == QProcess::NotRunning) {
                collected += process.readAllStandardOutput();
                break;
            }
        }
        return collected.contains(text);
    }

    // Ends the process with SIGKILL: nothing of its own clean-up runs.
    static void Kill(QProcess& process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // Removes the channel's segment and lock that a killed program left in
    // this runner's per-user folder: attaching and detaching as the last user
    // removes the segment, and a semaphore opened in Create mode is removed
    // with it.
    void RemoveChannel()
    {
        if (!m_sharedHome.isEmpty() || !QDir(UserFolder()).exists())
            return;
        const ChannelFolderScope keyFiles(UserFolder());
        QSharedMemory segment(Program::InstanceKey());
        if (segment.attach())
            segment.detach();
        QSystemSemaphore semaphore(Program::InstanceKey(), 1, QSystemSemaphore::Create);
    }

private:
    QTemporaryDir m_home;
    QTemporaryDir m_temp;
    QString m_sharedHome;
    QHash<QString, QString> m_extraEnvironment;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
