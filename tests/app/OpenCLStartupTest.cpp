// Start-up without usable OpenCL: the program runs in CPU mode and leaves the
// kernel speed table alone, whether the probe is missing, fails or hangs.
#include "ProgramRunner.h"
#include "app/StartupSteps.h"
#include "tests/common/FactoryPresetFolder.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/BuildPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace {
// An application folder with a copy of the program and the given probe.
class ProbeFolder
{
public:
    explicit ProbeFolder(const QByteArray& probeScript)
    {
        QFile::copy(build_paths::program, Program());
        WriteTestFactoryPreset(m_dir.path());
        if (!probeScript.isEmpty())
            WriteScript(m_dir.path() + "/OpenCLCheck", probeScript);
    }
    QString Program() const { return m_dir.path() + "/ZavaveRudiz"; }
    QString Path() const { return m_dir.path(); }

    static void WriteScript(const QString& path, const QByteArray& body)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

private:
    QTemporaryDir m_dir;
};

struct SProbeCase
{
    const char* name;
    QByteArray script; // empty: no probe beside the program
    const char* exitLine;
};

void PrintTo(const SProbeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramWithoutOpenCL : public testing::TestWithParam<SProbeCase>
{
};

// Starts the program of the folder and checks that its start-up log shows the
// probe's answer and the CPU mode that follows.
void ExpectCpuModeAfterTheProbeAnswered(ProgramRunner& runner, const ProbeFolder& folder, const char* exitLine)
{
    QProcess& program = runner.Start({}, folder.Program());
    QByteArray output;
    ASSERT_TRUE(ProgramRunner::WaitForOutput(program, output, "Startup-Time:", 90000)) << output.data();
    const QString log = runner.ReadUserFile("startup.log");
    EXPECT_TRUE(log.contains(exitLine)) << log.toStdString();
    EXPECT_TRUE(log.contains("\nsiErrorFlag: -1\nOpenCL init failed\ncall MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n"));
}

const QByteArray kernelIniText = "[General]\nforceCPU_MP_loaded=5\nforceCPU_MP_calcPixelSharpen=1\n";
} // namespace

