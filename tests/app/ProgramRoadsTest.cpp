// The program's three roads, driven as child processes: the installer's
// language, the second instance that hands over its command line, and the
// first instance (also after a first instance was killed).
#include "ProgramRunner.h"
#include "tests/common/BuildPaths.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <ostream>

namespace {
constexpr int startUpMs = 90000; // a loaded machine can take long to build the device program

QString LanguageIni(const ProgramRunner& runner)
{
    const QString path = runner.UserFolder() + "language.ini";
    return QFile::exists(path) ? QSettings(path, QSettings::IniFormat).value("locale").toString() : QString();
}

struct SLanguageCase
{
    const char* name;
    const char* argument;
    const char* storedLocale; // es_ES: the stored choice stays
};

void PrintTo(const SLanguageCase& c, std::ostream* os)
{
    *os << c.name;
}

class InitializeAndExit : public testing::TestWithParam<SLanguageCase>
{
};
} // namespace

TEST_P(InitializeAndExit, StoresTheLanguageRecordsTheInstallationAndLogsNothing)
{
    ProgramRunner runner;
    QDir().mkpath(runner.UserFolder());
    QSettings(runner.UserFolder() + "language.ini", QSettings::IniFormat).setValue("locale", "es_ES");
    EXPECT_EQ(runner.Run({"-InitializeAndExit", GetParam().argument}), 0);
    EXPECT_EQ(LanguageIni(runner), QString(GetParam().storedLocale));
    EXPECT_FALSE(QFile::exists(runner.UserFolder() + "startup.log"));

    QSettings record(runner.Home() + "/ProjectData/ZavaveRudiz 1.ini", QSettings::IniFormat);
    const QString folder = QFileInfo(build_paths::program).absolutePath();
    EXPECT_EQ(record.value("Path").toString(), folder);
    EXPECT_EQ(record.value("Display_Name").toString(), "ZavaveRudiz");
    EXPECT_EQ(record.value("Application").toString(), folder + "/ZavaveRudiz");
    EXPECT_EQ(record.value("Version_Family").toInt(), 20);
    EXPECT_EQ(record.value("Version_Version").toInt(), 2);
    EXPECT_EQ(record.value("Version_Major").toInt(), 1);
    EXPECT_EQ(record.value("Version_Minor").toInt(), 16);
    EXPECT_EQ(record.value("Version_Build").toInt(), 3607);
}

INSTANTIATE_TEST_SUITE_P(Languages, InitializeAndExit,
                         testing::Values(SLanguageCase{"French", "-Lang_FR", "fr_FR"},
                                         SLanguageCase{"German", "-Lang_DE", "de_DE"},
                                         SLanguageCase{"English", "-Lang_EN", "en_GB"},
                                         SLanguageCase{"Unknown", "-Lang_IT", "es_ES"}),
                         [](const testing::TestParamInfo<SLanguageCase>& info) { return std::string(info.param.name); });

