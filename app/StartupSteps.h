#pragma once
// The steps of the first instance's start-up that decide something: the
// installer's language, the link page of the first starts, the calculation
// mode with the OpenCL probe, and the kernel speed table. Log lines go to
// std::cout, which start-up points at startup.log.
#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <cstdio>

// The separator line of the start-up log.
void printUnderscoreLine();

// "-Lang_DE", "-Lang_EN", "-Lang_FR" give "de_DE", "en_GB", "fr_FR"; anything
// else gives an empty text.
QString localeForLanguageArgument(const QString& argument);

// The page named by <applicationFolder>/settings/link_lumvex_video.ini that is
// to open on this start (empty for none). Counts the starts that had a page
// in oem.ini of the per-user folder: the page opens on the first two.
QString linkPageToOpen(const QString& applicationFolder);

// The probe's exit code: -2 when it cannot be started, -1 when it crashed or
// ran longer than timeoutMs (it is then killed).
inline constexpr int OpenCLCheckTimeoutMs = 30000;
int runOpenCLCheck(const QString& program, int timeoutMs);

// The probe started at construction and answered later, so that it runs while
// the rest of the start-up goes on. exitCode gives runOpenCLCheck's answer,
// with the time limit counted from the start.
class COpenCLCheckRun
{
public:
    explicit COpenCLCheckRun(const QString& program);
    int exitCode(int timeoutMs);

private:
    QProcess m_probe;
    QElapsedTimer m_clock;
};

// OpenCLCheckTimeoutMs; tests shorten it with ZR_TEST_PROBE_TIMEOUT_MS.
int openCLCheckTimeoutMs();

// CPU mode with its 1 GiB limit.
void startInCpuMode();
// Sets up OpenCL after the probe answered with probeExitCode. Returns the
// OpenCL error flag: 0 with the GPU mode up, -1 with the CPU forced.
int setUpOpenCL(int probeExitCode);
// With OpenCL up: the stored kernel speed table, or a fresh measurement that
// is stored; then the pixel count per kernel pack.
void prepareKernelSpeeds(int openCLErrorFlag);

// FreeImage's message callback prints through this: "\n*** ", the format's
// name (known formats whose name exists), the message, " ***".
void printFreeImageMessage(std::FILE* out, int format, const char* message);
void installFreeImageMessageHandler();