TEST_P(ProgramWithoutOpenCL, RunsInCpuModeAndLeavesTheKernelTableAlone)
{
    ProbeFolder folder(GetParam().script);
    ProgramRunner runner;
    runner.SetEnvironment("ZR_TEST_PROBE_TIMEOUT_MS", "1000");
    QDir().mkpath(runner.UserFolder());
    {
        QFile ini(runner.UserFolder() + "kernel.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(kernelIniText);
    }

    QProcess& program = runner.Start({}, folder.Program());
    QByteArray output;
    ASSERT_TRUE(ProgramRunner::WaitForOutput(program, output, "Startup-Time:", 90000)) << output.data();
    const QString log = runner.ReadUserFile("startup.log");
    EXPECT_TRUE(log.contains(GetParam().exitLine)) << log.toStdString();
    EXPECT_TRUE(log.contains("CPU -> possible maximum picture size: 89.47"));
    EXPECT_TRUE(log.contains("\nsiErrorFlag: -1\nOpenCL init failed\ncall MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n"));
    EXPECT_FALSE(log.contains("OpenCL init successful"));
    EXPECT_EQ(runner.ReadUserFile("kernel.ini").toUtf8(), kernelIniText);
}

INSTANTIATE_TEST_SUITE_P(
    Probes, ProgramWithoutOpenCL,
    testing::Values(SProbeCase{"Missing", QByteArray(), "OpenCLCheck.exe = -2\n"},
                    SProbeCase{"Fails", "exit 3", "OpenCLCheck.exe = 3\n"},
                    SProbeCase{"Hangs", "exec sleep 60", "OpenCLCheck.exe = -1\n"}),
    [](const testing::TestParamInfo<SProbeCase>& info) { return std::string(info.param.name); });

TEST(ProgramWithoutOpenCL, WritesNoKernelTableWhenThereIsNone)
{
    ProbeFolder folder("exit 1");
    ProgramRunner runner;
    QProcess& program = runner.Start({}, folder.Program());
    QByteArray output;
    ASSERT_TRUE(ProgramRunner::WaitForOutput(program, output, "Startup-Time:", 90000)) << output.data();
    EXPECT_FALSE(QFile::exists(runner.UserFolder() + "kernel.ini"));
}

// The probe runs while the start-up goes on: this one answers only once the
// program has registered its project type, which the start-up does before it
// waits for the probe's answer.
TEST(ProgramWithoutOpenCL, TheProbeRunsWhileTheProjectTypeIsRegistered)
{
    ProbeFolder folder("for i in $(seq 100); do\n"
                       "  [ -f \"$XDG_DATA_HOME/applications/ZavaveRudiz.desktop\" ] && exit 3\n"
                       "  sleep 0.05\n"
                       "done\n"
                       "exit 9");
    ProgramRunner runner;
    runner.SetEnvironment("ZR_TEST_PROBE_TIMEOUT_MS", "3000");
    ExpectCpuModeAfterTheProbeAnswered(runner, folder, "OpenCLCheck.exe = 3\n");
    EXPECT_TRUE(QFile::exists(runner.DataHome() + "/applications/ZavaveRudiz.desktop"));
}

TEST(ProgramWithoutOpenCL, TheRealProbeWithoutAGpuDeviceLeavesTheProgramInCpuMode)
{
    if (runOpenCLCheck(build_paths::openCLCheck, OpenCLCheckTimeoutMs) == 0)
        GTEST_SKIP() << "this machine has a GPU device";
    ProbeFolder folder(QByteArray{});
    ASSERT_TRUE(QFile::copy(build_paths::openCLCheck, folder.Path() + "/OpenCLCheck"));
    ProgramRunner runner;
    ExpectCpuModeAfterTheProbeAnswered(runner, folder, "OpenCLCheck.exe = 3\n");
}

namespace {
struct SProbeRun
{
    const char* name;
    QByteArray script;
    int expected;
};

void PrintTo(const SProbeRun& c, std::ostream* os)
{
    *os << c.name;
}

// A probe script of the case in a folder of its own (none for "Missing").
class ProbeRunTest : public testing::TestWithParam<SProbeRun>
{
protected:
    QString WriteProbe()
    {
        const QString probe = m_dir.path() + "/OpenCLCheck";
        if (!GetParam().script.isEmpty())
            ProbeFolder::WriteScript(probe, GetParam().script);
        return probe;
    }

private:
    QTemporaryDir m_dir;
};

std::string ProbeRunName(const testing::TestParamInfo<SProbeRun>& info)
{
    return info.param.name;
}

class OpenCLProbe : public ProbeRunTest
{
};

const SProbeRun kProbeRuns[] = {{"Succeeds", "exit 0", 0},
                                {"Fails", "exit 4", 4},
                                {"Missing", QByteArray(), -2},
                                {"Crashes", "kill -SEGV $$", -1},
                                {"Hangs", "exec sleep 60", -1}};
} // namespace

TEST_P(OpenCLProbe, AnswersWithItsExitCodeOrAFailure)
{
    const QString probe = WriteProbe();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(runOpenCLCheck(probe, 500), GetParam().expected);
    EXPECT_LT(clock.elapsed(), 5000);
}

INSTANTIATE_TEST_SUITE_P(Probes, OpenCLProbe, testing::ValuesIn(kProbeRuns), ProbeRunName);

namespace {
class OpenCLProbeCollectedLater : public ProbeRunTest
{
};
} // namespace

// The start-up starts the probe early and asks for its answer later, after
// the splash has processed events: by then the probe may have ended.
TEST_P(OpenCLProbeCollectedLater, GivesTheSameAnswerAsAProbeWaitedForAtOnce)
{
    const QString probe = WriteProbe();
    EnsureQtApp();
    COpenCLCheckRun run(probe);
    QElapsedTimer meanwhile;
    meanwhile.start();
    while (meanwhile.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QElapsedTimer answer;
    answer.start();
    EXPECT_EQ(run.exitCode(500), GetParam().expected);
    // The time limit counts from the start: a hanging probe is given the
    // rest of its 500 ms, not another 500 ms.
    EXPECT_LT(answer.elapsed(), 450);
}

INSTANTIATE_TEST_SUITE_P(Probes, OpenCLProbeCollectedLater, testing::ValuesIn(kProbeRuns), ProbeRunName);

TEST(OpenCLProbe, TheRealProbeAnswersWithinTheLimit)
{
    const int code = runOpenCLCheck(build_paths::openCLCheck, OpenCLCheckTimeoutMs);
    EXPECT_GE(code, 0); // started, ended by itself, with its own code
}

TEST(OpenCLProbe, TheLimitIsThirtySecondsUnlessATestShortensIt)
{
    qunsetenv("ZR_TEST_PROBE_TIMEOUT_MS");
    EXPECT_EQ(openCLCheckTimeoutMs(), 30000);
    qputenv("ZR_TEST_PROBE_TIMEOUT_MS", "1200");
    EXPECT_EQ(openCLCheckTimeoutMs(), 1200);
    qputenv("ZR_TEST_PROBE_TIMEOUT_MS", "nonsense");
    EXPECT_EQ(openCLCheckTimeoutMs(), 30000);
    qunsetenv("ZR_TEST_PROBE_TIMEOUT_MS");
}