TEST(ProgramRoads, ASecondStartHandsItsArgumentsToTheFirstAndEnds)
{
    ProgramRunner runner;
    QProcess& first = runner.Start({});
    QByteArray firstOutput;
    ASSERT_TRUE(ProgramRunner::WaitForOutput(first, firstOutput, "Startup-Time:", startUpMs)) << firstOutput.data();

    const QString firstLog = runner.ReadUserFile("startup.log");
    QProcess& second = runner.Start({"a.jpg", "b.jpg"});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    // The second start writes to its own output; the first one's log stays.
    const QString said = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_TRUE(said.contains("Programm-ID: LUMVEX_VIDEO_1_2_33DCBF20\n")) << said.toStdString();
    EXPECT_TRUE(said.contains("Programm-Version: 1.16.3607\n"));
    EXPECT_TRUE(said.contains("Application already running: terminating\n"));
    EXPECT_TRUE(said.contains("SendMessage: a.jpg b.jpg\n"));
    EXPECT_FALSE(said.contains("Starting..."));
    EXPECT_EQ(runner.ReadUserFile("startup.log"), firstLog);
    // The first instance reads the channel from a timer on its GUI thread,
    // which is busy showing the window and its preset previews after the
    // splash; on a loaded machine that alone takes seconds. So the message is
    // waited for as long as a start, which only a lost message reaches.
    EXPECT_TRUE(ProgramRunner::WaitForOutput(first, firstOutput, "Message received: a.jpg b.jpg\n", startUpMs))
        << firstOutput.data();

    // The installer's call does not look for a running instance.
    EXPECT_EQ(runner.Run({"-InitializeAndExit", "-Lang_FR"}), 0);
    EXPECT_EQ(LanguageIni(runner), "fr_FR");
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST(ProgramRoads, AFirstInstanceRunsAKilledOneBlocksNothingAndClosingEndsWithZero)
{
    ProgramRunner runner;
    QProcess& first = runner.Start({});
    QByteArray firstOutput;
    ASSERT_TRUE(ProgramRunner::WaitForOutput(first, firstOutput, "Startup-Time:", startUpMs)) << firstOutput.data();
    // The window shows after the 2500 ms splash; the program is still alive.
    QThread::msleep(3000);
    EXPECT_EQ(first.state(), QProcess::Running);
    const QString log = runner.ReadUserFile("startup.log");
    EXPECT_TRUE(log.contains("Argc: 1 Argv: \n")) << log.toStdString();
    EXPECT_TRUE(log.contains("Starting...\n"));
    EXPECT_FALSE(log.contains("Startup-Time:")); // printed after the log was closed

    ProgramRunner::Kill(first); // SIGKILL: its segment and lock stay behind

    // The next one is closed by the user a while after its window shows:
    // long enough for a second start to reach it on a slow (sanitizer) build.
    runner.SetEnvironment("ZR_TEST_CLOSE_AFTER_MS", "8000");
    QProcess& next = runner.Start({});
    QByteArray nextOutput;
    ASSERT_TRUE(ProgramRunner::WaitForOutput(next, nextOutput, "Startup-Time:", startUpMs)) << nextOutput.data();
    EXPECT_FALSE(runner.ReadUserFile("startup.log").contains("Application already running"));
    // The channel it took over works.
    EXPECT_EQ(runner.Run({"c.jpg"}), 0);
    EXPECT_TRUE(ProgramRunner::WaitForOutput(next, nextOutput, "Message received: c.jpg\n", startUpMs)) << nextOutput.data();

    ASSERT_TRUE(next.waitForFinished(30000));
    EXPECT_EQ(next.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next.exitCode(), 0);
    // A clean end removes the channel it took over, and its lock.
    EXPECT_TRUE(QDir(runner.Temp()).entryList({"*.lock", "qipc_sharedmemory_*"}, QDir::Files).isEmpty());
}


TEST(ProgramRoads, OneUserHasOneInstanceWhateverItsTemporaryFolder)
{
    ProgramRunner first;
    QProcess& running = first.Start({});
    QByteArray output;
    ASSERT_TRUE(ProgramRunner::WaitForOutput(running, output, "Startup-Time:", startUpMs)) << output.data();

    // Another session of the same user: the same home, another TMPDIR.
    ProgramRunner second;
    second.ShareHome(first.Home());
    ASSERT_NE(second.Environment().value("TMPDIR"), first.Environment().value("TMPDIR"));
    QProcess& other = second.Start({"d.jpg"});
    ASSERT_TRUE(other.waitForFinished(15000));
    EXPECT_EQ(other.exitCode(), 0);
    EXPECT_TRUE(ProgramRunner::WaitForOutput(running, output, "Message received: d.jpg\n", startUpMs)) << output.data();
    EXPECT_TRUE(other.readAllStandardOutput().contains("Application already running: terminating\n"));
    EXPECT_EQ(running.state(), QProcess::Running);
}

TEST(ProgramRoads, StartedOnTheExamplePhotographItOpensItRunsTheStackAndEndsWithZero)
{
    // As scripts/run starts it without arguments.
    const QString example = QFileInfo(build_paths::program).absolutePath() + "/images/zavaverudiz_example.jpg";
    ASSERT_TRUE(QFileInfo::exists(example)) << example.toStdString();
    ProgramRunner runner;
    runner.SetEnvironment("ZR_TEST_CLOSE_AFTER_MS", "100");
    QProcess& program = runner.Start({example});
    QByteArray output;
    ASSERT_TRUE(ProgramRunner::WaitForOutput(program, output, "Startup-Time:", startUpMs)) << output.data();
    ASSERT_TRUE(program.waitForFinished(60000));
    output += program.readAllStandardOutput();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // What the window's construction writes goes to the start-up log.
    const QByteArray log = runner.ReadUserFile("startup.log").toUtf8() + output;
    EXPECT_TRUE(log.contains("Command Line Load:" + QFile::encodeName(example))) << log.data();
    EXPECT_TRUE(log.contains(" ms - LoadAllTextures - Texture Memory: ")) << log.data();
    // The stack ran on the full image: its time reached the statistics.
    const QSettings statistic(runner.UserFolder() + "statistic.ini", QSettings::IniFormat);
    bool found = false;
    for (const QString& key : statistic.allKeys()) {
        if (key.endsWith("m_iHighestPPCalcTime")) {
            found = true;
            EXPECT_GT(statistic.value(key).toInt(), 0);
        }
        if (key.endsWith("m_iSingleImagesLoaded")) {
            EXPECT_EQ(statistic.value(key).toInt(), 1);
        }
    }
    EXPECT_TRUE(found);
}
