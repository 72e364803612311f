#include "CBin.h"

#include "toolkit/Helper_Events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>
#include <iostream>

namespace {
constexpr int kProbeTimeLimitMs = 30000;
constexpr int kWaitStepMs = 100;
int s_iProbeTimeLimitForTest = 0;
QString s_strApplicationFolderForTest;

QString applicationFolder()
{
    if (!s_strApplicationFolderForTest.isEmpty())
        return s_strApplicationFolderForTest;
    return QCoreApplication::applicationDirPath();
}
} // namespace

CBin::CBin(QObject* parent) : QObject(parent)
{
    m_pProcess = new QProcess(this);
    m_pProcess->setProcessChannelMode(QProcess::MergedChannels);
    m_pProcess->setStandardInputFile(QProcess::nullDevice());
    connect(m_pProcess, &QProcess::readyReadStandardOutput, this, &CBin::OnStandardOutput);
    connect(m_pProcess, &QProcess::finished, this, &CBin::OnFinshed);
}

CBin::~CBin()
{
    Kill();
    delete m_pProcess;
}

QString CBin::GetExePath() const
{
    const QFileInfo bundled(applicationFolder() + "/FFmpeg/" + GetExeName());
    if (bundled.isFile() && bundled.isExecutable())
        return bundled.absoluteFilePath();
    return QStandardPaths::findExecutable(GetExeName());
}

bool CBin::Exists() const
{
    const QString path = GetExePath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool CBin::IsAvailable()
{
    if (m_bExists)
        return true;
    m_bExists = Exists();
    return m_bExists;
}

void CBin::Kill()
{
    while (m_pProcess->state() != QProcess::NotRunning) {
        m_pProcess->kill();
        WaitStep();
    }
}

bool CBin::WaitForFinished(int limitMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (m_pProcess->state() != QProcess::NotRunning) {
        if (limitMs > 0 && elapsed.elapsed() >= limitMs) {
            Kill();
            m_bSuccess = false;
            std::cout << "CBin::WaitForFinished() -> Timeout after " << limitMs << " ms -> Process killed."
                      << std::endl;
            return false;
        }
        WaitStep();
    }
    return true;
}

void CBin::WaitStep()
{
    // A probe takes a few tens of milliseconds: a plain 100 ms sleep would
    // wait out the rest of the step after the program has ended, once per
    // probe, several times per video save. The finished signal is delivered
    // inside this wait; the events of the rest of the program run after it,
    // at least every 100 ms as before, so a stop button stays live.
    m_pProcess->waitForFinished(kWaitStepMs);
    Helper::ProcessPendingEvents();
}

bool CBin::Prepare(bool parseFrames)
{
    if (!IsAvailable())
        return false;
    Kill();
    m_iFrame = 0;
    m_bParseFrames = parseFrames;
    m_bSuccess = false;
    return true;
}

bool CBin::Start(const QStringList& arguments)
{
    const QString program = GetExePath();
    if (arguments.isEmpty() || program.isEmpty() || !QFileInfo::exists(program))
        return false;
    m_pProcess->start(program, arguments, QIODevice::ReadWrite);
    // A program that cannot be executed is a failed start, not a run.
    return m_pProcess->waitForStarted(-1);
}

bool CBin::Run(const QStringList& arguments, bool wait, bool parseFrames, int limitMs)
{
    if (!Prepare(parseFrames) || !Start(arguments))
        return false;
    if (wait)
        return WaitForFinished(limitMs);
    return true;
}

bool CBin::RunToFile(const QStringList& arguments, const QString& path, QByteArray* output)
{
    if (!Prepare(false) || path.isEmpty() || !Start(arguments))
        return false;
    if (!WaitForFinished(ProbeTimeLimit()) || !m_bSuccess)
        return false;
    const QByteArray written = m_pProcess->readAll();
    if (written.isEmpty() || !WriteReport(written, path))
        return false;
    if (output)
        *output = written;
    return true;
}

bool CBin::WriteReport(const QByteArray& output, const QString& path)
{
    // Written beside its place and renamed into it, so that a reader sees
    // the whole report or none. A report is a cache of the temporary folder,
    // made anew when lost: it is not synced to the disk (QSaveFile would wait
    // for that, several times per video save).
    if (path.isEmpty())
        return false;
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(output) != output.size() || !file.flush())
        return false;
    const QByteArray written = QFile::encodeName(file.fileName());
    file.close();
    if (std::rename(written.constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

int CBin::ParseFrameNumber(const QString& text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const QString key = QStringLiteral("frame=");
    const qsizetype start = compact.indexOf(key);
    if (start < 0)
        return -1;
    static const QRegularExpression digit(QStringLiteral("^[0-9]{1}"));
    qsizetype end = start + key.size();
    while (end < compact.size() && digit.match(compact.mid(end, 1)).hasMatch())
        ++end;
    bool ok = false;
    const int frame = compact.mid(start + key.size(), end - start - key.size()).toInt(&ok);
    return ok ? frame : -1;
}

void CBin::SetRunVariable(const QString& name, const QString& value)
{
    if (name.isEmpty()) {
        m_pProcess->setProcessEnvironment(QProcessEnvironment(QProcessEnvironment::InheritFromParent));
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(name, value);
    m_pProcess->setProcessEnvironment(environment);
}

int CBin::ProbeTimeLimit()
{
    return s_iProbeTimeLimitForTest > 0 ? s_iProbeTimeLimitForTest : kProbeTimeLimitMs;
}

void CBin::SetProbeTimeLimitForTest(int ms)
{
    s_iProbeTimeLimitForTest = ms;
}

void CBin::SetApplicationFolderForTest(const QString& folder)
{
    s_strApplicationFolderForTest = folder;
}

void CBin::OnStandardOutput()
{
    if (!m_bParseFrames)
        return;
    // One block may hold several progress lines ("frame=    1 ...\rframe=   50
    // ..."); the last complete counter is the running count.
    const QString text = QString::fromLocal8Bit(m_pProcess->readAllStandardOutput());
    for (qsizetype at = text.lastIndexOf(QLatin1String("frame")); at >= 0;
         at = at > 0 ? text.lastIndexOf(QLatin1String("frame"), at - 1) : -1) {
        const int frame = ParseFrameNumber(text.mid(at));
        if (frame >= 0) {
            m_iFrame = frame;
            return;
        }
    }
}

void CBin::OnFinshed(int iExitCode, QProcess::ExitStatus eExitStatus)
{
    std::cout << "CBin::OnFinshed() -> ExitCode: " << iExitCode << "   ExitStatus: " << static_cast<int>(eExitStatus)
              << std::endl;
    if (iExitCode == 0 && eExitStatus == QProcess::NormalExit)
        m_bSuccess = true;
}
