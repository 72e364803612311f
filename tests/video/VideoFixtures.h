#pragma once
// What the video tests share: clips made by the real ffmpeg from lavfi
// sources, recording stand-ins for ffmpeg and ffprobe, and an environment
// that gives each test its own HOME, its own system temporary folder (so the
// private folder is the test's) and restores PATH.
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "video/CBin.h"
#include "video/ProbeOutputMemory.h"

#include <gtest/gtest.h>
#include "tests/common/TempHome.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <utility>

namespace VideoFixtures {
// PATH as the test program found it, before any test put its tools first.
inline const QByteArray& OriginalPath()
{
    static const QByteArray path = qgetenv("PATH");
    return path;
}
// Taken at start-up, so a later change of PATH never finds a stand-in.
inline const QByteArray& kOriginalPathAtStart = OriginalPath();

// The real program of that name.
inline QString RealTool(const QString& name)
{
    const QStringList folders = QString::fromLocal8Bit(OriginalPath()).split(':', Qt::SkipEmptyParts);
    return QStandardPaths::findExecutable(name, folders);
}

// Runs a real tool to its end; its exit code, -1 when it did not start.
inline int RunTool(const QString& name, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(RealTool(name), arguments);
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The system temporary folder as the program found it; each test later
// points TMPDIR at a folder of its own that ends with it.
inline const QString& OriginalTemp()
{
    static const QString path = QDir::tempPath();
    return path;
}
inline const QString& kOriginalTempAtStart = OriginalTemp();

// Makes folder/name with the real ffmpeg from the arguments that come before
// the output file. ffmpeg runs once per program for the same arguments and
// name; later calls get a copy of that first file, so every test still has
// a file of its own to change. The file's path, or empty when ffmpeg failed.
inline QString MakeWithFFmpeg(const QString& folder, const QString& name, const QStringList& arguments)
{
    static QTemporaryDir made(OriginalTemp() + "/zr-video-clips-XXXXXX");
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash((arguments.join('\n') + '\n' + name).toUtf8(), QCryptographicHash::Sha1).toHex());
    const QString original = made.path() + "/" + key + "/" + name;
    if (!QFile::exists(original)) {
        QDir().mkpath(made.path() + "/" + key);
        if (RunTool("ffmpeg", QStringList(arguments) << original) != 0 || !QFile::exists(original)) {
            QFile::remove(original);
            return QString();
        }
    }
    const QString path = folder + "/" + name;
    QFile::remove(path);
    return QFile::copy(original, path) ? path : QString();
}

// Makes folder/name with the real ffmpeg from a lavfi video source and, when
// given, a lavfi audio source, encoded with the codec arguments. The clip's
// path, or empty when ffmpeg failed.
inline QString MakeClip(const QString& folder, const QString& name, const QString& lavfiVideo,
                        const QString& lavfiAudio, const QStringList& codecArguments)
{
    QStringList arguments = {"-v", "error", "-y", "-f", "lavfi", "-i", lavfiVideo};
    if (!lavfiAudio.isEmpty())
        arguments << "-f" << "lavfi" << "-i" << lavfiAudio;
    arguments << codecArguments;
    return MakeWithFFmpeg(folder, name, arguments);
}

// The 2 s clip of 50 frames at 320 x 240 with a sine as AAC.
inline QString MakeStandardClip(const QString& folder, const QString& name = "clip.mp4")
{
    return MakeClip(folder, name, "testsrc=duration=2:size=320x240:rate=25", "sine=frequency=440:duration=2",
                    {"-c:v", "libx264", "-c:a", "aac", "-shortest"});
}

// A copy of a clip through ffmpeg with the given arguments between input
// and output (for example "-c copy -metadata:s:v:0 rotate=90").
inline QString RemuxClip(const QString& source, const QString& target, const QStringList& arguments)
{
    QStringList all = {"-v", "error", "-y", "-i", source};
    all << arguments << target;
    return RunTool("ffmpeg", all) == 0 && QFile::exists(target) ? target : QString();
}

// Writes a text file (a hand-made probe cache, a fake video).
inline bool WriteTextFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text) == text.size();
}

// How often the text occurs in the log.
inline int Occurrences(const std::string& log, const std::string& text)
{
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
        ++count;
    return count;
}

struct SRecordingTool
{
    QString path;     // the executable script
    QString argsFile; // one argument a line, each run closed by kRunEnd
};
inline const QString kRunEnd = QStringLiteral("--run-end--");

// Writes an executable script folder/name that appends its arguments, one
// per line, to folder/name.args, then sleeps sleepSeconds (0: not at all;
// the sleep replaces the script, so a kill ends it) and exits with exitCode.
inline SRecordingTool RecordingTool(const QString& folder, const QString& name, int exitCode = 0,
                                    int sleepSeconds = 0)
{
    SRecordingTool tool{folder + "/" + name, folder + "/" + name + ".args"};
    QDir().mkpath(folder);
    QFile script(tool.path);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    QByteArray text = "#!/bin/sh\n";
    text += "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + QFile::encodeName(tool.argsFile) + "'; done\n";
    text += "printf '%s\\n' '" + kRunEnd.toLatin1() + "' >> '" + QFile::encodeName(tool.argsFile) + "'\n";
    if (sleepSeconds > 0)
        text += "exec sleep " + QByteArray::number(sleepSeconds) + "\n";
    text += "exit " + QByteArray::number(exitCode) + "\n";
    script.write(text);
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return tool;
}

// The argument lists of every recorded run, in order.
inline QList<QStringList> RecordedRuns(const SRecordingTool& tool)
{
    QList<QStringList> runs;
    QFile file(tool.argsFile);
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    QStringList current;
    for (const QString& line : QString::fromLocal8Bit(file.readAll()).split('\n')) {
        if (line == kRunEnd) {
            runs << current;
            current.clear();
        } else if (!line.isEmpty()) {
            current << line;
        }
    }
    return runs;
}

// Sets an environment variable while the object lives.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_saved = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_saved;
};

// PATH with the folder first.
inline QByteArray PathWithFirst(const QString& folder)
{
    return QFile::encodeName(folder) + ":" + OriginalPath();
}

// HOME and the system temporary folder of one test, and a work folder.
class VideoEnvironment
{
public:
    VideoEnvironment() : m_tmp("TMPDIR", QFile::encodeName(m_tmpDir.path()))
    {
        EnsureQtApp();
        QDir().mkpath(m_home.UserFolder());
    }
    QString Work() const { return m_work.path(); }
    QString SystemTemp() const { return m_tmpDir.path(); }
    const TempHome& Home() const { return m_home; }

private:
    TempHome m_home;
    QTemporaryDir m_tmpDir;
    QTemporaryDir m_work;
    ScopedEnv m_tmp;
};

// The base of the tests that run the tools: the environment, a started
// engine, the standard clip made on first use, and the runner seams and the
// kept probe outputs reset.
class VideoTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CBin::SetApplicationFolderForTest(QString());
        CBin::SetProbeTimeLimitForTest(0);
        ProbeOutputMemory::Clear();
    }
    QString Clip()
    {
        if (m_clip.isEmpty())
            m_clip = MakeStandardClip(m_env.Work());
        return m_clip;
    }

    VideoEnvironment m_env;
    EngineScreen m_screen;
    QString m_clip;
};
} // namespace VideoFixtures
