#pragma once
// Runners of the two external video programs. A runner starts its program as
// a child process with an argument list (never through a shell), its
// standard input on the null device and its standard error merged into its
// standard output, waits for it in steps of at most 100 ms (a step ends early
// when the program does) while events are processed, reads ffmpeg's running
// "frame=" counter and records whether the run ended with exit code 0. Waits
// may carry a time limit: probes and single-frame extractions must not keep
// the user interface waiting for ever.
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class CBin : public QObject
{
    Q_OBJECT
public:
    explicit CBin(QObject* parent);
    ~CBin() override;

    // The program's file name without folder.
    virtual QString GetExeName() const = 0;
    // "<application folder>/FFmpeg/<name>" when that is an executable file,
    // else the program found on PATH, else empty.
    QString GetExePath() const;
    bool Exists() const;
    bool IsAvailable();

    // Kills a running process and waits until it has ended.
    void Kill();
    // Waits until the process has ended; with limitMs above 0 it is killed
    // once the limit has passed and false is returned (the run failed).
    bool WaitForFinished(int limitMs);
    bool Prepare(bool parseFrames);
    // Starts the program; with wait it waits for the end under limitMs (0:
    // no limit). False when it could not be prepared, had nothing to run,
    // or ran into the limit.
    bool Run(const QStringList& arguments, bool wait, bool parseFrames, int limitMs = 0);
    // Runs the program within the probe limit and stores its whole output in
    // the file, written completely or not at all; only an exit code of 0
    // with output writes the file. output, when given, receives what was
    // written.
    bool RunToFile(const QStringList& arguments, const QString& path, QByteArray* output = nullptr);
    // Writes a report file whole or not at all.
    static bool WriteReport(const QByteArray& output, const QString& path);
    // The digits after the first "frame=" of the text with every blank
    // removed; -1 without such digits.
    static int ParseFrameNumber(const QString& text);

    // Runs started from now on see the variable set to the value besides
    // the program's own environment; an empty name gives them that
    // environment alone again.
    void SetRunVariable(const QString& name, const QString& value);

    // The limit of probes and single-frame extractions, in ms.
    static int ProbeTimeLimit();

    // Test seams: the limit of probes and extractions (0 restores 30000 ms)
    // and the application folder (empty restores the program's own).
    static void SetProbeTimeLimitForTest(int ms);
    static void SetApplicationFolderForTest(const QString& folder);

    bool m_bExists = false;
    bool m_bParseFrames = false;
    bool m_bSuccess = false;
    int m_iFrame = 0;
    QProcess* m_pProcess = nullptr;

protected slots:
    void OnStandardOutput();
    void OnFinshed(int iExitCode, QProcess::ExitStatus eExitStatus);

private:
    bool Start(const QStringList& arguments);
    // Waits up to 100 ms for the end of the process, then processes the
    // pending events.
    void WaitStep();
};

class CFFprobeBin : public CBin
{
    Q_OBJECT
public:
    using CBin::CBin;
    QString GetExeName() const override { return QStringLiteral("ffprobe"); }
};

class CFFmpegBin : public CBin
{
    Q_OBJECT
public:
    using CBin::CBin;
    QString GetExeName() const override { return QStringLiteral("ffmpeg"); }
};
